-- Plants in pots, and flowers.
local options = require "kit.options"
local palette = require "kit.palette"
local maker, times = options.maker, options.times

local plants = {}

-- The soil is at `height`.
plants.pot = maker({ radius = 0.15, height = 0.24, color = palette.clay }, function(o)
    local r, h = o.radius, o.height
    return { shape.lathe { color = o.color, profile = { { r * 0.68, 0 }, { r * 0.92, h * 0.82 }, { r, h * 0.83 },
            { r * 1.02, h * 1.06 }, { r * 0.88, h * 1.06 }, { r * 0.86, h * 0.95 } } },
        shape.cylinder { radius = r * 0.88, height = 0.01, at = { 0, h - 0.005, 0 }, bevel = 0, color = palette.soil } }
end)

local function leaf(length, tint)
    return shape.ellipsoid { size = { length * 0.5, length, length * 0.05 }, on = { 0, 0, 0 }, taper = 0.55,
        detail = 0.6,
        bend = { 40, along = "y", toward = "z" }, color = tint, gloss = 0.3 }
end

-- Broad leaves on arching stalks. `height` is that of the whole.
plants.plant = maker({ height = 0.9, leaves = 11, color = palette.leaf, pot = palette.clay, seed = 1 }, function(o)
    local r, soil = random(o.seed), o.height * 0.26
    return { plants.pot { radius = o.height * 0.17, height = soil, color = o.pot },
        times(o.leaves, function(i)
            local rank = i / o.leaves
            local reach, rise = o.height * (0.16 - 0.13 * rank), o.height * (0.14 + 0.34 * rank)
            return group { at = { 0, soil, 0 }, rot = { 0, i * 137.5 + r(0, 20), 0 },
                shape.tube { radius = o.height * 0.007, color = color(o.color):darker(0.15), detail = 0.5,
                    path = { { 0, 0, 0.01 }, { 0, rise * 0.6, reach * 0.45 }, { 0, rise * 1.03, reach * 1.05 } } },
                group { at = { 0, rise, reach }, rot = { 62 - 48 * rank, 0, 0 },
                    leaf(o.height * r(0.28, 0.35), color(o.color):lighter(r(0, 0.18))) } }
        end) }
end)

plants.cactus = maker({ pot = palette.cream }, function(o)
    return { plants.pot { radius = 0.065, height = 0.085, color = o.pot }, group { color = "#5fa56b",
        shape.capsule { radius = 0.033, height = 0.2, on = { 0, 0.06, 0 } },
        options.both(function(side)
            local y = 0.15 + side * 0.015
            return shape.tube { radius = 0.017,
                path = { { 0, y, 0 }, { side * 0.055, y + 0.008, 0 }, { side * 0.062, y + 0.06, 0 } } }
        end) }, shape.sphere { radius = 0.014, at = { 0.008, 0.262, -0.008 }, color = palette.pink } }
end)

-- One bloom on its stalk, looking to the front.
plants.flower = maker({ height = 0.3, color = palette.pink, petals = 6, heart = palette.yellow }, function(o)
    local bloom = group { at = { 0, o.height, -0.012 }, rot = { 25, 0, 0 }, detail = 0.6,
        shape.ellipsoid { size = { 0.03, 0.03, 0.02 }, color = o.heart },
        times(o.petals, function(i)
            return group { rot = { 0, 0, 360 * i / o.petals },
                shape.ellipsoid { size = { 0.03, 0.044, 0.01 }, at = { 0, 0.03, 0.002 }, color = o.color } }
        end) }
    return { bloom, shape.tube { radius = 0.004, color = palette.leaf,
            path = { { 0, 0, 0 }, { 0, o.height * 0.6, 0.008 }, { 0, o.height, -0.005 } } },
        group { at = { 0, o.height * 0.55, 0.008 }, rot = { 35, 80, 0 }, leaf(0.075, palette.leaf) } },
            { bloom = bloom }
end)

plants.vase = maker({ color = palette.blue, flowers = { palette.pink, palette.paper, palette.red } }, function(o)
    return { shape.lathe { smooth = true, color = o.color, gloss = 0.7, profile = { { 0.04, 0, sharp = true },
            { 0.068, 0.06 }, { 0.032, 0.15 }, { 0.042, 0.185, sharp = true }, { 0.026, 0.16 } } },
        times(#o.flowers, function(i)
            return plants.flower { at = { 0, 0.08, 0 }, rot = { 0, 0, (i - (#o.flowers + 1) / 2) * 19 },
                height = 0.29 - i % 2 * 0.045, color = o.flowers[i] }
        end) }
end)

return plants
