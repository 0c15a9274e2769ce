-- What only dresses the study: plants in the corners, a clock, floor lamps, a painting and a few books. Each answers
-- a tap with a little noise and a wobble, so that nobody wonders whether it does something more.
local _ENV = require "kit.room.words"

the.decor = {}
-- Each is a node of its own, standing where it stands, which a tap can shake about its foot.
local function put(name, at, thing)
    the.decor[name] = node { name = "Decor_" .. name, at = at, thing }
    return the.decor[name]
end
local north, east, south, west = the.house.north, the.house.east, the.house.south, the.house.west
north:add(node { name = "NorthDecor",
    put("north_plant", { 1.75, 0, -0.3 }, props.plant { height = 1.1, seed = 3 }),
    put("clock", { 0.75, 2.37, -0.03 }, props.wall_clock { radius = 0.14, time = { 3, 40 } }),
    put("painting", { -0.7, 2.33, -0.02 }, props.painting { picture = interior.landscape(), size = { 0.5, 0.36 },
        scale = 0.6 }) })
east:add(node { name = "EastDecor", put("east_lamp", { 1.7, 0, -0.3 }, props.floor_lamp {}) })
south:add(node { name = "SouthDecor",
    put("south_plant", { 1.6, 0, -0.3 }, props.plant { height = 0.8, seed = 5, pot = palette.teal }),
    put("south_books", { -0.75, 0.7, -0.2 }, props.books { width = 0.3, height = 0.2, seed = 9 }) })
west:add(node { name = "WestDecor",
    put("west_lamp", { -1.55, 0, -0.3 }, props.floor_lamp { scale = 0.9 }),
    put("west_plant", { 1.7, 0, -0.3 }, props.plant { height = 0.7, seed = 7 }) })

-- How each of them answers a tap.
the.decor_noise = { north_plant = "rustle", clock = "click", painting = "thump", east_lamp = "click",
    south_plant = "rustle", south_books = "thump", west_lamp = "click", west_plant = "rustle" }
function the.noises(...)
    local spots = {}
    for _, name in ipairs { ... } do
        spots[#spots + 1] = spot.noise(the.decor[name], the.decor_noise[name])
    end
    return spots
end
