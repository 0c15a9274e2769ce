-- The walkthrough, in the order of the hints. Steps without `hint` get the usual pages.
local _ENV = require "kit.room.words"
local answers = require "answers"
local riddles = require "riddles"

room:step(event.first_find_seen)
room:step(event.first_find_solved, answers.jars)
room:step(event.carrot_taken)
room:step(event.heights_seen)
room:step(event.heights_solved, answers.bottles)
room:step(event.cloth_taken)
room:step(event.window_wiped, { hint = { look(300, the.glass), use(item.cloth, 140, the.glass) } })

-- Each light is tapped until it hangs as the window shows it.
local function light_taps()
    local taps = {}
    for i, down in ipairs(riddles.lights) do
        taps[#taps + 1] = unless(posed(the.lights[i], { rot = { 0, 0, down == 1 and 180 or 0 } }),
            { tap(the.lights[i]), wait(0.5) })
    end
    return taps
end
room:step(event.wall_lights_solved, { play = { go(530), light_taps(), wait(happened(event.wall_lights_solved)) },
    hint = { look(300, the.glass, { text = say.this_is_a_clue }), tap_on(530, the.lights[1],
        { text = say.turn_it_over }) },
    answer = answers.lights.answer })
room:step(event.onion_taken)
room:step(event.firewood_solved, answers.dials)
room:step(event.fan_started, { play = go(116), hint = { look(100, the.rack), look(118, the.fan,
    { text = say.look_up }) } })
room:step(event.jigsaw1_taken, { hint = {
    look(100, region { on = the.house, at = { 1.44, 0.02, -0.35 }, size = { 0.3, 0.05, 0.3 } },
        { text = say.look_around }),
    take(item.jigsaw1, 117, the.piece1, { pose = the.piece1_dropped }) } })

local function set_piece(piece, number, screen)
    return { play = { go(715), hold(piece), tap("OnJigsawButton" .. number) },
        hint = { look(600, the.jigsaw), use(piece, 715, the.jigsaw_places[number], { text = say.put_here }) } }
end
room:step(event.jigsaw1_set, set_piece(item.jigsaw1, 1))
room:step(event.jigsaw2_taken, { hint = { look(500, the.table, { text = say.look_under }), take(item.jigsaw2, 710,
    the.piece2) } })
room:step(event.jigsaw2_set, set_piece(item.jigsaw2, 2))
room:step(event.jigsaw3_taken, { hint = { look(300, the.herbs, { text = say.look_behind }), take(item.jigsaw3, 720,
    the.piece3) } })
room:step(event.jigsaw3_set, set_piece(item.jigsaw3, 3))
room:step(event.tablet_taken, { play = { go(718), tap(the.tablet) } })
room:step(event.book_open)

-- The tablet's slots step on by a tap each, until each shows its letter.
local function letter_taps()
    local taps = { zoom(item.tablet) }
    for slot, letter in ipairs(riddles.recipe) do
        taps[#taps + 1] = tap_until("ZukeiButton" .. slot, entry(slot, letter - 1))
    end
    taps[#taps + 1] = tap "ZukeiOKButton"
    taps[#taps + 1] = wait(happened(event.tablet_started))
    return taps
end
room:step(event.tablet_started, { play = letter_taps(), answer = answers.letters.answer,
    hint = { look(310, the.open_book, { text = say.read_this, pose = { [the.open_book] = { active = true } } }),
        inspect(item.tablet, { text = say.enter_this }) } })
local function button_taps()
    local taps = { zoom(item.tablet) }
    for i, lit in ipairs(riddles.windows) do
        if lit == 1 then taps[#taps + 1] = tap_until("TabletButtonOshi/GrpButtonObj/Button" .. i, entry(i, 1)) end
    end
    taps[#taps + 1] = tap "ButtonOKButton"
    taps[#taps + 1] = wait(on_screen(740))
    return taps
end
room:step(event.tablet_buttons_solved, { play = button_taps(), answer = answers.windows.answer,
    hint = { look(718, the.jigsaw_picture, { text = say.this_is_a_clue }), inspect(item.tablet,
        { text = say.press_in_order }) } })
room:step(event.potato_taken)

room:step(event.hat_moved, { hint = { look(400, the.hat), tap_on(160, the.hat, { text = say.move_this }) } })
room:step(event.decoration_seen)
room:step(event.decoration_solved, answers.garland)
room:step(event.broccoli_taken)
room:step(event.cards_seen)
room:step(event.cards_solved, answers.cards)
room:step(event.meat_taken)

local GIVEN = { event.carrot_given, event.onion_given, event.potato_given, event.broccoli_given, event.meat_given }
local ITEMS = { item.carrot, item.onion, item.potato, item.broccoli, item.meat }
for i, given in ipairs(GIVEN) do
    room:step(given, { play = { go(535), hold(ITEMS[i]), tap "OnNezumiButton",
        wait(any(on_screen(534), on_screen(535), on_screen(540))) },
        hint = { look(200, the.mouse), use(ITEMS[i], 535, the.mouse, { text = say.give_this }) } })
end
room:step(event.cooking_shapes_solved, answers.cuts)
room:step(event.spanner_taken)
room:step(event.fence_off, { play = { go(220), hold(item.spanner), tap(the.fence_bolt_area), wait(on_screen(620)) } })
room:step(event.brick1_taken)
room:step(event.brick1_turned, { play = zoom(item.brick1, { taps = 1 }), hint = inspect(item.brick1,
    { text = say.turn_it_over }) })
room:step(event.brick2_taken)
room:step(event.brick2_turned, { play = zoom(item.brick2, { taps = 1 }), hint = inspect(item.brick2,
    { text = say.turn_it_over }) })
room:step(event.clock_seen)
room:step(event.clock_solved, answers.clock)
room:step(event.bucket_taken)
room:step(event.bucket_under_tap, { play = { go(670), hold(item.bucket), tap(the.sink_place) },
    hint = { look(300, the.counter), use(item.bucket, 670, the.sink_place, { text = say.put_here }) } })
room:step(event.bucket_filled, { play = { go(670), tap(the.tap), wait(on_screen(672)) },
    hint = { tap_on(670, the.tap, { text = say.tap_here }) } })
room:step(event.full_bucket_taken)
room:step(event.fire_out, { play = { go(620), hold(item.full_bucket), tap(the.fire), wait(on_screen(234)) } })
room:step(event.poker_taken)
room:step(event.last_key_taken, { play = { go(234), hold(item.poker), tap(the.key),
    wait(happened(event.last_key_taken)) },
    hint = { look(100, the.chimney, { text = say.look_inside }), use(item.poker, 234, the.key) } })
room:step(event.last_key_used)
room:step(0, { play = { go(802), wait(on_screen(302)) },
    hint = { look(500, the.exit.leaf), tap_on(800, the.exit.handle, { text = say.way_out }) } })
