-- The low shelf on the east wall, with the letter lock and the box of dials.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette, east = japan.palette, the.house.east

the.shelf = east:add(japan.cupboard { at = { 0.78, 0, -0.24 }, size = { 1.3, 0.62, 0.42 }, cubbies = 2,
    color = palette.cedar })
local function sliding_door() return japan.fusuma { width = 0.63, height = 0.445, color = "#9db8c4", pull = false } end
local fixed_door = the.shelf:add(node { name = "HirakiL", at = { -0.315, 0.14, -0.215 }, sliding_door(),
    shape.decal { size = 0.3, at = { 0, 0.22, -0.009 }, picture = art.flowers[6] } })
local rig = fixed.rig { name = "LowTana", on = the.shelf, at = { 0.315, 0.14, -0.25 }, anchor = { 3, 0, 0 },
    unit = 0.3 }
the.shelf_face = group { at = { 0, 0.205, -0.008 } }
the.shelf_door = rig:add(node { name = "HirakiR", at = { 3, 0, 0 }, rig.metres { sliding_door(), the.shelf_face } })
the.shelf_open = { [the.shelf_door] = { at = { 1, 0, 0 } } }
the.coins2 = the.shelf:rest(2, 0.32, 0.22):add(room:copy(item.coins2,
    { name = "Coins2", at = { 0, 0.005, 0.005 }, scale = 1.3 }))

the.dial_box = the.shelf.top:add(group { at = { -0.36, 0, -0.02 },
    parts.open_box({ 0.54, 0.18, 0.28 }, palette.lacquer.color, "#e9dcb8") })
the.dial_lid = fixed.hinge { name = "DialFuta", at = { 0, 0.18, 0.14 }, open = -110, lid = true,
    shape.box { size = { 0.55, 0.03, 0.29 }, on = { 0, 0, -0.14 }, color = "#a02c28", gloss = 0.5 } }
the.dial_box:add(the.dial_lid.frame)
the.t_piece = the.dial_box:add(room:copy(item.t_piece,
    { name = "TPiece", at = { 0, 0.11, 0.02 }, rot = { 90, 0, 0 }, scale = 1.5 }))
local dials = fixed.rig { name = "ShikakeDial", on = the.dial_box, at = { 0, 0.09, -0.14 } }
local function dial(i, name, turn)
    return node { name = name .. i, at = { (i - 2.5) * 0.128, 0, 0 }, rot = -90 * turn,
        shape.extrude { outline = outline.circle(0.058), depth = 0.02, color = riddles.dials[i].color, detail = 1.5 },
        japan.taiyaki { rot = { -90, 0, 0 }, at = { 0, 0, -0.006 }, scale = 0.82 } }
end
the.dials = times(#riddles.dials, function(i) return dials:add(dial(i, "r104_shikake_dial", 0)) end)
dials:add(C.SolvedLook { m_EventNo = event.dials_solved, m_UnsolvedObj = the.dials, m_OnlyAtStart = true,
    m_SolvedObj = dials:add(node { name = "Solved", active = false,
        times(#riddles.dials, function(i) return dial(i, "Dial", riddles.dials[i].turn) end) }) })

room:bind { m_LowTanaHirakiRObj = room:slide_row(the.shelf_door, the.shelf_open),
    m_ShikakeDialFutaObj = room:hinge_row(the.dial_lid, the.dial_lid.opened) }
the.lay_card(4, the.shelf.top, { 0.32, 0, -0.06 }, 220)

room:screen(220, { view = front_view(the.shelf, { 0, 0.42, -0.1 }, { 1.36, 0.85, 0.2 }, { pitch = 26, fov = 60 }),
    back = 200,
    spot.go(the.dial_box, 230, { once = { [event.dials_solved] = 232 } }),
    spot.go(region { on = the.shelf, at = { 0.315, 0.36, -0.25 }, size = { 0.62, 0.44, 0.02 } }, 240,
        { once = { [event.letters_solved] = 242 } }),
    spot.go(the.cards[4], 250),
    spot.go(the.chip_case, 210, { once = { [event.chips_solved] = 212 } }),
    spot.stuck(fixed_door, { shake = true, turn = { 0, 0, 4 } }),
})

room:screen(230, { view = front_view(the.dial_box, { 0, 0.09, -0.14 }, { 0.56, 0.2, 0 }, { pitch = 12 }), back = 220,
    once = { [event.dials_solved] = 232 },
    lock.dials { parts = the.dials, positions = 4, answer = times(4, function(i) return riddles.dials[i].turn end),
        sets = event.dials_solved, next = 231 } })
room:opening(231, "OpenShikakeDialFuta", 232, { sees = event.sweets_seen })
room:screen(232, { view = front_view(the.dial_box, { 0, 0.2, 0 }, { 0.58, 0.4, 0.3 }, { pitch = 48 }), back = 220,
    pose = the.dial_lid.opened,
    spot.take(the.t_piece, item.t_piece, { sets = event.t_piece_taken }) })

local letters = lock.letters { on = the.shelf_face, at = { 0, 0, 0 }, width = 0.54, answer = riddles.letters,
    style = "lacquer", motif = art.target, needs = event.shuriken_thrown, sets = event.letters_solved, next = 241 }
room:screen(240, { view = staging.lock_view(letters), back = 220, once = { [event.letters_solved] = 242 }, letters })
room:opening(241, "OpenLowTanaHirakiR", 242)
room:screen(242, { view = staging.inside(the.shelf.cubby[2], 0.7), back = 220, pose = the.shelf_open,
    spot.take(the.coins2, item.coins2, { sets = event.coins2_taken }) })
