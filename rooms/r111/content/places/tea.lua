-- The tea table: the macaron box and its menu, the cookie box, the tea cup; and the cookie cabinet with its drawer
-- of nine cookie buttons.
local _ENV = require "kit.room.words"

local TOP = 1.73

the.tea_table = room:add(group { name = "TeaTable", at = { 8.0, 0, 2.0 },
    shape.cylinder { radius = 2.4, height = 0.08, on = { 0, TOP - 0.08, 0 }, color = "#fff6e8" },
    shape.cylinder { radius = 2.45, height = 0.3, on = { 0, TOP - 0.36, 0 }, color = "#f29ab8", alpha = 1 },
    shape.cylinder { radius = 0.18, height = TOP - 0.1, on = { 0, 0, 0 }, color = "#c58b4a" },
    shape.cylinder { radius = 0.9, height = 0.06, on = { 0, 0, 0 }, color = "#c58b4a" },
})

-- The menu card on a little easel, and the macaron box with four macaron buttons.
the.menu = room:add(node { name = "MacaronMenu", at = { 6.6, TOP, 0.5 }, rot = { 15, 160, 0 },
    shape.box { size = { 1.1, 0.56, 0.03 }, on = { 0, 0.02, 0 }, color = "#fbf3df" },
    shape.decal { picture = the.art.macaron_menu, size = 1.04, at = { 0, 0.3, -0.016 } },
    shape.box { size = { 0.05, 0.5, 0.05 }, on = { 0, 0, 0.2 }, rot = { -30, 0, 0 }, color = "#8a5a34" },
})
local macaron_lid = node { name = "MacaronLid", at = { 0, 0.39, 0.35 },
    shape.box { size = { 1.2, 0.08, 0.72 }, at = { 0, 0.04, -0.36 }, color = "#9ed48a", bevel = 0.03 } }
the.macaron_box = room:add(group { name = "MacaronBox", at = { 8.1, TOP, 0.2 }, rot = { 0, 180, 0 },
    shape.box { size = { 1.2, 0.36, 0.7 }, on = { 0, 0, 0 }, color = "#f6c9d4", bevel = 0.03 }, macaron_lid })
the.macaron_lid = room:door(macaron_lid, { turn = { 100, 0, 0 }, open_once = event.macaron_box_open })
the.macaron_lock = lock.sequence { on = the.macaron_box, at = { 0, 0.18, -0.36 }, keys = the.art.macaron_keys,
    answer = the.art.macaron_answer, style = "lacquer", motif = "heart", needs = event.macaron_menu_seen,
    sets = event.macaron_box_open, next = 221 }
the.bookmark = room:add(room:copy(item.bookmark, { name = "BookmarkInBox", at = { 8.1, TOP + 0.37, 0.2 },
    rot = { 90, 0, 0 }, scale = 1.5 }))

-- The cookie box and its lid, which the code lifts off and lays beside it.
the.cookie_box = room:add(group { name = "CookieBox", at = { 8.507, TOP, 3.8 },
    shape.box { size = { 0.9, 0.3, 0.6 }, on = { 0, 0, 0 }, color = "#f0b830", bevel = 0.03 },
    -- Heaped to the brim with cookies all alike, tumbled over one another: a treat to look at, not a set of pieces to
    -- count or match.
    times(12, function(i)
        local heap = { { -0.3, -0.16, 8 }, { -0.08, -0.18, -12 }, { 0.16, -0.15, 6 }, { 0.32, -0.12, -8 },
            { -0.3, 0.12, -6 }, { -0.08, 0.14, 10 }, { 0.14, 0.12, -10 }, { 0.32, 0.15, 12 },
            { -0.2, -0.02, 22 }, { 0.04, -0.01, -24 }, { 0.24, 0.02, 20 }, { -0.02, 0.06, 30 } }
        local x, z, tilt = table.unpack(heap[i])
        local r = 0.1
        -- The first eight lie on the bottom; the last four rest, leaning, on top of them.
        local y = (i <= 8 and 0.28 or 0.34) + 0.04 + r * math.sin(math.rad(math.abs(tilt)))
        return group { at = { x, y, z }, rot = { 0, i * 47, 0 }, group { rot = { tilt, 0, 0 },
            shape.cylinder { radius = r, height = 0.04, color = "#e0a458" },
            shape.cylinder { radius = r * 0.45, height = 0.012, on = { 0, 0.04, 0 }, color = "#b8743a" } } }
    end),
})
room:add(shape.cylinder { radius = 0.42, height = 0.05, on = { 8.507, TOP, 4.442 }, color = "#fff" })
the.cookie_lid = room:add(node { name = "r111_cookie_box_futa", at = { 8.507, 2.064, 3.8 },
    shape.box { size = { 0.94, 0.07, 0.64 }, color = "#d8343c", bevel = 0.03 },
    shape.extrude { outline = outline.heart(0.3), depth = 0.01, rot = { 90, 0, 0 }, at = { 0, 0.04, 0 },
        color = "#fff" } })
room:bind { m_CookieBoxFutaObj = the.cookie_lid }

-- The tea cup: the clue floats in the tea once it is poured.
the.cup = room:add(group { name = "TeaCup", at = { 7.454, TOP, 2.622 }, scale = 5, props.cup { drink = "#f7f2ff" } })
local hint = node { name = "r111_teacup_hint", at = { 7.454, TOP + 0.36, 2.622 }, rot = { 0, 180, 0 },
    renderer = { castsShadow = false },
    shape.cylinder { radius = 0.36, height = 0.01, on = { 0, 0, 0 }, color = "#b06a3a" },
    shape.decal { picture = the.art.tea_clock, size = 0.56, rot = { 90, 0, 0 }, at = { 0, 0.012, 0 } } }
local teacup = room.mechanisms:add(node { name = "ShikakeTeaCup", hint })
teacup:add(C.R111ShikakeTeaCup { m_TeaCupHintObj = hint,
    m_AnimeItemPotPrefab = node { name = "AnimePot", scale = 4, props.teapot { color = "#f7f2ff", trim = "#8b4fc0" } },
    m_PourPrefab = effects.pour {} })
the.teacup = teacup
the.tea_hint = hint
room:bind { m_ShikakeTeaCupObj = teacup }

-- The cookie cabinet by the table, its drawer pulled out: nine cookies, and behind them the box.
local tray_at = { 10.3, 1.55, -1.85 }
-- The cabinet is open at the front below the drawer, behind a door that opens when the cookies are right.
local cabinet_door = node { name = "CookieCabinetDoor", at = { -0.78, 0.05, -0.62 },
    shape.box { size = { 1.56, 0.95, 0.05 }, on = { 0.78, 0, 0 }, color = "#8cc0d6", bevel = 0.02 },
    shape.sphere { radius = 0.06, at = { 1.4, 0.5, -0.05 }, color = "#e8b53c" } }
the.cabinet = room:add(group { name = "CookieCabinet", at = { 10.3, 0, -3.1 }, rot = { 0, 180, 0 }, color = "#a9d6e5",
    shape.box { size = { 1.6, 1.3, 1.2 }, on = { 0, 1.1, 0 }, bevel = 0.05 },
    shape.box { size = { 1.6, 0.05, 1.2 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.05, 1.1, 1.2 }, on = { -0.78, 0, 0 } }, shape.box { size = { 0.05, 1.1, 1.2 }, on = { 0.78,
        0, 0 } },
    shape.box { size = { 1.6, 1.1, 0.05 }, on = { 0, 0, 0.58 } },
    shape.box { size = { 1.7, 0.1, 1.3 }, on = { 0, 2.4, 0 }, color = "#f29ab8" },
    cabinet_door,
})
the.cabinet_door = room:door(cabinet_door, { turn = { 0, -110, 0 }, open_once = event.cookie_buttons_solved })
local function cookie(i)
    local x, z = (i - 1) % 3 * 0.36 - 0.36, 0.36 - (i - 1) // 3 * 0.36
    return { x = x, z = z }
end
local drawer = room.root:add(node { name = "HirakiHikidashiObj" }):add(node { name = "r111_tana_c_hikidashiR",
    at = tray_at, rot = { 0, 180, 0 },
    shape.box { size = { 1.4, 0.3, 1.4 }, on = { 0, -0.3, 0 }, color = "#f6e3ee", bevel = 0.03 },
    shape.box { size = { 1.4, 0.4, 0.06 }, on = { 0, -0.32, -0.7 }, color = "#a9d6e5" } })
local decorative = drawer:add(node { name = "r111_shikake_cookie_buttonGRP",
    times(9, function(i)
        local c = cookie(i)
        return shape.cylinder { radius = 0.15, height = 0.05, on = { c.x, 0, c.z }, color = "#e0a458" }
    end) })
local cookies = room.mechanisms:add(node { name = "ShikakeCookieButton" })
local pressable = cookies:add(node { name = "r111_shikake_cookie_button", at = tray_at, rot = { 0, 180, 0 } })
the.cookie_buttons = {}
for i = 1, 9 do
    local c = cookie(i)
    the.cookie_buttons[i] = pressable:add(node { name = "r111_shikake_cookie_button" .. i, at = { c.x, 0, c.z },
        shape.cylinder { radius = 0.15, height = 0.05, on = { 0, 0, 0 }, color = "#f2d6a4" },
        shape.cylinder { radius = 0.1, height = 0.01, on = { 0, 0.05, 0 }, color = "#fff" } })
end
cookies:add(C.R111ShikakeCookieButton { m_OffColor = "#ffffff", m_OnColor = "#bc734f" })
room:bind { m_CookieButtonGrpObj = decorative, m_CookieButtonObj = pressable }
the.tray = drawer
the.box = room:add(room:copy(item.box, { name = "BoxInCabinet", at = { 10.3, 0.05, -3.1 }, scale = 3.5 }))
