local _ENV = require "kit.room.words"
local answers = require "riddles"
local codes = require "codes"

room:step(event.wall_box_open, { answer = answers.windows,
    hint = { look(220, the.wall_box, { text = say.find_the_clue }), way(410),
        look(410, nil, { text = say.look_closely }) } })
room:step(event.hammer_taken)
local strike = { go(660), hold(item.hammer), tap "KagamiButton" }
room:step(event.mirror_cracked, { play = strike,
    hint = { class = "R103Hint46", look(600, the.mirror_frame), tap_on(600, the.mirror_frame),
        look(660, nil, { text = say.look_closely }) },
    answer = { class = "R103Answer46", use(item.hammer, 660, the.mirror_frame) } })
room:step(event.mirror_broken,
    { play = strike, hint = use(item.hammer, 660, the.mirror_frame, { text = say.tap_again }) })
room:step(event.bed_open, { answer = answers.candles,
    hint = { way(610), look(610, the.bed_lock.model, { text = say.find_the_clue }),
        look(660, the.mirror_frame, { text = say.look_behind }) } })

room:step(event.pumpkin_box_open, { play = go(323), hint = { way(320), tap_on(320, the.clasp) } })
room:step(event.clock_set, { answer = answers.clock,
    play = { go(121), tap_until("HariSButton", entry(1, codes.clock.answer[1])),
        tap_until("HariLButton", entry(2, codes.clock.answer[2])), tap "OKButton" },
    hint = { look(323, the.sweet_lid, { text = say.this_is_a_clue }), look(100, the.clock),
        look(121, nil, { text = say.use_the_clue }) } })

room:step(event.garland_seen, { play = go(620), hint = { way(620), look(620, nil, { text = say.note_letters }) } })
room:step(event.memo_taken, { hint = { class = "R103Hint11", look(200, the.seat), tap_on(210, the.cushion),
    take(item.folded_memo, 211, the.memo, { pose = false, assume = the.cushion_lifted }) } })
room:step(event.memo_opened, { play = zoom(item.folded_memo, { taps = 1 }),
    hint = inspect(item.folded_memo, { gives = item.open_memo }) })
room:step(event.fridge_unlocked, { answer = answers.letters,
    hint = { page(620, { text = say.compare_these,
        mark.sign(room:picture(item.open_memo), { at = { 0, -170 }, size = 360 }) }),
        way(310), look(310, nil, { text = say.use_the_clue }) } })
room:step(event.milk_taken, { hint = { class = "R103Hint14", look(300, the.fridge), tap_on(300, the.fridge),
    take(item.corked_milk, 311, the.milk, { pose = false, assume = the.fridge_opened }) } })
room:step(event.milk_uncorked, { play = zoom(item.corked_milk, { taps = 1 }),
    hint = inspect(item.corked_milk, { gives = item.open_milk }) })
room:step(event.milk_given, { play = { go(730), hold(item.open_milk), tap "DrinkButton" },
    hint = { look(700, the.kid), use(item.open_milk, 730, the.kid, { text = say.give_this }) } })

room:step(event.present_open, { answer = answers.ribbon,
    hint = { way(690), look(690, the.hat_marks, { text = say.same_mark }),
        look(736, nil, { text = say.note_colors }) } })
room:step(event.cup1_taken)
-- The drawer's lock asks for this hint even while the present is shut, so it must not give the dance away.
room:step(event.owl_seen, { play = go(694), hint = { look(680, the.drawer_lock.model, { text = say.find_the_clue }),
    look(600, { the.present_box, the.ribbon }, { text = say.look_closely }) } })
room:step(event.drawer_open, { answer = answers.owl,
    hint = { look(694, nil, { text = say.note_directions, send = the.wind_owl }), look(650, the.drawer),
        look(680, nil, { text = say.use_the_clue }) } })

room:step(event.cat_taken)
room:step(event.cat_placed)
room:step(event.cats_turned, { answer = answers.cats,
    hint = { look(111, the.cats, { text = say.note_colors }), options.times(3, function(i)
        return look(({ 400, 200, 300 })[i], the.portraits[i], { text = say.note_directions })
    end) } })
room:step(event.chest_key_taken)
room:step(event.chest_open)

room:step(event.pumpkins_taken)
room:step(event.pumpkins_placed, { play = the.place_pumpkins, answer = answers.pumpkins,
    hint = { look(434, nil, { text = say.follow_the_line }), look(700, the.rack_case),
        page(720, { text = say.same_mark, options.times(4, function(i) return mark.ring(the.cubbies[i]) end) }) } })
room:step(event.cup2_taken)
room:step(event.cups_placed, { play = the.place_cups, answer = answers.cups,
    hint = { look(300, the.cup_stand), look(330, the.saucers, { text = say.note_shapes }) } })

room:step(event.panel_key_taken)
room:step(event.panel_open)
room:step(event.panel_solved, { play = the.fill_grid, answer = answers.grid,
    hint = { look(700, the.panel_case), card { text = answers.RULE,
        node { name = "Rules", at = { 0, 30 }, scale = 0.8, the.rules() } } } })
room:step(event.exit_key_taken)
room:step(event.exit_unlocked)
room:step(0, { play = go(142), hint = tap_on(100, the.door, { text = say.way_out }) })
