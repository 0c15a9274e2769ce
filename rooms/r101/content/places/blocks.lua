-- The shelf of toy blocks: they are put in its slots, swapped into the book's order, and opened.
local _ENV = require "kit.room.words"
local animals = require "art.animals"

-- The code's slots run askew in the shelf's own space.
local MIDDLE, PITCH, YAW = vec(-6.5, 1.408417, -1.315), 0.1104, 60
local TRAY = 0.022

the.toy_shelf = the.wall.north:add(furniture.wall_shelf { at = { -1.32, 1.45, 0 }, width = 0.86, depth = 0.26 })
    :set { shadow = false }
the.tray = the.toy_shelf.top:add(group {
    shape.box { size = { 0.6, TRAY, 0.14 }, on = { 0, 0, 0 }, bevel = 0.008, color = palette.cream },
    options.times(5, function(i)
        return shape.box { size = { 0.096, 0.002, 0.096 }, on = { (i - 3) * PITCH, TRAY - 0.001, 0 }, bevel = 0,
            color = "#b9a586" }
    end) })

-- They stand in their solved order, for a game that has no saved slots.
local shelf, blocks, slots = C.TsumikiController {}, {}, {}
for i, animal in ipairs(animals.ROW) do
    local title = animal.name:gsub("^.", string.upper)
    blocks[i] = the.block(animal, { name = "set_item_tsumiki_" .. animal.name, rot = { 0, YAW, 0 },
        at = MIDDLE + vec((3 - i) * PITCH, 0, 0):turned { 0, YAW, 0 } })
    slots[i] = region { on = the.tray, at = { (i - 3) * PITCH, 0.07, -0.05 }, size = { PITCH - 0.012, 0.16, 0 } }
    shelf["m_Tsumiki" .. title .. "Obj"] = blocks[i]
end
room:bind { m_TsumikiControllerObj = the.tray:add(fixed.frame { name = "TsumikiController", at = { 0, TRAY, 0 },
    yaw = 180 - YAW, point = MIDDLE, shelf, blocks }) }
the.blocks, the.slots = blocks, slots

the.lids_open = {}
for _, block in ipairs(blocks) do
    the.lids_open[block.lid] = { rot = { -110, 0, 0 } }
end

local function buttons(count)
    return options.times(count, function(i) return spot.tap(slots[i], "OnTsumikiButton" .. i) end)
end

local all_of_it = region { on = the.tray, at = { 0, 0.1, 0 }, size = { 0.6, 0.22, 0.14 } }
room:screen(575, { view = facing(all_of_it, { world = true, pitch = 20, margin = 0.02 }), back = 400, glide = true,
    C.ShikakeSetTsumiki {}, buttons(4) })

-- The unit's entry is the code's number for the colour in each slot: blue 0, pink 1, brown 2, green 3.
room:screen(576, { view = 575, back = 400,
    lock.swap { class = "ShikakeNarabikaeTsumiki", parts = { blocks[3], blocks[2], blocks[1], blocks[4] },
        areas = { table.unpack(slots, 1, 4) }, answer = { 3, 2, 1, 4 }, ok = { 0, -220 },
        needs = event.book_turned, sets = event.blocks_ordered, next = 577 },
})
room:opening(577, "OpenSukoshiTsumikiFutaYellow", 578)
room:screen(578, { view = 575, back = 400, C.ShikakeTsumikiFuta {}, buttons(5) })
room:screen(579, { view = 575, back = 400 })
