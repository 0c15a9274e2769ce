-- The shop's clock of letters, and the window counter whose drawer its letters open, with the gloves inside.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local north, south = the.shop.north, the.shop.south

the.clock = north:add(group { at = { 1.05, 2.12, -0.02 },
    shape.cylinder { radius = 0.25, height = 0.05, rot = { 90, 0, 0 }, color = "#e86f7a" },
    shape.decal { picture = art.clock_face, size = 0.44, at = { 0, 0, -0.026 } } })

-- Under the window: a low cabinet with one drawer.
local CAB = { x = -0.8, width = 1.2, height = 0.75, depth = 0.45 }
south:add(interior.window { at = { CAB.x, 1.55, 0 }, width = 1.1, height = 0.9, curtains = "#f4a3b0",
    view = interior.landscape("#a8d4f4", "#f4f8fc") })
south:add(group { at = { CAB.x, 0, -CAB.depth / 2 },
    shape.box { size = { CAB.width, CAB.height, CAB.depth }, on = { 0, 0, 0 }, color = "#f2c28a" },
    shape.box { size = { CAB.width + 0.04, 0.04, CAB.depth + 0.04 }, on = { 0, CAB.height, 0 }, color = "#fff4e6" },
    props.vase { at = { 0.4, CAB.height + 0.04, 0 }, scale = 0.8 } })
the.window_drawer = fixed.drawer { name = "r105_mado_counter_hikidashi", size = { 0.7, 0.2, 0.38 },
    at = { CAB.x, 0.48, -CAB.depth - 0.005 }, along = "-z", open = { 0, 0, -0.3 }, travel = 0.3, color = "#e8a86a",
    lining = "#fbe7c8" }
the.window_cabinet = south:add(node { name = "MadoCounterHikidashi", the.window_drawer.frame })
the.gloves = the.window_drawer.inside:add(room:copy(item.gloves, { name = "GetItemTebukuro", at = { 0, 0.01, 0 },
    rot = { 90, 0, 0 } }))
room:bind { m_MadoCounterHikidashiObj = room:slide_row(the.window_drawer, the.window_drawer.opened),
    m_GetItemTebukuroObj = the.gloves }

local letters = lock.letters { on = the.window_drawer.front, answer = riddles.clock, style = "wood",
    motif = art.clock_icon,
    sets = event.clock_solved, next = 312 }
room:screen(730, { view = facing(the.clock, { margin = 0.12, safe = PHOTO_AREA }), back = 100,
    sees = event.clock_seen })
room:screen(310, { view = letters.view, back = 300, once = { [event.clock_solved] = 312 }, letters })
room:screen(312, { view = facing(the.window_drawer, { pitch = 55, margin = 0.3 }), pose = the.window_drawer.opened,
    back = 300, glide = 0.4, sees = event.clock_seen, on_arrive = "OpenMadoCounterHikidashi",
    on_back = "CloseMadoCounterHikidashi",
    spot.take(the.gloves, item.gloves, { sets = event.gloves_taken, hide = false, send = "UnDispGetItemTebukuro" }) })
