-- The bookshelf on the north wall. It has a gap where one book is missing; with that book in, it swings open on the
-- hidden room behind it.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local north = the.house.north

local W, H = the.SHELF.width, the.SHELF.height
-- The shelf hangs at its left edge.
local leaf = node { name = "Hondana", at = { the.SHELF.x - W / 2, 0, -0.02 },
    group { at = { W / 2, 0, -0.17 }, furniture.bookcase { size = { W, H, 0.34 }, rows = 5, color = "#8a5330" } } }
north:add(leaf)
local shelf_at = function(row) return 0.06 + (row - 1) * (H - 0.1) / 5 end
-- The rows of books, with a gap in the middle row.
for row = 1, 5 do
    local books = group { at = { W / 2, shelf_at(row) + 0.02, -0.2 } }
    if row == 3 then
        books:add(props.books { width = 0.38, height = 0.26, seed = row, at = { -0.24, 0, 0 } },
            props.books { width = 0.34, height = 0.26, seed = row + 10, at = { 0.26, 0, 0 } })
    elseif row ~= 1 then
        books:add(props.books { width = W - 0.14, height = 0.28, seed = row })
    end
    leaf:add(books)
end
-- A drawer front at the foot, and the mark of the missing book: its outline on the back board.
-- The outline is the gap's tap area, and rattles when the gap is tapped without the book that fits it.
-- The drawer never opens: it only tugs at a tap.
the.shelf_drawer = leaf:add(node { name = "HondanaDrawer", at = { W / 2, 0.16, -0.35 },
    shape.box { size = { W - 0.1, 0.22, 0.03 }, color = "#7a4528" },
    shape.box { size = { 0.14, 0.025, 0.025 }, at = { 0, 0.03, -0.025 }, material = palette.brass } })
-- The gap is drawn as the spine of the book that fits it: the purple book's outline, in purple.
local PURPLE, SLOT_W, SLOT_H = "#b65fa3", 0.06, 0.25
local function rim(w, h, x, y) return shape.box { size = { w, h, 0.004 }, at = { x, y, -0.003 }, color = PURPLE } end
the.shelf_gap = leaf:add(node { name = "BookGap", at = { W / 2 + 0.01, shelf_at(3) + 0.16, -0.045 },
    shape.box { size = { SLOT_W, SLOT_H, 0.005 }, color = "#4a2d44" },
    rim(SLOT_W, 0.008, 0, (SLOT_H - 0.008) / 2), rim(SLOT_W, 0.008, 0, -(SLOT_H - 0.008) / 2),
    rim(0.008, SLOT_H, (SLOT_W - 0.008) / 2, 0), rim(0.008, SLOT_H, -(SLOT_W - 0.008) / 2, 0),
    -- The bands across the book's spine.
    rim(SLOT_W - 0.016, 0.005, 0, 0.07), rim(SLOT_W - 0.016, 0.005, 0, -0.07) })
the.book_start = vec(W / 2 + 0.4, shelf_at(3) + 0.02, -0.2)
local set_book = leaf:add(node { name = "SetItemBook", at = the.book_start, active = false,
    group { at = { 0, 0.12, 0 }, rot = { 0, -90, 0 }, models.book(true) } })
the.shelf = leaf
the.shelf_open = { [leaf] = { rot = { 0, 110, 0 } } }
the.hondana = room.mechanisms:add(node { name = "ShikakeHondana", C.AudioSource {},
    C.R107ShikakeHondana { m_HondanaObj = room:hinge_row(leaf, the.shelf_open), m_SetItemBookObj = set_book,
        m_BookStart = the.book_start, m_BookInX = W / 2 + 0.01,
        m_OpenHondanaSound = sound { sound.creak { length = 1.3, pitch = 260 }, sound.thud { at = 1.4 } } } })

-- The hidden room: 1.6 m deep behind the shelf, lit by a lamp of its own.
local back = north:add(group { at = { the.SHELF.x, 0, 0 } })
local DEEP, WIDE = 1.6, 1.8
back:add(group { shadow = false,
    shape.box { size = { WIDE, 0.02, DEEP }, at = { 0, 0.0, DEEP / 2 }, color = "#7c5a3c" },
    shape.box { size = { WIDE, 2.2, 0.05 }, on = { 0, 0, DEEP }, color = "#b7a58b", glow = 0.15 },
    shape.box { size = { 0.05, 2.2, DEEP }, on = { -WIDE / 2, 0, DEEP / 2 }, color = "#a8957a", glow = 0.15 },
    shape.box { size = { 0.05, 2.2, DEEP }, on = { WIDE / 2, 0, DEEP / 2 }, color = "#a8957a", glow = 0.15 },
    shape.box { size = { WIDE, 0.05, DEEP }, at = { 0, 2.2, DEEP / 2 }, color = "#d8cbb4", glow = 0.3 },
    props.pendant { at = { 0.55, 2.2, DEEP / 2 }, scale = 0.5 },
})
the.hidden = back

-- The two gears of the dial on the back wall, each with a red tooth that the player turns to its mark.
local function dial_gear(name, at, mirrored)
    local gear = node { name = name, rot = nil,
        models.gear(0.2, mirrored and "#bcc4cc" or "#e6b545"):set { rot = { 0, 0, 0 } },
        shape.box { size = { 0.05, 0.07, 0.03 }, at = { 0, 0.2, -0.012 }, color = palette.red } }
    back:add(group { at = at, rot = mirrored and { 0, 180, 0 } or nil,
        shape.cylinder { radius = 0.03, height = 0.06, at = { 0, 0, mirrored and -0.03 or 0.03 }, rot = { 90, 0, 0 },
            material = palette.iron }, gear })
    return gear
end
local plate = back:add(group { at = { 0, 1.5, DEEP - 0.04 },
    shape.box { size = { 1.1, 0.6, 0.03 }, color = "#5b3a24" },
    times(5, function(k)
        return both(function(side)
            local a = math.rad(90 - (k - 1) * 72 * side)
            return shape.text { text = tostring(k - 1), height = 0.045, bold = true, color = "#fff2c8",
                at = { side * 0.3 + math.cos(a) * 0.245, math.sin(a) * 0.245 - 0.01, -0.02 } }
        end)
    end) })
local left_gear = dial_gear("r107_shikake_haguruma_left", { -0.3, 1.5, DEEP - 0.09 }, false)
local right_gear = dial_gear("r107_shikake_haguruma_right", { 0.3, 1.5, DEEP - 0.09 }, true)
the.gear_plate, the.dial_gears = plate, { left_gear, right_gear }
-- A drawing of the two gears as they should stand, each with its red tooth: the dial's clue.
the.gear_clue = back:add(props.painting { picture = riddles.gear_clue, size = { 0.3, 0.2 }, at = { 0.0, 0.64,
    DEEP - 0.03 },
    scale = 0.8 })

-- Under the dial: the little box that gear 2 drops into.
local box = back:add(group { at = { 0, 1.05, DEEP - 0.17 },
    shape.box { size = { 0.4, 0.04, 0.3 }, on = { 0, 0, 0 }, color = "#5b3a24" },
    shape.box { size = { 0.4, 0.05, 0.02 }, on = { 0, 0, -0.14 }, color = "#5b3a24" } })
the.gear2 = box:add(room:copy(item.gear2, { name = "Gear2", at = { 0, 0.1, 0 }, rot = { -15, 0, 0 } }))


-- The chest with four colour lamps, and the jars whose sizes order them.
-- It stands clear of the open bookcase, which would cover its lock from the doorway.
the.chest = back:add(furniture.chest { name = "HiddenChest", at = { -0.32, 0, DEEP - 0.25 },
    size = { 0.5, 0.45, 0.36 },
    drawers = 1, legs = 0.06, color = "#7a4a2c" })
the.chest_drawer = room:drawer(the.chest.drawer[1])
the.handle = the.chest.drawer[1].inside:add(room:copy(item.handle, { name = "Totte", at = { 0, 0.03, 0 },
    rot = { 90, 0, 0 } }))
local jar_shelf = back:add(group { at = { 0.45, 0.78, DEEP - 0.12 },
    shape.box { size = { 0.7, 0.03, 0.22 }, color = "#7a4a2c" } })
the.jars = {}
for i, jar in ipairs(riddles.jars) do
    the.jars[i] = jar_shelf:add(props.jar { at = { (i - 2.5) * 0.16, 0.015, 0 }, scale = jar.height / 0.16,
        color = lock.symbol.color(jar.color) })
end
the.jar_shelf = jar_shelf
-- Four plain jars on the chest, one above each lamp and growing from left to right: the lamps take the jars' colours
-- from the smallest to the largest.
the.chest_jars = back:add(group { at = { -0.32, 0.455, DEEP - 0.25 - 0.1 },
    times(4, function(i)
        return props.jar { at = { (i - 2.5) * 0.093, 0, 0 }, scale = 0.25 + 0.15 * i, color = "#efe6d2" }
    end) })

-- The socket for the handle, and the hatch that it opens, with the bulb.
local socket = back:add(group { at = { 0.45, 0.35, DEEP - 0.03 },
    shape.box { size = { 0.3, 0.5, 0.04 }, color = "#5b3a24" },
    shape.cylinder { radius = 0.04, height = 0.03, at = { 0, 0.12, -0.03 }, rot = { 90, 0, 0 },
        material = palette.iron } })
local totte = socket:add(node { name = "SetTotte", at = { 0, 0.12, -0.06 }, rot = { -90, 0, 0 },
    group { at = { 0, 0.04, 0 }, models.handle() } })
socket:add(shape.box { size = { 0.24, 0.02, 0.12 }, at = { 0, -0.23, -0.07 }, color = "#5b3a24" },
    shape.box { size = { 0.24, 0.02, 0.12 }, at = { 0, -0.03, -0.07 }, color = "#5b3a24" },
    shape.box { size = { 0.02, 0.2, 0.12 }, at = { -0.12, -0.13, -0.07 }, color = "#5b3a24" },
    shape.box { size = { 0.02, 0.2, 0.12 }, at = { 0.12, -0.13, -0.07 }, color = "#5b3a24" })
local hatch = socket:add(node { name = "BulbHatch", at = { -0.12, -0.13, -0.135 },
    shape.box { size = { 0.24, 0.2, 0.015 }, at = { 0.12, 0, 0 }, color = "#9a6a40" },
    shape.sphere { radius = 0.012, at = { 0.21, 0, -0.01 }, material = palette.brass } })
the.bulb_hatch = room:door(hatch, { turn = { 0, -100, 0 }, open_once = event.handle_set })
the.bulb = socket:add(room:copy(item.bulb, { name = "Bulb", at = { 0, -0.18, -0.07 } }))
the.socket = socket
the.kakushi = room.mechanisms:add(node { name = "ShikakeKakushiBeya",
    C.R107ShikakeKakushiBeya { m_HagurumaLeftObj = left_gear, m_HagurumaRightObj = right_gear, m_TotteObj = totte,
        m_Haguruma2Obj = the.gear2 } })
