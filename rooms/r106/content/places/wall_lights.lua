-- The east wall south of the table: five wall lights over the pantry, the little cupboard between them that holds
-- the onion, the pantry that the tablet unlocks, and the toolbox on top of it with the cooking-shape wheels.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local east = the.wall.east
local symbol = lock.symbol

-- In the east wall's space x runs south. The lights' middle is 0.75 m north of the room's.
local X = -0.75
local SPOTS = { -0.55, -0.33, 0.25, 0.47, 0.69 }
local lights = the.stand(room.mechanisms, "ShikakeWallLight", { 2.7 - 0.02, 1.78, -X }, 90)
local sixty = lights:add(node { name = "WallLight60" })
local function lamp(name, x)
    return node { name = name, at = { x, 0, 0 },
        shape.box { size = { 0.07, 0.1, 0.015 }, at = { 0, 0, 0.005 }, color = "#3b2a1e", bevel = 0.004 },
        shape.cylinder { radius = 0.012, height = 0.1, on = { 0, 0, -0.05 }, color = "#3b2a1e" },
        shape.cylinder { radius = 0.06, top = 0.035, height = 0.09, on = { 0, 0.06, -0.05 }, color = "#f6d58a",
            glow = 0.45 },
        shape.sphere { radius = 0.022, at = { 0, 0.08, -0.05 }, color = "#fff6c8", glow = 1 } }
end
the.lights = times(5, function(i)
    return (i <= 2 and lights or sixty):add(lamp("r106_wall_light" .. i, SPOTS[i]))
end)
lights:add(C.AudioSource { clip = sound { sound.click { pitch = 900 }, sound.clank { at = 0.05, pitch = 700,
    length = 0.2,
    gain = 0.4 } } }, C.R106ShikakeWallLight { m_WallLightObj = the.lights })
the.light_row = lights

-- The little cupboard between the second and third light.
local cupboard = east:add(group { at = { X - 0.05, 1.62, -0.1 } })
cupboard:add(the.open_front({ 0.3, 0.3, 0.2 }, "#8a5630"))
local door = cupboard:add(node { name = "OnionDoor", at = { -0.14, 0.02, -0.105 },
    shape.box { size = { 0.28, 0.26, 0.02 }, on = { 0.14, 0, -0.01 }, color = "#9a6236", bevel = 0.006 },
    shape.sphere { radius = 0.012, at = { 0.25, 0.13, -0.025 }, material = palette.brass } })
the.onion_door = room:door(door, { turn = { 0, -100, 0 }, open_once = event.wall_lights_solved })
the.onion = cupboard:add(room:copy(item.onion, { name = "Tamanegi", at = { 0, 0.03, 0 } }))
the.onion_cupboard = cupboard

-- The pantry under them, shut by a panel that shows the tablet's start-up mark.
-- Set a little south, so that its left door swings open clear of the bookcase.
the.pantry = east:add(furniture.cabinet { name = "Pantry", at = { X + 0.12, 0, -0.24 }, size = { 0.86, 1.0, 0.44 },
    doors = 2, rows = 2, color = "#9a6236" })
the.pantry_doors = room:door(the.pantry.door[1], { second = the.pantry.door[2],
    open_once = event.tablet_buttons_solved })
the.potato = the.pantry.shelf[2]:add(room:copy(item.potato, { name = "Jyagaimo", at = { -0.1, 0.01, 0 } }))
the.pantry.shelf[1]:add(props.jar { at = { 0.15, 0, 0 }, radius = 0.06, height = 0.16, color = "#e8d9a0" })
the.pantry_panel = the.pantry.top:add(group { at = { -0.3, -0.2, -0.225 } })
the.pantry_panel:add(shape.box { size = { 0.1, 0.07, 0.01 }, color = "#d7d2c8", bevel = 0.004 },
    shape.decal { picture = svg { size = { 100, 70 }, [[<rect width="100" height="70" rx="6" fill="#22262e"/>
        <circle cx="50" cy="35" r="18" fill="none" stroke="#4fa3d9" stroke-width="5"/>
        <path d="M50 14V32" stroke="#4fa3d9" stroke-width="5" stroke-linecap="round"/>]] }, size = { 0.09, 0.063 },
        at = { 0, 0, -0.006 } })

-- The toolbox on the pantry, with three shape wheels; the spanner lies inside.
local toolbox = the.pantry.top:add(group { at = { 0.15, 0, -0.02 } })
toolbox:add(group { color = "#3e6a8a", parts.open_box({ 0.4, 0.16, 0.2 }, "#3e6a8a", "#2a3f52") })
-- The carrying handle sits on the lid, and swings up with it.
local toolbox_lid = toolbox:add(node { name = "ToolboxLid", at = { 0, 0.16, 0.1 },
    shape.box { size = { 0.41, 0.02, 0.21 }, on = { 0, 0, -0.105 }, color = "#335a76", bevel = 0.006 },
    shape.tube { radius = 0.008, color = "#3b2a1e", path = { { -0.07, 0.01, -0.105 }, { -0.06, 0.045, -0.105 },
        { 0.06, 0.045, -0.105 }, { 0.07, 0.01, -0.105 } } } })
the.toolbox_lid = room:door(toolbox_lid, { turn = { 100, 0, 0 }, open_once = event.cooking_shapes_solved })
the.spanner = toolbox:add(room:copy(item.spanner, { name = "Supana", at = { 0, 0.1, 0 }, rot = { 90, 70, 0 } }))
local toolbox_front = toolbox:add(group { at = { 0, 0.08, -0.1 },
    shape.box { size = { 0.3, 0.12, 0.004 }, color = "#f1e2c4", bevel = 0.002 } })
local cuts = lock.shapes { on = toolbox_front, answer = riddles.cuts, symbols = riddles.cut_symbols,
    needs = event.stew_cooked, sets = event.cooking_shapes_solved, next = 641, style = "steel" }
the.toolbox = toolbox

room:screen(530, { view = front_view(east, { X + 0.07, 1.76, -0.05 }, { 1.35, 0.3, 0.2 }, { pitch = 4, fov = 46 }),
    back = 600,
    times(5, function(i)
        return spot.tap(the.lights[i], "OnShikakeButton",
            { component = C.R106ShikakeWallLightScreen { m_LightNo = i - 1 },
            pad = 8 })
    end) })
room:screen(531, { view = facing(cupboard, { pitch = 10, margin = 0.4 }), back = 600,
    pose = the.onion_door.opened, glide = 0.6, on_arrive = the.onion_door.open,
    spot.take(the.onion, item.onion, { sets = event.onion_taken }) })
room:screen(532, { view = 531, back = 600, pose = the.onion_door.opened,
    spot.take(the.onion, item.onion, { sets = event.onion_taken }) })
-- From beyond the table's end, so that the table stays out of the view.
local pantry_view = camera { at = { 1.05, 1.45, -X }, look = { 2.45, 0.5, -X }, fov = 52 }
room:screen(740, { view = pantry_view, back = 600,
    pose = the.pantry_doors.opened, glide = 0.6, on_arrive = the.pantry_doors.open,
    spot.take(the.potato, item.potato, { sets = event.potato_taken }) })
room:screen(745, { view = 740, back = 600, spot.stuck(the.pantry.door[1], { shake = true }),
    spot.stuck(the.pantry.door[2], { shake = true }) })
-- The toolbox is seen from the door wall too, and its views lead back to the wall the player came from.
room:screen(640, { view = cuts.view, back = 600, history = true, cuts })
room:screen(641, { view = facing(toolbox, { pitch = 45, margin = 0.3 }), back = 600, history = true,
    pose = the.toolbox_lid.opened, glide = 0.5, on_arrive = { the.toolbox_lid.open, "KeepWayBackFromLock" },
    spot.take(the.spanner, item.spanner, { sets = event.spanner_taken }) })
