-- Drawers and doors: the methods of a room that put a moving part's component on its node.
local messages = require "kit.room.messages"
local util = require "kit.room.util"

local mechanisms = {}

local TAGGED_AT_MOST = 8

local function parent_node(thing)
    return thing.parent:node()
end

-- Asked when the room is cooked, since the furniture may yet be moved.
local function open_position(thing, pose)
    return function()
        return parent_node(thing):to_local(thing:position(pose))
    end
end

local function same_turn(a, b)
    for _, axis in ipairs { vec(1, 0, 0), vec(0, 1, 0) } do
        if (axis:turned(a) - axis:turned(b)):length() > 1e-3 then
            return false
        end
    end
    return true
end

local function handle(room, thing, o, class, fields, traits)
    if kind(thing) ~= "node" then
        fail("a moving part must be a node, not a %s", kind(thing))
    end
    fields.m_OpenTime = o.time
    util.switch(fields, "m_OnOpenEvent", "m_EventNo", o.open_once)
    util.switch(fields, "m_OnSound", "m_SoundName", o.sound)
    local self = { node = thing, opened = traits.opened, family = traits.family,
        component = thing:add(util.component(class, fields, o)),
        open = messages.send(thing, traits.open), close = traits.close and messages.send(thing, traits.close) }
    local number
    function self.number()
        if not number then
            number = (room.tag_counts[traits.family] or 0) + 1
            if number > TAGGED_AT_MOST then
                fail("hint pages can pose only %d of this kind by number", TAGGED_AT_MOST)
            end
            room.tag_counts[traits.family] = number
            thing:set { tag = traits.family .. number }
        end
        return number
    end
    return self
end

-- The kit's furniture knows how far its own parts open.
local USUAL = { move = "pulled", turn = "opened" }

local function opened_by(change, thing, o)
    local pose, second = {}, util.list(o.second)
    pose[thing] = { [change] = o[change] or thing[USUAL[change]] or fail("this part needs `%s`", change) }
    if second[1] then
        pose[second[1]] = { [change] = second[2] or second[1][USUAL[change]] or fail "the second part lacks its way" }
    end
    return pose, second[1]
end

function mechanisms:drawer(thing, o)
    o = check_options(o or {}, "move time open_once sound class fields", "a drawer")
    local opened = opened_by("move", thing, o)
    return handle(self, thing, o, "HikidashiController",
        { Type = 3, m_MoveXYZPos = open_position(thing, opened), m_CloseTime = o.time },
        { opened = opened, family = "Hikidashi", open = "OpenHikidashi", close = "CloseHikidashi" })
end

function mechanisms:slider(thing, o)
    o = check_options(o or {}, "move time open_once second class fields", "a sliding door")
    local opened, second = opened_by("move", thing, o)
    local fields = { m_Shoji1Obj = thing, m_OpenPos1 = open_position(thing, opened), m_CloseTime = o.time }
    util.switch(fields, "m_OnDoubleShoji", "m_Shoji2Obj", second,
        "m_OpenPos2", second and open_position(second, opened))
    return handle(self, thing, o, "ShojiController", fields,
        { opened = opened, open = "OpenShoji", close = "CloseHikidashi" })
end

-- One open angle serves both the swing and the snap of a door. The two agree for a leaf that is not turned in its
-- parent (which swings about its own axes), and for one whose parent is not turned (which swings in the world).
function mechanisms:door(thing, o)
    o = check_options(o or {}, "turn time open_once sound second class fields", "a door")
    local opened, second = opened_by("turn", thing, o)
    local place, leaves = here(), { thing, second }
    local function is_local()
        local own, world = true, true
        for _, leaf in ipairs(leaves) do
            local around = parent_node(leaf):rotation()
            own, world = own and same_turn(leaf:rotation(), around), world and same_turn(around, { 0, 0, 0 })
        end
        if not (own or world) then
            fail_at(place, "both this door and the node above it are turned: put it in a node that takes its turn")
        end
        return own
    end

    local fields = { m_OnLocal = is_local, m_OnDoubleHiraki = second ~= nil }
    for i, leaf in ipairs(leaves) do
        local turn = vec(opened[leaf].turn)
        fields["m_Hiraki" .. i .. "Obj"] = leaf
        fields["m_LocalCloseAngle" .. i] = turn * -1
        fields["m_OpenAngle" .. i] = function() return is_local() and turn or leaf:rotation(opened) end
    end
    return handle(self, thing, o, "HirakiController", fields,
        { opened = opened, family = "Hiraki", open = "OpenHiraki", close = "CloseHiraki" })
end

function mechanisms:exit(thing, o)
    o = check_options(o or {}, "turn time class fields", "the exit")
    local opened = opened_by("turn", thing, o)
    return handle(self, thing, o, "LastDoor", { m_OpenAngle = function() return thing:rotation(opened) end },
        { opened = opened, open = "OpenTobira" })
end

return mechanisms
