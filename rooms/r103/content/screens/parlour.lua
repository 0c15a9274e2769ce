-- The painting of the lake, a cat's portrait and the treasure chest.
local _ENV = require "kit.room.words"
local common = require "screens.common"

room:screen(400, { view = camera { at = { 0.6, 1.6, -0.5 }, look = { 1.98, 0.95, -4.05 }, fov = 68 }, left = 700,
    right = 300,
    spot.go(the.lake, 410),
    spot.go(the.portraits[1], 420),
    spot.go(the.chest, 430, { once = { [event.chest_open] = 433 } }),
    common.noise(the.sofa, "thump"), common.noise(the.lamp, "click"),
})
room:screen(410, { view = facing(the.lake, { safe = PHOTO_AREA, margin = 0, fov = 46 }), back = 400 })
room:screen(420, { view = facing(the.portraits[1], { margin = 0.2 }), back = 400 })

room:screen(430, { view = facing(the.chest, { pitch = 18, yaw = 14, fov = 46 }), back = 400,
    spot.unlock(the.chest_keyhole, item.chest_key, { sets = event.chest_open, next = 431, pad = 50 }),
})
common.key_turning(431, item.chest_key, the.chest_keyhole)
common.opening(432, "OpenTakarabakoFuta", { view = facing(the.chest, { pitch = 38, fov = 46, margin = 0.02 }),
    pose = the.chest_opened, back = 400,
    common.take(the.pumpkin_heap, item.pumpkins, event.pumpkins_taken),
    spot.go(the.vines, 434),
})
room:screen(434, { view = facing(the.vines, { margin = 0.02 }), pose = the.chest_opened, back = 433, glide = 0.4 })
