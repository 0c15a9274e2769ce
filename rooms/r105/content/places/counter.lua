-- The counter's door, which the sum of the shapes opens, with the donut mix behind it.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local north = the.shop.north

local DOOR = { x = 0.75, y = 0.12, width = 0.56, height = 0.62 }
local front = -the.COUNTER.depth - 0.01
-- A little inside the counter's opening, so that its walls do not share a plane with the counter's sides.
north:add(interior.niche { size = { DOOR.width - 0.012, DOOR.height - 0.012, 0.5 },
    at = { DOOR.x, DOOR.y + 0.006, front + 0.02 }, color = "#d8efe6" })
the.counter_door = fixed.hinge { name = "CounterHiraki", at = { DOOR.x + DOOR.width / 2, DOOR.y, front },
    shape.box { size = { DOOR.width, DOOR.height, 0.03 }, on = { -DOOR.width / 2, 0, 0 }, color = "#f7b9c3" },
    shape.box { size = { DOOR.width - 0.12, DOOR.height - 0.12, 0.01 }, on = { -DOOR.width / 2, 0.06, -0.018 },
        color = "#fbd3da" },
    shape.sphere { radius = 0.022, at = { -DOOR.width + 0.06, DOOR.height / 2, -0.03 }, color = "#e2b340",
        gloss = 0.7 } }
north:add(the.counter_door.frame)
the.counter_open = { [the.counter_door] = { rot = { 0, -110, 0 } } }
the.mix = north:add(room:copy(item.donut_mix, { name = "GetItemDonutMoto", at = { DOOR.x, DOOR.y, front + 0.2 } }))
room:bind { m_CounterHirakiObj = room:hinge_row(the.counter_door, the.counter_open), m_GetItemDonutMotoObj = the.mix }

local digits = lock.digits { on = the.counter_door.front, answer = riddles.digits, style = "teal", motif = "triangle",
    sets = event.shape_sum_solved, next = 141 }
room:screen(140, { view = digits.view, back = 100, once = { [event.shape_sum_solved] = 142 }, digits })
room:opening(141, "OpenCounterHiraki", 142, { sees = event.shape_sum_seen })
room:screen(142, { view = camera { at = { 0.85, 0.95, 1.0 }, look = { 0.75, 0.35, 2.1 }, fov = 50 },
    pose = the.counter_open, back = 100, sees = event.shape_sum_seen,
    spot.take(the.mix, item.donut_mix, { sets = event.donut_mix_taken, hide = false,
        send = "UnDispGetItemDonutMoto" }) })
