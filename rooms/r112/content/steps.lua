-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

room:step(event.cups_seen)
room:step(event.tea_chest_open, { answer = {
    page(310, { text = say.small_to_large, mark.numbered({ the.cups[1], the.cups[2], the.cups[3], the.cups[4] },
        { side = "below" }) }) } })
room:step(event.tag_taken)
room:step(event.blind_raised)
room:step(event.tag_board_seen)
room:step(event.mouse_seen)
room:step(event.tag_used)
local row_areas = {}
for i = 1, 5 do row_areas[i] = "RowButton" .. i end
room:step(event.sushi_row_solved, { play = { go(220), swap_into(row_areas, the.art.ROW), tap("OKButton") },
    hint = { look(210, the.tags_region, { text = say.arrange_like_this }), look(220, the.row_slots) },
    answer = { on_start = send(the.sushi_row, "BackUpAndSetSeikaiPosSushiForHint"),
        on_close = send(the.sushi_row, "ModosuSushiForHint"),
        page(210, { text = say.left_to_right, mark.ring(the.tags_region) }),
        page(220, { text = say.arrange_like_this, mark.numbered(the.row_slots, { side = "below" }) }) } })
room:step(event.counter_key_taken)
room:step(event.counter_key_used)
room:step(event.cat_figures_seen, { hint = { look(400, the.little_cats) } })
room:step(event.lucky_cat_solved, { answer = {
    page(410, { text = say.left_to_right, mark.ring(the.little_cats) }),
    page(520, { text = say.press_in_order, mark.row({ "←", "→", "→", "←", "→", "←", "←" }, { numbered = true }) }) } })
room:step(event.uni_part_taken)
room:step(event.noren_seen)
local function noren_panel(i)
    return region { on = the.noren, at = { (i - 2.5) * 0.21, 1.68, -0.05 }, size = { 0.2, 0.5, 0.02 } }
end
local dial_pages = { class = "R112Answer5", solution = false }
for i = 1, 4 do
    dial_pages[#dial_pages + 1] = page(535, { text = say.note_directions, mark.ring(noren_panel(i)),
        mark.pin(noren_panel(i), i, { side = "below" }) })
    dial_pages[#dial_pages + 1] = page(530, { text = say.match_this, mark.ring(the.dials[i]),
        mark.pin(the.dials[i], i, { side = "below" }) })
end
room:step(event.dials_solved, { answer = dial_pages })
room:step(event.sushi_parts_taken)
room:step(event.sushi_parts_used)
room:step(event.tako_part_taken)
room:step(event.uni_part_set, { play = { go(539), hold(item.uni_part), tap("UniButton") },
    hint = { look(100, the.tank), use(item.uni_part, 539, the.uni_place) } })
room:step(event.tako_part_set, { play = { go(539), hold(item.tako_part), tap("TakoButton") },
    hint = { look(100, the.tank), use(item.tako_part, 539, the.tako_place) } })
room:step(event.heights_solved, { answer = {
    page(712, { text = say.note_heights, mark.numbered({ the.weeds[1], the.weeds[2], the.weeds[3], the.weeds[4] },
        { side = "below" }) }) } })
room:step(event.panel1_taken)
room:step(event.receipt_taken)
room:step(event.price_chart_seen)
room:step(event.plates_seen)
room:step(event.price_entered, {
    play = { go(550), revisit(), tap("Key3"), tap("Key9"), tap("Key9"), tap("Key5"), tap("KeyOK") },
    hint = { look(555, the.price_board), look(320, the.fish_plates), look(550, the.register) },
    answer = { page(320, { text = say.top_to_bottom, mark.ring(the.fish_plates), mark.ring(the.fish_sign_node) }),
        page(555, { text = say.each_stands_for, mark.ring(the.price_board) }),
        card { text = say.enter_this, mark.row({ 3, 9, 9, 5 }, { numbered = true }) } } })
room:step(event.panel2_taken)
room:step(event.letters_solved, { answer = {
    page(111, { text = say.same_mark, mark.ring(the.letter_strip) }),
    page(320, { text = say.note_letters, mark.ring(the.tables_region) }),
    card { text = say.enter_this, mark.row({ "K", "A", "N", "I" }, { numbered = true }) } } })
room:step(event.panel3_taken)
room:step(event.panel4_taken)
room:step(event.panel5_taken)
room:step(event.panel6_taken)
for k = 1, 6 do
    room:step(the.PANELS_SET[k], { play = { go(585), hold(the.PANELS[k]), tap("PanelStand") },
        hint = use(the.PANELS[k], 585, the.stand) })
end

-- A box for each customer: filled to the brim with anything, so that the next sushi begins it afresh, then with
-- the order, slot by slot, and the inari.
local BUTTON = { [0] = { 610, "Uni610" }, { 610, "Tamago610" }, { 610, "Ebi610" }, { 610, "Maguro610" },
    { 620, "Ikura620" }, { 620, "Kaibashira620" }, { 610, "Ika610" }, { 610, "Toro610" } }
local PIECE = { [610] = {}, [620] = {} }
for _, n in ipairs { 0, 1, 2, 3, 6, 7 } do PIECE[610][n] = the.case_sushi:find("CaseSushi" .. n) end
for _, n in ipairs { 0, 4, 5, 7 } do PIECE[620][n] = the.tray_sushi[n] end
local BOXES = { event.box1_handed, event.box2_handed, event.box3_handed, event.box4_handed }
local COINS = { event.coin1_taken, event.coin2_taken, event.coin3_taken, event.coin4_taken }
for k = 1, 4 do
    local actions = { go(600), unless(entry(1, 1), tap("HakoButton")), go(610),
        repeat_until(no(entry(6, 9)), tap("Uni610")) }
    for _, sushi in ipairs(the.art.ORDERS[k]) do
        actions[#actions + 1] = go(BUTTON[sushi][1])
        actions[#actions + 1] = tap(BUTTON[sushi][2])
    end
    actions[#actions + 1] = go(620)
    actions[#actions + 1] = unless(entry(2, 1), tap("InariButton"))
    actions[#actions + 1] = go(600)
    actions[#actions + 1] = tap("KyakuButton")
    local order = {}
    for slot, sushi in ipairs(the.art.ORDERS[k]) do order[slot] = the.art.sushi_picture(sushi) end
    order[#order + 1] = the.art.inari_picture
    -- Which piece to tap, on which of the two screens: a piece that both offer is taken where the last one was.
    local pins, at = { [610] = {}, [620] = {} }, 610
    for slot, sushi in ipairs(the.art.ORDERS[k]) do
        local here = PIECE[at][sushi] and at or BUTTON[sushi][1]
        pins[here][#pins[here] + 1] = mark.pin(PIECE[here][sushi], slot, { side = "on" })
        at = here
    end
    pins[620][#pins[620] + 1] = mark.pin(the.tray_inari, "+", { side = "above" })
    local customer_shown = { on_start = send(the.takeout, "StartCheckDispKyakuForHint"),
        on_close = send(the.takeout, "EndCheckDispKyakuForHint") }
    local function pages(list)
        for key, value in pairs(customer_shown) do list[key] = value end
        return list
    end
    room:step(BOXES[k], { play = actions,
        hint = pages { page(600, { text = say.match_this, mark.sign(the.art.order(k), { at = { 0, 250 },
            size = 320 }) }),
            look(610, the.case_region, { text = say.put_together }),
            tap_on(600, the.customer_place, { text = say.tap_here }) },
        answer = pages { card { text = say.arrange_like_this, mark.row(order, { numbered = true }) },
            page(610, { text = say.press_in_order, pins[610] }), page(620, { text = say.press_in_order, pins[620] }),
            tap_on(600, the.customer_place, { text = say.tap_here }) } })
    room:step(COINS[k], { play = { go(631), tap("CoinButton") } })
end
for k = 1, 4 do
    room:step(the.COINS_IN[k], { play = { go(560), hold(the.COINS[k]), tap("CoinSlotButton") },
        hint = use(the.COINS[k], 560, the.coin_slot) })
end
room:step(event.last_key_taken)
room:step(event.exit_opened)
room:step(0, { play = { wait(2), go(801), tap("ExitDoorButton") }, hint = { look(300, the.exit_door) } })
