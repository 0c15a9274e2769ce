-- The wide views: the deck's four walls, the hangar and the rocket bay.
local _ENV = require "kit.room.words"
local D, H = the.DECK, the.HANGAR

local function deck_view(at, look) return camera { at = at, look = look, fov = 66 } end

room:screen(100, { view = deck_view({ -8.6, D + 1.75, -2.7 }, { -8.6, D + 1.25, 5.5 }), left = 400, right = 200,
    spot.go({ the.desk_face, the.desk_console }, 110, { once = { [event.monitors_on] = 114 } }),
    spot.go(the.monitor, 113),
    spot.go(the.patch, 115),
    spot.go(the.stand, 520, { once = { { [event.planets_ordered] = 532 }, { [event.balls_set] = 522 } } }),
    the.deck_decor("nw"),
})
room:screen(200, { view = deck_view({ -13.2, D + 1.75, 0.5 }, { -4.5, D + 1.2, 0.5 }), left = 100, right = 300,
    spot.go(the.card_monitor, 130),
    spot.go(the.locker.body, 140, { once = { [event.card_code_solved] = 142 } }),
    spot.go(the.moon_lamps, 311, { once = { [event.moon_lights_solved] = 312 } }),
    the.deck_decor("e"),
})
room:screen(300, { view = deck_view({ -8.9, D + 1.75, 4.9 }, { -8.9, D + 1.25, -3.5 }), left = 200, right = 400,
    spot.go({ the.stand_lamp, the.stand_switch }, 121, { once = { [event.stand_light_solved] = 122 } }),
    spot.go({ the.clock_monitor, the.roman_case.body }, 320, { once = { [event.roman_solved] = 322 } }),
    the.deck_decor("bench", "south"),
})
room:screen(400, { view = deck_view({ -6.4, D + 1.75, -1.2 }, { -14.0, D + 1.25, 3.2 }), left = 300, right = 100,
    spot.go({ the.reader, the.elevator }, 150, { once = { [event.elevator_started] = 153 } }),
    the.deck_decor("west", "nw"),
})

-- The hangar from beside the elevator, looking west over the machine's pit to the window onto space.
room:screen(600, { view = camera { at = { -10.0, H + 2.6, 1.6 }, look = { -22.0, H + 1.0, -1.2 }, fov = 70 },
    left = 700, right = 640,
    spot.go(the.elevator_below, 690),
    spot.go(the.key_box, 620, { name = "KeyBox", layer = 1, once = { [event.key_box_solved] = 622 } }),
    spot.go(the.machine, 680, { after = event.machine_code_solved }),
    -- The launch button's post beside the pit: its close view once the machine is out, a buzz before.
    spot.go(the.launch_post, 680, { after = event.machine_code_solved }),
    spot.stuck(the.launch_button, { shake = true, swell = 0.15, before = event.machine_code_solved }),
    spot.go(region { at = { -21.0, H + 0.5, -1.5 }, size = { 0.9, 0.6, 1.5 } }, 650,
        { name = "Console", once = { [event.machine_code_solved] = 680 } }),
    spot.go(region { at = { -29.9, H + 2.9, -1.5 }, size = { 0.1, 5.4, 6.6 } }, 670,
        { name = "SpaceWindow", after = event.machine_in_space }),
})
-- The rocket bay, through the hangar door once it is open; before that, the door and the model rockets.
room:screen(800, { view = camera { at = { -14.0, H + 3.0, -12.8 }, look = { -23.0, H + 3.0, -26.0 }, fov = 76 },
    pose = the.bay_door_hinge.opened, back = 640,
    spot.go(the.rocket, 860, { once = { { [event.chip_set] = 872 }, { [event.rocket_top_open] = 862 } } }),
    spot.go(the.cookie_monitor, 835),
    spot.go(the.cookie_face, 830, { once = { [event.rocket_top_open] = 860 } }),
})
room:screen(640, { view = camera { at = { -13.0, H + 2.0, -2.0 }, look = { -14.2, H + 1.4, -12.0 }, fov = 60 },
    left = 600, right = 600,
    spot.go(the.door_drums, 630, { before = event.door_dial_solved }),
    spot.go(region { at = { -14.2, H + 2.5, -13.5 }, size = { 3.6, 4.8, 1.0 } }, 800,
        { name = "IntoTheBay", after = event.door_dial_solved }),
    spot.go(the.rocket_table, 810, { once = { [event.rockets_raised] = 817 } }),
})
