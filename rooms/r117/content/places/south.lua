-- The south wall: the black daruma, the box of shuriken buttons under the painting of the throw, the shelf of
-- kokeshi, and the panel of Roman numerals that the crows tell.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local slots = require "kit.room.slots"
local overlay = require "kit.lock.overlay"
local palette, south = japan.palette, the.house.south

-- The black daruma.
the.daruma_b = the.hatched_daruma("HatchB", south, { 1.2, 0, -0.35 }, "#2b2628", -60)
the.daruma_b.inside:add(shape.decal { picture = art.drum_clue(3), size = { 0.1, 0.13 }, at = { 0, 0, -0.003 } })
the.daruma_hatches.m_HatchBObj = the.daruma_b.hatch

-- The painting of the throw, and below it the box of four shuriken buttons.
the.throw = south:add(props.painting { at = { 0.55, 1.65, -0.03 }, size = { 0.75, 0.42 }, picture = art.throw_painting,
    color = palette.timber })
the.button_box = south:add(group { at = { 0.55, 0.85, -0.16 },
    shape.box { size = { 0.5, 0.32, 0.3 }, color = palette.cedar },
    shape.box { size = { 0.52, 0.02, 0.32 }, at = { 0, 0.17, 0 }, material = palette.lacquer } })
local box_stand = south:add(shape.box { size = { 0.3, 0.7, 0.3 }, on = { 0.55, 0, -0.16 }, color = palette.timber })
local box_face = the.button_box:add(group { at = { 0, 0, -0.152 }, shape.box { size = { 0.46, 0.28, 0.004 },
    bevel = 0, color = palette.timber } })
local crow2_drawer
crow2_drawer, the.crow2_drawer = the.drawer("ButtonDrawer", south, { 0.55, 0.3, -0.34 }, { 0.26, 0.1, 0.26 },
    0.24, event.shuriken_buttons_solved)
the.crow2 = crow2_drawer.inside:add(room:copy(item.crow2, { name = "Crow2", at = { 0, 0.005, 0 }, rot = { 0, 180,
    0 } }))
the.shuriken_lock = lock.sequence { on = box_face, answer = riddles.throw,
    keys = times(#riddles.shuriken_colors, function(i) return { "star", color = riddles.shuriken_colors[i] } end),
    style = "wood", motif = false, sets = event.shuriken_buttons_solved, next = 532 }

-- The shelf of kokeshi, in the code's space: its places run along z, 0.4 m to the unit.
the.shelf = south:add(group { at = { -0.55, 0, -0.2 },
    shape.box { size = { 1.0, 1.0, 0.36 }, on = { 0, 0, 0 }, color = palette.timber },
    shape.box { size = { 1.04, 0.03, 0.4 }, on = { 0, 1.0, 0 }, color = palette.pale_wood } })
local UNIT = 0.4
local dolls = fixed.rig { name = "ShikakeKokeshi", parent = room.mechanisms, on = the.shelf, at = { 0, 1.03, 0 },
    anchor = { -5.582114, 2.59327, 1.5897 }, unit = UNIT, turn = 90 }
local PLACES = { 0.876, 1.365387, 1.828564, 2.303039 }
the.dolls = times(4, function(d)
    return dolls:add(node { name = "Kokeshi" .. d, at = { -5.582114, 2.59327, PLACES[d] },
        dolls.metres(japan.kokeshi(riddles.dolls[d])) })
end)
the.doll_places = times(4, function(p)
    return region { on = dolls, at = { -5.582114, 2.59327 + 0.3, PLACES[p] }, size = { 0.3, 0.6, 0.3 } }
end)
the.crow3 = dolls:add(node { name = "GetItemYatagarasu3", at = { -4.807, 2.59327, 1.583 }, active = false,
    dolls.metres(room:copy(item.crow3, { at = { 0, 0, 0 }, rot = { 0, 180, 0 } })) })
dolls:add(C.R117ShikakeKokeshi { m_KokeshiObj = the.dolls, m_Kaito = riddles.kokeshi, m_PickUpMoveValue = 0.2,
    m_GetItemYatagarasu3Obj = the.crow3, m_EffSmokeTemplate = effects.puff { name = "Doron", scale = 3 } })
the.kokeshi_mech = dolls
the.kokeshi_solved = {}
for p = 1, 4 do
    the.kokeshi_solved[the.dolls[riddles.kokeshi[p] + 1]] = { at = { -5.582114, 2.59327, PLACES[p] } }
end

local kokeshi = { sets = event.kokeshi_solved, next = 542 }
function kokeshi:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake", C.R117ShikakeKokeshiScreen {},
        node { name = "GrpButtonObj", overlay.ok_button(screen:rect(the.doll_places), { 0, -285 }),
            times(4, function(p)
                return screen:area(the.doll_places[p], { name = "Button" .. p, tap = "OnButton" .. p })
            end) } }
end
function kokeshi.play()
    return { swap_into(times(4, function(p) return "GrpButtonObj/Button" .. p end), riddles.kokeshi),
        tap "GrpButtonObj/OKButton" }
end

-- The panel of Roman numerals: nine buttons, one piece while the panel is not on screen.
local roman = fixed.rig { name = "ShikakeRomaSuji", parent = room.mechanisms, on = south, at = { -1.3, 1.25, -0.03 } }
local plate = roman:add(group { shape.box { size = { 0.42, 0.42, 0.03 }, color = palette.lacquer.color },
    group { at = { 0, 0, -0.016 }, japan.fittings(0.42, 0.42) } })
local function numeral_button(n, name)
    return node { name = name, at = { ((n - 1) % 3 - 1) * 0.12, (1 - (n - 1) // 3) * 0.12, -0.03 },
        shape.extrude { outline = outline.circle(0.045), depth = 0.02, color = "#fff" },
        shape.text { text = riddles.numerals[n], height = 0.028, at = { 0, 0, -0.011 }, color = palette.ink,
            font = "Noto Serif", bold = true } }
end
local whole = roman:add(node { name = "r117_shikake_romasuji_buttonGrp",
    times(9, function(n) return numeral_button(n, "Whole" .. n) end) })
local single = roman:add(node { name = "r117_shikake_romasuji_button", active = false,
    times(9, function(n) return numeral_button(n, "r117_shikake_romasuji_button" .. n) end) })
roman:add(C.R117ShikakeRomaSuji { m_ButtonGrpObj = whole, m_ButtonKoObj = single })
the.roman_buttons = single.children
the.roman_plate = plate
south:add(shape.box { size = { 0.5, 0.75, 0.3 }, on = { -1.3, 0, -0.15 }, color = palette.timber })
local half_drawer
half_drawer, the.half_drawer = the.drawer("RomanDrawer", south, { -1.3, 0.62, -0.33 }, { 0.4, 0.1, 0.26 },
    0.22, event.roman_solved)
the.half_b = half_drawer.inside:add(room:copy(item.half_b, { name = "HalfB", at = { 0, 0.01, 0 }, rot = { 90, 0,
    0 } }))
the.roman_lock = lock.sequence { class = "R117ShikakeRomaSujiScreen", parts = the.roman_buttons,
    keys = times(9, function(n) return riddles.numerals[n] end), answer = riddles.roman,
    fields = { m_ButtonPass = times(9, function(n) return room:path(the.roman_buttons[n], roman) end) },
    sets = event.roman_solved, next = 552 }

room:screen(500, { view = the.wide(south), left = 200, right = 400,
    spot.go(the.daruma_b.body, 505),
    spot.go({ the.throw, the.button_box }, 530, { once = { [event.shuriken_buttons_solved] = 531 } }),
    spot.go(the.shelf, 540, { once = { [event.kokeshi_placed] = 541 } }),
    spot.go({ the.roman_plate, half_drawer }, 550, { once = { [event.roman_solved] = 551 } }),
})
room:screen(505, { view = front_view(the.daruma_b.body, { 0, 0.35, -0.2 }, { 0.45, 0.55, 0 }, { pitch = 8 }),
    back = 500,
    spot.send(the.daruma_b.hatch, send(the.daruma_mech, "OpenHatchB"), { after = event.daruma_hatch_opened,
        before = event.hatch_b_open, sets = event.hatch_b_open, leads = 507 }),
    spot.stuck(the.daruma_b.hatch, { before = event.daruma_hatch_opened, shake = true, turn = { 0, 0, 3 } }),
    spot.noise(the.daruma_b.doll, "thump", { turn = { 0, 0, 6 } }),
    spot.go(the.daruma_b.inside, 507, { after = event.hatch_b_open, pose = the.daruma_b.hatch.opened }) })
room:screen(507, { view = facing(the.daruma_b.inside, { margin = 0.4, pitch = 6, yaw = 30 }), back = 505,
    pose = the.daruma_b.hatch.opened, sees = event.hatch_b_clue_seen })

room:screen(530, { view = front_view(the.button_box, { 0, 0.3, -0.15 }, { 0.8, 1.3, 0 }, { pitch = 6, fov = 55 }),
    back = 500, sees = { event.target_seen, event.button_box_seen }, once = { [event.shuriken_buttons_solved] = 531 },
    the.shuriken_lock })
room:opening(532, the.crow2_drawer.open, 531, { view = 530 })
room:screen(531, { view = front_view(crow2_drawer, { 0, 0.03, 0.1 }, { 0.4, 0.15, 0.3 }, { pitch = 50 }),
    pose = the.crow2_drawer.opened, back = 500,
    spot.take(the.crow2, item.crow2, { sets = event.crow2_taken }) })

room:screen(540, { view = front_view(the.shelf, { 0, 1.15, 0 }, { 1.0, 0.4, 0.3 }, { pitch = 14 }), back = 500,
    once = { [event.kokeshi_placed] = 541 },
    spot.use(the.doll_places[2], item.kokeshi, { sets = event.kokeshi_placed, send = send(dolls, "SetKokeshi"),
        next = 541 }) })
-- The lock takes no note of the placed doll, so only a row of four reaches it.
room:screen(541, { view = 540, back = 500, before = { [event.kokeshi_placed] = 540 },
    once = { [event.kokeshi_solved] = 543 }, kokeshi })
room:screen(542, { view = 540, cinema = true, on_arrive = send(dolls, "DispGetItemYatagarasu3"), leads = 543 })
room:screen(543, { view = 540, back = 500, pose = the.kokeshi_solved,
    spot.take(the.crow3, item.crow3, { sets = event.crow3_taken, hide = false,
        send = send(dolls, "UnDispGetItemYatagarasu3") }) })

room:screen(550, { view = front_view(the.roman_plate, { 0, -0.1, 0 }, { 0.5, 0.7, 0 }, { pitch = 6 }), back = 500,
    once = { [event.roman_solved] = 551 }, the.roman_lock })
room:opening(552, the.half_drawer.open, 551, { view = 550 })
room:screen(551, { view = camera { at = { 1.3, 1.3, -1.05 }, look = { 1.3, 0.55, -1.85 }, fov = 48 },
    pose = the.half_drawer.opened, back = 500,
    spot.take(the.half_b, item.half_b, { sets = event.half_b_taken }) })
