-- The cupboard with the dumpling lock, left of the shoji.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette, west = japan.palette, the.house.west

the.tea_cupboard = west:add(japan.cupboard { at = { -1.27, 0, -0.26 }, size = { 0.54, 0.92, 0.4 }, plinth = 0.42,
    color = palette.cedar })
local lower_doors = the.tea_cupboard:add(node { name = "LowerDoors", at = { 0, 0.23, -0.2 }, japan.fittings(0.5, 0.3),
    times(7, function(i)
        return shape.box { size = { 0.02, 0.24, 0.012 }, at = { (i - 4) * 0.055, 0, 0 }, color = palette.timber }
    end) })
the.tea_cupboard.top:add(group { detail = 0.7,
    japan.ikebana { at = { -0.12, 0, 0.06 }, scale = 0.75, color = "#e9e2d0", blossom = "#d8403a" } })
the.heights_flap = the.tea_cupboard:close(1, "TakasaHatch", -90)
the.shuriken = the.tea_cupboard:rest(1, 0.32, 0.31, { 0, 0, -0.03 }):add(room:copy(item.shuriken,
    { name = "Shuriken", at = { 0, -0.005, -0.016 } }))
room:bind { m_ShikakeTakasaHatchObj = room:hinge_row(the.heights_flap, the.heights_flap.opened) }
the.lay_card(2, the.tea_cupboard.top, { 0.13, 0, -0.06 }, 680)

room:screen(680, { view = front_view(the.tea_cupboard, { 0, 0.8, -0.1 }, { 0.7, 1.1, 0.2 }, { pitch = 26, fov = 52 }),
    back = 600,
    spot.go(region { on = the.tea_cupboard, at = { 0, 0.65, -0.21 }, size = { 0.5, 0.44, 0.02 } }, 360,
        { once = { [event.heights_solved] = 362 } }),
    spot.go(the.cards[2], 681),
    spot.stuck(lower_doors, { shake = true, turn = { 0, 0, 4 } }),
})
local heights = lock.heights { on = the.heights_flap.face, at = { 0, -0.02, 0 }, width = 0.44, answer = riddles.heights,
    colors = riddles.dango_colors, style = "teal", motif = art.dango, sets = event.heights_solved, next = 361 }
room:screen(360, { view = staging.lock_view(heights), back = 680, once = { [event.heights_solved] = 362 }, heights })
room:opening(361, "OpenShikakeTakasaHatch", 362, { sees = event.sweets_seen })
room:screen(362, { view = staging.inside(the.tea_cupboard.cubby[1], 0.6), back = 680, pose = the.heights_flap.opened,
    spot.take(the.shuriken, item.shuriken, { sets = event.shuriken_taken }) })
