-- The basement: the wicker box with its row of ten lights and the magic mallet inside, under a shelf of cups.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local palette = japan.palette
local base = the.basement

-- The ladder back up, under the floor hatch.
the.basement_ladder = room:add(group { at = the.HATCH_AT + vec(0, the.BASEMENT_Y, 0),
    japan.ladder { height = 3.0, width = 0.44, rungs = 9, at = { 0, 0, 0.2 }, rot = { -12, 0, 0 } } })

-- The box in the code's space: half a metre to the unit, its middle at (-26, 0, -4), turned by 45 degrees.
local UNIT, MIDDLE = 0.5, vec(-26, 0, -4)
local rig = fixed.rig { name = "ShikakeTsudura", parent = room.mechanisms, on = base.north, at = { -1.3, 0, -0.9 },
    anchor = MIDDLE, unit = UNIT, turn = 45 }
local WICKER = "#c89a58"
-- The box's parts are modelled in metres, along the box's own axes: its buttons are on its +x side.
local function metres(parts) return group { scale = 1 / UNIT, parts } end
local function weave(size, at)
    return group { at = at, shape.box { size = size, color = WICKER, bevel = 0.01 },
        times(6, function(i)
            return shape.box { size = { size[1] + 0.004, 0.012, size[3] + 0.004 },
                at = { 0, (i - 3.5) * size[2] / 6, 0 }, color = color(WICKER):darker(0.18), bevel = 0 }
        end) }
end
local body = rig:add(node { name = "TsuduraBody", at = MIDDLE, rot = { 0, 45, 0 },
    metres { weave({ 0.7, 0.42, 0.5 }, { 0, 0.21, 0 }),
        shape.box { size = { 0.6, 0.01, 0.4 }, at = { 0, 0.36, 0 }, color = "#3a2414" } } })
the.tsudura = body
local lid = rig:add(node { name = "TsuduraFuta", at = MIDDLE + vec(0, 0.85, 0), rot = { 0, 45, 0 },
    metres { weave({ 0.74, 0.08, 0.54 }, { 0, 0.04, 0 }),
        shape.box { size = { 0.2, 0.02, 0.05 }, at = { 0, 0.09, 0 }, color = palette.vermilion } } })
the.tsudura_lid = lid

-- The ten buttons on the front, once as one piece and once as ten that the lock colours.
local function button_at(i) return { 0.352, i <= 5 and 0.3 or 0.15, ((i - 1) % 5 - 2) * 0.095 } end
local function button(name, i)
    return node { name = name, at = button_at(i),
        group { rot = { 0, 90, 0 }, shape.extrude { outline = outline.circle(0.036), depth = 0.014, color = "#fff",
            bevel = 0.004 } } }
end
local row_whole = rig:add(node { name = "r117_chika_tsudura_buttonGrp", at = MIDDLE, rot = { 0, 45, 0 },
    metres(times(10, function(i) return button("Whole" .. i, i) end)) })
the.tsudura_buttons = times(10, function(i) return button("r117_chika_tsudura_button" .. i, i) end)
-- The pulse of a press sets a light's own scale, so the row takes the scale to metres and the lights keep their own.
local row = rig:add(node { name = "r117_chika_tsudura_button", at = MIDDLE, rot = { 0, 45, 0 }, scale = 1 / UNIT,
    active = false, the.tsudura_buttons })

-- The mallet lies in the box, and swings above it.
local swinging = node { name = "r117_chika_uchide_koduti",
    metres { shape.cylinder { from = { 0, 0, 0 }, to = { 0, 0.32, 0 }, radius = 0.018, color = palette.timber },
        shape.cylinder { from = { -0.1, 0.36, 0 }, to = { 0.1, 0.36, 0 }, radius = 0.07, color = palette.vermilion,
            gloss = 0.4 },
        shape.torus { radius = 0.07, thickness = 0.02, at = { -0.1, 0.36, 0 }, rot = { 0, 0, 90 },
            material = palette.gold },
        shape.torus { radius = 0.07, thickness = 0.02, at = { 0.1, 0.36, 0 }, rot = { 0, 0, 90 },
            material = palette.gold } } }
the.mallet = rig:add(node { name = "UchideKoduti", at = MIDDLE + vec(0, 0.75, 0), rot = { 0, 45, 90 }, swinging })

the.item_set = rig:add(node { name = "ItemSet", at = MIDDLE + vec(0, 0.72, 0), active = false,
    metres(the.bundle()) })
rig:add(C.R117ShikakeTsudura { m_ButtonGrpObj = row_whole, m_ButtonObj = row, m_FutaObj = lid,
    m_UchideKodutiObj = the.mallet, m_ItemSetObj = the.item_set,
    m_EffSmokeTemplate = effects.puff { name = "Doron", scale = 3 },
    m_EffUchideKodutiTemplate = effects.glow { name = "KodutiGlow", scale = 1.5 } },
    -- The mallet strikes with a knock and a shower of sparkles.
    C.AudioSource { clip = sound { sound.knock { pitch = 300 }, sound.sparkle { at = 0.05, length = 0.6,
        gain = 0.6 } } })
the.tsudura_mech = rig
the.lid_aside = { [lid] = { at = { -26.85, 0.85, -4.76 }, rot = { -60, 45, 0 } } }

-- The shelf of ten cups above the box, in two rows of five as its lights are: those that stand upside down, and red,
-- are the lights to press.
local SHELF_WIDTH, ROW_GAP = 0.9, 0.3
local shelf = base.north:add(group { at = { -1.3, 1.25, -0.12 },
    times(2, function(row)
        return shape.box { size = { SHELF_WIDTH, 0.03, 0.22 }, at = { 0, (2 - row) * ROW_GAP, 0 },
            color = palette.cedar }
    end),
    both(function(side) return shape.box { size = { 0.03, ROW_GAP + 0.2, 0.2 }, at = { side * (SHELF_WIDTH / 2 - 0.015),
        ROW_GAP / 2 - 0.05, 0 }, color = palette.cedar } end) })
the.cups = times(10, function(i)
    local down = riddles.cups:sub(i, i) == "1"
    local row, column = (i - 1) // 5, (i - 1) % 5
    return shelf:add(group { at = { (column - 2) * 0.16, 0.015 + (1 - row) * ROW_GAP, 0 },
        rot = { down and 180 or 0, 0, 0 },
        shape.cylinder { radius = 0.048, top = 0.062, height = 0.095, on = { 0, down and -0.095 or 0, 0 },
            color = down and palette.vermilion or "#f2ead8" } })
end)
the.cup_shelf = shelf

local lights = lock.lights { class = "R117ShikakeTsuduraScreen", parts = the.tsudura_buttons, answer = riddles.cups,
    fields = { m_ButtonPass = times(10, function(i) return room:path(the.tsudura_buttons[i], rig) end),
        m_OnColor = "#cf3f2e", m_OffColor = "#ffffff" }, sets = event.wicker_lights_solved, next = 812 }

room:screen(800, { view = camera { at = { 1.5, the.BASEMENT_Y + 1.5, -1.65 }, look = { -0.8, the.BASEMENT_Y + 0.6,
    1.4 }, fov = 78 },
    unlocked = true,
    spot.go({ body, lid }, 810, { once = { { [event.wicker_lights_solved] = 813 }, { [event.mallet_swung] = 815 } } }),
    spot.go(shelf, 820),
    spot.send(the.basement_ladder, "NoboruHashigo", { leads = 110 }) })
room:screen(810, { view = facing(body, { yaw = -90, pitch = 25, margin = 0.25 }), back = 800,
    once = { [event.wicker_lights_solved] = 813 },
    -- The lid is held shut until the lights are right.
    spot.stuck(lid, { shake = true, move = { 0, 0.02, 0 } }),
    spot.go(row_whole, 811) })
room:screen(811, { view = facing(row, { yaw = -90, pitch = 10, margin = 0.15 }), back = 810, glide = 0.4,
    once = { [event.wicker_lights_solved] = 813 }, lights })
room:screen(812, { view = 810, cinema = true, on_arrive = send(rig, "OpenFuta"), leads = 813 })
room:screen(813, { view = 810, back = 800, pose = the.lid_aside, once = { [event.mallet_swung] = 815 },
    spot.go(the.mallet, 814) })
room:screen(814, { view = camera { at = { -0.9, the.BASEMENT_Y + 1.4, -1.8 }, look = { -0.75, the.BASEMENT_Y + 0.9,
    1.2 }, fov = 74 },
    cinema = true, pose = the.lid_aside, on_arrive = send(rig, "FuruUchideKoduti"), leads = 815 })
room:screen(815, { view = 810, back = 800, pose = { the.lid_aside, { [the.item_set] = { active = true },
    [the.mallet] = { active = false } } },
    spot.take(the.item_set, item.bundle, { sets = event.bundle_taken, send = send(rig, "UnDispItemSet"),
        hide = false }) })
room:screen(820, { view = facing(shelf, { margin = 0.12, pitch = 6 }), back = 800 })
