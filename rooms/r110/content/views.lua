-- The four views of the house, and every close view, with the ways between them.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"

local function wide(at, look)
    return camera { at = at, look = look, fov = 64 }
end

-- A tap area that carries one of the room's own components; the code leads on from it.
local function tapping(class, thing, tap, leads)
    return function(screen)
        local area = screen:area(thing, { name = class, tap = tap })
        area:add(C[class] {})
        if leads then screen:exit(class, leads) end
        return area
    end
end
-- The same, for a character that shows a bubble of what it wants.
local function wanting(class, thing, wanted, tap, leads)
    return function(screen)
        local area = screen:area(thing, { name = class, tap = tap })
        local cloud = area:add(bubble(area, screen.room:picture(wanted)))
        area:add(C[class] { m_FukidashiObj = cloud })
        if leads then screen:exit(class, leads) end
        return area
    end
end
-- Several areas under one of the room's units, each tapping its own operation.
local function unit(class, areas, o)
    return function(screen)
        local buttons = node { name = "GrpButtonObj" }
        for i, thing in ipairs(areas) do
            buttons:add(screen:area(thing, { name = o.name:format(i), tap = o.tap:format(i) }))
        end
        if o.ok then buttons:add(require("kit.lock.overlay").ok_button(screen:rect(areas))) end
        return node { name = screen:unique "UnitShikake", tag = "UnitShikake", buttons, C[class] {} }
    end
end

-- What has nothing to give at this time still answers a tap: it tilts, with a sound.
local function rattle(thing, sound, o)
    return spot.stuck(thing, { shake = true, turn = { 0, 0, 7 }, sound = sound, before = o.before, after = o.after,
        layer = o.layer })
end

-- The wide views.
room:screen(100, { view = wide({ -0.5, 1.5, -1.9 }, { 2.6, 0.85, 1.7 }), left = 400, right = 200,
    spot.go(region { on = the.house, at = { 3.4, 1.35, 2.1 }, size = { 1.0, 1.1, 0.2 } }, 150),
    spot.go(the.deck_door, 160, { once = { [event.wood_deck_door_open] = 510 } }),
    -- With the popper in hand, a tap on the mouse goes straight to where it takes it.
    spot.go({ the.sofa, the.pink }, 600, { with = { [item.popper] = 620 } }),
    -- While she waits at the cake table, she is met there, and the cake in hand goes straight to her.
    spot.go(region { on = the.cake_table, at = { 0, 0.75, 0 }, size = { 0.35, 0.5, 0.35 } }, 610,
        { after = event.cake_taken, before = event.present_box_open, with = { [item.cake] = 610 },
            name = "PinkAtTheCake" }),
    spot.go(the.cake_table, 610, { after = event.cake_taken, before = event.present_box_open,
        once = { [event.cake_placed] = 615 } }),
    -- Once she is back on the sofa, the popper tried on her cake goes to her there.
    spot.go(the.cake_table, 615, { after = event.present_box_open, with = { [item.popper] = 620 } }),
    spot.go(the.used_popper, 500, { after = event.popper_given }),
    spot.go(the.castle, 760),
    spot.go(the.book_box, 761, { once = { [event.book_box_solved] = 762 } }),
    spot.go(the.wooden_box, 715, { once = { [event.wooden_box_open] = 716 } }),
    rattle(the.cake_table, "PlayTakeBookSound", { before = event.cake_taken }),
})
room:screen(200, { view = wide({ 1.4, 1.5, -0.9 }, { 4.9, 0.9, 0.6 }), left = 100, right = 900,
    spot.go({ the.cover, the.letter_plate }, 380, { once = { { [event.door_cover_open] = 381 },
        { [event.ladder_word_solved] = 387 },
        { [event.sky_word_solved] = 390 } } }),
    -- The door itself is shut until a word on the panel beside it opens it, so a tap on it goes to that panel; then
    -- it leads to what it opened on.
    spot.go(the.door, 380, { before = event.ladder_word_solved, once = { [event.door_cover_open] = 381 },
        name = "ShutDoor" }),
    spot.go(the.door, 387, { after = event.ladder_word_solved, once = { [event.sky_word_solved] = 390 } }),
    spot.go(the.box_shelf, 700, { once = { [event.present_box_open] = 723 } }),
    spot.go(the.shelf, 250),
    spot.go(the.castle, 760),
    spot.go(the.book_box, 761, { once = { [event.book_box_solved] = 762 } }),
    spot.go(the.wooden_box, 715, { once = { [event.wooden_box_open] = 716 } }),
})
-- The plate of the cabinet's lock, tappable over the mouse and the table from every view of them.
local function cabinet_lock_spot()
    return spot.go(region { at = { -0.14, 0, -0.045 }, size = { 0.3, 0.14, 0.08 }, on = the.cabinet_door }, 140,
        { once = { [event.dice_cookie_solved] = 142 }, name = "CabinetLock", layer = 3 })
end
room:screen(900, { view = wide({ -0.68, 1.5, 2.1 }, { -0.68, 0.95, -2.4 }), left = 200, right = 400,
    spot.go(the.chairs, 300, { once = { [event.chairs_solved] = 301 } }),
    spot.go(the.counter_chest, 301, { after = event.chairs_solved }),
    spot.stuck(the.counter_chest, { before = event.chairs_solved, shake = the.counter_drawer.node }),
    spot.go(the.chair_picture, 305),
    spot.go(the.clock, 410, { once = { [event.clock_chess_solved] = 411 } }),
    spot.go({ the.cupboard, the.star_panel }, 130, { once = { [event.star_cookie_solved] = 131 } }),
    spot.go(the.jigsaw, 740, { once = { [event.jigsaw_done] = 741 } }),
    spot.go(the.fox, 730, { once = { [event.fox_solved] = 731 } }),
    spot.take(the.memo, item.memo, { sets = event.memo_taken }),
})
room:screen(400, { view = wide({ -3.3, 1.55, -1.9 }, { -4.9, 0.8, 1.9 }), left = 900, right = 100,
    spot.go(the.blue, 110, { before = event.mitten_given, layer = 2 }),
    -- The stacks' view is there only once the stacks are: before, the table is the mouse's to begin with.
    spot.go(the.tower, 312, { after = event.mouse_tapped, before = event.mitten_given, name = "HotCakes" }),
    spot.go(the.oven, 120, { once = { { [event.oven_lamps_lit] = 122 }, { [event.jigsaw_done] = 471 },
        { [event.dice_cookie_solved] = 122 } } }),
    spot.go({ the.frogs, the.sill_box }, 121, { before = event.mitten_given }),
    spot.go(the.ladder, 461, { after = event.mitten_given, before = event.star_cookie_solved }),
    rattle(the.blue, "PlayOpenCorkSound", { after = event.mitten_given, layer = 2 }),
    -- Before the hand-out the bare table thumps; after it, it comes to the stacks, which stay to be read.
    rattle(the.kitchen_table, "PlayTakeBookSound", { before = event.mouse_tapped }),
    spot.go(the.kitchen_table, 312, { after = event.mouse_tapped }),
    spot.go(the.oven_cabinet, 140, { once = { [event.dice_cookie_solved] = 142 } }),
    cabinet_lock_spot(),
})

-- The blue mouse at the table: the first tap begins the hand-out; then it wants the mitten.
room:screen(110, { view = camera { at = { -2.7, 1.65, -1.6 }, look = { -4.05, 0.45, 0.3 }, fov = 55 }, back = 400,
    once = { [event.mouse_tapped] = 113 },
    -- She thinks of hot cakes over the empty plates: a tap on her, or on them, sets her to it.
    function(screen)
        local area = screen:area(the.blue, { name = "R110ShikakeNezumiScreen", tap = "OnNezumiButton" })
        area:add(bubble(area, the.hot_cake_wish))
        area:add(C.R110ShikakeNezumiScreen {})
        screen:exit("R110ShikakeNezumiScreen", 311)
        local plates = screen:area(the.plates, { name = "EmptyPlates", tap = "OnNezumiButton" })
        plates:add(C.R110ShikakeNezumiScreen {})
        screen:exit("EmptyPlates", 311)
        return node { name = "HandOut", area, plates }
    end, cabinet_lock_spot() })
room:screen(311, { view = 110, cinema = true,
    on_arrive = "KubaruHotCake", leads = 312 })
-- After the hand-out, the four stacks side by side beside their mats, seen low so that each cake of them counts. From
-- then on a tap on the mouse, here or from the room, comes close to it, where it asks for the mitten at once.
room:screen(312, { view = camera { at = { -2.05, 1.05, -1.35 }, look = { -3.97, 0.48, 0.02 }, fov = 64 }, back = 400,
    spot.go(the.blue, 110, { before = event.mouse_tapped, name = "BlueBeforeTheHandOut" }),
    spot.go(the.blue, 113, { after = event.mouse_tapped, before = event.mitten_given }), cabinet_lock_spot() })
-- Until the oven is lit she thinks of its dials, each set to a stack of hers: only then does she want the mitten.
room:screen(113, { view = 110, back = 400,
    function(screen)
        local area = screen:area(the.blue, { name = "R110ShikakeNezumiMitonScreen", tap = "OnNezumiButton" })
        local mitten = area:add(bubble(area, screen.room:picture(item.mitten)))
        local oven = area:add(bubble(area, the.art.oven_wish):set { name = "OvenWish" })
        area:add(C.R110ShikakeNezumiMitonScreen { m_FukidashiObj = mitten, m_OvenWishObj = oven })
        screen:exit("R110ShikakeNezumiMitonScreen", 316)
        return area
    end, cabinet_lock_spot() })
-- Noon comes with the mitten, and the frogs hop away off the sill in sight, gone as when the room is entered at noon.
-- Once the oven's bell has rung, a glance at the clock shows its hands run on to twelve, with a chime, before the oven
-- is seen.
room:screen(316, { view = 110, cinema = true, on_arrive = { "UketoruMiton", send(the.frogs, "HopAway") },
    next = { 317, after = 2.3 }, leads = 460 })
room:screen(317, { view = facing(the.clock, { margin = 0.5 }), cinema = true,
    on_arrive = send(the.clock, "SusumuTokei"), leads = 460 })

-- The oven: its dials, its lamps, and both cookies baked.
local oven_lock = lock.dials { class = "R110ShikakeOvenDial4", parts = the.oven_dials, positions = 8,
    answer = the.art.oven_answer, needs = event.mouse_tapped, sets = event.oven_lamps_lit, next = 124 }
-- Stood back and a little high, so that the plate the mouse holds up over the oven shows whole, clear of the bars.
local at_oven = camera { at = { -4.35, 1.55, -0.55 }, look = { -5.35, 1.2, 1.6 }, fov = 54 }
room:screen(120, { view = camera { at = { -5.2, 1.165, 0.6 }, look = { -5.2, 1.165, 1.6 }, fov = 54 }, back = 400,
    oven_lock })
-- The oven's doors stay shut until the mouse opens them. A tap on the upper one comes to the mouse, who asks for the
-- mitten to open it with, and takes it at once if it is in hand; the lower one rattles in place, its glass kept behind
-- the lamp's glow so that the light in the window stays as it is; the cabinet's lock is a step away.
local function oven_doors()
    return spot.go(the.upper.door, 113, { before = event.mitten_given, name = "OvenDoor" }),
        spot.stuck(the.lower.door, { shake = true, before = event.jigsaw_done }),
        spot.go(the.oven_cabinet, 140, { once = { [event.dice_cookie_solved] = 142 } })
end
room:screen(122, { view = at_oven, back = 400, oven_doors() })
room:screen(124, { view = 122, back = 400, on_arrive = send(the.oven, "DispOvenLamp"), oven_doors() })
room:screen(460, { view = at_oven, cinema = true,
    on_arrive = send(the.oven, "YaketaCookieStar") })
-- The mouse holds up each plate before it.
room:screen(461, { view = at_oven, back = 400 })
room:screen(470, { view = 460, cinema = true, on_arrive = send(the.oven, "YaketaCookieSaikoro") })
-- The dice cookie is the clue of the cabinet's lock below, so that lock stands clear of the bar here, and is a tap
-- away.
room:screen(471, { view = camera { at = { -4.35, 1.5, -0.55 }, look = { -5.35, 1.0, 1.6 }, fov = 54 }, back = 400,
    cabinet_lock_spot() })

-- The frogs, which jump when tapped, and the sill drawer under them.
room:screen(121, { view = camera { at = { -3.5, 1.2, 0.8 }, look = { -3.5, 0.98, 2.1 }, fov = 62 }, back = 400,
    once = { [event.frog_heights_solved] = 123 },
    tapping("R110ShikakeKaeruScreen", the.frogs, "OnKaeruButton"),
    lock.heights { on = the.sill_box, answer = the.art.frog_heights, needs = event.frogs_jumped,
        sets = event.frog_heights_solved, next = 123, motif = "drop" } })
room:screen(123, { view = camera { at = { -3.5, 1.45, 1.45 }, look = { -3.5, 0.72, 2.02 }, fov = 42 }, back = 400,
    pose = the.sill_drawer.opened, on_arrive = the.sill_drawer.open,
    spot.take(the.sill_mitten, item.mitten, { sets = event.mitten_taken }) })

-- The dice cookies' lock on the oven's cabinet, and the cake inside.
-- Its plate sits on the right-hand door, clear of the ladder.
room:screen(140, { view = camera { at = { -5.15, 0.62, 0.9 }, look = { -5.15, 0.46, 1.6 }, fov = 40 }, back = 400,
    history = true,
    lock.shapes { on = the.cabinet_door, at = { -0.14, 0, -0.045 }, width = 0.24, answer = the.art.dice_answer(),
        symbols = the.art.pip_shapes,
        needs = { event.jigsaw_done, event.memo_opened }, sets = event.dice_cookie_solved, next = 142 } })
the.cabinet_cake = the.house:add(room:copy(item.cake, { name = "Cake", at = { -5.25, 0.14, 1.8 } }))
room:screen(142, { view = camera { at = { -4.75, 0.95, 0.55 }, look = { -5.3, 0.3, 1.8 }, fov = 50 }, back = 400,
    glide = true, pose = the.cabinet_opening.opened,
    on_arrive = { "ModosuNezumiFromShikakeSaikoro", the.cabinet_opening.open },
    spot.take(the.cabinet_cake, item.cake, { sets = event.cake_taken, send = "EveningToNight" }) })

-- The window, the balloon seen through the binoculars, and its box of buttons.
the.window_glass = region { on = the.house, at = { 3.4, 1.35, 2.2 }, size = { 1.0, 0.9, 0.1 } }
-- From noon the binoculars are raised wherever the balloon's basket is in sight.
-- Before noon they show the same view, of an empty sky, so that a try is answered.
local function binoculars_on(thing, o)
    return spot.group { name = "Binoculars",
        spot.use(thing, item.binoculars, { sets = event.binoculars_used, next = 151, after = event.mitten_given,
            refusal = false, pose = o and o.pose }),
        spot.use(thing, item.binoculars, { keep = true, next = 151, before = event.mitten_given, refusal = false,
            pose = o and o.pose, name = "BinocularsBeforeNoon" }) }
end
room:screen(150, { view = facing({ the.balloon_box, the.window_glass }, { margin = 0.08 }), back = 100,
    binoculars_on(the.window_glass),
    lock.sequence { on = the.balloon_box, keys = the.art.balloon_keys, answer = the.art.balloon_answer,
        sets = event.balloon_solved, next = 153, dots = { 0, 330 } } })
room:screen(151, { view = camera { at = { 3.6, 1.4, 1.9 }, look = { 4.3, 1.95, 9 }, fov = 16 }, back = 150,
    history = true })
room:screen(153, { view = 150, back = 100, pose = the.balloon_drawer.opened, on_arrive = the.balloon_drawer.open,
    binoculars_on(the.window_glass, { pose = the.balloon_drawer.opened }),
    -- The key lies on the window's sill, over the glass: a tap anywhere on it, or just beside it, takes it.
    spot.take(the.veranda_key, item.veranda_key, { sets = event.veranda_key_taken, pad = 0.04, layer = 3 }) })

-- The deck door takes the veranda key; the deck beyond has the board of signs and the rail for the ladder.
room:screen(160, { view = facing(the.deck_lock, { margin = 0.6 }), back = 100,
    spot.use(the.deck_lock, item.veranda_key, { sets = event.wood_deck_door_open, send = "OpenWoodDeckDoor" }) })
room:screen(510, { view = camera { at = { 0.65, 1.6, 1.5 }, look = { 1.65, 0.5, 3.8 }, fov = 58 }, back = 100,
    sees = event.clock_chess_clue_seen, once = { [event.ladder_fixed] = 512 },
    spot.use(the.rail, item.rope_ladder, { sets = event.ladder_fixed, send = "DispSetItemNawaBashigo", next = 512 }),
    -- Until the ladder is found, the rings clink and rock at a tap: something is to be hung on them.
    spot.stuck(the.rail, { shake = the.rings, turn = { 6, 0, 0 }, before = event.ladder_taken, name = "BareRings" }),
    binoculars_on(the.balloon, { pose = { [the.balloon] = { active = true } } }),
    spot.go(the.chess, 513) })
-- Once the ladder hangs from the rail, it is the way out, as often as it is taken.
room:screen(512, { view = 510, back = 100, sees = event.clock_chess_clue_seen,
    binoculars_on(the.balloon, { pose = { [the.balloon] = { active = true } } }),
    spot.send(the.ladder_fixed, "OriruNawaBashigo", { name = "Ladder", sets = event.climbed_down,
        pose = { [the.ladder_fixed] = { active = true } } }) })
room:camera(camera { at = { 2.6, 0.6, 6.2 }, look = { 1.2, 0.95, 3.6 }, fov = 60 }, 990)
-- The board on the deck's table, from above.
room:screen(513, { view = camera { at = { 1.6, 1.3, 2.72 }, look = { 1.6, 0.49, 3.0 }, fov = 48 }, back = 510,
    sees = event.clock_chess_clue_seen })

-- The clock and its lock, and the little door with the second piece.
room:screen(410, { view = facing(the.clock, { margin = 0.4 }), back = 900,
    -- Each tile is marked with dots, as the signs are on the deck's board: that, and not the time, is the clue.
    lock.shapes { on = the.clock, at = { 0, -0.35, -0.05 }, answer = the.art.clock_signs,
        symbols = the.art.clock_signs, labels = times(4, function(i) return the.dots(i, "#ffffff") end),
        needs = event.clock_chess_clue_seen, sets = event.clock_chess_solved,
        next = 411, ok = { 150, -396 } } })
room:screen(411, { view = facing({ the.clock, the.piece2 },
    { pitch = 25, margin = 0.3, pose = the.clock_drawer.opened }),
    back = 900, pose = the.clock_drawer.opened, on_arrive = the.clock_drawer.open,
    spot.take(the.piece2, item.piece2, { sets = event.piece2_taken }) })

-- The star panel on the cupboard door, and what lies behind it.
room:screen(130, { view = facing(the.star_panel, { margin = 0.15 }), back = 900,
    unit("R110ShikakeCookieStarScreen", the.star_buttons, { name = "Button%d", tap = "OnButton%d", ok = true }) })
room:screen(131, { view = camera { at = { 0.25, 1.45, -0.7 }, look = { 0.4, 1.24, -2.2 }, fov = 50 }, back = 900,
    glide = true, on_arrive = send(the.star_panel, "OpenHiraki"),
    spot.take(the.piece1, item.piece1, { sets = event.piece1_taken }) })

-- The chairs, their drawing, and the counter's compartment.
room:screen(305, { view = facing(the.chair_picture), back = 900, sees = event.chair_clue_seen })
room:screen(300, { view = camera { at = { -1.0, 2.0, 1.3 }, look = { -1.0, 0.45, -1.4 }, fov = 64 }, back = 900,
    unit("R110ShikakeCounterChairScreen", the.chair_nodes, { name = "Chair%d", tap = "OnChairButton%d" }) })
room:screen(301, { view = facing(the.counter_chest, { pitch = 55, margin = 0.25, pose = the.counter_drawer.opened }),
    back = 900,
    pose = the.counter_drawer.opened, on_arrive = the.counter_drawer.open,
    spot.take(the.piece3, item.piece3, { sets = event.piece3_taken }),
    spot.take(the.fan, item.fan, { sets = event.fan_taken }) })

-- The fox, turned like a safe's dial, and the piece in its base.
room:screen(730, { view = facing({ the.fox, the.fox_left_button, the.fox_right_button }, { pitch = 35, margin = 0.3 }),
    back = 900,
    lock.safe { class = "R110ShikakeKitsuneSan", parts = { the.fox },
        areas = { the.fox_left_button, the.fox_right_button },
                answer = { "L2", "R3", "L4", "R3", "L4", "R1" },
        marks = { "1", "2", "3", "4" }, dots = { 0, 250 }, sets = event.fox_solved,
        next = 731,
        fields = { Type = "y", m_KaitenKakudo = the.fox_turns } } })
room:screen(731, { view = facing({ the.fox, the.piece4 }, { pitch = 30, margin = 0.3, pose = the.fox_drawer.opened }),
    back = 900, pose = the.fox_drawer.opened, on_arrive = the.fox_drawer.open,
    spot.take(the.piece4, item.piece4, { sets = event.piece4_taken }) })

-- The jigsaw frame: each piece in its own place.
room:screen(740, { view = facing(the.jigsaw, { margin = 0.3 }), back = 900,
    function(screen)
        local area = node { name = "Jigsaw" }
        for i = 1, 4 do
            area:add(screen:area(the.jigsaw_places[i], { name = "JigsawButton" .. i, tap = "OnJigsawButton" .. i }))
        end
        area:add(C.R110ShikakeJigsawScreen {})
        return area
    end })
room:screen(741, { view = 740, back = 900 })

-- The sandcastle picture, the book box and the book inside.
room:screen(760, { view = facing(the.castle, { safe = PHOTO_AREA }), back = 200, history = true,
    sees = event.book_box_clue_seen })
room:screen(761, { view = facing(the.book_box, { pitch = 20, margin = 0.12 }), back = 200, history = true,
    lock.sequence { on = the.book_box, keys = the.art.box_keys, answer = the.art.box_answer,
        needs = event.book_box_clue_seen, sets = event.book_box_solved, next = 762 },
    spot.go(the.wooden_box, 715, { once = { [event.wooden_box_open] = 716 } }) })
local book_shown = { the.book_lid.opened, the.book_tray.opened }
room:screen(762, { view = facing({ the.book_box, the.book }, { pitch = 40, margin = 0.12, pose = book_shown }),
    back = 200, history = true, glide = true, pose = book_shown,
    on_arrive = { the.book_lid.open, the.book_tray.open, "KeepWayBackFromLock" },
    spot.go(the.wooden_box, 715, { once = { [event.wooden_box_open] = 716 } }),
    spot.take(the.book, item.book, { sets = event.book_taken }) })

-- The wooden box: its drums and the binoculars inside.
-- Stood back far enough that the outer drums keep clear of the screen's edges.
room:screen(715, { view = camera { at = { 3.1, 1.4, 1.6 }, look = { 4.7, 0.85, 1.6 }, fov = 50 }, back = 200,
    history = true,
    lock.dials { class = "R110ShikakeKibakoDial", parts = the.box_dials, positions = 10, answer = the.art.box_code,
        sets = event.wooden_box_open, next = 716, fields = { Type = "x" }, sound = sound { sound.click {} } } })
room:screen(716, { view = camera { at = { 3.7, 1.6, 1.6 }, look = { 4.65, 0.85, 1.6 }, fov = 45 }, back = 200,
    history = true, pose = the.box_lid.opened, on_arrive = { the.box_lid.open, "KeepWayBackFromLock" },
    spot.take(the.binoculars, item.binoculars, { sets = event.binoculars_taken }) })

-- The pink mouse on the sofa, at the cake, and with the popper.
room:screen(600, { view = camera { at = { 2.3, 1.15, -1.55 }, look = { 2.25, 0.4, 0.35 }, fov = 55 }, back = 100,
    tapping("R110SofaNezumiButton", the.pink, "OnSofaNezumiButton",
        { { 620, when = happened(event.present_box_open) }, { 610, when = happened(event.cake_taken) }, { 601 } }) })
-- Asleep, she only stirs and squeaks at a tap: what she wants comes later.
room:screen(601, { view = camera { at = { 1.85, 0.95, -0.95 }, look = { 2.1, 0.4, 0.3 }, fov = 32 }, back = 600,
    spot.noise(the.pink, "squeak") })
room:screen(610, { view = facing({ the.cake_table, the.pink }, { pitch = 25, margin = 0.2 }), back = 100,
    wanting("R110ShikakeNezumiCake", the.cake_spot, item.cake, "OnCakeButton") })
room:screen(615, { view = camera { at = { 2.38, 1.05, -1.15 }, look = { 2.38, 0.43, -0.45 }, fov = 40 }, back = 610,
    spot.go(the.pink, 620, { after = event.present_box_open, before = event.popper_given, name = "PinkOnTheSofa" }) })
room:screen(620, { view = 600, back = 100,
    wanting("R110ShikakeNezumiCracker", the.pink, item.popper, "OnNezumiButton", 621) })
room:screen(621, { view = 600, cinema = true, on_arrive = "NezumiMiseruCracker" })
room:screen(505, { view = camera { at = { 1.1, 1.3, -0.6 }, look = { -0.6, 2.0, 12 }, fov = 50 }, back = 500,
    sees = event.sky_word_allowed })
room:screen(500, { view = camera { at = { 2.7, 1.1, -1.1 }, look = { 2.75, 0.05, -0.15 }, fov = 50 }, back = 100,
    up = 505,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken, send = "UnDispGetItemLastKey" }) })

-- The present box: its knobs, and the popper under the lid.
room:screen(700, { view = facing({ the.present_box, the.present_knobs }, { pitch = 70, margin = 0.3 }), back = 200,
    lock.dials { parts = the.present_knobs, positions = 4, answer = { 1, 3, 3, 1 }, needs = event.cake_placed,
        sets = event.present_box_open, send = send(the.present_box, "OpenFuta"), fields = { Type = "y" } } })
-- A step back from the lock, so that the lid is seen whole where it leans beside the box.
room:screen(723, { view = facing({ the.present_box, the.present_knobs }, { pitch = 70, margin = 0.6 }), back = 200,
    on_arrive = "NezumiMoveSofa",
    spot.take(the.popper, item.popper, { sets = event.popper_taken }) })

-- The front door: the cover that the last key opens, the letters, and the two ways out.
room:screen(380, { view = facing({ the.cover, the.letter_plate, the.letter_dots }, { yaw = 20, margin = 0.3 }),
    back = 200,
    once = { [event.door_cover_open] = 381 },
    spot.unlock(the.keyhole, item.last_key, { sets = event.door_cover_open, send = "OpenDoorShikakeCover",
        next = 381 }),
    -- Until the last key is found, any tap on the cover, a wrong key at its keyhole too, rattles it and shows its lock.
    spot.stuck(the.cover, { shake = true, padlock = true, before = event.last_key_taken, layer = 2 }) })
room:screen(381, { view = 380, back = 200,
    lock.letters { class = "R110ShikakeDoorMoji6", on = the.letter_plate, answer = the.art.ladder_word,
        sets = event.ladder_word_solved, next = 386, ok = { 0, -290 } } })
room:screen(386, { view = camera { at = { 3.2, 1.5, -1.7 }, look = { 4.9, 1.0, -0.3 }, fov = 55 }, cinema = true,
    on_arrive = "OpenDoorNawaBashigo" })
room:screen(387, { view = camera { at = { 3.4, 1.4, -0.6 }, look = { 5.3, 1.0, -0.6 }, fov = 50 }, back = 200,
    spot.take(the.ladder_in_locker, item.rope_ladder, { sets = event.ladder_taken }) })
room:screen(390, { view = 386, cinema = true, on_arrive = "OpenDoor", leads = 391 })
room:screen(391, { view = 386, cinema = true })

-- The bookshelf, with the gap for the book.
room:screen(250, { view = camera { at = { 3.3, 1.25, 0.9 }, look = { 4.9, 0.9, 0.9 }, fov = 58 }, back = 200,
    spot.put(the.book_gap, item.book_without_bookmark,
        { sets = event.book_set, send = "DispSetItemBook" }) })

room:tile { view = 100 }
room:ending { view = 386, pose = { [the.door] = { rot = { 0, 50, 0 } } } }
