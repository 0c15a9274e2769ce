-- The window over the sink, fogged until the cloth wipes it; the flower pot on its sill; and the vegetable bin.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"
local west = the.wall.west
local hole = the.opening.window

local evening = interior.landscape("#f0b27a", "#6f8f5a")
the.window = west:add(interior.window { at = { hole.x, hole.y, 0 }, width = hole.width, height = hole.height,
    panes = { 2, 2 }, trim = "#6e4325", view = evening, curtains = "#c9503f" })
local glass = west:add(group { at = { hole.x, hole.y, -0.045 } })
-- Grime on the panes, a layer that fades while it is wiped, and the lamps that the clean glass shows.
local fogged = glass:add(node { name = "MadoGlassKumori", shape.plane { size = { hole.width, hole.height },
    color = "#ffffff", alpha = 0.97, picture = clues.fog, shadow = false } })
local fading = glass:add(node { name = "MadoGlassKumoriToru", active = false, at = { 0, 0, -0.004 },
    shape.plane { size = { hole.width, hole.height }, color = "#ffffff", alpha = 0.92, picture = clues.fog,
        shadow = false } })
local drawn = glass:add(node { name = "MadoGlassHint", active = false, at = { 0, 0, -0.002 },
    shape.decal { picture = clues.window, size = hole.width * 0.92, at = { 0, 0.05, 0 } } })
room:bind { m_MadoGlassKumoriObj = fogged, m_MadoGlassKumoriToruObj = fading, m_MadoGlassHintObj = drawn }
the.glass = region { on = glass, at = { 0, 0, 0 }, size = { hole.width, hole.height, 0 } }
the.window_clue = drawn

-- A pot of herbs on the sill, with a corner of jigsaw piece 3 behind it.
local sill = west:add(group { at = { hole.x + 0.26, hole.y - hole.height / 2 - 0.02, -0.1 } })
the.herbs = sill:add(node { name = "Herbs", props.plant { height = 0.36, leaves = 7, pot = "#c0653e" } })
the.piece3 = sill:add(room:copy(item.jigsaw3, { name = "Jigsaw3", at = { 0.09, 0.04, 0.04 }, rot = { -12, -20, 8 } }))

room:screen(140, { view = facing(the.window, { pitch = 8, margin = 0.12 }), back = 300,
    once = { [event.window_wiped] = 150 },
    spot.use(the.glass, item.cloth, { sets = event.window_wiped, send = "DispMadoGlassHint", cinema = true }),
    spot.go(the.herbs, 720),
    spot.take(the.piece3, item.jigsaw3, { sets = event.jigsaw3_taken, pad = 20 }),
})
room:screen(150, { view = front_view(west, { hole.x, hole.y, 0 }, { hole.width + 0.1, hole.height + 0.1, 0.1 },
    { pitch = 4, fov = 46, safe = PHOTO_AREA }), back = 300, glide = 0.4,
    spot.go(the.herbs, 720), spot.take(the.piece3, item.jigsaw3, { sets = event.jigsaw3_taken, pad = 20 }) })
room:screen(720, { view = facing(the.herbs, { pitch = 30, fov = 45, margin = 0.6 }), back = 300, glide = true,
    spot.take(the.piece3, item.jigsaw3, { sets = event.jigsaw3_taken, pad = 20 }),
    spot.noise(the.herbs, "rustle") })

-- The vegetable bin: a crate with a lid, locked by three colour buttons.
the.bin = west:add(group { at = { -0.5, 0, -0.32 } })
the.bin:add(group { color = "#a36a3b", parts.open_box({ 0.6, 0.42, 0.44 }, "#a36a3b", "#6b4022"),
    times(3, function(i) return both(function(side)
        return shape.box { size = { 0.61, 0.03, 0.012 }, at = { 0, 0.08 + (i - 1) * 0.13, side * 0.222 },
            color = "#8a5630", bevel = 0.005 }
    end) end) })
local bin_lid = the.bin:add(node { name = "BinLid", at = { 0, 0.42, 0.22 },
    shape.box { size = { 0.62, 0.035, 0.46 }, on = { 0, 0, -0.23 }, color = "#8a5630", bevel = 0.01 } })
the.bin_lid = room:door(bin_lid, { turn = { 95, 0, 0 }, open_once = event.first_find_solved })
the.carrot = the.bin:add(room:copy(item.carrot, { name = "Ninjin", at = { 0.05, 0.26, 0 }, rot = { 0, 30, 0 } }))
local bin_front = the.bin:add(group { at = { 0, 0.21, -0.225 },
    shape.box { size = { 0.34, 0.2, 0.01 }, color = "#f1e2c4", bevel = 0.004 } })
local colours = lock.colours { on = bin_front, answer = riddles.jars, palette = { "red", "yellow", "green", "blue" },
    needs = event.first_find_seen, sets = event.first_find_solved, next = 111, style = "wood" }
-- The bin stands between two walls, and its views lead back to the one the player came from.
room:screen(110, { view = colours.view, back = 300, history = true, colours })
room:screen(111, { view = facing(the.bin, { pitch = 60, margin = 0.15 }), back = 300, history = true,
    pose = the.bin_lid.opened, glide = 0.5, on_arrive = { the.bin_lid.open, "KeepWayBackFromLock" },
    spot.take(the.carrot, item.carrot, { sets = event.carrot_taken }) })
room:screen(105, { view = front_view(west, { -0.2, 1.58, -0.1 }, { 0.62, 0.2, 0.2 }, { pitch = 8, fov = 46,
    safe = PHOTO_AREA }),
    back = 300,
    glide = true, sees = event.first_find_seen, times(#the.jars, function(i) return spot.noise(the.jars[i],
        "clink") end) })
