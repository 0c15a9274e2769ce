-- Where things are: in the world, and in their tree.
local errors = require "kit.base.errors"
local matrix = require "kit.base.matrix"
local native = require "native"
local things = require "kit.base.things"

local spatial = {}
local methods = things.methods

local NO_CHANGE = {}

local function change_of(thing, pose)
    local change = pose and pose[thing]
    return change and check_options(change, "at rot scale active move turn", "pose") or NO_CHANGE
end

-- Position, rotation and scale within its parent.
function spatial.local_pose(thing, pose)
    local change = change_of(thing, pose)
    local at, rot = change.at and vec(change.at) or thing.at, change.rot and things.euler(change.rot) or thing.rot
    if change.turn then
        rot = select(2, matrix.split(matrix.times(matrix.turn(rot), matrix.turn(things.euler(change.turn)))))
    end
    return change.move and at + change.move or at, rot, change.scale and things.scale(change.scale) or thing.scale
end

function spatial.local_matrix(thing, pose)
    return matrix.pose(spatial.local_pose(thing, pose))
end

function spatial.is_active(thing, pose)
    local active = change_of(thing, pose).active
    return active or (active == nil and thing.active ~= false)
end

local function parent_of(thing)
    if thing.other_parent then
        fail("the %s is in both the %s and the %s, so it has no one place; clone it", tostring(thing),
            tostring(thing.parent), tostring(thing.other_parent))
    end
    return thing.parent
end

function spatial.world_matrix(thing, pose)
    local own, parent = spatial.local_matrix(thing, pose), parent_of(thing)
    return parent and matrix.times(spatial.world_matrix(parent, pose), own) or own
end

local function add_parts(parts, thing, placed, pose)
    if thing.geometry then
        parts[#parts + 1] = { shape = thing.geometry, matrix = placed }
    end
    local below = thing.children
    local renderer = thing.components[1] and thing:get "MeshRenderer"
    if renderer and things.is_thing(renderer.mesh) then
        below = { renderer.mesh, table.unpack(below) }
    end
    for _, child in ipairs(below) do
        if spatial.is_active(child, pose) then
            add_parts(parts, child, matrix.times(placed, spatial.local_matrix(child, pose)), pose)
        end
    end
    return parts
end

-- The shapes that show at and below a thing which stands at `placed`; with none, the point where it stands.
function spatial.parts_at(thing, placed, pose)
    local parts = add_parts({}, thing, placed, pose)
    return parts[1] and parts or { { matrix = placed } }
end

-- The same in the world, for a thing, a point, or a list of either.
function spatial.world_parts(subject, pose)
    if things.is_thing(subject) then
        return spatial.parts_at(subject, spatial.world_matrix(subject, pose), pose)
    elseif type(subject) ~= "table" or subject[1] == nil then
        fail("a thing, a point or a list of them is needed, not %s", subject and "this " .. kind(subject) or "nothing")
    elseif type(subject[1]) == "number" then
        return { { matrix = matrix.move(vec(subject)) } }
    end
    local parts = {}
    for _, each in ipairs(subject) do
        local more = spatial.world_parts(each, pose)
        table.move(more, 1, #more, #parts + 1, parts)
    end
    return parts
end

function spatial.bounds_of(parts)
    local corners = native.bounds(parts)
    local min, max = vec(corners[1]), vec(corners[2])
    return { min = min, max = max, center = (min + max) / 2, size = max - min }
end

function things.standing_on(thing, point)
    local unmoved = matrix.pose({ 0, 0, 0 }, thing.rot, thing.scale)
    return point - { 0, spatial.bounds_of(spatial.parts_at(thing, unmoved)).min.y, 0 }
end

function methods.bounds(thing, pose)
    return spatial.bounds_of(spatial.world_parts(thing, pose))
end

function methods.local_bounds(thing, pose)
    return spatial.bounds_of(spatial.parts_at(thing, matrix.IDENTITY, pose))
end

function methods.point(thing, point, pose)
    return vec(matrix.point(spatial.world_matrix(thing, pose), vec(point)))
end

function methods.position(thing, pose)
    return thing:point({ 0, 0, 0 }, pose)
end

function methods.direction(thing, direction, pose)
    return (thing:point(direction, pose) - thing:position(pose)):unit() * vec(direction):length()
end

function methods.rotation(thing, pose)
    return (select(2, matrix.split(spatial.world_matrix(thing, pose))))
end

function methods.to_local(thing, point, pose)
    return matrix.point_before(spatial.world_matrix(thing, pose), point)
end

function methods.node(thing)
    return kind(thing) == "node" and thing or parent_of(thing) and thing.parent:node()
end

local function node_above(thing)
    return parent_of(thing) and thing.parent:node()
end

-- `above(node)` gives a node's parent node. Without `from`, the path starts below the root.
function spatial.path(from, to, above)
    local depth_in_from, depth = {}, 0
    while from do
        depth_in_from[from], depth, from = depth, depth + 1, above(from)
    end
    local names = {}
    while not depth_in_from[to] and (depth > 0 or above(to)) do
        table.insert(names, 1, to.name or fail("the %s needs a name to be on a path", tostring(to)))
        to = above(to) or fail("the %s is in another tree", tostring(to))
    end
    for _ = 1, depth_in_from[to] or 0 do
        table.insert(names, 1, "..")
    end
    return table.concat(names, "/")
end

function methods.path(thing, from)
    return spatial.path(from and from:node(), thing:node() or fail("the %s is in no node", tostring(thing)), node_above)
end

-- By name: its child nodes, and its own groups and shapes where no node has their name.
local function members_of(thing, members)
    for _, child in ipairs(thing.children) do
        local known = members[child.name or false]
        if child.name and (not known or (kind(known) ~= "node" and kind(child) == "node")) then
            members[child.name] = child
        end
        if kind(child) == "group" then
            members_of(child, members)
        end
    end
    return members
end

local function follow(thing, path, on_missing)
    for name in path:gmatch "[^/]+" do
        local members = name == ".." and { [".."] = node_above(thing) } or members_of(thing, {})
        if not members[name] then
            return on_missing(name, members, "child of the " .. tostring(thing) .. ":")
        end
        thing = members[name]
    end
    return thing
end

function methods.find(thing, path)
    return follow(thing, path, check_name)
end

function methods.try_find(thing, path)
    return follow(thing, path, function() return nil end)
end

errors.public(methods)
spatial.globals = {}
return spatial
