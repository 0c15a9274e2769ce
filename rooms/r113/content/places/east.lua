-- The east wall: the teddy bear with its honey pot, the honeycomb shelf where the bees settle, the stand of four
-- hourglasses and the cake cabinet.
local _ENV = require "kit.room.words"

local art = the.art
local INK, WOOD, DARK = art.INK, "#c48f55", "#7c4e2c"
local U = the.UNIT
local EAST = the.EAST

local function metres(code) return vec(code) * U + vec(0, the.LIFT, 0) end

-- The teddy bear's table in the corner, with the honey pot that the code opens: its lid slides up and back, and the
-- bee key rises in it. Both are modelled in metres in parts that the code moves in its own units.
local LID_SHUT = vec(12.12187, 2.95, -3.95)
local KEY_DOWN_Y = 2.45
local pot_at = metres(LID_SHUT)
the.house:add(group { at = { pot_at.x + 0.12, 0, pot_at.z + 0.05 }, furniture.table { size = { 0.62, 0.72, 0.46 },
    color = "#9fd4e6" } })
the.house:add(group { at = { pot_at.x, 0.72, pot_at.z },
    shape.lathe { profile = { { 0, 0 }, { 0.06, 0.004 }, { 0.072, 0.05 }, { 0.066, 0.1 }, { 0.05, 0.13 },
        { 0.045, 0.13 } }, color = art.HONEY, gloss = 0.6, smooth = true },
    shape.text { text = "HONEY", height = 0.018, bold = true, color = DARK, at = { 0, 0.065, -0.072 } } })
local teddy = room.mechanisms:add(node { name = "ShikakeKumaNuigurumi" })
local lid = teddy:add(node { name = "PotFuta", at = LID_SHUT, group { scale = 1 / U,
    shape.cylinder { radius = 0.056, height = 0.014, on = { 0, 0, 0 }, color = "#e29a24" },
    shape.sphere { radius = 0.016, at = { 0, 0.02, 0 }, color = "#e29a24" } } })
the.bee_key = teddy:add(node { name = "GetItemBeeKey", at = { LID_SHUT.x, KEY_DOWN_Y, LID_SHUT.z },
    group { scale = 0.6 / U, room:copy(item.bee_key, { name = "BeeKeyModel" }) } })
teddy:add(C.R113ShikakeKumaNuigurumi { m_PotFutaObj = lid, m_GetItemBeeKeyObj = the.bee_key })
the.pot_lid = lid

-- The bear sits beside the pot, facing the room, a heart in the paw on the left and a star in the one on the right.
local bear = the.house:add(node { name = "Teddy", at = { pot_at.x + 0.24, 0.72, pot_at.z + 0.02 }, rot = { 0, 90, 0 },
    color = "#c08a52", detail = 0.7,
    shape.ellipsoid { size = { 0.2, 0.24, 0.17 }, on = { 0, 0, 0 } },
    shape.ellipsoid { size = { 0.12, 0.15, 0.05 }, at = { 0, 0.1, -0.07 }, color = "#f1d6a8" },
    shape.sphere { radius = 0.085, at = { 0, 0.3, 0 } },
    shape.ellipsoid { size = { 0.075, 0.06, 0.06 }, at = { 0, 0.285, -0.07 }, color = "#f1d6a8" },
    shape.sphere { radius = 0.012, at = { 0, 0.296, -0.1 }, color = "#2c1d14" },
    both(function(side) return {
        shape.sphere { radius = 0.032, at = { side * 0.065, 0.37, 0 } },
        shape.sphere { radius = 0.01, at = { side * 0.032, 0.322, -0.075 }, color = "#2c1d14", gloss = 1 },
        shape.capsule { radius = 0.038, from = { side * 0.05, 0.03, -0.04 }, to = { side * 0.1, 0.03, -0.13 } },
    } end) })
local function paw(side, symbol, tint)
    return bear:add(node { name = side < 0 and "PawL" or "PawR", at = { side * 0.11, 0.16, -0.05 },
        shape.capsule { radius = 0.034, from = { 0, 0.04, 0.03 }, to = { side * 0.02, -0.02, -0.03 },
            color = "#c08a52" },
        group { at = { side * 0.02, -0.005, -0.07 }, lock.symbol.shape(symbol, { size = 0.07, color = tint }) } })
end
-- The bear faces the room, so its own -x is on the player's left.
the.paws = { paw(-1, art.teddy_keys[1], "red"), paw(1, art.teddy_keys[2], "orange") }
the.teddy = bear
local teddy_picture = the.house:add(group { at = { EAST - 0.01, 1.3, pot_at.z + 0.06 }, rot = { 0, 90, 0 },
    props.painting { size = { 0.5, 0.2 }, picture = art.teddy_picture, color = "#a9713c", mat = 0.02 } })
the.teddy_picture = teddy_picture

local teddy_lock = lock.left_right { class = "R113ShikakeKumaNuigurumiScreen", parts = the.paws,
    keys = art.teddy_keys, answer = art.teddy_answer, sets = event.teddy_solved, next = 231, dots = { -30, -240 },
    ok = { 205, -335 } }
room:screen(230, { view = facing({ bear, teddy_picture }, { pitch = 10, margin = 0.06, fov = 50 }), back = 400,
    once = { [event.teddy_solved] = 232 }, teddy_lock,
    spot.stuck(lid, { shake = true }) })
local pot_view = facing({ bear, lid }, { pitch = 30, margin = 0.1, fov = 46 })
room:screen(231, { view = pot_view, cinema = true, on_arrive = send(teddy, "OpenFuta"), leads = 232 })
room:screen(232, { view = pot_view, back = 400, pose = { [lid] = { at = { 12.12187, 3.174, -3.738 } },
    [the.bee_key] = { at = { LID_SHUT.x, 2.948, LID_SHUT.z } } },
    spot.take(the.bee_key, item.bee_key, { sets = event.bee_key_taken, send = send(teddy, "UnDispItemKey"),
        hide = false }) })

-- The honeycomb shelf: seventeen hexagonal cubbies in rows of three and four, with honey pots in eight of them. The
-- bees settle on the pots of five, and those five cells are the lock's answer. Cells count in reading order.
local ROWS = { 3, 4, 3, 4, 3 }
local CELL, PITCH_X, PITCH_Y = 0.062, 0.124, 0.108
local SHELF_AT = vec(EAST, 1.12, 0.5)
local shelf = the.stand(room.mechanisms, "ShikakeOnOffButton", SHELF_AT, 90)
local cells = {}
do
    local row_y = (#ROWS - 1) / 2 * PITCH_Y
    for row, count in ipairs(ROWS) do
        for k = 1, count do
            cells[#cells + 1] = { (k - (count + 1) / 2) * PITCH_X, row_y - (row - 1) * PITCH_Y }
        end
    end
end
local FRONT, DEPTH = -0.13, 0.12
shelf:add(group { color = WOOD, detail = 0.5, times(#cells, function(i)
    local c = cells[i]
    return shape.extrude { outline = outline.polygon(6, CELL + 0.008), holes = { outline.polygon(6, CELL - 0.004) },
        depth = DEPTH, at = { c[1], c[2], FRONT + DEPTH / 2 }, rot = { 0, 0, 30 } }
end) })
local function backs(name, tint)
    return node { name = name, times(#cells, function(i)
        local c = cells[i]
        return node { name = name .. i, at = { c[1], c[2], -0.015 }, C.Tinted { color = tint },
            shape.extrude { outline = outline.polygon(6, CELL - 0.006), depth = 0.012, rot = { 0, 0, 30 },
                color = "#ffffff" } }
    end) }
end
local plain = shelf:add(backs("r113_honeycomb_tana_grp", "#fbe7b4"))
local pressable = shelf:add(backs("r113_honeycomb_tana_button", "#fbe7b4"))
pressable:set { active = false }
shelf:add(C.R113ShikakeOnOffButton { m_ButtonGrpObj = plain, m_ButtonObj = pressable })
the.cells = times(#cells, function(i) return pressable:find("r113_honeycomb_tana_button" .. i) end)
the.shelf = shelf
-- The pots stand at the fore of their cells; the bees settle on the pots of the answer.
local POTS = { 1, 3, 5, 7, 9, 12, 15, 16 }
for _, i in ipairs(POTS) do
    local c = cells[i]
    shelf:add(group { at = { c[1], c[2] - CELL * 0.8, FRONT + 0.03 }, detail = 0.5,
        shape.lathe { profile = { { 0, 0 }, { 0.022, 0.002 }, { 0.027, 0.02 }, { 0.024, 0.04 }, { 0.019, 0.048 } },
            color = art.HONEY, gloss = 0.6, smooth = true },
        shape.cylinder { radius = 0.021, height = 0.008, on = { 0, 0.046, 0 }, color = "#e29a24" } })
end
local ends, starts, turns = {}, {}, {}
for n, i in ipairs(art.honeycomb_lit) do
    local c = cells[i]
    local top = shelf:point { c[1], c[2] - CELL * 0.8 + 0.07, FRONT + 0.03 }
    ends[n] = the.code(top)
    starts[n] = the.code(top + vec(-1.1, 0.4, 0.1 + (n - 3) * 0.12))
    turns[n] = { -15, 90 + (n - 3) * 12, 0 }
end
room:bind { m_HoneyPotEndPos = ends, m_HoneyPotStartPos = starts, m_HoneyPotRotate = turns }

local sign = the.house:add(group { at = { EAST - 0.01, SHELF_AT.y + 0.5, SHELF_AT.z }, rot = { 0, 90, 0 },
    props.painting { size = { 0.34, 0.17 }, picture = art.honeycomb_sign, color = "#a9713c", mat = 0.015 } })
the.honeycomb_sign = sign
local shelf_view = facing({ shelf, sign }, { margin = 0.08, fov = 46 })
local honeycomb = lock.lights { class = "R113ShikakeButtonOshiColor18", parts = the.cells,
    answer = times(#cells, function(i)
        for _, lit in ipairs(art.honeycomb_lit) do
            if lit == i then return 1 end
        end
        return 0
    end), style = { "wood", off = "#fbe7b4", on = art.LIT }, needs = event.bees_on_pots,
    sets = event.honeycomb_solved, next = 621 }
-- Under the shelf, a drawer that opens with the lock on the last key.
local drawer = the.house:add(node { name = "ShelfDrawer", at = { EAST - 0.12, 0.74, SHELF_AT.z }, rot = { 0, 90, 0 },
    parts.open_box({ 0.4, 0.1, 0.2 }, "#e9a8b8", "#c97890"),
    shape.box { size = { 0.44, 0.13, 0.02 }, on = { 0, -0.015, -0.1 }, color = "#e9a8b8" },
    shape.sphere { radius = 0.016, at = { 0, 0.05, -0.115 }, color = "#fff6df" } })
the.shelf_drawer = room:drawer(drawer, { move = { -0.16, 0, 0 }, open_once = event.honeycomb_solved })
the.last_key = drawer:add(room:copy(item.last_key, { name = "LastKey", at = { 0, 0.075, -0.03 }, rot = { 60, 0, 90 } }))
the.house:add(group { at = { EAST - 0.12, 0, SHELF_AT.z }, rot = { 0, 90, 0 },
    shape.box { size = { 0.46, 0.74, 0.24 }, on = { 0, 0, 0.005 }, color = "#fff6df" } })
room:screen(620, { view = shelf_view, back = 400, once = { [event.honeycomb_solved] = 622 }, honeycomb,
    spot.stuck(drawer, { before = event.honeycomb_solved, shake = true }) })
room:screen(125, { view = shelf_view, back = 400, glide = 0.5, spot.go({ shelf, sign }, 620) })
-- The bees come across the room from the hive, and land.
room:screen(518, { view = camera { at = { 0.1, 1.45, 1.05 }, look = { EAST, 1.2, 0.45 }, fov = 58 }, cinema = true,
    on_arrive = "TomaruHoneyPot", leads = 125 })
room:opening(621, the.shelf_drawer.open, 622)
room:screen(622, { view = facing(drawer, { pitch = 55, margin = 0.2, fov = 46 }), pose = the.shelf_drawer.opened,
    back = 400, spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })

-- The hourglass stand on its shelf: four places, of which the second is empty until its hourglass is set there.
local STAND_AT = vec(EAST - 0.16, 0.72, 1.35)
the.house:add(group { at = { STAND_AT.x + 0.04, 0, STAND_AT.z }, rot = { 0, 90, 0 },
    furniture.table { size = { 0.7, 0.72, 0.32 }, color = "#e9a8b8" } })
local stand = the.stand(room.mechanisms, "ShikakeSunaDokei", STAND_AT, 90)
stand:add(group { color = WOOD, shape.box { size = { 0.56, 0.02, 0.14 }, on = { 0, 0, 0 } },
    times(4, function(i) return shape.text { text = tostring(i), height = 0.03, bold = true, color = INK,
        at = { (i - 2.5) * 0.13, 0.012, -0.072 } } end) })
local GLASS_Y = 0.12
local set_glass = stand:add(node { name = "SetItemSunaDokei", active = false })
local function glass(i, parent)
    return parent:add(node { name = "r113_sunadokei" .. i, at = { (i - 2.5) * 0.13, GLASS_Y, 0 },
        the.hourglass_model(i, { up = ("r113_sunadokei%d_sunaU"):format(i),
            down = ("r113_sunadokei%d_sunaD"):format(i) }) })
end
the.glasses = { glass(1, stand), glass(2, set_glass), glass(3, stand), glass(4, stand) }
-- The sand as it runs, in five stages, drawn where the turned hourglass stands.
local frames = times(5, function(k)
    local left = 1 - k / 6
    return stand:add(node { name = "AnimeSuna" .. k, active = false,
        shape.lathe { profile = { { 0, 0.012 + 0.06 * (1 - left) }, { 0.036 * math.sqrt(left), 0.045 },
            { 0.04 * math.sqrt(left), 0.07 }, { 0, 0.075 } }, color = "#e8c070" },
        shape.cylinder { radius = 0.003, from = { 0, 0.01, 0 }, to = { 0, -0.07, 0 }, color = "#e8c070" },
        shape.lathe { profile = { { 0, -0.075 }, { 0.046 * math.sqrt(k / 6), -0.07 },
            { 0.03 * math.sqrt(k / 6), -0.075 + 0.055 * k / 6 }, { 0, -0.075 + 0.06 * k / 6 } }, color = "#e8c070" } })
end)
stand:add(C.R113ShikakeSunaDokei { m_SunaDokeiObj = the.glasses, m_AnimeSunaObj = frames,
    m_GetItemSunaDokeiObj = the.hourglass_lying, m_SetItemSunaDokeiObj = set_glass })
the.stand_node, the.set_glass = stand, set_glass
room:screen(612, { view = facing(the.cart_drawer_node, { pitch = 45, margin = 0.2, fov = 46 }),
    pose = the.cart_drawer.opened, back = 300,
    spot.take(the.hourglass_lying, item.hourglass, { sets = event.hourglass_taken,
        send = send(stand, "UnDispGetItemSunaDokei"), hide = false }) })

-- The stand's drawer gives the second maze panel.
local stand_drawer = the.house:add(node { name = "StandDrawer", at = { STAND_AT.x + 0.01, 0.58, STAND_AT.z },
    rot = { 0, 90, 0 }, parts.open_box({ 0.4, 0.08, 0.24 }, "#f6c0cc", "#c97890"),
    shape.box { size = { 0.44, 0.105, 0.02 }, on = { 0, -0.01, -0.12 }, color = "#f6c0cc" },
    shape.sphere { radius = 0.014, at = { 0, 0.04, -0.135 }, color = "#fff6df" } })
the.stand_drawer = room:drawer(stand_drawer, { move = { -0.33, 0, 0 }, open_once = event.hourglasses_solved })
the.panel2 = stand_drawer:add(room:copy(item.panel2, { name = "Panel2", at = { 0, 0.056, -0.02 }, rot = { 90, 0, 0 },
    scale = 0.55 }))
local stand_view = facing(stand, { pitch = 10, margin = 0.16, fov = 46 })
the.glass_place = region { on = stand, at = { -0.065, GLASS_Y, 0 }, size = { 0.12, 0.22, 0.12 } }
local ok = ui.button { name = "OKButton", at = { 0, -300 }, size = { 180, 88 }, text = "OK", tap = "OnOKButton",
    active = false }
room:screen(240, { view = stand_view, back = 400, once = { [event.hourglasses_solved] = 262 },
    the.unit(C.R113ShikakeSunaDokeiMainScreen { m_OKButtonObj = ok }, {
        { the.glass_place, "OnSetSunaDokeiButton",
            "SetButton", leads = { { 245, when = happened(event.hourglass_set) } } },
        { the.glasses[1], "OnScreenButton241", "Glass1Button", leads = 241 },
        { the.glasses[3], "OnScreenButton251", "Glass3Button", leads = 251 },
        { the.glasses[4], "OnScreenButton255", "Glass4Button", leads = 255 },
    }, { ok }), spot.stuck(stand_drawer, { before = event.hourglasses_solved, shake = true }) })
-- Each hourglass has a screen of its own that turns it over, but shares the stand's view: a tap on a glass on the
-- stand turns it there, and the stand comes back once its sand has run.
for i, screen in ipairs { 241, 245, 251, 255 } do
    room:screen(screen, { view = 240, back = 240, pose = i == 2 and { [set_glass] = { active = true } } or nil,
        leads = 240,
        the.unit(C.R113ShikakeSunaDokeiScreen { m_SunaDokeiNo = i - 1, m_TurnOnArrival = true,
            m_BackScreenNo = 240 }, { { the.glasses[i], "OnSunaDokeiButton", "GlassButton" } }) })
end
room:opening(261, the.stand_drawer.open, 262)
room:screen(262, { view = facing(stand_drawer, { pitch = 55, margin = 0.25, fov = 46 }), back = 400,
    pose = the.stand_drawer.opened, spot.take(the.panel2, item.panel2, { sets = event.panel2_taken }) })

-- The cake cabinet: four stacks of coloured cakes on its card, and its heights lock; inside, the cream.
local CAB_AT = vec(EAST, 0, 2.15)
local cabinet = the.house:add(group { at = { CAB_AT.x - 0.2, 0, CAB_AT.z }, rot = { 0, 90, 0 }, color = "#fff6df",
    shape.box { size = { 0.5, 0.9, 0.02 }, on = { 0, 0, 0.18 }, color = "#f6c8d4" },
    shape.box { size = { 0.5, 0.06, 0.38 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.5, 0.02, 0.38 }, on = { 0, 0.4, 0 } },
    shape.box { size = { 0.5, 0.06, 0.38 }, on = { 0, 0.84, 0 } },
    both(function(side) return shape.box { size = { 0.02, 0.9, 0.38 }, on = { side * 0.24, 0, 0 } } end) })
local cab_door = cabinet:add(node { name = "CakeDoor", at = { -0.23, 0.06, -0.2 },
    shape.box { size = { 0.46, 0.78, 0.025 }, on = { 0.23, 0, 0 }, color = "#f08aa8", bevel = 0.008 } })
the.cake_door = room:door(cab_door, { turn = { 0, 110, 0 }, open_once = event.cake_heights_solved })
the.cream = cabinet:add(room:copy(item.cream, { name = "Cream", at = { 0, 0.42, -0.02 } }))
local cake_card = the.house:add(group { at = { EAST - 0.01, 1.35, CAB_AT.z }, rot = { 0, 90, 0 },
    props.painting { size = { 0.46, 0.27 }, picture = art.cake_card, color = "#a9713c", mat = 0.02 } })
the.cake_card, the.cake_cabinet = cake_card, cabinet
local heights = lock.heights { on = cab_door, at = { 0.23, 0.55, -0.015 }, width = 0.36, style = "wood",
    answer = art.cake_layers, colors = art.cake_colors, needs = event.cake_clue_seen,
    sets = event.cake_heights_solved, next = 211 }
room:screen(210, { view = facing({ cake_card, cab_door }, { pitch = 4, margin = 0.02, fov = 56 }), back = 400,
    sees = event.cake_clue_seen, once = { [event.cake_heights_solved] = 212 }, heights })
room:opening(211, the.cake_door.open, 212)
room:screen(212, { view = facing(the.cream, { pitch = 14, margin = 0.55, fov = 46 }), pose = the.cake_door.opened,
    back = 400, spot.take(the.cream, item.cream, { sets = event.cream_taken }) })
