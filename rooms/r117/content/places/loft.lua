-- The loft: the board of four shuriken that hides the last key, the jars of konpeito with their lock, and the
-- screen of bamboo that tells the alcove's slides.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local palette = japan.palette
local loft = the.loft

-- The hole of the ceiling hatch, and the ladder down through it.
the.loft_hole = region { on = the.house, at = { the.CEILING_HOLE.x, the.HEIGHT + 0.07, the.CEILING_HOLE.z },
    size = { 0.7, 0.04, 0.7 } }

-- The board: a slide in the code's space, a tenth of a metre to the unit, rises to show the last key.
local board = loft:add(group { at = { 0, 0.9, 2.1 },
    shape.box { size = { 0.8, 0.6, 0.04 }, color = palette.cedar },
    shape.decal { picture = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 46, fill = "#fff8e6",
        stroke = "#cf3f2e", stroke_width = 8 } }, size = 0.5, at = { 0, 0, -0.021 } } })
the.shuriken_board = board
local rig = fixed.rig { name = "ShikakeShuriken", parent = room.mechanisms, on = board, at = { 0, -0.42, -0.03 },
    unit = 0.1 }
local set = times(4, function(i)
    return rig:add(node { name = "SetShuriken" .. i, active = false,
        at = vec(0, 5.2, 0) + vec(0, 1.7, 0):turned { 0, 0, 45 + i * 90 } * 1,
        -- Each slot holds the look of every shuriken, and shows that of the one put there.
        rig.metres(times(4, function(k)
            return room:copy(item["shuriken" .. k], { name = "Kind" .. k, at = { 0, 0, 0 }, active = false })
        end)) })
end)
the.slide = rig:add(node { name = "Slide", at = { 0, 0, 0 }, rig.metres {
    shape.box { size = { 0.34, 0.16, 0.02 }, at = { 0, 0.08, 0 }, color = palette.timber } } })
the.last_key = rig:add(node { name = "LastKey", at = { 0, 0.8, 0.2 },
    rig.metres(room:copy(item.last_key, { at = { 0, 0, 0 }, rot = { 0, 0, 90 } })) })
rig:add(C.R117ShikakeShuriken { m_SetItemShurikenObj = set, m_SlideObj = the.slide })
the.slide_open = { [the.slide] = { at = { 0, 1.74, 0 } } }

local shuriken = { sets = event.shuriken_all_set, next = 911 }
function shuriken:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake", C.R117ShikakeShurikenScreen {},
        screen:area(board, { name = "ShurikenButton", tap = "OnShurikenButton" }) }
end
function shuriken.play()
    return { times(4, function(i)
        return when(has(item["shuriken" .. i]), { hold(item["shuriken" .. i]), tap "ShurikenButton" })
    end) }
end

-- The jars of konpeito, with a lock of five coloured buttons in front of them.
the.jar_chest = loft:add(group { at = { -1.2, 0, 1.3 }, rot = { 0, -30, 0 },
    shape.box { size = { 0.9, 0.4, 0.4 }, on = { 0, 0, 0 }, color = palette.timber } })
the.jars = times(#riddles.konpeito, function(i)
    local jar = riddles.konpeito[i]
    local tint = tostring(lock.symbol.color(jar.color))
    return the.jar_chest:add(group { at = { (i - 3) * 0.16, 0.4, 0.08 },
        shape.cylinder { radius = 0.06, height = 0.16, on = { 0, 0, 0 }, color = "#dff0f4", alpha = 0.45 },
        shape.cylinder { radius = 0.062, height = 0.02, on = { 0, 0.16, 0 }, color = tint },
        times(jar.count, function(n)
            return shape.sphere { radius = 0.016, at = { ((n % 2) - 0.5) * 0.03, 0.02 + n * 0.022, 0 }, color = tint }
        end) })
end)
local chest_face = the.jar_chest:add(group { at = { 0, 0.24, -0.202 }, shape.box { size = { 0.8, 0.22, 0.004 },
    bevel = 0, color = palette.cedar } })
local loft_drawer
loft_drawer, the.loft_drawer = the.drawer("LoftDrawer", the.jar_chest, { 0, 0.1, -0.2 }, { 0.3, 0.1, 0.3 },
    0.26, event.konpeito_solved)
the.shuriken4 = loft_drawer.inside:add(room:copy(item.shuriken4, { name = "Shuriken4", at = { 0, 0.01, 0 },
    rot = { 90, 0, 0 } }))
the.konpeito_lock = lock.order { on = chest_face, count = 5,
    keys = times(#riddles.konpeito, function(i) return riddles.konpeito[i].color end),
    answer = riddles.konpeito_order, style = "wood", motif = false, sets = event.konpeito_solved, next = 922 }

-- The screen of bamboo.
the.bamboo = loft:add(group { at = { 1.55, 0, 0.9 }, rot = { 0, 60, 0 },
    shape.box { size = { 1.0, 0.62, 0.03 }, on = { 0, 0.1, 0 }, color = palette.timber },
    shape.plane { size = { 0.94, 0.56 }, at = { 0, 0.41, -0.017 }, picture = art.bamboo } })

room:screen(900, { view = camera { on = the.house, at = { -0.5, the.HEIGHT + 1.6, -2.1 }, look = { 0.1,
    the.HEIGHT + 0.45, 1.8 },
    fov = 80 }, unlocked = true,
    spot.go(board, 910, { once = { [event.shuriken_all_set] = 912 } }),
    spot.go(the.jar_chest, 921, { once = { [event.konpeito_solved] = 923 } }),
    spot.go(the.bamboo, 930),
    spot.send(the.loft_hole, "OriruNawaHashigo", { leads = 428 }) })
room:screen(910, { view = facing(board, { margin = 0.2 }), back = 900, once = { [event.shuriken_all_set] = 912 },
    shuriken })
room:screen(911, { view = 910, cinema = true, on_arrive = send(rig, "OpenSlide"), leads = 912 })
room:screen(912, { view = 910, back = 900, pose = the.slide_open,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })
room:screen(921, { view = facing(the.jar_chest, { margin = 0.02, pitch = 20 }), back = 900,
    sees = event.konpeito_seen, once = { [event.konpeito_solved] = 923 }, the.konpeito_lock })
room:opening(922, the.loft_drawer.open, 923, { view = 921 })
room:screen(923, { view = 921, back = 900, pose = the.loft_drawer.opened,
    spot.take(the.shuriken4, item.shuriken4, { sets = event.shuriken4_taken }) })
room:screen(930, { view = facing(the.bamboo, { margin = 0.1 }), back = 900 })
