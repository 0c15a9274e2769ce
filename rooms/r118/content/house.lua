-- A sweet shop of 5 by 4.4 m, with a loft above that the rack's stairs lead up to. Turning right, the four views show:
--
--   100 north   the shop counter with its case of sweets, the fan above it, and the way out
--   200 east    the kitchen: the drawer with four drums, the monaka boxes and the bookshelf
--   300 south   the rack that becomes stairs, the crank beside it and the castella cupboard
--   500 west    the jigsaw frame and the hourglass, the planter with the pentagon, and the star
--
-- The loft stands apart in the scene: the climb covers the screen, so it need not lie over the shop.
local _ENV = require "kit.room.words"
local art = the.art

the.HEIGHT = 2.7
the.W, the.D = 5, 4.4
the.EXIT = { x = 1.1, width = 0.9, height = 1.85 }
the.house = japan.shell { size = { the.W, the.D }, height = the.HEIGHT,
    hole = { x = -1.3, z = -1.6, width = 1.0, depth = 0.9 },
    openings = { north = { the.EXIT } },
    -- The garden beyond the way out, and the dark above the hole: the loft is not to be seen from the shop.
    seen = { from = { -3, -0.5, -2.7 }, to = { 3, 5.7, 6.2 } } }
room:add(node { name = "Shop", the.house })
room:light { sky = "#fff4e6", ground = "#f0d8b8", ambient = 0.6, key = "#fff1dc", keyStrength = 0.65, vignette = 0.25 }
room:music(require "music")

the.LOFT_AT = vec(0, 0, 30)
the.loft = japan.shell { size = { 4, 3.6 }, height = 2.4, plaster = "#efe2c8" }
room:add(node { name = "Loft", at = the.LOFT_AT, the.loft })

-- A part of the code's own for one mechanism: `unit` metres, its point `anchor` at `at` of the thing `on`.
function the.rig(name, on, at, anchor, unit, turn)
    return fixed.rig { name = name, parent = room.mechanisms, on = on, at = at, anchor = anchor, unit = unit,
        turn = turn or 0 }
end

-- The exit: a sliding wooden door would not turn, so this is a hinged door of dark wood with a brass lock.
local north = the.house.north
local door = node { name = "ExitDoor", at = { the.EXIT.x + the.EXIT.width / 2, 0, -0.02 },
    shape.box { size = { the.EXIT.width, the.EXIT.height, 0.04 }, on = { -the.EXIT.width / 2, 0, 0 },
        color = "#6a4428" },
    times(4, function(i) return shape.box { size = { the.EXIT.width - 0.16, 0.03, 0.012 },
        at = { -the.EXIT.width / 2, i * 0.37, -0.022 }, color = "#4e301c" } end) }
the.keyhole = door:add(group { at = { -the.EXIT.width + 0.12, 0.95, -0.03 },
    shape.box { size = { 0.08, 0.16, 0.012 }, color = "#d9b04a", gloss = 0.7 },
    -- A plain keyhole: a round head over a slot.
    shape.cylinder { radius = 0.013, height = 0.004, rot = { 90, 0, 0 }, at = { 0, 0.01, -0.0065 },
        color = "#2c1d14" },
    shape.box { size = { 0.01, 0.034, 0.004 }, at = { 0, -0.012, -0.0065 }, color = "#2c1d14" } })
north:add(door, shape.box { size = { the.EXIT.width, the.EXIT.height, 0.01 }, on = { the.EXIT.x, 0, 0.02 },
    color = "#fff8dc", glow = 1, shadow = false })
the.door = door
room:bind { m_DoorObj = door }

-- The star on the west wall: a paper cover until it is shown.
local west = the.house.west
the.star_cover = west:add(node { name = "HintStarClose", at = { 0.15, 2.1, -0.01 },
    shape.box { size = { 0.5, 0.42, 0.01 }, color = "#e9dcc0" },
    shape.box { size = { 0.52, 0.02, 0.012 }, at = { 0, 0.21, -0.002 }, color = art.DARK } })
the.star = west:add(node { name = "HintStar", at = { 0.15, 2.1, -0.012 },
    shape.extrude { outline = outline.star(5, 0.24, 0.11), depth = 0.012, color = "#f2c230", glow = 0.3 },
    shape.decal { size = 0.3, at = { 0, 0, -0.008 }, picture = art.star_faces() } })
room:bind { m_HintStarCloseObj = the.star_cover, m_HintStarObj = the.star }

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    m_KaidanSound = sound { sound.thud { pitch = 90, gain = 0.5 }, sound.thud { at = 0.3, pitch = 100, gain = 0.5 },
        sound.thud { at = 0.6, pitch = 110, gain = 0.5 } },
    m_MonakaSound = sound { sound.knock { pitch = 420, gain = 0.6 },
        sound.rustle { at = 0.05, length = 0.2, gain = 0.4 } },
    m_TsumikiSound = sound { sound.knock { gain = 0.5 }, sound.knock { at = 0.15, gain = 0.4 },
        sound.knock { at = 0.35, gain = 0.35 }, sound.knock { at = 0.5, gain = 0.3 } },
    m_DekiruKaidanSound = sound { sound.creak { length = 3.5, gain = 0.6 }, sound.thud { at = 3.6, gain = 0.6 } },
    m_OpenJigsawSound = sound { sound.whoosh { length = 0.5, gain = 0.5 } },
}
