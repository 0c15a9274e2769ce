-- The south wall: the stair chest that stands as a rack until the crank turns it round, the crank on the wall, the
-- scroll of lanterns, and the cupboard with the castella box.
local _ENV = require "kit.room.words"
local art = the.art
local south = the.house.south

-- The scroll: four lanterns, each with the number of its turn.
the.scroll = south:add(japan.scroll { at = { -0.4, 1.25, -0.01 }, size = { 0.42, 0.9 },
    picture = art.lantern_scroll() })

-- The stair chest, 1 m wide, 0.9 m deep and 2.28 m high, turning about its middle. Its front is a rack of shelves;
-- its back climbs in six steps of 0.38 m, each 0.15 m deep.
local RACK_AT = { 0.4, 0, -0.75 }
local STEP_H, STEP_D, STEPS = 0.3, 0.9 / 7, 7
local rack_rig = the.rig("ShikakeKaidanRack", south, RACK_AT, { 0, 0, 0 }, 1)
local rack = rack_rig:add(node { name = "KaidanRack" })
for k = 1, STEPS do
    rack:add(shape.box { size = { 1.0, k * STEP_H, STEP_D }, on = { 0, 0, 0.45 - (k - 0.5) * STEP_D },
        color = k % 2 == 0 and "#9a6238" or "#8a5530", bevel = 0.006 })
    rack:add(shape.box { size = { 1.02, 0.025, STEP_D + 0.01 }, on = { 0, k * STEP_H, 0.45 - (k - 0.5) * STEP_D },
        color = "#c9945a" })
end
-- Six shallow sockets on each riser, where the marks light: they face the wall until the chest turns.
for i = 1, 36 do
    local row, column = (i - 1) // 6, (i - 1) % 6
    local k = STEPS - row
    rack:add(shape.cylinder { radius = 0.042, height = 0.003, rot = { 90, 0, 0 }, color = "#5e3a20",
        at = { -(column - 2.5) * 0.15, (k - 0.5) * STEP_H, 0.45 - (k - 1) * STEP_D + 0.0015 } })
end
-- On the wall over the top step, a board with an arrow pointing up: the stairs climb to the loft.
south:add(group { name = "UpSign", at = { RACK_AT[1], 2.38, -0.015 },
    shape.box { size = { 0.34, 0.3, 0.02 }, color = "#6a4428", bevel = 0.01 },
    group { at = { 0, 0, -0.012 }, lock.symbol.shape("up", { size = 0.22, color = "#ffd27a" }) } })
-- The hatch in the ceiling over the stairs, lit from the loft above.
south:add(group { at = { RACK_AT[1], the.HEIGHT - 0.012, -0.45 },
    shape.box { size = { 0.96, 0.01, 0.56 }, color = "#ffe6b0", glow = 0.9 },
    both(function(side) return {
        shape.box { size = { 1.04, 0.03, 0.04 }, at = { 0, -0.01, side * 0.3 }, color = "#5a3a22" },
        shape.box { size = { 0.04, 0.03, 0.64 }, at = { side * 0.5, -0.01, 0 }, color = "#5a3a22" } } end) })
-- The shelves of the front.
for k = 1, 4 do
    rack:add(shape.box { size = { 0.96, 0.025, 0.14 }, on = { 0, k * 0.45, -0.52 }, color = "#c9945a" })
end
rack:add(shape.box { size = { 0.02, 2.0, 0.14 }, on = { -0.49, 0, -0.52 }, color = "#c9945a" },
    shape.box { size = { 0.02, 2.0, 0.14 }, on = { 0.49, 0, -0.52 }, color = "#c9945a" })
the.rack_sweet = rack:add(node { name = "RackSweet", at = { -0.25, 0.475, -0.5 }, japan.manju {} })
the.rack_bowl = rack:add(node { name = "RackBowl", at = { 0.3, 1.375, -0.5 }, japan.tea_bowl {} })
rack_rig:add(C.R118ShikakeKaidanRack { m_KaidanObj = rack })
the.rack, the.rack_rig = rack, rack_rig
the.rack_turned = { [rack] = { rot = { 0, -180, 0 } } }

-- The lantern box on the second shelf: four coloured keys, and the crank's handle inside.
local lantern_box = rack:add(group { name = "LanternBox", at = { 0.1, 0.925, -0.5 },
    parts.open_box({ 0.3, 0.16, 0.12 }, "#3a2a20", "#f3e2c0") })
local lantern_lid = lantern_box:add(node { name = "LanternLid", at = { 0, 0.16, 0.06 },
    shape.box { size = { 0.31, 0.02, 0.13 }, on = { 0, 0, -0.065 }, color = "#c0392b" } })
the.lantern_lid = room:door(lantern_lid, { turn = { -100, 0, 0 }, open_once = event.lantern_buttons_solved })
the.crank_handle = lantern_box:add(room:copy(item.crank_handle, { name = "CrankHandleLying",
    at = { -0.06, 0.13, 0.0 }, rot = { 0, 0, 25 }, scale = 0.9 }))
the.lantern_box = lantern_box
the.lantern_lock = lock.sequence { on = lantern_box, at = { 0, 0.08, -0.062 }, width = 0.28, style = "lacquer",
    keys = art.lantern_keys, answer = art.lantern_answer, needs = event.lantern_clue_seen,
    sets = event.lantern_buttons_solved, next = 312 }

-- The door in the lowest riser of the stairs, with eight buttons, and the bird key in the cubby behind it. The
-- buttons start in the lock's first colour, as its view shows them, so that they do not change on their own.
local rack_door = rack:add(node { name = "RackDoor", at = { 0.42, 0.02, 0.452 },
    shape.box { size = { 0.84, 0.26, 0.012 }, on = { -0.42, 0, 0 }, color = "#b07a48" } })
the.rack_buttons = {}
for i = 1, 8 do
    local r, c = (i - 1) // 4, (i - 1) % 4
    the.rack_buttons[i] = rack_door:add(node { name = "r118_kaidan_rack1_hiraki1_button" .. i,
        at = { -0.69 + (3 - c) * 0.18, 0.19 - r * 0.11, 0.008 }, renderer = { color = art.rack_palette[1] },
        shape.cylinder { radius = 0.04, height = 0.014, rot = { 90, 0, 0 }, color = "#ffffff" } })
end
the.rack_door = room:door(rack_door, { turn = { 0, -100, 0 }, open_once = event.rack_door_solved })
the.bird_key = rack:add(room:copy(item.bird_key, { name = "BirdKey", at = { 0, 0.06, 0.39 }, rot = { 90, 0, 0 } }))
the.rack_door_node = rack_door
the.rack_lock = lock.colours { parts = the.rack_buttons, palette = art.rack_palette, answer = art.rack_answer,
    needs = event.rack_door_clue_seen, sets = event.rack_door_solved, next = 322 }

-- The crank on the wall beside the chest; its handle is set on the axle and turned five times round.
local crank_rig = the.rig("ShikakeCrank", south, { -0.82, 1.1, -0.02 }, { 0, 0, 0 }, 1)
crank_rig:add(shape.box { size = { 0.24, 0.24, 0.06 }, on = { 0, -0.12, 0.02 }, color = "#55504c" })
local axle = crank_rig:add(node { name = "CrankJiku", at = { 0, 0, -0.04 },
    shape.cylinder { radius = 0.03, height = 0.05, rot = { 90, 0, 0 }, color = "#8c8f93", gloss = 0.6 },
    shape.box { size = { 0.01, 0.05, 0.052 }, color = "#3a2a20" } })
local handle = crank_rig:add(node { name = "SetItemCrankHandle", at = { 0, 0, -0.07 },
    group { rot = { 0, 180, 0 }, room:copy(item.crank_handle, { name = "CrankHandleModel" }) } })
crank_rig:add(C.R118ShikakeCrank { m_SetItemCrankHandleObj = handle, m_JikuObj = axle },
    C.AudioSource { clip = sound { sound.ratchet { length = 4, gain = 0.5 } } })
the.crank, the.crank_axle, the.set_handle = crank_rig, axle, handle

-- The castella cupboard: a long box on it with nine squares on its lid, and the wrapper pinned above.
local cupboard = south:add(group { at = { -1.3, 0, -0.25 }, furniture.cabinet { size = { 0.8, 0.85, 0.4 } } })
local castella = south:add(group { name = "CastellaBox", at = { -1.3, 0.85, -0.25 },
    parts.open_box({ 0.42, 0.22, 0.16 }, "#f2c230", "#fff6e0") })
local castella_lid = castella:add(node { name = "CastellaLid", at = { 0, 0.22, 0.08 },
    shape.box { size = { 0.43, 0.02, 0.17 }, on = { 0, 0, -0.085 }, color = "#e6e0cc" },
    shape.text { text = "カステラ", height = 0.035, bold = true, color = "#8a3a20", at = { 0, 0.022, -0.085 },
        rot = { 90, 0, 0 } } })
the.castella_lid = room:door(castella_lid, { turn = { -100, 0, 0 }, open_once = event.castella_buttons_solved })
the.castella_lid.number()
the.rack_door.number()
the.piece1 = castella:add(room:copy(item.piece1, { name = "Piece1", at = { 0, 0.13, 0 }, rot = { 0, 10, 0 } }))
the.castella_lock = lock.lights { on = castella, at = { 0, 0.11, -0.082 }, width = 0.2, style = "wood",
    answer = art.castella_answer, needs = event.castella_clue_seen, sets = event.castella_buttons_solved,
    next = 327 }
the.wrapper = south:add(group { at = { -1.3, 1.55, -0.01 },
    props.painting { size = { 0.34, 0.3 }, picture = art.castella_wrapper(), color = "#c9945a", mat = 0.02 } })
the.castella, the.castella_cupboard = castella, cupboard

-- The 36 marks on the risers of the stairs, numbered in rows of six from the top step down. Each is shown only
-- when it is on.
local panel = the.rig("ShikakeKaidanPanel", south, RACK_AT, { 0, 0, 0 }, 1)
local marks = panel:add(node { name = "r118_shikake_kaidan_panel" })
the.mark_places = {}
for i = 1, 36 do
    local row, column = (i - 1) // 6, (i - 1) % 6
    local k = STEPS - row
    -- Where the riser stands once the chest has turned: its x and z the other way round.
    local at = { (column - 2.5) * 0.15, (k - 0.5) * STEP_H, -(0.45 - (k - 1) * STEP_D + 0.004) }
    marks:add(node { name = "r118_shikake_kaidan_panel_button" .. i, at = at,
        shape.cylinder { radius = 0.05, height = 0.006, rot = { 90, 0, 0 }, color = "#e2603a", glow = 0.2 } })
    the.mark_places[i] = region { on = panel, at = at, size = { 0.12, 0.12, 0.01 } }
end
panel:add(C.R118ShikakeKaidanPanel { m_PanelButtonGrpObj = marks })
the.stairs_panel, the.stair_marks = panel, marks
-- The stairs as they stand once turned, seen from the room; the code's chest faces the wall then.
the.stairs_view = camera { on = south, at = { RACK_AT[1], 1.5, -3.8 }, look = { RACK_AT[1], 0.85, -0.75 }, fov = 60 }
the.marks_view = camera { on = south, at = { RACK_AT[1], 1.55, -3.9 }, look = { RACK_AT[1], 0.85, -0.75 }, fov = 60 }
the.rack_door_view = camera { on = south, at = { RACK_AT[1], 0.9, -2.6 }, look = { RACK_AT[1], 0.15, -1.2 },
    fov = 50 }
the.climb_view = camera { on = south, at = { RACK_AT[1], 2.3, -1.4 }, look = { RACK_AT[1], 2.7, -0.75 }, fov = 60 }
-- The way up is the arrow board over the top step; every riser with its holes opens the marks.
the.climb_area = region { on = south, at = { RACK_AT[1], 2.38, -0.03 }, size = { 0.5, 0.36, 0.1 } }
the.marks_area = region { on = rack_rig, at = { 0, 1.2, -0.3 }, size = { 0.95, 1.8, 0.6 } }
