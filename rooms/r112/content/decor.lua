-- What is only there to be looked at: the shop's sign, a shelf of bottles and cups behind the counter, plants, the
-- curtain over the customers' doorway, stools at the tables and a lucky bamboo by the exit.
local _ENV = require "kit.room.words"

local WALL_MIDDLE = (the.WEST + the.EAST) / 2

-- Over the counter, the name of the shop; over the doorway, a short red curtain in three panels.
the.wall.north:add(group { at = { 0.88 - WALL_MIDDLE, 1.62, -0.04 }, japan.plaque { size = { 0.7, 0.3 }, text = "鮨" } })
the.door_curtain = the.house:add(group { name = "DoorCurtain",
    at = { the.EAST - 0.06, the.doorway.height, the.doorway.z }, rot = { 0, 90, 0 },
    shape.cylinder { radius = 0.015, from = { -0.45, 0.02, 0 }, to = { 0.45, 0.02, 0 }, color = "#5b3a24" },
    times(3, function(i) return shape.box { size = { 0.25, 0.45, 0.01 }, on = { (i - 2) * 0.265, -0.45, 0 },
        color = "#c8493f" } end),
    shape.box { size = { 0.78, 0.06, 0.012 }, on = { 0, -0.06, -0.002 }, color = "#fbf6e8" },
})

-- A shelf of sake bottles and tea cups on the north wall behind the counter's east end.
local bottles = group { name = "Bottles", at = { 2.7 - WALL_MIDDLE, 1.25, -0.12 },
    shape.box { size = { 0.7, 0.03, 0.2 }, on = { 0, 0, 0 }, color = "#8a5a34" },
    times(4, function(i) return group { at = { -0.26 + (i - 1) * 0.17, 0.03, 0 },
        props.bottle { height = 0.24 + (i % 2) * 0.05, color = ({ "#3f8a5a", "#7a3b26", "#2d4a7a", "#3f8a5a" })[i] } }
    end) }
the.bottles = the.wall.north:add(bottles)

-- Plants in the corners, and stools at the two tables.
the.house:add(group { at = { the.WEST + 0.35, 0, the.NORTH - 0.35 }, props.plant { height = 1.1, seed = 3 } })
the.house:add(group { at = { the.EAST - 0.35, 0, the.SOUTH + 0.35 }, props.plant { height = 0.9, seed = 5 } })
for _, x in ipairs { 0.05, 0.8 } do
    for _, dz in ipairs { 0.45 } do
        the.house:add(group { at = { x, 0, the.SOUTH + 0.45 + dz },
            shape.cylinder { radius = 0.16, height = 0.05, on = { 0, 0.38, 0 }, color = "#c8493f", bevel = 0.02 },
            shape.cylinder { radius = 0.03, height = 0.38, on = { 0, 0, 0 }, color = "#5b3a24" },
            shape.cylinder { radius = 0.14, height = 0.02, on = { 0, 0, 0 }, color = "#5b3a24" } })
    end
end

-- A scroll of a leaping fish over the two tables.
local fish_scroll = svg { size = { 100, 200 }, svg.rect { width = 100, height = 200, fill = "#f6efe0" },
    svg.path { d = "M20 130Q50 60 80 90Q60 110 20 130ZM80 90L92 72L90 100Z", fill = "#2d4a7a" },
    svg.path { d = "M10 170Q30 150 50 170T90 170", stroke = "#3b6fc4", stroke_width = 5, fill = "none" } }
the.fish_scroll = the.wall.south:add(group { name = "FishScroll", at = { WALL_MIDDLE - 0.45, 2.15, -0.03 },
    japan.scroll { size = { 0.32, 0.64 }, picture = fish_scroll } })
