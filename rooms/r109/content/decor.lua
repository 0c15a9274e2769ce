-- What only dresses the house: windows onto the garden, plants, lamps and pictures on the free stretches of wall.
local _ENV = require "kit.room.words"
local gf, uf = the.gf, the.uf

local garden = interior.landscape()
the.north_painting = props.painting { picture = interior.landscape(), size = { 0.5, 0.38 }, at = { -0.1, 1.7, -0.02 } }
the.south_clock = props.wall_clock { at = { -0.3, 1.9, -0.03 }, radius = 0.16, time = { 2, 50 } }
gf.north:add(node { name = "NorthDecor", the.north_painting,
    props.plant { at = { 2.55, 0, -0.3 }, height = 1.0, seed = 2 } })
-- The windows and the lamp answer a tap with a small rattle and a sound, as dressing does.
the.east_window = interior.window { at = { -0.3, 1.55, 0 }, width = 0.9, height = 1.0, view = garden,
    curtains = "#d98a5c" }
gf.east:add(node { name = "EastDecor", the.east_window })
the.south_lamp = node { name = "SouthLamp", props.floor_lamp { at = { 1.9, 0, -0.3 } } }
gf.south:add(node { name = "SouthDecor", the.south_lamp, the.south_clock })
uf.north:add(node { name = "UpperNorthDecor", props.plant { at = { 2.55, 0, -0.3 }, height = 0.8, seed = 6,
    pot = palette.teal } })
the.upper_window = interior.window { at = { 0.75, 1.75, 0 }, width = 0.6, height = 0.6, view = garden,
    panes = { 1, 1 } }
uf.south:add(node { name = "UpperSouthDecor", the.upper_window,
    props.plant { at = { 2.55, 0, -0.3 }, height = 0.7, seed = 8 } })
uf.west:add(node { name = "UpperWestDecor",
    props.painting { picture = interior.landscape(), size = { 0.42, 0.32 }, at = { -2.35, 1.6, -0.02 } },
    props.floor_lamp { at = { -2.45, 0, -0.3 }, scale = 0.9 } })
