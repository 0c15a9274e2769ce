-- What the robot and the animals say. Each is a node that speaks when it is sent "Say".
local _ENV = require "kit.room.words"
local voices = {}

local function voice(name, layers)
    return node { name = name .. "Voice", C.R102Voice {},
        C.AudioSource { clip = sound { name = name, level = -4, layers } } }
end

-- The robot talks in chirps, each { seconds, pitch, pitch, ... }.
local function chirps(name, syllables)
    local layers, now = {}, 0
    for i, syllable in ipairs(syllables) do
        layers[i] = sound.tone { at = now, length = syllable[1], freq = { table.unpack(syllable, 2) },
            harmonics = { 1, 0.25, 0.4, 0.1, 0.15 }, vibrato = { 24, 0.5 }, attack = 0.01, shape = { 1, 1, 0.8, 0 } }
        now = now + syllable[1] + 0.03
    end
    return voice(name, layers)
end

voices.robot = {
    startled = chirps("Startled", { { 0.3, 300, 520, 1100 } }),
    hello = chirps("Hello", { { 0.12, 660, 700 }, { 0.26, 880, 990, 784 } }),
    delighted = chirps("Delighted", { { 0.08, 523, 560 }, { 0.08, 659, 700 }, { 0.08, 784, 830 }, { 0.3, 990, 1175 } }),
    savouring = chirps("Savouring", { { 0.55, 392, 587, 523, 330 } }),
    presenting = chirps("Presenting", { { 0.1, 784, 784 }, { 0.34, 1000, 1047, 1047 } }),
    whistle = voice("Whistle", { sound.tone { freq = { 1300, 1760, 1800 }, length = 0.5, shape = { 0.3, 1, 1, 0 } },
        sound.noise { length = 0.6, highpass = 3000, gain = 0.4 } }),
}

voices.cat = voice("Purr", { sound.each { times = { 0, 0.75 },
    sound.pulses { freq = { 27, 23 }, length = 0.65, resonances = { 180, 420 }, q = 3, shape = { 0, 1, 0.8, 0 } } } })
voices.clock = voice("Tick", { sound.each { times = { 0, 0.45 }, sound.click { pitch = 2600, gain = 0.7 } } })
voices.mouse = voice("Squeak", { sound.each { times = { 0, 0.16 },
    sound.tone { freq = { 2300, 3200, 2700 }, length = 0.1, shape = { 0.4, 1, 0 } } } })

return voices
