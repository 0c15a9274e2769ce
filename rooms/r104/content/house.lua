-- A room of 4.5 by 4.5 m. North: the way out. East: the alcove. South: the daruma and the window. West: the garden.
local _ENV = require "kit.room.words"
local both = require("kit.options").both

the.HEIGHT = 2.7
the.HATCH = { x = -1.05, z = 1.65, width = 0.8, depth = 0.8 }
the.EXIT = { x = 0.55, width = 1.8, height = japan.LINTEL }
the.WINDOW = { x = 0.78, y = 0.85, width = 1.2, height = 0.95 }

-- Where the kunai lands in the code's space, and where that is on the attic's target in the house's.
the.KUNAI_LANDED, the.KUNAI_AT = vec(0.32, 8.948, 1.69), vec(0.4, 3.8, 2.08)
the.house = room:add(japan.shell { at = the.KUNAI_LANDED - the.KUNAI_AT, height = the.HEIGHT, hole = the.HATCH,
    openings = { north = { the.EXIT }, south = { the.WINDOW },
        west = { { x = 0, width = 1.8, height = japan.LINTEL } } } })
room:music(require "music")

-- Two paper lanterns hang before each wall but the north one, and swing when tapped.
the.lanterns = {}
for n, wall in ipairs { the.house.east, the.house.south, the.house.west } do
    the.lanterns[wall] = both(function(side)
        return wall:add(japan.lantern { name = ("Chochin%d%s"):format(n, side < 0 and "L" or "R"),
            at = { side * 1.12, the.HEIGHT, -0.35 }, cord = 0.2, color = wall == the.house.south and "#ffe9b8" or nil })
    end)
end
the.house.north:add(japan.plaque { at = { the.EXIT.x, 2.26, -0.05 }, rot = { -6, 0, 0 }, text = "忍者屋敷",
    size = { 1.35, 0.44 } })

-- The shoji to the garden. The code's x runs from right to left here.
local shoji = fixed.rig { name = "Shoji", on = the.house.west, at = { 0, 0, 0.06 }, anchor = { 8.585, 0, 0 },
    unit = 0.484, turn = 180 }
-- Each panel has a dark pull at the edge where they meet, and a gap of daylight between them, so that they read as
-- doors that slide and not as a wall.
local function pull(side)
    return group { at = { side * 0.405, 0.92, -0.02 },
        shape.extrude { outline = outline.rect(0.06, 0.17, 0.025), depth = 0.012, color = japan.palette.lacquer.color },
        shape.extrude { outline = outline.rect(0.032, 0.13, 0.014), depth = 0.014, bevel = 0, color = "#1b1410" } }
end
local function panel(name, x, side)
    return shoji:add(node { name = name, at = { x, 0, 0 }, shoji.metres { japan.shoji {}, pull(side) } })
end
the.shoji = { panel("ShojiL", 9.515, 1), panel("ShojiR", 7.6, -1) }
the.shoji_open = { [the.shoji[1]] = { at = { 11.17, 0, 0 } }, [the.shoji[2]] = { at = { 6, 0, 0 } } }

room:bind { m_ShojiLObj = room:slide_row(the.shoji[1], the.shoji_open),
    m_ShojiRObj = room:slide_row(the.shoji[2], the.shoji_open) }
