-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local art = the.art

-- The paths of nodes that an answer poses.
local function paths(nodes)
    local list = {}
    for i, node in ipairs(nodes) do list[i] = room:path(node) end
    return list
end

for i = 1, 5 do room:step(event["log_picture" .. i .. "_seen"]) end
room:step(event.wood_box_open)
room:step(event.match_taken)
room:step(event.fire_lit)
room:step(event.donut_clue_seen)
room:step(event.globe_risen, { answer = { class = "R116Answer10", fields = { m_Paths = paths(the.donuts) },
    page(facing(the.donut_clue, { margin = 0.1, safe = PHOTO_AREA }), { text = say.note_directions }),
    page(201, { text = say.arrange_like_this }), solution() } })

-- Each weather shows its snowman: the globe's button is pressed until the snowman wears it.
local function weather(seen, snowman, screen)
    room:step(seen, {
        play = { go(205), tap_until("GlobeButton", posed(snowman, { active = true })), tap("Snowman"),
            wait(on_screen(screen)) },
        hint = { look(205, the.globe_button), tap_on(205, the.globe_button), look(screen, snowman) } })
end
weather(event.sunny_snowman_seen, the.sunny_snowman, 110)
room:step(event.sunny_box_open)
room:step(event.panel1_taken)
weather(event.snowy_snowman_seen, the.snowy_snowman, 111)
room:step(event.snowy_box_open)
room:step(event.panel2_taken)
weather(event.stormy_snowman_seen, the.stormy_snowman, 112)
room:step(event.stormy_box_open)
room:step(event.panel3_taken)
room:step(event.shelf_clue_seen)
room:step(event.shelf_open)
room:step(event.panel4_taken)
for i, panel in ipairs { item.panel1, item.panel2, item.panel3, item.panel4 } do
    room:step(event["panel" .. i .. "_set"], { play = { go(124), hold(panel), tap("Board") },
        hint = { look(200, the.board), use(panel, 124, the.board) } })
end
room:step(event.in_globe, { play = { wait(no(on_screen(126))), go(127), tap("IntoGlobe"), wait(on_screen(500)) },
    hint = { look(127, the.globe), tap_on(127, the.globe) } })
room:step(event.bonfire_lit)
room:step(event.ice_melted, {
    play = { unless(has(item.kettle), { go(503), tap(the.kettle) }), go(505), hold(item.kettle), tap(the.frozen_at) },
    hint = { class = "R116HintTakeFirst", fields = { m_ItemNo = item.kettle }, take(item.kettle, 503, the.kettle),
        use(item.kettle, 505, the.frozen_at) } })
room:step(event.mouse_home, { play = { wait(happened(event.mouse_home)) },
    hint = { look(512, the.cottage_door) } })
room:step(event.in_cottage, { hint = { tap_on(512, the.cottage_doorway) } })
for i = 1, 5 do
    local screen = i <= 3 and 605 or 606
    room:step(event["planter" .. i .. "_turned"], { play = { go(screen), tap("Planter" .. i) },
        hint = { look(620, the.planters[i]), tap_on(screen, the.planters[i], { text = say.turn_it_over }) } })
end
local function numbered_planters(first)
    local marks = {}
    for i = first, first + 2 do marks[#marks + 1] = mark.pin(the.planters[i], i, { side = "below" }) end
    return table.unpack(marks)
end
room:step(event.planter_lock_open, { answer = { class = "R116Answer59", fields = { m_Paths = paths(the.planters) },
    page(620, { text = say.turn_it_over }),
    page(605, { text = say.left_to_right, numbered_planters(1) }),
    page(606, { text = say.left_to_right, numbered_planters(3) }),
    solution() } })
room:step(event.house_key1_taken)
room:step(event.cupcakes_solved, { answer = { class = "R116Answer42",
    fields = { m_Paths = paths(the.cupcakes_by_place) }, page(802, { text = say.arrange_like_this }), solution() } })
room:step(event.house_key2_taken)

-- The three digits: the figure of the variant drawn, lifted, then its code.
local variant_play = { go(650) }
for v = 1, 3 do
    local code, enter = art.figure_codes[v], {}
    for i = 1, 3 do
        enter[i] = tap_until(the.digit_lock:button(i), entry(i, tonumber(code:sub(i, i))))
    end
    variant_play[#variant_play + 1] = when(stored("R116NezumiNazo", v - 1), {
        unless(happened(event["figure" .. v .. "_lifted"]), { go(650), tap("Figure" .. v) }),
        go(660), enter, the.digit_lock:press_ok() })
end
-- The answer's last page carries the three codes; its class shows only that of the variant drawn.
local function variant_codes()
    local codes = {}
    for v, code in ipairs(art.figure_codes) do
        codes[v] = ui.image { name = "KaitoText" .. v, at = { 0, 120 }, size = { 360, 150 },
            picture = art.paper(360, 150, art.text(180, 112, 110, code)) }
    end
    return codes
end
room:step(event.digit_lock_open, { play = variant_play, hint = { class = "R116Hint47", look(610, the.figures),
    look(655), look(650, the.figures), look(650, the.lifted_figure, { text = say.read_this }) },
    answer = { class = "R116Answer47", solution = false, look(650, the.lifted_figure, { text = say.read_this }),
        page(660, { text = say.enter_this, draw = function() return variant_codes() end }) } })
for v = 1, 3 do
    room:hint(event["figure" .. v .. "_lifted"], { hint = { look(655),
        tap_on(650, the.figures[v], { text = say.turn_it_over }) } })
end
room:step(event.house_key3_taken)
room:step(event.fridge_clue1_seen)
room:step(event.fridge_clue2_seen)
room:step(event.fridge_open)
room:step(event.milk_taken)
room:step(event.eggs_taken)
room:step(event.wall_clue_seen)
local colour_pages = { class = "R116Answer34", fields = { m_Paths = paths(the.colour_buttons) } }
for place, button in ipairs(art.drawer_answer) do
    colour_pages[#colour_pages + 1] = page(653, { text = say.note_order, mark.ring(the.baubles[place]),
        mark.pin(the.baubles[place], place, { side = "below" }) })
    colour_pages[#colour_pages + 1] = page(651, { text = say.press_in_order,
        mark.pin(the.colour_buttons[button], place) })
end
colour_pages[#colour_pages + 1] = solution()
room:step(event.colour_drawer_open, { answer = colour_pages })
room:step(event.cocoa_makings_taken)
room:step(event.cocoa_made, { play = { go(680), hold(item.cocoa_makings), tap(the.cup), wait(on_screen(683)) } })
room:step(event.cocoa_taken)
room:step(event.cocoa_given, { play = { go(690), hold(item.cocoa), tap("PinkMouse"), wait(on_screen(690)) },
    hint = { look(600, the.pink_mouse), use(item.cocoa, 690, the.pink_mouse) } })
room:step(event.mix_received, { play = { go(690), hold(), tap("PinkMouse") },
    hint = { take(item.mix, 690, the.pink_mouse) } })
local function ingredient(event_no, thing, last)
    room:step(event_no, { play = { go(670), hold(thing), tap("Bowl"), wait(happened(event_no)),
        last and wait(on_screen(690)) or wait(6) },
        hint = { look(600, the.bowl), use(thing, 670, the.bowl) } })
end
ingredient(event.milk_in, item.milk)
ingredient(event.eggs_in, item.eggs)
ingredient(event.mix_in, item.mix, true)
room:step(event.house_key4_received, { play = { go(690), hold(), tap("PinkMouse") },
    hint = { take(item.house_key4, 690, the.pink_mouse) } })
room:step(event.snowman_pictures_seen)
room:step(event.figure_lock_open)
room:step(event.house_key5_taken)
for i, key in ipairs { item.house_key1, item.house_key2, item.house_key3, item.house_key4 } do
    room:step(event["house" .. i .. "_lit"], { play = { go(850), hold(key), tap("HouseDoor" .. i) } })
end
room:step(event.house5_lit, { play = { go(850), hold(item.house_key5), tap("HouseDoor5"), wait(on_screen(861)) } })
room:step(event.coin_taken)
room:step(event.coin_flipped, { play = zoom(item.coin, { taps = 1 }), hint = inspect(item.coin) })
room:step(event.card_flipped, { play = { go(870), tap("Card1") } })
local suit_numbers = {}
for _, card in ipairs(art.cards) do
    if card[2] then suit_numbers[#suit_numbers + 1] = { card[2], card[1] } end
end
room:step(event.card_lock_open, { answer = { class = "R116Answer76", fields = { m_Paths = paths(the.cards) },
    inspect(item.coin),
    page(870, { text = say.turn_it_over }),
    card { text = say.each_stands_for, mark.legend(suit_numbers) },
    solution() } })
room:step(event.back_in_room, { play = { go(880), tap(the.gate_glass), wait(on_screen(100)) } })
-- The blue mouse takes the coin only awake: a first tap wakes it, and it dozes off again ten seconds later.
room:step(event.coin_given, { play = { go(320), hold(), tap("BlueMouse"), wait(4), hold(item.coin), tap("BlueMouse"),
    wait(happened(event.coin_given)), wait(4) },
    hint = { look(300, the.mouse_seat), tap_on(320, the.mouse_seat), use(item.coin, 320, the.mouse_seat) } })
room:step(event.juice_received, { play = { go(320), hold(), tap("BlueMouse") },
    hint = { take(item.juice, 320, the.mouse_seat) } })
room:step(event.juice_opened, { play = { go(330), zoom(item.juice, { taps = 1 }) }, hint = inspect(item.juice) })
room:step(event.juice_solved, { play = { go(331), hold(item.open_juice), the.juice_lock:play() },
    answer = { class = "R116Answer81", fields = { m_Paths = paths(the.juice_levels) },
        look(330, the.juice_menu, { text = say.note_heights }),
        page(331, { text = say.left_to_right }),
        page(331, { text = say.the_answer }), solution() } })
room:step(event.memo_taken, { play = { wait(no(on_screen(332))), go(333), tap("Memo") } })
room:step(event.memo_read, { play = zoom(item.memo, { taps = 1 }), hint = inspect(item.memo) })
room:step(event.bear_cake_open)
room:step(event.last_key_taken)
room:step(event.door_unlocked)
room:step(0, { play = { go(308), tap("OpenExit") },
    hint = { look(300, the.exit_leaf, { text = say.way_out }) } })
