-- A nursery of 4 x 4 m: the chest, the picture and the cupboard on the north wall, the bear and the door on the east.
local _ENV = require "kit.room.words"

local WOOD, DARK, CREAM = "#c48f55", "#7c4e2c", "#fbf1dc"

local function knob(at)
    return shape.sphere { radius = 0.022, at = at, color = "#e2b340", gloss = 0.7 }
end

local stripes = svg { size = { 64, 64 }, svg.rect { width = 64, height = 64, fill = "#ecdcbc" },
    svg.rect { width = 28, height = 64, fill = "#e2cda4" } }
for side = 0, 3 do
    room:add(group { rot = { 0, side * 90, 0 }, shadow = false,
        shape.plane { size = { 4, 3.4 }, at = { 0, 1.7, 2 }, picture = stripes, tile = 0.3 },
        shape.box { size = { 4, 0.9, 0.03 }, on = { 0, 0, 2 }, color = "#7fa590" },
        shape.box { size = { 4, 0.05, 0.06 }, on = { 0, 0.9, 2 }, color = CREAM },
        shape.box { size = { 4, 0.12, 0.06 }, on = { 0, 0, 2 }, color = CREAM },
    })
end
for plank = 1, 16 do
    room:add(shape.box { size = { 0.25, 0.04, 4 }, at = { plank * 0.25 - 2.125, -0.02, 0 }, shadow = false,
        color = color("#d5a061"):darker(plank * 7 % 4 * 0.035) })
end
room:add(shape.plane { size = { 4, 4 }, at = { 0, 3.4, 0 }, rot = { -90, 0, 0 }, color = CREAM, shadow = false },
    shape.cylinder { radius = 1.05, height = 0.012, on = { 0.3, 0, 0.4 }, color = CREAM },
    shape.cylinder { radius = 0.95, height = 0.016, on = { 0.3, 0, 0.4 }, color = "#d9775f" })

local function flower(x, height, petals)
    return svg.path { d = ("M%d 100V%d"):format(x, 100 - height), stroke = "#3f7d44", stroke_width = 3 }
        .. svg.circle { cx = x, cy = 100 - height, r = 9, fill = "#fff2c8", stroke = petals, stroke_width = 9 }
end
the.picture = room:add(group { name = "Picture", at = { -0.45, 1.65, 1.97 },
    shape.box { size = { 0.76, 0.6, 0.05 }, color = DARK },
    shape.decal { size = 0.66, at = { 0, 0, -0.025 }, picture = svg { size = { 160, 120 },
        svg.rect { width = 160, height = 120, fill = "#a9d0e6" },
        svg.rect { y = 96, width = 160, height = 24, fill = "#7cb163" },
        flower(36, 40, "#dd6a55"), flower(80, 68, "#f3b93c"), flower(124, 28, "#5588c4"),
    } },
})

local drawer = node { name = "Drawer", at = { 0, 0.5, 0 }, color = WOOD,
    shape.box { size = { 0.74, 0.26, 0.03 }, on = { 0, 0, -0.24 } }, knob { 0, 0.13, -0.27 },
    shape.box { size = { 0.68, 0.02, 0.42 }, on = { 0, 0.08, -0.02 }, color = "#e8c898" },
    shape.box { size = { 0.02, 0.14, 0.42 }, on = { -0.34, 0.08, -0.02 } },
    shape.box { size = { 0.02, 0.14, 0.42 }, on = { 0.34, 0.08, -0.02 } },
}
the.chest = room:add(group { name = "Chest", at = { -0.45, 0, 1.72 }, drawer,
    shape.box { size = { 0.84, 0.7, 0.46 }, on = { 0, 0.12, 0 }, color = "#b27a44" },
    shape.box { size = { 0.92, 0.04, 0.52 }, on = { 0, 0.82, 0 }, color = DARK },
    shape.box { size = { 0.74, 0.26, 0.03 }, on = { 0, 0.19, -0.24 }, color = WOOD }, knob { 0, 0.32, -0.27 },
    shape.box { size = { 0.07, 0.12, 0.42 }, on = { -0.36, 0, 0 }, color = DARK },
    shape.box { size = { 0.07, 0.12, 0.42 }, on = { 0.36, 0, 0 }, color = DARK },
})
the.drawer = room:drawer(drawer, { move = { 0, 0, -0.34 } })
the.tin = drawer:add(room:copy(item.tin, { name = "Tin", at = { 0.05, 0.1, -0.06 } }))

local leaf = node { name = "CupboardDoor", at = { 0.24, 0, -0.13 },
    shape.box { size = { 0.48, 0.52, 0.03 }, at = { -0.24, 0, 0 }, color = "#6f9fcf" }, knob { -0.42, 0, -0.03 },
    shape.extrude { outline = outline.heart(0.16), depth = 0.01, at = { -0.24, 0.02, -0.018 }, color = CREAM },
}
the.cupboard = room:add(group { name = "Cupboard", at = { 0.55, 1.45, 1.87 }, color = CREAM, leaf,
    shape.box { size = { 0.5, 0.54, 0.02 }, at = { 0, 0, 0.11 } },
    shape.box { size = { 0.56, 0.03, 0.26 }, at = { 0, 0.28, 0 } },
    shape.box { size = { 0.56, 0.03, 0.26 }, at = { 0, -0.28, 0 } },
    shape.box { size = { 0.03, 0.54, 0.24 }, at = { -0.25, 0, 0 } },
    shape.box { size = { 0.03, 0.54, 0.24 }, at = { 0.25, 0, 0 } },
})
the.cupboard_door = room:door(leaf, { turn = { 0, -105, 0 } })
the.honey = the.cupboard:add(room:copy(item.honey, { name = "Honey", at = { -0.03, -0.265, 0 } }))

local function both_sides(make)
    return { make(-1), make(1) }
end
local east = room:add(group { rot = { 0, 90, 0 } })
local stool = east:add(group { at = { -0.62, 0, 1.55 },
    shape.cylinder { radius = 0.3, height = 0.06, on = { 0, 0.4, 0 }, color = WOOD },
    shape.lathe { profile = { { 0.2, 0 }, { 0.06, 0.06 }, { 0.04, 0.2 }, { 0.08, 0.4 } }, color = DARK },
})
the.bear = stool:add(node { name = "Bear", at = { 0, 0.46, 0.07 }, color = "#a9713c",
    shape.ellipsoid { size = { 0.24, 0.28, 0.2 }, on = { 0, 0, 0 } },
    shape.ellipsoid { size = { 0.14, 0.17, 0.06 }, at = { 0, 0.13, -0.08 }, color = "#e8c898" },
    shape.sphere { radius = 0.1, at = { 0, 0.35, 0 } },
    shape.ellipsoid { size = { 0.09, 0.07, 0.07 }, at = { 0, 0.33, -0.085 }, color = "#e8c898" },
    shape.sphere { radius = 0.014, at = { 0, 0.342, -0.12 }, color = "#2c1d14" },
    both_sides(function(side)
        return {
            shape.sphere { radius = 0.038, at = { side * 0.075, 0.435, 0 } },
            shape.sphere { radius = 0.011, at = { side * 0.038, 0.378, -0.088 }, color = "#2c1d14", gloss = 1 },
            shape.capsule { radius = 0.036, from = { side * 0.1, 0.21, 0 }, to = { side * 0.15, 0.13, -0.06 } },
            shape.capsule { radius = 0.044, from = { side * 0.06, 0.045, -0.03 }, to = { side * 0.12, 0.045, -0.14 } },
        }
    end),
})
the.blade = stool:add(room:copy(item.blade, { name = "Blade", at = { -0.04, 0.468, -0.2 }, rot = { 90, 0, 0 } }))

local door = node { name = "Door", at = { 0.42, 0, -0.04 },
    shape.box { size = { 0.84, 2, 0.05 }, on = { -0.42, 0, 0 }, color = "#c8604d" },
    shape.box { size = { 0.56, 0.7, 0.02 }, at = { -0.42, 1.5, -0.025 }, color = "#d9775f" },
    shape.box { size = { 0.56, 0.56, 0.02 }, at = { -0.42, 0.46, -0.025 }, color = "#d9775f" },
}
the.keyhole = door:add(group { at = { -0.73, 0.95, -0.03 },
    shape.box { size = { 0.09, 0.2, 0.012 }, color = "#e2b340", gloss = 0.7, at = { 0, 0.03, 0 } },
    shape.box { size = { 0.014, 0.044, 0.014 }, at = { 0, -0.012, 0 }, color = "#2c1d14" }, knob { 0, 0.085, -0.025 },
})
east:add(group { at = { 0.35, 0, 1.97 }, color = CREAM, door,
    shape.box { size = { 0.84, 2, 0.01 }, on = { 0, 0, -0.008 }, color = "#fff8dc", glow = 1 },
    shape.box { size = { 1.04, 0.1, 0.1 }, on = { 0, 2, 0 } },
    both_sides(function(side) return shape.box { size = { 0.08, 2, 0.1 }, on = { side * 0.46, 0, 0 } } end),
})
the.exit = room:exit(door, { turn = { 0, -80, 0 }, time = 1.5 })

room:music(require "music")
room:tile { view = 100 }
room:ending { view = 200, pose = the.exit.opened }
