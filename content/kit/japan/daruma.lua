-- The daruma doll, 0.44 m tall. `belly` is a place on its front, which `stripes = false` leaves bare.
local options = require "kit.options"
local palette = require "kit.japan.palette"
local both = options.both

local function stroke(path, radius, material)
    return shape.tube { path = path, radius = radius, material = material or { color = palette.ink } }
end

local function face(side)
    local function at(x, y, z) return { side * x, y, z } end
    return {
        group { at = at(0.046, 0.335, -0.154), rot = { 8, -side * 22, 0 },
            shape.ellipsoid { size = { 0.06, 0.06, 0.012 }, color = "#f0a878" },
            shape.ellipsoid { size = { 0.048, 0.048, 0.018 }, color = "#fff" },
            shape.ellipsoid { size = { 0.025, 0.025, 0.012 }, at = { 0, 0, -0.006 }, color = palette.ink,
                gloss = 0.7 } },
        stroke({ at(0.014, 0.366, -0.152), at(0.045, 0.378, -0.138), at(0.08, 0.372, -0.118) },
            { 0.005, 0.011, 0.005 }),
        stroke({ at(0.008, 0.293, -0.166), at(0.045, 0.284, -0.157), at(0.082, 0.298, -0.135) },
            { 0.004, 0.01, 0.004 }),
        stroke({ at(0.108, 0.375, -0.075), at(0.124, 0.32, -0.093), at(0.115, 0.265, -0.118) }, { 0.003, 0.008, 0.003 },
            palette.gold),
        stroke({ at(0.128, 0.21, -0.13), at(0.142, 0.14, -0.13), at(0.122, 0.06, -0.118) }, { 0.003, 0.01, 0.003 },
            palette.gold),
    }
end

return { daruma = options.maker({ color = "#d52f35", stripes = true }, function(o)
    local belly = group { at = { 0, 0.14, -0.192 } }
    return { belly, both(face),
        shape.lathe { smooth = true, color = o.color, gloss = 0.45, detail = 1.3, profile = { { 0.11, 0, sharp = true },
            { 0.18, 0.08 }, { 0.19, 0.17 }, { 0.163, 0.27 }, { 0.145, 0.34 }, { 0.095, 0.415 }, { 0, 0.44 } } },
        shape.ellipsoid { size = { 0.225, 0.17, 0.17 }, at = { 0, 0.318, -0.083 }, color = "#fdebd2" },
        shape.ellipsoid { size = { 0.026, 0.026, 0.024 }, at = { 0, 0.31, -0.167 }, color = "#f0a878" },
        stroke({ { -0.022, 0.268, -0.157 }, { 0, 0.275, -0.163 }, { 0.022, 0.268, -0.157 } }, 0.005,
            { color = palette.vermilion }),
        o.stripes and options.times(3, function(i)
            return group { rot = { 0, (i - 2) * 20, 0 }, stroke({ { 0, 0.21, -0.182 }, { 0, 0.14, -0.191 },
                { 0, 0.06, -0.168 } }, { 0.004, 0.012, 0.004 }, palette.gold) }
        end) }, { belly = belly }
end) }
