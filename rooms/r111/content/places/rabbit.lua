-- The white rabbit on its stump, who wants a trumpet of its own size, and its big pocket watch, which opens when the
-- rabbit plays.
local _ENV = require "kit.room.words"

local WHITE, RED, INK = "#fbfbff", "#d8343c", "#2a2026"

-- A sign leaning on the stump: the trumpet that the rabbit wants, and its size.
the.trumpet_sign = group { name = "TrumpetSign", at = { 0, 0.55, -0.74 }, rot = { -6, 0, 0 },
    shape.box { size = { 1.0, 0.5, 0.04 }, color = "#fff6e8", bevel = 0.01 },
    shape.decal { picture = svg { size = { 400, 200 },
        svg.rect { width = 400, height = 200, rx = 20, fill = "#fff6e8", stroke = INK, stroke_width = 8 },
        svg.path { d = "M30 92h90l60 -40v96l-60 -40h-90z", fill = "#e8b53c", stroke = INK, stroke_width = 5,
            stroke_linejoin = "round" },
        svg.embed(the.art.size_badge(1), 196, 46, 190, 87) }, size = 0.98, at = { 0, 0, -0.022 } } }

the.rabbit = room:add(node { name = "r111_usagi", at = { -13.3, 0, -3.0 }, rot = { 0, 205, 0 },
    shape.cylinder { radius = 0.7, height = 1.0, on = { 0, 0, 0 }, color = "#8a5a34" },
    shape.cylinder { radius = 0.6, height = 0.02, on = { 0, 1.0, 0 }, color = "#e0b07a" },
    group { at = { 0, 1.0, 0 },
        shape.ellipsoid { size = { 0.8, 1.1, 0.6 }, on = { 0, 0, 0 }, color = WHITE },
        shape.box { size = { 0.84, 0.5, 0.5 }, at = { 0, 0.6, -0.06 }, color = RED, bevel = 0.12 },
        shape.sphere { radius = 0.36, at = { 0, 1.35, -0.05 }, color = WHITE },
        shape.capsule { radius = 0.09, from = { -0.14, 1.6, 0 }, to = { -0.22, 2.2, 0.05 }, color = WHITE },
        shape.capsule { radius = 0.09, from = { 0.14, 1.6, 0 }, to = { 0.22, 2.2, 0.05 }, color = WHITE },
        shape.capsule { radius = 0.04, from = { -0.14, 1.65, -0.06 }, to = { -0.22, 2.15, -0.03 }, color = "#f6c9d4" },
        shape.capsule { radius = 0.04, from = { 0.14, 1.65, -0.06 }, to = { 0.22, 2.15, -0.03 }, color = "#f6c9d4" },
        shape.sphere { radius = 0.05, at = { -0.13, 1.42, -0.33 }, color = INK },
        shape.sphere { radius = 0.05, at = { 0.13, 1.42, -0.33 }, color = INK },
        shape.sphere { radius = 0.05, at = { 0, 1.3, -0.37 }, color = "#f29ab8" },
        -- Both paws held out, empty.
        shape.capsule { radius = 0.08, from = { -0.3, 0.75, -0.1 }, to = { -0.2, 0.8, -0.55 }, color = WHITE },
        shape.capsule { radius = 0.08, from = { 0.3, 0.75, -0.1 }, to = { 0.2, 0.8, -0.55 }, color = WHITE },
    },
    the.trumpet_sign,
    C.Rattle { m_Turn = { 0, 12, 0 } },
})

-- The pocket watch, turned a little toward the rabbit, with its lid over the face.
local WATCH_AT = vec(-11.6, 0, -3.6)
the.watch = room:add(node { name = "Watch", at = WATCH_AT, rot = { 0, 210, 0 },
    shape.box { size = { 0.3, 1.2, 0.3 }, on = { 0, 0, 0.1 }, color = "#8a5a34" },
    shape.cylinder { radius = 0.9, height = 0.2, rot = { 90, 0, 0 }, at = { 0, 2.1, 0.1 }, color = "#e8b53c",
        gloss = 0.8 },
    -- The winding crown between the case and its bow.
    shape.cylinder { radius = 0.1, height = 0.16, on = { 0, 2.98, 0.1 }, color = "#c8962c", gloss = 0.8 },
    shape.torus { radius = 0.2, thickness = 0.08, rot = { 90, 0, 0 }, at = { 0, 3.15, 0.1 }, color = "#e8b53c" },
})
the.watch_face = room:add(group { name = "WatchFace", at = WATCH_AT + vec(0, 2.1, 0), rot = { 0, 210, 0 },
    shape.cylinder { radius = 0.8, height = 0.02, rot = { 90, 0, 0 }, at = { 0, 0, -0.01 }, color = "#fffaf0" } })

local usagi = room.mechanisms:add(node { name = "ShikakeUsagi", C.AudioSource {} })
local lid = usagi:add(node { name = "r111_tokei_futa", at = WATCH_AT + vec(0, 3.0, 0), rot = { 0, 30, 0 },
    shape.cylinder { radius = 0.92, height = 0.08, rot = { 90, 0, 0 }, at = { 0, -0.9, 0.26 }, color = "#f0c860",
        gloss = 0.8 },
    shape.extrude { outline = outline.heart(0.3), depth = 0.02, at = { 0, -0.9, 0.31 }, color = RED },
    -- The twelve hours round the lid's rim, so that even shut it reads as a watch.
    times(12, function(i)
        local a = math.rad(i * 30)
        local long = i % 3 == 0
        return shape.box { size = { 0.05, long and 0.2 or 0.12, 0.02 }, rot = { 0, 0, -i * 30 },
            at = { 0.72 * math.sin(a), -0.9 + 0.72 * math.cos(a), 0.31 }, color = INK }
    end) })
the.watch_lid = lid
the.rabbit_trumpet = usagi:add(node { name = "r111_set_item_rappa", at = { -13.05, 2.85, -2.4 }, active = false,
    scale = 1, group { scale = 4, rot = { 0, 25, 0 }, the.trumpet_model:clone {} } })
usagi:add(C.R111ShikakeUsagi { m_SetItemRappaObj = the.rabbit_trumpet, m_TokeiFutaObj = lid, m_BatuPrefab = the.batu,
    m_UsagiObj = the.rabbit,
    m_RappaSound = sound { sound.notes { "trumpet", "c5 e g c6 - g5 c6", bar = 1.6, ring = 1.2 } },
    m_RappaShortSound = sound { sound.notes { "trumpet", "g5 c6", bar = 0.5 } } })
the.usagi = usagi
room:bind { m_ShikakeUsagiObj = usagi }

the.clock_lock = lock.clock { on = the.watch_face, answer = the.art.clock_time, style = "brass", motif = false,
    needs = { event.trumpet_given, event.tea_cup_clue_read }, sets = event.soldiers_came, next = 530 }
