-- The north wall: the shop counter with its case of sweets and its shape panel, the box of five digits and the box
-- of six shape dials on its top, the fan above it, and the way out.
local _ENV = require "kit.room.words"
local art = the.art
local north = the.house.north

local COUNTER = { x = -0.55, width = 1.9, height = 0.9, depth = 0.55, z = -0.32 }
local counter = north:add(group { at = { COUNTER.x, 0, COUNTER.z },
    shape.box { size = { COUNTER.width, COUNTER.height - 0.04, COUNTER.depth }, on = { 0, 0, 0 }, color = "#8a5a34" },
    shape.box { size = { COUNTER.width + 0.08, 0.04, COUNTER.depth + 0.06 }, on = { 0, COUNTER.height - 0.04, 0 },
        color = "#c9945a" } })
the.counter = counter
local TOP = COUNTER.height

-- The case of sweets at the counter's left: four glass shelves of three sweets, each shelf one shape. It is the clue
-- of the shape panel below.
local case = north:add(group { name = "SweetsCase", at = { COUNTER.x - 0.62, TOP, COUNTER.z },
    shape.box { size = { 0.56, 0.02, 0.4 }, on = { 0, 0, 0 }, color = "#6a4428" },
    shape.box { size = { 0.56, 0.02, 0.4 }, on = { 0, 0.78, 0 }, color = "#6a4428" },
    both(function(side) return shape.box { size = { 0.02, 0.8, 0.4 }, on = { side * 0.27, 0, 0 }, color = "#6a4428" }
    end),
    shape.box { size = { 0.52, 0.78, 0.004 }, on = { 0, 0.01, -0.2 }, color = "#d8eef0", alpha = 0.25,
        shadow = false } })
local SHAPE_COLOURS = { "#f5a9c0", "#9fd4a0", "#a06a4a", "#f2c230", "#e0566a" }
for row, shape_no in ipairs(art.case_rows) do
    local y = 0.78 - row * 0.19
    case:add(shape.box { size = { 0.52, 0.01, 0.36 }, on = { 0, y - 0.01, 0 }, color = "#e8f4f4", alpha = 0.6 })
    for k = 1, 3 do
        case:add(group { at = { (k - 2) * 0.16, y + 0.07, -0.05 },
            lock.symbol.shape(art.tile_shapes[shape_no], { size = 0.12, color = SHAPE_COLOURS[shape_no] }) })
    end
end
the.sweets_case = case

-- The shape panel on the counter's front: twelve tiles in four rows of three, under a cloth away from its screen.
local panel = the.rig("ShikakeZukeiPanel", north, { COUNTER.x + 0.3, 0.45, COUNTER.z - COUNTER.depth / 2 - 0.012 },
    { 0, 0, 0 }, 1)
the.tile_pictures = times(5, function(i)
    return svg { size = { 64, 64 }, svg.rect { width = 64, height = 64, fill = "#fff6e0" },
        svg.embed(lock.symbol.picture({ art.tile_shapes[i], color = SHAPE_COLOURS[i] }), 8, 8, 48, 48) }
end)
local tiles = panel:add(node { name = "ShikakePanelKo" })
local tile_group = tiles:add(node { name = "r118_counter_shikake_panel" })
the.tiles = {}
local STARTS = { 1, 3, 2, 4, 5, 3, 2, 4, 5, 2, 1, 3 }
for row = 1, 4 do
    for column = 1, 3 do
        local i = (row - 1) * 3 + column
        the.tiles[i] = tile_group:add(node { name = ("r118_counter_shikake_panel%d_%d"):format(row, column),
            at = { (column - 2) * 0.13, (2.5 - row) * 0.13, 0 },
            shape.box { size = { 0.12, 0.12, 0.012 }, color = "#c9945a" },
            shape.plane { size = { 0.112, 0.112 }, at = { 0, 0, -0.007 }, picture = the.tile_pictures[STARTS[i]] } })
    end
end
local cloth = panel:add(node { name = "ShikakePanelGrp",
    shape.box { size = { 0.42, 0.56, 0.01 }, color = "#3f5f9a", bevel = 0.004 },
    shape.text { text = "甘", height = 0.14, color = "#f6ecd8", at = { 0, 0.02, -0.006 } },
    -- It hangs from a rod like a shop curtain, and a red tassel at its hem asks to be pulled up.
    shape.cylinder { radius = 0.012, from = { -0.24, 0.285, -0.01 }, to = { 0.24, 0.285, -0.01 }, color = "#6a4428" },
    shape.cylinder { radius = 0.005, from = { 0, -0.28, -0.01 }, to = { 0, -0.32, -0.01 }, color = "#c0392b" },
    shape.sphere { radius = 0.022, at = { 0, -0.33, -0.01 }, color = "#d9b04a" },
    shape.cone { radius = 0.032, from = { 0, -0.43, -0.01 }, to = { 0, -0.345, -0.01 }, color = "#c0392b" } })
panel:add(C.R118ShikakeZukeiPanel { m_ShikakePanelGrpObj = cloth, m_ShikakePanelKoObj = tiles,
    m_ZukeiTexture = the.tile_pictures })
the.panel = panel
the.panel_cloth = cloth

-- A drawer in the counter gives the fourth jigsaw piece when the panel is solved.
local function drawer_node(name, at, size, tint)
    return node { name = name, at = at, parts.open_box(size, tint, tostring(color(tint):darker(0.3))),
        shape.box { size = { size[1] + 0.04, size[2] + 0.03, 0.02 }, on = { 0, -0.015, -size[3] / 2 }, color = tint },
        shape.sphere { radius = 0.016, at = { 0, size[2] / 2, -size[3] / 2 - 0.015 }, color = "#d9b04a" } }
end
the.drawer_node = drawer_node
local cdrawer = north:add(drawer_node("CounterDrawer", { COUNTER.x - 0.3, 0.66, COUNTER.z - 0.02 },
    { 0.4, 0.1, 0.45 }, "#a0683c"))
the.counter_drawer = room:drawer(cdrawer, { move = { 0, 0, -0.3 }, open_once = event.counter_panel_solved })
the.piece4 = cdrawer:add(room:copy(item.piece4, { name = "Piece4", at = { 0, 0.06, -0.05 }, rot = { 0, 20, 0 } }))

-- The box of five digits on the counter, a die of each colour over each wheel. Inside: the memo's two halves.
local box5 = north:add(group { name = "DigitBox", at = { COUNTER.x + 0.05, TOP, COUNTER.z - 0.05 },
    parts.open_box({ 0.34, 0.16, 0.22 }, "#2f2a36", "#c0392b") })
local lid5 = box5:add(node { name = "DigitBoxLid", at = { 0, 0.16, 0.11 },
    shape.box { size = { 0.35, 0.03, 0.23 }, on = { 0, 0, -0.115 }, color = "#c0392b", gloss = 0.4 } })
the.digit_box_lid = room:door(lid5, { turn = { -100, 0, 0 }, open_once = event.five_digits_solved })
-- The half as it lies in the box, without the dashed place that its close view shows beside it.
the.memo_left = box5:add(node { name = "MemoLeft", at = { -0.07, 0.093, 0 }, rot = { 90, 0, 0 },
    props.memo { size = { 0.09, 0.12 }, picture = art.memo_half("left") } })
the.memo_right = box5:add(room:copy(item.memo_right, { name = "MemoRight", at = { 0.08, 0.093, 0 },
    rot = { 90, 0, 10 } }))
the.digit_box = box5
the.five_lock = lock.digits { on = box5, at = { 0, 0.08, -0.112 }, width = 0.3, style = "lacquer",
    labels = the.die_labels(art.five_labels), answer = art.five_answer, sets = event.five_digits_solved,
    next = 151 }

-- The box of six shape dials, behind a flap with a heart keyhole. It rises and its lid slides back.
local dials = the.rig("ShikakeZukeiDial6", north, { COUNTER.x + 0.62, TOP, COUNTER.z - 0.05 },
    { -10.06207, 1.2, -3.116099 }, 0.1)
local box6 = dials:add(node { name = "r118_shikake_zukei_jigsaw", at = { -10.06207, 1.2, -3.116099 } })
box6:add(dials.metres { parts.open_box({ 0.3, 0.16, 0.2 }, "#7a3b26", "#f6ecd8") })
local lid6 = box6:add(node { name = "Futa", dials.metres { shape.box { size = { 0.3, 0.02, 0.2 }, on = { 0, 0.16, 0 },
    color = "#a85a38" } } })
the.last_key = box6:add(node { name = "LastKeyPlace", dials.metres { room:copy(item.last_key, { name = "LastKey",
    at = { 0, 0.145, -0.045 }, rot = { 90, 0, 80 }, scale = 0.8 }) } })
the.shape_dials = {}
for i = 1, 6 do
    local x, y = ((i - 1) % 3 - 1) * 0.09, ((i - 1) // 3 == 0) and 0.115 or 0.045
    the.shape_dials[i] = box6:add(node { name = "r118_shikake_zukei_jigsaw_dial" .. i,
        at = { x * 10, y * 10, -1.02 }, dials.metres {
            shape.cylinder { radius = 0.032, height = 0.012, rot = { 90, 0, 0 }, color = "#f6ecd8" },
            shape.box { size = { 0.008, 0.028, 0.004 }, at = { 0, 0.014, -0.008 }, color = "#c0392b" },
            group { at = { 0, -0.004, -0.008 }, lock.symbol.shape(art.dial_shapes[i], { size = 0.022,
                color = "#3f5f9a" }) } } })
end
dials:add(C.R118ShikakeZukeiDial6 { m_ShikakeZukeiJigsawObj = box6, m_FutaObj = lid6 })
the.dial_box, the.dial_box_lid, the.dial_rig = box6, lid6, dials
local flap = north:add(node { name = "DialFlap", at = { COUNTER.x + 0.62 - 0.15, TOP, COUNTER.z - 0.162 },
    shape.box { size = { 0.3, 0.16, 0.012 }, on = { 0.15, 0, 0 }, color = "#c98a5a" },
    group { at = { 0.15, 0.08, -0.008 }, lock.symbol.shape("heart", { size = 0.05, color = "#e07a9a" }) },
    -- The keyhole in the heart, so that the flap reads as locked.
    shape.cylinder { radius = 0.0055, height = 0.004, rot = { 90, 0, 0 }, at = { 0.15, 0.084, -0.012 },
        color = "#2c1d14" },
    shape.box { size = { 0.005, 0.012, 0.004 }, at = { 0.15, 0.076, -0.012 }, color = "#2c1d14" } })
the.dial_flap = room:door(flap, { turn = { 0, 110, 0 }, open_once = event.heart_key_used })

-- The fan hangs from the ceiling over the counter, and the bookmark lies on top of the sweets case until the fan
-- blows it off onto the floor. The fan's code measures in metres, with the floor where the bookmark lands.
local fan_rig = the.rig("ShikakeFan", north, { 0.4, 0, -1.2 }, { -4.557, 0, -0.902 }, 1)
local FAN_AT = vec(-4.557 - 0.4 + COUNTER.x, 2.3, -0.902 + 1.2 + COUNTER.z)
local fan = fan_rig:add(node { name = "Fan", at = FAN_AT,
    shape.cylinder { radius = 0.05, height = 0.1, on = { 0, 0, 0 }, color = "#6a4428" },
    times(4, function(i) return shape.box { size = { 0.5, 0.01, 0.1 }, at = { 0, 0, 0 }, rot = { 0, i * 90, 6 },
        on = { 0.28 * math.cos(math.rad(i * 90)), 0, -0.28 * math.sin(math.rad(i * 90)) }, color = "#c9945a" } end) })
fan_rig:add(shape.cylinder { radius = 0.01, from = FAN_AT + vec(0, 0.1, 0), to = FAN_AT + vec(0, the.HEIGHT - 2.3, 0),
    color = "#3a2a20" })
local on_case = vec(-4.557 - 0.4 + COUNTER.x - 0.62, TOP + 0.8, -0.902 + 1.2 + COUNTER.z)
the.bookmark = fan_rig:add(node { name = "GetItemShiori", at = on_case, rot = { -90, 0, 30 },
    room:copy(item.bookmark, { name = "BookmarkModel", rot = { 0, 180, 0 } }) })
fan_rig:add(C.R118ShikakeFan { m_FanObj = fan, m_GetItemShioriObj = the.bookmark })
the.fan, the.fan_rig = fan, fan_rig
