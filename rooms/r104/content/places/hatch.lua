-- The hatch in the ceiling, and the ladder up to it.
local _ENV = require "kit.room.words"
local palette = japan.palette

-- The hatch hangs from its far edge. The folded ladder is kept on top of it.
the.hatch_place = the.house:add(group { at = { the.HATCH.x, the.HEIGHT, the.HATCH.z + the.HATCH.depth / 2 } })
the.hatch_rig = fixed.rig { name = "ShikakeTenjoHiraki", parent = room.mechanisms, on = the.hatch_place, unit = 0.3,
    turn = 180 }
local rig = the.hatch_rig
the.folded_ladder = room:copy(item.ladder,
    { name = "Hashigo", at = { 0, 0.075, -0.4 }, rot = { 90, 0, 0 }, shadow = false })
the.hatch = rig:add(node { name = "TenjoHiraki", shadow = false, rig.metres { the.folded_ladder,
    shape.box { size = { 0.79, 0.03, 0.79 }, at = { 0, 0, -0.4 }, color = palette.pale_wood, glow = 0.25 },
    group { at = { 0, -0.016, -0.4 }, rot = { -90, 0, 0 }, japan.fittings(0.79, 0.79) },
    shape.torus { radius = 0.045, thickness = 0.016, at = { 0, -0.055, -0.72 }, rot = { 90, 0, 0 },
        material = palette.gold, glow = 0.3 } } })
the.hatch_open = { [the.hatch] = { rot = { 90, 0, 0 } } }
-- The code throws the hook at a slant, which its model undoes, so that the cord trails toward the thrower.
local THROWN_FROM, CAUGHT = { at = { -2.16, -4.23, 5.73 }, rot = { 0, -119.03, -38.9 } }, { -0.07, -0.4, 2.43 }
local cord = shape.tube { radius = 0.008, color = the.cord_color,
    path = { { 0, -0.11, 0 }, { 0.03, -0.5, -0.08 }, { 0.25, -1.2, -0.5 }, { 0.5, -1.9, -1.2 } } }
local hook = rig:add(node { name = "AnimeHook", active = false, group { rot = { 0, 0, -THROWN_FROM.rot[3] },
    group { rot = { 0, -THROWN_FROM.rot[2], 0 }, rig.metres { the.hook(), cord } } } })
rig:add(C.AudioSource {}, C.R104ShikakeTenjoHiraki { m_TenjoHirakiObj = room:hinge_row(the.hatch, the.hatch_open),
    m_AnimeItemHookObj = hook, m_HookThrownFrom = room:pose_row(hook, { [hook] = THROWN_FROM }),
    m_HookThrownTo = CAUGHT,
    m_HookKakeruSound = sound { sound.clank {}, sound.clink { at = 0.08, gain = 0.4 } },
    m_OpenTenjoHirakiSound = sound { sound.creak { length = 0.8, pitch = 420 }, sound.thud { at = 0.9 } } })

the.ladder = the.house:add(japan.ladder { name = "SetHashigo", active = false, height = 3.1, rungs = 10,
    at = { the.HATCH.x, 0, 1.3 }, rot = { 11.5, 0, 0 } })
room:bind { m_SetItemHashigoObj = the.ladder }

local look_up = camera { on = the.hatch_place, at = { 0.55, -1.35, -2.6 }, look = { 0, -0.3, -0.3 }, fov = 52 }
local opening = region { on = the.hatch_place, at = { 0, 0, -0.4 }, size = { 0.8, 0.02, 0.8 } }

room:screen(500, { view = look_up, back = 100, history = true, once = { [event.hook_thrown] = 513 },
    spot.use(the.hatch, item.hook_and_cord, { sets = event.hook_thrown, next = 511, cinema = true }),
    -- Out of reach until there is a hook on a cord to catch it by, the hatch only rattles in its frame.
    spot.stuck(the.hatch, { shake = true, turn = { 3, 0, 0 }, before = event.cord_tied, layer = 2 }) })
room:screen(511, { view = 500, cinema = true, on_arrive = send(the.hatch_rig, "UseItemHook"), leads = 512 })
room:screen(512, { view = 500, cinema = true, on_arrive = send(the.hatch_rig, "OpenTenjoHiraki", { after = 0.5 }),
    leads = 513 })
room:screen(513, { view = 500, back = 100, pose = the.hatch_open,
    spot.take(the.folded_ladder, item.ladder, { sets = event.ladder_taken }),
    spot.put(opening, item.ladder, { sets = event.ladder_placed, sound = false, send = "DispSetItemHashigo", next = 100,
        delay = 0.8, layer = -1 }),
    spot.go(opening, 520, { after = event.ladder_placed }),
})
