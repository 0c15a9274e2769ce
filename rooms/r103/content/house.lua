-- The room itself. Turning right from the door, its six views are: hearth, bedside, party, parlour, kitchen, window.
local _ENV = require "kit.room.words"
local art = require "art.decor"
local colors = require "colors"
local figures = require "models.figures"

-- The controller's own space, in which the ghosts fly: its unit is 30 cm, and it faces the other way.
the.space = fixed.space { at = { 0, 0.1, 0 }, turn = 180, unit = 0.3 }

local HEIGHT, WEST, SOUTH, EAST, NORTH = 3.5, -3.6, -4.05, 3.6, 1.55

the.door_opening = { x = -1.78, width = 0.9, height = 2.15 }
the.mirror_opening = { x = 1.52, y = 0.8, width = 0.56, height = 0.85 }

the.hall = the.space.stand("Hall", { 0, 0, 0 }):set { detail = 0.6 }
local shell = the.hall:add(interior.shell { from = { WEST, SOUTH }, to = { EAST, NORTH }, height = HEIGHT,
    paper = art.wallpaper, floor = interior.patterns.planks(colors.floor), wainscot = colors.wainscot,
    trim = colors.trim, ceiling = "#2d2c66", ceiling_glow = 0.6,
    openings = { north = { the.door_opening, the.mirror_opening } } })
-- What stands along a wall is a node of its own, so that a view draws only the walls that it sees.
for _, side in ipairs { "north", "east", "south", "west" } do
    the[side] = shell[side]:add(node { name = side, detail = 0.7 })
end

room:light { sky = "#c3c6ff", ground = "#a890b8", ambient = 0.56, key = "#ffe9d2", keyStrength = 0.68, vignette = 0.3 }

-- A pool of candlelight.
function the.glow(at, strength, range)
    return node { name = "Glow", at = at, C.PointLight { color = "#ffb866", strength = strength, range = range } }
end

local r = random(7)
the.hall:add(group { shadow = false,
    times(5, function(i)
        return shape.box { size = { EAST - WEST, 0.16, 0.14 }, at = { 0, HEIGHT - 0.08, SOUTH + i * 0.95 },
            color = colors.wainscot, glow = 0.35 }
    end),
    times(70, function()
        return shape.extrude { outline = outline.star(5, 0.06, 0.027), depth = 0, rot = { -90, r(0, 72), 0 },
            scale = r(0.6, 1.3), at = { r(WEST, EAST), HEIGHT - 0.005, r(SOUTH, NORTH) }, color = colors.gold,
                glow = 0.9 }
    end) })

-- Under the ceiling each wall has cobwebs in its corners, and a string of lights.
local BULBS = { "#ffb347", "#ffe9a0", "#ff9ec4", "#a8e8c0" }
for _, wall in ipairs { { the.north, 3.6, 6 }, { the.south, 3.6, 6 }, { the.east, 2.8, 5 }, { the.west, 2.8, 5 } } do
    local half, swags = wall[2], wall[3]
    local function on_string(swag, share)
        return vec((swag - 1 + share) / swags * 2 * half - half, 3.25 - share * (1 - share), -0.07)
    end
    wall[1]:add(group { shadow = false,
        both(function(side)
            return shape.decal { picture = art.cobweb, size = 0.8, at = { side * (half - 0.4), 2.98, -0.004 },
                rot = side > 0 and -90 or 0 }
        end),
        times(swags, function(swag) return {
            shape.tube { radius = 0.006, color = colors.ink, detail = 0.4,
                path = times(5, function(i) return on_string(swag, (i - 1) / 4) end) },
            times(4, function(i)
                return shape.ellipsoid { size = { 0.065, 0.085, 0.065 }, color = BULBS[i], glow = 1, detail = 0.35,
                    at = on_string(swag, (i - 0.5) / 4) - vec(0, 0.045, 0) }
            end) } end) })
end

the.north:add(figures.bat({ -2.1, 2.62, 0 }, 0.3, 14), figures.bat({ -1.7, 2.78, 0 }, 0.22, -10),
    figures.bat({ -1.36, 2.58, 0 }, 0.26, -18), figures.bat({ 2.5, 2.78, 0 }, 0.3, 12),
    figures.bat({ 2.9, 2.68, 0 }, 0.2, -14))
the.south:add(figures.bat({ -3.0, 2.45, 0 }, 0.28, 12), figures.bat({ -1.35, 2.62, 0 }, 0.24, -12),
    figures.bat({ 1.9, 2.66, 0 }, 0.3, 10), figures.bat({ 2.4, 2.45, 0 }, 0.22, -16))
the.east:add(interior.window { at = { 0.9, 1.9, 0 }, view = art.night, trim = colors.trim, curtains = "#b8477a" })

the.hall:add(furniture.rug { at = { -1.6, 0, -0.5 }, size = { 2.5, 2 },
    colors = { "#2f6f7a", colors.gold, "#3e8f94", "#3e8f94", "#2f6f7a", "#58a8a4" } })

room:music(require "music")
