-- Locks that take a sequence of presses, with a dot for each.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local overlay = require "kit.lock.overlay"
local play = require "kit.room.play"
local symbols = require "kit.lock.symbols"

local locks = {}

local RADIUS = 0.038
local WAYS = { L = 1, R = 2, U = 3, D = 4 }
local ARROW_TAPS = { "OnLeftButton", "OnRightButton", "OnUpButton", "OnDownButton" }

-- Where the room's own keys may look alike, each also says at which turns it is pressed.
local function turn_badges(self, seen)
    local badges = {}
    for turn, key in ipairs(self.answer) do
        local earlier = 0
        for i = 1, turn - 1 do
            earlier = earlier + (self.answer[i] == key and 1 or 0)
        end
        local x, y = seen:point(self:target(key))
        badges[turn] = overlay.badge { text = turn, size = 44, at = { x, y + 30 + 46 * earlier } }
    end
    return badges
end

local function sequence(self, keys, answer)
    self.answer, self.dot_count, self.dot_keys, self.start = answer, #answer, keys, answers.filled(#keys, 0)
    self.offers = { m_MoveValue = self.options.depth or 0.012, OsuHoko = self.options.push }

    function self:enter()
        local presses = answers.map(answer, function(key) return play.tap(self:button(key)) end)
        return { play.unless(play.entry(1, 0), self:press_ok()), presses }
    end
    function self:reveal(seen)
        if not self.model then
            return turn_badges(self, seen)
        end
        local pictures = answers.map(keys, function(symbol)
            local key = node { hardware.socket(self.style, hardware.round(RADIUS + 0.003)),
                hardware.key(self.style, symbol, RADIUS) }
            return picture.of(key, { size = 164, yaw = 0, pitch = 0, margin = 0 })
        end)
        return overlay.strip(answers.map(answer, function(key) return pictures[key] end))
    end
end

local function keypad(self, keys, layout)
    self.cells, self.size = hardware.lay_out(#keys, layout)
    function self:body()
        return answers.map(self.cells, function(cell)
            return hardware.socket(self.style, hardware.round(RADIUS + 0.003), cell)
        end)
    end
    function self:draw(i)
        return { at = self.cells[i], hardware.key(self.style, keys[i], RADIUS) }
    end
end

local KEYPADS = {
    [2] = "UnitShikakeButtonOshi2UI",
    [3] = "UnitShikakeButtonOshi3",
    [4] = { "UnitShikakeButtonOshi4", "UnitShikakeButtonOshi4Scale" },
    [5] = "UnitShikakeButtonOshi5",
    [6] = "UnitShikakeButtonOshi9", [7] = "UnitShikakeButtonOshi9", [8] = "UnitShikakeButtonOshi9",
    [9] = "UnitShikakeButtonOshi9",
}

locks.sequence = family("sequence", "keys columns ring places push depth", function(self, o)
    local keys = o.keys or o.parts and #o.parts or 4
    keys = type(keys) == "number" and symbols.assortment(keys) or keys
    self.classes = answers.classes(KEYPADS, #keys, o)
    sequence(self, keys, answers.choices(o.answer, keys))
    keypad(self, keys, { columns = o.columns or #keys > 5 and 3 or nil, ring = o.ring, places = o.places })
    if registry.has_operation("OnButton0", self.classes[1]) then
        self.taps = answers.map(keys, function(_, i) return "OnButton" .. i - 1 end)
    end
    if not registry.has_field(self.classes[1], "m_GuideColorOn") then
        self.dot_count = nil
    elseif o.parts and not o.keys then
        -- The room's own keys may show anything: the dots cannot picture them.
        self.dot_keys = nil
    end
end)

locks.left_right = family("left_right", "keys push depth", function(self, o)
    local keys = o.keys or { "left", "right" }
    self.classes, self.taps = { o.class or "UnitShikakeButtonOshiLR" }, { ARROW_TAPS[1], ARROW_TAPS[2] }
    sequence(self, keys, answers.letters(o.answer, { L = WAYS.L, R = WAYS.R }))
    keypad(self, keys, { places = { { 0, 0 }, { 1.3, 0 } } })
end)

locks.arrows = family("arrows", "keys push depth", function(self, o)
    local keys = o.keys or { "left", "right", "up", "down" }
    self.classes, self.taps = { o.class or "UnitShikakeButtonOshiLRUD" }, ARROW_TAPS
    sequence(self, keys, answers.letters(o.answer, WAYS))
    keypad(self, keys, { places = { { -0.9, 0 }, { 0.9, 0 }, { 0, 0.85 }, { 0, -0.85 } } })
    self.cell = { 0.088, 0.08 }
end)

locks.crank = family("crank", "", function(self, o)
    local keys, style = { "turn_left", "turn_right" }, self.style
    self.classes, self.taps = { o.class or "UnitShikakeCrankHandle" }, { ARROW_TAPS[1], ARROW_TAPS[2] }
    sequence(self, keys, answers.letters(o.answer, { L = WAYS.L, R = WAYS.R }))
    self.size, self.cells, self.start = { 0.42, 0.22 }, { { -0.16, 0 }, { 0.16, 0 } }, { 0 }
    -- Seen from behind, the unit's turn to the left is the player's.
    self.holder, self.offers = { rot = { 0, 180, 0 } }, { Type = "z" }

    function self:body()
        return { hardware.socket(style, hardware.round(0.095)), hardware.turn_keys(style, self.cells) }
    end
    function self:draw()
        local brass = hardware.metal(style.trim)
        return { group { rot = { 0, 180, 0 },
            hardware.cap(0.03, style.trim),
            shape.capsule { from = { 0, 0, -0.032 }, to = { 0, 0.072, -0.032 }, radius = 0.012, material = brass },
            shape.sphere { radius = 0.018, at = { 0, 0, -0.032 }, material = brass },
            shape.capsule { from = { 0, 0.072, -0.045 }, to = { 0, 0.072, -0.085 }, radius = 0.016, top = 0.021,
                color = symbols.color "red", gloss = 0.5 },
        } }
    end
end)

return locks
