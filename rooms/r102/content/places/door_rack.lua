-- The rack by the door: one deep drawer over a shelf of books.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local signs = require "art.signs"

the.rack = the.south:add(node { name = "DoorRack", at = { 0.33, 0, -0.25 },
    parts.carcass(0.54, 0.56, 0.42, 0.06, colors.oak, 1), parts.carcass(0.54, 0.42, 0.42, 0.6, colors.oak, 1),
    shape.box { size = { 0.6, 0.035, 0.47 }, on = { 0, 1.02, -0.01 }, color = colors.walnut },
    shape.box { size = { 0.5, 0.06, 0.38 }, on = { 0, 0, 0 }, color = colors.walnut },
    props.books { at = { 0, 0.09, -0.06 }, width = 0.44, height = 0.36 },
    props.vase { at = { 0, 1.055, 0.04 }, color = colors.mint, scale = 1.1 } })
local SHUT = vec(0, 0, -3.9)
the.side_drawer = parts.drawer { name = "Drawer", size = { 0.51, 0.38, 0.38 }, color = "#ddb074",
    lining = colors.bottle,
    at = SHUT }
the.side_drawer:add(shape.box { size = { 0.44, 0.2, 0.34 }, on = { 0, -0.16, 0.2 }, color = colors.bottle })
the.coin2 = the.side_drawer:add(room:copy(item.coin2, { name = "Coin2", at = { 0, 0.04, 0.21 } }))
the.rack:add(fixed.frame { name = "DrawerSpace", at = { 0, 0.81, -0.235 }, point = SHUT, the.side_drawer })
the.side_drawer_open = { [the.side_drawer] = { at = { 0, 0, -4.2 } } }
room:bind { m_RackDoorYokoHikidashiObj = the.side_drawer, m_GetItemCoin2Obj = the.coin2 }

local tiers = lock.heights { on = the.side_drawer, at = { 0, -0.02, 0 }, width = 0.42, style = "teal",
    motif = signs.pudding,
    answer = codes.puddings.tiers, colors = { "#fbdc7e", "#fbdc7e", "#fbdc7e", "#fbdc7e" },
    keys = times(4, function(i) return signs.topping[codes.puddings.toppings[i]] end),
    needs = event.puddings_uncovered, sets = event.side_drawer_open, next = 532 }
room:screen(531, { view = tiers.view, back = 500, once = { [event.side_drawer_open] = 533 }, tiers })
room:opening(532, "OpenRackDoorYokoHikidashi", 533)
room:screen(533, { view = facing(the.side_drawer, { pitch = 62, fov = 50, margin = 0.2 }), pose = the.side_drawer_open,
    back = 500, spot.take(the.coin2, item.coin2, { sets = event.coin2_taken, hide = "UnDispGetItemCoin2", pad = 20 }) })
