-- What opens each lock of the study, written once, and the clues drawn from it.
local _ENV = require "kit.room.words"
local symbol = require "kit.lock.symbols"

local riddles = {}
local C = symbol.colors
local INK = "#33262a"

local function sign(w, h, ...) return svg { size = { w, h }, ... } end
local function pen(d, paint, width)
    return svg.path { d = d, fill = "none", stroke = paint, stroke_width = width, stroke_linecap = "round",
        stroke_linejoin = "round" }
end

riddles.question_mark = sign(100, 100, svg.circle { cx = 50, cy = 50, r = 46, fill = "#fff6dc" },
    pen("M34 36Q34 16 52 16Q70 16 68 34Q66 46 52 52V62", INK, 11), svg.circle { cx = 52, cy = 80, r = 7, fill = INK })

-- Box 1: the lid's buttons, left to right, and the presses that open it. The mouse's balloon shows the presses as
-- flowers of the buttons' colours.
riddles.box1_colors = { C.red, C.yellow, C.green, C.blue, C.purple }
riddles.box1 = { 3, 1, 4, 1, 5, 2 }
riddles.box1_balloon = sign(300, 80, table.concat(times(#riddles.box1, function(i)
    local x, tint = 28 + (i - 1) * 49, riddles.box1_colors[riddles.box1[i]]
    return pen(("M%d 74V46"):format(x), "#3f7d44", 4) .. table.concat(times(5, function(p)
        local a = math.rad(p * 72)
        return svg.circle { cx = x + math.cos(a) * 11, cy = 30 + math.sin(a) * 11, r = 9, fill = tint }
    end)) .. svg.circle { cx = x, cy = 30, r = 6, fill = "#fff2c8" }
end)))
riddles.heart_balloon = sign(100, 100, svg.path { d = "M50 88L14 50Q2 30 22 18Q40 10 50 30Q60 10 78 18Q98 30 86 50Z",
    fill = "#e8466e", stroke = "#a52848", stroke_width = 4 })

-- The cacti behind the curtain, left to right: their pot's colour and how many pads each has.
riddles.cacti = { { color = "red", height = 3 }, { color = "yellow", height = 1 }, { color = "blue", height = 4 },
    { color = "green", height = 2 } }
riddles.heights, riddles.cactus_colors = "", {}
for i, cactus in ipairs(riddles.cacti) do
    riddles.heights = riddles.heights .. cactus.height
    riddles.cactus_colors[i] = cactus.color
end

-- The globe's arrow stops at these marks, turned this way. Mark k lies at 60 - 45 (k - 1) degrees.
riddles.globe = { "L8", "R2", "L5", "R7", "L3" }
riddles.globe_angles = {}
for k = 1, 8 do riddles.globe_angles[k] = 60 - 45 * (k - 1) end

-- Mark k of the dial, seen from above with the far side up, on a circle of radius r about (x, y).
local function mark_at(k, x, y, r)
    local a = math.rad(riddles.globe_angles[k])
    return x + math.sin(a) * r, y - math.cos(a) * r
end

-- The plate at the globe's pole: its eight numbered marks.
riddles.globe_plate = sign(100, 100, svg.circle { cx = 50, cy = 50, r = 49, fill = "#f3d27a" },
    table.concat(times(8, function(k)
        local x, y = mark_at(k, 50, 50, 36)
        return svg.circle { cx = x, cy = y, r = 10, fill = "#fffaf0", stroke = INK, stroke_width = 2 }
            .. svg.text { x = x, y = y + 5, font_size = 14, font_weight = "bold", text_anchor = "middle", fill = INK,
                tostring(k) }
    end)))

-- The memo draws each turn as a small dial seen from above: an arrow the way it turns, and a dot on the mark where
-- it stops. R steps to the next mark, which lies the other way round from the clock.
local function dial_face(x, y, turn, r)
    r = r or 27
    local way, mark = turn:sub(1, 1), tonumber(turn:sub(2))
    local parts = { svg.circle { cx = x, cy = y, r = r, fill = "#dfeefa", stroke = "#3568c4", stroke_width = 3 } }
    for k = 1, 8 do
        local mx, my = mark_at(k, x, y, r * 0.74)
        parts[#parts + 1] = svg.circle { cx = mx, cy = my, r = k == mark and r * 0.3 or r * 0.09,
            fill = k == mark and "#d8483e" or INK }
        -- The stop carries its mark's number, as the plate writes it.
        if k == mark then
            parts[#parts + 1] = svg.text { x = mx, y = my + r * 0.14, font_size = r * 0.4, font_weight = "bold",
                text_anchor = "middle", fill = "#ffffff", tostring(k) }
        end
    end
    local s, clockwise = r / 27, way == "L"
    local from, to = clockwise and x - 10 * s or x + 10 * s, clockwise and x + 10 * s or x - 10 * s
    parts[#parts + 1] = pen(("M%.1f %.1f A%.1f %.1f 0 1 %d %.1f %.1f"):format(from, y + 6 * s, 12 * s, 12 * s,
        clockwise and 1 or 0, to, y + 6 * s), "#3f7d44", 4 * s)
    parts[#parts + 1] = svg.path { d = ("M%.1f %.1fl%.1f %.1fh%.1fz"):format(to, y + 14 * s, -6 * s, -9 * s, 12 * s),
        fill = "#3f7d44" }
    return table.concat(parts)
end
riddles.globe_sign = sign(100, 100, dial_face(50, 50, "L1"))
riddles.globe_turns = {}
for i, turn in ipairs(riddles.globe) do riddles.globe_turns[i] = sign(100, 100, dial_face(50, 50, turn)) end
-- The memo: five large dials, three over two, each with its number in the order they are turned.
riddles.globe_memo = sign(300, 300, svg.rect { width = 300, height = 300, fill = "#fffaf0" },
    table.concat(times(#riddles.globe, function(i)
        local row = math.floor((i - 1) / 3)
        local x, y = (row == 0 and 52 or 102) + ((i - 1) % 3) * 98, 82 + row * 140
        return svg.text { x = x - 36, y = y - 46, font_size = 24, fill = INK, font_weight = "bold", tostring(i) }
            .. dial_face(x, y, riddles.globe[i], 44)
    end)))

-- The map's eleven places and its fifteen paths; the ship must call at them in their numbers' order, as the banner
-- across the map's top draws it: the ship, then every number from 1 to 11 along one arrow.
riddles.places = { { 60, 267 }, { 60, 177 }, { 140, 123 }, { 230, 78 }, { 300, 141 }, { 220, 177 }, { 320, 231 },
    { 250, 285 }, { 150, 222 }, { 110, 312 }, { 210, 339 } }
riddles.map_banner = table.concat {
    svg.rect { x = 4, y = 4, width = 352, height = 46, rx = 12, fill = "#f7efd9", stroke = "#8a3a2a",
        stroke_width = 3 },
    pen("M40 27H340", "#d8483e", 5), svg.path { d = "M352 27l-14 -8v16z", fill = "#d8483e" },
    svg.path { d = "M8 26h26l-5 9h-16z", fill = "#6b3f22" }, svg.path { d = "M20 10v15h10z", fill = "#fffaf0",
        stroke = "#6b3f22", stroke_width = 1.5 },
    table.concat(times(11, function(i)
        local x = 50 + (i - 1) * 28.5
        return svg.circle { cx = x, cy = 27, r = 12.5, fill = "#f7efd9", stroke = "#8a3a2a", stroke_width = 2.5 }
            .. svg.text { x = x, y = 32, font_size = i < 10 and 14 or 12, font_weight = "bold", text_anchor = "middle",
                fill = "#5a2a1a", tostring(i) }
    end)),
}
riddles.paths = { { 1, 10 }, { 1, 2 }, { 2, 3 }, { 3, 4 }, { 5, 6 }, { 6, 9 }, { 7, 8 }, { 9, 10 }, { 8, 11 }, { 2, 9 },
    { 3, 6 }, { 4, 5 }, { 6, 7 }, { 8, 9 }, { 10, 11 } }

-- What each crank of the study works, drawn on a plate above it: the little one raises the mouse's gate, the big one
-- lets the loft's stairs down.
riddles.gate_sign = sign(100, 100, svg.rect { width = 100, height = 100, rx = 14, fill = "#fff6dc" },
    svg.rect { x = 14, y = 56, width = 48, height = 34, fill = "#9fcf7a" },
    svg.rect { x = 14, y = 20, width = 48, height = 34, fill = "none", stroke = "#4a474e", stroke_width = 5 },
    pen("M26 20V54M38 20V54M50 20V54", "#4a474e", 5), pen("M80 84V26", "#3f7d44", 8),
    svg.path { d = "M80 10l-14 18h28z", fill = "#3f7d44" })
riddles.stairs_sign = sign(100, 100, svg.rect { width = 100, height = 100, rx = 14, fill = "#fff6dc" },
    svg.rect { x = 8, y = 12, width = 44, height = 8, fill = "#8a5330" },
    pen("M20 20L74 90M34 20L88 90", "#a06a3c", 5),
    pen("M33 37H47M44 51H58M55 65H69M66 79H80", "#a06a3c", 5),
    pen("M64 16Q90 20 88 50", "#d8483e", 6), svg.path { d = "M88 62l-10 -14h20z", fill = "#d8483e" })

-- The power's sign, by the lamp on the gear train and on the power unit's lever.
riddles.bolt_sign = sign(100, 100, svg.path { d = "M60 4L16 58H44L36 96L84 38H56Z", fill = "#f6c443",
    stroke = INK, stroke_width = 5, stroke_linejoin = "round" })

-- The light picture's switches that are to be on; each lights its share of the twelve regions once.
riddles.switches = { 1, 1, 0, 1, 0, 1 }

-- Beside the light picture, how it is judged, on a board of four regions and three switches: two lights that share
-- a region mark it with a cross and are wrong; lights that each fill their own regions make the picture whole.
riddles.light_example = (function()
    local DARK, LIT, PAPER = "#3a3440", "#f7e7b4", "#f4ead2"
    local cross = symbol.picture("cross", "red")
    local function board(x, lit, on, twice)
        local parts = { svg.rect { x = x, y = 12, width = 92, height = 72, rx = 4, fill = "#6b3f22" } }
        for c = 0, 3 do
            local cx, cy = x + 6 + (c % 2) * 41, 18 + (c // 2) * 30
            parts[#parts + 1] = svg.rect { x = cx, y = cy, width = 39, height = 28, fill = lit[c + 1] and LIT or DARK }
            if c + 1 == twice then parts[#parts + 1] = svg.embed(cross, cx + 8, cy + 3, 22, 22) end
        end
        if lit[1] and lit[2] and lit[3] and lit[4] then
            parts[#parts + 1] = svg.circle { cx = x + 46, cy = 50, r = 16, fill = "#c8c1cc" }
                .. svg.circle { cx = x + 33, cy = 32, r = 8, fill = "#b9b2bd" }
                .. svg.circle { cx = x + 59, cy = 32, r = 8, fill = "#b9b2bd" }
                .. svg.circle { cx = x + 40, cy = 48, r = 2.5, fill = INK } .. svg.circle { cx = x + 52, cy = 48,
                    r = 2.5, fill = INK } .. svg.circle { cx = x + 46, cy = 56, r = 3, fill = "#ee6f8c" }
        end
        -- Each switch has its lamp above it, as on the frame: lit and rayed while it is on, dark while it is off.
        for k = 1, 3 do
            local sx = x + 10 + (k - 1) * 28
            local lamp = on[k] and svg.circle { cx = sx + 8, cy = 92, r = 6.5, fill = "#ffd84a", stroke = INK,
                stroke_width = 1.5 } .. pen(("M%d 92H%dM%d 92H%d"):format(sx - 1, sx - 4, sx + 17, sx + 20),
                "#e0a020", 2.5)
                or svg.circle { cx = sx + 8, cy = 92, r = 6, fill = "#3a3a3a", stroke = INK, stroke_width = 1.5 }
            parts[#parts + 1] = lamp .. svg.rect { x = sx, y = 101, width = 16, height = 12, rx = 2,
                fill = symbol.color(({ "red", "yellow", "blue" })[k]) }
        end
        return table.concat(parts)
    end
    return sign(370, 125, svg.rect { width = 370, height = 125, rx = 12, fill = PAPER },
        board(14, { true, true, false, true }, { true, true, false }, 2),
        pen("M122 44l36 36M158 44l-36 36", "#d8483e", 9),
        board(196, { true, true, true, true }, { true, false, true }),
        pen("M302 64l14 14l30 -36", "#3f7d44", 9))
end)()

-- The two gears of the hidden room stand with their red tooth at the third mark after the top.
riddles.gear_dial = { 3, 3 }

riddles.gear_clue = sign(150, 100, svg.rect { width = 150, height = 100, fill = "#f4ead2" },
    table.concat(times(2, function(g)
        local side, x = g == 1 and -1 or 1, g == 1 and 42 or 108
        local a = math.rad(90 - riddles.gear_dial[g] * 72 * side)
        local tx, ty = x + math.cos(a) * 30, 50 - math.sin(a) * 30
        return svg.circle { cx = x, cy = 50, r = 26, fill = g == 1 and "#e6b545" or "#bcc4cc", stroke = INK,
            stroke_width = 3 } .. svg.circle { cx = x, cy = 50, r = 7, fill = INK }
            .. svg.circle { cx = tx, cy = ty, r = 9, fill = "#d8483e", stroke = INK, stroke_width = 2 }
    end)))

-- The meters' needles, from 0 low on the left round over the top to 6 low on the right, as the code turns them.
riddles.meters = { 6, 2, 0, 4, 5 }
riddles.meter_sign = sign(500, 120, svg.rect { width = 500, height = 120, rx = 14, fill = "#f4ead2" },
    table.concat(times(#riddles.meters, function(i)
        local x, a = i * 100 - 50, math.rad(225 - riddles.meters[i] * 45)
        return svg.circle { cx = x, cy = 66, r = 40, fill = "#fffaf0", stroke = INK, stroke_width = 4 }
            .. pen(("M%d 66L%.1f %.1f"):format(x, x + math.cos(a) * 32, 66 - math.sin(a) * 32), "#d8483e", 7)
            .. svg.circle { cx = x, cy = 66, r = 6, fill = INK }
    end)))

-- The seven books: what stands in each place of the shelf once they are in order. The notebook's page shows them.
riddles.book_colors = { C.red, C.yellow, C.green, C.blue, C.purple, C.orange, C.sky }
riddles.book_heights = { 0.2, 0.26, 0.22, 0.24, 0.18, 0.25, 0.21 }
riddles.books = { 5, 1, 4, 2, 3, 6, 7 }
riddles.books_page = sign(300, 400, svg.rect { width = 300, height = 400, fill = "#fffaf0" },
    pen("M20 330H280", INK, 5), table.concat(times(7, function(slot)
        local book = riddles.books[slot]
        local h = riddles.book_heights[book] * 900
        return svg.rect { x = 20 + (slot - 1) * 37, y = 328 - h, width = 32, height = h, rx = 3,
            fill = riddles.book_colors[book], stroke = INK, stroke_width = 3 }
    end)))

-- The jars in the hidden room, by height: the chest's colours go from the smallest to the largest.
riddles.jars = { { color = "blue", height = 0.16 }, { color = "red", height = 0.08 }, { color = "yellow",
    height = 0.2 },
    { color = "green", height = 0.12 } }
riddles.chest = {}
do
    local sorted = {}
    for i, jar in ipairs(riddles.jars) do sorted[i] = jar end
    table.sort(sorted, function(a, b) return a.height < b.height end)
    for i, jar in ipairs(sorted) do riddles.chest[i] = jar.color end
end

-- The bears' cards, left to right: an arrow up or down, as the last lock's levers stand.
riddles.arrows = "UUDUD"

-- The notebook, open: its left page draws the loft's rack, and its right page is the one that is missing.
riddles.notebook = sign(520, 400, svg.rect { width = 520, height = 400, rx = 16, fill = "#2f6f5e" },
    svg.rect { x = 14, y = 14, width = 240, height = 372, fill = "#fffaf0" },
    svg.rect { x = 266, y = 14, width = 240, height = 372, fill = "#f1ead8" },
    -- The rack's seven places, drawn in outline as tall as the books that the missing page stands in them.
    pen("M40 300H230", INK, 5), table.concat(times(7, function(i)
        local h = riddles.book_heights[riddles.books[i]] * 560
        return svg.rect { x = 44 + (i - 1) * 26, y = 300 - h, width = 22, height = h, rx = 3, fill = "none",
            stroke = INK, stroke_width = 3, stroke_dasharray = "6 5" }
    end)),
    -- The missing page drawn in dots where it goes, its bars in their own colours, and an arrow that puts it in.
    svg.rect { x = 296, y = 118, width = 180, height = 240, rx = 6, fill = "#fffaf0", stroke = INK, stroke_width = 4,
        stroke_dasharray = "10 7" },
    table.concat(times(7, function(slot)
        local book = riddles.books[slot]
        local h = riddles.book_heights[book] * 540
        return svg.rect { x = 308 + (slot - 1) * 22, y = 314 - h, width = 18, height = h, rx = 2, fill = "none",
            stroke = riddles.book_colors[book], stroke_width = 4, stroke_dasharray = "6 4" }
    end)), pen("M386 26V100M362 76L386 104L410 76", "#c0392b", 9))

return riddles
