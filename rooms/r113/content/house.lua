-- A sweet shop's back room of 4.7 by 3.35 m, where bees keep house. Turning right, the four views show:
--
--   100 south   the beehive, the table of cake tiles and the bee maze in the wall
--   200 west    the mouse at its counter with the cup, and the sweets wagon
--   300 north   the candy cupboard with its dials, the cotton candy machine and the cookie tin
--   400 east    the teddy bear and its honey pot, the honeycomb shelf, the hourglass stand and the cake cabinet
local _ENV = require "kit.room.words"

-- The code's numbers are for a room whose unit is 14 cm, with its zero 45 cm above the floor: the controller is set
-- so, and the house inside it is modelled in metres.
the.UNIT, the.LIFT = 0.14, 0.45
the.space = fixed.space { unit = the.UNIT, at = { 0, the.LIFT, 0 } }
the.house = room:add(group { scale = 1 / the.UNIT, at = { 0, -the.LIFT / the.UNIT, 0 } })
the.HEIGHT = 2.5
the.WEST, the.EAST, the.SOUTH, the.NORTH = -2.35, 2.35, -0.75, 2.6

-- A point of the house, in the code's units.
function the.code(at) return room.root:to_local(vec(at)) end
-- A node below `parent` (the controller, or one in its space) that stands at a point of the house, turned by `yaw`,
-- and is modelled in metres.
function the.stand(parent, name, at, yaw, ...)
    return parent:add(node { name = name, at = the.code(at), rot = { 0, yaw or 0, 0 }, scale = 1 / the.UNIT, ... })
end

-- The maze's doorway in the south wall, and what lies beyond it.
the.doorway = { x = 0.9, y = 0.42, width = 0.6, height = 0.98 }

local honeycomb_paper = svg { size = { 96, 84 }, [[
  <rect width="96" height="84" fill="#fbe7b4"/>
  <g fill="none" stroke="#f3d28a" stroke-width="3">
    <path d="M0 21L12 0H36L48 21L36 42H12Z"/><path d="M48 21L60 0H84L96 21L84 42H60Z"/>
    <path d="M24 63L36 42H60L72 63L60 84H36Z"/><path d="M-24 63L-12 42H12L24 63L12 84H-12Z"/>
    <path d="M72 63L84 42H108L120 63L108 84H84Z"/></g>]] }
the.wall = the.house:add(interior.shell { name = false, from = { the.WEST, the.SOUTH }, to = { the.EAST, the.NORTH },
    height = the.HEIGHT, paper = { picture = honeycomb_paper, tile = 0.32 }, floor = interior.patterns.checks(
        "#f4d7dd", "#fdf3f4"), ceiling = "#fff8ea", ceiling_glow = 0.5, trim = "#ffffff", wainscot = "#e9a8b8",
    openings = { south = { { x = -the.doorway.x, y = the.doorway.y, width = the.doorway.width,
        height = the.doorway.height } } } })

room:light { sky = "#fff4e6", ground = "#f0c8b8", ambient = 0.62, key = "#fff1dc", keyStrength = 0.66, vignette = 0.25 }
room:music(require "music")

-- A few sweets hang under the ceiling, which sway at a tap, and a rug lies in the middle of the floor.
the.house:add(group { shadow = false,
    furniture.rug { at = { 0, 0, 0.9 }, size = { 1.6, 1.0 }, colors = { "#f2b233", "#fff6df", "#e9a8b8" } } })
the.sweets = times(5, function(i)
    local x = -1.8 + i * 0.6
    return the.house:add(node { name = "HangingSweet" .. i, at = { x, the.HEIGHT, 0.9 }, shadow = false,
        shape.cylinder { radius = 0.004, from = { 0, 0, 0 }, to = { 0, 2.36 - the.HEIGHT, 0 }, color = "#b08a60" },
        shape.sphere { radius = 0.06, at = { 0, 2.32 - the.HEIGHT, 0 }, color = ({ "#f08aa8", "#9fd4a0", "#f7e2a0",
            "#8ac8f0", "#f2b233" })[i], glow = 0.3 } })
end)

-- A unit of the room's own on a screen: its component in a node that hears the screen's arrival, with its tap areas,
-- each { thing, operation, name, leads = where the code takes the player }, and any other nodes of the screen's own.
function the.unit(component, areas, others)
    return { build = function(_, screen)
        local unit = node { name = "UnitShikake", tag = "UnitShikake", component }
        for _, area in ipairs(areas) do
            unit:add(screen:area(area[1], { name = area[3], tap = area[2], pad = area.pad }))
            if area.leads then
                screen:exit(area[3], area.leads)
            end
        end
        for _, other in ipairs(others or {}) do
            unit:add(other)
        end
        return unit
    end }
end

-- The controller's own clips: a puff of smoke, and an hourglass turning over with its sand starting to run.
room.root:add(C.AudioSource {})
room:bind {
    m_SmokeSound = sound { sound.whoosh { length = 0.7, gain = 0.7 }, sound.noise { at = 0.05, length = 0.6,
        lowpass = 1800, gain = 0.4 } },
    m_SunaDokeiSound = sound { sound.clank { pitch = 520, length = 0.15, gain = 0.4 }, sound.rustle { at = 0.5,
        length = 1.5, gain = 0.5 } },
}
