-- Everyday noises, built from layers. Each takes `at`, `gain` and the options whose defaults are listed with it.

local layers = require "kit.audio.layers"
local tone, noise, pulses = layers.tone, layers.noise, layers.pulses

local foley = {}

local function define(name, defaults, make)
    local names = "at gain"
    for option in pairs(defaults) do
        names = names .. " " .. option
    end
    foley[name] = function(options)
        check_options(options, names, "sound." .. name)
        local filled = setmetatable({}, { __index = function(_, key) return options[key] or defaults[key] end })
        return layers.mix { at = options.at, gain = options.gain, make(filled) }
    end
end

local function scaled(numbers, factor)
    local result = {}
    for i, number in ipairs(numbers) do
        result[i] = number * factor
    end
    return result
end

-- A struck body rings in a few modes at these ratios of its pitch; each is `fall` times as strong and long as the last.
local BODIES = {
    knock = { pitch = 320, length = 0.14, modes = { 1, 1.58, 2.31, 3.4, 4.9 }, fall = 0.75, contact = 0.6 },
    click = { pitch = 1900, length = 0.035, modes = { 1, 1.47, 2.2 }, fall = 0.8, contact = 1.2 },
    thud = { pitch = 130, length = 0.2, modes = { 1, 1.9, 2.9 }, fall = 0.65, contact = 0.35 },
    clank = { pitch = 900, length = 0.3, modes = { 1, 1.41, 2.13, 2.76, 3.9, 5.4 }, fall = 0.82, contact = 0.7 },
    clink = { pitch = 2600, length = 0.35, modes = { 1, 2.32, 4.25 }, fall = 0.5, contact = 0.2 },
    bell = { pitch = 1320, length = 1.2, modes = { 1, 2, 3.01, 4.2 }, fall = 0.4, contact = 0.03 },
}

for name, body in pairs(BODIES) do
    define(name, { pitch = body.pitch, length = body.length }, function(o)
        local modes = { noise { length = 0.025, band = math.min(o.pitch * 4, 5000), q = 0.7, gain = body.contact } }
        for i, ratio in ipairs(body.modes) do
            local share = body.fall ^ (i - 1)
            table.insert(modes, tone { freq = o.pitch * ratio, length = o.length * math.sqrt(share), gain = share })
        end
        return { gain = 0.4, modes }
    end)
end

-- A catch that slips and snaps home.
define("latch", { pitch = 1500 }, function(o)
    return {
        foley.click { pitch = o.pitch * 1.35, gain = 0.55 },
        foley.clank { at = 0.06, pitch = o.pitch, length = 0.11 },
        foley.knock { at = 0.06, pitch = o.pitch / 4, length = 0.07, gain = 0.6 },
    }
end)

-- A hinge that sticks and slips `rate` times a second.
define("creak", { pitch = 620, length = 0.6, rate = { 45, 110, 170, 130 } }, function(o)
    return pulses { freq = o.rate, jitter = 0.08, vibrato = { 9, 0.8 }, length = o.length, q = 16, rough = 14,
        resonances = scaled({ 1, 1.62, 2.4, 3.7 }, o.pitch), shape = { 0, 0.8, 1, 0.7, 0 } }
end)

-- One surface dragged over another.
define("slide", { pitch = 520, length = 0.6 }, function(o)
    local shape = { 0.1, 1, 0.9, 0.8, 0.6, 0.15 }
    return {
        noise { length = o.length, band = scaled({ 1.5, 2.1, 1.7 }, o.pitch), q = 1.2, lowpass = o.pitch * 7,
            rough = 45,
            shape = shape, attack = 0.02, gain = 0.55 },
        pulses { freq = { 70, 150, 80 }, jitter = 0.9, length = o.length, q = 6, shape = shape, gain = 0.7,
            resonances = scaled({ 0.45, 1, 1.7 }, o.pitch) },
    }
end)

-- Air, whose pitch follows the list.
define("whoosh", { pitch = { 500, 1800, 900 }, length = 0.35 }, function(o)
    return noise { length = o.length, band = o.pitch, q = 2, lowpass = 6000, shape = { 0, 0.3, 1, 0.35, 0 } }
end)

-- Paper or cloth.
define("rustle", { pitch = 3200, length = 0.3 }, function(o)
    local shape = { 0.1, 1, 0.5, 0.8, 0 }
    return {
        noise { length = o.length, band = o.pitch, q = 0.9, lowpass = 9000, rough = 70, shape = shape, gain = 0.7 },
        pulses { freq = 110, jitter = 1, length = o.length, band = o.pitch * 0.8, q = 2, shape = shape, gain = 0.7 },
    }
end)

-- A pawl over teeth, `rate` a second.
define("ratchet", { pitch = 2100, length = 0.3, rate = 32 }, function(o)
    return pulses { freq = o.rate, jitter = 0.12, length = o.length, q = 22, shape = { 0.7, 1, 0.8 },
        resonances = scaled({ 0.4, 1, 1.53, 2.3 }, o.pitch) }
end)

define("bubble", { pitch = 700, length = 0.07 }, function(o)
    return tone { freq = scaled({ 1, 1.7 }, o.pitch), length = o.length, attack = 0.002 }
end)

-- A stream into a vessel, whose pitch rises as it fills.
define("pour", { pitch = 600, length = 1.5 }, function(o)
    return {
        noise { length = o.length, band = scaled({ 1, 2.2 }, o.pitch), q = 5, rough = 30, gain = 0.7,
            shape = { 0, 1, 1, 1, 1, 0.8, 0 } },
        noise { length = o.length, band = 4200, rough = 60, shape = { 0, 1, 0.8, 0.6, 0 }, gain = 0.15 },
        layers.scatter { count = math.ceil(o.length * 55), length = o.length, gain = 0.5, fade = 0.4, function(r, place)
            return foley.bubble { pitch = o.pitch * (1 + place) * r(0.6, 2.2), length = r(0.03, 0.08) }
        end },
    }
end)

define("sparkle", { pitch = 2093, length = 0.5 }, function(o)
    local pentatonic = { 1, 9 / 8, 5 / 4, 3 / 2, 5 / 3, 2, 9 / 4, 5 / 2 }
    return layers.scatter { count = #pentatonic, length = o.length, fade = 0.5, function(_, place)
        return foley.bell { pitch = o.pitch * pentatonic[math.max(1, math.ceil(place * #pentatonic))], length = 0.5 }
    end }
end)

return foley
