-- The screens: the five places and the close views of their puzzles, with the ways between them.
local _ENV = require "kit.room.words"
local codes = the.codes
local L = the.LOFT

local function close(things, o) return facing(things, o or { pitch = 15, margin = 0.12, fov = 44 }) end
local SKY100, SKY300, SKY600 = send "SetSkyBoxRotateScreen100", send "SetSkyBoxRotateScreen300",
    send "SetSkyBoxRotateScreen600"

-- A clue that is lifted to read what lies beneath, and put back.
local function lifting(component, thing, lifted_pose, sets)
    return {
        component,
        spot.tap(thing, "OnPickUpButton", { name = "PickUpButton", sets = sets }),
        -- A clue held up is put back by a tap on it where it is held.
        lifted_pose and spot.tap(thing, "OnModosuButton", { name = "ModosuButton", pose = lifted_pose })
            or spot.tap(region { on = thing, at = { 0, 0, 0 }, size = { 0.001, 0.001, 0.001 } }, "OnModosuButton",
                { name = "ModosuButton", rect = { 0, -380, 200, 90 } }),
    }
end

-- 100: the counter.
room:screen(100, { view = camera { at = { 2.05, 1.6, 0.9 }, look = { 2.05, 1.15, -5 }, fov = 76 }, left = 800,
    right = 300, on_arrive = SKY100,
    spot.go(the.chairs, 110, { once = { [event.chairs_solved] = 111 } }),
    spot.go(the.bird_board, 130, { once = { [event.bird_board_solved] = 132 } }),
    -- The lidded box beside the board is the board's own, and opens with it.
    spot.go(the.bird_cover, 130, { once = { [event.bird_board_solved] = 132 } }),
    spot.go(the.bird_box, 130, { once = { [event.bird_board_solved] = 132 } }),
    spot.go(the.tea_can, 160, { once = { [event.tea_solved] = 163 } }),
    spot.go(the.tea_shelf, 161, { after = event.chairs_solved }),
    spot.stuck(the.tea_shelf, { before = event.chairs_solved, shake = the.tea_blind.node }),
    spot.go(the.safe, 140, { once = { [event.safe_opened] = 141 } }),
    -- The nook is tapped above the counter, so that the chairs before it keep their own taps.
    spot.go(region { on = the.nook, at = { 0, 1.85, 0 }, size = { 1.2, 1.5, 0.1 } }, 120,
        { once = { [event.lights_solved] = 113 } }),
    spot.go(the.chart, 121),
    spot.go(the.chairs_picture, 115),
    spot.go(the.dresser, 150),
    spot.take(the.reacher, item.reacher, { sets = event.reacher_taken }),
    spot.noise(the.blue_mouse, "squeak"),
    -- The sign over the way to the kitchen leads there, as the arrow below does.
    spot.go(the.kitchen_sign, 800),
    spot.go(the.kitchen_floor_arrow, 800),
    spot.noise(the.wall_clock, "click"),
})
-- The chairs are seen from high above, nearly as their picture shows them, so that each back reads clearly on its
-- side of the seat.
local CHAIRS = camera { at = { 1.65, 3.1, -1.5 }, look = { 1.65, 0.3, -2.85 }, fov = 84 }
-- The chairs, once turned, roll up the blind over the cups on the shelf: the way on is shown where it opens.
room:screen(111, { view = 161, back = 100,
    pose = the.tea_blind.opened, on_arrive = the.tea_blind.open })
room:screen(110, { view = CHAIRS, back = 100, once = { [event.chairs_solved] = 111 },
    lock.stepper { class = "R120ShikakeIsuDial", parts = the.chairs, areas = the.chairs, answer = codes.chair_steps,
        ok = { 0, -250 }, sets = event.chairs_solved, next = 111 } })
room:screen(115, { view = close(the.chairs_picture), back = 100 })
-- The door's lock is seen close, with keys to fit a finger; the door opens in a view of the whole of it.
room:screen(120, { view = the.light_lock.view, back = 100, once = { [event.lights_solved] = 113 }, the.light_lock })
room:screen(112, { view = close(the.cup_gate, { pitch = 5, margin = 0.15, fov = 48 }), cinema = true,
    on_arrive = send(the.light_rig, "OpenCupGate"), leads = 113 })
room:screen(121, { view = close(the.chart), back = 100, sees = event.light_clue_seen })
room:screen(113, { view = close(the.ladder, { pitch = 5, margin = 0.1, fov = 55 }), back = 100,
    spot.send(the.ladder, "AgaruHashigo", { sets = event.ladder_up, leads = 200 }) })
-- The figurine board, seen square on: a tap on a pad sets the selected figurine there or takes back the one that
-- stands on it, and the round button under a standing figurine turns its beak.
local BOARD_FRONT = vec(math.sin(math.rad(35)), 0, math.cos(math.rad(35)))
local BOARD = vec(2.553, 1.13, -3.698)
room:screen(130, { view = camera { at = BOARD + BOARD_FRONT * 1.1 + vec(0, 0.6, 0), look = BOARD, fov = 50 },
    back = 100, once = { [event.bird_board_solved] = 132 },
    { build = function(_, screen)
        local buttons = node { name = "GrpButtonObj" }
        for i, pad in ipairs(the.bird_pads) do
            buttons:add(screen:area(region { on = pad, at = { 0, 0.05, 0 }, size = { 0.12, 0.12, 0.1 } },
                { name = "Place" .. i, tap = "OnToriOkimonoButton" .. i }))
            local x, y = screen:point(pad)
            buttons:add(ui.round_button { name = "Turn" .. i, icon = "restart", size = 64, at = { x, y - 110 },
                tap = "OnTurnButton" .. i })
        end
        buttons:add(ui.button { name = "OKButton", at = { 0, -230 }, size = { 180, 88 }, text = "OK",
            tap = "OnOKButton" })
        screen:exit("OKButton", { { 131, when = happened(event.bird_board_solved) } })
        return node { name = "UnitShikake", tag = "UnitShikake", C.R120ShikakeBirdScreen {}, buttons }
    end } })
-- The cut-scenes move in slowly on what they show.
local SLOW = { time = 2.6 }
room:screen(131, { view = camera { at = { 2.4, 1.52, -3.0 }, look = { 2.35, 1.1, -3.62 }, fov = 44 }, cinema = true,
    glide = SLOW, on_start = send(the.bird_rig, "OpenHiraki"), leads = 132 })
room:screen(132, { view = camera { at = { 2.23, 1.75, -3.05 }, look = { 2.225, 1.12, -3.46 }, fov = 44 },
    back = 100,
    spot.take(the.ship_top, item.ship_top, { sets = event.ship_top_taken }) })
-- The cups are counted wherever the rolled-up blind shows them, so the can takes its marks once the blind is up.
the.tea_lock = lock.heights { on = the.tea_body, at = { 0, 0.15, -0.145 }, width = 0.26,
        class = "R120ShikakeTeaCanTakasa4",
        marks = 5, answer = codes.tea,
        colors = codes.tea_colors, needs = event.chairs_solved,
        sets = event.tea_solved, next = 162 }
room:screen(160, { view = the.tea_lock.view, back = 100, once = { [event.tea_solved] = 163 }, the.tea_lock })
room:screen(161, { view = close(the.tea_shelf, { pitch = 5, margin = 0.1, fov = 44 }), back = 100,
    sees = event.tea_clue_seen })
room:screen(162, { view = camera { at = { 0.5, 1.8, -2.95 }, look = { 0.5, 1.35, -3.65 }, fov = 44 }, glide = SLOW,
    cinema = true, on_start = send(the.tea_can, "OpenCanFuta"), on_arrive = send "SeeTeaClue", leads = 163 })
room:screen(163, { view = camera { at = { 0.5, 1.9, -2.8 }, look = { 0.5, 1.35, -3.65 }, fov = 44 }, back = 100,
    pose = { [the.tea_lid] = { at = { 5.372, 1.4395, -4.7499 },
    rot = { -70, 0, 0 } } },
    spot.take(the.wipes, item.wipes, { sets = event.wipes_taken, send = send(the.tea_can, "UnDispGetItemWetWipes"),
        hide = false }) })
room:screen(140, { view = the.safe_lock.view, back = 100, once = { [event.safe_opened] = 141 }, the.safe_lock })
room:screen(141, { view = close(the.safe, { pitch = 20, margin = 0.3, fov = 44 }), back = 100,
    pose = the.safe_door.opened, on_arrive = { the.safe_door.open, send "SeeSafeClues" },
    spot.take(the.paddle, item.paddle, { sets = event.paddle_taken }) })
room:screen(150, { view = camera { at = { 4.36, 2.55, -2.7 }, look = { 4.36, 2.15, -3.9 }, fov = 44 }, back = 100,
    -- The dresser's doors are shut for good: they rattle. The figurine on top lies over them and takes its own tap.
    spot.noise(the.dresser, "thump", { move = { 0.006, 0, 0 } }),
    spot.send(the.figurine1, send(the.bird_rig, "GetToriOkimono2"), { holding = item.reacher, one_time = true,
        before = event.figurine1_fetched, sets = event.figurine1_fetched }) })

-- 800: the kitchen.
local LIFT_UP = { [the.pot_lift] = { at = { 0, 5.212, 0 } } }
room:screen(800, { view = camera { at = { 3.0, 1.6, -0.1 }, look = { -1.5, 1.1, -0.1 }, fov = 66 }, left = 300,
    right = 100,
    -- The solved tray only clinks; the shelf is tapped where it stands, and once risen it leads to its dirty top.
    spot.go(the.chocolates, 810, { before = event.chocolates_solved }),
    spot.stuck(the.chocolates, { after = event.chocolates_solved, shake = true, turn = { 0, 0, 4 },
        sound = "PlayOpenTableGalssSound" }),
    spot.go(the.pot_lift, 820, { before = event.chocolates_solved }),
    spot.go(the.pot_lift, 870, { after = event.chocolates_solved, pose = LIFT_UP }),
    spot.go(the.cake, 860, { once = { [event.cake_solved] = 861 } }),
    spot.go(the.cake_drawer.node, 860, { once = { [event.cake_solved] = 861 } }),
    spot.go(the.hull, 822, { after = event.chocolates_solved, before = event.hull_taken }),
    spot.go(the.recipe, 811),
    spot.go(the.yellow_frame, 851),
    spot.go(the.green_frame, 852),
    spot.go(the.blue_frame, 853),
})
room:screen(810, { view = close({ the.chocolates }, { pitch = 40, margin = 0.2, fov = 40 }), back = 800,
    once = { [event.chocolates_solved] = 870 }, the.chocolate_lock })
-- The camera pulls back to the wall while the shelf rises, so that its whole climb is seen.
room:screen(812, { view = camera { at = { 2.2, 1.6, -0.5 }, look = { -1.2, 1.45, -0.5 }, fov = 60 }, cinema = true,
    on_arrive = send(the.pot, "AgaruTanaRift"), leads = 822 })
room:screen(811, { view = close(the.recipe), back = 800 })
local POT = camera { at = { 0.4, 1.55, -0.5 }, look = { -1.2, 1.05, -0.5 }, fov = 50 }
-- Before the tray raises it, the shelf and its dirty top rattle under the padlock, tissue or none: that comes later.
room:screen(820, { view = POT, back = 800,
    spot.stuck(the.pot_lift, { shake = true, padlock = true, move = { 0, 0.12, 0 }, turn = { 0, 0, 5 },
        sound = "PlayOpenTableGalssSound" }) })
room:screen(822, { view = camera { at = { 0.1, 1.5, -0.5 }, look = { -1.2, 0.95, -0.5 }, fov = 44 }, back = 800,
    pose = LIFT_UP,
    spot.take(the.hull, item.hull, { sets = event.hull_taken }) })
room:screen(870, { view = camera { at = { 0.4, 2.0, -0.5 }, look = { -1.2, 1.85, -0.5 }, fov = 50 }, back = 800,
    pose = LIFT_UP,
    spot.use(the.dirt, item.wipes, { sets = event.dirt_wiped, send = send(the.pot, "FukuYogore") }),
    spot.go(the.red_frame, 875, { after = event.dirt_wiped, pose = { [the.dirt] = { active = false } } }) })
room:screen(875, { view = camera { at = { -0.3, 1.97, -0.49 }, look = { -1.2, 1.93, -0.49 }, fov = 44 }, back = 870,
    pose = { [the.pot_lift] = { at = { 0, 5.212, 0 } }, [the.dirt] = { active = false } },
    sees = event.cake_clue1_seen })
room:screen(851, { view = close(the.yellow_frame), back = 800, sees = event.cake_clue2_seen })
room:screen(852, { view = close(the.green_frame), back = 800, sees = event.cake_clue3_seen })
room:screen(853, { view = close(the.blue_frame), back = 800, sees = event.cake_clue4_seen })
room:screen(860, { view = the.cake_lock.view, back = 800, once = { [event.cake_solved] = 861 }, the.cake_lock })
room:screen(861, { view = close(the.cake_drawer.node, { pitch = 60, margin = 0.2, fov = 44 }), back = 800,
    pose = the.cake_drawer.opened, on_arrive = { the.cake_drawer.open, send "SeeCakeClues" },
    spot.take(the.memo_half, item.memo_half, { sets = event.memo_half_taken }) })

-- 200: the loft.
-- The flags over the bench read from here as well as close up, so the cushion takes its shapes from either.
room:screen(200, { view = camera { at = L + vec(4.4, 1.6, -5.15), look = L + vec(4.4, 1.0, -9.5), fov = 74 },
    back = 100, right = 240, sees = event.cushion_clue_seen,
    spot.go(the.cushion, 210, { once = { [event.cushion_solved] = 212 } }),
    spot.go(the.flags, 211),
    spot.go(the.cup_shelf, 212, { after = event.cushion_solved, once = { [event.poster_solved] = 222 } }),
    spot.stuck(the.cup_shelf, { before = event.cushion_solved, shake = the.cup_doors[1] }),
    spot.go(the.cup_table, 230),
    spot.go(the.poster, 220, { once = { [event.poster_solved] = 222 } }),
    spot.go(the.tray, 260),
    spot.go(the.figurine3, 250),
    spot.noise(the.shelf_cups, "clink"),
})
room:screen(210, { view = the.cushion_lock.view, back = 200, once = { [event.cushion_solved] = 212 },
    the.cushion_lock })
-- The shelf's door swings open beside the cushion whose lock opens it, both in sight.
room:screen(209, { view = 200, cinema = true, on_arrive = send(the.shop, "OpenHiraki1"), leads = 212 })
room:screen(211, { view = camera { at = L + vec(the.FLAGS_X, 1.6, -6.8), look = L + vec(the.FLAGS_X, 1.9, -9.45),
    fov = 56 },
    back = 200,
    sees = event.cushion_clue_seen })
room:screen(212, { view = camera { at = L + vec(4.8, 1.0, -7.7), look = L + vec(4.8, 0.4, -9.3), fov = 46 },
    back = 200,
    pose = { [the.cup_doors[1]] = { rot = { 0, -180, 0 } } },
    spot.take(the.key, item.key, { sets = event.key_taken }) })
room:screen(220, { view = the.poster_lock.view, back = 200, once = { [event.poster_solved] = 222 },
    the.poster_lock })
room:screen(222, { view = 212, back = 200,
    pose = { [the.cup_doors[1]] = { rot = { 0, -180, 0 } }, [the.cup_doors[2]] = { rot = { 0, 180, 0 } } },
    spot.take(the.key, item.key, { sets = event.key_taken }),
    spot.take(the.rudder, item.rudder, { sets = event.rudder_taken }) })
room:screen(221, { view = 212, cinema = true, pose = { [the.cup_doors[1]] = { rot = { 0, -180, 0 } } },
    on_arrive = send(the.shop, "OpenHiraki2"), leads = 222 })
-- The coaster as it is held up to be read, in its rig's space.
local COASTER_LIFTED = { [the.coaster] = { at = { -0.357, 4.968, -4.753 }, rot = { 130.595, 164.947, 1.833 } } }
room:screen(230, { view = camera { at = L + vec(3.45, 1.6, -6.1), look = L + vec(3.45, 0.95, -7.2), fov = 34 },
    back = 200,
    lifting(C.R120ShikakeHintCoasterScreen {}, the.coaster, COASTER_LIFTED, event.coaster_lifted) })
room:screen(240, { view = camera { at = L + vec(4.7, 2.05, -7.9), look = { 15.3, -1.2, -4.2 }, fov = 60 }, left = 200,
    spot.send(the.winch, "OrosuHanebashi", { before = event.drawbridge_down, sets = event.drawbridge_down,
        leads = 600 }),
    spot.noise(the.life_ring, "thump") })
room:screen(250, { view = camera { at = { 5.1, 5.9, -7.4 }, look = { 5.109, 5.55, -9.0 }, fov = 44 }, back = 200,
    spot.send(the.figurine3, send(the.bird_rig, "GetToriOkimono4"), { holding = item.reacher, one_time = true,
        before = event.figurine3_fetched, sets = event.figurine3_fetched }) })
room:screen(260, { view = close(the.tray, { pitch = 40, margin = 0.1, fov = 40 }), back = 200,
    sees = event.menu_clue2_seen,
    spot.noise(the.tray_dishes[1], "clink"), spot.noise(the.tray_dishes[2], "clink") })

-- 300: the terrace.
room:screen(300, { view = camera { at = { 10.8, 1.8, 1.8 }, look = { 10.8, 0.8, -6 }, fov = 70 }, left = 100,
    right = 600, on_arrive = SKY300,
    spot.go(the.menu, 360, { once = { [event.menu_solved] = 361 } }),
    spot.go(the.table, 330),
    spot.go(the.bench, 320),
    spot.go(the.life_ring, 340),
    spot.go(the.stand, 355, { once = { { [event.ticket_taken] = 350 }, { [event.ship_on_stand] = 358 },
        { [event.key_used] = 356 } } }),
    spot.go(the.figurine2, 630),
})
room:screen(360, { view = close(the.menu, { pitch = 5, margin = 0.04, fov = 44 }), back = 300,
    once = { [event.menu_solved] = 361 }, the.menu_lock,
    -- The figurine in the shut box below rattles in it with the lock's sound.
    spot.stuck(the.figurine0, { shake = true, move = { 0.01, 0, 0 } }) })
room:screen(361, { view = close(the.figurine0, { pitch = 50, margin = 0.3, fov = 44 }), back = 300,
    pose = the.menu_flap.opened, on_arrive = { the.menu_flap.open, send "SeeMenuClues" },
    spot.take(the.figurine0, item.figurine0, { sets = event.figurine0_taken }) })
room:screen(330, { view = camera { at = { 10.4, 1.55, -2.2 }, look = { 10.4, 0.7, -1.7 }, fov = 54 }, back = 300,
    sees = event.menu_clue_seen,
    lifting(C.R120ShikakeHintCoffeeScreen {}, the.coffee_cup, nil, event.cup_lifted) })
room:screen(320, { view = camera { at = the.BENCH + vec(-0.3, 1.5, 1.2), look = the.BENCH + vec(-0.25, 0.45, 0.15),
    fov = 52 }, back = 300,
    lifting(C.R120ShikakeBenchTrumpScreen {}, the.card, nil, event.card_lifted),
    spot.take(the.memo_half2, item.memo_half2, { sets = event.memo_half2_taken }) })
room:screen(340, { view = close(the.life_ring), back = 300, sees = event.safe_clue_seen })
room:screen(355, { view = close(the.stand, { pitch = 20, margin = 0.3, fov = 46 }), back = 300,
    once = { [event.key_used] = 356 }, sees = event.safe_clue2_seen,
    spot.unlock(the.keyhole, item.key, { sets = event.key_used, next = 356 }) })
room:screen(356, { view = 355, back = 300, pose = the.case_lid.opened, on_arrive = the.case_lid.open,
    once = { [event.ship_on_stand] = 358 },
    spot.use(the.plate, item.ship_model, { keep = true, send = send(the.stand, "OnSetShipButton"),
        leads = { { 357, hold = item.ship_model } } }) })
room:screen(357, { view = 355, cinema = true, pose = the.case_lid.opened,
    on_arrive = send(room.mechanisms:find "ShikakeShipOkiDai", "DetekuruTicket"), leads = 358 })
-- Once the ticket is in hand, the way back watches the ship come in.
room:screen(358, { view = 355, back = 300, back_once = { [event.ticket_taken] = 359 }, pose = the.case_lid.opened,
    -- The model on its berth answers a tap; the ticket before it is taken.
    spot.noise(the.set_ship, "clink"), spot.noise(the.plate, "thump"),
    spot.take(the.ticket, item.ticket, { sets = event.ticket_taken,
        send = send(room.mechanisms:find "ShikakeShipOkiDai", "UnDispTicket"), hide = false }) })
room:screen(359, { view = camera { at = { 17.0, 4.0, 0.0 }, look = { 20.4, 0, -12.0 }, fov = 64 }, cinema = true,
    glide = SLOW,
    on_start = send(room.mechanisms:find "ShikakeShipOkiDai", "KuruShip"), leads = 350 })
room:screen(350, { view = camera { at = { 17.5, 3.0, -2.0 }, look = { 20.4, 0.3, -8.0 }, fov = 56 }, back = 600 })

-- 600: the harbour.
room:screen(600, { view = camera { at = { 12.2, 3.4, -0.2 }, look = { 18.5, 0.2, -5.6 }, fov = 62 }, left = 300,
    on_arrive = SKY600,
    -- The docked ship is listed first, so that the gate's post before it keeps its tap; through the open gate the
    -- ship is boarded.
    spot.go(the.ship, 350, { after = event.ticket_taken, once = { [event.gate_opened] = 617 } }),
    spot.go(the.crates, 620, { after = event.drawbridge_down }),
    spot.go({ the.gate_slot, the.gate_wings[1], the.gate_wings[2] }, 610,
        { after = event.drawbridge_down, once = { [event.gate_opened] = 617 } }),
    spot.stuck(the.bridge, { shake = true, before = event.drawbridge_down }),
})
-- The gate seen from the bridge's side, where the post at its end shows the slot for the ticket.
room:screen(610, { view = camera { at = { 16.3, 1.75, -1.2 }, look = { 18.25, 0.85, -3.2 }, fov = 48 },
    back = 600, once = { [event.gate_opened] = 617 },
    spot.use(the.gate_slot, item.ticket, { sets = event.gate_opened, send = send(the.gate, "OpenGate"),
        cinema = true, leads = { { 617, hold = item.ticket } } }) })
-- Through the open gate, the pink mouse on deck turns and waves the player aboard.
room:screen(617, { view = camera { at = { 19.0, 2.1, -1.6 }, look = { 20.4, 0.8, -6.2 }, fov = 52 }, back = 600,
    on_arrive = send(the.pink_mouse, "PlayAnimeFurimuku"),
    pose = { [the.gate_wings[1]] = { rot = { 0, -90, 0 } }, [the.gate_wings[2]] = { rot = { 0, 90, 0 } } },
    spot.send(the.ship, "NoruShip", { after = event.ticket_taken, sets = event.boarded }) })
room:screen(620, { view = camera { at = { 16.75, 2.3, -0.7 }, look = { 16.75, 0.25, -5.0 }, fov = 56 }, back = 600 })
room:screen(630, { view = camera { at = { 11.7, 4.4, -2.3 }, look = { 12.2, 3.9, -4.2 }, fov = 50 }, back = 300,
    spot.send(the.figurine2, send(the.bird_rig, "GetToriOkimono3"), { holding = item.reacher, one_time = true,
        before = event.figurine2_fetched, sets = event.figurine2_fetched }) })

-- Rows that only hints and answers pose: the coaster close up as it is lifted, the cake's clues, and the clear
-- picture's.
room:camera(camera { at = L + vec(3.37, 1.3, -6.4), look = L + vec(3.37, 1.2, -6.88), fov = 40 }, 231)
room:camera(close(the.yellow_frame, { pitch = 20, margin = 0.3, fov = 46 }), 840)
room:camera(close(the.green_frame, { pitch = 20, margin = 0.3, fov = 46 }), 841)
room:camera(close({ the.pot_lift }, { pitch = 10, margin = 0.4, fov = 50 }), 842)
room:camera(close(the.blue_frame, { pitch = 20, margin = 0.3, fov = 46 }), 843)
room:camera(close(the.cake, { pitch = 20, margin = 0.3, fov = 46 }), 844)
room:camera(close(the.cake, { pitch = 40, margin = 0.1, fov = 40 }), 845)
room:camera(close(the.red_frame, { pitch = 0, margin = 0.4, fov = 46 }), 873)
for i, thing in ipairs({ the.yellow_frame, the.green_frame, the.blue_frame, the.cake, the.cake, the.pot_lift }) do
    room:camera(close(thing, { pitch = 10 + i * 3, margin = 0.35, fov = 48 }), 1870 + i)
end
room:camera(close(the.pot_lift, { pitch = 0, margin = 0.5, fov = 50 }), 1870)
-- The clear is seen from behind the counter, where both mice face.
room:camera(camera { at = { 1.42, 2.9, -5.2 }, look = { 1.42, 0.8, -2.75 }, fov = 50 }, 2000)

room:tile { view = 300 }
