-- Each lock's hint and answer: how its clue gives the code. The kit's locks add their own pages, solved.
local _ENV = require "kit.room.words"

the.hints, the.answers = {}, {}

the.answers[event.card_box_open] = { page(110, { text = say.left_to_right,
    mark.row({ "3", "1", "5" }, { numbered = true }) }) }
the.answers[event.macaron_box_open] = { page(151, { text = say.note_order }) }

-- The bookmark's back, then the nine cookies lit one at a time as they are pressed.
local order = the.art.cookie_answer
local cookie_pages = { class = "R111Answer10", solution = false,
    card { text = say.turn_it_over, mark.sign(room:picture(item.bookmark_turned_over), { size = 260 }) },
    page(610, { text = say.press_in_order }) }
for turn = 1, #order do
    cookie_pages[#cookie_pages + 1] = page(610, { text = say.press_in_order,
        mark.pin(the.cookie_buttons[order[turn]], tostring(turn)) })
end
cookie_pages[#cookie_pages + 1] = page(610, { text = say.the_answer })
the.answers[event.cookie_buttons_solved] = cookie_pages

the.hints[event.bottle_clue_seen] = { on_start = "MekuruHeartMatForHint", on_close = "ModosuStatusHeartMatForHint",
    look(250, the.mat_clue, { text = say.look_under }) }
the.answers[event.bottles_solved] = { solution = false,
    on_start = send(the.bottle_mech, "BackUpBinPosForHint"), on_close = send(the.bottle_mech, "ModosuBinPosForHint"),
    page(251, { text = say.left_to_right, send = "MekuruHeartMatForHint" }),
    page(230, { text = say.arrange_like_this,
        send = { send(the.bottle_mech, "SetSeikaiPosForHint"), "ModosuStatusHeartMatForHint" } }) }

-- Only a frame hung at its big size brings the cat; the first page, on the frame that hangs too small, waits until
-- one hangs.
the.hints[event.frame_big] = { class = "R111Hint43",
    look(550, the.frame_place, { text = say.note_sizes }),
    use(item.frame, 240, the.big_mushroom, { text = say.use_here }) }

-- Each of the other things that want a size shows it, as the close view's gauge does: the box on its lid, the rabbit
-- on the sign at its feet, the way out beside its door.
the.hints[event.box_big] = { card { text = say.note_sizes, mark.sign(room:picture(item.box), { size = 260 }) },
    use(item.box, 240, the.big_mushroom, { text = say.use_here }) }
the.hints[event.trumpet_small] = { look(700, the.trumpet_sign, { text = say.note_sizes }),
    use(item.trumpet, 240, the.small_mushroom, { text = say.use_here }) }
-- The way out's first page shows where the key goes as well as its size: the book, open at its door.
the.hints[event.key_small] = { card { text = say.note_sizes, mark.sign(the.art.way_out_note, { size = 440 }) },
    use(item.last_key, 240, the.small_mushroom, { text = say.use_here }) }

local function wink(message)
    return page(550, { text = say.note_order, send = send(the.neko, message) })
end
the.answers[event.wink_lock_solved] = { on_close = send(the.neko, "ModosuNekoForHint"),
    wink "CloseLeftEyeForHint", wink "CloseLeftEyeForHint", wink "CloseRightEyeForHint", wink "CloseLeftEyeForHint",
    wink "CloseRightEyeForHint", solution() }

the.answers[event.flag_lock_solved] = { page(510, { text = say.note_letters }) }
the.answers[event.soldiers_came] = { page(170, { text = say.note_time }) }

local soldier_pages = { solution = false,
    on_start = send(the.trump, "BackUpTrumpHeiForHint"), on_close = send(the.trump, "ModosuTrumpHeiForHint") }
for turn, number in ipairs(the.art.soldier_answer) do
    soldier_pages[#soldier_pages + 1] = page(540, { text = say.press_in_order,
        send = send(the.trump, "SetTrumpHeiHint" .. turn),
        mark.sign(the.art.spade_card(number), { at = { 0, 330 }, size = 120 }) })
end
the.answers[event.soldiers_solved] = soldier_pages

-- With the key at its size, the first page shows the book opened at its door again, as the queen's note has it; the
-- second, the key used on the book.
the.hints[event.last_key_used] = { card { text = say.look_inside, mark.sign(the.art.way_out_note, { size = 440 }) },
    combine(item.storybook, item.last_key) }
