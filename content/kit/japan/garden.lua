-- What stands in a Japanese garden.
local options = require "kit.options"
local palette = require "kit.japan.palette"
local maker, times, corners = options.maker, options.times, options.corners

local garden = {}

-- 1.25 m tall. `chamber` is a place on the floor of its light box.
garden.stone_lantern = maker({}, function()
    local chamber = group { at = { 0, 0.7, 0 } }
    local function tier(profile) return shape.lathe { sides = 6, profile = profile } end
    return { chamber, group { color = palette.stone,
        tier { { 0.28, 0 }, { 0.28, 0.08 }, { 0.16, 0.14 } },
        shape.cylinder { radius = 0.09, height = 0.46, on = { 0, 0.12, 0 } },
        tier { { 0.1, 0.55 }, { 0.27, 0.64 }, { 0.27, 0.7 } },
        corners(0.24, 0.22, function(x, z) return shape.box { size = { 0.05, 0.25, 0.05 }, on = { x, 0.7, z } } end),
        shape.box { size = { 0.24, 0.25, 0.02 }, on = { 0, 0.7, 0.1 }, color = "#4a4a4c" },
        tier { { 0.3, 0.94 }, { 0.37, 0.99 }, { 0.18, 1.05 }, { 0.06, 1.14 } },
        shape.lathe { smooth = true, profile = { { 0.03, 1.13 }, { 0.065, 1.18 }, { 0, 1.27 } } } } },
            { chamber = chamber }
end)

garden.bamboo_fence = maker({ width = 4, height = 1.5 }, function(o)
    local count = math.floor(o.width / 0.09)
    return { times(count, function(i)
            return shape.cylinder { radius = 0.047, height = o.height + i * 5 % 3 * 0.02, sides = 6,
                on = { (i - 0.5) * 0.09 - o.width / 2, 0, 0 }, bevel = 0,
                color = color(palette.bamboo):darker(i * 7 % 4 * 0.05) }
        end),
        times(3, function(i)
            local y = o.height * (i * 0.32 - 0.12)
            return shape.cylinder { from = { -o.width / 2, y, -0.06 }, to = { o.width / 2, y, -0.06 }, radius = 0.028,
                color = "#7d6a34" }
        end) }
end)

-- A bent trunk with flat pads of foliage, 2 m tall: a pine, or in other colours a maple. Scale it down for a bonsai.
garden.tree = maker({ color = palette.pine }, function(o)
    local pads = { { 0.1, 1.9, 0, 0.9 }, { -0.55, 1.45, 0, 0.8 }, { 0.6, 1.2, -0.1, 0.85 } }
    return { group { color = palette.timber, detail = 0.6,
        shape.tube { radius = { 0.12, 0.08, 0.04 },
            path = { { 0, 0, 0 }, { 0.14, 0.6, 0 }, { -0.1, 1.2, 0 }, { 0.1, 1.85, 0 } } },
        times(#pads, function(i)
            local x, y, z, size = table.unpack(pads[i])
            return { shape.tube { radius = 0.035, path = { { 0, y - 0.35, 0 }, { x * 0.6, y - 0.2, z }, { x, y, z } } },
                times(4, function(j)
                    local offset = j == 4 and vec(0, 0.1, 0) or vec(size * 0.26, 0, 0):turned { 0, j * 120 + i * 30, 0 }
                    return shape.ellipsoid { size = { size * 0.62, size * 0.3, size * 0.62 },
                        at = vec(x, y, z) + offset, color = color(o.color):lighter(j * 0.035) }
                end) }
        end) } }
end)

-- A clipped bush or, in grey, a boulder.
garden.mound = maker({ size = 0.6, color = "#5c944c" }, function(o)
    return { times(3, function(i)
        local size = o.size * (1.15 - i * 0.2)
        return shape.ellipsoid { size = { size, size * 0.8, size }, color = color(o.color):lighter(i * 0.04),
            detail = 0.6, at = { ({ 0, 0.4, -0.38 })[i] * o.size, size * 0.22, -0.1 * i * o.size } }
    end) }
end)

-- Five lobes round the origin, the middle one up, 1 across. `lobes` are points well inside each, from left to right.
local LOBES = { { -100, 0.44 }, { -50, 0.54 }, { 0, 0.6 }, { 50, 0.54 }, { 100, 0.44 } }
garden.maple = { outline = { { -0.015, -0.32 }, { -0.02, -0.13 } }, lobes = {} }
for i, lobe in ipairs(LOBES) do
    local function point(turn, reach)
        return { reach * math.sin(math.rad(lobe[1] + turn)), reach * math.cos(math.rad(lobe[1] + turn)) }
    end
    for _, corner in ipairs { point(-25, 0.24), point(-16, lobe[2] * 0.7), point(0, lobe[2]),
        point(16, lobe[2] * 0.7) } do
        table.insert(garden.maple.outline, corner)
    end
    garden.maple.lobes[i] = point(0, lobe[2] * 0.6)
end
table.move({ { 0.197, -0.138 }, { 0.02, -0.13 }, { 0.015, -0.32 } }, 1, 3, #garden.maple.outline + 1,
    garden.maple.outline)

-- It stands upright, about the point where its lobes meet.
garden.maple_leaf = maker({ size = 0.12, color = "#d8483e" }, function(o)
    return { shape.extrude { outline = garden.maple.outline, depth = 0.004 / o.size, bevel = 0, scale = o.size,
        color = o.color } }
end)

return garden
