-- The north wall: the fusuma that leads out, the swords, and the mouse who keeps the house.
local _ENV = require "kit.room.words"
local palette, north = japan.palette, the.house.north

the.left_fusuma = japan.fusuma { name = "FusumaL", at = { -0.45, 0, 0.03 }, picture = japan.art.screen_painting(1),
    pull = false }
local doorway = north:add(group { at = { the.EXIT.x, 0, 0 }, the.left_fusuma,
    group { shadow = false, glow = 0.9,
        shape.plane { size = { 6.5, 3.9 }, at = { 1.55, 1.5, 3.5 }, picture = japan.art.landscape() },
        shape.plane { size = { 6.5, 2 }, at = { 1.55, 4.4, 3.52 }, color = "#7db8e8" },
        shape.plane { size = { 6, 3.3 }, at = { 1, -0.01, 1.85 }, rot = { 90, 0, 0 }, glow = 0.5,
            picture = japan.art.gravel().picture, tile = 1.1 } } })

-- The right panel slides aside a little, and shows a locked board behind it.
local CLOSED = 3.065
local rig = fixed.rig { name = "Fusuma", on = doorway, at = { 0.45, 0, 0.07 }, anchor = { CLOSED, 0, 0 },
    unit = 0.314 }
the.fusuma = rig:add(node { name = "FusumaR", at = { CLOSED, 0, 0 },
    rig.metres(japan.fusuma { picture = japan.art.screen_painting(2) }) })
the.keyhole = group { at = { -0.33, 0.98, -0.02 },
    shape.extrude { outline = outline.rounded(outline.star(4, 0.105, 0.05), 0.005), depth = 0.012,
        material = palette.gold },
    shape.extrude { outline = outline.circle(0.014), depth = 0.014, bevel = 0, at = { 0, 0.01, 0 },
        color = palette.ink },
    shape.box { size = { 0.013, 0.04, 0.014 }, bevel = 0, at = { 0, -0.012, 0 }, color = palette.ink } }
local board = rig:add(node { name = "UshiroIta", at = { CLOSED, 0, 0.16 }, rig.metres { the.keyhole,
    times(9, function(i)
        return shape.box { size = { 0.93, 0.205, 0.03 }, on = { 0, (i - 1) * 0.205, 0 }, shadow = false,
            color = color(palette.cedar):darker(0.15 + i % 3 * 0.06) }
    end) } })
the.fusuma_ajar = { [the.fusuma] = { at = { 3.829, 0, 0 } } }
local flash = doorway:add(effects.light_burst { name = "Flash", at = { 0.4, 1.1, 0.2 }, scale = 2.5, active = false })

-- A low dais with a rack of swords, under a rack of kunai.
the.dais = north:add(group { at = { -1.05, 0, -0.19 },
    shape.box { size = { 1.05, 0.16, 0.36 }, on = { 0, 0, 0 }, color = palette.timber },
    shape.box { size = { 0.6, 0.03, 0.12 }, on = { 0, 0.16, 0.1 }, material = palette.lacquer } })
-- The swords sit loose in their stand, and the kunai hang loose on their pegs.
the.swords = the.dais:add(node { name = "Katana",
    both(function(side) return {
        shape.box { size = { 0.03, 0.42, 0.04 }, on = { side * 0.2, 0.18, 0.13 }, material = palette.lacquer },
        times(2, function(i)
            return shape.box { size = { 0.03, 0.02, 0.07 }, at = { side * 0.2, 0.2 + i * 0.16, 0.09 },
                material = palette.gold }
        end),
    } end),
    japan.katana { at = { 0, 0.382, 0.085 } },
    japan.katana { at = { 0, 0.54, 0.085 }, scale = 0.85, color = "#a02c28" } })
the.kunai_rack = north:add(node { name = "KunaiRack", at = { -1.05, 1.2, -0.02 },
    shape.box { size = { 0.9, 0.6, 0.03 }, color = palette.cedar },
    group { at = { 0, 0, -0.016 }, japan.fittings(0.9, 0.6) },
    times(5, function(i) return {
        japan.kunai { at = { (i - 3) * 0.16, 0, -0.035 }, rot = 180, scale = 1.4, grip = palette.indigo },
        shape.sphere { radius = 0.012, at = { (i - 3) * 0.16, 0.2, -0.03 }, material = palette.iron },
    } end) })

local function ninja(o)
    local figure = mouse(o)
    figure.neck:add(mouse.clothes.scarf(palette.vermilion):set { scale = { 1.05, 1, 1.22 } })
    figure.body:add(shape.lathe { smooth = true, color = palette.indigo, detail = 1.5, scale = { 1.04, 1, 1.18 },
        at = { 0, 0, -0.01 }, profile = { { 0.14, 0.02 }, { 0.197, 0.14 }, { 0.178, 0.3 }, { 0.115, 0.43 } } },
        shape.torus { radius = 0.2, thickness = 0.045, at = { 0, 0.17, -0.01 }, scale = { 1, 1, 1.15 },
            color = "#e9e2d0" },
        japan.katana { at = { 0, 0.36, 0.23 }, rot = -50, scale = 0.85 })
    figure.head:add(group { color = palette.indigo,
            shape.ellipsoid { size = { 0.49, 0.43, 0.36 }, at = { 0, 0.175, 0.03 } },
            shape.ellipsoid { size = { 0.4, 0.19, 0.37 }, at = { 0, 0.29, -0.003 } } },
        japan.shuriken { at = { 0, 0.305, -0.186 }, rot = { 15, 0, 0 }, radius = 0.05, color = palette.gold.color })
    return figure
end
local seat = north:add(japan.zabuton { name = "MouseSeat", at = { -0.05, 0, -0.62 }, rot = { 0, -8, 0 } })
the.mouse = seat.top:add(ninja { height = 0.58, states = function(m) return {
    mouse.clips.idle(m, { "idle", loop = false, next = "nod" }), mouse.clips.nod(m, { "nod", next = "rest" }),
    mouse.clips.idle(m, { "rest", loop = false, next = "glad" }), mouse.clips.glad(m, { "glad", next = "idle" }),
} end })

-- At the end, the fusuma goes as far as the board behind it.
local WIDE = 5.77
local board_gone = { [board] = { at = { WIDE, 0, 0.16 } } }
room:bind { m_FusumaRObj = room:slide_row(the.fusuma, the.fusuma_ajar),
    m_FusumaUshiroItaObj = room:slide_row(board, board_gone), m_FlashRoomObj = flash }
room:ending { view = camera { on = north, at = { 0.42, 0.6, -2.2 }, look = { 1, 0.62, 0 }, fov = 46 }, pose = {
    [the.fusuma] = { at = { WIDE, 0, 0 } }, [board] = board_gone[board],
    [the.mouse] = { move = { 1.03, -0.075, 0.3 }, turn = { 0, 24, 0 }, scale = 1.15 },
    [the.mouse.arm.left] = { rot = { 0, 0, 110 } },
    [the.mouse.eyes] = { active = false }, [the.mouse.glad_eyes] = { active = true } } }
room:tile { view = camera { on = north, at = { 0.05, 0.6, -1.85 }, look = { -0.05, 0.42, -0.6 }, fov = 42 } }
the.lay_card(5, the.dais, { 0.36, 0.16, -0.08 }, 130)

room:screen(130, { view = front_view(the.dais, { 0, 0.75, 0 }, { 1.05, 1.5, 0.3 },
    { pitch = 16, yaw = -24, fov = 55 }), back = 100,
    spot.go(the.cards[5], 607), spot.noise(the.kunai_rack, "clink", { turn = { 0, 0, 5 } }),
    spot.noise(the.swords, "clink", { turn = { 0, 0, 5 } }) })
room:screen(140, { view = facing(the.mouse, { pitch = 10, margin = 0.2, fov = 50 }), back = 100, history = true,
    spot.stuck(the.mouse, { sound = "PlayTapSound", shake = true, turn = { 0, 0, 8 } }),
    spot.noise(seat, "thump", { turn = { 0, 0, 4 } }) })

room:screen(110, { view = front_view(north, { 0.9, 1, 0 }, { 1.1, 1.7, 0 }, { pitch = 4, fov = 55 }), back = 100,
    spot.go(the.fusuma, 111, { sets = event.fusuma_ajar }),
    spot.stuck(the.left_fusuma, { shake = true, turn = { 0, 0, 1.5 } }) })
room:opening(111, "OpenSukoshiFusumaR", 112, { view = 110, glide = false })
room:screen(112, { view = facing(the.keyhole, { margin = 0.55, yaw = 12, pitch = 6 }), pose = the.fusuma_ajar,
    back = 100, glide = true,
    spot.unlock(the.keyhole, item.last_key, { sets = event.last_key_used, next = 113 }),
    -- Until its key is found, the board behind the fusuma rattles and shows the padlock of a locked screen.
    spot.stuck(the.keyhole, { shake = board, turn = { 0, 0, 1.5 }, padlock = true, before = event.last_key_taken,
        layer = 2 }) })
room:screen(113, { view = 112, cinema = true,
    turning_key(item.last_key, { on = the.keyhole, at = { 0, 0.008, -0.04 }, rot = { -90, 0, 0 }, next = 115 }) })
room:screen(115, { view = 110, cinema = true, on_arrive = "OpenFusumaR", leads = 117 })
room:screen(117, { view = camera { on = north, at = { 1, 1.2, -1 }, look = { 1.2, 1.3, 3 }, fov = 55 }, cinema = true,
    glide = 3 })
