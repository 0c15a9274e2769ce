-- The main room of 4.5 by 4.5 m, with a basement below it, a small room behind its east wall, reached through the
-- hanging scroll, and a loft above its ceiling. North: the way out. East: the alcove and the scroll. South: the
-- kokeshi and the crows. West: the lamp and the clock.
local _ENV = require "kit.room.words"
local palette = japan.palette

the.HEIGHT = 2.7
-- The ceiling hatch over the lamp, and the floor hatch before the way out.
the.CEILING_HOLE = { x = -1.35, z = -0.2, width = 0.7, depth = 0.7 }
the.EXIT = { x = 0, width = 1.8, height = japan.LINTEL }
the.HATCH_AT = vec(0.7, 0, 0.2)

the.house = room:add(japan.shell { height = the.HEIGHT, hole = the.CEILING_HOLE,
    openings = { north = { the.EXIT } } })
room:music(require "music")

-- The controller's own clips.
room.root:add(C.AudioSource {})
room:bind {
    -- A puff of smoke: a soft rush with a sparkle in it.
    m_SmokeSound = sound { sound.whoosh { length = 0.7 }, sound.sparkle { at = 0.15, length = 0.5, gain = 0.5 } },
    -- Feet on wooden rungs, one after another.
    m_OriruHashigoSound = sound { sound.knock { pitch = 220 }, sound.knock { at = 0.35, pitch = 200 },
        sound.knock { at = 0.7, pitch = 230 }, sound.knock { at = 1.05, pitch = 210 }, sound.creak { at = 0.1,
            length = 0.8, gain = 0.3 } },
    -- Paper unrolling, with the thump of the rod at the end.
    m_OpenKakejikuSound = sound { sound.rustle { length = 0.45 }, sound.thud { at = 0.42, gain = 0.5 } },
}
room:light { sky = "#fff2dc", ground = "#b08a60", ambient = 0.6, key = "#ffe2b0", keyStrength = 0.7 }

-- The basement, 3 m below, and its ladder up.
the.BASEMENT_Y = -3
the.basement = room:add(japan.shell { name = "Basement", at = { 0, the.BASEMENT_Y, 0 }, size = { 4, 4 }, height = 2.4,
    plaster = "#b9a888" })

-- The room behind the scroll, east of the alcove.
the.scroll_room = room:add(japan.shell { name = "ScrollRoom", at = { 5.0, 0, 0 }, size = { 3.2, 3.2 }, height = 2.5,
    plaster = "#dcc8a0",
    openings = { west = { { x = 0, width = 0.8, height = japan.LINTEL } } },
    -- Its doorway shows the main room and, through the floor's hatch, the basement, but not the loft.
    seen = { from = { -7.5, -3.5, -2.5 }, to = { 1.6, 2.7, 2.5 } } })

-- The loft under the roof, above the ceiling. Nothing up here casts a shadow, which would fall into the room.
local planks = interior.patterns.planks("#8a5c36")
local function boards(size, at, rot)
    return shape.plane { size = size, at = at, rot = rot, picture = planks.picture, tile = planks.tile, shadow = false }
end
local function beam(from, to, radius)
    return shape.cylinder { from = from, to = to, radius = radius, color = palette.timber, shadow = false,
        detail = 0.6 }
end
the.loft = the.house:add(group { at = { 0, the.HEIGHT + 0.06, 0 }, shadow = false,
    both(function(side) return {
        shape.plane { size = { 4.5, 2.8 }, at = { 0, 1.4, side * 2.25 }, rot = { 0, 90 - side * 90, 0 }, shadow = false,
            picture = japan.art.plaster("#7d6a58").picture, tile = 0.9 },
        boards({ 4.5, 3.6 }, { side * 1.125, 1.4, 0 }, { -39, side * 90, 0 }),
        times(5, function(i) return beam({ side * 2.2, 0, i * 0.9 - 2.3 }, { 0, 2.72, i * 0.9 - 2.3 }, 0.06) end),
    } end),
    beam({ -1.1, 1.55, 2.2 }, { 1.1, 1.55, 2.2 }, 0.08),
    japan.bale { at = { 1.25, 0, -1.5 }, rot = { 0, 70, 0 } }, japan.bale { at = { 1.5, 0, -1.0 } },
    node { name = "LoftLight", at = { 0, 1.2, 0.8 }, C.PointLight { color = "#ffd79a", strength = 0.5, range = 2.5 } },
    node { name = "BasementLight", at = { 0, the.BASEMENT_Y - the.HEIGHT - 0.06 + 2.0, 0 },
        C.PointLight { color = "#ffd79a", strength = 0.6, range = 3.5 } } })

-- A drawer in a wall or a piece of furniture, `at` in the space of `on`, facing as it does, and pulled out by `pull`
-- metres. It runs in a rail of its own, which takes its turn.
function the.drawer(name, on, at, size, pull, event_no)
    local drawer = parts.drawer { name = name, size = size, color = japan.palette.cedar }
    room:add(node { name = name .. "Rail", at = on:point(at), rot = { 0, vec(on:rotation()).y, 0 }, drawer })
    return drawer, room:drawer(drawer, { move = { 0, 0, -pull }, open_once = event_no })
end

-- The four lanterns that hang before the way out, each bearing a shape.
local riddles = require "riddles"
the.lanterns, the.lantern_bodies = {}, {}
local HUNG_AT = { -0.35, 1.0, -1.0, 0.35 }
for i, lantern in ipairs(riddles.lanterns) do
    local tint = lock.symbol.color(lantern.color)
    local l = the.house:add(japan.lantern { name = "Chochin" .. i, at = { HUNG_AT[i], the.HEIGHT, 1.2 },
        cord = 0.35, radius = 0.17, color = tostring(tint) })
    l:add(shape.decal { picture = lock.symbol.picture(lantern.shape, "#2a2226"), size = 0.19, wrap = 0.17,
        at = { 0, -0.58, 0 } })
    the.lanterns[i] = l

    the.lantern_bodies[i] = region { on = the.house, at = { HUNG_AT[i], the.HEIGHT - 0.58, 1.2 }, size = { 0.34,
        0.44, 0.34 } }
end
