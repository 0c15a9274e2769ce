-- Every code of the room, written once, and the pictures that give them away.
local _ENV = require "kit.room.words"

local art = {}
the.art = art

art.INK, art.PAPER, art.WOOD, art.DARK = "#3a2a20", "#f6ecd8", "#b07a48", "#6a4428"

-- The lantern box on the rack: four lanterns pressed in the order of the scroll's numbers.
art.lantern_keys = { "red", "yellow", "green", "blue" }
art.lantern_answer = { "yellow", "red", "blue", "green" }
-- The castella box's nine squares: the cross of the wrapper.
art.castella_answer = "010 111 010"
-- The four dice as they lie, by colour, and the top face of each.
art.dice = { { color = "#d8483c", face = 3 }, { color = "#3f78c0", face = 5 }, { color = "#4f9a55", face = 1 },
    { color = "#e6b93a", face = 6 } }
art.DICE_BY_NAME = { red = 1, blue = 2, green = 3, yellow = 4 }
-- The lock in the loft reads green, red, yellow; the one at the counter blue, yellow, red, green, blue.
art.three_labels = { "green", "red", "yellow" }
art.five_labels = { "blue", "yellow", "red", "green", "blue" }
local function faces(labels)
    local digits = ""
    for _, name in ipairs(labels) do
        digits = digits .. art.dice[art.DICE_BY_NAME[name]].face
    end
    return digits
end
art.three_answer, art.five_answer = faces(art.three_labels), faces(art.five_labels)
-- The kitchen drawer's four drums, each with five sweets round it; a slip under each monaka lid names one.
art.drum_marks = { "flower", "leaf", "moon", "star", "heart" }
art.drum_answer = { 4, 2, 2, 2 }
-- The joined memo spells the bookshelf's word.
art.word = "ANKO"
-- The counter's tiles: five shapes, and the rows of the sweets case.
art.tile_shapes = { "circle", "triangle", "square", "star", "heart" }
-- The rack door's eight buttons: dark, blue-grey or beige, as the runner in the loft is striped.
art.rack_palette = { "#424b4b", "#6e8294", "#c8bba2" }
art.rack_answer = { 1, 2, 3, 2, 1, 1, 2, 3 }
-- The pentagon buttons, pressed in the order of the bookmark's turned side.
art.pentagon_answer = { 3, 1, 5, 2, 4 }
-- The marks on the stairs, numbered in rows of six from the top left.
art.stairs_marks = { 12, 16, 23, 26, 28, 30, 31, 33 }
-- The six shape dials: steps clockwise, each an eighth of a turn.
art.shape_dial_answer = { 5, 0, 1, 5, 0, 2 }
art.dial_shapes = { "circle", "triangle", "square", "star", "heart", "drop" }

-- A sheet of paper with a border.
function art.sheet(w, h, ...)
    return svg { size = { w, h }, svg.rect { width = w, height = h, fill = art.PAPER },
        svg.rect { x = 4, y = 4, width = w - 8, height = h - 8, fill = "none", stroke = art.DARK, stroke_width = 3 },
        ... }
end

local function circle(cx, cy, r, fill, stroke)
    return svg.circle { cx = cx, cy = cy, r = r, fill = fill, stroke = stroke or art.INK, stroke_width = 3 }
end
local function text(x, y, size, words, fill)
    return svg.text { x = x, y = y, font_size = size, font_family = "Noto Sans", text_anchor = "middle",
        font_weight = "bold", fill = fill or art.INK, words }
end

-- The scroll: four lanterns, each with the number of its turn.
local LANTERN = { red = "#d8483c", yellow = "#e6b93a", green = "#4f9a55", blue = "#3f78c0" }
function art.lantern_scroll()
    local parts = {}
    for i, name in ipairs(art.lantern_keys) do
        local x = 40 + (i - 1) * 60
        local turn
        for k, wanted in ipairs(art.lantern_answer) do
            if wanted == name then turn = k end
        end
        parts[#parts + 1] = svg.rect { x = x - 18, y = 70, width = 36, height = 56, rx = 14, fill = LANTERN[name],
            stroke = art.INK, stroke_width = 3 }
        parts[#parts + 1] = svg.rect { x = x - 8, y = 62, width = 16, height = 10, fill = art.INK }
        parts[#parts + 1] = circle(x, 160, 18, "#ffffff")
        parts[#parts + 1] = text(x, 170, 28, tostring(turn))
    end
    return art.sheet(260, 200, table.unpack(parts))
end

-- The castella wrapper: nine squares, five of them filled.
function art.castella_wrapper()
    local parts = {}
    local rows = {}
    for row in art.castella_answer:gmatch("%d+") do
        rows[#rows + 1] = row
    end
    for r, row in ipairs(rows) do
        for c = 1, #row do
            local on = row:sub(c, c) == "1"
            parts[#parts + 1] = svg.rect { x = 30 + (c - 1) * 50, y = 20 + (r - 1) * 50, width = 44, height = 44,
                fill = on and "#e2a43a" or "#fff6e0", stroke = "#8a5a2a", stroke_width = 4 }
        end
    end
    return art.sheet(210, 190, table.unpack(parts))
end

-- A lock's labels: a die of each colour.
-- Each wheel's mark is a little die in its colour, drawn as a cube with pips on its three faces, so that it reads as
-- one of the dice and not as a lantern or a plain colour.
local function die_picture(tint)
    local c = color(tint)
    local function pips(points)
        local dots = {}
        for i, p in ipairs(points) do
            dots[i] = svg.circle { cx = p[1], cy = p[2], r = 5, fill = "#ffffff" }
        end
        return table.unpack(dots)
    end
    return svg { size = { 100, 100 },
        svg.path { d = "M50 8L90 28L50 48L10 28Z", fill = tostring(c:lighter(0.25)), stroke = art.INK,
            stroke_width = 3, stroke_linejoin = "round" },
        svg.path { d = "M10 28L50 48L50 94L10 74Z", fill = tint, stroke = art.INK, stroke_width = 3,
            stroke_linejoin = "round" },
        svg.path { d = "M90 28L50 48L50 94L90 74Z", fill = tostring(c:darker(0.25)), stroke = art.INK,
            stroke_width = 3, stroke_linejoin = "round" },
        pips { { 50, 28 }, { 22, 44 }, { 38, 78 }, { 62, 58 }, { 70, 61 }, { 78, 64 } } }
end
function the.die_labels(names)
    local labels = {}
    for i, name in ipairs(names) do
        labels[i] = die_picture(art.dice[art.DICE_BY_NAME[name]].color)
    end
    return labels
end

-- A slip under a monaka lid: the drum's number and the sweet it should show.
function art.drum_slip(number)
    return art.sheet(120, 150, text(60, 52, 44, tostring(number)),
        svg.path { d = "M20 70H100", stroke = art.INK, stroke_width = 3 })
end

-- The memo in two halves, torn down the middle of the word and of the bun drawn under it: each half ends in a
-- ragged edge and half a bun, so that it plainly wants its other half.
local TEAR = "M80 0L86 12L76 26L85 40L75 54L84 68L76 82L86 96L77 110L80 120"
local function memo_art()
    return { text(80, 62, 48, art.word),
        svg.circle { cx = 80, cy = 98, r = 16, fill = "#b0563a", stroke = art.INK, stroke_width = 3 },
        svg.path { d = "M70 94Q80 86 90 94", fill = "none", stroke = "#f6ecd8", stroke_width = 3 } }
end
function art.memo_half(side)
    local left = side == "left"
    local clip = left and TEAR .. "L0 120L0 0Z" or TEAR .. "L160 120L160 0Z"
    return svg { size = { 86, 120 },
        svg.clipPath { id = "half", svg.path { d = clip } },
        svg.g { transform = left and "translate(0 0)" or "translate(-74 0)",
            svg.g { clip_path = "url(#half)", svg.rect { width = 160, height = 120, fill = art.PAPER },
                table.unpack(memo_art()) },
            svg.path { d = TEAR, fill = "none", stroke = "#c9a878", stroke_width = 3 } } }
end
-- The place of the missing half beside a half in its close view: a dashed outline of it with a plus, so that the
-- player sees that the other half joins on there.
function art.memo_ghost(side)
    local left = side == "left"
    local clip = left and TEAR .. "L0 120L0 0Z" or TEAR .. "L160 120L160 0Z"
    return svg { size = { 86, 120 },
        svg.g { transform = left and "translate(0 0)" or "translate(-74 0)",
            svg.path { d = clip, fill = "#ffffff", fill_opacity = 0.45, stroke = "#8a6a48", stroke_width = 3,
                stroke_dasharray = "8 6", stroke_linejoin = "round" } },
        svg.path { d = left and "M40 44V76M24 60H56" or "M46 44V76M30 60H62", stroke = "#8a6a48",
            stroke_width = 7, stroke_linecap = "round" } }
end
-- The empty frame's mount: a pencilled outline of the whole sheet, torn down the middle, where the joined memo goes.
function art.memo_place()
    return svg { size = { 160, 120 },
        svg.rect { x = 3, y = 3, width = 154, height = 114, fill = art.PAPER, fill_opacity = 0.35, stroke = "#8a6a48",
            stroke_width = 3, stroke_dasharray = "8 6" },
        svg.path { d = TEAR, fill = "none", stroke = "#8a6a48", stroke_width = 3, stroke_dasharray = "8 6" } }
end
function art.memo_whole()
    return art.sheet(160, 120, table.unpack(memo_art()))
end

-- The sweets case: four shelves of three, each shelf one shape.
art.case_rows = { 3, 2, 1, 5 }

-- The picture in the loft: the rack's door itself, its eight round buttons in two rows of four, in their colours.
function art.runner()
    local parts = { svg.rect { x = 8, y = 30, width = 224, height = 140, rx = 6, fill = art.WOOD, stroke = art.DARK,
        stroke_width = 4 } }
    for i, colour in ipairs(art.rack_answer) do
        local r, c = (i - 1) // 4, (i - 1) % 4
        parts[#parts + 1] = svg.circle { cx = 39 + c * 54, cy = 70 + r * 60, r = 22,
            fill = art.rack_palette[colour], stroke = art.DARK, stroke_width = 3 }
    end
    return svg { size = { 240, 200 }, svg.rect { width = 240, height = 200, fill = art.PAPER }, table.unpack(parts) }
end

-- The lattice window in the loft: a grid of six by six panes, of which eight are coloured.
function art.lattice()
    local parts, lit = {}, {}
    for _, mark in ipairs(art.stairs_marks) do
        lit[mark] = true
    end
    for i = 1, 36 do
        local r, c = (i - 1) // 6, (i - 1) % 6
        parts[#parts + 1] = svg.rect { x = 10 + c * 40, y = 10 + r * 40, width = 36, height = 36,
            fill = lit[i] and "#e2603a" or "#fbf3e0", stroke = art.DARK, stroke_width = 4 }
    end
    return svg { size = { 260, 260 }, svg.rect { width = 260, height = 260, fill = art.DARK }, table.unpack(parts) }
end

-- The bookmark's turned side: the pentagon's buttons by their places, each with its turn to be pressed.
function art.bookmark_back()
    local parts = { svg.path { d = "M50 78L84 103L71 143L29 143L16 103Z", fill = "none", stroke = art.DARK,
        stroke_width = 3 } }
    -- Button 1 at the top, and on clockwise, as the planter shows them.
    local rank = {}
    for k, button in ipairs(art.pentagon_answer) do
        rank[button] = k
    end
    for button = 1, 5 do
        local a = math.rad(-90 + (button - 1) * 72)
        local x, y = 50 + 36 * math.cos(a), 115 + 36 * math.sin(a)
        parts[#parts + 1] = circle(x, y, 14, "#ffffff")
        parts[#parts + 1] = text(x, y + 7, 20, tostring(rank[button]))
    end
    parts[#parts + 1] = svg.path { d = "M20 200H80M20 220H80M20 240H60", stroke = "#c9a878", stroke_width = 4 }
    return svg { size = { 100, 300 }, svg.rect { width = 100, height = 300, fill = "#f3e2c0" },
        table.unpack(parts) }
end

-- The star on the wall: six faces, each with the way its dial points.
function art.star_faces()
    local parts = {}
    for i, steps in ipairs(art.shape_dial_answer) do
        local cx, cy = 50 + ((i - 1) % 3) * 90, 60 + ((i - 1) // 3) * 100
        local a = math.rad(steps * 45)
        parts[#parts + 1] = circle(cx, cy, 34, "#fff6e0")
        parts[#parts + 1] = svg.path { d = ("M%d %dL%.1f %.1f"):format(cx, cy, cx + 28 * math.sin(a),
            cy - 28 * math.cos(a)), stroke = "#c0392b", stroke_width = 7, stroke_linecap = "round" }
        parts[#parts + 1] = circle(cx, cy, 6, "#c0392b")
    end
    return svg { size = { 280, 220 }, svg.rect { width = 280, height = 220, fill = "#fbe7a0" }, table.unpack(parts) }
end

-- The hourglass's foot, seen when it stands on its head: the turns of the key, in order.
art.cylinder_turns = { "R", "R", "R", "L", "R" }
art.cylinder_code = { "R1", "R2", "R3", "L2", "R3" }
function art.hourglass_foot()
    local parts = {}
    for k, turn in ipairs(art.cylinder_turns) do
        local x = 30 + (k - 1) * 44
        parts[#parts + 1] = text(x, 60, 40, turn == "R" and "↻" or "↺", turn == "R" and "#c0392b" or "#2c6fb0")
    end
    return svg { size = { 240, 90 }, svg.rect { width = 240, height = 90, fill = art.PAPER }, table.unpack(parts) }
end
