-- How each clue gives its lock's code: the answer pages, and the plays that read the room's own puzzles.
local _ENV = require "kit.room.words"

local art = the.art
local answers = {}
the.answers = answers

-- The poster's bees, left to right, as places on it.
local function bee(i)
    return region { on = the.dial_poster, at = { -0.2 + 0.133 * (i - 1), 0, -0.02 }, size = { 0.11, 0.14, 0.01 } }
end
local WAYS = { "→", "↓", "←", "↓" }
local function tint(i) return tostring(lock.symbol.color(art.dial_colors[i])) end
answers[event.dial_solved] = { class = "R113Answer2", solution = false,
    page(102, { text = say.look_closely, mark.ring(the.dial_poster) }),
    page(102, { text = say.note_directions, mark.ring(bee(1)) }),
    page(110, { text = say.match_this, mark.ring(the.dials[1]) }),
    page(102, { text = say.note_directions, mark.ring(bee(2)) }),
    card { text = say.each_stands_for, mark.legend { { tint(2), WAYS[2] } } },
    page(110, { text = say.match_this, mark.ring(the.dials[2]) }),
    page(102, { text = say.note_directions, mark.ring(bee(3)) }),
    card { text = say.each_stands_for, mark.legend { { tint(3), WAYS[3] } } },
    page(110, { text = say.match_this, mark.ring(the.dials[3]) }),
    page(102, { text = say.note_directions, mark.ring(bee(4)) }),
    card { text = say.each_stands_for, mark.legend { { tint(4), WAYS[4] } } },
    page(110, { text = say.the_answer, mark.row(WAYS, { at = { 0, -250 } }) }),
}

-- The picture's hourglasses, left to right.
local function drawn(i)
    return region { on = the.hourglass_picture, at = { -0.17 + 0.115 * (i - 1), 0, -0.02 }, size = { 0.1, 0.24, 0.01 } }
end
answers[event.hourglasses_solved] = { class = "R113Answer13", solution = false,
    page(240, { text = say.look_closely, mark.ring(the.stand_node) }),
    page(420, { text = say.note_directions, mark.ring(the.hourglass_picture) }),
    page(240, { text = say.turn_it_over }),
    page(240, { text = say.upside_down, mark.ring(the.glasses[1]) }),
    page(420, { text = say.upside_down, mark.ring(drawn(1)) }),
    page(420, { text = say.upside_down, mark.ring(drawn(2)) }),
    page(240, { text = say.tap_here, mark.ring(the.glasses[2]) }),
    page(240, { text = say.upside_down, mark.ring(the.glasses[2]) }),
    page(420, { text = say.note_directions, mark.ring(drawn(3)) }),
    page(240, { text = say.look_again, mark.ring(the.glasses[3]) }),
    card { text = say.each_stands_for, mark.legend { { art.glass_colors[3], "↑" } } },
    page(420, { text = say.upside_down, mark.ring(drawn(4)) }),
    page(240, { text = say.tap_here, mark.ring(the.glasses[4]) }),
    card { text = say.each_stands_for, mark.legend { { art.glass_colors[4], "↓" } } },
    page(240, { text = say.compare_these }),
    page(240, { text = say.the_answer }),
}

answers[event.maze_solved] = {
    on_start = send(the.maze, "SetSeikaiHachiMeiroForHint"), on_close = send(the.maze, "ModosuHachiMeiroForHint"),
    page(310, { text = say.same_mark }),
}

answers[event.honeycomb_solved] = {
    on_start = send(the.shelf, "BackUpButtonStatusForHint"), on_close = send(the.shelf, "ModosuButtonStatusForHint"),
    page(125, { text = say.note_positions }),
    page(620, { text = say.the_answer, send = send(the.shelf, "SetSeikaiButtonForHint") }),
}

answers[event.cake_pictures_solved] = {
    on_close = send(the.cake_table, "ModosuPictureCakeForHint"),
    page(520, { text = say.turn_it_over }),
    page(520, { text = say.the_answer, send = send(the.cake_table, "SetSeikaiPictureCakeForHint") }),
}

answers[event.corridor_passed] = {
    on_start = send(the.corridor, "BackUpDoorStatusForHint"), on_close = send(the.corridor, "ModosuDoorStatusForHint"),
    page(522, { text = say.note_order, mark.ring(the.cake_picture) }),
}
for pair = 1, 4 do
    local open = art.door_order:sub(pair, pair) == "L" and the.left_doors[pair] or the.right_doors[pair]
    local t = answers[event.corridor_passed]
    t[#t + 1] = page(355, { text = say.look_closely, send = send(the.corridor, ("DispDoorGrp%dForHint"):format(pair)),
        mark.ring(open) })
    t[#t + 1] = page(355, { text = say.open_this,
        send = send(the.corridor, ("DispDoorGrp%dAndOpenDoorForHint"):format(pair)) })
end

-- The hourglasses: each that stands wrong is tapped on the stand, which turns it over, and then OK.
local GLASS_AREAS = { "Glass1Button", "SetButton", "Glass3Button", "Glass4Button" }
local play = { go(240) }
for i, down in ipairs(art.glass_down) do
    play[#play + 1] = go(240)
    play[#play + 1] = when(no(entry(i, down and 1 or 0)), { tap(GLASS_AREAS[i]), wait(on_screen(240)) })
end
play[#play + 1] = go(240)
play[#play + 1] = tap("OKButton")
the.hourglass_play = play

-- The cake tiles: each turned until it stands upright.
local cakes = { go(520) }
for i = 1, 9 do
    cakes[#cakes + 1] = tap_until("CakeButton" .. i, entry(i, 0))
end
the.cake_play = cakes
