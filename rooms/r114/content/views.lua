-- The four views of the room, and the ways from them to each place as it stands.
local _ENV = require "kit.room.words"

local function wide(at, look, fov)
    return camera { at = at, look = look, fov = fov or 74 }
end

room:screen(100, { view = wide({ -1.2, 1.45, -2.0 }, { -1.2, 0.75, 2.2 }, 80), left = 400, right = 200,
    spot.go(the.padlock, 230, { once = { [event.padlock_opened] = 210 } }),
    spot.go(the.spiral, 213, { before = event.padlock_opened }),
    spot.go(the.spiral, 210, { after = event.padlock_opened }),
    spot.go({ the.slider_door.node, the.kadomatsu }, 220, { once = { [event.heights_solved] = 222 } }),
    spot.go(the.box_keyhole, 234, { once = { { [event.box_raised] = 235 }, { [event.box_opened] = 238 } } }),
    spot.go(the.fusuma, 110) })
room:screen(200, { view = wide({ -1.3, 1.15, -0.15 }, { -4.4, 0.3, -0.15 }, 70), left = 100, right = 300,
    spot.go(the.grill, 610, { once = { [event.rice_cake_baked] = 612 } }),
    spot.go({ the.tiger, the.rabbit }, 630) })
room:screen(300, { view = wide({ -1.4, 1.45, 2.0 }, { -1.4, 0.9, -2.2 }, 80), left = 200, right = 400,
    spot.go({ the.window, the.arrow_post }, 710, { once = { [event.window_opened] = 750 } }),
    spot.go(the.scroll, 712),
    spot.go(the.chest, 720, { once = { [event.puffs_solved] = 722 } }) })
room:screen(400, { view = wide({ -2.8, 1.45, 0.1 }, { 1.6, 0.55, 0.0 }), left = 300, right = 100,
    spot.go(the.jiji, 310),
    spot.go(the.mikan, 620),
    spot.go(the.daruma:find "DarumaGrp", 810, { once = { [event.daruma_solved] = 812 } }),
    spot.noise(the.andon, "rustle", { turn = { 0, 0, 3 } }) })

-- The clear cinematic is seen through the open window, from near enough to see the whirlwind's foot and the kite
-- rabbit below the sill.
room:camera(camera { at = { -1.45, 1.75, -0.6 }, look = { -1.6, 1.1, -4.5 }, fov = 62 }, 900)
room:tile { view = 400 }
room:ending { view = 117, pose = the.fusuma_open }
the.greeting = ui.image { name = "HappyNewYear", picture = the.art.greeting, size = { 560, 220 }, at = { 0, 260 } }

-- The code turns each effect by -90 about x; these stand upright inside it, in metres.
local function upright(...) return group { scale = 1 / the.UNIT, group { rot = { 90, 0, 0 }, ... } } end
-- The star, a little lower than where the code puts it, so that the lintel does not hide it.
local STAR_DROP = -0.2

-- The whirlwind: a funnel of wind rings, wider as it rises, spinning fast, with dust at its foot. It grows out of the
-- ground, stands while it carries the mouse off, and sinks away.
local funnel = node { name = "Funnel", times(9, function(i)
    local h = (i - 1) * 0.2
    return shape.torus { radius = 0.08 + h * 0.28, thickness = 0.018 + h * 0.012, at = { h * 0.06, h, 0 },
        rot = { 8 * ((i % 2) * 2 - 1), 0, 0 }, color = i % 2 == 0 and "#eef2f4" or "#9aa8b4", alpha = 0.75,
        shadow = false }
end), times(6, function(i)
    local turn = i * 60
    return group { rot = { 0, turn, 0 }, shape.ellipsoid { size = { 0.05, 0.5, 0.012 }, at = { 0.22, 0.9, 0 },
        rot = { 0, 0, -25 }, color = "#ffffff", alpha = 0.5, shadow = false } }
end) }
funnel:add(anim.animator { anim.state { "Spin", loop = true, length = 0.6,
    anim.turn(funnel, { [0] = 0, [0.2] = { 0, 120, 0 }, [0.4] = { 0, 240, 0 }, [0.6] = { 0, 360, 0 } }, "linear") } })
local whirl = node { name = "Whirl", scale = 0.02, funnel,
    effects.steam { color = "#d8c8a8c0", scale = 4, at = { 0, 0.05, 0 } },
    effects.puff { at = { 0, 0.1, 0 }, scale = 2.5, color = "#e0d4bc" } }
whirl:add(anim.animator { anim.state { "Rise", length = 6,
    anim.scale(whirl, { [0] = 0.05, [0.8] = 2.5, [5.2] = 2.5, [6] = 0.01 }) } })
local tatsumaki = node { name = "EffTatsumaki", upright(whirl) }

-- The star in which the mouse vanishes: a burst of light, a gold star and its glitter.
local star_face = node { name = "Star",
    shape.sphere { radius = 0.07, color = "#ffd84a", glow = 0.8, shadow = false },
    times(5, function(i)
        return group { rot = { 0, 0, (i - 1) * 72 }, shape.cylinder { radius = 0.05, top = 0, from = { 0, 0.03, 0 },
            to = { 0, 0.2, 0 }, color = "#ffd84a", glow = 0.8, shadow = false } }
    end) }
local shiny_star = node { name = "EffShinyStar", upright(group { at = { 0, STAR_DROP, 0 }, star_face,
    effects.light_burst { scale = 1.4 },
    effects.sparkle { scale = 2.5, loop = true } }) }

room:clear_canvas { fields = { m_HappyNewYearImageObj = the.greeting, m_EffTatsumakiPrefab = tatsumaki,
    m_EffShinyStarPrefab = shiny_star },
    children = { the.greeting, C.AudioSource { clip = sound { sound.whoosh { length = 3, gain = 0.6 } } } } }
