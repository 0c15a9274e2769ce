-- The code moves things to fixed positions and angles in their parent's space. These make such parents, so that a
-- thing can stand wherever the room wants it.
local parts = require "kit.furniture.parts"
local sight = require "kit.room.sight"
local words = require "kit.room.words"

local fixed = {}

local ABOUT_FACE = { 0, 180, 0 }

-- A parent that is turned by `yaw`, and whose own `point` lies at `at`.
function fixed.frame(o)
    local rot = { 0, o.yaw or 0, 0 }
    return node { name = o.name, rot = rot, at = vec(o.at or { 0, 0, 0 }) - vec(o.point or { 0, 0, 0 }):turned(rot),
        table.unpack(o) }
end

-- The code's own space for one thing that it moves: one `unit` is so many metres, its point `anchor` lies at `at` of
-- the thing `on`, and it is turned by `turn` against that thing. It goes under `parent`, or the controller, which
-- stand square to the room. `rig.metres {...}` holds what is modelled in metres and faces as `on` does.
function fixed.rig(o)
    local unit, turn = o.unit or 1, o.turn or 0
    local yaw = sight.heading(o.on) + turn
    local rig = (o.parent or words.room.root):add(node { name = o.name, scale = unit, rot = { 0, yaw, 0 },
        at = o.on:point(o.at or { 0, 0, 0 }) - (vec(o.anchor or { 0, 0, 0 }) * unit):turned { 0, yaw, 0 } })
    function rig.metres(parts) return group { scale = 1 / unit, rot = { 0, -turn, 0 }, parts } end
    return rig
end

-- The controller's own space, where the code's unit is no metre or its axes are not the room's: one `unit` is so many
-- metres, and it is turned by `turn` and stands at `at` in the room. Sets the controller so, and returns the means to
-- model in metres within it, and its `unit` and `turn`.
function fixed.space(o)
    local room = words.room
    local space = { unit = o.unit or 1, turn = o.turn or 0 }
    room.root:set { at = o.at, rot = { 0, space.turn, 0 }, scale = space.unit }

    -- A child of the controller that stands at that place of the room, turned by `yaw`, and measures in metres.
    function space.stand(name, at, yaw)
        return room:add(node { name = name, at = room.root:to_local(at), rot = { 0, (yaw or 0) - space.turn, 0 },
            scale = 1 / space.unit })
    end

    -- A child of the controller whose own pose is given in the controller's space. Its parts are modelled about the
    -- thing `place`, and kept in `body`.
    function space.loose(name, at, place, parts)
        local thing = room:add(node { name = name, at = at })
        thing.body = thing:add(group { at = thing:to_local(place:position()), scale = 1 / space.unit,
            rot = { 0, vec(place:rotation()).y - space.turn, 0 }, parts })
        return thing
    end

    -- A puzzle whose pieces the code puts into the slots that the C++ header `header` (a path from the calling file)
    -- lists under the name `slots`. Slot `left` comes to lie at the origin of `anchor`, and slot `right` `width` to
    -- the right of it. Piece i is named `piece_name` and i, and holds `model(i)`. It keeps `pieces`, and in `places`
    -- where each slot lies in the anchor's space.
    function space.slots(o)
        local slots = fixed.points(read_file(o.header), o.slots)
        local line = slots[o.right] - slots[o.left]
        local turn, scale = math.deg(math.atan(line.z, line.x)), o.width / vec(line.x, 0, line.z):length()
        local function placed(point) return point:turned { 0, turn, 0 } * scale end

        local puzzle = space.stand(o.name, o.anchor:point(-placed(slots[o.left])), vec(o.anchor:rotation()).y + turn)
        puzzle:set { scale = scale / space.unit }
        puzzle.pieces, puzzle.places = {}, {}
        for i, slot in ipairs(slots) do
            puzzle.places[i] = placed(slot - slots[o.left])
            puzzle.pieces[i] = puzzle:add(node { name = o.piece_name .. i, at = slot, active = false,
                group { rot = { 0, -turn, 0 }, scale = 1 / scale, o.model(i) } })
        end
        return puzzle
    end

    return space
end

-- The positions that a C++ source lists under that name, as `{{x, y, z}, ...}` of floats.
function fixed.points(source, name)
    local list = source:match(name .. "(%b{})") or fail("the code lists no positions under the name %s", name)
    local points = {}
    for x, y, z in list:gmatch "{([-%d.]+)f, ([-%d.]+)f, ([-%d.]+)f}" do
        points[#points + 1] = vec(tonumber(x), tonumber(y), tonumber(z))
    end
    return points
end

-- A node at its hinge `at`, whose angles the code gives as seen from behind. Its parts face the front as usual, in
-- `.front`; `.frame` is what to place. Where the code opens it by turning it `open` degrees about x, it is faced so
-- that a flap falls toward the player and a `lid` rises, whatever the sign of that angle, and `.opened` is that pose.
function fixed.hinge(o)
    local facing = ABOUT_FACE
    if o.open and (o.open > 0) == (o.lid == true) then
        facing = { 0, 0, 0 }
    end
    local front = group { rot = facing, table.unpack(o) }
    local hinge = node { name = o.name, rot = o.rot, front }
    hinge.front, hinge.frame = front, fixed.frame { name = o.name .. "Hinge", at = o.at, yaw = facing[2], hinge }
    hinge.opened = o.open and { [hinge] = { rot = { o.open, 0, 0 } } }
    return hinge
end

-- A node whose own axes are turned by `axes` (about one axis), holding parts that are modelled as they are seen.
-- Returns the parent to add, the node, and the group of its parts.
function fixed.turned(o)
    local front = group { rot = -vec(o.axes), table.unpack(o) }
    local part = node { name = o.name, front }
    return node { name = o.name .. "Mount", at = o.at, rot = o.axes, part }, part, front
end

-- A part that the code slides to its local position `open`, which is `travel` from where it is shut. `at` is where it
-- lies shut, in a parent turned by `yaw`; `.frame` is what to place, and `.opened` its open pose.
function fixed.slide(o)
    local shut = vec(o.open) - vec(o.travel)
    local part = node { name = o.name, at = shut, table.unpack(o) }
    part.opened = { [part] = { at = o.open } }
    part.frame = fixed.frame { name = o.name .. "Rail", at = o.at, yaw = o.yaw, point = shut, part }
    return part
end

local RAILS = { ["+x"] = { vec(1, 0, 0), 90 }, ["+z"] = { vec(0, 0, 1), 180 }, ["-z"] = { vec(0, 0, -1), 0 } }

-- A drawer that the code pulls `along` an axis to the point `open`, which is `travel` from where it is shut.
function fixed.drawer(o)
    local way, yaw = table.unpack(RAILS[o.along])
    local box = parts.drawer { name = "Box", size = o.size, color = o.color, lining = o.lining, knobs = o.knobs }
    local drawer = fixed.slide { name = o.name, at = o.at, yaw = yaw, open = o.open, travel = way * o.travel,
        box:set { rot = { 0, -yaw, 0 } } }
    drawer.front, drawer.inside = box, box.inside
    return drawer
end

return fixed
