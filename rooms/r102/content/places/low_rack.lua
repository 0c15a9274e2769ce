-- The low rack, with a lock on each door.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local signs = require "art.signs"

local WIDTH, DEPTH, TOP = 1.3, 0.52, 0.92

-- What is kept in the rack, by name.
local kept = {
    Plates = node { name = "Plates", at = { -0.32, 0.11, -0.05 },
        times(5, function(i) return props.plate { at = { 0, i * 0.02, 0 }, radius = 0.15, rim = colors.cherry } end) },
    Jar1 = props.jar { name = "Jar1", at = { 0.21, 0.13, -0.05 }, radius = 0.08, color = colors.mint },
    Jar2 = props.jar { name = "Jar2", at = { 0.43, 0.13, -0.05 }, radius = 0.08, color = colors.mint },
}

the.low_rack_top = TOP
the.low_rack = the.west:add(node { name = "LowRack", at = { 0, 0, -0.32 },
    both(function(x) return group { at = { x * WIDTH / 4, 0, 0 },
        parts.carcass(WIDTH / 2, TOP - 0.13, DEPTH, 0.1, "#dcb47c", 2) } end),
    shape.box { size = { WIDTH + 0.08, 0.04, DEPTH + 0.06 }, on = { 0, TOP - 0.04, -0.01 }, color = colors.walnut },
    options.corners(WIDTH - 0.12, DEPTH - 0.1, function(x, z) return parts.leg(x, z, 0.1, colors.walnut, 0.04) end),
    kept.Plates, kept.Jar1, kept.Jar2 })

-- `side` is -1 for the left door. The code swings each about its own x axis.
local function rack_door(side)
    local width = WIDTH / 2 - 0.012
    local face = group { at = { -side * width / 2, 0, -0.014 }, gloss = 0.2,
        shape.box { size = { width, TOP - 0.16, 0.028 }, color = colors.oak },
        shape.box { size = { width - 0.09, TOP - 0.26, 0.036 }, color = "#e0b478" } }
    local hinge, door, leaf = fixed.turned { name = side < 0 and "LeftDoor" or "RightDoor",
        axes = { 0, 0, -side * 90 },
        at = { side * (WIDTH / 2 - 0.008), 0.49, -DEPTH / 2 }, face }
    leaf:add(parts.knob(-side * (width - 0.025), -0.12, -0.028))
    the.low_rack:add(hinge)
    return { node = door, face = face, opened = { [door] = { rot = { 90, 0, 0 } } },
        inside = region { on = the.low_rack, at = { side * WIDTH / 4, 0.52, -0.2 }, size = { WIDTH / 2, 0.7, 0.1 } } }
end
the.left_door, the.right_door = rack_door(-1), rack_door(1)

local SHELF = 0.51
the.memo1 = the.low_rack:add(room:copy(item.memo1,
    { name = "Memo1", at = { -0.32, SHELF + 0.105, -0.1 }, rot = { 28, 0, 0 },
    scale = 1.15 }))
the.case_key = the.low_rack:add(room:copy(item.case_key, { name = "CaseKey", at = { 0.32, SHELF + 0.028, -0.13 },
    rot = { 90, 60, 0 }, scale = 1.2 }))
kept.Jar3 = props.jar { name = "Jar3", at = { -0.32, SHELF, 0.03 }, radius = 0.07, height = 0.19 }
the.low_rack:add(kept.Jar3,
    shape.box { size = { 0.28, 0.02, 0.22 }, on = { 0.32, SHELF, -0.13 }, color = colors.cherry })
room:bind { m_LowRackHirakiLObj = room:hinge_row(the.left_door.node, the.left_door.opened),
    m_LowRackHirakiRObj = room:hinge_row(the.right_door.node, the.right_door.opened) }

local function inside(door) return facing(door.inside,
    { world = true, yaw = 270, pitch = 20, fov = 50, margin = 0.12 }) end

-- What is kept in the rack clinks and rocks at a tap.
local function clinks(...)
    local noises = {}
    for _, name in ipairs { ... } do
        noises[#noises + 1] = spot.stuck(kept[name], { shake = true, turn = { 0, 0, 10 },
            sound = "PlayOpenTableGalssSound", layer = -1 })
    end
    return noises
end

local macarons = codes.macarons
local order = times(#macarons.order, function(turn)
    for key, name in ipairs(macarons.keys) do
        if name == macarons.order[turn] then return key end
    end
end)
local paws = lock.sequence { on = the.right_door.face, at = { 0, 0.1, -0.018 }, width = 0.48, style = "lacquer",
    motif = signs.paw, keys = times(4, function(key) return signs.macaron[macarons.keys[key]] end), answer = order,
    needs = event.paw_prints_seen, sets = event.right_door_open, send = "OpenLowRackHirakiR", next = 603 }
-- The door swings open as its lock opens, while the player still stands before it.
room:screen(601, { view = paws.view, back = 600, once = { [event.right_door_open] = 603 }, paws })
room:screen(603, { view = inside(the.right_door), pose = the.right_door.opened, back = 600, glide = true,
    spot.take(the.case_key, item.case_key, { sets = event.case_key_taken, pad = 20 }),
    clinks("Jar1", "Jar2") })

-- Above each wheel is the dish whose price it wants.
the.dish_labels = the.left_door.face:add(group { at = { 0, 0.235, -0.02 },
    shape.box { size = { 0.48, 0.125, 0.008 }, color = colors.cream },
    times(4, function(i)
        return shape.decal { picture = signs.dish[codes.wheels[i]], size = 0.095,
            at = { (i - 2.5) * 0.105, 0, -0.004 } }
    end) })
local prices = lock.digits { on = the.left_door.face, at = { 0, 0.075, -0.018 }, width = 0.48, style = "teal",
    motif = false,
    answer = times(4, function(i) return codes.prices[codes.wheels[i]] end),
    needs = event.prices_seen, sets = event.left_door_open, next = 611 }
room:screen(610, { view = facing({ prices.model, the.dish_labels }, { safe = PHOTO_AREA }), back = 600,
    once = { [event.left_door_open] = 612 }, prices })
-- This one swings open while the camera goes in.
room:screen(611, { view = 612, cinema = true, glide = true, on_start = "OpenLowRackHirakiL", next = 612 })
room:screen(612, { view = inside(the.left_door), pose = the.left_door.opened, back = 600,
    spot.take(the.memo1, item.memo1, { sets = event.memo1_taken, pad = 20 }),
    clinks("Jar3", "Plates") })
