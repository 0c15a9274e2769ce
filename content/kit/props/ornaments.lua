-- Pictures, clocks and books. What hangs on a wall has its middle at `at`, and its back at z = 0.
local options = require "kit.options"
local palette = require "kit.palette"
local maker, times = options.maker, options.times

local ornaments = {}

-- `size` is that of the picture; `canvas` is the picture's own shape.
ornaments.painting = maker({ size = { 0.7, 0.5 }, picture = false, color = palette.walnut, mat = 0.05 }, function(o)
    local w, h = o.size[1] + 2 * o.mat, o.size[2] + 2 * o.mat
    local canvas = shape.plane { size = o.size, at = { 0, 0, -0.023 }, picture = o.picture or nil }
    return { canvas, shape.box { size = { w, h, 0.02 }, at = { 0, 0, -0.01 }, bevel = 0, color = palette.paper },
        shape.extrude { outline = outline.rect(w + 0.1, h + 0.1, 0.008), holes = { outline.rect(w, h, 0.002) },
            depth = 0.045, bevel = 0.012, at = { 0, 0, -0.0225 }, color = o.color, gloss = 0.3 } }, { canvas = canvas }
end)

-- `hour` and `minute` are nodes that point to twelve, and turn about z: a negative angle is clockwise.
ornaments.wall_clock = maker({ radius = 0.22, color = palette.red, time = { 10, 10 }, numerals = true,
    hands = true }, function(o)
    local r = o.radius
    local function hand(name, length, width, z, turns)
        return node { name = name, at = { 0, 0, z }, rot = { 0, 0, -360 * turns },
            shape.extrude { depth = 0.004, bevel = 0, color = palette.ink,
                outline = { { 0, length }, { width, 0 }, { 0, -length * 0.2 }, { -width, 0 } } } }
    end
    local hour = hand("Hour", r * 0.48, r * 0.065, -0.046, (o.time[1] + o.time[2] / 60) / 12)
    local minute = hand("Minute", r * 0.72, r * 0.045, -0.052, o.time[2] / 60)
    return { o.hands and { hour, minute },
        shape.cylinder { radius = r, height = 0.04, at = { 0, 0, -0.02 }, rot = { 90, 0, 0 }, color = palette.paper },
        shape.torus { radius = r, thickness = r * 0.2, at = { 0, 0, -0.035 }, rot = { 90, 0, 0 }, color = o.color,
            gloss = 0.5 },
        shape.sphere { radius = r * 0.055, at = { 0, 0, -0.054 }, material = palette.brass },
        times(12, function(i)
            local at = vec(0, r * 0.73, -0.041):turned { 0, 0, -30 * i }
            return o.numerals and shape.text { text = tostring(i), height = r * 0.14, bold = true, at = at,
                color = palette.ink }
                or shape.box { size = { r * 0.04, r * 0.15, 0.002 }, bevel = 0, at = at, rot = { 0, 0, -30 * i },
                    color = palette.ink }
        end) }, { hour = hour, minute = minute }
end)

-- Upright, with its spine to the front. `size` is { thickness, height, depth }.
ornaments.book = maker({ size = { 0.05, 0.26, 0.19 }, color = palette.red }, function(o)
    local w, h, d = table.unpack(o.size)
    return { shape.box { size = { w - 0.01, h - 0.012, d - 0.012 }, at = { 0, h / 2, 0 }, bevel = 0,
        color = palette.cream },
        group { color = o.color, detail = 0.4,
            shape.box { size = { w, h, 0.02 }, on = { 0, 0, 0.01 - d / 2 }, bevel = 0.006 },
            options.both(function(side) return {
                shape.box { size = { 0.005, h, d - 0.01 }, on = { side * (w - 0.005) / 2, 0, 0.005 }, bevel = 0 },
                shape.plane { size = { w - 0.012, 0.008 }, at = { 0, h * (0.5 + side * 0.32), -d / 2 - 0.0006 },
                    color = palette.brass.color } } end) } }
end)

-- A row of books about `width` wide, each of its own size.
ornaments.books = maker({ width = 0.4, height = 0.28, seed = 1, colors = { palette.red, palette.blue, palette.yellow,
    palette.teal, palette.cream, palette.purple, palette.orange } }, function(o)
    local r, row, x = random(o.seed), {}, -o.width / 2
    while x < o.width / 2 - 0.04 do
        local thickness = r(0.038, 0.062)
        row[#row + 1] = ornaments.book { size = { thickness, o.height * r(0.75, 1), o.height * 0.68 },
            at = { x + thickness / 2, 0, r(0, 0.015) }, color = o.colors[(#row + o.seed * 3) % #o.colors + 1] }
        x = x + thickness + 0.002
    end
    return row
end)

return ornaments
