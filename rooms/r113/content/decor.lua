-- What is only there to be looked at: bunting under the ceiling, shelves of sweet jars, a flower and a sign.
local _ENV = require "kit.room.words"

local art = the.art
local FLAGS = { "#f08aa8", "#f2c933", "#9fd4a0", "#8ac8f0", "#c8a0e0" }

-- A string of little flags along a wall, as seen from the room, `length` metres long.
local function bunting(length)
    local count = math.floor(length / 0.18)
    return group { shadow = false,
        shape.cylinder { radius = 0.004, from = { -length / 2, 0, 0 }, to = { length / 2, 0, 0 }, color = "#fff6df" },
        times(count, function(i)
            local x = -length / 2 + (i - 0.5) * length / count
            return shape.extrude { outline = { { -0.05, 0 }, { 0.05, 0 }, { 0, -0.09 } }, depth = 0.003,
                at = { x, 0, -0.004 }, color = FLAGS[i % #FLAGS + 1] }
        end) }
end
for _, wall in ipairs { { "north", 4.5 }, { "south", 4.5 }, { "east", 3.2 }, { "west", 3.2 } } do
    the.wall[wall[1]]:add(group { at = { 0, 2.18, -0.03 }, bunting(wall[2]) })
end

-- A jar of sweets on a shelf.
local function jar(x, tint, seed)
    local r = random(seed)
    return group { at = { x, 0.02, -0.1 }, detail = 0.4,
        props.jar { radius = 0.05, height = 0.14, color = "#eaf3f7", lid = tint },
        times(4, function()
            return shape.sphere { radius = 0.014, at = { r(-0.025, 0.025), r(0.02, 0.09), r(-0.025, 0.025) },
                color = FLAGS[math.floor(r(1, #FLAGS + 0.99))] }
        end) }
end
local function jar_shelf(width, seed)
    local count = math.floor(width / 0.16)
    return group { furniture.wall_shelf { width = width, depth = 0.2, color = "#c48f55" },
        times(count, function(i)
            return jar(-width / 2 + (i - 0.5) * width / count, FLAGS[(i + seed) % #FLAGS + 1], seed + i)
        end) }
end
-- Above the hive and the cake tiles, above the counter, and beside the candy cupboard. A tap makes the jars clink.
the.jars = {
    south = the.wall.south:add(node { name = "JarsSouth", at = { 1.2, 1.55, 0 }, jar_shelf(0.8, 1) }),
    west = the.wall.west:add(node { name = "JarsWest", at = { 0.85, 1.5, 0 }, jar_shelf(0.6, 3) }),
    north = the.wall.north:add(node { name = "JarsNorth", at = { 1.7, 1.6, 0 }, jar_shelf(0.6, 5) }),
}

-- A pot of flowers by the hive, and a sign of a bee over the maze's doorway.
the.house:add(group { at = { -2.05, 0, -0.5 }, detail = 0.5,
    props.plant { height = 0.7, color = "#7fc050", pot = "#e9a8b8" } })
the.bee_sign = the.wall.south:add(node { name = "BeeSign", at = { -0.9, 1.78, -0.01 }, shape.decal { size = 0.34,
    picture = svg { size = { 200, 120 },
    svg.rect { width = 200, height = 120, rx = 20, fill = art.HONEY },
    svg.rect { x = 8, y = 8, width = 184, height = 104, rx = 14, fill = "#fff6df" },
    svg.ellipse { cx = 100, cy = 64, rx = 40, ry = 28, fill = art.HONEY, stroke = art.INK, stroke_width = 5 },
    svg.path { d = "M88 38V90M104 38V90", stroke = art.INK, stroke_width = 8 },
    svg.ellipse { cx = 84, cy = 30, rx = 20, ry = 12, fill = "#dff0f6", stroke = art.INK, stroke_width = 3 },
    svg.ellipse { cx = 116, cy = 30, rx = 20, ry = 12, fill = "#dff0f6", stroke = art.INK, stroke_width = 3 },
    svg.circle { cx = 146, cy = 64, r = 12, fill = art.INK } } } })
