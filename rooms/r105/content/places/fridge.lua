-- The fridge, shut by four shapes, and the tray of cookies whose sprinkles give their order.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local east, west = the.kitchen.east, the.kitchen.west

local fridge = furniture.fridge { size = { 0.75, 1.75, 0.65 }, color = "#f4a3b0", door_name = "r105_reizoko_tobira" }
local fridge_node = east:add(node { name = "r105_reizoko", at = { -1.1, 0, -0.34 }, fridge })
the.fridge = fridge
-- The freezer above never opens: a tug on its door rocks the whole fridge.
the.freezer = region { on = fridge_node, at = { 0, 1.45, -0.37 }, size = { 0.7, 0.5, 0.08 } }
the.fridge_node = fridge_node
the.fridge_open = { [fridge.door] = { rot = fridge.door.opened } }
the.milk_bottle = fridge.shelf[2]:add(room:copy(item.milk, { name = "GetItemMilk", at = { 0.05, 0, 0 } }))
room:bind { m_ReizokoTobiraObj = room:hinge_row(fridge.door, the.fridge_open), m_GetItemMilkObj = the.milk_bottle }

-- The tray on the little table by the kitchen door.
local table_top = west:add(furniture.table { at = { -1.25, 0, -0.3 }, size = { 0.7, 0.75, 0.5 }, color = "#f2c28a" })
the.tray = table_top.top:add(group {
    shape.box { size = { 0.5, 0.02, 0.3 }, on = { 0, 0, 0 }, color = "#c8d4dc", gloss = 0.6 },
    times(#riddles.cookies, function(i)
        local cookie = riddles.cookies[i]
        return shape.decal { picture = art.cookie(cookie[1], cookie.dots), size = 0.11,
            at = { (i - 2.5) * 0.115, 0.022, 0.02 }, rot = { 90, 0, 0 } }
    end),
    shape.decal { picture = art.tray_edge, size = { 0.4, 0.06 }, at = { 0, 0.022, -0.105 }, rot = { 90, 0, 0 } } })

local shapes = lock.shapes { on = fridge.door,
    symbols = { "star", "heart", "moon", "flower" }, answer = riddles.fridge, style = "steel", motif = "star",
    sets = event.fridge_solved, next = 511 }
room:screen(520, { view = facing(the.tray, { pitch = 55, margin = 0.04, safe = PHOTO_AREA }), back = 560 })
room:screen(510, { view = shapes.view, back = 500, once = { [event.fridge_solved] = 511 }, shapes })
room:screen(511, { view = facing(fridge, { yaw = -28, pitch = 8, margin = 0.1 }), pose = the.fridge_open, back = 500,
    -- Once open, its door stays open, clear of the donut machine's belt in the views of the machine.
    glide = 0.4, on_arrive = "OpenReizokoTobira",
    spot.take(the.milk_bottle, item.milk, { sets = event.milk_taken, hide = false, send = "UnDispGetItemMilk" }),
    spot.stuck(the.freezer, { shake = fridge_node, move = { 0.012, 0, 0 } }) })
