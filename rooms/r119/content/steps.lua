-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local art = the.art

local function taps(screen, area, done)
    return { go(screen), tap(area), wait(done or 0.4) }
end
local function give(screen, thing, what, area)
    return { go(screen), hold(what), tap(area or thing), wait(0.5) }
end

room:step(event.pudding_clue_seen)
room:step(event.pudding_solved)
room:step(event.cup1_taken)
room:step(event.book_clue_seen)
room:step(event.book_order_solved)
room:step(event.cup2_taken)
for i, lifted in ipairs { event.pot1_lifted, event.pot2_lifted, event.pot3_lifted, event.pot4_lifted } do
    room:step(lifted, { play = taps(121, "Pot" .. i), clue_of = event.pot_letters_solved })
end
room:step(event.pot_letters_solved)
room:step(event.cup3_taken)
room:step(event.cup4_taken)
-- Cups 1, 2 and 4 turned about in the zoom view, then the four stacked from the bottom in their order.
local wanted_turns = { "1", "1", "0", "1" }
local cup_play = {}
for i = 1, 4 do
    cup_play[#cup_play + 1] = unless(stored("R119TurnCoffeeCup", wanted_turns[i], { at = i, default = "0" }),
        { when(has(item["cup" .. i]), { zoom(item["cup" .. i], { taps = 1 }), wait(0.4) }) })
end
cup_play[#cup_play + 1] = go(180)
cup_play[#cup_play + 1] = repeat_until(no(any(placed(item.cup1), placed(item.cup2), placed(item.cup3),
    placed(item.cup4))), { hold(), tap("CupStand") })
for i = 1, 4 do
    cup_play[#cup_play + 1] = when(no(happened(event.cup_stand_solved)),
        { unless(stored("R119TurnCoffeeCup", wanted_turns[i], { at = i, default = "0" }),
            { zoom(item["cup" .. i], { taps = 1 }), wait(0.4), go(180) }),
          hold(item["cup" .. i]), tap("CupStand") })
end
cup_play[#cup_play + 1] = wait(1.5)
-- The answer's pages, counted by its class: the card twice, then for each cup its turn (or none) and its place.
local cup_answer = { class = "R119Answer14", look(180, the.cup_card, { text = say.this_is_a_clue }),
    look(180, the.cup_card, { text = say.note_order }) }
for i = 1, 4 do
    cup_answer[#cup_answer + 1] = art.cup_turns[i] and inspect(item["cup" .. i], { text = say.turn_it_over })
        or look(180, the.cup_card, { text = say.note_order })
    cup_answer[#cup_answer + 1] = look(180, the.cup_stand, { text = say.put_here })
end
room:step(event.cup_stand_solved, { play = cup_play, answer = cup_answer,
    hint = { class = "R119Hint14", look(100, the.cup_card, { text = say.this_is_a_clue }),
        look(180, the.cup_card, { text = say.arrange_like_this }) } })
room:step(event.knife_taken)
room:step(event.rope_cut, { play = { when(no(happened(event.knife_unfolded)),
    { zoom(item.key_knife, { taps = 1 }), wait(0.6) }), go(330), hold(item.key_knife), tap("Rope"), wait(0.3) },
    hint = { look(300, the.rope, { text = say.look_here }), inspect(item.key_knife, { text = say.tap_item }) },
    answer = { inspect(item.key_knife, { text = say.tap_item }),
        use(item.key_knife, 330, the.rope, { text = say.use_here }) } })
room:step(event.loft_ladder_down, { answer = { tap_on(332, the.loft_ladder_node, { text = say.tap_here }) } })
room:step(event.climbed_up, { play = { go(333), tap("ClimbUp"), wait(on_screen(500)) },
    answer = { tap_on(333, the.loft_ladder_node, { text = say.tap_here }) } })
room:step(event.skylight_open, { play = { go(510), hold(item.key_knife), tap("Keyhole"), wait(on_screen(512)) } })
room:step(event.marble_taken, { play = { go(610), tap("Cushion"), wait(0.4), tap("Cushion"), wait(on_screen(612)),
    tap(the.marble) } })
room:step(event.marble_flicked, { play = { go(630), hold(item.marble), tap(the.blue), wait(on_screen(532)) } })
room:step(event.rooftop_box_solved, { answer = { class = "R119Answer23", look(532), look(640), look(640), look(640),
    look(640) }, play = (function()
    local actions = { go(640) }
    local answer = art.box_answer:gsub(" ", "")
    for i = 1, 25 do
        actions[#actions + 1] = tap_until("BoxButton" .. i, entry(i, tonumber(answer:sub(i, i))))
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(642))
    return actions
end)() })
room:step(event.spanner_taken)
room:step(event.bolt_l_removed, { play = give(620, nil, item.spanner, "Bolt1") })
room:step(event.bolt_r_removed, { play = { go(620), hold(item.spanner), tap("Bolt2"), wait(on_screen(625)) } })
room:step(event.ladder_taken)
room:step(event.ladder_placed)
room:step(event.climbed_down, { play = { go(521), tap("ClimbDown"), wait(on_screen(700)) } })
-- The figure, its key and its run on the table only show the clock box's order.
room:step(event.figure_taken, { clue_of = event.clock_buttons_solved })
for _, g in ipairs { { event.books_lu_moved, "LU" }, { event.books_ld_moved, "LD" }, { event.books_ru_moved, "RU" },
    { event.books_rd_moved, "RD" } } do
    room:step(g[1], { play = taps(720, "Books" .. g[2]) })
end
room:step(event.roman_wheels_solved, { answer = { class = "R119Answer33", look(720), look(730) } })
room:step(event.wind_up_key_taken, { clue_of = event.clock_buttons_solved })
room:step(event.figure_combined, { play = { zoom(item.mouse_figure, { with = item.wind_up_key, taps = 2 }),
    wait(0.5) }, clue_of = event.clock_buttons_solved })
room:step(event.tin_mouse_placed, { clue_of = event.clock_buttons_solved })
room:step(event.tin_mouse_walked, { play = { go(783) }, clue_of = event.clock_buttons_solved })
room:step(event.clock_buttons_solved)
room:step(event.brush_taken)
room:step(event.treasure_box_taken)
room:step(event.train_hatch_open, { play = { go(740), tap("TrainHatch"), wait(on_screen(742)) } })
room:step(event.box_key_taken)
room:step(event.treasure_box_opened, { play = { zoom(item.treasure_box, { with = item.box_key, taps = 1 }),
    wait(2.5) } })
-- A box that was unlocked and left before its lid was up opens again at a tap, without its key.
room:step(event.rainbow_paint_taken_out, { play = { when(has(item.treasure_box), { zoom(item.treasure_box,
    { taps = 1 }),
    wait(2.5) }), zoom(item.open_treasure_box, { taps = 1 }), wait(0.5) } })
-- The painter is shown the brush once her paint is in hand too, so that her hint never comes before the paint's.
room:step(event.brush_given, { play = give(540, the.pink, item.brush, "PinkMouse"),
    hint = { class = "R119Hint40", look(600, the.pink), usual() } })
room:step(event.rainbow_paint_given, { play = { go(540), hold(item.rainbow_paint), tap("PinkMouse"),
    wait(on_screen(550)) }, hint = { class = "R119Hint44", look(600, the.pink), usual() } })
room:step(event.candle1_taken)
room:step(event.cloud_word_solved)
room:step(event.candle2_taken)
room:step(event.candle3_taken)
room:step(event.candle_slot0_set, { play = give(950, nil, item.candle1, "CandleShelf") })
room:step(event.candle_slot2_set, { play = give(950, nil, item.candle2, "CandleShelf") })
room:step(event.candle_slot3_set, { play = { go(950), hold(item.candle3), tap("CandleShelf"),
    wait(on_screen(952)) } })
room:step(event.candle_order_solved, { answer = { class = "R119Answer54", look(950), look(952) } })
room:step(event.torch_taken)
room:step(event.torch_lit, { play = { zoom(item.torch, { taps = 1 }), wait(0.5) } })
room:step(event.candles_lit, { play = { go(905), hold(item.lit_torch), tap("LightCandles"), wait(6.5) } })
room:step(event.flame_heights_seen, { play = { go(900), go(906) } })
room:step(event.candle_heights_solved, { answer = { class = "R119Answer58", look(906), look(906), look(960) } })
room:step(event.door_key_taken)
room:step(event.door_unlocked, { play = { go(941), hold(item.door_key), tap("SecondDoor"), wait(on_screen(943)) } })
-- The key lock: the code of the variant drawn, after the place that its picture points to.
local key_play = { go(130) }
local clue_screens = { 711, 713, 715 }
for v = 1, 3 do
    local code, enter = art.key_codes[v], {}
    for i = 1, 3 do
        enter[i] = tap_until(the.key_lock:button(i), entry(i, tonumber(code:sub(i, i))))
    end
    key_play[#key_play + 1] = when(stored("R119KeyNazo", v - 1), {
        unless(happened(event["key_clue" .. (v - 1) .. "_seen"]), { go(clue_screens[v]) }),
        go(130), enter, the.key_lock:press_ok(), wait(on_screen(131)) })
end
room:step(event.key_lock_solved, { play = key_play,
    hint = { class = "R119Hint64", look(400, the.key_pointer), look(130, the.key_pointer), look(130), look(711) },
    answer = { class = "R119Answer64",
        look(130, the.key_pointer), look(711), look(130), look(131),
        look(130, the.key_pointer), look(713), look(130), look(131),
        look(130, the.key_pointer), look(715), look(130), look(131) } })
for v = 1, 3 do
    room:hint(event["key_clue" .. (v - 1) .. "_seen"], { hint = { look(130, the.key_pointer), look(clue_screens[v]) } })
end
room:step(event.balloon_paint_taken)
room:step(event.balloon_paint_given, { play = { go(540), hold(item.balloon_paint), tap("PinkMouse"),
    wait(on_screen(561)) }, hint = { class = "R119Hint66", look(600, the.pink), usual() } })
room:step(event.balloon_boarded, { play = { go(561), tap("Balloon"), wait(1) } })
room:step(0, { play = { go(561), tap("Balloon"), wait(on_screen(0)) } })
