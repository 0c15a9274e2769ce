-- Tools, paper, coffee, glass and ghosts.

local s = sound

local function shard(r)
    return s.clink { pitch = r(2200, 6200), length = r(0.06, 0.3) }
end

local function bean(r)
    return s.click { pitch = r(1100, 3000), length = r(0.02, 0.045) }
end

return {
    BookTurnPage = {
        level = -2,
        s.rustle { length = 0.16, gain = 0.5 },
        s.whoosh { at = 0.08, length = 0.26, pitch = { 1400, 3600, 1800 } },
        s.noise { at = 0.31, length = 0.08, band = 900, gain = 0.7 },
    },
    OpenMemo = {
        level = -2,
        s.rustle { length = 0.17, pitch = 2600 },
        s.rustle { at = 0.2, length = 0.2, pitch = 3800, gain = 0.8 },
    },
    TakeBook = {
        s.whoosh { length = 0.36, pitch = { 700, 1100, 1700 }, gain = 0.6 },
        s.rustle { at = 0.05, length = 0.28, pitch = 1500, gain = 0.35 },
        s.thud { at = 0.36, pitch = 210, length = 0.11 },
    },
    Scratch = {
        level = -1,
        s.each {
            times = { 0, 0.24, 0.48, 0.72 },
            s.noise { length = 0.11, band = { 2000, 3600 }, q = 3, rough = 260, shape = { 0.2, 1, 0 } },
            s.noise { at = 0.12, length = 0.1, band = { 3000, 1700 }, q = 3, rough = 260, shape = { 0.2, 0.7, 0 } },
        },
    },
    OpenFastener = {
        s.pulses { freq = { 90, 260, 420, 480, 300 }, jitter = 0.15, length = 0.55,
            resonances = { 1700, 2900, 4600 }, q = 5,
            shape = { 0.5, 1, 1, 0.6 } },
        s.click { at = 0.55, pitch = 3000, gain = 0.8 },
    },
    SetItem = {
        s.knock { pitch = 410, length = 0.15 },
        s.knock { at = 0.06, pitch = 450, length = 0.08, gain = 0.3 },
    },
    SetParts = {
        s.slide { length = 0.1, pitch = 1400, gain = 0.25 },
        s.latch { at = 0.07, pitch = 1650 },
    },
    SetPictureSideButton = {
        s.click { pitch = 1600, gain = 0.5 },
        s.knock { at = 0.07, pitch = 760, length = 0.12 },
        s.click { at = 0.07, pitch = 2500, gain = 0.7 },
    },
    PushPictureSideButton = {
        level = -1,
        s.knock { pitch = 330, length = 0.12 },
        s.click { pitch = 1200, gain = 0.7 },
        s.knock { at = 0.15, pitch = 500, length = 0.06, gain = 0.5 },
    },
    KaitenPicture = {
        s.ratchet { length = 0.7, pitch = 850, rate = { 14, 26, 24, 12 } },
        s.whoosh { length = 0.7, pitch = { 300, 700, 350 }, gain = 0.3 },
        s.knock { at = 0.74, pitch = 300, gain = 0.8 },
    },
    Neji = {
        s.each {
            times = { 0, 0.26, 0.52 },
            s.click { pitch = 3100, gain = 0.5 },
            s.creak { length = 0.18, pitch = 1750, rate = { 420, 760, 880 }, gain = 0.5 },
        },
        s.clink { at = 0.82, pitch = 3900, length = 0.2, gain = 0.6 },
    },
    UseWrench = {
        s.clank { pitch = 1150, length = 0.25 },
        s.each { times = { 0.16, 0.5 }, s.ratchet { length = 0.22, pitch = 1700, rate = 42, gain = 0.8 } },
        s.clank { at = 0.8, pitch = 1400, length = 0.35, gain = 0.7 },
    },
    Zenmai = {
        s.each { times = { 0, 0.38, 0.76 }, s.ratchet { length = 0.27, pitch = 2700, rate = { 35, 70, 50 } } },
    },
    CardReader = {
        s.whoosh { length = 0.18, pitch = { 1500, 3200 }, gain = 0.6 },
        s.tone { at = 0.22, freq = 1568, harmonics = { 1, 0, 0.15 }, length = 0.07,
            shape = 1, attack = 0.004, gain = 0.5 },
        s.tone { at = 0.32, freq = 2093, harmonics = { 1, 0, 0.1 }, length = 0.16,
            shape = 1, attack = 0.004, gain = 0.5 },
    },
    SosoguOyu = { s.pour { length = 1.8 } },
    MameIreru = {
        s.scatter { count = 90, length = 0.9, fade = 0.4, bean },
        s.scatter { at = 0.9, count = 5, length = 0.3, gain = 0.5, bean },
    },
    CoffeeHiku = {
        s.pulses { freq = 130, jitter = 1, length = 1.8,
            resonances = { 380, 900, 1900, 3100 }, q = 4, tremolo = { 2.8, 0.6 },
            shape = { 0.5, 1, 1, 1, 0.8, 0.1 } },
        s.noise { length = 1.8, band = 600, rough = 90, tremolo = { 2.8, 0.7 },
            shape = { 0.3, 1, 1, 1, 0 }, gain = 0.45 },
    },
    OpenCork = {
        s.creak { length = 0.22, pitch = 1100, rate = { 380, 620 }, gain = 0.15 },
        s.tone { at = 0.26, freq = { 330, 620, 640, 640 }, harmonics = { 1, 0.2 }, length = 0.15 },
        s.noise { at = 0.26, length = 0.03, band = 1400, gain = 0.7 },
        s.noise { at = 0.29, length = 0.7, highpass = 4500, rough = 120, gain = 0.08 },
    },
    -- The first blow cracks the mirror; the second brings it down.
    WaruKagami1 = {
        s.knock { pitch = 380, length = 0.08 },
        s.clink { pitch = 2400, length = 0.25 },
        s.pulses { freq = { 500, 60, 20 }, jitter = 1, length = 0.4, resonances = { 3100, 4700, 6900 }, q = 30,
            shape = { 1, 0.5, 0.1 } },
    },
    WaruKagami2 = {
        room = 0.25,
        s.knock { pitch = 300, length = 0.1 },
        s.noise { length = 0.5, highpass = 2200, lowpass = 9000, rough = 150, gain = 0.8 },
        s.scatter { count = 16, length = 0.12, gain = 0.6, shard },
        s.scatter { at = 0.15, count = 34, length = 0.95, fade = 0.85, gain = 0.7, seed = 2, shard },
    },
    Obake = {
        room = 0.5,
        s.tone { freq = { 420, 700, 860, 640, 760, 520, 400 }, harmonics = { 1, 0.18, 0.06 }, vibrato = { 6.5, 0.7 },
            length = 1.3, shape = { 0, 0.9, 1, 0.8, 0.5, 0 } },
        s.whoosh { length = 1.3, pitch = { 600, 1500, 700 }, gain = 0.2 },
    },
}
