-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

room:step(event.cups_seen)
room:step(event.tea_chest_open)
room:step(event.tag_taken)
room:step(event.blind_raised)
room:step(event.tag_board_seen)
room:step(event.mouse_seen)
room:step(event.tag_used)
local row_areas = {}
for i = 1, 5 do row_areas[i] = "RowButton" .. i end
room:step(event.sushi_row_solved, { play = { go(220), swap_into(row_areas, the.art.ROW), tap("OKButton") } })
room:step(event.counter_key_taken)
room:step(event.counter_key_used)
room:step(event.cat_figures_seen, { hint = { look(400, the.little_cats) } })
room:step(event.lucky_cat_solved)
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
room:step(event.heights_solved)
room:step(event.panel1_taken)
room:step(event.receipt_taken)
room:step(event.price_chart_seen)
room:step(event.plates_seen)
room:step(event.price_entered, {
    play = { go(550), revisit(), tap("Key3"), tap("Key9"), tap("Key9"), tap("Key5"), tap("KeyOK") },
    hint = { look(555, the.price_board), look(320, the.fish_plates), look(550, the.register) } })
room:step(event.panel2_taken)
room:step(event.letters_solved)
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
    room:step(BOXES[k], { play = actions })
    room:step(COINS[k], { play = { go(631), tap("CoinButton") } })
end
for k = 1, 4 do
    room:step(the.COINS_IN[k], { play = { go(560), hold(the.COINS[k]), tap("CoinSlotButton") },
        hint = use(the.COINS[k], 560, the.coin_slot) })
end
room:step(event.last_key_taken)
room:step(event.exit_opened)
room:step(0, { play = { wait(2), go(801), tap("ExitDoorButton") }, hint = { look(300, the.exit_door) } })
