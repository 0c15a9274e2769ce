-- The four views of the room, and the ways from them to each place as it stands.
local _ENV = require "kit.room.words"

local function wide(at, look, fov)
    return camera { at = at, look = look, fov = fov or 74 }
end

room:screen(100, { view = wide({ -1.2, 1.45, -2.0 }, { -1.2, 0.75, 2.2 }, 80), left = 400, right = 200,
    spot.go(the.padlock, 230, { once = { [event.padlock_opened] = 210 } }),
    spot.go(the.spiral, 210, { after = event.padlock_opened }),
    spot.go({ the.slider_door.node, the.kadomatsu }, 220, { once = { [event.heights_solved] = 222 } }),
    spot.go(the.box_keyhole, 234, { once = { { [event.box_raised] = 235 }, { [event.box_opened] = 238 } } }),
    spot.go(the.fusuma, 110) })
room:screen(200, { view = wide({ -1.3, 1.15, -0.15 }, { -4.4, 0.3, -0.15 }, 70), left = 100, right = 300,
    spot.go(the.grill, 610, { once = { [event.rice_cake_baked] = 612 } }),
    spot.go({ the.tiger, the.rabbit }, 630) })
room:screen(300, { view = wide({ -1.4, 1.45, 2.0 }, { -1.4, 0.9, -2.2 }, 80), left = 200, right = 400,
    spot.go(the.window, 710, { once = { [event.window_opened] = 750 } }),
    spot.go(the.scroll, 712),
    spot.go(the.chest, 720, { once = { [event.puffs_solved] = 722 } }) })
room:screen(400, { view = wide({ -2.8, 1.45, 0.1 }, { 1.6, 0.55, 0.0 }), left = 300, right = 100,
    spot.go(the.jiji, 310),
    spot.go(the.mikan, 620),
    spot.go(the.daruma:find "DarumaGrp", 810, { once = { [event.daruma_solved] = 812 } }) })

-- The clear cinematic is seen through the open window.
room:camera(camera { at = { -1.4, 1.3, 0.6 }, look = { -1.4, 1.5, -4.5 }, fov = 60 }, 900)
room:tile { view = 400 }
room:ending { view = 117, pose = the.fusuma_open }
the.greeting = ui.image { name = "HappyNewYear", picture = the.art.greeting, size = { 560, 220 }, at = { 0, 260 } }
room:clear_canvas { fields = { m_HappyNewYearImageObj = the.greeting,
    m_EffTatsumakiPrefab = node { name = "EffTatsumaki", group { scale = 1 / the.UNIT,
        effects.steam { color = "#ffffffa0", scale = 3 } } },
    m_EffShinyStarPrefab = node { name = "EffShinyStar", group { scale = 1 / the.UNIT,
        effects.sparkle { scale = 2 } } } },
    children = { the.greeting, C.AudioSource { clip = sound { sound.whoosh { length = 3, gain = 0.6 } } } } }
