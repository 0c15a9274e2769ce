-- The hall. East: the fireplace, its wood box and the five log pictures. South: the donut table with the snow
-- globe, three gift boxes, the glass-fronted shelf and the snowman board. West: the blue mouse's window seat, the
-- juice glasses, the bear cake and the exit.
local _ENV = require "kit.room.words"
local art = the.art
local symbol = lock.symbol

local WOOD, DARK, CREAM = "#b27a44", "#6e4325", "#fbf1dc"

-- A lid that lifts about its back edge; the box's front faces -z, or is turned by `yaw`.
local function gift(name, at, size, tint, ribbon, yaw)
    local w, h, d = table.unpack(size)
    local lid = node { name = name .. "Lid", at = { 0, h, d / 2 },
        shape.box { size = { w + 0.02, 0.06, d + 0.02 }, on = { 0, 0, -d / 2 }, color = tint, bevel = 0.01 },
        shape.box { size = { 0.06, 0.068, d + 0.025 }, on = { 0, -0.004, -d / 2 }, color = ribbon },
        shape.torus { radius = 0.05, thickness = 0.02, at = { 0, 0.08, -d / 2 }, rot = { 0, 90, 0 }, color = ribbon } }
    local body = room:add(group { name = name, at = at, rot = yaw and { 0, yaw, 0 }, lid,
        shape.box { size = { w, h, d }, on = { 0, 0, 0 }, color = tint, bevel = 0.01 },
        shape.box { size = { 0.06, h + 0.002, d + 0.004 }, on = { 0, 0, 0 }, color = ribbon },
        -- The dark inside, under the lid.
        shape.box { size = { w - 0.06, 0.004, d - 0.06 }, on = { 0, h, 0 }, color = "#3a2418" } })
    return body, lid
end

------------------------------------------------------------------------------------------------------------------------
-- East: the fireplace on the east wall, facing -x.
local east = room:add(group { at = { 10.7, 0, 0 }, rot = { 0, 90, 0 } })
-- In this group x runs toward -z of the room, and -z into the room.
east:add(group { color = "#a59a8c", shadow = false,
    shape.box { size = { 2.2, 0.42, 0.7 }, on = { 0.14, 0, -0.35 }, bevel = 0.01 },
    shape.box { size = { 0.5, 1.25, 0.5 }, on = { -0.66, 0.42, -0.25 } }, shape.box { size = { 0.5, 1.25, 0.5 },
        on = { 0.94, 0.42, -0.25 } },
    shape.box { size = { 2.2, 0.5, 0.5 }, on = { 0.14, 1.12, -0.25 } },
    shape.box { size = { 2.4, 0.08, 0.62 }, on = { 0.14, 1.6, -0.31 }, color = DARK } })
east:add(group { color = "#2b2320", shadow = false, shape.box { size = { 1.1, 0.72, 0.03 }, on = { 0.14, 0.42,
    -0.02 } } })
east:add(group { color = "#6b4022", shape.cylinder { from = { -0.2, 0.47, -0.3 }, to = { 0.45, 0.48, -0.22 },
    radius = 0.05 }, shape.cylinder { from = { -0.15, 0.48, -0.2 }, to = { 0.5, 0.47, -0.32 }, radius = 0.045 } })
-- The dark mouth while the fire is out.
local dark = room:add(node { name = "KageDanro", at = { 10.66, 0.43, -0.14 }, shape.box { size = { 0.02, 0.7, 1.08 },
    color = "#1a1412", alpha = 0.8 } })
-- The donut picture, which the firelight shows on the mantel.
local donut_clue = room:add(node { name = "HintDonuts", at = { 10.35, 1.7, -0.14 }, rot = { 0, 90, 0 },
    active = false, props.painting { picture = art.donut_clue, size = { 0.56, 0.25 }, mat = 0.02, at = { 0, 0.16,
        0 } } })
the.donut_clue = donut_clue
the.fireplace = region { on = room.scene, at = { 10.35, 0.8, -0.14 }, size = { 0.6, 0.8, 1.1 } }
-- The five log pictures, in a row over the mantel.
the.log_frames = {}
for i = 1, 5 do
    local z = 1.0 - (i - 1) * 0.5
    the.log_frames[i] = room:add(node { name = "LogPicture" .. i, at = { 10.68, 2.35, z }, rot = { 0, 90, 0 },
        props.painting { picture = art.log_picture[i], size = { 0.42, 0.42 }, mat = 0.03 } })
end
-- The wood box, by the hearth, with its lock on the front.
-- Its front, with the lock, faces the room.
local wood_box, wood_lid = gift("WoodBox", { 9.7, 0, 1.3 }, { 0.9, 0.55, 0.55 }, "#8a5a34", "#5e3a1c", 90)
for i = 1, 3 do wood_box:add(shape.cylinder { radius = 0.07, from = { -0.36, 0.4 + i * 0.0, -0.18 + i * 0.11 },
    to = { 0.36, 0.42, -0.18 + i * 0.11 }, color = "#9a6436" }) end
-- The lid swings up and back; under it a dark hollow, framed by the box's rim, holds the matchbox.
the.wood_lid = room:door(wood_lid, { turn = { 100, 0, 0 }, open_once = event.wood_box_open })
wood_box:add(shape.box { name = "WoodBoxInside", size = { 0.82, 0.006, 0.47 }, on = { 0, 0.55, 0 }, color = "#3a2414" })
the.match = wood_box:add(room:copy(item.match, { name = "Match", at = { 0.1, 0.57, -0.05 }, rot = { -90, 0, 0 } }))

local wood_lock = lock.shapes { on = wood_box, at = { 0, 0.3, -0.28 }, width = 0.62, style = "wood", motif = false,
    answer = art.wood_answer, symbols = art.wood_symbols, labels = { "1", "2", "3", "4", "5" },
    needs = { event.log_picture1_seen, event.log_picture2_seen, event.log_picture3_seen, event.log_picture4_seen,
        event.log_picture5_seen }, sets = event.wood_box_open, next = 131 }
room:screen(130, { view = wood_lock.view, back = 100, once = { [event.wood_box_open] = 131 }, wood_lock })
room:screen(131, { view = facing(wood_box, { pitch = 45, margin = 0.15 }), pose = the.wood_lid.opened, back = 100,
    on_arrive = the.wood_lid.open,
    spot.take(the.match, item.match, { sets = event.match_taken, pad = 30 }) })
for i, frame in ipairs(the.log_frames) do
    room:screen(170 + i, { view = facing(frame, { margin = 0.1, safe = PHOTO_AREA }), back = 100,
        sees = event["log_picture" .. i .. "_seen"] })
end
room:screen(140, { view = camera { at = { 8.4, 1.3, -0.14 }, look = { 10.6, 0.8, -0.14 }, fov = 50 }, back = 100,
    once = { [event.fire_lit] = 141 },
    spot.use(the.fireplace, item.match, { sets = event.fire_lit, keep = true, send = "FireDanro", next = 141 }) })
room:screen(141, { view = camera { at = { 8.2, 1.85, -0.14 }, look = { 10.6, 1.15, -0.14 }, fov = 50 }, back = 100,
    sees = event.donut_clue_seen })
room:screen(142, { view = facing(donut_clue, { margin = 0.1, safe = PHOTO_AREA }), back = 100,
    sees = event.donut_clue_seen })

------------------------------------------------------------------------------------------------------------------------
-- South: the donut table, the globe in it, the gifts, the shelf and the board.
local TABLE = vec(4.67, 0, 3.5)
room:add(group { at = TABLE, color = "#d9a06a",
    shape.cylinder { radius = 0.55, height = 0.42, on = { 0, 0, 0 }, color = "#c98e5a" },
    shape.cylinder { radius = 0.62, height = 0.04, on = { 0, 0.42, 0 }, bevel = 0.01 },
    shape.cylinder { radius = 0.2, height = 0.005, on = { 0, 0.461, 0 }, color = "#3a2a20" } })
the.table_gate_l = room:add(node { name = "TableGateL", at = TABLE + vec(0, 0.466, 0),
    shape.box { size = { 0.23, 0.012, 0.42 }, on = { -0.115, 0, 0 }, color = "#e8c08a" } })
the.table_gate_r = room:add(node { name = "TableGateR", at = TABLE + vec(0, 0.466, 0),
    shape.box { size = { 0.23, 0.012, 0.42 }, on = { 0.115, 0, 0 }, color = "#e8c08a" } })
-- The four donuts, each with a strawberry at its front, which turn as dials.
the.donuts = {}
for i = 1, 4 do
    local at = TABLE + vec(({ -0.33, -0.11, 0.11, 0.33 })[i], 0.46, ({ -0.36, -0.42, -0.42, -0.36 })[i])
    the.donuts[i] = room:add(node { name = "r116_donut" .. i, at = at,
        shape.torus { radius = 0.055, thickness = 0.04, at = { 0, 0.026, 0 }, color = "#f2a7c3" },
        shape.torus { radius = 0.055, thickness = 0.044, at = { 0, 0.018, 0 }, color = "#c98e5a" },
        shape.sphere { radius = 0.018, at = { 0, 0.052, -0.055 }, color = "#e0283c" } })
end
local donut_lock = lock.dials { class = "UnitShikakeDial4", parts = the.donuts, positions = 8,
    answer = art.donut_turns, needs = event.donut_clue_seen, sets = event.globe_risen, next = 202,
    fields = { Type = "y", m_KaitenKakudo = { 0, 45, 90, 135, 180, 225, 270, 315 } } }
local table_view = camera { at = TABLE + vec(0, 1.55, -1.1), look = TABLE + vec(0, 0.45, -0.25), fov = 60 }

-- The globe on its stand, which rises out of the table. Its weather and its snowmen are the code's.
local stand = room:add(node { name = "IdoDai", at = TABLE + vec(0, -0.05, 0),
    shape.cylinder { radius = 0.17, height = 0.12, on = { 0, -0.12, 0 }, color = "#7a4a2a", bevel = 0.02 },
    shape.sphere { radius = 0.2, at = { 0, 0.275, 0 }, color = "#e8f4ff", alpha = 0.28, gloss = 1 },
    shape.cylinder { radius = 0.15, height = 0.03, on = { 0, 0.1, 0 }, color = "#ffffff" } })
local globe_button = stand:add(node { name = "SnowGlobeButton", at = { 0, -0.06, -0.165 },
    shape.cylinder { radius = 0.03, height = 0.02, rot = { 90, 0, 0 }, color = "#e0283c", gloss = 0.6 } })
-- Three lamps over the button, one for each weather it steps through, so that a third press is worth trying: the lit
-- one is the weather that shows.
local weather_lamps = {}
for i = 1, 3 do
    local x = (i - 2) * 0.045
    local at = { x, -0.014, -math.sqrt(0.17 ^ 2 - x ^ 2) - 0.002 }
    stand:add(shape.sphere { radius = 0.011, at = at, color = "#b8c4d0" })
    weather_lamps[i] = stand:add(node { name = "WeatherLamp" .. i, at = at, active = i == 1,
        shape.sphere { radius = 0.013, color = "#ffe27a", glow = 0.9 } })
end
the.globe = stand
the.globe_button = globe_button
local function snowman(name, extra)
    return stand:add(node { name = name, at = { 0.06, 0.13, -0.03 }, color = "#ffffff",
        shape.sphere { radius = 0.045, at = { 0, 0.04, 0 } }, shape.sphere { radius = 0.032, at = { 0, 0.105, 0 } },
        shape.cone { radius = 0.006, height = 0.02, at = { 0, 0.105, -0.035 }, rot = { -90, 0, 0 }, color = "#f08a30" },
        extra })
end
-- Clear weather: four buttons down its front, in the order of the first gift's lock.
local sunny_buttons = {}
for i, tint in ipairs(art.sunny_answer) do
    sunny_buttons[i] = shape.sphere { radius = 0.008, at = { 0, 0.075 - i * 0.018, -0.043 + i * 0.002 },
        color = symbol.color(tint) }
end
the.sunny_snowman = snowman("YukidarumaHare", sunny_buttons)
-- Snow: a shovel whose blade carries the arrows of the second gift's lock.
local arrows = svg { size = { 250, 60 }, svg.rect { width = 250, height = 60, fill = "#f2d23c" } }
local arrow_marks = {}
for i = 1, #art.snowy_answer do
    local left = art.snowy_answer:sub(i, i) == "L"
    arrow_marks[i] = art.text(25 + (i - 1) * 50, 46, 44, left and "←" or "→", "#3b2f2a")
end
arrows = svg { size = { 250, 60 }, svg.rect { width = 250, height = 60, fill = "#f2d23c" }, arrow_marks }
the.snowy_snowman = snowman("YukidarumaYuki", { shape.cylinder { radius = 0.003, from = { 0.05, 0.0, -0.02 },
    to = { 0.05, 0.12, -0.02 }, color = "#7a4a2a" },
    shape.decal { picture = arrows, size = { 0.1, 0.024 }, at = { 0.0, 0.005, -0.05 } } })
-- Blizzard: a muffler striped in the order of the third.
local stripes = {}
for i, tint in ipairs(art.stormy_answer) do
    stripes[i] = svg.rect { x = (i - 1) * 40, width = 40, height = 40, fill = tostring(symbol.color(tint)) }
end
the.stormy_snowman = snowman("YukidarumaFubuki", {
    shape.torus { radius = 0.03, thickness = 0.012, at = { 0, 0.078, 0 }, rot = { 90, 0, 0 }, color = "#ffffff" },
    shape.decal { picture = svg { size = { 200, 40 }, stripes }, size = { 0.07, 0.014 }, at = { 0, 0.078, -0.043 } } })

local snowglobe_node = room.mechanisms:add(node { name = "ShikakeSnowGlobe", C.R116ShikakeSnowGlobe {
    m_YukidarumaHareObj = the.sunny_snowman, m_YukidarumaYukiObj = the.snowy_snowman,
    m_YukidarumaFubukiObj = the.stormy_snowman, m_WeatherLampObj = weather_lamps,
    m_EffSnowGlobeSnowPrefab = the.snow("GlobeSnow", { 0.3, 0.3, 0.05 }, 25, { 0.02, 0.05 }),
    m_EffSnowGlobeStormPrefab = the.snow("GlobeStorm", { 0.3, 0.3, 0.05 }, 90, { 0.15, 0.3 }, 45),
    m_EffSnowPrefab = the.snow("OutsideSnow", { 8, 8, 0.5 }, 60, { 0.5, 0.8 }),
    m_EffSnowStormPrefab = the.snow("OutsideStorm", { 10, 8, 0.5 }, 220, { 2, 3 }, 40),
    m_EffSnowGlobeRingLoopPrefab = node { name = "GlobeRing", effects.sparkle { loop = true, scale = 2 },
        effects.glow { loop = true, scale = 0.8, color = "#bfe8ff80" } } } })
the.donut_mechanism = room.mechanisms:add(node { name = "ShikakeDonuts", C.R116ShikakeDonuts { m_DonutsObj = the.donuts,
    m_TableGateLObj = the.table_gate_l, m_TableGateRObj = the.table_gate_r, m_IdoDaiObj = stand,
    m_SnowGlobeButtonObj = globe_button } })

room:screen(201, { view = table_view, back = 200, once = { [event.globe_risen] = 203 }, donut_lock })
room:screen(202, { view = camera { at = TABLE + vec(0, 1.2, -1.7), look = TABLE + vec(0, 0.6, 0), fov = 50 },
    cinema = true, on_arrive = send(the.donut_mechanism, "DetekuruSnowDome"), leads = 203 })
the.globe_up = { [stand] = { at = TABLE + vec(0, 0.575, 0) } }
-- The whole globe, with its button above Back.
local globe_view = camera { at = TABLE + vec(0, 0.86, -1.0), look = TABLE + vec(0, 0.72, 0), fov = 50 }
room:screen(203, { pose = the.globe_up, view = table_view, back = 200, spot.go(stand, 205) })
-- Where the pink mouse stands on the globe's snow, as small as a fingertip.
the.globe_mouse_at = region { on = stand, at = { -0.031, 0.158, 0.018 }, size = { 0.045, 0.04, 0.045 } }
room:screen(205, { pose = the.globe_up, view = globe_view, back = 200,
    spot.tap(globe_button, "OnSnowGlobeButton", { component = C.R116ShikakeSnowGlobeScreen {}, pad = 20,
        name = "GlobeButton" }),
    spot.send(region { on = stand, at = { 0.06, 0.2, -0.03 }, size = { 0.14, 0.16, 0.14 } },
        send(snowglobe_node, "MoveYukidarumaScreen"), { name = "Snowman", leads = 110 }),
    spot.go(the.globe_mouse_at, 206, { before = event.in_globe, name = "GlobeMouse" }) })
-- The little pink mouse on the globe's snow, seen close.
room:screen(206, { pose = the.globe_up, view = camera { at = { 4.57, 0.765, 3.41 }, look = { 4.639, 0.73, 3.518 },
    fov = 40 }, back = 205 })
local snowman_view = camera { at = TABLE + vec(0.06, 0.84, -0.5), look = TABLE + vec(0.06, 0.76, -0.03), fov = 38 }
room:screen(110, { pose = the.globe_up, view = snowman_view, back = 205, sees = event.sunny_snowman_seen })
room:screen(111, { pose = the.globe_up, view = snowman_view, back = 205, sees = event.snowy_snowman_seen })
room:screen(112, { pose = the.globe_up, view = snowman_view, back = 205, sees = event.stormy_snowman_seen,
    on_arrive = "KoottaNezumi" })

-- The gifts, to the right of the table. Each snowman reads whole from the globe, so a gift takes its code however
-- it was read, and its opening counts as its snowman seen, so that no hint asks for it afterwards.
local sunny_box, sunny_lid = gift("SunnyGift", { 5.55, 0, 4.35 }, { 0.5, 0.4, 0.45 }, "#d9423a", "#f2d23c")
local snowy_box, snowy_lid = gift("SnowyGift", { 6.05, 0, 4.4 }, { 0.45, 0.36, 0.4 }, "#3f9a55", "#fbf1dc")
local stormy_box, stormy_lid = gift("StormyGift", { 6.55, 0, 4.35 }, { 0.45, 0.42, 0.45 }, "#3b6fc4", "#f6f0ff")
the.sunny_lid = room:door(sunny_lid, { turn = { 100, 0, 0 }, open_once = event.sunny_box_open })
the.snowy_lid = room:door(snowy_lid, { turn = { 100, 0, 0 }, open_once = event.snowy_box_open })
the.stormy_lid = room:door(stormy_lid, { turn = { 100, 0, 0 }, open_once = event.stormy_box_open })
-- Each panel lies face up in its box, so that its picture shows when the lid opens.
local panel1 = sunny_box:add(room:copy(item.panel1, { name = "Panel1", at = { 0, 0.415, 0 }, rot = { 90, 0, 0 } }))
local panel2 = snowy_box:add(room:copy(item.panel2, { name = "Panel2", at = { 0, 0.375, 0 }, rot = { 90, 0, 0 } }))
local panel3 = stormy_box:add(room:copy(item.panel3, { name = "Panel3", at = { 0, 0.435, 0 }, rot = { 90, 0, 0 } }))
room:add(group { at = { 7.2, 0, 4.6 }, scale = 0.8, shape.cylinder { radius = 0.06, height = 0.3, on = { 0, 0, 0 },
    color = "#7a4a2a" },
    shape.cone { radius = 0.55, height = 0.9, on = { 0, 0.3, 0 }, color = "#2f7a4a" },
    shape.cone { radius = 0.42, height = 0.8, on = { 0, 0.8, 0 }, color = "#3a8a55" },
    shape.extrude { outline = outline.star(5, 0.1, 0.045), depth = 0.03, at = { 0, 1.68, 0 }, color = "#f2d23c",
        glow = 0.6 } })

local sunny_lock = lock.sequence { on = sunny_box, at = { 0, 0.2, -0.23 }, width = 0.4, keys = art.sunny_keys,
    answer = art.sunny_answer, sets = event.sunny_box_open, next = 151 }
room:screen(150, { view = sunny_lock.view, back = 200, once = { [event.sunny_box_open] = 151 }, sunny_lock })
room:screen(151, { view = facing(sunny_box, { pitch = 50, margin = 0.15 }), pose = the.sunny_lid.opened, back = 200,
    sees = event.sunny_snowman_seen, on_arrive = the.sunny_lid.open,
    spot.take(panel1, item.panel1, { sets = event.panel1_taken, pad = 30 }) })
local snowy_lock = lock.left_right { on = snowy_box, at = { 0, 0.18, -0.205 }, width = 0.36,
    answer = art.snowy_answer, sets = event.snowy_box_open, next = 156 }
room:screen(155, { view = snowy_lock.view, back = 200, once = { [event.snowy_box_open] = 156 }, snowy_lock })
room:screen(156, { view = facing(snowy_box, { pitch = 38, margin = 0.15 }), pose = the.snowy_lid.opened, back = 200,
    sees = event.snowy_snowman_seen, on_arrive = the.snowy_lid.open,
    spot.take(panel2, item.panel2, { sets = event.panel2_taken, pad = 30 }) })
local stormy_lock = lock.sequence { on = stormy_box, at = { 0, 0.21, -0.23 }, width = 0.4, keys = art.stormy_keys,
    answer = art.stormy_answer, sets = event.stormy_box_open, next = 162 }
room:screen(161, { view = stormy_lock.view, back = 200, once = { [event.stormy_box_open] = 162 }, stormy_lock })
room:screen(162, { view = facing(stormy_box, { pitch = 50, margin = 0.15 }), pose = the.stormy_lid.opened,
    back = 200, sees = event.stormy_snowman_seen, on_arrive = the.stormy_lid.open,
    spot.take(panel3, item.panel3, { sets = event.panel3_taken, pad = 30 }) })

-- The glass-fronted shelf, left of the table, with the picture of its buttons above it.
local SHELF = vec(3.3, 0, 4.72)
room:add(group { at = SHELF, color = WOOD, parts.carcass(1.0, 1.1, 0.5, 0, WOOD, 2),
    shape.box { size = { 1.06, 0.05, 0.54 }, on = { 0, 1.1, 0 }, color = DARK } })
-- A knob shows how often it has been pressed as dots on its face, drawn as the picture above the shelf draws them.
local function knob_dots(count)
    local dots = {}
    for flake = 1, count do
        dots[flake] = svg.circle { cx = 50 + (flake - (count + 1) / 2) * 26, cy = 50, r = 11, fill = "#2c6fb8" }
    end
    return svg { size = { 100, 100 }, dots }
end
local function glass_door(side)
    local door = node { name = side < 0 and "GlassDoorL" or "GlassDoorR", at = { side * 0.48, 0.08, -0.26 },
        shape.box { size = { 0.46, 0.94, 0.02 }, on = { -side * 0.23, 0, 0 }, color = "#d6ecf6", alpha = 0.6 } }
    local buttons = {}
    for i = 1, 6 do
        -- Numbered from the left on both doors, row by row, as in the picture.
        local column = (i - 1) % 2
        local x = side < 0 and 0.12 + column * 0.22 or -0.34 + column * 0.22
        local y = 0.82 - ((i - 1) // 2) * 0.18
        local counts = {}
        for count = 1, 3 do
            counts[count] = node { name = "Count" .. count, active = false,
                shape.decal { picture = knob_dots(count), size = 0.07, at = { 0, 0, -0.0095 } } }
        end
        buttons[i] = door:add(node { name = ("Button%s%d"):format(side < 0 and "L" or "R", i), at = { x, y, -0.015 },
            shape.cylinder { radius = 0.045, height = 0.015, rot = { 90, 0, 0 }, color = "#7d9cc0" },
            shape.cylinder { radius = 0.038, height = 0.018, rot = { 90, 0, 0 }, color = "#ffffff" }, counts })
    end
    return door, buttons
end
local shelf_body = room:add(group { name = "Shelf", at = SHELF })
-- Seen from the room, the left door is at -x.
local door_l, buttons_l = glass_door(-1)
local door_r, buttons_r = glass_door(1)
shelf_body:add(door_l, door_r)
the.shelf_door_l = room:door(door_l, { turn = { 0, 100, 0 }, open_once = event.shelf_open,
    second = { door_r, { 0, -100, 0 } } })
local panel4 = shelf_body:add(room:copy(item.panel4, { name = "Panel4", at = { 0, 0.62, 0 }, rot = { 0, 0, 0 } }))
local shelf_picture = room:add(node { name = "ShelfPicture", at = SHELF + vec(0, 1.75, 0.27),
    props.painting { picture = art.shelf_clue, size = { 0.62, 0.48 }, mat = 0.03 } })
local all_buttons = {}
for i = 1, 6 do all_buttons[i], all_buttons[6 + i] = buttons_l[i], buttons_r[i] end
-- Its OK sits between the picture and the shelf, clear of the knobs.
local shelf_lock = lock.stepper { class = "R116ShikakeTanaGlassButtonScreen", parts = all_buttons, ok = { 0, 168 },
    answer = art.shelf_counts, needs = event.shelf_clue_seen, sets = event.shelf_open, next = 166 }
room:screen(165, { view = camera { at = SHELF + vec(0, 1.25, -2.3), look = SHELF + vec(0, 0.98, 0), fov = 50 },
    back = 200, sees = event.shelf_clue_seen, once = { [event.shelf_open] = 166 }, shelf_lock })
room:screen(167, { view = facing(shelf_picture, { margin = 0.05, safe = PHOTO_AREA }), back = 200,
    sees = event.shelf_clue_seen })
room:screen(166, { view = camera { at = SHELF + vec(0, 1.1, -1.4), look = SHELF + vec(0, 0.5, 0), fov = 50 },
    pose = the.shelf_door_l.opened, back = 200, on_arrive = the.shelf_door_l.open,
    spot.take(panel4, item.panel4, { sets = event.panel4_taken, pad = 30 }) })

-- The snowman board on the wall above the shelf's left: four empty places for the panels.
local BOARD = vec(2.35, 1.45, 4.97)
-- Its face, and the panels set into it, look into the room (-z); seen from there, panel 1 is top left.
local board = room:add(group { name = "SnowmanBoard", at = BOARD,
    shape.box { size = { 0.62, 0.62, 0.03 }, color = DARK },
    shape.box { size = { 0.56, 0.56, 0.01 }, at = { 0, 0, -0.02 }, color = "#cfe2f2" } })
local placed = {}
for i = 1, 4 do
    local x, y = ((i - 1) % 2 - 0.5) * 0.27, (0.5 - (i - 1) // 2) * 0.27
    board:add(shape.box { size = { 0.24, 0.24, 0.005 }, at = { x, y, -0.027 }, color = "#b8cce0" })
    board:add(shape.decal { picture = the.panel_outlines[i], size = 0.23, at = { x, y, -0.0296 } })
    placed[i] = board:add(node { name = "BoardPanel" .. i, at = { x, y, -0.03 }, active = false,
        shape.decal { picture = the.panel_pictures[i], size = 0.23, at = { 0, 0, 0 } } })
end
room.mechanisms:add(node { name = "ShikakeYukidarumaPanel", C.R116ShikakeYukidarumaPanel {
    m_YukidarumaPanelObj = placed } })
room:screen(124, { view = facing(board, { margin = 0.08 }), back = 200, once = { [event.board_complete] = 127 },
    spot.tap(board, "OnLeafButton", { component = C.R116ShikakeYukidarumaPanelScreen {}, name = "Board",
        leads = { { 126, when = happened(event.board_complete) } } }) })
room:screen(126, { pose = the.globe_up, view = camera { at = TABLE + vec(-0.6, 1.6, -2.2), look = TABLE + vec(0, 0.8,
    0), fov = 52 },
    cinema = true, on_arrive = send(snowglobe_node, "HikaruSnowGlobe"), leads = 127 })
room:screen(127, { pose = the.globe_up, view = globe_view, back = 200,
    spot.go(region { on = stand, at = { 0, 0.275, 0 }, size = { 0.4, 0.4, 0.4 } }, 128, { before = event.in_globe,
        name = "IntoGlobe" }) })
room:screen(128, { pose = the.globe_up, view = camera { at = TABLE + vec(0, 0.95, -0.35), look = TABLE + vec(0, 0.8,
    0), fov = 40 },
    cinema = true, on_arrive = "MoveSnowGlobe", leads = 500 })

------------------------------------------------------------------------------------------------------------------------
-- West: the window seat with the blue mouse, the juice glasses, the bear cake and the exit door.
local window_seat = room:add(node { name = "WindowSeat", at = { -10.1, 0, 0 }, group { color = "#7d9cc0",
    shape.box { size = { 0.75, 0.98, 2.4 }, on = { 0, 0, -0.2 } },
    shape.box { size = { 0.8, 0.06, 2.45 }, on = { 0, 0.98, -0.2 }, color = CREAM } } })
local cushion = window_seat:add(node { name = "SeatCushion", at = { 0.05, 1.04, 0.26 },
    shape.box { size = { 0.6, 0.1, 0.6 }, on = { 0, 0, 0 }, bevel = 0.04, color = "#f2b6c6" } })
-- The mouse sits on the cushion at the seat's south end.
the.mouse_seat = region { on = room.scene, at = { -9.6, 1.3, 0.3 }, size = { 0.6, 0.6, 0.9 } }
room:screen(320, { view = camera { at = { -8.1, 1.6, 0.3 }, look = { -9.6, 1.2, 0.3 }, fov = 48 }, back = 300,
    spot.tap(the.mouse_seat, "OnNezumiButton", { component = C.R116ShikakeNezumiBlueButton {}, name = "BlueMouse" }) })

-- The juice glasses, and the chalk menu that draws their heights.
local JUICE = vec(-8.4, 0, 1.45)
room:add(group { at = JUICE, color = WOOD, shape.box { size = { 0.5, 0.05, 0.9 }, on = { 0, 0.75, 0 } },
    times(4, function(i) return shape.cylinder { radius = 0.025, height = 0.75,
        on = { (i % 2 - 0.5) * 0.4, 0, ((i - 1) // 2 - 0.5) * 0.8 } } end) })
local juice_root = room.mechanisms:add(node { name = "ShikakeJuice" })
local levels_group = juice_root:add(node { name = "r116_juice" })
local glasses, levels, all_levels = {}, {}, {}
local empty_glasses = room:add(node { name = "EmptyGlasses", C.Rattle { m_SoundName = "PlayOpenTableGalssSound",
    m_Move = { 0, 0.008, 0 } } })
for g = 1, 4 do
    local z = JUICE.z + (g - 2.5) * 0.2
    empty_glasses:add(group { at = { JUICE.x, 0.8, z }, shape.lathe { profile = { { 0.045, 0 }, { 0.055, 0.2 } },
        color = "#eaf6ff", alpha = 0.35, gloss = 1 } })
    glasses[g] = levels_group:add(node { name = "r116_juice" .. g })
    for h = 1, 4 do
        local level = glasses[g]:add(node { name = ("r116_juice%d_%d"):format(g, h), active = false,
            at = { JUICE.x, 0.8, z }, shape.cylinder { radius = 0.045 + h * 0.002, height = h * 0.045,
                on = { 0, 0.005, 0 }, color = "#f59a2e", alpha = 0.9 } })
        all_levels[#all_levels + 1] = level
    end
    levels[g] = glasses[g]
end
juice_root:add(C.R116ShikakeJuice { m_JuiceObj = all_levels })
the.juice_levels = all_levels
local juice_menu = room:add(node { name = "JuiceMenu", at = { -10.48, 1.55, JUICE.z }, rot = { 0, -90, 0 },
    props.painting { picture = art.juice_clue, size = { 0.6, 0.33 }, mat = 0.02 } })
the.juice_menu = juice_menu
the.glasses = region { on = room.scene, at = JUICE + vec(0, 0.92, 0), size = { 0.2, 0.3, 0.85 } }
local glass_areas = {}
for g = 1, 4 do
    glass_areas[g] = region { on = room.scene, at = { JUICE.x, 0.9, JUICE.z + (g - 2.5) * 0.2 }, size = { 0.15, 0.25,
        0.15 } }
end
local juice_view = camera { at = JUICE + vec(1.75, 1.3, 0), look = JUICE + vec(-0.6, 1.0, 0), fov = 50 }
room:screen(330, { view = juice_view, back = 300, once = { [event.juice_opened] = 331 },
    -- Empty until there is juice to pour: they clink together, and the capped bottle in hand shows itself close up.
    spot.tap(the.glasses, "OnGlasses", { name = "Glasses",
        component = C.R116JuiceGlassesButton { m_GlassesPath = room:path(empty_glasses) } }) })
local juice_lock = lock.stepper { class = "R116ShikakeJuiceTakasaObj4", parts = levels, areas = glass_areas,
    answer = art.juice_answer, uses_up = item.open_juice, sets = event.juice_solved, next = 332 }
room:screen(331, { view = juice_view, back = 300, once = { [event.juice_solved] = 332 }, juice_lock })
room:screen(332, { view = camera { at = { -7.0, 1.55, 0.8 }, look = { -9.3, 1.05, 0.0 }, fov = 54 }, back = 300,
    on_arrive = "StartWalkBlue", leads = 333, cinema = true })
the.memo_at = region { on = room.scene, at = { -9.0, 1.3, -0.7 }, size = { 0.4, 0.5, 0.4 } }
room:screen(333, { view = camera { at = { -7.8, 1.55, -0.6 }, look = { -9.04, 1.25, -0.6 }, fov = 46 }, back = 300,
    spot.take(the.memo_at, item.memo, { sets = event.memo_taken, hide = false,
        send = "WatashitaMemo", name = "Memo" }) })

-- The bear cake, on a stand whose drawer holds the last key.
local CAKE = vec(-8.3, 0, -1.5)
room:add(group { at = CAKE, color = WOOD, shape.box { size = { 0.7, 0.7, 0.5 }, on = { 0, 0, 0 } } })
local cake_drawer = room:add(parts.drawer { name = "CakeDrawer", size = { 0.5, 0.14, 0.4 }, color = "#c98e5a",
    lining = "#f6e6cc" }:set { at = CAKE + vec(0, 0.5, -0.05) })
the.cake_drawer = room:drawer(cake_drawer, { move = { 0, 0, -0.3 }, open_once = event.bear_cake_open })
-- The drawer's inside begins at its back: the key lies in its middle, where the opened drawer shows it.
local last_key = cake_drawer.inside:add(room:copy(item.last_key, { name = "LastKey", at = { 0, 0.02, -0.08 },
    rot = { 90, 0, 90 } }))
local cake = room:add(group { at = CAKE + vec(0, 0.7, 0), color = "#f6e0c0",
    shape.cylinder { radius = 0.2, height = 0.16, on = { 0, 0, 0 } },
    shape.sphere { radius = 0.12, at = { 0, 0.24, 0 }, color = "#c88a5a" },
    shape.sphere { radius = 0.045, at = { -0.09, 0.34, 0 }, color = "#c88a5a" },
    shape.sphere { radius = 0.045, at = { 0.09, 0.34, 0 }, color = "#c88a5a" },
    -- The bear's face, toward the room, over the decorations.
    shape.sphere { radius = 0.034, at = { 0, 0.265, -0.098 }, color = "#f6e0c0" },
    shape.sphere { radius = 0.012, at = { 0, 0.28, -0.13 }, color = "#2a2026" },
    both(function(side) return shape.sphere { radius = 0.012, at = { side * 0.042, 0.315, -0.095 },
        color = "#2a2026" } end) })
local decorations = {}
for i = 1, 5 do
    local angle = math.rad(-60 + (i - 1) * 30)
    decorations[i] = cake:add(node { name = "CakeDecoration" .. i,
        at = { 0.175 * math.sin(angle), 0.17, -0.175 * math.cos(angle) },
        shape.decal { picture = art.cake_icons[i], size = 0.08, at = { 0, 0.035, 0 }, rot = { -30, 0, 0 } } })
end
the.cake = cake
the.board = board
the.juice_lock = juice_lock
-- A decoration lights up in its own colours, as the list draws it; the dark ones are only dimmed.
local cake_lock = lock.order { parts = decorations, count = 5, answer = art.cake_answer,
    fields = { m_OffColor = "#8c8c8c", m_OnColor = "#ffffff" }, sets = event.bear_cake_open, next = 341 }
room:screen(340, { view = camera { at = CAKE + vec(0, 1.35, -0.75), look = CAKE + vec(0, 0.85, 0), fov = 46 },
    back = 300, once = { [event.bear_cake_open] = 341 }, cake_lock })
room:screen(341, { view = camera { at = CAKE + vec(0, 1.5, -0.62), look = CAKE + vec(0, 0.5, -0.32), fov = 46 },
    pose = the.cake_drawer.opened, back = 300, on_arrive = the.cake_drawer.open,
    spot.take(last_key, item.last_key, { sets = event.last_key_taken, pad = 30 }) })

-- The exit, in the west wall.
local exit_leaf = room:add(node { name = "ExitDoor", at = { -10.44, 0, 2.2 },
    shape.box { size = { 0.06, 2.1, 1.0 }, on = { 0, 0, 0.5 }, color = "#c8604d" },
    shape.box { size = { 0.02, 0.8, 0.7 }, at = { 0.035, 1.5, 0.5 }, color = "#d9775f" },
    shape.box { size = { 0.02, 0.7, 0.7 }, at = { 0.035, 0.5, 0.5 }, color = "#d9775f" },
    shape.box { size = { 0.03, 0.18, 0.08 }, at = { 0.05, 1.0, 0.85 }, color = "#e2b340" },
    shape.sphere { radius = 0.035, at = { 0.08, 1.12, 0.85 }, color = "#e2b340" },
    -- The keyhole under the handle, which the last key fits.
    shape.cylinder { radius = 0.016, from = { 0.064, 0.99, 0.85 }, to = { 0.068, 0.99, 0.85 }, color = "#2a2026" },
    shape.box { size = { 0.004, 0.045, 0.014 }, at = { 0.066, 0.965, 0.85 }, color = "#2a2026" } })
room:add(group { at = { -10.47, 0, 2.7 }, color = CREAM,
    shape.box { size = { 0.08, 0.12, 1.24 }, on = { 0, 2.1, 0 } },
    shape.box { size = { 0.08, 2.1, 0.08 }, on = { 0, 0, -0.56 } }, shape.box { size = { 0.08, 2.1, 0.08 },
        on = { 0, 0, 0.56 } } })
the.exit_leaf = exit_leaf
room:bind { m_DoorObj = exit_leaf, m_KageDanroObj = dark, m_HintDonutsObj = donut_clue }
local door_view = camera { at = { -8.0, 1.5, 2.7 }, look = { -10.5, 1.1, 2.7 }, fov = 50 }
room:screen(306, { view = door_view, back = 300, once = { [event.door_unlocked] = 308 },
    spot.unlock(exit_leaf, item.last_key, { sets = event.door_unlocked, next = 309, name = "ExitDoor" }),
 })
-- A room left between the key and the clear screen: the door opens again, and the ending plays.
room:screen(308, { view = door_view, back = 300,
    spot.send(exit_leaf, "OpenDoor", { name = "OpenExit", leads = 307 }) })
room:screen(309, { view = door_view, cinema = true, on_arrive = "OpenDoor", leads = 307 })
room:screen(307, { view = door_view, cinema = true })

------------------------------------------------------------------------------------------------------------------------
-- The hall's three views.
-- The log pictures read whole from here, so this view counts as seeing each of them.
room:screen(100, { view = camera { at = { 5.9, 1.6, 0.35 }, look = { 10.7, 1.3, 0.35 }, fov = 66 }, left = 300,
    right = 200, on_arrive = "MiruLogPictures",
    spot.go(wood_box, 130, { once = { [event.wood_box_open] = 131 } }),
    spot.go(the.fireplace, 140, { once = { [event.fire_lit] = 141 } }),
    spot.go(donut_clue, 142, { after = event.fire_lit }),
    table.unpack(times(5, function(i) return spot.go(the.log_frames[i], 170 + i) end)) })
room:screen(200, { view = camera { at = { 4.5, 1.75, -1.5 }, look = { 4.5, 0.95, 5 }, fov = 70 }, left = 100,
    right = 300,
    spot.go(the.donuts, 201, { once = { [event.globe_risen] = 203 } }),
    spot.go(stand, 205, { after = event.globe_risen, once = { [event.board_complete] = 127 } }),
    spot.go(sunny_box, 150, { once = { [event.sunny_box_open] = 151 } }),
    spot.go(snowy_box, 155, { once = { [event.snowy_box_open] = 156 } }),
    spot.go(stormy_box, 161, { once = { [event.stormy_box_open] = 162 } }),
    spot.go(shelf_body, 165, { once = { [event.shelf_open] = 166 } }),
    spot.go(shelf_picture, 167),
    spot.go(board, 124),
    spot.noise(the.hall_clock, "click"), spot.noise(the.hall_wreath, "rustle") })
room:screen(300, { view = camera { at = { -1.8, 1.7, 0.35 }, look = { -10.5, 1.0, 0.35 }, fov = 70 }, left = 200,
    right = 100,
    spot.go(the.mouse_seat, 320, { after = event.back_in_room }),
    -- Until the blue mouse sits there, the seat and its cushion are only soft to the touch.
    spot.stuck(window_seat, { before = event.back_in_room, shake = cushion, swell = 0.08,
        sound = "PlayTakeBookSound" }),
    spot.go(the.memo_at, 333, { after = event.juice_solved, before = event.memo_taken }),
    spot.go(the.glasses, 330, { once = { { [event.juice_opened] = 331 }, { [event.juice_solved] = 332 } } }),
    spot.go(juice_menu, 330),
    spot.go(cake, 340, { once = { [event.bear_cake_open] = 341 } }),
    spot.go(exit_leaf, 306) })
