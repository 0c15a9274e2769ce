-- The six views of the cabin, and the ways from them to each place as it stands.
local _ENV = require "kit.room.words"

local function wide(at, look)
    return camera { at = at, look = look, fov = 62 }
end

local function to_fireplace()
    return spot.go(region { on = the.chimney, at = { 0, 0.45, -0.5 }, size = { 1.0, 0.85, 0.3 } }, 220,
        { once = { { [event.fence_off] = 620 }, { [event.fire_out] = 234 }, { [event.last_key_taken] = 295 } } })
end
local function to_dials()
    return spot.go(the.rack, 115, { once = { { [event.firewood_solved] = 116 }, { [event.fan_started] = 119 } } })
end
local function to_piece1()
    return spot.go(the.piece1, 117, { after = event.fan_started, before = event.jigsaw1_taken,
        pose = the.piece1_dropped })
end
local function to_bin()
    return spot.go(the.bin, 110, { once = { [event.first_find_solved] = 111 } })
end
local function to_mouse()
    return spot.go({ the.mouse, the.pot }, 535)
end
local function to_sink()
    return spot.go(the.counter, 670, { once = { { [event.bucket_filled] = 672 },
        { [event.full_bucket_taken] = 673 } } })
end
local function to_table()
    -- The near half of the top, so that the door's keyhole behind the table's far end stays the door's to take.
    return spot.go(region { on = the.table.top, at = { 0, 0.03, -0.12 }, size = { 0.7, 0.06, 0.3 } }, 545,
        { once = { [event.stew_cooked] = 540 } })
end
local function to_door()
    return spot.go(the.exit.leaf, 800)
end

room:screen(100, { view = camera { at = { -0.6, 1.55, 1.65 }, look = { 1.2, 0.6, -2.0 }, fov = 70 }, left = 600,
    right = 200, sees = event.clock_seen,
    to_fireplace(), to_dials(), to_piece1(),
    spot.go(the.sampler, 112),
    spot.go(the.clock, 625),
    spot.go(the.chest, 626, { once = { [event.clock_solved] = 627 } }),

})
room:screen(200, { view = wide({ 0.9, 1.45, 1.1 }, { -2.7, 0.85, -1.35 }), left = 100, right = 300,
    sees = event.first_find_seen,
    to_mouse(), to_bin(),
})
room:screen(300, { view = wide({ 1.3, 1.45, 0.2 }, { -2.7, 1.0, 0.5 }), left = 200, right = 400,
    sees = event.first_find_seen,
    to_bin(), to_sink(),
    spot.go(the.jar_shelf, 105),
    spot.go(the.glass, 140, { once = { [event.window_wiped] = 150 } }),
    spot.go(the.herbs, 720),
    spot.go(the.icebox, 631, { once = { [event.cards_solved] = 632 } }),
})
room:screen(400, { view = wide({ -0.3, 1.45, -0.9 }, { -0.9, 1.1, 2.0 }), left = 300, right = 500,
    sees = event.heights_seen,
    spot.go(the.dresser, 520),
    spot.go({ the.hat, the.garland, the.bottle_shelf }, 160),
})
room:screen(500, { view = wide({ -0.9, 1.45, -1.0 }, { 2.2, 0.9, 1.7 }), left = 400, right = 600,
    to_door(), to_table(),
    spot.go(the.bookcase, 310),
    spot.go(the.fan, 118),
    spot.go(the.piece2, 710, { before = event.jigsaw2_taken }),
    spot.go(the.toolbox, 640, { once = { [event.cooking_shapes_solved] = 641 } }),
})
room:screen(600, { view = wide({ -1.3, 1.45, 0.1 }, { 2.7, 1.15, 0.15 }), left = 500, right = 100,
    spot.go(the.jigsaw, 715, { once = { [event.jigsaw_complete] = 718 } }),
    spot.go(the.cubby, 718, { after = event.jigsaw_complete }),
    spot.stuck(the.cubby_door.node, { before = event.jigsaw_complete, shake = true }),
    spot.go(the.light_row, 530, { once = { [event.wall_lights_solved] = 532 } }),
    spot.go(the.onion_cupboard, 532, { after = event.wall_lights_solved }),
    spot.stuck(the.onion_cupboard, { before = event.wall_lights_solved }),
    spot.go(the.pantry, 745, { once = { [event.tablet_buttons_solved] = 740 } }),
    spot.go(the.toolbox, 640, { once = { [event.cooking_shapes_solved] = 641 } }),
})

-- The fan, seen from below, with the piece on its blade; and once the dials have run, turning.
room:screen(118, { view = camera { at = { 0.3, 1.4, 1.3 }, look = { 1.0, 2.1, 0.45 }, fov = 50 }, back = 100,
    spot.noise(the.fan, "click") })
room:screen(119, { view = 115, back = 100 })

room:tile { view = camera { at = { -1.0, 1.3, -0.1 }, look = { -2.15, 0.85, -1.4 }, fov = 50 } }
room:ending { view = wide({ 0.5, 1.35, -0.7 }, { 1.8, 0.95, 2.0 }), pose = { the.door_open,
    { [the.dinner] = { active = true } } } }
