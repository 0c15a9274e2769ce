-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local codes = the.codes

local function figurine(i) return item["figurine" .. i] end
local POS, BEAKS = "R120ToriPos", "R120ToriKuchibashi"
local function at(key, i, value, default) return stored(key, value, { at = i, width = 1, default = default }) end

-- The lamps only take their order once the chart has been seen; the cushion's flags are seen on the way to it.
room:step(event.lights_solved, { play = { go(121), go(120), the.light_lock:play() } })
room:step(event.cushion_solved, { play = { go(210), the.cushion_lock:play() } })
room:step(event.key_taken)
-- The chairs' answer shows them turned as the picture has them, on every page.
room:step(event.chairs_solved, { answer = { class = "R120Answer7", solution = false,
    page(115, { text = say.note_directions }), page(110, { text = say.match_this }),
    page(110, { text = say.the_answer }) } })
room:step(event.chocolates_solved)
room:step(event.hull_taken)
room:step(event.menu_clue_seen)
room:step(event.menu_clue2_seen)
room:step(event.menu_solved)
room:step(event.figurine0_taken)
room:step(event.reacher_taken)
room:step(event.figurine1_fetched, { play = { go(150), hold(item.reacher), tap(the.figurine1), wait(5) } })
room:step(event.figurine2_fetched, { play = { go(630), hold(item.reacher), tap(the.figurine2), wait(5) } })
room:step(event.figurine3_fetched, { play = { go(250), hold(item.reacher), tap(the.figurine3), wait(5) } })
room:step(event.coaster_lifted, { hint = { class = "R120Hint19",
    look(130, the.bird_board, { text = say.find_the_clue }), look(113, the.ladder), look(200, the.cup_table),
    page(230, { text = say.look_under }), page(231, { text = say.this_is_a_clue }) } })

-- Every figurine off the board, each beak turned as the coaster shows, then each on the place of its own number.
-- The answer sets the figurines on one by one, between looks at the coaster.
local board_answer = { class = "R120Answer19", solution = false }
for n, view in ipairs({ 231, 231, 130, 130, 130, 130, 231, 231, 130, 130, 231, 130, 130 }) do
    board_answer[n] = page(view, { text = (view == 231 and say.remember_this) or (n == 13 and say.the_answer)
        or say.arrange_like_this })
end
room:step(event.bird_board_solved, { answer = board_answer, play = (function()
    local actions = { go(130) }
    for i = 1, 4 do
        actions[#actions + 1] = unless(at(POS, i, "9", "9999"), { tap("Place" .. i) })
    end
    for i = 1, 4 do
        local wanted = codes.beaks[i] and "1" or "0"
        actions[#actions + 1] = hold(figurine(i - 1))
        actions[#actions + 1] = tap("Place" .. i)
        actions[#actions + 1] = unless(at(BEAKS, i, wanted, "1000"), { tap("Turn" .. i) })
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(132))
    return actions
end)() })
room:step(event.ship_top_taken)
room:step(event.tea_clue_seen)
room:step(event.tea_solved)
room:step(event.wipes_taken)
-- The dirt is wiped on the risen shelf's top, not on the tray that raised it.
local LIFT_UP = { [the.pot_lift] = { at = { 0, 5.212, 0 } } }
room:step(event.dirt_wiped, { hint = { look(800, the.dirt, { pose = LIFT_UP }), use(item.wipes, 870, the.dirt) } })
room:step(event.cake_clue1_seen)
room:step(event.cake_clue2_seen)
room:step(event.cake_clue3_seen)
room:step(event.cake_clue4_seen)
-- The cake's wheels each take the number of strawberries in the frame of their colour; the lift decides from where
-- the red frame is seen.
room:step(event.cake_solved, {
    hint = { class = "R120Hint26", look(860, the.cake, { text = say.note_colors }), look(800, the.yellow_frame),
        look(800, the.green_frame), look(800, the.blue_frame), page(851, { text = say.count_them }),
        page(852, { text = say.count_them }), page(870, { text = say.look_closely }) },
    answer = { class = "R120Answer26", page(860, { text = say.note_colors }),
        page(851, { text = say.count_them }), page(852, { text = say.count_them }),
        page(853, { text = say.count_them }),
        page(840, { text = say.same_mark }), page(841, { text = say.same_mark }), page(842, { text = say.same_mark }),
        page(843, { text = say.same_mark }), page(844, { text = say.left_to_right }) } })
room:step(event.memo_half_taken)
room:step(event.memo_half2_taken)
room:step(event.safe_clue_seen)
room:step(event.cup_lifted)
room:step(event.safe_clue2_seen)
room:step(event.card_lifted)
-- The five stickers, each found where a thing is lifted or looked at closely, give the turns in the order of their
-- dots; the memo's halves together make the fifth.
local SAFE_PAGES = { { 140, say.find_the_clue }, { 340, say.this_is_a_clue }, { 355, say.this_is_a_clue },
    { 330, say.look_under }, { 330, say.this_is_a_clue }, { 330, say.remember_this }, { 320, say.look_under },
    { 320, say.this_is_a_clue }, { 140, say.note_order } }
local safe_hint = { class = "R120Hint33" }
for i, p in ipairs(SAFE_PAGES) do safe_hint[i] = page(p[1], { text = p[2] }) end
local SAFE_ANSWER = { { 140, say.find_the_clue }, { 340, say.this_is_a_clue }, { 355, say.this_is_a_clue },
    { 330, say.look_under }, { 330, say.this_is_a_clue }, { 330, say.remember_this }, { 340, say.note_order },
    { 355, say.note_order }, { 330, say.note_order }, { 320, say.note_order }, { 320, say.look_under },
    { 320, say.this_is_a_clue }, { 320, say.remember_this }, { 140, say.note_directions },
    { 140, say.note_directions }, { 140, say.note_directions }, { 140, say.note_directions },
    { 140, say.the_answer } }
local safe_answer = { class = "R120Answer33" }
for i, p in ipairs(SAFE_ANSWER) do safe_answer[i] = page(p[1], { text = p[2] }) end
room:step(event.safe_opened, { hint = safe_hint, answer = safe_answer })
room:step(event.paddle_taken)
room:step(event.drawbridge_down, { play = { go(240), tap(the.winch), wait(on_screen(100)) } })
room:step(event.poster_solved)
room:step(event.rudder_taken)

-- Each part goes onto the hull, or onto the model once the hull has its first part.
local function attach(part)
    return { when(has(item.hull), { zoom(item.hull, { with = part, taps = 1 }) }),
        unless(has(item.hull), { zoom(item.ship_model, { with = part, taps = 1 }) }) }
end
room:step(event.top_attached, { play = attach(item.ship_top) })
room:step(event.paddle_attached, { play = attach(item.paddle) })
room:step(event.rudder_attached, { play = attach(item.rudder) })
room:step(event.key_used)
room:step(event.ship_on_stand, { play = { go(356), hold(item.ship_model), tap(the.plate), wait(on_screen(358)) } })
room:step(event.ticket_taken, { play = { go(358), tap(the.ticket) } })
room:step(event.gate_opened, { play = { go(610), hold(item.ticket), tap(the.gate_slot), wait(on_screen(617)) } })
room:step(event.boarded, { play = { go(617), tap(the.ship) } })
room:step(0, { play = { go(617), tap(the.ship) } })
