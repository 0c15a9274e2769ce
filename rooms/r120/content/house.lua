-- A seaside cafe of 8 by 8 m, a loft above its back, and the harbour on its east side. Seen from the room:
--
--   100  the counter with its four chairs, the figurine board, the tea can, the safe and the cup shelf behind
--   800  the kitchen corner on the west: the pot shelf on its lift, the chocolates and the cake
--   200  the loft up the ladder: the cushion, the flags, the poster and the winch of the drawbridge
--   300  the terrace outside: the menu board, the bench, a table, and the ship stand in its glass case
--   600  the harbour: the drawbridge over the channel, the pier with its gate, and the ship that comes in
--
-- The code fixes where the hand reaches for the three figurines that lie out of reach, in the room's own metres,
-- and where the mice and two chairs stand for the clear picture: the cafe is built around those points.
local _ENV = require "kit.room.words"
local codes = the.codes

the.HEIGHT = 3.2
the.cafe = interior.shell { from = { -1.5, -6.5 }, to = { 6.5, 1.5 }, height = the.HEIGHT,
    paper = interior.patterns.stripes("#f3ead6", "#e6f0ee"), floor = interior.patterns.checks("#f4efe4", "#8fb9c9"),
    wainscot = "#5f8fa8", ceiling = "#fbf6ec",
    openings = { south = { { x = -2.2, width = 2.2, height = 1.3, y = 1.1 } },
        east = { { x = 1.6, width = 1.1, height = 2.2 }, { x = -1.4, width = 1.6, height = 1.3, y = 1.0 } } } }
room:add(node { name = "Cafe", the.cafe })

-- The loft over the back of the cafe; the ladder's climb covers the view, so it need not join the cafe below.
the.LOFT = vec(0, 3.4, 0)
the.loft = interior.shell { from = { 1.5, -9.5 }, to = { 6.5, -5 }, height = 2.6,
    paper = interior.patterns.planks("#d9b88a"), floor = interior.patterns.planks("#b98a5a"), ceiling = "#e8d8bc",
    openings = { east = { { x = 0, width = 1.2, height = 0.9, y = 0.8 } } } }
room:add(node { name = "Loft", at = the.LOFT, the.loft })

-- The building seen from outside: the store under the loft's back, the upper storey's front, and the roof.
room:add(group { name = "Building", color = "#e9e1cf", shadow = false,
    shape.box { size = { 5.2, 3.38, 3.1 }, on = { 4.0, 0, -8.05 } },
    -- The upper storey's east face, with the loft's window left open.
    shape.box { size = { 0.12, 2.9, 8.25 }, on = { 6.62, 3.2, -2.525 } },
    shape.box { size = { 0.12, 2.9, 1.75 }, on = { 6.62, 3.2, -8.725 } },
    shape.box { size = { 0.12, 1.0, 1.2 }, on = { 6.62, 3.2, -7.25 } },
    shape.box { size = { 0.12, 1.0, 1.2 }, on = { 6.62, 5.1, -7.25 } },
    shape.box { size = { 8.4, 0.2, 11.4 }, on = { 2.5, 6.0, -4.0 }, color = "#b5523b" },
    shape.box { size = { 8.4, 0.3, 0.3 }, on = { 2.5, 3.15, 1.55 }, color = "#5f8fa8" } })

-- Outside: the terrace, the channel and the pier, the sea to the horizon, under a sky that turns per view.
local sky = room:add(node { name = "Sky", C.SkyMaterial { zenith = "#4f9be8", horizon = "#d6ecfa", ground = "#8fb5cc",
    sun = "#fff3c8", sunPitch = 30, sunYaw = 60, sunSize = 6 } })
room.root:add(C.SkyBox { material = sky:get "SkyMaterial" })
room:bind { m_SkyBoxMaterial = sky:get "SkyMaterial" }
the.sea = room:add(node { name = "Sea", at = { 40, -0.45, -10 },
    shape.plane { size = { 90, 120 }, rot = { 90, 0, 0 }, color = "#2f78b0", shadow = false },
    C.WaterRenderer { _horizonColor = "#6f9fc0", castsShadow = false } })
local DECK = "#b98a5a"
the.terrace = room:add(group { name = "Terrace", shadow = false,
    shape.box { size = { 6.5, 0.2, 9 }, on = { 9.75, -0.2, -2.5 }, color = DECK },
    times(7, function(i) return shape.box { size = { 0.02, 0.01, 9 }, on = { 6.5 + i * 0.8, 0, -2.5 },
        color = "#9c714a" } end),
    shape.box { size = { 8, 0.2, 3 }, on = { 19.3, -0.2, -4.2 }, color = DECK },
    times(6, function(i) return shape.cylinder { radius = 0.12, from = { 15.9 + i * 1.2, -1.2, -2.8 },
        to = { 15.9 + i * 1.2, 0.1, -2.8 }, color = "#6a4428" } end),
    times(6, function(i) return shape.cylinder { radius = 0.12, from = { 15.9 + i * 1.2, -1.2, -5.6 },
        to = { 15.9 + i * 1.2, 0.1, -5.6 }, color = "#6a4428" } end),
    shape.plane { size = { 60, 30 }, at = { -20, -0.05, -2 }, rot = { 90, 0, 0 }, color = "#d9c48f" },
})
-- The terrace's rail, with a gap where the drawbridge lands.
room:add(group { color = "#f4efe4",
    shape.box { size = { 0.06, 0.06, 3.3 }, at = { 12.95, 0.9, -0.6 } },
    shape.box { size = { 0.06, 0.06, 1.9 }, at = { 12.95, 0.9, -6.0 } },
    times(4, function(i) return shape.box { size = { 0.05, 0.9, 0.05 }, on = { 12.95, 0, -2.3 + i * 0.8 } } end),
    times(3, function(i) return shape.box { size = { 0.05, 0.9, 0.05 }, on = { 12.95, 0, -7.0 + i * 0.6 } } end) })

-- A lamp post on the terrace, its lantern 4 m up: the second figurine sits on its cap.
room:add(group { name = "LampPost", at = { 12.47, 0, -4.21 },
    shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, 3.6, 0 }, color = "#2f3b48" },
    shape.cylinder { radius = 0.2, height = 0.08, on = { 0, 0, 0 }, color = "#2f3b48" },
    shape.box { size = { 0.3, 0.34, 0.3 }, on = { 0, 3.6, 0 }, color = "#fff3c8", glow = 0.6 },
    shape.cone { radius = 0.26, height = 0.14, on = { 0, 3.94, 0 }, color = "#2f3b48" },
    shape.cylinder { radius = 0.12, height = 0.02, on = { 0, 4.0, 0 }, color = "#2f3b48" } })

room:light { sky = "#eef6ff", ground = "#e8d2b0", ambient = 0.6, key = "#fff2dc", keyStrength = 0.7, vignette = 0.2 }
room:music(require "music")

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    m_HashigoSound = sound { sound.knock { pitch = 300, gain = 0.5 },
        sound.knock { at = 0.25, pitch = 330, gain = 0.5 },
        sound.knock { at = 0.5, pitch = 360, gain = 0.5 } },
    m_HanebashiSound = sound { sound.creak { length = 2.2, gain = 0.6 }, sound.thud { at = 2.3, gain = 0.7 } },
    m_WipeSound = sound { sound.rustle { length = 0.3, gain = 0.5 },
        sound.rustle { at = 0.35, length = 0.3, gain = 0.5 } },
    m_TrumpSound = sound { sound.rustle { length = 0.12, gain = 0.45 } },
    m_HornSound = sound { sound.tone { freq = 131, length = 0.7, harmonics = { 1, 0.7, 0.45, 0.3, 0.2 }, gain = 0.5 },
        sound.tone { at = 0.9, freq = 131, length = 1.4, harmonics = { 1, 0.7, 0.45, 0.3, 0.2 }, gain = 0.5 },
        sound.whoosh { at = 0.3, length = 3.5, gain = 0.2 } },
}
