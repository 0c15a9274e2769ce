-- Things for the mouse to wear, in its own units. Each names the place that it goes on.
local palette = require "kit.palette"
local options = require "kit.options"

local clothes = {}

-- On `hat`.
function clothes.chef_hat()
    return group { color = "#fff", shape.cylinder { radius = 0.09, height = 0.13, on = { 0, -0.02, 0 } },
        options.times(5, function(i)
            return shape.sphere { radius = 0.07, at = vec(0.06, 0.15, 0):turned { 0, i * 72, 0 } }
        end) }
end

-- On `neck`.
function clothes.scarf(tint)
    return group { color = tint or palette.red, shape.torus { radius = 0.125, thickness = 0.07 },
        shape.box { size = { 0.08, 0.18, 0.035 }, bevel = 0.015, at = { 0.06, -0.09, -0.172 }, rot = { 20, -15, 10 } } }
end

-- On `nose`: a node, so that a clip can swell it.
function clothes.sleep_bubble(name)
    return node { name = name or "Bubble",
        shape.sphere { radius = 0.08, at = { 0.085, -0.03, -0.04 }, color = "#8fd4ff", alpha = 0.7, gloss = 1,
            shadow = false } }
end

return clothes
