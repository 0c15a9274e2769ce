-- The shrine in the garden, and the case of shuriken that is its clue.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette = japan.palette

-- A wayside shrine, whose door has the dice lock.
the.shrine = the.garden:add(japan.cupboard { at = { 1.15, 0, 3.7 }, size = { 0.6, 1, 0.42 }, plinth = 0.52,
    lining = palette.indigo, color = "#c4452f" })
the.shrine:add(shape.box { size = { 0.7, 0.42, 0.52 }, on = { 0, 0, 0 }, bevel = 0.03, color = palette.stone },
    shape.extrude { outline = { { -0.3, 1 }, { 0.3, 1 }, { 0, 1.2 } }, depth = 0.42, color = palette.paper },
    both(function(side)
        return shape.box { size = { 0.52, 0.045, 0.6 }, at = { side * 0.2, 1.1, 0 }, rot = -side * 33,
            color = "#3f6b62" }
    end), shape.decal { picture = art.crest, size = 0.14, at = { 0, 1.08, -0.21 } })
the.dice_flap = the.shrine:close(1, "ShurikenAngoHatch", 90)
the.window_key = the.shrine.cubby[1]:add(room:copy(item.window_key, { name = "WindowKey", at = { 0, 0.012, -0.1 },
    rot = { 90, -65, 0 }, scale = 1.5, glow = 0.3 }))

-- On the veranda, a case with four shuriken in hollows of four sizes.
local CASE = { frame = palette.lacquer.color, lining = "#8f2f3a" }
the.case = the.veranda:add(group { at = { -0.36, 0, 0.72 },
    parts.open_box({ 0.46, 0.08, 0.46 }, CASE.frame, CASE.lining) })
the.case_lid = fixed.hinge { name = "ShurikenHatch", at = { 0, 0.08, 0.23 }, open = -90, lid = true,
    shape.box { size = { 0.47, 0.025, 0.47 }, on = { 0, 0, -0.23 }, color = "#c4452f", gloss = 0.4 },
    staging.flat(art.crest, 0.24, { 0, 0.025, -0.23 }),
    shape.decal { picture = art.crest, size = 0.2, at = { 0, 0, -0.16 }, rot = { -90, 0, 0 } } }
the.case:add(the.case_lid.frame)
local HOLLOWS = { { 0.125, 0.125 }, { -0.12, -0.1 }, { 0.105, -0.08 }, { -0.09, 0.095 } }
the.case_shuriken = times(#riddles.dice, function(i)
    local size = riddles.dice[i].size
    local radius = 0.022 + size * 0.021
    return the.case:add(node { name = "Shuriken" .. i, at = { HOLLOWS[size][1], 0.045, HOLLOWS[size][2] },
        shape.cylinder { radius = radius, height = 0.002, bevel = 0, color = palette.paper, detail = 1.5 },
        shape.torus { radius = radius, thickness = 0.008, material = palette.gold },
        japan.shuriken { radius = radius * 0.92, points = riddles.dice[i].points, color = "#4a5260", rot = { 90, 0, 0 },
            at = { 0, 0.006, 0 } } })
end)

room:bind { m_ShurikenAngoHatchObj = room:hinge_row(the.dice_flap, the.dice_flap.opened),
    m_ShurikenHatchObj = room:hinge_row(the.case_lid, the.case_lid.opened) }

room:screen(750, { view = front_view(the.case, { 0, 0.1, 0.04 }, { 0.5, 0.25, 0.46 }, { pitch = 62 }), back = 610,
    spot.go(the.case_lid, 751, { sets = event.shuriken_case_open }) })
room:opening(751, "OpenShurikenHatch", 752, { glide = false })
-- The shuriken lie loose in their hollows, and turn a little in them.
room:screen(752, { view = 750, back = 610, pose = the.case_lid.opened, times(#the.case_shuriken, function(i)
    return spot.noise(the.case_shuriken[i], "clink", { turn = { 0, 20, 0 } })
end) })

local dice = lock.shapes { on = the.dice_flap.face, at = { 0, -0.08, 0 }, width = 0.5, motif = false, style = "night",
    symbols = times(6, art.die), answer = times(#riddles.dice, function(i) return riddles.dice[i].points end),
    needs = event.shuriken_case_open, sets = event.dice_solved, next = 761 }
-- The rings sit in a strip of the case's own frame and lining, so that they read as its hollows.
dice.face:add(shape.extrude { outline = outline.rect(0.47, 0.122, 0.012), depth = 0.003, bevel = 0,
    at = { 0, 0.155, 0.0185 }, color = CASE.frame },
    shape.extrude { outline = outline.rect(0.45, 0.102, 0.006), depth = 0.003, bevel = 0, at = { 0, 0.155, 0.018 },
        color = CASE.lining })
the.dice_rings = times(#riddles.dice, function(i)
    local radius = 0.008 + riddles.dice[i].size * 0.0105
    return dice.face:add(group { at = { dice.cells[i][1], 0.155, 0.016 },
        shape.extrude { outline = outline.circle(radius), depth = 0.006, bevel = 0, color = palette.paper,
            detail = 1.5 },
        shape.torus { radius = radius, thickness = 0.007, rot = { 90, 0, 0 }, material = palette.gold } })
end)
room:screen(760, { view = front_view(the.shrine, { 0, 0.76, -0.25 }, { 0.62, 0.6, 0 }, { pitch = 0 }), back = 610,
    once = { [event.dice_solved] = 762 }, dice })
room:opening(761, "OpenShurikenAngoHatch", 762)
room:screen(762, { view = staging.inside(the.shrine.cubby[1], 0.66), back = 610, pose = the.dice_flap.opened,
    spot.take(the.window_key, item.window_key, { sets = event.window_key_taken }) })
