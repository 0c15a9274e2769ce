-- The way out, in the west wall.
local _ENV = require "kit.room.words"
local west = the.shop.west

local door = interior.door { width = the.EXIT.width, height = the.EXIT.height, color = "#e86f7a",
    leaf_name = "r105_door_tobira", beyond = false }
west:add(node { name = "r105_exit", at = { the.EXIT.z, 0, 0 }, door })
the.exit = door.leaf
the.keyhole = door.keyhole
the.exit_open = { [the.exit] = { rot = { 0, -95, 0 } } }
room:bind { m_DoorObj = room:hinge_row(the.exit, the.exit_open) }

room:screen(420, { view = camera { at = { -1.95, 1.2, -0.75 }, look = { -3, 0.95, -1.05 }, fov = 48 }, back = 400,
    once = { [event.door_unlocked] = 422 },
    spot.unlock(the.keyhole, item.last_key, { sets = event.door_unlocked, next = 421 }) })
room:screen(421, { view = 420, cinema = true,
    turning_key(item.last_key, { on = the.keyhole, at = { 0, 0, -0.03 }, rot = { 0, -90, 0 }, next = 422 }) })
room:screen(422, { view = camera { at = { -0.8, 1.4, -0.9 }, look = { -3, 1.05, -1.35 }, fov = 55 }, cinema = true,
    on_arrive = "OpenDoor", leads = 513 })
room:screen(513, { view = 422, pose = the.exit_open, cinema = true })
