-- A seaside house of 11 by 4.6 m, with the sea beyond its north wall. Turning right, the four views show:
--
--   100 north   the wood deck's glass door and the window on the sea, the sofa with the pink mouse, the cake table
--   200 east    the front door with its letter lock and cover, the present box, the bookshelf
--   300 south   the counter with its four chairs, the clock, the jigsaw frame, the fox on its shelf
--   400 west    the kitchen: the oven on its cabinet, the blue mouse at the hot-cake counter, the frogs on the sill
local _ENV = require "kit.room.words"

-- The code's numbers are for a house whose unit is 30 cm, turned to face the other way: the controller is scaled
-- and turned so, and the house inside it is modelled in metres.
the.UNIT = 0.3
local space = fixed.space { unit = the.UNIT, turn = 180 }
the.space = space
the.house = room:add(group { scale = 1 / the.UNIT, rot = { 0, -180, 0 } })
the.HEIGHT = 2.6

-- A point of the house, in the code's units.
function the.code(at) return room.root:to_local(vec(at)) end
-- A node below the controller, or one in its space, standing at a point of the house and modelled in metres.
function the.stand(parent, name, at, yaw, ...)
    return parent:add(node { name = name, at = the.code(at), rot = { 0, (yaw or 0) - 180, 0 }, scale = 1 / the.UNIT,
        ... })
end

-- Where the openings are, in the house: the deck door and the window by x, the front door by z.
the.opening = {
    deck = { at = 0.85, width = 1.0, height = 2.05 },
    window = { at = 3.4, y = 0.8, width = 1.0, height = 1.1 },
    front = { at = -0.6, width = 0.95, height = 2.02 },
}
-- Along the north wall x runs from its middle; along the east wall, seen from inside, toward -z.
local function north(hole) return { x = hole.at + 0.7, y = hole.y, width = hole.width, height = hole.height } end
local function east(hole) return { x = -0.1 - hole.at, y = hole.y, width = hole.width, height = hole.height } end

-- Pale blue boards above a white wainscot: a house by the sea.
local boards = svg { size = { 128, 128 }, [[
  <rect width="128" height="128" fill="#cfe3ea"/>
  <g fill="#bdd6df"><rect x="0" width="30" height="128"/><rect x="64" width="30" height="128"/></g>
  <g fill="#a9c6d1"><rect x="30" width="2" height="128"/><rect x="94" width="2" height="128"/></g>]] }
the.wall = the.house:add(interior.shell { name = false, from = { -6.3, -2.4 }, to = { 4.9, 2.2 }, height = the.HEIGHT,
    paper = { picture = boards, tile = 0.8 }, floor = interior.patterns.planks("#d9b083"), ceiling = "#fbf6ec",
    ceiling_glow = 0.5, trim = "#ffffff", wainscot = "#f4efe4",
    openings = { north = { north(the.opening.deck), north(the.opening.window) }, east = { east(the.opening.front) } },
})

-- Outside: the deck, the beach and the sea to the horizon, under the sky box that the time of day swaps.
the.sea_node = the.house:add(node { name = "Sea", at = { 0, -0.35, 40 },
    shape.plane { size = { 160, 76 }, rot = { 90, 0, 0 }, color = "#2f6f9f", shadow = false },
    C.WaterRenderer { _horizonColor = "#4a5f70", castsShadow = false } })
the.house:add(group { shadow = false,
    shape.box { size = { 11.2, 0.12, 2.6 }, on = { -0.7, -0.12, 3.5 }, color = "#b98a5a" },
    times(9, function(i) return shape.box { size = { 0.05, 0.02, 2.6 }, on = { -6 + i * 1.2, 0, 3.5 },
        color = "#9c714a" } end),
    shape.plane { size = { 60, 3 }, at = { 0, -0.3, 5.8 }, rot = { 90, 0, 0 }, color = "#ecd9a8" },
    both(function(side) return shape.box { size = { 0.08, 0.9, 0.08 }, on = { side * 1.8 + 0.4, 0, 4.7 },
        color = "#f4efe4" } end),
    shape.box { size = { 11, 0.06, 0.06 }, at = { -0.7, 0.9, 4.72 }, color = "#f4efe4" },
})

-- The four skies that the controller swaps.
local function sky(name, look)
    return node { name = name, C.SkyMaterial(look) }
end
the.skies = room:add(node { name = "Skies",
    sky("Morning", { zenith = "#8a9aab", horizon = "#c4ccd2", ground = "#7d8a94" }),
    sky("Noon", { zenith = "#4f9be8", horizon = "#cfe8fb", ground = "#8fb5cc", sun = "#fff8dc", sunPitch = 42,
        sunYaw = 20, sunSize = 5 }),
    sky("Evening", { zenith = "#5a5d9c", horizon = "#f5a25d", ground = "#9c6b48", sun = "#ffd27a", sunPitch = 4,
        sunYaw = -25, sunSize = 7 }),
    sky("Night", { zenith = "#0b1230", horizon = "#24305a", ground = "#0c1020", sun = "#f2f0d8", sunPitch = 30,
        sunYaw = 30, sunSize = 3, stars = 0.8 }),
})
room.root:add(C.SkyBox { material = the.skies:find "Morning":get "SkyMaterial" })
room:bind { m_SkyBoxMaterialAsa = the.skies:find "Morning":get "SkyMaterial",
    m_SkyBoxMaterialHiru = the.skies:find "Noon":get "SkyMaterial",
    m_SkyBoxMaterialYugata = the.skies:find "Evening":get "SkyMaterial",
    m_SkyBoxMaterialYoru = the.skies:find "Night":get "SkyMaterial",
    m_SeaMeshRenderer = the.sea_node:get "WaterRenderer" }

-- A box open at the front, standing on y = 0, its front at z = -depth / 2.
function the.open_front(size, tint)
    local w, h, d = table.unpack(size)
    return group { color = tint,
        shape.box { size = { w, h, 0.02 }, on = { 0, 0, d / 2 - 0.01 } },
        shape.box { size = { w, 0.02, d }, on = { 0, 0, 0 } }, shape.box { size = { w, 0.02, d }, on = { 0,
            h - 0.02, 0 } },
        both(function(side) return shape.box { size = { 0.02, h, d }, on = { side * (w / 2 - 0.01), 0, 0 } } end) }
end

-- The characters' corner of the scene: the code's numbers for the mice, and where what they throw lands.
the.chara = room:add(node { name = "CharaObj" })

-- A rug, a lamp and a few shells on the walls.
the.house:add(furniture.rug { size = { 2.2, 1.5 }, at = { 1.6, 0, 0.1 }, colors = { "#4d86b3", "#f4efe4", "#e7a86a" } })
the.house:add(group { at = { -0.2, the.HEIGHT, 0 }, props.pendant { drop = 0.6, color = "#4d86b3" } })

room:light { sky = "#eef6ff", ground = "#e0c8a8", ambient = 0.6, key = "#fff0d8", keyStrength = 0.7 }
room:music(require "music")
