-- A tatami room of 6 by 4.4 m. Turning right, the four views show:
--
--   100 north   the low cupboard with its padlock, the cupboard of nine buttons, the slider door and the way out
--   200 west    the charcoal grill, and the tiger and the rabbit pounding rice cakes
--   300 south   the window, with the kites beyond it, and the little chest of three buttons
--   400 east    the grandfather mouse asleep, the low table with the mikan, and the daruma otoshi
local _ENV = require "kit.room.words"

-- The code's numbers are for a room whose unit is 25 cm, with its zero 20 cm above the tatami: the controller is
-- set so, and the house inside it is modelled in metres.
the.UNIT, the.LIFT = 0.25, 0.2
the.space = fixed.space { unit = the.UNIT, at = { 0, the.LIFT, 0 } }
the.WEST, the.EAST, the.SOUTH, the.NORTH, the.HEIGHT = -4.4, 1.6, -2.2, 2.2, 2.6
the.WINDOW = { x = -1.44, y = 0.85, width = 1.1, height = 1.0 }
the.EXIT = { x = 0.15, width = 0.9, height = japan.LINTEL }

local centre = vec((the.WEST + the.EAST) / 2, 0, 0)
the.house = room:add(group { scale = 1 / the.UNIT, at = { 0, -the.LIFT / the.UNIT, 0 } })
local shell = the.house:add(group { at = centre, japan.shell { size = { the.EAST - the.WEST, the.NORTH - the.SOUTH },
    height = the.HEIGHT, openings = {
        -- Each wall's x runs along it as seen from inside the room.
        south = { { x = centre.x - the.WINDOW.x, y = the.WINDOW.y, width = the.WINDOW.width,
            height = the.WINDOW.height } },
        north = { { x = the.EXIT.x - centre.x, width = the.EXIT.width, height = the.EXIT.height } } } } })
the.shell = shell

-- A point of the house, in the controller's units, and a node there that measures in metres.
function the.code(at) return room.root:to_local(vec(at)) end
function the.stand(name, at, yaw, parent, ...)
    return (parent or room.mechanisms):add(node { name = name, at = the.code(at), rot = { 0, yaw or 0, 0 },
        scale = 1 / the.UNIT, ... })
end
-- A node of the code's own: one of its units is `unit` metres, and its point `anchor` lies at `at` in the room.
function the.rig(name, at, anchor, unit, yaw, parent)
    local scale = unit / the.UNIT
    local rig = (parent or room.mechanisms):add(node { name = name, scale = scale, rot = { 0, yaw or 0, 0 },
        at = the.code(at) - (vec(anchor) * scale):turned { 0, yaw or 0, 0 } })
    function rig.metres(parts) return group { scale = 1 / unit, parts } end
    return rig
end

-- Beyond the window: a winter garden under a clear sky.
the.house:add(group { shadow = false,
    shape.plane { size = { 30, 30 }, at = { -1.4, -0.01, -12 }, rot = { 90, 0, 0 }, color = "#cfe0c0" },
    shape.plane { size = { 40, 16 }, at = { -1.4, 6, -16 }, gradient = { "#eaf4ff", "#7fb6ea" }, glow = 1 },
    times(5, function(i)
        return japan.tree { at = { -6 + i * 2.2, 0, -9 - (i % 2) * 1.5 }, scale = 1.4 }
    end) })

room:light { sky = "#fff6e8", ground = "#e8d4b0", ambient = 0.62, key = "#fff1dc", keyStrength = 0.66,
    vignette = 0.22 }
room:music(require "music")
room.root:add(C.AudioSource {})
