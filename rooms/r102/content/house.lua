-- The room itself. It stands where the robot's fixed effects fall on his counter, a metre above its floor.
local _ENV = require "kit.room.words"
local colors = require "colors"
local decor = require "art.decor"

local WEST, EAST, HALF_DEPTH, HEIGHT = -2.4, 3.85, 2.5, 3.15

the.cafe = room:add(group { at = { 6.4, 0.5, 2 } })
the.doorway = { x = 1.15, width = 0.9, height = 2.1 }

the.cafe:add(interior.shell { from = { WEST, -HALF_DEPTH }, to = { EAST, HALF_DEPTH }, height = HEIGHT,
    paper = decor.wallpaper, wainscot = colors.bottle, trim = colors.cream, ceiling = "#ffefd0", ceiling_glow = 0.75,
    floor = interior.patterns.checks("#f0dfc0", "#c0795a", 0.36),
    openings = { south = { { x = the.doorway.x + (WEST + EAST) / 2, width = the.doorway.width,
        height = the.doorway.height } } } })

-- Each wall's own space, with its origin in the middle of the guests' part of the room.
local function side(name, at, turn)
    return the.cafe:add(node { name = name, at = at, rot = { 0, turn, 0 }, detail = 0.7 })
end
the.north = side("WindowSide", { 0, 0, HALF_DEPTH }, 0)
the.east = side("CounterSide", { EAST, 0, 0 }, 90)
the.south = side("DoorSide", { 0, 0, -HALF_DEPTH }, 180)
the.west = side("PantrySide", { WEST, 0, 0 }, 270)

-- Pennants that hang in a curve along a wall.
local PENNANTS = { colors.cherry, colors.cream, colors.mint, "#f6c443" }
local function bunting(width, top)
    local function along(share) return vec((share - 0.5) * width, top - 0.64 * share * (1 - share), -0.06) end
    return group { shadow = false,
        shape.tube { radius = 0.005, color = colors.walnut,
            path = times(5, function(i) return along((i - 1) / 4) end) },
        times(9, function(i)
            return shape.extrude { outline = { { -0.075, 0 }, { 0.075, 0 }, { 0, -0.18 } }, depth = 0.004, bevel = 0,
                at = along(i / 10), rot = { 0, 0, (i - 5) * 4 }, color = PENNANTS[i % #PENNANTS + 1] }
        end) }
end
for _, wall in ipairs { the.south, the.west } do
    wall:add(both(function(x) return group { at = { x * 0.98, 0, 0 }, bunting(1.96, 2.92) } end))
end

the.cafe:add(node { name = "Beams", shadow = false,
    times(5, function(i)
        return shape.box { size = { 0.14, 0.12, 2 * HALF_DEPTH }, at = { i * 1.24 - 3.1, HEIGHT - 0.06, 0 },
            color = "#a8703f", glow = 0.15 }
    end) })
the.north:add(both(function(x)
    return props.pendant { at = { x * 0.62, HEIGHT - 0.12, -1.25 }, drop = 0.32, color = colors.cherry }
end))

room:light { sky = "#fff4e6", ground = "#ecc9a8", ambient = 0.6 }
room:music(require "music")
