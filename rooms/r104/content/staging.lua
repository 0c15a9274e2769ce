-- What the places are built and shown with.
local _ENV = require "kit.room.words"

local staging = {}

local SLANT = 42

-- The way that the back of a thing points, in degrees about y.
function staging.heading(thing)
    local ahead = thing:direction { 0, 0, 1 }
    return math.deg(math.atan(ahead.x, ahead.z))
end

-- The code moves its parts in units and from origins of its own. This is a node that provides such a space: one `unit`
-- is so many metres, its point `anchor` lies at `at` of the thing `on`, and it is turned by `turn` against that thing.
-- `rig.metres {...}` holds what is modelled in metres and faces as `on` does.
function staging.rig(o)
    local unit, turn = o.unit or 1, o.turn or 0
    local yaw = staging.heading(o.on) + turn
    local rig = (o.parent or room.root):add(node { name = o.name, scale = unit, rot = { 0, yaw, 0 },
        at = o.on:point(o.at or { 0, 0, 0 }) - (vec(o.anchor or { 0, 0, 0 }) * unit):turned { 0, yaw, 0 } })
    function rig.metres(parts) return group { scale = 1 / unit, rot = { 0, -turn, 0 }, parts } end
    return rig
end

-- A part on a hinge along x, which the code turns by `angle`. It is mounted so that a flap falls toward the player and
-- a `lid` rises, whatever the sign of that angle. `opened` is its open pose.
function staging.hinged(parent, o)
    local turn = { 0, (o.angle > 0) == (o.lid == true) and 0 or 180, 0 }
    local part = node { name = o.name, group { rot = turn, table.unpack(o) } }
    parent:add(node { name = o.name .. "Hinge", at = o.at, rot = turn, part })
    part.opened = { [part] = { rot = { o.angle, 0, 0 } } }
    return part
end

-- Iron corners for a front of that size, about its middle.
function staging.fittings(w, h)
    return both(function(x) return both(function(y)
        return shape.extrude { depth = 0.006, bevel = 0, at = { x * w / 2, y * h / 2, 0 },
            material = japan.palette.iron,
            outline = { { 0, 0 }, { -x * 0.06, 0 }, { -x * 0.022, -y * 0.022 }, { 0, -y * 0.06 } } }
    end) end)
end

-- The flap of a cubby: `at` is the middle of its lower edge. `face` is the middle of its front.
function staging.flap(parent, o)
    local w, h = table.unpack(o.size)
    local face = group { at = { 0, h / 2, -0.024 }, staging.fittings(w, h) }
    local flap = staging.hinged(parent, { name = o.name, at = o.at, angle = o.angle, face,
        shape.box { size = { w, h, 0.024 }, on = { 0, 0, -0.012 }, color = o.color, gloss = 0.2 } })
    flap.face = face
    return flap
end

-- A cupboard against a wall, open at the front. It keeps `top`, and `cubby`: the middle of each compartment's floor.
-- `size` is { w, h, d }; `lining` is the colour of those floors, `plinth` lifts the compartments, and `cubbies` says
-- how many stand side by side.
function staging.cupboard(parent, o)
    local w, h, d = table.unpack(o.size)
    local count, plinth, dark = o.cubbies or 1, o.plinth or 0.14, color(o.color):darker(0.4)
    local cupboard = parent:add(group { at = o.at, rot = o.rot, color = o.color, gloss = 0.15,
        shape.box { size = { w, plinth, d }, on = { 0, 0, 0 }, color = color(o.color):darker(0.15) },
        shape.box { size = { w + 0.03, 0.05, d + 0.03 }, on = { 0, 0, 0 }, color = dark },
        shape.box { size = { w - 0.02, h - 0.02, 0.02 }, on = { 0, 0, d / 2 - 0.012 },
            color = color(o.color):lighter(0.25),
            glow = 0.3 },
        shape.box { size = { w - 0.04, 0.004, d - 0.03 }, on = { 0, plinth, 0 }, bevel = 0,
            color = o.lining or "#8f2f3a", glow = 0.3 },
        shape.box { size = { w + 0.06, 0.035, d + 0.05 }, on = { 0, h - 0.035, -0.015 }, color = dark } })
    cupboard.top, cupboard.cubby, cupboard.size = cupboard:add(group { at = { 0, h, 0 } }), {}, o.size
    local pitch = (w - 0.03) / count
    for i = 0, count do
        cupboard:add(shape.box { size = { 0.03, h - 0.02, d - 0.004 }, on = { (i - count / 2) * pitch, 0, 0 } })
        cupboard.cubby[i] = i > 0 and cupboard:add(group { at = { (i - (count + 1) / 2) * pitch, plinth + 0.004,
            0 } }) or nil
    end
    -- Closes compartment i with a flap that the code turns by `angle`.
    function cupboard.close(i, name, angle)
        return staging.flap(cupboard, { name = name, angle = angle, size = { pitch - 0.012, h - plinth - 0.042 },
            at = { cupboard.cubby[i].at[1], plinth, -d / 2 }, color = color(o.color):lighter(0.12) })
    end
    return cupboard
end

-- A box that is open at the top, standing on y = 0.
function staging.box(size, tint, lining)
    local w, h, d = table.unpack(size)
    return group { color = tint, gloss = 0.25,
        shape.box { size = { w - 0.02, h * 0.55, d - 0.02 }, on = { 0, 0, 0 }, color = lining, gloss = 0 },
        both(function(side) return {
            shape.box { size = { w, h, 0.02 }, on = { 0, 0, side * (d / 2 - 0.01) } },
            shape.box { size = { 0.02, h, d - 0.01 }, on = { side * (w / 2 - 0.01), 0, 0 } },
        } end) }
end

-- A slanted rest on the floor of a compartment. What is added to the result lies on the slant, facing the front.
function staging.rest(cubby, width, length, at)
    local run, rise = length * math.cos(math.rad(SLANT)), length * math.sin(math.rad(SLANT))
    local slant = group { at = { 0, rise / 2, 0 }, rot = { 90 - SLANT, 0, 0 }, glow = 0.25 }
    cubby:add(group { at = at or { 0, 0, -0.06 }, slant,
        shape.extrude { outline = { { -run / 2, 0 }, { run / 2, rise }, { run / 2, 0 } }, depth = width,
            rot = { 0, -90, 0 }, color = japan.palette.indigo, glow = 0.3 } })
    return slant
end

-- A picture lying face up.
function staging.flat(picture, size, at)
    return shape.decal { picture = picture, size = size, at = at, rot = { 90, 0, 0 } }
end

-- A view of a box of air in the space of `on`, from that thing's front.
function staging.view(on, at, size, o)
    o = o or {}
    return facing(region { on = on, at = at, size = size }, { world = true, yaw = staging.heading(on) + (o.yaw or 0),
        pitch = o.pitch or 12, fov = o.fov or 48, margin = o.margin or 0.05, safe = o.safe })
end

-- A view into the compartment of a cupboard, `width` metres across.
function staging.inside(cubby, width)
    return staging.view(cubby, { 0, 0.13, -0.2 }, { width, 0.4, 0.1 }, { pitch = 20, fov = 52 })
end

-- The kit's own view of a lock would stand behind the table.
function staging.lock_view(the_lock)
    return facing(the_lock.model,
        { fov = 62, margin = 0.08, safe = { left = -300, right = 300, bottom = -220, top = 380 } })
end

-- A camera placed in the space of `on`.
function staging.eye(on, at, look, fov)
    return camera { at = on:point(at), look = on:point(look), fov = fov }
end

-- Walkthrough actions for the room's own units, whose three places take items and give them back.
local function button(i) return "GrpButtonObj/Button" .. i end
function staging.clear_places(empty)
    return { hold(), times(3, function(i) return unless(entry(i, empty), tap(button(i))) end) }
end
function staging.put(what, i, count) return { hold(what), tap(button(i), count) } end

return staging
