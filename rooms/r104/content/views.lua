-- The four walls and the garden, and the ways from them to each puzzle as it stands.
local _ENV = require "kit.room.words"
local north, south, west = the.house.north, the.house.south, the.house.west

-- The view of a whole wall.
local function wide(wall) return camera { on = wall, at = { 0, 1.5, -4.2 }, look = { 0, 0.82, 0 }, fov = 71 } end
-- The table fills the foot of every wide view. Its tap area keeps to the far half of the top, clear of the move
-- buttons and of the place where a close view has its back button.
local TABLE = { 0, -285, 426, 104 }
local function table_spot() return spot.go(the.table, 440, { rect = TABLE }) end
local function lanterns_of(wall)
    return times(2, function(i) return spot.noise(the.lanterns[wall][i], "rustle", { turn = { 0, 0, 12 } }) end)
end

room:screen(100, { view = wide(north), left = 600, right = 200, up = 500,
    spot.go({ the.left_fusuma, the.fusuma }, 110,
        { once = { { [event.fusuma_ajar] = 112 }, { [event.last_key_used] = 115 } } }),
    spot.go({ the.dais, the.kunai_rack }, 130),
    spot.go(the.mouse, 140),
    spot.go(the.hatch, 500),
    spot.go(the.ladder, 520, { after = event.ladder_placed, layer = 1 }),
    table_spot(),
})

room:screen(200, { view = wide(the.house.east), left = 100, right = 300, up = 500,
    spot.go(the.scroll, 340),
    spot.go(the.alcove, 330),
    spot.go(the.chip_case, 210, { once = { [event.chips_solved] = 212 } }),
    spot.go({ the.shelf, the.dial_box }, 220),
    table_spot(), lanterns_of(the.house.east),
})

room:screen(300, { view = wide(south), left = 200, right = 600, up = 500,
    spot.go({ the.sideboard, the.red.body }, 720),
    spot.go({ the.window_shoji[1], the.window_shoji[2], the.leaf_cupboard }, 700,
        { once = { [event.window_open] = 710 } }),
    table_spot(), lanterns_of(south),
})

local doorway = region { on = west, at = { 0, 0.92, 0.04 }, size = { 1.8, 1.8, 0.02 } }
room:screen(600, { view = wide(west), left = 300, right = 100, up = 500,
    spot.go(doorway, 610, { after = event.shoji_open }),
    spot.go(the.shoji, 601, { before = event.shoji_open, sets = event.shoji_open }),
    spot.go(the.tea_cupboard, 680),
    spot.go(the.chest, 660),
    table_spot(), lanterns_of(west),
})
room:opening(601, "OpenShoji", 600, { glide = false })

room:screen(610, { view = camera { on = west, at = { 0, 1.5, -1.45 }, look = { 0, 0.25, 2.8 }, fov = 62 }, back = 600,
    glide = true, pose = the.shoji_open,
    spot.go(the.stones, 620),
    spot.go(the.board, 625, { once = { [event.shuriken_thrown] = 630 } }),
    spot.go(the.lantern, 650),
    spot.go(the.shrine, 760, { once = { [event.dice_solved] = 762 } }),
    spot.go(the.case, 750, { once = { [event.shuriken_case_open] = 752 } }),
    spot.go(the.cards[3], 641),
})
