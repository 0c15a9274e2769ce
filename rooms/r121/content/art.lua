-- Every code of the room, written once, and the pictures that give them.
local _ENV = require "kit.room.words"
local art = {}
the.art = art

art.INK, art.STEEL, art.COPPER, art.TEAL = "#2b3440", "#9fb0bd", "#c87a45", "#3a9d9a"
art.PURPLE, art.SKY = "#6d56bc", "#2f9fe6"

-- The five flasks on the rack: the second and third hang upside down, as those switches stand.
art.switches = { 0, 1, 1, 0, 0 }
-- The mark that ties the rack to the switches, and is found nowhere else: an orange toggle switch.
function art.switch_mark()
    return svg { size = { 40, 40 }, svg.rect { x = 2, y = 2, width = 36, height = 36, rx = 8, fill = "#f07c2a",
        stroke = "#1f2a30", stroke_width = 3 },
        svg.rect { x = 25, y = 8, width = 9, height = 24, rx = 4.5, fill = "#1f2a30" },
        svg.line { x1 = 29.5, y1 = 20, x2 = 34, y2 = 10, stroke = "#ffffff", stroke_width = 3.5,
            stroke_linecap = "round" },
        svg.circle { cx = 34, cy = 10, r = 3.6, fill = "#ffffff" },
        -- An upright flask beside the raised lever, as tall as the lever's slot: a flask the right way up is a
        -- switch up.
        svg.path { d = "M10 6 H16 V14 L22 30 Q22 34 18 34 H8 Q4 34 4 30 L10 14 Z", fill = "#ffffff",
            stroke = "#1f2a30", stroke_width = 2, stroke_linejoin = "round" } }
end
-- The doctor's badges, left to right: not the order in which the lock's wheels turn up their shapes, so that it is not
-- opened by stepping each wheel on by one more than the last.
art.shapes = { "moon", "star", "heart", "drop" }
-- The bolts, turned 1, 3, 2 and 4 times: the book's first page shows four bolts with that many rings.
art.bolts = { 1, 3, 2, 4 }
-- The box's twenty buttons, from 0: lit on the left half, lit on the right half.
art.box_left, art.box_right = { 1, 3, 4, 6, 7, 8 }, { 10, 12, 14, 17, 18, 19 }
-- The shelf's ten buttons in their order, as the cells under the microscope are joined.
art.drawers = { 7, 6, 1, 2, 8, 4, 10, 5, 9, 3 }
-- The letters that the clock shows once it is shorted.
art.letters = "VOLT"
-- On each valve's gauge, how many needles stop on their red marks: valves 1 to 4.
art.gauges = { 3, 5, 1, 4 }
-- The two capsules' lamps, pressed in the order of the two cards on the crane.
art.capsule1, art.capsule2 = { 2, 5, 1, 4, 3 }, { 4, 1, 3, 5, 2 }
-- The beakers' levels, as the test tube's layers show them.
art.beakers = { 1, 3, 4, 2, 0 }
-- The flask's rings: marks at eight places round, as the picture on the flask's label shows them.
art.rings = { 4, 1, 6, 6 }

function art.box_grid(lit, first, tint)
    local marks = {}
    for i = 0, 9 do
        local on = false
        for _, b in ipairs(lit) do if b == first + i then on = true end end
        local x, y = 24 + (i % 5) * 38, 28 + math.floor(i / 5) * 44
        marks[#marks + 1] = svg.circle { cx = x, cy = y, r = 14, fill = on and tint or "#ffffff",
            stroke = art.INK, stroke_width = 4 }
    end
    return marks
end

-- A light panel's card: its five lamps in a row, in each as many dots as its turn, and an arrow from each lamp to the
-- next one pressed, above and below the row by turns, so that the order reads one way only.
function art.order_card(order, lamp, paper)
    local function x_of(n) return 26 + (n - 1) * 47 end
    local parts = { svg.rect { x = 3, y = 3, width = 234, height = 144, rx = 12, fill = paper, stroke = art.INK,
        stroke_width = 4 } }
    for k = 1, #order - 1 do
        local a, b = x_of(order[k]), x_of(order[k + 1])
        local up = k % 2 == 1
        local edge, sign = up and 57 or 93, up and -1 or 1
        local peak = edge + sign * (22 + math.abs(order[k + 1] - order[k]) * 6)
        local into = b + (b > a and -8 or 8)
        parts[#parts + 1] = svg.path { d = string.format("M%d %d Q%d %d %d %d", a, edge, (a + b) // 2, peak * 2 - edge,
            into, edge + sign * 4), fill = "none", stroke = art.INK, stroke_width = 4 }
        local tip_x, tip_y = into, edge + sign * 1
        local back = b > a and -1 or 1
        parts[#parts + 1] = svg.path { d = string.format("M%d %d L%d %d L%d %d Z", tip_x, tip_y, tip_x + back * 4,
            tip_y + sign * 14, tip_x + back * 15, tip_y + sign * 6), fill = art.INK }
    end
    for i, n in ipairs(order) do
        parts[#parts + 1] = svg.circle { cx = x_of(n), cy = 75, r = 19, fill = lamp, stroke = art.INK,
            stroke_width = i == 1 and 6 or 3 }
        for d = 1, i do
            local row, col = (d - 1) // 3, (d - 1) % 3
            local in_row = math.min(3, i - row * 3)
            -- Big and spaced, to be counted at a glance.
            parts[#parts + 1] = svg.circle { cx = x_of(n) + (col - (in_row - 1) / 2) * 11, cy = 75 + (row - (i > 3 and
                0.5 or 0)) * 11, r = 4.6, fill = art.INK }
        end
    end
    return svg { size = { 240, 150 }, parts }
end

-- One turn of a bolt, as the book counts them and the plate marks them: a red ring of an arrow, turning clockwise,
-- centred on cx, cy, edged in white so that it reads on the dark plate as on the page.
function art.turn_arrow(cx, cy, r, width)
    local a0, a1 = math.rad(-50), math.rad(235)
    local x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    local x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    -- Along the ring, clockwise as drawn, and out from its middle, at the arrow's end.
    local dx, dy, nx, ny = -math.sin(a1), math.cos(a1), math.cos(a1), math.sin(a1)
    local h = r * 0.75
    local arc = ("M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f"):format(x0, y0, r, r, x1, y1)
    local head = ("%.1f,%.1f %.1f,%.1f %.1f,%.1f"):format(x1 + dx * h * 1.2, y1 + dy * h * 1.2, x1 + nx * h,
        y1 + ny * h, x1 - nx * h, y1 - ny * h)
    return { svg.path { d = arc, fill = "none", stroke = "#ffffff", stroke_width = width + 3,
        stroke_linecap = "round" },
        svg.polygon { points = head, fill = "#d9483b", stroke = "#ffffff", stroke_width = 1.5 },
        svg.path { d = arc, fill = "none", stroke = "#d9483b", stroke_width = width, stroke_linecap = "round" } }
end

-- A microscope slide, long along x and lying in the x-z plane: a clear glass oblong, lit along its edges, with a
-- purple sample under a round cover glass at its middle. Length in metres, so that each place sizes it to its own.
function art.slide(length)
    local l, w, t = length, length * 0.36, length * 0.04
    local edge = "#ffffff"
    return group {
        shape.box { size = { l, t, w }, color = "#bfe4ee", alpha = 0.55, gloss = 0.9 },
        shape.box { size = { l, t * 1.1, w * 0.07 }, at = { 0, 0, w * 0.47 }, color = edge, alpha = 0.9, gloss = 1 },
        shape.box { size = { l, t * 1.1, w * 0.07 }, at = { 0, 0, -w * 0.47 }, color = edge, alpha = 0.7, gloss = 1 },
        shape.box { size = { l * 0.03, t * 1.1, w }, at = { l * 0.485, 0, 0 }, color = edge, alpha = 0.8, gloss = 1 },
        shape.box { size = { l * 0.03, t * 1.1, w }, at = { -l * 0.485, 0, 0 }, color = edge, alpha = 0.8, gloss = 1 },
        shape.cylinder { radius = w * 0.3, height = t * 0.5, on = { 0, t * 0.5, 0 }, color = "#7a34b0" },
        shape.cylinder { radius = w * 0.42, height = t * 0.4, on = { 0, t * 1.0, 0 }, color = "#eefaff", alpha = 0.3,
            gloss = 1 },
        shape.cylinder { radius = w * 0.1, height = t * 0.2, on = { -w * 0.14, t * 1.4, -w * 0.14 }, color = edge,
            alpha = 0.8 } }
end

-- The bolts' sign: a six-sided head under a turning arrow, as the bolted plate wears it. The book's bookmark carries
-- it, standing out of the pages, so that a player with the socket key sees where the count of its turns is kept.
art.bolt_sign = svg { size = { 100, 140 }, svg.rect { x = 3, y = 3, width = 94, height = 134, rx = 10, fill = "#ffd04a",
    stroke = art.INK, stroke_width = 5 },
    svg.polygon { points = "50,62 76,77 76,107 50,122 24,107 24,77", fill = art.STEEL, stroke = art.INK,
        stroke_width = 5 },
    svg.circle { cx = 50, cy = 92, r = 9, fill = "#6b7c88" },
    art.turn_arrow(50, 32, 17, 6) }

return art
