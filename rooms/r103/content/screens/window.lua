-- The window seat, the box on the wall and a cat's portrait.
local _ENV = require "kit.room.words"
local clues = require "clues"
local codes = require "codes"
local common = require "screens.common"

room:screen(200, { view = camera { at = { 1.1, 1.55, -1.25 }, look = { -3.6, 1.3, -1.25 }, fov = 62 }, left = 300,
    right = 100,
    spot.go(the.seat, 210),
    spot.go(the.wall_box, 220, { once = { [event.wall_box_open] = 222 } }),
    spot.go(the.portraits[2], 230),
    spot.go(the.window, 240),
    common.noise(the.lantern, "boo"), common.noise(the.plant, "rustle"),
})

room:screen(210, { view = facing(the.cushion.body, { pitch = 6, distance = 2 }), back = 200,
    spot.go({ the.cushion, the.memo }, 211) })
room:screen(211, { view = 210, pose = the.cushion_lifted, back = 200,
    on_arrive = "MoveUpUgokuCusion", on_back = "ModosuUgokuCusion",
    common.take(the.memo, item.folded_memo, event.memo_taken),
})

the.windows_lock = lock.lights { on = the.wall_box_face, at = { 0, -0.025, 0 }, width = 0.37, form = "square",
    style = { "night", off = "#7a70b0" }, answer = codes.windows, motif = clues.house_mark,
    sets = event.wall_box_open, next = 221 }
room:screen(220, { view = facing(the.wall_box, { safe = { left = -300, right = 300, bottom = -220, top = 440 } }),
    back = 200, once = { [event.wall_box_open] = 222 }, the.windows_lock })
common.opening(221, "OpenWallBoxFuta",
    { view = facing(the.wall_box, { yaw = 10 }), pose = the.wall_box_opened, back = 200,
    common.take(the.hammer, item.hammer, event.hammer_taken) })

room:screen(230, { view = facing(the.portraits[2], { margin = 0.2 }), back = 200 })
room:screen(240, { view = facing(the.window, { margin = 0, fov = 56 }), back = 200, spot.go(the.cushion, 210) })
