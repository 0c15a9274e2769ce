-- The donut board over the rack: five donuts to press in the order of the tower on the poster, and a flap that then
-- shows how high to fill the kitchen's gauges.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local east = the.shop.east

the.tower = east:add(props.painting { picture = art.tower, size = { 0.36, 0.58 }, at = { 1.78, 1.3, -0.03 },
    color = "#f08fb4" })
-- Both stand a little off the wall, so that nothing of them shows through into the kitchen behind.
local BOARD = { x = 0.95, y = 1.3, z = -0.045 }
the.board = east:add(group { at = { BOARD.x, BOARD.y, BOARD.z },
    shape.box { size = { 0.9, 0.56, 0.04 }, on = { 0, 0, 0 }, color = "#fff4e6" },
    shape.box { size = { 0.3, 0.3, 0.01 }, on = { 0.27, 0.13, -0.021 }, color = "#3a3340" },
    shape.decal { picture = art.stacks, size = 0.28, at = { 0.27, 0.28, -0.027 } } })
local flap = fixed.hinge { name = "DonutFlap", at = { BOARD.x + 0.42, BOARD.y + 0.13, BOARD.z - 0.03 },
    shape.box { size = { 0.3, 0.3, 0.015 }, on = { -0.15, 0, 0 }, color = "#f08fb4" },
    shape.decal { picture = art.icon("donut", 80), size = 0.14, at = { -0.15, 0.15, -0.008 } } }
east:add(flap.frame)
-- It swings out into the shop, clear of the wall behind.
the.flap = room:door(flap, { turn = { 0, -100, 0 }, open_once = event.donuts_pressed, sound = "PlayOpenBoxSound" })
the.stacks = region { on = the.board, at = { 0.27, 0.28, -0.03 }, size = { 0.28, 0.28, 0.01 } }

-- A button dims while unlit and brightens when pressed, so that either way each shows its donut's icing in its own
-- colour; the crest is the tower itself.
local keys = times(#riddles.donut_colors, function(i) return art.donut(riddles.donut_colors[i]) end)
local order = lock.order { on = the.board, at = { -0.15, 0.28, -0.021 }, width = 0.5, keys = keys,
    answer = riddles.tower, style = { "wood", off = "#bcb6b0", on = "#ffffff" }, motif = art.tower,
    sets = event.donuts_pressed, next = 632 }
room:screen(620, { view = facing(the.tower, { margin = 0.1, safe = PHOTO_AREA }), back = 200,
    sees = event.donuts_pressed_seen })
room:screen(630, { view = order.view, back = 200, once = { [event.donuts_pressed] = 631 }, order })
-- The stacks show as the flap swings, so they count as seen from here too.
room:opening(632, the.flap.open, 631, { sees = { event.donuts_pressed_seen, event.heights_seen } })
room:screen(631, { view = facing(the.board, { margin = 0.15, safe = PHOTO_AREA }), pose = the.flap.opened, back = 200,
    sees = { event.donuts_pressed_seen, event.heights_seen } })
