-- The bottle shelf on the hedge, with the frame lying behind the bottles, and the heart mat on the lawn, under whose
-- corner the order of the bottles is drawn.
local _ENV = require "kit.room.words"

local SHELF_Y = 2.264

the.bottle_shelf = room:add(group { name = "BottleShelf", at = { 5.109, SHELF_Y, -4.3 },
    shape.box { size = { 2.4, 0.1, 0.9 }, at = { 0, -0.05, 0 }, color = "#b8743a" },
    shape.box { size = { 0.12, SHELF_Y, 0.12 }, on = { -1.1, -SHELF_Y, 0.3 }, color = "#8a5a34" },
    shape.box { size = { 0.12, SHELF_Y, 0.12 }, on = { 1.1, -SHELF_Y, 0.3 }, color = "#8a5a34" },
})

-- Five bottles, slot i at x = 5.909 - 0.4 i; each a colour and a shape of its own.
local function bottle(i)
    local c = the.art.bottle_colors[i + 1]
    local wide = ({ 0.15, 0.12, 0.17, 0.11, 0.14 })[i + 1]
    return node { name = "r111_bin" .. i, at = { 5.909 - 0.4 * i, SHELF_Y, -4.3 }, rot = { 0, 180, 0 },
        shape.lathe { profile = { { wide, 0 }, { wide, 0.35 }, { wide * 0.6, 0.45 }, { 0.05, 0.55 }, { 0.05, 0.68 } },
            color = c, gloss = 0.85, alpha = 0.92 },
        shape.cylinder { radius = 0.06, height = 0.07, on = { 0, 0.66, 0 }, color = "#c58b4a" },
        shape.box { size = { wide * 1.2, 0.14, 0.01 }, at = { 0, 0.2, -wide - 0.005 }, color = "#fbf3df" },
    }
end
local bottles = {}
local holder = room.mechanisms:add(node { name = "ShikakeBottle" })
for i = 0, 4 do
    bottles[i + 1] = holder:add(bottle(i))
end
holder:add(C.R111ShikakeBottle { m_NarabikaeObj = bottles, m_PickUpMoveValue = 0.05 })
the.bottles = bottles
the.frame = room:add(room:copy(item.frame, { name = "FrameOnShelf", at = { 5.1, SHELF_Y, -4.65 }, rot = { 10, 180, 0 },
    scale = 2.2 }))

-- The heart mat: its blend shape folds its flap over onto the heart, about the flap's edge against it, and under the
-- flap lies the drawing of the bottles.
local corner = group { name = "MatCorner", at = { 0.5, 0.012, 0.0 },
    shape.extrude { outline = outline.moved(outline.heart(1.15), 0.62, -0.15), depth = 0.02, rot = { 90, 0, 0 },
        at = { 0, 0, 0 }, color = "#e25a78" } }
the.mat = room:add(node { name = "r111_heart_mat", at = { 1.8, 0.0, 1.8 },
    blend_shapes = { { [corner] = { rot = { 0, 0, 176 }, at = { 0.5, 0.075, 0 } } } },
    shape.extrude { outline = outline.heart(1.8), depth = 0.03, rot = { -90, 0, 0 }, at = { -0.35, 0.015, 0 },
        color = "#e25a78" },
    shape.extrude { outline = outline.heart(1.5), depth = 0.005, rot = { -90, 0, 0 }, at = { -0.35, 0.032, 0 },
        color = "#f6c9d4" },
    corner,
})
the.mat_clue = room:add(node { name = "MatClue", at = { 3.0, 0.004, 1.95 }, rot = { 0, 180, 0 },
    shape.decal { picture = the.art.bottle_row, size = 0.9, rot = { 90, 0, 0 } } })
-- A corner of that paper peeks out from under the flap, so that the wide view hints at something beneath.
the.mat_peek = room:add(node { name = "MatCluePeek", at = { 3.28, 0.006, 2.05 }, rot = { 0, 35, 0 },
    renderer = { castsShadow = false },
    shape.box { size = { 0.42, 0.004, 0.3 }, color = "#fbf3df" },
    shape.box { size = { 0.3, 0.006, 0.04 }, at = { -0.02, 0.001, 0.05 }, color = "#3b7fd0" } })
room:bind { m_HeartMatObj = the.mat }
room:bind { m_ShikakeBottleObj = holder }
the.bottle_mech = holder
