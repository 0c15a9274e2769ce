-- The three coasters on which the coffee is served.
local _ENV = require "kit.room.words"
local decor = require "art.decor"

local cup_places = {}

function cup_places.screen(number, place, o)
    local area = region { on = the.coasters[place], at = { 0, 0.04, 0 }, size = { 0.24, 0.1, 0.24 } }
    o.view = o.view or facing(area, { pitch = 38, margin = 0.42 })
    table.insert(o, spot.tap(area, "OnCoffeeButton", { name = "CupPlace" }))
    table.insert(o, C["R102Screen" .. number] {})
    room:screen(number, o)
end

local served = room:add(node { name = "NoBakeStaticObj" })
the.coasters, the.cups = {}, {}

-- Lays out cup place `number` at a point of a piece of furniture.
function cup_places.lay(number, holder, at)
    local coaster = holder:add(group { at = at,
        shape.decal { picture = decor.coaster(number), size = 0.25, rot = { 90, 0, 0 } } })
    the.coasters[number] = coaster
    the.cups[number] = served:add(room:copy(item.cup1, { name = "r102_set_item_coffee" .. number, active = false,
        at = coaster:point { 0, 0.002, 0 }, rot = coaster:rotation(), scale = 0.9 }))
    room.controller["m_SetItemCoffee" .. number .. "Obj"] = the.cups[number]
end

return cup_places
