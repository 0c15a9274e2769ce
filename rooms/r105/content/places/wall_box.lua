-- The box on the wall shelf: three buttons, a donut of each size, in the order that the machine makes them.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local south = the.shop.south

local SHELF = { x = 1.2, y = 1.35 }
south:add(furniture.wall_shelf { at = { SHELF.x, SHELF.y, 0 }, width = 1 })
local box = south:add(group { at = { SHELF.x, SHELF.y, -0.12 }, parts.open_box({ 0.4, 0.22, 0.2 }, "#8fd0f0",
    "#fff4e6") })
the.wall_box = box
the.wall_box_lid = fixed.hinge { name = "WallRackBoxFuta", at = { SHELF.x, SHELF.y + 0.22, -0.02 }, open = 90,
    lid = true, shape.box { size = { 0.42, 0.03, 0.21 }, on = { 0, 0, -0.105 }, color = "#6fb8e0" } }
south:add(the.wall_box_lid.frame)
the.hat = south:add(room:copy(item.hat, { name = "GetItemBoshi", at = { SHELF.x, SHELF.y + 0.13, -0.12 } }))
room:bind { m_WallRackBoxFutaObj = room:hinge_row(the.wall_box_lid, the.wall_box_lid.opened),
    m_GetItemBoshiObj = the.hat }

local function sized(radius)
    return svg { size = { 100, 100 },
        svg.circle { cx = 50, cy = 50, r = radius, fill = "#e0a050", stroke = "#4a2f22", stroke_width = 5 },
        svg.circle { cx = 50, cy = 50, r = radius * 0.35, fill = "#fff", stroke = "#4a2f22", stroke_width = 4 } }
end
the.size_keys = { L = sized(44), M = sized(32), S = sized(20) }
local sizes = lock.sequence { on = box, keys = { the.size_keys.L, the.size_keys.M, the.size_keys.S },
    answer = (function()
        local order = {}
        for i, size in ipairs(riddles.sizes) do order[i] = ({ L = 1, M = 2, S = 3 })[size] end
        return order
    end)(), style = "teal", motif = the.size_keys.M, sets = event.sizes_pressed, next = 322 }
room:screen(320, { view = sizes.view, back = 300, once = { [event.sizes_pressed] = 321 }, sizes })
room:opening(322, "OpenWallRackBoxFuta", 321, { view = 320 })
room:screen(321, { view = camera { at = { -SHELF.x, SHELF.y + 0.75, -1.62 }, look = { -SHELF.x, SHELF.y + 0.08, -2.38 },
    fov = 45 }, pose = the.wall_box_lid.opened, back = 300,
    spot.take(the.hat, item.hat, { sets = event.hat_taken, hide = false, send = "UnDispGetItemBoshi" }) })
