-- Every lock's answer, written once, and the clue pictures drawn from it.
local _ENV = require "kit.room.words"
local codes = {}
the.codes = codes

codes.INK, codes.PAPER, codes.WOOD, codes.SEA = "#3a2a20", "#fbf3e2", "#b07a48", "#3f7fb8"

-- The lamps by the cup gate, pressed in the order in which the boat on the chart calls at the islands.
codes.islands = { "circle", "triangle", "square", "star", "heart" }
codes.light_order = { "star", "circle", "heart", "triangle", "square" }

-- The cushion's four wheels, each the colour of a flag on the loft's line, take the shape on that flag.
codes.flag_colors = { "red", "yellow", "green", "blue" }
codes.cushion = { "moon", "star", "leaf", "heart" }
codes.cushion_symbols = { "heart", "star", "moon", "leaf" }

-- The chairs turn as the chairs of the picture stand, seen from above; they turn in steps of 30 degrees.
codes.chairs = { -60, -150, 30, -60 }
-- The arrow on each seat, and the mark on the floor where every arrow points at the start.
codes.CHAIR_ARROW = "#f2c230"
codes.chair_angles, codes.chair_steps = {}, {}
for p = 0, 11 do codes.chair_angles[p + 1] = -30 * p end
for i, turn in ipairs(codes.chairs) do codes.chair_steps[i] = (-turn // 30) % 12 end

-- The chocolates, pressed from the bottom of the cake on the recipe card to its top.
codes.chocolates = { "heart", "circle", "square", "star" }
codes.chocolate_order = { "square", "heart", "star", "circle" }

-- The menu board: each dish takes the shape of the plate it is served on. The terrace table shows two of them, the
-- loft's tray the other two.
codes.dishes = { "cake", "tea", "ice", "sandwich" }
codes.menu = { "flower", "diamond", "triangle", "circle" }
codes.menu_symbols = { "circle", "triangle", "diamond", "flower" }

-- The figurines: figurine i on place i, every beak turned up but that of the second. The coaster shows them so.
codes.beaks = { true, false, true, true }

-- The tea can's rows: as many marks as the cups of that colour on the shelf above it.
codes.tea_colors = { "#d9534f", "#f0ad4e", "#5cb85c", "#5b8fd0" }
codes.tea = { 3, 1, 4, 2 }

-- The cake's digits: each wheel's colour is that of a frame somewhere in the kitchen, around so many strawberries.
codes.cake_colors = { "red", "yellow", "green", "blue" }
codes.cake = "3524"

-- The safe: each turn is drawn on a sticker of its own, numbered by dots in the order of the turns.
codes.safe = { "R6", "L1", "R5", "L3", "R7" }
codes.safe_marks = { "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1" }

-- The poster's wheels, each under a picture, take the letter stamped on the crate with the same picture.
codes.poster_pictures = { "fish", "anchor", "gull", "shell" }
codes.poster = "WAVE"

local function all(list) return table.concat(list) end

local function symbol(s, x, y, size, fill)
    return svg.embed(lock.symbol.picture(s, fill), x - size / 2, y - size / 2, size, size)
end
codes.symbol = symbol

-- The sea chart: five islands, and a dotted route from the boat that calls at them in the light order.
function codes.chart()
    local at = { circle = { 60, 150 }, triangle = { 200, 60 }, square = { 250, 170 }, star = { 110, 60 },
        heart = { 170, 140 } }
    local route, x, y = {}, 30, 40
    for _, s in ipairs(codes.light_order) do
        route[#route + 1] = svg.path { d = ("M%d %dL%d %d"):format(x, y, at[s][1], at[s][2]), stroke = "#7a3b26",
            stroke_width = 5, stroke_dasharray = "10 8", fill = "none" }
        x, y = at[s][1], at[s][2]
    end
    local islands = {}
    for s, p in pairs(at) do
        islands[#islands + 1] = svg.circle { cx = p[1], cy = p[2], r = 26, fill = "#e8d49a" }
        islands[#islands + 1] = symbol(s, p[1], p[2], 34, "#2f6b3a")
    end
    return svg { size = { 300, 220 }, svg.rect { width = 300, height = 220, fill = "#9fd0ea" },
        svg.rect { x = 6, y = 6, width = 288, height = 208, fill = "none", stroke = "#7a3b26", stroke_width = 6 },
        all(islands), all(route),
        svg.path { d = "M14 40H46L40 52H20Z", fill = "#7a3b26" }, svg.path { d = "M30 14V40H16Z", fill = "#fff" } }
end

-- The recipe card: a cake of four layers, each a chocolate shape, the first at the bottom with an arrow upwards.
function codes.recipe()
    local layers = {}
    for i, s in ipairs(codes.chocolate_order) do
        local y = 200 - i * 40
        layers[#layers + 1] = svg.rect { x = 60, y = y, width = 140, height = 36, rx = 8, fill = "#8a5a34" }
        layers[#layers + 1] = symbol(s, 130, y + 18, 28, "#f6ecd8")
    end
    return svg { size = { 260, 240 }, svg.rect { width = 260, height = 240, fill = codes.PAPER },
        all(layers), svg.path { d = "M225 200V50", stroke = "#c0392b", stroke_width = 8 },
        svg.path { d = "M210 62L225 36L240 62Z", fill = "#c0392b" } }
end

-- The picture of the chairs from above, as the chairs' own view shows them: the counter at the top and the cafe's
-- chequered floor below, the first chair on the right, each a red seat over its dark foot with its curved brown back
-- and its yellow arrow, turned as the answer is, among the twelve marks on the floor with the yellow one where each
-- arrow starts. A chair turned by a positive angle turns clockwise here, since the view has the room's +x on the left.
function codes.chairs_picture()
    local floor = {}
    for row = 0, 4 do
        for col = 0, 7 do
            if (row + col) % 2 == 0 then
                floor[#floor + 1] = svg.rect { x = col * 40 - 10, y = 60 + row * 40, width = 40, height = 40,
                    fill = "#9cc3e0" }
            end
        end
    end
    local chairs, ticks = {}, {}
    for k = 0, 11 do
        ticks[#ticks + 1] = svg.path { d = k == 0 and "M0 28V40" or "M0 31V37",
            stroke = k == 0 and codes.CHAIR_ARROW or "#2f3b48", stroke_width = k == 0 and 6 or 3,
            transform = ("rotate(%d)"):format(k * 30) }
    end
    for i, turn in ipairs(codes.chairs) do
        local x = (4 - i) * 73 + 40
        -- The marks around the foot stay put on the floor; the seat, its arrow and its back turn.
        chairs[#chairs + 1] = svg.g { transform = ("translate(%d 135)"):format(x), all(ticks) }
        chairs[#chairs + 1] = svg.g { transform = ("translate(%d 135) rotate(%g) scale(1.2)"):format(x, turn),
            svg.circle { cx = 2, cy = 2, r = 22, fill = "#2f3b48" }
                .. svg.circle { r = 20, fill = "#c0392b" }
                .. svg.path { d = "M0 -10V14", stroke = codes.CHAIR_ARROW, stroke_width = 6, stroke_linecap = "round" }
                .. svg.path { d = "M-9 8L0 19L9 8", stroke = codes.CHAIR_ARROW, stroke_width = 6, fill = "none",
                    stroke_linecap = "round", stroke_linejoin = "round" }
                .. svg.path { d = "M-19 20Q0 31 19 20", stroke = "#6a4428", stroke_width = 8, fill = "none",
                    stroke_linecap = "round" } }
    end
    return svg { size = { 300, 220 }, svg.rect { width = 300, height = 220, fill = "#f4f8fb" }, all(floor),
        svg.rect { x = 0, y = 0, width = 300, height = 56, fill = "#f4efe4" },
        svg.rect { x = 0, y = 0, width = 300, height = 22, fill = "#8a5a34" },
        svg.rect { x = 0, y = 56, width = 300, height = 4, fill = "#cfc6b4" }, all(chairs) }
end

-- A dial sticker for the safe: the dial's face as the safe shows it, its marks running down clockwise from 12 at the
-- top, with a pointer at the mark where the turn stops, the way to turn, and the turn's place in order as dots.
local function mark_angle(label)
    for i, shown in ipairs(codes.safe_marks) do
        if shown == label then return math.rad((i - 1) * 30 - 90) end
    end
end
function codes.safe_sticker(i)
    local step = codes.safe[i]
    local way, mark = step:sub(1, 1), step:sub(2)
    local ticks = {}
    for _, label in ipairs(codes.safe_marks) do
        local a = mark_angle(label)
        ticks[#ticks + 1] = svg.circle { cx = 100 + 62 * math.cos(a), cy = 95 + 62 * math.sin(a),
            r = label == mark and 12 or 5, fill = label == mark and "#c0392b" or codes.INK }
    end
    local a = mark_angle(mark)
    local dots = {}
    for d = 1, i do
        dots[#dots + 1] = svg.circle { cx = 100 + (d - (i + 1) / 2) * 22, cy = 188, r = 8, fill = "#f2c230" }
    end
    return svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, rx = 24, fill = "#f6ecd8" },
        svg.circle { cx = 100, cy = 95, r = 74, fill = "#d9dde2" }, all(ticks),
        svg.text { x = 100, y = 44, font_size = 22, font_weight = "bold", font_family = "Noto Sans",
            text_anchor = "middle", fill = codes.INK, "12" },
        -- The hand runs right out to the red mark it names, so that it reads as that mark and no neighbour.
        svg.path { d = ("M100 95L%g %g"):format(100 + 62 * math.cos(a), 95 + 62 * math.sin(a)), stroke = "#c0392b",
            stroke_width = 8 },
        symbol(way == "L" and "turn_left" or "turn_right", 100, 95, 46, "#3f5f9a"), all(dots) }
end

-- The coaster's underside: the four figurines on their places, beaks up or down, two by two in reading order. Each
-- stands over the dots of its place, as the places on the board are marked.
function codes.coaster()
    local birds = {}
    for i, turned in ipairs(codes.beaks) do
        local x, y = 78 + ((i - 1) % 2) * 88, 84 + ((i - 1) // 2) * 84
        birds[#birds + 1] = svg.circle { cx = x, cy = y, r = 30, fill = ({ "#e07a5f", "#81b29a", "#f5c816",
            "#7aa6d8" })[i] }
        -- A turned beak points up, as the figurines' do; one that is not points straight ahead.
        birds[#birds + 1] = svg.path { d = turned and ("M%d %dL%d %dL%d %dZ"):format(x + 16, y - 6, x + 42, y - 46,
            x + 30, y + 3) or ("M%d %dL%d %dL%d %dZ"):format(x + 20, y - 12, x + 58, y - 3, x + 20, y + 6),
            fill = "#f2a93b" }
        birds[#birds + 1] = svg.circle { cx = x + 9, cy = y - 12, r = 6, fill = codes.INK }
        for d = 1, i do
            birds[#birds + 1] = svg.circle { cx = x + (d - (i + 1) / 2) * 14, cy = y + 40, r = 4.5, fill = codes.INK }
        end
    end
    return svg { size = { 240, 240 }, svg.circle { cx = 120, cy = 120, r = 118, fill = "#f3e2c0" }, all(birds) }
end

-- Strawberries in a coloured frame: one digit of the cake.
function codes.berries(i)
    local count = tonumber(codes.cake:sub(i, i))
    local fill = lock.symbol.color(codes.cake_colors[i])
    local berries = {}
    for b = 1, count do
        local x, y = 40 + ((b - 1) % 3) * 60, 60 + ((b - 1) // 3) * 70
        berries[#berries + 1] = svg.path { d = ("M%d %dq22 0 22 18q0 26 -22 34q-22 -8 -22 -34q0 -18 22 -18z")
            :format(x, y), fill = "#d7263d" }
        berries[#berries + 1] = svg.path { d = ("M%d %dl-10 -8h20z"):format(x, y + 2), fill = "#3f9a55" }
    end
    return svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = fill },
        svg.rect { x = 14, y = 14, width = 172, height = 172, fill = "#fff8ec" }, all(berries) }
end

-- A crate's stamp: a picture and a letter.
local PICTURES = {
    fish = svg.path { d = "M20 50Q50 20 80 50Q50 80 20 50ZM80 50L95 35V65Z", fill = "#3f5f9a" },
    anchor = svg.path { d = "M50 15V80M30 30H70M20 60Q50 95 80 60", stroke = "#3f5f9a", stroke_width = 8,
        fill = "none" },
    gull = svg.path { d = "M10 55Q30 30 50 55Q70 30 90 55", stroke = "#3f5f9a", stroke_width = 8, fill = "none" },
    shell = svg.path { d = "M50 85L15 45Q50 5 85 45Z", fill = "#3f5f9a" },
}
function codes.picture(name, letter)
    return svg { size = { 100, 130 }, svg.rect { width = 100, height = 130, fill = "#f6ecd8" }, PICTURES[name],
        letter and svg.text { x = 50, y = 122, font_size = 34, font_weight = "bold", font_family = "Noto Sans",
            text_anchor = "middle", fill = "#7a3b26", letter } or "" }
end
