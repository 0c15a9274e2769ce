-- Tables and rugs. A table keeps `top`, a place in the middle of its top.
local options = require "kit.options"
local palette = require "kit.palette"
local parts = require "kit.furniture.parts"
local maker = options.maker

local tables = {}

local function board(w, h, d, tint)
    return shape.box { size = { w, 0.045, d }, on = { 0, h - 0.045, 0 }, bevel = 0.018, color = tint, gloss = 0.25 }
end

tables.table = maker({ size = { 1.2, 0.75, 0.75 }, color = palette.honey }, function(o)
    local w, h, d = table.unpack(o.size)
    local dark, top = color(o.color):darker(0.2), group { at = { 0, h, 0 } }
    return { top, board(w, h, d, o.color),
        shape.box { size = { w - 0.16, 0.08, d - 0.16 }, on = { 0, h - 0.12, 0 }, color = dark },
        options.corners(w - 0.17, d - 0.17, function(x, z) return parts.leg(x, z, h - 0.04, dark, 0.04) end),
    }, { top = top }
end)

-- On three splayed legs, or with `pedestal` on one.
tables.round_table = maker({ radius = 0.5, height = 0.45, color = palette.honey, pedestal = false }, function(o)
    local h, dark, top = o.height, color(o.color):darker(0.25), group { at = { 0, o.height, 0 } }
    return { top,
        shape.cylinder { radius = o.radius, height = 0.045, bevel = 0.018, on = { 0, h - 0.045, 0 }, color = o.color,
            gloss = 0.25 },
        o.pedestal and shape.lathe { smooth = true, color = dark, profile = { { o.radius * 0.55, 0, sharp = true },
            { o.radius * 0.45, 0.03 }, { 0.05, 0.1 }, { 0.035, h * 0.4 }, { 0.055, h * 0.6 }, { 0.035, h * 0.75 },
            { 0.09, h - 0.04 } } }
        or options.times(3, function(i)
            local out = vec(0, 0, o.radius):turned { 0, i * 120 + 20, 0 }
            return shape.cylinder { from = out * 0.75, to = out * 0.58 + vec(0, h - 0.03, 0), radius = 0.018,
                top = 0.032,
                color = dark }
        end) }, { top = top }
end)

-- One wide `drawer` under the top.
tables.desk = maker({ name = "Desk", size = { 1.2, 0.78, 0.6 }, color = palette.oak, knobs = 2 }, function(o)
    local w, h, d = table.unpack(o.size)
    local dark, top = color(o.color):darker(0.25), group { at = { 0, h, 0 } }
    local drawer = parts.drawer { name = "Drawer", size = { w - 0.2, 0.18, d - 0.14 }, color = o.color,
        lining = "#f1e3c4",
        knobs = o.knobs, at = { 0, h - 0.15, -d / 2 + 0.025 } }
    return { top, drawer, board(w, h, d, dark),
        parts.carcass(w - 0.14, 0.22, d - 0.1, h - 0.26, color(o.color):darker(0.1), 1),
        options.corners(w - 0.2, d - 0.16, function(x, z) return parts.leg(x, z, h - 0.25, dark, 0.036) end),
    }, { drawer = drawer, top = top }
end)

-- Bands of colour from the edge inward. `size` is { width, depth }.
tables.rug = maker({ size = { 2.2, 1.6 }, colors = { "#c8534b", palette.cream, "#e08a68" }, round = true }, function(o)
    return { options.times(#o.colors, function(i)
        local w, d = o.size[1] - (i - 1) * 0.18, o.size[2] - (i - 1) * 0.18
        return shape.extrude { outline = o.round and outline.ellipse(w, d) or outline.rect(w, d, 0.05), shadow = false,
            depth = 0.016 + i * 0.004, bevel = 0.004, rot = { 90, 0, 0 }, color = o.colors[i] }
    end) }
end)

return tables
