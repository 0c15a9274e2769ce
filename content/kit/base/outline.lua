-- Flat outlines. One is a list of points, or a list of such lists where it has holes or several pieces.
local errors = require "kit.base.errors"
local native = require "native"

local outline = {}

-- Points as the C++ takes them. `round` is the radius of every corner that does not give its own.
local function knots(points, round)
    if type(points) ~= "table" then
        fail("a list of points is needed, not a %s", type(points))
    end
    local list = {}
    for i, point in ipairs(points) do
        local at = vec(check_options(point, "sharp round", "point"))
        list[i] = { at[1], at[2], at[3], point.sharp and -1 or point.round or round or 0 }
    end
    return list
end

local function curves(given)
    if type(given) == "string" then
        return native.parse_path(given)
    elseif type(given) ~= "table" or type(given[1]) ~= "table" then
        fail("an outline is a list of points or an SVG path")
    end
    return type(given[1][1]) == "table" and given or { given }
end

local function map_curves(given, change)
    local changed = {}
    for i, curve in ipairs(curves(given)) do
        changed[i] = change(curve)
    end
    return #changed == 1 and changed[1] or changed
end

local function map_points(given, change)
    return map_curves(given, function(curve)
        local changed = {}
        for i, point in ipairs(curve) do
            local at = change(vec(point))
            changed[i] = { at[1], at[2], sharp = point.sharp, round = point.round }
        end
        return changed
    end)
end

-- Clockwise from the top; `place(angle, i)` gives x and y.
local function around(count, place)
    local points = {}
    for i = 1, count do
        points[i] = { place(2 * math.pi * (i - 1) / count, i) }
    end
    return points
end

local function fitted(given, width)
    local low, high = vec(math.huge, math.huge), vec(-math.huge, -math.huge)
    map_points(given, function(at)
        low = vec(math.min(low.x, at.x), math.min(low.y, at.y))
        high = vec(math.max(high.x, at.x), math.max(high.y, at.y))
        return at
    end)
    local scale = width and width / (high.x - low.x) or 1
    return map_points(given, function(at) return (at - (low + high) / 2) * scale end)
end

function outline.ellipse(width, height)
    local sides = 4 * math.min(18, math.ceil(3 + 15 * math.sqrt(math.max(width, height) / 2)))
    return around(sides, function(angle) return width / 2 * math.sin(angle), height / 2 * math.cos(angle) end)
end

-- Keeps the corners that the points were made from as `corners`, so that a closer view can round them more finely.
local function made_from(points, corners, radius)
    points.corners = {}
    for i, corner in ipairs(corners) do
        points.corners[i] = { corner[1], corner[2], sharp = corner.sharp, round = corner.round or radius }
    end
    return points
end

function outline.circle(r)
    return made_from(outline.ellipse(2 * r, 2 * r), { { -r, r }, { r, r }, { r, -r }, { -r, -r } }, r)
end

function outline.polygon(sides, radius)
    return around(sides, function(angle) return radius * math.sin(angle), radius * math.cos(angle) end)
end

function outline.star(points, radius, inner)
    return around(2 * points, function(angle, i)
        local reach = i % 2 == 1 and radius or inner or radius / 2
        return reach * math.sin(angle), reach * math.cos(angle)
    end)
end

function outline.rounded(given, radius)
    return map_curves(given, function(curve)
        return made_from(native.round_corners(knots(curve, radius)), curve, radius)
    end)
end

function outline.rect(width, height, radius)
    local x, y = width / 2, height / 2
    return outline.rounded({ { -x, y }, { x, y }, { x, -y }, { -x, -y } }, radius)
end

function outline.arch(width, height)
    local x, y = width / 2, height / 2
    return outline.rounded { { -x, y, round = x }, { x, y, round = x }, { x, -y }, { -x, -y } }
end

function outline.path(data, width)
    return fitted(curves(data), width)
end

function outline.heart(width)
    return outline.path("M50 90C22 70 0 52 0 28A26 26 0 0 1 50 17A26 26 0 0 1 100 28C100 52 78 70 50 90z", width)
end

function outline.moved(given, x, y, turn)
    return map_points(given, function(at) return at:turned { 0, 0, turn or 0 } + { x, y } end)
end

return { knots = knots, curves = curves, globals = { outline = errors.strict(outline, "outline") } }
