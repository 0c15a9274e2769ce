-- The wall monitor of six clue displays over the power desk, and the card monitor on the east wall.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local clues = require "art.clues"
local D = the.DECK

-- The wall monitor: three displays over three, in a dark frame.
local ORDER = { "Light", "Moon", "Wakusei", "SankakuSwitch", "KousenLight", "RomaSuji" }
local CLUE = { Light = clues.stand_light, Moon = clues.moon, Wakusei = clues.planets, SankakuSwitch = clues.maze,
    KousenLight = clues.beams, RomaSuji = clues.roman }
local monitor = room.mechanisms:add(node { name = "ShikakeMonitor", at = { -9.3, D + 2.15, 5.44 } })
monitor:add(node { name = "Frame", shape.box { size = { 3.3, 1.45, 0.1 }, color = "#2c3446", gloss = 0.4 },
    shape.box { size = { 3.4, 0.06, 0.14 }, at = { 0, -0.76, -0.02 }, color = the.TEAL, glow = 0.4 } })
room:add(the.beacon("MonitorBeaconL", { -11.05, D + 2.95, 5.38 }, "#2aa79b"),
    the.beacon("MonitorBeaconR", { -7.55, D + 2.95, 5.38 }, "#2aa79b"),
    the.beacon("CardBeacon", { -4.62, D + 2.62, 3.55 }, "#f3c93c"))
local fields = { m_SyokaiGamenTexture = clues.intro }
the.displays = {}
for i, name in ipairs(ORDER) do
    local x, y = ((i - 1) % 3 - 1) * 1.05, (i <= 3) and 0.33 or -0.33
    local display = monitor:add(node { name = "Hint" .. name, at = { x, y, -0.056 },
        shape.plane { size = { 0.96, 0.6 }, picture = clues.intro, glow = 0.9, shadow = false } })
    the.displays[name] = display
    fields["m_Hint" .. name .. "Renderer"] = display
    fields["m_Hint" .. name .. "Texture"] = CLUE[name]
end
monitor:add(C.AudioSource { clip = sound { sound.tone { freq = { 880, 1320 }, length = 0.25, harmonics = { 1, 0.3 } },
    sound.click { at = 0, gain = 0.4 } } }, C.R108ShikakeMonitor(fields))
the.monitor = monitor

room:screen(111, { view = facing(monitor, { margin = 0.1 }), cinema = true,
    on_arrive = send(monitor, "DispHintForMonitorInScreen111"), leads = 112 })
-- The second half of the monitors' waking: the camera turns slowly from the wall monitor to the card monitor,
-- which wakes last.
room:screen(112, { view = camera { at = { -8.6, D + 1.6, 0.4 }, look = { -4.5, D + 1.9, 2.5 }, fov = 66 },
    cinema = true, glide = 2.9, on_start = send(monitor, "DispHintForMonitorInScreen112"), leads = 100 })
-- Each display may be looked at on its own, so that its picture reads at any size of screen.
local display_taps = {}
for i, name in ipairs(ORDER) do
    local number = 160 + i
    room:screen(number, { view = facing(the.displays[name], { margin = 0.04, safe = PHOTO_AREA }), back = 113 })
    display_taps[i] = spot.go(the.displays[name], number)
end
room:screen(113, { view = facing(monitor, { margin = 0.06, safe = PHOTO_AREA }), back = 100,
    sees = event.planet_order_seen, display_taps })

-- The card monitor: eight cards that turn over when tapped. The faces carry numbers, some backs a shape.
local cards_mech = room.mechanisms:add(node { name = "ShikakeTrumpMonitor" })
the.cards_mech = cards_mech
local card_monitor = room:add(group { name = "CardMonitor", at = { -4.56, D + 1.95, 2.5 }, rot = { 0, 90, 0 },
    shape.box { size = { 1.9, 1.2, 0.1 }, color = "#2c3446", gloss = 0.4 },
    shape.box { size = { 2.0, 0.05, 0.14 }, at = { 0, -0.63, -0.02 }, color = the.TEAL, glow = 0.4 } })
the.card_monitor = card_monitor
local intro = cards_mech:add(node { name = "CardIntro", at = { -4.62, D + 1.95, 2.5 }, rot = { 0, 90, 0 },
    shape.plane { size = { 1.75, 1.05 }, picture = clues.intro, glow = 0.9, shadow = false } })
local table_screen = cards_mech:add(node { name = "CardScreen", at = { -4.62, D + 1.95, 2.5 }, rot = { 0, 90, 0 },
    shape.plane { size = { 1.75, 1.05 }, color = "#1d5a4a", glow = 0.5, shadow = false } })
local function face(n)
    return svg { size = { 60, 84 }, svg.rect { width = 60, height = 84, rx = 6, fill = "#fbf8f2" },
        svg.text { x = 30, y = 56, font_size = 40, font_family = "Noto Sans", font_weight = "bold",
            text_anchor = "middle", fill = n % 2 == 0 and "#c0392b" or "#23305a", tostring(n) } }
end
local function back(form)
    return svg { size = { 60, 84 }, svg.rect { width = 60, height = 84, rx = 6, fill = "#3f7fd0" },
        svg.rect { x = 5, y = 5, width = 50, height = 74, rx = 4, fill = "none", stroke = "#fff", stroke_width = 2 },
        form and svg.embed(lock.symbol.picture(form, "#f3c93c"), 10, 22, 40, 40) or "" }
end
the.cards = {}
for i = 1, 8 do
    local x, y = ((i - 1) % 4 - 1.5) * 0.4, (i <= 4) and 0.24 or -0.24
    the.cards[i] = table_screen:add(node { name = "Trump" .. i, at = { x, y, -0.04 },
        shape.plane { size = { 0.3, 0.42 }, at = { 0, 0, -0.003 }, picture = face(riddles.card_faces[i]), glow = 0.5 },
        shape.plane { size = { 0.3, 0.42 }, at = { 0, 0, 0.003 }, rot = { 0, 180, 0 },
            picture = back(riddles.card_backs[i]), glow = 0.5 } })
end
cards_mech:add(C.R108ShikakeTrumpMonitor { m_TrumpMonitorSyokaiGamenObj = intro, m_HintTrumpMonitorObj = table_screen,
    m_TrumpObj = the.cards })

local card_taps = {}
for i = 1, 8 do card_taps[i] = spot.tap(the.cards[i], "OnButton" .. i) end
room:screen(130, { view = facing(card_monitor, { margin = 0.08, safe = PHOTO_AREA }), back = 200,
    sees = event.cards_seen, C.R108ShikakeTrumpMonitorScreen {}, card_taps,
    -- The locker's wheels show below the cards: its close view is a tap away from here too.
    spot.go(the.locker.body, 140, { once = { [event.card_code_solved] = 142 } }) })
