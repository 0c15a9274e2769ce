-- Three places, far apart in the code's space, in metres:
--
--   the hall       x -10.5 to 10.7   the fireplace at its east end, the donut table and the globe in the middle, the
--                                     blue mouse's sill, the juice and the exit at its west end
--   the snowfield  x 39 to 50         inside the globe: a bonfire, a frozen mouse and the mouse's cottage
--   the cottage    x -28 to -20       its kitchen and shelves; its back room lies at x -44 to -35
local _ENV = require "kit.room.words"

the.HEIGHT = 3
the.hall = room:add(interior.shell { name = false, from = { -10.5, -4 }, to = { 10.7, 5 }, height = the.HEIGHT,
    paper = interior.patterns.sprigs("#f4ece0", "#c9d8e8"), floor = interior.patterns.planks("#b98a5e", "#a57a50"),
    ceiling = "#fbf6ee", trim = "#ffffff", wainscot = "#7d9cc0",
    openings = { north = { { x = -2.5, y = 1.0, width = 1.6, height = 1.3 } } },
    seen = { from = { -15.5, 0, -10.5 }, to = { 15.5, 9, 5 } } })
-- Beyond the north window, a snowy garden under a pale sky.
room:add(group { shadow = false,
    shape.plane { size = { 30, 12 }, at = { 0, 3, -9 }, color = "#cfe2f2", glow = 0.6 },
    shape.box { size = { 30, 0.1, 6 }, on = { 0, 0, -7.5 }, color = "#f6f9fc" },
    times(5, function(i) return shape.cone { radius = 0.7, height = 2.2, on = { -7 + i * 2.6, 0.05, -8 },
        color = "#4d7a5e" } end) })

the.snowfield = room:add(interior.shell { name = false, from = { 39, -2 }, to = { 50, 6.5 }, height = 6,
    paper = interior.patterns.plain("#bcd8f0"), floor = interior.patterns.plain("#f8fbff"), ceiling = "#cfe4f6",
    ceiling_glow = 0.8, trim = "#bcd8f0", wainscot = "#e6f0f8" })

the.cottage = room:add(interior.shell { name = false, from = { -28, -3.2 }, to = { -20.6, 2.6 }, height = 2.6,
    paper = interior.patterns.checks("#f6e3c8", "#fbefdc"), floor = interior.patterns.planks("#c99a62", "#b6864f"),
    ceiling = "#fff6e6", trim = "#ffffff", wainscot = "#d9805f" })
the.back_room = room:add(interior.shell { name = false, from = { -44, -4.5 }, to = { -35.5, 2.8 }, height = 4.5,
    paper = interior.patterns.stripes("#e9e4f4", "#dcd4ee"), floor = interior.patterns.checks("#e7d9f0", "#fbf6ff"),
    ceiling = "#fbf8ff", trim = "#ffffff", wainscot = "#9d86c4" })

room:light { sky = "#f4f8ff", ground = "#e8dccc", ambient = 0.62, key = "#fff4e4", keyStrength = 0.62, vignette = 0.22 }
room:music(require "music")

-- Effects that the code makes at fixed places: each template stands at its own origin.
local function flames(scale)
    local function flame(x, height, tint)
        return shape.lathe { smooth = true, at = { x, 0, 0 }, color = tint, glow = 1, shadow = false,
            profile = { { 0, 0 }, { height * 0.3, height * 0.12 }, { height * 0.26, height * 0.4 },
                { height * 0.08, height * 0.8 }, { 0, height } } }
    end
    local tongues = node { name = "Flames", scale = scale, flame(-0.08, 0.26, "#ff8a2a"),
        flame(0.05, 0.34, "#ffb13b"), flame(0.12, 0.22, "#ff7a24"), flame(-0.01, 0.2, "#ffe07a") }
    return { tongues, effects.glow { at = { 0, 0.2 * scale, 0 }, scale = 1.2 * scale },
        C.PointLight { color = "#ffb066", strength = 0.9, range = 2.2 },
        anim.animator { anim.state { "Flicker", loop = true, length = 1.2,
            anim.grow(tongues, { [0] = { scale, scale, scale }, [0.3] = { scale * 1.06, scale * 1.18, scale * 1.06 },
                [0.7] = { scale * 0.96, scale * 0.9, scale * 0.96 }, [1.2] = { scale, scale, scale } }) } } }
end
local function snow(name, box, rate, speed, wind)
    return node { name = name, C.ParticleSystem { duration = 0 },
        node { name = "Emitter1", rot = { 90, 0, 0 }, C.ParticleSystem { loop = true, duration = 2, rate = rate,
            shape = "box", box = box, spread = wind or 8, speed = speed, lifetime = { 2.5, 3.5 },
            size = { box[1] * 0.02, box[1] * 0.04 }, color = "#ffffff", flutter = box[1] * 0.02, flutterRate = 0.7,
            sizeOverLife = { 0.6, 1, 1, 0.4 } } } }
end
room:bind {
    m_EffDanroFirePrefab = node { name = "EffDanroFire", flames(1) },
    m_EffTakibiFirePrefab = node { name = "EffTakibiFire", flames(1.4) },
    m_EffYakanSteamPrefab = node { name = "EffYakanSteam", effects.steam { scale = 1.5 } },
    m_EffKoriSteamPrefab = node { name = "EffKoriSteam", effects.steam { scale = 3, destroy = true, loop = false,
        seconds = 3 } },
    m_EffSnowClearScreenPrefab = snow("EffSnowClearScreen", { 12, 12, 0.5 }, 60, { 0.6, 0.9 }),
}
room.root:add(C.AudioSource {})
room:bind {
    m_FireSound = sound { sound.whoosh { length = 0.8, gain = 0.6 }, sound.noise { at = 0.2, length = 1.2,
        lowpass = 1500, gain = 0.35 } },
    m_ThankYouSound = sound { sound.bell { pitch = 880, length = 0.3, gain = 0.5 },
        sound.bell { at = 0.18, pitch = 1175, length = 0.45, gain = 0.5 } },
    m_CocoaSosoguSound = sound { sound.pour { length = 1.4, gain = 0.6 } },
    m_GateSound = sound { sound.bell { pitch = 660, length = 0.5, gain = 0.5 },
        sound.bell { at = 0.2, pitch = 990, length = 0.8, gain = 0.45 } },
}
the.snow = snow
