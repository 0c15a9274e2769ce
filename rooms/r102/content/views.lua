-- The four wide views, the tile and the clear picture.
local _ENV = require "kit.room.words"

-- A view from a point of the cafe's floor plan.
local function standing(x, z, turn)
    return camera { at = the.cafe:point { x, 1.68, z }, rot = { 11, turn, 0 }, fov = 73 }
end

local function to_lamps() return spot.go(the.saucers, 300, { once = { [event.lamps_set] = 301 }, pad = 14 }) end

room:screen(100, { view = standing(0, -1.95, 0), left = 600, right = 200,
    spot.go({ the.topiary, table.unpack(the.planters) }, 130, { once = { [event.planter_up] = 132 }, pad = 16 }),
    spot.go({ the.menu, the.coasters[1] }, 110, { pad = 16 }),
    spot.go({ the.flap1, the.coasters[2] }, 120, { pad = 20 }),
    spot.go(the.window, 140, { layer = -1 }),
    to_lamps(), the.swings(the.window_prints),
})

local to_robot = { { [event.robot_wound] = 263 }, { [event.beans_given] = 266 }, { [event.lamps_set] = 271 } }
room:screen(200, { view = standing(-1.8, 0, 90), left = 100, right = 500,
    spot.go(region { on = the.robot, at = { 0, 0.5, -0.3 }, size = { 1, 1.05, 0.4 } }, 260, { once = to_robot }),
    spot.go(the.case, 220, { once = { [event.cake_case_open] = 223 } }),
    spot.go(the.box, 230, { pad = 16 }),
    to_lamps(), the.shelf_noises(),
    spot.stuck(the.bean_sign, { shake = true, turn = { 0, 0, 8 }, sound = "PlayTapSound", layer = -1 }),
})

room:screen(500, { view = standing(0.08, 2.08, 180), left = 200, right = 600,
    spot.go(the.door, 510, { once = { [event.door_unlocked] = 512 } }),
    spot.go(the.side_drawer, 531, { once = { [event.side_drawer_open] = 533 }, pad = 14 }),
    spot.go(the.cat, 540),
    spot.go(the.sofa_rack, 550, { once = { [event.coffee_served] = 552 } }),
    spot.go(the.glass_table, 560, { once = the.to_glass_table }),
    spot.go(the.prints, 541),
    to_lamps(),
})

room:screen(600, { view = standing(1.85, 0, 270), left = 500, right = 100,
    spot.go(the.left_door.inside, 610, { once = { [event.left_door_open] = 612 } }),
    spot.go(the.right_door.inside, 601, { once = { [event.right_door_open] = 603 } }),
    spot.go(the.tin, 620, { once = { { [event.tin_lid_off] = 625 }, { [event.tin_lift_up] = 627 } }, pad = 14 }),
    spot.go(the.tray, 630, { pad = 20 }),
    spot.go(the.cloth, 640, { pad = 20 }),
    spot.go(the.blackboard, 650),
    spot.go(the.clock, 651),
    to_lamps(), the.pantry_noises(),
})

room:tile { pose = the.robot.serving,
    view = camera { at = the.robot:point { -0.25, 0.75, -2.3 }, look = the.robot:point { -0.04, 0.53, -0.3 },
        fov = 36 } }
room:ending { pose = the.robot.serving,
    view = camera { at = the.robot:point { -0.3, 0.8, -3 }, look = the.robot:point { -0.04, 0.54, -0.3 }, fov = 54 } }
