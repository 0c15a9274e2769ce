-- Turns a list of beats into an animation state.
--
-- A pose is a table of channels, each a number or a vector, or a function of the pose and the time that gives one: so
-- a hand can follow the thing that it holds. A beat is { seconds, channel = value, ... }: those channels ease to their
-- values and the others stay. With `hop = height`, the channels named "..._at" travel in an arc. Between two beats,
-- a string is an operation to call at that moment, and a node is a voice that speaks.
local _ENV = require "kit.room.words"
local util = require "kit.room.util"

local puppet = {}

local SAMPLES_PER_SECOND = 16

local function value_of(given, pose, time)
    local value = given
    if type(given) == "function" then
        value = given(pose, time)
    end
    return kind(value) == "table" and vec(value) or value
end

-- The pose at `share` of a beat. A channel is worked out when it is first read.
local function pose_at(from, beat, share, time)
    local eased = share * share * (3 - 2 * share)
    return setmetatable({}, { __index = function(pose, name)
        local value = value_of(from[name], pose, time)
        if beat[name] then
            value = value + (value_of(beat[name], pose, time) - value) * eased
            if beat.hop and name:match "_at$" then
                value = value + vec(0, beat.hop * 4 * eased * (1 - eased), 0)
            end
        end
        pose[name] = value
        return value
    end })
end

-- Short numbers keep the bundle small.
local function rounded(value)
    local function round(number) return math.floor(number * 2048 + 0.5) / 2048 end
    return vec(round(value.x), round(value.y), round(value.z))
end

local function same(a, b) return (a - b):length() == 0 end

-- Keys by time, without those that only repeat both neighbours.
local function thinned(samples)
    local keys = {}
    for i, sample in ipairs(samples) do
        local before, after = samples[i - 1], samples[i + 1] or sample
        if not (before and same(before.value, sample.value) and same(after.value, sample.value)) then
            keys[sample.time] = sample.value
        end
    end
    return keys
end

-- A turn about y goes on from the last sample, and never the long way round.
local function unwound(turn, last)
    return last and vec(turn.x, last.y + (turn.y - last.y + 180) % 360 - 180, turn.z) or turn
end

-- `strings(pose, set)` calls set(node, "position", "rotation", "scale" or "active", value) for every moving part.
-- `o` holds the state's name, its beats and its options. Returns the state, and the pose in which it ends.
function puppet.state(strings, from, o)
    local state, tracks, found = { o[1], loop = o.loop, next = o.next, blend = o.blend }, {}, {}
    local function sample(pose, time)
        strings(pose, function(part, property, value)
            found[part] = found[part] or {}
            if not found[part][property] then
                found[part][property] = { part = part, property = property }
                tracks[#tracks + 1] = found[part][property]
            end
            local track = found[part][property]
            if property == "active" then
                value = vec(value and 1 or 0, 0, 0)
            elseif property == "rotation" then
                value = unwound(vec(value), track[1] and track[#track].value)
            end
            track[#track + 1] = { time = time, value = rounded(value) }
        end)
    end

    local now = 0
    sample(pose_at(from, {}, 0, 0), 0)
    for _, beat in ipairs { table.unpack(o, 2) } do
        if type(beat) == "string" then
            state[#state + 1] = anim.event(now, beat)
        elseif kind(beat) == "node" then
            state[#state + 1] = anim.event(now, "Say", beat)
        else
            local count = math.ceil(beat[1] * SAMPLES_PER_SECOND)
            for i = 1, count do
                local time = now + beat[1] * i / count
                sample(pose_at(from, beat, i / count, time), time)
            end
            from, now = util.merged(from, beat), now + beat[1]
        end
    end

    for _, track in ipairs(tracks) do
        local keys = thinned(track)
        if track.property == "active" then
            for time, value in pairs(keys) do keys[time] = value.x == 1 end
        end
        state[#state + 1] = anim[track.property](track.part, keys, track.property ~= "active" and "linear" or nil)
    end
    state.length = now
    return anim.state(state), from
end

local OPTION = { position = "at", rotation = "rot", scale = "scale", active = "active" }

-- The options of each part in a pose, as views and pictures take them.
function puppet.still(strings, pose)
    local parts = {}
    strings(pose_at(pose, {}, 0, 0), function(part, property, value)
        parts[part] = parts[part] or {}
        parts[part][OPTION[property]] = value
    end)
    return parts
end

return puppet
