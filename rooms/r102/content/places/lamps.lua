-- The low table in the middle of the room, with four lamps in the shape of cups that turn on their saucers.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local ware = require "models.ware"

local HEIGHT, SAUCER = 0.46, 0.145

the.cafe:add(node { name = "Rug",
    furniture.rug { size = { 1.5, 1.5 }, colors = { colors.bottle, colors.cream, "#4f8f80" } } })
the.lamp_table = the.cafe:add(furniture.round_table { name = "LampTable", radius = 0.41, height = HEIGHT,
    color = colors.walnut })

local function lamp(tint)
    return group { shadow = false,
        group { rot = { 0, 90, 0 }, scale = 0.72, glow = 0.25,
            ware.cup { color = tint, band = tint, saucer = false, full = false },
            shape.torus { radius = 0.031, thickness = 0.024, at = { 0.098, 0.068, 0 }, rot = { 90, 0, 0 },
                color = tint } },
        shape.sphere { radius = 0.04, at = { 0, 0.068, 0 }, color = "#fff0b8", glow = 1 } }
end

local solved = room:add(node { name = "SolvedLamps", active = false })
the.lamps, the.saucers = {}, {}
for i, tint in ipairs(codes.lamps.colors) do
    local saucer = the.lamp_table:add(group { at = { i % 2 == 1 and -0.16 or 0.16, HEIGHT, i < 3 and 0.16 or -0.16 },
        shape.cylinder { radius = SAUCER, height = 0.014, on = { 0, 0, 0 }, color = "#fffaf0", gloss = 0.3 },
        shape.extrude { outline = outline.star(5, 0.028, 0.013), depth = 0.004, at = { 0, 0.015, -0.116 }, bevel = 0,
            rot = { 90, 0, 0 }, color = "#e8961a" },
        times(7, function(dot)
            return shape.sphere { radius = 0.009, at = vec(0, 0.013, -0.12):turned { 0, dot * 45, 0 }, detail = 0.5,
                color = colors.walnut }
        end) })
    the.saucers[i] = saucer
    local at = saucer:point { 0, 0.01, 0 }
    the.lamps[i] = room:add(node { name = "r102_cup_light" .. i, at = at, lamp(tint) })
    solved:add(group { at = at, rot = { 0, codes.lamps.turns[i] * 45, 0 }, lamp(tint) })
end
-- The dials are not saved, so a player who comes back is shown lamps that stand as they were left.
the.lamp_table:add(C.SolvedLook { m_EventNo = event.lamps_set, m_UnsolvedObj = the.lamps, m_SolvedObj = solved,
    m_OnlyAtStart = true })

-- Setting the lamps is the robot's signal to hand out the card key.
local lamps = lock.dials { parts = the.lamps, areas = the.saucers, answer = codes.lamps.turns, positions = 8,
    needs = event.card_scratched, uses_up = item.scratched_card, sets = event.lamps_set, next = 270,
    fields = { Type = "y", m_KaitenKakudo = { 0, 45, 90, 135, 180, 225, 270, 315 } } }
room:screen(300, { view = facing(the.saucers, { pitch = 68, margin = 0.08, fov = 50, safe = PHOTO_AREA }),
    back = 100,
    history = true, once = { [event.lamps_set] = 301 }, lamps })
room:screen(301, { view = 300, back = 100, history = true })
