-- What makes it a home. Each corner is a node, so that it is only drawn when it is in view.
local _ENV = require "kit.room.words"
local paintings = require "art.paintings"

-- Named, so that each is a node of its own that rocks when tapped.
local function pouffe(at, tint)
    return node { name = "Pouffe", at = at,
        shape.cylinder { radius = 0.27, height = 0.3, bevel = 0.11, on = { 0, 0, 0 }, color = tint },
        shape.ellipsoid { size = { 0.06, 0.025, 0.06 }, at = { 0, 0.3, 0 }, color = color(tint):darker(0.25) } }
end

local function wool_basket(at)
    return node { name = "WoolBasket", at = at,
        shape.lathe { color = "#d9ad6a", profile = { { 0.15, 0 }, { 0.21, 0.22 }, { 0.19, 0.22 }, { 0.14, 0.02 } } },
        times(3, function(i)
            return { shape.torus { radius = 0.15 + i * 0.02, thickness = 0.022, at = { 0, i * 0.072, 0 },
                color = "#bd8c48" },
                shape.sphere { radius = 0.09, at = vec(0.09, 0.22, 0):turned { 0, i * 120, 0 },
                    color = ({ palette.purple, palette.pink, palette.teal })[i] } }
        end),
        both(function(side)
            return shape.capsule { radius = 0.005, from = { 0, 0.25, 0 }, to = { side * 0.09, 0.5, 0 },
                material = palette.steel }
        end) }
end

local function toy_engine(placing)
    return node { name = placing.name, at = placing.at, rot = placing.rot, gloss = 0.4,
        shape.box { size = { 0.3, 0.03, 0.13 }, on = { 0, 0.04, 0 }, color = palette.yellow },
        shape.cylinder { radius = 0.05, from = { -0.14, 0.12, 0 }, to = { 0.04, 0.12, 0 }, color = palette.red },
        shape.cylinder { radius = 0.018, top = 0.03, height = 0.07, on = { -0.09, 0.16, 0 }, color = palette.ink },
        shape.box { size = { 0.11, 0.14, 0.12 }, on = { 0.09, 0.07, 0 }, color = palette.blue },
        shape.box { size = { 0.06, 0.05, 0.122 }, on = { 0.09, 0.14, 0 }, color = palette.paper },
        shape.box { size = { 0.14, 0.02, 0.15 }, on = { 0.09, 0.21, 0 }, color = palette.red },
        options.corners(0.18, 0.15, function(x, z)
            return shape.cylinder { radius = 0.042, height = 0.02, at = { x, 0.042, z }, rot = { 90, 0, 0 },
                color = palette.walnut }
        end) }
end

local function boots(at)
    return group { at = at, color = palette.yellow, gloss = 0.5, both(function(side)
        return group { at = { side * 0.07, 0, 0 }, rot = { 0, -side * 10, 0 },
            shape.cylinder { radius = 0.046, top = 0.054, height = 0.28, on = { 0, 0, 0 } },
            shape.cylinder { radius = 0.045, height = 0.004, on = { 0, 0.278, 0 }, color = palette.soil },
            shape.box { size = { 0.095, 0.085, 0.22 }, on = { 0, 0, -0.06 }, bevel = 0.04 } }
    end) }
end

local function hanging_hat(at)
    return node { name = "Hat", at = at,
        shape.sphere { radius = 0.018, at = { 0, 0.27, -0.015 }, material = palette.brass },
        shape.tube { radius = 0.005, smooth = false, color = palette.red,
            path = { { -0.06, 0.1, -0.008 }, { 0, 0.27, -0.012 }, { 0.06, 0.1, -0.008 } } },
        group { at = { 0, 0, -0.02 }, rot = { -90, 0, 0 }, scale = 0.8,
            shape.lathe { smooth = true, color = "#ecc978",
                profile = { { 0.19, 0, sharp = true }, { 0.1, 0.018, sharp = true }, { 0.085, 0.08 }, { 0, 0.11 } } },
            shape.cylinder { radius = 0.103, top = 0.098, height = 0.03, on = { 0, 0.016, 0 }, color = palette.red } } }
end

local function corner(name, wall, things)
    return wall:add(node { name = name, things })
end

-- The things that a player may try, each of which answers with a sound of its own (see the views).
the.toys = {}
the.sideboard.top:add(props.vase { at = { -0.48, 0, 0 } })
the.toys.sideboard_lamp = the.sideboard.top:add(props.table_lamp { name = "SideboardLamp", at = { 0.47, 0, 0.02 },
    scale = 0.9 })
the.engine = toy_engine { name = "Engine", at = { 1.55, 0.016, -1.3 }, rot = { 0, -25, 0 } }
the.toys.pouffe, the.toys.wool = pouffe({ 0.85, 0.01, -1.3 }, "#dd7a5f"), wool_basket { 2.1, 0, -0.42 }
corner("PictureCorner", the.wall.south, {
    furniture.rug { at = { 1.3, 0, -1.4 }, size = { 2.1, 1.4 },
        colors = { "#4f8f9a", palette.cream, "#f2b866", "#f7d596" } },
    the.toys.pouffe, the.toys.wool,
    the.engine,
    props.floor_lamp { at = { -0.55, 0, -0.35 }, light = 0.35 },
    props.plant { at = { 2.98, 0, -0.38 }, height = 1.05 },
})

the.tea_table = the.house:add(furniture.round_table { name = "TeaTable", at = { 2.05, 0, 0.2 }, radius = 0.42,
    height = 0.42, pedestal = true })
the.toys.tea = { the.tea_table.top:add(props.teapot { name = "Teapot", at = { 0.06, 0, -0.07 }, rot = { 0, 160, 0 } }),
    the.tea_table.top:add(props.cup { name = "Cup", at = { -0.24, 0, -0.04 } }) }
corner("SofaCorner", the.house, {
    furniture.rug { at = { 2.05, 0, 0.2 }, size = { 1.7, 1.5 }, colors = { "#f2b866", palette.cream, "#7db3ae" } },
})
the.wall.south:add(props.painting { picture = paintings.boat, size = { 0.24, 0.3 }, mat = 0.03,
    at = { -1.85, 1.42, 0 } },
    props.painting { picture = paintings.balloon, size = { 0.24, 0.3 }, mat = 0.03, at = { -2.5, 1.42, 0 } })

the.cactus = props.cactus { name = "Cactus", at = { 0.85, 1.16, -0.1 } }
the.window = interior.window { name = "Window", at = { 0.6, 1.8, 0 }, width = 1.1, height = 1.25, curtains = "#ee9a84" }
the.bookcase = furniture.bookcase { name = "Bookcase", at = { -1.4, 0, -0.21 }, size = { 0.85, 1.9, 0.34 }, rows = 5 }
for i, shelf in ipairs(the.bookcase.shelf) do
    shelf:add(props.books { at = { i % 2 * 0.2 - 0.1, 0, 0 }, width = 0.52, height = 0.27, seed = i })
end
corner("WindowCorner", the.wall.west, { the.window, the.bookcase,
    the.cactus,
    furniture.rug { at = { 0.85, 0, -1.15 }, size = { 1.5, 1.7 }, colors = { "#dd7a5f", palette.cream, "#eeb49c" } },
    props.painting { picture = paintings.boat, size = { 0.3, 0.375 }, at = { -0.58, 2.1, 0 } },
})

the.toys.desk_lamp = the.desk.top:add(props.table_lamp { name = "DeskLamp", at = { -0.36, 0, 0.1 },
    color = palette.red })
the.desk.top:add(props.cup { at = { -0.12, 0, 0.1 } })
the.toy_chest.shelf[1]:add(props.books { at = { -0.12, 0, -0.05 }, width = 0.5, height = 0.24, seed = 8 })
the.toys.train = the.toy_chest.shelf[2]:add(toy_engine { name = "Train", at = { -0.15, 0, -0.08 } })
the.toys.ball = the.toy_chest.shelf[2]:add(node { name = "Ball", shape.sphere { radius = 0.1, on = { 0.23, 0, -0.08 },
    color = palette.teal, gloss = 0.5 } })
the.high_shelf = furniture.wall_shelf { name = "HighShelf", at = { -2.55, 1.85, 0 }, width = 0.95 }
the.high_shelf.top:add(props.books { at = { -0.15, 0, 0 }, width = 0.5, height = 0.24, seed = 6 },
    props.cactus { at = { 0.3, 0, 0 } })
corner("DeskCorner", the.wall.north, { the.high_shelf,
    props.painting { picture = paintings.balloon, size = { 0.36, 0.45 }, at = { -1.32, 2.12, 0 } } })

the.cupboard.top:add(props.vase { at = { -0.14, 0, 0 }, color = palette.orange }, props.candle { at = { 0.18, 0, 0 } })
the.toys.hat = hanging_hat { -0.17, 1.68, 0 }
the.toys.cat = props.painting { name = "CatPicture", picture = paintings.cat, size = { 0.48, 0.36 },
    at = { 1.82, 2.05, 0 } }
the.toys.doormat = furniture.rug { name = "Doormat", at = { 0.65, 0, -0.45 }, size = { 1.05, 0.6 }, round = false,
    colors = { "#a8573c", "#e3b877" } }
corner("DoorCorner", the.wall.north, { the.toys.hat, boots { 2.42, 0, -0.26 },
    the.toys.cat, the.toys.doormat,
    furniture.rug { at = { 0.75, 0, -1.65 }, size = { 0.9, 1.3 }, round = false,
        colors = { "#4f8f9a", palette.cream, "#9cc8c2" } },
})

the.counter = furniture.cabinet { name = "Counter", at = { -0.42, 0, -0.3 }, size = { 0.9, 0.88, 0.52 },
    color = "#f3e6cc" }
the.toys.kitchen = {
    the.counter.top:add(props.teapot { name = "Kettle", at = { -0.18, 0, 0 }, color = palette.red, trim = palette.ink,
        scale = 1.2 }),
    the.counter.top:add(props.jar { name = "TallJar", at = { 0.16, 0, 0.1 }, height = 0.2 }),
    the.counter.top:add(props.jar { name = "TealJar", at = { 0.31, 0, 0.08 }, color = palette.teal }),
}
the.mirror_shelf.top:add(props.plant { at = { 0.15, 0, 0 }, height = 0.45, seed = 5, pot = palette.blue },
    props.bottle { at = { -0.2, 0, 0 }, color = "#d98aa8" })
corner("KitchenCorner", the.wall.east,
    { the.counter, interior.window { at = { -0.42, 1.75, 0 }, width = 0.7, height = 0.9 } })
