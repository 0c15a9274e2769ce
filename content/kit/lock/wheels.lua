-- Locks whose values are drawn on the canvas, exactly over windows in the plate.
local answers = require "kit.lock.answers"
local family = require "kit.lock.base"
local hardware = require "kit.lock.hardware"
local play = require "kit.room.play"
local symbols = require "kit.lock.symbols"
local ui = require "kit.ui"
local util = require "kit.room.util"

local locks = {}

local SIGN, FACE_Z, LABEL_ROW = 0.068, -0.004, 0.084

-- A drum behind its window: it darkens where it curves away.
local CURVE = [[
    <linearGradient id="curve" x2="0" y2="1"><stop stop-color="#b3a796"/><stop offset=".22" stop-color="#fff"/>
        <stop offset=".74" stop-color="#fff"/><stop offset="1" stop-color="#a89b89"/></linearGradient>]]
local DRUM = ui.art.draw(84, 104, CURVE .. [[<rect width="84" height="104" rx="9" fill="url(#curve)"/>]])
-- On the plate it is opaque. Blended things are sorted by node, so from some sides it would cover its own sign.
local SOLID_DRUM = ui.art.draw(84, 104, CURVE .. [[<rect width="84" height="104" fill="url(#curve)"/>]])

-- Flat, so that nobody takes it for a key.
local function label(style, symbol, at)
    return group { at = at, hardware.slab(outline.circle(0.038), 0.001, { color = style.key, bevel = 0 }),
        shape.decal { picture = symbols.picture(symbol), size = 0.056, at = { 0, 0, -0.001 } } }
end

-- `sign(i, value)` is what a window shows, as a solid.
local function windows(self, o, window, sign)
    local style = self.style
    self.is_drawn_over, self.window, self.cell = true, window, { 0.098, window[2] + 0.014 }
    self.cells, self.size = hardware.lay_out(#self.solved, o, { 0.1, window[2] + 0.016 })
    self.windows = self.cells
    -- Labels take a row of their own, above the windows.
    local labels = self.options.labels
    if labels then
        self.size[2] = self.size[2] + LABEL_ROW
        for _, at in ipairs(self.windows) do
            at[2] = at[2] - LABEL_ROW / 2
        end
    end

    function self:body()
        return answers.map(self.windows, function(at, i)
            local above = { at[1], at[2] + (window[2] + LABEL_ROW) / 2 + 0.008 }
            return { labels and label(style, labels[i], above) or false,
                hardware.socket(style, hardware.oblong(window[1], window[2], 0.009), at),
                shape.decal { picture = SOLID_DRUM, size = window, color = style.key, at = { at[1], at[2], -0.002 } } }
        end)
    end
    function self:draw(i, value)
        return { at = { self.windows[i][1], self.windows[i][2], FACE_Z - 0.002 }, sign(i, value) }
    end
end

-- The unit's group of wheels. `wheel(name, at, size)` makes the node that shows a value.
local function drums(self, group_name, pattern, wheel)
    local o = self.options
    function self:display(screen)
        local shown = {}
        for i = 1, #self.solved do
            local rect = screen:rect(self.model and self:region(self.windows[i], self.window, FACE_Z) or self:target(i))
            local at, size = { rect.x, rect.y }, { rect.w, rect.h }
            local drum = ui.image { name = "WakuImage" .. i, picture = DRUM, color = self.style.key,
                at = at, size = size }
            if self.class == "UnitShikakePanelZukei5" then
                drum:add(wheel("ZukeiImage" .. i, nil, size))
                shown[i] = drum
            else
                shown[i] = { drum, wheel((o.part_names or pattern):format(i), at, size) }
            end
        end
        return o.group == false and shown or node { name = o.group or group_name, shown }
    end
end

local function text_wheels(self, o, classes, alphabet)
    local characters = answers.list(type(o.answer) == "table" and table.concat(o.answer) or o.answer)
    self.solved = answers.map(characters, function(character)
        local at = alphabet:find(tostring(character), 1, true)
        return at and at - 1 or fail("%s in the lock's answer is out of range: it takes %s", character, alphabet)
    end)
    self.classes, self.answer_text = answers.classes(classes, #self.solved, o), table.concat(characters)
    self.value_count = #alphabet
    windows(self, {}, { 0.084, 0.104 }, function(_, value)
        return shape.text { text = alphabet:sub(value + 1, value + 1), height = 0.054, bold = true,
            color = self.style.ink }
    end)
    drums(self, "GrpTextObj", "Text%d", function(name, at, size)
        return ui.label { name = name, text = "", language = "en", at = at, size = size, font = size[2] * 0.68,
            color = self.style.ink }
    end)
end

locks.digits = family("digits", "labels", function(self, o)
    text_wheels(self, o, { [3] = "UnitShikakeSuji3", [4] = "UnitShikakeSuji4", [5] = "UnitShikakeSuji5",
        [6] = "UnitShikakeSuji6" }, "0123456789")
end)

locks.letters = family("letters", "", function(self, o)
    local alphabet, small = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", tostring(o.answer):match "^%l" ~= nil
    text_wheels(self, o, { [3] = "UnitShikakeMoji3", [4] = "UnitShikakeMoji4", [5] = "UnitShikakeMoji5",
        [6] = "UnitShikakeMoji6" }, small and alphabet:lower() or alphabet)
    if small and not registry.has_field(self.classes[1], "m_OnKomoji") then
        fail("%s has capitals only", self.classes[1])
    end

    -- Each wheel's arrow pointing up, and the letter itself, step on (A to B); its arrow pointing down steps back,
    -- so that a tap on a letter reads as a turn forward. The unit's "up" names the drum rolling upwards, which brings
    -- the letter before into the window.
    local count, frames, arrows = #self.solved, self.body, {}
    self.offers, self.size[2], self.cells, self.taps = { m_OnKomoji = small }, 0.22, {}, {}
    self.cell_sizes = {}
    for i, at in ipairs(self.windows) do
        self.cells[i], self.taps[i] = { at[1], -0.0815 }, "OnUpButton" .. i
        self.cells[count + i], self.taps[count + i] = { at[1], 0.0365 }, "OnDownButton" .. i
        self.cell_sizes[i], self.cell_sizes[count + i] = { 0.098, 0.071 }, { 0.098, 0.161 }
        arrows[i], arrows[count + i] = { at = { at[1], -0.086 }, rot = 180 }, { at = { at[1], 0.086 } }
    end
    self.cell = { 0.098, 0.116 }
    function self:body()
        local tip = outline.rounded({ { 0, 0.019 }, { -0.03, -0.016 }, { 0.03, -0.016 } }, 0.005)
        return { frames(self), answers.map(arrows, function(arrow)
            return hardware.slab(tip, 0.012, util.merged(arrow, { material = hardware.metal(self.style.trim) }))
        end) }
    end
    function self:enter()
        return answers.map(self.solved, function(value, i)
            return play.tap_until(self:button(value > 13 and i or count + i), play.entry(i, value))
        end)
    end
end)

local function sign_image(name, at, size)
    return ui.image { name = name, at = at, size = math.min(size[1], size[2]) * SIGN / 0.084, keep_aspect = true }
end

local function sign_decal(shown, turn)
    local fit = SIGN / math.max(shown.size[1], shown.size[2])
    return shape.decal { picture = shown, size = { shown.size[1] * fit, shown.size[2] * fit }, rot = turn }
end

local function pictures_of(set)
    return answers.map(set, function(symbol) return symbols.picture(symbol) end)
end

local STROKES = { I = "M%g 24v52", V = "M%g 24l15 52l15 -52", X = "M%g 24l30 52m0 -52l-30 52" }

local function numeral(text, ink)
    local widths, x, strokes = { I = 0, V = 30, X = 30 }, 0, {}
    for letter in text:gmatch "." do
        strokes[#strokes + 1] = STROKES[letter]:format(x)
        x = x + widths[letter] + 17
    end
    local width = x - 17
    return svg { size = { 100, 100 }, svg.path { transform = ("translate(%g)"):format(50 - width / 2), fill = "none",
        d = table.concat(strokes) .. ("M-7 24H%gM-7 76H%g"):format(width + 7, width + 7), stroke = ink,
        stroke_width = 8, stroke_linecap = "round", stroke_linejoin = "round" } }
end

locks.numerals = family("numerals", "labels", function(self, o)
    self.answer = answers.numbers(o.answer, 1, 12)
    self.solved = answers.from_zero(self.answer)
    self.classes = answers.classes({ [4] = "UnitShikakeRomanSuji4" }, #self.solved, o)
    local set = answers.map({ "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII" },
        function(text) return numeral(text, self.style.ink) end)
    self.offers, self.value_count = { m_RomanSujiSprite = set }, #set
    windows(self, {}, { 0.084, 0.104 }, function(_, value) return sign_decal(set[value + 1]) end)
    drums(self, "GrpRomanSuji", "Image%d", sign_image)
end)

local SHAPES = { [1] = "UnitShikakeZukei1", [3] = "UnitShikakeZukei3", [4] = "UnitShikakeZukei4",
    [5] = "UnitShikakeZukei5", [6] = "UnitShikakeZukei6", [8] = "UnitShikakeZukei8" }

locks.shapes = family("shapes", "labels symbols each columns ring places group", function(self, o)
    local answer, square = answers.list(o.answer), o.columns == 2
    local sets = o.each or answers.filled(#answer, o.symbols or symbols.assortment(4))
    local by_count = o.each and { [4] = square and "UnitShikakeZukeiSuji2x2" or "UnitShikakeZukeiSaishoSuji4" }
        or util.merged(SHAPES, square and { [4] = "UnitShikakeZukei2x2" } or nil)
    self.classes = answers.classes(by_count, #answer, o)
    self.solved = answers.map(answer, function(element, i)
        if not sets[i] or #answers.at_most_ten(sets[i]) ~= #sets[1] then
            fail "every wheel needs as many symbols as the first"
        end
        return answers.choice(element, sets[i]) - 1
    end)

    local pictures = answers.map(sets, pictures_of)
    self.value_count = #pictures[1]
    self.offers = { m_ZukeiSprite = pictures[1], m_ZukeiTexture = pictures[1] }
    for i, set in ipairs(pictures) do
        self.offers["m_ZukeiSprite" .. i], self.offers["m_Zukei" .. i .. "Sprite"] = set, set
    end
    local layout = util.merged({ columns = #answer == 8 and 4 or nil }, o)
    windows(self, layout, { 0.084, (layout.columns or o.ring or o.places) and 0.084 or 0.104 },
        function(i, value) return sign_decal(pictures[i][value + 1]) end)
    -- One kind changes the pictures on the plate itself.
    self.is_drawn_over = not registry.has_field(self.classes[1], "m_ZukeiTexture")
    if self.is_drawn_over then
        drums(self, "GrpZukei", "Image%d", sign_image)
    end
end)

locks.turning = family("turning", "symbols columns places group", function(self, o)
    self.solved = answers.numbers(o.answer, 0, 3)
    self.classes = answers.classes({ [4] = "UnitShikakeZukeiKaiten4" }, #self.solved, o)
    local pictures, made = pictures_of(o.symbols or answers.filled(#self.solved, "up")), 0
    self.value_count = 4
    windows(self, o, { 0.084, 0.084 }, function(i, value) return sign_decal(pictures[i], -90 * value) end)
    drums(self, "GrpZukei", "Image%d", function(name, at, size)
        local image = sign_image(name, at, size)
        image:get("Image").picture, made = pictures[made % #pictures + 1], made + 1
        return image
    end)
end)

return locks
