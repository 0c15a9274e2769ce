-- The four walls of the shop and the loft, and the ways from them to each puzzle as it stands.
local _ENV = require "kit.room.words"
local art = the.art
local H = the.house

local function wide(wall, depth) return camera { on = wall, at = { 0, 1.5, -(depth or 4.0) }, look = { 0, 1.0, 0 },
    fov = 72 } end
local function close(things, o) return facing(things, o or { pitch = 10, margin = 0.1, fov = 46 }) end

-- A unit of the room's own: its component, its tap areas { thing, operation, name, leads }, and an OK button.
local function unit(component, areas, o)
    o = o or {}
    return { build = function(_, screen)
        local buttons = node { name = "GrpButtonObj" }
        for _, area in ipairs(areas) do
            buttons:add(screen:area(area[1], { name = area[3], tap = area[2], pad = area.pad, rect = area.rect }))
            if area.leads then screen:exit(area[3], area.leads) end
        end
        for _, extra in ipairs(o.extra or {}) do
            buttons:add(extra)
        end
        if o.ok then
            buttons:add(ui.button { name = "OKButton", at = o.ok, size = { 180, 88 }, text = "OK", tap = "OnOKButton" })
            if o.leads then screen:exit("OKButton", o.leads) end
        end
        return node { name = "UnitShikake", tag = "UnitShikake", component, buttons, o.sound }
    end }
end

-- 100: the counter and the way out.
room:screen(100, { view = wide(H.north, 3.0), left = 500, right = 200,
    spot.go(the.sweets_case, 185),
    spot.go({ the.panel_cloth }, 180, { once = { [event.counter_panel_solved] = 181 } }),
    spot.go(the.digit_box, 150, { once = { [event.five_digits_solved] = 151 } }),
    spot.go(the.dial_box, 160, { once = { [event.heart_key_used] = 161 } }),
    spot.go(the.keyhole, 560, { once = { [event.last_key_used] = 565 } }),
    spot.go(the.fan, 105),
})
room:screen(105, { view = camera { on = H.north, at = { -0.55, 1.35, -2.4 }, look = { -0.75, 1.45, -0.3 }, fov = 62 },
    back = 100,
    spot.noise(the.fan, "rustle"), spot.go(the.bookmark, 106, { after = event.stairs_panel_solved }) })
room:screen(106, { view = camera { on = H.north, at = { 0.3, 1.15, -2.1 }, look = { 0.4, 0, -1.2 }, fov = 44 },
    back = 100,
    pose = { [the.bookmark] = { at = { -4.557, 0.01, -0.902 }, rot = { -90, 0, 17.187 } } },
    spot.take(the.bookmark, item.bookmark, { sets = event.bookmark_taken, send = send(the.fan_rig,
        "UnDispGetItemShiori"), hide = false }) })
room:screen(185, { view = close(the.sweets_case), back = 100, sees = event.counter_clue_seen,
    spot.noise(the.sweets_case, "clink") })
room:screen(180, { view = close({ the.panel, the.sweets_case }, { pitch = 8, margin = 0.05, fov = 50 }), back = 100,
    once = { [event.counter_panel_solved] = 181 },
    unit(C.R118ShikakeZukeiPanelScreen {}, (function()
        local areas = {}
        for i = 1, 12 do
            areas[i] = { the.tiles[i], "OnButton" .. i, "Tile" .. i }
        end
        return areas
    end)(), { ok = { 0, -250 }, leads = { { 181, when = happened(event.counter_panel_solved) } } }) })
room:screen(181, { view = close(the.counter_drawer.node, { pitch = 45, margin = 0.2, fov = 46 }), back = 100,
    pose = the.counter_drawer.opened, on_arrive = the.counter_drawer.open,
    spot.take(the.piece4, item.piece4, { sets = event.piece4_taken }) })
room:screen(150, { view = the.five_lock.view, back = 100, once = { [event.five_digits_solved] = 151 }, the.five_lock })
room:screen(151, { view = close(the.digit_box, { pitch = 50, margin = 0.15, fov = 46 }), back = 100,
    pose = the.digit_box_lid.opened, on_arrive = the.digit_box_lid.open,
    spot.take(the.memo_left, item.memo_left, { sets = event.memo_left_taken }),
    spot.take(the.memo_right, item.memo_right, { sets = event.memo_right_taken }) })
room:screen(160, { view = close(the.dial_box, { pitch = 15, margin = 0.15, fov = 46 }), back = 100,
    spot.unlock(the.dial_flap.node, item.heart_key, { sets = event.heart_key_used, next = 161 }) })
room:screen(161, { view = close(the.dial_box, { pitch = 8, margin = 0.08, fov = 44 }), back = 100,
    pose = the.dial_flap.opened, on_arrive = the.dial_flap.open, once = { [event.shape_dials_solved] = 168 },
    unit(C.R118ShikakeZukeiDial6Screen { m_Ango = art.shape_dial_answer, Type = 2 }, (function()
        local areas = {}
        for i = 1, 6 do
            areas[i] = { the.shape_dials[i], "OnButton" .. i, "Dial" .. i }
        end
        return areas
    end)(), { ok = { 0, -250 }, leads = { { 167, when = happened(event.shape_dials_solved) } },
        sound = C.AudioSource { clip = sound { sound.click { gain = 0.6 } } } }) })
local box_open = { [the.dial_box] = { at = { -10.06207, 1.659, -3.116099 } }, [the.dial_box_lid] = { at = { 0, 0,
    0.764 } } }
room:screen(167, { view = 161, cinema = true, pose = the.dial_flap.opened,
    on_arrive = send(the.dial_rig, "OpenShikakeZukeiJigsawFuta"), leads = 168 })
room:screen(168, { view = close(the.dial_box, { pitch = 45, margin = 0.15, fov = 46 }), back = 100,
    pose = { the.dial_flap.opened, box_open },
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })
room:screen(560, { view = close(the.keyhole, { margin = 0.3, fov = 46 }), back = 100,
    once = { [event.last_key_used] = 565 },
    spot.unlock(the.keyhole, item.last_key, { sets = event.last_key_used, next = 565 }) })
room:screen(565, { view = camera { on = H.north, at = { 0.6, 1.45, -2.6 }, look = { 1.0, 1.05, 0 }, fov = 60 },
    cinema = true, on_arrive = "OpenDoor",
    leads = 566 })
room:screen(566, { view = 565, cinema = true, pose = { [the.door] = { rot = { 0, -110, 0 } } } })

-- 200: the kitchen.
room:screen(200, { view = wide(H.east, 4.0), left = 100, right = 300,
    spot.go(the.cupboard, 220, { once = { [event.drawer_dials_solved] = 221 } }),
    spot.go(the.monaka_tray, 230),
    spot.go({ the.bookshelf, the.letters_plate }, 240, { once = { [event.bookshelf_solved] = 241 } }),
    spot.go(the.memo_frame, 245),
})
room:screen(220, { view = the.drum_lock.view, back = 200, once = { [event.drawer_dials_solved] = 221 },
    the.drum_lock })
room:screen(221, { view = close(the.kitchen_drawer.node, { pitch = 30, margin = 0.2, fov = 46 }), back = 200,
    pose = the.kitchen_drawer.opened, on_arrive = the.kitchen_drawer.open,
    spot.take(the.piece2, item.piece2, { sets = event.piece2_taken }) })
room:screen(230, { view = close(region { on = H.east, at = { 0.05, 0.93, -0.25 }, size = { 0.22, 0.04, 0.22 } },
    { pitch = 60, margin = 0.02, fov = 40 }), back = 200,
    unit(C.R118ShikakeWagashiHusenScreen {}, (function()
        local areas = {}
        for i = 1, 5 do
            areas[i] = { the.monaka_shells[i], "OnWagashiButton" .. i, "Monaka" .. i }
        end
        return areas
    end)()) })
room:screen(240, { view = the.letters_lock.view, back = 200, once = { [event.bookshelf_solved] = 241 },
    the.letters_lock })
room:screen(241, { view = camera { on = H.east, at = { 0.95, 0.75, -1.5 }, look = { 0.95, 0.3, -0.39 }, fov = 46 },
    back = 200,
    pose = the.shelf_door.opened, on_arrive = the.shelf_door.open,
    spot.take(the.piece3, item.piece3, { sets = event.piece3_taken }) })
room:screen(245, { view = close(the.memo_frame, { margin = 0.15, fov = 44 }), back = 200,
    spot.use(the.memo_frame, item.memo_whole, { sets = event.memo_hung, send = send(the.shows_memo, "Disp") }) })

-- 300: the stair chest, the crank and the castella.
-- The scroll reads from here already, so this view counts as seeing it.
room:screen(300, { view = wide(H.south, 3.6), left = 200, right = 500, sees = event.lantern_clue_seen,
    spot.go(the.scroll, 310),
    spot.go(the.lantern_box, 311, { before = event.crank_turned, once = { [event.lantern_buttons_solved] = 312 } }),
    spot.go(the.crank, 405),
    spot.go(the.rack, 350, { after = event.crank_turned }),
    spot.go(the.castella, 325, { once = { [event.castella_buttons_solved] = 327 } }),
    spot.go(the.wrapper, 326),
    -- The sweet and the bowl are small at this distance: each hops when tapped, so that the tap plainly lands.
    spot.stuck(the.rack_sweet, { before = event.crank_turned, shake = true, move = { 0, 0.03, 0 },
        sound = "PlayButtonTapSound" }),
    spot.stuck(the.rack_bowl, { before = event.crank_turned, shake = true, move = { 0, 0.03, 0 },
        sound = "PlayButtonTapSound" }),
})
room:screen(310, { view = close(the.scroll), back = 300, sees = event.lantern_clue_seen })
room:screen(311, { view = the.lantern_lock.view, back = 300, once = { [event.lantern_buttons_solved] = 312 },
    the.lantern_lock })
room:screen(312, { view = close(the.lantern_box, { pitch = 45, margin = 0.15, fov = 46 }), back = 300,
    pose = the.lantern_lid.opened, on_arrive = the.lantern_lid.open,
    spot.take(the.crank_handle, item.crank_handle, { sets = event.crank_handle_taken }) })
room:screen(405, { view = close({ the.crank_axle }, { margin = 0.3, fov = 46 }), back = 300,
    spot.use(the.crank_axle, item.crank_handle, { sets = event.crank_handle_set, send = send(the.crank,
        "SetCrankHandle"), next = 406, delay = 0.8 }),
    spot.go(the.set_handle, 406, { after = event.crank_handle_set, before = event.crank_turned }) })
room:screen(406, { view = 405, cinema = true, on_arrive = send(the.crank, "KaitenCrankHandle"), leads = 408 })
room:screen(408, { view = the.stairs_view, cinema = true,
    on_arrive = send(the.rack_rig, "KaitenKaidan"), leads = 350 })
room:screen(350, { view = the.stairs_view, back = 300, pose = the.rack_turned,
    spot.go(the.climb_area, 351, { name = "Stairs" }),
    spot.go(the.rack_door_node, 321, { once = { [event.rack_door_solved] = 322 } }),
    spot.go(the.marks_area, 380, { once = { [event.stairs_panel_solved] = 106 } }) })
-- Up the stairs: the view climbs while the room covers the screen.
room:screen(351, { view = the.climb_view, pose = the.rack_turned, cinema = true, glide = 1.2, on_start = "AgaruKaidan",
    leads = 800 })
room:screen(380, { view = the.marks_view, back = 350, pose = the.rack_turned,
    once = { [event.stairs_panel_solved] = 106 },
    unit(C.R118ShikakeKaidanPanelScreen { m_OnHint = true, m_HintNo = { event.stairs_clue_seen } }, (function()
        local areas = {}
        for i = 1, 36 do
            areas[i] = { the.mark_places[i], "OnButton" .. i, "Mark" .. i }
        end
        return areas
    end)(), { ok = { 0, -262 }, leads = { { 381, when = happened(event.stairs_panel_solved) } } }) })
room:screen(381, { view = 105, cinema = true, on_arrive = send(the.fan_rig, "StartTurnFan"), leads = 106 })
room:screen(321, { view = the.rack_door_view, back = 350, pose = the.rack_turned,
    once = { [event.rack_door_solved] = 322 }, the.rack_lock })
room:screen(322, { view = the.rack_door_view, back = 350,
    pose = { the.rack_turned, the.rack_door.opened }, on_arrive = the.rack_door.open,
    spot.take(the.bird_key, item.bird_key, { sets = event.bird_key_taken }) })
room:screen(325, { view = the.castella_lock.view, back = 300, once = { [event.castella_buttons_solved] = 327 },
    the.castella_lock })
room:screen(326, { view = close(the.wrapper), back = 300, sees = event.castella_clue_seen })
room:screen(327, { view = close(the.castella, { pitch = 50, margin = 0.15, fov = 46 }), back = 300,
    pose = the.castella_lid.opened, on_arrive = the.castella_lid.open,
    spot.take(the.piece1, item.piece1, { sets = event.piece1_taken }) })

-- 500: the jigsaw, the hourglass, the planter and the star.
room:screen(500, { view = wide(H.west, 4.0), left = 300, right = 100,
    spot.go(the.board, 510, { once = { { [event.jigsaw_complete] = 516 }, { [event.jigsaw_opened] = 525 } } }),
    spot.go(the.hourglass, 530),
    spot.go(the.planter, 550, { once = { { [event.pentagon_parts_set] = 555 },
        { [event.pentagon_solved] = 557 } } }),
    spot.go(the.star_cover, 526, { after = event.hint_star_shown }),
    spot.stuck(the.star_cover, { before = event.hint_star_shown, shake = true, sound = "PlayButtonTapSound" }),
})
room:screen(510, { view = close(the.board, { margin = 0.15, fov = 46 }), back = 500,
    once = { [event.jigsaw_complete] = 516 },
    unit(C.R118ShikakeJigsawScreen {}, (function()
        local areas = {}
        for i = 1, 4 do
            areas[i] = { the.piece_places[i], "OnJigsawButton" .. i, "Piece" .. i,
                leads = { { 511, when = happened(event.jigsaw_complete) } } }
        end
        return areas
    end)()) })
room:screen(511, { view = camera { on = the.board, at = { 0, 0, -0.42 }, look = { 0, 0, 0 }, fov = 40 }, glide = 1,
    cinema = true, on_arrive = send(the.jigsaw, "DispKeyCylinder"), leads = 516 })
room:screen(516, { view = 510, back = 500, pose = { [the.cylinder] = { active = true } },
    once = { [event.jigsaw_key_placed] = 517 },
    spot.use(the.cylinder, item.jigsaw_key, { sets = event.jigsaw_key_placed,
        send = send(the.jigsaw, "DispSetItemJigsawKey"), next = 517 }) })
room:screen(517, { view = 510, back = 500, pose = { [the.cylinder] = { active = true } },
    once = { [event.jigsaw_opened] = 525 },
    unit(C.R118ShikakeJigsawDialScreen { m_Ango = art.cylinder_code, m_EventNo = event.jigsaw_opened,
        m_OnHint = true, m_HintNo = { event.jigsaw_key_placed, event.hourglass_turned },
        m_OnMoveScreenAfterUnlock = true, m_MoveScreenNo = 519 }, {}, { ok = { 0, -250 },
        leads = { { 519, when = happened(event.jigsaw_opened) } },
        extra = { ui.button { name = "LeftButton", at = { -175, -250 }, size = { 120, 96 }, text = "↺",
            tap = "OnLeftButton" },
            ui.button { name = "RightButton", at = { 175, -250 }, size = { 120, 96 }, text = "↻",
                tap = "OnRightButton" } } }) })
room:screen(519, { view = 510, cinema = true, on_arrive = send(the.jigsaw, "OpenJigsaw"), leads = 525 })
room:screen(525, { view = 510, back = 500, pose = the.board_open,
    spot.take(the.heart_key, item.heart_key, { sets = event.heart_key_taken }),
    spot.go(the.star_switch, 526) })
-- The star close enough that each of its six gauges reads.
room:screen(526, { view = close(the.star, { margin = 0.12, fov = 46 }), back = 500,
    on_arrive = "DispHintStar", sees = event.star_clue_seen })
room:screen(530, { view = close(the.hourglass, { margin = 0.12, pitch = 42, fov = 46 }), back = 500,
    unit(C.R118ShikakeSunaDokeiScreen {}, { { the.hourglass, "OnSunaDokeiButton", "Hourglass" } }) })
room:screen(550, { view = close(the.pentagon_socket, { margin = 0.12, fov = 46 }), back = 500,
    once = { [event.pentagon_parts_set] = 555 },
    spot.use(the.pentagon_socket, item.pentagon_parts, { sets = event.pentagon_parts_set,
        send = send(the.gokaku, "SetGokakuParts"), cinema = true }),
    leads = { { 555, when = happened(event.pentagon_parts_set) } } })
room:screen(555, { view = 550, back = 500, once = { [event.pentagon_solved] = 557 }, the.pentagon_lock })
room:screen(556, { view = 550, cinema = true, on_arrive = send(the.gokaku, "OpenGokakuButton"), leads = 557 })
room:screen(557, { view = 550, back = 500, pose = { the.pentagon_moved, { [the.key_cap_node] = { active = false } } },
    on_arrive = send(the.key_cap, "UnDisp"),
    spot.take(the.jigsaw_key, item.jigsaw_key, { sets = event.jigsaw_key_taken }) })

-- 800: the loft. The way down is by the stairs' top.
local loft = the.loft
-- The birds chirp once when the loft is entered, and keep chirping while the player watches them on their perch.
-- A little wider than the other walls, so that the perch by the west wall and its birds stand clear of the edge.
room:screen(800, { view = camera { on = loft.north, at = { -0.1, 1.5, -3.2 }, look = { -0.16, 1.0, 0 }, fov = 80 },
    left = 870, right = 860, sees = event.loft_seen,
    on_arrive = send(the.bird_rig, "PlaySaezuriSoundOneShot"), on_leave = "ResetOneShotSaezuri",
    spot.go(the.bird_house, 810, { once = { [event.bird_key_used] = 815 } }),
    spot.go(the.bird_box_stand, 821, { once = { [event.bird_box_solved] = 822 } }),
})
-- The runner and the lattice both read from here.
room:screen(860, { view = wide(loft.east, 3.0), left = 800, right = 880,
    sees = { event.rack_door_clue_seen, event.stairs_clue_seen },
    spot.go(the.runner, 830), spot.go(the.lattice, 840) })
room:screen(870, { view = wide(loft.west, 3.0), left = 880, right = 800,
    spot.go({ the.dice_rig, the.three_box }, 855, { once = { [event.three_digits_solved] = 856 } }) })
room:screen(880, { view = wide(loft.south, 3.0), left = 860, right = 870,
    spot.go(region { on = loft.south, at = { 0, 0.4, -0.55 }, size = { 1.0, 0.8, 0.9 } }, 350, { name = "WayDown" }) })
room:screen(810, { view = camera { on = loft.north, at = { -0.2, 1.55, -3.3 }, look = { -0.2, 1.35, -1.0 }, fov = 60 },
    back = 800,
    spot.use(the.bird_door, item.bird_key, { sets = event.bird_key_used, send = send(the.bird_rig,
        "OpenBirdDoor"), cinema = true }), leads = { { 815, when = happened(event.bird_key_used) } } })
room:screen(815, { view = 810, back = 800, on_arrive = send(the.bird_rig, "PlaySaezuriSoundLoop"),
    on_leave = "StopSaezuriSoundLoop",
    spot.send(the.perch_at, send(the.bird_rig, "DispCheckNokoriBird"), { sets = event.birds_arrived }) })
room:screen(821, { view = close(the.bird_box, { pitch = 25, margin = 0.12, fov = 46 }), back = 800,
    once = { [event.bird_box_solved] = 822 },
    unit(C.R118ShikakeSubakoScreen {}, (function()
        local areas = {}
        for i = 1, 5 do
            areas[i] = { the.slides[i], "OnButton" .. i, "Slide" .. i }
        end
        return areas
    end)(), { ok = { 0, -250 }, leads = { { 822, when = happened(event.bird_box_solved) } } }) })
room:screen(822, { view = close(the.bird_box, { pitch = 50, margin = 0.12, fov = 46 }), back = 800,
    pose = the.bird_box_lid.opened, on_arrive = the.bird_box_lid.open,
    spot.take(the.pentagon_parts, item.pentagon_parts, { sets = event.pentagon_parts_taken }) })
room:screen(830, { view = close(the.runner), back = 860, sees = event.rack_door_clue_seen })
room:screen(840, { view = close(the.lattice), back = 860, sees = event.stairs_clue_seen })
room:screen(855, { view = camera { on = loft.west, at = { -0.17, 1.5, -2.0 }, look = { -0.17, 0.5, -0.35 }, fov = 58 },
    back = 870,
    once = { [event.three_digits_solved] = 856 },
    spot.go(the.tray_area, 857, { name = "DiceTray" }),
    spot.send(the.dice_shelf_area, send(the.dice_rig, "OtosuSaikoro"), { before = event.dice_dropped,
        sets = event.dice_dropped,
        name = "DiceShelf" }),
    the.three_lock })
room:screen(857, { view = the.tray_view, back = 855 })
room:screen(856, { view = close(the.three_box, { pitch = 50, margin = 0.15, fov = 46 }), back = 870,
    pose = the.three_box_lid.opened, on_arrive = the.three_box_lid.open,
    spot.take(the.mallet, item.mallet, { sets = event.mallet_taken }) })

room:tile { view = 100 }
room:ending { view = 566, pose = { [the.door] = { rot = { 0, -110, 0 } } } }
