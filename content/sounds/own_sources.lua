-- Sounds that a component plays on an audio source of its own, so that the next shared effect does not cut them off.

local s = sound

return {
    PickUp = {
        s.bubble { pitch = 520, length = 0.09, gain = 0.5 },
        s.notes { "celesta", "g5 c6 g6!", at = 0.03, bar = 0.21, ring = 0.25 },
        s.sparkle { at = 0.18, pitch = 3136, length = 0.22, gain = 0.08 },
    },
    Padlock = {
        s.latch { pitch = 1700 },
        s.bell { at = 0.16, pitch = 1319, length = 0.7, gain = 0.7 },
        s.bell { at = 0.3, pitch = 2093, length = 1.1, gain = 0.7 },
    },
    Shutter = {
        s.click { pitch = 2800 },
        s.noise { length = 0.09, band = 3500, rough = 300, gain = 0.7 },
        s.ratchet { at = 0.02, length = 0.07, rate = 140, gain = 0.25 },
        s.click { at = 0.11, pitch = 1700, length = 0.05 },
        s.noise { at = 0.11, length = 0.12, band = 2200, rough = 300, gain = 0.8 },
    },
    Crank = {
        s.ratchet { length = 0.5, pitch = 1350, rate = 20 },
        s.creak { length = 0.5, pitch = 520, rate = { 60, 90, 70 }, gain = 0.2 },
    },
}
