-- The escape rocket in the rocket bay: its top opens for the chip, its door lets the player in, the ladder rolls
-- away, the ceiling gate parts and it rises. The rocket faces east, toward the bay door, with its door on that side.
local _ENV = require "kit.room.words"
local things = require "models.things"
local H, TOP = the.HANGAR, the.HANGAR + 12
local X, Z = -27.33, -23.18

local rocket_mech = room.mechanisms:add(node { name = "ShikakeEscapeRocket",
    C.AudioSource { clip = sound { sound.noise { length = 6, lowpass = { 300, 900, 500 }, attack = 0.8 },
        sound.tone { freq = { 60, 90 }, length = 6, harmonics = { 1, 0.6, 0.3 } } } } })
-- The rocket's own node turns a quarter, so that its top and door hinge about their own x.
local rocket = rocket_mech:add(node { name = "EscapeRocket", at = { X, H - 1.5, Z }, rot = { 0, 90, 0 } })
rocket:add(group { gloss = 0.45,
    shape.lathe { smooth = true, color = "#eef0f4", detail = 1.2,
        profile = { { 0.9, 0 }, { 1.3, 0.8 }, { 1.3, 7.4 }, { 1.1, 7.6 } } },
    shape.cylinder { radius = 1.32, height = 0.4, on = { 0, 3.0, 0 }, color = "#d8483e" },
    shape.cylinder { radius = 1.32, height = 0.2, on = { 0, 6.4, 0 }, color = "#3f7fd0" },
    times(4, function(i)
        return group { rot = { 0, i * 90 + 45, 0 },
            shape.box { size = { 0.12, 2.2, 1.0 }, on = { 0, 0, 1.6 }, color = "#d8483e", bevel = 0.05 } }
    end),
    shape.cylinder { radius = 0.35, height = 0.05, rot = { 90, 0, 0 }, at = { 0, 5.0, 1.29 }, color = "#9fd3ee",
        glow = 0.3 },
})
local top = rocket:add(node { name = "RocketTop", at = { 0, 7.6, -1.1 },
    group { at = { 0, 0, 1.1 }, gloss = 0.45,
        shape.cone { radius = 1.1, height = 2.4, on = { 0, 0, 0 }, color = "#d8483e" },
        shape.sphere { radius = 0.12, at = { 0, 2.4, 0 }, color = "#f3c93c" } } })
the.rocket_top = top
rocket:add(the.beacon("RocketBeacon", { 0.55, 7.45, 1.2 }, "#f3c93c"))
local socket = rocket:add(node { name = "ChipSocket", at = { 0, 7.6, 0 },
    shape.cylinder { radius = 1.0, height = 0.08, on = { 0, -0.04, 0 }, color = "#2c3446" },
    shape.box { size = { 0.5, 0.05, 0.5 }, on = { 0, 0.04, 0 }, color = "#5b6478" },
    shape.box { size = { 0.36, 0.02, 0.36 }, on = { 0, 0.09, 0 }, color = "#0c1230" },
    -- The socket wears the star of the chip that fits it.
    lock.symbol.shape("star", { size = 0.22, at = { 0.55, 0.05, 0 }, rot = { 90, 0, 0 }, color = "#f3c93c" }) })
the.socket = socket
local set_chip = rocket:add(node { name = "SetChip", active = false, at = { 0, 7.73, 0 },
    things.chip(0):set { scale = 2 }, effects.sparkle { scale = 3 } })
the.machine_part = rocket:add(room:copy(item.machine_part, { name = "MachinePart", at = { 0.55, 7.62, 0.3 } }))
-- The doorway behind the door: dark inside, with a lamp.
local doorway = rocket:add(group { name = "RocketDoorway", shadow = false,
    shape.box { size = { 0.96, 1.46, 0.3 }, on = { 0, 4.12, 1.3 }, color = "#1a1f2e", bevel = 0 },
    shape.sphere { radius = 0.05, at = { 0, 5.35, 1.46 }, color = "#fff2c8", glow = 1 } })
local door = rocket:add(node { name = "RocketDoor", at = { 0, 4.1, 1.48 },
    shape.box { size = { 1.0, 1.5, 0.06 }, on = { 0, 0, 0 }, color = "#c9d0db", bevel = 0.03 },
    shape.cylinder { radius = 0.22, height = 0.03, rot = { 90, 0, 0 }, at = { 0, 1.0, 0.03 }, color = "#9fd3ee" },
    shape.box { size = { 0.3, 0.05, 0.05 }, at = { 0, 0.4, 0.05 }, color = the.TRIM } })
the.rocket_door = door
local jet = rocket:add(node { name = "RocketJet", active = false,
    shape.cone { radius = 0.8, height = 3, rot = { 180, 0, 0 }, at = { 0, -1.2, 0 }, color = "#ffb347", glow = 1,
        shadow = false },
    shape.cone { radius = 0.45, height = 2, rot = { 180, 0, 0 }, at = { 0, -0.8, 0 }, color = "#fff2c8", glow = 1,
        shadow = false } })
room:add(group { name = "LaunchPad", at = { X, H - 1.6, Z }, shape.cylinder { radius = 2.0, height = 0.1,
    on = { 0, 0, 0 }, color = "#5b6478" } })

-- The gantry beside the rocket: a tower with a ladder and two platforms, which rolls away at the launch.
-- It stands north of the rocket, clear of the door, and rolls on northward.
local gantry_base = rocket_mech:add(node { name = "GantryFrame", at = { X, H, Z }, rot = { 0, 90, 0 } })
local ladder = gantry_base:add(node { name = "Hashigo", at = { -2.2, 0, 0 },
    group { color = "#f08a24", gloss = 0.3,
        both(function(side) return shape.box { size = { 0.12, 8.8, 0.12 }, on = { side * 0.5, 0, -0.5 } } end),
        both(function(side) return shape.box { size = { 0.12, 8.8, 0.12 }, on = { side * 0.5, 0, 0.5 } } end),
        times(14, function(i) return shape.box { size = { 1.1, 0.06, 0.06 }, at = { 0, i * 0.6, 0.5 } } end),
        shape.box { size = { 1.4, 0.1, 1.4 }, on = { 0, 4.0, 0 }, color = "#aeb8c8" },
        shape.box { size = { 1.4, 0.1, 1.4 }, on = { 0, 7.5, 0 }, color = "#aeb8c8" },
    }, the.beacon("GantryBeacon", { 0, 8.9, 0 }), the.beacon("DoorBeacon", { 0.5, 4.4, 0.6 }, "#f3c93c") })

-- The two halves of the ceiling gate, which slide apart along z.
local gate_frame = rocket_mech:add(node { name = "GateFrame", at = { X, TOP, Z }, rot = { 0, 90, 0 } })
local function gate(name, x)
    return gate_frame:add(node { name = name, at = { x, 0, 0 },
        shape.box { size = { 3.8, 0.3, 7.6 }, on = { 0, -0.15, 0 }, color = "#8d99ab" },
        shape.box { size = { 3.6, 0.05, 0.3 }, at = { 0, -0.17, 0 }, color = the.ORANGE } })
end
local gate_r, gate_l = gate("TenjoGateR", -1.9), gate("TenjoGateL", 1.9)

rocket_mech:add(C.R108ShikakeEscapeRocket { m_RocketTopObj = top, m_RocketDoorObj = door, m_SetItemChipObj = set_chip,
    m_GateRObj = gate_r, m_GateLObj = gate_l, m_HashigoObj = ladder, m_RocketObj = rocket, m_EffRocketHunshaObj = jet,
    m_EffEscapeRocketSmokePrefab = node { name = "RocketSmoke", effects.puff { scale = 12, destroy = true } } })
the.engine_sound = room.mechanisms:add(node { name = "ShikakeEscapeRocketSound",
    C.AudioSource { loop = true, clip = sound { loop = 4, sound.noise { length = 4.5, lowpass = 260 },
        sound.tone { freq = 55, length = 4.5, harmonics = { 1, 0.5 } } } },
    C.R108ShikakeEscapeRocketSound {} })
room:bind { m_OpenRocketFutaSound = sound { sound.latch {}, sound.creak { at = 0.1, length = 1.2, gain = 0.5 } },
    m_HashigoSound = sound { sound.ratchet { length = 2, rate = 10 } } }
the.rocket, the.rocket_mech = rocket, rocket_mech
the.top_open = { [top] = { rot = { -110, 0, 0 } } }
the.door_open = { [door] = { rot = { 120, 0, 0 } } }

-- The bay, the rocket's top from the gantry, and its door.
local top_view = camera { at = { X + 2.8, H + 10.4, Z + 0.4 }, look = { X, H + 6.1, Z - 0.1 }, fov = 50 }
room:screen(860, { view = top_view, back = 800, once = { [event.rocket_top_open] = 862 },
    spot.stuck(top, { shake = true, sound = "PlayLockKeySound" }) })
-- The cookie lock opens the top: seen from the bay, so that the desk and the rocket are in view together.
room:screen(861, { view = 800, cinema = true, on_arrive = send(rocket_mech, "OpenRocketTop"), leads = 862 })
room:screen(862, { view = top_view, pose = the.top_open, back = 800, before = { [event.rocket_top_open] = 860 },
    once = { [event.chip_set] = 872 },
    C.R108ShikakeSetChipScreen { m_SocketPath = room:path(socket) },
    spot.take(the.machine_part, item.machine_part, { sets = event.machine_part_taken }),
    spot.tap(socket, "OnUseItemButton", { holding = item.chip, leads = 870 }) })
room:screen(870, { view = top_view, pose = the.top_open, cinema = true,
    on_arrive = send(rocket_mech, "CloseRocketTop"), leads = 871 })
local door_view = camera { at = { X + 8.4, H + 4.4, Z + 3.4 }, look = { X + 1.2, H + 3.0, Z }, fov = 54 }
room:screen(871, { view = door_view, cinema = true, on_arrive = send(rocket_mech, "OpenRocketDoor"), leads = 872 })
room:screen(872, { view = door_view, pose = the.door_open, back = 800,
    spot.send({ door, doorway }, "NoruRocket", { name = "RocketDoorway", leads = 876 }) })
local launch_view = camera { at = { -12, H + 2.0, -15 }, look = { X, H + 7, Z }, fov = 66 }
room:screen(876, { view = launch_view, cinema = true, on_arrive = send(rocket_mech, "OpenTenjoGate"), leads = 877 })
room:screen(877, { view = launch_view, cinema = true, leads = 900 })
