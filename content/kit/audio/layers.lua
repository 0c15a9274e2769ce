-- The layers that cook can play, and ways to arrange them in time.

local instruments = require "kit.audio.instruments"
local notation = require "kit.audio.notation"

local layers = {}

local function copy(source)
    local result = {}
    for key, value in pairs(source) do
        result[key] = value
    end
    return result
end

local function synthesized(kind, own_options)
    return function(options)
        check_options(options, "at gain length attack shape tremolo rough band q resonances lowpass highpass "
            .. own_options, "sound." .. kind)
        if not options.length or (kind ~= "noise" and not options.freq) then
            fail("sound.%s needs a length%s", kind, kind == "noise" and "" or " and a freq")
        end
        local layer = copy(options)
        layer.kind = kind
        return layer
    end
end

layers.tone = synthesized("tone", "freq vibrato harmonics")
layers.pulses = synthesized("pulses", "freq vibrato jitter")
layers.noise = synthesized("noise", "")

function layers.notes(options)
    check_options(options, "at gain bar ring reverb", "sound.notes")
    local layer = instruments.layer(options[1])
    layer.at, layer.gain, layer.reverb = options.at, options.gain, options.reverb or 0.4
    local bar, voice = options.bar or 0.5, notation.voice {}
    for _, event in ipairs(notation.read(options[2])) do
        for _, key in ipairs(voice(event.text)) do
            local length = event.length * bar + (options.ring or 0)
            table.insert(layer.notes, { event.start * bar, length, key, event.strength })
        end
    end
    return layer
end

-- One flat list of the layers and lists of layers in `group`, all moved by its `at` and scaled by its `gain`.
function layers.mix(group)
    check_options(group, "at gain", "sound.mix")
    local flat = {}
    for _, item in ipairs(group) do
        for _, source in ipairs(item.kind and { item } or layers.mix(item)) do
            local layer = copy(source)
            layer.at = (layer.at or 0) + (group.at or 0)
            layer.gain = (layer.gain or 1) * (group.gain or 1)
            table.insert(flat, layer)
        end
    end
    return flat
end

-- Plays what is in the list part at each of `times`.
function layers.each(options)
    check_options(options, "times gain", "sound.each")
    local all = { gain = options.gain }
    for _, time in ipairs(options.times) do
        table.insert(all, { at = time, table.unpack(options) })
    end
    return layers.mix(all)
end

-- Plays `count` grains at random over `length`. Each is made by a function of a random generator and its place, 0 to 1.
function layers.scatter(options)
    check_options(options, "at gain count length fade seed", "sound.scatter")
    local r, all = random(options.seed or 1), { at = options.at, gain = options.gain }
    for i = 1, options.count do
        local place = (i - r()) / options.count
        local gain = r(0.35, 1) * (1 - place * (options.fade or 0))
        table.insert(all, { at = place * options.length, gain = gain, options[1](r, place) })
    end
    return layers.mix(all)
end

return layers
