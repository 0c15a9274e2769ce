-- The north wall: the low cupboard whose shoji the padlock holds shut, with the cupboard of nine buttons inside it;
-- the slider door with the kadomatsu card beside it; the box that the box key raises; and the fusuma of the way out.
local _ENV = require "kit.room.words"

local art = the.art
local palette = japan.palette
local NORTH = the.NORTH
local WOOD, DARK = "#a8743f", "#5a3a22"

local function at_wall(x, y, inset) return vec(x, y, NORTH - (inset or 0)) end

-- A carcass open toward the room (-z), standing on its bottom's centre, so that what lies inside it can be seen.
local function carcass(size, color)
    local w, h, d, t = size[1], size[2], size[3], 0.02
    return group { color = color,
        shape.box { size = { w, h, t }, on = { 0, 0, d / 2 - t / 2 } },
        shape.box { size = { t, h, d }, on = { -w / 2 + t / 2, 0, 0 } },
        shape.box { size = { t, h, d }, on = { w / 2 - t / 2, 0, 0 } },
        shape.box { size = { w, t, d }, on = { 0, 0, 0 } },
        shape.box { size = { w, t, d }, on = { 0, h - t, 0 } } }
end

-- The low cupboard, 0.8 m wide and 0.5 m high, with its sliding pair and the padlock across them.
local CUP_X = -2.55
the.house:add(group { at = at_wall(CUP_X, 0, 0.22), color = WOOD,
    shape.box { size = { 0.82, 0.04, 0.44 }, on = { 0, 0.5, 0 } },
    shape.box { size = { 0.04, 0.5, 0.44 }, on = { -0.39, 0, 0 } },
    shape.box { size = { 0.04, 0.5, 0.44 }, on = { 0.39, 0, 0 } },
    shape.box { size = { 0.82, 0.04, 0.44 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.8, 0.5, 0.02 }, on = { 0, 0, 0.21 }, color = DARK } })
local lower = the.rig("ShikakeShoji", at_wall(CUP_X, 0.04, 0.44), { -1.47, 0, 0 }, 0.12, 180)
local function low_panel(name, x)
    return lower:add(node { name = name, at = { x, 0, 0 }, lower.metres { japan.shoji { width = 0.34, height = 0.44,
        panes = { 2, 3 }, skirt = 0 } } })
end
local shoji_l, shoji_r = low_panel("ShojiL", -0.057), low_panel("ShojiR", -2.883)
lower:add(C.R114ShikakeShoji { m_ShojiLObj = shoji_l, m_ShojiRObj = shoji_r })
the.lower_shoji = lower
the.lower_open = { [shoji_l] = { at = { 2.77, 0, 0 } }, [shoji_r] = { at = { -5.71, 0, 0 } } }

-- The padlock hangs on a hasp across the meeting edges of the pair.
the.padlock = room:add(node { name = "Jyomae", at = the.code(at_wall(CUP_X, 0.28, 0.47)), scale = 1 / the.UNIT,
    shape.box { size = { 0.09, 0.075, 0.03 }, color = "#9aa0a8", gloss = 0.7, on = { 0, -0.05, 0 } },
    shape.torus { radius = 0.03, thickness = 0.012, rot = { 90, 0, 0 }, at = { 0, 0.03, 0 }, color = "#c0c4ca",
        gloss = 0.8 },
    shape.box { size = { 0.012, 0.026, 0.034 }, at = { 0, -0.018, 0 }, color = "#2a2426" } })
room:bind { m_JyomaeObj = the.padlock }

-- Inside: a small cupboard whose door carries nine buttons, and the match behind it.
local box = the.house:add(group { at = at_wall(CUP_X, 0.04, 0.3), carcass({ 0.36, 0.34, 0.2 }, "#c48f55") })
local leaf = node { name = "r114_shikake_junban_button_hiraki", at = { 0.17, 0, -0.005 },
    shape.box { size = { 0.34, 0.32, 0.02 }, on = { -0.17, 0.01, -0.01 }, color = "#7a3b26" } }
-- The leaf turns about its hinge; the answer to the buttons finds their one model below the tagged holder.
the.house:add(node { name = "OrderDoor", tag = "Hiraki1", at = at_wall(CUP_X, 0.04, 0.41), leaf })
local order_door = room:door(leaf, { turn = { 0, -100, 0 }, open_once = event.order_solved })
the.order_door = order_door
local function button_cell(i)
    local r, c = math.floor((i - 1) / 3), (i - 1) % 3
    return { -0.17 + (c - 1) * 0.09, 0.18 - (r - 1) * 0.09 + 0.01, -0.025 }
end
-- The nine as one model, dim until the order is found, and the separate ones that the lock presses.
leaf:add(node { name = "r114_shikake_junban_buttonGRP", times(9, function(i)
    return shape.cylinder { radius = 0.03, height = 0.014, rot = { 90, 0, 0 }, at = button_cell(i), color = "#ffffff" }
end) })
local buttons = the.stand("ShikakeJunbanButton", at_wall(CUP_X, 0.04, 0.41))
-- Where the leaf hangs from its hinge, so that they lie over the model's buttons.
local separate = buttons:add(node { name = "r114_shikake_junban_button", active = false, at = { 0.17, 0, -0.005 } })
the.order_buttons = times(9, function(i)
    return separate:add(node { name = "r114_shikake_junban_button" .. i, at = button_cell(i),
        shape.cylinder { radius = 0.03, height = 0.016, rot = { 90, 0, 0 }, color = "#ffffff" } })
end)
buttons:add(C.R114ShikakeJunbanButton { m_ButtonGrpObj = leaf:find "r114_shikake_junban_buttonGRP",
    m_ButtonKoObj = separate })
the.match = the.house:add(node { name = "Match", at = at_wall(CUP_X, 0.05, 0.32), room:copy(item.match) })

-- The colour paper with the spiral hangs above the cupboard.
the.spiral = the.house:add(group { name = "Shikishi", at = at_wall(CUP_X, 0.95, 0.02),
    shape.box { size = { 0.3, 0.3, 0.012 }, color = "#b5832a" },
    shape.decal { picture = art.spiral, size = 0.28, at = { 0, 0, -0.007 } } })

-- The slider cabinet: its door carries four sliders, and the padlock key lies inside.
local SLIDE_X = -1.55
local slider_cabinet = the.house:add(group { at = at_wall(SLIDE_X, 0, 0.2), carcass({ 0.6, 0.9, 0.38 }, WOOD),
    shape.box { size = { 0.56, 0.02, 0.34 }, on = { 0, 0.3, 0 }, color = DARK },
    shape.cylinder { radius = 0.006, height = 0.04, rot = { 90, 0, 0 }, at = { 0, 0.62, 0.15 }, color = "#3a3a3a" } })
local slider_leaf = node { name = "r114_shikake_takasa_awase_hiraki", at = { 0.27, 0.85, -0.005 },
    shape.box { size = { 0.54, 0.8, 0.02 }, at = { -0.27, -0.4, -0.01 }, color = "#e8d8b8" },
    times(4, function(i)
        return shape.box { size = { 0.03, 0.3, 0.006 }, at = { -0.27 + (i - 2.5) * 0.11, -0.69, -0.022 },
            color = DARK }
    end) }
local slider_holder = the.house:add(node { name = "SliderDoor", at = at_wall(SLIDE_X, 0, 0.39), slider_leaf })
the.sliders = times(4, function(i)
    return slider_leaf:add(node { name = "r114_shikake_takasa_awase_slide" .. i,
        at = { -0.27 + (i - 2.5) * 0.11, -0.808628, -0.03 },
        shape.box { size = { 0.08, 0.05, 0.03 }, color = art.slider_colors[i], gloss = 0.3 } })
end)
-- The leaf turns about its hinge, at the cabinet's right edge; the sliders are found below the tagged holder.
local slider_door = room:door(slider_leaf, { turn = { 0, -100, 0 }, open_once = event.heights_solved })
slider_holder:set { tag = "Hiraki2" }
the.slider_door = slider_door
-- The padlock key hangs on a peg at the back.
the.padlock_key = the.house:add(node { name = "PadlockKey", at = at_wall(SLIDE_X, 0.6, 0.06),
    room:copy(item.padlock_key, { rot = { 0, 0, -90 } }) })
the.kadomatsu = the.house:add(group { name = "Kadomatsu", at = at_wall(SLIDE_X + 0.62, 1.15, 0.02),
    shape.box { size = { 0.42, 0.35, 0.012 }, color = "#9c3a2a" },
    shape.decal { picture = art.kadomatsu, size = { 0.4, 0.333 }, at = { 0, 0, -0.007 } } })

-- The box stand: a black box sunk in it, which the box key raises, with four digit wheels on its front.
local BOX_X = -0.75
the.house:add(group { at = at_wall(BOX_X, 0, 0.3), color = palette.lacquer.color,
    shape.box { size = { 0.34, 0.5, 0.3 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.06, 0.03, 0.01 }, at = { 0.1, 0.42, -0.151 }, color = "#d8a93a" } })
the.box_keyhole = the.house:add(group { name = "BoxKeyhole", at = at_wall(BOX_X - 0.08, 0.4, 0.452),
    shape.cylinder { radius = 0.025, height = 0.01, rot = { 90, 0, 0 }, color = "#d8a93a", gloss = 0.7 },
    shape.box { size = { 0.01, 0.025, 0.012 }, at = { 0, -0.003, -0.004 }, color = "#1b1410" } })
local suji = the.stand("ShikakeSujiBox", at_wall(BOX_X, the.LIFT, 0.3))
suji:set { scale = 1 }
-- An open box, dark inside, so that what lies in it shows once the lid is up.
local box_body = suji:add(node { name = "SlideBox", at = { 0, 1.198, 0 }, group { scale = 1 / the.UNIT,
    color = "#c8302c", gloss = 0.4,
    shape.box { size = { 0.26, 0.015, 0.22 }, on = { 0, -0.12, 0 } },
    shape.box { size = { 0.26, 0.12, 0.015 }, on = { 0, -0.12, -0.1025 } },
    shape.box { size = { 0.26, 0.12, 0.015 }, on = { 0, -0.12, 0.1025 } },
    shape.box { size = { 0.015, 0.12, 0.19 }, on = { -0.1225, -0.12, 0 } },
    shape.box { size = { 0.015, 0.12, 0.19 }, on = { 0.1225, -0.12, 0 } },
    shape.box { size = { 0.23, 0.002, 0.19 }, on = { 0, -0.105, 0 }, color = "#3a1414", gloss = 0 } } })
-- The lid hangs from a hinge along the back, turned about so that the code's turn lifts its front up and back.
local hinge = box_body:add(node { name = "SlideBoxHinge", at = { 0, 0, 0.44 }, rot = { 0, 180, 0 } })
local lid = hinge:add(node { name = "SlideBoxFuta", group { scale = 1 / the.UNIT,
    shape.box { size = { 0.27, 0.02, 0.23 }, on = { 0, 0, 0.11 }, color = "#d8a93a" } } })
-- The mallet lies across the box's floor, corner to corner.
the.hammer_in_box = box_body:add(node { name = "HammerInBox", at = { 0, -0.33, 0 }, group { scale = 1 / the.UNIT,
    rot = { 0, 35, 0 }, group { at = { -0.09, 0, 0 }, rot = { 0, 0, 90 }, the.hammer_model() } } })
suji:add(C.R114ShikakeSujiBox { m_SlideBoxObj = box_body, m_SlideBoxFutaObj = lid })
the.box, the.box_lid, the.suji = box_body, lid, suji
the.box_raised = { [box_body] = { at = { 0, 1.698, 0 } } }
the.box_open = { [box_body] = { at = { 0, 1.698, 0 } }, [lid] = { rot = { -110, 0, 0 } } }

-- The way out: a fusuma that the last key frees, a board behind it, and the light of the next room.
local EXIT_X = the.EXIT.x
local exit_rig = room:add(node { name = "FusumaRig", at = the.code(at_wall(the.EXIT.x - 0.85, 0, 0.05)) })
the.fusuma = exit_rig:add(node { name = "FusumaR", at = { 3.4, 0, 0 }, group { scale = 1 / the.UNIT,
    japan.fusuma { width = 0.9, picture = svg { size = { 90, 185 }, svg.rect { width = 90, height = 185,
        fill = "#f5ead0" }, svg.circle { cx = 45, cy = 60, r = 26, fill = "#d8343c" } } } } })
the.exit_keyhole = the.fusuma:add(node { name = "ExitKeyhole", at = { -1.45, 4.6, -0.1 }, group { scale = 1 / the.UNIT,
    shape.box { size = { 0.07, 0.12, 0.012 }, color = "#d8a93a", gloss = 0.7 },
    shape.box { size = { 0.012, 0.035, 0.014 }, at = { 0, -0.01, -0.004 }, color = "#1b1410" } } })
local board = exit_rig:add(node { name = "FusumaUshiroIta", at = { 3.4, 0, 0.2 }, group { scale = 1 / the.UNIT,
    shape.box { size = { 0.9, 1.85, 0.02 }, on = { 0, 0, 0 }, color = "#6b4a30" } } })
local flash = exit_rig:add(node { name = "FlashRoom", at = { 3.4, 0, 0.6 }, group { scale = 1 / the.UNIT,
    shape.box { size = { 0.9, 1.85, 0.02 }, on = { 0, 0, 0 }, color = "#fff8dc", glow = 1 } } })
room:bind { m_FusumaRObj = the.fusuma, m_FusumaUshiroItaObj = board, m_FlashRoomObj = flash }
the.fusuma_ajar = { [the.fusuma] = { at = { 3.829, 0, 0 } } }
the.fusuma_open = { [the.fusuma] = { at = { 5.77, 0, 0 } }, [board] = { at = { 5.77, 0, 0.2 } },
    [flash] = { active = true } }
local _ = EXIT_X

-- Screens.
room:screen(210, { view = facing({ box, the.spiral }, { pitch = 10, margin = 0.06 }), back = 100,
    pose = the.lower_open, sees = event.order_clue_seen, on_arrive = send(buttons, "DispButtonKo"),
    on_leave = send "ShikakeJunbanButtonDispButtonGrp",
    lock.order { parts = the.order_buttons, answer = art.order, class = "UnitShikakeJunbanOshi9",
        sets = event.order_solved, needs = event.order_clue_seen, next = 211 } })
room:screen(211, { view = 210, cinema = true, pose = the.lower_open,
    on_arrive = { order_door.open, send "ShikakeJunbanButtonDispButtonGrp" }, next = { 212,
    after = 1 } })
-- The colour paper close up, while the cupboard under it is still locked.
room:screen(213, { view = facing(the.spiral, { pitch = 0, margin = 0.1 }), back = 100, sees = event.order_clue_seen })
room:screen(212, { view = facing(box, { pitch = 15, margin = 0.1 }), back = 100,
    pose = { the.lower_open, order_door.opened },
    spot.take(the.match, item.match, { sets = event.match_taken }) })

room:screen(220, { view = facing({ slider_leaf, the.kadomatsu }, { pitch = 5, margin = 0.05 }), back = 100,
    sees = event.heights_clue_seen, once = { [event.heights_solved] = 222 },
    lock.stepper { class = "R114ShikakeTakasaObj4", parts = the.sliders, answer = art.heights,
        -- Each slider's whole track takes its taps, wherever the slider stands on it.
        areas = times(4, function(i)
            return region { on = slider_leaf, at = { -0.27 + (i - 2.5) * 0.11, -0.69, -0.03 },
                size = { 0.1, 0.34, 0.05 } }
        end),
        needs = event.heights_clue_seen, sets = event.heights_solved, next = 221 } })
room:screen(221, { view = 220, cinema = true, on_arrive = slider_door.open, next = { 222, after = 1 } })
room:screen(222, { view = facing(slider_cabinet, { pitch = 8, margin = 0.05 }), back = 100,
    pose = slider_door.opened,
    spot.take(the.padlock_key, item.padlock_key, { sets = event.padlock_key_taken }) })

room:screen(230, { view = facing({ the.padlock, box }, { pitch = 10, margin = 0.2 }), back = 100,
    once = { [event.padlock_opened] = 210 },
    spot.unlock(the.padlock, item.padlock_key, { sets = event.padlock_opened, next = 231,
        send = send "UnDispJyomae" }) })
room:screen(231, { view = 230, cinema = true, on_arrive = send(lower, "OpenShoji"), next = { 210, after = 1.4 } })

local digits = lock.digits { on = box_body, at = { 0, -0.24, -0.45 }, answer = art.code, style = "lacquer",
    sets = event.box_opened, next = 236, width = 0.5 }
room:screen(234, { view = facing({ the.box_keyhole }, { pitch = 20, margin = 0.4 }), back = 100,
    once = { [event.box_raised] = 235 },
    spot.use(the.box_keyhole, item.box_key, { sets = event.box_raised, send = send(suji, "MoveUpSlideBox"),
        cinema = true }) })
room:screen(235, { view = facing(box_body, { pitch = 10, margin = 0.25 }), pose = the.box_raised, back = 100,
    once = { [event.box_opened] = 238 }, digits })
room:screen(236, { view = 235, cinema = true, pose = the.box_raised, on_arrive = send(suji, "OpenSlideBoxFuta"),
    leads = 238 })
room:screen(238, { view = facing(box_body, { pitch = 45, margin = 0.3 }), pose = the.box_open, back = 100,
    spot.take(the.hammer_in_box, item.hammer, { sets = event.hammer_taken }) })

room:screen(110, { view = facing(the.exit_keyhole, { margin = 0.85 }), back = 100,
    once = { [event.fusuma_ajar] = 111 },
    spot.use(the.exit_keyhole, item.last_key, { sets = event.fusuma_ajar, send = send "OpenSukoshiFusumaR",
        next = 111, delay = 0.9 }) })
-- Ajar, the fusuma opens to a tap, and again after any leaving: the ending replays until the room is cleared.
room:screen(111, { view = facing(the.fusuma, { pose = the.fusuma_ajar, yaw = 20, pitch = 5, margin = 0.1 }),
    pose = the.fusuma_ajar, back = 100,
    spot.tap(the.fusuma, "OnFusumaButton", { name = "FusumaButton", component = C.R114ShikakeFusumaScreen {},
        sets = event.fusuma_opened, leads = 117 }) })
room:screen(117, { view = 110, cinema = true, pose = the.fusuma_open })
