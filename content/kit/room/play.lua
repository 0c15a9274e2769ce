-- The actions and conditions of a walkthrough: plain data, which tools/playtest plays.
local util = require "kit.room.util"

local play = {}

local function action(name, fields)
    return util.merged(fields, { op = name, place = here() })
end

local function given(value, what)
    return value or fail("%s is missing here", what)
end

function play.go(...)
    return action("go", { screens = { given(..., "a screen"), select(2, ...) } })
end

function play.tap(area, times)
    return action("tap", { area = given(area, "a tap area"), times = times or 1 })
end

function play.hold(item)
    return action("hold", { item = item })
end

function play.zoom(item, o)
    check_options(o or {}, "with taps", "zoom")
    return action("zoom", util.merged({ item = given(item, "an item"), taps = o and o.with and 1 or 0 }, o))
end

function play.revisit()
    return action "revisit"
end

function play.swap_into(areas, wanted, key)
    if #areas ~= #wanted then
        fail("swap_into has %d tap areas for %d places", #areas, #wanted)
    end
    return action("swap", { areas = areas, wanted = wanted, key = key })
end

function play.when(condition, actions)
    return action("when", { condition = condition, actions = util.list(actions) })
end

function play.unless(condition, actions)
    return play.when(play.no(condition), actions)
end

function play.repeat_until(condition, actions)
    return action("repeat", { condition = condition, actions = util.list(actions) })
end

function play.tap_until(area, condition)
    return play.repeat_until(condition, play.tap(area))
end

function play.wait(what)
    return action("wait", type(what) == "number" and { seconds = what } or { condition = what })
end

function play.happened(event)
    return { op = "event", event = given(event, "an event") }
end

function play.on_screen(screen)
    return { op = "screen", screen = given(screen, "a screen") }
end

function play.can_tap(area)
    return { op = "can_tap", area = given(area, "a tap area") }
end

function play.has(item)
    return { op = "has", item = given(item, "an item") }
end

function play.placed(item)
    return { op = "placed", item = given(item, "an item") }
end

function play.entry(index, value)
    return { op = "entry", at = index, value = given(value, "a value") }
end

function play.stored(key, value, o)
    check_options(o or {}, "at width default", "stored")
    return util.merged({ op = "stored", key = key, value = tostring(given(value, "a value")) }, o)
end

function play.posed(thing, o)
    check_options(o, "at rot active", "posed")
    local function triple(value)
        local v = value and vec(value)
        return v and { v.x, v.y, v.z }
    end
    local rot = type(o.rot) == "number" and { 0, 0, o.rot } or o.rot
    return { op = "posed", node = given(thing, "a node"), at = triple(o.at), rot = triple(rot), active = o.active }
end

function play.no(condition)
    return { op = "no", conditions = { given(condition, "a condition") } }
end

-- These two pass over `nil` and `false`.
for _, name in ipairs { "all", "any" } do
    play[name] = function(...)
        local conditions = {}
        for i = 1, select("#", ...) do
            conditions[#conditions + 1] = select(i, ...) or nil
        end
        return { op = name, conditions = conditions }
    end
end

return play
