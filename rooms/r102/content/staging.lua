-- What several of the room's places do alike.
local _ENV = require "kit.room.words"
local decor = require "art.decor"
local merged = require("kit.room.util").merged

local staging = {}

-- The part of the view that a photo note takes. It leaves room for a lock's OK below it, too.
staging.IN_PHOTO = { left = -320, right = 320, bottom = -227, top = 445 }

-- A screen with no way out, on which the controller opens something before the next one shows.
function staging.opening(number, o)
    room:screen(number, { view = o.view, pose = o.pose, glide = o.glide, on_arrive = o.send, leads = o.leads,
        next = o.next and { o.next, after = o.after or 0.9 } })
end

-- The controller hides its own pick-ups, when it is told to.
function staging.pick_up(thing, number, sets, name, o)
    return spot.take(thing, number, merged({ sets = sets, hide = false, send = "UnDispGetItem" .. name, pad = 20 }, o))
end

function staging.cup_screen(number, place, o)
    local area = region { on = the.coasters[place], at = { 0, 0.04, 0 }, size = { 0.24, 0.1, 0.24 } }
    o.view = o.view or facing(area, { pitch = 38, margin = 0.42 })
    table.insert(o, spot.tap(area, "OnCoffeeButton", { name = "CupPlace" }))
    table.insert(o, C["R102Screen" .. number] {})
    room:screen(number, o)
end

local served = room:add(node { name = "NoBakeStaticObj" })
the.coasters, the.cups = {}, {}

-- Lays out cup place `number` at a point of a piece of furniture.
function staging.cup_place(number, holder, at)
    local coaster = holder:add(group { at = at,
        shape.decal { picture = decor.coaster(number), size = 0.25, rot = { 90, 0, 0 } } })
    the.coasters[number] = coaster
    the.cups[number] = served:add(room:copy(item.cup1, { name = "r102_set_item_coffee" .. number, active = false,
        at = coaster:point { 0, 0.002, 0 }, rot = coaster:rotation(), scale = 0.9 }))
    room.controller["m_SetItemCoffee" .. number .. "Obj"] = the.cups[number]
end

return staging
