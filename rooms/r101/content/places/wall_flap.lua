-- A flap in the wall with four arrows. It drops open on the brown block.
local _ENV = require "kit.room.words"
local garden = require "art.garden"

local hole = the.opening.flap
local SIZE = hole.width

local flap = fixed.hinge { name = "Flap", at = { 0, 0, -0.012 },
    shape.box { size = { SIZE, SIZE, 0.024 }, on = { 0, 0, 0 }, color = "#f3c552" } }
the.flap = the.wall.south:add(group { at = { hole.x, hole.y, 0 }, flap.frame,
    interior.niche { size = { SIZE, SIZE, 0.26 }, color = "#f1dcae" },
    shape.extrude { outline = outline.rect(SIZE + 0.1, SIZE + 0.1, 0.02), holes = { outline.rect(SIZE, SIZE, 0.002) },
        depth = 0.04, bevel = 0.01, at = { 0, SIZE / 2, 0 }, color = palette.cream } })
local honey = the.flap:add(props.jar { name = "HoneyJar", at = { -0.12, 0, 0.18 }, color = "#f0a526", lid = palette.red,
    shape.decal { picture = garden.bee, size = 0.07, at = { 0, 0.075, 0 }, wrap = 0.06 } })
local block = the.flap:add(room:copy(item.brown_block,
    { name = "BrownBlock", at = { 0.05, 0.002, 0.07 }, rot = { 0, 14, 0 } }))

local open = { [flap] = { rot = { 90, 0, 0 } } }
room:bind { m_WallHirakiObj = room:hinge_row(flap, open) }

local arrows = lock.arrows { on = flap.front, answer = garden.FLIGHT, style = "teal", motif = garden.bee,
    needs = event.arrows_shown, sets = event.flap_open, next = 511 }
room:screen(510, { view = arrows.view, back = 100, glide = true, arrows })
room:opening(511, "OpenWallHiraki", 512)
room:screen(512, { view = facing(the.flap, { pitch = 16, margin = 0.04 }), pose = open,
    back = 100,
    spot.take(block, item.brown_block, { sets = event.brown_taken, pad = 20 }),
    spot.noise(honey, "clink"),
})
