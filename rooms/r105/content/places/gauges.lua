-- The kitchen rack: four gauges of up to five marks on its front, and the egg behind its door.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local east = the.kitchen.east

local rack = furniture.cabinet { size = { 0.8, 1.0, 0.45 }, doors = 1, rows = 2, color = "#9fd6c4" }
rack.door[1]:set { name = "r105_chubo_rack_hiraki" }
east:add(node { name = "r105_chubo_rack", at = { 0.85, 0, -0.24 }, rack })
the.rack_door = rack.door[1]
the.rack_open = { [the.rack_door] = { rot = the.rack_door.opened } }
the.egg_box = rack.shelf[1]:add(room:copy(item.egg, { name = "GetItemEgg", at = { 0, 0, 0.02 } }))
room:bind { m_ChuboRackHirakiObj = room:hinge_row(the.rack_door, the.rack_open), m_GetItemEggObj = the.egg_box }
-- The box that the egg came in, left open and empty on the rack once the cook has the egg.
the.empty_egg_box = rack.top:add(node { name = "r105_egg_karabako", active = false, at = { 0.22, 0, 0 },
    the.egg_model(true, true) })
room:bind { m_EggKarabakoObj = the.empty_egg_box }

local heights = lock.heights { on = the.rack_door, answer = riddles.stacks, marks = 5,
    class = "R105ShikakeTakasa5", style = "teal", motif = require("art").donut("#e0a050"),
    sets = event.heights_solved, next = 331 }
room:screen(330, { view = heights.view, back = 500, once = { [event.heights_solved] = 331 }, heights })
room:screen(331, { view = facing(rack, { pitch = 12, margin = 0.15 }), pose = the.rack_open, back = 500, glide = 0.4,
    on_arrive = "OpenChuboRackHiraki", sees = event.heights_seen,
    spot.take(the.egg_box, item.egg, { sets = event.egg_taken, hide = false, send = "UnDispGetItemEgg" }) })
