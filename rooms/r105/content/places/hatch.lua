-- The hatch in the north wall, which the poster of four donuts opens, and the memo behind it.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local north = the.shop.north

the.poster = north:add(props.painting { picture = art.poster, size = { 0.62, 0.39 }, at = { 1.72, 1.55, 0 },
    color = "#e86f7a" })

local HATCH = { x = -1.55, y = 1.12, size = 0.46 }
north:add(group { at = { HATCH.x, HATCH.y, 0 },
    interior.niche { size = { HATCH.size, HATCH.size, 0.3 }, at = { 0, 0, 0 }, color = "#f6cfa8" },
    shape.extrude { outline = outline.rect(HATCH.size + 0.1, HATCH.size + 0.1, 0.02),
        holes = { outline.rect(HATCH.size, HATCH.size, 0.01) }, depth = 0.04, at = { 0, HATCH.size / 2, -0.02 },
        color = "#fff4e6" } })
-- Hinged at its top, it lifts up and out, so that its buttons still read the right way round when it is open.
local DROP = HATCH.size - 0.01
the.hatch = fixed.hinge { name = "WallHatch", at = { HATCH.x, HATCH.y + DROP, -0.035 }, open = 95, lid = true,
    shape.box { size = { HATCH.size - 0.02, HATCH.size - 0.02, 0.03 }, on = { 0, -DROP, 0 }, color = "#e86f7a" },
    shape.box { size = { HATCH.size - 0.1, HATCH.size - 0.1, 0.01 }, on = { 0, 0.04 - DROP, -0.018 },
        color = "#f7a3ae" },
    shape.sphere { radius = 0.02, at = { 0, 0.05 - DROP, -0.03 }, color = "#e2b340", gloss = 0.7 },
    both(function(side) return shape.cylinder { radius = 0.012, from = { side * 0.1 - 0.04, -0.01, -0.02 },
        to = { side * 0.1 + 0.04, -0.01, -0.02 }, color = "#c8a040", gloss = 0.6 } end) }
north:add(the.hatch.frame)
the.memo = north:add(room:copy(item.memo, { name = "GetItemMemo", at = { HATCH.x, HATCH.y + 0.01, 0.15 },
    rot = { 80, 0, 0 } }))

room:bind { m_WallHatchObj = room:hinge_row(the.hatch, the.hatch.opened), m_GetItemMemoObj = the.memo }

local colours = lock.colours { on = the.hatch, answer = riddles.icing, palette = { "pink", "yellow", "sky", "brown" },
    form = "circle", style = "wood", motif = art.icon("donut", 100), sets = event.wall_hatch_open, next = 111 }
room:screen(120, { view = facing(the.poster, { margin = 0.15, safe = PHOTO_AREA }), back = 100,
    sees = event.hatch_clue_seen })
room:screen(110, { view = colours.view, back = 100, once = { [event.wall_hatch_open] = 112 }, colours })
room:opening(111, "OpenWallHatch", 112, { sees = event.hatch_clue_seen })
the.hatch_hole = region { on = the.shop.north, at = { HATCH.x, HATCH.y + HATCH.size / 2, 0 },
    size = { HATCH.size, HATCH.size, 0.05 } }
room:screen(112, { view = facing(the.hatch_hole, { pitch = 15, margin = 0.3 }), pose = the.hatch.opened, back = 100,
    sees = event.hatch_clue_seen,
    spot.take(the.memo, item.memo, { sets = event.memo_taken, hide = false, send = "UnDispGetItemMemo" }) })
