-- The stone fireplace on the south wall: its fire, the iron fence bolted across it, the two loose bricks, the poker
-- and the key at the back. Above it, the clock with letters; beside it, the wood chest with the letter lock.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"
local south = the.wall.south

-- In the south wall's space x runs to the west; the fireplace's middle is 1.17 m east of the room's.
local X, WIDTH, DEPTH, MOUTH = -1.17, 1.3, 0.45, { width = 0.74, height = 0.6 }
local STONE, SOOT, IRON = "#a59a8c", "#2b2320", "#2f2c2b"
local stones = interior.patterns.bricks("#b3a593", "#8d8073")

the.chimney = south:add(group { at = { X, 0, 0 } })
-- The breast, built round the mouth, up to the ceiling.
local side = (WIDTH - MOUTH.width) / 2
the.chimney:add(group { color = STONE, shadow = false,
    both(function(s)
        return shape.box { size = { side, the.HEIGHT, DEPTH }, on = { s * (MOUTH.width + side) / 2, 0, -DEPTH / 2 },
            bevel = 0.01 }
    end),
    shape.box { size = { MOUTH.width, the.HEIGHT - MOUTH.height - 0.08, DEPTH }, bevel = 0.01,
        on = { 0, MOUTH.height + 0.08, -DEPTH / 2 } },
    both(function(s)
        return shape.plane { size = { side - 0.01, the.HEIGHT - 0.1 }, at = { s * (MOUTH.width + side) / 2,
            the.HEIGHT / 2 + 0.05, -DEPTH - 0.002 }, picture = stones.picture, tile = stones.tile,
            offset = { s > 0 and MOUTH.width / 2 or -WIDTH / 2, 0.1 } }
    end),
    shape.plane { size = { MOUTH.width, the.HEIGHT - MOUTH.height - 0.18 }, picture = stones.picture,
        tile = stones.tile,
        at = { 0, (the.HEIGHT + MOUTH.height + 0.18) / 2, -DEPTH - 0.002 }, offset = { -MOUTH.width / 2,
            MOUTH.height + 0.18 } },
})
-- The firebox, sooty inside, on a hearth slab that reaches into the room.
the.chimney:add(group { color = SOOT, shadow = false, glow = 0.05,
    shape.box { size = { MOUTH.width, MOUTH.height, 0.02 }, on = { 0, 0.08, -0.02 } },
    both(function(s) return shape.box { size = { 0.02, MOUTH.height, DEPTH }, on = { s * MOUTH.width / 2, 0.08,
        -DEPTH / 2 } } end),
    shape.box { size = { MOUTH.width, 0.02, DEPTH }, on = { 0, MOUTH.height + 0.06, -DEPTH / 2 } },
})
the.hearth = the.chimney:add(group { at = { 0, 0, -DEPTH / 2 - 0.1 },
    shape.box { size = { WIDTH + 0.2, 0.08, DEPTH + 0.35 }, on = { 0, 0, 0 }, color = "#8b7f72", bevel = 0.015 } })
-- The mantel shelf.
the.mantel = the.chimney:add(group { at = { 0, 1.12, -DEPTH - 0.09 },
    shape.box { size = { WIDTH + 0.16, 0.07, 0.2 }, on = { 0, 0, 0 }, color = "#6e4325", bevel = 0.015 } })
the.mantel:add(props.candle { at = { -0.5, 0.07, 0 }, scale = 0.9 }, props.candle { at = { 0.52, 0.07, 0 } },
    props.jar { at = { 0.3, 0.07, 0.02 }, radius = 0.04, height = 0.1, color = "#d8c07a", lid = "#8d5a2c" })

-- Logs on andirons, and the fire on them.
local floor_of_box = the.chimney:add(group { at = { 0, 0.08, -0.2 } })
floor_of_box:add(group { color = "#6b4022",
    shape.cylinder { from = { -0.22, 0.05, 0.02 }, to = { 0.2, 0.06, -0.05 }, radius = 0.045 },
    shape.cylinder { from = { -0.18, 0.06, -0.07 }, to = { 0.24, 0.05, 0.03 }, radius = 0.04 },
    both(function(s) return shape.box { size = { 0.03, 0.07, 0.22 }, on = { s * 0.25, 0, 0 }, color = IRON } end) })
-- A tongue of flame: round at its foot, drawn up to a point that leans a little.
local function flame(x, height, tint)
    return shape.lathe { smooth = true, at = { x, 0.06, 0 }, bend = x * 60, color = tint, glow = 1, shadow = false,
        profile = { { 0, 0 }, { height * 0.3, height * 0.12 }, { height * 0.26, height * 0.4 }, { height * 0.08,
            height * 0.8 },
            { 0, height } } }
end
local flames = node { name = "Flames", at = { 0, 0, 0 },
    flame(-0.1, 0.26, "#ff8a2a"), flame(0.05, 0.34, "#ffb13b"), flame(0.14, 0.22, "#ff7a24"),
    flame(-0.02, 0.2, "#ffe07a") }
the.fire = floor_of_box:add(node { name = "KamaFire", flames, effects.glow { at = { 0, 0.2, 0 }, scale = 1.2 },
    C.PointLight { color = "#ffb066", strength = 0.9, range = 1.6 },
    anim.animator { anim.state { "Flicker", loop = true, length = 1.2,
        anim.grow(flames, { [0] = { 1, 1, 1 }, [0.3] = { 1.06, 1.18, 1.06 }, [0.7] = { 0.96, 0.9, 0.96 },
            [1.2] = { 1, 1, 1 } }) } } })

-- The poker leans in the box's left corner, out of reach while the fire burns; the key hangs at the back.
the.poker = floor_of_box:add(node { name = "HikakiBo", at = { -0.3, 0.42, 0.02 }, rot = { 0, 0, 176 },
    the.poker_model() })
the.key = floor_of_box:add(room:copy(item.last_key, { name = "LastKey", at = { 0.14, 0.3, 0.15 },
    rot = { 0, 0, -70 }, scale = 1.4 }))
-- It hangs on a nail at the back of the box.
floor_of_box:add(shape.cylinder { from = { 0.14, 0.34, 0.2 }, to = { 0.14, 0.34, 0.13 }, radius = 0.008,
    color = "#55504c" }, shape.cylinder { from = { 0.14, 0.34, 0.135 }, to = { 0.14, 0.34, 0.125 }, radius = 0.016,
    color = "#55504c" })

-- The fence: black bars across the mouth, held by one great bolt at its right.
local function bars()
    return group { color = IRON, gloss = 0.5,
        times(9, function(i)
            return shape.cylinder { radius = 0.01, height = MOUTH.height - 0.05, on = { (i - 5) * 0.085, 0, 0 } }
        end),
        both(function(y) return shape.box { size = { MOUTH.width + 0.12, 0.03, 0.02 }, at = { 0, 0.27 + y * 0.2, 0 } }
        end),
        shape.box { size = { 0.05, MOUTH.height - 0.05, 0.03 }, on = { -MOUTH.width / 2 - 0.06, 0, 0 } },
        shape.box { size = { 0.05, MOUTH.height - 0.05, 0.03 }, on = { MOUTH.width / 2 + 0.06, 0, 0 } } }
end
local fence = node { name = "DanroSaku", at = { 0, 0.08, -DEPTH - 0.05 }, bars() }
-- Unbolted, the fence lies on the floor before the hearth.
local fence_down = node { name = "DanroSakuDown", active = false, at = { 0.08, 0.025, -DEPTH - 0.36 },
    rot = { -90, 0, 6 }, bars() }
local bolt = node { name = "DanroSakuBolt", at = { -MOUTH.width / 2 - 0.06, 0.08 + 0.3, -DEPTH - 0.075 },
    shape.cylinder { radius = 0.032, height = 0.03, rot = { 90, 0, 0 }, sides = 6, color = "#8c8f93", gloss = 0.6 },
    shape.cylinder { radius = 0.012, height = 0.05, rot = { 90, 0, 0 }, at = { 0, 0, 0.02 }, color = "#6d6f72" } }
the.chimney:add(fence, fence_down, bolt)
the.fence = fence
the.fence_bolt_area = bolt

-- Two loose bricks stand on the hearth inside the fence, their backs to the wall.
the.bricks = {}
for i, x in ipairs { -0.29, 0.3 } do
    the.bricks[i] = floor_of_box:add(room:copy(i == 1 and item.brick1 or item.brick2,
        { name = "Renga" .. i, at = { x, 0.05, -0.12 }, rot = { 0, i == 1 and 8 or -10, 0 } }))
end

-- Smoke that rises when water hits the fire, in the code's units.
local smoke = node { name = "Smoke", node { rot = { 90, 0, 0 }, scale = 1 / the.UNIT,
    effects.steam { scale = 3, seconds = 4, loop = false, color = "#9a9490a0" },
    effects.puff { scale = 2.5, color = "#b9b2aa" } } }

-- The crackle of the fire, on its own source.
local crackle = sound { loop = 2, sound.scatter { count = 26, length = 2, seed = 6, function(r, place)
    return sound.pulses { at = place, freq = r(30, 90), length = r(0.02, 0.08), jitter = 1, gain = r(0.2, 0.6),
        highpass = 900 }
end }, sound.noise { length = 2, lowpass = 500, gain = 0.15, shape = { 1, 1 } } }
the.fire_sound = room.mechanisms:add(node { name = "ShikakeDanroFireSound",
    C.AudioSource { clip = crackle, loop = true }, C.R106ShikakeDanroFireSound {} })

-- The poker that the code shows reaching into the box, in the space of the controller shifted to the fireplace.
-- It starts with its handle at the mouth, 25 cm up, and slides 30 cm in.
local reach = room:add(node { name = "PokerReach", at = the.code { 1.17, 0.25, -1.32 } - vec(0.674, 3.89, -1.701) })
the.reaching_poker = reach:add(node { name = "AnimeHikakiBo", active = false,
    group { scale = 1 / the.UNIT, the.poker_model() } })

room:bind { m_DanroSakuObj = fence, m_DanroSakuDownObj = fence_down, m_DanroSakuBoltObj = bolt,
    m_EffKamaFireObj = the.fire, m_EffSmokePrefab = smoke, m_AnimeItemHikakiBoObj = the.reaching_poker,
    m_GetItemLastKeyObj = the.key }

-- The clock over the mantel. Its hand turns; its face has a letter at every hour.
-- Its front is toward +z, so that a turn of the hand by a positive angle about z reads clockwise from the room.
local clock = the.stand(room.mechanisms, "ShikakeTokei", { 1.17, 1.7, -2.0 + DEPTH + 0.03 }, 0)
local face = clock:add(node { name = "r106_tokei",
    shape.cylinder { radius = 0.21, height = 0.04, rot = { 90, 0, 0 }, at = { 0, 0, -0.01 }, color = "#6e4325" },
    group { rot = { 0, 180, 0 }, shape.decal { picture = clues.clock_face, size = 0.38, at = { 0, 0, -0.012 } } } })
local hand = face:add(node { name = "r106_tokei_hari", at = { 0, 0, 0.02 },
    shape.extrude { outline = { { -0.012, -0.02 }, { 0, 0.13 }, { 0.012, -0.02 } }, depth = 0.006,
        color = "#b9463c" },
    shape.cylinder { radius = 0.018, height = 0.01, rot = { 90, 0, 0 }, color = "#3b2a1e" },
    -- A ring at its tip circles the letter that it points at, so that each turn of a knob reads a letter.
    shape.torus { radius = 0.026, thickness = 0.005, at = { 0, 0.137, 0 }, rot = { 90, 0, 0 }, color = "#b9463c" } })
clock:add(C.R106ShikakeTokei { m_TokeiHariObj = hand })
the.clock, the.clock_hand = face, hand

-- The wood chest west of the fireplace, shut by five letter wheels.
the.chest = south:add(group { at = { -0.12, 0, -0.28 } })
the.chest:add(group { color = "#8a5630", parts.open_box({ 0.62, 0.36, 0.4 }, "#8a5630", "#5b3820"),
    both(function(s) return shape.box { size = { 0.04, 0.38, 0.42 }, on = { s * 0.26, 0, 0 },
        color = "#5b3820" } end) })
the.chest_front = the.chest:add(group { at = { 0, 0.18, -0.2 },
    shape.box { size = { 0.46, 0.22, 0.006 }, color = "#f1e2c4", bevel = 0.003 } })
the.bucket_in_chest = the.chest:add(room:copy(item.bucket, { name = "Baketsu", at = { 0.05, 0.03, 0.02 } }))
local lid = the.chest:add(node { name = "ChestLid", at = { 0, 0.41, 0.21 },
    shape.box { size = { 0.64, 0.05, 0.42 }, on = { 0, -0.05, -0.21 }, bevel = 0.02, color = "#6e4325" },
    shape.box { size = { 0.5, 0.012, 0.36 }, on = { 0, 0, -0.21 }, color = "#7d4d2a" } })
the.chest_lid = room:door(lid, { turn = { 100, 0, 0 }, open_once = event.clock_solved })
