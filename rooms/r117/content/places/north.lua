-- The north wall: the fusuma that lead out, with their lock, the corridor of doors beyond them, and the floor hatch
-- to the basement before them.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local palette, north = japan.palette, the.house.north

-- The code's space for the doors: a unit of 0.4 m, turned about, so that the left door opens toward +x.
local UNIT, SHUT, OPEN = 0.4, 1.125, 3.452
local doors = fixed.rig { name = "ShikakeFusuma", parent = room.mechanisms, on = north, at = { 0, 0, 0.02 },
    unit = UNIT, turn = 180 }
local function panel(name, x, pull)
    return doors:add(node { name = name, at = { x, 0, 0 },
        doors.metres(japan.fusuma { picture = japan.art.screen_painting(pull < 0 and 1 or 2), pull = pull }) })
end
the.fusuma = { panel("FusumaL", SHUT, 1), panel("FusumaR", -SHUT, -1) }
the.fusuma_open = { [the.fusuma[1]] = { at = { OPEN, 0, 0 } }, [the.fusuma[2]] = { at = { -OPEN, 0, 0 } } }

-- The padlock that holds the two pulls together.
the.jyomae = doors:add(node { name = "Jyomae", at = { 0, 0.95 / UNIT, 0.04 / UNIT }, doors.metres {
    shape.extrude { outline = outline.rect(0.11, 0.09, 0.012), depth = 0.03, material = palette.gold },
    shape.torus { radius = 0.035, thickness = 0.012, at = { 0, 0.05, 0 }, rot = { 0, 0, 0 }, sweep = 200,
        material = palette.iron },
    shape.extrude { outline = outline.circle(0.012), depth = 0.032, bevel = 0, at = { 0, -0.01, 0 },
        color = palette.ink } } })

-- Beyond them, a corridor of seven more pairs of doors, which slide apart one after the other at the end.
local corridor = node { name = "r117_clear_fusuma" }
local pairs_of = {}
for k = 1, 7 do
    local z = -k * 0.5 / UNIT
    local tint = color(k % 2 == 1 and "#f5ead0" or "#e9d3a8"):darker(k * 0.02)
    pairs_of[k] = {
        corridor:add(node { name = "r117_clear_fusumaL" .. k, at = { SHUT, 0, z },
            doors.metres(japan.fusuma { color = tostring(tint), pull = 1 }) }),
        corridor:add(node { name = "r117_clear_fusumaR" .. k, at = { -SHUT, 0, z },
            doors.metres(japan.fusuma { color = tostring(tint), pull = -1 }) }),
    }
end
local clear_group = doors:add(node { name = "ClearObj", active = false, corridor,
    doors.metres(group { shadow = false, at = { 0, 0, 4.2 },
        shape.plane { size = { 1.8, 8 }, at = { 0, 0.005, 0 }, rot = { 90, 0, 0 },
            picture = japan.art.tatami().picture, tile = { 0.9, 1.8 } },
        both(function(side)
            return shape.plane { size = { 8, japan.LINTEL + 0.3 }, at = { side * 0.95, 1.07, 0 },
                rot = { 0, side * 90, 0 }, color = "#e8d6a8" }
        end),
        shape.plane { size = { 1.8, 8 }, at = { 0, japan.LINTEL + 0.2, 0 }, rot = { -90, 0, 0 }, color = "#b98550" },
        shape.plane { size = { 1.9, 2.2 }, at = { 0, 1.1, 4 }, picture = japan.art.landscape(), glow = 1 } }) })
doors:add(C.R117ShikakeFusuma { m_JyomaeObj = the.jyomae, m_FusumaLObj = the.fusuma[1], m_FusumaRObj = the.fusuma[2],
    m_ClearObj = clear_group })
the.clear_pose = { [clear_group] = { active = true } }
for k = 1, 7 do
    the.clear_pose[pairs_of[k][1]] = { at = { OPEN, 0, -k * 0.5 / UNIT } }
    the.clear_pose[pairs_of[k][2]] = { at = { -OPEN, 0, -k * 0.5 / UNIT } }
end
for leaf, pose in pairs(the.fusuma_open) do the.clear_pose[leaf] = pose end

-- A plaque over the doors.
north:add(japan.plaque { at = { 0, 2.26, -0.05 }, rot = { -6, 0, 0 }, text = "忍", size = { 0.7, 0.4 } })

-- The floor hatch, hinged at its side, folds over onto the floor, clear of the box beside it, which holds its lock of
-- four shapes, and of every view across the room.
local HATCH_AT = the.HATCH_AT
the.floor_lid = node { name = "FloorLid", at = { 0, 0, 0 },
    shape.box { size = { 0.72, 0.03, 0.72 }, on = { 0.36, 0, 0 }, color = palette.cedar, bevel = 0.01 },
    both(function(side)
        return shape.box { size = { 0.05, 0.012, 0.74 }, on = { 0.36 + side * 0.2, 0.03, 0 }, material = palette.iron }
    end),
    shape.torus { radius = 0.04, thickness = 0.014, at = { 0.62, 0.035, 0 }, material = palette.iron } }
local lid_hinge = room:add(node { name = "FloorLidHinge", at = HATCH_AT + vec(-0.36, 0.003, 0), the.floor_lid })
room:add(group { at = HATCH_AT + vec(0, 0.002, 0),
    shape.box { size = { 0.66, 0.002, 0.66 }, bevel = 0, color = "#120c08" },
    japan.ladder { height = 0.5, width = 0.44, rungs = 2, at = { 0, -0.5, 0.3 } } })
the.floor_door = room:door(the.floor_lid, { turn = { 0, 0, 178 }, open_once = event.floor_hatch_solved })
the.hole = region { on = lid_hinge, at = { 0.36, 0.01, 0 }, size = { 0.66, 0.02, 0.66 } }

the.hatch_box = room:add(group { at = HATCH_AT + vec(0, 0, 0.55),
    shape.box { size = { 0.62, 0.26, 0.22 }, on = { 0, 0, 0 }, material = palette.lacquer },
    shape.box { size = { 0.64, 0.02, 0.24 }, on = { 0, 0.26, 0 }, material = palette.gold } })
local hatch_face = the.hatch_box:add(group { at = { 0, 0.13, -0.112 }, shape.box { size = { 0.56, 0.22, 0.004 },
    bevel = 0, material = palette.lacquer } })
local labels = times(#riddles.lanterns, function(i) return riddles.lanterns[i].color end)
-- The dials' shapes are drawn in ink: the colours belong to the dots above them, as they do to the lanterns.
local inked = times(#riddles.hatch_shapes, function(i) return { riddles.hatch_shapes[i], color = "#33302f" } end)
the.hatch_lock = lock.shapes { on = hatch_face, symbols = inked, labels = labels,
    answer = times(#riddles.lanterns, function(i) return riddles.lanterns[i].shape end),
    style = "lacquer", motif = false, sets = event.floor_hatch_solved, next = 111 }

-- The side walls are seen a little askew, toward the back wall, so that its corner shows and asks to be turned to.
local function wide(wall, o)
    o = o or {}
    local x = o.toward or 0
    local y = o.look_down and 0.65 or 0.9
    return camera { on = wall, at = { -x * 0.2, 1.55, -(o.back or 4.2) }, look = { x * 0.5, y, 0 },
        fov = o.fov or 70 }
end
the.wide = wide

-- The way out is seen a little from above, so that the floor hatch before it shows clear of the item bar.
room:screen(100, { view = wide(north, { look_down = true }), left = 400, right = 200,
    spot.go(the.fusuma, 120, { once = { [event.last_key_used] = 130 } }),
    spot.go({ the.hatch_box, the.floor_lid }, 110, { once = { [event.floor_hatch_solved] = 112 } }),
    times(#the.lanterns, function(i) return spot.noise(the.lantern_bodies[i], "rustle") end),
})
room:screen(110, { view = front_view(the.hatch_box, { 0, 0.12, -0.2 }, { 0.38, 0.24, 0.3 }, { pitch = 25, fov = 55 }),
    back = 100, once = { [event.floor_hatch_solved] = 112 },
    spot.stuck(the.floor_lid, { shake = true, turn = { 0, 0, 2 }, layer = -1 }),
    the.hatch_lock })
room:opening(111, the.floor_door.open, 112, { view = 110, glide = false })
room:screen(112, { view = front_view(the.hatch_box, { 0, 0.1, -0.5 }, { 0.9, 0.5, 1.1 }, { pitch = 45, fov = 55 }),
    pose = the.floor_door.opened, back = 100,
    spot.send(the.hole, "OriruHashigo", { leads = 800 }) })

room:screen(120, { view = front_view(north, { 0, 1.0, 0 }, { 1.9, 1.9, 0 }, { pitch = 4, fov = 55 }), back = 100,
    once = { [event.last_key_used] = 130 },
    spot.unlock(the.jyomae, item.last_key, { sets = event.last_key_used, send = send(doors, "UnDispJyomae"),
        next = 130 }),
    -- The padlock shakes and sounds where it hangs; the screen's padlock would show over the plaque above it.
    spot.stuck(the.jyomae, { shake = true, turn = { 0, 0, 6 }, before = event.last_key_taken,
        layer = 2 }),
    spot.stuck(the.fusuma[1], { shake = true, turn = { 0, 0, 1 } }) })
room:screen(130, { view = 120, cinema = true, on_arrive = send(doors, "OpenFusuma"), leads = 131 })
room:screen(131, { view = camera { on = north, at = { 0, 1.3, -2.6 }, look = { 0, 1.1, 4 }, fov = 55 }, cinema = true,
    pose = the.fusuma_open, on_arrive = "OpenClearFusuma" })
