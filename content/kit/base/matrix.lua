-- Poses as 12 numbers: where the x, y and z axes point, and then where the origin lies.
local matrix = {}

matrix.IDENTITY = { 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0 }

-- Scales, turns about z, x and y, and moves.
function matrix.pose(at, rot, scale)
    local x, y, z = math.rad(rot[1]), math.rad(rot[2]), math.rad(rot[3])
    local sx, cx, sy, cy, sz, cz = math.sin(x), math.cos(x), math.sin(y), math.cos(y), math.sin(z), math.cos(z)
    local a, b, c = scale[1], scale[2], scale[3]
    return {
        (cy * cz + sy * sx * sz) * a, cx * sz * a, (cy * sx * sz - sy * cz) * a,
        (sy * sx * cz - cy * sz) * b, cx * cz * b, (sy * sz + cy * sx * cz) * b,
        sy * cx * c, -sx * c, cy * cx * c,
        at[1], at[2], at[3],
    }
end

function matrix.turn(rot)
    return matrix.pose({ 0, 0, 0 }, rot, { 1, 1, 1 })
end

function matrix.move(at)
    return matrix.pose(at, { 0, 0, 0 }, { 1, 1, 1 })
end

function matrix.times(a, b)
    if a == matrix.IDENTITY then
        return b
    end
    local product = {}
    for column = 0, 9, 3 do
        local x, y, z, w = b[column + 1], b[column + 2], b[column + 3], column == 9 and 1 or 0
        for row = 1, 3 do
            product[column + row] = a[row] * x + a[row + 3] * y + a[row + 6] * z + a[row + 9] * w
        end
    end
    return product
end

function matrix.point(m, p)
    local x, y, z = p[1], p[2], p[3]
    return { m[1] * x + m[4] * y + m[7] * z + m[10], m[2] * x + m[5] * y + m[8] * z + m[11],
        m[3] * x + m[6] * y + m[9] * z + m[12] }
end

local function axes(m)
    return vec(m[1], m[2], m[3]), vec(m[4], m[5], m[6]), vec(m[7], m[8], m[9])
end

-- The point that `m` takes to `p`.
function matrix.point_before(m, p)
    local x, y, z = axes(m)
    local offset = vec(p) - vec(m[10], m[11], m[12])
    return vec(offset:dot(y:cross(z)), offset:dot(z:cross(x)), offset:dot(x:cross(y))) / x:dot(y:cross(z))
end

-- Position, Euler angles and scale. A mirror image comes back as a negative scale in x.
function matrix.split(m)
    local x, y, z = axes(m)
    local scale = vec(x:length() * (x:dot(y:cross(z)) < 0 and -1 or 1), y:length(), z:length())
    x, y, z = x / scale.x, y / scale.y, z / scale.z
    local level = math.sqrt(z.x ^ 2 + z.z ^ 2)
    local rot = level > 1e-6 and vec(math.atan(-z.y, level), math.atan(z.x, z.z), math.atan(x.y, y.y))
        or vec(math.atan(-z.y, level), math.atan(-x.z, x.x), 0)
    return vec(m[10], m[11], m[12]), rot * math.deg(1), scale
end

return matrix
