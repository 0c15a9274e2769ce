-- The middle of the room: the long console before the robot's bay. On its face, from west to east: valve 1 behind
-- its bolted plate, the cabinet with the padlock, the clock, the control panel with its wiring, the switches and the
-- digit lock. The workshop, with valve 4, lies behind its sliding door in the south-west corner.
local _ENV = require "kit.room.words"
local art, M = the.art, the.M

local FACE = -5.4
the.console = room:add(group { name = "Console", at = { -6.1, 0, FACE - 0.12 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 4.05, 1.45, 0.5 }, on = { 0, 0, 0.25 }, color = "#e6edf0" },
        shape.box { size = { 4.15, 0.06, 0.56 }, on = { 0, 1.45, 0.25 }, color = "#5f8f9a" },
        shape.box { size = { 4.05, 0.1, 0.02 }, on = { 0, 0, 0.0 }, color = art.INK } } })

-- A needle gauge of the valves: a white face with a red mark, and a needle that turns about `axis`.
local function dial(name, at, axis, mark, stop, start, speed, eventNo, facing)
    -- At rest on its mark, as a closed valve shows it; an open valve's gauge swings it wide across the dial from
    -- its mark, from a phase of `start`. The needle ends inside the face, over its mark.
    local needle = node { name = name .. "Hari", rot = axis == "x" and { stop, 0, 0 } or { 0, 0, stop },
        group { rot = facing, shape.box { size = { 0.05, 0.17, 0.015 }, at = { 0, 0.07, -0.02 }, color = art.INK } } }
    -- A dark hub over the needle's root, so that the needle reads as a pointer from the middle, not a bar across it.
    local face = group { rot = facing,
        shape.cylinder { radius = 0.16, height = 0.03, rot = { 90, 0, 0 }, at = { 0, 0, 0.015 }, color = "#fbfbf6" },
        shape.torus { radius = 0.16, thickness = 0.02, rot = { 90, 0, 0 }, color = art.STEEL },
        shape.cylinder { radius = 0.035, height = 0.02, rot = { 90, 0, 0 }, at = { 0, 0, -0.035 }, color = art.INK } }
    -- The mark turns as the needle does, about the same axis outside the dial's facing, so that a needle stopped on
    -- its mark covers it whichever way the gauge faces.
    local red_mark = node { name = name .. "Mark", rot = axis == "x" and { mark, 0, 0 } or { 0, 0, mark },
        group { rot = facing,
        shape.box { size = { 0.09, 0.07, 0.01 }, at = { 0, 0.12, -0.006 }, color = "#d9483b" } } }
    local meter = node { name = name, at = at, face, red_mark, needle }
    meter:add(C[axis == "x" and "R121MeterHariForX" or "R121MeterHariForZ"] { m_HariStart = { start },
        m_HariStop = { stop }, m_HariMark = { mark }, m_HariObj = { needle }, m_EventNo = eventNo,
        m_HariKaiten = { speed } })
    return meter
end

-- The valves' own colours: their wheels, the frames of their gauges and the wheels over the digit lock's digits.
local VALVE_TINTS = { "#e8c14a", "#d9483b", "#3f78c8", "#4f9d5b" }
-- The gauge group of a valve: six dials, of which `count` stop on their red marks, on a plate framed in the colour of
-- the valve's wheel.
local FACINGS = { { 0, 180, 0 }, { 0, -90, 0 }, { 0, 90, 0 }, { 0, -90, 0 } }
local function gauges(k, at, axis, count, eventNo)
    local dials = {}
    for i = 1, 6 do
        local mark = 30 + ((i * 67 + k * 41) % 300)
        local on = i <= count
        -- A needle off its mark stands square across it, a quarter turn either way give or take ten degrees, so
        -- that neither its tip nor its tail comes near the mark.
        local off = (i % 2 == 0 and -1 or 1) * (80 + (i * 13 + k * 7) % 21)
        local stop = on and mark or (mark + off) % 360
        local across = (i - 1) % 3 - 1
        local row = math.floor((i - 1) / 3)
        local offset = axis == "x" and { 0, 0.5 - row * 0.42, across * 0.42 } or { across * 0.42, 0.5 - row * 0.42, 0 }
        dials[i] = dial("Meter" .. k .. "_" .. i, offset, axis, mark, stop,
            (stop + 170) % 360,
            (i % 2 == 0) and -220 or 200, eventNo, FACINGS[k])
    end
    local plate = group { rot = FACINGS[k],
        shape.box { size = { 1.4, 1.0, 0.04 }, at = { 0, 0.3, 0.04 }, color = "#3b4a55" },
        shape.box { size = { 1.56, 1.16, 0.03 }, at = { 0, 0.3, 0.065 }, color = VALVE_TINTS[k] } }
    return node { name = "MeterHari" .. k, at = at, plate, dials }, dials
end

-- The valves: wheels and gauges, all under the valve controller in the code's space.
local barubu = room.mechanisms:add(node { name = "ShikakeBarubu" })
local function wheel(name, at, axis, tint, shown)
    return barubu:add(node { name = name, at = at, active = shown,
        group { rot = axis == "x" and { 0, 90, 0 } or { 0, 0, 0 }, scale = 4,
            shape.torus { radius = 0.09, thickness = 0.018, rot = { 90, 0, 0 }, color = tint, gloss = 0.5 },
            times(4, function(i) return shape.cylinder { radius = 0.008, from = { 0, 0, 0 },
                to = vec(0.085, 0, 0):turned { 0, 0, i * 90 + 45 }, color = tint } end),
            shape.cylinder { radius = 0.024, height = 0.04, rot = { 90, 0, 0 }, at = { 0, 0, 0.02 },
                color = art.STEEL } } })
end
the.wheels = {
    wheel("Barubu1", { -11.25, 2.2, -5.55 }, "z", VALVE_TINTS[1], true),
    wheel("Barubu2", { -9.04, 1.82, -1.35 }, "x", VALVE_TINTS[2], false),
    wheel("Barubu3", { 8.75, 1.77, -3.7 }, "x", VALVE_TINTS[3], false),
    wheel("Barubu4", { -13.4, 1.77, -10.3 }, "x", VALVE_TINTS[4], true),
}
-- The stems of valves 2 and 3, whose wheels are found elsewhere: each pipe ends in a steel disc that wears a ring of
-- its wheel's colour where the wheel goes. A thing held that does not fit there is refused with a judder of the disc,
-- large enough to read in a still.
the.stem_discs = {}
for k, stem in pairs { [2] = { at = { -9.04, 1.82, -1.35 }, from = -0.16, to = -0.02 },
    [3] = { at = { 8.75, 1.77, -3.7 }, from = 0.2, to = 0.05 } } do
    local disc = barubu:add(node { name = "StemDisc" .. k, at = stem.at,
        shape.cylinder { radius = 0.3, from = { stem.from, 0, 0 }, to = { stem.to, 0, 0 }, color = art.STEEL },
        group { name = "StemRing" .. k, rot = { 0, 90, 0 }, scale = 4,
            shape.torus { radius = 0.06, thickness = 0.012, rot = { 90, 0, 0 }, color = VALVE_TINTS[k] } } })
    disc.rattle = C.Rattle { m_Move = { 0, 0.07, 0 } }
    disc:add(disc.rattle)
    the.stem_discs[k] = disc
end
-- Where the wheels of valves 2 and 3 fit on their stems: the handle is dropped there and the fitted wheel turned.
-- Each takes the pipe's whole end, its run from the elbow as well as the flange.
the.valve_stems = { [2] = region { on = barubu, at = { -9.15, 1.82, -1.1 }, size = { 0.5, 0.8, 1.3 } },
    [3] = region { on = barubu, at = { 9.0, 1.77, -3.7 }, size = { 0.7, 0.8, 0.8 } } }
local groups, meters = {}, {}
local GAUGE_AT = { { -11.25, 3.6, -5.45 }, { -9.5, 3.4, -1.3 }, { 9.6, 3.2, -4.1 }, { -13.7, 3.4, -10.6 } }
local AXES = { "z", "x", "x", "x" }
for k = 1, 4 do
    groups[k], meters[k] = gauges(k, GAUGE_AT[k], AXES[k], art.gauges[k], ({ event.valve1_closed,
        event.valve2_closed, event.valve3_closed, event.valve4_closed })[k])
    barubu:add(groups[k])
end
the.gauges = groups
barubu:add(C.AudioSource { clip = sound { sound.whoosh { length = 0.8, gain = 0.5 } } },
    C.R121ShikakeBarubu { m_BarubuObj = the.wheels, m_MeterHariObj = groups, m_MeterHari1Obj = meters[1],
        m_MeterHari2Obj = meters[2], m_MeterHari3Obj = meters[3], m_MeterHari4Obj = meters[4],
        m_EffSmokeTemplate = effects.puff { name = "SteamPuff", scale = 2 },
        m_EffGasTemplate = effects.steam { name = "GasJet", scale = 2, color = "#ffffffb0" } })
the.barubu = barubu

-- The plate over valve 1, held by four bolts.
local bolt_mech = room.mechanisms:add(node { name = "ShikakeBolt" })
local plate = bolt_mech:add(node { name = "BoltPanel", at = { -11.25, 2.2, -5.3 },
    M { shape.box { size = { 0.6, 0.5, 0.02 }, color = "#8da0ad" },
        shape.box { size = { 0.5, 0.02, 0.022 }, at = { 0, 0.1, 0 }, color = "#7a8c98" },
        -- The bolts' sign, as the book's bookmark wears it: where the count of the turns is kept.
        shape.decal { size = { 0.08, 0.112 }, at = { 0, -0.06, -0.0115 }, picture = art.bolt_sign },
        shape.decal { size = { 0.08, 0.112 }, at = { 0, -0.06, 0.0115 }, rot = { 0, 180, 0 },
            picture = art.bolt_sign } } })
the.bolts = times(4, function(i)
    local x, y = (i % 2 == 1) and -0.95 or 0.95, i <= 2 and 0.8 or -0.8
    return bolt_mech:add(node { name = "r121_shikake_bolt" .. i, at = vec(-11.25 + x, 2.2 + y, -5.2),
        -- Six-sided heads, as the book draws them, for the socket key.
        M { shape.extrude { outline = outline.polygon(6, 0.034), depth = 0.025, at = { 0, 0, -0.012 },
            color = art.STEEL },
            shape.box { size = { 0.04, 0.04, 0.012 }, at = { 0, 0, -0.03 }, color = "#6b7c88" } } })
end)
bolt_mech:add(C.R121ShikakeBolt { m_BoltObj = the.bolts, m_PanelObj = plate })
the.bolt_plate, the.bolt_mech = plate, bolt_mech
the.bolt_plate_off = { [plate] = { at = { -10.3, 0.756, -5.368 } } }

-- The clock: its places are made by the code from these templates.
local function seven(segments, tint)
    local bars = { a = { 10, 4, 30, 6 }, b = { 40, 8, 6, 30 }, c = { 40, 44, 6, 30 }, d = { 10, 74, 30, 6 },
        e = { 4, 44, 6, 30 }, f = { 4, 8, 6, 30 }, g = { 10, 39, 30, 6 } }
    local parts = {}
    for s in segments:gmatch "." do
        local r = bars[s]
        parts[#parts + 1] = svg.rect { x = r[1], y = r[2], width = r[3], height = r[4], rx = 2, fill = tint }
    end
    return svg { size = { 50, 84 }, parts }
end
local DIGITS = { "abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg" }
-- The clock as the console shows it: its steel rim, its dark face and four green digits with their colon. Every mark of
-- the clock, by its wire, on the battery, on the board by the workshop and on the letter padlock, is this picture.
local CLOCK_GREEN = "#7dff9a"
local CLOCK_FACE = svg { size = { 260, 120 },
    svg.rect { x = 5, y = 5, width = 250, height = 110, rx = 12, fill = "#14211c", stroke = art.STEEL,
        stroke_width = 10 },
    svg.embed(seven(DIGITS[2], CLOCK_GREEN), 22, 18, 50, 84), svg.embed(seven(DIGITS[1], CLOCK_GREEN), 74, 18, 50, 84),
    svg.circle { cx = 130, cy = 44, r = 6, fill = CLOCK_GREEN }, svg.circle { cx = 130, cy = 78, r = 6,
        fill = CLOCK_GREEN },
    svg.embed(seven(DIGITS[2], CLOCK_GREEN), 138, 18, 50, 84),
    svg.embed(seven(DIGITS[1], CLOCK_GREEN), 190, 18, 50, 84) }
the.clock_face = CLOCK_FACE
local function place_template(name, picture)
    return node { name = name, scale = 4, group { rot = { 0, 180, 0 }, shape.decal { size = { 0.06, 0.1 },
        at = { 0, 0, -0.002 }, picture = picture, glow = 1 } } }
end
local letters = {
    V = svg { size = { 50, 84 }, svg.path { d = "M6 6 L25 78 L44 6", fill = "none", stroke = "#ffd04a",
        stroke_width = 8 } },
    O = svg { size = { 50, 84 }, svg.rect { x = 7, y = 7, width = 36, height = 70, rx = 14, fill = "none",
        stroke = "#ffd04a", stroke_width = 8 } },
    L = svg { size = { 50, 84 }, svg.path { d = "M10 4 L10 76 L44 76", fill = "none", stroke = "#ffd04a",
        stroke_width = 8 } },
    T = svg { size = { 50, 84 }, svg.path { d = "M4 8 L46 8 M25 8 L25 80", fill = "none", stroke = "#ffd04a",
        stroke_width = 8 } },
}
local tokei = room.mechanisms:add(node { name = "ShikakeTokei" })
the.tokei = tokei
tokei:add(C.R121ShikakeTokei {
    m_TokeiSujiTemplate = times(10, function(i) return place_template("Suji" .. (i - 1), seven(DIGITS[i],
        "#7dff9a")) end),
    m_TokeiSujiNashiTemplate = place_template("SujiNashi", svg { size = { 50, 84 } }),
    m_MojiTemplate = times(4, function(i) local c = art.letters:sub(i, i)
        return place_template("Moji" .. c, letters[c]) end),
    m_SujiPos = { { -6.8191, 4.3761, -5.215 }, { -7.0736, 4.3761, -5.215 }, { -7.4381, 4.3761, -5.215 },
        { -7.6926, 4.3761, -5.215 } },
    m_EffSparkTemplate = effects.sparkle { name = "Spark", scale = 2 },
    m_EffElectBallTemplate = effects.glow { name = "ElectBall", scale = 1.2, color = "#a8e8ff" } })
the.clock = room:add(group { name = "Clock", at = { -7.25, 4.38, -5.37 }, rot = { 0, 180, 0 },
    -- The steel rim and the dark face in front of it; the places stand just in front of the face.
    M { shape.box { size = { 0.36, 0.18, 0.01 }, at = { 0, 0, -0.02 }, color = art.STEEL },
        shape.box { size = { 0.34, 0.16, 0.01 }, at = { 0, 0, -0.03 }, color = "#14211c" } } })
-- Its colon blinks each second, as a running clock's does, so that the minute it shows is read as the time now and
-- a later look that finds it changed is no surprise.
local ticker = room:add(node { name = "ClockTicker", at = { -7.25, 4.38, -5.37 }, rot = { 0, 180, 0 } })
local colon = ticker:add(node { name = "Colon", shadow = false,
    M { shape.sphere { radius = 0.008, at = { 0.005, 0.025, -0.034 }, color = "#7dff9a", glow = 1 },
        shape.sphere { radius = 0.008, at = { 0.005, -0.025, -0.034 }, color = "#7dff9a", glow = 1 } } })
ticker:add(anim.animator { anim.state { "Tick", loop = true, length = 1,
    anim.active(colon, { [0] = true, [0.6] = false }) } })
-- The wire that the spark runs along, from the wiring up to the clock.
room:add(group { name = "ClockWire", shadow = false,
    shape.cylinder { radius = 0.03, from = { -6.212, 2.072, -5.37 }, to = { -6.212, 4.377, -5.37 }, color = "#c87a45" },
    shape.cylinder { radius = 0.03, from = { -6.212, 4.377, -5.37 }, to = { -6.782, 4.377, -5.37 },
        color = "#c87a45" } })

-- The control panel. Its code slides the screwed plate aside, opens the hatches and the covers, each by numbers in
-- the frame of its own parent.
local PANEL_O = vec(-8.74, 1.015, -1.354)
local panel_mech = room.mechanisms:add(node { name = "ShikakeControlPanel", at = PANEL_O })
local screwed = panel_mech:add(node { name = "ScrewedPlate", at = { 3.42, 0.265, -3.976 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.42, 0.42, 0.015 }, on = { 0, -0.04, 0 }, color = "#a9b7c0" },
        shape.box { size = { 0.3, 0.02, 0.017 }, at = { 0, 0.24, 0 }, color = "#8da0ad" } } })
the.screwed_plate = screwed
the.screws = times(4, function(i)
    local x, y = (i % 2 == 1) and -0.72 or 0.72, i <= 2 and 1.45 or -0.05
    return panel_mech:add(node { name = "Neji" .. i, at = vec(3.42 + x, 0.265 + y, -3.9),
        M { shape.cylinder { radius = 0.014, height = 0.01, rot = { 90, 0, 0 }, color = "#d8dde3", gloss = 0.7 },
            shape.box { size = { 0.02, 0.003, 0.004 }, at = { 0, 0, -0.006 }, color = art.INK } } })
end)
the.plate_off = { [screwed] = { at = { 1.2, 0.265, -3.976 }, rot = { -8, 0, 0 } } }

-- The hatches' frames hang together, so that both pairs jolt as one at a tap while they are shut.
local hatches = panel_mech:add(node { name = "Hatches" })
local function hatch_frame(name, at) return hatches:add(node { name = name, at = at }) end
local function leaf(name, x, width, extra)
    return node { name = name, at = { x, 0, 0 },
        M { shape.box { size = { width * 0.25, 0.3, 0.012 }, color = "#5f8f9a" },
            shape.box { size = { 0.01, 0.28, 0.014 }, at = { 0, 0, 0 }, color = art.INK } }, extra }
end
local frame1 = hatch_frame("HatchFrame1", { 6.2, 4.3, -4.05 })
local h1a = frame1:add(leaf("r121_control_panel_hatchL1", -3.15, 0.5, {
    node { name = "r121_control_panel_hatchL_ko1", M { shape.sphere { radius = 0.012, at = { 0.03, 0.1, -0.01 },
        color = "#ffd04a", glow = 0.6 } } },
    node { name = "r121_control_panel_hatchL_ko2", M { shape.sphere { radius = 0.012, at = { 0.03, -0.1, -0.01 },
        color = "#ffd04a", glow = 0.6 } } } }))
local h1b = frame1:add(leaf("r121_control_panel_hatchL2", -3.65, 0.5))
local frame2 = hatch_frame("HatchFrame2", { 6.2, 4.3, -4.05 })
local h2a = frame2:add(leaf("r121_control_panel_hatchR1", -2.25, 0.3))
local h2b = frame2:add(leaf("r121_control_panel_hatchR2", -2.55, 0.3, {
    node { name = "r121_control_panel_hatchR2_2", M { shape.sphere { radius = 0.012, at = { 0, 0.1, -0.01 },
        color = "#ffd04a", glow = 0.6 } } } }))
the.hatches = { h1a, h1b, h2a, h2b, frame = hatches }
-- The two capsules behind the hatches: each a lamp, its glowing bulb under a glass dome in a steel housing with a
-- dark rim, lit in the colour of the light panel that it stands for.
local function capsule(name, at, tint)
    return panel_mech:add(node { name = name, at = at,
        M { shape.cylinder { radius = 0.075, height = 0.03, rot = { 90, 0, 0 }, at = { 0, 0, -0.012 },
            color = art.STEEL, gloss = 0.6 },
            shape.torus { radius = 0.062, thickness = 0.01, rot = { 90, 0, 0 }, at = { 0, 0, 0.004 }, color = art.INK },
            shape.sphere { radius = 0.026, at = { 0, 0, 0.012 }, color = "#fffbe8", glow = 1 },
            shape.ellipsoid { size = { 0.11, 0.11, 0.07 }, at = { 0, 0, 0.008 }, color = tint, alpha = 0.6,
                gloss = 0.95, glow = 0.45 } } })
end
the.capsule1 = capsule("CapsuleButton1", vec(2.8, 4.3, -4.1), "#ff9a8a")
the.capsule2 = capsule("CapsuleButton2", vec(3.8, 4.3, -4.1), "#9ad8ff")
local function cover(name, at, size, tint, on)
    return (on or panel_mech):add(node { name = name, at = at,
        M { shape.box { size = size, color = tint }, shape.box { size = { 0.04, size[2] * 0.6, 0.02 },
            at = { -size[1] / 2 + 0.04, 0, -0.01 }, color = art.STEEL } } })
end
-- The second chip's tray stands beside the rings that open it; its cover slides off along the console.
local by_rings = panel_mech:add(node { name = "RingTray", at = { 3.25, -1.115, 0.004 } })
local upper = cover("SlideUpper", { 5.64, 2.3, -3.96 }, { 0.13, 0.1, 0.02 }, "#6f9fa9", by_rings)
local lower = cover("SlideLower", { 3.445, 0.265, -3.9 }, { 0.43, 0.46, 0.02 }, "#6f9fa9")
the.upper_cover, the.lower_cover = upper, lower
panel_mech:add(C.R121ShikakeControlPanel { m_HatchObj = { h1a, h1b }, m_ButtonObj = { the.capsule1, the.capsule2 },
    m_PanelObj = screwed, m_NejiObj = the.screws, m_SlideObj = upper, m_SlideShitaObj = lower,
    m_Hatch2Obj = { h2a, h2b } })
the.panel_mech = panel_mech
-- The chip behind the upper cover, and the switches behind the lower one. The chip lies in a dark tray with a steel
-- rim, so that with the cover slid off it reads as a compartment, not a chip in the air.
by_rings:add(node { name = "ChipTray", at = { 5.64, 2.3, -4.02 },
    M { shape.box { size = { 0.12, 0.09, 0.012 }, color = "#1f2830" },
        shape.box { size = { 0.14, 0.012, 0.02 }, at = { 0, 0.05, 0 }, color = art.STEEL },
        shape.box { size = { 0.14, 0.012, 0.02 }, at = { 0, -0.05, 0 }, color = art.STEEL },
        shape.box { size = { 0.012, 0.11, 0.02 }, at = { 0.065, 0, 0 }, color = art.STEEL },
        shape.box { size = { 0.012, 0.11, 0.02 }, at = { -0.065, 0, 0 }, color = art.STEEL } } })
the.chip2 = by_rings:add(room:copy(item.chip2, { name = "Chip2", at = { 5.64, 2.3, -4.0 }, rot = { 90, 0, 0 },
    scale = 3 }))

-- The wiring: sixteen tiles in four rows, a feed at the top right, the door's lamp at the top left and the clock's
-- wire at the bottom right. Tile k's wire runs to the sides given for its rest; each tap turns it a quarter.
local U, R, D, L = 1, 2, 3, 4
local REST = { { U, D }, { L, R }, { D, R }, { R, U }, { U, R }, { U, R }, { L, D }, { L, R },
    { L, R }, { R, D }, { U, D }, { U, R }, { L, U }, { U, D }, { L, R }, { U, D } }
local function tile_art(k)
    local ends = { [U] = "50,0", [R] = "100,50", [D] = "50,100", [L] = "0,50" }
    local a, b = REST[k][1], REST[k][2]
    local d = ("M%s L50,50 L%s"):format(ends[a], ends[b])
    return svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 8, fill = "#2f3a44" },
        svg.path { d = d, fill = "none", stroke = "#f0b43c", stroke_width = 18, stroke_linecap = "butt" },
        svg.circle { cx = 50, cy = 50, r = 9, fill = "#f0b43c" } }
end
local haisen = room.mechanisms:add(node { name = "ShikakeHaisen", at = { -22, 0, 0 } })
local GRID = vec(-5.32 + 22, 1.28, -5.38)
the.tiles = times(16, function(k)
    local r, c = math.floor((k - 1) / 4), (k - 1) % 4
    return node { name = "r121_shikake_haisen" .. k, at = { (c - 1.5) * 0.36, (1.5 - r) * 0.36, 0 },
        shape.box { size = { 0.34, 0.34, 0.03 }, at = { 0, 0, -0.015 }, color = "#2f3a44" },
        shape.decal { size = 0.34, at = { 0, 0, -0.032 }, picture = tile_art(k) } }
end)
-- Turned to face the player, so that the tiles rest at rotation zero and a quarter turn shows clockwise.
the.grid_plate = room:add(group { name = "GridPlate", at = { -5.32, 1.28, -5.385 },
    shape.box { size = { 1.7, 1.7, 0.02 }, color = "#1e252c" } })
local grid = haisen:add(node { name = "r121_shikake_haisen", at = GRID, rot = { 0, 180, 0 }, active = false, the.tiles,
    group { shape.box { size = { 1.56, 1.56, 0.02 }, at = { 0, 0, 0.01 }, color = "#1e252c" } } })
the.grid = grid
-- The feed, the lamp's wire and the clock's wire, on the console behind the tiles. The door's wire is green and marked
-- with a door, the clock's is copper and marked with the clock, so that neither is taken for the other.
local DOOR_WIRE, CLOCK_WIRE = "#4f9d5b", "#c87a45"
local DOOR_MARK = svg { size = { 100, 100 },
    svg.rect { x = 24, y = 8, width = 52, height = 84, rx = 4, fill = "#8da0ad", stroke = DOOR_WIRE, stroke_width = 8 },
    svg.circle { cx = 64, cy = 52, r = 6, fill = art.INK } }
local function wire_badge(name, at, picture, size)
    size = size or { 0.26, 0.26 }
    return group { name = name, at = at, rot = { 0, 180, 0 },
        shape.box { size = { size[1], size[2], 0.01 }, color = "#fbfbf6" },
        shape.decal { size = { size[1] - 0.04, size[2] - 0.04 }, at = { 0, 0, -0.008 }, picture = picture } }
end
-- The battery that feeds the grid, above its top right corner: a lightning bolt and a plus, and the two marks of the
-- things it powers, drawn as on the badges by their sockets, so that each route reads from the battery to its mark.
local BOLT = "M58 6 L30 54 H48 L40 94 L72 40 H54 Z"
the.battery = room:add(group { name = "Battery", shadow = false, at = { -5.72, 2.4, -5.37 },
    shape.box { size = { 0.38, 0.38, 0.06 }, color = "#d9483b" },
    shape.box { size = { 0.12, 0.05, 0.04 }, at = { 0.1, 0.215, 0 }, color = art.STEEL },
    group { at = { 0, 0, 0.032 }, rot = { 0, 180, 0 },
        shape.decal { size = 0.36, picture = svg { size = { 100, 100 },
            svg.path { d = BOLT, fill = "#ffd04a", stroke = art.INK, stroke_width = 3 },
            svg.path { d = "M78 10 V30 M68 20 H88", stroke = "#ffffff", stroke_width = 7 },
            svg.rect { x = 6, y = 62, width = 22, height = 32, rx = 3, fill = "#8da0ad", stroke = DOOR_WIRE,
                stroke_width = 5 },
            svg.embed(CLOCK_FACE, 48, 70, 50, 23) } } },
    -- Its lead down to the grid's top right edge.
    shape.box { size = { 0.07, 0.6, 0.02 }, at = { -0.38, -0.28, 0 }, color = "#ffd04a" },
    shape.box { size = { 0.2, 0.07, 0.02 }, at = { -0.28, 0, 0 }, color = "#ffd04a" } })
the.door_badge = wire_badge("DoorWireBadge", { -4.45, 2.12, -5.39 }, DOOR_MARK)
-- The clock's badge stands clear of its wire, on the side away from the grid.
the.clock_badge = wire_badge("ClockWireBadge", { -6.36, 1.0, -5.40 }, CLOCK_FACE, { 0.26, 0.15 })
room:add(group { name = "WiringEnds", shadow = false,
    shape.box { size = { 0.12, 0.14, 0.06 }, at = { -6.1, 1.82, -5.36 }, color = "#d9483b" },
    shape.box { size = { 0.35, 0.08, 0.02 }, at = { -4.45, 1.82, -5.37 }, color = DOOR_WIRE },
    shape.box { size = { 0.08, 2.6, 0.02 }, at = { -4.3, 3.1, -5.37 }, color = DOOR_WIRE },
    shape.box { size = { 0.08, 0.02, 0.1 }, at = { -4.3, 4.4, -5.42 }, color = DOOR_WIRE },
    shape.box { size = { 0.3, 0.08, 0.02 }, at = { -6.06, 0.74, -5.37 }, color = CLOCK_WIRE },
    the.door_badge,
    the.clock_badge,
    shape.cylinder { radius = 0.03, from = { -6.212, 0.74, -5.37 }, to = { -6.212, 2.072, -5.37 },
        color = "#c87a45" } })
-- Each wire's socket on the grid, lit green once its route is joined. Until then it glows red and a ring pulses round
-- it, so that the grid does not read as done after either route alone.
local function socket(name, at)
    return haisen:add(node { name = name, at = vec(at[1] + 22, at[2], at[3]), shadow = false,
        shape.sphere { radius = 0.07, color = "#ff4a4a", glow = 0.8 } })
end
local door_socket = socket("DoorSocket", { -4.47, 1.82, -5.42 })
local clock_socket = socket("ClockSocket", { -6.21, 0.74, -5.42 })
local function socket_halo(of)
    local ring = of:add(node { name = "Halo", shadow = false,
        shape.cylinder { radius = 0.11, height = 0.005, rot = { 90, 0, 0 }, at = { 0, 0, 0.01 }, color = "#ffc21a",
            glow = 1, alpha = 0.8 } })
    ring:add(anim.animator { anim.state { "Pulse", loop = true, length = 1.2,
        anim.scale(ring, { [0] = 0.6, [0.6] = 1.5, [1.2] = 0.6 }) } })
    return ring
end
local halo, door_halo = socket_halo(clock_socket), socket_halo(door_socket)
the.door_socket, the.clock_socket = door_socket, clock_socket
-- What lights, blinking, when the waiting route's ends are tapped: the battery's lead and a frame round the clock's
-- badge by its socket.
local FLASH = "#ffffff"
local function flash_bar(size, at)
    return shape.box { size = size, at = vec(at[1] + 22, at[2], -5.43), color = FLASH, glow = 1 }
end
local lead_flash = haisen:add(node { name = "ClockLeadFlash", active = false, shadow = false,
    flash_bar({ 0.09, 0.62, 0.01 }, { -6.1, 2.12 }), flash_bar({ 0.22, 0.09, 0.01 }, { -6.0, 2.4 }),
    flash_bar({ 0.32, 0.03, 0.01 }, { -6.36, 1.09 }), flash_bar({ 0.32, 0.03, 0.01 }, { -6.36, 0.91 }),
    flash_bar({ 0.03, 0.21, 0.01 }, { -6.215, 1.0 }), flash_bar({ 0.03, 0.21, 0.01 }, { -6.505, 1.0 }),
    flash_bar({ 0.03, 0.17, 0.01 }, { -6.212, 0.82 }) })
-- The lamp of the workshop door's power, at the top of the door's wire: a glass dome in a wire cage on a short post
-- from a bracket on the console's face. Unlit it is a dull grey-red; once the door's route is joined it lights green
-- and glows.
local LAMP_AT = vec(-4.3, 4.75, -5.62)
room:add(group { name = "DoorLampPost", at = LAMP_AT, scale = 1.8,
    shape.box { size = { 0.16, 0.05, 0.2 }, at = { 0, -0.2, 0.1 }, color = art.STEEL },
    shape.cylinder { radius = 0.1, height = 0.04, at = { 0, -0.17, 0 }, color = art.STEEL, gloss = 0.6 },
    shape.cylinder { radius = 0.04, from = { 0, -0.17, 0 }, to = { 0, -0.08, 0 }, color = art.STEEL },
    shape.cylinder { radius = 0.12, height = 0.03, at = { 0, -0.07, 0 }, color = art.INK },
    -- The cage: three hoops over the dome and a cap.
    times(3, function(i) return shape.torus { radius = 0.125, thickness = 0.008, rot = { 0, i * 60, 90 },
        at = { 0, 0, 0 }, color = art.INK } end),
    shape.sphere { radius = 0.025, at = { 0, 0.13, 0 }, color = art.INK } })
local lamp = haisen:add(node { name = "DoorLamp", at = LAMP_AT + vec(22, 0, 0), scale = 1.8,
    shape.sphere { radius = 0.11, color = "#8a5a5a", gloss = 0.9 } })
lamp:add(node { name = "Glow", active = false, shadow = false,
    shape.sphere { radius = 0.2, color = "#6dff7a", alpha = 0.3, glow = 1 } })
-- The workshop's door turns on its hinge, the edge away from its handle, and stands open into the workshop.
local KOBO_SWING = -110
local kobo_door = haisen:add(node { name = "KoboDoor", at = { 6.2, 0, -8.0 },
    group { at = { -1.8, 0, 0 },
        M { shape.box { size = { 0.9, 2.1, 0.05 }, on = { 0, 0, 0 }, color = "#8da0ad" },
            shape.box { size = { 0.5, 0.5, 0.02 }, at = { 0, 1.45, -0.03 }, color = "#cfe3ea", alpha = 0.6 },
            shape.box { size = { 0.06, 0.3, 0.05 }, at = { -0.36, 1.0, -0.04 }, color = art.INK },
            shape.extrude { outline = outline.circle(0.05), depth = 0.01, at = { 0, 2.0, -0.03 },
                color = "#ff4a4a" } } } })
-- Beside the workshop's door, where the door's route lands the player, a board of the grid's two routes: under each
-- wire's mark a lamp, red until its route is joined. The clock's pulses while it waits, so that the open door reads
-- as one route of two.
local BOARD = vec(-15.3 + 22, 5.8, -7.86)
-- It reads as a status board, not a control: the battery at its top, a drawn lead from it down to each mark, and a
-- small lamp under each mark. A tap on it leads to the grid.
local ROUTE_BOARD = svg { size = { 300, 210 },
    svg.path { d = "M128 30 H78 V62", fill = "none", stroke = DOOR_WIRE, stroke_width = 8 },
    svg.path { d = "M172 30 H222 V80", fill = "none", stroke = CLOCK_WIRE, stroke_width = 8 },
    svg.rect { x = 128, y = 10, width = 44, height = 40, rx = 5, fill = "#d9483b", stroke = "#fbfbf6",
        stroke_width = 3 },
    svg.rect { x = 152, y = 4, width = 14, height = 7, fill = art.STEEL },
    svg.path { d = "M155 14 L140 34 H150 L145 47 L161 27 H151 Z", fill = "#ffd04a", stroke = art.INK,
        stroke_width = 2 },
    svg.embed(DOOR_MARK, 43, 62, 70, 70), svg.embed(CLOCK_FACE, 168, 80, 108, 50),
    svg.circle { cx = 78, cy = 168, r = 19, fill = "#1e252c", stroke = art.STEEL, stroke_width = 4 },
    svg.circle { cx = 222, cy = 168, r = 19, fill = "#1e252c", stroke = art.STEEL, stroke_width = 4 } }
-- It hangs along the rail clear of the red card beyond it, so that every shape of screen shows the card whole.
the.route_board = room:add(group { name = "RouteBoard", shadow = false, at = BOARD - vec(22, 0, 0),
    rot = { 0, 180, 0 },
    shape.box { size = { 1.5, 1.05, 0.06 }, color = "#3b4a55" },
    shape.box { size = { 1.6, 1.15, 0.04 }, at = { 0, 0, 0.02 }, color = art.STEEL },
    -- Hung from the fence's top rail.
    both(function(s) return shape.box { size = { 0.06, 1.2, 0.04 }, at = { s * 0.65, 1.1, 0.02 }, color = art.STEEL }
    end),
    shape.decal { size = { 1.5, 1.05 }, at = { 0, 0, -0.035 }, picture = ROUTE_BOARD } })
local function route_lamp(name, dx)
    return haisen:add(node { name = name, at = BOARD + vec(-dx, -0.315, 0.05), shadow = false,
        shape.sphere { radius = 0.06, color = "#ff4a4a", glow = 0.8 } })
end
local door_route_lamp, clock_route_lamp = route_lamp("DoorRouteLamp", -0.36), route_lamp("ClockRouteLamp", 0.36)
local route_halo = clock_route_lamp:add(node { name = "Halo", shadow = false,
    shape.cylinder { radius = 0.085, height = 0.005, rot = { 90, 0, 0 }, at = { 0, 0, 0.03 }, color = "#ffc21a",
        glow = 1, alpha = 0.8 } })
route_halo:add(anim.animator { anim.state { "Pulse", loop = true, length = 1.2,
    anim.scale(route_halo, { [0] = 0.6, [0.6] = 1.3, [1.2] = 0.6 }) } })
the.route_lamps = { door_route_lamp, clock_route_lamp }
-- Until its route is joined the clock wants power, and says so where it is seen: a red lightning mark blinks beside
-- its face, and another beside its wire's socket on the grid, so that once the door has its power the clock's end
-- reads as the next one to reach. The clock still shows the time.
local POWER_WANTED = svg { size = { 80, 80 },
    svg.circle { cx = 40, cy = 40, r = 35, fill = "#d9483b", stroke = "#fbfbf6", stroke_width = 6 },
    svg.path { d = "M46 12 L22 44 H38 L32 70 L58 34 H42 Z", fill = "#ffd04a", stroke = art.INK, stroke_width = 3 } }
local function power_wanted(name, at, size)
    local mark = haisen:add(node { name = name, at = vec(at[1] + 22, at[2], at[3]), shadow = false })
    local sign = mark:add(node { name = "Sign", M { group { rot = { 0, 180, 0 },
        shape.decal { size = { size, size }, picture = POWER_WANTED, glow = 1 } } } })
    mark:add(anim.animator { anim.state { "Blink", loop = true, length = 1,
        anim.active(sign, { [0] = true, [0.65] = false }) } })
    return mark
end
local clock_wants = power_wanted("ClockWantsPower", { -7.25, 3.78, -5.33 }, 0.1)
local socket_wants = power_wanted("ClockSocketWantsPower", { -6.21, 0.55, -5.44 }, 0.06)
haisen:add(C.R121ShikakeHaisen { m_HaisenGrpObj = grid, m_LampRenderer = lamp, m_KoboDoorObj = kobo_door,
    m_SocketObj = { door_socket, clock_socket, door_route_lamp, clock_route_lamp },
    m_HaloObj = { halo, route_halo, clock_wants, socket_wants }, m_DoorHaloObj = door_halo,
    m_LeadFlashObj = lead_flash })
the.lamp, the.kobo_door, the.haisen = lamp, kobo_door, haisen
the.kobo_open = { [kobo_door] = { rot = { 0, KOBO_SWING, 0 } } }

-- The workshop: a fenced corner west of the bay, with valve 4, a shelf with the cheese and the first capsule's card.
the.workshop_fence = room:add(group { name = "WorkshopFence", at = { -19.6, 0, -8.0 },
    M { shape.box { size = { 0.5, 1.8, 0.04 }, on = { 0.25, 0, 0 }, color = "#8da0ad", alpha = 0.7 },
        shape.box { size = { 0.6, 1.8, 0.04 }, on = { 1.95, 0, 0.05 }, color = "#8da0ad", alpha = 0.7 },
        shape.box { size = { 0.04, 1.8, 1.6 }, on = { 2.27, 0, -0.8 }, color = "#8da0ad", alpha = 0.7 },
        shape.box { size = { 2.3, 0.05, 0.05 }, on = { 1.15, 1.8, 0 }, color = art.STEEL } } })
-- Up from the floor by the wall and a short run into the room, to the stem that the wheel turns.
room:add(group { name = "Valve4Pipe", at = { -14.0, 0, -10.3 },
    M { shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, 0.44, 0 }, color = art.COPPER },
        shape.sphere { radius = 0.06, at = { 0, 0.44, 0 }, color = art.COPPER },
        shape.cylinder { radius = 0.05, from = { 0, 0.44, 0 }, to = { 0.13, 0.44, 0 }, color = art.COPPER } } })
the.workshop_shelf = room:add(group { name = "WorkshopShelf", at = { -18.4, 0, -12.8 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.8, 0.04, 0.35 }, on = { 0, 0.9, 0 }, color = "#b98a5a" },
        shape.box { size = { 0.8, 0.04, 0.35 }, on = { 0, 0.45, 0 }, color = "#b98a5a" },
        both(function(s) return shape.box { size = { 0.04, 1.4, 0.35 }, on = { s * 0.38, 0, 0 },
            color = "#8a6a44" } end) } })
-- The cheese lies at the near end of the upper shelf, clear of the glass, turned so its holed face shows.
the.cheese = room:add(room:copy(item.cheese, { name = "Cheese", at = { -17.2, 3.84, -12.6 }, rot = { 0, 40, 0 },
    scale = 6.5 }))
local card1 = art.order_card(art.capsule1, "#ff9a8a", "#fff1ee")
-- It hangs left of the shelf, where the views through the door show it clear of the glass wall's post.
the.card1 = room:add(node { name = "CapsuleCard1", at = { -16.6, 6.5, -13.5 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.4, 0.24, 0.005 }, color = "#ffffff" },
        shape.decal { size = { 0.38, 0.23 }, at = { 0, 0, -0.004 }, picture = card1 } } })

-- The five switches, left of the robot's hatch: up or down.
local switch_mech = room.mechanisms:add(node { name = "ShikakeSwitch", at = { -3.1, 1.4, -5.4 } })
the.switch_plate = room:add(group { name = "SwitchPlate", at = { -3.1, 1.4, -5.45 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.6, 0.22, 0.02 }, color = "#3b4a55" },
        -- The rack's mark, on a plaque over the strip's middle.
        shape.box { size = { 0.085, 0.085, 0.01 }, at = { 0, 0.165, -0.004 }, color = "#fbfbf6" },
        shape.decal { size = 0.075, at = { 0, 0.165, -0.011 }, picture = art.switch_mark() } } })
the.switches = times(5, function(i)
    return switch_mech:add(node { name = "r121_shikake_switch" .. i, at = { (3 - i) * 0.36, 0, 0.06 }, rot = { 35, 0,
        0 },
        M { shape.cylinder { radius = 0.012, from = { 0, 0, 0 }, to = { 0, 0.09, 0 }, color = "#d8dde3", gloss = 0.7 },
            shape.sphere { radius = 0.02, at = { 0, 0.095, 0 }, color = "#d9483b" } } })
end)

-- The cabinet by valve 1, shut with a padlock of four letters: inside, the water flask, the test tube and the five
-- beakers whose sliders set their levels.
local CAB = vec(5.8, 0, -5.4)
the.cabinet = room:add(group { name = "Cabinet", at = CAB, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.9, 1.2, 0.02 }, on = { 0, 0.1, 0.5 }, color = "#e4eef0" },
        shape.box { size = { 0.9, 0.02, 0.5 }, on = { 0, 0.1, 0.25 }, color = "#d8dde3" },
        shape.box { size = { 0.9, 0.02, 0.5 }, on = { 0, 1.3, 0.25 }, color = "#d8dde3" },
        both(function(s) return shape.box { size = { 0.02, 1.2, 0.5 }, on = { s * 0.44, 0.1, 0.25 },
            color = "#d8dde3" } end),
        shape.box { size = { 0.86, 0.02, 0.46 }, on = { 0, 0.7, 0.25 }, color = "#cfd8dc" } } })
local cab_door = node { name = "CabinetDoor", at = CAB + vec(1.78, 0, 0.06),
    M { shape.box { size = { 0.9, 1.2, 0.03 }, on = { -0.45, 0.1, 0 }, color = "#cfe3ea", alpha = 0.45, gloss = 0.9 },
        shape.box { size = { 0.9, 0.04, 0.035 }, on = { -0.45, 0.1, 0 }, color = art.STEEL },
        shape.box { size = { 0.9, 0.04, 0.035 }, on = { -0.45, 1.26, 0 }, color = art.STEEL } } }
room:add(cab_door)
the.cabinet_door = room:door(cab_door, { turn = { 0, 100, 0 } })
the.padlock = room:add(node { name = "Jyomae", at = CAB + vec(-1.65, 2.6, 0.2), rot = { 0, 180, 0 },
    M { shape.box { size = { 0.1, 0.08, 0.03 }, color = "#e8c14a", gloss = 0.7 },
        shape.torus { radius = 0.03, thickness = 0.008, at = { 0, 0.05, 0 }, color = art.STEEL } } })
room:bind { m_JyomaeObj = the.padlock }
the.letter_face = the.padlock
-- The clock, as every mark of it is drawn, with the spark's bolt over its corner: the lock of what the spark makes
-- the clock show.
local clock_crest = svg { size = { 120, 70 }, svg.embed(CLOCK_FACE, 0, 15, 88, 41),
    svg.path { d = "M112 4 L94 38 H104 L98 66 L119 30 H109 Z", fill = "#ffd04a", stroke = art.INK, stroke_width = 3 } }
the.letter_lock = lock.letters { on = the.padlock, answer = art.letters,
    style = { "night", well = "#14211c", ink = "#ffd04a" }, motif = clock_crest,
    sets = event.clock_letters_solved, next = 141 }

the.water = room:add(room:copy(item.water_flask, { name = "WaterFlask", at = CAB + vec(1.0, 2.9, -1.0) }))
local tube_mech = room.mechanisms:add(node { name = "ShikakeShikenkan", at = CAB + vec(-0.9, 2.9, -1.2) })
-- The tube wears the potion's blue: a funnel in its mouth, a rim and a label with a drop, so that it reads as the
-- place to pour the flask.
local POTION = "#4aa8e0"
local tube = tube_mech:add(group { name = "TestTube",
    M { shape.cylinder { radius = 0.025, height = 0.3, on = { 0, 0, 0 }, color = "#e9f6fb", alpha = 0.45 },
        shape.box { size = { 0.12, 0.02, 0.08 }, on = { 0, 0.2, 0 }, color = art.STEEL },
        shape.lathe { profile = { { 0.012, 0.27 }, { 0.022, 0.3 }, { 0.07, 0.38 }, { 0.075, 0.385 } },
            color = POTION, gloss = 0.6 },
        shape.torus { radius = 0.075, thickness = 0.008, at = { 0, 0.385, 0 }, color = "#2f6f9e" },
        group { at = { 0, 0.1, -0.027 }, rot = { 0, 180, 0 },
            shape.box { size = { 0.05, 0.07, 0.003 }, color = "#fbfbf6" },
            shape.decal { size = 0.045, at = { 0, 0, -0.003 }, picture = svg { size = { 100, 100 },
                svg.path { d = "M50 8 C66 34 80 50 80 66 A30 30 0 0 1 20 66 C20 50 34 34 50 8 Z", fill = POTION,
                    stroke = "#2f6f9e", stroke_width = 6 } } } } } })
local liquid = tube_mech:add(node { name = "Liquid", M { shape.cylinder { radius = 0.02, height = 0.06,
    on = { 0, 0.01, 0 }, color = "#bfe3f0", alpha = 0.7 } } })
-- The poured tube stands full of the flask's one blue, and the chart beside it shows how high each block must climb,
-- in the blocks' own colours: the chart is the clue, the tube only its sign.
art.BEAKER_COLORS = { "#d9483b", "#f0b43c", "#4f9d5b", "#4a7fd0", "#9b5bc4" }
-- The chart draws each block itself, in the blocks' own order from the left, raised on a grey post by as many steps
-- as it must climb: a block that stays down sits on the base line, so the picture reads with no offset.
local STEP, CUBE = 0.0145, 0.024
local layers = { shape.box { size = { 0.18, 0.003, 0.012 }, on = { 0, 0.007, -0.03 }, color = "#3b4a55" } }
-- A faint line behind at each step, so that the steps can be counted.
for k = 1, 4 do
    layers[#layers + 1] = shape.box { size = { 0.18, 0.0015, 0.002 }, on = { 0, 0.01 + k * STEP, -0.037 },
        color = "#b9c4cc" }
end
for i = 1, 5 do
    local x, level = 0.07 - (i - 1) * 0.035, art.beakers[i]
    if level > 0 then
        layers[#layers + 1] = shape.box { size = { 0.008, level * STEP, 0.008 }, on = { x, 0.01, -0.03 },
            color = "#9aa7b0" }
    end
    layers[#layers + 1] = shape.box { size = { 0.028, CUBE, 0.012 }, on = { x, 0.01 + level * STEP, -0.03 },
        color = art.BEAKER_COLORS[i] }
end
local hint_liquid = tube_mech:add(node { name = "LiquidHint", active = false, M {
    shape.cylinder { radius = 0.021, height = 0.25, on = { 0, 0.01, 0 }, color = POTION, alpha = 0.85 },
    group { at = { 0.2, 0, 0 }, layers } } })
tube_mech:add(C.R121ShikakeShikenkan { m_LiquidObj = liquid, m_LiquidHintObj = hint_liquid })
the.hint_liquid = hint_liquid
the.test_tube, the.tube_mech = tube, tube_mech

-- The beakers, and a slider for each, standing in a frame whose local z runs upward.
local slider_mech = room.mechanisms:add(node { name = "ShikakeTakasaSlider", at = { CAB.x + 1.6, 5.6, -5.28 },
    rot = { -90, 0, 0 } })
the.sliders = times(5, function(i)
    return slider_mech:add(node { name = "r121_shikake_takasa_slider" .. i,
        at = { -1.277262 - (i - 1) * 0.164392, 0.718029, -4.7561 },
        M { shape.box { size = { 0.035, 0.02, 0.035 }, color = art.BEAKER_COLORS[i] } } })
end)
-- Behind each block, the track that it climbs: a pale column of its colour with a rung at each of its five heights,
-- so that a tap on a block reads at once as a step up its own column, as the chart's bars rise.
local LEVELS = { -4.7561, -4.6717, -4.5873, -4.5029, -4.4185 }
local MID = (LEVELS[1] + LEVELS[5]) / 2
times(5, function(i)
    -- Drawn at the blocks' own scale, a quarter of the frame's.
    slider_mech:add(node { name = "SliderTrack" .. i, at = { -1.277262 - (i - 1) * 0.164392, 0.718029 + 0.05, MID },
        M { shape.box { size = { 0.026, 0.004, (LEVELS[5] - LEVELS[1]) / 4 + 0.035 }, color = art.BEAKER_COLORS[i],
            alpha = 0.35 },
            times(5, function(level) return shape.box { size = { 0.034, 0.005, 0.002 },
                at = { 0, -0.001, (LEVELS[level] - MID) / 4 - 0.0175 }, color = art.INK } end) } })
end)
-- Each block's tap area runs the whole height that it climbs, so that it is under the block at every level.
local slider_areas = times(5, function(i)
    return region { on = slider_mech, at = { -1.277262 - (i - 1) * 0.164392, 0.718029, -4.5873 },
        size = { 0.15, 0.1, 0.48 } }
end)
the.beaker_lock = lock.sliders { parts = the.sliders, areas = slider_areas, answer = art.beakers, levels = 5,
    fields = { IdoHoko = "z", m_TakasaPos = LEVELS },
    name = "BeakerLock", sets = event.beakers_solved, next = 148 }

-- The digit lock of the gauges, and the flask's rings, at the east end of the console.
-- Over each digit, the wheel of the valve that gives it, round a gauge whose needle stands on its red mark.
local valve_order = svg { size = { 400, 140 },
    times(4, function(k)
        local cx = 50 + (k - 1) * 100
        return { svg.circle { cx = cx, cy = 70, r = 40, fill = "none", stroke = VALVE_TINTS[k], stroke_width = 10 },
            times(4, function(i)
                local a = math.rad(45 + i * 90)
                return svg.line { x1 = cx + math.cos(a) * 24, y1 = 70 + math.sin(a) * 24, x2 = cx + math.cos(a) * 38,
                    y2 = 70 + math.sin(a) * 38, stroke = VALVE_TINTS[k], stroke_width = 7 }
            end),
            svg.circle { cx = cx, cy = 70, r = 22, fill = "#fbfbf6", stroke = art.INK, stroke_width = 3 },
            svg.rect { x = cx - 5, y = 50, width = 10, height = 9, fill = "#d9483b" },
            svg.line { x1 = cx, y1 = 72, x2 = cx, y2 = 52, stroke = art.INK, stroke_width = 4 } }
    end) }
the.digit_plate = room:add(group { name = "GaugeLockPlate", at = { 0.9, 4.6, -5.38 }, rot = { 0, 180, 0 },
    M { shape.box { size = { 0.5, 0.3, 0.02 }, color = "#3b4a55" },
        shape.decal { size = { 0.113, 0.04 }, at = { 0, 0.048, -0.0115 }, picture = valve_order } } })
the.digit_lock = lock.digits { on = the.digit_plate, answer = table.concat(art.gauges), style = "steel", motif = false,
    needs = event.body_lowered, sets = event.gauge_digits_solved, next = 111 }

local ring_mech = room.mechanisms:add(node { name = "ShikakeCircle", at = { 0.9, 2.2, -5.45 },
    rot = { 90, 0, 0 } })
the.rings = times(4, function(i)
    local r = 0.3 - (i - 1) * 0.055
    return ring_mech:add(node { name = "r121_shikake_circle" .. i, at = { 0, (i - 1) * 0.02, 0 },
        shape.cylinder { radius = r, height = 0.02, on = { 0, 0, 0 }, color = ({ "#d9483b", "#f0b43c", "#4f9d5b",
            "#4a7fd0" })[i] },
        shape.box { size = { 0.04, 0.03, 0.08 }, at = { 0, 0.02, -(r - 0.05) }, color = "#ffffff" } })
end)
the.ring_lock = lock.dials { parts = the.rings, answer = art.rings, positions = 8, fields = { Type = "y" },
    name = "RingLock", sets = event.rings_solved, next = 312 }

-- The two capsules' press-order locks, on the arm machines' plates at each side of the bay. Each plate shows what it
-- waits for: the gauges' wheels and an arrow to five lamps in its capsule's colour.
local function capsule_sign(tint)
    return svg { size = { 400, 140 }, svg.embed(valve_order, 0, 4, 264, 92),
        svg.path { d = "M270 50 h34 m-14 -14 l14 14 l-14 14", fill = "none", stroke = "#fbfbf6", stroke_width = 8 },
        times(5, function(i) return svg.circle { cx = 324 + ((i - 1) % 3) * 29, cy = 30 + math.floor((i - 1) / 3) * 38,
            r = 13, fill = tint, stroke = "#fbfbf6", stroke_width = 3 } end) }
end
-- The sign fills the plate's upper half, and the lock's five buttons, drawn large, its lower half.
local function capsule_plate(name, at, tint)
    return room:add(node { name = name, at = at, rot = { 0, 180, 0 },
        M { shape.box { size = { 0.42, 0.28, 0.02 }, color = "#3b4a55" },
            shape.decal { size = { 0.4, 0.14 }, at = { 0, 0.062, -0.012 }, picture = capsule_sign(tint) } } })
end
local CAPSULE_KEYS = { at = { 0, -0.27, -0.04 }, width = 1.3 }
the.capsule1_plate = capsule_plate("Capsule1Plate", { -1.0, 4.8, -5.38 }, "#ff9a8a")
the.capsule2_plate = capsule_plate("Capsule2Plate", { -1.0, 3.1, -5.38 }, "#9ad8ff")
the.capsule1_lock = lock.order { on = the.capsule1_plate, count = 5, keys = times(5, function() return "#ff9a8a" end),
    answer = art.capsule1, style = "steel", motif = false, at = CAPSULE_KEYS.at, width = CAPSULE_KEYS.width,
    needs = event.capsule1_clue_seen, sets = event.right_arm_fitted, next = 121 }
the.capsule2_lock = lock.order { on = the.capsule2_plate, count = 5, keys = times(5, function() return "#9ad8ff" end),
    answer = art.capsule2, style = "steel", motif = false, at = CAPSULE_KEYS.at, width = CAPSULE_KEYS.width,
    needs = event.capsule2_clue_seen, sets = event.left_arm_fitted, next = 131 }
