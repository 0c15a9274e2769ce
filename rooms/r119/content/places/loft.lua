-- The loft under the roof: the skylight above with its keyhole, the hatch in the floor that a ladder takes down to
-- the second room, and the opening by which the ladder from the kitchen comes up.
local _ENV = require "kit.room.words"
local art = the.art
local L = the.loft

local function close(things, o) return facing(things, o or { pitch = 10, margin = 0.15, fov = 46 }) end

-- The roof over the loft, with the skylight's opening in it.
room:add(group { color = "#9a6a3e", shadow = false,
    shape.box { size = { 5.2, 0.08, 1.7 }, at = { 22.5, 2.7, -2.25 } },
    shape.box { size = { 5.2, 0.08, 3.7 }, at = { 22.5, 2.7, 1.25 } },
    shape.box { size = { 2.1, 0.08, 0.8 }, at = { 20.95, 2.7, -1.0 } },
    shape.box { size = { 2.1, 0.08, 0.8 }, at = { 24.05, 2.7, -1.0 } } })
-- The gable boards that close the walls up to the roof.
room:add(group { color = "#c9a477", shadow = false,
    shape.box { size = { 5.0, 0.32, 0.04 }, on = { 22.5, 2.38, -3.0 } },
    shape.box { size = { 5.0, 0.32, 0.04 }, on = { 22.5, 2.38, 3.0 } },
    shape.box { size = { 0.04, 0.32, 6.0 }, on = { 20.0, 2.38, 0 } },
    shape.box { size = { 0.04, 0.32, 6.0 }, on = { 25.0, 2.38, 0 } } })
-- The skylight, hinged at its far edge: it opens upward.
local skylight = room:add(node { name = "Skylight", at = { 22.5, 2.64, -1.4 },
    shape.box { size = { 1.0, 0.06, 0.8 }, at = { 0, 0, 0.4 }, color = "#f8f2e6" },
    shape.box { size = { 0.86, 0.02, 0.66 }, at = { 0, -0.035, 0.4 }, color = "#a9d8ee", alpha = 0.5 } })
local keyhole = skylight:add(node { name = "SkylightKeyhole", at = { 0, -0.05, 0.74 },
    shape.box { size = { 0.09, 0.012, 0.14 }, color = "#d9b04a", gloss = 0.7 },
    shape.box { size = { 0.014, 0.014, 0.04 }, at = { 0, -0.008, 0 }, color = "#2c1d14" } })
the.skylight = room:door(skylight, { turn = { -70, 0, 0 }, open_once = event.skylight_open })
local skylight_hole = region { on = room.scene, at = { 22.5, 2.66, -1.0 }, size = { 1.0, 0.1, 0.8 } }
local hatch = room:add(node { name = "FloorHatch", at = { 23.6, 0.005, 1.6 },
    shape.box { size = { 0.9, 0.01, 0.9 }, color = "#3a2a20" },
    shape.box { size = { 1.0, 0.02, 0.06 }, at = { 0, 0.005, 0.47 }, color = "#7a5234" },
    shape.box { size = { 1.0, 0.02, 0.06 }, at = { 0, 0.005, -0.47 }, color = "#7a5234" } })
local placed = room:add(node { name = "SetItemHashigo", at = { 23.6, -1.2, 1.85 }, rot = { -10, 0, 0 },
    the.ladder_model(2.4) })
room:bind { m_SetItemHashigoObj = placed }
local opening = room:add(node { name = "LoftOpening", at = { 21.0, 0.005, 1.8 },
    shape.box { size = { 0.8, 0.01, 0.6 }, color = "#2c1d14" },
    group { at = { 0, -1.0, -0.25 }, rot = { -12, 0, 0 }, the.ladder_model(1.4) } })
L.west:add(props.floor_lamp { at = { 2.2, 0, -0.6 } }, furniture.chest { at = { -1.5, 0, -0.3 }, drawers = 2 })
L.north:add(interior.window { at = { 0, 1.4, 0 }, width = 0.8, height = 0.6 })

-- Looking up a little, so that the skylight lies clear of the buttons at the top and the hatches above the item bar.
room:screen(500, { view = camera { at = { 22.5, 1.6, -2.8 }, look = { 22.6, 2.0, 1.0 }, fov = 80 }, unlocked = true,
    spot.go(skylight_hole, 510, { once = { [event.skylight_open] = 512 } }),
    spot.go(hatch, 520, { once = { [event.ladder_placed] = 521 } }),
    spot.send(opening, "OriruLoftHashigo", { leads = 300 }),
})
room:screen(510, { view = camera { at = { 22.5, 1.4, -1.6 }, look = { 22.5, 2.6, -0.9 }, fov = 50 }, back = 500,
    once = { [event.skylight_open] = 512 },
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeTenmadoKagianaScreen {},
            screen:area(keyhole, { name = "Keyhole", tap = "OnKeyButton" }) }
    end } })
room:screen(512, { view = camera { at = { 22.5, 1.3, -2.4 }, look = { 22.5, 3.2, -0.9 }, fov = 55 }, back = 500,
    pose = the.skylight.opened, on_arrive = the.skylight.open,
    spot.go(skylight_hole, 600) })
room:screen(520, { view = close({ hatch, placed }, { pitch = 50, margin = 0.3, fov = 50 }), back = 500,
    once = { [event.ladder_placed] = 521 },
    spot.use(hatch, item.ladder, { sets = event.ladder_placed, send = "SetHashigo", next = 521 }) })
room:screen(521, { view = 520, back = 500, pose = { [placed] = { active = true } },
    spot.send(placed, "OriruHashigo", { name = "ClimbDown", leads = 700 }) })
