-- A log cabin of 5.4 by 4 m. Turning right, the four views show:
--
--   100 south   the fireplace with its fence, the firewood and the clock; the stove in the corner
--   200 west    the kitchen: the cook mouse at the stove, the sink under the window, the vegetable bin
--   300 north   the way out, the hat on its peg with the garland, the dresser and the bookshelf
--   400 east    the dining table, the jigsaw photo and the wall lights, the pantry
local _ENV = require "kit.room.words"

-- The code's own numbers are for a cabin three times as large: one of its units is 33 cm. So the controller is
-- scaled down, and the house inside it up: `room:add` takes the code's units, the house and the cameras metres.
the.UNIT = 0.33
local space = fixed.space { unit = the.UNIT }
the.space = space
the.house = room:add(group { scale = 1 / space.unit })
the.HEIGHT = 2.4

-- A point of the house, in the code's units.
function the.code(at) return vec(at) / the.UNIT end
-- A node below `parent` (the controller, or one in its space) that stands at a point of the house, turned by `yaw`,
-- and is modelled in metres.
function the.stand(parent, name, at, yaw, ...)
    return parent:add(node { name = name, at = the.code(at), rot = { 0, yaw or 0, 0 }, scale = 1 / the.UNIT, ... })
end

-- A box open at the front, standing on y = 0, its front at z = -depth / 2: a cupboard or cubby to put things in.
function the.open_front(size, tint)
    local w, h, d = table.unpack(size)
    return group { color = tint,
        shape.box { size = { w, h, 0.02 }, on = { 0, 0, d / 2 - 0.01 } },
        shape.box { size = { w, 0.02, d }, on = { 0, 0, 0 } }, shape.box { size = { w, 0.02, d }, on = { 0, h - 0.02,
            0 } },
        both(function(side) return shape.box { size = { 0.02, h, d }, on = { side * (w / 2 - 0.01), 0, 0 } } end) }
end

the.opening = {
    exit = { x = 1.95, width = 0.95, height = 2.02 },
    window = { x = 0.9, y = 1.55, width = 0.86, height = 0.66 },
}

-- Logs laid one on another, with dark seams and the round of each log.
local logs = svg { size = { 128, 128 }, [[
  <rect width="128" height="128" fill="#b77a45"/>
  <g fill="#c88b52"><rect y="3" width="128" height="12"/><rect y="35" width="128" height="12"/>
  <rect y="67" width="128" height="12"/><rect y="99" width="128" height="12"/></g>
  <g fill="#8e5a30"><rect y="26" width="128" height="6"/><rect y="58" width="128" height="6"/>
  <rect y="90" width="128" height="6"/><rect y="122" width="128" height="6"/></g>
  <g fill="#5e3a1f"><rect y="30" width="128" height="3"/><rect y="62" width="128" height="3"/>
  <rect y="94" width="128" height="3"/><rect y="126" width="128" height="2"/></g>
  <path d="M20 12q14 -3 30 0M80 44q14 -3 26 0M10 76q18 -3 34 0M70 108q16 -3 30 0" stroke="#a86c3a"
    stroke-width="2" fill="none"/>]] }
the.wall = the.house:add(interior.shell { name = false, from = { -2.7, -2.0 }, to = { 2.7, 2.0 }, height = the.HEIGHT,
    paper = { picture = logs, tile = 0.72 }, floor = interior.patterns.planks("#c98f55"), ceiling = "#e8c69a",
    ceiling_glow = 0.45, trim = "#7a4a26",
    openings = { north = { the.opening.exit } },
})

-- Beams across the ceiling, and posts in the corners.
the.house:add(group { color = "#7a4a26", shadow = false,
    times(4, function(i)
        return shape.box { size = { 5.4, 0.14, 0.16 }, at = { 0, the.HEIGHT - 0.07, -1.5 + (i - 1) }, bevel = 0.02 }
    end),
    both(function(x) return both(function(z)
        return shape.cylinder { radius = 0.09, height = the.HEIGHT, on = { x * 2.64, 0, z * 1.94 } }
    end) end),
})

-- A braided rug in the middle of the floor.
the.house:add(furniture.rug { size = { 2.0, 1.4 }, at = { 0.2, 0, 0.2 },
    colors = { "#a8432f", "#e9c98f", "#5d7c4c" } })

room:light { sky = "#ffe6c4", ground = "#8a5b3c", ambient = 0.62, key = "#ffe2b0", keyStrength = 0.5 }
room:music(require "music")
