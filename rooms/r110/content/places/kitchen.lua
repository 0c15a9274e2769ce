-- The kitchen at the west end: the oven on its cabinet with the ladder beside it, the low table where the blue mouse
-- hands out hot cakes, and the frogs on the sill.
local _ENV = require "kit.room.words"

local WOOD, DARK, CREAM, STEEL = "#c48f55", "#7c4e2c", "#fbf1dc", "#d5dde2"

-- What the blue mouse throws, in the code's units: a hot cake grows from a fifth of its size in flight.
-- One cake is one plump rounded slab, as thick as the step between two cakes of a stack, so that it touches the next
-- with a plain crease and no top of it shows between: a stack has as many bands as cakes.
local function hot_cake(color)
    return shape.cylinder { radius = 0.42, height = 0.136, at = { 0, 0, 0 }, color = color or "#e0a35a", bevel = 0.055 }
end
local function butter()
    return shape.box { size = { 0.28, 0.1, 0.2 }, color = "#f7e27a", bevel = 0.02 }
end
-- Where each lands: two, four, one and three cakes, each stack with its butter on top.
local LANDINGS = { { 13.784, 1.8507, 1.7002 }, { 13.179, 1.8507, 0.64461 }, { 12.576, 1.8507, -0.40381 },
    { 11.973, 1.8507, -1.4467 }, { 13.784, 1.9896, 1.7002 }, { 13.179, 1.9896, 0.64461 }, { 11.973, 1.9905, -1.4467 },
    { 13.179, 2.1294, 0.64461 }, { 11.973, 2.1295, -1.4467 }, { 13.179, 2.2691, 0.64461 } }
local BUTTERS = { { 13.82, 2.0785, 1.4912 }, { 12.996, 2.3579, 0.73605 }, { 12.372, 1.9398, -0.46122 },
    { 12.072, 2.2187, -1.2608 } }
local BUTTER_TURNS = { { 0, -45, 0 }, { 0, 0, 0 }, { 0, -45, 0 }, { 0, 0, 0 } }
the.hot_cake_template = node { name = "HotCake", hot_cake(), C.R110HotCake { m_NageruPos = LANDINGS },
    C.AudioSource { clip = sound { sound.thud { pitch = 150, length = 0.15, gain = 0.7 } } } }
the.butter_template = node { name = "Butter", butter(),
    C.R110Butter { m_NageruPos = BUTTERS, m_Kakudo = BUTTER_TURNS } }

-- The pile that stays when the hand-out is over: every other cake of a stack a shade darker, so that each counts.
local LAYER = { 1, 1, 1, 1, 2, 2, 2, 3, 3, 4 }
the.tower = the.chara:add(node { name = "HotCakeTower", active = false,
    times(10, function(i) return group { at = LANDINGS[i], hot_cake(LAYER[i] % 2 == 0 and "#b9763a" or nil) } end),
    times(4, function(i) return group { at = BUTTERS[i], rot = BUTTER_TURNS[i], butter() } end) })
the.stacks = the.tower
-- A white plate under each place, there before the cakes come and plainly not one of them.
the.plates = the.chara:add(node { name = "Plates", times(4, function(i)
    local at = LANDINGS[i]
    return shape.cylinder { radius = 0.6, height = 0.03, at = { at[1], at[2] - 0.075, at[3] }, color = "#ffffff",
        bevel = 0.01 }
end) })
-- What the mouse thinks of while the plates are empty: a stack of hot cakes with butter, on a plate.
the.hot_cake_wish = svg { size = { 120, 110 },
    svg.ellipse { cx = 60, cy = 92, rx = 54, ry = 12, fill = "#ffffff", stroke = "#b9b2a8", stroke_width = 3 },
    table.concat(times(3, function(i)
        local y = 84 - i * 16
        return svg.rect { x = 18, y = y - 10, width = 84, height = 20, rx = 10,
            fill = i % 2 == 0 and "#b9763a" or "#e0a35a", stroke = "#7c4e2c", stroke_width = 2 }
    end)), svg.rect { x = 46, y = 22, width = 28, height = 12, rx = 3, fill = "#f7e27a", stroke = "#c9a93a",
        stroke_width = 2 } }

-- A mat under each stack, and a mark beside each of the oven's dials, with as many dots as the stack's place.
function the.dots(count, tint)
    local dots = {}
    for i = 1, count do
        dots[i] = svg.circle { cx = 50 + (i - (count + 1) / 2) * 22, cy = 50, r = 8, fill = "#33302f" }
    end
    return svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 48, fill = tint }, table.concat(dots) }
end
for i = 1, 4 do
    local under = room.root:point(vec(LANDINGS[i]))
    the.house:add(group { shape.decal { picture = the.dots(i, "#fbf1dc"), size = 0.2, rot = { 90, 0, 0 },
        at = { under.x + 0.2, 0.503, under.z - 0.16 } } })
end

-- The low table, and the step on which the mouse stands to throw.
the.kitchen_table = the.house:add(node { name = "KitchenTable", at = { -3.85, 0, 0 },
    furniture.table { size = { 0.9, 0.5, 1.3 }, color = WOOD } })
the.house:add(group { at = { -4.7, 0, 0.3 }, color = DARK,
    shape.cylinder { radius = 0.2, height = 0.04, on = { 0, 0.515, 0 }, color = "#d2475a" },
    times(4, function(i)
        local a = math.rad(45 + i * 90)
        return shape.cylinder { radius = 0.02, from = { 0.14 * math.cos(a), 0, 0.14 * math.sin(a) },
            to = { 0.1 * math.cos(a),
            0.52, 0.1 * math.sin(a) } }
    end) })

-- The oven: two compartments, each with its lamp, its plate and a cookie, and a door that falls open.
local oven_at = { -5.5, 0.85, 1.78 }
local cabinet = furniture.cabinet { size = { 1.0, 0.85, 0.55 }, doors = 2, rows = 1, color = "#eaf2f5" }
the.oven_cabinet = the.house:add(group { at = { -5.5, 0, 1.85 }, cabinet })
-- Its right-hand door, clear of the ladder, carries the lock and swings open on the cake.
the.cabinet_door = cabinet.door[2]
the.cabinet_opening = room:door(cabinet.door[2], { open_once = event.dice_cookie_solved })
local oven = the.stand(room.mechanisms, "ShikakeOven", oven_at, 0)
oven:add(group { color = "#e4564a", gloss = 0.4,
    shape.box { size = { 0.9, 0.66, 0.5 }, on = { 0.05, 0, 0 }, bevel = 0.03 },
    shape.box { size = { 0.58, 0.56, 0.46 }, on = { -0.08, 0.05, -0.03 }, color = "#3b2a24" },
})
local function compartment(name, y, cookie, plate_color)
    local door = oven:add(node { name = "Tobira" .. name, at = { -0.08, y - 0.135, -0.26 },
        shape.box { size = { 0.58, 0.26, 0.03 }, on = { 0, 0, 0 }, color = "#e4564a", gloss = 0.4 },
        shape.box { size = { 0.4, 0.14, 0.01 }, at = { 0, 0.13, -0.018 }, color = "#9fd3e8", gloss = 0.9,
            alpha = 0.6 },
        shape.cylinder { radius = 0.012, from = { -0.18, 0.22, -0.04 }, to = { 0.18, 0.22, -0.04 }, color = STEEL } })
    local lamp = oven:add(node { name = "Lamp" .. name, active = false, at = { -0.08, y + 0.1, 0 },
        shape.sphere { radius = 0.03, color = "#ffd27a", glow = 1 }, C.PointLight { color = "#ffb060", range = 0.5 },
        -- The warm light that fills the compartment's window while the lamp burns.
        shape.box { size = { 0.4, 0.14, 0.003 }, at = { 0, -0.105, -0.2855 }, color = "#ffb04a", glow = 1 } })
    local plate = oven:add(node { name = "Plate" .. name, at = { -0.08, y - 0.12, 0.05 },
        shape.cylinder { radius = 0.16, height = 0.015, color = plate_color } })
    local raw = plate:add(node { name = "Yakumae", cookie("#f3e2bd") })
    local baked = plate:add(node { name = "Yaketa", active = false, cookie("#d99a55"),
        effects.steam { name = "Steam", at = { 0, 0.05, 0 }, scale = 0.6 } })
    return { door = door, lamp = lamp, plate = plate, raw = raw, baked = baked }
end
the.upper = compartment("Ue", 0.5, function(tint)
    return shape.extrude { outline = outline.star(8, 0.12, 0.07), depth = 0.02, rot = { 90, 0, 0 }, at = { 0, 0.02, 0 },
        color = tint }
end, "#f8f3e8")
the.lower = compartment("Shita", 0.22, function(tint)
    return group { times(4, function(i) return shape.box { size = { 0.06, 0.06, 0.06 },
        at = { -0.11 + (i - 1) * 0.075, 0.04, 0 }, color = tint, bevel = 0.01 } end) }
end, "#f8f3e8")
-- The four dials on the right of the front, each with its marks: the hot cakes of a stack.
local dial_holder = oven:add(node { name = "OvenDial" })
the.oven_dials = {}
for i = 1, 4 do
    the.oven_dials[i] = dial_holder:add(node { name = "r110_oven_dial_" .. i, at = { 0.3, 0.58 - (i - 1) * 0.15,
        -0.27 },
        shape.cylinder { radius = 0.03, height = 0.03, rot = { 90, 0, 0 }, color = CREAM },
        shape.box { size = { 0.01, 0.032, 0.01 }, at = { 0, 0.016, -0.02 }, color = DARK } })
end
for i = 1, 4 do
    oven:add(group { shape.decal { picture = the.dots(i, "#fbf1dc"), size = 0.07, at = { 0.44, 0.58 - (i - 1) * 0.15,
        -0.256 } } })
end
oven:add(group { at = { 0.3, 0, -0.255 }, shape.decal { picture = the.art.oven_marks, size = 0.15, at = { 0, 0.58,
    0 } },
    shape.decal { picture = the.art.oven_marks, size = 0.15, at = { 0, 0.43, 0 } },
    shape.decal { picture = the.art.oven_marks, size = 0.15, at = { 0, 0.28, 0 } },
    shape.decal { picture = the.art.oven_marks, size = 0.15, at = { 0, 0.13, 0 } } })
oven:add(C.AudioSource {}, C.R110ShikakeOven { m_OvenLampUeObj = the.upper.lamp, m_OvenLampShitaObj = the.lower.lamp,
    m_CookieStarPlateObj = the.upper.plate, m_CookieStarObj = the.upper.baked,
    m_CookieStarYakumaeObj = the.upper.raw, m_CookieSaikoroPlateObj = the.lower.plate,
    m_CookieSaikoroObj = the.lower.baked, m_CookieSaikoroYakumaeObj = the.lower.raw,
    m_OvenTobiraUeObj = the.upper.door, m_OvenTobiraShitaObj = the.lower.door, m_DialObj = the.oven_dials,
    m_OpenOvenSound = sound { sound.click {}, sound.creak { at = 0.1, length = 0.6, gain = 0.5 } } })
the.oven = oven

-- The plates that the mouse takes out, with what is on them: the clue of the star cookie, and the dice cookies.
-- Each is held tipped up toward the room, so that what lies on it reads from the oven's view.
-- The star cookie's plate is the larger, so that its sixteen icings read from there.
the.star_plate_template = node { name = "StarPlate", group { scale = 1.9, rot = { 65, 0, 0 }, at = { 0, 1.25, 0 },
    group { rot = { 0, 202.5, 0 }, shape.cylinder { radius = 0.55, height = 0.05, color = "#f8f3e8" },
        shape.decal { picture = the.art.star_cookie, size = 0.9, rot = { 90, 0, 0 }, at = { 0, 0.06, 0 } } } } }
the.dice_plate_template = node { name = "DicePlate", group { scale = 1.6, rot = { 65, 0, 0 }, at = { 0, 1.05, 0 },
    group { rot = { 0, 180, 0 }, shape.cylinder { radius = 0.55, height = 0.05, color = "#f8f3e8" },
        shape.decal { picture = the.art.dice_cookies, size = 0.9, rot = { 90, 0, 0 }, at = { 0, 0.06, 0 } } } } }

-- The step ladder at the oven, and the stool that stands by the cake table at night.
the.ladder = the.house:add(node { name = "StepLadder", at = { -5.5, 0, 1.3 }, color = WOOD,
    both(function(s) return shape.box { size = { 0.04, 1.15, 0.04 }, on = { s * 0.18, 0, 0 } } end),
    times(4, function(i) return shape.box { size = { 0.36, 0.03, 0.12 }, on = { 0, i * 0.27, 0 } } end) })

-- The frogs on the sill, each in the scarf of its column of the heights lock below (red, yellow, green and blue from
-- the left). A tap makes each jump up onto the ledge of its height, where it stays to be read.
local FROG = { "#5aa36a", "#7cc070", "#a7d37a", "#3f8a5a" }
local SCARF = { "red", "yellow", "green", "blue" }
the.frog_nodes = {}
local frogs = the.stand(room.mechanisms, "ShikakeKaeru", { -3.5, 0.95, 2.05 }, 0)
for i = 1, 4 do
    local body = node { name = "Body",
        shape.ellipsoid { size = { 0.12, 0.08, 0.11 }, on = { 0, 0, 0 }, color = FROG[i] },
        shape.torus { radius = 0.042, thickness = 0.016, at = { 0, 0.05, -0.012 }, rot = { 20, 0, 0 },
            color = lock.symbol.color(SCARF[i]) },
        shape.cone { radius = 0.022, height = 0.04, at = { 0, 0.035, -0.058 }, rot = { 200, 0, 0 },
            color = lock.symbol.color(SCARF[i]) },
        both(function(s) return { shape.sphere { radius = 0.022, at = { s * 0.035, 0.075, -0.03 }, color = FROG[i] },
            shape.sphere { radius = 0.012, at = { s * 0.035, 0.082, -0.048 }, color = "#222" } } end) }
    -- Up in a hop, and then it sits on its ledge.
    local function jump(n)
        return anim.state { "jump" .. n, length = 0.5, next = "jump" .. n .. "status",
            anim.move(body, { [0] = 0, [0.3] = { 0, 0.1 * n + 0.04, -0.02 }, [0.45] = { 0, 0.1 * n, 0 } }) }
    end
    local function status(n)
        return anim.state { "jump" .. n .. "status", length = 1, anim.move(body, { [0] = { 0, 0.1 * n, 0 } }) }
    end
    the.frog_nodes[i] = frogs:add(node { name = "Frog" .. i, at = { -0.3 + (i - 1) * 0.2, 0, 0 }, body,
        anim.animator { anim.state { "idle", loop = true, length = 2,
            anim.turn(body, anim.wave({ 0, 0, 4 }, 2, 1)) },
            jump(1), jump(2), jump(3), jump(4), status(1), status(2), status(3), status(4),
            anim.trigger { "jump1" }, anim.trigger { "jump2" }, anim.trigger { "jump3" }, anim.trigger { "jump4" } } })
end
-- A chart behind the frogs: a ledge for each height they jump to, marked with as many dots. The marks stand in the
-- gap between the middle frogs.
do
    local marks = {}
    for n = 1, 4 do
        marks[#marks + 1] = svg.embed(the.dots(n, "#fbf1dc"), 359, 500 - n * 100 - 62, 62, 62)
        frogs:add(shape.box { size = { 0.78, 0.012, 0.1 }, at = { 0, 0.1 * n - 0.006, 0.02 }, color = "#7c9fb0" })
    end
    frogs:add(shape.decal { picture = svg { size = { 780, 500 }, svg.rect { width = 780, height = 500, rx = 16,
        fill = "#eef5f7" }, table.concat(marks) }, size = { 0.78, 0.5 }, at = { 0, 0.25, 0.07 } })
end
frogs:add(C.AudioSource { clip = sound { sound.bubble { pitch = 300 }, sound.bubble { at = 0.15, pitch = 420 } } },
    C.R110ShikakeKaeru { m_KaeruObj = the.frog_nodes })
the.frogs = frogs
the.sill = the.house:add(group { at = { -3.5, 0.9, 2.05 }, shape.box { size = { 1.1, 0.05, 0.25 }, on = { 0, 0, 0 },
    color = CREAM } })
