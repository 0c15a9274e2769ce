-- Cups, pots, coins and the can of beans.
local _ENV = require "kit.room.words"
local colors = require "colors"
local maker = options.maker

local ware = {}

-- Faces the front, and is 1 long.
ware.bean = maker({ color = colors.coffee, crease = colors.crema, detail = 1.1 }, function(o)
    return { shape.ellipsoid { size = { 0.72, 1, 0.4 }, color = o.color, gloss = 0.5, detail = o.detail },
        shape.tube { radius = 0.04, color = o.crease, detail = o.detail,
            path = { { 0, 0.44, -0.08 }, { 0.06, 0.18, -0.17 }, { -0.06, -0.18, -0.17 }, { 0, -0.44, -0.08 } } } }
end)

-- A layer of beans, as at the top of a can or a sack.
ware.beans = maker({ radius = 0.06, size = 0.026 }, function(o)
    local r, count = random(3), math.floor(4.4 * (o.radius / o.size) ^ 2)
    return { shape.cylinder { radius = o.radius, height = 0.004, bevel = 0, color = "#2c180e" },
        times(count, function(i)
            local at = vec(0, 0.005, (o.radius - o.size * 0.4) * math.sqrt(i / count)):turned { 0, i * 137.5, 0 }
            return ware.bean { at = at, rot = { r(65, 110), r(0, 360), 0 }, scale = o.size, detail = 0.03,
                color = color "#5d341c":lighter(r(0, 0.1)) }
        end) }
end)

-- What is in a full cup: its surface is at y = 0.
ware.coffee = maker({}, function()
    return { shape.cylinder { radius = 0.071, height = 0.002, bevel = 0, color = "#6b3a1c", gloss = 0.3 },
        shape.extrude { outline = outline.heart(0.066), depth = 0.002, bevel = 0, rot = { 90, 0, 0 },
            at = { 0, 0.001, 0 }, color = "#f6e2bf" } }
end)

ware.BRIM = 0.1

-- The handle points to +x.
ware.cup = maker({ color = palette.china.color, band = colors.cherry, saucer = true, full = true }, function(o)
    return { o.saucer and props.plate { radius = 0.115, rim = o.band },
        group { color = o.color, gloss = 0.7,
            shape.lathe { smooth = true, profile = { { 0.036, 0.006, sharp = true }, { 0.066, 0.045 },
                { 0.078, 0.115, sharp = true }, { 0.072, 0.115, sharp = true }, { 0.06, 0.05 }, { 0, 0.02 } } },
            shape.torus { radius = 0.028, thickness = 0.014, at = { 0.092, 0.068, 0 }, rot = { 90, 0, 0 } },
            shape.torus { radius = 0.075, thickness = 0.009, at = { 0, 0.113, 0 }, color = o.band } },
        o.full and ware.coffee { at = { 0, ware.BRIM, 0 } } }
end)

-- An enamel coffee pot whose spout points to +x.
ware.pot = maker({ color = colors.cherry, lid = true }, function(o)
    return { group { color = o.color, gloss = 0.7,
        shape.lathe { profile = { { 0.058, 0 }, { 0.064, 0.008 }, { 0.046, 0.125 }, { 0.05, 0.13 } } },
        shape.tube { radius = { 0.021, 0.013, 0.008 }, caps = "flat",
            path = { { 0.045, 0.035, 0 }, { 0.085, 0.055, 0 }, { 0.1, 0.1, 0 }, { 0.132, 0.118, 0 } } },
        shape.tube { radius = 0.007, color = colors.ink,
            path = { { -0.045, 0.112, 0 }, { -0.085, 0.105, 0 }, { -0.088, 0.06, 0 }, { -0.058, 0.035, 0 } } },
        o.lid and { shape.ellipsoid { size = { 0.094, 0.04, 0.094 }, at = { 0, 0.13, 0 } },
            shape.sphere { radius = 0.012, at = { 0, 0.158, 0 }, color = colors.cream } } } }
end)

-- Lies flat on y = 0.
ware.coin = maker({}, function()
    return { group { color = "#f2bf3e", gloss = 0.8,
        shape.cylinder { radius = 0.044, height = 0.008, bevel = 0.002, on = { 0, 0, 0 } },
        shape.torus { radius = 0.04, thickness = 0.007, at = { 0, 0.008, 0 }, color = "#ffd964" } },
        ware.bean { at = { 0, 0.007, 0 }, rot = { 90, 30, 0 }, scale = { 0.052, 0.052, 0.025 }, color = "#c98a1e",
            crease = "#ffe9a0" } }
end)

ware.CAN_HEIGHT = 0.17

ware.can = maker({ filled = true }, function(o)
    local h = ware.CAN_HEIGHT
    return { shape.lathe { color = colors.cherry, gloss = 0.6,
            profile = { { 0.072, 0 }, { 0.072, h }, { 0.067, h }, { 0.067, h - 0.03 } } },
        shape.cylinder { radius = 0.073, height = 0.095, bevel = 0, at = { 0, 0.075, 0 }, color = colors.cream },
        shape.torus { radius = 0.072, thickness = 0.008, at = { 0, 0.004, 0 }, material = palette.brass },
        o.filled and ware.beans { radius = 0.067, at = { 0, h - 0.02, 0 } },
        both(function(side)
            return group { rot = { 0, side * 19, 0 },
                ware.bean { at = { 0, 0.075, -0.071 }, rot = { 0, 0, side * 16 }, scale = { 0.06, 0.06, 0.03 } } }
        end) }
end)

-- Its rim is at y = 0.
ware.can_lid = maker({}, function()
    return { shape.cylinder { radius = 0.077, height = 0.026, bevel = 0.006, at = { 0, -0.002, 0 },
            color = colors.walnut, gloss = 0.5 },
        shape.torus { radius = 0.052, thickness = 0.008, at = { 0, 0.011, 0 }, color = colors.cream } }
end)

-- The robot's key. Its shaft stands on y = 0.
ware.winder = maker({}, function()
    return { group { material = palette.brass,
        shape.cylinder { radius = 0.018, height = 0.11, on = { 0, 0, 0 } },
        shape.sphere { radius = 0.03, at = { 0, 0.125, 0 } },
        both(function(side)
            return shape.extrude { outline = outline.ellipse(0.135, 0.115), holes = { outline.circle(0.026) },
                depth = 0.022, bevel = 0.008, at = { side * 0.078, 0.14, 0 }, rot = { 0, 0, side * 14 } }
        end) } }
end)

return ware
