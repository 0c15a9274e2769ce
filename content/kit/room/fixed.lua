-- The code moves things to fixed positions and angles in their parent's space. These make such parents, so that a
-- thing can stand wherever the room wants it.
local parts = require "kit.furniture.parts"

local fixed = {}

local ABOUT_FACE = { 0, 180, 0 }

-- A parent that is turned by `yaw`, and whose own `point` lies at `at`.
function fixed.frame(o)
    local rot = { 0, o.yaw or 0, 0 }
    return node { name = o.name, rot = rot, at = vec(o.at or { 0, 0, 0 }) - vec(o.point or { 0, 0, 0 }):turned(rot),
        table.unpack(o) }
end

-- A node at its hinge `at`, whose angles the code gives as seen from behind. Its parts face the front as usual, in
-- `.front`; `.frame` is what to place.
function fixed.hinge(o)
    local front = group { rot = ABOUT_FACE, table.unpack(o) }
    local hinge = node { name = o.name, rot = o.rot, front }
    hinge.front, hinge.frame = front, fixed.frame { name = o.name .. "Hinge", at = o.at, yaw = 180, hinge }
    return hinge
end

-- A node whose own axes are turned by `axes` (about one axis), holding parts that are modelled as they are seen.
-- Returns the parent to add, the node, and the group of its parts.
function fixed.turned(o)
    local front = group { rot = -vec(o.axes), table.unpack(o) }
    local part = node { name = o.name, front }
    return node { name = o.name .. "Mount", at = o.at, rot = o.axes, part }, part, front
end

local RAILS = { ["+x"] = { vec(1, 0, 0), 90 }, ["+z"] = { vec(0, 0, 1), 180 }, ["-z"] = { vec(0, 0, -1), 0 } }

-- A drawer that the code pulls `along` an axis to the point `open`, which is `travel` from where it is shut.
function fixed.drawer(o)
    local way, yaw = table.unpack(RAILS[o.along])
    local shut = vec(o.open) - way * o.travel
    local box = parts.drawer { name = "Box", size = o.size, color = o.color, lining = o.lining, knobs = o.knobs }
    local drawer = node { name = o.name, at = shut, box:set { rot = { 0, -yaw, 0 } } }
    drawer.front, drawer.inside, drawer.opened = box, box.inside, { [drawer] = { at = o.open } }
    drawer.frame = fixed.frame { name = o.name .. "Rail", at = o.at, yaw = yaw, point = shut, drawer }
    return drawer
end

return fixed
