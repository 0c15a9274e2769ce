-- The walls of both floors, turning right: on the ground floor 100 north, 150 east, 200 south, 250 west; upstairs
-- 500 north, 550 east, 600 south, 650 west. The stairs join them.
local _ENV = require "kit.room.words"

local function wide(y, from, look, fov)
    return camera { at = { from[1], y + 1.55, from[2] }, look = { look[1], y + look[3], look[2] }, fov = fov or 76 }
end
local FY, UY = the.FY, the.UY

room:screen(100, { view = wide(FY, { 3, 2.0 }, { 3, 7, 1.15 }, 72), left = 250, right = 150,
    spot.go({ the.door, the.fanlight }, 110),
    spot.go(the.cats, 401, { once = { [event.all_eyes_set] = 400 } }),
    spot.go(the.desk, 170),
    spot.noise(the.north_painting, "thump"),
})
room:screen(150, { view = wide(FY, { 1.4, 4.2 }, { 6, 4.2, 1.1 }, 72), left = 100, right = 200,
    -- The plate takes the locked box from here as from its close view; without it, a tap looks closer.
    spot.tap(the.key_lock, "OnKeyButton", { component = C.R109ShikakeCompactKeyScreen { m_CloseUpScreenNo = 390 },
        leads = 390 }),
    spot.go(the.lamp, 770, { once = { [event.lamp_solved] = 772 } }),
    spot.go(the.desk, 170),
    spot.noise(the.east_window, "rustle"),
})
room:screen(200, { view = wide(FY, { 3, 6.0 }, { 3, 1, 1.05 }, 72), left = 150, right = 250,
    spot.go({ the.cake, the.cake_box }, 360, { once = { [event.cake_solved] = 361 } }),
    spot.go(the.cup_shelf, 780, { once = { [event.cups_solved] = 781 } }),
    spot.go(the.tablecloth, 782),
    spot.go(the.desk, 170),
    spot.noise(the.south_clock, "click"),
    spot.noise(the.south_lamp, "click"),
})
room:screen(250, { view = wide(FY, { 5.6, 3.7 }, { 0, 3.7, 1.2 }, 72), left = 200, right = 100,
    spot.go(the.suisho_stand, 310, { once = { [event.stairs_down] = 300 } }),
    spot.go(the.stairs, 300, { after = event.stairs_down }),
    spot.go(the.mouse_box, 120, { once = { [event.mouse_box_open] = 121 } }),
    -- The picture of the ball hangs over its stand, and the hatch above the stairs is shut until they come down.
    spot.go(the.ball_picture, 310, { once = { [event.stairs_down] = 300 } }),
    -- The hatch gives a little as it is tugged, enough to be seen from the floor.
    spot.stuck(the.hatch, { before = event.stairs_down, shake = true, move = { 0, -0.04, 0 } }),
})

-- Upstairs. Down the stairs leads back to the ground floor's west wall.
room:screen(500, { view = wide(UY, { 3, 2.9 }, { 3, 7, 1.15 }, 74), left = 650, right = 550,
    spot.go({ the.bird_shelf, the.birds_painting }, 610),
    spot.go(the.jar_shelf, 370, { once = { [event.heights_solved] = 371 } }),
    spot.go(the.frame_shelf, 620),
})
room:screen(550, { view = wide(UY, { 1.7, 3.9 }, { 6, 3.9, 1.15 }, 72), left = 500, right = 600,
    spot.go(the.dresser, 392, { once = { [event.jewels_solved] = 394 } }),
    spot.go(the.rabbit, 395),
    spot.go(the.stamp_machine, 750),
    spot.go({ the.clock, the.book_stand }, 700),
})
room:screen(600, { view = wide(UY, { 3, 4.9 }, { 3, 1, 1.05 }, 74), left = 550, right = 650,
    spot.go(the.dice_table, 350, { once = { [event.dice_solved] = 351 } }),
    spot.go(the.dowsing_table, 130),
    spot.go(the.scales_table, 730, { once = { [event.scales_down] = 736 } }),
    spot.noise(the.upper_window, "rustle"),
})
room:screen(650, { view = wide(UY, { 4.4, 4 }, { 0, 4, 1.1 }, 72), left = 600, right = 500,
    spot.go(the.dial_shelf, 760, { once = { [event.dial_solved] = 761 } }),
    spot.go(the.stairs_top, 250),
})

room:tile { view = 100 }
-- The clear picture stands off to the left of the screen, so the open door lies right of this view's middle.
room:ending { view = camera { at = { 3.0, FY + 1.4, 3.0 }, look = { 0.57, FY + 1.2, 7 }, fov = 60 },
    pose = { [the.door] = { rot = { 0, 110, 0 } }, [the.flash] = { active = true } } }
