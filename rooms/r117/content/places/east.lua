-- The east wall: the alcove with its hanging scroll and its door of five slides, the white daruma, and the cabinet
-- of dango.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette, east = japan.palette, the.house.east

-- A hanging scroll that hangs rolled up until it is told to unroll. `at` is its hook.
function the.rolling_scroll(name, at, picture, size, parent)
    local hanging = node { name = "Hanging", japan.scroll { size = size, picture = picture } }
    local scroll = (parent or room.root):add(node { name = name, at = at, rot = { 0, 90, 0 }, hanging })
    local ROLLED, UNROLLED = { 1, 0.1, 1 }, { 1, 1, 1 }
    local animator = anim.animator {
        anim.state { "closeStatus", length = 0.1, anim.scale(hanging, { [0] = ROLLED }) },
        anim.state { "openAnim", next = "openStatus", anim.scale(hanging, { [0] = ROLLED, [0.5] = UNROLLED }) },
        anim.state { "openStatus", length = 0.1, anim.scale(hanging, { [0] = UNROLLED }) },
        anim.trigger { "open", from = "closeStatus", to = "openAnim" } }
    scroll:add(animator, C.R117Kakejiku { m_Animator = scroll })
    scroll.unrolled = { [hanging] = { scale = UNROLLED } }
    scroll.rolled = { [hanging] = { scale = ROLLED } }
    return scroll
end

-- The alcove: a raised floor, the scroll above it, and a cupboard with the door of slides below one side.
the.alcove = east:add(group { at = { 0.9, 0, -0.02 },
    shape.box { size = { 1.5, 0.12, 0.5 }, on = { 0, 0, -0.25 }, color = palette.timber },
    shape.box { size = { 1.5, 0.02, 0.5 }, on = { 0, 0.12, -0.25 }, color = palette.pale_wood } })
the.ikebana = the.alcove:add(node { name = "Ikebana", at = { -0.45, 0.14, -0.25 }, japan.ikebana {} })
the.scroll = the.rolling_scroll("r117_kakejiku", east:point { 0.9, 2.2, -0.1 }, art.kokeshi_scroll, { 0.42, 0.88 })
the.scroll_area = region { on = east, at = { 0.9, 1.76, -0.1 }, size = { 0.55, 1.0, 0.04 } }
-- Light from the room beyond shows through a gap in the wall behind the scroll, and round it once it hangs down.
east:add(group { at = { 0.9, 1.76, -0.004 },
    shape.box { size = { 0.56, 1.0, 0.006 }, bevel = 0, color = palette.timber },
    shape.plane { size = { 0.48, 0.92 }, at = { 0, 0, -0.004 }, color = "#ffe3a0", glow = 1 } })
room:bind { m_KakejikuObj = the.scroll }

-- The door of five slides, in the code's own space: its front faces -x, and the slides run along z.
east:add(shape.box { size = { 0.5, 0.5, 0.36 }, on = { 1.35, 0.12, -0.25 }, color = palette.timber })
local door = room:add(node { name = "r117_tokonoma_hiraki1", tag = "Hiraki3", at = east:point { 1.35, 0.82, -0.44 },
    shape.box { size = { 0.02, 0.36, 0.44 }, at = { 0.01, -0.37, 0 }, color = palette.cedar },
    shape.box { size = { 0.012, 0.3, 0.4 }, at = { -0.004, -0.37, 0 }, color = "#e8d6a8" } })
local Z = { 0.143792, 0.071936, 0, -0.071773, -0.143629 }
local LOW, MIDDLE, HIGH = -0.433321, -0.3671, -0.3044
the.slides = times(5, function(i)
    door:add(shape.box { size = { 0.006, 0.16, 0.014 }, at = { -0.012, MIDDLE, Z[i] }, color = palette.ink, bevel = 0 })
    return door:add(node { name = "r117_tokonoma_hiraki1_slide" .. i, at = { -0.032603, LOW, Z[i] },
        shape.box { size = { 0.03, 0.03, 0.05 }, color = "#3f8f58", gloss = 0.4 } })
end)
the.slide_door = door
local drawer
drawer, the.alcove_drawer = the.drawer("AlcoveDrawer", east, { 1.35, 0.19, -0.46 }, { 0.42, 0.1, 0.34 },
    0.3, event.alcove_solved)
the.shuriken2 = drawer.inside:add(room:copy(item.shuriken2, { name = "Shuriken2", at = { 0, 0.01, 0 },
    rot = { 90, 0, 0 } }))
the.slides_lock = lock.sliders { parts = the.slides, levels = 3, answer = riddles.bamboo,
    areas = times(5, function(i)
        return region { on = door, at = { -0.03, MIDDLE, Z[i] }, size = { 0.02, 0.18, 0.06 } }
    end), fields = { m_TakasaPos = { LOW, MIDDLE, HIGH } }, sets = event.alcove_solved, next = 211 }

-- The white daruma, on a stand by the alcove. Its hatch turns about an upright axis at the left of its belly.
function the.hatched_daruma(name, wall, at, tint, angle)
    -- The doll wobbles on its stand at a tap, and its hatch with it.
    local doll = node { name = name .. "Doll", at = { 0, 0.2, 0 }, japan.daruma { color = tint } }
    local body = wall:add(group { at = at, doll,
        shape.box { size = { 0.44, 0.2, 0.44 }, on = { 0, 0, 0 }, material = palette.lacquer } })
    local side = angle > 0 and 1 or -1
    local hatch = node { name = name, group { at = { side * 0.075, 0.03, 0 },
        shape.box { size = { 0.15, 0.012, 0.14 }, color = tint, gloss = 0.4 },
        shape.decal { picture = svg { size = { 100, 100 }, japan.art.calligraphy("福", 50, 50, 80, "#cf3f2e") },
            size = 0.1, at = { 0, 0.007, 0 }, rot = { 90, 0, 0 } },
        shape.box { size = { 0.155, 0.014, 0.012 }, at = { 0, 0, 0.065 }, material = palette.gold },
        shape.box { size = { 0.155, 0.014, 0.012 }, at = { 0, 0, -0.065 }, material = palette.gold } } }
    doll:add(node { name = name .. "Axis", at = { -side * 0.075, 0.14, -0.18 }, rot = { -90, 0, 0 }, hatch })
    local inside = doll:add(group { at = { 0, 0.14, -0.198 },
        shape.box { size = { 0.15, 0.14, 0.004 }, color = "#2a1c14" } })
    hatch.opened = { [hatch] = { rot = { 0, 0, angle } } }
    return { body = body, doll = doll, hatch = hatch, inside = inside }
end
the.daruma_w = the.hatched_daruma("HatchW", east, { -1.1, 0, -0.35 }, "#f4efe6", 60)
-- The three daruma's hatches are opened by one component; the other two are added as their walls are made.
the.daruma_mech = room.mechanisms:add(node { name = "ShikakeDaruma" })
the.daruma_hatches = the.daruma_mech:add(C.R117ShikakeDaruma { m_HatchWObj = the.daruma_w.hatch })
the.daruma_w.inside:add(shape.decal { picture = art.drum_clue(2), size = { 0.1, 0.13 }, at = { 0, 0, -0.003 } })

-- The cabinet of dango: three bowls on top, each marked with a shape and holding a skewer of one colour.
the.cabinet = east:add(furniture.cabinet { at = { -0.55, 0, -0.25 }, size = { 0.6, 0.75, 0.4 }, color = palette.cedar })
the.bowls = times(#riddles.bowls, function(i)
    local bowl = riddles.bowls[i]
    local tint = tostring(lock.symbol.color(bowl.color))
    return the.cabinet:add(group { at = { (i - 2) * 0.18, 0.75, -0.02 },
        japan.tea_bowl { radius = 0.07, color = "#2f3f78" },
        shape.decal { picture = lock.symbol.picture(bowl.shape, "#fff8e6"), size = 0.06, at = { 0, 0.04, -0.072 } },
        japan.dango { colors = { tint, tint, tint }, at = { 0, 0.05, 0 }, rot = { -70, 0, 0 } } })
end)
-- The lock hangs on the wall above the cabinet, behind the bowls that it asks about.
the.dango_front = east:add(group { at = { -0.55, 1.2, -0.02 },
    shape.box { size = { 0.46, 0.3, 0.012 }, color = palette.timber } })
the.cabinet_door = room:door(the.cabinet.door[1], { open_once = event.dango_shapes_solved })
the.clock_key = the.cabinet:add(room:copy(item.clock_key, { name = "ClockKey", at = { -0.15, 0.2, 0 },
    rot = { 90, 0, 0 } }))
the.dango_lock = lock.shapes { on = the.dango_front, symbols = riddles.dango_colors,
    labels = times(#riddles.bowls, function(i) return riddles.bowls[i].shape end),
    answer = times(#riddles.bowls, function(i) return riddles.bowls[i].color end),
    style = "wood", motif = false, sets = event.dango_shapes_solved, next = 232 }

room:screen(200, { view = the.wide(east, { toward = 0.4, back = 3.2, fov = 84 }), left = 100, right = 500,
    spot.go(the.scroll_area, 220),
    spot.go(door, 210, { once = { [event.alcove_solved] = 212 } }),
    spot.go(the.daruma_w.body, 240),
    spot.go({ the.cabinet, the.dango_front }, 230, { once = { [event.dango_shapes_solved] = 231 } }),
    spot.noise(the.ikebana, "rustle"),
})
room:screen(210, { view = front_view(door, { -0.05, -0.37, 0 }, { 0.02, 0.45, 0.5 }, { yaw = 90, pitch = 12 }),
    back = 200, once = { [event.alcove_solved] = 212 }, the.slides_lock })
room:opening(211, the.alcove_drawer.open, 212, { view = 210 })
room:screen(212, { view = front_view(door, { -0.25, -0.62, 0 }, { 0.4, 0.3, 0.5 }, { yaw = 90, pitch = 40 }),
    pose = the.alcove_drawer.opened, back = 200,
    spot.take(the.shuriken2, item.shuriken2, { sets = event.shuriken2_taken }) })

room:screen(220, { view = front_view(east, { 0.9, 1.68, -0.05 }, { 0.8, 1.4, 0 }, { pitch = 4, fov = 55 }), back = 200,
    spot.tap(the.scroll_area, "OnKakejikuButton", { component = C.R117ShikakeKakejiku {}, leads = 700 }) })

room:screen(230, { view = front_view(the.cabinet, { 0, 0.95, -0.1 }, { 0.65, 0.75, 0.3 }, { pitch = 12 }), back = 200,
    sees = event.dango_seen, once = { [event.dango_shapes_solved] = 231 }, the.dango_lock })
room:opening(232, the.cabinet_door.open, 231, { view = 230 })
room:screen(231, { view = front_view(the.cabinet, { 0, 0.4, -0.2 }, { 0.65, 0.6, 0.3 }, { pitch = 25 }),
    pose = the.cabinet_door.opened, back = 200,
    spot.take(the.clock_key, item.clock_key, { sets = event.clock_key_taken }) })

room:screen(240, { view = front_view(the.daruma_w.body, { 0, 0.35, -0.2 }, { 0.45, 0.55, 0 }, { pitch = 8 }),
    back = 200,
    spot.send(the.daruma_w.hatch, send(the.daruma_mech, "OpenHatchW"), { after = event.daruma_hatch_opened,
        before = event.hatch_w_open,
        sets = event.hatch_w_open, leads = 242 }),
    spot.stuck(the.daruma_w.hatch, { before = event.daruma_hatch_opened, shake = true, turn = { 0, 0, 3 } }),
    spot.noise(the.daruma_w.doll, "thump", { turn = { 0, 0, 6 } }),
    spot.go(the.daruma_w.inside, 242, { after = event.hatch_w_open, pose = the.daruma_w.hatch.opened }) })
room:screen(242, { view = facing(the.daruma_w.inside, { margin = 0.4, pitch = 6, yaw = -30 }), back = 240,
    pose = the.daruma_w.hatch.opened, sees = event.hatch_w_clue_seen })
