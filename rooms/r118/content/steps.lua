-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local art = the.art

-- Taps an area of the screen's own unit until its entry reads `value`.
local function set_entry(area, i, value) return tap_until(area, entry(i, value)) end

room:step(event.lantern_clue_seen)
room:step(event.lantern_buttons_solved)
room:step(event.crank_handle_taken)
room:step(event.crank_handle_set)
room:step(event.crank_turned, { play = { go(406), wait(on_screen(350)) } })
room:step(event.castella_clue_seen)
room:step(event.castella_buttons_solved)
room:step(event.piece1_taken)
-- The first step in the loft: the hint shows the way up before the dice.
room:step(event.dice_dropped, { play = { go(855), tap("DiceShelf"), wait(1.5) },
    hint = { look(350, the.climb_area, { text = say.tap_here }),
        look(855, the.dice_shelf_area, { text = say.tap_here }) } })
-- The digits are the faces of the dice that lie uppermost, each die by its colour.
room:step(event.three_digits_solved, { hint = { look(855, the.three_box), page(857, { text = say.this_is_a_clue }),
    page(855, { text = say.same_mark }) } })
room:step(event.mallet_taken)
local monaka = { event.monaka1_open, event.monaka2_open, event.monaka3_open, event.monaka4_open, event.monaka5_open }
for i, open in ipairs(monaka) do
    room:step(open, { play = { go(230), hold(item.mallet), tap("Monaka" .. i), wait(0.5) },
        hint = use(item.mallet, 230, the.monaka_shells[i]) })
end
-- The drums turn to their sweets one at a time, each after the slip of its monaka.
room:step(event.drawer_dials_solved, { answer = (function()
    local answer = { class = "R118Answer17", solution = false, page(220, { text = say.find_the_clue }) }
    for drum = 1, 4 do
        answer[#answer + 1] = page(230, { text = drum == 1 and say.count_them or say.same_mark })
        if drum > 1 then answer[#answer + 1] = page(230, { text = say.note_positions }) end
        answer[#answer + 1] = page(220, { text = drum == 4 and say.the_answer or say.match_this })
    end
    return answer
end)() })
room:step(event.piece2_taken)
room:step(event.five_digits_solved, { hint = { look(100, the.digit_box), page(857, { text = say.this_is_a_clue }),
    page(150, { text = say.same_mark }) } })
room:step(event.memo_left_taken)
room:step(event.memo_right_taken)
room:step(event.memo_opened, { play = zoom(item.memo_right, { taps = 1 }) })
room:step(event.memo_hung, { play = { when(no(has(item.memo_whole)), { zoom(item.memo_left,
    { with = item.memo_right_open, taps = 1 }) }), go(245), hold(item.memo_whole), tap(the.memo_frame) } })
room:step(event.bookshelf_solved)
room:step(event.piece3_taken)
room:step(event.counter_clue_seen)
room:step(event.counter_panel_solved, { play = (function()
    local actions = { go(180) }
    local answer = { 2, 2, 2, 1, 1, 1, 0, 0, 0, 4, 4, 4 }
    for i = 1, 12 do
        actions[#actions + 1] = set_entry("Tile" .. i, i, answer[i])
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(181))
    return actions
end)() })
room:step(event.piece4_taken)
room:step(event.rack_door_clue_seen)
room:step(event.rack_door_solved, { answer = { class = "R118Answer29", page(830, { text = say.note_colors }),
    page(321, { text = say.the_answer }) } })
room:step(event.bird_key_taken)
room:step(event.bird_key_used, { play = { go(810), hold(item.bird_key), tap(the.bird_door),
    wait(on_screen(815)) } })
room:step(event.birds_arrived)
-- The birds on the perch, left to right, stand high or low as the slides of the box must.
room:step(event.bird_box_solved, { hint = { look(821, the.bird_box), look(800, the.perch_at,
    { text = say.this_is_a_clue }) }, answer = { class = "R118Answer34", look(800, the.perch_at,
    { text = say.note_positions }), page(821, { text = say.the_answer }) }, play = (function()
    local actions = { go(821) }
    local up = { 0, 1, 0, 0, 1 }
    for i = 1, 5 do
        actions[#actions + 1] = set_entry("Slide" .. i, i, up[i])
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(822))
    return actions
end)() })
room:step(event.pentagon_parts_taken)
room:step(event.pentagon_parts_set, { play = { go(550), hold(item.pentagon_parts), tap(the.pentagon_socket),
    wait(on_screen(555)) }, hint = { look(500) }, answer = { look(500) } })
room:step(event.stairs_clue_seen)
room:step(event.stairs_panel_solved, { play = (function()
    local on = {}
    for _, mark in ipairs(art.stairs_marks) do
        on[mark] = true
    end
    local actions = { go(380) }
    for i = 1, 36 do
        actions[#actions + 1] = set_entry("Mark" .. i, i, on[i] and 1 or 0)
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(106))
    return actions
end)() })
room:step(event.bookmark_taken)
room:step(event.bookmark_turned, { play = { zoom(item.bookmark, { taps = 1 }), wait(0.5) } })
room:step(event.pentagon_solved, { hint = { look(500) }, answer = { look(500) } })
room:step(event.jigsaw_key_taken, { hint = { look(500) }, answer = { look(500) } })
local pieces = { item.piece1, item.piece2, item.piece3, item.piece4 }
for i, set in ipairs { event.piece1_set, event.piece2_set, event.piece3_set, event.piece4_set } do
    room:step(set, { play = { go(510), hold(pieces[i]), tap("Piece" .. i) } })
end
room:step(event.jigsaw_key_placed, { play = { go(516), hold(item.jigsaw_key), tap(the.cylinder),
    wait(on_screen(517)) } })
room:step(event.hourglass_turned, { play = { go(530), tap("Hourglass"), wait(2) } })
-- The hourglass's foot, seen when it stands on its head, then the five turns of the cylinder.
room:step(event.jigsaw_opened, { answer = { class = "R118Answer50", page(530, { text = say.find_the_clue }),
    page(530, { text = say.turn_it_over }), page(530, { text = say.note_directions }),
    page(517, { text = say.enter_this }), page(517, { text = say.note_directions }),
    page(517, { text = say.note_directions }), page(517, { text = say.note_directions }),
    page(517, { text = say.note_directions }),
    page(517, { text = say.the_answer }) }, play = (function()
    local actions = { go(517), revisit() }
    for _, turn in ipairs(art.cylinder_turns) do
        actions[#actions + 1] = tap(turn == "R" and "RightButton" or "LeftButton")
        actions[#actions + 1] = wait(0.3)
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(525))
    return actions
end)() })
room:step(event.hint_star_shown, { play = { go(525), tap(the.star_switch), wait(on_screen(526)) } })
-- Pages that show the wall show the star on it, and put it back as it was.
local STAR = { on_start = send "DispHintStarForHint", on_close = send "ModosuHintStarForHint" }
room:step(event.star_clue_seen, { play = { go(526) }, hint = { on_start = STAR.on_start, on_close = STAR.on_close,
    look(500, the.star), page(526, { text = say.this_is_a_clue }) } })
room:step(event.heart_key_taken)
room:step(event.heart_key_used)
-- Each dial after its face on the star; the last page shows all six set.
room:step(event.shape_dials_solved, { answer = (function()
    local answer = { class = "R118Answer53", solution = false, on_start = send "DispHintStarForHint",
        on_close = send "ModosuHintStarForHint", page(526, { text = say.find_the_clue }) }
    for dial = 1, 6 do
        answer[#answer + 1] = page(526, { text = say.note_directions })
        answer[#answer + 1] = page(161, { text = dial == 6 and say.the_answer or say.match_this })
    end
    return answer
end)(), play = (function()
    local actions = { go(161) }
    for i, steps in ipairs(art.shape_dial_answer) do
        actions[#actions + 1] = set_entry("Dial" .. i, i, steps)
    end
    actions[#actions + 1] = tap("OKButton")
    actions[#actions + 1] = wait(on_screen(168))
    return actions
end)() })
room:step(event.last_key_taken)
room:step(event.last_key_used)
room:step(0, { play = { go(565), wait(on_screen(566)) }, hint = { look(100, the.door, { text = say.way_out }) } })
