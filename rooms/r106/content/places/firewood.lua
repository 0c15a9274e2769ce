-- The firewood rack east of the fireplace, four of its logs with a dial on the end; the sampler of four fish over
-- it; and the ceiling fan, on whose blade the first jigsaw piece lies until the dials start it.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"
local south = the.wall.south

the.rack = south:add(group { at = { -2.2, 0, -0.3 } })
the.rack:add(group { color = "#5b3820",
    both(function(s) return shape.box { size = { 0.04, 0.7, 0.5 }, on = { s * 0.3, 0, 0 } } end),
    shape.box { size = { 0.64, 0.04, 0.5 }, on = { 0, 0.04, 0 } } })
-- Logs stacked in three rows; the front ends of four carry the dials.
-- Read as the sampler is: the top row from the left, then the lower one.
local LOGS = { { -0.15, 0.4 }, { 0.15, 0.4 }, { -0.15, 0.14 }, { 0.15, 0.14 } }
for i, at in ipairs { { 0, 0.27 }, { -0.22, 0.27 }, { 0.22, 0.27 }, { 0, 0.53 }, { -0.22, 0.53 }, { 0.22, 0.53 } } do
    the.rack:add(shape.cylinder { from = { at[1], at[2], 0.22 }, to = { at[1], at[2], -0.2 }, radius = 0.1,
        color = i % 2 == 0 and "#7a4a26" or "#8a5630" })
end
for _, at in ipairs(LOGS) do
    the.rack:add(shape.cylinder { from = { at[1], at[2], 0.22 }, to = { at[1], at[2], -0.22 }, radius = 0.12,
        color = "#7a4a26" },
        shape.cylinder { at = { at[1], at[2], -0.222 }, rot = { 90, 0, 0 }, radius = 0.115, height = 0.004,
            color = "#e2b98a", bevel = 0 })
end

-- The dials, in the code's space: "ShikakeDial", facing the room, its pointers turning about their own z.
local dials = the.stand(room.mechanisms, "ShikakeDial", { 2.2, 0, -2.0 + 0.3 + 0.226 }, 180)
the.dials = times(4, function(i)
    local at = LOGS[i]
    return dials:add(node { name = "r106_dial" .. i, at = { at[1], at[2], 0 },
        shape.cylinder { radius = 0.03, height = 0.02, rot = { 90, 0, 0 }, color = "#3b2a1e" },
        shape.extrude { outline = { { 0, 0.1 }, { -0.035, 0.01 }, { 0, -0.02 }, { 0.035, 0.01 } }, depth = 0.012,
            at = { 0, 0, -0.012 }, color = lock.symbol.color(riddles.fish_colors[i]), gloss = 0.3 } })
end)
local dial_lock = lock.dials { parts = the.dials, positions = 4, answer = riddles.fish, sets = event.firewood_solved,
    next = 116 }

-- The sampler, framed over the rack.
the.sampler = south:add(props.painting { name = "Sampler", picture = clues.sampler, size = { 0.64, 0.24 }, mat = 0.02,
    at = { -2.2, 1.15, 0 }, color = "#7a4a26" })

room:screen(112, { view = facing(the.sampler, { margin = 0.1, safe = PHOTO_AREA }), back = 100, glide = true })
room:screen(115, { view = facing(the.dials, { pitch = 10, fov = 50, margin = 0.15 }), back = 100, dial_lock })

-- The fan: four blades under a hub on a rod, in the code's space for its turning part.
local HUB = vec(1.021, 2.13, 0.447)
local fan = room.mechanisms:add(node { name = "ShikakeFan" })
local blades = the.stand(fan, "Fan", HUB, 0,
    shape.cylinder { radius = 0.06, height = 0.08, on = { 0, -0.02, 0 }, color = "#6e4325" },
    times(4, function(i)
        return group { rot = { 0, i * 90, 0 }, shape.box { size = { 0.5, 0.012, 0.1 }, at = { 0.3, 0, 0 },
            color = "#b77a45", bevel = 0.004 } }
    end))
the.house:add(shape.cylinder { radius = 0.012, height = the.HEIGHT - HUB.y, on = { HUB.x, HUB.y, HUB.z },
    color = "#3b2a1e" })
fan:add(C.R106ShikakeFan { m_FanObj = blades })
the.fan = blades

-- The first piece: on the blade at first, and on the floor once the fan has thrown it.
the.piece1 = room:add(node { name = "Jigsaw1", at = { 3.958, 6.5292, 1.073 }, rot = { 90, 0, -5.788 }, scale = 1.5,
    group { scale = 1 / the.UNIT, room:copy(item.jigsaw1, {}) } })
room:bind { m_GetItemJigsaw1Obj = the.piece1 }
local dropped = { [the.piece1] = { at = { 4.36, 0.026, -1.05 }, rot = { -90, 0, -5.788 }, scale = 3 } }

-- The dials start the fan, which throws the piece to the floor.
room:screen(116, { view = camera { at = { -0.6, 1.4, 1.7 }, look = { 1.2, 1.1, 0.05 }, fov = 62 }, cinema = true,
    sees = event.fan_started, on_arrive = "StartFanAndDropJigsaw", leads = 117 })
-- The piece as it lies on the floor, seen from the room's middle, where the glide from the fan's view ends.
room:screen(117, { view = camera { at = { 1.0, 0.85, 0.2 }, look = { 1.44, 0.01, -0.35 }, fov = 46 }, back = 100,
    pose = dropped, spot.take(the.piece1, item.jigsaw1, { sets = event.jigsaw1_taken, pose = dropped, pad = 30 }) })
the.piece1_dropped = dropped
