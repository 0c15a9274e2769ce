-- The locked window in the south wall, the maple outside it, and the cupboard below.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette, south = japan.palette, the.house.south

local hills = svg { size = { 140, 120 },
    svg.rect { width = 140, height = 120, fill = "#a9d3f0" }, japan.art.cloud(70, 34, 36, "#fff"),
    svg.path { d = "M0 70Q40 52 80 68T140 62V120H0z", fill = "#a6c48c" },
    svg.path { d = "M0 84Q60 70 140 86V120H0z", fill = "#7fa86a" } }
the.window = south:add(group { at = { the.WINDOW.x, the.WINDOW.y, 0 },
    shape.plane { size = { 4.2, 3.6 }, at = { 0.3, 0, 1.8 }, glow = 0.9, shadow = false, picture = hills } })

-- The code's x runs from right to left here.
local rig = fixed.rig { name = "MadoShoji", on = the.window, at = { 0, 0, 0.06 }, anchor = { -5.563, 0, 0 },
    unit = 0.6, turn = 180 }
local function panel(name, x)
    return rig:add(node { name = name, at = { x, 0, 0 },
        rig.metres(japan.shoji { width = 0.6, height = the.WINDOW.height, panes = { 3, 4 }, skirt = 0 }) })
end
the.window_shoji = { panel("MadoShojiL", -5.063), panel("MadoShojiR", -6.063) }
the.window_open = { [the.window_shoji[1]] = { at = { -4.219, 0, 0 } },
    [the.window_shoji[2]] = { at = { -6.907, 0, 0 } } }
the.padlock = the.window:add(node { name = "Jyomae", at = { 0, 0.62, 0.01 },
    shape.box { size = { 0.16, 0.035, 0.02 }, at = { 0, 0.085, 0.025 }, material = palette.iron },
    shape.torus { radius = 0.04, thickness = 0.016, at = { 0, 0.05, 0.005 }, rot = { 90, 0, 0 }, color = "#8d97a6",
        gloss = 0.7 },
    shape.box { size = { 0.15, 0.11, 0.045 }, bevel = 0.016, color = "#d8603a", gloss = 0.7 },
    shape.extrude { outline = outline.circle(0.013), depth = 0.048, bevel = 0, at = { 0, 0.01, 0 },
        color = palette.ink },
    shape.box { size = { 0.012, 0.036, 0.048 }, bevel = 0, at = { 0, -0.012, 0 }, color = palette.ink } })

-- The red leaf lands on this, 0.755 m up.
the.leaf_cupboard = south:add(japan.cupboard { at = { the.WINDOW.x, 0, -0.25 }, size = { 0.72, 0.748, 0.44 },
    plinth = 0.26, color = "#c08a50" })
the.digits_flap = the.leaf_cupboard:close(1, "SujiHatch", 90)
the.coins3 = the.leaf_cupboard.cubby[1]:add(room:copy(item.coins3,
    { name = "Coins3", at = { 0.25, 0.062, -0.13 }, rot = { 20, 0, 0 }, scale = 1.1, glow = 0.3 }))
the.leaf_cupboard.cubby[1]:add(shape.plane { size = { 0.43, 0.3 }, at = { -0.07, 0.155, -0.02 },
    rot = { 12, 0, 0 }, picture = art.red_charm, glow = 0.4 })

-- The code turns the leaves about the world's axes, so this rig stands square to the world.
local UNIT = 1 / 3
local RED_FALLEN = { at = { -6.051, 2.265, -5.849 }, rot = { 90, 180, 0 } }
local momiji = fixed.rig { name = "Momiji", on = south, at = { the.WINDOW.x + 0.1, 0.755, -0.27 },
    anchor = RED_FALLEN.at, unit = UNIT, turn = 180 }

-- The digits are on the back, which is up once the yellow leaf has fallen or the red one is turned.
local function leaf(name, digits)
    local SIZE = 0.32
    local marks = times(#digits, function(i)
        return shape.text { text = tostring(digits[i]), height = 0.04, bold = true, color = palette.ink,
            at = vec(japan.maple.lobes[i]) * SIZE + vec(0, 0, -0.004) }
    end)
    -- Each digit sits on a patch like those of the signs over the digit lock's wheels.
    local patches = times(#digits, function(i)
        return shape.extrude { outline = outline.circle(art.LEAF_PATCH * SIZE), depth = 0.0015, bevel = 0,
            color = palette.paper, at = vec(japan.maple.lobes[i]) * SIZE + vec(0, 0, -0.002), detail = 1.5 }
    end)
    local thing = node { name = name, group { scale = 1 / UNIT, rot = { 0, 180, 0 },
        japan.maple_leaf { size = SIZE, color = digits.color, patches, marks } } }
    thing.digits = marks
    return thing
end
the.yellow_leaf = momiji:add(leaf("MomijiKiro", riddles.leaves.yellow):set { at = { -6.5, 4.3, -8.1 },
    rot = { 0, 180, 160 } })
the.red_leaf = leaf("MomijiAka", riddles.leaves.red)
local red_parent = momiji:add(node { name = "MomijiAkaParent", at = { -5, 4.1, -8.1 }, rot = { 0, 180, 195 },
    the.red_leaf })
the.leaves_fallen = { [the.yellow_leaf] = { at = { -4.72, 0.045, -3.58 }, rot = { -90, -30, 0 } },
    [red_parent] = RED_FALLEN }
the.red_leaf_turned = { [the.red_leaf] = { rot = { 0, 180, 0 } } }

local function branch(name, side, height)
    local r, tints = random(side + 5), { "#d8483e", "#f08a34", "#c2352f", "#f3b43c" }
    return momiji:add(node { name = name, at = { -5.75 + side * 3.2, height, -8.4 },
        group { scale = 1 / UNIT, shadow = false,
        shape.tube { radius = { 0.04, 0.025, 0.008 }, color = palette.timber,
            path = { { 0, -0.25, 0 }, { -side * 0.5, -0.02, 0 }, { -side * 1.05, 0.05, 0.05 } } },
        times(26, function(i)
            local along = r(0.25, 1.1)
            return group { glow = 0.3, japan.maple_leaf { size = r(0.13, 0.2), color = tints[i % 4 + 1],
                rot = { r(-20, 20), r(-30, 30), r(110, 250) },
                at = { -side * along, along * 0.25 - 0.18 + r(-0.2, 0.2), r(-0.25, 0.02) } } }
        end) } })
end
momiji:add(C.AudioSource { clip = sound { sound.whoosh { length = 1.6, pitch = { 300, 700, 350 } },
        sound.rustle { at = 0.2, length = 1.2, gain = 0.5 } } },
    C.R104Momiji { m_MomijiKiroObj = the.yellow_leaf, m_MomijiAkaParentObj = red_parent,
        m_MomijiAkaObj = room:hinge_row(the.red_leaf, the.red_leaf_turned),
        m_KiroFallen = room:pose_row(the.yellow_leaf, the.leaves_fallen),
        m_AkaFallen = room:pose_row(red_parent, the.leaves_fallen),
        m_EdaLObj = branch("EdaL", 1, 4.2), m_EdaRObj = branch("EdaR", -1, 4.5) })

room:bind { m_MadoShojiLObj = room:slide_row(the.window_shoji[1], the.window_open),
    m_MadoShojiRObj = room:slide_row(the.window_shoji[2], the.window_open), m_MadoShojiJyomaeObj = the.padlock,
    m_ShikakeSujiHatchObj = room:hinge_row(the.digits_flap, the.digits_flap.opened) }

local function to_digits()
    local front = region { on = the.leaf_cupboard, at = { 0, 0.48, -0.23 }, size = { 0.7, 0.44, 0.02 } }
    return spot.go(front, 690, { once = { [event.digits_solved] = 692 } })
end
local window_view = camera { on = south, at = { 0.62, 1.6, -2.95 }, look = { 0.68, 0.42, -0.1 }, fov = 58 }
room:screen(700, { view = window_view, back = 300, spot.go(the.padlock, 701, { pad = 40 }), to_digits(),
    spot.stuck(the.window_shoji[1], { shake = true, turn = { 0, 0, 2 } }),
    spot.stuck(the.window_shoji[2], { shake = true, turn = { 0, 0, 2 } }) })
room:screen(701, { view = facing(the.padlock, { margin = 0.55, yaw = 18, pitch = 8 }), back = 700,
    spot.unlock(the.padlock, item.window_key, { sets = event.window_open, next = 702 }),
    -- Until its key is found, the padlock swings on its hasp and shows the padlock of a locked screen.
    spot.stuck(the.padlock, { shake = true, turn = { 0, 0, 10 }, padlock = true, before = event.window_key_taken,
        layer = 2 }) })
room:screen(702, { view = 701, cinema = true,
    turning_key(item.window_key, { on = the.padlock, at = { 0, 0.008, -0.055 }, rot = { -90, 0, 0 }, next = 703 }) })
room:screen(703, { view = window_view, cinema = true, on_start = "UnDispMadoShojiJyomae",
    on_arrive = { "OpenMadoShoji", send("OtiruMomiji", { after = 0.8 }) }, leads = 710 })
room:screen(710, { view = window_view, back = 300, pose = { the.leaves_fallen, the.window_open },
    spot.go(the.red_leaf, 730, { once = { [event.red_leaf_turned] = 732 } }),
    spot.go(the.yellow_leaf, 740),
    to_digits(),
})

room:screen(730, { view = front_view(the.leaf_cupboard.top, { 0.1, 0, 0.02 }, { 0.4, 0, 0.36 }, { pitch = 68 }),
    back = 710, pose = the.leaves_fallen, spot.go(the.red_leaf, 731, { sets = event.red_leaf_turned }) })
room:screen(731, { view = 730, no_hint = true, on_arrive = "UraGaesuMomijiAka", leads = 732 })
room:screen(732, { view = 730, back = 710, pose = { the.leaves_fallen, the.red_leaf_turned } })
room:screen(740, { view = facing(the.yellow_leaf, { world = true, yaw = 150, pitch = 70, margin = 0.2 }), back = 710,
    pose = the.leaves_fallen, sees = event.yellow_leaf_seen })

local digits = lock.digits { on = the.digits_flap.face, at = { 0, -0.075, 0 }, width = 0.6, answer = riddles.digits,
    motif = false, needs = event.red_leaf_turned, sets = event.digits_solved, next = 691 }
the.lobe_signs = times(#riddles.lobes,
    function(i) return art.leaf(riddles.leaves[riddles.lobes[i][1]].color, riddles.lobes[i][2]) end)
digits.face:add(shape.extrude { outline = outline.rect(0.44, 0.115, 0.015), depth = 0.016, at = { 0, 0.15, 0.012 },
    color = "#fbf1dc" },
    times(#riddles.lobes, function(i)
        return shape.decal { picture = the.lobe_signs[i], size = 0.098, at = { digits.cells[i][1], 0.15, 0.004 } }
    end))
room:screen(690, { view = staging.lock_view(digits), back = 700, back_once = { [event.window_open] = 710 },
    once = { [event.digits_solved] = 692 }, digits })
room:opening(691, "OpenShikakeSujiHatch", 692, { sees = event.yellow_leaf_seen })
room:screen(692, { view = front_view(the.leaf_cupboard.cubby[1], { 0, 0.12, -0.15 }, { 0.66, 0.36, 0.1 },
    { pitch = 25, fov = 52 }), back = 710, pose = the.digits_flap.opened,
    spot.take(the.coins3, item.coins3, { sets = event.coins3_taken }) })
