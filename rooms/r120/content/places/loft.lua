-- The loft: the cup shelf with two doors and its table with the coaster, the bench with the cushion of shape
-- wheels under the line of flags, the poster of letter wheels, the window with the drawbridge's winch, the tray
-- with two dishes, and the high shelf where the third figurine stands out of reach.
local _ENV = require "kit.room.words"
local codes = the.codes
local UNIT = 0.5
local L = the.LOFT
local south, east, north = the.loft.south, the.loft.east, the.loft.north

-- The cup shelf and its table, in the code's units: the coaster lies on the table at its code's rest.
local COASTER = vec(0.109, 4.063454, -5.794)
local shop = the.rig("ShikakeShopCup", COASTER, L + vec(3.6, 0.76, -7.4), UNIT)
the.cup_table = room:add(group { name = "CupTable", at = L + vec(3.6, 0, -7.4),
    furniture.round_table { radius = 0.3, height = 0.75, pedestal = true } })
the.coaster = shop:add(node { name = "r120_shop_cup_table_coaster_hint", at = COASTER, rot = { 0, 164.947, 0 },
    group { scale = 1 / UNIT,
        -- A red coaster with a white bird on its face, plain on the wooden table, that gives the birds' order
        -- underneath.
        shape.cylinder { radius = 0.07, height = 0.008, on = { 0, 0, 0 }, color = "#d94f3d" },
        shape.decal { size = 0.1, at = { 0, 0.0085, 0 }, rot = { 90, 0, 0 }, picture = svg { size = { 100, 100 },
            svg.circle { cx = 50, cy = 50, r = 46, fill = "none", stroke = "#fff8ec", stroke_width = 5 },
            svg.ellipse { cx = 52, cy = 60, rx = 26, ry = 18, fill = "#fff8ec" },
            svg.circle { cx = 36, cy = 40, r = 13, fill = "#fff8ec" },
            svg.path { d = "M24 38L8 42L24 46Z", fill = "#f2a93b" } } },
        shape.decal { size = 0.13, at = { 0, -0.001, 0 }, rot = { -90, 0, 0 }, picture = codes.coaster() },
        -- The corner of a card sticks out from under it, so that the coaster is seen to hide something.
        shape.box { size = { 0.08, 0.002, 0.08 }, at = { 0.05, 0.002, 0.01 }, rot = { 0, 30, 0 }, color = "#fbf3e2" },
        shape.box { size = { 0.012, 0.0022, 0.06 }, at = { 0.09, 0.002, 0.03 }, rot = { 0, 30, 0 },
            color = "#5b8fd0" } } })
local SHELF = vec(4.8, 0, -9.35)
local function on_back(x, y, z) return { 4.0 - x, y, z } end
local function shelf_point(x, y, z) return (L + SHELF + vec(x, y, z) - L - vec(3.6, 0.76, -7.4)) / UNIT + COASTER end
south:add(group { name = "CupShelf", at = on_back(SHELF.x, 0, -0.15),
    shape.box { size = { 1.2, 0.9, 0.02 }, on = { 0, 0.9, 0.14 }, color = "#f4efe4" },
    shape.box { size = { 1.2, 0.03, 0.3 }, on = { 0, 1.17, 0 }, color = "#9a6a40" },
    the.hollow({ 1.2, 0.9, 0.3 }, "#9a6a40"),
    shape.box { size = { 0.02, 0.9, 0.3 }, on = { 0, 0, 0 }, color = "#9a6a40" },
    shape.box { size = { 1.24, 0.04, 0.34 }, on = { 0, 1.8, 0 }, color = "#9a6a40" },
})
-- The cups on its top answer a tap with a clink.
the.shelf_cups = south:add(node { name = "ShelfCups", at = on_back(SHELF.x, 0, -0.15),
    times(5, function(i) return props.cup { at = { -0.6 + i * 0.2, 1.2, -0.05 }, scale = 0.8, saucer = false,
        color = ({ "#f6ecd8", "#8fb9c9", "#f7d6e0", "#f6ecd8", "#9fd4a0" })[i], drink = false } end) })
-- Each door is hinged at its outer edge and folds back flat beside the shelf, clear of what lies inside. Each wears
-- the colour of the lock that opens it: the left the yellow of the cushion, the right the teal of the poster's wheels.
local function leaf(name, x, hinge, tint)
    return shop:add(node { name = name, at = shelf_point(x, 0.45, 0.16),
        group { scale = 1 / UNIT, shape.box { size = { 0.56, 0.82, 0.03 }, on = { -hinge * 0.28, -0.41, 0 },
            color = tint, bevel = 0.01 },
            shape.sphere { radius = 0.02, at = { -hinge * 0.5, 0, -0.03 }, color = "#e2b340" } } })
end
local door1, door2 = leaf("Hiraki1", -0.6, -1, "#f2c230"), leaf("Hiraki2", 0.6, 1, "#34776d")
the.key = room:add(room:copy(item.key, { name = "GetItemKey", at = L + SHELF + vec(-0.3, 0.05, 0),
    rot = { 90, 0, 30 } }))
-- The rudder's model stands 0.14 before its own origin, where the hull's stern takes it: the origin is set that far
-- back, so that the rudder lies inside the second door's compartment, not on the floor before it.
the.rudder = room:add(room:copy(item.rudder, { name = "GetItemRudder", at = L + SHELF + vec(0.3, 0.06, 0.02 - 0.42),
    scale = 3 }))
shop:add(C.R120ShikakeShopCup { m_Hiraki1Obj = door1, m_Hiraki2Obj = door2, m_CoasterObj = the.coaster })
the.shop, the.cup_doors = shop, { door1, door2 }
the.cup_shelf = region { at = L + SHELF + vec(0, 0.45, 0.15), size = { 1.2, 0.9, 0.05 } }

-- The line of flags, and the bench with the cushion whose wheels each wear a flag's colour.
-- The line hangs a little toward the shelf, so that its last flag stays in sight from the loft's door.
the.FLAGS_X = 3.55
the.flags = south:add(group { name = "Flags", at = on_back(the.FLAGS_X, 1.9, -0.05),
    shape.cylinder { radius = 0.008, from = { -0.62, 0.2, 0 }, to = { 0.62, 0.2, 0 }, color = codes.INK },
    times(4, function(i) return group { at = { -0.45 + (i - 1) * 0.3, 0.2, -0.01 },
        shape.extrude { outline = { { -0.13, 0 }, { 0.13, 0 }, { 0, -0.27 } }, depth = 0.01,
            color = lock.symbol.color(codes.flag_colors[i]) },
        group { at = { 0, -0.09, -0.008 }, lock.symbol.shape(codes.cushion[i], { size = 0.09, color = "#fff" }) } }
    end) })
local bench = south:add(group { name = "LoftBench", at = on_back(3.25, 0, -0.3),
    shape.box { size = { 1.3, 0.42, 0.45 }, on = { 0, 0, 0 }, color = "#9a6a40" } })
the.cushion = south:add(group { name = "Cushion", at = on_back(3.25, 0.42, -0.12), rot = { -12, 0, 0 },
    shape.box { size = { 0.9, 0.5, 0.14 }, on = { 0, 0, 0 }, color = "#f2c230", bevel = 0.05 } })
-- Its crest points at the shelf door that it opens, so that, solved, it shows where its work went, not a padlock.
the.cushion_lock = lock.shapes { on = the.cushion, width = 0.6, motif = "left",
    symbols = codes.cushion_symbols, answer = codes.cushion, labels = codes.flag_colors,
    needs = event.cushion_clue_seen, sets = event.cushion_solved, next = 209 }

-- The poster: four pictures over four letter wheels.
the.poster = south:add(group { name = "Poster", at = on_back(5.85, 1.4, -0.02),
    shape.box { size = { 0.8, 0.9, 0.01 }, color = "#f6ecd8" },
    times(4, function(i) return shape.decal { size = { 0.16, 0.2 }, at = { -0.27 + (i - 1) * 0.18, 0.25, -0.006 },
        picture = codes.picture(codes.poster_pictures[i]) } end) })
the.poster_lock = lock.letters { on = the.poster, at = { 0, -0.15, -0.006 }, width = 0.66, style = "teal",
    answer = codes.poster, needs = event.drawbridge_down, sets = event.poster_solved, next = 221 }

-- The window over the harbour, with the winch that lowers the drawbridge.
the.winch = room:add(node { name = "Winch", at = L + vec(6.1, 0.7, -7.2), rot = { 0, 90, 0 },
    shape.cylinder { radius = 0.12, height = 0.06, rot = { 0, 0, 90 }, on = { 0, 0, 0 }, color = "#5d6b7d" },
    shape.box { size = { 0.05, 0.02, 0.2 }, at = { 0.04, 0, -0.1 }, color = "#3a4452" },
    shape.cylinder { radius = 0.02, from = { 0.04, 0, -0.2 }, to = { 0.12, 0, -0.2 }, color = "#c0392b" } })

-- The tray with two dishes on shaped plates: half of the menu board's clue.
-- `o.size` widens a plate, so that its corners show clear of a cup.
local function dish(what, plate, at, o)
    o = o or {}
    local food = {
        -- An ice cream cone laid on its side: a wafer cone, checked, with a pink scoop at its open end.
        ice = { shape.cone { radius = 0.028, from = { 0.02, 0.03, 0 }, to = { -0.075, 0.012, 0 }, color = "#d9a066" },
            shape.cylinder { radius = 0.03, from = { 0.018, 0.03, 0 }, to = { 0.026, 0.03, 0 }, color = "#b9824a" },
            shape.sphere { radius = 0.034, at = { 0.045, 0.034, 0 }, color = "#f7b6cf" },
            shape.sphere { radius = 0.008, at = { 0.05, 0.068, 0 }, color = "#d7263d" } },
        sandwich = { shape.box { size = { 0.1, 0.04, 0.08 }, on = { 0, 0.005, 0 }, color = "#f0d9a0" },
            shape.box { size = { 0.1, 0.01, 0.08 }, on = { 0, 0.02, 0 }, color = "#6fb05a" } },
        cake = { shape.cylinder { radius = 0.045, height = 0.05, on = { 0, 0.005, 0 }, color = "#f7d6e0" },
            shape.sphere { radius = 0.015, at = { 0, 0.06, 0 }, color = "#d7263d" } },
        tea = { props.cup { scale = 0.9, saucer = false, color = "#f6ecd8" } },
    }
    -- Without a plate, as the menu board draws it.
    return group { at = at,
        plate and shape.extrude { outline = lock.symbol.outline(plate, o.size or 0.16), depth = 0.008,
            rot = { 90, 0, 0 }, at = { 0, 0.004, 0 }, color = "#f6ecd8" } or nil, food[what] }
end
the.dish = dish
the.tray_dishes = { dish("ice", codes.menu[3], { -0.13, 0, 0 }), dish("sandwich", codes.menu[4], { 0.13, 0, 0 }) }
the.tray = room:add(group { name = "Tray", at = L + vec(5.2, 0, -7.6),
    furniture.table { size = { 0.6, 0.75, 0.5 } },
    group { at = { 0, 0.75, 0 }, the.tray_dishes[1], the.tray_dishes[2] } })

-- The high shelf: the third figurine stands on it, 2.2 m above the loft's floor.
room:add(group { name = "HighShelf", at = { 5.109, 5.5, -9.12 },
    shape.box { size = { 0.7, 0.04, 0.76 }, on = { 0, 0, 0 }, color = "#9a6a40" },
    both(function(side) return shape.box { size = { 0.04, 0.2, 0.7 }, on = { side * 0.33, -0.2, 0 },
        color = "#7a5030" } end) })
the.figurine3 = room:add(the.figurine(4, { name = "GetItemToriOkimono4", at = { 5.109, 5.54, -9.0 } }))
room:lying(item.figurine3, the.figurine3, event.figurine3_fetched)
