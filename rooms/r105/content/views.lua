-- The four walls of the shop and of the kitchen, and the ways from them to each puzzle as it stands.
local _ENV = require "kit.room.words"

local function wide(at, look) return camera { at = at, look = look, fov = 76 } end

room:screen(100, { view = wide({ 0, 1.4, -2.3 }, { 0, 1.05, 2.5 }), left = 400, right = 200,
    spot.go(the.poster, 120),
    spot.go(the.hatch.frame, 110, { once = { [event.wall_hatch_open] = 112 } }),
    spot.go(the.blackboard, 130),
    spot.go(the.puzzle_box, 131, { once = { [event.blackboard_solved] = 133 } }),
    spot.go(the.counter_door, 140, { once = { [event.shape_sum_solved] = 142 } }),
    spot.go(the.clock, 730),
})
room:screen(200, { view = wide({ -2.75, 1.45, 0 }, { 3, 1.15, 0 }), left = 100, right = 300,
    spot.go(the.kitchen_door, 210, { once = { [event.kitchen_door_open] = 500 } }),
    spot.go(the.upper_drawer.front, 220),
    spot.go(the.lower_drawer.front, 220),
    spot.go(the.board, 630, { once = { [event.donuts_pressed] = 631 } }),
    spot.go(the.tower, 620),
})
room:screen(300, { view = wide({ 0, 1.45, 2.3 }, { 0, 1.15, -2.5 }), left = 200, right = 400,
    spot.go(the.window_drawer.front, 310, { once = { [event.clock_solved] = 312 } }),
    spot.go(the.wall_box, 320, { once = { [event.sizes_pressed] = 321 } }),
})
room:screen(400, { view = wide({ 2.75, 1.45, 0 }, { -3, 1.1, 0 }), left = 300, right = 100,
    spot.go(the.mouse, 720, { before = event.mouse_dressed }),
    spot.go(region { at = { -3, the.YARD_WINDOW.y + 0.5, the.YARD_WINDOW.z }, size = { 0.1, 0.9, 1 } }, 430),
    spot.go(the.exit, 420, { once = { [event.door_unlocked] = 422 } }),
    -- The mouse's own door opens only for the mouse.
    spot.stuck(the.mouse_door_leaf, { shake = true, turn = { 0, 14, 0 } }),
})

room:screen(500, { view = wide({ 3.25, 1.45, 0 }, { 7.5, 1.05, 0 }), left = 600, right = 650,
    spot.go(the.fridge, 510, { once = { [event.fridge_solved] = 511 } }),
    spot.go(the.rack_door, 330, { once = { [event.heights_solved] = 331 } }),
    spot.stuck(the.freezer, { shake = the.fridge_node, move = { 0.012, 0, 0 } }),
})
room:screen(600, { view = wide({ 5.25, 1.45, -2.3 }, { 5.25, 0.95, 2.5 }), left = 560, right = 500,
    spot.go(the.cook, 345, { once = { [event.ingredients_given] = 346 } }),
    spot.go(the.machine, 344, { after = event.ingredients_given }),
    spot.stuck(the.machine, { before = event.ingredients_given }),
})
room:screen(650, { view = wide({ 5.25, 1.45, 2.3 }, { 5.25, 0.95, -2.5 }), left = 500, right = 560,
    spot.go({ the.lamp, the.present }, 651),
})
room:screen(560, { view = wide({ 7.25, 1.45, 0 }, { 3, 1.1, 0 }), left = 650, right = 600,
    spot.go(region { at = { 3.02, 1, the.KITCHEN_DOOR.z }, size = { 0.1, 1.8, the.KITCHEN_DOOR.width } }, 200),
    spot.go(the.tray, 520),
})

room:tile { view = 100 }

-- The clear picture: the door open on the snow, with the dressed mouse and the cook waving on the step, and the
-- finished snowman brought into the doorway's view.
local ending = { [the.exit] = { rot = { 0, -95, 0 } },
    [the.mouse] = { at = { -3.95, 0, -1.6 }, rot = { 0, 110, 0 } },
    [the.cook] = { at = { -4.05, 0, -1.05 }, rot = { 0, 80, 0 } },
    [the.mouse.arm.left] = { rot = { 0, 0, 110 } }, [the.cook.arm.right] = { rot = { 0, 0, -110 } },
    [the.mouse.eyes] = { active = false }, [the.mouse.glad_eyes] = { active = true },
    [the.snowman] = { at = { -5.8, 0, -1.85 } }, [the.snowman_top] = { active = true, at = { -5.8, 0, -1.85 } },
    [the.bucket] = { active = false }, [the.ending_sky] = { active = true } }
for _, worn in ipairs(the.garments) do ending[worn] = { active = true } end
room:ending { view = 422, pose = ending }

