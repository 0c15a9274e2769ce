local _ENV = require "kit.room.words"

-- The three clues that the colour brings: each answer says how they read in grey too.
local GREY = tr "Even in grey, lightness and shape tell them apart."

room:step(event.shape_clue_seen)
room:step(event.shape_box_open)
room:step(event.picture_part_taken)
room:step(event.picture_part_placed, { play = { go(160), hold(item.picture_part), tap("Button1") } })
room:step(event.picture_solved)
room:step(event.scissors_taken)
room:step(event.ribbons_cut)
room:step(event.curtain_open, { play = { go(211), wait(happened(event.curtain_open)) } })
room:step(event.memo_taken)
room:step(event.memo_unfolded, { play = zoom(item.memo_folded, { taps = 1 }) })
room:step(event.password_solved)
room:step(event.mirror_clue_seen, { play = { go(331) } })
room:step(event.mirror_lock_open)
room:step(event.red_moon_taken)
room:step(event.dial_clue_seen, { play = { go(350) } })
room:step(event.dial_solved)
room:step(event.owl_part1_taken)
room:step(event.owl_part2_taken)
room:step(event.owl_part3_taken)
room:step(event.owl_part4_taken)
room:step(event.book_opened)
-- Each part goes into the socket under its own shape, and the OK judges them.
local PARTS_IN = {}
for i, x in ipairs({ 0.648214, 0.215335, -0.217542, -0.650419 }) do
    PARTS_IN[the.owl_parts[i]] = { active = true, at = { x, -0.005014, 0.038443 } }
end
local function sockets() return page(120, { text = say.same_mark, mark.ring(the.sockets) }) end
room:step(event.owl_solved, { hint = { look(110, the.owl), sockets() },
    answer = { sockets(),
        page(120, { text = say.match_this, pose = PARTS_IN, mark.ring(the.owl_parts) }) } })
room:step(event.green_moon_taken)
room:step(event.snowman_clue_seen)
-- The plate on the pedestal says to read the snowman's buttons from the top down, and the keys below take them so.
local BUTTONS = camera { on = the.snowman, at = { 0, 0.7, -2.6 }, look = { 0, 0.62, 0 }, fov = 30 }
local function buttons(o)
    return page(BUTTONS, { text = say.top_to_bottom, mark.ring(the.snowman_plate), o and
        mark.numbered(the.snowman_buttons, { side = "left" }) or mark.ring(the.snowman_buttons_region) })
end
room:step(event.snowman_solved, { hint = { look(140, the.snowman), buttons() },
    answer = { buttons(true), solution() } })
room:step(event.cheese_taken)
room:step(event.cheese_given, { hint = { look(140, the.mouse) }, answer = { look(140, the.mouse) }, play = { go(450),
    hold(item.cheese), tap(the.mouse) } })
room:step(event.blue_moon_received, { hint = { look(140, the.mouse) }, answer = { look(140, the.mouse) },
    play = { go(450), wait(no(on_screen(0))), hold(), tap(the.mouse) } })
-- The first moon's hint starts at the switch, whose dark shows what the moons on the stand will do.
room:step(event.red_moon_placed, { hint = { tap_on(110, the.switch_plate, { text = say.tap_here }), usual() },
    play = { go(600), hold(item.moon_red), tap("Button1") } })
room:step(event.green_moon_placed, { play = { go(600), hold(item.moon_green), tap("Button2") } })
room:step(event.blue_moon_placed, { play = { go(600), hold(item.moon_blue), tap("Button3") } })
-- The colour comes back in the dark: the hint names the switch, and what is to be done with it.
local LIGHT_OUT = tr "With all three moons on the stand, put out the light."
room:step(event.room_in_colour, { hint = { look(110, the.switch_plate, { text = LIGHT_OUT }) },
    answer = { look(110, the.switch_plate, { text = LIGHT_OUT }) }, play = { go(110), tap(the.switch_plate) } })
room:step(event.card_clue_seen, { answer = { page(372, { text = GREY, mark.ring(the.card_clue) }) },
    play = { go(372) } })
room:step(event.cards_solved)
room:step(event.ball1_taken)
room:step(event.height_clue_seen, { answer = { page(382, { text = GREY, mark.ring(the.candle_clue) }) },
    play = { go(382) } })
room:step(event.heights_solved)
room:step(event.ball2_taken)
room:step(event.numeral_clue_seen, { answer = { page(340, { text = GREY, mark.ring(the.books_clue) }) },
    play = { go(340) } })
room:step(event.numerals_solved)
room:step(event.telescope_taken)
-- The sky shows its shape only in the dark and through the telescope: the hint says both, in the order they are done.
local SCOPE = tr "Put out the light, then hold the telescope up to the window."
room:step(event.sky_seen, { hint = { look(110, the.switch_plate, { text = SCOPE }),
    use(item.telescope, 520, the.window_glass) },
    answer = { look(110, the.switch_plate, { text = SCOPE }), use(item.telescope, 520, the.window_glass),
        page(530, { text = say.this_is_a_clue, pose = { [the.scope_sky] = { active = true } } }) },
    play = { go(110), tap(the.switch_plate), go(530) } })
-- The bright stars of the sky are the holes of the balls, as the board is seen from in front of its table.
local BALLS_IN = {}
for ball, hole in pairs({ 11, 12 }) do BALLS_IN[the.balls[ball]] = { active = true, at = the.hole_pos[hole] } end
room:step(event.board_solved, {
    hint = { look(140, the.board), page(410, { text = say.this_is_a_clue, mark.ring(the.board_emblem) }) },
    answer = { page(530, { text = say.note_positions, pose = { [the.scope_sky] = { active = true } },
        mark.ring(the.scope_sky) }), page(410, { text = say.match_this, pose = BALLS_IN, mark.ring(the.balls) }) } })
room:step(event.last_key_taken)
room:step(event.door_unlocked)
room:step(0, { play = go(111) })
