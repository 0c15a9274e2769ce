-- Every code of the room, written once, and the pictures that give them.
local _ENV = require "kit.room.words"
local art = {}
the.art = art

art.INK, art.PAPER, art.WOOD, art.DARK = "#3a2a20", "#fbf3df", "#c08a52", "#6a4428"

-- The puddings, top and foot of each of the four, as the menu card draws them.
art.pudding_palette = { "#fdffe1", "#6f4128", "#f35f62", "#90b02e", "#f2c230", "#8f6fc0" }
art.pudding_answer = { 2, 3, 1, 4, 3, 4, 1, 2 }
function art.pudding_card()
    local parts = { svg.rect { width = 240, height = 160, rx = 10, fill = art.PAPER, stroke = art.WOOD,
        stroke_width = 6 } }
    for i = 1, 4 do
        local x = 30 + (i - 1) * 55
        local top, foot = art.pudding_palette[art.pudding_answer[2 * i - 1]],
            art.pudding_palette[art.pudding_answer[2 * i]]
        parts[#parts + 1] = svg.path { d = ("M%d 120L%d 70H%dL%d 120Z"):format(x, x + 8, x + 32, x + 40), fill = foot,
            stroke = art.INK, stroke_width = 3 }
        parts[#parts + 1] = svg.path { d = ("M%d 70Q%d 40 %d 70Z"):format(x + 8, x + 20, x + 32), fill = top,
            stroke = art.INK, stroke_width = 3 }
        parts[#parts + 1] = svg.rect { x = x - 4, y = 120, width = 48, height = 8, rx = 4, fill = "#ffffff",
            stroke = art.INK, stroke_width = 2 }
    end
    return svg { size = { 240, 160 }, table.unpack(parts) }
end

-- The kitchen's five books, pressed from the lowest of a stack to the top: the stack on the poster gives the order.
art.book_colours = { "red", "yellow", "green", "blue", "purple" }
art.book_hex = { red = "#d8483e", yellow = "#f2c230", green = "#4f9a52", blue = "#3f6fc4", purple = "#8f5fb0" }
art.book_order = { "blue", "red", "purple", "yellow", "green" }
function art.book_stack()
    local parts = { svg.rect { width = 160, height = 200, fill = "#e8f0f4" } }
    for i, colour in ipairs(art.book_order) do
        local y = 180 - i * 32
        parts[#parts + 1] = svg.rect { x = 30 + (i % 2) * 8, y = y, width = 96, height = 28, rx = 4,
            fill = art.book_hex[colour], stroke = art.INK, stroke_width = 3 }
    end
    -- The stack stands on a shelf, and numbers count it up from the bottom, so that it reads one way only.
    parts[#parts + 1] = svg.rect { x = 14, y = 180, width = 132, height = 10, fill = art.WOOD, stroke = art.INK,
        stroke_width = 3 }
    for i = 1, #art.book_order do
        parts[#parts + 1] = svg.text { x = 148, y = 180 - i * 32 + 21, font_size = 18, font_family = "Noto Sans",
            font_weight = "bold", text_anchor = "middle", fill = art.INK, tostring(i) }
    end
    parts[#parts + 1] = svg.path { d = "M14 170V34M6 46L14 30L22 46", stroke = art.INK, stroke_width = 4,
        fill = "none" }
    return svg { size = { 160, 200 }, table.unpack(parts) }
end

-- The cup stand's card: the four cups stacked from the stand's saucer up, each showing the side it must face. A cup
-- drawn with its star is one turned about; the arrow says that a cup turns.
art.cup_turns = { true, true, false, true }
function art.cup_stack(colours)
    local parts = { svg.rect { width = 160, height = 240, rx = 8, fill = art.PAPER, stroke = art.WOOD,
        stroke_width = 6 } }
    parts[#parts + 1] = svg.rect { x = 40, y = 208, width = 80, height = 10, rx = 5, fill = "#ffffff",
        stroke = art.INK, stroke_width = 3 }
    parts[#parts + 1] = svg.rect { x = 62, y = 218, width = 36, height = 12, fill = "#c9a23a", stroke = art.INK,
        stroke_width = 3 }
    for i = 1, 4 do
        local y = 208 - i * 46
        parts[#parts + 1] = svg.path { d = ("M52 %dL56 %dH104L108 %dZ"):format(y, y + 44, y), fill = colours[i],
            stroke = art.INK, stroke_width = 3 }
        parts[#parts + 1] = svg.path { d = ("M108 %dQ126 %d 106 %d"):format(y + 10, y + 22, y + 34), fill = "none",
            stroke = art.INK, stroke_width = 5 }
        if art.cup_turns[i] then
            local cx, cy, star = 80, y + 22, {}
            for k = 0, 9 do
                local r, a = k % 2 == 0 and 13 or 5.5, math.pi * (k / 5 - 0.5)
                star[#star + 1] = ("%s%.1f %.1f"):format(k == 0 and "M" or "L", cx + r * math.cos(a),
                    cy + r * math.sin(a))
            end
            parts[#parts + 1] = svg.path { d = table.concat(star) .. "Z", fill = "#ffffff", stroke = art.INK,
                stroke_width = 2 }
            -- A turning arrow beside each cup that shows its star.
            parts[#parts + 1] = svg.path { d = ("M36 %dA12 8 0 1 1 36 %d"):format(y + 14, y + 30), fill = "none",
                stroke = "#d8483e", stroke_width = 4 }
            parts[#parts + 1] = svg.path { d = ("M30 %dL38 %dL40 %dZ"):format(y + 26, y + 31, y + 23),
                fill = "#d8483e" }
        end
    end
    return svg { size = { 160, 240 }, table.unpack(parts) }
end

-- Under the four pots, left to right.
art.pot_word = "ROSE"
art.pot_colours = { "#d8483e", "#f2c230", "#4f9a52", "#3f6fc4" }

-- The rooftop box: buttons 2, 4, 8, 15, 18, 21 and 24, printed under the marble board's cover.
art.box_answer = "01010 00100 00001 00100 10010"

-- The second room's four book groups hide a numeral each.
art.numerals = { 4, 7, 2, 9 }

-- Where the tin mouse turns, in the order of its walk: the clock's buttons in that order.
art.walk_marks = { "star", "heart", "moon", "drop", "flower" }
art.clock_keys = { "moon", "flower", "star", "drop", "heart", "leaf" }

-- The cloud stickers on the paint can: each a letter and its place.
art.cloud_word = "CLOUD"

-- The candles' colours, by their number, and the order that the picture above them shows.
art.candle_colours = { "#d8483e", "#3f6fc4", "#f2c230", "#4f9a52", "#8f5fb0" }
art.candle_order = { 3, 5, 4, 1, 2 }
-- The sliders at the heights of the melted flames, from 1 (lowest) to 5.
art.slider_levels = { 2, 1, 4, 5, 3 }

-- The key riddle: the code of each variant, told by tiles of dots, counted in rows of three.
art.key_codes = { "635", "525", "853" }
function art.dice(code)
    local parts = { svg.rect { width = 300, height = 120, fill = art.PAPER } }
    for i = 1, #code do
        local n, x = tonumber(code:sub(i, i)), 20 + (i - 1) * 95
        parts[#parts + 1] = svg.rect { x = x, y = 15, width = 90, height = 90, rx = 14, fill = "#ffffff",
            stroke = art.INK, stroke_width = 5 }
        for k = 0, n - 1 do
            parts[#parts + 1] = svg.circle { cx = x + 21 + (k % 3) * 24, cy = 39 + (k // 3) * 24, r = 9,
                fill = art.INK }
        end
    end
    return svg { size = { 300, 120 }, table.unpack(parts) }
end
-- The card of a place that the drawn variant does not point at: a plain picture of the place, with no dice.
function art.plain_card(place)
    local drawings = {
        train = { svg.rect { x = 70, y = 45, width = 120, height = 45, rx = 6, fill = "#d8483e" },
            svg.rect { x = 180, y = 22, width = 50, height = 68, rx = 6, fill = "#d8483e" },
            svg.rect { x = 90, y = 18, width = 18, height = 30, fill = art.INK },
            svg.circle { cx = 100, cy = 94, r = 13, fill = art.INK }, svg.circle { cx = 150, cy = 94, r = 13,
                fill = art.INK }, svg.circle { cx = 205, cy = 94, r = 13, fill = art.INK } },
        clock = { svg.circle { cx = 150, cy = 60, r = 46, fill = "#d8483e" },
            svg.circle { cx = 150, cy = 60, r = 36, fill = "#ffffff" } },
        globe = { svg.circle { cx = 150, cy = 56, r = 44, fill = "#6fb0e0" },
            svg.ellipse { cx = 135, cy = 45, rx = 18, ry = 12, fill = "#4f9a52" },
            svg.ellipse { cx = 165, cy = 72, rx = 14, ry = 10, fill = "#4f9a52" },
            svg.rect { x = 146, y = 100, width = 8, height = 16, fill = art.INK } },
    }
    return svg { size = { 300, 120 }, svg.rect { width = 300, height = 120, fill = art.PAPER },
        table.unpack(drawings[place]) }
end
-- The picture by the key lock points at one of three places, by what it draws.
art.key_places = { "train", "clock", "globe" }
-- It draws the place with its panel of three dice left blank, so that it tells where the three digits are, not what.
function art.key_pointer(place)
    local function blanks(x, y, size)
        local parts = {}
        for i = 0, 2 do
            local left = x + i * (size + 6)
            parts[#parts + 1] = svg.rect { x = left, y = y, width = size, height = size, rx = 5, fill = "#ffffff",
                stroke = art.INK, stroke_width = 3 }
            parts[#parts + 1] = svg.text { x = left + size / 2, y = y + size * 0.75, font_size = size * 0.7,
                font_family = "Noto Sans", font_weight = "bold", text_anchor = "middle", fill = art.INK, "?" }
        end
        return table.unpack(parts)
    end
    local shapes = {
        train = { svg.rect { x = 30, y = 50, width = 140, height = 60, rx = 8, fill = "#d8483e", stroke = art.INK,
            stroke_width = 4 },
            svg.circle { cx = 60, cy = 122, r = 14, fill = art.INK }, svg.circle { cx = 140, cy = 122, r = 14,
                fill = art.INK },
            svg.rect { x = 130, y = 22, width = 20, height = 28, fill = art.INK },
            svg.rect { x = 40, y = 44, width = 70, height = 8, rx = 2, fill = "#f2c230", stroke = art.INK,
                stroke_width = 2 }, blanks(52, 62, 30) },
        -- The second room's clock as it hangs: the red ring, the cream face and its numbers, on the blue wall, with
        -- the plate of three tiles straight under it.
        clock = { svg.rect { y = 140, width = 200, height = 20, fill = "#56749a" },
            svg.circle { cx = 100, cy = 50, r = 40, fill = "#f6efdc", stroke = "#d8483e", stroke_width = 10 },
            svg.circle { cx = 100, cy = 50, r = 4, fill = "#c9a23a" },
            svg.rect { x = 46, y = 99, width = 108, height = 38, rx = 3, fill = art.PAPER, stroke = art.INK,
                stroke_width = 2 }, blanks(50, 103, 30) },
        globe = { svg.circle { cx = 100, cy = 44, r = 36, fill = "#6fb0e0", stroke = art.INK, stroke_width = 5 },
            svg.path { d = "M76 34Q96 26 104 42T126 58", stroke = "#4f9a52", stroke_width = 10, fill = "none" },
            svg.rect { x = 96, y = 80, width = 8, height = 70, fill = art.WOOD },
            svg.rect { x = 40, y = 98, width = 120, height = 46, rx = 4, fill = art.PAPER, stroke = art.INK,
                stroke_width = 3 }, blanks(55, 106, 30) },
    }
    -- The clock's face has its twelve numbers and no hands: it tells no time.
    for k = 1, 12 do
        local angle = math.pi * k / 6
        table.insert(shapes.clock, 3, svg.text { x = 100 + 28 * math.sin(angle), y = 50 - 28 * math.cos(angle) + 4,
            font_size = 11, font_family = "Noto Sans", font_weight = "bold", text_anchor = "middle", fill = art.INK,
            tostring(k) })
    end
    local ground = { train = "#f4ead0", clock = "#e4e6e1", globe = "#f4ead0" }
    return svg { size = { 200, 160 }, svg.rect { width = 200, height = 160, fill = ground[place] },
        table.unpack(shapes[place]) }
end
-- The canvas: clouds at first, then the rainbow, then the balloon.
local function canvas(extra)
    return svg { size = { 240, 200 }, svg.rect { width = 240, height = 200, fill = "#cfe8fb" },
        svg.ellipse { cx = 70, cy = 60, rx = 40, ry = 18, fill = "#ffffff" },
        svg.ellipse { cx = 170, cy = 90, rx = 46, ry = 20, fill = "#ffffff" }, table.unpack(extra or {}) }
end
function art.canvas_clouds() return canvas() end
function art.canvas_rainbow()
    return canvas { svg.path { d = "M20 190A100 100 0 0 1 220 190", stroke = "#d8483e", stroke_width = 14,
        fill = "none" },
        svg.path { d = "M36 190A84 84 0 0 1 204 190", stroke = "#f2c230", stroke_width = 14, fill = "none" },
        svg.path { d = "M52 190A68 68 0 0 1 188 190", stroke = "#4f9a52", stroke_width = 14, fill = "none" },
        svg.path { d = "M68 190A52 52 0 0 1 172 190", stroke = "#3f6fc4", stroke_width = 14, fill = "none" } }
end
function art.canvas_balloon()
    return canvas { svg.circle { cx = 120, cy = 90, r = 45, fill = "#e0564a" },
        svg.rect { x = 105, y = 150, width = 30, height = 24, fill = "#a0703e" },
        svg.path { d = "M90 125L108 150M150 125L132 150", stroke = art.INK, stroke_width = 3 } }
end
-- The cloud paint can: five cloud stickers, each with a letter and, in dots, its place in the word.
art.cloud_stickers = { 3, 5, 1, 4, 2 }
function art.cloud_can()
    local parts = { svg.rect { width = 200, height = 200, fill = "#ffffff" } }
    for i, place in ipairs(art.cloud_stickers) do
        local x, y = 40 + ((i - 1) % 3) * 60, 50 + ((i - 1) // 3) * 90
        parts[#parts + 1] = svg.ellipse { cx = x, cy = y, rx = 28, ry = 20, fill = "#e8f0f8", stroke = "#7a9ab8",
            stroke_width = 3 }
        parts[#parts + 1] = svg.text { x = x, y = y + 9, font_size = 26, font_family = "Noto Sans",
            font_weight = "bold", text_anchor = "middle", fill = art.INK, art.cloud_word:sub(place, place) }
        for d = 1, place do
            parts[#parts + 1] = svg.circle { cx = x - 24 + d * 8, cy = y + 30, r = 3, fill = "#d8483e" }
        end
    end
    return svg { size = { 200, 200 }, table.unpack(parts) }
end
-- The candles' order, as five flames of their colours above the shelf.
function art.candle_poster()
    local parts = { svg.rect { width = 250, height = 120, fill = art.PAPER } }
    for i, number in ipairs(art.candle_order) do
        local x = 25 + (i - 1) * 50
        parts[#parts + 1] = svg.rect { x = x - 10, y = 40, width = 20, height = 60, fill = art.candle_colours[number],
            stroke = art.INK, stroke_width = 3 }
        parts[#parts + 1] = svg.path { d = ("M%d 38Q%d 18 %d 8Q%d 18 %d 38Z"):format(x - 7, x - 8, x, x + 8, x + 7),
            fill = "#ffb030" }
    end
    return svg { size = { 250, 120 }, table.unpack(parts) }
end
-- The mat under the tin mouse: a mark at each place where its walk turns.
function art.walk_mat()
    return svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, fill = "#f4ead0" } }
end
return art
