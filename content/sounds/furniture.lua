-- Doors, drawers and lids.

local s = sound

return {
    OpenDoor = {
        s.latch { pitch = 1100 },
        s.creak { at = 0.22, length = 1, pitch = 480, rate = { 28, 70, 150, 190, 120 }, gain = 0.55 },
        s.whoosh { at = 0.3, length = 0.9, pitch = { 200, 420, 260 }, gain = 0.2 },
    },
    OpenKinzokuDoor = {
        room = 0.35,
        s.clank { pitch = 310, length = 0.7 },
        s.thud { gain = 0.7 },
        s.creak { at = 0.2, length = 0.8, pitch = 1150, rate = { 260, 430, 520, 400 }, gain = 0.3 },
        s.clank { at = 1, pitch = 240, length = 0.6, gain = 0.4 },
    },
    CloseNezumiDoor = {
        s.knock { pitch = 520, length = 0.12 },
        s.knock { at = 0.05, pitch = 610, length = 0.07, gain = 0.4 },
        s.click { at = 0.08, pitch = 2900, gain = 0.4 },
    },
    DoorKnock = {
        room = 0.25,
        s.each { times = { 0, 0.19 }, s.knock { pitch = 270, length = 0.16 }, s.thud { length = 0.12, gain = 0.5 } },
    },
    OpenHikidashi = {
        s.knock { pitch = 380, length = 0.06, gain = 0.4 },
        s.slide { length = 0.48, gain = 0.7 },
        s.knock { at = 0.46, pitch = 240, gain = 0.8 },
    },
    OpenShoruiCase = {
        s.click { pitch = 1300, gain = 0.6 },
        s.slide { length = 0.6, pitch = 1250, gain = 0.6 },
        s.knock { at = 0.58, pitch = 720, length = 0.07, gain = 0.8 },
    },
    OpenHirakido = {
        s.click { pitch = 1400 },
        s.knock { pitch = 340, length = 0.1, gain = 0.8 },
        s.creak { at = 0.08, length = 0.45, pitch = 720, gain = 0.5 },
    },
    OpenHirakido2 = {
        s.latch { pitch = 1800, gain = 0.8 },
        s.creak { at = 0.12, length = 0.5, pitch = 950, rate = { 240, 330, 210, 90 }, gain = 0.4 },
        s.knock { at = 0.62, pitch = 300, gain = 0.35 },
    },
    OpenShoji = {
        s.slide { length = 0.7, pitch = 820, gain = 0.6 },
        s.rustle { length = 0.7, pitch = 2400, gain = 0.15 },
        s.knock { at = 0.68, pitch = 560, length = 0.11 },
    },
    -- The seal lets go, bottles chink and the motor hums.
    OpenReizoko = {
        s.thud { pitch = 150, length = 0.14 },
        s.noise { band = { 1500, 450 }, length = 0.2, attack = 0.01, gain = 0.6 },
        s.clink { at = 0.17, pitch = 2300, gain = 0.3 },
        s.clink { at = 0.26, pitch = 2850, gain = 0.2 },
        s.tone { at = 0.1, freq = 100, harmonics = { 1, 0.8, 0.5, 0.2 }, length = 0.9,
            shape = { 0, 1, 1, 0 }, gain = 0.06 },
    },
    OpenTableGalss = {
        s.clink { pitch = 1750, length = 0.2, gain = 0.6 },
        s.noise { length = 0.65, resonances = { 1750, 2900, 4100 }, q = 25, rough = 30,
            shape = { 0, 1, 0.8, 0.1 }, gain = 0.4 },
        s.clink { at = 0.62, pitch = 2050, length = 0.5 },
    },
    OpenPanel = {
        s.click { pitch = 1100 },
        s.whoosh { length = 0.7, pitch = { 500, 1100, 1900 }, gain = 0.6 },
        s.slide { length = 0.7, pitch = 1000, gain = 0.25 },
        s.knock { at = 0.7, pitch = 440, length = 0.08, gain = 0.5 },
    },
    -- Hidden works: a catch, a run of gears, a stop.
    OpenShikake = {
        s.latch { pitch = 950 },
        s.ratchet { at = 0.16, length = 0.42, pitch = 1200, rate = { 18, 30, 34 }, gain = 0.6 },
        s.knock { at = 0.62, pitch = 210, length = 0.2 },
        s.clank { at = 0.62, pitch = 560, gain = 0.35 },
    },
    ShikakeSlideOpen = {
        s.click { pitch = 1000 },
        s.tone { freq = { 120, 185, 190, 190, 150 }, harmonics = { 0.5, 1, 0.7, 0.5, 0.3, 0.2 }, tremolo = { 27, 0.35 },
            length = 0.9, shape = { 0.2, 1, 1, 1, 0.3 }, attack = 0.03, gain = 0.2 },
        s.slide { length = 0.9, pitch = 420, gain = 0.45 },
        s.knock { at = 0.88, pitch = 200, gain = 0.8 },
    },
    MoveSofa = {
        s.slide { length = 1.4, pitch = 270 },
        s.creak { at = 0.1, length = 1.2, pitch = 240, rate = { 38, 62, 55, 70, 35 }, gain = 0.6 },
        s.thud { at = 1.38, gain = 0.7 },
    },
    OpenBox = {
        s.knock { pitch = 470, length = 0.09 },
        s.slide { at = 0.03, length = 0.2, pitch = 900, gain = 0.3 },
        s.knock { at = 0.27, pitch = 350, length = 0.16, gain = 0.8 },
    },
    OpenAtachecase = {
        s.latch { pitch = 2100 },
        s.latch { at = 0.17, pitch = 1850 },
        s.creak { at = 0.34, length = 0.3, pitch = 420, rate = { 30, 65 }, gain = 0.3 },
    },
    OpenPresentBox = {
        s.rustle { length = 0.3, gain = 0.6 },
        s.bubble { at = 0.3, pitch = 330, length = 0.16, gain = 0.7 },
        s.sparkle { at = 0.34, length = 0.35, gain = 0.45 },
    },
    OpenTakarabako = {
        s.latch { pitch = 800 },
        s.creak { at = 0.14, length = 0.65, pitch = 400, rate = { 22, 45, 95, 120 }, gain = 0.6 },
        s.sparkle { at = 0.6, pitch = 1568, gain = 0.55 },
    },
}
