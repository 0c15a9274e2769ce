-- A low cupboard of open compartments, which flaps that the room's code turns may close, and its iron fittings.
local fixed = require "kit.room.fixed"
local options = require "kit.options"
local palette = require "kit.japan.palette"
local both, maker = options.both, options.maker

local cupboard = {}

local SLANT = 42

-- Iron corners for a front of that size, about its middle.
function cupboard.fittings(w, h)
    return both(function(x) return both(function(y)
        return shape.extrude { depth = 0.006, bevel = 0, at = { x * w / 2, y * h / 2, 0 }, material = palette.iron,
            outline = { { 0, 0 }, { -x * 0.06, 0 }, { -x * 0.022, -y * 0.022 }, { 0, -y * 0.06 } } }
    end) end)
end

-- The flap of a compartment, on a hinge along its lower edge `at`, which the code turns by `angle`. It keeps `face`,
-- the middle of its front, and `opened`.
local function flap(o)
    local w, h = table.unpack(o.size)
    local face = group { at = { 0, h / 2, -0.024 }, cupboard.fittings(w, h) }
    local part = fixed.hinge { name = o.name, at = o.at, open = o.angle, face,
        shape.box { size = { w, h, 0.024 }, on = { 0, 0, -0.012 }, color = o.color, gloss = 0.2 } }
    part.face = face
    return part
end

-- It stands against a wall, open at the front, and keeps `top`, and in `cubby` the middle of each compartment's floor.
-- `size` is { w, h, d }; `lining` is the colour of those floors, `plinth` lifts the compartments, and `cubbies` says
-- how many stand side by side. `cupboard:close(i, name, angle)` closes compartment i with a flap that the code turns
-- by `angle`, and `cupboard:rest(i, width, length, at)` stands a slanted rest in it.
cupboard.cupboard = maker({ size = { 0.9, 0.6, 0.42 }, color = palette.cedar, lining = "#8f2f3a", plinth = 0.14,
    cubbies = 1 }, function(o)
    local w, h, d = table.unpack(o.size)
    local count, plinth, dark = o.cubbies, o.plinth, color(o.color):darker(0.4)
    local top, cubby, pitch = group { at = { 0, h, 0 } }, {}, (w - 0.03) / count
    local built = { color = o.color, gloss = 0.15,
        shape.box { size = { w, plinth, d }, on = { 0, 0, 0 }, color = color(o.color):darker(0.15) },
        shape.box { size = { w + 0.03, 0.05, d + 0.03 }, on = { 0, 0, 0 }, color = dark },
        shape.box { size = { w - 0.02, h - 0.02, 0.02 }, on = { 0, 0, d / 2 - 0.012 },
            color = color(o.color):lighter(0.25), glow = 0.3 },
        shape.box { size = { w - 0.04, 0.004, d - 0.03 }, on = { 0, plinth, 0 }, bevel = 0, color = o.lining,
            glow = 0.3 },
        shape.box { size = { w + 0.06, 0.035, d + 0.05 }, on = { 0, h - 0.035, -0.015 }, color = dark }, top }
    for i = 0, count do
        built[#built + 1] = shape.box { size = { 0.03, h - 0.02, d - 0.004 }, on = { (i - count / 2) * pitch, 0, 0 } }
        if i > 0 then
            cubby[i] = group { at = { (i - (count + 1) / 2) * pitch, plinth + 0.004, 0 } }
            built[#built + 1] = cubby[i]
        end
    end

    local handles = { top = top, cubby = cubby, size = o.size }
    function handles.close(self, i, name, angle)
        local part = flap { name = name, angle = angle, size = { pitch - 0.012, h - plinth - 0.042 },
            at = { cubby[i].at[1], plinth, -d / 2 }, color = color(o.color):lighter(0.12) }
        self:add(part.frame)
        return part
    end
    -- What is added to the rest lies on its slant, facing the front.
    function handles.rest(_, i, width, length, at)
        local run, rise = length * math.cos(math.rad(SLANT)), length * math.sin(math.rad(SLANT))
        local slant = group { at = { 0, rise / 2, 0 }, rot = { 90 - SLANT, 0, 0 }, glow = 0.25 }
        cubby[i]:add(group { at = at or { 0, 0, -0.06 }, slant,
            shape.extrude { outline = { { -run / 2, 0 }, { run / 2, rise }, { run / 2, 0 } }, depth = width,
                rot = { 0, -90, 0 }, color = palette.indigo, glow = 0.3 } })
        return slant
    end
    return built, handles
end)

return cupboard
