-- A study of 5 x 5 m under a night sky: the bay window and the picture on the north wall, the desk and the switch on
-- the east, the shelves on the south, the mouse, the snowman, the board and the door on the west.
local _ENV = require "kit.room.words"

-- What the second camera draws over the graded picture, in its own colours: the moons' places on the stand.
the.COLOUR_LAYER = 2

the.house = room:add(interior.shell { from = { -2.5, -2.5 }, to = { 2.5, 2.5 }, height = 2.8,
    paper = interior.patterns.stripes("#d9d2e6", "#cbc2dc"), floor = interior.patterns.planks("#a87a4e"),
    openings = { north = { { x = 0, width = 1.5, height = 1.3, y = 0.9 } }, west = { { x = 1.3, width = 0.9, height = 2.05 } } } })
the.north, the.east, the.south, the.west = the.house.north, the.house.east, the.house.south, the.house.west
room:light { sky = "#c8d0ff", ground = "#8a7aa0", ambient = 0.58, key = "#fff1da", keyStrength = 0.55 }
room:add(furniture.rug { at = { 0, 0, 0 }, size = { 2.6, 1.8 }, colors = { "#7a4a8a", "#e9d9b0", "#4a6aa0" } })

-- The grade of the picture, and the camera that draws the colour layer over it.
the.grading = room:add(node { name = "PostProcessVolume", C.ColorGrading { saturation = -100 } })
room:add(node { name = "ColorCamera", tag = "R115ColorCamera",
    C.Camera { order = 1, layerMask = 1 << the.COLOUR_LAYER, clear = "depth" } })

-- The ceiling light and its glow, which goes out with the light.
the.ceiling_glow = room:add(node { name = "TenjoLightAkari", at = { 0, 2.55, 0 },
    C.PointLight { color = "#fff0d0", strength = 0.9, range = 4 } })
room:add(group { at = { 0, 2.8, 0 }, props.pendant {} })

-- The exit on the west wall, with its flash of light.
the.exit_door = node { name = "Door", at = { 0.45, 0, 0 },
    shape.box { size = { 0.9, 2.05, 0.05 }, on = { -0.45, 0, 0 }, color = "#5a6a8a" },
    shape.box { size = { 0.6, 0.8, 0.02 }, at = { -0.45, 1.45, -0.03 }, color = "#6c7ca0" },
    shape.box { size = { 0.6, 0.7, 0.02 }, at = { -0.45, 0.5, -0.03 }, color = "#6c7ca0" } }
the.keyhole = the.exit_door:add(group { at = { -0.78, 1.0, -0.035 },
    shape.box { size = { 0.08, 0.18, 0.012 }, color = "#e2b340", gloss = 0.7 },
    shape.box { size = { 0.014, 0.05, 0.014 }, at = { 0, -0.02, -0.004 }, color = "#2c1d14" },
    shape.sphere { radius = 0.03, at = { 0, 0.08, -0.02 }, color = "#e2b340", gloss = 0.7 } })
the.flash = node { name = "FlashRoom", active = false,
    shape.box { size = { 0.9, 2.05, 0.01 }, on = { 0, 0, 0.02 }, color = "#fffbe6", glow = 1 } }
the.west:add(group { at = { 1.3, 0, 0 }, color = "#f2ecdf", the.exit_door, the.flash,
    shape.box { size = { 1.1, 0.1, 0.1 }, on = { 0, 2.05, 0 } },
    shape.box { size = { 0.1, 2.05, 0.1 }, on = { -0.5, 0, 0 } }, shape.box { size = { 0.1, 2.05, 0.1 }, on = { 0.5, 0, 0 } } })

room:music(music {
    tempo = 72, beats = 3, form = "verse",
    parts = { tune = { "celesta" }, guitar = { "nylon_guitar", level = -8, low = "d3", line = "1 x x" } },
    sections = { verse = { chords = "Dm | Bb | C | A7", tune = "d5 - f | e - c | d - a4 | c#5 - -" } },
})
room:tile { view = 100 }
room:ending { view = 900 }
