-- The work machine in its pit, nose to the west: the catapult lifts it through the two floor leaves, and its
-- canopy opens for the mouse. The code panel is a low console east of the pit, with four arrows and a start button
-- whose cap is the part from the rocket's top. The code's numbers are places of the room.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local things = require "models.things"
local H = the.HANGAR

local machine_mech = room.mechanisms:add(node { name = "ShikakeSagyoMachine" })
the.machine_mech = machine_mech

-- The machine itself, on the catapult's top: body, cockpit, arms and the deck where a caught chip lies.
function the.work_machine(name, o)
    o = o or {}
    local canopy = node { name = o.canopy or "Canopy", at = { -0.95, 0.78, 0 },
        shape.ellipsoid { size = { 0.9, 0.5, 1.0 }, at = { 0.45, 0.05, 0 }, color = "#9fd3ee", alpha = 0.45,
            shadow = false },
        shape.torus { radius = 0.48, thickness = 0.05, rot = { 0, 0, 90 }, at = { 0.45, 0, 0 }, color = "#e3e7ee" } }
    local body = group { gloss = 0.4,
        shape.box { size = { 2.6, 0.55, 1.25 }, on = { 0, 0.05, 0 }, bevel = 0.15, color = "#f3c93c" },
        shape.box { size = { 2.4, 0.12, 1.3 }, on = { 0, 0, 0 }, color = "#5b6478" },
        shape.cone { radius = 0.45, height = 0.7, rot = { 0, 0, 90 }, at = { -1.55, 0.32, 0 }, color = "#f08a24" },
        shape.box { size = { 1.1, 0.12, 0.9 }, on = { -0.5, 0.6, 0 }, color = "#56627a" },
        both(function(side) return {
            shape.capsule { radius = 0.07, from = { -0.9, 0.35, side * 0.68 }, to = { -1.6, 0.15, side * 0.8 },
                color = "#8d99ab" },
            shape.box { size = { 0.18, 0.1, 0.05 }, at = { -1.65, 0.15, side * 0.8 }, color = "#5b6478" },
            shape.cylinder { radius = 0.16, height = 0.2, rot = { 90, 0, 0 }, at = { 0.9, 0.35, side * 0.66 },
                color = "#3a4152" },
        } end),
        shape.box { size = { 0.7, 0.05, 0.7 }, on = { 0.55, 0.6, 0 }, color = "#2c3446" },
    }
    local arrow = o.arrow and node { name = "r108_sagyo_machine_yajirushi", active = false,
        shape.extrude { outline = outline.path("M0 -10L8 0L3 0L3 10L-3 10L-3 0L-8 0Z", 0.7), depth = 0.04,
            at = { -2.4, 0.9, 0 }, rot = { 90, 0, 90 }, color = "#f3c93c", glow = 0.8 } }
    return node { name = name, body, canopy, arrow or nil }, canopy
end

-- The catapult, lowered as laid out, and the machine on it.
local catapult = machine_mech:add(node { name = "Catapult", at = { -23.9, -31.46647, -1.54 },
    shape.box { size = { 3.0, 1.6, 1.6 }, on = { 0, -1.6, 0 }, color = "#5b6478" },
    shape.box { size = { 3.1, 0.08, 1.7 }, on = { 0, -0.08, 0 }, color = "#8d99ab" } })
local machine, canopy = the.work_machine("WorkMachine")
catapult:add(machine:set { at = { 0, 0, 0 } })
the.catapult, the.machine, the.canopy = catapult, machine, canopy

-- The two floor leaves over the pit, which slide apart along z.
local function leaf(name, z)
    return machine_mech:add(node { name = name, at = { -23.9, H - 0.01, z },
        shape.box { size = { 3.5, 0.06, 2.15 }, on = { 0, 0, 0 }, color = "#7b879b" },
        shape.box { size = { 3.3, 0.015, 0.12 }, at = { 0, 0.06, z > -1.6 and -1.0 or 1.0 }, color = the.ORANGE } })
end
the.leaf_r, the.leaf_l = leaf("GateR", -0.65), leaf("GateL", -2.78)

-- The console: arrows up, down, left and right as seen from the east, and the start button with its cap.
local CONSOLE = { -21.0, -29.45, -1.5 }
room:add(group { name = "MachineConsole", at = { CONSOLE[1], H, CONSOLE[3] },
    shape.box { size = { 0.8, 0.46, 1.4 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 0.86, 0.04, 1.46 }, on = { 0, 0.46, 0 }, color = the.NAVY } })
the.console = room:add(group { name = "ConsoleTop", at = { CONSOLE[1], H + 0.5, CONSOLE[3] } })
room:add(the.beacon("PitBeaconN", { -22.0, H + 0.1, 0.7 }), the.beacon("PitBeaconS", { -22.0, H + 0.1, -4.1 }),
    the.beacon("ConsoleBeacon", { CONSOLE[1] + 0.3, H + 0.55, CONSOLE[3] - 0.6 }, "#2aa79b"))
local ARROWS = { { "up", -0.17, -0.2 }, { "down", 0.17, -0.2 }, { "left", 0, -0.37 }, { "right", 0, -0.03 } }
the.machine_buttons = {}
for i, a in ipairs(ARROWS) do
    the.machine_buttons[i] = machine_mech:add(node { name = "r108_sagyo_machine_button" .. i,
        at = { CONSOLE[1] + a[2], CONSOLE[2], CONSOLE[3] + a[3] },
        shape.cylinder { radius = 0.07, height = 0.05, on = { 0, 0, 0 }, color = "#3f7fd0", gloss = 0.5 },
        lock.symbol.shape(a[1], { size = 0.09, at = { 0, 0.052, 0 }, rot = { 90, -90, 0 }, color = "#fff" }) })
end
-- Until the cap is set, the start button's place is a shallow grey seat holding a faint ghost of the red cap, with its
-- white play mark, ringed by a dashed outline: plainly where a button goes, not a keyhole.
local start = machine_mech:add(node { name = "r108_sagyo_machine_button5", at = { CONSOLE[1], CONSOLE[2],
    CONSOLE[3] + 0.4 }, shape.cylinder { radius = 0.075, height = 0.008, on = { 0, 0, 0 }, color = "#8d99ab" },
    shape.cylinder { radius = 0.07, height = 0.03, on = { 0, 0.008, 0 }, color = "#e14d3c", alpha = 0.35,
        shadow = false },
    shape.extrude { outline = outline.polygon(3, 0.03), depth = 0.003, rot = { 90, 0, 0 }, at = { 0, 0.04, 0 },
        color = "#fff", alpha = 0.6, shadow = false },
    times(12, function(i)
        local a = math.rad(i * 30)
        return shape.box { size = { 0.012, 0.006, 0.024 }, on = { 0.085 * math.cos(a), 0.008, 0.085 * math.sin(a) },
            rot = { 0, -i * 30, 0 }, color = "#f3c93c", glow = 0.4 }
    end) })
local cap = start:add(node { name = "SetButton", active = false,
    shape.cylinder { radius = 0.072, height = 0.05, on = { 0, 0.008, 0 }, color = "#e14d3c", gloss = 0.7 },
    shape.extrude { outline = outline.polygon(3, 0.03), depth = 0.004, rot = { 90, 0, 0 }, at = { 0, 0.061, 0 },
        color = "#fff" } })
the.start_button = start

local function chip_model(k)
    return node { name = "ReturnChip" .. k, things.chip(k):set { scale = 2 } }
end
machine_mech:add(C.R108ShikakeSagyoMachine { m_SetButtonObj = cap, m_GateRObj = the.leaf_r, m_GateLObj = the.leaf_l,
    m_CatapaltObj = catapult, m_MachineCanopyObj = canopy, m_ReturnItemChipPrefab = chip_model(0),
    m_ReturnDummyChip1Prefab = chip_model(1), m_ReturnDummyChip2Prefab = chip_model(2),
    m_ReturnDummyChip3Prefab = chip_model(3) })
room:bind { m_SagyoMachineCatapaltSound = sound { sound.ratchet { length = 1.8, rate = 14 },
    sound.thud { at = 1.8 } } }

-- The console's close view: before the cap is on, the start button takes it.
local code = lock.sequence { class = "R108ShikakeSagyoMachineButtonOshiScreen", parts = the.machine_buttons,
    keys = { "up", "down", "left", "right" }, answer = riddles.machine, needs = event.machine_part_set,
    sets = event.machine_code_solved, next = 656 }
local console_view = camera { at = { CONSOLE[1] + 1.3, H + 1.8, CONSOLE[3] + 0.02 },
    look = { CONSOLE[1] - 0.1, H + 0.45, CONSOLE[3] + 0.02 }, fov = 60 }
room:screen(650, { view = console_view, back = 600, before = { [event.machine_part_set] = 651 },
    once = { [event.machine_code_solved] = 680 }, sees = event.machine_code_seen, code })
-- Until the start button has its cap, a press on an arrow makes the empty seat swell and buzz, so that the eye goes
-- to the missing button; a wrong item held to the seat is refused the same way.
room:screen(651, { view = console_view, back = 600,
    options.map(the.machine_buttons, function(button)
        return spot.stuck(button, { shake = start, swell = 0.35 })
    end),
    spot.use(start, item.machine_part, { sets = event.machine_part_set, send = send(machine_mech, "DispSetButton"),
        next = 650, delay = 0.6 }) })
local machine_view = camera { at = { -19.2, H + 3.0, 3.6 }, look = { -23.9, H + 0.4, -1.5 }, fov = 56 }
room:screen(656, { view = machine_view, cinema = true, on_arrive = send(machine_mech, "DetekuruSagyoMachine"),
    leads = { { 711, when = happened(event.donut_given) }, { 680 } } })
-- The machine at home: a caught chip lies on its deck, and the red button sends it out again.
-- The button stands on its own post beside the pit, in plain sight of the machine's view, and lights up while
-- the machine waits to be sent out again.
the.launch_post = room:add(node { name = "LaunchPost", at = { -21.7, H, 0.2 },
    shape.cylinder { radius = 0.14, height = 0.75, on = { 0, 0, 0 }, color = "#5b6478" },
    shape.cylinder { radius = 0.24, height = 0.06, on = { 0, 0.75, 0 }, color = "#f3c93c" } })
the.launch_button = the.launch_post:add(node { name = "LaunchButtonBody", at = { 0, 0.81, 0 },
    shape.cylinder { radius = 0.18, height = 0.1, on = { 0, 0, 0 }, color = "#d8483e", glow = 0.5, gloss = 0.6 },
    shape.extrude { outline = outline.polygon(3, 0.09), depth = 0.01, rot = { 90, 0, 0 }, at = { 0, 0.105, 0 },
        color = "#fff" } })
the.machine_up = { [catapult] = { at = { -23.9, -29.36, -1.54 } }, [the.leaf_r] = { at = { -23.9, H - 0.01, 0.2 } },
    [the.leaf_l] = { at = { -23.9, H - 0.01, -3.455 } }, [canopy] = { rot = { 0, 0, 85 } } }
the.chip_on_deck = region { at = { -23.365, -28.45, -1.54 }, size = { 0.9, 0.5, 0.9 } }
room:screen(680, { view = machine_view, back = 600, pose = the.machine_up,
    C.R108ShikakeGetChipScreen { m_ShutugekiButtonObj = "ShutugekiButton" },
    spot.tap(the.chip_on_deck, "OnGetChipButton",
        { name = "ChipOnDeck" }),
    spot.group { name = "ShutugekiButton", spot.tap(the.launch_button, "OnShutugekiButton", { leads = 681 }) },
    -- While the machine is away or a chip still lies on it, the button only rattles.
    spot.stuck(the.launch_button, { shake = true, swell = 0.15, layer = -1 }),
    spot.noise(machine, "clink") })
room:screen(681, { view = machine_view, cinema = true,
    on_arrive = send(machine_mech, "ShutugekiSagyoMachine2kaime"), leads = 712 })
room:screen(672, { view = machine_view, cinema = true, on_arrive = send(machine_mech, "ReturnSagyoMachine"),
    leads = 680 })
room:screen(711, { view = machine_view, cinema = true, on_arrive = "NezumiNoruMachine", leads = 712 })

-- Over the pit, the launch arch with its lamps; round it, a band of warning stripes on the floor.
local stripes = svg { size = { 128, 16 }, svg.rect { width = 128, height = 16, fill = "#f3c93c" },
    times(8, function(i) return svg.path { d = ("M%d 0h8l-8 16h-8z"):format(i * 16 - 4), fill = "#2a2a2a" } end) }
room:add(node { name = "LaunchArch", detail = 0.7,
    both(function(side)
        return shape.box { size = { 0.35, 4.2, 0.35 }, on = { -23.9, H, -1.6 + side * 2.6 }, color = "#5b6478" }
    end),
    shape.box { size = { 0.45, 0.45, 5.6 }, at = { -23.9, H + 4.2, -1.6 }, color = "#f08a24", bevel = 0.05 },
    times(4, function(i)
        return shape.sphere { radius = 0.09, at = { -23.9, H + 3.95, -3.6 + i * 0.8 }, color = "#fff2c8", glow = 1,
            shadow = false }
    end),
    group { shadow = false,
        shape.plane { size = { 3.9, 0.25 }, at = { -23.9, H + 0.005, 0.62 }, rot = { 90, 0, 0 }, picture = stripes,
            tile = { 0.8, 0.25 } },
        shape.plane { size = { 3.9, 0.25 }, at = { -23.9, H + 0.005, -4.02 }, rot = { 90, 0, 0 }, picture = stripes,
            tile = { 0.8, 0.25 } },
        shape.plane { size = { 0.25, 4.9 }, at = { -22.0, H + 0.005, -1.7 }, rot = { 90, 0, 0 },
            color = "#f3c93c" } } })
