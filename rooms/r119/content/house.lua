-- The house, in the code's own metres. Each part stands where the code's numbers put it, apart from the others: the
-- ladders' climbs cover the screen, so they need not lie one over another.
--
--   kitchen      x 1.2 to 7.2, z -6 to 2.3: the cup stand on the north counter, the pots on the south sill
--   loft         x 20 to 25, z -3 to 3: the skylight above, the hatch in its floor
--   rooftop      deck at y 7.6 over x -3 to -15, z -4.5 to -18: the swing, the blue mouse, the easel, the box
--   second room  x -31 to -18, z -17 to -10: the candles on the east shelf, the tin mouse's table by the west wall
local _ENV = require "kit.room.words"
local art = the.art

the.kitchen = interior.shell { from = { 1.2, -6.0 }, to = { 7.2, 2.3 }, height = 3,
    paper = interior.patterns.stripes("#f3e6c8", "#ead6ae"), wainscot = "#8fb7a0",
    floor = interior.patterns.checks("#e9dcc4", "#c9b08a"),
    openings = { south = { { x = 0.8, y = 1.0, width = 1.5, height = 1.1 } } } }
room:add(node { name = "Kitchen", the.kitchen })

the.loft = interior.shell { from = { 20, -3 }, to = { 25, 3 }, height = 2.4,
    paper = interior.patterns.planks("#d9b78a"), floor = interior.patterns.planks("#b98a56"), ceiling = false }
room:add(node { name = "Loft", the.loft })

the.second = interior.shell { from = { -31, -17 }, to = { -18, -10 }, height = 3,
    paper = interior.patterns.sprigs("#e6eef4", "#9fb8d0"), wainscot = "#6f8fb0",
    floor = interior.patterns.planks("#c89a64"),
    openings = { south = { { x = 3.5, y = 1.0, width = 1.6, height = 1.1 } } } }
room:add(node { name = "SecondRoom", the.second })

room:light { sky = "#fff6e8", ground = "#f0dcc0", ambient = 0.6, key = "#fff1dc", keyStrength = 0.65, vignette = 0.2 }
room:music(require "music")

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    m_FireSound = sound { sound.whoosh { length = 0.3, gain = 0.4 }, sound.rustle { at = 0.1, length = 0.4,
        gain = 0.3 } },
    m_SmokeSound = sound { sound.whoosh { length = 0.6, gain = 0.5 } },
    m_HashigoSound = sound { sound.thud { pitch = 90, gain = 0.5 }, sound.thud { at = 0.3, pitch = 100, gain = 0.5 },
        sound.thud { at = 0.6, pitch = 110, gain = 0.5 } },
    m_NejiSound = sound { sound.creak { length = 0.4, gain = 0.5 }, sound.knock { at = 0.4, pitch = 900, gain = 0.4 } },
    m_RopeKiruSound = sound { sound.rustle { length = 0.15, gain = 0.6 }, sound.knock { at = 0.1, pitch = 600,
        gain = 0.3 } },
    m_DrawPictureSound = sound { sound.rustle { length = 0.3, gain = 0.4 } },
}
