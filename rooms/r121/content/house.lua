-- A laboratory of 10.4 by 7 m. The code measures in quarters of a metre, so the controller is scaled down and the
-- house inside it up: `room:add` takes the code's units, while `the.house`, its walls and the cameras take metres.
-- Standing at the north wall and turning right, the four views show:
--
--   100 south   the robot's bay behind the console with its clock, valve 1 and the control panel; the wall beyond
--   200 west    the glass wall of the doctor's study with its door
--   300 north   the bench with the microscope, the medicine shelf and valve 2
--   400 east    the mouse's house, the planter and valve 3
local _ENV = require "kit.room.words"
local art = the.art

local space = fixed.space { unit = 0.25 }
the.space = space
the.house = room:add(group { scale = 1 / space.unit })
-- A point of the code's space, in the house's metres.
function the.C(x, y, z) return vec(x, y, z) * space.unit end

the.HEIGHT = 3.0
-- In the south wall's own space, which runs from the middle of the wall to the right as seen from inside.
the.BREACH = { x = -1.37, width = 1.3, height = 2.1 }
the.wall = the.house:add(interior.shell { name = false, from = { -7.2, -6.45 }, to = { 3.2, 0.5 }, height = the.HEIGHT,
    paper = interior.patterns.tiles("#e4eef0", "#d3e2e6"), wainscot = "#5f8f9a",
    floor = interior.patterns.checks("#c9d3d6", "#aebbc0"), ceiling = "#f3f7f8", ceiling_glow = 0.7,
    openings = { south = { the.BREACH } } })

room:light { sky = "#eef6ff", ground = "#d8e4e8", ambient = 0.62, key = "#fff4e2", keyStrength = 0.7, vignette = 0.2 }
room:music(require "music")

-- Pipes along the walls, and lamps above.
local function pipe(from, to, tint)
    return shape.cylinder { radius = 0.045, from = from, to = to, color = tint or art.COPPER, gloss = 0.5 }
end
the.house:add(node { name = "Pipes", shadow = false,
    pipe({ -7.1, 2.6, 0.4 }, { 3.1, 2.6, 0.4 }), pipe({ 3.1, 2.5, 0.4 }, { 3.1, 2.5, -6.3 }),
    pipe({ -7.1, 2.7, -6.35 }, { 3.1, 2.7, -6.35 }, art.STEEL),
    times(4, function(i) return group { at = { -6 + i * 2, the.HEIGHT, -3 },
        shape.cylinder { radius = 0.01, from = { 0, 0, 0 }, to = { 0, -0.5, 0 }, color = art.INK },
        shape.lathe { profile = { { 0.02, -0.5 }, { 0.2, -0.7 }, { 0.22, -0.72 } }, color = "#f5f1e4", glow = 0.2 } }
    end) })

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    m_SosoguWaterSound = sound { sound.pour { length = 1.2, gain = 0.6 } },
    m_BarubuSound = sound { sound.ratchet { length = 3.6, gain = 0.5 }, sound.whoosh { at = 3.4, length = 0.6,
        gain = 0.4 } },
    m_ShortBombSound = sound { sound.clank { pitch = 600, gain = 0.6 }, sound.whoosh { at = 0.02, length = 0.4 } },
    m_PutKobinSound = sound { sound.clink { gain = 0.5 } },
    m_OpenDoorSound = sound { sound.creak { length = 1.1, gain = 0.5 }, sound.latch { gain = 0.4 } },
    m_RoboEyeSound = sound { sound.bell { pitch = 1760, gain = 0.4 }, sound.bell { at = 0.15, pitch = 2640,
        gain = 0.35 } },
    m_TetsuFutaOpenSound = sound { sound.clank { pitch = 500, gain = 0.6 }, sound.slide { at = 0.1, length = 0.5 } },
    m_HitRockSound = sound { sound.thud { pitch = 70, gain = 0.9 }, sound.rustle { at = 0.05, length = 0.8 } },
    m_RoboGattaiSound = sound { sound.clank { pitch = 420, gain = 0.7 }, sound.thud { gain = 0.5 } },
    m_RiftUpHatchSound = sound { sound.slide { length = 1.2, gain = 0.5 }, sound.thud { at = 1.2, gain = 0.4 } },
    m_PanelSlideSound = sound { sound.slide { length = 1.2, gain = 0.5 } },
    m_RoboAshiotoSound = sound { sound.clank { pitch = 260, length = 0.2, gain = 0.4 } },
    -- The door's lamp coming on: the click of its relay and the hum of its bulb.
    m_DoorLampSound = sound { sound.click { pitch = 1400, gain = 0.6 }, sound.tone { at = 0.04, freq = 120,
        length = 0.9, gain = 0.2 } },
}
