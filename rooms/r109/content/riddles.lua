-- What opens each lock of the house, written once, and the clues drawn from it.
local _ENV = require "kit.room.words"
local symbol = require "kit.lock.symbols"

local riddles = {}
local C = symbol.colors
local INK = "#33262a"
riddles.INK = INK

local function sign(w, h, ...) return svg { size = { w, h }, ... } end
local function pen(d, paint, width)
    return svg.path { d = d, fill = "none", stroke = paint, stroke_width = width, stroke_linecap = "round",
        stroke_linejoin = "round" }
end
riddles.sign, riddles.pen = sign, pen
local function shape_at(form, x, y, size, tint)
    return svg.embed(symbol.picture(form, tint), x - size / 2, y - size / 2, size, size)
end

-- The mouse box: the fanlight over the way out has its four panes in these colours, left to right.
riddles.mouse_box_palette = { "white", "red", "yellow", "green", "blue" }
riddles.mouse_box = { "blue", "red", "yellow", "green" }
riddles.fanlight = sign(400, 200, svg.path { d = "M0 200A200 200 0 0 1 400 200Z", fill = "#5a4030" },
    table.concat(times(4, function(i)
        local a1, a2 = math.rad(180 - (i - 1) * 45), math.rad(180 - i * 45)
        local r = 184
        return svg.path { d = ("M200 200L%.1f %.1fA%d %d 0 0 1 %.1f %.1fZ"):format(200 + r * math.cos(a1),
            200 - r * math.sin(a1), r, r, 200 + r * math.cos(a2), 200 - r * math.sin(a2)),
            fill = C[riddles.mouse_box[i]], stroke = "#5a4030", stroke_width = 10 }
    end)), svg.circle { cx = 200, cy = 200, r = 40, fill = "#fff6dc", stroke = "#5a4030", stroke_width = 8 })

-- The cake's four slices, each with its strawberries; the box beside it takes their counts, left to right.
riddles.cake = "3142"

-- The dice has a shape on each of its three faces, with one, two and three pips; the lock takes them by the pips.
riddles.dice_symbols = { "circle", "star", "heart", "moon" }
riddles.dice = { "star", "moon", "heart" }
function riddles.dice_face(i)
    return sign(200, 200, svg.rect { width = 200, height = 200, rx = 24, fill = "#fffaf0", stroke = INK,
        stroke_width = 6 }, shape_at(riddles.dice[i], 100, 115, 110),
        table.concat(times(i, function(p)
            return svg.circle { cx = 100 + (p - (i + 1) / 2) * 34, cy = 32, r = 11, fill = INK }
        end)))
end

-- The birds: those that face the wall in the painting over their shelf.
riddles.birds = { 0, 1, 1, 0, 0, 1 }
riddles.BIRD_COLORS = { "#e8a33c", "#5b8fcb", "#d5524a", "#6fb04f", "#9b6bc4", "#f0c93a" }
local function bird(x, y, tint, back)
    local body = svg.ellipse { cx = x, cy = y, rx = 26, ry = 22, fill = tint, stroke = INK, stroke_width = 4 }
    if back then
        return body .. svg.path { d = ("M%d %dl-12 26h24z"):format(x, y + 8), fill = color(tint):darker(0.3),
            stroke = INK, stroke_width = 3 } .. svg.ellipse { cx = x, cy = y - 22, rx = 14, ry = 13, fill = tint,
            stroke = INK, stroke_width = 4 }
    end
    return body .. svg.circle { cx = x, cy = y - 24, r = 14, fill = tint, stroke = INK, stroke_width = 4 }
        .. svg.circle { cx = x - 5, cy = y - 27, r = 3, fill = INK } .. svg.circle { cx = x + 5, cy = y - 27, r = 3,
        fill = INK } .. svg.path { d = ("M%d %dl5 8l5 -8z"):format(x - 5, y - 21), fill = "#f08a34" }
        .. svg.ellipse { cx = x, cy = y + 4, rx = 13, ry = 11, fill = "#fff6dc" }
end
riddles.birds_painting = sign(420, 160, svg.rect { width = 420, height = 160, fill = "#bfe0ef" },
    svg.rect { y = 112, width = 420, height = 48, fill = "#8a5a36" },
    table.concat(times(6, function(i)
        return bird(40 + (i - 1) * 68, 92, riddles.BIRD_COLORS[i], riddles.birds[i] == 1)
    end)))

-- The rabbit compact's six jewels, in two rows of three; the rabbit doll beside it wears them as buttons.
riddles.JEWEL_COLORS = { "#d9d4cc", C.red, C.orange, C.yellow, C.green, C.blue, C.purple }
riddles.jewels = { 1, 5, 6, 4, 3, 2 }
function riddles.jewel_picture(colour)
    local tint = riddles.JEWEL_COLORS[colour + 1]
    return sign(64, 64, svg.circle { cx = 32, cy = 32, r = 31, fill = color(tint):darker(0.25) },
        svg.circle { cx = 32, cy = 32, r = 25, fill = tint }, svg.circle { cx = 24, cy = 23, r = 7, fill = "#ffffff",
        opacity = 0.7 })
end

-- The pendulum's five marks, in the order in which it lights them; the shape lock takes them in that order.
riddles.dowsing_symbols = { "circle", "triangle", "square", "star" }
riddles.dowsing = { "square", "circle", "star", "triangle", "circle" }

-- The Roman-numeral dials in the drawer, one to six: each stands at one of eight numerals, I at rest. The stamped
-- memos cross out the numeral of each dial, memo 1 of dials 1 to 3 and memo 2 of dials 4 to 6.
riddles.dials = { 3, 0, 6, 1, 2, 3 }
riddles.NUMERALS = { "I", "II", "III", "IV", "V", "VI", "VII", "VIII" }
local function crosses(first)
    return table.concat(times(3, function(c)
        local x, y = 60 + (c - 1) * 90, 36 + (riddles.dials[first + c - 1] + 1) * 38
        return pen(("M%d %dL%d %dM%d %dL%d %d"):format(x - 24, y - 30, x + 24, y + 8, x + 24, y - 30, x - 24, y + 8),
            "#d8483e", 8)
    end))
end
function riddles.memo(first, stamped)
    local parts = { svg.rect { width = 300, height = 360, fill = "#fffaf0" } }
    for c = 1, 3 do
        local dial, x = first + c - 1, 60 + (c - 1) * 90
        parts[#parts + 1] = table.concat(times(dial, function(p)
            return svg.circle { cx = x + (p - (dial + 1) / 2) * 14, cy = 26, r = 5, fill = INK }
        end))
        for p = 1, 8 do
            parts[#parts + 1] = svg.text { x = x, y = 36 + p * 38, font_size = 28, font_weight = "bold",
                text_anchor = "middle", fill = "#6a5a50", riddles.NUMERALS[p] }
        end
    end
    if stamped then parts[#parts + 1] = crosses(first) end
    return sign(300, 360, table.concat(parts))
end
-- The stamp's crosses alone, to lie over a memo in the machine as they lie on the stamped memo.
function riddles.memo_crosses(first) return sign(300, 360, crosses(first)) end

-- The shelf's ten cups, in two rows of five: those of the tablecloth's pattern that are blue.
riddles.cups = "0101010010"
riddles.CUP_ON = "#2d5fd0"
riddles.tablecloth = sign(400, 200, svg.rect { width = 400, height = 200, rx = 16, fill = "#fff4e0" },
    svg.rect { x = 10, y = 10, width = 380, height = 180, rx = 10, fill = "none", stroke = INK, stroke_width = 3 },
    table.concat(times(10, function(i)
        local on = riddles.cups:sub(i, i) == "1"
        local x, y = 50 + ((i - 1) % 5) * 75, 62 + ((i - 1) // 5) * 84
        return svg.path { d = ("M%d %dh56l-8 52h-40z"):format(x - 30, y - 26),
            fill = on and riddles.CUP_ON or "#ffffff",
            stroke = INK, stroke_width = 6 } .. pen(("M%d %dq18 2 12 24"):format(x + 26, y - 16), INK, 6)
    end)))

-- The lamp's six turns, 1 to the right and 2 to the left: the arrows on the cats' backs, left to right.
riddles.lamp = { 1, 2, 2, 1, 2, 1 }

-- The clock lock's four numerals: the hour hands of the four clocks in the clock book.
riddles.clock = { 4, 9, 2, 11 }
local function little_clock(x, y, hour)
    local a = math.rad(hour * 30)
    local parts = { svg.circle { cx = x, cy = y, r = 56, fill = "#fffaf0", stroke = INK, stroke_width = 6 } }
    for h = 1, 12 do
        local b = math.rad(h * 30)
        parts[#parts + 1] = svg.circle { cx = x + math.sin(b) * 44, cy = y - math.cos(b) * 44, r = h % 3 == 0 and 5
            or 3, fill = INK }
    end
    parts[#parts + 1] = pen(("M%d %dL%.1f %.1f"):format(x, y, x + math.sin(a) * 34, y - math.cos(a) * 34), "#d8483e",
        9)
    parts[#parts + 1] = svg.circle { cx = x, cy = y, r = 7, fill = INK }
    return table.concat(parts)
end
riddles.clock_page = sign(400, 300, svg.rect { width = 400, height = 300, fill = "#fffaf0" },
    pen("M200 10V290", "#d8c8a8", 4),
    table.concat(times(4, function(i)
        return little_clock(100 + ((i - 1) % 2) * 200, 78 + ((i - 1) // 2) * 146, riddles.clock[i])
            .. svg.text { x = 36 + ((i - 1) % 2) * 200, y = 30 + ((i - 1) // 2) * 146, font_size = 26,
                font_weight = "bold", fill = "#6a5a50", tostring(i) }
    end)))

-- The jars on the heights shelf, left to right: their colours and how tall they stand, in the lock's marks.
riddles.jars = { { color = "red", height = 2 }, { color = "blue", height = 4 }, { color = "yellow", height = 1 },
    { color = "green", height = 3 } }
riddles.heights, riddles.jar_colors = "", {}
for i, jar in ipairs(riddles.jars) do
    riddles.heights = riddles.heights .. jar.height
    riddles.jar_colors[i] = jar.color
end

return riddles
