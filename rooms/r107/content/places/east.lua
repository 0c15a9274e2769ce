-- The east wall: the globe, the big crank, the folding stairs and the loft above them.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local east = the.house.east

-- The floor globe. Its upper half is a lid, with the arrow on its pole; inside lies the treasure map.
local R, CY = 0.28, 0.82
local function dome(from, to)
    local profile = {}
    for a = from, to, 10 do profile[#profile + 1] = { math.max(R * math.cos(math.rad(a)), 0.002),
        R * math.sin(math.rad(a)) } end
    return profile
end
local globe = east:add(group { at = { 0.75, 0, -0.5 } })
globe:add(shape.lathe { profile = { { 0.2, 0 }, { 0.16, 0.04 }, { 0.035, 0.1 }, { 0.03, 0.5 }, { 0.05,
    CY - R + 0.02 } },
    color = "#6b3f22" },
    shape.torus { radius = R + 0.03, thickness = 0.025, at = { 0, CY, 0 }, material = palette.brass },
    group { at = { 0, CY, 0 }, shape.lathe { profile = dome(-90, 0), smooth = true, color = "#3f78c0" },
        shape.cylinder { radius = R - 0.01, height = 0.006, on = { 0, -0.012, 0 }, color = "#2c5a96" } })
-- The lid is the upper half, hinged at the back; the marks ring its pole.
local lid = node { name = "r107_chikyugi_futa", tag = "Hiraki2", at = { 0, CY, R },
    group { at = { 0, 0, -R }, shape.lathe { profile = dome(0, 90), smooth = true, color = "#4f86c6" } } }
-- Green lands on the lower half, at the front.
globe:add(group { at = { 0, CY, 0 }, color = "#6fb04f",
    shape.ellipsoid { size = { 0.12, 0.08, 0.03 }, at = { -0.08, -0.08, -0.255 }, rot = { 0, 15, 0 } },
    shape.ellipsoid { size = { 0.09, 0.12, 0.03 }, at = { 0.1, -0.12, -0.23 }, rot = { 20, -25, 0 } } })
globe:add(lid)
the.GLOBE_R, the.GLOBE_Y = R, CY
-- The marks lie on a brass plate at the pole, as the memo draws them.
lid:add(group { at = { 0, R - 0.012, -R },
    shape.cylinder { radius = 0.17, height = 0.014, on = { 0, 0, 0 }, material = palette.brass },
    shape.decal { picture = riddles.globe_plate, size = 0.32, at = { 0, 0.015, 0 }, rot = { 90, 0, 0 } } })
the.globe_arrow = lid:add(node { name = "r107_chikyugi_yajirushi", at = { 0, R + 0.008, -R },
    shape.extrude { outline = { { -0.012, 0 }, { 0.012, 0 }, { 0.012, 0.07 }, { 0.032, 0.07 }, { 0, 0.11 },
        { -0.032, 0.07 }, { -0.012, 0.07 } }, depth = 0.01, rot = { 90, 0, 0 }, color = "#d8483e", gloss = 0.5 },
    shape.sphere { radius = 0.02, material = palette.brass } })
the.globe, the.globe_lid = globe, lid
-- It swings up and back on its hinge, clear of the map below it.
the.globe_open = room:door(lid, { turn = { 100, 0, 0 }, open_once = event.globe_solved })

-- The treasure map lies in the globe's bowl: eleven places, fifteen paths, and an arrow for each path.
local MAP = 0.36
local function on_map(p) return { (p[1] - 180) / 360 * MAP, CY + 0.004, -(p[2] - 185) / 360 * MAP } end
local map_picture = svg { size = { 360, 370 },
    svg.rect { width = 360, height = 370, rx = 20, fill = "#f0dca8" },
    svg.path { d = "M0 0H360V370H0Z", fill = "#9fd0e8", opacity = 0.5 },
    table.concat(options.map(riddles.paths, function(path)
        local a, b = riddles.places[path[1]], riddles.places[path[2]]
        return svg.path { d = ("M%d %dL%d %d"):format(a[1], a[2], b[1], b[2]), stroke = "#8a6a3a", stroke_width = 5,
            stroke_dasharray = "9 7", fill = "none" }
    end)),
    table.concat(options.map(riddles.places, function(p)
        return svg.circle { cx = p[1], cy = p[2], r = 22, fill = "#f7efd9", stroke = "#8a3a2a", stroke_width = 4 }
    end)), riddles.map_banner }
globe:add(shape.decal { picture = map_picture, size = MAP, at = { 0, CY + 0.001, 0 }, rot = { 90, 0, 0 } })
-- The banner across the map's top, which the map's close view frames with the places.
the.map_banner = region { on = globe, at = { 0, CY + 0.002, -(27 - 185) / 360 * MAP }, size = { MAP, 0.004, 0.05 } }
the.map_places, the.map_arrows = {}, {}
for i, p in ipairs(riddles.places) do
    the.map_places[i] = globe:add(node { name = "MapPlace" .. i, at = on_map(p),
        shape.text { text = tostring(i), height = 0.022, bold = true, rot = { 90, 0, 0 }, color = "#5a2a1a" } })
end
for i, path in ipairs(riddles.paths) do
    local a, b = vec(on_map(riddles.places[path[1]])), vec(on_map(riddles.places[path[2]]))
    local mid, along = (a + b) / 2, b - a
    the.map_arrows[i] = globe:add(node { name = "MapArrow" .. i, at = mid + vec(0, 0.004, 0), active = false,
        rot = { 0, math.deg(math.atan(along.x, along.z)), 0 },
        shape.box { size = { 0.01, 0.004, along:length() - 0.04 }, color = "#d8483e" } })
end
-- The ship, which sails from place to place; it stands just behind the place's number.
the.ship = globe:add(node { name = "MapShip", at = on_map(riddles.places[1]),
    group { at = { 0, 0, 0.026 }, scale = 0.6,
        shape.box { size = { 0.05, 0.014, 0.02 }, at = { 0, 0.007, 0 }, color = "#6b3f22", bevel = 0.005 },
        shape.cylinder { radius = 0.002, from = { 0, 0.014, 0 }, to = { 0, 0.06, 0 }, color = "#4a2a14" },
        shape.extrude { outline = { { 0, 0 }, { 0.022, 0 }, { 0, 0.04 } }, depth = 0.002, at = { 0.002, 0.018, 0 },
            color = "#fffaf0" } } })

-- The drawer in the globe's stand, which opens with the map and holds the crank handle.
local stand_drawer = node { name = "GlobeDrawer", at = { 0, 0.3, 0 },
    shape.box { size = { 0.2, 0.1, 0.03 }, at = { 0, 0, -0.13 }, color = "#8a5330" },
    shape.box { size = { 0.18, 0.02, 0.2 }, at = { 0, -0.04, -0.03 }, color = "#6b3f22" },
    shape.sphere { radius = 0.012, at = { 0, 0, -0.15 }, material = palette.brass } }
globe:add(stand_drawer, shape.box { size = { 0.24, 0.14, 0.24 }, on = { 0, 0.23, 0 }, color = "#6b3f22" })
the.globe_drawer = room:drawer(stand_drawer, { move = { 0, 0, -0.18 }, open_once = event.map_solved })
the.crank = stand_drawer:add(room:copy(item.crank, { name = "CrankHandle", at = { 0, -0.02, -0.03 },
    rot = { 0, 0, 90 }, scale = 0.7 }))

-- The big crank on the wall, and the stairs that it folds down from the loft. Its box, square and grey, is a node of
-- its own, so that it rattles at a tap with anything but its handle.
local crank_at = east:add(group { name = "BigCrankBox", at = { -1.0, 1.0, -0.02 },
    shape.box { size = { 0.36, 0.36, 0.08 }, on = { 0, -0.18, -0.04 }, color = "#4a474e", bevel = 0.02 },
    shape.cylinder { radius = 0.13, height = 0.02, at = { 0, 0, -0.08 }, rot = { 90, 0, 0 },
        material = palette.brass },
    shape.decal { picture = lock.symbol.picture("turn_right", "#d8483e"), size = 0.2, at = { 0, 0, -0.091 } },
    -- Above it, a picture of the stairs coming down from the loft, which is what it does.
    shape.box { size = { 0.26, 0.26, 0.012 }, at = { 0, 0.36, -0.006 }, color = "#4a474e", bevel = 0.006 },
    shape.decal { picture = riddles.stairs_sign, size = 0.22, at = { 0, 0.36, -0.013 } } })
local shaft = crank_at:add(node { name = "CrankJiku", at = { 0, 0, -0.09 },
    shape.cylinder { radius = 0.03, height = 0.05, rot = { 90, 0, 0 }, material = palette.steel },
    shape.box { size = { 0.02, 0.1, 0.01 }, at = { 0, 0, -0.02 }, color = palette.red } })
local big_handle = crank_at:add(node { name = "SetCrankHandle", at = { 0, 0, -0.13 }, active = false,
    group { rot = { -90, 0, 0 }, at = { 0, 0, 0 }, models.crank_handle(1):set { at = { 0, -0.1, 0 } } } })
the.big_crank = crank_at

local LOFT_Y = 2.1
-- They hang from the loft's edge, swung up along the wall; the crank's turn of -60 degrees brings them upright, their
-- foot on the floor.
local stairs = east:add(node { name = "Kaidan", at = { -0.45, LOFT_Y, -0.06 },
    group { color = "#a06a3c", rot = { 60, 0, 0 },
        both(function(side) return shape.box { size = { 0.05, 2.05, 0.06 }, on = { side * 0.3, -2.05, 0 } } end),
        times(8, function(i) return shape.box { size = { 0.6, 0.03, 0.16 }, at = { 0, -i * 0.24, -0.06 } } end) } })
the.stairs = stairs
the.crank_mech = room.mechanisms:add(node { name = "ShikakeCrank",
    C.R107ShikakeCrank { m_SetItemCrankHandleObj = big_handle,
    m_ShikakeCrankJikuObj = shaft, m_KaidanObj = stairs, m_KaidanAngle = -60 } })

-- The loft: a deep shelf high on the wall, with a rail.
local loft = east:add(group { at = { 0.55, LOFT_Y, -0.3 },
    shape.box { size = { 1.5, 0.05, 0.6 }, color = "#8a5330" },
    shape.box { size = { 1.5, 0.03, 0.03 }, at = { 0, 0.12, -0.3 }, color = "#6b3f22" },
    times(6, function(i) return shape.box { size = { 0.025, 0.12, 0.025 }, on = { -0.72 + i * 0.24, 0, -0.3 },
        color = "#6b3f22" } end) })
the.loft = loft
-- The notebook stands at the left, in a little rack; the loose page lies by it.
the.notebook = loft:add(group { at = { -0.5, 0.025, 0.05 },
    shape.box { size = { 0.2, 0.04, 0.2 }, on = { 0, 0, 0 }, color = "#6b3f22" },
    props.book { size = { 0.04, 0.22, 0.16 }, color = "#2f6f5e", at = { 0, 0.04, 0 } } })
the.loose_page = loft:add(room:copy(item.loose_page, { name = "LoosePage", at = { -0.32, 0.03, -0.08 },
    rot = { 90, 20, 0 } }))
-- The notebook in hand, held up before the loft's view.
the.notebook_in_hand = loft:add(node { name = "NoteBookTenitoru", at = { -0.35, 0.25, -0.45 }, rot = { -10, 0, 0 },
    shape.box { size = { 0.2, 0.26, 0.03 }, color = "#2f6f5e" },
    shape.box { size = { 0.17, 0.22, 0.031 }, color = "#3f8f78" } })
room:bind { m_NoteBookTenitoruObj = the.notebook_in_hand }

-- Seven books on a rack at the right, to be put in the page's order; under them a drawer.
the.book_rack = loft:add(group { at = { 0.35, 0.025, 0.1 },
    shape.box { size = { 0.62, 0.03, 0.22 }, color = "#6b3f22" } })
the.books = {}
for i = 1, 7 do
    the.books[i] = the.book_rack:add(node { name = "r107_book" .. i, at = { (i - 4) * 0.08, 0.015, 0 },
        props.book { size = { 0.06, riddles.book_heights[i], 0.16 }, color = riddles.book_colors[i] } })
end
-- Beside the rack, clear of its first book, a little chest whose drawer opens once the books stand in order.
the.loft_chest = loft:add(furniture.chest { name = "LoftChest", at = { -0.1, 0.025, 0.05 }, size = { 0.34, 0.16,
    0.26 },
    drawers = 1, legs = 0.02, color = "#7a4a2c" })
the.loft_drawer = room:drawer(the.loft_chest.drawer[1], { open_once = event.books_solved })
the.gear1 = the.loft_chest.drawer[1].inside:add(room:copy(item.gear1, { name = "Gear1", at = { -0.07, 0.012, 0 },
    rot = { 90, 0, 0 }, scale = 0.8 }))
the.book = the.loft_chest.drawer[1].inside:add(room:copy(item.book, { name = "Book", at = { 0.07, 0.02, 0 },
    rot = { 0, 0, 90 }, scale = 0.5 }))
