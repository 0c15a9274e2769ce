-- Cats, pumpkins, bats and the toy owl.
local _ENV = require "kit.room.words"
local colors = require "colors"

local figures = {}

figures.SCARVES = { "#e5483f", "#ffd84a", "#3fb6e8" }

-- A sitting black cat, 24 cm tall, with a scarf of that colour.
function figures.cat(scarf)
    return group { color = "#38334a", gloss = 0.55, detail = 0.7,
        shape.ellipsoid { size = { 0.1, 0.16, 0.105 }, on = { 0, -0.005, 0.004 }, taper = 0.6, rot = { -8, 0, 0 } },
        shape.ellipsoid { size = { 0.105, 0.088, 0.09 }, at = { 0, 0.178, -0.016 } },
        shape.ellipsoid { size = { 0.044, 0.03, 0.036 }, at = { 0, 0.164, -0.055 }, color = "#f3ecf5" },
        shape.sphere { radius = 0.007, at = { 0, 0.173, -0.072 }, color = colors.pink },
        shape.torus { radius = 0.034, thickness = 0.026, at = { 0, 0.132, -0.008 }, rot = { -10, 0, 0 }, color = scarf,
            gloss = 0.1, glow = 0.2 },
        shape.ellipsoid { size = { 0.04, 0.06, 0.03 }, at = { 0, 0.09, -0.04 }, color = "#f3ecf5" },
        -- The tail sweeps out to one side and curls up, so that a cat seen from behind shows it against the sky.
        shape.tube { radius = 0.011, path = { { 0, 0.016, 0.045 }, { 0.04, 0.012, 0.075 }, { 0.085, 0.018, 0.05 },
            { 0.1, 0.05, 0.015 }, { 0.095, 0.085, 0 } } },
        both(function(side) return {
            shape.cone { radius = 0.022, height = 0.05, at = { side * 0.033, 0.228, -0.012 },
                rot = { 0, 0, -side * 16 } },
            shape.cone { radius = 0.012, height = 0.032, at = { side * 0.033, 0.226, -0.022 },
                rot = { 0, 0, -side * 16 }, color = colors.pink },
            group { at = { side * 0.026, 0.187, -0.051 }, rot = { 0, -side * 32, 0 },
                shape.ellipsoid { size = { 0.028, 0.028, 0.012 }, color = "#c8f07a", glow = 0.6 },
                shape.ellipsoid { size = { 0.011, 0.022, 0.008 }, at = { 0, 0, -0.004 }, color = "#17131f" } },
            shape.capsule { radius = 0.013, from = { side * 0.02, 0.08, -0.03 }, to = { side * 0.02, 0.014, -0.046 } },
            shape.ellipsoid { size = { 0.028, 0.02, 0.036 }, on = { side * 0.02, 0, -0.054 }, color = "#f3ecf5" },
            shape.ellipsoid { size = { 0.04, 0.07, 0.075 }, on = { side * 0.038, 0, 0.012 } } } end) }
end

local GRIN = "M0 0Q20 10 40 0Q36 18 26 19V14H20V20Q5 19 0 0z"
local LANTERNS = {
    { color = colors.orange, eye = outline.polygon(3, 0.021), mouth = outline.path(GRIN, 0.085) },
    { color = "#f4ecdc", eye = outline.circle(0.015), mouth = outline.ellipse(0.028, 0.034), ink = "#3a2a4a" },
    { color = "#4f9a55", eye = outline.star(4, 0.023, 0.009),
        mouth = outline.path("M0 0Q20 12 40 0Q20 26 0 0z", 0.08) },
    { color = "#7d4cb5", eye = outline.heart(0.036),
        mouth = outline.path("M0 2L8 8L14 2L20 8L26 2L32 8L40 2L33 17L26 11L20 18L14 11L7 17z", 0.085) },
}

-- A plain pumpkin, 17 cm across.
function figures.gourd(tint)
    return group { color = tint, gloss = 0.3,
        times(9, function(i)
            return shape.ellipsoid { size = { 0.068, 0.135, 0.095 }, rot = { 0, i * 40 + 180, 0 }, detail = 0.65,
                at = vec(0, 0.066, -0.038):turned { 0, i * 40, 0 } }
        end),
        shape.tube { radius = { 0.015, 0.009 }, color = "#56702f", caps = "flat",
            path = { { 0, 0.115, 0 }, { 0.002, 0.148, 0 }, { 0.016, 0.165, 0 } } } }
end

-- One of the four carved pumpkins.
function figures.pumpkin(number)
    local look = LANTERNS[number]
    return group { figures.gourd(look.color), group { color = look.ink or "#ffe98a", glow = look.ink and 0 or 1,
        both(function(side)
            return shape.extrude { outline = look.eye, depth = 0.03, bevel = 0, at = { side * 0.031, 0.088, -0.066 },
                rot = { 10, -side * 18, 0 } }
        end),
        shape.extrude { outline = look.mouth, depth = 0.03, bevel = 0, at = { 0, 0.047, -0.072 },
            rot = { -8, 0, 0 } } } }
end

figures.BAT = "M0 6Q8-2 20 0Q22 6 27 7L28 1L31 5H33L36 1L37 7Q42 6 44 0Q56-2 64 6Q56 6 55 14Q49 10 45 17Q38 14 32 24"
    .. "Q26 14 19 17Q15 10 9 14Q8 6 0 6z"

-- Cut from paper, and folded down the middle of a wall.
function figures.bat(at, width, turn)
    return group { at = at, rot = turn, shape.extrude { outline = outline.path(figures.BAT, width), depth = 0.008,
            bevel = 0, at = { 0, 0, -0.012 }, color = colors.ink },
        both(function(side)
            return shape.sphere { radius = width * 0.018, at = { side * width * 0.04, width * 0.03, -0.017 },
                color = colors.gold, glow = 1, detail = 0.4 }
        end) }
end

-- The toy owl, which keeps `wing[1]` (on the left), `wing[2]`, `body` and `lids` for its dance.
function figures.owl()
    local wing = both(function(side)
        return node { name = side < 0 and "WingL" or "WingR", at = { side * 0.058, 0.105, 0 },
            shape.ellipsoid { size = { 0.044, 0.06, 0.04 }, at = { 0, -0.018, -0.012 }, color = "#6e4630" },
            times(4, function(feather)
                local length = 0.115 - feather * 0.013
                return group { rot = side * (20 - feather * 13),
                    shape.ellipsoid { size = { 0.026, length, 0.012 },
                        at = { 0, -length / 2, -0.012 - feather * 0.004 },
                        color = feather % 2 == 0 and "#e2b45c" or "#7d5036" } }
            end) }
    end)
    local function on_eyes(make)
        return both(function(side) return group { at = { side * 0.027, 0.125, -0.046 }, make() } end)
    end
    local lids = node { name = "Lids", active = false, on_eyes(function() return {
        shape.ellipsoid { size = { 0.054, 0.054, 0.034 }, color = "#d9ab78" },
        shape.tube { radius = 0.0025, color = colors.ink,
            path = { { -0.017, 0, -0.013 }, { 0, -0.008, -0.017 }, { 0.017, 0, -0.013 } } } } end) }
    local body = node { name = "Body", color = "#a36d42", detail = 0.8, wing, lids,
        shape.ellipsoid { size = { 0.125, 0.175, 0.11 }, on = { 0, 0, 0 } },
        shape.ellipsoid { size = { 0.082, 0.09, 0.05 }, at = { 0, 0.058, -0.032 }, color = colors.cream },
        shape.cone { radius = 0.011, height = 0.026, at = { 0, 0.1, -0.06 }, rot = { 200, 0, 0 },
            color = colors.orange },
        on_eyes(function() return { shape.ellipsoid { size = { 0.052, 0.052, 0.02 }, color = "#fffaf0" },
            shape.ellipsoid { size = { 0.026, 0.026, 0.012 }, at = { 0, 0, -0.008 }, color = colors.ink } } end),
        both(function(side) return {
            shape.cone { radius = 0.018, height = 0.045, at = { side * 0.04, 0.172, 0 }, rot = { 0, 0, -side * 28 } },
            shape.ellipsoid { size = { 0.032, 0.014, 0.04 }, on = { side * 0.024, 0, -0.028 }, color = colors.orange },
        } end) }
    local owl = node { name = "Owl", body }
    owl.wing, owl.body, owl.lids = wing, body, lids
    return owl
end

return figures
