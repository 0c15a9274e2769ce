-- The blackboard of pictures and letters, and the puzzle box on the counter that its letters open.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local north = the.shop.north

the.blackboard = north:add(group { at = { -0.7, 1.75, -0.02 },
    shape.box { size = { 0.96, 0.68, 0.04 }, color = "#a8734a" },
    shape.decal { picture = art.blackboard, size = 0.86, at = { 0, 0, -0.021 } } })

-- The counter along the north wall, with its door (counter.lua) and the puzzle box on top.
the.COUNTER = { width = 3.2, height = 0.92, depth = 0.6 }
the.counter = north:add(group { at = { 0, 0, -the.COUNTER.depth / 2 },
    -- Left open for the cupboard behind the counter's door, from x 0.47 to 1.03 and y 0.12 to 0.74.
    group { color = "#9fd6c4",
        shape.box { size = { 2.07, the.COUNTER.height - 0.05, the.COUNTER.depth - 0.04 }, on = { -0.565, 0, 0 } },
        shape.box { size = { 0.57, the.COUNTER.height - 0.05, the.COUNTER.depth - 0.04 }, on = { 1.315, 0, 0 } },
        shape.box { size = { 0.56, 0.13, the.COUNTER.depth - 0.04 }, on = { 0.75, 0.74, 0 } },
        shape.box { size = { 0.56, 0.12, the.COUNTER.depth - 0.04 }, on = { 0.75, 0, 0 } },
        shape.box { size = { 0.56, 0.62, 0.04 }, on = { 0.75, 0.12, 0.24 } } },
    shape.box { size = { the.COUNTER.width + 0.06, 0.05, the.COUNTER.depth + 0.04 },
        on = { 0, the.COUNTER.height - 0.05, 0 }, color = "#fff4e6" },
    times(4, function(i)
        return shape.box { size = { 0.02, 0.6, 0.01 }, at = { -1.6 + i * 0.42, 0.45, -the.COUNTER.depth / 2 + 0.015 },
            color = "#86c4b0" }
    end) })
local top = { 0, the.COUNTER.height, -the.COUNTER.depth / 2 }

local BOX = { x = -0.75, size = { 0.34, 0.2, 0.26 } }
local box = north:add(group { at = { BOX.x, top[2], top[3] },
    shape.box { size = BOX.size, on = { 0, 0, 0 }, color = "#f0a848" },
    shape.box { size = { BOX.size[1] - 0.04, 0.004, BOX.size[3] - 0.04 }, on = { 0, BOX.size[2], 0 },
        color = "#6a3a20" } })
the.puzzle_box = box
the.box_lid = fixed.hinge { name = "ShikakeBoxFuta", at = { BOX.x, top[2] + BOX.size[2], top[3] + BOX.size[3] / 2 },
    open = 100, lid = true,
    shape.box { size = { BOX.size[1] + 0.02, 0.03, BOX.size[3] + 0.02 }, on = { 0, 0, -BOX.size[3] / 2 - 0.01 },
        color = "#e0883a" },
    shape.decal { picture = art.icon("star", 80), size = 0.1, at = { 0, 0.031, -BOX.size[3] / 2 - 0.01 },
        rot = { 90, 0, 0 } } }
north:add(the.box_lid.frame)
the.switch_card = north:add(group { at = { BOX.x, top[2] + BOX.size[2] + 0.003, top[3] },
    shape.box { size = { 0.22, 0.004, 0.17 }, color = "#fbf3e4" },
    shape.decal { picture = art.switch_card, size = 0.2, at = { 0, 0.003, 0 }, rot = { 90, 0, 0 } } })
room:bind { m_ShikakeBoxFutaObj = room:hinge_row(the.box_lid, the.box_lid.opened) }

local letters = lock.letters { on = box, answer = riddles.letters, style = "brass", motif = "star",
    needs = event.memo_opened, uses_up = item.opened_memo, sets = event.blackboard_solved, next = 132 }
-- The box below the board is framed with it, clear of the Back button.
room:screen(130, { view = facing({ the.blackboard, the.puzzle_box }, { margin = 0.08, safe = PHOTO_AREA }), back = 100,
    spot.go(box, 131, { once = { [event.blackboard_solved] = 133 } }) })
room:screen(131, { view = letters.view, back = 100, once = { [event.blackboard_solved] = 133 }, letters })
room:opening(132, "OpenShikakeBoxFuta", 133)
room:screen(133, { view = facing(the.switch_card, { pitch = 60, margin = 0.35, safe = PHOTO_AREA }),
    pose = the.box_lid.opened, back = 100, sees = event.puzzle_box_open })
