-- The room's code moves its parts to fixed local poses. These helpers put such a part under a parent in which that
-- pose is the right one, so that everything else can be modelled in metres with its front to -z.
local _ENV = require "kit.room.words"
local fixed = require "kit.room.fixed"

local mount = {}

-- The controller's own space, in which the ghosts fly: its unit is 30 cm, and it faces the other way.
mount.UNIT = 0.3
room.root:set { at = { 0, 0.1, 0 }, rot = { 0, 180, 0 }, scale = mount.UNIT }

-- A child of the controller that stands at that place of the room, and measures in metres.
function mount.stand(name, at, yaw)
    return room:add(node { name = name, at = room.root:to_local(at), rot = { 0, (yaw or 0) - 180, 0 },
        scale = 1 / mount.UNIT })
end

-- A child of the controller whose own pose is given in the controller's space. Its parts are modelled about `place`.
function mount.loose(name, at, place, parts)
    local thing = room:add(node { name = name, at = at })
    thing.body = thing:add(group { at = thing:to_local(place:position()), scale = 1 / mount.UNIT,
        rot = { 0, vec(place:rotation()).y - 180, 0 }, parts })
    return thing
end

-- A part that lies at `at`, and has slid by `travel` when its local position is `open`. Returns what to add to the
-- furniture, and the part.
function mount.slide(name, at, open, travel, parts)
    local shut = vec(open) - vec(travel)
    local part = node { name = name, at = shut, parts }
    part.opened = { [part] = { at = open } }
    return fixed.frame { name = name .. "Rail", at = at, point = shut, part }, part
end

-- A puzzle whose pieces are put into `slots`, which lists where the code puts each. Slot `left` comes to lie at the
-- origin of `anchor`, and slot `right` `width` to the right of it. It keeps `pieces`, and in `places` where each slot
-- lies in the anchor's space.
function mount.slots(o)
    local slots = o.slots
    local line = slots[o.right] - slots[o.left]
    local turn, scale = math.deg(math.atan(line.z, line.x)), o.width / vec(line.x, 0, line.z):length()
    local function placed(point) return point:turned { 0, turn, 0 } * scale end

    local puzzle = mount.stand(o.name, o.anchor:point(-placed(slots[o.left])), vec(o.anchor:rotation()).y + turn)
    puzzle:set { scale = scale / mount.UNIT }
    puzzle.pieces, puzzle.places = {}, {}
    for i, slot in ipairs(slots) do
        puzzle.places[i] = placed(slot - slots[o.left])
        puzzle.pieces[i] = puzzle:add(node { name = o.piece_name .. i, at = slot, active = false,
            group { rot = { 0, -turn, 0 }, scale = 1 / scale, o.model(i) } })
    end
    return puzzle
end

return mount
