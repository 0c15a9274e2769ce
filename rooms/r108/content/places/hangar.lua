-- The hangar's puzzles: the key box of six dials by the elevator, the five model rockets and their switch, the
-- hangar door with its five drums, the moon ornament that takes the white cat, and, in the rocket bay, the cookie
-- lock under the cookie monitor.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local clues = require "art.clues"
local things = require "models.things"
local H = the.HANGAR

-- The key box on its console: six dials on the lid, turned in eighths about the vertical, each a colour of a beam.
local console = room:add(group { name = "KeyConsole", at = { -16.5, H, 0.2 },
    shape.box { size = { 1.6, 0.85, 0.8 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 1.7, 0.05, 0.9 }, on = { 0, 0.85, 0 }, color = the.NAVY } })
local lid = the.HirakiObj:add(node { name = "r108_key_box_futa", at = { -16.5, H + 1.12, 0.52 },
    shape.box { size = { 1.2, 0.05, 0.62 }, at = { 0, 0.025, -0.31 }, color = "#b0563c", gloss = 0.4 } })
-- A hollow box, so that the key lies on its floor.
local key_box = room:add(group { name = "KeyBox", at = { -16.5, H + 0.9, 0.21 }, color = "#8e4430",
    shape.box { size = { 1.2, 0.04, 0.62 }, on = { 0, 0, 0 } },
    shape.box { size = { 1.12, 0.01, 0.54 }, on = { 0, 0.04, 0 }, color = "#3a2a22" },
    both(function(side)
        return { shape.box { size = { 1.2, 0.22, 0.04 }, on = { 0, 0, side * 0.29 } },
            shape.box { size = { 0.04, 0.22, 0.54 }, on = { side * 0.58, 0, 0 } } }
    end) })
the.key_dials = {}
for i = 1, 6 do
    local x = ((i - 1) % 3 - 1) * 0.36
    local z = -0.155 - (i <= 3 and -0.0 or 0.0)
    z = i <= 3 and -0.17 or -0.45
    the.key_dials[i] = lid:add(node { name = "r108_key_box_dial" .. i, at = { x, 0.055, z },
        shape.cylinder { radius = 0.11, height = 0.03, on = { 0, 0, 0 }, color = riddles.beam_colors[i], gloss = 0.4 },
        shape.box { size = { 0.03, 0.02, 0.1 }, on = { 0, 0.03, 0.05 }, color = "#fff7c0", glow = 0.6 },
        shape.cone { radius = 0.03, height = 0.05, rot = { 90, 0, 0 }, at = { 0, 0.04, 0.11 }, color = "#fff7c0",
            glow = 0.6 } })
end
-- The whole box on its console takes the tap, over the machine's console seen behind it.
the.key_box = { console, key_box, lid }
the.key_box_lid = room:door(lid, { turn = { 100, 0, 0 }, open_once = event.key_box_solved })
the.switch_key = room:add(room:copy(item.switch_key, { name = "SwitchKey", at = { -16.5, H + 0.96, 0.2 },
    rot = { 90, 30, 0 } }))
local turns = {}
for i = 1, 8 do turns[i] = (i - 1) * 45 end
local key_dials = lock.dials { parts = the.key_dials, positions = 8, answer = riddles.key_box,
    sets = event.key_box_solved, next = 621, fields = { Type = "y", m_KaitenKakudo = turns } }
room:screen(620, { view = facing(lid, { pitch = 55, margin = 0.15 }), back = 600, sees = event.key_box_seen,
    once = { [event.key_box_solved] = 622 }, key_dials })
room:opening(621, the.key_box_lid.open, 622)
room:screen(622, { view = facing(console, { pitch = 40, margin = 0.1 }), pose = the.key_box_lid.opened, back = 600,
    on_arrive = the.key_box_lid.open, spot.take(the.switch_key, item.switch_key, { sets = event.switch_key_taken }) })

-- The model rockets on their table by the hangar door: the switch takes the orange key. Their parent is the space
-- of the code's heights, so the table's top lies at its y -29.13.
local ROCKETS_AT = { -11.0, H + 0.9 + 29.13, -10.9 }
local model_mech = room.mechanisms:add(node { name = "ShikakeRocket", at = ROCKETS_AT })
local function local_to_world(x, y, z) return { ROCKETS_AT[1] + x, ROCKETS_AT[2] + y, ROCKETS_AT[3] + z } end
the.rocket_table = room:add(group { name = "RocketTable", at = local_to_world(0, -29.13, 0),
    shape.box { size = { 3.2, 0.86, 0.9 }, on = { 0, -0.9, 0 }, color = "#aeb8c8" },
    shape.box { size = { 3.3, 0.04, 1.0 }, on = { 0, -0.04, 0 }, color = the.NAVY },
    times(5, function(i)
        return shape.cylinder { radius = 0.16, height = 0.02, on = { (i - 3) * 0.6, 0, 0 }, color = "#5b6478" }
    end) })
local ROCKET_TINTS = { "#d8483e", "#f3c93c", "#4fae5a", "#3f7fd0", "#8a5cc8" }
local function model_rocket(i)
    return node { name = "ModelRocket" .. i,
        shape.lathe { smooth = true, color = "#eef0f4", gloss = 0.4,
            profile = { { 0.07, 0 }, { 0.1, 0.12 }, { 0.1, 0.34 }, { 0.07, 0.46 }, { 0, 0.56 } } },
        shape.cone { radius = 0.055, height = 0.12, at = { 0, 0.49, 0 }, color = ROCKET_TINTS[i] },
        both(function(side)
            return shape.box { size = { 0.12, 0.12, 0.02 }, at = { side * 0.1, 0.06, 0 }, color = ROCKET_TINTS[i] }
        end),
        shape.cylinder { radius = 0.03, height = 0.02, rot = { 90, 0, 0 }, at = { 0, 0.3, -0.1 }, color = "#3f7fd0" },
    }
end
the.model_rockets, the.model_jets = {}, {}
for i = 1, 5 do
    -- Seen from the hangar door's side, the first of the code's rockets stands on the right.
    local rocket = model_mech:add(model_rocket(i):set { at = { (i - 3) * 0.6, -29.13, 0 } })
    the.model_jets[i] = rocket:add(node { name = "Jet", active = false,
        shape.cone { radius = 0.06, height = 0.22, rot = { 180, 0, 0 }, at = { 0, -0.1, 0 }, color = "#ffb347",
            glow = 1, shadow = false } })
    the.model_rockets[i] = rocket
end
local switch = model_mech:add(node { name = "RocketSwitch", at = { 0.3, -29.0809, 0.36 },
    shape.cylinder { radius = 0.07, height = 0.06, on = { 0, -0.06, 0 }, color = "#d8483e", gloss = 0.6 } })
the.rocket_switch = switch
the.switch_lock = room:add(group { name = "SwitchKeyhole", at = local_to_world(0.3, -29.45, 0.47),
    shape.box { size = { 0.26, 0.18, 0.04 }, color = "#2c3446" },
    shape.cylinder { radius = 0.035, height = 0.01, rot = { 90, 0, 0 }, at = { 0, 0, -0.022 }, color = "#f08a24" },
    shape.box { size = { 0.012, 0.04, 0.012 }, at = { 0, 0, -0.03 }, color = "#111" } })
room:add(the.beacon("TableBeacon", local_to_world(-0.3, -29.05, 0.36), "#f3c93c"))
model_mech:add(C.AudioSource { clip = sound { sound.click {}, sound.whoosh { at = 0.1, length = 0.6 } } },
    C.R108ShikakeRocket { m_RocketSwitchObj = switch, m_RocketObj = the.model_rockets, m_EffRocketJet = the.model_jets,
        m_EffRocketSmokePrefab = node { name = "Smoke", effects.puff { scale = 1.5, destroy = true } } })
local table_view = camera { at = { -11.0, H + 2.1, -6.3 }, look = { -11.0, H + 1.3, -10.9 }, fov = 58 }
room:screen(810, { view = table_view, back = 640,
    once = { [event.rockets_raised] = 817 },
    spot.use(the.switch_lock, item.switch_key, { sets = event.switch_key_used, next = 815 }),
    -- Until the key is in, the switch only rattles.
    spot.stuck(switch, { name = "SwitchLocked", before = event.switch_key_used, shake = true,
        move = { 0, 0.01, 0 } }),
    -- With the key in, the switch works again after a quit before the rockets rose.
    spot.send(switch, send(model_mech, "PushRocketSwitch"), { name = "RocketSwitch", after = event.switch_key_used,
        before = event.rockets_raised, sets = event.rockets_raised, leads = 816 }) })
room:screen(815, { view = 810, cinema = true, on_arrive = send(model_mech, "PushRocketSwitch"), leads = 816 })
-- The heights that the code raises the rockets to.
local UP = { -26.81, -27.55, -28.29, -27.91, -27.18 }
the.rockets_up = {}
for i = 1, 5 do
    the.rockets_up[the.model_rockets[i]] = { at = { (i - 3) * 0.6, UP[i], 0 } }
    the.rockets_up[the.model_jets[i]] = { active = true }
end
room:screen(816, { view = camera { at = { -12.45, H + 2.6, -3.8 }, look = { -12.45, H + 1.6, -11.5 }, fov = 70 },
    cinema = true, on_arrive = send(model_mech, "MoveUpRocket"), leads = 817 })
room:screen(817, { view = 816, pose = the.rockets_up, back = 640, spot.noise(the.rocket_table, "clink") })

-- The wall across the hangar and its door into the rocket bay. Five drums on the door, under the rockets.
local WALL_Z, DOOR_X, DOOR_W, DOOR_H = -12, -14.2, 4, 5
room:add(group { name = "BayWall", shadow = false,
    the.wall({ DOOR_X + DOOR_W / 2, WALL_Z }, { -8, WALL_Z }, H, 12),
    the.wall({ -30, WALL_Z }, { DOOR_X - DOOR_W / 2, WALL_Z }, H, 12),
    the.wall({ DOOR_X - DOOR_W / 2, WALL_Z }, { DOOR_X + DOOR_W / 2, WALL_Z }, H + DOOR_H, 12 - DOOR_H) })
room:add(group { shadow = false,
    the.wall({ -8, WALL_Z + 0.02 }, { DOOR_X + DOOR_W / 2, WALL_Z + 0.02 }, H, 12),
    the.wall({ DOOR_X - DOOR_W / 2, WALL_Z + 0.02 }, { -30, WALL_Z + 0.02 }, H, 12),
    the.wall({ DOOR_X + DOOR_W / 2, WALL_Z + 0.02 }, { DOOR_X - DOOR_W / 2, WALL_Z + 0.02 }, H + DOOR_H, 12 - DOOR_H) })
the.bay_door = the.HirakiObj:add(node { name = "r108_door_kakunoko", at = { DOOR_X - DOOR_W / 2, H, WALL_Z - 0.05 } })
the.bay_door:add(group { at = { DOOR_W / 2, 0, 0 },
    shape.box { size = { DOOR_W, DOOR_H, 0.12 }, on = { 0, 0, 0 }, color = "#6f8fb8", gloss = 0.3 },
    shape.box { size = { DOOR_W - 0.4, 0.2, 0.02 }, at = { 0, 3.6, 0.07 }, color = the.ORANGE },
})
-- The drums sit in a deep housing on the door, a window before each, so that only the mark in front shows; over each
-- window the rocket of the table whose height it takes, in its colours.
local DRUM_R, DRUM_Z, DRUM_Y, DRUM_GAP = 0.34, 0.42, 1.6, 0.44
local HOUSING_Z = DRUM_Z + DRUM_R + 0.05
local function rocket_badge(tint)
    return svg { size = { 60, 100 },
        svg.path { d = "M30 4Q46 24 43 70H17Q14 24 30 4Z", fill = "#e3e7ee", stroke = "#23305a", stroke_width = 3 },
        svg.path { d = "M30 4Q38 12 40 22H20Q22 12 30 4Z", fill = tint },
        svg.path { d = "M17 50L5 80H18ZM43 50L55 80H42Z", fill = tint, stroke = "#23305a", stroke_width = 2 },
        svg.circle { cx = 30, cy = 36, r = 6, fill = "#3f7fd0" },
        svg.path { d = "M22 72L30 96L38 72Z", fill = "#f8b640" } }
end
local HOUSING = { 2.34, 0.84 }
the.drum_housing = the.bay_door:add(group { name = "DrumHousing", at = { DOOR_W / 2, DRUM_Y + 0.06, 0 },
    color = "#2c3446", gloss = 0.3,
    shape.box { size = { HOUSING[1], HOUSING[2], 0.03 }, at = { 0, 0, 0.075 } },
    both(function(side)
        return { shape.box { size = { 0.04, HOUSING[2], HOUSING_Z - 0.06 },
                at = { side * (HOUSING[1] - 0.04) / 2, 0, (HOUSING_Z + 0.06) / 2 } },
            shape.box { size = { HOUSING[1], 0.04, HOUSING_Z - 0.06 },
                at = { 0, side * (HOUSING[2] - 0.04) / 2, (HOUSING_Z + 0.06) / 2 } } }
    end),
    shape.extrude { outline = outline.rect(HOUSING[1] - 0.04, HOUSING[2] - 0.04, 0.03),
        at = { 0, 0, HOUSING_Z + 0.015 }, depth = 0.03, color = "#aeb8c8",
        holes = times(5, function(i)
            return outline.moved(outline.rect(0.38, 0.19, 0.015), (i - 3) * DRUM_GAP, -0.06)
        end) },
    times(5, function(i)
        return shape.decal { picture = rocket_badge(ROCKET_TINTS[6 - i]), size = { 0.16, 0.26 },
            at = { -(i - 3) * DRUM_GAP, 0.23, HOUSING_Z + 0.032 }, rot = { 0, 180, 0 } }
    end) })
-- Over the housing, the key to the marks: the lowest rocket takes one bar, each higher one a bar more, up to five.
local function rank_key()
    local parts = { svg.rect { width = 400, height = 120, rx = 12, fill = "#e3e7ee" } }
    for r = 1, 5 do
        local x, lift = 20 + (r - 1) * 76, (r - 1) * 14
        parts[#parts + 1] = svg.path { d = ("M%d %dq8 10 6 26h-12q-2 -16 6 -26z"):format(x + 18, 54 - lift),
            fill = "#f08a24", stroke = "#23305a", stroke_width = 2 }
        for b = 1, r do
            parts[#parts + 1] = svg.rect { x = x + (b - 1) * 11, y = 112 - b * 5, width = 9, height = b * 5,
                fill = "#d4a017" }
        end
    end
    parts[#parts + 1] = svg.path { d = "M30 96L370 44", stroke = "#23305a", stroke_width = 3,
        stroke_dasharray = "8 6", fill = "none" }
    return svg { size = { 400, 120 }, table.unpack(parts) }
end
the.drum_housing:add(shape.decal { picture = rank_key(), size = { 1.0, 0.3 }, at = { 0, HOUSING[2] / 2 + 0.22,
    0.1 }, rot = { 0, 180, 0 } })
the.door_drums = {}
local function drum(i)
    local marks = {}
    for p = 0, 5 do
        local a = math.rad(30 * p)
        -- Mark p comes to the front, toward the hangar, when the drum has turned -30 p degrees.
        local at = { 0, -(DRUM_R + 0.004) * math.sin(a), (DRUM_R + 0.004) * math.cos(a) }
        -- Mark p is a stair of p bars, the last p steps tall: the count and the height read at a glance, within
        -- the window's one face of the drum.
        local base = shape.box { size = { 0.34, 0.008, 0.006 }, at = { 0, -0.07, 0 }, color = "#fff" }
        marks[#marks + 1] = group { at = at, rot = { 30 * p, 0, 0 }, base,
            p > 0 and times(p, function(b)
                -- The drum faces away from its own +x, so the stair climbs toward its -x.
                return shape.box { size = { 0.05, 0.026 * b, 0.006 }, color = "#f3c93c", glow = 0.5,
                    on = { ((p + 1) / 2 - b) * 0.064, -0.066, 0 } }
            end) or nil }
    end
    return node { name = "r108_door_kakunoko_dial" .. i, at = { DOOR_W / 2 - (i - 3) * DRUM_GAP, DRUM_Y, DRUM_Z },
        shape.cylinder { radius = DRUM_R, height = 0.4, rot = { 0, 0, 90 }, color = "#23305a", gloss = 0.4 }, marks }
end
for i = 1, 5 do the.door_drums[i] = the.bay_door:add(drum(i)) end
the.bay_door_hinge = room:door(the.bay_door, { turn = { 0, -100, 0 }, open_once = event.door_dial_solved })
-- The drums face the hangar, that is +z of the door; the code turns them about x.
local door_lock = lock.dials { class = "R108ShikakeDoorKakunokoDial", parts = the.door_drums, positions = 6,
    answer = riddles.door_dial, needs = event.rockets_raised, sets = event.door_dial_solved, next = 632,
    fields = { Type = "x", m_KaitenKakudo = { 0, -30, -60, -90, -120, -150 } } }
room:screen(630, { pose = the.rockets_up, view = facing(the.drum_housing, { yaw = 180, pitch = 6, margin = 0.04 }),
    back = 640, once = { [event.door_dial_solved] = 800 }, door_lock })
room:screen(632, { view = camera { at = { DOOR_X + 1, H + 2.2, WALL_Z + 7 }, look = { DOOR_X, H + 2, WALL_Z },
    fov = 60 }, cinema = true, on_arrive = the.bay_door_hinge.open, next = { 800, after = 1.8 } })

-- The moon ornament by the mouse: the white cat sits on its crescent, and its belly opens for the donut.
local moon = room.mechanisms:add(node { name = "ShikakeMoonKazari", at = { -16.8, H, 11.5 } })
moon:add(group { color = "#aeb8c8",
    shape.box { size = { 0.9, 0.05, 0.6 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.9, 0.05, 0.6 }, on = { 0, 0.85, 0 } },
    shape.box { size = { 0.05, 0.9, 0.6 }, on = { -0.425, 0, 0 } },
    shape.box { size = { 0.05, 0.9, 0.6 }, on = { 0.425, 0, 0 } },
    shape.box { size = { 0.9, 0.9, 0.05 }, on = { 0, 0, 0.275 } },
    -- The crescent stands clear above its box; the white cat sits on the box in its hollow.
    shape.extrude { outline = outline.path("M0 -10A10 10 0 1 1 0 10A5.5 10 0 1 0 0 -10Z", 0.95), depth = 0.2,
        at = { 0, 1.88, 0.1 }, color = "#f3d36b", gloss = 0.5 } })
the.moon_belly = moon:add(node { name = "MoonBelly", at = { -0.25, 0.5, -0.31 },
    shape.box { size = { 0.5, 0.5, 0.03 }, on = { 0.25, -0.25, 0 }, color = "#8d99ab" },
    -- A cat's face on the door: the moon wants its white cat.
    shape.decal { size = 0.3, at = { 0.25, -0.25, -0.02 }, picture = svg { size = { 100, 100 },
        svg.path { d = "M22 30L30 6L46 24Q50 23 54 24L70 6L78 30Q86 42 82 58Q76 86 50 88Q24 86 18 58Q14 42 22 30Z",
            fill = "#fbf8f2", stroke = "#8d99ab", stroke_width = 4 },
        svg.circle { cx = 38, cy = 52, r = 5, fill = "#2a2026" },
        svg.circle { cx = 62, cy = 52, r = 5, fill = "#2a2026" },
        svg.path { d = "M46 64L54 64L50 69Z", fill = "#ee6f8c" } } } })
the.moon_belly_door = room:door(the.moon_belly, { turn = { 0, -100, 0 }, open_once = event.cat_placed })
local white_cat = moon:add(things.cat("NekoShiro"):set { at = { -0.22, 0.9, -0.1 }, rot = { 0, 20, 0 }, scale = 2.5,
    active = false })
moon:add(C.R108ShikakeMoonKazari { m_NekoShiroObj = white_cat })
the.moon_ornament = moon
the.donut = room:add(room:copy(item.donut, { name = "Donut", at = { -16.8, H + 0.3, 11.4 } }))
room:screen(610, { view = facing(moon, { pitch = 8, margin = 0.25 }), back = 700, once = { [event.cat_placed] = 612 },
    spot.put(moon, item.cat, { sets = event.cat_placed, send = send(moon, "DispNekoShiroObj"), next = 611 }) })
room:opening(611, the.moon_belly_door.open, 612)
room:screen(612, { view = facing(moon, { pitch = 20, margin = 0.25 }), pose = the.moon_belly_door.opened,
    back = 700, on_arrive = the.moon_belly_door.open,
    spot.take(the.donut, item.donut, { sets = event.donut_taken }) })

-- In the rocket bay: the cookie monitor on the east wall, and the cookie lock on its desk.
the.cookie_monitor = room:add(node { name = "CookieMonitor", at = { -21, H + 2.7, -30.93 }, rot = { 0, 180, 0 },
    shape.box { size = { 2.4, 1.4, 0.1 }, color = "#2c3446" },
    shape.plane { size = { 2.2, 1.2 }, at = { 0, 0, -0.055 }, picture = clues.cookies, glow = 0.85 } })
room:bind { m_ShikakeCookieMonitorObj = the.cookie_monitor }
the.cookie_desk = room:add(group { name = "CookieDesk", at = { -21, H, -30.4 }, rot = { 0, 180, 0 },
    shape.box { size = { 1.6, 0.9, 0.7 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 1.7, 0.05, 0.8 }, on = { 0, 0.9, 0 }, color = the.NAVY } })
the.cookie_face = room:add(group { name = "CookieFace", at = { -21, H + 0.55, -30.04 }, rot = { 0, 180, 0 } })
the.cookie_lock = lock.shapes { on = the.cookie_face, width = 0.7, answer = riddles.cookies, style = "wood",
    motif = "circle",
    symbols = { "circle", "moon", "heart", "star" },
    labels = { "1", "2", "3", "4" }, sets = event.rocket_top_open, next = 861 }
room:screen(835, { view = facing(the.cookie_monitor, { margin = 0.1, safe = PHOTO_AREA }), back = 800,
    sees = event.cookies_seen })
room:screen(830, { view = facing({ the.cookie_face, the.cookie_lock.model }, { pitch = 15, margin = 0.2 }),
    back = 800, once = { [event.rocket_top_open] = 860 }, the.cookie_lock })

-- What dresses the hangar: crates with the station's badge, fuel drums and a tool cart.
local function crate(at, size, tint)
    return group { at = at, shape.box { size = { size, size, size }, on = { 0, 0, 0 }, color = tint, bevel = 0.04 },
        shape.box { size = { size + 0.02, 0.08, size + 0.02 }, on = { 0, size * 0.45, 0 }, color = "#8a6a44" },
        shape.decal { picture = clues.intro, size = size * 0.6, at = { 0, size * 0.55, -size / 2 - 0.002 } } }
end
local function drum(at, tint)
    return group { at = at,
        shape.cylinder { radius = 0.32, height = 0.95, on = { 0, 0, 0 }, color = tint, gloss = 0.4 },
        shape.torus { radius = 0.32, thickness = 0.04, at = { 0, 0.3, 0 }, color = "#5b6478" },
        shape.torus { radius = 0.32, thickness = 0.04, at = { 0, 0.65, 0 }, color = "#5b6478" } }
end
room:add(node { name = "HangarDressing", detail = 0.6,
    crate({ -27.8, H, 10.6 }, 1.1, "#c98a44"), crate({ -26.5, H, 10.9 }, 0.8, "#b7793a"),
    crate({ -27.6, H + 1.1, 10.7 }, 0.7, "#d39a54"), drum({ -25.2, H, 11.2 }, "#d8483e"),
    drum({ -24.4, H, 11.3 }, "#3f7fd0"),
    crate({ -9.2, H, -9.5 }, 0.9, "#c98a44"), drum({ -9.0, H, -7.9 }, "#f3c93c"),
    crate({ -28.6, H, -29.8 }, 1.2, "#c98a44"), crate({ -27.2, H, -30.1 }, 0.8, "#b7793a"),
    drum({ -10.0, H, -29.9 }, "#d8483e"), drum({ -10.8, H, -30.1 }, "#4fae5a") })
