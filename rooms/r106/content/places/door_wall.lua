-- The north wall west of the door: the hat on its peg over the felt garland, the shelf of bottles, the dresser with
-- the heights lock and the little box with the shape wheels.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local north = the.wall.north
local symbol = lock.symbol

-- The shelf, and the bottles on it that give the heights.
local shelf = north:add(furniture.wall_shelf { at = { -1.25, 1.15, 0 }, width = 0.8, depth = 0.2, color = "#7a4a26" })
local WIDTH = 0.06
the.bottles = times(#riddles.bottles, function(i)
    local height = 0.05 + riddles.bottles[i] * 0.045
    return shelf.top:add(props.bottle { name = "Bottle" .. i, at = { -0.34 + (i - 1) * 0.085, 0, 0 }, height = height,
        color = symbol.color(riddles.bottle_colors[i]), label = "#f6ecd4" })
end)
the.bottle_shelf = shelf

-- The garland of felt shapes, and the peg whose hat hangs over the first of them.
local GARLAND = { -1.65, -1.42, -1.19, -0.96 }
the.garland = north:add(group { at = { 0, 0, -0.03 },
    shape.tube { radius = 0.004, color = "#f1e2c4", path = { { -1.78, 1.78, 0 }, { -1.4, 1.7, -0.01 }, { -0.85, 1.78,
        0 } } },
    times(4, function(i)
        local x = GARLAND[i]
        return { shape.cylinder { from = { x, 1.74, -0.005 }, to = { x, 1.66, -0.005 }, radius = 0.003,
            color = "#f1e2c4" },
            symbol.shape({ riddles.garland[i], color = riddles.garland_colors[i] },
                { size = 0.1, at = { x, 1.6, -0.01 } }) }
    end) })
the.garland_first = region { on = north, at = { GARLAND[1], 1.6, -0.04 }, size = { 0.12, 0.12, 0.02 } }
north:add(shape.cylinder { from = { GARLAND[1], 1.72, 0 }, to = { GARLAND[1], 1.72, -0.07 }, radius = 0.012,
    color = "#5b3820" })

-- The hat. Its frame is shifted so that the code's pose for a hat put aside lies at the shelf's right end.
local ASIDE, ON_PEG = vec(-1.0, 1.17, 1.89), vec(GARLAND[1], 1.56, 1.93)
local frame = room:add(node { name = "HatFrame", at = the.code(ASIDE) - vec(9.882, 3.241, -0.76) })
the.hat = frame:add(node { name = "Hat", at = the.code(ON_PEG) - frame.at, rot = { -85, 0, 0 },
    group { scale = 1 / the.UNIT,
        shape.cylinder { radius = 0.16, height = 0.012, color = "#5a4632", bevel = 0.004 },
        shape.cylinder { radius = 0.09, top = 0.08, height = 0.11, on = { 0, 0.005, 0 }, color = "#6b5438" },
        shape.cylinder { radius = 0.092, height = 0.022, on = { 0, 0.01, 0 }, color = "#b9463c" } } })
room:bind { m_HatObj = the.hat }
the.hat_aside = { [the.hat] = { at = { 9.882, 3.241, -0.76 }, rot = { -27.525, 4.088, -2.129 } } }

-- The dresser, with the heights lock on its top drawer, and the shape box on its top.
the.dresser = north:add(furniture.chest { name = "Dresser", at = { -0.4, 0, -0.24 }, size = { 0.8, 0.92, 0.44 },
    drawers = 3, bare = { 1 }, color = "#9a6236", lining = "#e9d8b4" })
the.dresser_drawer = room:drawer(the.dresser.drawer[1], { open_once = event.heights_solved })
the.cloth = the.dresser.drawer[1].inside:add(room:copy(item.cloth, { name = "Hukin", at = { 0.05, 0.02, 0.02 } }))
local heights = lock.heights { on = the.dresser.drawer[1], answer = riddles.bottles, colors = riddles.bottle_colors,
    needs = event.heights_seen, sets = event.heights_solved, next = 522 }
room:screen(520, { view = facing(the.dresser, { pitch = 15, margin = 0.1 }), back = 400,
    spot.go(the.dresser.drawer[1], 521, { once = { [event.heights_solved] = 522 } }),
    spot.stuck(the.dresser.drawer[2]), spot.stuck(the.dresser.drawer[3]),
    spot.go(the.dresser.top, 165, { once = { [event.decoration_solved] = 166 } }) })
room:screen(521, { view = heights.view, back = 520, heights })
room:screen(522, { view = facing(the.dresser_drawer.node, { pitch = 55 }), back = 520, pose = the.dresser_drawer.opened,
    glide = 0.4, on_arrive = the.dresser_drawer.open, on_back = the.dresser_drawer.close,
    spot.take(the.cloth, item.cloth, { sets = event.cloth_taken }) })

-- A little box with four shape wheels, whose lid opens on the broccoli.
local box = the.dresser.top:add(group { at = { 0.1, 0, -0.02 }, parts.open_box({ 0.36, 0.2, 0.26 }, "#b77a45",
    "#7a4a26") })
local box_lid = box:add(node { name = "ShapeBoxLid", at = { 0, 0.2, 0.13 },
    shape.box { size = { 0.38, 0.03, 0.28 }, on = { 0, 0, -0.14 }, color = "#8a5630", bevel = 0.01 } })
the.box_lid = room:door(box_lid, { turn = { 100, 0, 0 }, open_once = event.decoration_solved })
the.broccoli = box:add(room:copy(item.broccoli, { name = "Broccoli", at = { 0, 0.11, 0 } }))
local box_front = box:add(group { at = { 0, 0.1, -0.13 },
    shape.box { size = { 0.3, 0.14, 0.004 }, color = "#f1e2c4", bevel = 0.002 } })
-- Its wheels show each shape in the felt of the garland's, so that the two plainly go together.
local felt = {}
for i, form in ipairs(riddles.garland) do felt[form] = riddles.garland_colors[i] end
local shapes = lock.shapes { on = box_front, answer = riddles.garland,
    symbols = times(#riddles.garland_symbols, function(i)
        local form = riddles.garland_symbols[i]
        return { form, color = felt[form] }
    end),
    needs = { event.heights_seen, event.hat_moved, event.decoration_seen }, sets = event.decoration_solved, next = 166,
    style = "wood" }
the.shape_box = box
room:screen(165, { view = shapes.view, back = 520, shapes })
room:screen(166, { view = facing(box, { pitch = 45, margin = 0.3 }), back = 520, pose = the.box_lid.opened,
    glide = 0.5, on_arrive = the.box_lid.open,
    spot.take(the.broccoli, item.broccoli, { sets = event.broccoli_taken }) })

-- The wall by the peg, and the garland close up, where the hat is put aside.
room:screen(160, { view = front_view(north, { -1.3, 1.45, 0 }, { 1.05, 0.75, 0.3 }, { pitch = 8, fov = 50 }),
    back = 400,
    -- Once the hat is moved the whole garland reads from here as well as close up.
    sees = { event.heights_seen, event.decoration_seen },
    spot.send(the.hat, "MoveHat", { sets = event.hat_moved, pad = 20 }),
    spot.go(the.garland, 161),
    times(#the.bottles, function(i) return spot.noise(the.bottles[i], "clink") end) })
room:screen(161, { view = front_view(north, { -1.3, 1.62, 0 }, { 0.95, 0.3, 0.1 }, { pitch = 4, fov = 46,
    safe = PHOTO_AREA }),
    back = 160, glide = true, pose = the.hat_aside, on_arrive = "MoveHat", sees = event.decoration_seen })
