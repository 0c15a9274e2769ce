-- Every code of the room, written once, and the pictures that give them.
local _ENV = require "kit.room.words"
local symbol = lock.symbol

local art = {}
the.art = art

local INK, PAPER = "#3b2f2a", "#fbf4e6"
local FONT = { font_family = "Noto Sans", font_weight = "bold", text_anchor = "middle" }

local function text(x, y, size, words, fill)
    return svg.text { x = x, y = y, font_size = size, fill = fill or INK, font_family = FONT.font_family,
        font_weight = FONT.font_weight, text_anchor = FONT.text_anchor, tostring(words) }
end
local function mark(form, x, y, size, tint)
    return svg.embed(symbol.picture(tint and { form, color = tint } or form), x - size / 2, y - size / 2, size, size)
end
local function paper(w, h, ...)
    return svg { size = { w, h }, svg.rect { width = w, height = h, rx = 10, fill = PAPER, stroke = "#c9b28e",
        stroke_width = 6 }, ... }
end
art.text, art.mark, art.paper = text, mark, paper

-- The wood box: five framed pictures, each of a few logs and a shape. The lock's wheels are marked 1 to 5 logs.
art.log_pictures = { { logs = 3, form = "star" }, { logs = 1, form = "heart" }, { logs = 5, form = "moon" },
    { logs = 2, form = "drop" }, { logs = 4, form = "leaf" } }
art.wood_answer = {}
for _, picture in ipairs(art.log_pictures) do art.wood_answer[picture.logs] = picture.form end
art.wood_symbols = { "star", "heart", "moon", "drop", "leaf", "diamond" }
local function logs(count)
    local parts = {}
    for i = 1, count do
        local row, col = (i - 1) // 3, (i - 1) % 3
        local x, y = 50 + col * 50 + row * 25, 150 - row * 34
        parts[#parts + 1] = svg.ellipse { cx = x, cy = y, rx = 22, ry = 16, fill = "#9a6436", stroke = "#5e3a1c",
            stroke_width = 4 }
        parts[#parts + 1] = svg.ellipse { cx = x, cy = y, rx = 10, ry = 7, fill = "#e2b47c" }
    end
    return parts
end
art.log_picture = {}
for i, picture in ipairs(art.log_pictures) do
    art.log_picture[i] = svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = "#e8f1f8" },
        mark(picture.form, 100, 62, 80), logs(picture.logs) }
end

-- The donuts: where each one's strawberry points, in eighths of a turn clockwise from the front, as seen from above.
art.donut_turns = { 2, 5, 6, 5 }
art.donut_clue = (function()
    local parts = {}
    for i, turn in ipairs(art.donut_turns) do
        local x, y = 60 + (i - 1) * 110, 90
        local angle = math.rad(180 + turn * 45)
        parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 40, fill = "#f2a7c3", stroke = "#b0603c",
            stroke_width = 8 }
        parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 13, fill = "#f6efe4" }
        parts[#parts + 1] = svg.circle { cx = x + 33 * math.sin(angle), cy = y - 33 * math.cos(angle), r = 11,
            fill = "#e0283c", stroke = "#7c1020", stroke_width = 3 }
        parts[#parts + 1] = text(x, 170, 30, i)
    end
    return paper(450, 200, parts)
end)()

-- The three gift boxes, one for each weather of the globe's snowman.
art.sunny_keys = { "red", "blue", "yellow", "green" }
art.sunny_answer = { "blue", "red", "green", "yellow" }
art.snowy_answer = "LRRLR"
art.stormy_keys = { "red", "yellow", "green", "blue", "purple" }
art.stormy_answer = { "green", "purple", "red", "yellow", "blue" }

-- The shelf's glass doors: how often each of the twelve buttons is pressed, left door then right.
art.shelf_counts = { 2, 0, 0, 1, 3, 0, 0, 0, 3, 1, 0, 2 }
art.shelf_clue = (function()
    local parts = {}
    for door = 0, 1 do
        parts[#parts + 1] = svg.rect { x = 20 + door * 210, y = 20, width = 190, height = 300, rx = 8,
            fill = "#d6ecf6", stroke = "#8a6a48", stroke_width = 6 }
        for i = 1, 6 do
            local count = art.shelf_counts[door * 6 + i]
            local x, y = 70 + door * 210 + ((i - 1) % 2) * 90, 70 + ((i - 1) // 2) * 95
            parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 32, fill = "#ffffff", stroke = "#7d9cc0",
                stroke_width = 4 }
            for flake = 1, count do
                parts[#parts + 1] = svg.circle { cx = x + (flake - (count + 1) / 2) * 18, cy = y, r = 7,
                    fill = "#2c6fb8" }
            end
        end
    end
    return paper(440, 340, parts)
end)()

-- The kitchen drawer's six colours; the garland on the wall hangs its baubles in the order to press.
art.drawer_colours = { "red", "orange", "yellow", "green", "blue", "purple" }
art.drawer_answer = { 6, 5, 1, 2 }

-- The cupcakes: the topping that belongs at each place of the stand, and the card that shows it.
art.cupcake_tints = { "#f4a6c0", "#8fd0a8", "#f6dc6a", "#9cc4f0", "#c9a0e8", "#f2a25c" }
art.cupcake_answer = { 3, 1, 5, 2, 6, 4 }

-- The three digits of each variant, and which figure's base carries them.
art.figure_codes = { "842", "375", "615" }
art.figure_scarves = { "#d9423a", "#3f9a55", "#3b6fc4" }
art.variant_clue = {}
for i, scarf in ipairs(art.figure_scarves) do
    art.variant_clue[i] = paper(200, 200,
        svg.circle { cx = 100, cy = 84, r = 46, fill = "#c9c2cc" },
        svg.circle { cx = 62, cy = 44, r = 22, fill = "#c9c2cc" }, svg.circle { cx = 138, cy = 44, r = 22,
            fill = "#c9c2cc" },
        svg.circle { cx = 84, cy = 80, r = 6, fill = INK }, svg.circle { cx = 116, cy = 80, r = 6, fill = INK },
        svg.rect { x = 48, y = 124, width = 104, height = 26, rx = 12, fill = scarf },
        svg.path { d = "M70 170 L100 186 L130 170", fill = "none", stroke = INK, stroke_width = 6 })
end

-- The fridge: two magnets, each with two of its four shapes.
art.fridge_answer = { "heart", "square", "moon", "triangle" }
art.fridge_clue = {
    paper(240, 140, text(50, 90, 48, "1"), mark("heart", 95, 72, 64), text(150, 90, 48, "2"), mark("square", 200, 72,
        64)),
    paper(240, 140, text(50, 90, 48, "3"), mark("moon", 95, 72, 64), text(150, 90, 48, "4"),
        mark("triangle", 200, 72, 64)),
}

-- The planters: the shape on the back of each, left to right.
art.planter_answer = { "flower", "moon", "star", "heart", "drop" }

-- The picture snowman's five pictures, in the order it shows them: a number and a crystal each.
art.snowman_pictures = { { 3, "hexagon" }, { 1, "star" }, { 5, "flower" }, { 2, "cross" }, { 4, "diamond" } }
art.figure_answer = {}
for _, pair in ipairs(art.snowman_pictures) do art.figure_answer[pair[1]] = pair[2] end
art.crystal_symbols = { "star", "cross", "hexagon", "diamond", "flower", "circle" }

-- The cards and the coin: four cards carry a number and a suit, and the coin's back gives the suits' order.
art.cards = { { "3", "♠" }, { "★" }, { "7", "♥" }, { "☃" }, { "1", "♦" }, { "♪" }, { "9", "♣" }, { "❄" } }
art.coin_suits = { "♦", "♣", "♥", "♠" }
art.card_answer = "1973"

-- The juice: the heights of the four glasses, as the menu board draws them.
art.juice_answer = { 1, 4, 3, 2 }
art.juice_clue = (function()
    local parts = {}
    for i, height in ipairs(art.juice_answer) do
        local x = 40 + (i - 1) * 95
        parts[#parts + 1] = svg.path { d = ("M%d 40 L%d 200 L%d 200 L%d 40"):format(x, x + 8, x + 62, x + 70),
            fill = "none", stroke = "#f6efe4", stroke_width = 6 }
        parts[#parts + 1] = svg.rect { x = x + 10, y = 196 - height * 38, width = 50, height = height * 38,
            fill = "#f59a2e" }
        for level = 1, 3 do
            parts[#parts + 1] = svg.path { d = ("M%d %d h14"):format(x + 56, 196 - level * 38), stroke = "#f6efe4",
                stroke_width = 4 }
        end
    end
    return svg { size = { 420, 230 }, svg.rect { width = 420, height = 230, rx = 10, fill = "#2f4a3c",
        stroke = "#8a6a48", stroke_width = 10 }, parts }
end)()

-- The bear cake's five decorations, and the order in which the blue mouse's memo numbers them.
art.cake_decorations = { "strawberry", "cherry", "candle", "star", "heart" }
art.cake_answer = { 4, 2, 3, 1, 5 }
art.cake_icons = {
    svg { size = { 100, 100 }, svg.path { d = "M50 92 C10 60 14 24 50 30 C86 24 90 60 50 92Z", fill = "#e0283c" },
        svg.path { d = "M34 24 L50 36 L66 24 L50 12Z", fill = "#3f9a55" } },
    svg { size = { 100, 100 }, svg.circle { cx = 36, cy = 68, r = 22, fill = "#b8142a" },
        svg.circle { cx = 66, cy = 72, r = 22, fill = "#c8243a" },
        svg.path { d = "M36 48 Q50 10 70 8 M66 52 Q62 24 70 8", fill = "none", stroke = "#3f7a35", stroke_width = 5 } },
    svg { size = { 100, 100 }, svg.rect { x = 40, y = 34, width = 20, height = 62, fill = "#6fb4f0" },
        svg.path { d = "M50 4 C64 20 60 32 50 32 C40 32 36 20 50 4Z", fill = "#ffb020" } },
    symbol.picture { "star", color = "#f2c230" },
    symbol.picture { "heart", color = "#f06aa0" },
}
art.memo_picture = (function()
    local parts = {}
    -- At its head, the bear cake that it is for: the cake, and the bear's face over it.
    local bear = { svg.rect { x = 30, y = 30, width = 60, height = 14, rx = 4, fill = "#f6e0c0" },
        svg.circle { cx = 46, cy = 12, r = 6, fill = "#c88a5a" },
        svg.circle { cx = 74, cy = 12, r = 6, fill = "#c88a5a" },
        svg.circle { cx = 60, cy = 22, r = 13, fill = "#c88a5a" }, svg.ellipse { cx = 60, cy = 27, rx = 6, ry = 4.5,
            fill = "#f6e0c0" }, svg.circle { cx = 55, cy = 19, r = 2, fill = "#2a2026" },
        svg.circle { cx = 65, cy = 19, r = 2, fill = "#2a2026" }, svg.circle { cx = 60, cy = 26, r = 2,
            fill = "#2a2026" } }
    for place, decoration in ipairs(art.cake_answer) do
        local y = 50 + (place - 1) * 30
        parts[#parts + 1] = text(30, y + 22, 26, place)
        parts[#parts + 1] = svg.embed(art.cake_icons[decoration], 58, y, 28, 28)
    end
    return svg { size = { 120, 200 }, svg.rect { width = 120, height = 200, fill = "#fffdf4" }, bear, parts }
end)()

return art
