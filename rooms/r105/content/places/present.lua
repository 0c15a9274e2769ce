-- The lamp on the kitchen's side table, whose button shows three pictures in turn and lights the places of each, and
-- the present box whose eight buttons take those pictures, with the boots inside.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local south = the.kitchen.south

local side_table = south:add(furniture.table { at = { 0.55, 0, -0.32 }, size = { 0.8, 0.7, 0.5 }, color = "#f2c28a" })
local TOP = vec(4.7, 0.7, -2.18)

-- The lamp and its button, in the room's own space, so that the button presses along its parent's z.
local face_pictures = { picture.grey(art.icon("star", 100)) }
for i, name in ipairs(riddles.faces) do face_pictures[i + 1] = art.icon(name, 100) end
local lamps = times(4, function(state)
    return node { name = "Lamp" .. state, active = state == 1,
        shape.decal { picture = state == 1 and art.places(0) or art.places(state - 1), size = 0.2,
            at = { 0, 0.08, 0.017 }, rot = { 0, 180, 0 }, glow = state == 1 and 0 or 0.6 } }
end)
-- The lamp lights a panel of eight places that stands before it on the table, large enough to read from the table's
-- view.
local lamp = room.mechanisms:add(node { name = "ShikakeLamp", at = TOP,
    props.table_lamp { rot = { 0, 180, 0 }, scale = 1.1, color = "#e86f7a" },
    node { name = "Shade", at = { 0.05, 0, 0.22 }, scale = 1.4, lamps,
        shape.box { size = { 0.23, 0.15, 0.03 }, on = { 0, 0, 0 }, color = "#3a3340" },
        shape.box { size = { 0.25, 0.02, 0.06 }, on = { 0, 0, 0 }, color = "#e86f7a" } } })
local button = lamp:add(node { name = "PanelButton", at = { 0.33, 0.05, 0.1 },
    shape.box { size = { 0.12, 0.1, 0.03 }, on = { 0, -0.05, 0 }, color = "#ffffff" } })
local face = button:add(group { shape.decal { picture = face_pictures[1], size = 0.08, at = { 0, 0, 0.016 },
    rot = { 0, 180, 0 } } })
lamp:add(C.R105ShikakeLamp { m_PanelButtonObj = button, m_ButtonTexture = face_pictures, m_LampObj = lamps })
the.lamp, the.lamp_button = lamp, button

-- The present box on the floor beside the table.
local BOX = vec(5.58, 0, -2.05)
local box = room:add(group { at = BOX, rot = { 0, 180, 0 }, parts.open_box({ 0.5, 0.36, 0.44 }, "#8fd0f0", "#fff4e6"),
    shape.box { size = { 0.08, 0.362, 0.01 }, on = { 0, 0, -0.222 }, color = "#e8384f" } })
the.present = box
local ribbon = room:add(node { name = "r105_present_box_ribbon", at = BOX + vec(0, 0.36, 0),
    shape.torus { radius = 0.06, thickness = 0.03, rot = { 90, 40, 0 }, at = { -0.05, 0.04, 0 }, color = "#e8384f" },
    shape.torus { radius = 0.06, thickness = 0.03, rot = { 90, -40, 0 }, at = { 0.05, 0.04, 0 }, color = "#e8384f" } })
local lid = room:add(node { name = "r105_present_box_futa", at = BOX + vec(0, 0.36, 0),
    shape.box { size = { 0.54, 0.07, 0.48 }, on = { 0, 0, 0 }, color = "#a8dcf4" },
    shape.box { size = { 0.08, 0.072, 0.482 }, on = { 0, 0, 0 }, color = "#e8384f" } })
the.boots = room:add(room:copy(item.boots, { name = "GetItemNagagutsu", at = BOX + vec(0, 0.22, 0) }))
-- The patches where the box's buttons are mounted, in the box's own blue, so that nothing beside the lock reads as a
-- note to be picked up.
local grp = room:add(node { name = "r105_present_box_ButtonGrp", at = BOX + vec(0.17, 0.3, 0.226), rot = { 0, 180, 0 },
    shape.box { size = { 0.1, 0.05, 0.005 }, color = "#8fd0f0" } })
local panel = room:add(node { name = "r105_present_box_Button", at = BOX + vec(0.17, 0.3, 0.226), rot = { 0, 180, 0 },
    active = false,
    shape.box { size = { 0.1, 0.05, 0.005 }, color = "#8fd0f0" } })
room:bind { m_PresentBoxRibbonObj = ribbon, m_GetItemNagagutsuObj = the.boots, m_PresentBoxButtonGrpObj = grp,
    m_PresentBoxButtonObj = panel,
    m_PresentBoxFutaLift = room:slide_row(lid, { [lid] = { move = { 0, 0.35, 0 } } }),
    m_PresentBoxFutaAside = { position = BOX + vec(-0.6, 0, 0.42), euler = { 0, 15, 0 } } }
-- Laid flat on the floor before the table, clear of its legs.
the.lid_aside = { [lid] = { at = BOX + vec(-0.6, 0, 0.42), rot = { 0, 15, 0 } }, [ribbon] = { active = false } }

local faces = { { "circle", color = "#f6f1e4" } }
for i, name in ipairs(riddles.faces) do faces[i + 1] = art.icon(name, 100) end
local answer = {}
for i, picture_no in ipairs(riddles.present) do answer[i] = picture_no + 1 end
local buttons = lock.shapes { on = box, symbols = faces, answer = answer, columns = 4, style = "wood",
    sets = event.present_box_open, next = 652 }
room:screen(651, { view = camera { at = { 5.15, 1.5, 0.35 }, look = { 5.15, 0.55, -2.2 }, fov = 52 }, back = 650,
    spot.tap(button, "OnButton", { name = "LampButton", component = C.R105ShikakeLampScreen {} }),
    spot.go(box, 654, { once = { [event.present_box_open] = 653 } }) })
room:screen(654, { view = buttons.view, back = 651, once = { [event.present_box_open] = 653 }, buttons })
room:screen(652, { view = 651, cinema = true, on_arrive = "OpenPresentBox", leads = 653 })
room:screen(653, { view = camera { at = BOX + vec(0, 1.05, 0.75), look = BOX + vec(0, 0.2, 0), fov = 45 },
    pose = the.lid_aside, back = 650,
    spot.take(the.boots, item.boots, { sets = event.boots_taken, hide = false, send = "UnDispGetItemNagagutsu" }) })
