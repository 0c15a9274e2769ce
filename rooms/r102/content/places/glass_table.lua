-- The table before the sofa: a clock face of coin spots under glass, a card reader, and a lift with the last key.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local decor = require "art.decor"

local SIZE, FACE, RIM, RING = 0.62, 0.46, 0.51, 0.2165

the.glass_table = the.south:add(node { name = "GlassTable", at = { -0.62, 0, -1.42 },
    shape.extrude { outline = outline.rect(SIZE + 0.1, SIZE + 0.1, 0.04), holes = { outline.rect(SIZE, SIZE, 0.01) },
        depth = 0.14, bevel = 0.01, rot = { 90, 0, 0 }, at = { 0, RIM - 0.07, 0 }, color = colors.walnut, gloss = 0.3 },
    shape.box { size = { SIZE + 0.02, 0.06, SIZE + 0.02 }, on = { 0, FACE - 0.064, 0 }, color = colors.bottle },
    shape.cylinder { radius = 0.285, height = 0.004, bevel = 0, on = { 0, FACE - 0.005, 0 }, color = colors.cream },
    shape.torus { radius = 0.285, thickness = 0.012, at = { 0, FACE, 0 }, material = palette.brass, detail = 2 },
    shape.lathe { color = colors.walnut,
        profile = { { 0.27, 0 }, { 0.27, 0.03 }, { 0.15, 0.07 }, { 0.14, 0.34 }, { 0.22, 0.4 } } } })

the.coin_spots = {}
for hour = 1, 12 do
    the.coin_spots[codes.spot_of(hour)] = the.glass_table:add(group { at = vec(0, FACE, RING):turned { 0, hour * 30,
        0 },
        shape.cylinder { radius = 0.048, height = 0.002, bevel = 0, color = "#dcc79e", detail = 1.5 },
        shape.torus { radius = 0.048, thickness = 0.005, color = "#a9834a", detail = 1.3 },
        hour == 12 and shape.text { text = "12", height = 0.04, bold = true, at = { 0, 0.002, 0 }, rot = { 90, 0, 0 },
            color = colors.walnut } })
end

-- Where the code lays a coin on each spot, from the one at one o'clock, in a space of its own.
local RING_CENTRE = vec(-4.37, 0.61267, 3.45)
local COIN_SPOTS = { vec(-4.5575, 0.61267, 3.3419), vec(-4.5865, 0.61267, 3.45), vec(-4.5575, 0.61267, 3.5583),
    vec(-4.4783, 0.61267, 3.6375), vec(-4.37, 0.61267, 3.6665), vec(-4.2618, 0.61267, 3.6375),
    vec(-4.1826, 0.61267, 3.5582), vec(-4.1536, 0.61267, 3.4501), vec(-4.1826, 0.61267, 3.3418),
    vec(-4.2618, 0.61267, 3.2626), vec(-4.3701, 0.61267, 3.2335), vec(-4.4782, 0.61267, 3.2625) }
room.controller.m_ShikakeCoinOki = room:add(fixed.frame { name = "ShikakeCoinOki", point = RING_CENTRE,
    at = the.glass_table:point { 0, FACE + 0.002, 0 }, yaw = the.glass_table:rotation().y,
    C.R102ShikakeCoinOki { m_SetCoinPos = COIN_SPOTS },
    times(5, function(i)
        return room:copy(item.coin1, { name = "r102_set_item_coin" .. i, at = RING_CENTRE, active = false })
    end) })

the.coin5 = the.glass_table:add(room:copy(item.coin5, { name = "Coin5", at = { 0.256, FACE - 0.004, 0.256 } }))

-- The middle of the face is the roof of the lift: plain, with no hands, so that it shows no time of its own.
the.last_key = room:copy(item.last_key, { name = "LastKey", at = { 0, -0.1, -0.03 }, rot = { 0, 0, -20 } })
the.lift = node { name = "Lift", the.last_key,
    shape.cylinder { radius = 0.125, height = 0.012, material = palette.brass },
    shape.cylinder { radius = 0.113, height = 0.013, bevel = 0, color = "#fffaf0" },
    shape.cylinder { radius = 0.12, height = 0.03, at = { 0, -0.205, 0 }, color = colors.cherry },
    shape.box { size = { 0.19, 0.2, 0.016 }, at = { 0, -0.1, 0.05 }, color = colors.cherry },
    both(function(x)
        return shape.cylinder { radius = 0.008, height = 0.2, at = { x * 0.105, -0.1, 0 }, material = palette.brass }
    end) }
the.glass_table:add(node { name = "LiftSpace", at = { 0, FACE, 0 }, the.lift })
the.lift_up = { [the.lift] = { at = { 0, 0.2068, 0 } } }

-- It folds away to the left.
the.glass = the.glass_table:add(node { name = "Glass", at = { -SIZE / 2, RIM - 0.006, 0 }, shadow = false,
    shape.plane { size = { SIZE, SIZE }, at = { SIZE / 2, 0, 0 }, rot = { 90, 0, 0 }, color = "#a9dcec", alpha = 0.36,
        gloss = 1 },
    both(function(i)
        return shape.plane { size = { 0.03 + i * 0.012, 0.24 }, at = { 0.16 + i * 0.035, 0.002, 0.12 },
            rot = { 90, 35, 0 }, color = "#ffffff", alpha = 0.45, glow = 1 }
    end) })
the.glass_open = { [the.glass] = { scale = { 0.01, 1, 1 } } }

local function lamp(tint, depth)
    return shape.extrude { outline = outline.circle(0.012), depth = depth, bevel = 0, at = { 0.08, 0.02, -0.04 },
        color = tint, glow = 1 }
end
local mark = node { name = "ReaderMark", lamp("#ff4a3c", 0.006) }
the.reader = the.glass_table:add(node { name = "CardReader", at = { 0, RIM - 0.07, -SIZE / 2 - 0.07 }, mark,
    shape.box { size = { 0.25, 0.11, 0.08 }, bevel = 0.015, color = colors.mint, gloss = 0.5 },
    shape.box { size = { 0.15, 0.014, 0.004 }, at = { 0, -0.022, -0.04 }, bevel = 0, color = colors.ink },
    lamp("#2fd04a", 0.003),
    shape.decal { picture = decor.card_key, size = 0.068, at = { 0, 0.023, -0.041 } },
    shape.plane { size = { 0.078, 0.052 }, at = { 0, 0.023, -0.0405 }, color = colors.cream } })

-- The card's fixed path, turned so that it runs straight into the slot. The code lays the card on its face.
local CARD_FROM, CARD_TO = vec(-4.217, 0.7, 3.906), vec(-4.063, 0.7, 3.656)
local way = CARD_TO - CARD_FROM
local sliding = node { name = "SlidingCard", at = CARD_FROM, active = false,
    room:copy(item.card_key, { rot = { 180, 0, 0 } }) }
the.reader:add(fixed.frame { name = "CardSpace", at = { 0, -0.022, -0.01 }, point = CARD_TO,
    yaw = -math.deg(math.atan(way.x, way.z)), sliding })

-- The code lays the card on its face, and slides it from one end of its path to the other.
room:bind { m_TableRiftObj = room:slide_row(the.lift, the.lift_up), m_TableGlassOpenObj = the.glass,
    m_GlassFolded = room:pose_row(the.glass, the.glass_open), m_CardReaderMarkObj = mark,
    m_AnimeItemCardKeyObj = sliding, m_CardKeyTo = CARD_TO,
    m_CardKeyFrom = room:pose_row(sliding, { [sliding] = { at = CARD_FROM, rot = { -90, 60, 0 } } }) }

-- The table lies at the foot of the cat's close view, so it leads on to the table from there too.
the.to_glass_table = { { [event.card_key_used] = 562 }, { [event.table_lift_up] = 567 } }
room:screen(540, { view = facing(the.cat, { pitch = 24, margin = 0.25, fov = 46 }), back = 500, the.cat_noise(),
    spot.go(the.glass_table, 560, { once = the.to_glass_table, layer = -1 }) })

room:screen(560, { view = facing({ the.glass, the.reader }, { pitch = 36, fov = 50, margin = 0.14 }), back = 500,
    history = true,
    spot.stuck(the.glass, { sound = "PlayDoorKnockSound", shake = true, padlock = true }), the.cat_noise(),
    spot.use(the.reader, item.card_key, { sets = event.card_key_used, next = 563, delay = 0, cinema = true, pad = 20 }),
    -- Until the card is found, the reader over it rattles and shows the padlock.
    spot.stuck(the.reader, { shake = true, padlock = true, before = event.card_key_taken, pad = 20,
        layer = 2 }),
})
room:screen(563, { view = facing(the.reader, { yaw = 28, pitch = 26, distance = 1.15 }), cinema = true,
    on_arrive = "UseCardKey", leads = 561 })
room:screen(561, { view = 560, cinema = true, on_arrive = "OpenTableGlass", leads = 562 })

room:screen(562, { view = facing(the.glass,
    { pitch = 78, fov = 50, margin = 0.04, pose = { [the.glass] = { scale = 1 } } }),
    pose = the.glass_open, back = 500, glide = { time = 0.6, except = { 500 } },
    spot.group { name = "CoinSpots", unit = true, C.R102ShikakeCoinOkiScreen {},
        spot.group { name = "GrpButtonObj", times(12, function(i)
            return spot.tap(the.coin_spots[i], "OnButton" .. i, { name = "Spot" .. i, pad = 0 })
        end) } },
    spot.take(the.coin5, item.coin5, { sets = event.coin5_taken, pad = 4 }),
})
room:screen(566, { view = 567, cinema = true, glide = true, on_arrive = "OpenTableRift", leads = 567 })
room:screen(567, { view = facing(the.lift, { pitch = 20, fov = 50, distance = 1.05 }), pose = the.lift_up, back = 500,
    the.cat_noise(),
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken, pad = 20 }) })
