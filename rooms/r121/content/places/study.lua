-- The west end: the doctor's study behind a glass wall, with its bookshelf and book, the box of twenty buttons, the
-- doctor's portrait over the chest with the shape lock, and a poster of cells.
local _ENV = require "kit.room.words"
local art, M = the.art, the.M

local GLASS_X = -18
-- The glass wall, and its door: the code turns the door by its own angles.
local leaf = node { name = "r121_kenkyu_door", at = { GLASS_X, 0, -3.0 },
    M { shape.box { size = { 0.05, 2.1, 0.9 }, on = { 0, 0, -0.45 }, color = "#e9f4f6", alpha = 0.35, gloss = 0.9 },
        shape.box { size = { 0.06, 2.1, 0.05 }, on = { 0, 0, -0.025 }, color = art.STEEL },
        shape.box { size = { 0.06, 2.1, 0.05 }, on = { 0, 0, -0.875 }, color = art.STEEL },
        shape.box { size = { 0.06, 0.05, 0.9 }, on = { 0, 2.05, -0.45 }, color = art.STEEL },
        shape.box { size = { 0.06, 0.05, 0.9 }, on = { 0, 0, -0.45 }, color = art.STEEL },
        shape.cylinder { radius = 0.015, from = { 0.05, 0.9, -0.78 }, to = { 0.05, 1.2, -0.78 }, color = "#d8dde3" } } }
the.lab_door = room:add(leaf)
-- A brass lock box on the door's bottom rail, in the middle where the console's end does not hide it: big enough to
-- read from the room as the lock that the key opens.
the.keyhole = leaf:add(group { name = "LabKeyhole", at = { 0.2, 1.05, -1.8 },
    M { shape.box { size = { 0.03, 0.2, 0.26 }, color = "#d8a93a", gloss = 0.7 },
        shape.box { size = { 0.026, 0.22, 0.28 }, at = { -0.004, 0, 0 }, color = "#8a6a22" },
        shape.cylinder { radius = 0.026, from = { 0.012, 0.025, 0 }, to = { 0.018, 0.025, 0 }, color = art.INK },
        shape.box { size = { 0.01, 0.06, 0.02 }, at = { 0.013, -0.012, 0 }, color = art.INK } } })
room:bind { m_KenkyuDoorObj = the.lab_door }
the.lab_door_open = { [the.lab_door] = { rot = { 0, -160, 0 } } }
the.glass_wall = room:add(group { name = "GlassWall", at = { GLASS_X, 0, 0 },
    M { shape.box { size = { 0.04, 3.0, 0.74 }, on = { 0, 0, 0.13 }, color = "#e9f4f6", alpha = 0.3, gloss = 0.9 },
        shape.box { size = { 0.04, 3.0, 2.35 }, on = { 0, 0, -2.6 }, color = "#e9f4f6", alpha = 0.3, gloss = 0.9 },
        shape.box { size = { 0.04, 0.9, 0.9 }, on = { 0, 2.1, -1.2 }, color = "#e9f4f6", alpha = 0.3, gloss = 0.9 },
        times(5, function(i) return shape.box { size = { 0.07, 3.0, 0.06 }, on = { 0, 0, 0.45 - (i - 1) * 1.0 },
            color = art.STEEL } end),
        shape.box { size = { 0.07, 0.06, 4.4 }, on = { 0, 2.94, -1.7 }, color = art.STEEL },
        shape.box { size = { 0.07, 0.1, 4.4 }, on = { 0, 0, -1.7 }, color = art.STEEL } } })

-- The bookshelf against the north wall, with the book that the code takes out.
the.bookshelf = room:add(group { name = "Bookshelf", at = { -25.4, 0, 1.6 },
    M { furniture.bookcase { size = { 0.9, 1.1, 0.3 }, rows = 3 } } })
local function cover(picture)
    return shape.decal { size = { 0.17, 0.23 }, picture = picture }
end
the.book_cover_art = svg { size = { 170, 230 }, svg.rect { width = 170, height = 230, fill = "#e9e2f7" },
    svg.rect { x = 8, y = 8, width = 154, height = 214, fill = "none", stroke = art.PURPLE, stroke_width = 6 },
    svg.g { transform = "translate(4,64) scale(0.85)", art.box_grid(art.box_left, 0, art.PURPLE) } }
-- The first page: the plate with its four bolts where they sit on it, seen from the front, each marked with a turning
-- arrow for every turn that it takes.
local PAGE_BOLTS = { { 128, 62 }, { 42, 62 }, { 128, 144 }, { 42, 144 } }
the.book_page_art = svg { size = { 170, 230 }, svg.rect { width = 170, height = 230, fill = "#fbf6e8" },
    svg.rect { x = 8, y = 24, width = 154, height = 160, rx = 6, fill = "#c9d3da", stroke = art.INK, stroke_width = 3 },
    times(4, function(i)
        local x, y = PAGE_BOLTS[i][1], PAGE_BOLTS[i][2]
        local bolt = { svg.polygon { points = ("%d,%d %d,%d %d,%d %d,%d %d,%d %d,%d"):format(x, y - 10, x + 9, y - 5,
            x + 9, y + 5, x, y + 10, x - 9, y + 5, x - 9, y - 5), fill = "#9fb0bd", stroke = art.INK,
            stroke_width = 3 } }
        -- A turning arrow in a row under the bolt for each turn, spaced to be counted: the mark that the plate shows
        -- over a bolt for each turn given to it.
        local count = art.bolts[i]
        for turn = 1, count do
            bolt[#bolt + 1] = art.turn_arrow(x + (turn - (count + 1) / 2) * 20, y + 27, 6.5, 3)
        end
        return bolt
    end),
    svg.rect { x = 20, y = 198, width = 130, height = 8, fill = "#d4c8a8" },
    svg.rect { x = 20, y = 214, width = 100, height = 8, fill = "#d4c8a8" } }
local hinge = node { name = "CoverHinge", at = { -0.085, 0, 0 },
    node { name = "Cover", at = { 0.085, 0, -0.016 }, shape.box { size = { 0.17, 0.23, 0.006 }, color = art.PURPLE },
        group { at = { 0, 0, -0.004 }, cover(the.book_cover_art) } } }
local page = node { name = "PageHinge", at = { -0.085, 0, 0 },
    node { name = "Page1", at = { 0.083, 0, -0.012 }, shape.box { size = { 0.166, 0.226, 0.002 },
        color = "#fbf6e8" } } }
-- Pages seen at the top and at the fore-edge: thin lines, so that the block reads as leaves and not as a board.
local function page_edges()
    local lines = {}
    for i = -3, 3 do
        local z = i * 0.004
        lines[#lines + 1] = shape.box { size = { 0.164, 0.002, 0.0012 }, at = { 0.002, 0.1152, z }, color = "#bfb49a" }
        lines[#lines + 1] = shape.box { size = { 0.002, 0.224, 0.0012 }, at = { 0.0852, 0, z }, color = "#bfb49a" }
    end
    return lines
end
-- It is drawn large for a book, so that the studs on its cover read from the shelf's view across the study.
-- It stands a little turned on the shelf, so that its leaves show at the fore-edge beside the cover.
local book = room:add(node { name = "r121_item_book", at = { -24.90553, 1.784, -0.6 }, rot = { 0, 158, -90 },
    scale = 1.4,
    M { group { rot = { 0, 0, 90 },
        shape.box { size = { 0.17, 0.23, 0.03 }, color = "#f4efe2" },
        shape.box { size = { 0.012, 0.234, 0.036 }, at = { -0.086, 0, 0 }, color = art.PURPLE },
        node { name = "BookPage", at = { 0, 0, -0.0155 }, group { at = { 0, 0, -0.001 }, cover(the.book_page_art) } },
        -- The back, which faces the room as the book stands on the shelf, carries the purple studs as well.
        group { at = { 0, 0, 0.0165 }, rot = { 0, 180, 0 }, cover(the.book_cover_art) },
        page_edges(),
        hinge, page },
        -- The bookmark, between the leaves near the fore-edge, its sign on both faces.
        group { rot = { 0, 0, 90 }, at = { 0, 0, 0 },
            shape.box { size = { 0.07, 0.1, 0.002 }, at = { 0.04, 0.155, 0.002 }, color = "#ffd04a" },
            shape.decal { size = { 0.07, 0.1 }, at = { 0.04, 0.155, 0.0032 }, rot = { 0, 180, 0 },
                picture = art.bolt_sign },
            shape.decal { size = { 0.07, 0.1 }, at = { 0.04, 0.155, 0.0008 }, picture = art.bolt_sign } } } })
local OPEN, SHUT = { 0, 170, 0 }, { 0, 0, 0 }
book:add(anim.animator {
    anim.state { "closeBookStatus", length = 0.1, anim.turn(hinge, { [0] = SHUT }), anim.turn(page, { [0] = SHUT }) },
    anim.state { "openBookAnim", next = "openBookStatus", anim.turn(hinge, { [0] = SHUT, [0.5] = OPEN }),
        anim.turn(page, { [0] = SHUT }) },
    anim.state { "openBookStatus", length = 0.1, anim.turn(hinge, { [0] = OPEN }), anim.turn(page, { [0] = SHUT }) },
    anim.state { "openPage1Anim", next = "openPage1Status", anim.turn(hinge, { [0] = OPEN }),
        anim.turn(page, { [0] = SHUT, [0.5] = { 0, 168, 0 } }) },
    anim.state { "openPage1Status", length = 0.1, anim.turn(hinge, { [0] = OPEN }), anim.turn(page, { [0] = { 0, 168,
        0 } }) },
    anim.state { "closePage1Anim", next = "openBookStatus", anim.turn(hinge, { [0] = OPEN }),
        anim.turn(page, { [0] = { 0, 168, 0 }, [0.5] = SHUT }) },
    anim.trigger { "openBook", from = "closeBookStatus", to = "openBookAnim" },
    anim.trigger { "openPage1", from = { "openBookStatus", "openBookAnim" }, to = "openPage1Anim" },
    anim.trigger { "closePage1", from = { "openPage1Status", "openPage1Anim" }, to = "closePage1Anim" } },
    C.R121ItemBook {})
the.book = book

-- The box on its low table: twenty buttons on the lid, once as one piece and once as twenty that the lock colours.
local BOX = vec(-22.2854, 0, -4.745867)
the.box_table = room:add(group { name = "BoxTable", at = BOX, M { furniture.table { size = { 0.8, 0.32, 0.6 } } } })
local box = room.mechanisms:add(node { name = "ShikakeHako", at = BOX })
-- The box is hollow: four walls round a dark floor, the false bottom resting inside under the lid, the screwdriver
-- below it.
local BOX_ORANGE = "#e6a13a"
box:add(group { name = "HakoBody", M {
    shape.box { size = { 0.5, 0.04, 0.36 }, on = { 0, 0.32, 0 }, color = BOX_ORANGE },
    shape.box { size = { 0.02, 0.16, 0.36 }, on = { -0.24, 0.32, 0 }, color = BOX_ORANGE },
    shape.box { size = { 0.02, 0.16, 0.36 }, on = { 0.24, 0.32, 0 }, color = BOX_ORANGE },
    shape.box { size = { 0.5, 0.16, 0.02 }, on = { 0, 0.32, -0.17 }, color = BOX_ORANGE },
    shape.box { size = { 0.5, 0.16, 0.02 }, on = { 0, 0.32, 0.17 }, color = BOX_ORANGE },
    shape.box { size = { 0.46, 0.01, 0.32 }, on = { 0, 0.36, 0 }, color = "#6b3f1f" } } })
local function button_at(i)
    local half, k = i < 10 and 0 or 1, i % 10
    -- The first row of each half lies furthest from the player, as the top row of its clue; the halves sit either side
    -- of the rod down the middle.
    return { -0.205 + half * 0.25 + (k % 5) * 0.04, 0.012, 0.03 - math.floor(k / 5) * 0.08 }
end
local function buttons(name, whole)
    return times(20, function(n)
        local i = n - 1
        return node { name = whole and ("Whole" .. n) or ("r121_shikake_hako_button" .. n), at = button_at(i),
            shape.cylinder { radius = 0.014, height = 0.01, on = { 0, 0, 0 }, color = "#ffffff", gloss = 0.4 } }
    end)
end
the.box_buttons = buttons("r121_shikake_hako_button", false)
local lid = node { name = "r121_shikake_hako_futa", at = { 0, 1.92, 0.72 },
    M { group { at = { 0, 0, -0.18 },
        shape.box { size = { 0.52, 0.03, 0.38 }, on = { 0, 0, 0 }, color = "#d88f2a" },
        shape.box { size = { 0.005, 0.004, 0.3 }, at = { 0, 0.032, 0 }, color = art.INK },
        -- Each half of the buttons is framed in the colour that it lights, as its clue is framed.
        shape.box { size = { 0.2, 0.004, 0.15 }, on = { -0.125, 0.03, -0.01 }, color = art.PURPLE },
        shape.box { size = { 0.2, 0.004, 0.15 }, on = { 0.125, 0.03, -0.01 }, color = art.SKY },
        shape.box { size = { 0.184, 0.004, 0.134 }, on = { -0.125, 0.032, -0.01 }, color = "#d88f2a" },
        shape.box { size = { 0.184, 0.004, 0.134 }, on = { 0.125, 0.032, -0.01 }, color = "#d88f2a" },
        node { name = "r121_shikake_hako_buttonGrp", at = { 0, 0.03, 0 }, buttons("Whole", true) } } } }
box:add(lid)
local button_set = box:add(node { name = "r121_shikake_hako_button", active = false, at = { 0, 1.92, 0.72 },
    M { group { at = { 0, 0.03, -0.18 }, the.box_buttons } } })
local inner = box:add(node { name = "r121_shikake_hako_uchi_futa", at = { 0, 1.828974, 0 },
    -- A brass pull-ring on a raised boss, with a dark finger notch cut in the board beside it: plainly a thing to lift.
    M { shape.box { size = { 0.44, 0.008, 0.3 }, color = "#f5d9a8" },
        shape.box { size = { 0.09, 0.002, 0.03 }, at = { 0, 0.004, 0.055 }, color = "#5a3414" },
        shape.cylinder { radius = 0.026, height = 0.01, on = { 0, 0.004, 0 }, color = "#fff1c4", gloss = 0.6 },
        shape.cylinder { radius = 0.018, height = 0.014, on = { 0, 0.012, 0 }, color = "#d9a531", gloss = 0.8 },
        shape.torus { radius = 0.036, thickness = 0.008, at = { 0, 0.024, 0.02 }, rot = { 25, 0, 0 },
            color = "#e8b53a", gloss = 0.8, glow = 0.25 } } })
box:add(C.R121ShikakeHako { m_HakoFutaObj = lid, m_ButtonGrpObj = lid:find "r121_shikake_hako_buttonGrp",
    m_ButtonKoObj = button_set, m_HakoUchiFutaObj = inner })
the.box, the.box_lid, the.inner_lid = box, lid, inner
the.box_open = { [lid] = { rot = { -110, 0, 0 } } }
the.inner_up = { [inner] = { at = { 0, 1.9972, 0 } } }
-- The slide lies flat on the false bottom, beside its ring, and rises with it: every view of the open box shows it
-- where it is taken.
the.slide = inner:add(room:copy(item.slide, { name = "Slide", at = { 0.5, 0.024, 0.05 }, rot = { 0, -20, 0 },
    scale = 5 }))
the.screwdriver = box:add(node { name = "ScrewdriverUnder", at = { 0, 1.6, 0 },
    room:copy(item.screwdriver, { name = "Screwdriver", at = { 0, 0, 0 }, rot = { 0, 90, 0 } }) })
room:lying(item.screwdriver, the.screwdriver, event.screwdriver_taken)

-- The doctor's portrait: four badges on the coat, left to right.
local doctor = svg { size = { 200, 260 }, svg.rect { width = 200, height = 260, fill = "#cfe3ea" },
    svg.path { d = "M30 260 Q40 150 100 150 Q160 150 170 260 Z", fill = "#ffffff", stroke = art.INK, stroke_width = 4 },
    svg.circle { cx = 100, cy = 100, r = 46, fill = "#f2d2b4", stroke = art.INK, stroke_width = 4 },
    svg.circle { cx = 84, cy = 96, r = 9, fill = "none", stroke = art.INK, stroke_width = 4 },
    svg.circle { cx = 116, cy = 96, r = 9, fill = "none", stroke = art.INK, stroke_width = 4 },
    svg.path { d = "M86 124 Q100 132 114 124", fill = "none", stroke = art.INK, stroke_width = 4 },
    svg.path { d = "M58 84 Q60 40 100 46 Q140 40 142 84 Q150 50 120 36 Q100 28 80 36 Q50 50 58 84 Z",
        fill = "#ececec" } }
the.portrait = room:add(group { name = "Portrait", at = { -28.3, 6.4, -6 }, rot = { 0, -90, 0 },
    M { props.painting { size = { 0.6, 0.78 }, picture = doctor },
        times(4, function(i) return group { at = { -0.15 + (i - 1) * 0.1, -0.22, -0.03 },
            lock.symbol.shape(art.shapes[i], { size = 0.07 }),
            -- Numbered under each badge, so that the order reads as plainly as the shapes.
            shape.box { size = { 0.05, 0.05, 0.005 }, at = { 0, -0.07, 0.01 }, color = "#fbfbf6" },
            shape.text { text = tostring(i), height = 0.04, bold = true, color = art.INK, at = { 0, -0.07, 0.005 } } }
        end) } })

-- The chest under the portrait, whose drawer the shape lock opens: the spanner lies in it.
local CHEST = vec(-27.6, 0, -6)
the.chest = room:add(group { name = "ShapeChest", at = CHEST, rot = { 0, -90, 0 },
    M { shape.box { size = { 0.8, 0.7, 0.4 }, on = { 0, 0, 0 }, color = "#8c5a3a" },
        shape.box { size = { 0.84, 0.03, 0.44 }, on = { 0, 0.7, 0 }, color = "#6b3f1f" } } })
local drawer = the.chest:add(node { name = "ShapeDrawer", at = { 0, 1.2, -0.82 },
    M { shape.box { size = { 0.7, 0.2, 0.03 }, at = { 0, 0, 0 }, color = "#a06a44" },
        shape.box { size = { 0.66, 0.02, 0.3 }, at = { 0, -0.08, 0.15 }, color = "#6b3f1f" } } })
the.shape_drawer = room:drawer(drawer, { move = { 0, 0, -1.2 } })
the.spanner = drawer:add(room:copy(item.spanner, { name = "Spanner", at = { 0, -0.2, 0.6 } }))
the.shape_face = the.chest:add(group { at = { 0, 1.9, -0.81 }, M { shape.box { size = { 0.6, 0.2, 0.005 },
    color = "#a06a44" } } })
-- Its wheels are numbered as the portrait's badges are, so that the portrait reads as their order.
the.shape_lock = lock.shapes { on = the.shape_face, answer = art.shapes, labels = { "1", "2", "3", "4" },
    symbols = { "circle", "star", "drop", "moon", "heart", "square" }, style = "wood", motif = "star",
    sets = event.shapes_solved, next = 241 }

-- A poster of cells on the glass wall's study side: the box's right half, in the box's sky blue.
local poster = svg { size = { 210, 150 }, svg.rect { width = 210, height = 150, fill = "#f7fbfc" },
    svg.rect { x = 6, y = 6, width = 198, height = 138, fill = "none", stroke = art.SKY, stroke_width = 6 },
    svg.g { transform = "translate(6,40)", art.box_grid(art.box_right, 10, art.SKY) } }
the.poster = room:add(node { name = "CellPoster", at = { -21.5, 6.8, 1.9 },
    M { shape.box { size = { 0.62, 0.45, 0.01 }, color = "#ffffff" },
        shape.decal { size = { 0.6, 0.43 }, at = { 0, 0, -0.006 }, picture = poster } } })

-- The label of a flask on the study's wall: four rings, each with its mark turned to a place round the neck.
local label = { svg.rect { width = 200, height = 260, fill = "#fbf6e8" },
    svg.path { d = "M80 20 L120 20 L120 100 L170 230 L30 230 L80 100 Z", fill = "#e9f6fb", stroke = art.INK,
        stroke_width = 5 } }
local RING_COLORS = { "#d9483b", "#f0b43c", "#4f9d5b", "#4a7fd0" }
local ring_marks = {}
for i = 1, 4 do
    local a = math.rad(art.rings[i] * 45)
    ring_marks[#ring_marks + 1] = svg.g { transform = ("translate(%d %d)"):format(36 + (i - 1) * 42, 190),
        svg.circle { cx = 0, cy = 0, r = 17, fill = RING_COLORS[i], stroke = art.INK, stroke_width = 3 },
        -- Drawn as the dial turns them when seen from the front: a place further on is further anticlockwise.
        svg.circle { cx = -12 * math.sin(a), cy = -12 * math.cos(a), r = 5, fill = "#ffffff" } }
end
the.flask_label = room:add(group { name = "FlaskLabel", at = { -28.3, 6.6, -8.7 }, rot = { 0, -90, 0 },
    M { shape.box { size = { 0.4, 0.52, 0.01 }, color = "#ffffff" },
        shape.decal { size = { 0.38, 0.5 }, at = { 0, 0, -0.006 },
            picture = svg { size = { 200, 260 }, label, ring_marks } } } })
