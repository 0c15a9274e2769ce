-- What stands and hangs in a Japanese room.
local art = require "kit.japan.art"
local options = require "kit.options"
local palette = require "kit.japan.palette"
local maker, both, times, corners = options.maker, options.both, options.times, options.corners

local furnishings = {}

-- A hanging scroll: `at` is its hook, and `size` that of the painting, which is kept as `painting`.
furnishings.scroll = maker({ size = { 0.42, 0.9 }, picture = false, silk = "#4d6b62" }, function(o)
    local w, h = o.size[1] + 0.1, o.size[2] + 0.3
    local painting = shape.plane { size = o.size, at = { 0, -0.12 - 0.18 - o.size[2] / 2, -0.008 },
        picture = o.picture or nil, color = not o.picture and palette.paper or nil }
    local function rod(y, radius, reach, material)
        return shape.cylinder { from = { -w / 2 - reach, y, 0 }, to = { w / 2 + reach, y, 0 }, radius = radius,
            material = material }
    end
    return { painting, shape.box { size = { w, h, 0.006 }, at = { 0, -0.12 - h / 2, 0 }, bevel = 0, color = o.silk },
        shape.box { size = { o.size[1], o.size[2] + 0.06, 0.01 }, at = { 0, -0.3 - o.size[2] / 2, 0 }, bevel = 0,
            material = palette.gold },
        rod(-0.12, 0.01, 0, palette.lacquer), rod(-0.12 - h, 0.018, 0.035, palette.lacquer),
        shape.tube { path = { { -w / 3, -0.12, 0 }, { 0, 0, 0 }, { w / 3, -0.12, 0 } }, smooth = false, radius = 0.004,
            color = palette.vermilion },
        shape.sphere { radius = 0.012, material = palette.iron } }, { painting = painting }
end)

-- A framed inscription. `at` is its middle.
furnishings.plaque = maker({ size = { 0.9, 0.4 }, text = "和" }, function(o)
    local w, h = o.size[1] * 200 - 16, o.size[2] * 200 - 16
    return { shape.box { size = { o.size[1], o.size[2], 0.04 }, material = palette.lacquer, shadow = false },
        shape.plane { size = { w / 200, h / 200 }, at = { 0, 0, -0.022 }, shadow = false, picture = svg {
            size = { w, h }, density = 3,
            svg.rect { width = w, height = h, fill = palette.paper, stroke = palette.gold.color, stroke_width = 8 },
            art.calligraphy(o.text, w / 2, h / 2, h * 0.68),
            svg.rect { x = 9, y = h - 19, width = 9, height = 9, rx = 1, fill = palette.vermilion } } } }
end)

-- A ribbed paper lantern, which hangs from `at` by a cord of that length.
furnishings.lantern = maker({ radius = 0.15, cord = 0.15, color = "#e8563c" }, function(o)
    local r = o.radius
    local function girth(t) return r * (0.5 + 0.5 * math.sin(t * math.pi) ^ 0.7) end
    return { shape.cylinder { radius = 0.005, height = o.cord, on = { 0, -o.cord, 0 }, color = palette.ink,
            shadow = false },
        group { at = { 0, -o.cord - r * 2.6, 0 }, shadow = false,
            shape.lathe { color = o.color, glow = 0.6, smooth = true,
                profile = times(7, function(i) return { girth((i - 1) / 6.001), (i - 1) / 6 * r * 2.5 } end) },
            times(7, function(i)
                return shape.torus { radius = girth(i / 8), thickness = 0.006, at = { 0, i / 8 * r * 2.5, 0 },
                    color = color(o.color):darker(0.25), glow = 0.4, detail = 0.6 }
            end),
            both(function(y)
                return shape.cylinder { radius = r * 0.55, height = r * 0.24, at = { 0, r * 1.25 * (1 + y), 0 },
                    material = palette.lacquer }
            end) } }
end)

-- A standing paper lamp.
furnishings.andon = maker({ height = 0.8, width = 0.28 }, function(o)
    local w, h = o.width, o.height
    return { group { color = palette.timber, detail = 0.5,
        shape.box { size = { w - 0.02, h * 0.58, w - 0.02 }, on = { 0, h * 0.38, 0 }, color = "#ffe6ae", glow = 0.85 },
        corners(w, w, function(x, z) return shape.box { size = { 0.025, h, 0.025 }, on = { x, 0, z } } end),
        shape.box { size = { w, 0.05, w }, on = { 0, 0.05, 0 } },
        times(4, function(i)
            return shape.box { size = { w, i % 3 == 1 and 0.025 or 0.008, w }, bevel = 0,
                at = { 0, h * (0.19 + i * 0.19), 0 } }
        end) } }
end)

-- A floor cushion, with `top`.
furnishings.zabuton = maker({ size = 0.55, color = "#8a3550" }, function(o)
    local top = group { at = { 0, 0.075, 0 } }
    return { top, shape.box { size = { o.size, 0.05, o.size }, bevel = 0.024, puff = 0.6, at = { 0, 0.036, 0 },
            color = o.color },
        corners(o.size, o.size, function(x, z)
            return shape.capsule { from = { x * 0.96, 0.03, z * 0.96 }, to = { x * 1.08, 0.012, z * 1.08 },
                radius = 0.006, top = 0.012, color = palette.gold.color, detail = 0.5 }
        end) }, { top = top }
end)

-- With `top`.
furnishings.low_table = maker({ size = { 1.2, 0.33, 0.75 }, color = "#7a3b26" }, function(o)
    local w, h, d = table.unpack(o.size)
    local top = group { at = { 0, h, 0 } }
    return { top, group { color = o.color, gloss = 0.35,
        shape.extrude { outline = outline.rect(w, d, 0.06), depth = 0.045, bevel = 0.012, rot = { 90, 0, 0 },
            at = { 0, h - 0.0225, 0 } },
        shape.box { size = { w - 0.14, 0.06, d - 0.14 }, at = { 0, h - 0.07, 0 }, color = color(o.color):darker(0.25) },
        corners(w - 0.18, d - 0.18, function(x, z)
            return shape.box { size = { 0.06, h - 0.04, 0.06 }, on = { x, 0, z }, taper = 1.4 }
        end) } }, { top = top }
end)

-- A sprig of blossom in a vase.
furnishings.ikebana = maker({ color = "#3f5f9a", blossom = "#f5a0b4" }, function(o)
    local twigs = { { { 0, 0.2, 0 }, { 0.03, 0.36, 0 }, { -0.04, 0.5, 0 }, { 0.02, 0.62, 0 } },
        { { 0, 0.2, 0 }, { -0.05, 0.3, -0.02 }, { -0.13, 0.34, -0.03 }, { -0.17, 0.42, -0.03 } },
        { { 0, 0.2, 0 }, { 0.05, 0.28, -0.02 }, { 0.1, 0.33, -0.03 }, { 0.12, 0.4, -0.03 } } }
    return { shape.lathe { smooth = true, color = o.color, gloss = 0.7,
            profile = { { 0.045, 0, sharp = true }, { 0.085, 0.09 }, { 0.035, 0.19 }, { 0.045, 0.24 } } },
        times(#twigs, function(i) return {
            shape.tube { path = twigs[i], radius = { 0.007, 0.004 }, color = palette.timber },
            times(3, function(j) return group { at = vec(twigs[i][j + 1]) + vec(0, 0, -0.01),
                shape.extrude { outline = outline.rounded(outline.star(5, 0.036, 0.02), 0.009), depth = 0.008,
                    rot = j * 20, color = o.blossom },
                shape.sphere { radius = 0.008, color = "#f8d04a", detail = 0.5 } } end),
        } end) }
end)

return furnishings
