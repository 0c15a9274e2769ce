-- The room itself, and its sliding panels.
local art = require "kit.japan.art"
local interior = require "kit.interior"
local options = require "kit.options"
local palette = require "kit.japan.palette"
local maker, both, times = options.maker, options.both, options.times

local house = {}

-- The height of doorways, and of the rail that runs round the room above them.
house.LINTEL = 1.85

local function timber(size, at)
    return shape.box { size = size, at = at, color = palette.timber, bevel = 0.008, detail = 0.5, shadow = false }
end

-- A post against a wall, in the wall's space.
house.post = maker({ height = 2.7 }, function(o) return { timber({ 0.11, o.height, 0.1 }, { 0, o.height / 2, 0 }) } end)

-- Boards on battens, with `at` in their middle. `hole` is { x, z, width, depth }.
house.ceiling = maker({ size = { 4.5, 4.5 }, hole = false }, function(o)
    local w, d, planks = o.size[1] / 2, o.size[2] / 2, interior.patterns.planks("#b98550")
    local hole = o.hole or { x = w, z = 0, width = 0, depth = 0 }
    local x1, x2 = hole.x - hole.width / 2, hole.x + hole.width / 2
    local z1, z2 = hole.z - hole.depth / 2, hole.z + hole.depth / 2
    local function boards(left, right, near, far)
        local function side(pitch, y, bottom)
            return shape.plane { size = { right - left, far - near }, at = { (left + right) / 2, y, (near + far) / 2 },
                rot = { pitch, 0, 0 }, picture = planks.picture, tile = planks.tile, offset = { left, bottom },
                glow = y == 0 and 0.3 or 0, shadow = false }
        end
        return right > left and { side(-90, 0, -far), side(90, 0.06, near) }
    end
    local battens = times(math.floor(d * 4), function(i)
        local z = i * 0.5 - d - 0.25
        local function batten(left, right) return timber({ right - left, 0.04, 0.04 },
            { (left + right) / 2, -0.02, z }) end
        return z > z1 and z < z2 and { batten(-w, x1), batten(x2, w) } or batten(-w, w)
    end)
    return { boards(-w, x1, -d, d), boards(x2, w, -d, d), boards(x1, x2, -d, z1), boards(x1, x2, z2, d), battens,
        o.hole and both(function(side) return {
            timber({ hole.width + 0.12, 0.12, 0.06 }, { hole.x, 0.02, hole.z + side * (hole.depth / 2 + 0.03) }),
            timber({ 0.06, 0.12, hole.depth }, { hole.x + side * (hole.width / 2 + 0.03), 0.02, hole.z }),
        } end) }
end)

-- kit.interior's shell round the origin, with tatami, plaster, corner posts, a rail, and a frame for each opening.
-- `hole` is the ceiling's; `seen`, as the interior's, is all that the openings and the hole show.
function house.shell(given)
    local o = options.read(given, { size = { 4.5, 4.5 }, height = 2.7, openings = {}, hole = false,
        plaster = palette.plaster, seen = false })
    local w, d = table.unpack(o.size)
    local shell = interior.shell { name = o.name, at = o.at, from = { -w / 2, -d / 2 }, to = { w / 2, d / 2 },
        height = o.height, seen = o.seen, closed = o.seen or not o.hole and next(o.openings) == nil,
        openings = o.openings, paper = art.plaster(o.plaster), floor = art.tatami(), trim = palette.timber,
        ceiling = false, house.ceiling { size = o.size, hole = o.hole, at = { 0, o.height, 0 } } }
    for name, length in pairs { north = w, east = d, south = w, west = d } do
        shell[name]:add(timber({ length, 0.1, 0.08 }, { 0, house.LINTEL + 0.05, 0 }),
            house.post { height = o.height, at = { length / 2 - 0.04, 0, -0.04 } })
        for _, hole in ipairs(o.openings[name] or {}) do
            shell[name]:add(timber({ hole.width, 0.05, 0.3 }, { hole.x, (hole.y or 0) - 0.015, 0.09 }),
                timber({ hole.width, 0.1, 0.26 }, { hole.x, (hole.y or 0) + hole.height + 0.049, 0.1 }),
                both(function(side)
                    local x = hole.x + side * (hole.width / 2 + 0.05)
                    return { house.post { height = o.height, at = { x, 0, -0.03 } },
                        timber({ 0.11, hole.height, 0.2 }, { x, (hole.y or 0) + hole.height / 2, 0.11 }) }
                end))
        end
    end
    return shell
end

local function panel_frame(w, h, width, tint)
    return shape.extrude { outline = outline.rect(w, h, 0.004),
        holes = { outline.rect(w - 2 * width, h - 2 * width, 0.002) },
        depth = 0.034, bevel = 0.004, at = { 0, h / 2, 0 }, color = tint, shadow = false }
end

-- Paper on a lattice, over a wooden `skirt`. It stands on y = 0.
house.shoji = maker({ width = 0.9, height = house.LINTEL, panes = { 3, 6 }, skirt = 0.3, color = palette.cedar },
    function(o)
        local w, h = o.width, o.height
        local function bar(size, x, y) return shape.box { size = size, at = { x, y, -0.004 }, bevel = 0 } end
        return { group { color = o.color, shadow = false, panel_frame(w, h, 0.04, o.color),
            shape.box { size = { w - 0.02, h - 0.02, 0.004 }, at = { 0, h / 2, 0.006 }, bevel = 0,
                color = palette.paper, glow = 0.55 },
            o.skirt > 0 and { bar({ w - 0.02, 0.04, 0.024 }, 0, o.skirt),
                shape.box { size = { w - 0.02, o.skirt, 0.014 }, on = { 0, 0, 0 }, bevel = 0,
                    color = color(o.color):lighter(0.15) } },
            times(o.panes[1] - 1, function(i)
                return bar({ 0.014, h - o.skirt, 0.016 }, w * (i / o.panes[1] - 0.5), (h + o.skirt) / 2)
            end),
            times(o.panes[2] - 1, function(i)
                return bar({ w - 0.02, 0.014, 0.014 }, 0, o.skirt + (h - o.skirt) * i / o.panes[2])
            end) } }
    end)

-- A papered panel in a lacquer frame. `pull` is the side of its finger pull: -1, 1 or false.
house.fusuma = maker({ width = 0.9, height = house.LINTEL, picture = false, color = "#f5ead0", pull = -1 }, function(o)
    local w, h = o.width, o.height
    return { group { shadow = false, panel_frame(w, h, 0.024, palette.lacquer.color),
        shape.box { size = { w - 0.02, h - 0.02, 0.016 }, at = { 0, h / 2, 0 }, bevel = 0, color = o.color },
        o.picture and shape.plane { size = { w - 0.04, h - 0.04 }, at = { 0, h / 2, -0.01 }, picture = o.picture },
        o.pull and group { at = { o.pull * (w / 2 - 0.09), h * 0.47, -0.012 }, rot = { 90, 0, 0 },
            shape.torus { radius = 0.034, thickness = 0.012, material = palette.gold },
            shape.cylinder { radius = 0.034, height = 0.003, bevel = 0, material = palette.iron } } } }
end)

return house
