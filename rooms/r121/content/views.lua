-- The screens: four wide views from the middle of the room, the close views of every place, and the cut-scenes in
-- which the machines build the robot and the robot leaves.
local _ENV = require "kit.room.words"
local art, H = the.art, the.house

local function wide(at, look, fov) return camera { on = H, at = at, look = look, fov = fov or 72 } end
-- A view of a point of the code's space from the north, where the player stands, or from a side: `dist` code units
-- away, `lift` above it.
local function from_north(x, y, z, dist, lift, fov)
    return camera { on = H, at = the.C(x, y + lift, z + dist), look = the.C(x, y, z), fov = fov or 44 }
end
local function from_side(x, y, z, dx, lift, fov)
    return camera { on = H, at = the.C(x + dx, y + lift, z), look = the.C(x, y, z), fov = fov or 44 }
end
local function util_merge(a, b) for k, v in pairs(b) do a[k] = v end return a end
local function util_join(a, b) for _, v in ipairs(b) do a[#a + 1] = v end return a end
local function close(things, o) return facing(things, o or { pitch = 8, margin = 0.12, fov = 46 }) end
local function P(x, y, z) return the.C(x, y, z) end

-- A unit of the room's own: its component, its tap areas { thing, operation, name, leads }, and an OK button.
local function unit(component, areas, o)
    o = o or {}
    return { build = function(_, screen)
        local buttons = node { name = "GrpButtonObj" }
        for _, area in ipairs(areas) do
            buttons:add(screen:area(area[1], { name = area[3], tap = area[2], pad = area.pad, rect = area.rect }))
            if area.leads then screen:exit(area[3], area.leads) end
        end
        for _, extra in ipairs(o.extra or {}) do buttons:add(extra) end
        if o.ok then
            buttons:add(ui.button { name = "OKButton", at = o.ok, size = { 180, 88 }, text = "OK", tap = "OnOKButton" })
            if o.leads then screen:exit("OKButton", o.leads) end
        end
        return node { name = "UnitShikake", tag = "UnitShikake", component, buttons, o.sound }
    end }
end
the.unit = unit

-- The bay above the console, where the crane carries the robot's body and the clamp holds its head: the code moves
-- both from where they are built, so a tap is taken over the whole bay rather than on either part.
local robot_bay = region { on = the.robo, at = { -3.0, 8.0, -11.0 }, size = { 6.0, 6.0, 6.0 } }
-- In the bay the robot's parts answer a tap with a clink, and its head, in sight at every stage, wobbles for it.
local function bay_spots()
    return spot.stuck(robot_bay, { shake = the.robo_head, turn = { 0, 0, 7 }, sound = "PlayOpenTableGalssSound" })
end
-- Until the gauges' digits open them, the console's hatches are shut: a tap on them jolts them up in their frames
-- and shows the padlock, wherever they are seen.
local function shut_hatches()
    return spot.stuck({ table.unpack(the.hatches) }, { shake = the.hatches.frame, move = { 0, 0.04, 0 }, padlock = true,
        before = event.gauge_digits_solved })
end
local bay_view = camera { on = H, at = P(1.6, 13.5, -4.8), look = P(-3, 4.0, -12.6), fov = 70 }

-- The wide views. Standing by the north wall and turning right: the bay (100), its west side with valve 1 and the
-- workshop (150), the study's glass wall (200), the bench (300), the mouse's house (400), the bay's east side (450).
local function wide_on(things, o) return facing(things, util_merge({ pitch = 14, margin = 0.08, fov = 64 },
    o or {})) end
-- The start view shows the edge of what stands to its left, past the console's east end, and a sign on the wall by
-- the left arrow draws it: the glass case with its padlock and the chip stand. A tap on the sign turns there.
local EAST_SIGN = svg { size = { 130, 110 },
    svg.rect { x = 4, y = 4, width = 122, height = 102, rx = 22, fill = "#fff6e8", stroke = art.INK, stroke_width = 5 },
    svg.path { d = "M30 36 L14 55 L30 74", fill = "none", stroke = art.INK, stroke_width = 7, stroke_linecap = "round",
        stroke_linejoin = "round" },
    -- The glass case, its blocks inside and its padlock on the front.
    svg.rect { x = 40, y = 30, width = 46, height = 56, rx = 4, fill = "#d8eef5", stroke = art.INK, stroke_width = 3 },
    svg.rect { x = 46, y = 72, width = 7, height = 8, fill = "#d9483b" },
    svg.rect { x = 54, y = 72, width = 7, height = 8, fill = "#f0b43c" },
    svg.rect { x = 62, y = 72, width = 7, height = 8, fill = "#4f9d5b" },
    svg.rect { x = 70, y = 72, width = 7, height = 8, fill = "#4a7fd0" },
    svg.path { d = "M58 52 v-6 a5 5 0 0 1 10 0 v6", fill = "none", stroke = art.INK, stroke_width = 3 },
    svg.rect { x = 55, y = 52, width = 16, height = 12, rx = 2, fill = "#ffd04a", stroke = art.INK, stroke_width = 2 },
    -- The chip stand: a post under a tray of four coloured sockets.
    svg.rect { x = 94, y = 40, width = 24, height = 12, fill = "#3b4a55" },
    times(4, function(i) return svg.circle { cx = 94 + i * 5, cy = 46, r = 2.5,
        fill = ({ "#d9483b", "#f0b43c", "#4f9d5b", "#4a7fd0" })[i] } end),
    svg.rect { x = 104, y = 52, width = 4, height = 30, fill = "#3b6f7a" },
    svg.rect { x = 96, y = 82, width = 20, height = 5, rx = 2, fill = "#3b6f7a" },
    svg.path { d = "M36 94 H122", stroke = art.INK, stroke_width = 3 } }
local function east_sign(screen)
    local x, y, w, h = -205, 175, 130, 110
    return node { name = "WayToEastSide",
        ui.image { name = "WayToEastSideSign", at = { x, y }, size = { w, h }, picture = EAST_SIGN },
        spot.go(the.chip_stand, 450, { rect = { x, y, w, h } }):build(screen) }
end
room:screen(100, { view = wide({ -1.5, 2.55, 0.35 }, { -0.5, 0.55, -3.6 }, 80), left = 450, right = 150, east_sign,
    spot.go({ the.clock, the.grid_plate }, 334),
    -- The screwed plate, once its cover is gone, is tapped straight to its own view.
    spot.go(the.screwed_plate, 310, { after = event.switches_solved, before = event.panel_removed }),
    spot.go(the.switch_plate, 330),
    -- The bay above the console leads to the robot; the capsule locks' plates, at the west end, to their view.
    spot.go(robot_bay, 160),
    -- The lamp on its wire shows the workshop door's power: a tap makes its glass flicker, lit or not.
    spot.stuck(the.lamp, { shake = true, swell = 0.3, sound = "PlaySwitchSound", layer = 1 }),
    spot.go({ the.capsule1_plate, the.capsule2_plate }, 331),
    -- The lamps that rise from the console once the gauges' digits are in lead each to its light panel.
    spot.go(the.capsule1, 120, { after = event.gauge_digits_solved }),
    spot.go(the.capsule2, 130, { after = event.gauge_digits_solved }),
    shut_hatches(),
    spot.go(region { on = H, at = { -0.63, 1.1, -6.35 }, size = { 1.3, 2.1, 0.1 } }, 932,
        { after = event.finale_begun }),
})
room:screen(150, { view = wide({ -2.9, 1.6, 0.35 }, { -3.4, 0.7, -2.2 }, 70), left = 100, right = 200,
    spot.go(the.bolt_plate, 730, { once = { [event.bolts_removed] = 732 } }),
    -- Valve 1's gauge board, above its plate, leads to the plate until the bolts are out, then to the valve.
    spot.go(the.gauges[1], 730, { once = { [event.bolts_removed] = 732 } }),
    -- The red card in the workshop shows over the console's end: a tap reads it close. Once the workshop's door
    -- stands open it hides the card from here, and the card is read through the doorway instead.
    spot.go(the.card1, 906, { before = event.workshop_wired, layer = 2 }),
    -- The shut door waits on the wiring's route to it: once the grid is bare, a tap on the door leads there, where
    -- that route's socket pulses; before, it shows the padlock.
    spot.stuck(the.kobo_door, { before = event.panel_removed, padlock = true }),
    spot.go(the.kobo_door, 340, { after = event.panel_removed, before = event.workshop_wired }),
    spot.go(the.workshop_fence, 342, { after = event.workshop_wired }),
    -- The board of the routes on the door's post shows why the door waits: a tap shows it close.
    spot.go(the.route_board, 151, { layer = 1 }),
})
-- The board of the routes, close: from there it leads to the console's wiring, or, while that is still under its
-- cover and its screwed plate, to them.
room:screen(151, { view = close(the.route_board, { pitch = 0, margin = 0.2, fov = 44 }), back = 150, history = true,
    spot.go(the.route_board, 334, { before = event.switches_solved }),
    spot.go(the.route_board, 310, { after = event.switches_solved, before = event.panel_removed }),
    spot.go(the.route_board, 340, { after = event.panel_removed }),
})
-- The mouse's house stands round the corner from the shelf and from the glass case: a sign by the arrow that turns to
-- it shows the house, its blue door and the plant on its stool, and a tap on the sign turns there as the arrow does.
local function house_sign_picture(toward)
    -- The house on the card's inner side, and a chevron on its outer side, toward the arrow that turns there.
    local flip = toward < 0 and "translate(130 0) scale(-1 1)" or nil
    return svg { size = { 130, 110 },
        svg.rect { x = 4, y = 4, width = 122, height = 102, rx = 22, fill = "#fff6e8", stroke = art.INK,
            stroke_width = 5 },
        svg.g { transform = flip,
            svg.rect { x = 16, y = 44, width = 50, height = 40, fill = "#f6e3c4", stroke = art.INK, stroke_width = 3 },
            svg.path { d = "M11 46 L41 26 L71 46 Z", fill = "#e07a4a", stroke = art.INK, stroke_width = 3 },
            svg.rect { x = 30, y = 58, width = 20, height = 26, rx = 8, fill = "#4a7fd0" },
            svg.path { d = "M40 66 c-3 -5 -9 -2 -6 3 l6 5 l6 -5 c3 -5 -3 -8 -6 -3 Z", fill = "#ffd8e0" },
            svg.path { d = "M80 84 v-18 M80 66 c-8 -2 -12 -10 -10 -16 M80 70 c7 -2 12 -8 10 -14", fill = "none",
                stroke = "#4f9d5b", stroke_width = 4 },
            svg.rect { x = 72, y = 80, width = 16, height = 12, fill = "#c8643c" },
            svg.path { d = "M14 94 H92", stroke = art.INK, stroke_width = 3 },
            svg.path { d = "M100 36 L116 55 L100 74", fill = "none", stroke = art.INK, stroke_width = 7,
                stroke_linecap = "round", stroke_linejoin = "round" } } }
end
-- `toward` is 1 on the right edge, -1 on the left; the card stands on the wall above the things in the view.
local function house_sign(toward)
    local x, y, w, h = toward * 240, 300, 130, 110
    return function(screen)
        return node { name = "WayToMouseHouse",
            ui.image { name = "WayToMouseHouseSign", at = { x, y }, size = { w, h },
                picture = house_sign_picture(toward) },
            spot.go(the.mouse_house, 400, { rect = { x, y, w, h } }):build(screen) }
    end
end
room:screen(450, { view = wide({ 0.9, 1.7, 0.35 }, { 0.9, 0.55, -2.6 }, 70), left = 400,
    right = 100,
    spot.go({ the.digit_plate, the.rings[1], the.capsule1_plate, the.capsule2_plate }, 331),
    house_sign(-1),
    spot.go(the.chip_stand, 143, { after = event.beakers_solved }),
    spot.stuck(the.chip_stand, { before = event.beakers_solved, shake = the.chip_hatch, move = { 0, 0.03, 0 },
        padlock = true }),
    -- The tank's padlock takes only its own tap; the shut glass round the blocks and the funnel rattles. Once open,
    -- the blocks are a lock of their own, tapped straight to it.
    spot.go(the.padlock, 520, { before = event.clock_letters_solved }),
    spot.stuck(the.cabinet, { before = event.clock_letters_solved, sound = "PlayOpenTableGalssSound",
        shake = the.padlock, turn = { 0, 0, 14 }, padlock = true }),
    spot.go(the.sliders, 145, { after = event.clock_letters_solved, before = event.beakers_solved }),
    spot.go(the.cabinet, 140, { after = event.clock_letters_solved }),
})
-- A thing held that does not fit a valve's stem, or none, is refused with a judder of the stem's disc, in every view
-- that shows the stem; the handle that fits is fitted there at the first tap. The tap takes the pipe's whole end.
local function refused_at(k)
    return { m_RefusalRattleObj = room:path(the.stem_discs[k], room.mechanisms) }
end
local function fit_handle(k, item_of, event_of, next)
    return spot.use(the.valve_stems[k], item_of, { sets = event_of, send = send(the.barubu,
        "DispSetItemBarubu" .. k), next = next, otherwise = ({ nil, 711, 371 })[k], layer = 1, fields = refused_at(k) })
end
-- Valve 3's handle lies on the floor before the glass wall, in its view, and is taken at a tap there.
local function handle3_spots()
    return spot.take(the.handle3, item.valve3_handle, { sets = event.handle3_taken })
end
-- From here the study is seen through its glass: while the door is shut, only its lock box leads on and the glass
-- clinks at a tap on anything behind it; once open, each clue on its walls is read close at a tap. The microscope and
-- valve 2's board stand on this side and lead to their own views.
local function glass_spots()
    local clink = "PlayOpenTableGalssSound"
    return spot.stuck(the.glass_wall, { sound = clink, before = event.lab_door_open }),
        spot.stuck(the.lab_door, { sound = clink, before = event.lab_door_open }),
        spot.go(the.keyhole, 210, { before = event.lab_door_open, layer = 1 }),
        spot.go(the.lab_door, 212, { after = event.lab_door_open }),
        spot.go(the.glass_wall, 212, { after = event.lab_door_open }),
        spot.go(the.portrait, 230, { after = event.lab_door_open, layer = 1 }),
        spot.go(the.flask_label, 234, { after = event.lab_door_open, layer = 1 }),
        spot.go(the.poster, 232, { after = event.lab_door_open, layer = 1 }),
        spot.go(the.microscope, 512, { layer = 1 }),
        spot.go(the.gauges[2], 710, { layer = 1 })
end
-- Seen from a little south of the room's middle, the console's west end shows at the left, its yellow-framed gauges
-- and bolted plate in sight: a tap on them turns to that end's view, as the left arrow does.
room:screen(200, { view = wide({ 0.95, 1.6, -0.55 }, { -4.5, 1.05, -1.45 }, 64), left = 150, right = 300,
    spot.go({ the.gauges[1], the.bolt_plate }, 150), fit_handle(2, item.valve2_handle, event.handle2_fitted, 712),
    spot.go(the.valve_stems[2], 710, { after = event.handle2_fitted, layer = 1 }),
    table.unpack(util_join({ handle3_spots() }, { glass_spots() })) })
room:screen(300, { view = wide({ -3.8, 1.65, -1.75 }, { -3.8, 0.95, 0.5 }, 66), left = 200, right = 360,
    -- The bench's cupboards answer a tap with a knock.
    spot.noise(the.bench, "thump"),
    spot.go(the.microscope, 512),
    spot.go(the.flasks, 350),
})
room:screen(360, { view = wide({ -1.9, 1.45, -1.5 }, { -1.9, 0.6, 0.5 }, 72), left = 300, right = 400,
    house_sign(1),
    spot.go(the.shelf, 510, { once = { [event.drawers_solved] = 513 } }),
    spot.go(the.valve2_pipe, 710),
    spot.go(the.gauges[2], 710),
    fit_handle(2, item.valve2_handle, event.handle2_fitted, 712),
})
room:screen(400, { view = wide({ -1.0, 1.4, -0.6 }, { 3.2, 0.4, -0.6 }, 60), left = 360, right = 450,
    spot.go(the.mouse_house, 380),
    spot.go({ the.planter, the.stool }, 390),
    spot.go(the.valve3_pipe, 370),
    spot.go(the.gauges[3], 370),
    fit_handle(3, item.valve3_handle, event.handle3_fitted, 372),
})

-- The mouse's door, its room, and the planter.
local mouse_view = camera { on = H, at = P(5.4, 2.5, -1.1), look = P(10.2, 0.4, -1.15), fov = 44 }
room:screen(380, { view = mouse_view, back = 400, history = true,
    function(screen)
        local knocks = times(3, function(i) return ui.image { name = "Knock" .. i, at = { -160 + i * 80,
            220 + (i % 2) * 30 },
            size = { 90, 90 }, picture = svg { size = { 90, 90 },
                svg.path { d = "M10 45 L35 40 L30 20 L55 35 L70 10 L66 40 L84 48 L60 55 L68 80 L45 62 L25 82 L28 58 Z",
                fill = "#ffd04a", stroke = art.INK, stroke_width = 4 } } } end)
        local silent = times(3, function(i) return ui.image { name = "Moku" .. i, at = { -160 + i * 80, 200 },
            size = { 70, 70 }, picture = svg { size = { 70, 70 }, svg.circle { cx = 16, cy = 35, r = 7,
                fill = art.INK },
                svg.circle { cx = 35, cy = 35, r = 7, fill = art.INK }, svg.circle { cx = 54, cy = 35, r = 7,
                    fill = art.INK } } } end)
        screen:exit("MouseDoorButton", 381)
        screen:exit("DoorMouseButton", 381)
        screen:exit("DoorMouseChipButton", 381)
        return node { name = "MouseDoorUnit", C.R121ShikakeNezumiDoorScreen { m_KnockImageObj = knocks,
            m_MokuImageObj = silent },
            knocks, silent, screen:area(the.mouse_door_area, { name = "MouseDoorButton", tap = "OnDoorButton" }),
            -- The mouse awake before its door: the cheese is given, or the chip taken, anywhere on it.
            screen:area(the.mouse_awake, { name = "DoorMouseButton", tap = "OnMouseButton" }),
            screen:area(the.mouse_chip, { name = "DoorMouseChipButton", tap = "OnMouseButton" }) }
    end })
room:screen(381, { view = mouse_view, back = 400, pose = the.mouse_door.opened, sees = event.capsule2_clue_seen,
    on_arrive = send("CharaNezumiBlue", "CheckSleep"), spot.go(the.card2, 386, { layer = 1 }),
    function(screen)
        -- The mouse's words stand left of its head, their tail to it, clear of the card on the back wall and of the
        -- thought that it has of the cheese on its right.
        local bubble = ui.image { name = "Fukidashi", at = { -149, 114 }, size = { 220, 180 },
            picture = svg { size = { 220, 180 }, svg.rect { x = 6, y = 6, width = 208, height = 140, rx = 40,
                fill = "#ffffff",
                stroke = art.INK, stroke_width = 5 }, svg.path { d = "M160 144 L180 176 L124 144 Z", fill = "#ffffff",
                stroke = art.INK, stroke_width = 5 } },
            -- The mouse asks for the cheese and promises its thanks: the cheese, an arrow, a heart.
            ui.image { name = "FukidashiImage1", at = { -56, 20 }, size = { 70, 60 },
                picture = room:picture(item.cheese) },
            ui.image { name = "FukidashiImage2", at = { 4, 20 }, size = { 50, 40 },
                picture = svg { size = { 50, 40 }, svg.path { d = "M4 20 H40 M28 8 L42 20 L28 32", fill = "none",
                    stroke = art.INK, stroke_width = 6 } } },
            ui.image { name = "FukidashiImage3", at = { 60, 20 }, size = { 50, 50 },
                picture = lock.symbol.picture("heart") } }
        screen:exit("MouseRoomButton", { { 385, when = no(happened(event.cheese_taken)) } })
        return node { name = "MouseRoomUnit", C.R121ShikakeNezumiRoomScreen { m_FukidashiObj = bubble }, bubble,
            screen:area(the.mouse_room_area, { name = "MouseRoomButton", tap = "OnRoomButton" }),
            -- The mouse itself, where it stands in the doorway, answers as its door does.
            screen:area(the.blue_mouse, { name = "BlueMouseButton", tap = "OnRoomButton" }),
            -- Awake, it stands before its door; the chip it holds out there is taken at a tap on it or on the mouse.
            screen:area(the.mouse_awake, { name = "AwakeMouseButton", tap = "OnRoomButton" }),
            screen:area(the.mouse_chip, { name = "MouseChipButton", tap = "OnRoomButton" }) }
    end })
-- The mouse wakes as the cheese is taken across the room: the view turns to its house for a moment and back.
room:screen(383, { view = camera { on = H, at = P(3.6, 2.2, 0.2), look = P(9.0, 0.5, -1.5), fov = 40 }, cinema = true,
    glide = 1.6 })
room:screen(385, { view = camera { on = H, at = P(7.0, 1.6, -1.1), look = P(10.0, 0.4, -1.07), fov = 40 }, back = 381,
    pose = the.mouse_door.opened, spot.noise(the.blue_mouse, "squeak"), spot.go(the.card2, 386) })
-- The card inside the mouse's house, near and whole, clear of the bars.
room:screen(386, { view = close(the.card2, { pitch = 18, margin = 0.06, fov = 44 }), back = 381, history = true,
    pose = the.mouse_door.opened, sees = event.capsule2_clue_seen })
-- The planter, seen from where the player stands, as in the wide view.
room:screen(390, { view = close({ the.planter, the.stool }, { world = true, yaw = 90, pitch = 25, margin = 0.2,
    fov = 46 }), back = 400,
    spot.go(the.mouse_door_area, 380),
    function(screen)
        -- The awake mouse is seen past the planter: a tap on it, or on the chip it holds out, is as one at its door.
        screen:exit("AwakeMouseButton", { { 380, when = all(happened(event.cheese_taken),
            no(happened(event.cheese_given))) } })
        return node { name = "PlanterUnit", C.R121ShikakePlanterScreen {},
            -- The pot and the key under it, its bow included: both take the tap.
            screen:area({ the.planter, the.lab_key }, { name = "PlanterButton", tap = "OnPlanterButton" }),
            node { name = "MouseChipUnit", C.R121ShikakeNezumiChip {},
                screen:area(the.mouse_awake, { name = "AwakeMouseButton", tap = "OnChipButton" }),
                screen:area(the.mouse_chip, { name = "MouseChipButton", tap = "OnChipButton" }) } }
    end })

-- The study behind the glass door.
room:screen(210, { view = close(the.keyhole, { yaw = -75, margin = 0.55, fov = 46 }), back = 200,
    spot.unlock(the.keyhole, item.lab_key, { sets = event.lab_door_open, next = 211 }) })
room:opening(211, "OpenKenkyuDoor", 212, { view = 200 })
-- The study's west wall: the poster, the portrait, the chest and the box on its stool, all clear of the bars.
room:screen(212, { view = facing({ the.portrait, the.chest, the.box, the.flask_label }, { yaw = 90, pitch = 16,
    margin = 0.04, fov = 62 }), back = 200,
    right = 213, pose = the.lab_door_open,
    spot.go(the.box, 550, { once = { [event.box_solved] = 554 } }),
    spot.go(the.portrait, 230),
    spot.go(the.chest, 240, { once = { [event.shapes_solved] = 241 } }),
    spot.go(the.flask_label, 234),
    spot.go(the.poster, 232),
    -- The shelf with the book stands in view here as well.
    spot.go(the.bookshelf, 220),
})
room:screen(213, { view = camera { on = H, at = P(-23.6, 6.4, -8.4), look = P(-23.6, 3.6, 1.6), fov = 62 }, back = 200,
    left = 212,
    pose = the.lab_door_open,
    -- Both of the box's clues read from here: the book's cover on the shelf and the poster above it.
    sees = { event.box_left_clue_seen, event.box_right_clue_seen },
    spot.go(the.bookshelf, 220),
    spot.go(the.poster, 232),
})
room:screen(220, { view = close({ the.bookshelf }, { yaw = 0, pitch = 15, margin = 0.1, fov = 46 }), back = 213,
    history = true,
    sees = event.box_left_clue_seen,
    function(screen)
        return node { name = "BookUnit", C.R121ShikakeBookScreen {},
            screen:area(the.book, { name = "BookButton", tap = "OnBookButton" }) }
    end })
room:screen(230, { view = close(the.portrait, { margin = 0.1, fov = 44 }), back = 212, history = true })
room:screen(232, { view = close(the.poster, { margin = 0.25, fov = 44 }), back = 213, history = true,
    sees = event.box_right_clue_seen })
room:screen(234, { view = close(the.flask_label, { margin = 0.1, fov = 44 }), back = 212, history = true,
    sees = event.rings_clue_seen })
room:screen(240, { view = the.shape_lock.view, back = 212, once = { [event.shapes_solved] = 241 }, the.shape_lock })
room:screen(241, { view = close(the.chest, { pitch = 60, margin = 0.2, fov = 46 }), back = 212,
    pose = the.shape_drawer.opened, on_arrive = the.shape_drawer.open,
    spot.take(the.spanner, item.spanner, { sets = event.spanner_taken }) })

-- The box: its buttons, its lid, and the inner lid.
-- The box's buttons look pressable from every view of them, so the way in goes on to them by itself: the first tap
-- on one counts, where a view between would have taken it for a zoom.
local box_view = close(the.box, { pitch = 72, margin = 0.15, fov = 46 })
local lid_view = close(the.box_lid, { pitch = 70, margin = 0.05, fov = 44 })
room:screen(550, { view = lid_view, back = 212, once = { [event.box_solved] = 554 }, next = 552 })
room:screen(552, { view = lid_view, back = 212,
    once = { [event.box_solved] = 554 },
    unit(C.R121ShikakeHakoButtonScreen { m_Kaito = (function()
        local k = {}
        for i = 0, 19 do k[i + 1] = 0 end
        for _, b in ipairs(art.box_left) do k[b + 1] = 1 end
        for _, b in ipairs(art.box_right) do k[b + 1] = 1 end
        return k
    end)(), m_OnColorLeft = art.PURPLE, m_OnColorRight = art.SKY },
    times(20, function(i) return { the.box_buttons[i], "OnHakoButton" .. i, "BoxButton" .. i } end),
    { ok = { 0, -296 }, leads = { { 553, when = happened(event.box_solved) } } }) })
room:screen(553, { view = box_view, cinema = true, glide = 1.4, on_start = send(the.box, "OpenHakoFuta"), leads = 554 })
-- The open box is seen past its raised lid, from the front and wide enough that the slide and the false bottom's ring
-- both read at once.
room:screen(554, { view = close(the.inner_lid, { pitch = 60, margin = 0.3, fov = 44 }), back = 212, pose = the.box_open,
    spot.take(the.slide, item.slide, { sets = event.slide_taken }),
    spot.go(the.inner_lid, 555) })
room:screen(555, { view = close(the.inner_lid, { pitch = 60, margin = 0.1, fov = 44 }), back = 554, pose = the.box_open,
    spot.take(the.slide, item.slide, { sets = event.slide_taken, layer = 1 }),
    function(screen)
        return node { name = "InnerLidUnit", C.R121ShikakeUchiFutaScreen {},
            screen:area(the.inner_lid, { name = "InnerLidButton", tap = "OnFutaButton" }) }
    end })

-- The bench, the microscope and the medicine shelf.
room:screen(512, { view = close({ the.microscope }, { yaw = -30, pitch = 30, margin = 0.3, fov = 46 }), back = 300,
    history = true,
    spot.use(the.stage, item.slide, { sets = event.slide_placed, send = "DispSetItemPreparation" }),
    spot.go(the.eyepiece, 514) })
room:screen(514, { view = 512, back = 512, before = { [event.slide_placed] = 515 }, sees = event.microscope_seen,
    ui.image { name = "LensView", at = { 0, 60 }, size = { 560, 560 }, picture = svg { size = { 560, 560 },
        svg.rect { width = 560, height = 560, fill = "#101418" },
        svg.circle { cx = 280, cy = 280, r = 262, fill = "#efe6fa" },
        svg.embed(the.cells, 40, 130, 480, 330) } } })
-- With nothing on the stage the lamp under it lights an empty field, and the stage's oblong, drawn dashed round where
-- a slide's sample would sit, shows what the microscope waits for.
room:screen(515, { view = 512, back = 512,
    ui.image { name = "EmptyLens", at = { 0, 60 }, size = { 560, 560 }, picture = svg { size = { 560, 560 },
        svg.rect { width = 560, height = 560, fill = "#101418" },
        svg.circle { cx = 280, cy = 280, r = 262, fill = "#fbf4dc" },
        svg.circle { cx = 280, cy = 280, r = 150, fill = "#fff8e2" },
        svg.rect { x = 70, y = 190, width = 420, height = 180, rx = 10, fill = "none", stroke = "#8a9aa6",
            stroke_width = 8, stroke_dasharray = "26 18" },
        svg.circle { cx = 280, cy = 280, r = 56, fill = "none", stroke = "#b48ad0", stroke_width = 7,
            stroke_dasharray = "18 14" } } } })
room:screen(350, { view = close(the.flasks, { margin = 0.15, fov = 44 }), back = 300, sees = event.flask_clue_seen })
-- The shelf's ten buttons, framed whole with their dots and clear of the bars.
room:screen(510, { view = close(the.shelf_buttons, { pitch = 12, margin = 0.22, fov = 44 }), back = 360,
    once = { [event.drawers_solved] = 513 },
    unit(C.R121ShikakeJunbanOshi10Screen { m_Kaito = art.drawers },
        times(10, function(i) return { the.shelf_buttons[i], "OnButton" .. i, "ShelfButton" .. i } end),
        { ok = { 0, -296 }, leads = { { 513, when = happened(event.drawers_solved) } } }) })
room:screen(513, { view = camera { on = H, at = P(-5.5, 8.0, -3.9), look = P(-5.5, 1.5, 0.2), fov = 56 }, back = 360,
    pose = the.medicine_drawer.opened, on_arrive = the.medicine_drawer.open,
    spot.take(the.handle2, item.valve2_handle, { sets = event.handle2_taken }) })

-- The console: the switches, the plate and its wiring, the clock, the padlocked cabinet, and the digit lock.
-- The console in three parts: the switches and the cover of the second chip; the wiring, the capsules and the
-- clock; the locks at its east end.
room:screen(330, { view = from_north(-3.1, 1.8, -5.4, 5.0, 0.8, 46), back = 100, left = 331, right = 334,
    spot.go(the.switch_plate, 320, { once = { [event.switches_solved] = 310 } }),
})
-- The clock's badge and its wire's socket, at the grid's edge, mark the end of the clock's wire: until the clock has
-- power, a tap on them lights the frame round the badge and the lead from the battery, as the wiring's own ends do.
local function clock_end_spot()
    return spot.send({ the.clock_badge, the.clock_socket }, send(the.haisen, "FlashClockLead"),
        { before = event.clock_wired, layer = 2 })
end
-- Framed so that the clock, the screwed plate and the clock wire's socket all stand clear of the buttons.
-- Seen from a little east, so that the lower cover, which stands off the console's face, leaves the clock's badge and
-- socket clear.
room:screen(334, { view = camera { on = H, at = P(-8.6, 3.0, 0.4), look = P(-6.7, 2.3, -5.4), fov = 58 }, back = 100,
    left = 330, on_arrive = "KeepWayBack",
    spot.go({ the.lower_cover, the.screwed_plate }, 310, { after = event.switches_solved,
        before = event.panel_removed }),
    spot.stuck(the.lower_cover, { before = event.switches_solved, padlock = true }),
    spot.go(the.grid_plate, 340, { after = event.panel_removed }),
    spot.go(the.clock, 346, { after = event.clock_wired }),
    -- Until its route is joined the clock's digits jolt at a tap; once the wiring is bare, the tap leads there.
    spot.go(the.clock, 340, { after = event.panel_removed, before = event.clock_wired }),
    spot.stuck(the.clock, { before = event.panel_removed, shake = the.tokei, move = { 0.012, 0, 0 } }),
    clock_end_spot(),
    spot.go(the.capsule1, 120, { after = event.gauge_digits_solved }),
    spot.go(the.capsule2, 130, { after = event.gauge_digits_solved }),
    shut_hatches(),
})
room:screen(331, { view = facing({ the.digit_plate, the.rings[1], the.capsule1_plate, the.capsule2_plate },
    { world = true, yaw = 180, pitch = 10, margin = 0.08, fov = 50 }), back = 100, right = 330,
    on_arrive = "KeepWayBack",
    spot.go(the.digit_plate, 115, { once = { [event.gauge_digits_solved] = 116 } }),
    spot.go(the.rings[1], 311, { once = { [event.rings_solved] = 314 } }),
    -- The tray beside the rings: shut, it rattles; open, it leads to the chip.
    spot.go(the.upper_cover, 313, { after = event.rings_solved }),
    spot.stuck(the.upper_cover, { before = event.rings_solved, shake = true, move = { 0.015, 0, 0 }, padlock = true }),
    spot.go(the.capsule1_plate, 120, { after = event.gauge_digits_solved }),
    spot.go(the.capsule2_plate, 130, { after = event.gauge_digits_solved }),
    -- Until the gauges' digits open them, each plate is shown close and shut.
    spot.go(the.capsule1_plate, 123, { before = event.gauge_digits_solved }),
    spot.go(the.capsule2_plate, 133, { before = event.gauge_digits_solved }),
})
room:screen(320, { view = from_north(-3.1, 1.5, -5.4, 4.6, 0.9, 44), back = 330,
    once = { [event.switches_solved] = 310 },
    unit(C.R121ShikakeSwitch5Screen { m_Ango = art.switches },
        times(5, function(i) return { the.switches[i], "OnButton" .. i, "Switch" .. i, pad = 0.1 } end),
        { ok = { 0, -296 }, leads = { { 321, when = happened(event.switches_solved) } } }) })
room:screen(321, { view = bay_view, cinema = true, glide = 2.6,
    on_start = send(the.robo, "RiftUpHatch"), leads = 322 })
-- The camera moves down from the bay to the cover as it slides, so that the way to the screwed plate is seen.
room:screen(322, { view = from_north(-5.3, 1.3, -5.4, 3.6, 0.6, 44), cinema = true, glide = 1.4,
    on_arrive = send(the.panel_mech, "OpenSlideShita"), leads = 310 })
-- The screwed plate, framed whole with its four screws.
local plate_view = close({ the.screwed_plate, the.screws[1], the.screws[2], the.screws[3], the.screws[4],
    the.clock_badge, the.clock_socket, the.door_badge, the.door_socket },
    { pitch = 8, margin = 0.15, fov = 50 })
room:screen(310, { view = plate_view, back = 334, history = true, once = { [event.panel_removed] = 340 },
    spot.use(the.screwed_plate, item.screwdriver, { sets = event.panel_removed, next = 335 }), clock_end_spot() })
room:screen(335, { view = plate_view, cinema = true,
    on_arrive = { send(the.panel_mech, "HazusuNeji1"), send(the.panel_mech, "HazusuNeji2"),
        send(the.panel_mech, "HazusuNeji3", { after = 0.9 }), send(the.panel_mech, "HazusuNeji4", { after = 0.9 }) },
    next = { 337, after = 1.8 } })
room:screen(337, { view = plate_view, cinema = true, glide = 3.0, pose = { [the.screws[1]] = { active = false },
    [the.screws[2]] = { active = false }, [the.screws[3]] = { active = false }, [the.screws[4]] = { active = false } },
    on_start = send(the.panel_mech, "HazusuPanel"), leads = 336 })
-- Wide enough that the whole grid, the feed, and the door's and the clock's wires stand in view on a narrow phone.
-- The camera stands a little to the left, so that the console's end does not hide the battery or the clock's badge.
local wiring_view = camera { on = H, at = the.C(-5.9, 1.75, -2.0), look = the.C(-5.35, 1.45, -5.4), fov = 66 }
room:screen(336, { view = wiring_view, back = 334, pose = the.plate_off, next = { 340, after = 0.3 } })
room:screen(340, { view = wiring_view, back = 334, pose = the.plate_off,
    -- The waiting route's ends, the clock's socket and the battery, answer a tap with a buzz and a flash of its lead.
    -- They come first, so that the tiles lie over them where the battery's area reaches down onto the grid.
    unit(C.R121ShikakeHaisenScreen {}, {
        { the.clock_socket, "OnWaitingRoute", "ClockSocket", pad = 0.06 },
        { the.battery, "OnWaitingRoute", "Battery" },
        table.unpack(times(16, function(k) return { the.tiles[k], "OnHaisenButton" .. k, "Tile" .. k } end)),
    }),
    leads = { { 341, when = all(happened(event.workshop_wired), no(on_screen(342))) }, { 345 } } })
-- The workshop's door, seen from west of the console's end so that the console does not stand in the way.
local workshop_view = camera { on = H, at = P(-17.0, 6.4, -1.6), look = P(-16.3, 3.5, -9.5), fov = 64 }
room:screen(341, { view = workshop_view,
    cinema = true,
    on_arrive = send(the.haisen, "OpenKoboDoor"), leads = { { 342, when = happened(event.clock_wired) }, { 340 } } })
-- Through the open door the whole workshop leads in: its shelf, the card on its glass and the cheese.
room:screen(342, { view = 341, back = 150, history = true, pose = the.kobo_open,
    spot.go({ the.workshop_shelf, the.cheese }, 900),
    spot.go(the.card1, 905),
    -- The board of the routes leads to the grid, where the waiting one is joined.
    spot.go(the.route_board, 340),
    spot.go(the.wheels[4], 910, { once = { [event.valve4_closed] = 911 } }),
    -- The cheese is taken at the first tap on it here, as in the workshop's own view.
    spot.take(the.cheese, item.cheese, { sets = event.cheese_taken, send = send("CharaNezumiBlue", "StandUpDoorMae") })
})
local clock_view = from_north(-7.25, 4.3, -5.4, 4.4, 0.3, 40)
room:screen(345, { view = camera { on = H, at = P(-6.8, 3.6, -2.6), look = P(-6.9, 3.2, -5.4), fov = 50 },
    cinema = true, glide = 4.2,
    on_start = send(the.tokei, "ChangeSujiToHintMoji"), leads = 346 })
room:screen(346, { view = clock_view, back = 334 })
room:screen(520, { view = the.letter_lock.view, back = 450, once = { [event.clock_letters_solved] = 140 },
    the.letter_lock })
room:opening(141, { "UnDispJyomae", the.cabinet_door.open }, 140, { view = 140 })
room:screen(140, { view = from_north(5.8, 2.3, -6.2, 6.4, 1.0, 54), back = 450,
    pose = the.cabinet_door.opened, on_arrive = the.cabinet_door.open, on_back = the.cabinet_door.close,
    spot.take(the.water, item.water_flask, { sets = event.water_taken }),
    -- Once poured, the view closes in on the chart that the layers draw, where its bars can be counted.
    spot.use(the.test_tube, item.water_flask, { sets = event.tube_poured,
        send = send(the.tube_mech, "DispLiquidHint"), next = 144, delay = 1.2 }),
    spot.go(the.sliders, 145, { once = { [event.beakers_solved] = 142 } }),
    spot.go(the.hint_liquid, 144, { after = event.tube_poured }) })
-- The poured tube and the chart of its layers, near enough to count each bar's height.
room:screen(144, { view = from_north(5.71, 2.95, -6.2, 2.6, 0.3, 32), back = 140,
    pose = the.cabinet_door.opened })
room:screen(145, { view = from_north(5.8, 1.05, -6.0, 2.6, 0.8, 40), back = 140, pose = the.cabinet_door.opened,
    once = { [event.beakers_solved] = 143 }, the.beaker_lock })
-- The head is fitted in the bay, seen as the arms are: the camera rises from the blocks over the console to it, clear
-- of the console's plates.
room:screen(148, { view = bay_view, cinema = true, glide = 2.5,
    on_start = send(the.robo, "KumitateruHead"), leads = 142 })
local chip_view = from_north(3.7, 5.8, -10.8, 3.0, 2.6, 44)
room:screen(142, { view = chip_view, cinema = true, glide = 2.4, on_start = send(the.chip_mech, "OpenHatch"),
    leads = 143 })
-- The cabinet, left open when its blocks lead here, shuts as the player goes back, so that its door does not stand
-- in the corner's views.
room:screen(143, { view = chip_view, back = 450, pose = { [the.chip_hatch] = { rot = { -130, 0, 0 } } },
    on_back = the.cabinet_door.close,
    spot.take(the.chip3, item.chip3, { sets = event.chip3_taken }),
    spot.take(the.chip4, item.chip4, { sets = event.chip4_taken }),
    spot.go(the.chip_stand, 920, { once = { [event.chips_placed] = 923 } }) })
room:screen(920, { view = from_north(3.27, 5.85, -10.75, 1.6, 2.1, 40), back = 143,
    pose = { [the.chip_hatch] = { rot = { -130, 0, 0 } } }, once = { [event.chips_placed] = 923 },
    unit(C.R121ShikakeChipScreen {}, times(4, function(i)
        return { region { on = the.chip_stand, at = { 0.0648 * 4 - (i - 1) * 0.0432 * 4, 1.06, -0.16 },
            size = { 0.16, 0.05, 0.16 } }, "OnChipButton" .. i, "Slot" .. i } end),
        { ok = { 0, -296 }, leads = { { 922, when = happened(event.chips_placed) } } }) })
room:screen(922, { view = bay_view, cinema = true, glide = 4.6, on_start = send(the.robo, "TurnHead"),
    leads = { { 950, when = happened(event.finale_begun) }, { 923 } } })
room:screen(923, { view = bay_view, back = 100, on_back = the.cabinet_door.close, bay_spots() })

-- The robot's bay, the crane, and the machines that fit the arms.
room:screen(160, { view = bay_view, back = 100, bay_spots() })
room:screen(170, { view = camera { on = H, at = P(4.5, 9.0, -7.0), look = P(-1.0, 6.6, -13.5), fov = 72 },
    cinema = true,
    glide = 4.0 })
-- How a panel gives its digit, drawn under the lock: of a panel's six gauges, those whose needle rests on its red
-- mark are counted, and their count is the digit.
local function rule_dial(x, y, on)
    local a = math.rad(on and -90 or 40)
    return { svg.circle { cx = x, cy = y, r = 24, fill = "#fbfbf6", stroke = "#b8c6cf", stroke_width = 4 },
        svg.rect { x = x - 5, y = y - 22, width = 10, height = 9, fill = "#d9483b" },
        svg.line { x1 = x, y1 = y, x2 = x + math.cos(a) * 19, y2 = y + math.sin(a) * 19, stroke = the.art.INK,
            stroke_width = 4 },
        on and svg.path { d = ("M%d %d l7 7 l13 -14"):format(x - 10, y + 36), fill = "none", stroke = "#4f9d5b",
            stroke_width = 5 } or {} }
end
local GAUGE_RULE = svg { size = { 420, 170 },
    svg.rect { x = 4, y = 4, width = 252, height = 162, rx = 14, fill = "#3b4a55", stroke = "#b8c6cf",
        stroke_width = 5 },
    times(6, function(i)
        local on = i == 1 or i == 5
        return rule_dial(50 + ((i - 1) % 3) * 80, 50 + math.floor((i - 1) / 3) * 74, on)
    end),
    svg.path { d = "M276 85 h46 m-16 -16 l16 16 l-16 16", fill = "none", stroke = "#fbfbf6", stroke_width = 7 },
    svg.rect { x = 338, y = 40, width = 74, height = 90, rx = 10, fill = "#fbfbf6", stroke = "#b8c6cf",
        stroke_width = 4 },
    svg.text { x = 375, y = 85 + 60 * 0.36, font_size = 60, font_family = "Noto Sans", font_weight = "bold",
        text_anchor = "middle", fill = the.art.INK, "2" } }
room:screen(115, { view = the.digit_lock.view, back = 331, once = { [event.gauge_digits_solved] = 116 },
    the.digit_lock, ui.image { name = "GaugeRule", at = { 0, -250 }, size = { 420, 170 }, picture = GAUGE_RULE } })
-- The camera comes to rest on the console's top before its hatches slide open, so that the lamps under them are seen
-- as they rise into view.
room:screen(111, { view = from_north(-5.0, 5.3, -5.4, 4.0, 0.3, 44), cinema = true, glide = 1.6,
    on_arrive = send(the.panel_mech, "OpenHatch"), leads = 110 })
room:screen(110, { view = bay_view, cinema = true, glide = 2.8, on_start = send(the.robo, "ArmMachineRMoveTaikiPos"),
    leads = 114 })
room:screen(114, { view = bay_view, cinema = true, glide = 2.8, on_start = send(the.robo, "ArmMachineLMoveTaikiPos"),
    leads = 116 })
room:screen(116, { view = bay_view, back = 100, bay_spots() })
-- Each light panel is framed whole, its sign and its buttons clear of the bars; until the gauges' digits open them
-- the same view shows the panel shut, and a tap on it shows the padlock.
-- The two plates stand one over the other, and every view of them shows both whole above the back arrow: shut, a tap
-- on either shakes it; open, a tap on the other plate moves to its lock.
local capsules_view = close({ the.capsule1_plate, the.capsule2_plate },
    { pitch = 0, margin = 0.12, fov = 44, safe = PHOTO_AREA })
local function shut_capsules()
    return spot.stuck(the.capsule1_plate, { shake = true, padlock = true }),
        spot.stuck(the.capsule2_plate, { shake = true, padlock = true })
end
-- In either plate's view the other plate's buttons are seen as large as the lock's own: a tap on one of them leads to
-- that plate's lock and presses it there, so that the first press is not lost to the move. A tap elsewhere on that
-- plate only moves there.
local function other_plate(plate, lock, to, solved)
    local spots = { spot.go(plate, to, { before = solved }) }
    for i = 1, 5 do
        spots[#spots + 1] = spot.go(lock:target(i), to, { before = solved, layer = 1,
            send = send("PressOnArrival" .. i) })
    end
    return table.unpack(spots)
end
room:screen(120, { view = capsules_view, back = 331, history = true, on_arrive = "PressWaiting", the.capsule1_lock,
    other_plate(the.capsule2_plate, the.capsule2_lock, 130, event.left_arm_fitted) })
room:screen(123, { view = capsules_view, back = 331, history = true, shut_capsules() })
room:screen(121, { view = bay_view, cinema = true, glide = 5.5, on_start = send(the.robo, "KumitateruArmR"),
    leads = { { 950, when = happened(event.finale_begun) }, { 122 } } })
room:screen(122, { view = bay_view, back = 100, bay_spots() })
room:screen(130, { view = capsules_view, back = 331, history = true, on_arrive = "PressWaiting", the.capsule2_lock,
    other_plate(the.capsule1_plate, the.capsule1_lock, 120, event.right_arm_fitted) })
room:screen(133, { view = capsules_view, back = 331, history = true, shut_capsules() })
room:screen(131, { view = bay_view, cinema = true, glide = 5.5, on_start = send(the.robo, "KumitateruArmL"),
    leads = { { 950, when = happened(event.finale_begun) }, { 132 } } })
room:screen(132, { view = bay_view, back = 100, bay_spots() })
room:screen(311, { view = from_north(0.9, 2.2, -5.4, 2.6, 0.2, 40), back = 331, once = { [event.rings_solved] = 313 },
    the.ring_lock })
-- The solved rings, seen as close as while they were turned.
room:screen(314, { view = 311, back = 331 })
-- The set rings slide the cover off the chip's tray beside them: both stay framed, so that the chip reads as what the
-- rings gave.
local ring_chip_view = from_north(0.52, 2.2, -5.4, 3.4, 0.3, 44)
room:screen(312, { view = ring_chip_view, cinema = true, glide = 1.6,
    on_start = send(the.panel_mech, "OpenSlide"), leads = 313 })
room:screen(313, { view = ring_chip_view, back = 331, history = true,
    pose = { [the.upper_cover] = { active = false } },
    spot.take(the.chip2, item.chip2, { sets = event.chip2_taken }) })

-- The valves. An open valve's steam blows in every view, as its gauge board stands in every view.
local function valve_unit(k, leads)
    return function(screen)
        -- Only the valve's own view tells the valve that it is left: the views of its handle and wheel follow
        -- one another.
        local parts = { C["R121ShikakeBarubu" .. k .. "Screen"] { m_OnSkipUnDispMeterHari = not leads } }
        if leads then
            local thing = ({ the.wheels[1], the.valve_stems[2], the.valve_stems[3], the.wheels[4] })[k]
            parts[#parts + 1] = screen:area(thing, { name = "ValveButton" .. k, tap = "OnBarubuButton" })
            if leads ~= true then screen:exit("ValveButton" .. k, leads) end
        end
        return node { name = "ValveUnit" .. k, parts }
    end
end
local GAUGE_VIEWS = {
    function(near) return from_north(-11.25, 2.9, -5.5, near and 3.8 or 4.6, 1.3, 44) end,
    -- Valve 2 stands beside the shelf's cabinet: any nearer and the camera is inside it. Seen from a little south of
    -- its line, the microscope on the bench stands clear of its gauges; wide and looking a little down, so that valve
    -- 3's handle on the floor lies whole above the item bar, where it is taken as from the glass wall's view.
    function() return camera { on = H, at = P(-4.2, 3.0, -2.6), look = P(-9.2, 2.25, -1.3), fov = 55 } end,
    -- Valve 3 is seen from past the planter, so that the pot stands clear of its gauges and wheel, and the board a
    -- step south of the mouse's house, clear of its edge.
    function() return from_side(9.0, 2.6, -3.85, -3.6, 0.5, 56) end,
    -- Valve 4, in the workshop, is seen from inside its glass wall.
    function() return from_side(-13.55, 2.55, -10.5, 3.0, 0.3, 66) end,
}
local function gauge_view(k, near) return GAUGE_VIEWS[k](near) end
-- The panels of valves 2, 3 and 4 stand side-on to their valves' views: a tap on one shows it flat and near, with its
-- valve's gauges as they run, so that the needles on their marks can be counted.
-- Valve 4's is seen wide, to keep the camera inside the workshop's glass.
local GAUGE_CLOSE = { [2] = { 715, -90, 44 }, [3] = { 375, 90, 44 }, [4] = { 915, -90, 66 } }
local function gauge_spot(k) return spot.go(the.gauges[k], GAUGE_CLOSE[k][1]) end
for k = 2, 4 do
    local close_up = GAUGE_CLOSE[k]
    room:screen(close_up[1], { view = close(the.gauges[k], { world = true, yaw = close_up[2], pitch = 0, margin = 0.04,
        fov = close_up[3] }), back = ({ nil, 710, 370, 910 })[k], history = true, valve_unit(k) })
end

-- The bolted plate, framed whole and clear of the bars; each turn of a bolt adds a turning arrow above it, as the book
-- draws the turns.
-- The plate and the gauge board above it, both whole and clear of the buttons.
local bolt_view = close({ the.bolt_plate, the.gauges[1] }, { yaw = 180, pitch = 6, margin = 0.1, fov = 58 })
room:screen(730, { view = bolt_view, back = 150, once = { [event.bolts_removed] = 732 },
    function(screen)
        local guides = {}
        for b = 1, 4 do
            local x, y = screen:point(the.bolts[b])
            for t = 1, 4 do
                guides[#guides + 1] = ui.image { name = "GuideImage" .. b .. "_" .. t, at = { x - 70 + t * 28, y + 60 },
                    size = { 26, 26 }, picture = svg { size = { 26, 26 }, art.turn_arrow(13, 13, 8, 3.5) } }
            end
        end
        return node { name = "UnitShikake", tag = "UnitShikake",
            C.R121ShikakeBoltScreen {}, C.AudioSource { clip = sound { sound.ratchet { length = 0.45, gain = 0.5 } } },
            node { name = "GuideImage", guides },
            -- What turns the bolts, shown at a bare-handed tap on one: the socket key, its six-sided end like theirs.
            ui.image { name = "WantedKey", at = { 0, 30 }, size = { 200, 200 }, picture = svg { size = { 200, 200 },
                svg.circle { cx = 100, cy = 100, r = 94, fill = "#fff6e8", stroke = art.INK, stroke_width = 6 } },
                ui.image { name = "WantedKeyPicture", size = { 170, 170 }, picture = room:picture(item.spanner) } },
            node { name = "GrpButtonObj",
                times(4, function(b) return screen:area(the.bolts[b], { name = "Bolt" .. b,
                    tap = "OnButton" .. b }) end),
                ui.button { name = "OKButton", at = { 0, -296 }, size = { 180, 88 }, text = "OK",
                    tap = "OnOKButton" } } }
    end,
    leads = { { 731, when = happened(event.bolts_removed) } } })
room:screen(731, { view = bolt_view, cinema = true, on_arrive = send(the.bolt_mech, "HazusuPanel"),
    leads = 732 })
room:screen(732, { view = gauge_view(1), back = 150, pose = the.bolt_plate_off,
    valve_unit(1, { { 733, when = happened(event.valve1_closed) } }) })
room:screen(733, { view = gauge_view(1, true), back = 732, pose = the.bolt_plate_off,
    valve_unit(1) })

-- Each view of a valve shares one camera, so Back from any of them leaves the valve, as the first view's does: valve
-- 2's for the view that it was entered from, the shelf's or the glass wall's.
-- The handle held fits on its stem at the first tap in the valve's own view, as it does in the view of its stem.
room:screen(710, { view = gauge_view(2), back = 360, on_arrive = "KeepWayBack", valve_unit(2, { { 711,
    when = no(happened(event.handle2_fitted)) }, { 712, when = no(happened(event.valve2_closed)) }, { 713 } }),
    gauge_spot(2), fit_handle(2, item.valve2_handle, event.handle2_fitted, 712), handle3_spots() })
room:screen(711, { view = gauge_view(2), back = 360, on_arrive = "KeepWayBack", valve_unit(2), gauge_spot(2),
    handle3_spots(),
    spot.use(the.valve_stems[2], item.valve2_handle, { sets = event.handle2_fitted, send = send(the.barubu,
        "DispSetItemBarubu2"), next = 712, fields = refused_at(2) }) })
room:screen(712, { view = gauge_view(2), back = 360, on_arrive = "KeepWayBack", once = { [event.valve2_closed] = 713 },
    valve_unit(2),
    spot.go(the.wheels[2], 714), gauge_spot(2), handle3_spots() })
room:screen(714, { view = gauge_view(2), cinema = true, glide = 7.5, valve_unit(2), on_start = send(the.barubu,
    "StopMeterHari2"),
    leads = { { 710 }, { 170 } } })
room:screen(713, { view = gauge_view(2, true), back = 360, on_arrive = "KeepWayBack", valve_unit(2), gauge_spot(2),
    handle3_spots() })

room:screen(370, { view = gauge_view(3), back = 400, valve_unit(3, { { 371,
    when = no(happened(event.handle3_fitted)) }, { 372, when = no(happened(event.valve3_closed)) }, { 373 } }),
    gauge_spot(3), fit_handle(3, item.valve3_handle, event.handle3_fitted, 372) })
room:screen(371, { view = gauge_view(3), back = 400, valve_unit(3), gauge_spot(3),
    spot.use(the.valve_stems[3], item.valve3_handle, { sets = event.handle3_fitted, send = send(the.barubu,
        "DispSetItemBarubu3"), next = 372, fields = refused_at(3) }) })
room:screen(372, { view = gauge_view(3), back = 400, once = { [event.valve3_closed] = 373 }, valve_unit(3),
    spot.go(the.wheels[3], 374), gauge_spot(3) })
room:screen(374, { view = gauge_view(3), cinema = true, glide = 7.0, valve_unit(3), on_start = send(the.barubu,
    "StopMeterHari3"),
    leads = { { 370 }, { 170 } } })
room:screen(373, { view = gauge_view(3, true), back = 400, valve_unit(3), gauge_spot(3) })

-- The workshop, with valve 4, the cheese and the first capsule's card.
room:screen(900, { view = wide({ -3.9, 1.6, -0.5 }, { -3.9, 0.5, -3.0 }, 62), back = 342, pose = the.kobo_open,
    spot.go(the.wheels[4], 910, { once = { [event.valve4_closed] = 911 } }),
    spot.go(the.gauges[4], 910, { once = { [event.valve4_closed] = 911 } }),
    spot.take(the.cheese, item.cheese, { sets = event.cheese_taken, send = send("CharaNezumiBlue", "StandUpDoorMae") }),
    spot.go(the.card1, 905) })
room:screen(905, { view = close(the.card1, { margin = 0.12, fov = 44 }), back = 900, history = true,
    sees = event.capsule1_clue_seen })
-- The same card read from the bay's west side, past the console's end, before the workshop is open.
room:screen(906, { view = 905, back = 150, sees = event.capsule1_clue_seen })
room:screen(910, { view = gauge_view(4), back = 900, history = true,
    valve_unit(4, { { 911, when = happened(event.valve4_closed) } }), gauge_spot(4) })
room:screen(911, { view = gauge_view(4, true), back = 900, valve_unit(4), gauge_spot(4) })

-- The finale: the robot comes alive, breaks the wall and opens the last door. After a restart, the door is there.
local passage_view = camera { on = H, at = P(4.0, 10.6, -7.5), look = P(-3.5, 3.2, -21), fov = 66 }
room:screen(950, { view = bay_view, cinema = true, glide = 2.2, on_start = send(the.robo, "DispCharaNezumiRobo"),
    leads = 951 })
room:screen(951, { view = passage_view, cinema = true, leads = 952 })
room:screen(952, { view = camera { on = H, at = P(-2.8, 6.0, -19.5), look = P(-3, 4.5, -32), fov = 56 }, cinema = true,
    leads = { { 953 } } })
room:screen(953, { view = 952, cinema = true })
room:screen(932, { view = 952, back = 100, pose = { [the.breach_wall] = { active = false } },
    spot.send(the.last_door, send(the.robo, "OpenLastDoor"), { leads = 933 }) })
room:screen(933, { view = 952, cinema = true })
-- The clear picture stands back far enough to show the whole robot, its hood and the mouse beside it.
room:camera(camera { on = H, at = P(-3.6, 6.6, -41.0), look = P(-10.0, 4.9, -35.5), fov = 78 }, 2000)

room:tile { view = bay_view }
