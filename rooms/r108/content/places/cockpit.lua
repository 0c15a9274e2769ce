-- The rocket's cockpit for the flight: two seats before the windscreen, the mouse's on the left, the card reader on
-- the dashboard, and between the seats the hatch from which the bomb comes out. The bomb's own space is turned half
-- round against the room's, so that its parts move toward the windscreen.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local clues = require "art.clues"
local things = require "models.things"
local F = the.COCKPIT

local cockpit = room:add(node { name = "Cockpit", detail = 0.7 })
local X0, X1, Z0, Z1 = -27.6, -22.4, -32.4, -26.6
cockpit:add(
    the.floor({ X0, Z0 }, { X1, Z1 }, F),
    the.ceiling({ X0, Z0 }, { X1, Z1 }, F + 2.6, "#cfd6e0"),
    the.wall({ X1, Z1 }, { X1, Z0 }, F, 2.6, nil, { stripe = 0.9 }),
    the.wall({ X1, Z0 }, { X0, Z0 }, F, 2.6, nil, { stripe = 0.9 }),
    the.wall({ X0, Z0 }, { X0, Z1 }, F, 2.6, nil, { stripe = 0.9 }),
    the.wall({ X0, Z1 }, { X0 + 0.6, Z1 }, F, 2.6),
    the.wall({ X1 - 0.6, Z1 }, { X1, Z1 }, F, 2.6),
    the.wall({ X0 + 0.6, Z1 }, { X1 - 0.6, Z1 }, F, 0.9),
    the.wall({ X0 + 0.6, Z1 }, { X1 - 0.6, Z1 }, F + 2.3, 0.3))
-- The windscreen, and the four planets beyond it whose moons the bomb's wheels count.
cockpit:add(group { shadow = false,
    shape.plane { size = { 4.0, 1.4 }, at = { -25.0, F + 1.6, Z1 + 0.05 }, picture = clues.bomb_sky(), glow = 0.95 },
    shape.box { size = { 0.08, 1.4, 0.1 }, at = { -25.0, F + 1.6, Z1 }, color = the.TRIM } })
-- The dashboard and the two seats.
the.dash = cockpit:add(group { name = "Dashboard", at = { -25.0, F, Z1 - 0.42 },
    shape.box { size = { 4.0, 0.9, 0.8 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 4.0, 0.3, 0.8 }, at = { 0, 1.0, 0.05 }, rot = { -25, 0, 0 }, color = "#2c3446" },
    times(6, function(i)
        return shape.box { size = { 0.14, 0.06, 0.02 }, at = { -1.6 + i * 0.42, 1.05, -0.3 }, rot = { -25, 0, 0 },
            color = ({ "#2aa79b", "#f3c93c", "#d8483e" })[i % 3 + 1], glow = 0.8 }
    end) })
cockpit:add(the.beacon("DashBeaconL", { -26.6, F + 1.22, Z1 - 0.5 }), the.beacon("DashBeaconR", { -23.4, F + 1.22,
    Z1 - 0.5 }, "#2aa79b"), the.beacon("ReaderBeacon", { -23.2, F + 1.5, -28.4 }, "#f3c93c"))
local function seat(x)
    return group { at = { x, F, -30.2 }, color = "#3f7fd0",
        shape.box { size = { 0.8, 0.45, 0.7 }, on = { 0, 0, 0 }, bevel = 0.08 },
        shape.box { size = { 0.8, 0.7, 0.18 }, on = { 0, 0.45, -0.36 }, bevel = 0.08, rot = { 0, 180, 0 } } }
end
cockpit:add(seat(-25.9), seat(-24.1))

-- The bomb's space: at -59.2 + 30.7 in z lies the reader, at -59.2 + 32.225 the end of the cover's slide.
local BX, BY, BZ = -25.0, 0.2, -59.2
local bomb_mech = room.mechanisms:add(node { name = "ShikakeRocketBakudan", at = { BX, BY, BZ }, rot = { 0, 180, 0 } })
local function in_bomb(x, y, z) return { BX - x, BY + y, BZ - z } end
-- The reader stands on the right of the dashboard, high enough to be seen over the seat.
local READER = { -1.8, -40.142 }
the.cockpit_reader = room:add(group { name = "CockpitReader", at = in_bomb(READER[1], READER[2], -30.78),
    rot = { 0, 180, 0 },
    shape.box { size = { 0.3, 0.4, 0.1 }, color = "#2c3446" },
    -- The same sign as on the lift's reader: the card goes in here too.
    shape.decal { picture = clues.card_slot, size = { 0.22, 0.286 }, at = { 0, 0.02, 0.052 }, rot = { 0, 180, 0 } } })
local card = bomb_mech:add(node { name = "AnimeCardKey", at = { READER[1], READER[2], -29.2 },
    group { rot = { 0, 180, 0 }, things.card_key_parts "r108_anime_card_key_medal" } })
-- The console between the seats; its lid slides away under the dashboard and the bomb rises from within.
cockpit:add(group { at = { BX, F, -28.5 },
    shape.box { size = { 0.8, 0.6, 1.0 }, on = { 0, 0, 0 }, color = "#8d99ab" } })
local cover = bomb_mech:add(node { name = "BombCover", at = { 0, -40.57, -30.7 },
    shape.box { size = { 0.78, 0.04, 0.98 }, on = { 0, 0, 0 }, color = "#5b6478" },
    shape.box { size = { 0.5, 0.01, 0.08 }, at = { 0, 0.045, 0 }, color = "#f3c93c" } })
local bomb = bomb_mech:add(node { name = "BombMechanism", at = { 0, -41.4, -30.7 } })
local body = bomb:add(node { name = "r108_rocket_cockpit_shikake",
    shape.box { size = { 0.6, 0.3, 0.5 }, on = { 0, 0, 0 }, color = "#3a4152", bevel = 0.04 },
    shape.cylinder { radius = 0.14, height = 0.5, rot = { 0, 0, 90 }, at = { 0, 0.45, 0.05 }, color = "#d8483e" },
    shape.box { size = { 0.34, 0.12, 0.02 }, at = { 0, 0.2, 0.26 }, rot = { 0, 180, 0 }, color = "#0c1230" },
    both(function(side)
        return shape.tube { radius = 0.012, color = ({ "#f3c93c", "#3f7fd0" })[side > 0 and 1 or 2],
            path = { { side * 0.2, 0.3, 0.1 }, { side * 0.15, 0.5, 0.12 }, { side * 0.05, 0.58, 0.05 } } }
    end) })
local stop = body:add(node { name = "r108_rocket_cockpit_shikake_button", at = { 0, 0.3, -0.12 },
    shape.cylinder { radius = 0.06, height = 0.04, on = { 0, 0, 0 }, color = "#f3c93c", gloss = 0.6 } })
local warning = room:add(node { name = "BombWarning", at = { -25.0, F + 1.15, Z1 - 0.4 },
    shape.sphere { radius = 0.07, color = "#ff3030", glow = 1 } })
bomb_mech:add(C.AudioSource { loop = true, clip = sound { loop = 0.5,
    sound.tone { freq = 1200, length = 0.18, harmonics = { 1, 0.4 } } } },
    C.R108ShikakeRocketBakudan { m_AnimeCardkeyObj = card, m_SlideObj = cover, m_ShikakeObj = bomb,
        m_HintBombObj = warning })
the.bomb, the.bomb_mech = body, bomb_mech

the.bomb_out = { [bomb] = { at = { 0, -40.696, -30.7 } }, [cover] = { at = { 0, -40.57, -32.225 } } }
the.mouse_seat_view = camera { at = { -24.75, F + 2.15, -32.25 }, look = { -24.5, F + 0.95, -27.6 }, fov = 70 }
room:screen(900, { view = the.mouse_seat_view, pose = the.bomb_out, sees = event.cockpit_seen, unlocked = true,
    on_arrive = send(the.engine_sound, "PlayRocketEngineSound"),
    C.R108ShikakeCardReader { m_EventNo = event.bomb_out, m_ScreenNo = 911, m_OnDeleteItem = true },
    spot.tap(the.cockpit_reader, "OnUseItemButton", { leads = 911 }),
    spot.go(body, 920, { after = event.bomb_out }),
    spot.noise(the.dash, "click") })
local reader_view = camera { at = { -23.7, F + 1.75, -30.7 }, look = { -23.2, F + 1.2, -28.45 }, fov = 56 }
room:screen(911, { view = reader_view, cinema = true, on_arrive = send(bomb_mech, "InsertCardKey"), leads = 912 })
room:screen(912, { view = camera { at = { -25.0, F + 1.7, -30.4 }, look = { -25.0, F + 0.6, -28.2 }, fov = 56 },
    cinema = true, on_arrive = send(bomb_mech, "DeruShikake"), leads = 900 })

-- The bomb's panel: four wheels under the planets' colours, and the time left.
local function timer(name)
    return ui.label { name = name, text = "03:00", size = { 260, 80 }, font = 64, at = { 0, 330 },
        color = "#ff4040", outline = 4, outline_color = "#2a0a0a" }
end
room:screen(920, { view = camera { at = { -25.0, F + 1.45, -29.3 }, look = { -25.0, F + 0.6, -28.3 }, fov = 46 },
    pose = the.bomb_out, back = 900,
    function() return { timer("TimerText") } end,
    lock.digits { class = "R108ShikakeBakudanSuji4", on = body, at = { 0, 0.2, 0.27 }, rot = { 0, 180, 0 },
        width = 0.34, answer = riddles.bomb, style = "steel", motif = false,
        labels = options.map(riddles.bomb_planets, function(c) return c end), sets = event.bomb_defused,
        fields = { m_TimerText = "../TimerText", m_Ango = riddles.bomb } } })
room:screen(921, { view = 900, cinema = true, function() return { timer("TimerText") } end,
    C.R108ShikakeBakudanFailedScreen { m_TimerText = "TimerText" } })
