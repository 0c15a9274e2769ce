-- Two mushrooms by the hedge: the red one makes a thing bigger, the blue one smaller. What they resize shows on top.
local _ENV = require "kit.room.words"

local function mushroom(name, x, radius, cap, spots)
    return node { name = name, at = { x, 0, -4.2 }, rot = { 0, 180, 0 },
        shape.cylinder { radius = radius * 0.35, top = radius * 0.28, height = 3.1, on = { 0, 0, 0 },
            color = "#fbf3df" },
        shape.lathe { profile = { { radius, 0 }, { radius * 0.95, 0.12 }, { radius * 0.6, 0.3 }, { 0.01, 0.36 } },
            smooth = true, on = { 0, 3.06, 0 }, color = cap },
        times(6, function(i)
            local a = math.rad(i * 60 + 20)
            return shape.sphere { radius = radius * 0.12, at = { radius * 0.62 * math.cos(a), 3.24,
                radius * 0.62 * math.sin(a) },
                color = spots }
        end),
        -- Tapped with nothing that it could resize, it wobbles.
        C.Rattle { m_Turn = { 0, 0, 4 } },
    }
end
the.big_mushroom = room:add(mushroom("BigMushroom", 2.03, 0.75, "#d8343c", "#fff"))
the.small_mushroom = room:add(mushroom("SmallMushroom", 0.534, 0.55, "#3b7fd0", "#fff"))
-- A sign at the foot of each says what it does: a thing laid on its cap comes off a size larger, or smaller.
local function on_cap(x, cap, size)
    return svg.rect { x = x - size / 2, y = 114 - size * 0.8, width = size, height = size * 0.8, rx = 4,
        fill = "#f8d04a", stroke = "#2a2026", stroke_width = 4 }
        .. svg.path { d = ("M%d 146q55 -64 110 0z"):format(x - 55), fill = cap, stroke = "#2a2026", stroke_width = 4 }
end
local function pictogram(cap, from, to)
    return svg { size = { 300, 150 }, on_cap(60, cap, from), on_cap(240, cap, to),
        svg.path { d = "M122 100h30v-16l28 26l-28 26v-16h-30z", fill = "#fff6e8" } }
end
local function sign(x, text, cap, from, to)
    return group { at = { x, 0.62, -3.55 }, rot = { 0, 180, 0 },
        shape.box { size = { 1.25, 1.15, 0.06 }, color = "#8a5a34" },
        shape.text { text = text, height = 0.26, depth = 0.03, at = { 0, 0.3, -0.04 }, color = "#fff6e8" },
        shape.decal { picture = pictogram(cap, from, to), size = 1.15, at = { 0, -0.2, -0.032 } } }
end
room:add(group { name = "MushroomSigns", sign(2.03, "BIG", "#d8343c", 26, 62), sign(0.534, "small", "#3b7fd0", 62,
    26) })

-- The models that show on the mushrooms, by the code's order: key, bookmark, bookmark turned, box, frame, trumpet.
local shown = { item.last_key, item.bookmark, item.bookmark_turned_over, item.box, item.frame, item.trumpet }
local kinoko = room.mechanisms:add(node { name = "ShikakeKinoko",
    C.AudioSource { clip = sound { sound.whoosh { pitch = { 300, 900 }, length = 0.5 },
    sound.sparkle { at = 0.15, length = 0.6, gain = 0.7 } } } })
local models = {}
for i, number in ipairs(shown) do
    models[i] = kinoko:add(node { name = "KinokoItem" .. i, active = false, scale = 1,
        group { scale = 2.5, room:copy(number, { name = "Model", at = { 0, 0.05, 0 } }) } })
end
kinoko:add(C.R111ShikakeKinoko { m_ItemObj = models, m_SmokePrefab = effects.puff {},
    m_BigMushroomObj = the.big_mushroom, m_SmallMushroomObj = the.small_mushroom })
the.kinoko = kinoko
room:bind { m_ShikakeKinokoObj = kinoko }
