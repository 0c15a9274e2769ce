-- The west wall: the paper lamp, whose side slides off to show the shape panel, and the ceiling hatch above it with
-- the rope ladder to the loft; and the pendulum clock that the clock key opens.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette, west = japan.palette, the.house.west
local HOLE = the.CEILING_HOLE

-- The lamp: a wooden frame with a shade of its own, which lights up, and a side panel that slides away.
local andon = room.mechanisms:add(node { name = "ShikakeAndon" })
the.lamp = room:add(group { at = { HOLE.x - 0.2, 0, HOLE.z + 0.75 }, rot = { 0, -90, 0 },
    japan.andon { height = 0.95, width = 0.42 } })
the.shade = the.lamp:add(node { name = "LampShade", shape.box { size = { 0.36, 0.5, 0.36 }, on = { 0, 0.32, 0 },
    color = "#fff", glow = 0.2 } })
local SLIDE_UNIT = 0.09
local slide_rig = fixed.rig { name = "LampSlide", on = the.lamp, at = { 0, 0.55, -0.25 }, unit = SLIDE_UNIT }
the.lamp_slide = slide_rig:add(node { name = "Slide", at = { 0, 0, 0 }, slide_rig.metres {
    shape.box { size = { 0.4, 0.42, 0.012 }, color = palette.cedar },
    shape.box { size = { 0.34, 0.36, 0.006 }, at = { 0, 0, -0.007 }, color = "#f5e6c0" },
    shape.box { size = { 0.03, 0.1, 0.01 }, at = { 0.15, 0, -0.012 }, color = palette.ink } } })
the.lamp_slide_open = { [the.lamp_slide] = { at = { -5, 0, 0 } } }
local panel_face = the.lamp:add(group { at = { 0, 0.55, -0.212 }, shape.box { size = { 0.38, 0.16, 0.004 },
    bevel = 0, color = "#2a1c14" } })
the.panel_lock = lock.shapes { class = "R117ShikakePanelZukei5", on = panel_face, symbols = riddles.panel_shapes,
    answer = riddles.panel, style = "wood", motif = false,
    fields = { m_OnHint = true, m_HintNo = { event.half_a_taken, event.half_b_taken } },
    sets = event.lamp_lit, next = 426 }

-- The ceiling hatch turns down about its edge, and the rope ladder comes down through it.
the.ceiling_hatch = room:add(node { name = "TenjoHiraki", at = { HOLE.x - HOLE.width / 2, the.HEIGHT - 0.01, HOLE.z },
    shape.box { size = { HOLE.width, 0.03, HOLE.depth }, at = { HOLE.width / 2, 0, 0 }, color = "#b98550" },
    shape.torus { radius = 0.03, thickness = 0.01, at = { HOLE.width * 0.8, -0.02, 0 }, material = palette.iron } })
local LADDER_UNIT = 0.25
local ladder_rig = fixed.rig { name = "LadderRig", on = the.house, at = { HOLE.x, 0, HOLE.z }, unit = LADDER_UNIT }
local function rope_ladder()
    local height, rungs = 2.68, 9
    return group { both(function(side)
            return shape.cylinder { from = { side * 0.2, 0, 0 }, to = { side * 0.2, height, 0 }, radius = 0.012,
                color = "#c9a868" }
        end),
        times(rungs, function(i)
            return shape.cylinder { from = { -0.2, i * height / (rungs + 1), 0 }, to = { 0.2,
                i * height / (rungs + 1), 0 },
                radius = 0.018, color = palette.cedar }
        end) }
end
the.ladder = ladder_rig:add(node { name = "NawaHashigo", at = { 0, 0, 0 }, ladder_rig.metres(rope_ladder()) })
the.ladder_down = { [the.ceiling_hatch] = { rot = { 0, 0, -90 } } }
the.ladder_up = { [the.ladder] = { at = { 0, 11.26, 0 } } }
-- A red cord runs from the hatch's ring down to the top of the lamp: the two work together.
local RING = vec(HOLE.x - HOLE.width / 2 + HOLE.width * 0.8, the.HEIGHT - 0.04, HOLE.z)
local LAMP_TOP = vec(HOLE.x - 0.2, 0.97, HOLE.z + 0.6)
the.hatch_cord = room:add(node { name = "TenjoCord",
    shape.cylinder { from = RING, to = LAMP_TOP, radius = 0.007, color = "#c0302a" },
    shape.sphere { radius = 0.025, at = LAMP_TOP, color = "#c0302a" } })
andon:add(C.R117ShikakeAndon { m_SlideObj = the.lamp_slide, m_LampRenderer = the.shade,
    m_TenjoHirakiObj = the.ceiling_hatch, m_HashigoObj = the.ladder, m_CordObj = the.hatch_cord })

-- The pendulum clock, whose case below the face has a keyhole.
local CLOCK_X = 0.95
the.clock = west:add(group { at = { CLOCK_X, 1.3, -0.08 },
    shape.box { size = { 0.4, 0.9, 0.14 }, on = { 0, -0.5, 0 }, color = palette.timber },
    props.wall_clock { radius = 0.16, at = { 0, 0.22, -0.075 }, color = palette.cedar } })
west:add(shape.box { size = { 0.3, 0.34, 0.004 }, at = { CLOCK_X, 1.05, -0.152 }, color = "#2a1c14" })
local clock_door = west:add(node { name = "ClockDoor", at = { CLOCK_X - 0.16, 1.05, -0.19 },
    shape.box { size = { 0.32, 0.4, 0.02 }, at = { 0.16, 0, 0 }, color = palette.cedar },
    shape.box { size = { 0.26, 0.32, 0.004 }, at = { 0.16, 0, -0.011 }, color = "#f5e6c0", glow = 0.2 } })
the.clock_door = room:door(clock_door, { turn = { 0, 100, 0 }, open_once = event.clock_open })
the.keyhole = clock_door:add(group { at = { 0.28, 0, -0.012 },
    shape.extrude { outline = outline.circle(0.02), depth = 0.01, material = palette.gold },
    shape.box { size = { 0.008, 0.02, 0.012 }, color = palette.ink } })
the.shuriken1 = west:add(room:copy(item.shuriken1, { name = "Shuriken1", at = { CLOCK_X, 1.05, -0.162 } }))

room:screen(400, { view = the.wide(west, { toward = -1, fov = 74 }), left = 500, right = 100,
    spot.go({ the.lamp, the.shade }, 420, { once = { { [event.lamp_slide_open] = 422 }, { [event.lamp_lit] = 428 } } }),
    spot.go(the.clock, 410, { once = { [event.clock_open] = 411 } }),
    spot.go(the.ceiling_hatch, 428, { after = event.lamp_lit, pose = the.ladder_down }),
    spot.stuck(the.ceiling_hatch, { before = event.lamp_lit, shake = true, turn = { 0, 0, -3 } }),
})
room:screen(420, { view = front_view(the.lamp, { 0, 0.5, -0.2 }, { 0.6, 1.0, 0 }, { pitch = 8 }), back = 400,
    once = { [event.lamp_slide_open] = 422 },
    spot.send(the.lamp_slide, send(andon, "OpenSlide"), { sets = event.lamp_slide_open, leads = 422 }) })
room:screen(422, { view = front_view(the.lamp, { 0, 0.55, -0.21 }, { 0.42, 0.3, 0 }, { pitch = 6 }), back = 400,
    pose = the.lamp_slide_open, once = { [event.lamp_lit] = 428 }, the.panel_lock })
-- The camera draws back while the lamp lights, and looks up while the hatch opens and the ladder comes down.
room:screen(426, { view = camera { on = west, at = { 0.5, 1.1, -2.2 }, look = { 0.4, 0.9, 0 }, fov = 62 },
    cinema = true, glide = 1.8, pose = the.lamp_slide_open, on_start = send(andon, "TentoLamp"), leads = 427 })
room:screen(427, { view = camera { on = west, at = { 0.3, 1.3, -2.6 }, look = { 0.1, 2.0, 0 }, fov = 70 },
    cinema = true, glide = 3, pose = the.lamp_slide_open, on_start = send(andon, "OpenTenjo"), leads = 428 })
room:screen(428, { view = camera { at = { HOLE.x + 0.6, 1.4, HOLE.z - 1.6 }, look = { HOLE.x, 1.6, HOLE.z }, fov = 66 },
    back = 400, pose = the.ladder_down,
    spot.send(the.ladder, "AgaruNawaHashigo", { leads = 900 }) })

room:screen(410, { view = front_view(the.clock, { 0, -0.2, 0 }, { 0.5, 1.2, 0 }, { pitch = 4 }), back = 400,
    once = { [event.clock_open] = 411 },
    spot.unlock(the.keyhole, item.clock_key, { sets = event.clock_open, next = 412 }),
    spot.stuck(clock_door, { shake = true, turn = { 0, 2, 0 }, layer = -1 }) })
room:opening(412, the.clock_door.open, 411, { view = 410 })
room:screen(411, { view = 410, pose = the.clock_door.opened, back = 400,
    spot.take(the.shuriken1, item.shuriken1, { sets = event.shuriken1_taken }) })
