-- The walkthrough, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local answer = require "answers"

local function garden(thing) return look(610, thing) end

-- A clue that can be read from afar is no condition of its lock. The lock's opening `sees` it instead, so that no hint
-- asks for it afterwards.
room:step(event.shoji_open, { hint = tap_on(600, the.shoji, { text = say.open_this }) })
room:step(event.blue_daruma_open)
room:step(event.blue_daruma_solved, { answer = answer.blue_daruma, hint = { class = "R104Hint1",
    page(715, { text = say.find_the_clue }), garden(the.stones), page(620, { text = say.follow_the_line }) } })
room:step(event.chip1_taken)
room:step(event.chip2_taken, { hint = { garden(the.lantern), take(item.chip2, 650, the.chip2) } })
room:step(event.chip3_taken)
room:step(event.card1_turned,
    { hint = { look(440, the.cards[1]), tap_on(430, the.cards[1], { text = say.turn_it_over }) } })
room:step(event.card2_turned,
    { hint = { way(680), look(680, the.cards[2]), tap_on(681, the.cards[2], { text = say.turn_it_over }) } })
room:step(event.card3_turned,
    { hint = { garden(the.cards[3]), tap_on(641, the.cards[3], { text = say.turn_it_over }) } })
room:step(event.chips_solved, { answer = answer.chips, hint = { way(210),
    page(250, { text = say.note_directions, pose = { [the.cards[4]] = { rot = { 0, 0, 180 } } } }),
    look(210, the.chip_slots[4], { text = say.same_mark }) } })
room:step(event.coins1_taken)
room:step(event.sweets_seen, { play = go(410), hint = { look(100, the.table), look(440, the.sweets), look(410) } })
room:step(event.heights_solved, { answer = answer.heights,
    hint = { way(360), page(360, { text = say.note_colors }), look(410, the.dango_tray, { text = say.count_them }) } })
room:step(event.shuriken_taken)
room:step(event.shuriken_thrown, { hint = { garden(the.board), use(item.shuriken, 625, the.board) } })
room:step(event.letters_solved, { answer = answer.letters, hint = { way(240), page(240, { text = say.find_the_clue }),
    garden(the.board), tap_on(630, the.board, { text = say.note_order }) } })
room:step(event.coins2_taken)
room:step(event.shuriken_case_open,
    { hint = { garden(the.case), tap_on(750, the.case_lid, { text = say.open_this }) } })
room:step(event.dice_solved, { answer = answer.dice, hint = { garden(the.shrine),
    look(760, the.dice_rings, { text = say.note_sizes }), page(752, { text = say.count_them }) } })
room:step(event.window_key_taken, { hint = { garden(the.shrine), take(item.window_key, 762, the.window_key) } })
room:step(event.window_open)
room:step(event.red_leaf_turned,
    { hint = { look(710, the.red_leaf), tap_on(730, the.red_leaf, { text = say.turn_it_over }) } })
room:step(event.yellow_leaf_seen, { play = go(740), hint = { look(710, the.yellow_leaf), look(740) } })
room:step(event.digits_solved, { answer = answer.digits, hint = { page(690, { text = say.note_positions }),
    page(732, { text = say.this_is_a_clue }), page(740, { text = say.this_is_a_clue }) } })
room:step(event.coins3_taken)
room:step(event.red_daruma_open)
room:step(event.red_daruma_solved, { answer = answer.red_daruma, hint = { class = "R104Hint22",
    page(725, { text = say.find_the_clue }), look(300, the.leaf_cupboard),
    page(692, { text = say.look_inside, pose = false }) } })
room:step(event.gourd_taken)
for _, link in ipairs { { event.gourd_opened, item.gourd, item.open_gourd },
    { event.memo_pulled_out, item.open_gourd, item.rolled_memo },
    { event.memo_unfolded, item.rolled_memo, item.memo } } do
    room:step(link[1], { play = zoom(link[2], { taps = 1 }), hint = inspect(link[2], { gives = link[3] }) })
end
room:step(event.dials_solved, { answer = answer.dials,
    hint = { way(230), page(230, { text = say.note_colors }), look(410, the.cakes, { text = say.note_directions }) } })
room:step(event.t_piece_taken)
room:step(event.t_piece_placed)
room:step(event.green_daruma_solved, { answer = answer.green_daruma, hint = { class = "R104Hint32",
    page(345, { text = say.find_the_clue }),
    card { text = say.note_shapes, mark.sign(room:picture(item.t_piece), { size = 340 }) } } })
room:step(event.fan_taken)
room:step(event.scroll_seen, { play = go(340), hint = { look(200, the.scroll), look(340) } })
room:step(event.presses_solved, { answer = answer.presses, hint = { way(350), page(350, { text = say.find_the_clue }),
    card { text = say.note_order, mark.sign(room:picture(item.memo), { size = 480 }) },
    card { text = say.each_stands_for, mark.sign(room:picture(item.bare_fan), { size = 480 }) },
    page(340, { text = say.note_positions }) } })
room:step(event.hook_taken)
room:step(event.cord_taken, { play = zoom(item.fan, { taps = 1 }), hint = inspect(item.fan, { gives = item.cord }) })
room:step(event.cord_tied, { play = zoom(item.hook, { with = item.cord }),
    hint = combine(item.hook, item.cord, { gives = item.hook_and_cord }) })
room:step(event.hook_thrown,
    { hint = { look(100, the.hatch, { text = say.look_up }), use(item.hook_and_cord, 500, the.hatch) } })
room:step(event.ladder_taken)
room:step(event.ladder_placed)
room:step(event.tea_poured)
room:step(event.coin_box_open, { hint = { look(100, the.ladder), look(520, the.coin_box),
    tap_on(550, the.coin_lid, { text = say.open_this }) } })
room:step(event.piles_solved,
    { answer = answer.piles, hint = { use(item.coin_stack, 555, the.piles, { text = say.put_here }),
    page(400, { text = say.each_stands_for }) } })
room:step(event.last_key_taken, { hint = { look(520, the.last_key), take(item.last_key, 557, the.last_key) } })
room:step(event.fusuma_ajar)
room:step(event.last_key_used)
room:step(0, { play = go(115), hint = tap_on(100, the.fusuma, { text = say.way_out }) })
