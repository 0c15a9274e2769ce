-- The walkthrough, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local answer = require "answers"

local function giving(event_no, thing, screen, area, wanted, after)
    room:step(event_no, { play = { go(screen), hold(wanted), tap(area), after or false },
        hint = { look(screen, thing), use(wanted, screen, thing) } })
end

room:step(event.hatch_clue_seen)
room:step(event.wall_hatch_open, { answer = answer.hatch,
    hint = { look(100, the.poster), page(120, { text = say.note_colors }), usual() } })
room:step(event.memo_taken)
room:step(event.memo_opened, { play = zoom(item.memo, { taps = 1 }), hint = inspect(item.memo,
    { gives = item.opened_memo }) })
room:step(event.blackboard_solved, { answer = answer.blackboard,
    hint = { page(130, { text = say.each_stands_for }), usual() } })
room:step(event.puzzle_box_open)
room:step(event.kitchen_door_open, { answer = answer.switches,
    hint = { look(130, the.puzzle_box), look(133, the.switch_card, { text = say.note_directions }), way(210) } })
room:step(event.fridge_solved, { answer = answer.fridge,
    hint = { look(560, the.tray), page(520, { text = say.count_them }), usual() } })
room:step(event.milk_taken, { hint = { class = "R105Hint13", look(500, the.fridge),
    take(item.milk, 511, the.milk_bottle) } })
room:step(event.donuts_pressed_seen)
room:step(event.donuts_pressed, { answer = answer.order, hint = { page(620, { text = say.top_to_bottom }), usual() } })
room:step(event.heights_seen)
room:step(event.heights_solved, { answer = answer.heights, hint = { page(631, { text = say.count_them }), usual() } })
room:step(event.egg_taken, { hint = { class = "R105Hint19", look(500, the.rack_door),
    take(item.egg, 331, the.egg_box) } })
room:step(event.egg_opened, { play = zoom(item.egg, { taps = 1 }), hint = inspect(item.egg,
    { gives = item.opened_egg }) })
room:step(event.shape_sum_seen, { hint = { look(200, the.lower_drawer.front),
    look(220, the.lower_drawer.front, { text = say.open_this }), look(223, the.sum_card),
    page(224, { text = say.look_closely }) } })
room:step(event.clock_seen)
room:step(event.shape_sum_solved, { hint = { class = "R105Hint22", page(224, { text = say.count_them }), usual() },
    answer = { class = "R105Answer22", page(224, { text = say.count_them }),
        card { text = say.each_stands_for, mark.legend { { lock.symbol.picture("triangle"), 3 },
            { lock.symbol.picture("square"), 4 } } } } })
room:step(event.donut_mix_taken)
giving(event.milk_given, the.cook, 345, "R105ShikakeNezumiCook", item.milk)
giving(event.egg_given, the.cook, 345, "R105ShikakeNezumiCook", item.opened_egg)
giving(event.donut_mix_given, the.cook, 345, "R105ShikakeNezumiCook", item.donut_mix, wait(on_screen(343)))
room:step(event.sizes_pressed, {
    hint = { class = "R105Hint28", look(600, the.machine), page(343, { text = say.look_closely }),
        page(343, { text = say.note_sizes }), page(343, { text = say.note_order }), usual() },
    answer = { class = "R105Answer28", page(343, { text = say.note_sizes }), page(343, { text = say.note_order }) } })
room:step(event.hat_taken)
room:step(event.clock_solved, { answer = answer.clock,
    hint = { page(225, { text = say.note_time }), page(730, { text = say.note_letters }),
    usual() } })
room:step(event.gloves_taken, { hint = { class = "R105Hint32", look(300, the.window_drawer.front),
    page(310, { text = say.open_this }), take(item.gloves, 312, the.gloves) } })
for _, lit in ipairs { event.lamp_one, event.lamp_two, event.lamp_three } do
    room:step(lit, { play = { go(651), tap("LampButton") }, hint = tap_on(651, the.lamp_button,
        { text = say.tap_here }) })
end
room:step(event.present_box_open, {
    hint = { class = "R105Hint36", look(650, the.lamp), tap_on(651, the.lamp_button, { text = say.tap_here }),
        look(651, the.present, { text = say.find_the_clue }), page(651, { text = say.note_positions }),
        page(651, { text = say.note_positions }), page(651, { text = say.note_positions }), usual() },
    answer = answer.present })
room:step(event.boots_taken)
giving(event.hat_given, the.mouse, 720, "R105ShikakeNezumi", item.hat)
giving(event.gloves_given, the.mouse, 720, "R105ShikakeNezumi", item.gloves)
giving(event.boots_given, the.mouse, 720, "R105ShikakeNezumi", item.boots, wait(on_screen(755)))
room:step(event.snowman_seen, { hint = { way(430), look(431, the.snowman), page(728, { text = say.look_closely }) } })
room:step(event.snowman_solved, { answer = answer.snowman, hint = { page(728, { text = say.count_them }), usual() } })
room:step(event.key_taken, { hint = { class = "R105Hint44", look(200, the.upper_drawer.front),
    look(220, the.upper_drawer.front, { text = say.open_this }), take(item.last_key, 222, the.key) } })
room:step(event.door_unlocked)
room:step(0, { play = go(513), hint = { look(400, the.exit), tap_on(420, the.keyhole, { text = say.way_out }) } })
