-- Lamps. Their shades glow; `light` adds a pool of light of that strength.
local options = require "kit.options"
local palette = require "kit.palette"
local maker = options.maker

local lamps = {}

local function shade(o, y, radius, top, height)
    return { shape.cylinder { radius = radius, top = top, height = height, on = { 0, y, 0 }, bevel = 0.004,
        color = o.shade,
            glow = 0.6 },
        o.light and node { name = "Light", at = { 0, y + height * 0.3, 0 },
            C.PointLight { color = "#ffd9a0", strength = o.light, range = 2.2 } } }
end

lamps.table_lamp = maker({ color = palette.teal, shade = "#ffe9b4", light = false }, function(o)
    return { shade(o, 0.28, 0.18, 0.1, 0.22),
        shape.cylinder { radius = 0.01, height = 0.06, on = { 0, 0.24, 0 }, material = palette.brass },
        shape.lathe { smooth = true, color = o.color, gloss = 0.7,
            profile = { { 0.07, 0, sharp = true }, { 0.06, 0.018 },
            { 0.035, 0.035 }, { 0.08, 0.12 }, { 0.05, 0.2 }, { 0.018, 0.25 } } } }
end)

lamps.floor_lamp = maker({ height = 1.65, shade = "#ffe9b4", light = false }, function(o)
    return { shade(o, o.height - 0.3, 0.25, 0.15, 0.3), group { material = palette.brass,
        shape.lathe { smooth = true,
            profile = { { 0.16, 0, sharp = true }, { 0.14, 0.025 }, { 0.03, 0.05 }, { 0.014, 0.1 } } },
        shape.cylinder { radius = 0.014, height = o.height - 0.25, on = { 0, 0, 0 } } } }
end)

-- `at` is on the ceiling.
lamps.pendant = maker({ drop = 0.7, color = palette.red, light = false }, function(o)
    return { group { shadow = false,
        shape.cylinder { radius = 0.06, height = 0.03, at = { 0, -0.015, 0 }, color = o.color },
        shape.cylinder { radius = 0.006, height = o.drop, at = { 0, -o.drop / 2, 0 }, color = palette.ink },
        shape.lathe { smooth = true, at = { 0, -o.drop - 0.16, 0 }, color = o.color, gloss = 0.6,
            profile = { { 0.21, 0, sharp = true }, { 0.17, 0.09 }, { 0.05, 0.16 }, { 0.025, 0.21 } } },
        shape.sphere { radius = 0.065, at = { 0, -o.drop - 0.165, 0 }, color = "#fff0c0", glow = 1 } },
        o.light and node { name = "Light", at = { 0, -o.drop - 0.35, 0 },
            C.PointLight { color = "#ffd9a0", strength = o.light, range = 3 } } }
end)

lamps.candle = maker({ height = 0.16, color = palette.cream }, function(o)
    return { shape.lathe { material = palette.brass, profile = { { 0.05, 0 }, { 0.055, 0.012 }, { 0.015, 0.02 },
            { 0.012, 0.05 }, { 0.028, 0.065 } } },
        shape.cylinder { radius = 0.018, height = o.height, on = { 0, 0.06, 0 }, color = o.color, glow = 0.2 },
        shape.lathe { smooth = true, at = { 0, o.height + 0.064, 0 }, color = "#ffc94d", glow = 1, shadow = false,
            profile = { { 0, 0 }, { 0.013, 0.016 }, { 0.007, 0.038 }, { 0, 0.058 } } } }
end)

return lamps
