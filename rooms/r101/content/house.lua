-- The shell, and where on its walls things go. Turning right, the six views show:
--
--   100 south        the turning picture, the bird house, the clock and the wall flap
--   300 west         the window, the house plant and the attache case
--   400 north-west   the desk, the toy blocks and the stars
--   600 north-east   the way out, the umbrella and the cupboard
--   700 east         the fridge and the mirror
--   200 south-east   the sofa with the bear, the bunting, and the mouse's door behind them
local _ENV = require "kit.room.words"

-- The code's own positions are for a house half as large again. So the controller is scaled down and the house inside
-- it up: `room:add` takes the code's units, while `the.house`, its walls and the cameras take metres.
local space = fixed.space { unit = 1 / 1.5 }
the.house = room:add(group { scale = 1 / space.unit })

-- The holes in the walls, each in its wall's own space.
the.opening = {
    picture = { x = 0.9, y = 1.55, width = 0.82, height = 0.62 },
    flap = { x = 2.2, y = 1.08, width = 0.42, height = 0.42 },
    mouse = { x = -1.543, width = 0.22, height = 0.29 },
    exit = { x = 0.65, width = 1, height = 2.15 },
}

the.wall = the.house:add(interior.shell { name = false, from = { -3.35, -2.31 }, to = { 3.35, 2.4 }, height = 3.05,
    paper = interior.patterns.sprigs("#fae9c8", "#efd2a2"), wainscot = "#7db3ae",
    floor = interior.patterns.planks("#d9a362"), ceiling = "#fff0d8", ceiling_glow = 0.8,
    openings = { south = { the.opening.picture, the.opening.flap, the.opening.mouse }, north = { the.opening.exit } },
})

room:music(require "music")
