-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

local art = the.art

-- The maze: each panel found is put on an empty place, and the panels are then swapped into order.
-- A panel left lifted is put down by leaving the screen.
local function place_panel(n, panel)
    local placed = ({ event.panel1_placed, event.panel2_placed, event.panel3_placed })[n]
    local play = { go(310), unless(entry(9, 9), revisit()), hold(panel) }
    for place = 1, 8 do
        play[#play + 1] = when(all(entry(place, 9), no(happened(placed))), { tap("MeiroButton" .. place) })
    end
    local empty = the.maze_places[({ 2, 4, 7 })[n]]
    return { play = play, hint = { look(100, the.maze_wall), use(panel, 310, empty) } }
end
local maze_areas = times(8, function(i) return "MeiroButton" .. i end)

-- The corridor: at each pair, the door to open and go through.
local function corridor_play()
    local actions = { go(355) }
    for stage = 0, 3 do
        local side = art.door_order:sub(stage + 1, stage + 1) == "L" and 1 or 2
        local door, other = side == 1 and "LeftDoor" or "RightDoor", side == 1 and "RightDoor" or "LeftDoor"
        actions[#actions + 1] = when(all(entry(1, stage), entry(2, 3 - side)), { tap(other) })
        actions[#actions + 1] = when(all(entry(1, stage), entry(2, 0)), { tap(door) })
        actions[#actions + 1] = when(all(entry(1, stage), entry(2, side)), { tap(door) })
    end
    return actions
end

room:step(event.dial_clue_seen)
room:step(event.dial_solved, { answer = the.answers[event.dial_solved] })
room:step(event.shape_clue_seen)
room:step(event.shape_solved)
room:step(event.cookie_clue_seen)
room:step(event.cookie_solved)
room:step(event.panel1_taken)
room:step(event.candy_clue_seen)
room:step(event.candy_solved)
room:step(event.hourglass_taken)
room:step(event.hourglass_set, { play = { go(240), hold(item.hourglass), tap("SetButton") },
    hint = { look(400, the.stand_node), use(item.hourglass, 240, the.glass_place) } })
room:step(event.hourglass_clue_seen)
room:step(event.hourglasses_solved, { answer = the.answers[event.hourglasses_solved], play = the.hourglass_play })
room:step(event.panel2_taken)
room:step(event.cake_clue_seen)
room:step(event.cake_heights_solved)
room:step(event.cream_taken)
room:step(event.cream_given, { play = { go(115), hold(item.cream), tap("MouseButton"),
    wait(happened(event.cream_given)), wait(on_screen(755)) },
    hint = { look(200, the.mouse), use(item.cream, 115, the.mouse) } })
room:step(event.wagon_solved)
room:step(event.panel3_taken)
room:step(event.panel1_placed, place_panel(1, item.panel1))
room:step(event.panel2_placed, place_panel(2, item.panel2))
room:step(event.panel3_placed, place_panel(3, item.panel3))
room:step(event.maze_solved, { play = { go(310), unless(entry(9, 9), revisit()),
    swap_into(maze_areas, { 0, 1, 2, 3, 4, 5, 6, 7 }) },
    answer = the.answers[event.maze_solved] })
room:step(event.teddy_solved)
room:step(event.bee_key_taken)
room:step(event.bees_on_pots, { play = { go(150), hold(item.bee_key), tap(the.hive_lock), wait(on_screen(125)) } })
room:step(event.honeycomb_solved, { answer = the.answers[event.honeycomb_solved] })
room:step(event.last_key_taken)
room:step(event.maze_door_open, { play = { go(350), hold(item.last_key), tap(the.maze_keyhole),
    wait(on_screen(355)) } })
room:step(event.cake_pictures_solved, { play = the.cake_play, answer = the.answers[event.cake_pictures_solved] })
room:step(event.corridor_passed, { play = corridor_play(), answer = the.answers[event.corridor_passed] })
-- Once the corridor has been passed, its first right door leads out again.
room:step(0, { play = { go(355), when(entry(2, 0), { tap("RightDoor") }), tap("RightDoor") },
    hint = { look(355, the.door_pairs[1], { text = say.way_out }) } })
