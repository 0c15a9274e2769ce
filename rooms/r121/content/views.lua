local _ENV = require "kit.room.words"

room:screen(100, { view = camera { at = { 0, 1.45, -1.7 }, look = { 0, 1.15, 2 }, fov = 55 }, right = 200,
    spot.go(the.picture, 510),
    spot.go(the.chest, 520),
    spot.go(the.cupboard, 530),
})
room:screen(200, { view = camera { at = { -1.7, 1.45, 0.05 }, look = { 2, 1.05, 0.05 }, fov = 55 }, left = 100,
    spot.go(the.bear, 540),
    spot.go(the.exit.node, 550, { once = { [event.door_unlocked] = 552 } }),
})

-- The picture is reached from the wall and from the chest, and back returns to whichever it was.
room:screen(510, { view = facing(the.picture), back = 100, history = true, glide = true, sees = event.picture_seen })
room:screen(520, { view = facing({ the.chest, the.picture }, { pitch = 12, fov = 55 }), back = 100, glide = true,
    spot.go(the.picture, 510),
    spot.go(the.drawer.node, 521),
})
room:screen(521, { view = facing(the.drawer.node, { pitch = 50 }), pose = the.drawer.opened, back = 520, glide = 0.4,
    on_arrive = the.drawer.open, on_back = the.drawer.close,
    spot.take(the.tin, item.tin, { sets = event.tin_taken }),
})

room:screen(530, { view = facing(the.cupboard, { yaw = 10, pitch = 10 }), pose = the.cupboard_door.opened, back = 100,
    on_arrive = the.cupboard_door.open, on_back = the.cupboard_door.close,
    spot.take(the.honey, item.honey, { sets = event.honey_taken }),
})

-- The bear gives up the blade only for honey.
room:screen(540, { view = facing({ the.bear, the.blade }, { pitch = 20, margin = 0.45 }), back = 200,
    once = { [event.bear_fed] = 541 },
    spot.wish(the.bear, item.honey, { sets = event.bear_fed, next = 541, delay = 0.3 }),
    spot.stuck(the.blade),
})
room:screen(541, { view = 540, back = 200,
    spot.take(the.blade, item.blade, { sets = event.blade_taken }),
})

room:screen(550, { view = facing(the.keyhole, { yaw = -25, pitch = 10, margin = 0.5 }), back = 200,
    spot.unlock(the.keyhole, item.key, { sets = event.door_unlocked, next = 551 }),
})
room:screen(551, { view = 550, cinema = true,
    turning_key(item.key, { on = the.keyhole, at = { 0, 0, -0.04 }, rot = { 0, -90, 0 }, next = 552 }),
})
room:screen(552, { view = 200, cinema = true, on_arrive = the.exit.open })
