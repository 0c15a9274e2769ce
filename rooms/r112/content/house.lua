-- A sushi restaurant of 7.8 by 5.2 m. The player stands on the open floor in the south and turns about:
--
--   100 north   the long counter: the fish tank with its paper door, the cash register and the sushi case; the
--               customers come in behind it through the doorway in the east wall
--   200 west    the mouse's little sushi cart with its menu tags, and the lucky cat on its stand of drawers
--   300 south   the sliding exit door, two small tables with the plates of a meal, the tea shelf and a locker
--   400 east    the shelf of little lucky cats, the lantern over the sample sushi, the price board and the curtain
local _ENV = require "kit.room.words"

-- The code's numbers are for a restaurant whose unit is 30 cm, turned to face the other way, with its floor at
-- 0.92: the controller is set so, and what is modelled in metres stands in the room through `space`.
the.UNIT = 0.3
the.space = fixed.space { unit = the.UNIT, turn = 180, at = { -0.8, -0.92 * the.UNIT, 0 } }
function the.code(at) return room.root:to_local(vec(at)) end
-- What is modelled in the room's own metres and axes.
the.house = room:add(group { at = the.code { 0, 0, 0 }, scale = 1 / the.UNIT, rot = { 0, -180, 0 } })
-- A node in the code's space, standing at a point of the room, turned by `yaw`, and modelled in metres.
function the.standing(name, at, yaw, ...)
    local stand = the.space.stand(name, at, yaw)
    stand:add(group { ... })
    return stand
end

the.WEST, the.EAST, the.SOUTH, the.NORTH, the.HEIGHT = -4.4, 3.4, -2.4, 2.8, 2.7
the.COUNTER_TOP, the.COUNTER_FRONT, the.COUNTER_BACK = 0.5, 0.95, 1.95

-- Warm plaster over dark timber, and a floor of grey stone slabs.
local plaster = svg { size = { 128, 128 }, [[
  <rect width="128" height="128" fill="#f1e4c8"/>
  <g fill="#ead9b8"><circle cx="20" cy="30" r="3"/><circle cx="90" cy="70" r="2"/>
  <circle cx="60" cy="110" r="3"/></g>]] }
local slabs = svg { size = { 128, 128 }, [[
  <rect width="128" height="128" fill="#8c8278"/>
  <g fill="#9a9087"><rect x="2" y="2" width="60" height="60" rx="4"/><rect x="66" y="2" width="60" height="60" rx="4"/>
  <rect x="2" y="66" width="60" height="60" rx="4"/><rect x="66" y="66" width="60" height="60" rx="4"/></g>]] }
-- The east wall runs toward -z from its middle; the south wall toward -x from its middle.
local function east(z) return (the.SOUTH + the.NORTH) / 2 - z end
local function south(x) return (the.WEST + the.EAST) / 2 - x end
the.doorway = { z = 2.3, width = 0.8, height = 1.9 }
the.exit_at = { x = -1.3, width = 0.95, height = 2.0 }
the.wall = the.house:add(interior.shell { name = false, from = { the.WEST, the.SOUTH }, to = { the.EAST, the.NORTH },
    height = the.HEIGHT, paper = { picture = plaster, tile = 0.9 }, floor = { picture = slabs, tile = 0.9 },
    ceiling = "#e8d7b6", ceiling_glow = 0.45, trim = "#5b3a24", wainscot = "#6e4a30", wainscot_height = 0.8,
    openings = {
        east = { { x = east(the.doorway.z), y = 0, width = the.doorway.width, height = the.doorway.height } },
        south = { { x = south(the.exit_at.x), y = 0, width = the.exit_at.width, height = the.exit_at.height } },
    },
})
-- Beams under the ceiling, and a dark lintel over the counter.
the.house:add(group { color = "#5b3a24", shadow = false,
    times(4, function(i) return shape.box { size = { 7.8, 0.12, 0.14 }, at = { -0.5, the.HEIGHT - 0.06,
        -2.4 + i * 1.05 } }
    end),
    shape.box { size = { 3.6, 0.22, 0.16 }, at = { 1.55, 2.0, 2.0 } },
})
-- Beyond the customers' doorway: a lit street.
the.house:add(group { shadow = false,
    shape.plane { size = { 3, 3 }, at = { the.EAST + 1.2, 1.2, 2.3 }, rot = { 0, -90, 0 }, color = "#bfe0f0",
        glow = 1 },
    shape.box { size = { 2.4, 0.02, 1.6 }, on = { the.EAST + 1.1, 0, 2.3 }, color = "#a39a8e" },
})

-- Paper lanterns along the beams.
for i, x in ipairs { -3.2, -0.8, 1.6 } do
    the.house:add(group { at = { x, the.HEIGHT, -0.3 + (i % 2) * 0.6 }, japan.lantern { radius = 0.16, cord = 0.25 } })
end

room:light { sky = "#fff4e0", ground = "#d9bd94", ambient = 0.62, key = "#fff0d4", keyStrength = 0.72 }
room:music(require "music")
