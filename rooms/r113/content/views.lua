-- The four views of the room, and the ways from them to each place as it stands.
local _ENV = require "kit.room.words"

local function wide(at, look, fov)
    return camera { at = at, look = look, fov = fov or 74 }
end

local to_maze = spot.go(the.maze_wall, 310,
    { once = { { [event.maze_solved] = 350 }, { [event.maze_door_open] = 355 } } })
-- The sweets under the ceiling that a wide view shows sway at a tap.
local function sweets(shown)
    local spots = {}
    for _, i in ipairs(shown) do
        spots[#spots + 1] = spot.noise(the.sweets[i], "squeak", { turn = { 0, 0, 8 } })
    end
    return spots
end
room:screen(100, { view = wide({ -0.45, 1.45, 2.5 }, { -0.3, 0.95, -0.75 }, 82), left = 400, right = 200,
    sweets { 2, 3 }, spot.noise(the.jars.south, "clink"), spot.noise(the.bee_sign, "rustle"),
    spot.go(the.hive, 150),
    spot.go(the.soot_picture, 103),
    spot.go(the.cake_table, 520, { once = { [event.cake_pictures_solved] = 522 } }),
    to_maze,
})
room:screen(200, { view = wide({ 2.2, 1.55, 1.0 }, { -2.35, 0.85, 1.0 }), left = 100, right = 300,
    sweets { 1, 2, 3, 4 }, spot.noise(the.jars.west, "clink"), spot.noise(the.counter, "thump"),
    spot.go(region { on = the.house, at = { -2.05, 0.9, 0.5 }, size = { 0.5, 0.35, 0.5 } }, 115,
        { once = { [event.cream_given] = 755 } }),
    spot.go(the.wagon, 116, { once = { [event.wagon_solved] = 118 } }),
    spot.go(the.hourglass_picture, 420),
    spot.go(the.dial_poster, 102),
})
room:screen(300, { view = wide({ -0.25, 1.55, -0.65 }, { -0.25, 0.9, 2.6 }, 78), left = 200, right = 400,
    sweets { 2, 3 },
    spot.go(the.cupboard, 110, { once = { [event.dial_solved] = 112 } }),
    spot.go(the.tin, 130, { once = { [event.cookie_solved] = 132 } }),
    spot.go(the.cart, 610, { once = { [event.candy_solved] = 612 } }),
})
room:screen(400, { view = wide({ -2.2, 1.55, 1.0 }, { 2.35, 0.85, 1.0 }), left = 300, right = 100,
    sweets { 2, 3, 4, 5 },
    spot.go({ the.teddy, the.teddy_picture }, 230, { once = { [event.teddy_solved] = 232 } }),
    spot.go({ the.shelf, the.honeycomb_sign }, 620, { once = { [event.honeycomb_solved] = 622 } }),
    spot.go(the.stand_node, 240, { once = { [event.hourglasses_solved] = 262 } }),
    spot.go({ the.cake_card, the.cake_cabinet }, 210, { once = { [event.cake_heights_solved] = 212 } }),
})

room:tile { view = camera { at = { -0.6, 1.2, 1.0 }, look = { -1.4, 0.85, -0.5 }, fov = 50 } }
room:ending { view = 355, pose = { [the.door_pairs[4]] = { active = true }, [the.flash] = { active = true },
    [the.right_doors[4]] = { rot = { 0, -70, 0 } } } }
