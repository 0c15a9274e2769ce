-- The small room behind the hanging scroll: the box of sweets with its four drums, the hidden scroll, the gold
-- daruma, the big daruma with letters, and the painting of the crows.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette = japan.palette
local sr = the.scroll_room

-- The box of sweets, whose four drums turn about x, and whose lid the code turns about its own z.
the.dial_table = sr.east:add(japan.low_table { at = { 0.55, 0, -0.4 }, size = { 0.9, 0.35, 0.5 } })
local box = room.mechanisms:add(node { name = "ShikakeWagashiDial", at = sr.east:point { 0.55, 0.35, -0.4 },
    rot = { 0, vec(sr.east:rotation()).y, 0 } })
box:add(parts.open_box({ 0.56, 0.2, 0.3 }, palette.vermilion, "#2a1c14"))
local function face(p, sweet)
    return group { rot = { 90 * p, 0, 0 },
        shape.decal { picture = art.sweets[sweet], size = 0.085, at = { 0, 0, -0.051 } } }
end
the.drums = times(4, function(d)
    local drum = box:add(node { name = "r117_kakushi_hako_dial" .. d, at = { (d - 2.5) * 0.12, 0.1, -0.16 },
        shape.box { size = { 0.1, 0.1, 0.1 }, color = palette.paper, bevel = 0.008 },
        times(4, function(p) return face(p - 1, riddles.sweets[p]) end) })
    box:add(shape.text { text = tostring(d), height = 0.025, at = { (d - 2.5) * 0.12, 0.17, -0.151 },
        color = "#fff8e6", bold = true })
    return drum
end)
the.dial_box = box
the.gourd = box:add(room:copy(item.gourd, { name = "Gourd", at = { 0, 0.03, 0 }, rot = { 0, 0, 80 } }))
the.dial_lid = node { name = "Futa", group { rot = { 0, 90, 0 }, group { at = { 0, 0, -0.15 },
    shape.box { size = { 0.58, 0.04, 0.32 }, on = { 0, 0, 0 }, color = palette.vermilion, gloss = 0.4 },
    shape.decal { picture = art.sweets.manju, size = 0.12, at = { 0, 0.041, 0 }, rot = { 90, 0, 0 } } } } }
box:add(node { name = "FutaHinge", at = { 0, 0.2, 0.15 }, rot = { 0, -90, 0 }, the.dial_lid })
the.dial_lid_open = { [the.dial_lid] = { rot = { 0, 0, -110 } } }
box:add(C.R117ShikakeWagashiDial { m_DialObj = the.drums, m_FutaObj = the.dial_lid })
local drum_answer = times(4, function(d) return riddles.drums[d] - 1 end)
the.dial_lock = lock.dials { parts = the.drums, positions = 4, answer = drum_answer,
    areas = times(4, function(d) return region { on = the.drums[d], size = { 0.1, 0.1, 0.1 } } end),
    fields = { Type = "x" }, sets = event.dial_box_open, next = 722 }

-- The hidden scroll hangs rolled up on the north wall.
the.hidden_scroll = the.rolling_scroll("KakushiKakejiku", sr.east:point { -0.7, 2.3, -0.1 },
    art.drum_clue(1), { 0.3, 0.39 })
-- Red tassels hang from the ends of its roller, so that it catches the eye rolled up as well as unrolled.
the.hidden_scroll:add(group { both(function(side)
    return group { at = { side * 0.27, 0, 0 },
        shape.cylinder { from = { 0, -0.03, 0 }, to = { 0, -0.15, 0 }, radius = 0.007, color = palette.vermilion },
        shape.sphere { radius = 0.018, at = { 0, -0.15, 0 }, material = palette.gold },
        shape.cylinder { radius = 0.03, top = 0.011, height = 0.12, on = { 0, -0.28, 0 }, color = palette.vermilion },
        shape.cylinder { radius = 0.031, height = 0.01, on = { 0, -0.25, 0 }, material = palette.gold } }
end) })
room:bind { m_KakushiKakejikuObj = the.hidden_scroll }
the.hidden_area = region { on = sr.east, at = { -0.7, 2.05, -0.1 }, size = { 0.45, 0.6, 0.04 } }

-- The gold daruma.
sr.east:add(shape.box { size = { 0.5, 0.03, 0.5 }, on = { -0.05, 1.05, -0.27 }, color = palette.timber })
the.daruma_g = the.hatched_daruma("HatchG", sr.east, { -0.05, 1.08, -0.3 }, "#e8b63a", 60)
the.daruma_g.inside:add(shape.decal { picture = art.drum_clue(4), size = { 0.1, 0.13 }, at = { 0, 0, -0.003 } })
the.daruma_hatches.m_HatchGObj = the.daruma_g.hatch

-- The big daruma, with a pin hole for the hairpin and a lock of four letters on its stand.
the.big_daruma = sr.east:add(group { at = { -0.75, 0, -0.45 },
    shape.box { size = { 0.8, 0.4, 0.6 }, on = { 0, 0, 0 }, material = palette.lacquer },
    japan.daruma { color = "#c8392f", at = { 0, 0.4, 0.05 }, scale = 1.6 } })
local stand_face = the.big_daruma:add(group { at = { 0, 0.22, -0.302 }, shape.box { size = { 0.6, 0.2, 0.004 },
    bevel = 0, color = palette.timber } })
-- The pin's mount on the wall beside it: a lacquer plate with a gold-ringed hole, and the pin's own outline traced
-- round the hole in gold, so that it reads as a slot that waits for a hairpin. It rattles at a tap without one, and
-- when the lock is tried while it stands empty.
local PIN_AT = vec(0.3, 0.86, -0.25)
local pin_outline = svg { size = { 100, 250 },
    times(5, function(i)
        local petal = vec(0, 16, 0):turned { 0, 0, i * 72 }
        return svg.circle { cx = 50 + petal.x, cy = 35 - petal.y, r = 10, fill = "none", stroke = "#f2c94c",
            stroke_width = 3, stroke_dasharray = "5 4" }
    end),
    svg.path { d = "M50 52V230", stroke = "#f2c94c", stroke_width = 5, stroke_dasharray = "10 7", fill = "none" },
    svg.path { d = "M38 200l12 16l12 -16", stroke = "#f2c94c", stroke_width = 4, fill = "none" } }
the.pin_hole = room.mechanisms:add(node { name = "r117_pin_mount", at = sr.east:point(vec(-0.75, 0, -0.45) + PIN_AT),
    rot = { 0, vec(sr.east:rotation()).y, 0 },
    shape.box { size = { 0.11, 0.26, 0.012 }, at = { 0, -0.015, 0 }, material = palette.lacquer },
    shape.box { size = { 0.122, 0.272, 0.006 }, at = { 0, -0.015, 0.005 }, material = palette.gold },
    shape.decal { picture = pin_outline, size = { 0.1, 0.25 }, at = { 0, -0.015, -0.007 } },
    shape.extrude { outline = outline.circle(0.022), depth = 0.01, at = { 0, 0, -0.008 }, material = palette.gold },
    shape.extrude { outline = outline.circle(0.009), depth = 0.012, bevel = 0, at = { 0, 0, -0.01 },
        color = palette.ink } })
local pin = the.big_daruma:add(room:copy(item.hairpin, { name = "SetKanzashi", at = PIN_AT + vec(0, 0, -0.02),
    active = false }))
room:bind { m_SetItemKanzashiObj = pin }
local half_drawer
half_drawer, the.daruma_drawer = the.drawer("DarumaDrawer", sr.east, { -0.75, 0.1, -0.78 }, { 0.5, 0.12, 0.4 },
    0.34, event.letters_solved)
the.half_a = half_drawer.inside:add(room:copy(item.half_a, { name = "HalfA", at = { 0, 0.01, 0 }, rot = { 90, 0,
    0 } }))
the.letters_lock = lock.letters { class = "R117ShikakeMoji4", on = stand_face, answer = riddles.word, style = "lacquer",
    motif = false,
    needs = event.hairpin_set, uses_up = { item.open_daruma, item.memo }, sets = event.letters_solved, next = 712 }

-- The painting of the four crows.
the.crow_painting = sr.west:add(props.painting { at = { 0.93, 1.5, -0.03 }, size = { 0.56, 0.156 },
    picture = art.crow_painting, color = palette.timber })

room:screen(700, { view = camera { at = { 3.7, 1.55, 0 }, look = { 6.6, 0.95, 0 }, fov = 80 },
    back = 220, left = 705, right = 705,
    spot.go({ the.dial_table, box }, 720, { once = { [event.dial_box_open] = 723 } }),
    spot.go(the.hidden_area, 730),
    spot.go(the.daruma_g.body, 725),
    spot.go(the.big_daruma, 710, { once = { [event.letters_solved] = 713 } }),
})
room:screen(705, { view = camera { at = { 5.7, 1.6, -1.2 }, look = { 3.4, 1.2, 0.9 }, fov = 80 },
    back = 220, left = 700, right = 700,
    spot.go(the.crow_painting, 740),
})

room:screen(720, { view = front_view(box, { 0, 0.15, -0.1 }, { 0.7, 0.4, 0.4 }, { pitch = 20 }), back = 700,
    once = { [event.dial_box_open] = 723 }, the.dial_lock })
room:opening(722, send(box, "OpenFuta"), 723, { view = 720 })
room:screen(723, { view = front_view(box, { 0, 0.2, 0 }, { 0.7, 0.5, 0.4 }, { pitch = 40 }), back = 700,
    pose = the.dial_lid_open,
    spot.take(the.gourd, item.gourd, { sets = event.gourd_taken }) })

room:screen(730, { view = front_view(sr.east, { -0.7, 2.02, -0.05 }, { 0.7, 0.9, 0 }, { pitch = 4 }), back = 700,
    spot.tap(the.hidden_area, "OnKakejikuButton", { component = C.R117ShikakeKakushiKakejikuScreen {}, leads = 731 }) })
room:screen(731, { view = 730, back = 700, pose = the.hidden_scroll.unrolled, sees = event.hidden_scroll_seen })

room:screen(725, { view = front_view(the.daruma_g.body, { 0, 0.35, -0.2 }, { 0.45, 0.55, 0 }, { pitch = 8 }),
    back = 700,
    spot.send(the.daruma_g.hatch, send(the.daruma_mech, "OpenHatchG"), { after = event.daruma_hatch_opened,
        before = event.hatch_g_open, sets = event.hatch_g_open, leads = 727 }),
    spot.stuck(the.daruma_g.hatch, { before = event.daruma_hatch_opened, shake = true, turn = { 0, 0, 3 } }),
    spot.noise(the.daruma_g.doll, "thump", { turn = { 0, 0, 6 } }),
    spot.go(the.daruma_g.inside, 727, { after = event.hatch_g_open, pose = the.daruma_g.hatch.opened }) })
room:screen(727, { view = facing(the.daruma_g.inside, { margin = 0.4, pitch = 6, yaw = -30 }), back = 725,
    pose = the.daruma_g.hatch.opened, sees = event.hatch_g_clue_seen })

room:screen(710, { view = front_view(the.big_daruma, { 0, 0.55, -0.3 }, { 0.64, 1.0, 0 }, { pitch = 10 }), back = 700,
    once = { [event.letters_solved] = 713 },
    spot.use(the.pin_hole, item.hairpin, { sets = event.hairpin_set, send = "DispSetItemKanzashi",
        before = event.hairpin_set }),
    the.letters_lock })
room:opening(712, the.daruma_drawer.open, 713, { view = 710 })
room:screen(713, { view = front_view(the.big_daruma, { 0, 0.1, -0.5 }, { 0.7, 0.5, 0.5 }, { pitch = 35 }),
    pose = the.daruma_drawer.opened, back = 700,
    spot.take(the.half_a, item.half_a, { sets = event.half_a_taken }) })

room:screen(740, { view = facing(the.crow_painting, { margin = 0.1 }), back = 705, sees = event.crow_painting_seen })
