-- The small boxes that hold what the locks give: the sill drawer under the frogs, the wooden box, the balloon's
-- button box, the counter's compartment, the clock's little door and the fox's base.
local _ENV = require "kit.room.words"

local WOOD, DARK, CREAM = "#c48f55", "#7c4e2c", "#fbf1dc"

-- The sill drawer, with the mitten inside.
local sill_drawer = the.house:add(node { name = "SillDrawer", at = { -3.5, 0.62, 2.1 },
    parts.open_box({ 0.66, 0.22, 0.18 }, "#5aa36a", "#3f8a5a"),
    shape.box { size = { 0.7, 0.26, 0.02 }, on = { 0, -0.02, -0.1 }, color = "#5aa36a" } })
the.sill_box = sill_drawer
the.sill_drawer = room:drawer(sill_drawer, { move = { 0, 0, -0.16 }, open_once = event.frog_heights_solved })
the.sill_mitten = sill_drawer:add(room:copy(item.mitten, { name = "Mitten", at = { 0, 0.15, 0 }, rot = { 90, 0, 90 },
    scale = 0.8 }))

-- The wooden box on the bookshelf wall, with five drums that turn about x.
local box = the.stand(room.mechanisms, "ShikakeKibakoDial", { 4.6, 0.95, 1.6 }, 90)
-- The wall shelf that it stands on, on two brackets.
the.house:add(group { at = { 4.68, 0.79, 1.6 },
    shape.box { size = { 0.4, 0.04, 0.72 }, on = { 0, 0, 0 }, color = WOOD },
    both(function(s)
        return shape.box { size = { 0.04, 0.14, 0.04 }, on = { 0.16, -0.14, s * 0.3 }, color = DARK }
    end) })
box:add(group { at = { 0, -0.12, 0 }, parts.open_box({ 0.62, 0.24, 0.3 }, WOOD, DARK) })
local lid_hinge = box:add(node { name = "LidHinge", at = { 0, 0.12, 0.15 } })
lid_hinge:add(group { shape.box { size = { 0.64, 0.03, 0.32 }, on = { 0, 0, -0.16 }, color = DARK } })
the.box_lid = room:door(lid_hinge, { turn = { -100, 0, 0 }, open_once = event.wooden_box_open })
-- Each digit stands on its own face of a ten-sided drum, 36 degrees apart, so that the one in front reads alone.
the.box_dials = {}
for i = 1, 5 do
    the.box_dials[i] = box:add(node { name = "r110_kibako_dial_" .. i, at = { -0.2 + (i - 1) * 0.1, 0, -0.15 },
        shape.cylinder { radius = 0.045, height = 0.07, rot = { 0, 0, 90 }, sides = 10, color = CREAM },
        times(10, function(p)
            local a = (p - 1) * 36
            return shape.text { text = tostring(p - 1), height = 0.024, bold = true, color = "#33302f",
                at = vec(0, 0, -0.044):turned { a, 0, 0 }, rot = { a, 0, 0 } }
        end) })
end
-- A hood over the drums and a rail below leave one window, so that only the digit facing out is read, from
-- above too.
box:add(shape.box { size = { 0.52, 0.05, 0.1 }, at = { 0, 0.046, -0.156 }, color = DARK })
box:add(shape.box { size = { 0.52, 0.05, 0.012 }, at = { 0, -0.039, -0.2 }, color = DARK })
the.box_front = region { on = box, at = { 0, 0, -0.15 }, size = { 0.55, 0.12, 0.05 } }
the.wooden_box = box
the.binoculars = box:add(room:copy(item.binoculars, { name = "Binoculars", at = { 0, 0.04, 0 }, rot = { -60, 0, 0 } }))

-- The balloon's box of four buttons on the window sill.
the.balloon_box = the.house:add(group { name = "BalloonBox", at = { 3.4, 0.85, 2.08 },
    shape.box { size = { 0.5, 0.14, 0.16 }, on = { 0, 0, 0 }, color = "#f3e2bd" } })
-- Its drawer, in its left end, slides out sideways once the stripes are entered, clear of the lock and its dots.
local balloon_drawer = the.house:add(node { name = "BalloonDrawer", at = { 3.55, 0.86, 2.08 },
    parts.open_box({ 0.18, 0.06, 0.12 }, "#e2cf9f", "#c9b27a") })
the.balloon_drawer = room:drawer(balloon_drawer, { move = { 0.22, 0, 0 }, open_once = event.balloon_solved })
the.veranda_key = balloon_drawer:add(room:copy(item.veranda_key, { name = "VerandaKey", at = { 0, 0.05, 0 },
    rot = { 60, 0, 0 }, scale = 1.2 }))

-- The deck's table with the board of four signs round a ring, each with the dots of its tile under the clock.
local board = svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = CREAM },
    svg.circle { cx = 100, cy = 100, r = 70, fill = "none", stroke = "#4d86b3", stroke_width = 6 },
    svg.embed(lock.symbol.picture(the.art.clock_signs[1]), 82, 6, 36, 36),
    svg.embed(lock.symbol.picture(the.art.clock_signs[2]), 158, 82, 36, 36),
    svg.embed(lock.symbol.picture(the.art.clock_signs[3]), 82, 158, 36, 36),
    svg.embed(lock.symbol.picture(the.art.clock_signs[4]), 6, 82, 36, 36),
    -- Beside each sign, clockwise after it, as many dots as its place in the lock's row.
    svg.embed(the.dots(1, "#ffffff"), 122, 8, 32, 32), svg.embed(the.dots(2, "#ffffff"), 160, 122, 32, 32),
    svg.embed(the.dots(3, "#ffffff"), 46, 160, 32, 32), svg.embed(the.dots(4, "#ffffff"), 8, 46, 32, 32) }
the.deck_table = the.house:add(group { at = { 1.6, 0, 3.0 }, furniture.round_table { radius = 0.3, height = 0.48 } })
the.chess = the.house:add(group { name = "ChessBoard", at = { 1.6, 0.49, 3.0 },
    shape.box { size = { 0.36, 0.02, 0.36 }, on = { 0, 0, 0 }, color = DARK },
    shape.decal { picture = board, size = 0.34, rot = { 90, 0, 0 }, at = { 0, 0.021, 0 } } })

-- The counter's compartment, where the chairs' turn leaves the third piece and the fan.
local chest = the.house:add(group { name = "CounterChest", at = { -0.45, 0.95, -2.05 },
    shape.box { size = { 0.5, 0.02, 0.3 }, on = { 0, 0, 0 }, color = WOOD },
    both(function(s) return { shape.box { size = { 0.5, 0.12, 0.02 }, on = { 0, 0, s * 0.14 }, color = WOOD },
        shape.box { size = { 0.02, 0.12, 0.3 }, on = { s * 0.24, 0, 0 }, color = WOOD } } end) })
local chest_lid = the.house:add(node { name = "ChestHinge", at = { -0.45, 1.07, -1.9 } })
    :add(node { name = "ChestLid" })
chest_lid:add(group { shape.box { size = { 0.52, 0.03, 0.32 }, on = { 0, 0, -0.16 }, color = DARK } })
the.counter_drawer = room:door(chest_lid, { turn = { 100, 0, 0 }, open_once = event.chairs_solved })
the.counter_chest = chest
the.piece3 = the.house:add(room:copy(item.piece3, { name = "Piece3", at = { -0.57, 0.98, -2.05 }, rot = { 90, 0, 0 } }))
the.fan = the.house:add(room:copy(item.fan, { name = "Fan", at = { -0.33, 0.98, -2.03 }, rot = { 90, 0, 180 },
    scale = 0.8 }))

-- The clock's little door under its face, with the second piece.
-- A sleeve on the wall with a drawer that slides out toward the room once its lock opens.
local function wall_drawer(name, at, opens, travel)
    the.house:add(group { at = at, shape.box { size = { 0.26, 0.08, 0.14 }, on = { 0, 0, 0.07 }, color = DARK } })
    local drawer = the.house:add(node { name = name, at = { at[1], at[2] + 0.01, at[3] + 0.005 },
        parts.open_box({ 0.22, 0.05, 0.13 }, WOOD, DARK) })
    return drawer, room:drawer(drawer, { move = { 0, 0, travel }, open_once = opens })
end
local clock_drawer
clock_drawer, the.clock_drawer = wall_drawer("ClockDrawer", { -1.0, 1.4, -2.36 }, event.clock_chess_solved, 0.12)
the.piece2 = clock_drawer:add(room:copy(item.piece2, { name = "Piece2", at = { 0, 0.06, 0.065 }, rot = { 25, 0, 0 },
    scale = 0.9 }))

-- The fox's base opens on the fourth piece.
local fox_drawer
fox_drawer, the.fox_drawer = wall_drawer("FoxDrawer", { -2.22, 0.94, -2.36 }, event.fox_solved, 0.22)
the.piece4 = fox_drawer:add(room:copy(item.piece4, { name = "Piece4", at = { 0, 0.06, 0.065 }, rot = { 25, 0, 0 },
    scale = 0.9 }))

-- The rail of the deck, where the rope ladder hangs over the side: two big brass rings stand on it where the ladder's
-- ropes go, and the place answers a tap on the rail, the rings or the boards before them.
the.rings = the.house:add(node { name = "LadderRings", at = { 1.4, 0.93, 4.72 }, color = "#e2b340", gloss = 0.6,
    both(function(s)
    return group { at = { s * 0.18, 0, 0 },
        shape.torus { radius = 0.07, thickness = 0.018, at = { 0, 0.07, 0 }, rot = { 90, 0, 0 } },
        shape.box { size = { 0.1, 0.02, 0.09 }, on = { 0, 0, 0 } } }
    end) })
the.rail = region { on = the.house, at = { 1.4, 0.55, 4.55 }, size = { 1.0, 1.1, 0.5 } }

-- The night sky's second word, in the fireworks: six bursts, each with its letter and its dots.
do
    local bursts = {}
    local order = { 2, 5, 1, 6, 3, 4 }
    for slot, place in ipairs(order) do
        local x = 40 + (slot - 1) * 70
        local letter = the.art.sky_word:sub(place, place)
        bursts[#bursts + 1] = svg.circle { cx = x, cy = 60, r = 30, fill = "none", stroke = "#f8d04a", stroke_width = 4,
            stroke_dasharray = "6 5" }
            .. svg.text { x = x, y = 72, font_size = 34, text_anchor = "middle", fill = "#ffffff", font_weight = "bold",
                letter }
        for d = 1, place do
            bursts[#bursts + 1] = svg.circle { cx = x - 25 + d * 7, cy = 108, r = 3, fill = "#ff9ab0" }
        end
    end
    the.sky_letters = the.fireworks:add(group { shadow = false, glow = 1,
        shape.decal { picture = svg { size = { 460, 130 }, table.concat(bursts) }, size = 3.4, at = { -0.75, -0.9,
            -0.1 } } })
end
