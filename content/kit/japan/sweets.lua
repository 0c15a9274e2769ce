-- Sweets and tea things. Each lies on y = 0.
local options = require "kit.options"
local palette = require "kit.japan.palette"
local maker, both, times = options.maker, options.both, options.times

local sweets = {}

-- `top` is a place on its floor.
sweets.tray = maker({ size = { 0.36, 0.24 }, color = palette.lacquer.color, rim = palette.vermilion }, function(o)
    local w, d = table.unpack(o.size)
    local top = group { at = { 0, 0.008, 0 } }
    return { top, group { rot = { 90, 0, 0 }, gloss = 0.3,
        shape.extrude { outline = outline.rect(w - 0.004, d - 0.004, 0.02), depth = 0.008, at = { 0, 0, -0.004 },
            color = o.color },
        shape.extrude { outline = outline.rect(w, d, 0.022), holes = { outline.rect(w - 0.016, d - 0.016, 0.016) },
            depth = 0.02, bevel = 0.003, at = { 0, 0, -0.01 }, color = o.rim } } }, { top = top }
end)

-- Dumplings on a skewer whose handle points to the front. `dumpling` lists them from the tip.
sweets.dango = maker({ colors = { "#f5a9c0", "#f8f3e8", "#7fb862" } }, function(o)
    local dumpling = times(#o.colors, function(i)
        return shape.ellipsoid { size = { 0.05, 0.046, 0.046 }, at = { 0, 0.023, 0.1 - i * 0.043 }, color = o.colors[i],
            gloss = 0.3, detail = 1.1 }
    end)
    return { dumpling, shape.cylinder { from = { 0, 0.023, 0.09 }, to = { 0, 0.02, -0.1 }, radius = 0.003,
        color = palette.pale_wood } }, { dumpling = dumpling }
end)

-- A cake in the shape of a sea bream, 0.11 m long. Its head points away, along +z; a large eye and a dark tail tell
-- which way it points even when it is small on the screen.
sweets.taiyaki = maker({ color = "#dc9a45" }, function(o)
    local baked = color(o.color):darker(0.35)
    local function line(path) return shape.tube { path = path, radius = 0.0013, color = baked, detail = 0.6 } end
    return { group { color = o.color, rot = { 90, 0, 0 }, at = { 0, 0.01, 0 }, detail = 1.5,
        shape.ellipsoid { size = { 0.056, 0.08, 0.022 }, at = { 0, 0.015, 0 } },
        shape.extrude { depth = 0.012, bevel = 0.003, color = color(o.color):darker(0.45),
            outline = { { 0, -0.008 }, { 0.027, -0.055 }, { 0, -0.044 }, { -0.027, -0.055 } } },
        both(function(side) return shape.extrude { depth = 0.007, bevel = 0.002, color = color(o.color):darker(0.12),
            outline = { { side * 0.022, 0.026 }, { side * 0.036, -0.004 }, { side * 0.016, -0.008 } } } end),
        shape.ellipsoid { size = { 0.026, 0.026, 0.008 }, at = { 0, 0.036, -0.009 }, color = "#fff3dc" },
        shape.sphere { radius = 0.0075, at = { 0, 0.038, -0.012 }, color = palette.ink },
        line { { -0.023, 0.02, -0.005 }, { 0, 0.014, -0.011 }, { 0.023, 0.02, -0.005 } },
        times(2, function(row) return both(function(side)
            local x, y = side * 0.008, 0.012 - row * 0.012
            return line { { x - 0.007, y, -0.01 }, { x, y - 0.006, -0.0105 }, { x + 0.007, y, -0.01 } }
        end) end) } }
end)

-- A round bun, with a `leaf` of that colour on it.
sweets.manju = maker({ color = "#f7c6d2", leaf = "#6fa558" }, function(o)
    return { shape.ellipsoid { size = { 0.064, 0.042, 0.064 }, at = { 0, 0.018, 0 }, color = o.color, detail = 1.5 },
        o.leaf and shape.ellipsoid { size = { 0.034, 0.006, 0.018 }, at = { 0, 0.038, 0 }, color = o.leaf } }
end)

-- A wide bowl for tea. `surface` is a place at the height to which it is filled, where its radius is 0.9 of the rim's.
sweets.tea_bowl = maker({ radius = 0.06, color = "#40609a", inside = "#f6efdd" }, function(o)
    local surface = group { at = { 0, o.radius * 0.62, 0 } }
    return { surface, group { scale = o.radius, gloss = 0.4, detail = 0.6,
        shape.lathe { color = o.color,
            profile = { { 0.45, 0 }, { 0.47, 0.08 }, { 0.8, 0.24 }, { 0.96, 0.5 }, { 1, 0.76 },
            { 0.95, 0.77 }, { 0.91, 0.5 }, { 0.76, 0.27 }, { 0, 0.12 } } },
        shape.lathe { color = o.inside, profile = { { 0, 0.13 }, { 0.76, 0.28 }, { 0.91, 0.51 }, { 0.945, 0.73 },
            { 0.93, 0.73 }, { 0.89, 0.51 }, { 0.74, 0.3 }, { 0, 0.16 } } } } }, { surface = surface }
end)

-- A teapot with a bamboo bail. Its spout ends 0.114 m to the left and 0.105 m up.
sweets.teapot = maker({ color = "#a8502f" }, function(o)
    return { group { color = o.color, gloss = 0.5, detail = 1.3,
        shape.lathe { smooth = true,
            profile = { { 0.045, 0, sharp = true }, { 0.076, 0.045 }, { 0.066, 0.09 }, { 0.04, 0.106 } } },
        shape.tube { radius = { 0.02, 0.012, 0.008 }, caps = "flat",
            path = { { -0.06, 0.045, 0 }, { -0.092, 0.066, 0 }, { -0.114, 0.105, 0 } } },
        shape.ellipsoid { size = { 0.084, 0.026, 0.084 }, at = { 0, 0.106, 0 }, color = color(o.color):darker(0.2) },
        shape.sphere { radius = 0.011, at = { 0, 0.124, 0 } },
        shape.tube { radius = 0.006, color = palette.bamboo,
            path = { { -0.055, 0.095, 0 }, { -0.05, 0.16, 0 }, { 0, 0.185, 0 }, { 0.05, 0.16, 0 },
                { 0.055, 0.095, 0 } } } } }
end)

return sweets
