-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

room:step(event.cards_seen)
room:step(event.card_box_open, { answer = the.answers[event.card_box_open] })
room:step(event.storybook_taken)
room:step(event.macaron_menu_seen)
room:step(event.macaron_box_open, { answer = the.answers[event.macaron_box_open] })
room:step(event.bookmark_taken)
room:step(event.bookmark_turned, { play = zoom(item.bookmark, { taps = 1 }) })
room:step(event.cookie_box_open)
room:step(event.book_opened, { play = zoom(item.storybook, { taps = 1 }) })
room:step(event.cookie_buttons_solved, { play = { go(610),
    unless(entry(1, 0), { tap("OKButton") }),
    tap("Cookie3"), tap("Cookie8"), tap("Cookie4"), tap("Cookie1"), tap("Cookie6"), tap("OKButton") },
    answer = the.answers[event.cookie_buttons_solved] })
room:step(event.box_taken)
room:step(event.page_turned, { play = zoom(item.storybook, { taps = 2 }) })
room:step(event.heart_mat_turned_up)
room:step(event.bottle_clue_seen, { hint = the.hints[event.bottle_clue_seen] })
room:step(event.bottles_solved, { play = { go(230), swap_into({ "Bottle1", "Bottle2", "Bottle3", "Bottle4", "Bottle5" },
    { 2, 3, 0, 4, 1 }), tap("OKButton") }, answer = the.answers[event.bottles_solved] })
room:step(event.frame_taken)
-- A frame hung on the nail before it was made big comes down again first.
room:step(event.frame_big, { play = { go(550), hold(), tap("R111ShikakeNekoScreen"), go(240), hold(item.frame),
    tap("BigMushroom"), wait(4) },
    hint = the.hints[event.frame_big] })
room:step(event.cat_in_frame, { play = { go(550), hold(item.frame), tap("R111ShikakeNekoScreen") } })
room:step(event.winks_seen, { play = { go(550), hold(), tap("R111ShikakeNekoScreen"), wait(11) } })
room:step(event.wink_lock_solved, { answer = the.answers[event.wink_lock_solved] })
room:step(event.box_key_taken)
room:step(event.box_big, { play = { go(240), hold(item.box), tap("BigMushroom"), wait(4)  },
    hint = the.hints[event.box_big] })
room:step(event.box_opened, { play = { zoom(item.box, { with = item.box_key, taps = 1 }), wait(6) } })
room:step(event.trumpet_taken, { play = zoom(item.opened_box, { taps = 1 }) })
room:step(event.trumpet_small, { play = { go(240), hold(item.trumpet), tap("SmallMushroom"), wait(4)  },
    hint = the.hints[event.trumpet_small] })
room:step(event.trumpet_given, { play = { go(700), hold(item.trumpet), tap("R111ShikakeUsagiScreen") } })
room:step(event.flags_seen)
room:step(event.page_seen, { play = zoom(item.storybook, { taps = 2 }) })
room:step(event.flag_lock_solved, { answer = the.answers[event.flag_lock_solved] })
room:step(event.pot_taken)
room:step(event.tea_poured)
room:step(event.tea_cup_clue_read)
room:step(event.soldiers_came, { answer = the.answers[event.soldiers_came] })
room:step(event.queen_showed_spades, { play = { go(540), wait(11) } })
-- Soldiers knocked over before, in some other order, are first made to stand again: standing ones are knocked until
-- the row is full and all rise.
local knock = { go(540), wait(1) }
for i = 1, 12 do
    knock[#knock + 1] = when(no(entry(1, 0)), { tap("Soldier" .. i), wait(0.5) })
end
for _, number in ipairs(the.art.soldier_answer) do
    knock[#knock + 1] = tap("Soldier" .. number)
end
knock[#knock + 1] = wait(2)
room:step(event.soldiers_solved, { play = knock, answer = the.answers[event.soldiers_solved] })
room:step(event.last_key_taken)
room:step(event.key_small, { play = { go(240), hold(item.last_key), tap("SmallMushroom"), wait(4)  },
    hint = the.hints[event.key_small] })
room:step(event.last_key_used, { play = { zoom(item.storybook, { with = item.last_key, taps = 3 }), wait(9) },
    hint = the.hints[event.last_key_used] })
room:step(0, { play = { zoom(item.storybook, { taps = 3 }), wait(4) } })
