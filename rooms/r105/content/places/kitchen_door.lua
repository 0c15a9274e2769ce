-- The door to the kitchen, shut by five switches that tilt up or down.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local DOOR = the.KITCHEN_DOOR
-- Its hinge stands at the north side of the doorway, and it swings into the shop. Its parent is the controller, so
-- that its shut and open angles are those of the room: it stands shut at -60 and open at 60.
local leaf_parts = group { rot = { 0, 150, 0 },
    shape.box { size = { DOOR.width - 0.02, DOOR.height - 0.02, 0.05 }, on = { DOOR.width / 2, 0, 0 },
        color = "#f4a3b0" },
    shape.box { size = { DOOR.width - 0.26, 0.7, 0.02 }, at = { DOOR.width / 2, 1.45, -0.03 }, color = "#fbd3da" },
    shape.box { size = { DOOR.width - 0.26, 0.6, 0.02 }, at = { DOOR.width / 2, 0.45, -0.03 }, color = "#fbd3da" },
    shape.sphere { radius = 0.03, at = { DOOR.width - 0.1, 1.0, -0.05 }, color = "#e2b340", gloss = 0.7 } }
the.kitchen_door = room:add(node { name = "r105_door_chubo", at = { 2.98, 0, DOOR.z + DOOR.width / 2 },
    rot = { 0, -60, 0 }, leaf_parts })
the.switch_plate = leaf_parts:add(group { at = { DOOR.width / 2, 1.05, -0.03 },
    shape.box { size = { 0.5, 0.2, 0.01 }, color = "#fff4e6" } })
the.kitchen_door_open = { [the.kitchen_door] = { rot = { 0, 60, 0 } } }
room:bind { m_DoorChuboObj = room:hinge_row(the.kitchen_door, the.kitchen_door_open) }

local switches = lock.levers { on = the.switch_plate, answer = riddles.switches, style = "brass", lamps = true,
    motif = require("art").switch_icon,
    sets = event.kitchen_door_open, next = 212 }
the.switches = switches
room:screen(210, { view = switches.view, back = 200, once = { [event.kitchen_door_open] = 211 }, switches })
room:opening(212, "OpenChuboDoor", 211)
room:screen(211, { view = camera { at = { 1.2, 1.5, 0.4 }, look = { 3, 1.05, 0.9 }, fov = 55 },
    pose = the.kitchen_door_open, back = 200,
    spot.go(region { at = { 3.05, 1, DOOR.z }, size = { 0.1, 1.8, DOOR.width } }, 500) })
