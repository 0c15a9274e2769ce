-- Buttons, and the answers of locks. These are heard all the time, so they are short and round.

local s = sound

return {
    ClickStage = {
        s.bubble { pitch = 480, length = 0.1, gain = 0.5 },
        s.notes { "marimba", "g5 c6 e", bar = 0.18, ring = 0.2, reverb = 0.2 },
    },
    Tap = {
        s.tone { freq = 784, harmonics = { 1, 0.2, 0, 0.1 }, length = 0.16 },
        s.tone { at = 0.07, freq = 1175, harmonics = { 1, 0.15 }, length = 0.28 },
    },
    TapSystemButton = {
        level = -2,
        s.tone { freq = { 560, 900, 940, 940 }, harmonics = { 1, 0.15 }, length = 0.16, attack = 0.002 },
        s.click { gain = 0.2 },
    },
    ButtonTap = {
        level = -2,
        s.knock { pitch = 640, length = 0.09 },
        s.click { gain = 0.6 },
        s.click { at = 0.075, pitch = 2400, gain = 0.4 },
    },
    Switch = {
        level = -2,
        s.click { pitch = 2700, gain = 0.6 },
        s.click { at = 0.035, pitch = 1500, length = 0.06 },
        s.knock { at = 0.035, pitch = 420, length = 0.08, gain = 0.8 },
    },
    GetItem = {
        s.notes { "celesta", "c6 e g c7!", bar = 0.28, ring = 0.25 },
        s.sparkle { at = 0.2, length = 0.3, gain = 0.12 },
    },
    -- A key turns, and the bolt is thrown.
    UnlockKey = {
        s.ratchet { length = 0.14, rate = 45, pitch = 2600, gain = 0.4 },
        s.latch { at = 0.15, pitch = 1250 },
        s.clink { at = 0.21, pitch = 3100, gain = 0.25 },
    },
    -- A handle rattles against its bolt.
    LockKey = {
        s.each {
            times = { 0, 0.17 },
            s.clank { pitch = 760, length = 0.09, gain = 0.7 },
            s.knock { pitch = 230, length = 0.11 },
            s.clank { at = 0.055, pitch = 610, length = 0.08, gain = 0.5 },
        },
    },
}
