-- A ninja's tools and treasure. The small ones stand upright about their middles, facing the front.
local options = require "kit.options"
local palette = require "kit.japan.palette"
local maker, both, times = options.maker, options.both, options.times

local ninja = {}

local STEEL = { color = "#8d97a6", gloss = 0.7 }

ninja.shuriken = maker({ radius = 0.06, points = 4, color = STEEL.color }, function(o)
    local r = o.radius
    return { group { color = o.color, gloss = STEEL.gloss,
        shape.extrude { outline = outline.star(o.points, r, r * (0.2 + o.points * 0.035)),
            holes = { outline.circle(r * 0.12) }, depth = r * 0.1, bevel = r * 0.03 },
        shape.torus { radius = r * 0.15, thickness = r * 0.13, rot = { 90, 0, 0 }, material = palette.iron } } }
end)

-- 0.3 m long, with its point up and its ring at y = -0.135.
ninja.kunai = maker({ grip = palette.vermilion }, function(o)
    return { shape.lathe { sides = 4, scale = { 1, 1, 0.3 }, material = STEEL,
            profile = { { 0.008, -0.02 }, { 0.04, 0.03 }, { 0, 0.15 } } },
        times(6, function(i)
            return shape.torus { radius = 0.007, thickness = 0.016, at = { 0, -0.008 - i * 0.017, 0 }, color = o.grip }
        end),
        shape.torus { radius = 0.017, thickness = 0.008, at = { 0, -0.135, 0 }, rot = { 90, 0, 0 }, material = STEEL } }
end)

-- An oval gold coin, 0.12 m tall.
ninja.koban = maker({}, function()
    local stamp = { color = "#b07f1e" }
    return { shape.extrude { outline = outline.rect(0.074, 0.12, 0.036), depth = 0.007, bevel = 0.002,
            material = palette.gold, glow = 0.12, detail = 0.8 },
        shape.extrude { outline = outline.rect(0.076, 0.122, 0.037), depth = 0.003, bevel = 0, material = stamp },
        shape.box { size = { 0.016, 0.036, 0.008 }, bevel = 0, material = stamp },
        both(function(side) return {
            shape.extrude { outline = outline.circle(0.008), depth = 0.008, bevel = 0, at = { 0, side * 0.039, 0 },
                material = stamp, detail = 0.5 },
            times(5, function(i)
                return shape.box { size = { 0.016, 0.0016, 0.0076 }, at = { side * 0.022, (i - 3) * 0.013, 0 },
                    bevel = 0, material = stamp }
            end),
        } end) }
end)

-- A sheathed sword, 0.85 m long, lying along x with its hilt to the left.
ninja.katana = maker({ color = palette.lacquer.color }, function(o)
    return { shape.tube { radius = 0.016, color = o.color, gloss = 0.6,
            path = { { -0.2, 0.004, 0 }, { 0.12, 0.008, 0 }, { 0.43, -0.022, 0 } } },
        shape.capsule { from = { -0.41, -0.014, 0 }, to = { -0.21, 0.003, 0 }, radius = 0.016, color = palette.paper },
        times(6, function(i)
            return shape.torus { radius = 0.013, thickness = 0.012, rot = { 0, 0, 90 + (i % 2 * 2 - 1) * 20 },
                at = { -0.42 + i * 0.031, -0.015 + i * 0.0027, 0 }, color = palette.indigo, detail = 0.6 }
        end),
        shape.cylinder { from = { -0.21, 0.003, 0 }, to = { -0.198, 0.004, 0 }, radius = 0.04,
            material = palette.gold } }
end)

-- Two rails and their rungs. It stands on y = 0.
ninja.ladder = maker({ height = 2.8, width = 0.44, rungs = 9 }, function(o)
    return { both(function(side)
            return shape.cylinder { radius = 0.026, height = o.height, on = { side * o.width / 2, 0, 0 },
                color = "#7fa04c" }
        end),
        times(o.rungs, function(i)
            local y, x = o.height * (i - 0.5) / o.rungs, o.width / 2
            return { shape.cylinder { from = { -x - 0.05, y, -0.02 }, to = { x + 0.05, y, -0.02 }, radius = 0.018,
                    color = palette.bamboo },
                both(function(side)
                    return shape.sphere { radius = 0.036, at = { side * x, y, -0.008 }, color = palette.timber,
                        detail = 0.4 }
                end) }
        end) }
end)

-- A bale of rice on its side, along x.
ninja.bale = maker({}, function()
    local function straw(i) return color(palette.straw):darker(i * 5 % 4 * 0.07) end
    return { group { at = { 0, 0.2, 0 }, rot = { 0, 0, 90 },
        shape.cylinder { radius = 0.18, height = 0.62, bevel = 0.05, color = palette.straw, detail = 0.6 },
        times(28, function(i)
            return shape.cylinder { radius = 0.022, height = 0.54 + i % 3 * 0.025, sides = 4, bevel = 0,
                at = vec(0.178, 0, 0):turned { 0, i * 360 / 28, 0 }, color = straw(i) }
        end),
        both(function(side) return times(3, function(i)
            return shape.torus { radius = i * 0.045 - 0.015, thickness = 0.04, at = { 0, side * 0.305, 0 },
                color = straw(i), detail = 0.5 }
        end) end),
        times(3, function(i)
            return shape.torus { radius = 0.2, thickness = 0.024, at = { 0, (i - 2) * 0.19, 0 }, color = "#7a5524",
                detail = 0.6 }
        end) } }
end)

return ninja
