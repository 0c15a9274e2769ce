-- The south wall: the counter with its four chairs and the drawing of them, the clock with its signs, the star panel
-- on the cupboard door, the jigsaw frame, the fox on its shelf with the fan, the book box and the bookshelf.
local _ENV = require "kit.room.words"

local WOOD, DARK, CREAM, INK = "#c48f55", "#7c4e2c", "#fbf1dc", "#33302f"
local south = the.wall.south

-- The counter, and its four chairs, which turn a quarter at a tap. Their fronts face the counter at the start.
the.counter = the.house:add(node { name = "Counter", at = { -1.0, 0, -1.95 },
    shape.box { size = { 2.0, 0.9, 0.5 }, on = { 0, 0, 0 }, color = "#eaf2f5" },
    shape.box { size = { 2.1, 0.05, 0.6 }, on = { 0, 0.9, 0 }, color = WOOD } })
local chairs = the.stand(room.mechanisms, "ShikakeCounterChair", { -1.0, 0, -1.35 }, 180)
-- A round arrow, cream on the chairs' red, that says at a glance from the room that each chair turns.
local function turn_mark()
    local points = {}
    for k = 0, 14 do
        local a = math.rad(-60 + k * 20)
        points[#points + 1] = ("%.1f %.1f"):format(50 + 30 * math.cos(a), 50 + 30 * math.sin(a))
    end
    local a = math.rad(220)
    local tip = { 50 + 30 * math.cos(a), 50 + 30 * math.sin(a) }
    return svg { size = { 100, 100 },
        svg.path { d = "M" .. table.concat(points, "L"), fill = "none", stroke = CREAM, stroke_width = 10,
            stroke_linecap = "round" },
        svg.path { d = ("M%.1f %.1fL%.1f %.1fL%.1f %.1fZ"):format(tip[1] - 16, tip[2] + 8, tip[1] + 14, tip[2] + 12,
            tip[1] - 2, tip[2] - 16), fill = CREAM } }
end
the.chair_nodes = {}
for i = 1, 4 do
    the.chair_nodes[i] = chairs:add(node { name = "Chair" .. i, at = { -0.75 + (i - 1) * 0.5, 0, 0 },
        shape.cylinder { radius = 0.17, height = 0.05, on = { 0, 0.6, 0 }, color = "#d2475a" },
        shape.cylinder { radius = 0.03, height = 0.6, on = { 0, 0, 0 }, color = DARK },
        shape.cylinder { radius = 0.15, height = 0.03, on = { 0, 0, 0 }, color = DARK },
        -- The back is set round on the chair so that, at each of the chair's four stops, it stands square to the
        -- counter: away from it at the start, then to the left, against it, and to the right.
        node { name = "Back", rot = { 0, 60, 0 },
            shape.box { size = { 0.3, 0.3, 0.04 }, on = { 0, 0.65, 0.15 }, color = "#d2475a" },
            shape.decal { picture = turn_mark(), size = 0.18, at = { 0, 0.8, 0.128 } },
            shape.decal { picture = turn_mark(), size = 0.18, at = { 0, 0.8, 0.172 }, rot = { 0, 180, 0 } } } })
end
chairs:add(C.R110ShikakeCounterChair { m_ChairObj = the.chair_nodes })
the.chairs = chairs

-- The drawing of the chairs from above, with the counter at the top, each with its back where the chair wants it.
-- The backs stand square to the counter, as the chairs' do: below the seat at the start, then left, above and
-- right, a quarter at each tap, as the chairs turn seen from the room.
local function chair_drawing()
    local parts = {}
    for i, turns in ipairs(the.art.chair_turns) do
        local x, a = 35 + (i - 1) * 70, math.rad(90 * turns)
        -- The back is a curved band round the seat's edge, centred on the way it faces (down at the start), as a
        -- round stool's back looks from above.
        local middle = math.atan(math.cos(a), -math.sin(a))
        local arc = {}
        for k = -4, 4 do
            local b = middle + math.rad(k * 14)
            arc[#arc + 1] = ("%.1f %.1f"):format(x + 25 * math.cos(b), 92 + 25 * math.sin(b))
        end
        local band = "M" .. table.concat(arc, "L")
        -- Seat and back in the chairs' own red, outlined, so that they read as the stools seen from above.
        parts[#parts + 1] = svg.circle { cx = x, cy = 92, r = 17, fill = "#d2475a", stroke = INK, stroke_width = 2 }
            .. svg.circle { cx = x, cy = 92, r = 10, fill = "none", stroke = "#f08a98", stroke_width = 2 }
            .. svg.path { d = band, fill = "none", stroke = INK, stroke_width = 12, stroke_linecap = "round" }
            .. svg.path { d = band, fill = "none", stroke = "#d2475a", stroke_width = 8, stroke_linecap = "round" }
    end
    return svg { size = { 280, 150 }, svg.rect { width = 280, height = 150, fill = CREAM },
        svg.rect { x = 8, y = 18, width = 264, height = 24, fill = WOOD }, table.concat(parts) }
end
the.chair_picture = south:add(props.painting { at = { -0.45, 1.82, 0 }, size = { 0.55, 0.32 },
    picture = chair_drawing() })

-- The clock, with a sign at each quarter.
local clock = the.stand(room.mechanisms, "ShikakeTokei", { -1.0, 1.95, -2.36 }, 180)
local face = svg { size = { 200, 200 }, svg.circle { cx = 100, cy = 100, r = 98, fill = CREAM, stroke = "#4d86b3",
    stroke_width = 8 },
    svg.circle { cx = 100, cy = 24, r = 8, fill = "#33302f" }, svg.circle { cx = 176, cy = 100, r = 8,
        fill = "#33302f" },
    svg.circle { cx = 100, cy = 176, r = 8, fill = "#33302f" }, svg.circle { cx = 24, cy = 100, r = 8,
        fill = "#33302f" } }
clock:add(group { shape.cylinder { radius = 0.24, height = 0.04, rot = { 90, 0, 0 }, color = "#4d86b3" },
    shape.decal { picture = face, size = 0.44, at = { 0, 0, -0.025 } } })
local short = clock:add(node { name = "HariS", at = { 0, 0, -0.035 },
    shape.box { size = { 0.025, 0.13, 0.01 }, on = { 0, 0, 0 }, color = INK } })
local long = clock:add(node { name = "HariL", at = { 0, 0, -0.045 },
    shape.box { size = { 0.016, 0.19, 0.01 }, on = { 0, 0, 0 }, color = INK } })
clock:add(C.AudioSource {}, C.R110ShikakeTokei { m_HariSObj = short, m_HariLObj = long,
    m_HourRotate = { -240, 0, 150, 90 }, m_MinuteRotate = { 0, 0, 0, 0 },
    m_ChimeSound = sound { sound.bell { pitch = 784, length = 1.4, gain = 0.6 },
        sound.bell { at = 0.45, pitch = 523, length = 1.6, gain = 0.6 } } })
the.clock = clock

-- The cupboard by the counter: its door carries the star panel, and behind it lies the first jigsaw piece.
the.cupboard = the.house:add(group { at = { 0.4, 0.9, -2.2 }, rot = { 0, 180, 0 },
    the.open_front({ 0.7, 0.7, 0.3 }, "#eaf2f5") })
local star = the.stand(room.mechanisms, "ShikakeCookieStar", { 0.4, 1.25, -2.04 }, 180)
local hinge = star:add(node { name = "Hiraki", at = { -0.33, 0.35, -0.02 } })
local leaf = hinge:add(group { at = { 0.33, 0, 0 },
    shape.box { size = { 0.66, 0.66, 0.03 }, color = "#f3e2bd" },
    shape.extrude { outline = outline.star(8, 0.3, 0.18), depth = 0.02, at = { 0, 0, -0.02 }, color = "#d99a55" } })
local grp = hinge:add(node { name = "StarButtonGrp", at = { 0.33, 0, -0.035 } })
local separate = hinge:add(node { name = "StarButtons", at = { 0.33, 0, -0.035 }, active = false })
the.star_buttons = {}
for i = 1, 16 do
    local x, y = the.art.star_place(i)
    local size = i <= 8 and 0.045 or 0.036
    grp:add(group { at = { x * 0.7, y * 0.7, 0 }, shape.cylinder { radius = size, height = 0.02, rot = { 90, 0, 0 },
        color = the.art.star_colors[1] } })
    the.star_buttons[i] = separate:add(node { name = "r110_star_button_" .. i, at = { x * 0.7, y * 0.7, 0 },
        shape.cylinder { radius = size, height = 0.02, rot = { 90, 0, 0 }, color = "#ffffff" },
        C.MeshRenderer {} })
end
star:add(C.R110ShikakeCookieStar { m_StarButtonGrpObj = grp, m_StarButtonObj = separate, m_HirakiObj = hinge,
    m_ButtonColor = the.art.star_colors })
the.star_panel = star
-- A shelf halfway up the cupboard holds the piece, in the middle of the view when the door swings open.
the.house:add(shape.box { size = { 0.66, 0.02, 0.26 }, on = { 0.4, 1.18, -2.2 }, color = "#eaf2f5" })
the.piece1 = the.house:add(room:copy(item.piece1, { name = "Piece1", at = { 0.4, 1.22, -2.2 }, rot = { -20, 0, 0 } }))

-- The jigsaw frame: four places, each marked with the dots of the piece that goes in it.
local jigsaw = the.stand(room.mechanisms, "ShikakeJigsaw", { -2.1, 1.75, -2.36 }, 180)
jigsaw:add(group { shape.box { size = { 0.5, 0.5, 0.04 }, color = DARK },
    shape.box { size = { 0.42, 0.42, 0.01 }, at = { 0, 0, -0.02 }, color = CREAM } })
the.jigsaw_pieces, the.jigsaw_places = {}, {}
for i = 1, 4 do
    local at = { -0.1 + ((i - 1) % 2) * 0.2, 0.1 - math.floor((i - 1) / 2) * 0.2, -0.03 }
    the.jigsaw_places[i] = jigsaw:add(node { name = "Place" .. i, at = at,
        shape.box { size = { 0.18, 0.18, 0.004 }, color = "#e9dcc0" },
        shape.decal { picture = the.piece_dots(i, DARK), size = 0.15, at = { 0, 0, -0.003 } } })
    the.jigsaw_pieces[i] = jigsaw:add(node { name = "Piece" .. i, active = false, at = at,
        group { rot = { 0, 0, 0 }, scale = 1.7, the.piece_model(i) } })
end
jigsaw:add(C.R110ShikakeJigsaw { m_JigsawPuzzleObj = the.jigsaw_pieces })
the.jigsaw = jigsaw

-- The fox on its shelf. Its base turns with it and is numbered 1 to 4 round its top, so that the number before the
-- pointer on the shelf says where it stands; the two buttons on the shelf turn it, drawn as the fan's arrows are.
the.fox_shelf = the.house:add(group { at = { -2.0, 1.05, -2.25 }, shape.box { size = { 0.7, 0.04, 0.26 },
    on = { 0, 0, 0 }, color = WOOD } })
local FOX_TURNS = { 0, 90, 180, 270 }
the.fox = room.mechanisms:add(node { name = "r110_okimono_kitsune", at = the.code { -2.1, 1.09, -2.22 },
    group { scale = 1 / the.UNIT,
        shape.cylinder { radius = 0.09, height = 0.03, color = CREAM },
        -- Each number lies on the base where the turn that stops on it brings it to the front.
        times(4, function(i)
            return group { rot = { 0, -FOX_TURNS[i], 0 }, shape.decal { picture = svg { size = { 40, 40 },
                svg.text { x = 20, y = 34, font_size = 38, text_anchor = "middle", fill = INK, font_weight = "bold",
                    tostring(i) } }, size = 0.05, at = { 0, 0.0155, -0.062 }, rot = { 90, 0, 0 } } }
        end),
        shape.ellipsoid { size = { 0.1, 0.14, 0.09 }, on = { 0, 0.03, 0 }, color = "#f08a34" },
        shape.cone { radius = 0.05, height = 0.08, at = { 0, 0.21, -0.01 }, color = "#f08a34" },
        shape.ellipsoid { size = { 0.04, 0.03, 0.06 }, at = { 0, 0.19, -0.06 }, color = "#fff" },
        both(function(s) return shape.cone { radius = 0.02, height = 0.05, at = { s * 0.03, 0.27, 0 },
            color = "#f08a34" } end),
        shape.tube { path = { { 0, 0.06, 0.04 }, { 0.05, 0.09, 0.09 }, { 0.04, 0.15, 0.1 } }, radius = 0.025,
            color = "#f08a34" } } })
the.fox_turns = FOX_TURNS
-- The pointer, on the shelf's front edge before the base.
the.fox_shelf:add(group { at = { -0.1, 0.021, 0.128 }, shape.extrude {
    outline = outline.rounded({ { 0, 0.026 }, { -0.024, -0.016 }, { 0.024, -0.016 } }, 0.002), depth = 0.006,
    rot = { 0, 180, 0 },
    color = "#d2475a" } })
-- The two buttons: red to turn left, blue to turn right, each a round plate with the fan's arrow.
local function fox_button(left)
    local tint = left and the.art.fox_left or the.art.fox_right
    return group { shape.cylinder { radius = 0.045, height = 0.012, rot = { 90, 0, 0 }, color = CREAM },
        shape.decal { picture = svg { size = { 40, 40 }, the.art.fox_arrow(left, 8, 20, 24) }, size = 0.06,
            at = { 0, 0, -0.007 } },
        shape.torus { radius = 0.045, thickness = 0.006, rot = { 90, 0, 0 }, color = tint } }
end
-- Seen from the room, left is toward the counter (+x).
the.fox_left_button = the.fox_shelf:add(group { name = "FoxLeftButton", at = { 0.1, 0.085, 0.08 }, rot = { 10, 180, 0 },
    fox_button(true) })
the.fox_right_button = the.fox_shelf:add(group { name = "FoxRightButton", at = { -0.3, 0.085, 0.08 },
    rot = { 10, 180, 0 }, fox_button(false) })
-- The memo on the counter.
the.memo = the.house:add(room:copy(item.memo, { name = "Memo", at = { -1.5, 0.95, -1.85 }, rot = { 0, 180, 0 },
    scale = 1.5 }))

-- The sandcastle picture, and the box of books whose buttons take its flags.
the.castle = the.wall.east:add(props.painting { at = { -1.6, 1.6, 0 }, size = { 0.44, 0.44 },
    picture = the.art.castle })
-- The book lies inside under a lid, which lifts when the buttons are right; the book rises on a little tray.
local book_box = the.house:add(node { name = "BookBox", at = { 4.55, 0, 1.6 }, rot = { 0, 90, 0 },
    parts.open_box({ 0.6, 0.55, 0.35 }, "#4d86b3", "#2f5f86") })
the.book_box = book_box
local book_lid = book_box:add(node { name = "BookLid", at = { 0, 0.55, 0.175 },
    shape.box { size = { 0.62, 0.03, 0.37 }, on = { 0, 0, -0.185 }, color = "#3a73a3" },
    shape.box { size = { 0.12, 0.02, 0.04 }, on = { 0, 0.03, -0.33 }, color = "#f3b93c" } })
the.book_lid = room:door(book_lid, { turn = { 105, 0, 0 }, open_once = event.book_box_solved })
local tray = book_box:add(node { name = "BookTray", at = { 0, 0.4, 0 },
    shape.box { size = { 0.5, 0.02, 0.26 }, on = { 0, -0.02, 0 }, color = "#2f5f86" } })
the.book_tray = room:drawer(tray, { move = { 0, 0.16, 0 }, open_once = event.book_box_solved })
the.book = tray:add(room:copy(item.book, { name = "Book", at = { 0, 0.02, 0 }, rot = { 0, 0, 90 } }))
