-- A study of 5 by 5 m. North: the bookshelf before the hidden room, and the window. East: the globe, the big crank,
-- the folding stairs and the loft. South: the power unit, the gear train and the bears. West: the mouse, its gate,
-- the armchair and the light picture. The way out is in the ceiling.
local _ENV = require "kit.room.words"

the.HEIGHT = 2.7
the.SHELF = { x = -0.7, width = 0.9, height = 2.0 }
the.GATE = { x = 0.75, width = 0.34, height = 0.3 }
the.house = room:add(interior.shell { from = { -2.5, -2.5 }, to = { 2.5, 2.5 }, height = the.HEIGHT,
    paper = interior.patterns.stripes("#e5dcc6", "#d7c9a8"), floor = interior.patterns.planks("#b9824c"),
    wainscot = "#6f5a44", ceiling = false,
    openings = { north = { { x = the.SHELF.x, y = 0, width = the.SHELF.width, height = the.SHELF.height } },
        west = { { x = the.GATE.x, y = 0, width = the.GATE.width, height = the.GATE.height } } } })
room:music(require "music")

-- A rug in the middle, and a lamp that hangs from the ceiling beside the hatch.
the.house:add(furniture.rug { size = { 2.6, 1.9 }, at = { 0, 0, -0.2 }, colors = { "#3c5f8c", "#e8d6a8", "#b84c3f" } })

the.CharaObj = room:add(node { name = "CharaObj" })

-- The ceiling has a hole for the way out, over the middle of the rug: x from -0.5 to 0.5, z from -0.2 to 0.6.
the.HOLE = { x = 0.5, near = -0.2, far = 0.6 }
local function ceiling(x1, x2, z1, z2)
    return shape.plane { size = { x2 - x1, z2 - z1 }, at = { (x1 + x2) / 2, the.HEIGHT, (z1 + z2) / 2 },
        rot = { -90, 0, 0 }, color = "#efe3cc", glow = 0.55, shadow = false }
end
local E, X, N, F = 2.56, the.HOLE.x, the.HOLE.near, the.HOLE.far
room:add(group { ceiling(-E, -X, -E, E), ceiling(X, E, -E, E), ceiling(-X, X, -E, N), ceiling(-X, X, F, E) })
