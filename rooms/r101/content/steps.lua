-- The steps in the order of the hints. Those without a `hint` get the usual pages.
local _ENV = require "kit.room.words"

local riddle = the.riddle

-- Asked for at the open fridge, pages of the sofa's wall would show little but its door.
local function by_the_sofa(pages)
    return { on_start = "CloseReizokoDoorForHint", on_close = "ModosuReizokoDoorForHint", table.unpack(pages) }
end

-- The bear's pages show the sofa where it stood at first, though the player may have moved it.
local function at_the_bear(text, tool)
    local way_there = look(200, the.bear_seat, { pose = the.sofa_bolted })
    return { play = { go(204, 208), hold(tool), tap "OnKumaButton" },
        hint = by_the_sofa { way_there,
            tool and use(tool, 204, the.zipper) or tap_on(204, the.zipper, { text = text }) } }
end

local function at_the_mouse(play, ...)
    return { play = play, hint = by_the_sofa { look(200, the.mouse_door, { pose = the.sofa_moved }), ... } }
end

-- Any empty slot will do, so the walkthrough tries them all.
local function placing(block)
    local play = { go(575), hold(block) }
    for slot = 1, 4 do
        play[#play + 1] = when(has(block), { tap("OnTsumikiButton" .. slot) })
    end
    return { play = play, hint = { look(400, the.toy_shelf), use(block, 575, the.tray, { text = say.put_here }) } }
end

local function opening_lid(slot)
    return { play = { go(578), tap("OnTsumikiButton" .. slot) },
        hint = { look(400, the.toy_shelf), tap_on(578, the.slots[slot], { text = say.open_this }) } }
end

room:step(event.birds_shown)
room:step(event.bird_drawer_open, riddle.birds)
room:step(event.slider_taken)

room:step(event.bear_turned, { play = go(202, 206),
    hint = by_the_sofa { look(200, the.bear, { pose = the.sofa_bolted }),
        tap_on(203, the.bear, { text = say.look_behind }) } })
room:step(event.slider_set, at_the_bear(nil, item.slider))
room:step(event.bear_opened, at_the_bear(say.open_this))
room:step(event.button_taken, at_the_bear(say.take_this))
room:step(event.button_set)
room:step(event.arrows_shown)
room:step(event.flap_open, riddle.bee)
room:step(event.brown_taken)

room:step(event.cupboard_open, riddle.flags)
room:step(event.wrench_taken)
room:step(event.left_bolt_out, { hint = by_the_sofa { usual() } })
room:step(event.right_bolt_out, { hint = by_the_sofa { usual() } })

room:step(event.mirror_tilted,
    { play = go(181), hint = { way(180), tap_on(180, the.mirror, { text = say.move_this }) } })
room:step(event.fridge_unlocked, riddle.fruit)
room:step(event.cheese_taken,
    { hint = { look(700, the.fridge, { text = say.look_inside }), take(item.cheese, 524, the.cheese) } })
room:step(event.cheese_set, at_the_mouse(nil, use(item.cheese, 250, the.plate, { text = say.put_here })))
room:step(event.mouse_fed, at_the_mouse({ go(250), tap_until("OnDoorButton", happened(event.mouse_fed)) },
    look(250, the.knock_sign, { text = say.this_is_a_clue }),
    tap_on(250, the.mouse_door, { mark.row { the.knock, the.knock, the.knock } })))
room:step(event.screwdriver_taken,
    at_the_mouse({ go(250), tap "OnDoorButton" }, take(item.screwdriver, 250, the.mouse_door)))

room:step(event.right_screw_out)
room:step(event.left_screw_out)
room:step(event.file_drawer_open,
    { play = go(561), hint = { way(555), tap_on(560, the.file_case, { text = say.open_this }) } })
room:step(event.memo_taken)
room:step(event.umbrella_taken)
room:step(event.umbrella_used, { play = go(231),
    hint = by_the_sofa { look(200, the.under_sofa, { text = say.look_under }),
        use(item.umbrella, 230, the.lost_cog) } })
room:step(event.cog_set)
room:step(event.desk_open, riddle.time)
room:step(event.blue_taken)

room:step(event.plant_seen)
room:step(event.case_open, riddle.plant)
room:step(event.book_turned, { play = { go(583), tap_until("OnBookButton", happened(event.book_turned)) },
    hint = { class = "R101Hint35", look(300, the.case), tap_on(582, the.book),
        tap_on(583, the.book, { assume = the.book_poses.lifted, text = say.tap_again }),
        page(582, { assume = the.book_poses.on_edge, text = say.remember_this }) } })
-- The lifted book may hide the block, and goes back when its screen is left.
room:step(event.pink_taken, { play = { go(582), revisit(), tap(the.pink_block) },
    hint = { look(300, the.case), take(item.pink_block, 582, the.pink_block, { pose = the.book_poses.at_rest }) } })

room:step(event.pink_placed, placing(item.pink_block))
room:step(event.green_taken)
room:step(event.green_placed, placing(item.green_block))
room:step(event.brown_placed, placing(item.brown_block))
room:step(event.blue_placed, placing(item.blue_block))
room:step(event.blocks_ordered, riddle.blocks)
room:step(event.yellow_lid_open, opening_lid(5))
room:step(event.blue_lid_open, opening_lid(3))
room:step(event.pink_lid_open, opening_lid(2))
room:step(event.brown_lid_open, opening_lid(1))
room:step(event.green_lid_open, opening_lid(4))

room:step(event.stars_solved, riddle.stars)
room:step(event.key_taken)
room:step(event.door_unlocked)
room:step(0, { play = go(131), hint = { tap_on(600, the.door, { text = say.way_out }) } })
