-- Upstairs: the shelf of ten cup buttons on the west wall with its tablecloth, and on the east wall the clock cabinet
-- with its lock of Roman numerals and the stand of the clock book.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local uf = the.uf
local close = the.close

-- The cups stand in two rows of five, on a rack over a chest; the tablecloth on the little table beside shows them.
local rack = the.gf.south:add(group { name = "CupRack", at = { -1.2, 0, -0.25 } })
local chest = rack:add(furniture.chest { name = "CupChest", size = { 0.8, 0.7, 0.4 }, drawers = 3, color = "#8a5a36" })
rack:add(group { color = "#a06a3c",
    shape.box { size = { 0.8, 0.03, 0.3 }, on = { 0, 1.05, 0.05 }, bevel = 0.008 },
    shape.box { size = { 0.8, 0.5, 0.03 }, on = { 0, 0.7, 0.2 }, bevel = 0.008 },
    both(function(side) return shape.box { size = { 0.03, 0.5, 0.3 }, on = { side * 0.4, 0.7, 0.05 } } end) })
local function cup_at(i) return { ((i - 1) % 5 - 2) * 0.15, i <= 5 and 1.08 or 0.72, 0 } end
local plain = rack:add(node { name = "CupButtonGrp", times(10, function(i)
    return node { name = "r109_cup" .. i, at = cup_at(i), props.cup { saucer = false, color = "#ffffff",
        drink = false } }
end) })
local separate = rack:add(node { name = "CupButtonGrpKo", active = false })
the.cups = {}
for i = 1, 10 do
    the.cups[i] = separate:add(node { name = "r109_cup_button" .. i, at = cup_at(i),
        props.cup { saucer = false, color = "#ffffff", drink = false } })
end
the.cup_shelf = rack
the.cup_mech = room.mechanisms:add(node { name = "ShikakeTanaCupButton",
    C.R109ShikakeTanaCupButton { m_ButtonGrpObj = plain, m_ButtonGrpKoObj = separate,
        m_CupOnColor = riddles.CUP_ON } })
local cloth_table = the.gf.south:add(group { at = { -0.35, 0, -0.35 } })
cloth_table:add(furniture.round_table { radius = 0.28, height = 0.6, color = "#c48f55" })
-- The card of cups lies across the little table, as large as it takes, its rows running as the shelf's do.
the.tablecloth = cloth_table:add(group { name = "Tablecloth", at = { 0, 0.605, 0 },
    shape.box { size = { 0.52, 0.004, 0.28 }, on = { 0, 0, 0 }, color = "#fff4e0", bevel = 0.002 },
    shape.decal { picture = riddles.tablecloth, size = 0.5, at = { 0, 0.005, 0 }, rot = { 90, 0, 0 } } })
the.cup_drawer = room:drawer(chest.drawer[1], { open_once = event.cups_solved })
the.marbles_in_chest = {}
for i, number in ipairs { item.eye5, item.eye6 } do
    the.marbles_in_chest[i] = chest.drawer[1].inside:add(room:copy(number, { name = "Marble" .. (i + 4),
        at = { (i - 1.5) * 0.12, 0.04, -0.05 }, scale = 2.2 }))
end
room:screen(780, { view = close({ rack, the.tablecloth }, { pitch = 12, fov = 48, margin = 0.06 }), back = 200,
    once = { [event.cups_solved] = 781 },
    on_arrive = send(the.cup_mech, "DispButtonGrpKo"), on_leave = "DispCupButtonGrp",
    spot.go(the.tablecloth, 782),
    -- The chest's two lower drawers never open: they give a little to a tug.
    spot.stuck(chest.drawer[2], { shake = true }),
    spot.stuck(chest.drawer[3], { shake = true }),
    -- A pressed cup turns the blue of the card's cups.
    lock.lights { parts = the.cups, answer = riddles.cups, style = { "wood", off = "#ffffff", on = riddles.CUP_ON },
        sets = event.cups_solved, next = 781 } })
room:screen(782, { view = facing(the.tablecloth, { pitch = 62, fov = 44, margin = 0.06, safe = PHOTO_AREA }),
    back = 780, history = true })
room:screen(781, { view = close(chest.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.cup_drawer.opened, back = 200, glide = 0.4, on_arrive = the.cup_drawer.open,
    spot.take(the.marbles_in_chest[1], item.eye5, { sets = event.eye5_taken }),
    spot.take(the.marbles_in_chest[2], item.eye6, { sets = event.eye6_taken }) })

-- The clock cabinet: a clock face over a door with a lock of four Roman numerals.
local cabinet = uf.east:add(furniture.cabinet { name = "ClockCabinet", at = { 1.55, 0, -0.25 }, size = { 0.6, 1.2,
    0.4 },
    doors = 1, rows = 2, color = "#7a4e2c" })
the.clock = uf.east:add(props.wall_clock { at = { 1.55, 1.62, -0.05 }, radius = 0.2, time = { 10, 10 } })
the.clock_door = room:door(cabinet.door[1], { open_once = event.clock_solved })
the.coin2 = cabinet.shelf[1]:add(room:copy(item.coin2, { name = "Coin2", at = { 0, 0.055, -0.08 }, scale = 1.8 }))

-- The book stand beside it. The code lifts the book to a fixed point of its parent, and turns it to face the player.
local stand = uf.east:add(group { name = "BookStand", at = { 0.85, 0, -0.3 }, color = "#6b3f22",
    shape.cylinder { radius = 0.15, height = 0.03, on = { 0, 0, 0 } },
    shape.cylinder { radius = 0.025, height = 0.95, on = { 0, 0.03, 0 } },
    shape.box { size = { 0.34, 0.02, 0.26 }, at = { 0, 1.0, 0 }, rot = { -25, 0, 0 } } })
the.book_stand = stand
local TAKEN = vec(5.45, the.UY + 1.22, 3.15)
local book_rig = room:add(node { name = "TokeiBookRig", at = TAKEN - vec(-7.96, 10.47, -8.4) })
local book = book_rig:add(node { name = "TokeiBook", at = vec(5.665, the.UY + 1.1, 3.15) - book_rig.at,
    rot = { -25, 97, 0 },
    shape.box { size = { 0.32, 0.22, 0.02 }, at = { 0, 0, 0.012 }, color = "#8a3a2a", bevel = 0.006 },
    shape.box { size = { 0.3, 0.2, 0.012 }, at = { 0, 0, 0 }, color = "#fffaf0", bevel = 0.002 },
    shape.decal { picture = riddles.clock_page, size = 0.28, at = { 0, 0, -0.007 } } })
the.book = book
room:bind { m_TokeiBookObj = book }
local taken = { [book] = { at = TAKEN - book_rig.at, rot = { 0, 97, 0 } } }
the.book_taken = taken

room:screen(700, { view = close({ cabinet, the.clock, stand }, { pitch = 6, fov = 50, margin = 0.06 }), back = 550,
    sees = event.heights_seen,
    spot.go({ cabinet.door[1], the.clock }, 710, { once = { [event.clock_solved] = 712 } }),
    spot.go({ stand, the.book }, 711) })
local book_view = camera { at = { 4.75, the.UY + 1.42, 3.15 }, look = { 5.6, the.UY + 1.12, 3.15 }, fov = 46 }
-- Left, the book goes back onto its stand.
room:screen(711, { view = book_view, back = 700, sees = event.clock_seen, on_leave = "ModosuTokeiBook",
    function(screen)
        local rest, held = screen.view:project(book), screen.view:project(book, taken)
        return node { name = "BookStandUnit", C.R109ShikakeBookStand {},
            ui.tap_area { name = "BookStandButton", at = { rest.center.x, rest.center.y },
                size = { math.max(rest.width, 120), math.max(rest.height, 100) }, tap = "OnBookStandButton" },
            ui.tap_area { name = "BookButton", at = { held.center.x, held.center.y },
                size = { held.width, held.height }, tap = "OnBookButton", active = false } }
    end })
local numerals = lock.numerals { on = cabinet.door[1], answer = riddles.clock, style = "wood",
    sets = event.clock_solved, next = 712 }
room:screen(710, { view = numerals.view, back = 700, sees = event.clock_face_seen,
    once = { [event.clock_solved] = 712 }, numerals })
room:screen(712, { view = close(cabinet, { pitch = 10, fov = 48, margin = 0.15 }), pose = the.clock_door.opened,
    back = 700, glide = 0.4, on_arrive = the.clock_door.open,
    -- The clock corner is reached through its wall, where the clock's face and the book stand show; the book may
    -- have been read where it lay.
    sees = { event.clock_seen, event.book_taken },
    spot.take(the.coin2, item.coin2, { sets = event.coin2_taken }) })
