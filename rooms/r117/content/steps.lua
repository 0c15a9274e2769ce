-- The walkthrough, in the order of the hints, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

-- The small room lies behind the hanging scroll, and the loft above the ceiling hatch: the help for what is there
-- shows the way in first.
local function through_scroll(o)
    o = o or {}
    return { on_close = "ModosuKakejikuForHint",
        look(200, the.scroll_area, { text = say.look_behind, send = "ModosuKakejikuForHint" }),
        tap_on(220, the.scroll_area, { text = say.tap_again, send = "OpenKakejikuForHint" }),
        table.unpack(o) }
end
local function up_the_ladder(o)
    o = o or {}
    return { look(400, the.ceiling_hatch, { text = say.look_up }), tap_on(428, the.ladder, { text = say.tap_here }),
        table.unpack(o) }
end
local function inspect_step(event_no, item_no, gives)
    room:step(event_no, { play = zoom(item_no, { taps = 1 }), hint = inspect(item_no, { gives = gives }) })
end

room:step(event.floor_hatch_solved, { hint = { look(100, the.lantern_bodies, { text = say.look_up }), usual() },
    answer = { page(100, { text = say.note_colors, table.unpack(times(#the.lanterns, function(i)
        return mark.pin(the.lantern_bodies[i], lock.symbol.picture(riddles.lanterns[i].shape), { side = "below" })
    end)) }), page(110, { text = say.each_stands_for }) } })
room:step(event.wicker_lights_solved, { answer = { class = "R117Answer3", solution = false,
    page(811, { text = say.look_closely }), page(811, { text = say.the_answer }),
    page(820, { text = say.this_is_a_clue }) } })
room:step(event.mallet_swung, { play = { go(813), tap(the.mallet), wait(happened(event.mallet_swung)) },
    hint = tap_on(813, the.mallet, { text = say.tap_here }) })
room:step(event.bundle_taken)
inspect_step(event.daruma_hatch_opened, item.daruma, item.open_daruma)
room:step(event.hatch_w_open)
room:step(event.hatch_b_open)
room:step(event.hatch_g_open, { hint = through_scroll { usual() } })
room:step(event.hatch_w_clue_seen)
room:step(event.hatch_b_clue_seen)
room:step(event.hatch_g_clue_seen, { hint = through_scroll { usual() } })
room:step(event.hidden_scroll_seen, { play = { go(730), tap(the.hidden_area), wait(on_screen(731)) },
    hint = through_scroll { tap_on(730, the.hidden_area, { text = say.open_this }) } })
room:step(event.dial_box_open, { hint = through_scroll { usual() }, answer = { class = "R117Answer12", solution = false,
    page(731, { text = say.this_is_a_clue }), page(720, { text = say.note_order }),
    page(242, { text = say.this_is_a_clue }), page(720, { text = say.match_this }),
    page(507, { text = say.this_is_a_clue }), page(720, { text = say.match_this }),
    page(727, { text = say.this_is_a_clue }), page(720, { text = say.the_answer }) } })
room:step(event.gourd_taken, { hint = through_scroll { usual() } })
inspect_step(event.gourd_opened, item.gourd, item.open_gourd)
inspect_step(event.paper_taken_out, item.open_gourd, item.folded_paper)
inspect_step(event.memo_unfolded, item.folded_paper, item.memo)
room:step(event.hairpin_set, { hint = through_scroll { usual() } })
room:step(event.letters_solved, { hint = through_scroll { usual() } })
room:step(event.half_a_taken, { hint = through_scroll { usual() } })
room:step(event.dango_seen)
room:step(event.dango_shapes_solved)
room:step(event.clock_key_taken)
room:step(event.clock_open)
room:step(event.shuriken1_taken)
room:step(event.target_seen)
room:step(event.shuriken_buttons_solved)
room:step(event.crow2_taken)
room:step(event.kokeshi_placed)
room:step(event.kokeshi_solved, { answer = { on_start = send(the.kokeshi_mech, "SetSeikaiKokeshiForHint"),
    on_close = send(the.kokeshi_mech, "ModosuKokeshiForHint"), solution = false,
    page(220, { text = say.this_is_a_clue, send = "OpenKakejikuForHint" }),
    page(541, { text = say.arrange_like_this, send = "ModosuKakejikuForHint" }) } })
room:step(event.crow3_taken)
for i, crow in ipairs { event.crow1_turned, event.crow2_turned, event.crow3_turned } do
    inspect_step(crow, item["crow" .. i], nil)
end
room:step(event.crow_painting_seen, { hint = through_scroll { usual() } })
room:step(event.roman_solved)
room:step(event.half_b_taken)
room:step(event.lamp_slide_open)
room:step(event.lamp_lit)
room:step(event.alcove_solved, { answer = { class = "R117Answer46", solution = false,
    page(210, { text = say.the_answer }), page(930, { text = say.note_heights }) } })
room:step(event.shuriken2_taken)
room:step(event.konpeito_seen, { hint = up_the_ladder { usual() } })
room:step(event.konpeito_solved, { hint = up_the_ladder { usual() } })
room:step(event.shuriken4_taken, { hint = up_the_ladder { usual() } })
local function set_shuriken()
    return { go(910), times(4, function(i)
        return when(has(item["shuriken" .. i]), { hold(item["shuriken" .. i]), tap "ShurikenButton" })
    end) }
end
for _, slot in ipairs { event.shuriken_slot1, event.shuriken_slot2, event.shuriken_slot3, event.shuriken_slot4 } do
    room:step(slot, { play = set_shuriken(), hint = use(item.shuriken1, 910, the.shuriken_board) })
end
room:step(event.last_key_taken)
room:step(event.last_key_used)
room:step(0, { play = { go(130), wait(happened(0)) }, hint = tap_on(100, the.fusuma, { text = say.way_out }) })
