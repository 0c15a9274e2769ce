-- The fridge, the box of sweets, the cups and a cat's portrait.
local _ENV = require "kit.room.words"
local options = require "kit.options"
local clues = require "clues"
local codes = require "codes"
local common = require "screens.common"

room:screen(300, { view = camera { at = { -1.85, 1.6, 0.5 }, look = { -1.88, 1.25, -4.05 }, fov = 60 }, left = 400,
    right = 200,
    spot.go(the.fridge, 310, { once = { [event.fridge_unlocked] = 311 } }),
    spot.go(the.sweets_box, 320, { once = { [event.pumpkin_box_open] = 323 } }),
    spot.go({ the.cup_stand, the.cupboard }, 330, { once = { [event.cups_placed] = 332 } }),
    spot.stuck(the.counter.door), common.noise(the.tea_shelf, "clink"),
    spot.go(the.portraits[3], 340),
})

local garland = codes.garland
local word = table.concat(options.times(#garland.hops, function(i)
    return garland.letters:sub(garland.hops[i], garland.hops[i])
end))
local letters = lock.letters { on = the.fridge_face, at = { 0, 0, 0 }, width = 0.5, style = "night", answer = word,
    motif = clues.pennant_mark, needs = event.memo_opened, uses_up = item.open_memo, sets = event.fridge_unlocked,
    next = 311 }
room:screen(310, { view = letters.view, back = 300, letters })
the.fridge_opened = { [the.fridge_door] = { rot = { 0, 110, 0 } } }
room:bind { m_ReizokoTobiraObj = room:hinge_row(the.fridge_door, the.fridge_opened) }
room:screen(311, { view = facing(region { on = the.fridge, at = { 0, 0.95, -0.3 }, size = { 0.8, 1, 0 } },
    { pitch = 8, fov = 54, world = true, yaw = 180 }),
    pose = the.fridge_opened, back = 300, glide = 0.5, sees = event.garland_seen,
    on_arrive = "OpenReizokoTobira", on_back = "CloseReizokoTobira",
    common.take(the.milk, item.corked_milk, event.milk_taken),
})

room:screen(320, { view = facing(the.sweets_box, { pitch = 18, margin = 0.12 }), back = 300,
    spot.go(the.clasp, 321, { pad = 50, name = "Clasp" }),
})
room:screen(321, { view = 320, cinema = true, on_arrive = "OpenPumpkinBoxFutaKanagu", leads = 322 })
room:screen(322, { view = 323, cinema = true, glide = 0.5, on_arrive = "OpenPumpkinBoxFuta", leads = 323 })
room:screen(323, { view = facing({ the.sweets_tray, the.sweet_lid },
    { pitch = 46, safe = PHOTO_AREA, margin = 0.02, world = true, yaw = 180 }),
    pose = the.sweets_opened, back = 300 })

local slots, fill = common.slots("R103ShikakeCupScreen", the.saucers, { item.cup1, item.cup2 })
the.place_cups = { go(330), fill }
room:screen(330, { view = facing({ the.cup_stand, the.cupboard }, { pitch = 10, margin = 0.03 }), back = 300,
    once = { [event.cups_placed] = 332 }, slots, spot.stuck(the.cupboard.door[1]) })
common.opening(331, "OpenWallRackHiraki", { view = 330, pose = the.cupboard_opened, back = 300,
    common.take(the.panel_key, item.panel_key, event.panel_key_taken) })

room:screen(340, { view = facing(the.portraits[3], { margin = 0.2 }), back = 300 })
