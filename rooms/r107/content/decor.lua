-- What only dresses the study: plants in the corners, a clock, floor lamps, a painting and a few books.
local _ENV = require "kit.room.words"
local h = the.house

the.house.north:add(node { name = "NorthDecor",
    props.plant { at = { 1.75, 0, -0.3 }, height = 1.1, seed = 3 },
    props.wall_clock { at = { 1.65, 1.95, -0.03 }, radius = 0.16, time = { 3, 40 } },
    props.painting { picture = interior.landscape(), size = { 0.5, 0.36 }, at = { -0.7, 2.33, -0.02 }, scale = 0.6 } })
the.house.east:add(node { name = "EastDecor",
    props.floor_lamp { at = { 1.7, 0, -0.3 } } })
the.house.south:add(node { name = "SouthDecor",
    props.plant { at = { 1.6, 0, -0.3 }, height = 0.8, seed = 5, pot = palette.teal },
    props.books { width = 0.3, height = 0.2, seed = 9, at = { -0.75, 0.7, -0.2 } } })
the.house.west:add(node { name = "WestDecor",
    props.floor_lamp { at = { -1.55, 0, -0.3 }, scale = 0.9 },
    props.plant { at = { 1.7, 0, -0.3 }, height = 0.7, seed = 7 } })
