-- The fridge, and the counter with the box of sweets, the two saucers and the cupboard that they open.
local _ENV = require "kit.room.words"
local slots = require "kit.room.slots"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local MINT, W, H, D = "#9fdcc8", 0.72, 1.5, 0.6

-- What else is in the fridge answers a tap, though none of it is wanted.
the.fridge_food = { cheese = props.cheese { at = { 0.12, 0.575, -0.1 } },
    jar = props.jar { at = { -0.15, 0.575, -0.08 }, color = "#d8483e" },
    gourd = group { at = { 0, 0.125, -0.14 }, scale = 1.6, figures.gourd(colors.green) },
    bottle = props.bottle { at = { 0.2, 0.997, 0.1 }, height = 0.24, color = "#8d6bb8" } }
the.fridge = the.south:add(node { name = "Fridge", at = { 2.75, 0, -D / 2 - 0.03 },
    group { glow = 0.45, parts.carcass(W - 0.06, H - 0.2, D - 0.02, 0.12, "#eef6fa", 3) },
    group { color = MINT, gloss = 0.6, shape.box { size = { W, 0.14, D }, on = { 0, H - 0.12, 0 }, bevel = 0.05 },
        both(function(side) return shape.box { size = { 0.04, H - 0.14, D },
            on = { side * (W / 2 - 0.02), 0.08, 0 } } end) },
    shape.box { size = { W - 0.06, 0.12, D - 0.04 }, on = { 0, 0, 0 }, material = palette.iron },
    the.fridge_food.cheese, the.fridge_food.jar, the.fridge_food.gourd, the.fridge_food.bottle,
    group { at = { 0, H + 0.02, -0.05 }, rot = { 0, 15, 0 }, scale = 1.1, figures.gourd(colors.gold) } })
the.milk = the.fridge:add(room:copy(item.corked_milk, { name = "Milk", at = { -0.02, 0.997, -0.14 }, scale = 1.15 }))

local hinge = the.fridge:add(group { at = { -W / 2, 0, -D / 2 } })
the.fridge_face = group { at = { W / 2 - 0.03, 1.08, -0.08 } }
the.fridge_door = the.space.loose("r103_reizoko_tobira", room.root:to_local(hinge:position()), hinge, { the.fridge_face,
    shape.box { size = { W, H - 0.1, 0.08 }, on = { W / 2, 0.11, -0.04 }, bevel = 0.038, color = MINT, gloss = 0.6 },
    shape.tube { radius = 0.016, material = palette.steel,
        path = { { W - 0.08, 0.55, -0.07 }, { W - 0.08, 0.58, -0.13 },
        { W - 0.08, 0.82, -0.13 }, { W - 0.08, 0.85, -0.07 } } },
    figures.bat({ 0.27, 0.6, -0.07 }, 0.22, 12) })

the.counter = the.south:add(furniture.cabinet { name = "Counter", at = { 1.42, 0, -0.31 }, size = { 1.5, 0.88, 0.56 },
    color = "#b8677f" })

-- The sweets lie in a ring, and the lid shows which two the clock's hands point to.
local SIDE, TRAY = 0.42, 0.09
the.sweets = times(12, function(hour)
    return group { at = vec(0, TRAY, 0.148):turned { 0, 30 * hour, 0 }, rot = { 90, 0, 0 }, gloss = 0.6, glow = 0.25,
        shape.cylinder { radius = 0.037, height = 0.008, rot = { 90, 0, 0 }, color = "#4a2c3c", gloss = 0, glow = 0 },
        lock.symbol.shape(clues.sweets[hour], { size = 0.056, at = { 0, 0, -0.006 } }) }
end)
the.sweet_lid = shape.decal { picture = clues.sweet_lid, size = SIDE - 0.04, at = { 0, -0.001, -SIDE / 2 },
    rot = { -90, 0, 0 }, glow = 0.3 }
local clasp = fixed.hinge { name = "Clasp", at = { 0, 0.025, -SIDE - 0.006 },
    shape.box { size = { 0.06, 0.085, 0.012 }, at = { 0, -0.036, 0 }, bevel = 0.005, material = palette.brass } }
local lid = fixed.hinge { name = "SweetsLid", at = { 0, TRAY + 0.02, SIDE / 2 }, the.sweet_lid, clasp.frame,
    shape.box { size = { SIDE, 0.04, SIDE }, on = { 0, 0, -SIDE / 2 }, bevel = 0.012, color = colors.orange } }
the.clasp = clasp
the.sweets_tray = shape.cylinder { radius = 0.195, height = 0.004, at = { 0, TRAY, 0 }, bevel = 0, detail = 3,
    color = colors.cream }
the.sweets_box = the.counter.top:add(node { name = "SweetsBox", at = { 0.45, 0, -0.13 }, lid.frame, the.sweets,
    the.sweets_tray,
    both(function(side)
        return shape.cylinder { radius = 0.016, height = 0.08, at = { side * 0.12, TRAY + 0.022, SIDE / 2 - 0.004 },
            rot = 90, material = palette.brass }
    end),
    shape.box { size = { SIDE - 0.02, TRAY, SIDE - 0.02 }, on = { 0, 0, 0 }, color = colors.plum },
    shape.extrude { outline = outline.rect(SIDE, SIDE, 0.015), holes = { outline.rect(SIDE - 0.02, SIDE - 0.02, 0.01) },
        depth = TRAY + 0.02, rot = { 90, 0, 0 }, at = { 0, TRAY / 2 + 0.01, 0 }, color = "#d9701f" },
    shape.sphere { radius = 0.016, at = { 0, TRAY, 0 }, material = palette.brass },
    times(12, function(hour)
        return shape.box { size = { 0.005, 0.002, hour % 3 == 0 and 0.03 or 0.014 }, bevel = 0, color = "#4a2c3c",
            at = vec(0, TRAY + 0.003, 0.088):turned { 0, 30 * hour, 0 }, rot = { 0, 30 * hour, 0 } }
    end) })
-- The jack-o'-lantern keeps watch beside the box, not on its lid, so that it stays in sight when the box is open.
the.box_lantern = the.counter.top:add(group { at = { 0.1, 0, -0.12 }, rot = { 0, 12, 0 },
    scale = { 1.5, 1.1, 1.35 }, figures.pumpkin(1) })
the.sweets_opened = { [lid] = { rot = { -90, 0, 0 } }, [clasp] = { rot = { -150, 0, 0 } } }

-- Behind each saucer is the shadow of its cup.
local SPACING = 0.28
local first_saucer = the.counter.top:add(group { at = { -0.34 - SPACING / 2, 0.052, -0.02 } })
-- Where the code puts each cup, in the puzzle's own space.
local CUP_SLOTS = { vec(13.53468, 2.724272, 3.315252), vec(13.174169, 2.724661, 2.689001) }
the.cup_puzzle = the.space.slots { name = "ShikakeCup", slots = CUP_SLOTS,
    anchor = first_saucer, left = 1, right = 2, width = SPACING, piece_name = "r103_set_item_cup",
    model = function(i) return room:copy(item["cup" .. i]) end }
the.cup_puzzle:add(C.R103ShikakeCup { m_SetItemCupObj = the.cup_puzzle.pieces, m_CupObjPos = CUP_SLOTS })
the.saucers = times(2, function(i)
    local cup, shadow = the.cups[i], {}
    for _, point in ipairs(cup.profile) do
        table.insert(shadow, point)
        table.insert(shadow, 1, { -point[1], point[2] })
    end
    return first_saucer:add(group { at = { (i - 1) * SPACING, -0.008, 0 },
        props.plate { radius = 0.1, rim = colors.gold },
        group { at = { 0, 0.06, 0.125 }, color = "#6b5a8c", shape.extrude { outline = shadow, depth = 0 },
            shape.extrude { outline = outline.circle(cup.handle[3] + 0.005),
                holes = { outline.circle(cup.handle[3] - 0.006) },
                depth = 0, at = { cup.handle[1], cup.handle[2], 0 } } } })
end)
the.cup_stand = first_saucer:add(group { at = { SPACING / 2, -0.052, 0 },
    shape.box { size = { 0.6, 0.044, 0.3 }, on = { 0, 0, 0 }, color = colors.teal, bevel = 0.012 },
    shape.box { size = { 0.6, 0.34, 0.03 }, on = { 0, 0, 0.15 }, color = colors.teal, bevel = 0.012 },
    shape.box { size = { 0.54, 0.26, 0.01 }, on = { 0, 0.055, 0.133 }, color = colors.cream, glow = 0.25 } })

-- A chain runs from the saucers' stand up to the cupboard.
the.cupboard = the.south:add(furniture.cabinet { name = "Cupboard", at = { 1.08, 1.5, -0.13 },
    size = { 0.5, 0.5, 0.24 },
    doors = 1, rows = 1, legs = 0, color = colors.teal })
the.cupboard:add(times(8, function(i)
    return shape.torus { radius = 0.017, thickness = 0.007, at = { 0, 0.02 - i * 0.04, 0 }, rot = { 90, i % 2 * 80, 0 },
        scale = { 0.8, 1, 1.4 }, material = palette.brass }
end))
the.cupboard.door[1].face:add(shape.decal { picture = room:picture(item.cup2), size = 0.2, glow = 0.2 })
the.panel_key = the.cupboard:add(room:copy(item.panel_key, { name = "PanelKey", at = { 0, 0.22, 0.06 }, scale = 1.3 }))
the.cupboard:add(parts.knob(0, 0.285, 0.08):set { scale = 0.7 },
    shape.plane { size = { 0.44, 0.42 }, at = { 0, 0.235, 0.088 }, color = colors.cream, glow = 0.25 })
the.cupboard_opened = { [the.cupboard.door[1]] = { rot = { 0, 110, 0 } } }

the.tea_shelf = the.south:add(furniture.wall_shelf { at = { 1.85, 1.72, 0 }, width = 0.75, color = colors.wood })
the.tea_shelf.top:add(props.teapot { at = { -0.16, 0, 0 }, trim = colors.orange },
    props.jar { at = { 0.1, 0, 0 }, color = colors.gold },
    props.candle { at = { 0.28, 0, 0 } }, the.glow({ 0.1, 0.1, -0.5 }, 0.6, 2))
the.hall:add(furniture.rug { at = { -1.8, 0, -2.75 }, size = { 2.2, 0.9 }, round = false,
    colors = { "#c9622e", colors.cream, colors.orange } })

room:bind { m_PumpkinBoxFutaObj = room:hinge_row(lid, the.sweets_opened),
    m_PumpkinBoxFutaKanaguObj = room:hinge_row(clasp, the.sweets_opened),
    m_WallRackHirakiObj = room:hinge_row(the.cupboard.door[1], the.cupboard_opened) }

local garland = codes.garland
local word = table.concat(options.times(#garland.hops, function(i)
    return garland.letters:sub(garland.hops[i], garland.hops[i])
end))
local letters = lock.letters { on = the.fridge_face, at = { 0, 0, 0 }, width = 0.5, style = "night", answer = word,
    motif = clues.pennant_mark, needs = event.memo_opened, uses_up = item.open_memo, sets = event.fridge_unlocked,
    next = 311 }
room:screen(310, { view = letters.view, back = 300, letters })
the.fridge_opened = { [the.fridge_door] = { rot = { 0, 80, 0 } } }
room:bind { m_ReizokoTobiraObj = room:hinge_row(the.fridge_door, the.fridge_opened) }
room:screen(311, { view = facing(region { on = the.fridge, at = { 0, 0.95, -0.3 }, size = { 0.8, 1, 0 } },
    { pitch = 8, fov = 54, world = true, yaw = 180 }),
    pose = the.fridge_opened, back = 300, glide = 0.5, sees = event.garland_seen,
    on_start = "OpenReizokoTobira",
    spot.take(the.milk, item.corked_milk, { sets = event.milk_taken, pad = 20 }),
    spot.noise(the.fridge_food.jar, "clink"), spot.noise(the.fridge_food.bottle, "clink"),
    spot.noise(the.fridge_food.cheese, "thump"), spot.noise(the.fridge_food.gourd, "thump"),
})

room:screen(320, { view = facing({ the.sweets_box, the.box_lantern }, { pitch = 18, margin = 0.08 }), back = 300,
    spot.go(the.clasp, 321, { pad = 50, name = "Clasp" }), spot.noise(the.box_lantern, "boo"),
})
room:screen(321, { view = 320, cinema = true, on_arrive = "OpenPumpkinBoxFutaKanagu", leads = 322 })
room:screen(322, { view = 323, cinema = true, glide = 0.5, on_start = "OpenPumpkinBoxFuta", leads = 323 })
room:screen(323, { view = facing({ the.sweets_tray, the.sweet_lid },
    { pitch = 46, safe = PHOTO_AREA, margin = 0.02, world = true, yaw = 180 }),
    pose = the.sweets_opened, back = 300, spot.noise(the.sweets_tray, "rustle"), spot.noise(the.box_lantern, "boo") })

the.place_cups = { go(330), slots.fill({ item.cup1, item.cup2 }, 9) }
room:screen(330, { view = facing({ the.cup_stand, the.cupboard }, { pitch = 10, margin = 0.03 }), back = 300,
    once = { [event.cups_placed] = 332 }, slots.unit("R103ShikakeCupScreen", the.saucers),
    spot.stuck(the.cupboard.door[1]) })
room:opening(331, "OpenWallRackHiraki", 332, { glide = 0.5 })
room:screen(332, { view = 330, pose = the.cupboard_opened, back = 300,
    spot.take(the.panel_key, item.panel_key,
        { sets = event.panel_key_taken, pad = 20 }) })

room:screen(340, { view = facing(the.portraits[3], { margin = 0.2 }), back = 300 })
