-- The pictures that are clues, each made from its lock's answer.
local _ENV = require "kit.room.words"
local symbols = require "kit.lock.symbols"
local art = require "art.decor"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local clues = { ROOF = "#d9603c" }

local function joined(count, make) return table.concat(times(count, make)) end

-- A house by a lake. Fog hides its windows, but not their reflection.
local function house(lit)
    return svg.path { d = "M66 150V60H134V150z", fill = "#2a2250" }
        .. svg.path { d = "M58 68L100 34L118 48V36H128V56L142 68z", fill = clues.ROOF }
        .. joined(9, function(i)
            return svg.rect { x = 73 + (i - 1) % 3 * 20, y = 75 + (i - 1) // 3 * 24, width = 14, height = 17, rx = 2,
                fill = lit and codes.windows[i] == 1 and "#ffd23e" or "#595090" }
        end)
end
-- Each bank of it is lower and wider than the one behind.
local function fog(bank, tint)
    return joined(5 + 2 * bank, function(puff)
        local from_middle = puff - 3 - bank
        return svg.circle { cx = 100 + from_middle * 20, cy = 90 + bank * 24 + from_middle ^ 2 * 0.9 + puff % 2 * 4,
            r = 22 - math.abs(from_middle) * 2, fill = tint }
    end)
end
clues.lake = svg { size = { 200, 290 }, density = 3, art.sky(200, 150, "#232a6e", "#8a7fd0"), art.stars(200, 70, 20, 5),
    art.moon(34, 36, 14), svg.path { d = "M0 150V128Q30 112 70 140H130Q170 108 200 124V150z", fill = "#3b3a80" },
    house(), svg.filter { id = "haze", svg.feGaussianBlur { stdDeviation = 1.6 } },
    svg.g { filter = "url(#haze)", fog(0, "#d9d4f4"), fog(1, "#c6c0ec"), fog(2, "#dfdaf7") },
    svg.rect { y = 150, width = 200, height = 140, fill = "#5d86c4" },
    svg.g { transform = "translate(0 301) scale(1 -1)", house(true), svg.circle { cx = 34, cy = 36, r = 13,
        fill = "#fff0b8", opacity = 0.6 } },
    svg.path { d = "M12 176h34M150 190h38M22 214h26M146 232h30M120 274h44M48 280h30", stroke = "#b5d2f5",
        stroke_width = 2, stroke_linecap = "round" },
    svg.rect { y = 148, width = 200, height = 5, fill = "#2c5a55" } }
clues.house_mark = svg { size = { 100, 100 },
    svg.path { d = "M20 96V44H80V96z", fill = "#2a2250" },
    svg.path { d = "M6 46L50 6L68 22V10H80V33L94 46z", fill = clues.ROOF },
    svg.rect { x = 40, y = 52, width = 20, height = 26, rx = 3, fill = "#ffd23e" } }

clues.candle_mark = svg { size = { 100, 100 },
    svg.rect { x = 34, y = 44, width = 32, height = 54, rx = 4, fill = "#6b4496" },
    svg.path { d = "M50 0Q72 26 62 36Q50 46 38 36Q28 26 50 0z", fill = colors.orange } }

-- The sweets lie like the hours of a clock; the first is at one.
local FORMS, WRAPPERS = { "star", "heart", "moon", "diamond" }, { "orange", "white", "green" }
clues.sweets = times(12, function(hour)
    return { FORMS[hour % 4 + 1], color = WRAPPERS[hour % 3 + 1] }
end)

-- The clock's two hands, pointing up from their hub.
clues.hands = {
    { color = "#d8483e", outline = { { 0, 0.125 }, { 0.034, 0.075 }, { 0.013, 0.075 }, { 0.013, -0.02 },
        { -0.013, -0.02 },
        { -0.013, 0.075 }, { -0.034, 0.075 } } },
    { color = colors.ink, outline = { { 0, 0.2 }, { 0.016, 0.16 }, { 0.006, 0.16 }, { 0.006, -0.03 }, { -0.006, -0.03 },
        { -0.006, 0.16 }, { -0.016, 0.16 } } },
}
function clues.sweet_of(hand) return clues.sweets[(codes.clock.answer[hand] - 1) % 12 + 1] end
clues.sweet_lid = svg { size = { 200, 200 }, density = 3,
    svg.rect { width = 200, height = 200, rx = 22, fill = "#bcd9d2" },
    joined(2, function(i)
        local x, y = i == 1 and 56 or 24, i * 84 - 26
        return svg.path { d = svg.outline(clues.hands[i].outline), fill = clues.hands[i].color,
                transform = ("translate(%d %d) rotate(90) scale(480)"):format(x, y) }
            .. svg.circle { cx = x, cy = y, r = 8, fill = "#d9a22e" }
            .. svg.circle { cx = 158, cy = y, r = 33, fill = "#4a2c3c" }
            .. svg.embed(symbols.picture(clues.sweet_of(i)), 130, y - 28, 56, 56)
    end) }

-- The memo shows the garland without its letters, and hops from pennant to pennant.
clues.PENNANTS = { colors.orange, colors.cream, colors.green }
local function pennant_place(i) return 22 + (i - 1) * 27, 108 - (i - 5) ^ 2 * 1.1 end
local function hop(from, to, lift)
    local x1, y1 = pennant_place(from)
    local x2, y2 = pennant_place(to)
    x1, y1, y2 = x1 + (from == 1 and 0 or to > from and 6 or -6), y1 - 5, y2 - 5
    x2 = x2 + (to > from and 4 or -5)
    return svg.path { d = ("M%g %gC%g %g %g %g %g %g"):format(x1, y1, x1, y1 - lift, x2, y2 - lift, x2, y2 - 9),
            fill = "none", stroke = "#c8352e", stroke_width = 4.5 }
        .. svg.path { d = ("M%g %gl-7.5-14h15z"):format(x2, y2 + 2), fill = "#c8352e" }
end
local hops = codes.garland.hops
local start_x, start_y = pennant_place(hops[1])
clues.memo = svg { size = { 260, 170 }, density = 3,
    joined(#codes.garland.letters, function(i)
        local x, y = pennant_place(i)
        return svg.path { d = ("M%g %gh24l-12 38z"):format(x - 12, y), fill = clues.PENNANTS[(i - 1) % 3 + 1],
            stroke = colors.ink, stroke_width = 1.5, stroke_linejoin = "round" }
    end),
    joined(#hops - 1, function(i) return hop(hops[i], hops[i + 1], ({ 78, 34, 104 })[i]) end),
    svg.circle { cx = start_x, cy = start_y - 5, r = 7, fill = "#c8352e" } }
-- The folded memo's turned corner shows a piece of the hops inside, so that it asks to be opened.
clues.memo_corner = svg { size = { 100, 100 },
    svg.path { d = "M100 30V100H30z", fill = "#bfb29a" },
    svg.path { d = "M100 30L30 100L30 30z", fill = "#fffaf0", stroke = colors.ink, stroke_width = 3,
        stroke_linejoin = "round" },
    svg.path { d = "M36 88Q46 44 80 46", fill = "none", stroke = "#c8352e", stroke_width = 9 },
    svg.path { d = "M30 88l8-22 10 18z", fill = "#c8352e" } }
clues.pennant_mark = svg { size = { 100, 100 },
    svg.path { d = "M2 14H48L25 88z", fill = colors.orange }, svg.path { d = "M52 14H98L75 88z", fill = colors.green },
    svg.path { d = "M0 14H100", stroke = colors.ink, stroke_width = 6 } }

-- Tangled vines lead from each slot's emblem to its pumpkin. A vine is the rows that it passes, from left to right.
-- Each has a colour of its own, lighter or darker than the others, and a dark edge that shows which lies on top where
-- two cross; no two cross more than once, and never more than two at one place. A vine is the colour of its own
-- emblem or of none, so that no colour leads the eye to another emblem's pumpkin.
clues.EMBLEMS = { "moon", "heart", "drop", "flower" }
clues.VINES = { { 2, 1, 1 }, { 4, 3, 2 }, { 1, 2, 3 }, { 3, 4, 4 } }
clues.VINE_COLORS = { "#f6cf2a", "#d23a2f", "#4fc3ea", "#5a2d82" }
clues.VINES_SIZE = { 320, 220 }
local VINE_STEP = 103
function clues.vine_point(column, row) return 55 + (column - 1) * VINE_STEP, row * 52 - 20 end
function clues.vine_path(rows)
    local bend = VINE_STEP * 0.42
    return ("M%g %g"):format(clues.vine_point(1, rows[1])) .. joined(#rows - 1, function(i)
        local x1, y1 = clues.vine_point(i, rows[i])
        local x2, y2 = clues.vine_point(i + 1, rows[i + 1])
        return ("C%g %g %g %g %g %g"):format(x1 + bend, y1, x2 - bend, y2, x2, y2)
    end)
end
function clues.vine(i, width)
    local d = clues.vine_path(clues.VINES[i])
    return svg.path { d = d, fill = "none", stroke = colors.ink, stroke_width = width + 6, stroke_linecap = "round" }
        .. svg.path { d = d, fill = "none", stroke = clues.VINE_COLORS[i], stroke_width = width,
            stroke_linecap = "round" }
end
-- The emblem at the start of a vine, and the pumpkin at its end.
function clues.vine_ends(i)
    local rows = clues.VINES[i]
    local _, from = clues.vine_point(1, rows[1])
    local _, to = clues.vine_point(#rows, rows[#rows])
    return svg.circle { cx = 31, cy = from, r = 23, fill = colors.ink }
        .. svg.embed(symbols.picture(clues.EMBLEMS[i]), 14, from - 17, 34, 34)
        .. svg.embed(picture.of(figures.pumpkin(i), { size = 160, yaw = 0, pitch = 5, margin = 0 }), 262, to - 24, 46,
            46)
end
clues.vines = svg { size = clues.VINES_SIZE,
    svg.rect { width = 320, height = 220, rx = 10, fill = "#e8d3a4" },
    joined(4, function(i) return clues.vine(i, 9) end), joined(4, clues.vine_ends) }

-- The five faces of a cell of the shape panel, the blank one first.
clues.SHAPES = { { "circle", color = "red" }, { "triangle", color = "green" }, { "star", color = "yellow" },
    { "square", color = "blue" } }
clues.cells = times(5, function(i)
    return svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 12, fill = colors.cream },
        i > 1 and svg.embed(symbols.picture(clues.SHAPES[i - 1]), 12, 12, 76, 76) or "" }
end)

return clues
