-- The upper deck's puzzles: the power desk and its levers, the locker of the card code, the moon lamps, the stand
-- light, and the Roman-numeral case under the clock monitor.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local clues = require "art.clues"
local things = require "models.things"
local D = the.DECK

-- A cabinet standing at `at`, turned by `yaw`, whose front door swings open; its node `inside` takes what it keeps.
-- The door hangs on the cabinet's +x side, or on its -x side where `hinge` is -1, so that it swings clear of what
-- stands beside; `opens` is the turn that opens it.
local function cabinet(name, at, yaw, size, tint, hinge)
    local w, h, d = table.unpack(size)
    local side = hinge or 1
    local door = node { name = name .. "Door", at = { side * w / 2, 0, -d / 2 - 0.005 },
        shape.box { size = { w - 0.04, h - 0.04, 0.04 }, at = { -side * w / 2, h / 2, 0 }, color = tint, gloss = 0.35 },
        shape.box { size = { 0.03, 0.16, 0.03 }, at = { -side * (w - 0.1), h / 2, -0.03 }, color = the.TRIM } }
    local inside = node { name = name .. "Inside", at = { 0, 0.05, 0 } }
    local body = room:add(group { name = name, at = at, rot = { 0, yaw, 0 },
        shape.box { size = { w, 0.04, d }, on = { 0, 0, 0 }, color = the.PANEL },
        shape.box { size = { w, 0.04, d }, on = { 0, h - 0.04, 0 }, color = the.PANEL },
        shape.box { size = { 0.04, h, d }, on = { -w / 2 + 0.02, 0, 0 }, color = the.PANEL },
        shape.box { size = { 0.04, h, d }, on = { w / 2 - 0.02, 0, 0 }, color = the.PANEL },
        shape.box { size = { w, h, 0.03 }, on = { 0, 0, d / 2 - 0.015 }, color = "#9aa6b8" },
        door, inside })
    return { body = body, door = door, inside = inside, opens = { 0, -105 * side, 0 } }
end
the.cabinet = cabinet

-- The power desk under the wall monitor: five levers, which follow the mission patch on the wall.
the.desk = room:add(group { name = "PowerDesk", at = { -9.3, D, 5.05 },
    shape.box { size = { 2.4, 0.78, 0.7 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 2.5, 0.06, 0.8 }, on = { 0, 0.78, 0 }, color = the.NAVY },
})
-- The grey console that leans on the desk belongs to the levers: a tap on it leads to them as well.
the.desk_console = room:add(group { name = "DeskConsole", at = { -9.3, D, 5.05 },
    shape.box { size = { 0.9, 0.34, 0.12 }, at = { 0, 0.97, 0.12 }, rot = { -30, 0, 0 }, color = "#8d99ab" } })
the.desk_face = room:add(group { name = "DeskFace", at = { -9.3, D + 0.5, 4.69 } })
local levers = lock.levers { on = the.desk_face, width = 0.8, answer = riddles.levers, style = "steel", lamps = true,
    motif = clues.rocket,
    sets = event.monitors_on, next = 111 }
the.patch = room:add(group { name = "Patch", at = { -6.2, D + 2.25, 5.47 },
    shape.cylinder { radius = 0.42, height = 0.03, rot = { 90, 0, 0 }, color = "#23305a" },
    shape.decal { picture = clues.patch, size = 0.8, at = { 0, 0, -0.02 } } })

room:screen(110, { view = facing({ the.desk_face, levers.model }, { pitch = 6, margin = 0.2 }), back = 100,
    sees = event.station_seen, once = { [event.monitors_on] = 114 }, levers })
room:screen(114, { view = 110, back = 100, spot.noise(the.desk_face, "click") })
room:screen(115, { view = facing(the.patch, { margin = 0.15, safe = PHOTO_AREA }), back = 100 })

-- The locker under the card monitor: five wheels, each under the shape of a card's back.
-- Its door hangs on the side away from the planet stand, and folds right back against the wall, clear of the stand.
the.locker = cabinet("Locker", { -4.85, D, 2.5 }, 90, { 1.0, 1.1, 0.6 }, "#5f7fa8", 1)
the.locker_door = room:door(the.locker.door, { turn = { 0, -170, 0 }, open_once = event.card_code_solved })
the.ball1 = the.locker.inside:add(room:copy(item.ball1, { name = "Ball1", at = { 0, 0.19, 0 } }))
local card_lock = lock.digits { on = the.locker.door, at = { -0.5, 0.7, -0.025 }, width = 0.6,
    answer = table.concat(options.map(riddles.card_labels, function(shape_name)
        for i, back in ipairs(riddles.card_backs) do
            if back == shape_name then return tostring(riddles.card_faces[i]) end
        end
    end)),
    labels = options.map(riddles.card_labels, function(s) return lock.symbol.picture(s, "#3f7fd0") end),
    style = "steel", motif = "star", sets = event.card_code_solved, next = 141 }
room:screen(140, { view = facing(the.locker.door, { pitch = 10, margin = 0.25 }), back = 200,
    once = { [event.card_code_solved] = 142 }, card_lock })
room:opening(141, the.locker_door.open, 142)
room:screen(142, { view = facing(the.locker.body, { yaw = -25, pitch = 20, margin = 0.15 }),
    pose = the.locker_door.opened, back = 200, on_arrive = the.locker_door.open,
    spot.take(the.ball1, item.ball1, { sets = event.ball1_taken }) })

-- The moon lamps on their shelf: five phases of the moon, and a button under each.
local shelf = room:add(group { name = "MoonShelf", at = { -4.75, D + 1.05, -1.4 }, rot = { 0, 90, 0 },
    shape.box { size = { 2.6, 0.08, 0.4 }, on = { 0, 0, 0 }, color = the.NAVY },
    shape.box { size = { 2.6, 0.9, 0.05 }, on = { 0, -0.9, 0.18 }, color = "#aeb8c8" },
    shape.box { size = { 2.6, 0.04, 0.36 }, on = { 0, -0.9, 0 }, color = the.NAVY } })
the.moon_lamps, the.moon_buttons = {}, {}
local lamp_mech = room.mechanisms:add(node { name = "ShikakeMoonLight" })
local PHASE = {
    function(r) return outline.path("M0 -10A10 10 0 1 1 0 10A5.5 10 0 1 0 0 -10Z", 2 * r) end,
    function(r) return outline.path("M0 -10A10 10 0 1 1 0 10Z", 2 * r) end,
    function(r) return outline.path("M0 -10A10 10 0 1 1 0 10A4.5 10 0 1 1 0 -10Z", 2 * r) end,
    function(r) return outline.circle(r) end,
    function(r) return outline.path("M0 -10A10 10 0 1 0 0 10A5.5 10 0 1 1 0 -10Z", 2 * r) end,
}
for i = 1, 5 do
    local x = (i - 3) * 0.5
    local lamp = lamp_mech:add(node { name = "MoonLamp" .. i, at = shelf:point { x, 0.35, 0.05 },
        rot = { 0, 90, 0 },
        shape.extrude { outline = PHASE[i](0.16), depth = 0.06, color = "#ffffff", glow = 0.4, gloss = 0.3 } })
    room:add(group { at = shelf:point { x, 0.08, 0.05 }, rot = { 0, 90, 0 },
        shape.cylinder { radius = 0.04, height = 0.27, on = { 0, 0, 0.03 }, color = the.TRIM } })
    the.moon_lamps[i] = lamp
    the.moon_buttons[i] = room:add(node { name = "MoonButton" .. i, at = shelf:point { x, -0.35, 0.15 },
        rot = { 0, 90, 0 }, shape.cylinder { radius = 0.06, height = 0.04, rot = { 90, 0, 0 }, color = the.ORANGE,
            gloss = 0.5 } })
end
lamp_mech:add(C.R108ShikakeMoonLight { m_MoonLightRenderer = the.moon_lamps })
-- The box under the shelf that the lamps open.
local moon_box = cabinet("MoonBox", { -4.85, D, -3.07 }, 90, { 0.66, 0.62, 0.6 }, "#8a5cc8")
the.moon_hatch = moon_box.body
the.moon_hatch_door = room:door(moon_box.door, { turn = { 0, -105, 0 }, open_once = event.moon_lights_solved })
the.ball2 = moon_box.inside:add(room:copy(item.ball2, { name = "Ball2", at = { 0, 0.15, 0 }, scale = 0.78 }))
local moon_lock = lock.stepper { class = "R108ShikakeMoonLightScreen", parts = the.moon_lamps,
    areas = the.moon_buttons, answer = riddles.moon, needs = event.monitors_on, sets = event.moon_lights_solved,
    next = 312 }
room:screen(311, { view = facing({ shelf, the.moon_lamps }, { pitch = 6, margin = 0.08 }), back = 200,
    sees = event.moon_lights_seen, once = { [event.moon_lights_solved] = 312 }, moon_lock })
room:screen(312, { view = facing(the.moon_hatch, { pitch = 22, margin = 0.12 }), pose = the.moon_hatch_door.opened,
    back = 200, glide = true, on_arrive = the.moon_hatch_door.open,
    spot.take(the.ball2, item.ball2, { sets = event.ball2_taken }) })

-- The stand light: a lamp on a pole, its switch, and a star and a moon button on its base.
local stand = room:add(group { name = "StandLight", at = { -7.2, D, -2.9 }, rot = { 0, 180, 0 },
    shape.cylinder { radius = 0.3, height = 0.5, on = { 0, 0, 0 }, color = the.NAVY },
    shape.cylinder { radius = 0.03, height = 1.3, on = { 0, 0.5, 0 }, color = the.TRIM },
    shape.box { size = { 0.5, 0.2, 0.05 }, at = { 0, 0.36, -0.29 }, rot = { -20, 0, 0 }, color = "#aeb8c8" } })
local light_mech = room.mechanisms:add(node { name = "ShikakeStandLight" })
the.stand_lamp = light_mech:add(node { name = "StandLamp", at = { -7.2, D + 1.95, -2.9 },
    shape.lathe { profile = { { 0.36, 0 }, { 0.22, 0.32 }, { 0.12, 0.36 } }, color = "#ffffff", glow = 0.3 } })
local function base_button(name, x, form, tint)
    return room:add(node { name = name, at = { -7.2 - x, D + 0.4, -2.5 }, rot = { 0, 180, 0 },
        shape.cylinder { radius = 0.05, height = 0.04, rot = { 70, 0, 0 }, color = tint, gloss = 0.5 },
        lock.symbol.shape(form, { size = 0.055, at = { 0, 0, -0.03 }, color = "#fff" }) })
end
-- The switch's face is half amber, half red, the two colours it gives the shade.
the.stand_switch = room:add(node { name = "LampSwitch", at = { -7.2 + 0.15, D + 0.4, -2.5 }, rot = { 0, 180, 0 },
    shape.cylinder { radius = 0.05, height = 0.04, rot = { 70, 0, 0 }, color = "#555e70", gloss = 0.5 },
    group { at = { 0, 0, -0.03 }, rot = { -20, 0, 0 },
        shape.extrude { outline = outline.path("M0 -10A10 10 0 0 1 0 10Z", 0.07), depth = 0.004, at = { 0.0175, 0, 0 },
            color = "#f39224", glow = 0.3 },
        shape.extrude { outline = outline.path("M0 -10A10 10 0 0 0 0 10Z", 0.07), depth = 0.004, at = { -0.0175, 0, 0 },
            color = "#d2332a", glow = 0.3 } } })
light_mech:add(C.R108ShikakeStandLight { m_StandLightRenderer = the.stand_lamp, m_LampSwitchObj = the.stand_switch })
the.stand_star = base_button("StarButton", 0.01, "star", "#3f7fd0")
the.stand_moon = base_button("MoonButton", 0.16, "moon", "#3f7fd0")
-- Beside it, the little cabinet that the right code opens.
local stand_box = cabinet("StandBox", { -8.3, D, -3.1 }, 180, { 0.7, 0.7, 0.6 }, "#3f7fd0", -1)
the.stand_hatch = stand_box.body
the.stand_hatch_door = room:door(stand_box.door, { turn = stand_box.opens, open_once = event.stand_light_solved })
the.ball3 = stand_box.inside:add(room:copy(item.ball3, { name = "Ball3", at = { 0, 0.19, 0 } }))
the.stand_light_lock = lock.stepper { class = "R108ShikakeStandLightScreen",
    parts = { the.stand_switch, the.stand_star, the.stand_moon },
    taps = { "OnLampButton", "OnStarButton", "OnMoonButton" }, answer = riddles.stand_light,
    needs = event.monitors_on, sets = event.stand_light_solved, next = 122,
    fields = { m_LampButtonPass = room:path(the.stand_switch), m_StarButtonPass = room:path(the.stand_star),
        m_MoonButtonPass = room:path(the.stand_moon), m_Ango = riddles.stand_light } }
the.stand_light_lock.dot_count = #riddles.stand_light
room:screen(121, { view = camera { at = { -7.0, D + 1.25, 0.1 }, look = { -7.1, D + 0.95, -2.9 }, fov = 58 },
    back = 300, sees = event.stand_light_seen, once = { [event.stand_light_solved] = 122 }, the.stand_light_lock })
room:screen(122, { view = facing(the.stand_hatch, { pitch = 24, margin = 0.12 }), pose = the.stand_hatch_door.opened,
    back = 300, glide = true, on_arrive = the.stand_hatch_door.open,
    spot.take(the.ball3, item.ball3, { sets = event.ball3_taken }) })

-- The clock monitor on the south wall, and under it the case of four Roman numerals that keeps the white cat.
the.clock_monitor = room:add(node { name = "TokeiMonitor", at = { -10.8, D + 2.1, -3.44 }, rot = { 0, 180, 0 },
    shape.box { size = { 2.2, 0.9, 0.08 }, color = "#2c3446" },
    shape.plane { size = { 2.0, 0.75 }, at = { 0, 0, -0.045 }, picture = clues.clocks, glow = 0.85 } })
room:bind { m_ShikakeTokeiMonitorObj = the.clock_monitor }
the.roman_case = cabinet("RomanCase", { -10.8, D, -3.15 }, 180, { 1.0, 0.9, 0.6 }, "#b0563c")
the.roman_door = room:door(the.roman_case.door, { turn = { 0, -105, 0 }, open_once = event.roman_solved })
the.cat = the.roman_case.inside:add(room:copy(item.cat, { name = "Cat", at = { 0, 0, 0 } }))
local roman = lock.numerals { on = the.roman_case.door, at = { -0.5, 0.6, -0.025 }, width = 0.6,
    answer = riddles.clocks, style = "brass", motif = "circle",
    labels = options.map(riddles.clock_colors, function(c) return c end),
    sets = event.roman_solved, next = 321 }
room:screen(320, { view = facing({ the.roman_case.door, the.clock_monitor }, { pitch = 6, margin = 0.08 }),
    back = 300, sees = event.roman_seen, once = { [event.roman_solved] = 322 }, roman })
room:opening(321, the.roman_door.open, 322)
room:screen(322, { view = facing(the.roman_case.body, { yaw = 20, pitch = 20, margin = 0.15 }),
    pose = the.roman_door.opened, back = 300, on_arrive = the.roman_door.open,
    spot.take(the.cat, item.cat, { sets = event.cat_taken }) })

-- Windows onto space on the south and west walls.
the.deck_windows = { room:add(group { name = "SouthWindow", at = { -7.7, D + 2.0, -3.48 }, rot = { 0, 180, 0 },
    the.space_window(1.8, 1.2, 21) }), room:add(group { name = "WestWindow", at = { -14.48, D + 1.8, -1.0 },
    rot = { 0, -90, 0 }, the.space_window(2.2, 1.3, 23) }) }

-- What dresses the deck: plants in pots by the walls, a rug, a bench and a poster of the station.
local function plant(name, at, scale)
    return group { name = name, at = at, scale = scale or 1,
        shape.lathe { profile = { { 0.16, 0 }, { 0.2, 0.36 }, { 0.22, 0.4 } }, color = the.ORANGE, gloss = 0.3 },
        shape.cylinder { radius = 0.19, height = 0.02, on = { 0, 0.37, 0 }, color = "#5a3a22" },
        times(7, function(i)
            local a = math.rad(i * 51)
            return shape.ellipsoid { size = { 0.14, 0.5, 0.07 }, at = { 0.1 * math.cos(a), 0.62, 0.1 * math.sin(a) },
                rot = { 25 * math.sin(a), i * 51, 25 * math.cos(a) }, color = i % 2 == 0 and "#4fa862" or "#5fb872" }
        end) }
end
the.deck_plants = { plant("PlantE", { -5.0, D, 0.9 }, 1.2), plant("PlantSW", { -14.0, D, -3.0 }, 1.1),
    plant("PlantNW", { -11.4, D, 5.0 }, 0.9) }
the.bench = group { name = "Bench", at = { -9.2, D, -1.6 }, color = "#3f7fd0",
    shape.box { size = { 1.6, 0.1, 0.5 }, on = { 0, 0.4, 0 }, bevel = 0.04 },
    both(function(side)
        return shape.box { size = { 0.1, 0.4, 0.4 }, on = { side * 0.7, 0, 0 }, color = "#8d99ab" }
    end) }
room:add(node { name = "DeckDressing", the.deck_plants, the.bench,
    group { at = { -14.45, D + 1.8, -2.6 }, rot = { 0, -90, 0 },
        shape.box { size = { 0.8, 1.1, 0.03 }, color = "#23305a" },
        shape.decal { picture = clues.intro, size = 0.7, at = { 0, 0.1, -0.02 } } } })
-- What only dresses the deck answers a tap in each wide view that shows it: the bench with a thump, the plants with
-- a rustle and a swell that shows at any size, the windows with a clink.
local DECOR = { bench = { the.bench, "thump" }, south = { the.deck_windows[1], "clink" },
    west = { the.deck_windows[2], "clink" }, e = { the.deck_plants[1], "rustle", { swell = 0.15 } },
    sw = { the.deck_plants[2], "rustle", { swell = 0.15 } }, nw = { the.deck_plants[3], "rustle", { swell = 0.15 } } }
function the.deck_decor(...)
    return options.map({ ... }, function(name) return spot.noise(DECOR[name][1], DECOR[name][2], DECOR[name][3]) end)
end
