-- What a camera row sees: where the things of the room lie on the canvas.
local util = require "kit.room.util"

local Sight = {}
Sight.__index = Sight

local sight = { Sight = Sight }

-- A box of air, for a tap area over a gap or an empty place.
function sight.region(o)
    check_options(o, "at size on", "region")
    local size = type(o.size) == "number" and vec(o.size, o.size, o.size) or vec(o.size)
    local at = vec(o.at or { 0, 0, 0 })
    return { is_region = true, on = o.on, min = at - size / 2, max = at + size / 2 }
end

-- The way that the back of a thing points, in degrees about y.
function sight.heading(thing)
    local ahead = thing:direction { 0, 0, 1 }
    return math.deg(math.atan(ahead.x, ahead.z))
end

-- The eight corners of a region or of a thing's own bounds, in the world.
local function corners(thing, pose)
    local box, space = thing, thing.on
    if kind(thing) ~= "table" then
        box, space = thing:local_bounds(pose), thing
    end
    local points = {}
    for i = 0, 7 do
        local point = vec((i & 1 == 0 and box.min or box.max).x, (i & 2 == 0 and box.min or box.max).y,
            (i & 4 == 0 and box.min or box.max).z)
        points[i + 1] = space and space:point(point, pose) or point
    end
    return points
end

local function is_point(value)
    return kind(value) == "vec" or kind(value) == "table" and type(value[1]) == "number"
end

local function things_of(value)
    return is_point(value) and { value } or util.list(value)
end

-- What is asked about counts as shown, though the scene may begin with it hidden.
local function showing(things, pose)
    local shown = {}
    for _, thing in ipairs(things) do
        if kind(thing) == "node" then
            shown[thing] = { active = true }
        end
    end
    return util.pose(pose, shown)
end

-- A view that is framed once the room is whole, under the pose of its screen.
function sight.facing(things, o)
    things, o = things_of(things), o or {}
    return {
        frame_under = function(pose, defaults)
            pose = showing(things, util.pose(pose, o.pose))
            local framed = {}
            for _, thing in ipairs(things) do
                framed[#framed + 1] = kind(thing) == "table" and thing.is_region and corners(thing, pose) or thing
            end
            return frame(framed, util.merged(defaults, o, { pose = pose }))
        end,
    }
end

-- A close view of a box of air in the space of `on`, from that thing's front, which `yaw` and `pitch` turn away from.
function sight.front_view(on, at, size, o)
    o = check_options(o or {}, "yaw pitch fov margin safe", "front_view")
    return sight.facing(sight.region { on = on, at = at, size = size }, { world = true,
        yaw = sight.heading(on) + (o.yaw or 0), pitch = o.pitch or 12, fov = o.fov or 48, margin = o.margin or 0.05,
        safe = o.safe })
end

function sight.new(room, view, pose)
    return setmetatable({ room = room, view = view, pose = util.pose(pose) }, Sight)
end

local function extremes(self, thing, pose)
    if kind(thing) ~= "table" and not is_point(thing) then
        local rect = self.view:project(thing, pose) or fail("%s is not in view", thing.name or "the thing")
        return { vec(rect.x, rect.y, 0), vec(rect.x + rect.width, rect.y + rect.height, 0) }
    end
    local points = {}
    for i, point in ipairs(is_point(thing) and { thing } or corners(thing, pose)) do
        points[i] = self.view:project_point(point)
        if not points[i] or points[i].z <= 0 then
            fail "the place is behind the camera"
        end
    end
    return points
end

-- { x, y, w, h }: the centre and the size of the rectangle round the things. They read by number or by name.
function Sight:rect(things, pose)
    things = things_of(things)
    if #things == 0 then
        fail "there is no thing here to find on the screen"
    end
    pose = showing(things, util.pose(self.pose, pose))
    local left, right, bottom, top = math.huge, -math.huge, math.huge, -math.huge
    for _, thing in ipairs(things) do
        for _, point in ipairs(extremes(self, thing, pose)) do
            left, right = math.min(left, point.x), math.max(right, point.x)
            bottom, top = math.min(bottom, point.y), math.max(top, point.y)
        end
    end
    local x, y, w, h = (left + right) / 2, (bottom + top) / 2, right - left, top - bottom
    return { x, y, w, h, x = x, y = y, w = w, h = h }
end

function Sight:point(thing, pose)
    local rect = self:rect(thing, pose)
    return rect.x, rect.y
end

-- What a tap area says that it stands over, for the walkthrough and the room check: for each thing the path of its
-- node and, unless it is all of that node, "|" and its box in the node's space; joined by ";".
function sight.subject(room, things)
    local parts = {}
    for _, thing in ipairs(things_of(things)) do
        if kind(thing) == "node" then
            parts[#parts + 1] = room:path(thing)
        elseif not is_point(thing) then
            local holder = kind(thing) == "table" and (thing.on or room.root) or thing
            local owner, low, high = holder:node(), { math.huge, math.huge, math.huge }, {}
            for _, corner in ipairs(corners(thing)) do
                local point = owner:to_local(corner)
                for axis, value in ipairs { point.x, point.y, point.z } do
                    low[axis], high[axis] = math.min(low[axis], value), math.max(high[axis] or value, value)
                end
            end
            parts[#parts + 1] = ("%s|%.3f %.3f %.3f %.3f %.3f %.3f"):format(room:path(owner), low[1], low[2], low[3],
                table.unpack(high))
        end
    end
    return table.concat(parts, ";")
end

return sight
