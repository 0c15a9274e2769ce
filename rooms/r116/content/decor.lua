-- What is only there to be looked at, a corner at a time.
local _ENV = require "kit.room.words"

local PINE, LIGHT = "#3f7a55", "#ffe2a0"

-- A pine garland that sags between two points, hung with warm lights all of one colour.
local function garland(from, to, sag, lights)
    local path, parts = {}, {}
    for i = 0, 8 do
        local t = i / 8
        path[#path + 1] = { from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t - sag * 4 * t * (1 - t),
            from[3] + (to[3] - from[3]) * t }
    end
    parts[1] = shape.tube { radius = 0.035, color = PINE, path = path }
    for i = 1, lights do
        local t = (i - 0.5) / lights
        parts[#parts + 1] = shape.sphere { radius = 0.022, color = LIGHT, glow = 1, at = {
            from[1] + (to[1] - from[1]) * t, from[2] + (to[2] - from[2]) * t - sag * 4 * t * (1 - t) - 0.04,
            from[3] + (to[3] - from[3]) * t } }
    end
    return group { shadow = false, table.unpack(parts) }
end
-- A pine wreath with a red bow, hung flat on a wall; `yaw` turns it to face the room.
local function wreath(at, yaw, radius)
    return group { at = at, rot = { 0, yaw, 0 }, shadow = false,
        shape.torus { radius = radius, thickness = radius * 0.34, rot = { 90, 0, 0 }, color = PINE },
        shape.sphere { radius = radius * 0.16, at = { 0, -radius, -radius * 0.2 }, color = "#d9423a" },
        shape.cone { radius = radius * 0.2, height = radius * 0.5, at = { -radius * 0.2, -radius * 1.25,
            -radius * 0.2 }, rot = { 0, 0, -20 }, color = "#d9423a" },
        shape.cone { radius = radius * 0.2, height = radius * 0.5, at = { radius * 0.2, -radius * 1.25,
            -radius * 0.2 }, rot = { 0, 0, 20 }, color = "#d9423a" } }
end

-- The hall: a rug under the donut table, an armchair by the fire, plants, a clock and a bookcase.
room:add(node { name = "HallEast", shadow = false,
    furniture.rug { at = { 8.3, 0, 0.2 }, size = { 2.4, 1.8 }, colors = { "#c8534b", "#fbf1dc", "#e08a68" } },
    group { at = { 8.6, 0, -1.6 }, rot = { 0, -60, 0 }, furniture.sofa { width = 1.1, seats = 1, color = "#7d9cc0" } },
    props.floor_lamp { at = { 10.1, 0, -1.55 } },
    props.plant { at = { 10.2, 0, 2.05 }, height = 1.2 },
    props.candle { at = { 10.3, 1.64, -0.9 } }, props.candle { at = { 10.3, 1.64, 0.62 } },
    -- Along the front of the mantel, and over the pictures.
    garland({ 10.04, 1.62, -1.3 }, { 10.04, 1.62, 1.05 }, 0.12, 9),
    garland({ 10.66, 2.75, -1.5 }, { 10.66, 2.75, 1.5 }, 0.14, 11) })
-- The clock and the wreath over the gifts answer a tap, so they are nodes of their own.
the.hall_clock = node { name = "HallClock", at = { 4.67, 2.3, 4.98 }, props.wall_clock { radius = 0.2 } }
the.hall_wreath = node { name = "HallWreath", at = { 6.05, 1.55, 4.95 }, wreath({ 0, 0, 0 }, 0, 0.2) }
room:add(node { name = "HallSouth", shadow = false,
    furniture.rug { at = { 4.67, 0, 3.2 }, size = { 2.8, 2.0 }, colors = { "#5f8fbf", "#fbf1dc", "#9cc4e8" } },
    props.plant { at = { 2.0, 0, 4.55 }, height = 1.1, seed = 3 },
    props.plant { at = { 7.6, 0, 4.55 }, height = 0.9, seed = 5 },
    the.hall_clock,
    garland({ 1.6, 2.75, 4.96 }, { 4.2, 2.75, 4.96 }, 0.18, 9),
    garland({ 5.15, 2.75, 4.96 }, { 7.8, 2.75, 4.96 }, 0.18, 9),
    the.hall_wreath,
    props.floor_lamp { at = { 7.25, 0, 4.6 } } })
room:add(node { name = "HallWest", shadow = false,
    group { at = { -10.28, 0, -2.9 }, rot = { 0, -90, 0 }, furniture.bookcase { size = { 0.8, 1.6, 0.34 } } },
    props.plant { at = { -9.95, 0, 4.4 }, height = 1.0, seed = 7 },
    furniture.rug { at = { -8.0, 0, 0.4 }, size = { 2.0, 1.4 }, colors = { "#e9a8b8", "#fbf1dc", "#f4c8d0" } },
    garland({ -10.46, 2.7, -2.6 }, { -10.46, 2.7, 1.7 }, 0.2, 13),
    wreath({ -10.36, 1.7, 2.7 }, -90, 0.16),
    props.floor_lamp { at = { -10.1, 0, -1.95 } } })
-- The cottage and its back room.
room:add(node { name = "CottageDecor", shadow = false,
    furniture.rug { at = { -24.2, 0, 0.0 }, size = { 2.4, 1.6 }, colors = { "#d9805f", "#fbf1dc", "#f2b233" } },
    props.pendant { at = { -24.2, 2.6, -1.6 }, drop = 0.6 },
    props.plant { at = { -21.2, 0, 2.2 }, height = 0.9, seed = 9 } })
room:add(node { name = "BackRoomDecor", shadow = false,
    furniture.rug { at = { -39.5, 0, -1.2 }, size = { 2.6, 1.8 }, colors = { "#9d86c4", "#fbf6ff", "#c9a0e8" } },
    props.plant { at = { -43.5, 0, 2.3 }, height = 1.1, seed = 11 },
    props.plant { at = { -35.9, 0, -4.1 }, height = 1.0, seed = 13 } })
