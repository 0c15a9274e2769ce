-- Both floors of the house, one above the other, each 6 by 6 m: x from 0 to 6, z from 1 to 7. The ground floor stands
-- where the desk's board lies under the maze's own camera; the upper floor is reached by the stairs by the west wall.
--
--   ground floor   north: the way out with its fanlight, the mouse box, the cats' shelf; east: the key lock and the
--                  lamp; south: the cake table; the desk in the middle; west: the stairs and the crystal ball's stand
--   upper floor    north: the birds, the heights shelf, the photo frame; east: the compact, the stamp machine, the
--                  clock; south: the dice, the pendulum, the scales; west: the cups and the Roman-numeral drawer
local _ENV = require "kit.room.words"

the.FY = 0.89
the.GF_HEIGHT = 3.2
the.UY = the.FY + the.GF_HEIGHT + 0.12
the.UF_HEIGHT = 2.5
-- The opening over the stairs, in x and z.
the.HOLE = { x1 = 0.15, x2 = 1.15, z1 = 2.05, z2 = 5.0 }
the.DOOR = { x = 1.6, width = 1.0, height = 2.2 }

local CREAM, TRIM = "#fbf1dc", "#f8f2e6"

the.ground = room:add(node { name = "GroundFloor", at = { 0, the.FY, 0 } })
the.gf = the.ground:add(interior.shell { name = false, from = { 0, 1 }, to = { 6, 7 }, height = the.GF_HEIGHT,
    paper = interior.patterns.stripes("#f3e2c4", "#e8d2ae"), floor = interior.patterns.planks("#cf9a5c"),
    wainscot = "#8fb3a0", ceiling = false, trim = TRIM,
    openings = { north = { { x = the.DOOR.x - 3, width = the.DOOR.width, height = the.DOOR.height } } } })

-- The ground floor's ceiling, cut round the opening over the stairs, and the dark shaft above it.
local H = the.HOLE
local function ceiling(x1, x2, z1, z2)
    return shape.box { size = { x2 - x1, 0.12, z2 - z1 }, at = { (x1 + x2) / 2, the.GF_HEIGHT + 0.06, (z1 + z2) / 2 },
        bevel = 0, color = CREAM, glow = 0.5, shadow = false }
end
the.ground:add(group { ceiling(-0.1, H.x1, 0.9, 7.1), ceiling(H.x2, 6.1, 0.9, 7.1), ceiling(H.x1, H.x2, 0.9, H.z1),
    ceiling(H.x1, H.x2, H.z2, 7.1),
    shape.box { size = { H.x2 - H.x1, 0.02, H.z2 - H.z1 }, at = { (H.x1 + H.x2) / 2, the.GF_HEIGHT + 0.11,
        (H.z1 + H.z2) / 2 }, color = "#3a2c24", bevel = 0, shadow = false } })
the.ground:add(furniture.rug { size = { 2.6, 2.0 }, at = { 2.8, 0, 4.2 }, colors = { "#3f6f9a", CREAM, "#d98a5c" } })

the.upper = room:add(node { name = "UpperFloor", at = { 0, the.UY, 0 } })
the.uf = the.upper:add(interior.shell { name = false, from = { 0, 1 }, to = { 6, 7 }, height = the.UF_HEIGHT,
    paper = interior.patterns.sprigs("#e9eef6", "#c9d4e6"), floor = interior.patterns.planks("#b98352"),
    wainscot = "#c98b7a", ceiling = "#fff6e8", ceiling_glow = 0.6, trim = TRIM })
-- The opening of the stairs in the upper floor, with a rail on its open sides.
the.upper:add(group { shape.box { size = { H.x2 - H.x1, 0.01, H.z2 - H.z1 }, at = { (H.x1 + H.x2) / 2, 0.004,
    (H.z1 + H.z2) / 2 }, color = "#3a2c24", bevel = 0, shadow = false },
    group { color = "#7a4e2c",
        shape.box { size = { 0.05, 0.05, H.z2 - H.z1 }, at = { H.x2 + 0.03, 0.9, (H.z1 + H.z2) / 2 } },
        shape.box { size = { H.x2 - H.x1, 0.05, 0.05 }, at = { (H.x1 + H.x2) / 2, 0.9, H.z1 - 0.03 } },
        times(6, function(i) return shape.box { size = { 0.035, 0.9, 0.035 }, on = { H.x2 + 0.03, 0,
            H.z1 + (i - 1) * (H.z2 - H.z1) / 5 } } end),
        times(3, function(i) return shape.box { size = { 0.035, 0.9, 0.035 }, on = { H.x1 + (i - 1) * 0.5, 0,
            H.z1 - 0.03 } } end) } })
the.upper:add(furniture.rug { size = { 1.8, 1.3 }, at = { 3.3, 0, 4.0 },
    colors = { "#8a4f7d", "#f3d9a6", "#5f86b8" } })

the.CharaObj = room:add(node { name = "CharaObj" })

-- The room's own sounds, which the controller plays on its own source.
room.root:add(C.AudioSource {})
room:bind {
    m_HagurumaSound = sound { name = "GearsTurn", sound.ratchet { length = 3, rate = 9 }, sound.click { at = 2.9 } },
    m_MoeruSound = sound { name = "ChainBurns", sound.noise { length = 3, lowpass = 1800, highpass = 300, gain = 0.5,
        rough = 12 }, sound.sparkle { at = 2.4, length = 0.6 } },
    m_CompactKeySound = sound { name = "KeyCoverSlides", sound.slide { length = 0.7 }, sound.click { at = 0.7 } },
    m_KaidanSound = sound { name = "StairsComeDown", sound.each { times = { 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5 },
        sound.knock { pitch = 260 } } },
    m_KaraburiKeySound = sound { name = "KeyTurnsInVain", sound.clank { pitch = 900, length = 0.2 },
        sound.clank { at = 0.15, pitch = 800, length = 0.2, gain = 0.6 } },
}

room:light { sky = "#dfe8ff", ground = "#c9a27c", ambient = 0.6, key = "#fff0dc", keyStrength = 0.75 }
room:music(require "music")
