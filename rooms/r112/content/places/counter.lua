-- The long counter on the north side: the fish tank with its paper door and the drawer of heights below it, the
-- tray of sushi, the cash register, the sushi case and the takeout box. The customers stand behind it.
local _ENV = require "kit.room.words"
local models = the.models

local WOOD, DARK, TOP = "#b98652", "#6b4428", "#e9cf9a"
local TOP_Y, FRONT, BACK = the.COUNTER_TOP, the.COUNTER_FRONT, the.COUNTER_BACK

the.counter = the.house:add(group { name = "Counter",
    shape.box { size = { 3.1, TOP_Y - 0.04, BACK - FRONT }, on = { 1.75, 0, (FRONT + BACK) / 2 }, color = WOOD },
    shape.box { size = { 3.16, 0.04, BACK - FRONT + 0.06 }, on = { 1.75, TOP_Y - 0.04, (FRONT + BACK) / 2 },
        bevel = 0.01, color = TOP },
    times(6, function(i) return shape.box { size = { 0.02, TOP_Y - 0.1, 0.01 }, on = { 0.2 + i * 0.5, 0.05,
        FRONT - 0.005 },
        color = DARK } end),
})

-- The fish tank: glass, water, sand and weeds, behind a paper door.
local TANK = { x = 0.8, width = 0.86, bottom = TOP_Y, height = 0.86, front = 1.16, depth = 0.42 }
the.tank = the.house:add(group { name = "Tank",
    shape.box { size = { TANK.width, 0.04, TANK.depth }, on = { TANK.x, TANK.bottom, TANK.front + TANK.depth / 2 },
        color = DARK },
    shape.box { size = { TANK.width - 0.04, TANK.height - 0.1, TANK.depth - 0.04 },
        on = { TANK.x, TANK.bottom + 0.04, TANK.front + TANK.depth / 2 }, color = "#7fc4de", alpha = 0.45,
        shadow = false },
    shape.box { size = { TANK.width - 0.05, 0.05, TANK.depth - 0.05 },
        on = { TANK.x, TANK.bottom + 0.04, TANK.front + TANK.depth / 2 }, color = "#e6d4a4" },
    shape.box { size = { TANK.width, 0.03, TANK.depth }, on = { TANK.x, TANK.bottom + TANK.height - 0.03,
        TANK.front + TANK.depth / 2 }, color = DARK },
    both(function(side) return shape.box { size = { 0.03, TANK.height, TANK.depth },
        on = { TANK.x + side * (TANK.width / 2 - 0.015), TANK.bottom, TANK.front + TANK.depth / 2 },
            color = DARK } end),
})
the.TANK = TANK
-- The four weeds of the heights' clue, each with a shell of its colour at its foot.
the.weed_colors = { "red", "yellow", "green", "blue" }
the.weed_heights = { 3, 1, 4, 2 }
local WEED_TINTS = { red = "#d9483b", yellow = "#f0c02c", green = "#3f9a4a", blue = "#3b6fc4" }
the.weeds = {}
for i, height in ipairs(the.weed_heights) do
    local x = TANK.x + (i - 2.5) * 0.17
    the.weeds[i] = the.house:add(group { name = "Weed" .. i,
        shape.capsule { radius = 0.018, from = { x, TANK.bottom + 0.09, TANK.front + 0.22 },
            to = { x, TANK.bottom + 0.09 + height * 0.13, TANK.front + 0.22 }, color = "#4d8f4f" },
        times(height, function(k) return shape.box { size = { 0.05, 0.012, 0.03 },
            at = { x, TANK.bottom + 0.06 + k * 0.13, TANK.front + 0.21 }, color = "#2f6f3a" } end),
        shape.ellipsoid { size = { 0.07, 0.04, 0.05 }, at = { x, TANK.bottom + 0.1, TANK.front + 0.16 },
            color = WEED_TINTS[the.weed_colors[i]] },
    })
end

-- The fish, which swim between the tank's two ends in the code's own space.
local function fish(tint)
    return group { shape.ellipsoid { size = { 0.1, 0.06, 0.03 }, color = tint, gloss = 0.6 },
        shape.cone { radius = 0.03, height = 0.04, at = { -0.06, 0, 0 }, rot = { 0, 0, 90 }, color = tint },
        both(function(side) return shape.sphere { radius = 0.006, at = { 0.03, 0.01, side * 0.014 },
            color = "#1b1b1b" } end) }
end
local function code_x(x) return (-0.8 - x) / the.UNIT end
local function code_y(y) return (y + 0.92 * the.UNIT) / the.UNIT end
for i, swimmer in ipairs { { "#f08a2c", 1.3 }, { "#e8556a", 1.42 }, { "#f3d24a", 1.5 } } do
    local left, right = TANK.x - TANK.width / 2 + 0.1, TANK.x + TANK.width / 2 - 0.1
    room.mechanisms:add(node { name = "Sakana" .. i, at = the.code { left, TOP_Y + 0.3, swimmer[2] },
        the.metres(group { rot = { 0, 180, 0 }, fish(swimmer[1]) }),
        C.R112Sakana { m_MoveHidariHaniFromX = code_x(left + 0.04), m_MoveHidariHaniToX = code_x(left),
            m_MoveHidariHaniFromY = code_y(TOP_Y + 0.2), m_MoveHidariHaniToY = code_y(TOP_Y + 0.7),
            m_MoveMigiHaniFromX = code_x(right), m_MoveMigiHaniToX = code_x(right - 0.04),
            m_MoveMigiHaniFromY = code_y(TOP_Y + 0.2), m_MoveMigiHaniToY = code_y(TOP_Y + 0.7),
            m_MoveTimeFrom = 2.5 + i * 0.4, m_MoveTimeTo = 4.5 + i * 0.3, m_WaitTimeFrom = 0.5, m_WaitTimeTo = 2.5 } })
end

-- The paper door before the tank, with a socket for the sea urchin and one for the octopus.
local DOOR_Y = 1.0
-- Each socket shows the outline of the part that it wants, in that part's colour.
local function spikes(fill)
    local parts = { svg.circle { cx = 50, cy = 50, r = 24, fill = fill } }
    for i = 0, 11 do
        local a = math.rad(i * 30)
        local function p(r, d) return ("%.1f %.1f"):format(50 + r * math.cos(a + d), 50 + r * math.sin(a + d)) end
        parts[#parts + 1] = svg.path { d = "M" .. p(20, -0.22) .. "L" .. p(46, 0) .. "L" .. p(20, 0.22) .. "Z",
            fill = fill }
    end
    return svg { size = { 100, 100 }, table.concat(parts) }
end
local function octopus(fill)
    local parts = { svg.ellipse { cx = 50, cy = 34, rx = 24, ry = 22, fill = fill } }
    for i = 0, 4 do
        local x = 26 + i * 12
        parts[#parts + 1] = svg.path { d = ("M%d 44Q%d 70 %d 88"):format(x + 3, x - 6 + i * 3, x - 10 + i * 5),
            stroke = fill, stroke_width = 9, stroke_linecap = "round", fill = "none" }
    end
    parts[#parts + 1] = svg.circle { cx = 41, cy = 34, r = 5, fill = "#fff" }
    parts[#parts + 1] = svg.circle { cx = 59, cy = 34, r = 5, fill = "#fff" }
    return svg { size = { 100, 100 }, table.concat(parts) }
end
local function socket(x, tint, picture)
    return group { at = { x, 0, -0.012 }, shape.cylinder { radius = 0.075, height = 0.012, rot = { 90, 0, 0 },
        color = "#5b3a24" }, shape.cylinder { radius = 0.06, height = 0.014, rot = { 90, 0, 0 }, color = tint },
        shape.decal { picture = picture, size = 0.11, at = { 0, 0, -0.0075 } } }
end
local door_face = group {
    shape.box { size = { TANK.width + 0.04, 0.78, 0.02 }, color = "#6b4428" },
    shape.box { size = { TANK.width - 0.06, 0.7, 0.022 }, color = "#fbf6e8", glow = 0.15 },
    times(3, function(i) return shape.box { size = { 0.012, 0.7, 0.026 }, at = { (i - 2) * TANK.width / 4, 0, 0 },
        color = "#8a5a34" } end),
    times(2, function(i) return shape.box { size = { TANK.width - 0.06, 0.012, 0.026 }, at = { 0, (i - 1.5) * 0.24, 0 },
        color = "#8a5a34" } end),
    socket(-0.2, "#d9c2e0", spikes("#5a2e5e")), socket(0.2, "#f7c7b8", octopus("#e2553a")),
}
the.uni_socket = { -0.2, 0 }
local shoji = the.metres_at({ TANK.x, DOOR_Y, TANK.front - 0.03 }, node { name = "SuisoShoji", door_face })
local part1 = the.metres_at({ TANK.x - 0.2, DOOR_Y, TANK.front - 0.06 },
    node { name = "ShojiParts1", active = false, group { rot = { 0, 0, 0 }, the.uni_part_model:clone {} } })
local part2 = the.metres_at({ TANK.x + 0.2, DOOR_Y, TANK.front - 0.06 },
    node { name = "ShojiParts2", active = false, the.tako_part_model:clone {} })
the.tank_door = room.mechanisms:add(node { name = "ShikakeSuisoShoji", shoji, part1, part2,
    C.R112ShikakeSuisoShoji { m_SetItemShojiParts1Obj = part1:find "ShojiParts1",
        m_SetItemShojiParts2Obj = part2:find "ShojiParts2", m_SuisoShojiObj = shoji:find "SuisoShoji",
        m_EffUnlockPrefab = node { name = "UnlockPuff", the.metres(effects.sparkle {}) } } })
the.shoji = shoji:find "SuisoShoji"
the.shoji:add(C.Rattle { m_Move = { 0.006, 0, 0 } })
the.uni_place = region { on = the.tank, at = { TANK.x - 0.2, DOOR_Y, TANK.front - 0.05 }, size = { 0.16, 0.16, 0.02 } }
the.tako_place = region { on = the.tank, at = { TANK.x + 0.2, DOOR_Y, TANK.front - 0.05 }, size = { 0.16, 0.16, 0.02 } }

-- The drawer under the tank, which the heights open.
local cabinet = node { name = "TankCabinet", at = { TANK.x, 0.06, FRONT - 0.01 },
    shape.box { size = { TANK.width, TOP_Y - 0.12, 0.02 }, on = { 0, 0, 0 }, color = "#8a5a34" } }
the.tank_drawer_node = node { name = "TankDrawer", at = { 0, 0.12, -0.02 },
    shape.box { size = { 0.5, 0.16, 0.02 }, on = { 0, 0, 0 }, color = "#a8744a" },
    shape.box { size = { 0.46, 0.02, 0.3 }, on = { 0, 0, 0.15 }, color = "#d9b98a" },
    both(function(s) return shape.box { size = { 0.02, 0.1, 0.3 }, on = { s * 0.23, 0, 0.15 }, color = "#a8744a" } end),
    shape.sphere { radius = 0.016, at = { 0, 0.12, -0.02 }, color = "#e2b340" } }
cabinet:add(the.tank_drawer_node)
the.tank_cabinet = the.house:add(cabinet)
the.tank_drawer = room:drawer(the.tank_drawer_node, { move = { 0, 0, -0.26 }, open_once = event.heights_solved })
the.panel1 = the.tank_drawer_node:add(room:copy(item.panel1, { name = "Panel1", at = { 0.05, 0.025, 0.12 },
    rot = { -90, 0, 0 } }))

-- The wooden tray of four sushi and the inari, by the register.
the.tray = the.house:add(node { name = "Tray", at = { 1.55, TOP_Y, 1.17 },
    shape.box { size = { 0.46, 0.03, 0.2 }, on = { 0, 0.03, 0 }, bevel = 0.006, color = "#c9955c" },
    both(function(s) return shape.box { size = { 0.03, 0.03, 0.18 }, on = { s * 0.2, 0, 0 }, color = "#8a5a34" } end),
})
the.tray_sushi = {}
for i, number in ipairs { 0, 4, 5, 7 } do
    the.tray_sushi[number] = the.tray:add(group { name = "TraySushi" .. number, at = { -0.18 + (i - 1) * 0.09, 0.06,
        0 },
        models.sushi(number) })
end
the.tray_inari = the.tray:add(group { name = "TrayInari", at = { 0.18, 0.06, 0 }, models.inari() })

-- The empty takeout box at the east end, and the box that a customer carries off.
local function box_model(open)
    return group {
        shape.box { size = { 0.16, 0.05, 0.12 }, on = { 0, 0, 0 }, bevel = 0.004, color = "#f4efe2" },
        shape.box { size = { 0.168, 0.012, 0.128 }, on = { 0, open and 0 or 0.05, 0 }, color = "#2f6f58" },
        shape.box { size = { 0.02, 0.052, 0.13 }, on = { 0, 0, 0 }, color = "#d2475a" },
    }
end
the.box = the.house:add(group { name = "TakeoutBox", at = { 2.96, TOP_Y, 1.22 }, box_model(true),
    shape.box { size = { 0.17, 0.004, 0.13 }, on = { 0, 0, 0 }, color = "#8a5a34" } })
the.box_template = node { name = "TakeoutSushi", the.metres(box_model(false)) }
the.coin_template = node { name = "Coin", the.metres(group { scale = 2.4, models.coin() }) }

-- The cash register: a sloping pad of eleven keys, a display on its tower, a coin slot on its left shoulder, a
-- cash drawer, and a little box behind the slot where the coins go.
local PRESSED = { [0] = { -9.690558, 3.2289, -3.6613 }, { -9.4205, 3.5166, -4.0209 }, { -9.690481, 3.5166, -4.0209 },
    { -9.960461, 3.5166, -4.0209 }, { -9.4205, 3.4575, -3.8846 }, { -9.690481, 3.4575, -3.8846 },
    { -9.960461, 3.4575, -3.8846 }, { -9.4205, 3.3597, -3.7595 }, { -9.690481, 3.3597, -3.7595 },
    { -9.960461, 3.3597, -3.7595 }, { -9.960539, 3.2289, -3.6613 } }
local KEY_LIFT = 0.03
local REGI = { x = 2.1, width = 0.52, front = 1.04, depth = 0.34 }
local function key_cap(label, tint)
    local face = svg { size = { 64, 64 }, svg.rect { width = 64, height = 64, rx = 10, fill = tint },
        svg.text { x = 32, y = 46, font_family = "Noto Sans", font_size = label == "OK" and 30 or 42,
            font_weight = "bold", fill = "#2a2026", text_anchor = "middle", label } }
    return group { rot = { -28, 0, 0 },
        shape.box { size = { 0.054, 0.014, 0.032 }, bevel = 0.004, color = tint },
        shape.decal { picture = face, size = 0.031, at = { 0, 0.0075, 0 }, rot = { 90, 0, 0 } } }
end
local function key_node(name, digit, label, tint)
    local p = PRESSED[digit]
    return node { name = name, at = { p[1], p[2] + KEY_LIFT, p[3] }, the.metres(key_cap(label, tint)) }
end
local function pad(prefix)
    local keys = {}
    for digit = 0, 9 do keys[digit + 1] = key_node(prefix .. digit, digit, tostring(digit), "#f6efe0") end
    keys[11] = key_node(prefix .. "OK", 10, "OK", "#f3b93c")
    return keys
end
local shown_keys, moving_keys = pad("RegiKey"), pad("Key")
the.regi_keys = moving_keys
local grp = node { name = "RegiButtonGrp", table.unpack(shown_keys) }
local movable = node { name = "RegiButton", active = false, table.unpack(moving_keys) }
room.mechanisms:add(node { name = "ShikakeRegi", grp, movable,
    C.R112ShikakeRegi { m_RegiButtonGrpObj = grp, m_RegiButtonObj = movable, m_OKButtonObj = moving_keys[11],
        m_ButtonObj = { table.unpack(moving_keys, 1, 10) } } })

the.register = the.house:add(group { name = "Register", at = { REGI.x, TOP_Y, REGI.front }, color = "#c8493f",
    shape.box { size = { REGI.width, 0.14, REGI.depth }, on = { 0, 0, REGI.depth / 2 }, bevel = 0.02 },
    shape.box { size = { 0.3, 0.08, 0.2 }, at = { -0.01, 0.18, 0.1 }, rot = { -38, 0, 0 }, bevel = 0.015,
        color = "#a83a32" },
    shape.box { size = { 0.14, 0.26, 0.12 }, on = { -0.16, 0, 0.1 }, bevel = 0.02 },
    shape.box { size = { 0.34, 0.2, 0.1 }, on = { 0.02, 0.24, 0.26 }, bevel = 0.02 },
    shape.box { size = { 0.5, 0.03, 0.03 }, on = { 0, 0.05, -0.005 }, color = "#e2b340", gloss = 0.7 },
})
the.register_display = the.house:add(group { name = "RegiDisplay", at = { REGI.x + 0.02, TOP_Y + 0.36,
    REGI.front + 0.205 },
    shape.box { size = { 0.28, 0.09, 0.01 }, color = "#26382c", glow = 0.2 } })
-- The coin slot: a brass plate with a slit, and before it a coin and an arrow that point into it.
local coin_sign = svg { size = { 100, 100 },
    svg.circle { cx = 50, cy = 72, r = 22, fill = "#f6d36a", stroke = "#8a6a1c", stroke_width = 5 },
    svg.circle { cx = 50, cy = 72, r = 7, fill = "#8a2e28" },
    svg.path { d = "M50 4L72 30H58V44H42V30H28Z", fill = "#c8493f" } }
the.coin_slot = the.house:add(group { name = "CoinSlot", at = { 1.915, TOP_Y + 0.26, 1.128 },
    shape.box { size = { 0.12, 0.012, 0.11 }, bevel = 0.003, color = "#e2b340", gloss = 0.8 },
    shape.box { size = { 0.06, 0.014, 0.014 }, at = { 0, 0.001, 0.028 }, color = "#1b1b1b" },
    shape.decal { picture = coin_sign, size = 0.07, at = { 0, 0.0065, -0.018 }, rot = { 90, 0, 0 } } })
the.coin_slot:add(C.Rattle { m_Move = { 0.006, 0, 0 } })
the.falling_coin = node { name = "FallingCoin", the.metres(models.coin()) }
-- The cash drawer, which the price opens, and the lid over the coin box, which the fourth coin opens.
the.cash_drawer_node = node { name = "CashDrawer", at = { REGI.x + 0.06, TOP_Y + 0.02, REGI.front - 0.005 },
    shape.box { size = { 0.36, 0.09, 0.02 }, on = { 0, 0, 0 }, color = "#d9603f" },
    shape.box { size = { 0.34, 0.015, 0.26 }, on = { 0, 0, 0.13 }, color = "#f4efe2" },
    both(function(s) return shape.box { size = { 0.015, 0.07, 0.26 }, on = { s * 0.17, 0, 0.13 },
        color = "#d9603f" } end),
    shape.box { size = { 0.1, 0.02, 0.02 }, at = { 0, 0.05, -0.015 }, color = "#e2b340" } }
the.house:add(the.cash_drawer_node)
the.cash_drawer = room:drawer(the.cash_drawer_node, { move = { 0, 0, -0.22 } })
the.panel2 = the.cash_drawer_node:add(room:copy(item.panel2, { name = "Panel2", at = { 0, 0.03, 0.12 },
    rot = { -90, 0, 0 } }))
-- The little drawer under the slot, where the coins gather.
the.coin_drawer_node = node { name = "CoinDrawer", at = { 1.91, TOP_Y + 0.03, REGI.front + 0.04 },
    shape.box { size = { 0.12, 0.045, 0.015 }, on = { 0, 0, 0 }, color = "#d9603f" },
    shape.box { size = { 0.11, 0.012, 0.1 }, on = { 0, 0, 0.05 }, color = "#f4efe2" },
    both(function(s) return shape.box { size = { 0.01, 0.03, 0.1 }, on = { s * 0.055, 0, 0.05 },
        color = "#d9603f" } end),
    shape.sphere { radius = 0.01, at = { 0, 0.025, -0.012 }, color = "#e2b340" } }
the.house:add(the.coin_drawer_node)
the.coin_box = room:drawer(the.coin_drawer_node, { move = { 0, 0, -0.13 } })
the.last_key = the.coin_drawer_node:add(room:copy(item.last_key, { name = "LastKey", at = { -0.01, 0.025, 0.045 },
    rot = { 90, 0, 0 }, scale = 0.6 }))

-- The sushi case: a glass box whose lid the counter key opens; inside, a stand with six places for the panels,
-- which turn into the six sushi.
local CASE = { x = 2.63, width = 0.46, front = 1.0, depth = 0.36, height = 0.26 }
local case_lid = fixed.hinge { name = "CaseFuta", at = { 0, CASE.height, CASE.depth }, open = -90, lid = true,
    shape.box { size = { CASE.width, 0.012, CASE.depth }, on = { 0, 0, -CASE.depth / 2 }, color = "#cfe8f0",
        alpha = 0.55, shadow = false },
    shape.box { size = { CASE.width + 0.01, 0.02, 0.02 }, at = { 0, 0.006, -CASE.depth + 0.01 }, color = "#8a5a34" },
    shape.box { size = { 0.05, 0.02, 0.03 }, at = { 0, 0.01, -CASE.depth - 0.005 }, color = "#e2b340" } }
-- The stand's tilted board shows, on each of its six places, a faint drawing of the panel that goes there.
local board = group { at = { 0, 0.03, 0.1 }, rot = { -20, 0, 0 },
    shape.box { size = { 0.38, 0.205, 0.02 }, on = { 0, 0, 0 }, color = "#8a5a34" } }
local stand = node { name = "PanelStand", at = { 0, 0.02, CASE.depth / 2 },
    shape.box { size = { 0.38, 0.03, 0.26 }, on = { 0, 0, 0 }, color = "#6b4428" }, board }
local PANEL_SUSHI = the.art.PANEL_SUSHI
local panels, case_sushi = {}, node { name = "CaseSushi", active = false }
for k = 1, 6 do
    local column, row = (k - 1) % 3, (k - 1) // 3
    local x, y = -0.12 + column * 0.12, 0.053 + row * 0.098
    board:add(shape.box { size = { 0.094, 0.094, 0.004 }, at = { x, y, -0.012 }, color = "#f4e6c4" })
    board:add(shape.decal { picture = the.art.panel_place(PANEL_SUSHI[k]), size = 0.09, at = { x, y, -0.0145 } })
    panels[k] = board:add(node { name = "SetPanel" .. k, active = false, at = { x, y, -0.021 },
        models.panel(PANEL_SUSHI[k]) })
    case_sushi:add(group { name = "CaseSushi" .. PANEL_SUSHI[k], at = { -0.15 + column * 0.15, 0.03, 0.1 + row * 0.13 },
        models.sushi(PANEL_SUSHI[k]) })
end
-- They appear one by one in a glitter while the case stands still.
for i = 0, 3 do case_sushi:add(effects.sparkle { name = "Glitter" .. i, delay = i, scale = 1.3, at = { 0, 0.1,
    0.18 } }) end
stand:add(C.Rattle { m_Move = { 0.006, 0, 0 } })
the.case_sushi = case_sushi
the.stand = stand
local case_body = group { at = { 0, 0, 0 },
    shape.box { size = { CASE.width, 0.02, CASE.depth }, on = { 0, 0, CASE.depth / 2 }, color = "#6b4428" },
    shape.box { size = { CASE.width, CASE.height, 0.01 }, on = { 0, 0, 0.005 }, color = "#d8eef6", alpha = 0.4,
        shadow = false },
    both(function(s) return shape.box { size = { 0.01, CASE.height, CASE.depth }, on = { s * CASE.width / 2, 0,
        CASE.depth / 2 }, color = "#d8eef6", alpha = 0.4, shadow = false } end),
    shape.box { size = { CASE.width, CASE.height, 0.01 }, on = { 0, 0, CASE.depth - 0.005 }, color = "#d8eef6",
        alpha = 0.4, shadow = false },
    times(4, function(i) return shape.box { size = { 0.02, CASE.height, 0.02 },
        on = { (i <= 2 and -1 or 1) * (CASE.width / 2 - 0.01), 0, i % 2 == 1 and 0.01 or CASE.depth - 0.01 },
        color = "#8a5a34" } end),
}
the.sushi_case = room.mechanisms:add(node { name = "ShikakeSushiPanel",
    the.metres_at({ CASE.x, TOP_Y, CASE.front }, node { name = "SushiCase", case_body, case_lid.frame, stand,
        case_sushi }),
    C.R112ShikakeSushiPanel { m_CaseFutaObj = case_lid, m_SushiPanelDaiObj = stand, m_CaseSushiObj = case_sushi,
        m_SushiPanelObj = panels, m_EffSmokePrefab = node { name = "Smoke", the.metres(effects.puff {}) } } })
the.case_lid = case_lid
the.case_region = region { on = the.counter, at = { CASE.x, TOP_Y + 0.14, CASE.front + 0.18 },
    size = { CASE.width, 0.28, CASE.depth } }
the.CASE = CASE

-- The four customers, who walk in through the east doorway. Their numbers are the code's.
local CUSTOMERS = {
    { fur = "#c9a27a", belly = "#f6eee4", scarf = "#3b6fc4" },
    { fur = "#f2b8c6", belly = "#fff4f6", scarf = "#3f9a4a" },
    { fur = "#9cc0ea", belly = "#f4f7fb", scarf = "#f0c02c" },
    { fur = "#b7b0ba", belly = "#f6eee4", scarf = "#d9483b" },
}
local function customer(i)
    local look = CUSTOMERS[i]
    local m = mouse { name = "Kyaku" .. i, height = 1.2 / the.UNIT, facing = 180, fur = look.fur, belly = look.belly,
        states = function(m)
            return {
                mouse.clips.idle(m, { "idle" }),
                mouse.clips.pick_up(m, { "uketoru", length = 1, next = "idle",
                    anim.event(1, "AnimationEventEndUketoru") }),
                -- A wrong box: a plain shake of the head, with a frown.
                anim.state { "tigau", loop = false, length = 1.6, next = "idle",
                    anim.turn(m.head, { [0] = 0, [0.2] = { 0, 30, 0 }, [0.45] = { 0, -30, 0 }, [0.7] = { 0, 30, 0 },
                        [0.95] = { 0, -30, 0 }, [1.2] = { 0, 20, 0 }, [1.4] = 0 }),
                    anim.active(m.brows, { [0] = true, [1.5] = false }) },
                mouse.clips.nod(m, { "simau", loop = false, length = 0.8, next = "idle",
                    anim.event(0.8, "AnimationEventEndSimau") }),
                mouse.clips.offer(m, { "coinDasu", loop = false, length = 0.8, next = "coinDasuStatus",
                    anim.event(0.8, "AnimationEventEndCoinDasu") }),
                mouse.clips.offer(m, { "coinDasuStatus" }),
                anim.trigger { "uketoru" }, anim.trigger { "tigau" }, anim.trigger { "simau" },
                anim.trigger { "coinDasu" }, anim.trigger { "idle" },
            }
        end }
    m.neck:add(mouse.clothes.scarf(look.scarf))
    m:add(C.R112CharaKyaku { m_TakeoutSushiPrefab = the.box_template, m_CoinPrefab = the.coin_template })
    return m
end
the.takeout = room.mechanisms:add(node { name = "ShikakeTakeoutSushi",
    C.R112ShikakeTakeoutSushi { m_KyakuPrefab = { customer(1), customer(2), customer(3), customer(4) } } })
-- Where a customer stands at the counter, for views and tap areas.
the.customer_place = region { on = the.counter, at = { 2.76, 0.45, 2.26 }, size = { 0.5, 0.9, 0.4 } }

-- The fifth panel, on the sand of the tank behind its door.
the.panel5 = the.house:add(room:copy(item.panel5, { name = "Panel5", at = { TANK.x + 0.3, TOP_Y + 0.1,
    TANK.front + 0.12 },
    rot = { -60, 0, 0 } }))
