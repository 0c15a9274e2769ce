-- Space outside the hangar's west window: the machine turns about a point there, four chips float round it, and Go
-- sends it out along one of eight ways. The code places all of this in the room's own space.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local things = require "models.things"
local H = the.HANGAR

local CENTRE, WINDOW = vec(-40.05, -27.15, -1.51), vec(-30.4, -27.15, -1.51)
-- Where the machine reaches in each of the ways that hold a chip, and which chip is there.
local CHIPS = { { way = vec(-40.05, -30.03, -4.81), spin = { 0, 2.4, 1.2 } }, { way = vec(-40.05, -27.02, 1.28),
    spin = { 1.6, 2.0, 0 } }, { way = vec(-40.05, -30.05, 1.52), spin = { 0, 1.8, 1.8 } },
    { way = vec(-40.05, -24.61, -4.69), spin = { 2.0, 0, 1.6 } } }

local space_mech = room.mechanisms:add(node { name = "ShikakeSpaceChip" })
the.chips = {}
for k = 0, 3 do
    local row = CHIPS[k + 1]
    local at = CENTRE + (row.way - CENTRE) * 1.08
    the.chips[k + 1] = space_mech:add(node { name = "SpaceChip" .. k, at = { at.x, at.y, at.z }, rot = { 30, 0, 40 },
        things.chip(k):set { scale = 5 },
        shape.sphere { radius = 0.6, color = "#9fd3ee", alpha = 0.18, shadow = false, glow = 0.4 },
        C.R108ChipObj { m_RotateValue = row.spin } })
end
-- While the machine's arrow points at a chip, a gold glow round that chip says that Go would fetch it now.
the.chip_aims = options.map(the.chips, function(chip)
    return chip:add(node { name = "Aim", active = false,
        shape.sphere { radius = 0.72, color = "#ffe27a", alpha = 0.6, glow = 1, shadow = false } })
end)
-- The chip to catch, as the machine's path panel draws it: a gold star shines behind the green chip, turned to the
-- window, and stays until the chip is taken.
local real = CENTRE + (CHIPS[1].way - CENTRE) * 1.08
local behind = real + (real - WINDOW) * (0.6 / 10)
the.chip_star = space_mech:add(node { name = "ChipStar", at = { behind.x, behind.y, behind.z }, rot = { 0, -90, 0 },
    lock.symbol.shape("star", { size = 1.9, color = "#f3c93c" }):set { glow = 0.8, shadow = false } })

-- The machine as it flies in space, the mouse aboard, its nose to its own +x, with the arrow over its nose.
function the.space_machine(name)
    local machine = the.work_machine("Body")
    local rider = mouse { name = "Rider", height = 1.0, at = { -0.45, 0.47, 0 }, rot = { 0, -90, 0 } }
    machine:add(rider)
    local arrow = node { name = "r108_sagyo_machine_yajirushi", active = false,
        shape.extrude { outline = outline.path("M10 0L0 8L0 3L-10 3L-10 -3L0 -3L0 -8Z", 1.2), depth = 0.08,
            at = { 2.6, 0, 0 }, rot = { 90, 0, 0 }, color = "#f3c93c", glow = 0.9, shadow = false },
        -- Ahead of the arrow, a dashed line the way that Go sends the machine.
        times(5, function(i)
            return shape.box { size = { 0.2, 0.1, 0.1 }, at = { 3.35 + (i - 1) * 0.32, 0, 0 }, color = "#f3c93c",
                alpha = 0.75, glow = 0.9, shadow = false }
        end) }
    return node { name = name, group { rot = { 0, 180, 0 }, machine }, arrow }
end
-- A launch that finds no chip bumps: a low double tone and a puff where the machine turns home.
space_mech:add(C.AudioSource { clip = sound { sound.tone { freq = { 330, 220 }, length = 0.18, harmonics = { 1, 0.5 } },
    sound.tone { at = 0.2, freq = { 220, 150 }, length = 0.25, harmonics = { 1, 0.5 } } } },
    C.R108ShikakeSpaceChip { m_SagyoMachineSpacePrefab = the.space_machine("SagyoMachineSpace"),
        m_ChipObj = the.chips, m_ChipAimObj = the.chip_aims, m_ChipStarObj = the.chip_star,
        m_EffMissPrefab = node { name = "MissPuff", effects.puff { scale = 2.5, destroy = true } } })
the.space_mech = space_mech

-- Through the window: the space screens, first arrival and a later one, and the launch seen from outside.
local space_view = camera { at = { WINDOW.x, WINDOW.y, WINDOW.z }, look = { -40.05, -27.15, -1.51 }, fov = 82 }
local function go_button()
    return node { name = "GoButton", at = { 0, -215 },
        ui.button { name = "Go", size = { 240, 96 }, icon = "play", tap = "OnGoButton", color = "#d8483e",
            image = "Image" } }
end
local function tap_prompt()
    return ui.image { name = "TapImage", at = { 0, -125 }, size = { 90, 90 }, picture = ui.art.icon "finger",
        color = "#ffffff" }
end
for _, number in ipairs { 670, 671 } do
    room:screen(number, { view = space_view, back = 600,
        function() return { go_button(), tap_prompt() } end,
        C.R108ShikakeSpaceChipScreen { m_GoButtonObj = "GoButton", m_TapImageObj = "TapImage" } })
end
room:screen(712, { view = camera { at = { -44, -24, -15 }, look = { -31, -27, -1.5 }, fov = 60 }, cinema = true,
    on_arrive = send(space_mech, "DeruSpace"),
    leads = { { 671, when = happened(event.repeat_launch) }, { 670 } } })
