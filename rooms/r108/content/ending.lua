-- The three endings in space, before a planet sky below the station: the camera row 990 looks at them. The rocket
-- and the machine are made when an ending begins; the fail picture has its own way back to the title.
local _ENV = require "kit.room.words"
local space_art = require "art.space"

local sky = room:add(node { name = "EndingSky", active = false, at = { -8.6, -38.2, -46 }, rot = { 0, 180, 0 },
    shape.plane { size = { 26, 26 }, picture = space_art.planet_sky(), glow = 1, shadow = false } })
local ending_view = camera { at = { -8.6, -38.2, -23.5 }, look = { -8.6, -38.3, -34 }, fov = 44 }
room:camera(ending_view, 990)

-- The code sets the rocket's turn; within it, the rocket is tipped so that it flies nose up, to the right and away,
-- from every pose that the endings give it.
local function space_rocket(name)
    return node { name = name, scale = 0.3, group { rot = { 175.82, 0, 15.49 }, group { at = { 0, -5, 0 }, gloss = 0.45,
        shape.lathe { smooth = true, color = "#eef0f4",
            profile = { { 0.9, 0 }, { 1.3, 0.8 }, { 1.3, 7.4 }, { 1.1, 7.6 } } },
        shape.cone { radius = 1.1, height = 2.4, on = { 0, 7.6, 0 }, color = "#d8483e" },
        shape.cylinder { radius = 1.32, height = 0.4, on = { 0, 3.0, 0 }, color = "#d8483e" },
        times(4, function(i)
            return group { rot = { 0, i * 90 + 45, 0 },
                shape.box { size = { 0.12, 2.2, 1.0 }, on = { 0, 0, 1.6 }, color = "#d8483e", bevel = 0.05 } }
        end),
        shape.cone { radius = 0.8, height = 2.6, rot = { 180, 0, 0 }, at = { 0, -1.2, 0 }, color = "#ffb347", glow = 1,
            shadow = false } } } }
end
local machine = the.space_machine("SagyoMachineEnding")
local explosion = node { name = "Explosion", effects.light_burst { scale = 8, destroy = true },
    effects.puff { scale = 10, destroy = true } }

local hatena = ui.label { name = "Hatena", text = "?", size = { 200, 240 }, font = 200, at = { 150, 170 },
    color = "#f3c93c", outline = 6, outline_color = "#3a2a10" }
-- The fail picture: a burst where the rocket was, drawn without words.
local function burst(points, outer, inner, fill)
    local d = {}
    for i = 0, 2 * points - 1 do
        local r, a = i % 2 == 0 and outer or inner, math.pi * i / points
        d[#d + 1] = ("%s%.1f %.1f"):format(i == 0 and "M" or "L", 280 + r * math.sin(a), 150 - r * math.cos(a))
    end
    return svg.path { d = table.concat(d) .. "Z", fill = fill }
end
local fail_picture = svg { size = { 560, 300 },
    svg.rect { width = 560, height = 300, rx = 40, fill = "#2a1a30", opacity = 0.82 },
    burst(14, 140, 80, "#f08a24"), burst(12, 95, 55, "#f3c93c"), burst(10, 50, 30, "#fff2c8") }
local failed = node { name = "FailedObj", active = false,
    ui.image { name = "FailImage", picture = fail_picture, size = { 560, 300 }, at = { 0, 300 } },
    node { name = "GoTitleButton", at = { 0, -380 },
        ui.tap_area { name = "TitleTap", size = { 300, 110 }, tap = "OnGoTitleButton" },
        ui.button { name = "TitleImage", size = { 300, 100 }, text = tr "Title", tap = "OnGoTitleButton",
            image = "Face" } } }
room:clear_canvas { fields = { m_WakuseiImageObj = sky, m_FailImageObj = "FailedObj", m_HatenaObj = "Hatena",
    m_RocketSpacePrefab = space_rocket("RocketSpace"), m_SagyoMachineSpacePrefab = machine,
    m_EffExplosionRocketPrefab = explosion },
    children = { failed, hatena,
        C.AudioSource { clip = sound { sound.whoosh { length = 0.4 }, sound.thud { at = 0.4 } } } } }
room:add(C.AudioSource {})

-- The clear picture: the rocket and the machine with the mouse, before the planet.
local still = room:add(node { name = "EndingStill", active = false,
    space_rocket("StillRocket"):set { at = { -8.74, -37.76, -32.6 }, rot = { -20.08, -35.925, -120.801 } },
    the.space_machine("StillMachine"):set { at = { -10.14, -40, -34.23 }, rot = { -4.311, -40.654, -18.446 } } })
room:ending { view = ending_view, pose = { [sky] = { active = true }, [still] = { active = true } } }
room:tile { view = 100 }
