-- The walkthrough in the order of play, which is the hint order, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local function trade() return { go(610), tap(the.mouse) } end
local function box1_code()
    return { zoom(item.box1, { taps = 1 }),
        options.map(riddles.box1, function(b) return tap("NazoBox1Button" .. b) end), tap("NazoBox1OK") }
end

room:step(event.box1_given, { play = trade(), hint = tap_on(610, the.mouse, { text = say.tap_here }) })
room:step(event.box1_open, { play = box1_code(),
    hint = { look(610, the.mouse, { text = say.look_closely }),
        card { text = say.note_colors, mark.sign(riddles.box1_balloon, { size = 480 }) }, inspect(item.box1) },
    answer = { card { text = say.press_in_order, mark.sign(riddles.box1_balloon, { size = 480, at = { 0, 160 } }),
        mark.row(options.map(riddles.box1, function(b) return riddles.box1_colors[b] end), { numbered = true }) } } })
room:step(event.donut_taken, { play = { when(has(item.box1), zoom(item.box1)), zoom(item.open_box1, { taps = 1 }) },
    hint = inspect(item.open_box1,
    { gives = item.donut }) })
room:step(event.donut_given, { play = { go(610), hold(item.donut), tap(the.mouse) },
    hint = use(item.donut, 610, the.mouse, { text = say.give_this }) })
room:step(event.box2_given, { play = trade(), hint = tap_on(610, the.mouse, { text = say.tap_again }) })
room:step(event.heart_taken, { play = { go(620), tap(the.cushions), tap(the.cushions), tap(the.heart) },
    hint = { on_start = send(the.cushion_mech, "BackUpPosCusionForHint"),
        on_close = send(the.cushion_mech, "ModosuCusionForHint"), look(600, the.armchair),
        tap_on(620, the.cushions, { text = say.look_under }),
        look(620, the.heart, { text = say.take_this, send = { send(the.cushion_mech, "MotiageruCusion1ForHint"),
            send(the.cushion_mech, "MotiageruCusion2ForHint") } }) } })
room:step(event.heart_set, { play = { zoom(item.box2, { with = item.heart, taps = 1 }), tap("NazoBox2Heart") },
    hint = combine(item.box2, item.heart, { gives = item.open_box2 }) })
room:step(event.cheese_taken, { play = { when(has(item.box2), zoom(item.box2)), zoom(item.open_box2,
    { taps = 1 }) }, hint = inspect(item.open_box2,
    { gives = item.cheese }) })
room:step(event.cheese_given, { play = { go(610), hold(item.cheese), tap(the.mouse) },
    hint = use(item.cheese, 610, the.mouse, { text = say.give_this }) })
room:step(event.mini_crank_given, { play = trade(), hint = tap_on(610, the.mouse, { text = say.tap_again }) })
room:step(event.gate_raised, { play = { go(311), hold(item.mini_crank), tap(the.mini_crank),
    wait(happened(event.gate_raised)),
    wait(on_screen(310)) }, hint = use(item.mini_crank, 311, the.mini_crank) })
room:step(event.curtain_open)
room:step(event.cactus_solved, { hint = { look(210, the.cacti, { text = say.note_heights }), look(211) } })
room:step(event.memo_taken)
room:step(event.memo_opened, { play = zoom(item.memo, { taps = 1 }), hint = inspect(item.memo,
    { gives = item.open_memo }) })
room:step(event.globe_solved, { answer = { class = "R107Answer16", solution = false,
    options.map(riddles.globe_turns, function(turn, i)
        return page(320, { text = i == 1 and say.use_the_clue or say.the_answer, mark.sign(turn, { size = 170,
            at = { 60, -120 } }), mark.sign(tostring(i), { size = 70, at = { -110, -120 } }) })
    end) },
    hint = { card { text = say.use_the_clue, mark.sign(room:picture(item.open_memo),
    { size = 400 }) }, look(320, the.globe_arrow, { text = say.note_directions }) } })
room:step(event.map_solved, { hint = { look(321, the.map_places, { text = say.follow_the_line }) },
    answer = { solution = false, page(330, { text = say.small_to_large, mark.path(the.map_places) }) } })
room:step(event.crank_taken)
room:step(event.stairs_down, { play = { go(300), hold(item.crank), tap(the.big_crank), wait(on_screen(301)) },
    hint = use(item.crank, 300, the.big_crank) })
room:step(event.notebook_read, { play = { go(250), tap("NoteBookOnShelf"), tap("NoteBookInHand") },
    hint = { look(301, the.stairs, { text = say.look_up }), tap_on(250, the.notebook, { text = say.read_this }) } })
room:step(event.page_taken)
room:step(event.page_set, { play = { go(250), when(can_tap("NoteBookOnShelf"), { tap("NoteBookOnShelf"),
    tap("NoteBookInHand") }),
    hold(item.loose_page), tap("NoteBookInHand") }, hint = { tap_on(250, the.notebook, { text = say.open_this }),
    use(item.loose_page, 250, the.notebook, { text = say.put_here }) } })
room:step(event.books_solved, { hint = { card { text = say.arrange_like_this, mark.sign(riddles.books_page,
    { size = 300 }) }, look(260) } })
room:step(event.gear1_taken)
room:step(event.book_taken)
room:step(event.book_key_open, { play = zoom(item.book, { taps = 2 }), hint = inspect(item.book,
    { gives = item.key_book }) })
room:step(event.shelf_open, { play = { go(120), hold(item.key_book), tap(the.shelf_gap), wait(on_screen(700)) },
    hint = use(item.key_book, 120, the.shelf_gap, { text = say.put_here }) })
room:step(event.gear_dial_solved, { hint = { look(700, the.gear_clue, { text = say.find_the_clue }),
    look(720, the.gear_plate, { text = say.match_this }) },
    answer = { solution = false, on_start = send(the.kakushi, "BackUpHagurumaRotateForHint"),
        on_close = send(the.kakushi, "ModosuHagurumaRotateForHint"),
        page(720, { text = say.the_answer, send = send(the.kakushi, "SetSeikaiHagurumaRotateForHint"),
            mark.pin(the.dial_gears[1],
        riddles.gear_dial[1], { side = "below" }),
        mark.pin(the.dial_gears[2], riddles.gear_dial[2], { side = "below" }) }) } })
room:step(event.gear2_taken)
room:step(event.chest_solved, { hint = { look(230, the.jar_shelf, { text = say.small_to_large }), look(232) } })
room:step(event.handle_taken)
room:step(event.handle_set)
room:step(event.bulb_taken)
room:step(event.bulb_set)
-- The pages light the picture as it is when solved, and the room's switches come back when they close.
local whole_picture = send(the.picture_mech, "SetSeikaiForHint")
room:step(event.picture_solved, {
    hint = { on_close = send(the.picture_mech, "ModosuForHint"), look(110, the.picture, { text = say.look_closely }),
        page(110, { text = say.arrange_like_this, send = whole_picture }) },
    answer = { solution = false, on_close = send(the.picture_mech, "ModosuForHint"),
        page(110, { text = say.tap_here, send = whole_picture, mark.numbered { the.switches[1], the.switches[2],
            the.switches[4], the.switches[6] } }) } })
room:step(event.power_on, { hint = { look(115, the.meter_card, { text = say.this_is_a_clue }), look(410) },
    answer = { solution = false, card { text = say.match_this, mark.sign(riddles.meter_sign, { size = 480 }) },
        page(410, { text = say.count_them, options.map(riddles.meters, function(value, i)
            return mark.pin(the.meters[i], tostring(value), { side = "below" }) end) }) } })
room:step(event.gear1_set, { play = { go(420), hold(item.gear1), tap(the.peg1) }, hint = use(item.gear1, 420,
    the.peg1) })
room:step(event.gear2_set, { play = { go(420), hold(item.gear2), tap(the.peg2) }, hint = use(item.gear2, 420,
    the.peg2) })
room:step(event.arrows_solved, { hint = { look(420, the.bear_shelf, { text = say.note_directions }), look(432) } })
room:step(event.last_key_taken)
room:step(event.big_key_shown, { play = { zoom(item.last_key, { taps = 1 }), wait(on_screen(500)) },
    hint = inspect(item.last_key) })
room:step(event.last_key_used, { play = { go(500), wait(happened(event.last_key_used)) }, hint = look(500,
    the.ceiling, { text = say.way_out }) })
room:step(0, { play = { go(500), tap(the.ceiling) }, hint = tap_on(500, the.ceiling, { text = say.way_out }) })
