-- How each clue gives its lock's code: the answer pages before the lock's own.
local _ENV = require "kit.room.words"

local answers = {}
the.answers = answers

answers[event.oven_lamps_lit] = {
    on_start = send(the.oven, "BackUpDialForHint"), on_close = send(the.oven, "ModosuDialForHint"),
    page(312, { text = say.count_them, mark.ring(the.tower) }),
    page(120, { text = say.match_this, send = send(the.oven, "SetSeikaiDialForHint") }),
}
answers[event.frog_heights_solved] = {
    on_close = send(the.frogs, "ModosuKaeruForHint"),
    page(121, { text = say.note_heights, mark.ring(the.frogs), send = send(the.frogs, "SetJumpStatusForHint") }),
    card { text = say.each_stands_for, mark.row(the.art.frog_heights, { numbered = true }) },
}
answers[event.star_cookie_solved] = {
    page(461, { text = say.same_mark }),
    card { text = say.arrange_like_this, mark.sign(the.art.star_cookie, { size = 300 }) },
}
answers[event.book_box_solved] = {
    page(760, { text = say.small_to_large, mark.ring(the.castle) }),
}
answers[event.wooden_box_open] = {
    card { text = say.count_them, mark.sign(the.art.bookmark_back, { size = 280 }) },
    card { text = say.enter_this, mark.row(the.art.box_code) },
}
answers[event.balloon_solved] = {
    page(151, { text = say.small_to_large }),
}
answers[event.clock_chess_solved] = {
    page(510, { text = say.note_positions, mark.ring(the.chess) }),
}
answers[event.chairs_solved] = {
    on_start = send(the.chairs, "BackUpChairForHint"), on_close = send(the.chairs, "ModosuChairForHint"),
    -- The drawing, then the chairs turned as it shows them: where each back stands is all there is to it.
    page(305, { text = say.note_directions, mark.ring(the.chair_picture) }),
    page(300, { text = say.arrange_like_this, send = send(the.chairs, "SetSeikaiChairForHint") }),
}
answers[event.fox_solved] = {
    card { text = say.press_in_order, mark.sign(the.fan_back, { size = 320 }) },
}
answers[event.dice_cookie_solved] = {
    page(471, { text = say.count_them }),
    card { text = say.each_stands_for, mark.sign(the.art.memo, { size = 260 }) },
}
answers[event.present_box_open] = {
    on_start = send(the.present_box, "BackUpDialRotateForHint"),
    on_close = send(the.present_box, "ModosuDialForHint"),
    page(615, { text = say.note_directions }),
    page(700, { text = say.the_answer, send = send(the.present_box, "SetSeikaiDialForHint") }),
}
answers[event.ladder_word_solved] = {
    page(250, { text = say.note_order, mark.ring(the.shelf) }),
    card { text = say.enter_this, mark.row({ "L", "I", "B", "E", "R", "O" }) },
}
