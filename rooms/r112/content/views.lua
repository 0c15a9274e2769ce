-- The four walls, and every close view, with the ways between them.
local _ENV = require "kit.room.words"
local overlay = require "kit.lock.overlay"

local function wide(at, look) return camera { at = at, look = look, fov = 70 } end

-- The ways on once the last of the items goes in: one for each item that may be the last, held, with the others in.
local function last_of(items, events, screen)
    local rules = {}
    for k, last in ipairs(items) do
        local others = { has(last) }
        for i, event in ipairs(events) do
            if i ~= k then others[#others + 1] = happened(event) end
        end
        rules[k] = { screen, when = all(table.unpack(others)), hold = last }
    end
    return rules
end
local COINS = { item.coin1, item.coin2, item.coin3, item.coin4 }
local COINS_IN = { event.coin1_inserted, event.coin2_inserted, event.coin3_inserted, event.coin4_inserted }
local PANELS = { item.panel1, item.panel2, item.panel3, item.panel4, item.panel5, item.panel6 }
local PANELS_SET = { event.panel1_set, event.panel2_set, event.panel3_set, event.panel4_set, event.panel5_set,
    event.panel6_set }
the.PANELS, the.PANELS_SET, the.COINS, the.COINS_IN = PANELS, PANELS_SET, COINS, COINS_IN

-- A node of one of the room's own screen objects, tagged so that it hears the camera arrive, with a tap area for
-- each of `taps`: { thing, name, operation }.
local function screen_object(class, fields, taps, extra)
    return function(screen)
        local buttons = node { name = "GrpButtonObj" }
        for _, tap in ipairs(taps) do
            buttons:add(screen:area(tap[1], { name = tap[2], tap = tap[3] }))
            if tap.leads then screen:exit(tap[2], tap.leads) end
        end
        local built = node { name = screen:unique(class), tag = "UnitShikake", buttons, C[class](fields or {}) }
        if extra then built:add(extra(screen)) end
        return built
    end
end

room:screen(100, { view = wide({ 1.6, 1.45, -2.2 }, { 1.6, 0.8, 1.6 }), left = 400, right = 200,
    spot.go(the.tank, 539, { once = { [event.tank_door_open] = 712 } }),
    spot.go(the.tank_cabinet, 540, { once = { [event.heights_solved] = 545 } }),
    spot.go(the.register, 550, { once = { { [event.coins_all_inserted] = 561 }, { [event.price_entered] = 551 } } }),
    spot.go(the.coin_slot, 560, { after = event.price_entered, once = { [event.coins_all_inserted] = 561 } }),
    spot.go(the.case_region, 570, { once = { { [event.panels_all_set] = 600 }, { [event.counter_key_used] = 585 } } }),
    spot.go(the.price_board, 555),
    spot.go(the.noren, 535),
    spot.stuck(the.tray, { before = event.panels_all_set, shake = true }),
    spot.go(the.tray, 600, { after = event.panels_all_set }),
    spot.noise(the.bottles, "clink"),
    spot.noise(the.door_curtain, "rustle"),
})
room:screen(200, { view = wide({ -3.2, 1.4, -1.9 }, { -3.3, 0.85, 1.0 }), left = 100, right = 300,
    spot.go({ the.cart, the.tag_board }, 210, { once = { { [event.counter_key_taken] = 210 },
        { [event.sushi_row_solved] = 231 }, { [event.tag_used] = 220 } } }),
    spot.go(the.stand_region, 530, { once = { [event.dials_solved] = 531 } }),
    spot.go(the.cat_region, 520, { once = { [event.lucky_cat_solved] = 521 } }),
})
room:screen(300, { view = wide({ -0.5, 1.45, 2.5 }, { -0.5, 0.8, -2.4 }), left = 200, right = 400,
    spot.go(the.exit_door, 800, { once = { [event.exit_opened] = 801 } }),
    spot.go(the.tables_region, 320),
    spot.go(the.locker, 111, { once = { [event.letters_solved] = 112 } }),
    spot.go(the.cups_region, 310),
    spot.go(the.tea_chest, 310),
    spot.noise(the.fish_scroll, "rustle"),
})
room:screen(400, { view = wide({ -1.5, 1.45, 0.3 }, { 3.4, 1.0, 0.3 }), left = 300, right = 100,
    spot.go(the.little_cats, 410),
    spot.go(the.ornament, 415),
    spot.go(the.sample, 420, { once = { [event.sushi_parts_used] = 122 } }),
})

-- The tank: its paper door, then, once that is open, the heights below it; and the tank's inside.
room:screen(539, { view = facing({ the.shoji, the.tank_drawer_node }, { margin = 0.12, pitch = 8,
    pose = the.tank_drawer.opened }), back = 100,
    screen_object("R112ShikakeSuisoShojiScreen", { m_RattlePass = room:path(the.shoji) }, {
        { the.uni_place, "UniButton", "OnUniButton", leads = { { 711, when = has(item.tako_part),
            hold = item.uni_part } } },
        { the.tako_place, "TakoButton", "OnTakoButton", leads = { { 711, when = has(item.uni_part),
            hold = item.tako_part } } } }) })
room:screen(711, { view = 539, cinema = true, on_arrive = send(the.tank_door, "OpenSuisoShoji"), leads = 712 })
room:screen(712, { view = facing({ the.tank, the.tank_drawer_node }, { margin = 0.05, pitch = 6,
    pose = the.tank_drawer.opened }), back = 100,
    spot.go(the.tank_cabinet, 540, { once = { [event.heights_solved] = 545 } }),
    spot.take(the.panel5, item.panel5, { sets = event.panel5_taken }) })
room:screen(540, { view = camera { at = { 0.8, 0.75, -0.1 }, look = { 0.8, 0.3, 0.95 }, fov = 48 }, back = 100,
    once = { [event.heights_solved] = 545 },
    spot.go(the.tank, 712),
    lock.heights { on = the.tank_drawer_node, answer = the.weed_heights, colors = the.weed_colors, marks = 4,
        needs = event.tank_door_open, sets = event.heights_solved, next = 545 } })
room:screen(545, { view = facing(the.tank_drawer_node, { pitch = 50, margin = 0.2, pose = the.tank_drawer.opened }),
    back = 100, pose = the.tank_drawer.opened, on_arrive = the.tank_drawer.open,
    spot.take(the.panel1, item.panel1, { sets = event.panel1_taken }) })

-- The register: its keys and display, the cash drawer that the price opens, the coin slot and the coin box.
local function register_display(screen)
    local rect = screen:rect(the.register_display)
    return node { name = "Display", at = { rect.x, rect.y },
        ui.plate { size = { rect.w + 8, rect.h + 8 }, radius = 8, color = "#26382c" },
        ui.label { text = "0", size = { rect.w - 16, rect.h }, font = math.floor(rect.h * 0.8), color = "#9ff0b0",
            align = "finish" } }
end
local key_taps = {}
for digit = 0, 9 do key_taps[#key_taps + 1] = { the.regi_keys[digit + 1], "Key" .. digit, "OnButton" .. digit } end
-- The code leads on to the open drawer; no route is declared, for only the price typed first makes it do so.
key_taps[#key_taps + 1] = { the.regi_keys[11], "KeyOK", "OnOKButton" }
local register_view = front_view(the.register, { 0, 0.3, 0.12 }, { 0.56, 0.42, 0.34 }, { pitch = 30, fov = 44 })
room:screen(550, { view = register_view, back = 100,
    once = { [event.price_entered] = 551 },
    function(screen)
        local built = screen_object("R112ShikakeRegiScreen", {}, key_taps)(screen)
        built:find("GrpButtonObj"):add(register_display(screen))
        return built
    end })
room:screen(551, { view = facing({ the.cash_drawer_node, the.coin_slot }, { pitch = 40, margin = 0.12,
    pose = the.cash_drawer.opened }),
    back = 100, pose = the.cash_drawer.opened, on_arrive = the.cash_drawer.open,
    once = { [event.coins_all_inserted] = 561 },
    spot.go(the.coin_slot, 560),
    spot.take(the.panel2, item.panel2, { sets = event.panel2_taken }) })
local coin_view = facing({ the.coin_slot, the.register_display }, { pitch = 35, margin = 0.12 })
room:screen(560, { view = coin_view, back = 100, once = { [event.coins_all_inserted] = 561 },
    leads = { { 561, when = all(happened(event.coin1_inserted), happened(event.coin2_inserted),
        happened(event.coin3_inserted), happened(event.coin4_inserted)) } },
    screen_object("R112ShikakeRegiCoinScreen", { m_AnimeCoinPrefab = the.falling_coin,
        m_RattlePass = room:path(the.coin_slot),
        m_GuideColorOn = overlay.dot_colors.m_GuideColorOn, m_GuideColorOff = overlay.dot_colors.m_GuideColorOff }, {
        { the.coin_slot, "CoinSlotButton", "OnCoinButton", leads = last_of(COINS, COINS_IN, 561) } },
        function(screen) return overlay.dots(screen:rect(the.coin_slot), 4) end) })
room:screen(561, { view = camera { at = { 1.9, 1.15, 0.5 }, look = { 1.94, 0.55, 1.0 }, fov = 46 },
    back = 100, pose = the.coin_box.opened, on_arrive = the.coin_box.open,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })

-- The price board and the receipt pinned beside it.
room:screen(555, { view = facing({ the.price_board, the.receipt }, { margin = 0.12, safe = PHOTO_AREA }), back = 100,
    sees = event.price_chart_seen,
    spot.take(the.receipt, item.receipt, { sets = event.receipt_taken }) })
room:screen(535, { view = camera { at = { 0.0, 1.55, 0.75 }, look = { 0.0, 1.62, 2.8 }, fov = 38 }, back = 100,
    sees = event.noren_seen })

-- The sushi case: the counter key opens its lid; its stand takes the six panels, which turn into sushi.
room:screen(570, { view = facing(the.case_region, { pitch = 25, margin = 0.3 }), back = 100,
    spot.use(the.case_region, item.counter_key, { sets = event.counter_key_used, cinema = true,
        send = send(the.sushi_case, "OpenSushiCaseFuta"), leads = { { 585, hold = item.counter_key } } }) })
room:screen(585, { view = facing(the.stand, { pitch = 30, margin = 0.15 }), back = 100,
    once = { [event.panels_all_set] = 600 },
    screen_object("R112ShikakeSushiPanelScreen", { m_RattlePass = room:path(the.stand) }, { { the.stand,
        "PanelStand", "OnSushiPanelButton",
        leads = last_of(PANELS, PANELS_SET, 591) } }) })
room:screen(591, { view = 585, cinema = true, on_arrive = send(the.sushi_case, "ChangePanelToSushi"), leads = 600 })

-- The takeout orders: the counter with the customer, the case and the tray that fill the box, and the coin.
-- The centres of the box's four cells, and the size of each sushi's picture, which fits inside a cell.
local SLOT_X = { -200, -110, -20, 70 }
local SUSHI_SIZES = { 72, 76, 78, 76, 72, 74, 76, 76 }
local IMAGE_OF_SLOT = { 2, 4, 1, 3 }
local box_picture = svg { size = { 520, 150 },
    svg.rect { x = 4, y = 4, width = 512, height = 142, rx = 18, fill = "#f4efe2", stroke = "#2f6f58",
        stroke_width = 8 },
    times(4, function(i) return svg.rect { x = 20 + (i - 1) * 90, y = 20, width = 80, height = 110, rx = 10,
        fill = "#fffaf0", stroke = "#c9b99a", stroke_width = 3 } end),
    svg.rect { x = 384, y = 20, width = 118, height = 110, rx = 10, fill = "#fff2d6", stroke = "#d9902f",
        stroke_width = 3 } }
local function sushi_ui()
    local sprites = {}
    for number = 0, 7 do sprites[number + 1] = the.art.sushi_picture(number) end
    local make = node { name = "MakeUI", ui.image { name = "hakoImage", picture = box_picture, size = { 520, 150 } } }
    for slot = 1, 4 do
        make:add(ui.image { name = "sushiImage" .. IMAGE_OF_SLOT[slot], picture = sprites[1], size = 90,
            at = { SLOT_X[slot], 0 }, active = false })
    end
    for i = 1, 3 do
        make:add(ui.image { name = "inariImage" .. i, picture = the.art.inari_picture, size = 60,
            at = { 150 + i * 22, 8 - (i % 2) * 16 }, active = false })
    end
    local texts = node { name = "TextObj" }
    for slot = 1, 4 do
        texts:add(ui.label { name = "Text" .. slot, text = tostring(slot), size = { 60, 60 }, font = 40,
            color = "#c9b99a", at = { SLOT_X[slot], 0 } })
    end
    make:add(texts)
    return node { name = "R112MakeSushiUIObj", at = { 0, -240 }, C.R112MakeSushiUIObj { m_SushiSprite = sprites,
        m_MakeSushiSize = SUSHI_SIZES },
        make }
end
local function finger(name, at, turn)
    return ui.image { name = name, picture = the.art.finger, size = 90, at = at, rot = { 0, 0, turn or 0 },
        active = false }
end
local function point_of(screen, thing, dx, dy)
    local rect = screen:rect(thing)
    return { rect.x + (dx or 0), rect.y + (dy or 0) }
end

room:screen(600, { view = camera { at = { 2.3, 1.2, -1.3 }, look = { 2.3, 0.7, 1.7 }, fov = 66 }, back = 100,
    before = { [event.panels_all_set] = 570 },
    function(screen)
        local orders, thanks = {}, {}
        for i = 1, 4 do orders[i], thanks[i] = the.art.order(i), the.art.thanks end
        local counter = screen_object("R112ShikakeTakeoutSushiScreen",
            { m_OrderSushi = orders, m_ThanksSprite = thanks,
                m_GuideColorOn = overlay.dot_colors.m_GuideColorOn,
                    m_GuideColorOff = overlay.dot_colors.m_GuideColorOff },
            { { the.box, "HakoButton", "OnTapHakoButton" },
                { the.customer_place, "KyakuButton", "OnKyakuButton", leads = { { 631, when = any(
                    all(happened(event.box1_handed), no(happened(event.coin1_taken))),
                    all(happened(event.box2_handed), no(happened(event.coin2_taken))),
                    all(happened(event.box3_handed), no(happened(event.coin3_taken))),
                    all(happened(event.box4_handed), no(happened(event.coin4_taken)))) } } },
                { the.case_region, "Screen610Button", "OnScreenButton610", leads = 610 },
                { the.tray, "Screen620Button", "OnScreenButton620", leads = 620 } })(screen)
        counter:add(sushi_ui(),
            node { name = "OrderUIObj", at = { 0, 330 }, active = false,
                ui.image { name = "orderSushiImage", picture = orders[1], size = { 320, 160 } } },
            finger("TapImage", point_of(screen, the.box, -10, -70), 20),
            finger("KyakuTapImage", point_of(screen, the.customer_place, 60, -40), 20),
            finger("GuideTapImage", point_of(screen, the.case_region, 20, -70), 20),
            ui.image { name = "ThanksImage", picture = the.art.thanks, size = { 200, 160 }, active = false,
                at = point_of(screen, the.customer_place, -120, 140) },
            overlay.dots(screen:rect(the.customer_place), 4, { -170, 420 }))
        return counter
    end })

-- The tap guide of each points at a piece that the first customer wants.
local function sushi_screen(number, view, class, buttons, guide, inari)
    room:screen(number, { view = view, back = 600,
        function(screen)
            local taps = {}
            for _, b in ipairs(buttons) do taps[#taps + 1] = { b[1], b[2], b[3] } end
            if inari then taps[#taps + 1] = { the.tray_inari, "InariButton", "OnTapInariSushiButton" } end
            local built = screen_object(class, {}, taps)(screen)
            built:add(sushi_ui(), finger("GuideTapImage", point_of(screen, guide, 20, -60), 20))
            return built
        end })
end
local function case_sushi(n) return the.case_sushi:find("CaseSushi" .. n) end
sushi_screen(610, facing(the.case_region, { pitch = 35, margin = 0.15 }), "R112ShikakeTakeoutSushiScreen610", {
    { case_sushi(0), "Uni610", "OnTapUniButton" }, { case_sushi(1), "Tamago610", "OnTapTamagoButton" },
    { case_sushi(2), "Ebi610", "OnTapEbiButton" }, { case_sushi(3), "Maguro610", "OnTapMaguroButton" },
    { case_sushi(6), "Ika610", "OnTapIkaButton" }, { case_sushi(7), "Toro610", "OnTapToroButton" } },
    case_sushi(the.art.ORDERS[1][1]))
sushi_screen(620, facing(the.tray, { pitch = 40, margin = 0.15 }), "R112ShikakeTakeoutSushiScreen620", {
    { the.tray_sushi[0], "Uni620", "OnTapUniButton" }, { the.tray_sushi[4], "Ikura620", "OnTapIkuraButton" },
    { the.tray_sushi[5], "Kaibashira620", "OnTapKaibashiraButton" }, { the.tray_sushi[7], "Toro620",
        "OnTapToroButton" } },
    the.tray_inari, true)

the.coin_place = region { on = the.counter, at = { 2.624, 0.718, 1.888 }, size = { 0.08, 0.08, 0.02 } }
room:screen(630, { view = camera { at = { 2.5, 1.0, 0.6 }, look = { 2.7, 0.7, 2.2 }, fov = 45 }, cinema = true,
    on_arrive = send(the.takeout, "CoinDasu"), leads = 631 })
room:screen(631, { view = camera { at = { 2.6, 1.3, 0.9 }, look = { 2.62, 0.8, 1.95 }, fov = 52 }, back = 600,
    function(screen)
        local area = screen:area(the.coin_place, { name = "CoinButton", tap = "OnCoinButton" })
        return node { name = "CoinScreen", area, C.R112ShikakeTakeoutSushiScreen631 {} }
    end })

-- The mouse's cart: the blind over its tags, the gap for the wooden tag, the row it brings and the key it holds.
room:screen(210, { view = facing({ the.cart, the.tag_board, the.nezumi }, { pitch = 8, margin = 0.12 }), back = 200,
    sees = event.mouse_seen,
    spot.go(the.blind_node, 209, { before = event.blind_raised }),
    spot.go(the.tags_region, 215, { after = event.blind_raised, before = event.tag_used }),
    spot.go(the.row, 220, { after = event.tag_used, once = { [event.sushi_row_solved] = 231 } }),
    spot.take(the.nezumi_key, item.counter_key, { sets = event.counter_key_taken, hide = false,
        after = event.sushi_row_solved, send = send(the.nezumi, "UnDispKey") }) })
-- The menu tags close up: the wooden tag goes on the empty hook.
room:screen(215, { view = camera { at = { -3.85, 1.4, -1.0 }, look = { -3.85, 1.48, 0.15 }, fov = 63 }, back = 210,
    sees = event.tag_board_seen, once = { [event.tag_used] = 210 },
    spot.use(the.tag_gap, item.wooden_tag, { sets = event.tag_used, send = "DispSetItemKifuda", next = 211 }) })
room:screen(209, { view = 210, cinema = true, sees = event.blind_raised, on_arrive = the.blind.open,
    next = { 210, after = 1 } })
room:screen(211, { view = 210, cinema = true, on_arrive = send(the.nezumi, "ToridasuShikakeSushi"), leads = 220 })
local row_taps = {}
for i, slot in ipairs(the.row_slots) do row_taps[i] = { slot, "RowButton" .. i, "OnButton" .. i } end
room:screen(220, { view = camera { at = { -3.81, 1.6, -0.45 }, look = { -3.81, 0.76, 0.34 }, fov = 46 }, back = 200,
    once = { [event.sushi_row_solved] = 231 },
    function(screen)
        local built = screen_object("R112ShikakeNarabigaeSushiScreen", {}, row_taps)(screen)
        local ok = built:find("GrpButtonObj"):add(overlay.ok_button(screen:rect(the.row_slots)))
        -- Each slot's number, as on the menu tags above the cart.
        for i, slot in ipairs(the.row_slots) do
            local x, y = screen:point(slot)
            built:add(ui.image { picture = the.art.place_number(i), size = { 44, 44 }, at = { x, y - 70 } })
        end
        return built
    end })
room:screen(231, { view = 210, back = 200, on_arrive = send(the.nezumi, "ToridasuKey"),
    spot.take(the.nezumi_key, item.counter_key, { sets = event.counter_key_taken, hide = false,
        send = send(the.nezumi, "UnDispKey") }) })

-- The lucky cat and its stand: the paws open the first drawer; the dials the third.
room:screen(520, { view = facing(the.cat_region, { margin = 0.35, pitch = 10 }), back = 200,
    once = { [event.lucky_cat_solved] = 521 },
    lock.left_right { class = "R112ShikakeManekiNeko", parts = the.paws, answer = the.cat_sequence, dots = { 0, 400 },
        needs = event.cat_figures_seen, sets = event.lucky_cat_solved, next = 521 } })
room:screen(521, { view = facing(the.cat_drawer_nodes[1], { pitch = 45, margin = 0.2,
    pose = the.cat_drawers[1].opened }),
    back = 200, pose = the.cat_drawers[1].opened, on_arrive = the.cat_drawers[1].open,
    spot.take(the.uni_part, item.uni_part, { sets = event.uni_part_taken }) })
room:screen(530, { view = facing(the.dial_region, { margin = 0.04, pitch = 10 }), back = 200,
    once = { [event.dials_solved] = 531 },
    lock.dials { parts = the.dials, positions = 6, answer = { 5, 1, 3, 4 }, needs = event.noren_seen,
        sets = event.dials_solved, next = 531 } })
room:screen(531, { view = facing(the.cat_drawer_nodes[3], { pitch = 45, margin = 0.2,
    pose = the.cat_drawers[3].opened }),
    back = 200, pose = the.cat_drawers[3].opened, on_arrive = the.cat_drawers[3].open,
    spot.take(the.sushi_parts, item.sushi_parts, { sets = event.sushi_parts_taken }) })

-- The south: the exit, the two tables, the locker and the tea shelf.
room:screen(800, { view = facing(the.exit_door, { margin = 0.2 }), back = 300,
    once = { [event.exit_opened] = 801 },
    spot.unlock(the.exit_keyhole, item.last_key, { sets = event.exit_opened, next = 806 }) })
room:screen(806, { view = 800, cinema = true, on_arrive = "OpenDoor", leads = 812 })
room:screen(801, { view = 800, back = 300,
    spot.send(the.exit_door, "OpenDoor", { name = "ExitDoorButton", leads = 812 }) })
room:screen(812, { view = 800, cinema = true })
room:screen(320, { view = camera { at = { 0.28, 1.5, -0.45 }, look = { 0.28, 0.42, -1.95 }, fov = 64 }, back = 300,
    sees = event.plates_seen })
room:screen(111, { view = camera { at = { 1.2, 1.0, -0.75 }, look = { 1.2, 0.62, -2.0 }, fov = 50 }, back = 300,
    once = { [event.letters_solved] = 112 },
    lock.letters { on = the.locker_leaf, answer = the.letter_answer,
        sets = event.letters_solved, next = 112 } })
room:screen(112, { view = 111, back = 300, pose = the.locker_door.opened, on_arrive = the.locker_door.open,
    spot.take(the.panel3, item.panel3, { sets = event.panel3_taken }) })
the.cup_lock = lock.shapes { on = the.tea_chest, answer = the.cup_shapes, labels = the.cup_labels,
    symbols = { "circle", "triangle", "square", "star", "heart", "diamond" }, needs = event.cups_seen,
    sets = event.tea_chest_open, next = 311 }
room:screen(310, { view = camera { at = { -2.25, 1.1, -0.55 }, look = { -2.25, 0.75, -2.1 }, fov = 58 },
    back = 300, sees = event.cups_seen, once = { [event.tea_chest_open] = 311 },
    the.cup_lock })
room:screen(311, { view = facing(the.tea_chest_drawer.node, { pitch = 72, margin = 0.2,
    pose = the.tea_chest_drawer.opened }),
    back = 300, pose = the.tea_chest_drawer.opened, on_arrive = the.tea_chest_drawer.open, sees = event.cups_seen,
    spot.take(the.wooden_tag, item.wooden_tag, { sets = event.tag_taken }) })

-- The east: the little cats, the golden cat on its panel, the lantern over the sample sushi and its niche.
room:screen(410, { view = camera { at = { 1.45, 1.45, -0.6 }, look = { 3.4, 1.38, -0.6 }, fov = 46 }, back = 400,
    sees = event.cat_figures_seen })
room:screen(415, { view = camera { at = { 2.3, 1.25, 0.3 }, look = { 3.2, 0.95, 0.3 }, fov = 48 }, back = 400,
    spot.take(the.panel4, item.panel4, { sets = event.panel4_taken, send = "SetDownPosNekoOkimono" }) })
room:screen(420, { view = camera { at = { 1.9, 1.4, 1.2 }, look = { 3.4, 1.25, 1.2 }, fov = 50 }, back = 400,
    once = { [event.sushi_parts_used] = 122 },
    spot.use(the.sample_region, item.sushi_parts, { sets = event.sushi_parts_used, cinema = true,
        send = { "DispSushiParts", "OpenChotinSlide" }, leads = { { 122, hold = item.sushi_parts } } }) })
room:screen(122, { view = 420, back = 400, pose = the.slide_opened,
    spot.take(the.tako_part, item.tako_part, { sets = event.tako_part_taken }),
    spot.take(the.panel6, item.panel6, { sets = event.panel6_taken }) })

room:tile { view = 100 }
-- The cleared room: the exit open, and the cup lock, which the view takes in, showing its answer.
room:ending { view = 800, pose = { { [the.exit_door] = { at = the.code { -1.3 + 1.49, 0, the.SOUTH + 0.04 } } },
    the.cup_lock:solved_pose() } }
