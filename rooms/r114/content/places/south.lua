-- The south side: the window with its shoji and the arrow lock, the scroll of rabbits, the little chest of three
-- buttons, and beyond the glass the kites, the kite mouse and the rabbit who flies one.
local _ENV = require "kit.room.words"

local art = the.art
local SOUTH, W = the.SOUTH, the.WINDOW

-- The window's pair, in the code's own space of 60 cm units.
local window = the.rig("ShikakeMadoShoji", { W.x, W.y, SOUTH + 0.06 }, { -5.562, 0, 0 }, 0.6, 180)
local function pane(name, x)
    return window:add(node { name = name, at = { x, 0, 0 }, window.metres { japan.shoji { width = 0.54,
        height = W.height, panes = { 2, 4 }, skirt = 0 } } })
end
local pane_l, pane_r = pane("ShojiL", -5.118), pane("ShojiR", -6.007)
window:add(C.R114ShikakeMadoShoji { m_ShojiLObj = pane_l, m_ShojiRObj = pane_r })
the.window_open = { [pane_l] = { at = { -4.229, 0, 0 } }, [pane_r] = { at = { -6.895, 0, 0 } } }
the.window = window

-- The kites, the kite mouse and the kite rabbit, in the controller's own space.
local tako = room.mechanisms:add(node { name = "ShikakeTako" })
local group_node = tako:add(node { name = "ShikakeTakoGrp" })
local function kite(name, tint, digit, at)
    return group_node:add(node { name = name, at = at, group { scale = 1 / the.UNIT,
        shape.decal { picture = art.kite(tint, digit), size = { 0.3, 0.4 }, at = { 0, 0, 0 }, rot = { 0, 180, 0 } },
        shape.tube { path = { { 0, -0.2, 0 }, { 0.05, -0.6, 0 }, { 0, -1.0, 0 } }, radius = 0.004,
            color = "#f6f1e4" } } })
end
the.kites = {
    kite("r114_tako_blue", art.KITE_TINTS.blue, art.kite_digits.blue, { -7.9, 6.9, -18.2 }),
    kite("r114_tako_shiro", art.KITE_TINTS.white, art.kite_digits.white, { -5.9, 8.0, -18.6 }),
    kite("r114_tako_green", art.KITE_TINTS.green, art.kite_digits.green, { -4.1, 7.0, -18.2 }),
}
local flyer = mouse { name = "r114_tako_nezumi", height = 0.3 / the.UNIT, fur = "#b9b2c9", belly = "#f4f0fa",
    at = { -5.76, 5.44, -17.96 }, facing = 180,
    states = function(m) return { mouse.clips.glad(m, { "idleFly", loop = true }) } end }
group_node:add(flyer)
flyer:add(C.R114CharaNezumi {})
-- Too far to read with the eye alone: tapped without the scope, it flutters in the wind.
the.banner = flyer:add(node { name = "Banner", at = { -1.0, 0.2, -0.1 },
    C.Rattle { m_SoundName = "PlayOpenMemoSound", m_Turn = { 0, 0, 10 } }, group { scale = 1 / the.UNIT,
    shape.decal { picture = art.banner, size = { 0.24, 0.36 }, rot = { 0, 180, 0 } } } })
tako:add(C.R114ShikakeTako { m_CharaNezumiObj = flyer })
the.tako, the.flyer = tako, flyer

-- In the garden just beyond the window, where the clear picture sees it watch the kite mouse go.
local usagi = room:add(node { name = "r114_chara_usagi_tako", at = the.code { -1.0, 0, -3.1 }, scale = 1 / the.UNIT,
    rot = { 0, 200, 0 },
    shape.ellipsoid { size = { 0.3, 0.4, 0.26 }, on = { 0, 0, 0 }, color = "#ffffff" },
    shape.sphere { radius = 0.14, at = { 0, 0.5, 0 }, color = "#ffffff" },
    shape.ellipsoid { size = { 0.06, 0.24, 0.03 }, at = { -0.05, 0.72, 0 }, color = "#ffffff" },
    shape.ellipsoid { size = { 0.06, 0.24, 0.03 }, at = { 0.05, 0.72, 0 }, color = "#ffffff" } })
usagi:add(anim.animator {
    anim.state { "takoage", loop = true, length = 2, anim.turn(usagi, { [0] = 0, [1] = { 0, 0, 6 }, [2] = 0 }) },
    anim.state { "owari", length = 0.6, anim.move(usagi, { [0] = 0, [0.3] = { 0, 0.4, 0 }, [0.6] = 0 }) },
    anim.state { "pachikuri", loop = true, length = 1, anim.grow(usagi, { [0] = 1, [0.5] = 1.1, [1] = 1 }) },
    anim.trigger { "owari", to = "owari" }, anim.trigger { "pachikuri", to = "pachikuri" } },
    C.R114CharaUsagiTako {})
room:bind { m_CharaUsagiTakoObj = usagi }

-- The scroll of rabbits, and the arrow lock on the window's post.
the.scroll = the.house:add(group { name = "Kakejiku", at = { -0.1, 2.05, SOUTH + 0.02 }, rot = { 0, 180, 0 },
    japan.scroll { size = { 0.32, 0.64 }, picture = art.rabbits } })
-- It hangs under the sill, clear of the paper panes that slide apart over the wall on both sides.
local post = the.house:add(group { name = "LockPost", at = { W.x, W.y - 0.22, SOUTH + 0.03 }, rot = { 0, 180, 0 },
    shape.box { size = { 0.26, 0.18, 0.03 }, color = "#7a3b26" } })
the.arrow_post = post
-- The scroll close up, and the lock beside the window that it opens.
room:screen(712, { view = facing(the.scroll, { pitch = 0, margin = 0.08 }), back = 300, sees = event.arrows_clue_seen })
room:screen(710, { view = facing(post, { yaw = 0, pitch = 0, margin = 0.25 }),
    back = 300, once = { [event.window_opened] = 750 },
    lock.left_right { on = post, answer = art.arrows, style = "wood", motif = art.rabbit_head,
        needs = event.arrows_clue_seen,
        sets = event.window_opened, next = 711 } })
room:screen(711, { view = 750, cinema = true, on_arrive = send(window, "OpenShoji"), next = { 750, after = 1.4 } })

-- The window open: the kites far off, and the arrow lock under the sill. It is seen from the middle of the room, in
-- front of all that stands along the other walls, whether shut or open.
local kites_far = { the.kites[1], the.kites[2], the.kites[3], flyer }
room:screen(750, { view = camera { at = { -1.44, 1.25, 0.2 }, look = { -1.44, 1.22, -2.2 }, fov = 50 }, back = 300,
    pose = the.window_open, on_arrive = "ShikakeTakoStartUpDownTako",
    spot.tap(region { on = window, at = { -5.562, 0.8, 0 }, size = { 1.8, 1.6, 0.1 } }, "OnScopeButton",
        { name = "ScopeButton", component = C.R114ShikakeTakoScreen { m_RattlePath = room:path(the.banner) },
            holding = item.scope,
            leads = { { 755, hold = item.scope, when = has(item.scope) } } }) })
-- Through the scope, from just inside the open window: wherever on the window it is put, it shows the kites and the
-- kite mouse's banner together, and both are read. The banner itself is brought closer from here.
room:screen(755, { view = camera { at = { -1.44, 1.05, -1.5 }, look = { -1.5, 1.92, -4.6 }, fov = 62 },
    back = 750, pose = the.window_open,
    sees = { event.kites_seen, event.banner_seen },
    on_arrive = { send("GameController", "DispScope"), "CheckGetSujiHint" },
    on_leave = send("GameController", "UnDispScope"),
    spot.go({ flyer, the.banner }, 756, { pad = 20 }) })
room:screen(756, { view = camera { at = { -1.44, 1.05, -1.5 }, look = { -1.56, 1.62, -4.5 }, fov = 26 },
    back = 755, pose = the.window_open,
    sees = event.banner_seen, on_arrive = { send("GameController", "DispScope"), "CheckGetSujiHint",
        "ShikakeTakoStopUpDownTako" }, on_leave = send("GameController", "UnDispScope") })

-- The little chest: three buttons, large, medium and small, and the scope in its drawer.
local chest = the.house:add(group { at = { -2.75, 0, SOUTH + 0.25 }, rot = { 0, 180, 0 },
    shape.box { size = { 0.5, 0.5, 0.34 }, on = { 0, 0, 0 }, color = "#9c5a32" } })
local drawer = fixed.drawer { name = "ScopeDrawer", at = { 0, 0.08, -0.17 }, size = { 0.44, 0.14, 0.3 },
    color = "#b8743f", knobs = 1, along = "-z", open = { 0, 0.08, -0.42 }, travel = 0.25 }
chest:add(drawer.frame)
the.scope = drawer.inside:add(room:copy(item.scope, { name = "Scope", at = { 0, 0.03, 0 }, rot = { 0, 20, 0 } }))
local chest_drawer = room:drawer(drawer, { move = { 0, 0, -0.25 }, open_once = event.puffs_solved })
local panel = chest:add(group { name = "PuffPanel", at = { 0, 0.36, -0.175 },
    shape.box { size = { 0.4, 0.2, 0.01 }, color = "#f4e8cc" } })
-- Its keys are the baked rice cake on the grill with a puff of each size swelling on it, large, medium and small,
-- in the sizes of the grill's own puffs.
local function puff_key(radius)
    return svg { size = { 100, 100 },
        svg.ellipse { cx = 50, cy = 80, rx = 46, ry = 14, fill = "#f4e8cc", stroke = "#6a4a30", stroke_width = 4 },
        svg.ellipse { cx = 50, cy = 78, rx = 33, ry = 9, fill = "#d9a860" },
        svg.circle { cx = 50, cy = 78 - radius * 0.8, r = radius, fill = "#fffdf6", stroke = "#6a4a30",
            stroke_width = 4 },
        svg.ellipse { cx = 50 - radius * 0.3, cy = 78 - radius * 1.15, rx = radius * 0.25, ry = radius * 0.15,
            fill = "#ffffff", stroke = "none" } }
end
the.puff_keys = { puff_key(36), puff_key(23), puff_key(10) }
-- Its crest shows a baked rice cake swelling on the grill, where its clue is.
local puffing_cake = svg { size = { 100, 100 },
    svg.rect { x = 10, y = 64, width = 80, height = 8, rx = 3, fill = "#3a3a3a" },
    svg.ellipse { cx = 50, cy = 58, rx = 38, ry = 12, fill = "#fbf4e0", stroke = "#2a2226", stroke_width = 5 },
    svg.circle { cx = 50, cy = 36, r = 20, fill = "#fffdf6", stroke = "#2a2226", stroke_width = 5 } }
local puffs = lock.sequence { on = panel, keys = the.puff_keys, answer = art.puffs,
    sets = event.puffs_solved, next = 721, style = "wood", motif = puffing_cake }
room:screen(720, { view = facing({ panel }, { pitch = 15, margin = 0.15 }), back = 300,
    once = { [event.puffs_solved] = 722 }, puffs })
room:screen(721, { view = 720, cinema = true, on_arrive = chest_drawer.open, next = { 722, after = 1 } })
room:screen(722, { view = facing(drawer.frame, { pitch = 50, margin = 0.2 }), back = 300, pose = chest_drawer.opened,
    spot.take(the.scope, item.scope, { sets = event.scope_taken }) })
the.puff_panel, the.chest = panel, chest
