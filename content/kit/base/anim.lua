-- Writes the fields of an Animator or a Cutscene.
local bake = require "kit.base.bake"
local errors = require "kit.base.errors"
local things = require "kit.base.things"
local vectors = require "kit.base.vec"

local anim = {}

local Piece = { kind = "piece of animation" }

-- Something for the list `into` of a state or a cut-scene, that lasts until `ends`.
local function piece(into, ends, record)
    return setmetatable({ into = into, ends = ends, record = record }, Piece)
end

-- `read` makes a key's value a vector; `relative(value, at, rot, scale)` then applies it to the node's own pose.
local function track(property, read, relative)
    return function(target, values, curve)
        if kind(target) ~= "node" and (relative or type(target) ~= "string") then
            fail("only a node can be animated, not a %s", kind(target))
        end
        local keys = {}
        for time, value in pairs(values) do
            if type(time) ~= "number" then
                fail("keys are given as { [time] = value }, but '%s' is no time", tostring(time))
            end
            local given = read(value)
            keys[#keys + 1] = { time = time,
                value = relative and function() return relative(given, bake.pose_as_cooked(target)) end or given }
        end
        local last = keys[#keys] or fail("a track needs a key")
        curve = curve or property == "active" and "step" or nil
        return piece("tracks", last.time, { path = target, property = property, curve = curve, keys = keys })
    end
end

anim.position = track("position", vectors.spread)
anim.rotation = track("rotation", things.euler)
anim.scale = track("scale", things.scale)
anim.active = track("active", function(shown) return vec(shown and shown ~= 0 and 1 or 0, 0) end)
anim.move = track("position", vectors.spread, function(by, at) return at + by end)
anim.turn = track("rotation", things.euler, function(by, _, rot) return rot + by end)
anim.grow = track("scale", things.scale, function(by, _, _, scale) return scale * by end)

function anim.wave(value, period, cycles)
    value = type(value) == "number" and value or vec(value)
    local keys = {}
    for half = 0, 2 * (cycles or 1) do
        keys[half * period / 2] = half % 2 == 0 and -value or value
    end
    return keys
end

function anim.event(time, operation, receiver)
    return piece("events", time, { time = time, message = registry.check_operation(operation), path = receiver })
end

function anim.cue(time, actor, state)
    return piece("cues", time, { time = time, path = actor, state = state })
end

function anim.show(from, to, target)
    return piece("shows", to, { from = from, to = to, path = target })
end

function anim.code(from, to, asset)
    return piece("codeClips", to, { from = from, to = to, asset = asset })
end

-- Deals the pieces of a list, and of the lists in it, out to the lists of `into`. Returns when the last one ends.
local function deal(list, first, into)
    local ends = 0
    for i = first, things.last_index(list) do
        local item = list[i]
        if kind(item) == "table" then
            ends = math.max(ends, deal(item, 1, into))
        elseif getmetatable(item) == Piece and into[item.into] then
            table.insert(into[item.into], item.record)
            ends = math.max(ends, item.ends)
        elseif item then
            fail("this %s does not belong here", kind(item))
        end
    end
    return ends
end

local function fill_clip(clip, o, first)
    local ends = deal(o, first, clip)
    clip.length, clip.loop = o.length or ends, o.loop
    table.sort(clip.events, function(a, b) return a.time < b.time end)
    return clip
end

local function name_of(o, what)
    return type(o[1]) == "string" and o[1] or fail("a %s begins with its name", what)
end

function anim.state(o)
    check_options(o, "length loop next blend", "state")
    local state = { name = name_of(o, "state"), next = o.next, blend = o.blend, tracks = {}, events = {} }
    return piece("states", 0, fill_clip(state, o, 2))
end

function anim.trigger(o)
    local name = name_of(check_options(o, "from to", "trigger"), "trigger")
    local from = type(o.from) == "string" and { o.from } or o.from
    return piece("triggers", 0, { name = name, from = from, to = o.to or name })
end

function anim.animator(o)
    check_options(o, "speed enabled", "animator")
    local fields = { states = {}, triggers = {}, speed = o.speed, enabled = o.enabled }
    deal(o, 1, fields)
    return C.Animator(fields)
end

function anim.cutscene(o)
    check_options(o, "length loop", "cutscene")
    return C.Cutscene(fill_clip({ tracks = {}, events = {}, cues = {}, shows = {}, codeClips = {} }, o, 1))
end

return { globals = { anim = errors.strict(anim, "animation helper") } }
