-- The south wall: the power unit with its meters and lever, the gear train behind glass, and the shelf of bears.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local south = the.house.south

-- The power unit: a cabinet with five meters, a lever at its side and a gear on top.
local power = south:add(group { at = { 0.6, 0, -0.22 },
    shape.box { size = { 1.1, 1.0, 0.4 }, on = { 0, 0, 0 }, color = "#3f6f6a", bevel = 0.03 },
    shape.box { size = { 1.0, 0.32, 0.02 }, at = { 0, 0.78, -0.205 }, color = "#f4ead2" } })
the.needles, the.meters = {}, {}
for i = 1, 5 do
    local x = (i - 3) * 0.19
    local meter = power:add(group { at = { x, 0.78, -0.21 },
        shape.cylinder { radius = 0.08, height = 0.015, rot = { 90, 0, 0 }, color = "#fffaf0" },
        times(7, function(k)
            local a = math.rad(-135 + (k - 1) * 45)
            return shape.box { size = { 0.008, 0.02, 0.004 }, at = { -math.sin(a) * 0.065, math.cos(a) * 0.065, -0.01 },
                rot = { 0, 0, (k - 1) * -45 + 135 }, color = palette.ink }
        end) })
    the.meters[i] = meter
    the.needles[i] = meter:add(node { name = "MeterHari" .. i, at = { 0, 0, -0.012 },
        shape.box { size = { 0.012, 0.06, 0.004 }, at = { 0, 0.028, 0 }, color = "#d8483e" },
        shape.sphere { radius = 0.012, color = palette.ink } })
end
local lever = power:add(node { name = "Lever", at = { 0.62, 0.55, 0 },
    shape.cylinder { radius = 0.03, height = 0.06, rot = { 0, 0, 90 }, material = palette.iron },
    shape.capsule { radius = 0.018, from = { 0.04, 0, 0 }, to = { 0.04, 0.3, 0 }, material = palette.steel },
    shape.sphere { radius = 0.04, at = { 0.04, 0.32, 0 }, color = palette.red, gloss = 0.6 } })
the.lever = lever
power:add(shape.decal { picture = riddles.bolt_sign, size = 0.12, at = { 0.4, 0.45, -0.202 } })
local power_gear = power:add(node { name = "DoryokuHaguruma", at = { 0, 1.08, 0 }, rot = { 90, 0, 0 },
    models.gear(0.14, "#e6b545") })
power:add(shape.box { size = { 0.1, 0.08, 0.1 }, on = { 0, 1.0, 0 }, material = palette.iron })
the.power, the.power_gear = power, power_gear
the.power_mech = room.mechanisms:add(node { name = "ShikakeDoryoku", C.AudioSource {},
    C.R107ShikakeDoryoku { m_LeverObj = lever, m_DoryokuHagurumaObj = power_gear, m_MeterHariObj = the.needles,
        m_LeverClip = sound { sound.clank {}, sound.ratchet { at = 0.05, length = 0.4 } },
        m_Lever2Clip = sound { sound.clank { pitch = 300 }, sound.thud { at = 0.1, gain = 0.5 } } },
    node { name = "DoryokuSound", C.AudioSource { clip = sound { loop = 2, sound.tone { freq = 110, length = 2,
        harmonics = { 1, 0.5, 0.3 }, shape = { 1, 1 } } }, loop = true } } })

-- The gear train, behind a glass pane beside the power unit. Gears 1 and 2 have empty pegs.
local train = south:add(group { at = { 0.6, 1.72, -0.03 },
    shape.box { size = { 1.2, 0.7, 0.04 }, color = "#6b3f22" },
    shape.box { size = { 1.1, 0.6, 0.02 }, at = { 0, 0, -0.03 }, color = "#d8e6ea", alpha = 0.25, shadow = false } })
local function fixed_gear(name, x, y, radius, tint)
    train:add(shape.cylinder { radius = 0.012, height = 0.05, at = { x, y, -0.04 }, rot = { 90, 0, 0 },
        material = palette.iron })
    return train:add(node { name = name, at = { x, y, -0.05 }, models.gear(radius, tint) })
end
local A = fixed_gear("HagurumaA", -0.42, 0.1, 0.09, "#bcc4cc")
local peg1 = { -0.24, -0.06 }
local B = fixed_gear("HagurumaB", -0.06, 0.08, 0.09, "#bcc4cc")
local peg2 = { 0.11, -0.08 }
local C_ = fixed_gear("HagurumaC", 0.26, 0.06, 0.08, "#bcc4cc")
local D = fixed_gear("HagurumaD", 0.42, -0.14, 0.07, "#e6b545")
local E = fixed_gear("HagurumaE", 0.42, 0.16, 0.06, "#e6b545")
local function peg(name, at, item_no, radius, tint)
    train:add(shape.cylinder { radius = 0.012, height = 0.06, at = { at[1], at[2], -0.04 }, rot = { 90, 0, 0 },
        material = palette.brass })
    return train:add(node { name = name, at = { at[1], at[2], -0.05 }, active = false, models.gear(radius, tint) })
end
local g1 = peg("SetHaguruma1", peg1, item.gear1, 0.09, "#e6b545")
local g2 = peg("SetHaguruma2", peg2, item.gear2, 0.07, "#bcc4cc")
-- A lamp at the frame's top right, by the gold gears that the power unit drives: dark until the lever sends the power
-- up, then lit.
local lamp_at = { 0.5, 0.27, -0.03 }
train:add(shape.cylinder { radius = 0.045, height = 0.02, at = lamp_at, rot = { 90, 0, 0 }, material = palette.brass },
    shape.sphere { radius = 0.03, at = { lamp_at[1], lamp_at[2], -0.045 }, color = "#5a5048" },
    shape.decal { picture = riddles.bolt_sign, size = 0.085,
        at = { lamp_at[1] - 0.1, lamp_at[2], -0.041 } })
local power_lamp = train:add(node { name = "PowerLamp", at = { lamp_at[1], lamp_at[2], -0.045 }, active = false,
    shape.sphere { radius = 0.032, color = "#ffe680", glow = 1 } })
the.train, the.peg1, the.peg2 = train, region { on = train, at = { peg1[1], peg1[2], -0.05 }, size = { 0.2, 0.2,
    0.02 } },
    region { on = train, at = { peg2[1], peg2[2], -0.05 }, size = { 0.16, 0.16, 0.02 } }
the.train_mech = room.mechanisms:add(node { name = "ShikakeHaguruma",
    C.AudioSource { clip = sound { sound.ratchet { length = 2.5, rate = 12 } } },
    C.R107ShikakeHaguruma { m_SetItemHaguruma1Obj = g1, m_SetItemHaguruma2Obj = g2, m_HagurumaAObj = A,
        m_HagurumaBObj = B, m_HagurumaCObj = C_, m_HagurumaDObj = D, m_HagurumaEObj = E,
        m_PowerLampObj = power_lamp } })

-- The shelf of bears, each holding a card with an arrow on its front.
-- It stands over the gear train, so that the bears are seen to turn when the train does.
local shelf = south:add(group { at = { 0.6, 2.13, -0.15 },
    shape.box { size = { 1.1, 0.04, 0.28 }, color = "#8a5330" } })
local function bear(tint)
    local dark = color(tint):darker(0.3)
    return group { color = tint,
        shape.ellipsoid { size = { 0.12, 0.14, 0.1 }, on = { 0, 0.02, 0 } },
        shape.sphere { radius = 0.055, at = { 0, 0.2, 0 } },
        shape.ellipsoid { size = { 0.045, 0.035, 0.035 }, at = { 0, 0.19, -0.045 }, color = "#f1dcb8" },
        shape.sphere { radius = 0.008, at = { 0, 0.2, -0.063 }, color = palette.ink },
        both(function(side) return {
            shape.sphere { radius = 0.02, at = { side * 0.04, 0.245, 0 }, color = dark },
            shape.sphere { radius = 0.007, at = { side * 0.02, 0.215, -0.048 }, color = palette.ink },
            shape.capsule { radius = 0.02, from = { side * 0.05, 0.1, -0.02 }, to = { side * 0.03, 0.08, -0.07 } },
        } end) }
end
local BEARS = { "#b7793f", "#e0c08a", "#8a5a3a", "#f0e2c8", "#c98a5a" }
the.bears, the.cards = {}, {}
local cards = node { name = "TrumpGrp" }
for i, tint in ipairs(BEARS) do
    local x = (i - 3) * 0.2
    the.bears[i] = shelf:add(node { name = "Kuma" .. i, at = { x, 0.02, 0 }, bear(tint) })
    local way = riddles.arrows:sub(i, i) == "U" and "up" or "down"
    the.cards[i] = cards:add(group { at = { x, 0.1, -0.09 },
        shape.box { size = { 0.07, 0.1, 0.005 }, color = "#fffaf0" },
        shape.decal { picture = lock.symbol.picture(way, "red"), size = 0.05, at = { 0, 0, -0.003 } } })
end
shelf:add(cards)
the.bear_shelf = shelf
room.mechanisms:add(node { name = "ShikakeKuma", C.R107ShikakeKuma { m_KumaNuigurumiObj = the.bears,
    m_TrumpGrpObj = cards } })

-- Under the bears: a strongbox whose lock takes ups and downs; the last key lies in it.
the.strongbox = south:add(furniture.chest { name = "StrongBox", at = { -0.75, 0, -0.22 }, size = { 0.8, 0.7, 0.4 },
    drawers = 2,
    bare = { 1 }, legs = 0.06, color = "#5b3a24" })
the.strongbox_drawer = room:drawer(the.strongbox.drawer[1], { open_once = event.arrows_solved })
the.last_key = the.strongbox.drawer[1].inside:add(room:copy(item.last_key, { name = "LastKey", at = { 0, 0.02, 0 },
    rot = { 90, 30, 0 } }))
