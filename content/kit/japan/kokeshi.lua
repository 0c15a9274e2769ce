-- A turned wooden doll: a round head on a plain body, painted with a face and bands of flowers. It stands on y = 0.
local options = require "kit.options"
local palette = require "kit.japan.palette"

return { kokeshi = options.maker({ height = 0.2, color = "#c8392f", hair = palette.ink, band = "#f2c94c" }, function(o)
    local h = o.height
    local r = h * 0.2
    local function dot(x, y, size, tint)
        return shape.ellipsoid { size = { size, size, size * 0.5 }, at = { x * r, h * 0.72 + y * r, -r * 0.97 },
            color = tint }
    end
    return { shape.lathe { smooth = true, color = o.color, gloss = 0.35, profile = { { r * 0.8, 0, sharp = true },
            { r * 0.95, h * 0.08 }, { r * 0.82, h * 0.3 }, { r * 0.7, h * 0.55 }, { r * 0.5, h * 0.6 } } },
        shape.torus { radius = r * 0.86, thickness = h * 0.04, at = { 0, h * 0.22, 0 }, color = o.band },
        shape.torus { radius = r * 0.74, thickness = h * 0.03, at = { 0, h * 0.45, 0 }, color = o.band },
        shape.sphere { radius = r, at = { 0, h * 0.72, 0 }, color = "#f8e6cc", gloss = 0.3 },
        shape.ellipsoid { size = { r * 2.04, r * 1.3, r * 2.04 }, at = { 0, h * 0.72 + r * 0.42, r * 0.06 },
            color = o.hair },
        dot(-0.35, -0.05, r * 0.22, palette.ink), dot(0.35, -0.05, r * 0.22, palette.ink),
        dot(0, -0.42, r * 0.2, palette.vermilion),
        dot(-0.55, -0.3, r * 0.3, "#f3a6a0"), dot(0.55, -0.3, r * 0.3, "#f3a6a0") }
end) }
