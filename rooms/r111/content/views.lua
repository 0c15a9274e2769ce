-- The four wide views, every close view, and the ways between them.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"

local function wide(at, look)
    return camera { at = at, look = look, fov = 64 }
end
-- Several areas under one of the room's units, each tapping its own operation.
local function unit(class, areas, o)
    return function(screen)
        local buttons = node { name = "GrpButtonObj" }
        for i, thing in ipairs(areas) do
            buttons:add(screen:area(thing, { name = o.name:format(i), tap = o.tap:format(i) }))
        end
        if o.ok then buttons:add(require("kit.lock.overlay").ok_button(screen:rect(areas))) end
        if o.leads then screen:exit(o.name:format(1), o.leads) end
        return node { name = screen:unique "UnitShikake", tag = "UnitShikake", buttons, C[class] {} }
    end
end
-- One area under one of the room's units.
local function tapping(class, thing, tap, leads)
    return function(screen)
        local buttons = node { name = "GrpButtonObj", screen:area(thing, { name = class, tap = tap }) }
        if leads then screen:exit(class, leads) end
        return node { name = screen:unique "UnitShikake", tag = "UnitShikake", buttons, C[class] {} }
    end
end

-- The wide views.
-- They lie side by side along the hedge, the tea table on the left and the stage on the right, and the arrows lead
-- that way.
-- The heart cards on the hedge read plainly from here, so the card box takes its code once this view has been seen.
room:screen(100, { view = wide({ 1.4, 4.4, 10.5 }, { 1.4, 2.6, -4.5 }), left = 300, right = 200,
    sees = event.cards_seen,
    spot.go(the.cards, 110),
    spot.go(the.card_box, 120, { once = { [event.card_box_open] = 121 } }),
    spot.go({ the.big_mushroom, the.small_mushroom }, 240),
    -- The bottles on the shelf lead there as well as the shelf under them.
    spot.go({ the.bottle_shelf, table.unpack(the.bottles) }, 230, { once = { [event.bottles_solved] = 231 } }),
    spot.go(the.mat, 250),
    spot.go(the.mouse, 130, { before = event.mouse_jumped }),
})
room:screen(300, { view = wide({ 8.4, 4.6, 10.5 }, { 8.6, 1.6, -1.5 }), right = 100,
    spot.go(the.tea_table, 150),
    spot.go(the.cabinet, 610, { once = { [event.cookie_buttons_solved] = 611 } }),
    -- The mouse, once it has come down to the tea things, squeaks at a tap.
    spot.stuck(region { on = room.root, at = { 7.187, 2.28, -0.333 }, size = { 0.7, 1.1, 0.7 } },
        { after = event.mouse_jumped, sound = "PlayOpenCorkSound", shake = the.mouse, swell = 0.15 }),
})
room:screen(200, { view = wide({ -10.2, 4.8, 9.5 }, { -10.6, 3.8, -4.5 }), left = 100, right = 500,
    spot.go({ the.frame_place, the.hung_frame }, 550),
    spot.go(the.paw_box, 620, { once = { [event.wink_lock_solved] = 621 } }),
    spot.go(the.rabbit, 700),
    spot.go(the.watch, 720, { after = event.trumpet_given }),
    spot.go(the.watch, 718, { before = event.trumpet_given }),
})
room:screen(500, { view = wide({ -12.0, 5.2, 8.5 }, { -18.2, 4.6, -1.2 }), left = 200, sees = event.flags_seen,
    on_arrive = "SetHaikeiScreen540", on_leave = "SetHaikei",
    spot.go(the.pennants, 510),
    spot.go(the.hat, 520, { once = { [event.flag_lock_solved] = 521 } }),
    spot.go({ the.queen, the.soldier_places[1], the.soldier_places[12] }, 540, { after = event.soldiers_came }),
    spot.stuck(the.queen, { before = event.soldiers_came, sound = "PlayOpenMemoSound", shake = true,
        turn = { 0, 0, 5 } }),
    spot.stuck(the.rack, { before = event.soldiers_came, sound = "PlayTakeBookSound", shake = true,
        turn = { 0, 0, 2 } }),
    spot.go(the.last_key, 545, { after = event.soldiers_solved, before = event.last_key_taken }),
    spot.go(the.queen_note_card, 545, { after = event.soldiers_solved }),
})

-- The start: the cards, the card box and the storybook.
room:screen(110, { view = facing(the.cards, { margin = 0.1 }), back = 100, sees = event.cards_seen })
room:screen(120, { view = the.card_lock.view, back = 100, the.card_lock })
room:screen(121, { view = facing(the.card_box, { pitch = 40, margin = 0.2, pose = the.card_box_lid.opened }),
    pose = the.card_box_lid.opened, back = 100, on_arrive = the.card_box_lid.open,
    spot.take(the.storybook, item.storybook, { sets = event.storybook_taken }) })
-- The mouse's jump, seen from the garden: its shelf, both mushrooms, and the lawn where it lands.
room:screen(130, { view = camera { at = { 2.1, 4.4, 5.2 }, look = { 2.1, 3.5, -4.2 }, fov = 56 }, cinema = true,
    on_arrive = send(the.kinoko, "PlayKinokoAnimeNezumiKun"), leads = 240 })

-- The mushrooms.
local above_mushrooms = region { on = room.root, at = { 1.3, 4.4, -4.2 }, size = { 2.6, 1.2, 0.6 } }
room:screen(240, { view = facing({ the.big_mushroom, the.small_mushroom, above_mushrooms }, { margin = 0.08,
    pitch = 8 }),
    back = 100,
    function(screen)
        local buttons = node { name = "GrpButtonObj",
            screen:area(the.big_mushroom, { name = "BigMushroom", tap = "OnBigButton" }),
            screen:area(the.small_mushroom, { name = "SmallMushroom", tap = "OnSmallButton" }) }
        return node { name = screen:unique "UnitShikake", tag = "UnitShikake", buttons, C.R111ShikakeKinokoScreen {} }
    end })

-- The heart mat and what lies under its flap: a tap on the mat, its flap or the paper's corner turns the flap up, as
-- the storybook's page shows it.
room:screen(250, { view = facing({ the.mat_clue, the.mat }, { pitch = 55, margin = 0.1 }), back = 100,
    sees = event.bottle_clue_seen,
    spot.send({ the.mat, the.mat_peek }, "MekuruHeartMat", { sets = event.heart_mat_turned_up }),
    spot.go(the.mat_clue, 251, { after = event.heart_mat_turned_up }) })
room:screen(251, { view = facing(the.mat_clue, { pitch = 80, margin = 0.1 }), back = 250, sees = event.bottle_clue_seen,
    on_arrive = "MekuruHeartMatForHint", on_back = "ModosuStatusHeartMatForHint" })

-- The bottles, and the frame behind them.
room:screen(230, { view = facing(the.bottles, { margin = 0.2, pitch = 10 }), back = 100,
    unit("R111ShikakeBottleScreen", the.bottles, { name = "Bottle%d", tap = "OnButton%d", ok = true }) })
room:screen(231, { view = 230, back = 100, spot.take(the.frame, item.frame, { sets = event.frame_taken }) })

-- The tea table.
room:screen(150, { view = facing({ the.menu, the.macaron_box, the.cookie_box, the.cup }, { pitch = 35, margin = 0.05 }),
    back = 300, sees = event.macaron_menu_seen,
    spot.go(the.menu, 151),
    -- The cookie cabinet shows at the table's far edge, and leads where it does from the wide view.
    spot.go(the.cabinet, 610, { once = { [event.cookie_buttons_solved] = 611 } }),
    spot.go(the.macaron_box, 220, { once = { [event.macaron_box_open] = 221 } }),
    spot.send(the.cookie_box, "OpenCookieBoxFuta", { before = event.cookie_box_open, sets = event.cookie_box_open,
        leads = 160 }),
    spot.go(the.cookie_box, 160, { after = event.cookie_box_open }),
    spot.use(the.cup, item.pot, { sets = event.tea_poured, next = 165, before = event.tea_poured }),
    spot.go(the.cup, 170, { after = event.tea_poured }) })
room:screen(151, { view = facing(the.menu, { margin = 0.1 }), back = 150, sees = event.macaron_menu_seen })
room:screen(220, { view = the.macaron_lock.view, back = 150, the.macaron_lock })
room:screen(221, { view = facing(the.macaron_box, { pitch = 50, margin = 0.3, pose = the.macaron_lid.opened }),
    pose = the.macaron_lid.opened, back = 150, on_arrive = the.macaron_lid.open,
    spot.take(the.bookmark, item.bookmark, { sets = event.bookmark_taken }) })
room:screen(160, { view = facing(the.cookie_box, { pitch = 60, margin = 0.2 }), back = 150,
    spot.noise(the.cookie_box, "rustle") })
room:screen(165, { view = facing(the.cup, { pitch = 30, margin = 0.6 }), cinema = true,
    on_arrive = send(the.teacup, "DispTeaCupHint"), leads = 170 })
room:screen(170, { view = facing(the.tea_hint, { pitch = 75, margin = 0.15 }), back = 150,
    sees = event.tea_cup_clue_read })

-- The cookie buttons in their drawer, and the box in the cabinet below.
room:screen(610, { view = facing(the.tray, { pitch = 55, margin = 0.12 }), back = 300, on_arrive = "DispCookieButton",
    on_leave = "DispCookieButtonGrp",
    unit("R111ShikakeCookieButtonScreen", the.cookie_buttons, { name = "Cookie%d", tap = "OnButton%d", ok = true }) })
room:screen(611, { view = facing(the.cabinet, { pitch = 15, margin = 0.2, pose = the.cabinet_door.opened }),
    pose = the.cabinet_door.opened, back = 300, on_arrive = the.cabinet_door.open,
    spot.take(the.box, item.box, { sets = event.box_taken }) })

-- The frame's place, and the cat that it brings.
room:screen(550, { view = facing(the.frame_place, { margin = 0.25 }), back = 200,
    tapping("R111ShikakeNekoScreen", the.frame_place, "OnNekoButton") })
room:screen(551, { view = camera { at = { -6.0, 5.2, 4.5 }, look = { -9.0, 4.4, -4.5 }, fov = 60 }, cinema = true,
    on_arrive = send(the.neko, "TojoNeko"), leads = 552 })
room:screen(552, { view = 550, cinema = true, on_arrive = send(the.neko, "PlayAnimeWinkCheshaNekoFirstTime"),
    leads = 550 })

-- The paw box and its key.
-- The lock, seen with the cat's face above it.
room:screen(620, { view = front_view(the.paw_box, { 0, 2.08, -0.52 }, { 0.5, 0.56, 0.02 }, { pitch = 0 }), back = 200,
    the.wink_lock })
room:screen(621, { view = facing(the.paw_box, { pitch = 10, margin = 0.2, pose = the.paw_box_door.opened }),
    pose = the.paw_box_door.opened, back = 200, on_arrive = the.paw_box_door.open,
    spot.take(the.box_key, item.box_key, { sets = event.box_key_taken }) })

-- The rabbit, its tune, and its watch.
room:screen(700, { view = facing(the.rabbit, { margin = 0.2 }), back = 200,
    tapping("R111ShikakeUsagiScreen", the.rabbit, "OnUsagiButton", 710) })
-- The watch while it is shut, the rabbit beside it: its lid will not lift yet, and the rabbit, not a key, is what it
-- waits for, so it shows no padlock.
-- The rabbit beside it takes what it takes in its own close view.
room:screen(718, { view = facing({ the.watch, the.watch_lid, the.rabbit }, { margin = 0.15 }), back = 200,
    -- At a tap the shut lid swings a little from the watch's bow, as one piece with the hours on it, and comes to rest.
    spot.stuck(the.watch, { shake = the.watch_lid, turn = { 0, 0, 3 } }),
    tapping("R111ShikakeUsagiScreen", the.rabbit, "OnUsagiButton", 710) })
room:screen(710, { view = 700, cinema = true, on_arrive = send(the.usagi, "UsagiPlayRappa"), leads = 717 })
room:screen(717, { view = facing({ the.watch, the.watch_lid }, { margin = 0.2 }), cinema = true,
    on_arrive = { send(the.usagi, "OpenTokeiFuta"), "SetHaikeiScreen717" }, next = { 720, after = 1.2 } })
room:screen(720, { view = the.clock_lock.view, pose = { [the.watch_lid] = { rot = { 110, 30, 0 } } }, back = 200,
    on_arrive = "SetHaikei", the.clock_lock })
room:screen(530, { view = wide({ -12.5, 4.8, 7.0 }, { -19.0, 3.5, -1.0 }), cinema = true, glide = true,
    on_arrive = send(the.trump, "TojoTrumpHei"), leads = 540 })

-- The stage: the pennants, the hat, the queen and her soldiers.
room:screen(510, { view = facing(the.pennants, { margin = 0.1 }), back = 500, sees = event.flags_seen })
room:screen(520, { view = the.flag_lock.view, back = 500, the.flag_lock })
room:screen(521, { view = facing(the.hat, { margin = 0.3, pitch = 25, pose = the.hat_crown.opened }),
    pose = the.hat_crown.opened, back = 500, on_arrive = the.hat_crown.open, spot.take(the.pot, item.pot,
        { sets = event.pot_taken }) })
room:screen(540, { view = camera { at = { -12.0, 4.6, 5.6 }, look = { -17.8, 4.1, -0.4 }, fov = 62 }, back = 500,
    on_arrive = "SetHaikeiScreen540",
    function(screen)
        local cards = {}
        for i, number in ipairs(the.art.soldier_answer) do
            cards[i] = ui.image { name = "Spade" .. i, picture = the.art.spade_card(number), size = { 120, 170 },
                at = { -120, 300 } }
        end
        local balloon = ui.image { name = "Fukidashi", picture = svg { size = { 240, 240 },
            svg.circle { cx = 120, cy = 110, r = 108, fill = "#fff", stroke = "#2a2026", stroke_width = 6 },
            svg.path { d = "M90 210l-40 28l10 -40z", fill = "#fff", stroke = "#2a2026", stroke_width = 6 } },
            size = { 240, 240 }, at = { -120, 290 } }
        -- Clear of the screen's left edge and of the menu button, its tail just over the queen's head.
        local row = ui.image { name = "SpadeRow", picture = the.art.spade_row, size = { 90, 405 },
            at = { -213, 178 } }
        local area = screen:area(the.queen, { name = "Queen", tap = "OnQueenButton" })
        area:add(C.R111ShikakeQueen { m_FukidashiObj = balloon, m_SpadeRowObj = row, m_SpadeObj = cards })
        return { balloon, row, cards, area }
    end,
    unit("R111ShikakeTrumpScreen", the.soldier_places, { name = "Soldier%d", tap = "OnButton%d" }) })
room:screen(541, { view = 540, cinema = true, on_arrive = send(the.trump, "DispQueenToLastKey"), leads = 545 })
-- The key on the seat, and the queen's note above it, which shows where the key goes.
room:screen(545, { view = facing({ the.queen_note_card, the.last_key }, { margin = 0.12, yaw = 180,
    pose = { [the.queen_note] = { active = true } } }), back = 500,
    pose = { [the.queen_note] = { active = true } },
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken, hide = false,
        send = send(the.trump, "UnDispGetItemLastKey") }) })

-- The way out.
room:screen(800, { view = facing(the.escape_sheet, { margin = 0.15 }), cinema = true, on_arrive = "EscapeRoomProc",
    leads = 801 })
room:screen(801, { view = 800, cinema = true })
room:camera(facing(the.escape_sheet, { margin = 0.1, pose = { [the.escape_page] = { active = true } } }), 900)

room:tile { view = 100 }
room:ending { view = 900, pose = the.escape_open }
