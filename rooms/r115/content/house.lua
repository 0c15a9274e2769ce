-- A study of 5 x 5 m under a night sky: the bay window and the picture on the north wall, the desk and the switch on
-- the east, the shelves on the south, the mouse, the snowman, the board and the door on the west.
local _ENV = require "kit.room.words"

-- What the second camera draws over the graded picture, in its own colours: the moons' places on the stand.
the.COLOUR_LAYER = 2

the.house = room:add(interior.shell { from = { -2.5, -2.5 }, to = { 2.5, 2.5 }, height = 2.8,
    paper = interior.patterns.stripes("#d9d2e6", "#cbc2dc"), floor = interior.patterns.planks("#a87a4e"),
    openings = { north = { { x = 0, width = 1.5, height = 1.3, y = 0.9 } }, west = { { x = 1.3, width = 0.9,
        height = 2.05 } } } })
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
local night = svg { size = { 200, 200 }, [[<rect width="200" height="200" fill="#1c2650"/>
    <circle cx="150" cy="50" r="18" fill="#f3e7b0"/><circle cx="40" cy="40" r="2" fill="#fff"/>
    <circle cx="90" cy="70" r="2" fill="#fff"/><path d="M0 150q60-30 120 0t80 -10v60h-200z" fill="#2e4a3a"/>]] }
local exit = the.west:add(interior.door { name = "Exit", at = { 1.3, 0, 0 }, width = 0.9, height = 2.05,
    hinge = "left", color = "#5a6a8a", beyond = night })
the.exit_door, the.keyhole = exit.leaf, exit.handle
the.flash = exit:add(node { name = "FlashRoom", active = false, at = { 0, 1.1, 0.3 },
    effects.light_burst { scale = 3 }, C.PointLight { color = "#fff2cf", strength = 1, range = 3 } })

room:music(music {
    tempo = 72, beats = 3, form = "verse",
    parts = { tune = { "celesta" }, guitar = { "nylon_guitar", level = -8, low = "d3", line = "1 x x" } },
    sections = { verse = { chords = "Dm | Bb | C | A7", tune = "d5 - f | e - c | d - a4 | c#5 - -" } },
})
room:tile { view = 100 }
