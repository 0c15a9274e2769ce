-- The window seat with its cushions, and the box on the wall that is shaped like a house.
local _ENV = require "kit.room.words"
local art = require "art.decor"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local SEAT = 0.52

-- The curtains and the plant cast no shadow, which would blot the fridge's door.
the.window = the.west:add(group { shadow = false,
    interior.window { at = { -0.05, 1.85, 0 }, width = 1.15, height = 1.4, panes = { 3, 2 }, view = art.night,
        trim = colors.trim, curtains = "#b8477a" } })
the.seat = the.west:add(group { at = { -0.05, 0, -0.3 },
    shape.box { size = { 1.6, SEAT - 0.08, 0.54 }, on = { 0, 0, 0 }, color = colors.trim },
    times(3, function(i)
        return shape.box { size = { 0.42, 0.26, 0.02 }, at = { (i - 2) * 0.5, 0.23, -0.27 }, color = "#9d91cf" }
    end),
    shape.box { size = { 1.62, 0.09, 0.56 }, on = { 0, SEAT - 0.09, 0 }, bevel = 0.04, color = colors.plum },
    both(function(side)
        return furniture.cushion { at = { side * 0.52, SEAT - 0.01, 0.08 }, rot = { 14, side * 10, 0 }, size = 0.4,
            color = side < 0 and colors.teal or colors.pink }
    end) })

local place = the.seat:add(group { at = { 0, SEAT - 0.01, 0.02 } })
the.cushion = the.space.loose("r103_demado_cusion_ugoku", { 11.93082, 1.656365, -1.65217 }, place,
    furniture.cushion { rot = { 10, 0, 0 }, size = 0.42, color = colors.gold,
        lock.symbol.shape("star", { size = 0.17, color = colors.orange, at = { 0, 0.21, -0.072 } }) })
the.cushion_lifted = { [the.cushion] = { at = { 11.93082, 1.656365, -1.25 } } }
-- One corner shows.
the.memo = place:add(room:copy(item.folded_memo, { name = "Memo", at = { 0.225, 0.012, 0.1 }, rot = { 0, -8, 0 } }))

local W, H, D = 0.46, 0.48, 0.16
the.wall_box_face = group { at = { 0, -H / 2, -0.026 } }
local lid = fixed.hinge { name = "WallBoxLid", at = { 0, H, -D / 2 }, the.wall_box_face,
    shape.box { size = { W, H, 0.026 }, at = { 0, -H / 2, -0.013 }, color = "#e6cfa4" },
    shape.box { size = { 0.58, 0.035, 0.03 }, at = { 0, 0, -0.016 }, color = clues.ROOF },
    -- Open, the lid is the house's upper floor.
    group { at = { 0, -H / 2, 0.001 }, rot = { 180, 0, 0 }, color = clues.ROOF,
        shape.decal { picture = art.night, size = 0.28, glow = 0.6 },
        shape.extrude { outline = outline.rect(0.33, 0.33, 0.02), holes = { outline.rect(0.27, 0.27, 0.01) },
            depth = 0.016 },
        both(function(side) return shape.box { size = { 0.28, 0.014, 0.012 }, rot = 45 + side * 45 } end) } }
the.hammer = room:copy(item.hammer, { name = "Hammer", at = { -0.09, 0.06, 0 }, rot = -28 })
the.wall_box = the.west:add(node { name = "WallBox", at = { 1.22, 1.3, -D / 2 - 0.005 }, lid.frame, the.hammer,
    group { glow = 0.2, parts.carcass(W, H, D, 0, "#c9a070", 1) },
    shape.extrude { outline = { { -0.29, 0 }, { 0.29, 0 }, { 0, 0.23 } }, depth = 0.09, at = { 0, H, 0.035 },
        color = clues.ROOF },
    shape.box { size = { 0.07, 0.18, 0.07 }, on = { 0.15, H + 0.04, 0.035 }, color = clues.ROOF } })
the.wall_box_opened = { [lid] = { rot = { -160, 0, 0 } } }

-- The moon shines in at the window and lays its panes on the floor, where the hearth's view shows them at its edge.
the.hall:add(group { shadow = false,
    shape.decal { picture = art.moonlight, size = { 1.6, 1.15 }, at = { -2.6, 0.02, -0.1 }, rot = { 90, 0, 0 },
        glow = 1 } })

the.plant = the.west:add(group { shadow = false,
    props.plant { at = { -1.25, 0, -0.35 }, height = 1.05, pot = colors.orange, color = "#3f8f6c" } })
the.lantern = the.west:add(group { at = { 1.1, 0, -0.4 }, scale = 2.2, rot = { 0, 12, 0 }, figures.pumpkin(1) })
the.cream_gourd = node { name = "CreamGourd", at = { 1.42, 0, -0.62 }, scale = 1.2, figures.gourd(colors.cream) }
the.west:add(the.cream_gourd,
    the.glow({ 1.1, 0.5, -0.9 }, 0.7, 1.8))

room:bind { m_UgokuCusionObj = room:slide_row(the.cushion, the.cushion_lifted),
    m_WallBoxFutaObj = room:hinge_row(lid, the.wall_box_opened) }

-- The seat is reached from the wall and from the window, and leads back to either; once the memo is taken, the
-- cushion stays aside, and the seat is seen so at once.
local cushion_aside = { once = { [event.memo_taken] = 211 } }
room:screen(210, { view = facing(the.cushion.body, { pitch = 6, distance = 2 }), back = 200, history = true,
    spot.go({ the.cushion, the.memo }, 211, { send = "HandOnBackOfCusion" }) })
room:screen(211, { view = 210, pose = the.cushion_lifted, back = 200, history = true,
    on_arrive = "MoveUpUgokuCusion", on_back = "ModosuUgokuCusion",
    spot.take(the.memo, item.folded_memo, { sets = event.memo_taken, pad = 20 }),
})

the.windows_lock = lock.lights { on = the.wall_box_face, at = { 0, -0.025, 0 }, width = 0.37, form = "square",
    style = { "night", off = "#7a70b0" }, answer = codes.windows, motif = clues.house_mark,
    sets = event.wall_box_open, next = 221 }
room:screen(220, { view = facing(the.wall_box, { safe = { left = -300, right = 300, bottom = -220, top = 440 } }),
    back = 200, once = { [event.wall_box_open] = 222 }, the.windows_lock })
room:opening(221, "OpenWallBoxFuta", 222, { glide = 0.5 })
room:screen(222, { view = facing(the.wall_box, { yaw = 10 }), pose = the.wall_box_opened, back = 200,
    spot.take(the.hammer, item.hammer, { sets = event.hammer_taken, pad = 20 }) })

room:screen(230, { view = facing(the.portraits[2], { margin = 0.2 }), back = 200 })
room:screen(240, { view = facing(the.window, { margin = 0, fov = 56 }), back = 200,
    spot.go(the.cushion, 210, cushion_aside) })
the.seat_spot = cushion_aside
