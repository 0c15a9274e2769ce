-- Vectors, which are also plain lists of three numbers.
local matrix = require "kit.base.matrix"

local AXES = { x = 1, y = 2, z = 3 }
local methods = {}
local Vec = { kind = "vec" }

local function new(x, y, z)
    return setmetatable({ x, y, z }, Vec)
end

local function vec(x, y, z)
    if type(x) == "table" then
        x, y, z = x[1], x[2], x[3]
    end
    if type(x) ~= "number" or type(y) ~= "number" or type(z or 0) ~= "number" then
        fail("a vector is two or three numbers, not (%s, %s, %s)", tostring(x), tostring(y), tostring(z))
    end
    return new(x, y, z or 0)
end

-- One number stands for all three.
local function spread(value)
    return type(value) == "number" and new(value, value, value) or vec(value)
end

local function each_axis(combine)
    return function(a, b)
        a, b = spread(a), spread(b)
        return new(combine(a[1], b[1]), combine(a[2], b[2]), combine(a[3], b[3]))
    end
end

Vec.__add = each_axis(function(a, b) return a + b end)
Vec.__sub = each_axis(function(a, b) return a - b end)
Vec.__mul = each_axis(function(a, b) return a * b end)
Vec.__div = each_axis(function(a, b) return a / b end)

function Vec.__unm(v)
    return v * -1
end

function Vec.__eq(a, b)
    return a[1] == b[1] and a[2] == b[2] and a[3] == b[3]
end

function Vec.__tostring(v)
    return ("(%g, %g, %g)"):format(v[1], v[2], v[3])
end

function Vec.__index(v, key)
    return AXES[key] and v[AXES[key]] or methods[key]
end

function Vec.__newindex(v, key, value)
    v[AXES[check_name(key, AXES, "axis")]] = value
end

function methods.dot(a, b)
    return a[1] * b[1] + a[2] * b[2] + a[3] * (b[3] or 0)
end

function methods.cross(a, b)
    b = vec(b)
    return new(a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1])
end

function methods.length(v)
    return math.sqrt(v:dot(v))
end

function methods.unit(v)
    return v / v:length()
end

function methods.lerp(a, b, t)
    return a + (b - a) * t
end

function methods.turned(v, euler)
    return vec(matrix.point(matrix.turn(vec(euler)), v))
end

return { AXES = AXES, spread = spread, globals = { vec = vec } }
