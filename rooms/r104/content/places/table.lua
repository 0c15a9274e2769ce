-- The low table in the middle of the room: sweets on its left half, tea on its right.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"

the.table = the.house:add(japan.low_table { size = { 1.2, 0.33, 0.7 } })
the.cushions = both(function(side)
    return the.house:add(japan.zabuton { name = "Zabuton" .. (side + 3) // 2, at = { side * 0.3, 0, side * -0.72 },
        color = "#3b4a86" })
end)

the.sweets = the.table.top:add(group { at = { -0.33, 0, 0 } })
the.dango_tray = the.sweets:add(japan.tray { size = { 0.33, 0.25 }, at = { -0.05, 0, 0.175 } })
for i, skewer in ipairs(riddles.skewers) do
    the.dango_tray.top:add(japan.dango { at = { (i - 2.5) * 0.072, 0, 0.01 },
        colors = times(#skewer, function(j) return riddles.dango_colors[skewer[j]] end) })
end

-- The cakes lie in a row as the dials do, so only the view from the front of the table reads as the box does.
local cake_tray = the.sweets:add(japan.tray { size = { 0.5, 0.15 }, at = { 0, 0, -0.19 } })
the.cakes = times(#riddles.dials, function(i)
    return cake_tray.top:add(group { at = { (i - 2.5) * 0.118, 0, 0 },
        shape.cylinder { radius = 0.055, height = 0.003, on = { 0, 0, 0 }, bevel = 0, color = riddles.dials[i].color,
            detail = 1.5 },
        japan.taiyaki { rot = { 0, riddles.dials[i].turn * 90, 0 }, at = { 0, 0.003, 0 }, scale = 0.85 } })
end)

-- The code pours at the corners of a rectangle, from the far left to the near right.
local UNIT = 0.17
the.tea_place = the.table.top:add(group { at = { 0.25, 0, 0.03 } })
the.tea = fixed.rig { name = "ShikakeOcha", parent = room.mechanisms, on = the.tea_place, anchor = { 2.95, 0, 2.55 },
    unit = UNIT, turn = 180 }
-- Where the teapot stands to pour into each bowl, and how high above the bowls the tea starts to fall.
local TEAPOT_AT = { vec(3.39, 1.37, 2.06), vec(1.08, 1.37, 2.06), vec(3.39, 1.37, 3.33), vec(1.09, 1.37, 3.33) }
local POUR_Y = 1.317
local marks, teas, pours = {}, {}, {}
the.bowls = {}
for i, at in ipairs { { 4.1, 0, 1.888 }, { 1.801, 0, 1.888 }, { 4.113, 0, 3.21 }, { 1.801, 0, 3.21 } } do
    pours[i] = vec(at[1], POUR_Y, at[3])
    local bowl = japan.tea_bowl { radius = 0.1 }
    the.bowls[i] = the.tea:add(node { name = "Chawan" .. i, at = at, the.tea.metres(bowl) })
    teas[i] = bowl.surface:add(node { name = "Ocha" .. i, active = false,
        shape.cylinder { radius = 0.092, height = 0.002, bevel = 0, color = "#d5e29a", glow = 0.3, detail = 1.5 } })
    marks[i] = bowl.surface:add(node { name = "Mark" .. i, active = false,
        staging.flat(art.tea_marks[i], 0.17, { 0, 0.002, 0 }) })
end
the.tea_poured = {}
for i, mark in ipairs(marks) do the.tea_poured[mark], the.tea_poured[teas[i]] = { active = true }, { active = true } end

the.teapot = the.tea:add(node { name = "TableKyusu", at = { 2.95, 0.06 / UNIT, 2.55 }, rot = { 0, 120, 0 },
    group { scale = 1 / UNIT, japan.teapot { at = { 0, -0.06, 0 } } } })
local stream = node { name = "Sosogu", node { name = "Upright", rot = { 90, 0, 0 }, scale = 1 / UNIT,
    effects.pour { height = 0.18, speed = 0.01, seconds = 1.3, width = 0.012, color = "#b9d178", destroy = true } } }
the.tea:add(C.AudioSource { clip = require("sounds").SosoguOyu },
    C.R104ShikakeOcha { m_TableKyusuObj = the.teapot, m_MarkObj = marks, m_OchaObj = teas, m_TeapotPos = TEAPOT_AT,
        m_PourPos = pours,
        m_OchaEffectPrefab = stream })
the.lay_card(1, the.table.top, { -0.125, 0, -0.01 }, 440)

room:screen(440, { view = front_view(the.table.top, { 0, 0, 0 }, { 1.22, 0.1, 0.7 }, { pitch = 50, fov = 66 }),
    back = 100, history = true,
    spot.go(the.sweets, 410),
    spot.go({ the.teapot, table.unpack(the.bowls) }, 420, { once = { [event.tea_poured] = 400 } }),
    spot.go(the.cards[1], 430),
    times(#the.cushions, function(i) return spot.noise(the.cushions[i], "thump", { swell = 0.12 }) end),
})
room:screen(410, { view = front_view(the.sweets, { 0, 0, 0.02 }, { 0.52, 0.04, 0.58 },
    { pitch = 68, margin = 0.01, safe = PHOTO_AREA }), back = 440, sees = event.sweets_seen,
    spot.go(the.cards[1], 430) })

-- The tea things are only for pouring, and answer any other tap with a clink.
local function clinking(things)
    return times(#things, function(i) return spot.noise(things[i], "clink", { turn = { 0, 0, 10 } }) end)
end
room:screen(420, { view = front_view(the.tea_place, { 0.07, 0.1, 0 }, { 0.8, 0.3, 0.4 }, { pitch = 40 }), back = 440,
    spot.go(the.teapot, 424, { sets = event.tea_poured }), clinking(the.bowls) })
-- The code leads from each pour to the screen of the next.
local POURS = { 424, 421, 422, 423, 400 }
for i = 1, 4 do
    room:screen(POURS[i], { view = 420, cinema = true, on_arrive = send(the.tea, "OchaIreru" .. i),
        leads = POURS[i + 1] })
end
room:screen(400, { view = front_view(the.tea_place, { 0, 0.06, 0 }, { 0.6, 0, 0.45 },
    { pitch = 76, fov = 40, margin = 0 }), back = 440, glide = 0.5, pose = the.tea_poured,
    clinking { the.teapot, table.unpack(the.bowls) } })
