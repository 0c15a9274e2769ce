-- The printed clues, each drawn from its lock's code.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local signs = require "art.signs"

local clues = {}

local text, placed, embedded, joined = signs.text, signs.placed, signs.embedded, signs.joined

local function menu_page(heading, body)
    return svg { size = { 240, 340 }, svg.rect { width = 240, height = 340, fill = colors.cream },
        svg.rect { x = 8, y = 8, width = 224, height = 324, rx = 10, fill = "none", stroke = colors.cherry,
            stroke_width = 3 },
        svg.path { d = "M30 66H210", stroke = colors.crema, stroke_width = 2, stroke_dasharray = "2 6",
            stroke_linecap = "round" },
        text(heading, 120, 38, 30, colors.cherry), body }
end

-- The tin lock's frame of four windows, drawn small, and in each window the quarter that its cake lacks, inside the
-- dashed rim of the whole cake. Each window shows the cake of its own colour, so place and colour say the same.
local function slices()
    return svg.rect { x = 14, y = 80, width = 212, height = 232, rx = 14, fill = colors.oak, stroke = colors.walnut,
        stroke_width = 4 }
        .. joined(4, function(i)
            local tint = codes.cakes.colors[i]
            return svg.g { transform = ("translate(%d %d)"):format(i % 2 == 1 and 70 or 170, i < 3 and 146 or 246),
                svg.rect { x = -46, y = -46, width = 92, height = 92, rx = 10, fill = "#fffaf0",
                    stroke = colors.walnut, stroke_width = 3 },
                svg.circle { r = 41, fill = "none", stroke = tostring(color(tint):darker(0.25)), stroke_width = 3,
                    stroke_dasharray = "6 5" },
                svg.g { transform = ("rotate(%d)"):format(codes.cakes.turns[i] * 90),
                    embedded(signs.slice[i], 19, -19, 43) } }
        end)
end

local function sets(first)
    return joined(2, function(row)
        local set, y = codes.sets[first + row - 1], 16 + row * 118
        return embedded(signs.dish[set[1]], 46, y, 62) .. text("+", 87, y, 24, colors.walnut)
            .. embedded(signs.dish[set[2]], 128, y, 62) .. text("=", 170, y, 24, colors.walnut)
            .. text(codes.prices[set[1]] + codes.prices[set[2]], 204, y, 36, colors.bottle)
    end)
end

clues.menu = { menu_page("MENU", slices()), menu_page("MENU", sets(1)), menu_page("MENU", sets(3)) }

local function poster(body)
    return svg.rect { width = 300, height = 220, rx = 8, fill = colors.cream }
        .. joined(10, function(i)
            return svg.path { d = ("M%d 0h30v18a15 12 0 0 1 -30 0z"):format(i * 30 - 30),
                fill = i % 2 == 0 and "#ffffff" or colors.cherry }
        end) .. text("CAFE", 150, 68, 62, colors.bottle) .. body
end

clues.blank_poster = svg { size = { 300, 220 }, poster "" }

local filled = poster(joined(4, function(i)
    local x = 150 + (i - 2.5) * 70
    return svg.rect { x = x - 33, y = 118, width = 66, height = 82, rx = 8, fill = "#ffffff", stroke = colors.crema,
        stroke_width = 3 } .. placed(signs.facing(codes.poster[i]), x, 159, 64)
end))
clues.poster = svg { size = { 300, 220 }, filled }
-- It faces the street, so from inside it is seen from behind.
clues.poster_from_behind = svg { size = { 300, 220 }, svg.g { transform = "translate(300) scale(-1 1)", filled } }

-- A ragged strip down one side, where the sheet was torn from its other half: each half plainly lacks the rest.
local function torn(side)
    local x, points = side < 0 and 0 or 220, {}
    for i = 0, 22 do
        points[#points + 1] = ("%g %g"):format(x - side * (i % 2 == 0 and 6 or 15), i * 12)
    end
    local edge = table.concat(points, " L")
    return svg.path { d = ("M%d 0L%sL%d 264Z"):format(x, edge, x), fill = "#5a4030" }
        .. svg.path { d = "M" .. edge, fill = "none", stroke = "#ffffff", stroke_width = 2 }
end

-- The nine buttons with those arrows of the way for which `is_drawn(step)` holds, on a half sheet torn at `side`.
local function memo(is_drawn, side)
    local function centre(button) return vec(44 + (button - 1) % 3 * 66, 86 + (button - 1) // 3 * 66, 0) end
    local function arrow(step)
        local from, to = centre(codes.buttons[step]), centre(codes.buttons[step + 1])
        local way = to - from
        return is_drawn(step) and svg.path { d = ("M8 0H%gm-13 -10l13 10l-13 10"):format(way:length() - 12),
            fill = "none",
            transform = ("translate(%g %g) rotate(%g)"):format(from.x, from.y, math.deg(math.atan(way.y, way.x))),
            stroke = step % 2 == 1 and colors.cherry or "#3568c4", stroke_width = 6, stroke_linecap = "round",
            stroke_linejoin = "round" } or ""
    end
    local start = centre(codes.buttons[1])
    return svg { size = { 220, 264 }, placed(signs.markup.bean, 110, 24, 42, 25),
        svg.rect { x = 10, y = 52, width = 200, height = 200, rx = 14, fill = "none", stroke = colors.walnut,
            stroke_width = 3 },
        joined(9, function(button)
            return svg.circle { cx = centre(button).x, cy = centre(button).y, r = 22, fill = "#f1e4c8",
                stroke = colors.crema, stroke_width = 2 }
        end), joined(8, arrow), is_drawn(1) and signs.star(start.x, start.y, 19, "#eea51c") or "",
        side and torn(side) or "" }
end

clues.memo = { memo(function(step) return step % 2 == 1 end, 1), memo(function(step) return step % 2 == 0 end, -1) }
clues.both_memos = memo(function() return true end)

-- Lamp i from above, on a saucer that is turned by `turn` degrees from having its star in front.
function clues.saucer(i, turn)
    local tint = codes.lamps.colors[i]
    return svg.g { transform = ("rotate(%d 50 50)"):format(turn),
        svg.circle { cx = 50, cy = 50, r = 49, fill = "#ffffff", stroke = "#cdbb98", stroke_width = 2 },
        joined(7, function(dot)
            return svg.circle { cx = 50, cy = 90, r = 3, fill = colors.walnut,
                transform = ("rotate(%d 50 50)"):format(dot * 45) }
        end), signs.star(50, 89, 9.5, "#e8961a"),
        svg.g { transform = ("rotate(%d 50 50)"):format(codes.lamps.turns[i] * 45), fill = tint, stroke_width = 1.5,
            stroke = tostring(color(tint):darker(0.35)),
            svg.rect { x = 45, y = 60, width = 10, height = 22, rx = 4 }, svg.circle { cx = 50, cy = 50, r = 19 } },
        svg.circle { cx = 50, cy = 50, r = 12, fill = "#fff0b8" } }
end

clues.SAUCER_TURNS = { 180, 90, 270, 180 }

-- Lamp i on its saucer, from above, with no handle, so that it names the lamp without telling its way.
local function lamp_badge(i, x, y, size)
    local tint = codes.lamps.colors[i]
    return svg.g { transform = ("translate(%g %g) scale(%g) translate(-50 -50)"):format(x, y, size / 100),
        svg.circle { cx = 50, cy = 50, r = 49, fill = "#ffffff", stroke = "#cdbb98", stroke_width = 2 },
        signs.star(50, 84, 13, "#e8961a"), svg.circle { cx = 50, cy = 46, r = 24, fill = tint },
        svg.circle { cx = 50, cy = 46, r = 15, fill = "#fff0b8" } }
end

-- Its heading is the four lamps on their saucers, in their colours, which says which lock it is for.
local function scratch_card(window)
    return svg({ size = { 240, 290 }, svg.rect { width = 240, height = 290, rx = 14, fill = colors.bottle },
        joined(4, function(i) return lamp_badge(i, 72 + (i - 1) * 32, 30, 30) end), window }, { density = 2 })
end

local function card_window(fill) return svg.rect { x = 12, y = 60, width = 216, height = 218, rx = 10, fill = fill } end

clues.unscratched = scratch_card(card_window "#b9bec6" .. svg.path { fill = "none", stroke = "#dfe3e8",
    stroke_width = 9,
    d = "M40 220L96 100L92 232L150 104L146 236L200 116", stroke_linecap = "round", stroke_linejoin = "round" }
    -- Only the dashed outline of a coin, rubbing the silver: it asks for a coin and is plainly not one.
    .. svg.circle { cx = 190, cy = 112, r = 27, fill = "none", stroke = "#6d737c", stroke_width = 4,
        stroke_dasharray = "7 5" }
    .. svg.path { d = "M150 150l14 -14m-4 18l14 -14", stroke = "#6d737c", stroke_width = 4, stroke_linecap = "round" })
clues.scratched = scratch_card(card_window(colors.butter) .. joined(4, function(i)
    return placed(clues.saucer(i, clues.SAUCER_TURNS[i]), i % 2 == 1 and 67 or 173, i < 3 and 115 or 223, 100)
end))

-- The glass table's ring of twelve spots, the one of twelve o'clock marked: the lock that the hours are for. It is
-- drawn on the table's own square top, green in a wooden rim round a cream disc, so it names that table.
local function ring(x, y)
    return svg.rect { x = x - 34, y = y - 34, width = 68, height = 68, rx = 6, fill = colors.bottle,
        stroke = colors.oak, stroke_width = 4 }
        .. svg.circle { cx = x, cy = y, r = 31, fill = colors.cream, stroke = "#d9a53a", stroke_width = 3 }
        .. joined(12, function(spot)
        local turn = math.rad(spot * 30)
        return svg.circle { cx = x + math.sin(turn) * 25, cy = y - math.cos(turn) * 25, r = spot == 12 and 6 or 4.5,
            fill = spot == 12 and "#e8961a" or "#b8a47e" }
    end)
end

clues.hours = svg { size = { 240, 320 }, svg.rect { width = 240, height = 320, fill = colors.slate }, ring(60, 42),
    svg.circle { cx = 176, cy = 42, r = 25, fill = "none", stroke = colors.cream, stroke_width = 4 },
    svg.path { d = "M176 24V42H189", fill = "none", stroke = colors.cream, stroke_width = 4, stroke_linecap = "round" },
    svg.path { d = "M20 80H220", stroke = colors.cream, stroke_width = 2, stroke_dasharray = "7 6" },
    joined(#codes.hours, function(i)
        return embedded(signs.coin, 56, 64 + i * 45, 36)
            .. text(codes.hours[i] .. ":00", 204, 64 + i * 45, 36, colors.cream, "end")
    end) }

-- Where the spill and then each macaron lie on the cloth, from -1 to 1.
clues.TRAIL = { { -0.62, -0.7 }, { 0.1, -0.72 }, { 0.72, -0.25 }, { 0.52, 0.64 }, { -0.42, 0.7 }, { -0.68, -0.02 },
    { 0.06, 0 } }

local function prints(i)
    local from, to = vec(clues.TRAIL[i]), vec(clues.TRAIL[i + 1])
    local way = to - from
    local count, heading = math.floor(way:length() / 0.115), math.deg(math.atan(way.x, way.y))
    return joined(count - 1, function(step)
        local at = from:lerp(to, step / count) + vec(way.y, -way.x, 0):unit() * (step % 2 - 0.5) * 0.075
        return placed(signs.PAW, 160 + at.x * 150, 160 - at.y * 150, 16, heading)
    end)
end

clues.cloth = svg({ size = { 320, 320 }, svg.rect { width = 320, height = 320, fill = "#fdf6e8" },
    svg.rect { x = 5, y = 5, width = 310, height = 310, fill = "none", stroke = colors.cherry, stroke_width = 4,
        stroke_dasharray = "10 7" },
    svg.g { fill = "#6b3a1c", joined(#clues.TRAIL - 1, prints),
        svg.path { d = "M40 252q10-22 30-12q20-4 18 16q8 20-12 26q-10 16-26 4q-20-8-10-34z" } } }, { density = 2.2 })

return clues
