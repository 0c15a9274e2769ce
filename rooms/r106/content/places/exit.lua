-- The cabin's door, locked until the last key turns in it.
local _ENV = require "kit.room.words"

local hole = the.opening.exit
local snowy = interior.landscape("#f3b98a", "#e9eef2")
local exit = the.wall.north:add(interior.door { name = "Exit", at = { hole.x, 0, 0 }, width = hole.width,
    height = hole.height, hinge = "right", color = "#6e4325", beyond = snowy })
exit.handle:add(lock.symbol.shape("heart", { size = 0.06, color = "#c9a23a", at = { 0, 0.13, 0 } }))
local light = exit:add(node { name = "FlashRoom", active = false, at = { 0, 1.2, 0.1 },
    effects.light_burst { scale = 3 },
    effects.sparkle { scale = 3, loop = true }, C.PointLight { color = "#fff2cf", strength = 1, range = 3 } })
the.door = exit.leaf
the.exit = exit
the.door_open = { [exit.leaf] = { rot = { 0, 110, 0 } } }
room:bind { m_DoorObj = exit.leaf, m_FlashRoomObj = light }

-- Once the key has turned, tapping the door opens it again, so that a player who left in between still gets out.
room:screen(800, { view = facing(exit.handle, { yaw = 15, pitch = 8, margin = 0.4 }), back = 400, glide = true,
    once = { [event.last_key_used] = 802 },
    spot.unlock(exit.handle, item.last_key, { sets = event.last_key_used, next = 801, silent = true }) })
room:screen(801, { view = 800, cinema = true,
    turning_key(item.last_key, { on = exit.keyhole, at = { 0, 0, -0.04 }, rot = { 0, 90, -90 }, next = 802 }) })
room:screen(802, { view = camera { at = { hole.x - 0.2, 1.35, 0.4 }, look = { hole.x, 1.1, 2.4 }, fov = 55 },
    cinema = true, on_arrive = "OpenDoor", leads = 302 })
room:screen(302, { view = camera { at = { hole.x - 0.1, 1.35, 1.2 }, look = { hole.x - 0.1, 1.25, 2.4 }, fov = 55 },
    cinema = true, glide = 3 })
