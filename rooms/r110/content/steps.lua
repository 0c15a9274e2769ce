-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

local function star_play()
    local actions = { go(130) }
    for i, color in ipairs(the.art.star_answer) do
        actions[#actions + 1] = tap_until("Button" .. i, entry(i, color))
    end
    actions[#actions + 1] = tap("OKButton")
    return actions
end

local function chair_play()
    local actions = { go(300) }
    for i, turns in ipairs(the.art.chair_turns) do
        local yaw = (120 + 90 * turns) % 360
        actions[#actions + 1] = tap_until("Chair" .. i, posed(the.chair_nodes[i], { rot = { 0, yaw, 0 } }))
    end
    return actions
end

local function piece(n)
    return { play = { go(740), hold(item["piece" .. n]), tap("JigsawButton" .. n) } }
end

room:step(event.mouse_tapped, { play = { go(110), tap("R110ShikakeNezumiScreen") },
    hint = { look(400, the.kitchen_table), tap_on(110, the.blue) } })
-- The stacks are the dials' clue: the hint shows them, then the dials where they are set.
room:step(event.oven_lamps_lit, { answer = the.answers[event.oven_lamps_lit],
    hint = { look(312, the.tower, { text = say.count_them }), look(120, the.oven_dials, { text = say.same_mark }) } })
room:step(event.frogs_jumped, { play = { go(121), tap("R110ShikakeKaeruScreen") },
    hint = { look(400, the.frogs), tap_on(121, the.frogs, { text = say.tap_here }) } })
room:step(event.frog_heights_solved, { answer = the.answers[event.frog_heights_solved],
    hint = { on_close = send(the.frogs, "ModosuKaeruForHint"),
        page(121, { text = say.note_heights, mark.ring(the.frogs), send = send(the.frogs, "SetJumpStatusForHint") }),
        usual() } })
room:step(event.mitten_taken)
room:step(event.mitten_given, { play = { go(113), hold(item.mitten), tap("R110ShikakeNezumiMitonScreen") },
    hint = { look(400, the.blue), use(item.mitten, 113, the.blue, { text = say.give_this }) } })
room:step(event.star_cookie_solved, { play = star_play(), answer = the.answers[event.star_cookie_solved] })
room:step(event.piece1_taken)
room:step(event.book_box_clue_seen)
room:step(event.book_box_solved, { answer = the.answers[event.book_box_solved] })
room:step(event.book_taken)
room:step(event.bookmark_out, { play = zoom(item.book, { taps = 1 }) })
-- The bookmark's and the fan's clues are on their backs: their hints say so, after the way to the close-up.
room:step(event.bookmark_turned, { play = zoom(item.bookmark, { taps = 1 }),
    hint = { inspect(item.bookmark), inspect(item.bookmark, { text = say.turn_it_over }) } })
room:step(event.wooden_box_open, { answer = the.answers[event.wooden_box_open] })
room:step(event.binoculars_taken)
room:step(event.binoculars_used)
room:step(event.balloon_solved, { answer = the.answers[event.balloon_solved] })
room:step(event.veranda_key_taken)
room:step(event.wood_deck_door_open)
room:step(event.clock_chess_clue_seen)
room:step(event.clock_chess_solved, { answer = the.answers[event.clock_chess_solved] })
room:step(event.piece2_taken)
room:step(event.chair_clue_seen)
room:step(event.chairs_solved, { play = chair_play(), answer = the.answers[event.chairs_solved] })
room:step(event.piece3_taken)
room:step(event.fan_taken)
room:step(event.fan_turned, { play = zoom(item.fan, { taps = 1 }),
    hint = { inspect(item.fan), inspect(item.fan, { text = say.turn_it_over }) } })
room:step(event.fox_solved, { answer = the.answers[event.fox_solved] })
room:step(event.piece4_taken)
room:step(event.piece1_set, piece(1))
room:step(event.piece2_set, piece(2))
room:step(event.piece3_set, piece(3))
room:step(event.piece4_set, piece(4))
room:step(event.memo_taken)
room:step(event.memo_opened, { play = zoom(item.memo, { taps = 1 }) })
room:step(event.dice_cookie_solved, { answer = the.answers[event.dice_cookie_solved] })
room:step(event.cake_taken)
room:step(event.cake_placed, { play = { go(610), hold(item.cake), tap("R110ShikakeNezumiCake") } })
room:step(event.present_box_open, { answer = the.answers[event.present_box_open] })
room:step(event.popper_taken)
room:step(event.popper_given, { play = { go(620), hold(item.popper), tap("R110ShikakeNezumiCracker") } })
room:step(event.last_key_taken)
room:step(event.door_cover_open)
room:step(event.book_set)
room:step(event.ladder_word_solved, { answer = the.answers[event.ladder_word_solved] })
room:step(event.ladder_taken)
room:step(event.ladder_fixed)
room:step(event.climbed_down, { play = { go(512), tap("Ladder") } })
room:step(0, { play = { go(512), tap("Ladder") }, hint = { look(512, the.ladder_fixed, { text = say.way_out }) } })
