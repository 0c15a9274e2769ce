-- The desk with the board game: a roll-top over a maze of 10 rows and 12 columns, the mouse piece that is steered
-- through it, and the desk's drawer. The desk stands askew, so that the maze's own camera looks down its rows.
local _ENV = require "kit.room.words"
local grid = require "maze"

local CELL = 0.0746
-- The board's middle, where the map view's camera looks; its top lies at the height of the piece's foot.
local CENTRE = vec(3.63, 1.615, 3.852)
local YAW = 120
the.MAZE_CENTRE = CENTRE

-- In the board's own space x runs along a row and z toward row 0, away from the player.
local function cell_at(column, row) return vec((column - 5.5) * CELL, 0, (4.5 - row) * CELL) end
-- A point of the board in the room.
local function in_room(p) return CENTRE + vec(p):turned { 0, YAW, 0 } end
the.maze_cell_at = function(column, row) return in_room(cell_at(column, row)) end

local desk = room:add(group { name = "GameDesk", at = { CENTRE.x, the.FY, CENTRE.z }, rot = { 0, YAW, 0 } })
local TOP = CENTRE.y - the.FY - 0.012
desk:add(group { color = "#8a5a36",
    shape.box { size = { 1.2, 0.04, 1.0 }, on = { 0, TOP - 0.04, 0 }, bevel = 0.012 },
    shape.box { size = { 1.1, 0.16, 0.9 }, on = { 0, TOP - 0.2, 0.02 }, color = "#7a4a2c" },
    options.corners(1.05, 0.85, function(x, z) return shape.box { size = { 0.06, TOP - 0.2, 0.06 }, on = { x, 0, z },
        color = "#6b3f22" } end) })
-- The board: a green felt with its walls, framed in brass, with a start mark above row 0 and the goal below row 9.
local board = desk:add(node { name = "MazeBoard", at = { 0, TOP, 0 } })
board:add(shape.box { size = { 12 * CELL + 0.04, 0.012, 10 * CELL + 0.04 }, on = { 0, 0, 0 }, color = "#c8a24a",
    bevel = 0.004 },
    shape.box { size = { 12 * CELL, 0.013, 10 * CELL }, on = { 0, 0, 0 }, color = "#3f7d5a", bevel = 0 })
local walls = {}
local WALL, HIGH = 0.008, 0.022
local function wall(a, b)
    local mid, along = (a + b) / 2, b - a
    walls[#walls + 1] = shape.box { size = { math.abs(along.x) + WALL, HIGH, math.abs(along.z) + WALL },
        on = { mid.x, 0.012, mid.z }, bevel = 0.002 }
end
for row = 1, 8 do
    for column = 0, 11 do
        local c = cell_at(column, row)
        local h = CELL / 2
        local code = grid.code(column, row)
        -- The start's way into the maze is open from above, though the piece cannot go back up through it.
        local gate = row == 1 and column == 5
        if grid.walled(code, "up") and not gate then wall(c + vec(-h, 0, h), c + vec(h, 0, h)) end
        if grid.walled(code, "left") then wall(c + vec(-h, 0, -h), c + vec(-h, 0, h)) end
        if row == 8 and grid.walled(code, "down") then wall(c + vec(-h, 0, -h), c + vec(h, 0, -h)) end
        if column == 11 and grid.walled(code, "right") then wall(c + vec(h, 0, -h), c + vec(h, 0, h)) end
    end
end
board:add(group { color = "#f3e6c8", walls })
-- The start: a dashed outline of the mouse piece, which asks for it to be set there.
local function dashed(o)
    local out = { stroke = "#fff3c4", stroke_width = 13, stroke_dasharray = "18 9", fill = "#5f9a72" }
    for k, v in pairs(o) do out[k] = v end
    return out
end
the.start_mark = board:add(group { name = "MazeStartMark", at = cell_at(5, 0) + vec(0, 0.0135, 0),
    shape.decal { size = 0.08, rot = { 90, 0, 0 }, glow = 0.3, picture = require("riddles").sign(200, 200,
        svg.circle(dashed({ cx = 62, cy = 44, r = 22 })),
        svg.circle(dashed({ cx = 138, cy = 44, r = 22 })),
        svg.path(dashed({ d = "M150 150q40 10 36 -30", fill = "none" })),
        svg.ellipse(dashed({ cx = 100, cy = 128, rx = 52, ry = 50 })),
        svg.circle(dashed({ cx = 100, cy = 74, r = 36 })),
        svg.circle { cx = 88, cy = 70, r = 8, fill = "#fff3c4" }, svg.circle { cx = 112, cy = 70, r = 8,
            fill = "#fff3c4" }) } })
board:add(group { at = cell_at(6, 9) + vec(0, 0.014, 0), shape.extrude { outline = outline.star(5, 0.03, 0.014),
    depth = 0.003, rot = { 90, 0, 0 }, color = "#f8d04a", glow = 0.3 } })
the.board = board
-- A tap on the outline without the piece rattles it.
the.board_start = the.start_mark

-- The roll-top: a slatted lid over the board that rolls back toward the far edge.
local far = 5 * CELL + 0.03
the.roll_top = board:add(node { name = "HirakiTop", at = { 0, 0.03, far },
    shape.box { size = { 12 * CELL + 0.06, 0.02, 10 * CELL + 0.06 }, on = { 0, -0.01, -(10 * CELL + 0.06) / 2 },
        color = "#a06a3c", bevel = 0.006 },
    times(9, function(i) return shape.box { size = { 12 * CELL + 0.06, 0.006, 0.01 },
        at = { 0, 0.012, -i * (10 * CELL + 0.06) / 10 }, color = "#7a4a2c", bevel = 0 } end) })
the.lid_lock = board:add(node { name = "RollTopLock", at = { 0, 0.045, -(5 * CELL + 0.02) },
    shape.box { size = { 0.08, 0.03, 0.02 }, material = palette.brass },
    shape.box { size = { 0.008, 0.016, 0.022 }, at = { 0, 0, -0.002 }, color = palette.ink } })

-- The piece stands in a frame that is the room's own, where the code places it and its camera.
local stand = room:add(node { name = "MazeStand" })
local start = in_room(cell_at(5, 0))
-- The piece sways a little on its foot while it waits for the next arrow, and a ring of four arrows round its foot
-- swells and shrinks, so that it asks to be steered from the moment it is set down, and marks it in the maze.
local koma_body = node { name = "KomaBody", the.koma() }
local function steer_arrow(turn)
    return svg.path { d = "M100 6L128 40H72z", fill = "#ffd84a", stroke = "#5a3a12", stroke_width = 6,
        stroke_linejoin = "round", transform = ("rotate(%d 100 100)"):format(turn) }
end
local steer_ring = node { name = "KomaSteerRing", at = { 0, 0.003, 0 },
    shape.decal { size = 0.12, rot = { 90, 0, 0 }, glow = 0.5, picture = svg { size = { 200, 200 },
        svg.circle { cx = 100, cy = 100, r = 52, fill = "none", stroke = "#ffd84a", stroke_width = 9 },
        steer_arrow(0), steer_arrow(90), steer_arrow(180), steer_arrow(270) } } }
the.koma_on_board = stand:add(node { name = "NezumiKoma", at = start, rot = { 0, YAW, 0 }, scale = 1.3, koma_body,
    steer_ring,
    anim.animator { anim.state { "Sway", loop = true, length = 2.4,
        anim.turn(koma_body, { [0] = { 0, 0, 0 }, [0.6] = { 0, 0, 6 }, [1.2] = { 0, 0, 0 }, [1.8] = { 0, 0, -6 },
            [2.4] = { 0, 0, 0 } }),
        anim.scale(steer_ring, { [0] = 1, [0.6] = 1.18, [1.2] = 1, [1.8] = 1.18, [2.4] = 1 }) } } })

-- The drawer below, its front flush with the desk's, which slides out toward the player.
local drawer_rig = desk:add(node { name = "DeskDrawerRig", at = { 0, TOP - 0.12, -0.23 }, rot = { 0, 180, 0 },
    scale = 0.5 })
the.desk_drawer = drawer_rig:add(node { name = "DeskGameHikidashi",
    group { scale = 2, rot = { 0, 180, 0 },
        shape.box { size = { 0.6, 0.13, 0.03 }, on = { 0, -0.065, -0.2 }, color = "#a06a3c", bevel = 0.008 },
        shape.box { size = { 0.56, 0.01, 0.36 }, on = { 0, -0.06, 0 }, color = "#f1e3c4" },
        -- Its sides and back, so that pulled out it is a whole drawer.
        both(function(side) return shape.box { size = { 0.012, 0.1, 0.38 }, on = { side * 0.285, -0.06, -0.005 },
            color = "#8a5a36" } end),
        shape.box { size = { 0.58, 0.1, 0.012 }, on = { 0, -0.06, 0.18 }, color = "#8a5a36" },
        shape.sphere { radius = 0.018, at = { 0, 0, -0.225 }, material = palette.brass } } })
the.lock_box = the.desk_drawer:add(room:copy(item.lock_box, { name = "LockBox", at = { 0, -0.1, 0.18 }, scale = 2 }))

the.maze = room.mechanisms:add(node { name = "ShikakeMaze",
    C.R109ShikakeMaze { m_HirakiTopObj = the.roll_top, m_NezumiKomaObj = the.koma_on_board,
        m_DeskGameHikidashiObj = the.desk_drawer } })
the.desk = desk
the.desk_lid_open = { [the.roll_top] = { scale = { 1, 1, 0.001 } } }
the.desk_drawer_open = { [the.desk_drawer] = { at = { 0, 0, 0.5 } } }

local function desk_view(o) return facing(board, o) end
room:screen(170, { view = facing({ board, the.desk_drawer }, { pitch = 35, fov = 48, margin = 0.08 }), back = 200,
    history = true,
    -- The key opens the lid from here too, and the cut-scene ends on the board; without it a tap looks closer.
    spot.use(the.roll_top, item.table_key, { sets = event.maze_lid_open, send = send(the.maze, "OpenHirakiTop"),
        cinema = true, otherwise = 173, layer = 1, leads = 173 }),
    spot.go(board, 173),
    spot.go(the.desk_drawer, 181, { after = event.maze_goal }),
    spot.stuck(the.desk_drawer, { before = event.maze_goal, shake = true }),
    spot.go(the.lamp, 770, { once = { [event.lamp_solved] = 772 } }) })
room:screen(173, { view = desk_view { pitch = 60, fov = 44, margin = 0.04 }, back = 170,
    spot.use(the.roll_top, item.table_key, { sets = event.maze_lid_open, send = send(the.maze, "OpenHirakiTop"),
        cinema = true, leads = 173 }),
    spot.use(the.board_start, item.koma, { after = event.maze_lid_open, sets = event.koma_set,
        send = send(the.maze, "DispNezumiKoma"), next = 173, delay = 0.4 }),
    -- Once the piece is set, the piece itself, above its outline, and the whole board lead to steering it.
    spot.go(the.koma_on_board, 180, { after = event.koma_set, layer = 2 }),
    spot.go(board, 180, { after = event.koma_set }) })

-- Screen 180 places its own camera: the map view from the desk, or the piece's view with the four arrows. The arrows
-- stand well above the place of Back and the item bar, so that a quick tap meant for one never reaches the other.
local CROSS = -175
local function arrow(name, x, y, icon, tap)
    return ui.round_button { name = name, at = { x, y + CROSS }, icon = icon, size = 88, color = "#3f7d5a", tap = tap }
end
-- The map button leads back to the board as a whole, where Back is offered; Back stands at the other top corner,
-- clear of the arrows.
local arrows = spot.group { name = "ShikakeMazeUI",
    arrow("UpButton", 0, 92, "up", "OnMoveUpButton"), arrow("DownButton", 0, -92, "down", "OnMoveDownButton"),
    arrow("LeftButton", -112, 0, "left", "OnMoveLeftButton"),
    arrow("RightButton", 112, 0, "right", "OnMoveRightButton"),
    ui.image { at = { 228, 360 }, size = 100, picture = ui.art.disc, color = "#fbf1dc",
        ui.icon { icon = "zoom", size = 50 } },
    spot.tap(nil, "OnMapButton", { name = "MapButton", rect = { 228, 360, 96, 96 }, leads = 170 }),
    ui.image { at = { -228, 360 }, size = 100, picture = ui.art.disc, color = "#fbf1dc",
        ui.icon { icon = "back", size = 50 } },
    spot.go(nil, 173, { name = "MazeBackButton", rect = { -228, 360, 96, 96 } }) }
-- On the map, the board itself and a button that shows the four arrows both lead back to steering the piece.
local steer_icons = {}
for way, at in pairs { up = { 0, 26 }, down = { 0, -26 }, left = { -26, 0 }, right = { 26, 0 } } do
    steer_icons[#steer_icons + 1] = ui.icon { icon = way, size = 30, at = at, color = "#ffffff" }
end
local play_button = node { name = "MapViewUI",
    ui.tap_area { name = "BoardButton", at = { 0, -18 }, size = { 600, 400 }, tap = "OnGameButton" },
    ui.tap_area { name = "GameButton", at = { 190, -300 }, size = { 122, 122 }, tap = "OnGameButton",
        ui.image { picture = ui.art.disc, size = 154, color = "#3f7d5a", steer_icons } } }
room:screen(180, { view = camera { at = { 1.903, 3.99, 4.847 }, rot = { 50, 120, 0 }, fov = 30 }, back = 173,
    pose = the.desk_lid_open,
    C.R109Screen180 { m_BackScreenNo = 173, m_GameButtonObj = play_button, m_ShikakeMazeUIObj = "ShikakeMazeUI" },
    play_button, arrows })
room:screen(181, { view = facing({ board, the.desk_drawer }, { pitch = 40, fov = 48, margin = 0.1,
    pose = the.desk_drawer_open }), pose = { the.desk_lid_open, the.desk_drawer_open }, back = 170,
    on_arrive = send(the.maze, "OpenHikidashi"),
    spot.take(the.lock_box, item.lock_box, { sets = event.lock_box_taken }) })
