-- The methods of a room that give its code the rows `Slide`, `Hinge` and `Pose` (core/common/pose.h), with which it
-- stands its moving parts open or shut and opens them. Each is read from the pose that the screens show, so that its
-- numbers are written once:
--
--   the.lid_open = { [lid] = { rot = { -110, 0, 0 } } }
--   room:bind { m_LidObj = room:hinge_row(lid, the.lid_open), m_DrawerObj = room:slide_row(drawer, drawer.opened) }
local bake = require "kit.base.bake"
local matrix = require "kit.base.matrix"
local things = require "kit.base.things"

local poses = {}

local AXES = { "x", "y", "z" }

local function change_of(thing, pose, allowed, what)
    if kind(thing) ~= "node" then
        fail("a %s must be a node, not a %s", what, kind(thing))
    end
    local change = pose and pose[thing] or fail("the pose says nothing of this %s", what)
    return check_options(change, allowed, what)
end

-- The thing's pose as the game has it, shut and open; the groups above it must not turn it.
local function as_cooked(thing, open)
    local at, rot, _, placed = bake.pose_as_cooked(thing)
    for i = 1, 9 do
        if placed[i] ~= matrix.IDENTITY[i] then
            fail "a group above this part turns or scales it: put it straight in a node, as kit.room.fixed does"
        end
    end
    local open_at, open_rot = bake.pose_as_cooked(thing, { [thing] = open })
    return at, rot, open_at, open_rot
end

-- A part that slides along one axis: the pose gives its place open, by `at` or `move`.
function poses:slide_row(thing, pose)
    local change = change_of(thing, pose, "at move", "slide")
    local shut, _, open = as_cooked(thing, change)
    local axis
    for i, name in ipairs(AXES) do
        if shut[i] ~= open[i] then
            axis = not axis and name or fail "this part moves along more than one axis: it is no slide"
        end
    end
    axis = axis or fail "the pose leaves this part where it is"
    return { node = thing, axis = axis, shut = shut[axis], open = open[axis] }
end

-- A part that turns about its own axes: the pose gives its angles open, by `rot`, or by `turn` if it stands unturned.
function poses:hinge_row(thing, pose)
    local change = change_of(thing, pose, "rot turn", "hinge")
    if change.turn then
        if vec(thing.rot):length() > 0 then
            fail "`turn` adds to angles that this part already has: give its angles open with `rot`"
        end
        change = { rot = change.turn }
    end
    local _, shut, _, open = as_cooked(thing, { rot = things.euler(change.rot) })
    return { node = thing, shut = shut, open = open }
end

-- Any pose of one part, as the code's `Pose`, in its parent node's space: what the pose leaves out stays as it is.
function poses:pose_row(thing, pose)
    local change = change_of(thing, pose, "at rot scale active move turn", "part")
    local at, rot, scale = bake.pose_as_cooked(thing, { [thing] = change })
    return { position = (change.at or change.move) and at or nil, euler = (change.rot or change.turn) and rot or nil,
        scale = change.scale and scale or nil, shown = change.active }
end

return poses
