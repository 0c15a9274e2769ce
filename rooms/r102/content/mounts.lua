-- The controller moves things to fixed places and about fixed axes. These parents make that suit the furniture.
local mounts = {}

-- A node in whose space the point `origin` lies at `at`.
function mounts.space(o)
    local rot = o.rot or { 0, 0, 0 }
    return node { name = o.name, rot = rot, at = vec(o.at or { 0, 0, 0 }) - vec(o.origin):turned(rot), table.unpack(o) }
end

-- A node whose own axes are turned by `axes` (about one axis), holding parts that are modelled as they are seen.
-- Returns the parent to add, the node, and the group of its parts.
function mounts.turned(o)
    local parts = group { rot = -vec(o.axes), table.unpack(o) }
    local part = node { name = o.name, parts }
    return node { name = o.name .. "Mount", at = o.at, rot = o.axes, part }, part, parts
end

return mounts
