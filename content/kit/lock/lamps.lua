-- Locks whose buttons light up or change colour.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local overlay = require "kit.lock.overlay"
local play = require "kit.room.play"
local symbols = require "kit.lock.symbols"
local ui = require "kit.ui"

local locks = {}

local OPTIONS = "keys form columns ring places push depth"
local RADIUS = 0.038
local COLUMNS = { [6] = 3, [8] = 4, [9] = 3, [10] = 5, [12] = 4, [15] = 5, [18] = 6 }

-- `tint(value)` is the colour of a lamp.
local function lamps(self, o, count, tint)
    local style = self.style
    self.cells, self.size = hardware.lay_out(count, { columns = o.columns or COLUMNS[count], ring = o.ring,
        places = o.places })
    self.offers = { m_OffColor = style.off, m_OnColor = style.on, m_ButtonOffColor = style.off,
        m_ButtonOnColor = style.on, m_OnMoveButton = true, m_MoveValue = o.depth or 0.01, OsuHoko = o.push }

    function self:body()
        return answers.map(self.cells, function(cell)
            return hardware.socket(style, hardware.round(o.form and 0.043 or RADIUS + 0.003), cell)
        end)
    end
    function self:draw(i, value)
        local lamp = o.form and hardware.slab(symbols.outline(o.form, 0.07), 0.027, { bevel = 0.006, gloss = 0.45 })
            or hardware.cap(RADIUS)
        return { at = self.cells[i], tint = tint(value), group { glow = 0.2, lamp },
            o.keys and symbols.shape(o.keys[i], { size = 0.042, color = style.ink, at = { 0, 0, -0.027 } }) }
    end
end

local function lit_lamps(self, o, count)
    lamps(self, o, count, function(value) return value == 0 and self.style.off or self.style.on end)
end

-- For the room's own parts: `badge(value)` gives the options of what to show over each, if anything.
local function badges(self, seen, badge)
    local shown = {}
    for i, value in ipairs(self.solved) do
        local options = badge(value)
        if options then
            options.at = { seen:point(self:target(i)) }
            shown[#shown + 1] = overlay.badge(options)
        end
    end
    return shown
end

local LIGHTS = { [8] = "UnitShikakeButtonColor8", [9] = "UnitShikakeButtonOshiColor9",
    [10] = "UnitShikakeButtonOshiColor10", [12] = "UnitShikakeButtonOshiColor12", [15] = "UnitShikakeSwitchOshi15",
    [18] = "UnitShikakeSwitchOshi18" }

locks.lights = family("lights", OPTIONS, function(self, o)
    self.solved = answers.numbers(o.answer, 0, 1)
    self.classes, self.answer_text = answers.classes(LIGHTS, #self.solved, o), table.concat(self.solved)
    lit_lamps(self, o, #self.solved)
    if o.parts then
        function self:reveal(seen)
            return badges(self, seen, function(lit) return lit == 1 and { icon = "check" } end)
        end
    end
    -- This kind's tap areas are its lights.
    if o.class == "UnitShikakePanelButtonOshiColor12" then
        function self:display(_, buttons)
            for _, area in ipairs(buttons.children) do
                area:get("Image").picture = ui.art.disc
            end
        end
    end
end)

local ORDERS = { [5] = "UnitShikakeJunbanOshi5", [6] = "UnitShikakeJunbanOshi6", [8] = "UnitShikakeJunbanOshi8",
    [9] = "UnitShikakeJunbanOshi9", [10] = "UnitShikakeJunbanOshi10" }

locks.order = family("order", OPTIONS .. " count", function(self, o)
    local count = o.count or #(o.keys or o.parts or answers.list(o.answer))
    self.classes = answers.classes(ORDERS, count, o)
    self.answer = answers.each_once(answers.choices(o.answer, o.keys or answers.filled(count, true)))
    -- Each lamp's turn, or 0 for one that stays dark.
    self.solved = answers.filled(count, 0)
    for turn, lamp in ipairs(self.answer) do
        self.solved[lamp] = turn
    end
    lit_lamps(self, o, count)

    function self:enter()
        local presses = answers.map(self.answer, function(lamp) return play.tap(self:button(lamp)) end)
        return { play.unless(play.entry(1, 0), self:press_ok()), presses }
    end
    function self:reveal(seen)
        return badges(self, seen, function(turn) return turn > 0 and { text = turn } end)
    end
end)

local COLOURS = { [3] = "UnitShikakeIroAwase3", [4] = "UnitShikakeChangeColor4", [6] = "UnitShikakeIroAwase6",
    [8] = "UnitShikakeChangeColor8", [10] = "UnitShikakeIroAwase10" }
local ROOM_PALETTES = { UnitShikakeIroAwase3 = "ShikakeIroAwaseColor3", UnitShikakeIroAwase6 = "ShikakeIroAwaseColor",
    UnitShikakeIroAwase8 = "ShikakeIroAwaseColor" }

local function palette_text(colors)
    return table.concat(answers.map(colors, tostring), " ")
end

local function share_palette(room, class, colors)
    local shared = room.root:get(class)
    if not shared then
        room.root:add(C[class] { m_Color = colors })
    elseif palette_text(shared.m_Color) ~= palette_text(colors) then
        fail "the locks of this kind in one room share a palette, and this one's differs"
    end
end

locks.colours = family("colours", OPTIONS .. " palette", function(self, o)
    local palette = o.palette or { "white", "red", "yellow", "green", "blue" }
    local colors = answers.map(palette, symbols.color)
    answers.at_most_ten(colors)
    self.solved = answers.from_zero(answers.choices(o.answer, palette))
    self.classes = answers.classes(COLOURS, #self.solved, o)
    lamps(self, o, #self.solved, function(value) return colors[value + 1] end)
    self.offers.m_Color, self.offers.m_ButtonColor, self.offers.m_IroAwaseColor = colors, colors, colors

    function self:display(screen)
        if ROOM_PALETTES[self.class] then
            share_palette(screen.room, ROOM_PALETTES[self.class], colors)
        end
    end
    if o.parts then
        function self:reveal(seen)
            return badges(self, seen, function(value) return { color = colors[value + 1], size = 72 } end)
        end
    end
end)

return locks
