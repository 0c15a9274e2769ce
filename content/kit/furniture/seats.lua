-- Things to sit or lie on. Each keeps `seat`, a place in the middle of where one would.
local options = require "kit.options"
local palette = require "kit.palette"
local parts = require "kit.furniture.parts"
local maker, both, times = options.maker, options.both, options.times

local seats = {}

seats.cushion = maker({ size = 0.42, color = palette.yellow }, function(o)
    return { shape.box { size = { o.size, o.size, o.size * 0.2 }, on = { 0, 0, 0 }, bevel = o.size * 0.1, puff = 0.9,
        color = o.color } }
end)

-- With one seat it is an armchair.
seats.sofa = maker({ width = 1.8, seats = 2, legs = 0.1, color = palette.blue }, function(o)
    local inner, light, seat = o.width - 0.4, color(o.color):lighter(0.14), group { at = { 0, 0.49, -0.08 } }
    return { group { at = { 0, o.legs - 0.1, 0 }, seat, group { color = o.color,
            shape.box { size = { o.width - 0.1, 0.24, 0.78 }, on = { 0, 0.1, 0 }, bevel = 0.05 },
            shape.box { size = { o.width - 0.16, 0.8, 0.2 }, on = { 0, 0.14, 0.32 }, rot = { 5, 0, 0 }, bevel = 0.09 },
            both(function(side) return group { at = { side * (o.width / 2 - 0.11), 0, 0 },
                shape.box { size = { 0.19, 0.48, 0.84 }, on = { 0, 0.1, 0 }, bevel = 0.06 },
                shape.cylinder { from = { side * 0.01, 0.57, -0.435 }, to = { side * 0.01, 0.57, 0.42 }, radius = 0.12,
                    bevel = 0.05 } } end) },
        times(o.seats, function(i)
            local width = inner / o.seats
            return group { at = { (i - 0.5) * width - inner / 2, 0, 0 }, color = light,
                shape.box { size = { width, 0.14, 0.68 }, at = { 0, 0.4, -0.09 }, bevel = 0.06, puff = 0.3 },
                shape.box { size = { width - 0.01, 0.52, 0.14 }, at = { 0, 0.72, 0.19 }, rot = { 11, 0, 0 },
                    bevel = 0.065,
                    puff = 0.4 } }
        end) },
        options.corners(o.width - 0.22, 0.66, function(x, z)
            return parts.leg(x, z, o.legs + 0.01, palette.walnut, 0.04)
        end),
    }, { seat = seat }
end)

seats.chair = maker({ color = palette.honey, pad = palette.red }, function(o)
    local seat = group { at = { 0, 0.5, 0 } }
    return { seat, group { color = o.color,
            shape.box { size = { 0.44, 0.04, 0.42 }, on = { 0, 0.42, 0 }, bevel = 0.018 },
            options.corners(0.35, 0.33, function(x, z) return parts.leg(x, z, 0.43, o.color, 0.024) end),
            times(5, function(i)
                local x = (i - 3) * 0.085
                return shape.cylinder { from = { x, 0.45, 0.18 }, to = { x * 1.1, 0.88, 0.23 },
                    radius = (i == 1 or i == 5) and 0.017 or 0.01 }
            end),
            shape.box { size = { 0.46, 0.09, 0.04 }, at = { 0, 0.9, 0.232 }, rot = { 7, 0, 0 }, bevel = 0.018 } },
        o.pad and shape.box { size = { 0.38, 0.035, 0.35 }, on = { 0, 0.46, -0.02 }, bevel = 0.017, puff = 0.5,
            color = o.pad } }, { seat = seat }
end)

seats.stool = maker({ height = 0.7, color = palette.walnut, pad = palette.red }, function(o)
    local h, seat = o.height, group { at = { 0, o.height, 0 } }
    return { seat, shape.cylinder { radius = 0.19, height = 0.08, bevel = 0.035, on = { 0, h - 0.08, 0 },
        color = o.pad },
        group { color = o.color, shape.torus { radius = 0.175, thickness = 0.022, at = { 0, h * 0.33, 0 } },
            options.corners(1, 1, function(x, z)
                return shape.cylinder { from = { x * 0.29, 0, z * 0.29 }, to = { x * 0.18, h - 0.06, z * 0.18 },
                    radius = 0.018 }
            end) } }, { seat = seat }
end)

-- Its head is at +z.
seats.bed = maker({ width = 1.1, length = 2, color = palette.honey, quilt = palette.purple }, function(o)
    local w, d, seat = o.width, o.length, group { at = { 0, 0.56, -0.2 } }
    local function board(z, height)
        return group { at = { 0, 0, z }, color = o.color,
            shape.extrude { outline = outline.rect(w, height - 0.15, 0.16), depth = 0.045, bevel = 0.012,
                at = { 0, height / 2 + 0.1, 0 } },
            both(function(side) return {
                shape.cylinder { radius = 0.04, height = height - 0.05, on = { side * w / 2, 0, 0 } },
                shape.sphere { radius = 0.055, at = { side * w / 2, height - 0.02, 0 } } } end) }
    end
    return { seat, board(d / 2, 1.1), board(-d / 2, 0.68),
        shape.box { size = { w, 0.14, d }, on = { 0, 0.18, 0 }, color = o.color },
        shape.box { size = { w - 0.06, 0.2, d - 0.06 }, on = { 0, 0.3, 0 }, bevel = 0.07, color = palette.paper },
        shape.box { size = { w + 0.05, 0.3, d * 0.68 }, on = { 0, 0.25, -d * 0.14 }, bevel = 0.1, color = o.quilt },
        shape.box { size = { w + 0.07, 0.29, 0.22 }, on = { 0, 0.275, d * 0.18 }, bevel = 0.09, color = palette.cream },
        shape.box { size = { w * 0.62, 0.1, 0.36 }, at = { 0, 0.57, d / 2 - 0.25 }, rot = { -16, 0, 0 }, bevel = 0.05,
            puff = 0.7, color = palette.paper } }, { seat = seat }
end)

return seats
