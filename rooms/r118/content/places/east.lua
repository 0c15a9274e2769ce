-- The east wall, the kitchen: the drawer with four drums, the shelf of five monaka, and the bookshelf with the frame
-- where the memo hangs.
local _ENV = require "kit.room.words"
local art = the.art
local east = the.house.east

-- The kitchen cupboard; its top drawer has four drums that each show five sweets.
local cupboard = east:add(group { at = { -0.95, 0, -0.3 },
    shape.box { size = { 0.9, 0.82, 0.55 }, on = { 0, 0, 0 }, color = "#c9a06a" },
    shape.box { size = { 0.96, 0.04, 0.6 }, on = { 0, 0.82, 0 }, color = "#e8dcc6" } })
local kdrawer = cupboard:add(the.drawer_node("KitchenDrawer", { 0, 0.6, -0.02 }, { 0.8, 0.16, 0.5 }, "#b07a48"))
the.kitchen_drawer = room:drawer(kdrawer, { move = { 0, 0, -0.32 }, open_once = event.drawer_dials_solved })
the.kitchen_drawer.number()
the.piece2 = kdrawer:add(room:copy(item.piece2, { name = "Piece2", at = { 0.1, 0.093, 0.05 }, rot = { 0, -15, 0 } }))
-- Five sweets that differ in shape and in lightness: a pale flower, a dark leaf, a bright moon, a deep blue star and
-- a red heart.
local DRUM_COLOURS = { "#f7b0c6", "#2f7a3a", "#f2c230", "#2c4f9e", "#d8323c" }
the.drums = {}
for i = 1, 4 do
    local drum = kdrawer:add(node { name = "r118_kitchen_hikidashi1_dial" .. i, at = { (i - 2.5) * 0.15, 0.02, -0.3 },
        shape.cylinder { radius = 0.05, height = 0.1, rot = { 0, 0, 90 }, color = "#f6ecd8", sides = 20 },
        -- Sweet k faces the front when the drum has turned back by k - 1 fifths, as the lock counts its turns.
        times(5, function(k)
            local a = math.rad((k - 1) * 72)
            return node { name = "Sweet_" .. art.drum_marks[k], at = { 0, 0.052 * math.sin(a), -0.052 * math.cos(a) },
                rot = { (k - 1) * 72, 0, 0 },
                lock.symbol.shape(art.drum_marks[k], { size = 0.05, color = DRUM_COLOURS[k] }) }
        end) })
    the.drums[i] = drum
    kdrawer:add(shape.text { text = tostring(i), height = 0.025, bold = true, color = art.INK,
        at = { (i - 2.5) * 0.15, 0.115, -0.262 } })
end
local drum_marks = {}
for i, k in ipairs(art.drum_answer) do
    drum_marks[i] = art.drum_marks[k]
end
the.drum_lock = lock.dials { parts = the.drums, marks = art.drum_marks, answer = drum_marks,
    fields = { Type = "x" }, sets = event.drawer_dials_solved, next = 221 }
the.cupboard = cupboard

-- The monaka shelf: five wafer shells on a tray, their lids knocked off with the mallet. Under four lids a slip
-- names a drum of the drawer and its sweet.
local tray = east:add(group { at = { 0.05, 0.9, -0.25 }, japan.tray { size = { 0.42, 0.36 } } })
east:add(group { at = { 0.05, 0, -0.25 }, furniture.table { size = { 0.6, 0.9, 0.45 }, color = "#a06a4a" } })
local monaka_rig = the.rig("ShikakeWagashiHusen", east, { 0.05, 0.91, -0.25 }, { -6.1, 1.4, -2.8 }, 0.4)
local OPEN = { { -6.302, 1.48, -2.825926 }, { -6.166, 1.492, -3.038 }, { -6.1643, 1.4774, -2.5793 },
    { -5.8877, 1.4868, -2.9814 }, { -5.8874, 1.4812, -2.6578 } }
local SHUT = { { -6.2, 1.44, -2.85 }, { -6.05, 1.44, -3.0 }, { -6.05, 1.44, -2.66 }, { -5.95, 1.44, -2.9 },
    { -5.77, 1.44, -2.76 } }
the.monaka_lids, the.monaka_shells = {}, {}
local function shell(top)
    return monaka_rig.metres { shape.ellipsoid { size = { 0.056, 0.018, 0.056 }, at = { 0, top and 0.006 or -0.004, 0 },
        color = "#e8c890", detail = 0.8 } }
end
for i = 1, 5 do
    local at = vec(SHUT[i][1], SHUT[i][2], SHUT[i][3])
    the.monaka_shells[i] = monaka_rig:add(node { name = "Monaka" .. i, at = at - vec(0, 0.02, 0), shell(false),
        i <= 4 and monaka_rig.metres { group { at = { 0, 0.006, 0 }, rot = { -90, 0, 0 },
            times(i, function(k) return shape.sphere { radius = 0.0028, color = art.INK,
                at = { -0.012, (k - (i + 1) / 2) * 0.0075, 0 } } end),
            node { name = "Slip_" .. drum_marks[i], at = { 0.012, 0, 0 }, lock.symbol.shape(drum_marks[i],
                { size = 0.02, color = DRUM_COLOURS[art.drum_answer[i]] }) } } }
            -- The fifth holds only bean paste, and stands clear of where its lid lands, so that it reads as bare.
            or monaka_rig.metres { shape.ellipsoid { size = { 0.04, 0.008, 0.04 }, at = { 0, 0.004, 0 },
                color = "#5a2a26", detail = 0.8 } } })
    the.monaka_lids[i] = monaka_rig:add(node { name = "r118_monaka_futa" .. i, at = at, shell(true) })
end
monaka_rig:add(C.R118ShikakeWagashiHusen { m_WagashiObj = the.monaka_lids })
the.monaka_rig, the.monaka_tray = monaka_rig, tray

-- The bookshelf: its lock of four letters, and a little door below it with the third jigsaw piece. Beside it, an
-- empty frame for the memo.
local shelf = east:add(group { at = { 0.95, 0, -0.2 }, furniture.bookcase { size = { 0.9, 1.8, 0.35 } } })
local shelf_door = east:add(node { name = "ShelfDoor", at = { 0.95 - 0.2, 0.25, -0.39 },
    shape.box { size = { 0.4, 0.36, 0.02 }, on = { 0.2, 0, 0 }, color = "#7a5a3a" },
    shape.sphere { radius = 0.018, at = { 0.36, 0.18, -0.02 }, color = "#d9b04a", gloss = 0.6 } })
the.shelf_door = room:door(shelf_door, { turn = { 0, -72, 0 }, open_once = event.bookshelf_solved })
the.piece3 = east:add(room:copy(item.piece3, { name = "Piece3", at = { 0.95, 0.3, -0.385 }, rot = { -80, 0, 0 } }))
local letters_plate = east:add(group { name = "LetterPlate", at = { 0.95, 1.0, -0.38 },
    shape.box { size = { 0.42, 0.18, 0.02 }, color = "#6a4428" } })
the.letters_lock = lock.letters { on = letters_plate, answer = art.word, style = "wood",
    sets = event.bookshelf_solved, next = 241 }
local frame = east:add(group { name = "MemoFrame", at = { 0.15, 1.55, -0.01 },
    shape.extrude { outline = outline.rect(0.28, 0.2, 0.004), holes = { outline.rect(0.24, 0.16, 0.002) },
        depth = 0.02, color = art.DARK } })
frame:add(shape.decal { size = { 0.22, 0.15 }, at = { 0, 0, -0.006 }, picture = art.memo_place() })
the.hung_memo = frame:add(node { name = "HungMemo", at = { 0, 0, -0.012 },
    shape.decal { size = { 0.22, 0.15 }, picture = art.memo_whole() } })
the.bookshelf, the.memo_frame, the.letters_plate = shelf, frame, letters_plate
local shows_memo = room.mechanisms:add(node { name = "ShikakeHungMemo",
    C.R118ShikakeHyouji { m_TargetObj = the.hung_memo, m_EventNo = event.memo_hung } })
the.shows_memo = shows_memo
