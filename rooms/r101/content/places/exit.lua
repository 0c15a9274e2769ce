-- The way out, and the umbrella beside it.
local _ENV = require "kit.room.words"

local hole = the.opening.exit
local exit = the.wall.north:add(interior.door { name = "Exit", at = { hole.x, 0, 0 }, width = hole.width,
    height = hole.height, hinge = "right", color = "#3f8f88" })
exit.handle:add(lock.symbol.shape("star", { size = 0.07, color = "#f6c443", at = { 0, 0.135, 0 } }))
local light = exit:add(node { name = "Daylight", at = { 0, 1.2, 0.1 }, effects.light_burst { scale = 3 },
    effects.sparkle { scale = 3, loop = true }, C.PointLight { color = "#fff2cf", strength = 1, range = 3 } })
the.door = exit.leaf

the.umbrella_stand = the.wall.north:add(group { at = { -0.2, 0, -0.19 },
    shape.lathe { color = "#f3e6cc", gloss = 0.6,
        profile = { { 0.11, 0 }, { 0.12, 0.42 }, { 0.1, 0.42 }, { 0.1, 0.03 } } },
    shape.cylinder { radius = 0.119, height = 0.08, at = { 0, 0.28, 0 }, color = palette.blue } })
local umbrella = the.umbrella_stand:add(room:copy(item.umbrella,
    { name = "Umbrella", at = { 0.01, 0.55, 0 }, rot = { 0, 0, -6 } }))

room:bind { m_DoorObj = exit.leaf, m_FlashRoomObj = light, m_GetItemKasaObj = umbrella }

room:screen(610, { view = facing(the.umbrella_stand, { pitch = 18, margin = 0.2 }), back = 600, glide = true,
    spot.take(umbrella, item.umbrella, { sets = event.umbrella_taken, hide = "UnDispGetItemKasaObj", pad = 20 }),
})

room:screen(130, { view = facing(exit.handle, { yaw = -20, pitch = 10, margin = 0.35 }), back = 600, glide = true,
    spot.unlock(exit.handle, item.key, { sets = event.door_unlocked, next = 133, silent = true }),
})
room:screen(133, { view = 130, cinema = true,
    turning_key(item.key, { on = exit.keyhole, at = { 0, 0, -0.04 }, rot = { 0, 90, -90 }, next = 131 }),
})
room:screen(131, { view = camera { at = { hole.x - 0.1, 1.35, -0.6 }, look = { hole.x, 1.1, 2.4 }, fov = 55 },
    cinema = true, on_arrive = "OpenDoor" })
room:screen(132, { view = camera { at = { hole.x - 0.1, 1.35, 1.2 }, look = { hole.x - 0.1, 1.25, 2.4 }, fov = 55 },
    cinema = true, glide = 3 })
