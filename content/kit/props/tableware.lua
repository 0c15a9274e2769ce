-- What stands on a table.
local options = require "kit.options"
local palette = require "kit.palette"
local maker = options.maker

local tableware = {}

tableware.plate = maker({ radius = 0.12, color = palette.china.color, rim = false }, function(o)
    local r = o.radius
    return { shape.lathe { color = o.color, gloss = 0.7,
        profile = { { r * 0.55, 0 }, { r, r * 0.12 }, { r * 0.99, r * 0.15 },
            { r * 0.6, r * 0.06 }, { 0, r * 0.06 } } },
        o.rim and shape.torus { radius = r * 0.97, thickness = r * 0.06, at = { 0, r * 0.135, 0 }, color = o.rim } }
end)

-- `drink` is the colour of what is in it.
tableware.cup = maker({ color = palette.china.color, drink = "#7a4524", saucer = true }, function(o)
    return { o.saucer and tableware.plate { radius = 0.075 },
        group { at = { 0, o.saucer and 0.004 or 0, 0 }, color = o.color, gloss = 0.7,
            shape.lathe { smooth = true,
                profile = { { 0.024, 0, sharp = true }, { 0.042, 0.025 }, { 0.048, 0.065, sharp = true },
                { 0.044, 0.065, sharp = true }, { 0.037, 0.028 }, { 0, 0.01 } } },
            shape.torus { radius = 0.017, thickness = 0.008, at = { 0.058, 0.038, 0 }, rot = { 90, 0, 0 } },
            o.drink and shape.cylinder { radius = 0.043, height = 0.002, bevel = 0, at = { 0, 0.052, 0 },
                color = o.drink } } }
end)

-- The spout points to +x. With `lid`, a name, the lid is a node of that name that can lift off a dark opening.
tableware.teapot = maker({ color = palette.china.color, trim = palette.teal, lid = false }, function(o)
    local lid = { shape.ellipsoid { size = { 0.1, 0.036, 0.1 }, color = o.trim },
        shape.sphere { radius = 0.013, at = { 0, 0.026, 0 }, color = o.trim } }
    return { group { color = o.color, gloss = 0.7,
        shape.lathe { smooth = true,
            profile = { { 0.055, 0, sharp = true }, { 0.095, 0.06 }, { 0.08, 0.12 }, { 0.045, 0.14 } } },
        shape.tube { radius = { 0.026, 0.015, 0.01 }, caps = "flat",
            path = { { 0.075, 0.05, 0 }, { 0.125, 0.075, 0 }, { 0.14, 0.12, 0 }, { 0.165, 0.14, 0 } } },
        shape.tube { radius = 0.009,
            path = { { -0.075, 0.115, 0 }, { -0.135, 0.12, 0 }, { -0.145, 0.07, 0 }, { -0.085, 0.04, 0 } } },
        o.lid and shape.cylinder { radius = 0.04, height = 0.004, on = { 0, 0.138, 0 }, color = "#5a4030" } or false,
        o.lid and node { name = o.lid, at = { 0, 0.14, 0 }, lid } or group { at = { 0, 0.14, 0 }, lid } } }
end)

tableware.bottle = maker({ height = 0.28, color = "#3f8a5a", label = palette.cream }, function(o)
    return { group { scale = o.height / 0.28,
        shape.lathe { color = o.color, gloss = 0.9, profile = { { 0.034, 0 }, { 0.038, 0.008 }, { 0.038, 0.15 },
            { 0.032, 0.175 }, { 0.017, 0.2 }, { 0.013, 0.225 }, { 0.014, 0.262 } } },
        shape.cylinder { radius = 0.011, height = 0.02, on = { 0, 0.26, 0 }, color = "#c99b62" },
        o.label and shape.cylinder { radius = 0.039, height = 0.075, bevel = 0, at = { 0, 0.085, 0 },
            color = o.label } } }
end)

tableware.jar = maker({ radius = 0.06, height = 0.15, color = palette.cream, lid = palette.honey }, function(o)
    return { shape.cylinder { radius = o.radius, height = o.height, bevel = o.radius * 0.3, on = { 0, 0, 0 },
        color = o.color,
            gloss = 0.6 },
        shape.cylinder { radius = o.radius * 0.88, height = 0.025, bevel = 0.008, on = { 0, o.height - 0.004, 0 },
            color = o.lid },
        shape.sphere { radius = 0.014, at = { 0, o.height + 0.028, 0 }, color = o.lid } }
end)

return tableware
