-- The clues, each beside the answer that it gives, written once.
local _ENV = require "kit.room.words"

local INK, PAPER, RED = "#3a2a3a", "#fbf3df", "#d8343c"
the.art = {}

-- The size that a thing wants, drawn as the close view's gauge draws an item's size: three mushrooms, small to big,
-- on a cream plate, the wanted one lit red. 1 is small, 2 the usual size, 3 big.
the.art.SIZE_OFF, the.art.SIZE_ON = "#786e64", "#e6463c"
function the.art.size_badge(size)
    local parts = { svg.rect { x = 3, y = 3, width = 234, height = 104, rx = 16, fill = "#fff6e8", stroke = INK,
        stroke_width = 5 } }
    for i, height in ipairs { 46, 66, 86 } do
        local k, x = height / 58, 44 + (i - 1) * 74
        local color = i == size and the.art.SIZE_ON or the.art.SIZE_OFF
        parts[#parts + 1] = svg.g { transform = ("translate(%g %g) scale(%g)"):format(x - 32 * k, 100 - 58 * k, k),
            svg.path { d = "M6 34q26-40 52 0z", fill = color, stroke = i == size and INK or "none", stroke_width = 3 },
            svg.rect { x = 24, y = 34, width = 16, height = 24, rx = 6, fill = color } }
    end
    return svg { size = { 240, 110 }, table.unpack(parts) }
end

-- Three heart cards pinned on the hedge, read left to right: the card box's code.
the.art.card_code = "315"
local function card(x, rank)
    local pips = {}
    for i = 1, tonumber(rank) do
        local row, col = (i - 1) // 2, (i - 1) % 2
        pips[#pips + 1] = svg.path { d = svg.outline(outline.moved(outline.heart(16), 0, 0)),
            transform = ("translate(%d %d)"):format(x + 22 + col * 24, 44 + row * 30), fill = RED }
    end
    return svg.rect { x = x, y = 8, width = 90, height = 134, rx = 10, fill = "#fff", stroke = INK, stroke_width = 3 }
        .. svg.text { x = x + 10, y = 36, font_size = 28, font_weight = "bold", fill = RED, rank }
        .. table.concat(pips)
end
the.art.cards = svg { size = { 330, 150 }, card(8, "3"), card(120, "1"), card(232, "5") }

-- The macaron menu: four macarons in the order of the box's buttons, numbered.
the.art.macaron_keys = { "pink", "green", "yellow", "sky" }
the.art.macaron_answer = { "yellow", "pink", "sky", "green" }
-- In the very colours of the box's buttons.
local MACARON = require("kit.lock.symbols").colors
local function macaron(x, name, number)
    local c = MACARON[name]
    return svg.ellipse { cx = x, cy = 70, rx = 34, ry = 14, fill = c, stroke = INK, stroke_width = 2 }
        .. svg.rect { x = x - 30, y = 78, width = 60, height = 10, fill = "#fff6e8", stroke = INK, stroke_width = 1.5 }
        .. svg.ellipse { cx = x, cy = 96, rx = 34, ry = 14, fill = c, stroke = INK, stroke_width = 2 }
        .. svg.text { x = x, y = 146, font_size = 34, font_weight = "bold", text_anchor = "middle", fill = INK, number }
end
local menu = { svg.rect { width = 360, height = 170, rx = 14, fill = PAPER, stroke = "#c58b4a", stroke_width = 6 },
    svg.text { x = 180, y = 36, font_size = 26, text_anchor = "middle", fill = INK, "MENU" } }
for i, name in ipairs(the.art.macaron_answer) do
    menu[#menu + 1] = macaron(-30 + 82 * i, name, tostring(i))
end
-- Arrows between the numbers: the macarons are taken one after another, first to last.
for i = 1, #the.art.macaron_answer - 1 do
    local x = 11 + 82 * i
    menu[#menu + 1] = svg.path { d = ("M%d 128l14 6l-14 6z"):format(x - 7), fill = INK }
end
the.art.macaron_menu = svg { size = { 360, 170 }, table.unpack(menu) }

-- The back of the bookmark: the nine cookies of the drawer as a grid, and the five to press, numbered in turn.
the.art.cookie_answer = { 3, 8, 4, 1, 6 }
local grid = { svg.rect { width = 220, height = 300, rx = 12, fill = "#f7e3b5", stroke = "#9a6a34", stroke_width = 5 } }
for cell = 1, 9 do
    local x, y = 40 + (cell - 1) % 3 * 70, 80 + (cell - 1) // 3 * 70
    grid[#grid + 1] = svg.circle { cx = x, cy = y, r = 28, fill = "#e9c27f", stroke = "#9a6a34", stroke_width = 3 }
end
for turn, cell in ipairs(the.art.cookie_answer) do
    local x, y = 40 + (cell - 1) % 3 * 70, 80 + (cell - 1) // 3 * 70
    grid[#grid + 1] = svg.circle { cx = x, cy = y, r = 22, fill = RED }
        .. svg.text { x = x, y = y + 11, font_size = 30, font_weight = "bold", text_anchor = "middle", fill = "#fff",
            tostring(turn) }
end
grid[#grid + 1] = svg.text { x = 110, y = 42, font_size = 34, font_weight = "bold", text_anchor = "middle", fill = INK,
    "1 → 5" }
the.art.bookmark_back = svg { size = { 220, 300 }, table.unpack(grid) }
the.art.bookmark_front = svg { size = { 220, 300 },
    svg.rect { width = 220, height = 300, rx = 12, fill = "#f29ab8", stroke = "#a3456b", stroke_width = 5 },
    svg.path { d = svg.outline(outline.heart(90)), transform = "translate(110 150)", fill = "#fff" } }

-- Under the heart mat: the five bottles as the shelf must hold them, left to right.
the.art.bottle_colors = { "#d8343c", "#3b7fd0", "#3fa65a", "#f0b830", "#8b4fc0" }
the.art.bottle_answer = { 2, 3, 0, 4, 1 }   -- by slot, from the left-hand end of the shelf
local row = { svg.rect { width = 400, height = 200, rx = 16, fill = PAPER, stroke = INK, stroke_width = 4 } }
for i = 1, 5 do
    local bottle = the.art.bottle_answer[i]
    local x = 40 + (i - 1) * 80
    row[#row + 1] = svg.path { d = ("M%d 170h40v-70q0-20-12-26v-34h-16v34q-12 6-12 26z"):format(x - 20, x),
        fill = the.art.bottle_colors[bottle + 1], stroke = INK, stroke_width = 3 }
end
the.art.bottle_row = svg { size = { 400, 200 }, table.unpack(row) }

-- The storybook's first page: the heart mat as it lies on the lawn, its solid heart lifted aside, and under it a
-- sheet with bottles drawn on it. All of it stays clear of the spine.
local page = { svg.rect { width = 300, height = 220, fill = PAPER },
    svg.path { d = svg.outline(outline.heart(112)), transform = "translate(78 122)", fill = "#e25a78", stroke = INK,
        stroke_width = 3 },
    svg.path { d = svg.outline(outline.heart(86)), transform = "translate(78 120)", fill = "#f6c9d4" },
    svg.rect { x = 136, y = 132, width = 92, height = 54, rx = 4, fill = "#fff", stroke = INK, stroke_width = 3,
        transform = "rotate(-8 182 159)" } }
for i = 1, 5 do
    local x = 145 + (i - 1) * 15
    page[#page + 1] = svg.path { d = ("M%d 178h10v-18q0-5-3-7v-9h-4v9q-3 2-3 7z"):format(x, x + 3), fill = INK }
end
page[#page + 1] = svg.path { d = svg.outline(outline.heart(64)), transform = "translate(200 66) rotate(-28)",
    fill = "#e25a78", stroke = INK, stroke_width = 3 }
page[#page + 1] = svg.path { d = "M160 128q-12 -30 8 -52", fill = "none", stroke = INK, stroke_width = 5,
    stroke_linecap = "round" }
page[#page + 1] = svg.path { d = "M160 80l14 -9l1 16z", fill = INK }
the.art.page_one = svg { size = { 300, 220 }, table.unpack(page) }

-- The winks: left, left, right, left, right, as the lock's paws take them.
the.art.winks = "LLRLR"
-- The grinning cat's face over its box's lock, an arrow beside each eye: the eye on the left is the left arrow.
local CAT, STRIPE, EYE = "#8b4fc0", "#f29ab8", "#f6f0a0"
local function cat_eye(x)
    return svg.ellipse { cx = x, cy = 112, rx = 24, ry = 22, fill = EYE, stroke = INK, stroke_width = 3 }
        .. svg.ellipse { cx = x, cy = 112, rx = 6, ry = 17, fill = INK }
end
local function side_arrow(x, way)
    return svg.path { d = ("M%d 112l%d -26v16h%d v20h%d v16z"):format(x, -way * 34, -way * 30, way * 30),
        fill = "#f8d04a", stroke = INK, stroke_width = 3, stroke_linejoin = "round" }
end
the.art.wink_crest = svg { size = { 420, 230 },
    svg.path { d = "M118 70l-14 -60l64 34zM302 70l14 -60l-64 34z", fill = CAT, stroke = INK, stroke_width = 3 },
    svg.ellipse { cx = 210, cy = 125, rx = 110, ry = 92, fill = CAT, stroke = INK, stroke_width = 4 },
    svg.rect { x = 140, y = 66, width = 140, height = 12, rx = 6, fill = STRIPE },
    cat_eye(168), cat_eye(252),
    svg.circle { cx = 210, cy = 140, r = 8, fill = STRIPE },
    svg.path { d = "M134 160Q210 226 286 160Q210 178 134 160z", fill = "#fff", stroke = INK, stroke_width = 4 },
    side_arrow(8, -1), side_arrow(412, 1) }

-- Under the grinning cat in its picture, its winks painted in turn, each with the arrow of its shut eye: the order
-- can be read at rest, and which eye means which arrow.
local function winking_face(x, way)
    local shut, open = x + way * 16, x - way * 16
    return svg.path { d = ("M%d 20l-6 -18l20 10zM%d 20l6 -18l-20 10z"):format(x - 26, x + 26), fill = CAT,
        stroke = INK, stroke_width = 3 }
        .. svg.circle { cx = x, cy = 46, r = 36, fill = CAT, stroke = INK, stroke_width = 3 }
        .. svg.path { d = ("M%d 40q10 9 20 0"):format(shut - 10), fill = "none", stroke = INK, stroke_width = 5,
            stroke_linecap = "round" }
        .. svg.ellipse { cx = open, cy = 40, rx = 10, ry = 11, fill = EYE, stroke = INK, stroke_width = 2 }
        .. svg.ellipse { cx = open, cy = 40, rx = 3, ry = 8, fill = INK }
        .. svg.path { d = ("M%d 60q%d 12 32 0"):format(x - 16, 16), fill = "#fff", stroke = INK, stroke_width = 2 }
        .. svg.path { d = ("M%d 106l%d -14v8h%d v12h%d v8z"):format(x + way * 30, -way * 22, -way * 30, way * 30),
            fill = "#f8d04a", stroke = INK, stroke_width = 3, stroke_linejoin = "round" }
end
local strip = { svg.rect { width = 520, height = 128, rx = 14, fill = "#efe6f8", stroke = INK, stroke_width = 3 } }
for i = 1, #the.art.winks do
    strip[#strip + 1] = winking_face(60 + (i - 1) * 100, the.art.winks:sub(i, i) == "L" and -1 or 1)
end
the.art.wink_strip = svg { size = { 520, 128 }, table.unpack(strip) }

-- The pennants over the stage: the flag lock's word.
the.art.flag_word = "TART"

-- The clock in the tea: ten to three, drawn as a real clock is and as the lock shows it, the long hand on 10 and the
-- short one most of the way from 2 to 3.
the.art.clock_time = { 2, 50 }
local function hand(angle, length, width)
    local a = math.rad(angle)
    return svg.line { x1 = 100, y1 = 100, x2 = 100 + length * math.sin(a), y2 = 100 - length * math.cos(a),
        stroke = INK,
        stroke_width = width, stroke_linecap = "round" }
end
local face = { svg.circle { cx = 100, cy = 100, r = 92, fill = "#fffaf0", stroke = "#b98a3a", stroke_width = 8 } }
for hour = 1, 12 do
    local a = math.rad(hour * 30)
    face[#face + 1] = svg.text { x = 100 + 70 * math.sin(a), y = 110 - 70 * math.cos(a), font_size = 24,
        text_anchor = "middle", fill = INK, tostring(hour) }
end
face[#face + 1] = hand((the.art.clock_time[1] + the.art.clock_time[2] / 60) * 30, 40, 9)
    .. hand(the.art.clock_time[2] * 6, 66, 6) .. svg.circle { cx = 100, cy = 100, r = 7, fill = INK }
the.art.tea_clock = svg { size = { 200, 200 }, table.unpack(face) }

-- The queen's cards, one at a time in her balloon: the soldiers to knock over, in turn.
the.art.soldier_answer = { 1, 2, 10, 12, 7 }
the.art.RANKS = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q" }
function the.art.spade_card(number)
    return svg { size = { 120, 170 },
        svg.rect { x = 4, y = 4, width = 112, height = 162, rx = 12, fill = "#fff", stroke = INK, stroke_width = 4 },
        svg.text { x = 60, y = 118, font_size = 70, font_weight = "bold", text_anchor = "middle", fill = INK,
            the.art.RANKS[number] },
        svg.text { x = 22, y = 36, font_size = 28, fill = INK, "♠" } }
end
-- Her balloon at rest: the same five cards, first at the top, each pointing on to the next.
local column = { svg.rect { x = 3, y = 3, width = 114, height = 508, rx = 18, fill = "#fff", stroke = INK,
    stroke_width = 5 },
    svg.path { d = "M70 509l34 29l-8 -31z", fill = "#fff", stroke = INK, stroke_width = 5, stroke_linejoin = "round" },
    svg.rect { x = 60, y = 500, width = 44, height = 9, fill = "#fff" } }
for i, number in ipairs(the.art.soldier_answer) do
    local y = 12 + (i - 1) * 100
    column[#column + 1] = svg.rect { x = 24, y = y, width = 72, height = 86, rx = 8, fill = "#fff", stroke = INK,
        stroke_width = 4 }
        .. svg.text { x = 33, y = y + 24, font_size = 20, fill = INK, "♠" }
        .. svg.text { x = 62, y = y + 72, font_size = 44, font_weight = "bold", text_anchor = "middle", fill = INK,
            the.art.RANKS[number] }
    if i < #the.art.soldier_answer then
        column[#column + 1] = svg.path { d = ("M52 %dh16l-8 11z"):format(y + 88), fill = RED }
    end
end
the.art.spade_row = svg { size = { 120, 540 }, table.unpack(column) }
