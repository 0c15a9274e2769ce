-- The south wall: the beehive on its stand, the table of nine cake tiles, and the bee maze set in the wall, which
-- becomes a door onto the corridor of door pairs.
local _ENV = require "kit.room.words"

local art = the.art
local INK, WOOD, DARK = art.INK, "#c48f55", "#7c4e2c"
local U = the.UNIT
local SOUTH = the.SOUTH

-- The hive: a straw skep on a stand, its round doorway facing the room where the code lets the bees out, and a little
-- brass plate with a keyhole in the shape of a bee below it.
local HIVE_DOOR = vec(-11.0871, 2.708, -2.704) * U + vec(0, the.LIFT, 0)
local hive = the.house:add(node { name = "Hive", at = { HIVE_DOOR.x, 0, HIVE_DOOR.z - 0.12 }, rot = { 0, 180, 0 },
    shape.cylinder { radius = 0.035, from = { 0, 0, 0 }, to = { 0, 0.56, 0 }, color = DARK },
    shape.cylinder { radius = 0.2, height = 0.03, on = { 0, 0.56, 0 }, color = WOOD },
    shape.cylinder { radius = 0.16, height = 0.02, on = { 0, 0, 0 }, color = DARK },
    shape.lathe { profile = { { 0, 0.59 }, { 0.17, 0.59 }, { 0.175, 0.68 }, { 0.16, 0.78 }, { 0.12, 0.88 },
        { 0.06, 0.95 }, { 0, 0.97 } }, smooth = true, color = "#e2b35a" },
    times(5, function(i)
        local y = 0.6 + i * 0.065
        local r = ({ 0.176, 0.172, 0.158, 0.132, 0.095 })[i]
        return shape.torus { radius = r, thickness = 0.016, at = { 0, y, 0 }, color = "#c98f38" }
    end),
    shape.cylinder { radius = 0.034, height = 0.02, at = { 0, HIVE_DOOR.y, -0.165 }, rot = { 90, 0, 0 },
        color = "#2a1c12" },
})
the.hive = hive
-- The swarm's hum as the bees leave, and as they settle.
local function buzz(length)
    return sound { sound.tone { freq = 220, length = length, harmonics = { 1, 0.5, 0.3, 0.2 },
        vibrato = { 9, 0.4 }, gain = 0.35 }, sound.tone { freq = 233, length = length, harmonics = { 1, 0.4 },
        vibrato = { 11, 0.5 }, gain = 0.25 } }
end
room:bind { m_HachiSound = buzz(2.5) }
the.hive_lock = hive:add(group { name = "HiveLock", at = { 0, 0.53, -0.205 },
    shape.box { size = { 0.07, 0.08, 0.01 }, color = "#e0b040", gloss = 0.7 },
    shape.extrude { outline = outline.ellipse(0.018, 0.026), depth = 0.004, at = { 0, 0.006, -0.006 },
        color = "#2a1c12" },
    shape.box { size = { 0.006, 0.014, 0.004 }, at = { 0, -0.018, -0.006 }, color = "#2a1c12" } })

-- Bees from a hive of the room's own: made by the code, at the true size of a bee, in the code's units.
room:bind { m_CharaBeePrefab = node { name = "CharaBee", group { scale = 1.6 / U, the.bee_model() },
    effects.sparkle { scale = 0.2 / U, at = { 0, 0.02 / U, 0 } } } }

room:screen(150, { view = facing(hive, { pitch = 8, margin = 0.2, fov = 46 }), back = 100,
    spot.use(the.hive_lock, item.bee_key, { sets = event.bees_on_pots, next = 151, cinema = true }),
    spot.noise(hive, "thump", { swell = 0.05 }) })
the.swarm_view = camera { at = { -1.0, 1.1, 1.3 }, look = { -1.55, 0.9, -0.2 }, fov = 48 }
room:screen(151, { view = the.swarm_view, cinema = true, on_arrive = "TobitatsuMitsubachi", leads = 517 })
room:screen(517, { view = camera { at = { -1.3, 1.05, 1.1 }, look = { -1.55, 0.98, -0.1 }, fov = 48 },
    cinema = true, next = { 518, after = 1 } })

-- The cake tiles: nine squares on the table, each of a round cake on its stand, a lit candle on top, which turn a
-- quarter at a tap. Upright, they give way to one picture of the four door pairs, and the doors to take.
local CAKES = { "#f08aa8", "#8a5a3a", "#9fd4a0" }
local function cake_picture(tint)
    return svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 8, fill = "#fff6df",
        stroke = "#d9a05b", stroke_width = 6 },
        -- The stand: a plate on a short foot.
        svg.path { d = "M44 82L56 82L60 92L40 92Z", fill = "#b9b2a6", stroke = INK, stroke_width = 2 },
        svg.ellipse { cx = 50, cy = 81, rx = 38, ry = 5, fill = "#d8d2c8", stroke = INK, stroke_width = 2.5 },
        -- The cake, a band of cream through it, and icing that drips over its top.
        svg.rect { x = 20, y = 46, width = 60, height = 34, rx = 4, fill = tint, stroke = INK, stroke_width = 3 },
        svg.path { d = "M21 64L79 64", stroke = "#fff6df", stroke_width = 5 },
        svg.path { d = "M18 47Q50 38 82 47L82 53Q77 60 72 53Q66 61 60 53Q54 60 48 53Q42 61 36 53Q30 60 24 53"
            .. "Q20 58 18 53Z", fill = "#ffffff", stroke = INK, stroke_width = 2.5 },
        svg.circle { cx = 30, cy = 44, r = 5, fill = "#e0304a", stroke = INK, stroke_width = 2 },
        svg.circle { cx = 70, cy = 44, r = 5, fill = "#e0304a", stroke = INK, stroke_width = 2 },
        -- The candle, and its flame rising from it.
        svg.rect { x = 45, y = 20, width = 10, height = 22, rx = 2, fill = "#7fb8e8", stroke = INK, stroke_width = 2 },
        svg.path { d = "M45 28L55 24M45 35L55 31", stroke = "#ffffff", stroke_width = 2.5 },
        svg.path { d = "M50 2Q61 12 55 18Q50 22 45 18Q39 12 50 2Z", fill = "#f59a2a" },
        svg.path { d = "M50 8Q55 14 52 17Q50 19 48 17Q45 14 50 8Z", fill = "#ffe27a" } }
end
-- Three cakes, each on three tiles.
local cake_pictures = times(#CAKES, function(i) return cake_picture(CAKES[i]) end)
local function cake_tile(i) return cake_pictures[(i - 1) % #CAKES + 1] end
local TILE, GAP = 0.12, 0.13
local table_at = vec(-7.386, 2.594, -2.884) * U + vec(0, the.LIFT, 0)
the.house:add(group { at = { table_at.x, 0, table_at.z - 0.05 }, furniture.table { size = { 0.56, 0.66, 0.46 },
    color = "#e9a8b8" } })
local cakes = the.stand(room.mechanisms, "ShikakePictureCake", { table_at.x, 0.665, table_at.z - 0.05 }, 180)
local cake_group = cakes:add(node { name = "CakeGrp" })
the.cake_tiles = times(9, function(i)
    local col, row = (i - 1) % 3, (i - 1) // 3
    return cake_group:add(node { name = "Cake" .. i, at = { (col - 1) * GAP, 0.006, (1 - row) * GAP },
        shape.box { size = { TILE, 0.01, TILE }, color = "#fff6df" },
        shape.decal { picture = cake_tile(i), size = TILE - 0.004, at = { 0, 0.0055, 0 }, rot = { 90, 0, 0 } } })
end)
local solved_tiles = cakes:add(node { name = "CakeSeikai", active = false,
    effects.sparkle { at = { 0, 0.08, 0 }, scale = 0.8 },
    shape.box { size = { 3 * GAP, 0.012, 3 * GAP }, at = { 0, 0.006, 0 }, color = "#fff6df" },
    shape.decal { picture = art.door_picture, size = 3 * GAP - 0.01, at = { 0, 0.0125, 0 }, rot = { 90, 0, 0 } } })
cakes:add(C.R113ShikakePictureCake { m_CakeGrpObj = cake_group, m_CakeSeikaiObj = solved_tiles,
    m_CakeObj = the.cake_tiles, m_EffSmokePrefab = node { name = "CakeSmoke", group { scale = 1 / U,
        effects.puff { scale = 1.4, color = "#f4eee8" } } } })
the.cake_table = cakes
the.cake_picture = solved_tiles

local tiles_view = facing(cake_group, { pitch = 62, margin = 0.12, fov = 44 })
room:screen(520, { view = tiles_view, back = 100, once = { [event.cake_pictures_solved] = 522 },
    the.unit(C.R113ShikakePictureCakeScreen {}, times(9, function(i)
        return { the.cake_tiles[i], "OnCakeButton" .. i, "CakeButton" .. i }
    end)) })
room:screen(521, { view = tiles_view, cinema = true, on_arrive = send(cakes, "DispCakeSeikai"), leads = 522 })
room:screen(522, { view = tiles_view, back = 100, pose = { [cake_group] = { active = false },
    [solved_tiles] = { active = true } } })

-- The bee maze: eight honeycomb places in a plate on the wall, over a doorway. The code's own space for it is 2.5 of
-- its units to one of the maze's, turned to face the room, so that its panels lift toward the player.
local SCALE = 2.5
local PLACES = { { 7.298276, 3.887565 }, { 6.813503, 3.60793 }, { 7.298277, 3.32814 }, { 7.298276, 2.768456 },
    { 6.813503, 3.048304 }, { 6.328477, 3.328141 }, { 6.328476, 2.768456 }, { 6.813503, 2.488261 } }
local REST = -4.65458
local door = the.doorway
local centre = vec(6.813503, 3.188, REST)
local board_at = vec(door.x, door.y + door.height / 2, SOUTH + 0.08)
local maze = room.mechanisms:add(node { name = "ShikakeHachiMeiro", rot = { 0, 180, 0 }, scale = SCALE,
    at = the.code(board_at) - vec(-centre.x, centre.y, -centre.z) * SCALE })
local to_metres = 1 / (SCALE * U)
the.maze = maze
the.maze_wall = region { on = the.house, at = { door.x, door.y + door.height / 2, SOUTH + 0.05 },
    size = { door.width + 0.1, door.height + 0.1, 0.1 } }
-- Each place is an empty socket drawn for the tile that it takes: a dashed hexagon in its colour with its number
-- faint inside. The heading over the board shows a tile going into the socket of its own number and colour.
local function hexagon(cx, cy, r)
    local points = {}
    for k = 0, 5 do
        local a = k * math.pi / 3
        points[#points + 1] = ("%.1f %.1f"):format(cx + r * math.cos(a), cy + r * math.sin(a))
    end
    return "M" .. table.concat(points, "L") .. "Z"
end
local function socket(n, cx, cy, r)
    local tint = the.place_colors[n + 1]
    return svg.path { d = hexagon(cx, cy, r), fill = "#ecd49c", stroke = tint, stroke_width = r * 0.12,
        stroke_dasharray = ("%.1f %.1f"):format(r * 0.22, r * 0.12) }
        .. svg.text { x = cx, y = cy + r * 0.34, font_size = r * 0.95, text_anchor = "middle", font_weight = "bold",
            font_family = "Noto Sans", fill = tint, opacity = 0.6, tostring(n + 1) }
end
local function tile(n, cx, cy, r)
    return svg.path { d = hexagon(cx, cy, r), fill = "#fff6df", stroke = "#b08a60", stroke_width = 3 }
        .. svg.path { d = hexagon(cx, cy, r * 0.74), fill = "none", stroke = the.place_colors[n + 1],
            stroke_width = r * 0.14 }
        .. svg.text { x = cx, y = cy + r * 0.34, font_size = r * 0.95, text_anchor = "middle", font_weight = "bold",
            font_family = "Noto Sans", fill = INK, tostring(n + 1) }
end
local heading = svg { size = { 300, 100 }, tile(2, 60, 50, 40),
    svg.path { d = "M112 50H176M162 36L180 50L162 64", fill = "none", stroke = INK, stroke_width = 8,
        stroke_linecap = "round", stroke_linejoin = "round" },
    socket(2, 236, 50, 40) }
local board = maze:add(node { name = "HachiMeiroGrp" })
board:add(group { at = { centre.x, centre.y, REST + 0.05 / (SCALE * U) }, scale = to_metres,
    shape.box { size = { 0.64, 1.02, 0.05 }, color = "#f2b233", bevel = 0.01 },
    shape.box { size = { 0.58, 0.96, 0.01 }, at = { 0, 0, -0.026 }, color = "#fbe7b4" },
    shape.decal { picture = heading, size = 0.46, at = { 0, 0.4, -0.0315 } } })
local panels = {}
for n = 0, 7 do
    local place = PLACES[n + 1]
    board:add(group { at = { place[1], place[2], REST + 0.02 / (SCALE * U) }, scale = to_metres,
        shape.decal { picture = svg { size = { 100, 100 }, socket(n, 50, 50, 46) }, size = 0.23,
            at = { 0, 0, -0.003 } } })
    panels[n + 1] = board:add(node { name = "MeiroPanel" .. n, at = { place[1], place[2], REST },
        group { scale = to_metres * 0.6, the.panel_model(n) } })
end
the.maze_places = times(8, function(i)
    return region { on = maze, at = { PLACES[i][1], PLACES[i][2], REST }, size = { 0.4, 0.4, 0.1 } }
end)

-- The door that takes the maze's place, hinged on its right as the room sees it, with the last key's lock.
local hinge_at = maze:to_local(vec(board_at.x + door.width / 2, door.y, SOUTH + 0.02))
local leaf = maze:add(node { name = "MeiroDoor", at = hinge_at, active = false })
leaf:add(group { at = vec(door.width / 2, door.height / 2, -0.05) * to_metres, scale = to_metres,
    effects.sparkle { scale = 1.2 } })
leaf:add(group { scale = to_metres,
    shape.box { size = { door.width, door.height, 0.04 }, on = { door.width / 2, 0, 0 }, color = "#f2b233",
        bevel = 0.01 },
    times(2, function(i) return shape.box { size = { door.width - 0.12, door.height / 2 - 0.1, 0.012 },
        at = { door.width / 2, (i - 0.5) * door.height / 2, -0.024 }, color = "#e29a24" } end),
    shape.sphere { radius = 0.022, at = { door.width - 0.07, door.height / 2, -0.03 }, color = "#c9a23a",
        gloss = 0.8 } })
the.maze_keyhole = leaf:add(group { name = "MeiroKeyhole", scale = to_metres,
    at = vec(door.width - 0.07, door.height / 2 - 0.08, -0.025) * to_metres,
    shape.box { size = { 0.05, 0.08, 0.01 }, color = "#c9a23a", gloss = 0.8 },
    shape.extrude { outline = outline.heart(0.026), depth = 0.004, at = { 0, 0.01, -0.006 }, color = "#2a1c12" } })
maze:add(C.R113ShikakeHachiMeiro { m_HachiMeiroGrpObj = board, m_DoorObj = leaf, m_HachiMeiroObj = panels,
    m_EffSmokePrefab = node { name = "MeiroSmoke", group { scale = 1 / U,
        effects.puff { scale = 2.4, color = "#f4eee8" } } } })
the.maze_door = leaf

-- Beyond the doorway: a short corridor striped like candy, lit at its far end, where the door pairs stand. Seen
-- from the doorway, which looks toward -z, the room's +x is on the player's left.
local corridor = the.stand(room.mechanisms, "ShikakeJunbanDoor", { door.x, 0, SOUTH }, 0)
the.corridor_runner = svg { size = { 100, 140 }, svg.rect { width = 100, height = 140, fill = "#fff6df" },
    times(7, function(i) return svg.rect { x = 0, y = (i - 1) * 20, width = 100, height = 10, fill = "#f08aa8" } end) }
local function cell(cx, cy, r, fill)
    local points = {}
    for k = 0, 5 do
        local a = math.pi / 6 + k * math.pi / 3
        points[#points + 1] = ("%.1f %.1f"):format(cx + r * math.cos(a), cy + r * math.sin(a))
    end
    return svg.path { d = "M" .. table.concat(points, "L") .. "Z", fill = fill, stroke = "#c98f38", stroke_width = 5 }
end
the.corridor_mural = svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = "#fbe7b4" },
    times(25, function(i)
        local row, col = (i - 1) // 5, (i - 1) % 5
        local cx, cy = 20 + col * 40 + (row % 2) * 20, 20 + row * 36
        return cell(cx, cy, 22, (i % 3 == 0) and art.HONEY or "#fff1c8")
    end) }
local flash = corridor:add(node { name = "FlashRoom", active = false,
    shape.box { size = { 1.1, 0.02, 1.9 }, on = { 0, -0.02, -0.95 }, color = "#f4d7dd" },
    shape.box { size = { 1.1, 0.02, 1.9 }, on = { 0, 1.5, -0.95 }, color = "#fff6df", glow = 0.4 },
    both(function(side) return shape.box { size = { 0.02, 1.52, 1.9 }, on = { side * 0.55, 0, -0.95 },
        color = side < 0 and "#f6c0cc" or "#c0e6d8" } end),
    shape.box { size = { 1.1, 1.52, 0.02 }, on = { 0, 0, -1.9 }, color = "#fff8dc", glow = 0.5 },
    -- What an open door shows beyond it: a runner on the floor, and a honeycomb on the far wall with bees at it.
    shape.decal { picture = the.corridor_runner, size = 0.48, at = { 0, 0.002, -1.55 }, rot = { 90, 0, 0 } },
    shape.decal { picture = the.corridor_mural, size = 1.0, at = { 0, 0.72, -1.885 }, rot = { 0, 180, 0 } },
    group { at = { 0.3, 0.62, -1.82 }, rot = { 0, 200, 0 }, scale = 2.2, the.bee_model() },
    group { at = { -0.28, 0.95, -1.82 }, rot = { 0, 160, 0 }, scale = 2.2, the.bee_model() } })
local pairs_of, lefts, rights = {}, {}, {}
for stage = 1, 4 do
    local pair = corridor:add(node { name = "DoorGrp" .. stage, at = { 0, 0, -1.2 }, rot = { 0, 180, 0 },
        active = false,
        shape.box { size = { 0.98, 0.06, 0.06 }, on = { 0, 0.9, 0 }, color = "#fff6df" },
        both(function(side) return shape.box { size = { 0.05, 0.96, 0.06 }, on = { side * 0.47, 0, 0 },
            color = "#fff6df" } end),
        shape.box { size = { 0.03, 0.9, 0.06 }, on = { 0, 0, 0 }, color = "#fff6df" } })
    local function leaf_of(name, hinge_x)
        return pair:add(node { name = name, at = { hinge_x, 0, 0 },
            shape.box { size = { 0.42, 0.88, 0.03 }, on = { 0.215, 0.01, 0 }, color = art.door_colors[stage],
                bevel = 0.008 },
            shape.sphere { radius = 0.018, at = { 0.38, 0.46, -0.025 }, color = "#fff6df" },
            shape.text { text = tostring(stage), height = 0.08, bold = true, color = "#fff6df",
                at = { 0.215, 0.7, -0.018 } } })
    end
    -- The pair faces the room, so its own +x runs to the player's right.
    lefts[stage] = leaf_of("DoorL", -0.445)
    rights[stage] = leaf_of("DoorR", -0.015)
    pairs_of[stage] = pair
end
corridor:add(C.R113ShikakeJunbanDoor { m_DoorGrpObj = pairs_of, m_DoorLObj = lefts, m_DoorRObj = rights,
    m_FlashRoomObj = flash })
the.door_pairs, the.left_doors, the.right_doors, the.corridor, the.flash = pairs_of, lefts, rights, corridor, flash

room:screen(310, { view = facing(board, { pitch = 4, margin = 0.1, fov = 46 }), back = 100,
    once = { [event.maze_solved] = 350 },
    the.unit(C.R113ShikakeHachiMeiroScreen {}, times(8, function(i)
        return { the.maze_places[i], "OnMeiroButton" .. i, "MeiroButton" .. i }
    end)) })
local door_view = facing(leaf, { pitch = 4, margin = 0.15, fov = 46 })
room:screen(301, { view = door_view, cinema = true, on_arrive = send(maze, "DispDoor"), leads = 350 })
room:screen(350, { view = door_view, back = 100, once = { [event.maze_door_open] = 355 },
    spot.unlock(the.maze_keyhole, item.last_key, { sets = event.maze_door_open, next = 351 }) })
room:screen(351, { view = door_view, cinema = true, on_arrive = send(maze, "OpenDoor"), leads = 355 })
the.corridor_view = camera { at = { door.x, 0.8, SOUTH - 0.12 }, look = { door.x, 0.55, SOUTH - 1.2 }, fov = 70 }
room:screen(355, { view = the.corridor_view, back = 100,
    the.unit(C.R113ShikakeJunbanDoorScreen {}, {
        { region { on = corridor, at = { 0.22, 0.45, -1.2 }, size = { 0.42, 0.86, 0.05 } }, "OnLeftButton",
            "LeftDoor" },
        { region { on = corridor, at = { -0.22, 0.45, -1.2 }, size = { 0.42, 0.86, 0.05 } }, "OnRightButton",
            "RightDoor" } }) })
room:screen(361, { view = the.corridor_view, cinema = true })
