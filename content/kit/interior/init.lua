-- The shell of a room, and what is set in its walls.
--
--   local shell = room:add(interior.shell { from = { -3, -3 }, to = { 3, 3 }, height = 3,
--       paper = interior.patterns.stripes("#ead9bd", "#dfc7a2"), wainscot = "#7fa893",
--       openings = { north = { { x = 1, width = 1, height = 2.1 } } } })
--   shell.north:add(interior.door { at = { 1, 0, 0 } })
--
-- `north` is the wall at +z, `east` the one at +x. In a wall's own space its foot's middle is the origin, x runs to the
-- right as seen from inside, and the room lies toward -z: whatever faces the front can be added to it as it is.
local options = require "kit.options"
local palette = require "kit.palette"
local maker, both, times = options.maker, options.both, options.times

local interior = { patterns = require "kit.interior.patterns" }

local THICKNESS = 0.14

-- The stretches of a wall, between two heights, that no opening cuts.
local function stretches(length, openings, low, high)
    local list, from = {}, -length / 2
    for _, hole in ipairs(openings) do
        local bottom = hole.y or 0
        if bottom < high and bottom + hole.height > low then
            list[#list + 1] = { from, hole.x - hole.width / 2 }
            from = hole.x + hole.width / 2
        end
    end
    list[#list + 1] = { from, length / 2 }
    return list
end

-- The paper of one rectangle of a wall. The pattern runs on from piece to piece.
local function paper(pattern, left, right, bottom, top)
    return right > left and top > bottom and shape.plane { picture = pattern.picture, tile = pattern.tile,
        size = { right - left, top - bottom }, at = { (left + right) / 2, (bottom + top) / 2, 0 },
        offset = { left, bottom } }
end

local function moulding(length, openings, low, high, depth, tint)
    local strips = {}
    for i, span in ipairs(stretches(length, openings, low, high)) do
        strips[i] = shape.box { size = { span[2] - span[1], high - low, depth * 2 }, bevel = math.min(depth, 0.012),
            at = { (span[1] + span[2]) / 2, (low + high) / 2, 0 }, color = tint }
    end
    return strips
end

local function wainscot(o, length, openings)
    local top, parts = o.wainscot_height, {}
    local cuts = { 0, top }
    for _, hole in ipairs(openings) do
        cuts[#cuts + 1] = math.min(hole.y or 0, top)
        cuts[#cuts + 1] = math.min((hole.y or 0) + hole.height, top)
    end
    table.sort(cuts)
    for i = 2, #cuts do
        for _, span in ipairs(cuts[i] > cuts[i - 1] and stretches(length, openings, cuts[i - 1], cuts[i]) or {}) do
            parts[#parts + 1] = shape.box { size = { span[2] - span[1], cuts[i] - cuts[i - 1], 0.02 }, bevel = 0,
                at = { (span[1] + span[2]) / 2, (cuts[i] + cuts[i - 1]) / 2, 0 }, color = o.wainscot }
        end
    end
    for _, span in ipairs(stretches(length, openings, 0, top)) do
        local count = math.floor((span[2] - span[1]) / 0.6 + 0.4)
        local width = (span[2] - span[1] - 0.1) / math.max(count, 1)
        parts[#parts + 1] = times(count, function(i)
            return shape.box { size = { width - 0.11, top - 0.34, 0.04 }, bevel = 0.01, detail = 0.4,
                at = { span[1] + 0.05 + (i - 0.5) * width, top / 2 + 0.05, 0 }, color = color(o.wainscot):lighter(0.1) }
        end)
    end
    return { parts, moulding(length, openings, top - 0.03, top + 0.03, 0.028, o.trim) }
end

local function wall(o, name, length, at, turn)
    local openings, parts, from = o.openings[name] or {}, {}, -length / 2
    table.sort(openings, function(a, b) return a.x < b.x end)
    for _, hole in ipairs(openings) do
        local left, right, bottom = hole.x - hole.width / 2, hole.x + hole.width / 2, hole.y or 0
        parts[#parts + 1] = { paper(o.paper, from, left, 0, o.height), paper(o.paper, left, right, 0, bottom),
            paper(o.paper, left, right, bottom + hole.height, o.height) }
        from = right
    end
    return group { at = at, rot = { 0, turn, 0 },
        group { shadow = false, parts, paper(o.paper, from, length / 2, 0, o.height),
            o.wainscot and wainscot(o, length, openings), moulding(length, openings, 0, 0.13, 0.026, o.trim),
            moulding(length, {}, o.height - 0.12, o.height, 0.04, o.trim) } }
end

-- `from` and `to` are the floor's corners in x and z. An opening is { x, y, width, height }, y its lower edge.
-- From within a shell with a ceiling, nothing outside it is drawn, so long as it has no opening or `seen` gives the
-- box, { from = { x, y, z }, to = { x, y, z } }, that holds all that its openings show. `closed` says so in place of
-- the ceiling, where the caller covers the shell itself.
interior.shell = maker({ name = "Shell", from = { -3, -3 }, to = { 3, 3 }, height = 3, openings = {},
    paper = interior.patterns.stripes("#eadcc3", "#dfc9a6"), floor = interior.patterns.planks("#d6a05e"),
    ceiling = "#f6eedf", ceiling_glow = 0.55, trim = "#f8f2e6", wainscot = false, wainscot_height = 0.95, seen = false,
    closed = false },
    function(o)
    local width, depth = o.to[1] - o.from[1], o.to[2] - o.from[2]
    local x, z = (o.from[1] + o.to[1]) / 2, (o.from[2] + o.to[2]) / 2
    local walls = { north = wall(o, "north", width, { x, 0, o.to[2] }, 0),
        east = wall(o, "east", depth, { o.to[1], 0, z }, 90),
        south = wall(o, "south", width, { x, 0, o.from[2] }, 180),
        west = wall(o, "west", depth, { o.from[1], 0, z }, 270) }
    local enclosure = { center = { x, o.height / 2, z }, size = { width, o.height, depth } }
    if o.seen then
        enclosure.seenCenter, enclosure.seenSize = {}, {}
        for axis, inside in ipairs { { o.from[1], o.to[1] }, { 0, o.height }, { o.from[2], o.to[2] } } do
            local low, high = math.min(inside[1], o.seen.from[axis]), math.max(inside[2], o.seen.to[axis])
            enclosure.seenCenter[axis], enclosure.seenSize[axis] = (low + high) / 2, high - low
        end
    end
    local closed = o.closed or o.ceiling and (o.seen or next(o.openings) == nil)
    return { walls.north, walls.east, walls.south, walls.west,
        closed and node { name = "Enclosure", C.Enclosure(enclosure) },
        shape.plane { size = { width + 2 * THICKNESS, depth + 2 * THICKNESS }, at = { x, 0, z }, rot = { 90, 0, 0 },
            picture = o.floor.picture, tile = o.floor.tile, gloss = 0.2, shadow = false },
        o.ceiling and shape.plane { size = { width, depth }, at = { x, o.height, z }, rot = { -90, 0, 0 },
            color = o.ceiling, glow = o.ceiling_glow, shadow = false } }, walls
end)

-- The inside of an opening: a cupboard in the wall, or a mouse's hole. `at` is the middle of its lower edge.
interior.niche = maker({ size = { 0.5, 0.5, 0.35 }, color = "#c9a97e" }, function(o)
    local w, h, d = table.unpack(o.size)
    return { group { color = o.color, shadow = false, glow = 0.12,
        shape.plane { size = { w, h }, at = { 0, h / 2, d } },
        shape.plane { size = { w, d }, at = { 0, 0.002, d / 2 }, rot = { 90, 0, 0 } },
        shape.plane { size = { w, d }, at = { 0, h, d / 2 }, rot = { -90, 0, 0 } },
        both(function(side)
            return shape.plane { size = { d, h }, at = { side * w / 2, h / 2, d / 2 }, rot = { 0, side * 90, 0 } }
        end) } }
end)

-- A view of sky and hills, to stand behind a door or in a window.
function interior.landscape(sky, ground)
    local hill = color(ground or "#8cc878")
    local function cloud(x, y, size)
        return svg.path { fill = "#fff", opacity = 0.92, transform = ("translate(%d %d) scale(%g)"):format(x, y, size),
            d = "M-20 6a8 8 0 0 1 3-15a12 12 0 0 1 22-4a9 9 0 0 1 14 6a7 7 0 0 1 0 13z" }
    end
    local function tree(x, y)
        return svg.rect { x = x - 1.5, y = y, width = 3, height = 16, fill = palette.walnut }
            .. svg.circle { cx = x, cy = y - 3, r = 11, fill = tostring(hill:darker(0.28)) }
    end
    return svg { size = { 200, 200 },
        svg.linearGradient { id = "sky", x2 = 0, y2 = 1, svg.stop { offset = 0, stop_color = sky or "#7fc0f0" },
            svg.stop { offset = 0.75, stop_color = tostring(color(sky or "#7fc0f0"):lighter(0.75)) } },
        svg.rect { width = 200, height = 200, fill = "url(#sky)" }, cloud(55, 45, 1.1), cloud(150, 78, 0.8),
        svg.path { d = "M0 140Q50 108 110 138T200 128V200H0z", fill = tostring(hill:lighter(0.3)) },
        svg.path { d = "M0 165Q70 170 120 150T200 158V200H0z", fill = tostring(hill) }, tree(140, 138), tree(42, 152) }
end

-- A panelled door in its casing, for an opening of that width and height. `leaf` is a node at the hinge; `opened` is
-- the
-- turn that swings it away from the room, toward the picture `beyond`.
interior.door = maker({ width = 1, height = 2.1, color = palette.teal, trim = "#f8f2e6", hinge = "left",
    leaf_name = "Door", beyond = interior.landscape() }, function(o)
    local w, h, side = o.width, o.height, o.hinge == "left" and 1 or -1
    local handle = group { at = { side * (w / 2 - 0.11), h * 0.47, -0.025 }, material = palette.brass,
        shape.extrude { outline = outline.rect(0.085, 0.25, 0.04), depth = 0.014, at = { 0, -0.04, 0 } },
        shape.lathe { rot = { -90, 0, 0 }, at = { 0, 0.02, 0 }, smooth = true,
            profile = { { 0.016, 0 }, { 0.014, 0.03 }, { 0.038, 0.055 }, { 0.028, 0.08 }, { 0, 0.086 } } } }
    local keyhole = handle:add(group { at = { 0, -0.09, -0.008 }, color = palette.ink, gloss = 0,
        shape.extrude { outline = outline.circle(0.013), depth = 0.002 },
        shape.extrude { outline = { { 0, 0.01 }, { 0.012, -0.035 }, { -0.012, -0.035 } }, depth = 0.002 } })
    local leaf = node { name = o.leaf_name, at = { -side * w / 2, 0, 0.04 }, group { at = { side * w / 2, 0, 0 },
        shape.box { size = { w, h, 0.05 }, on = { 0, 0, 0 }, color = o.color, gloss = 0.25 }, handle,
        both(function(x) return both(function(y)
            return shape.box { size = { w * 0.26, h * (0.34 + y * 0.06), 0.075 }, bevel = 0.018, gloss = 0.25,
                at = { x * w * 0.17, h * (0.455 + y * 0.235), 0 }, color = color(o.color):lighter(0.12) }
        end) end) } }
    return { leaf, group { color = o.trim,
            both(function(x) return shape.box { size = { 0.1, h, 0.2 }, on = { x * (w / 2 + 0.04), 0, 0.05 } } end),
            shape.box { size = { w + 0.26, 0.12, 0.22 }, on = { 0, h - 0.01, 0.05 } } },
        o.beyond and group { shadow = false, glow = 0.9,
            shape.plane { size = { w * 4.5, h * 2 }, at = { 0, h * 0.8, w + 0.6 }, picture = o.beyond },
            shape.plane { size = { w * 4.5, w + 0.5 }, at = { 0, -0.005, w / 2 + 0.38 }, rot = { 90, 0, 0 },
                color = "#efe3c2" } },
    }, { leaf = leaf, handle = handle, keyhole = keyhole, opened = { 0, -side * 95, 0 } }
end)

local function curtain(width, height, side, tint)
    local folds = times(4, function(i)
        local x, tied = side * (i - 2.5) * width / 4, side * (width * 0.28 + (i - 2.5) * width / 9)
        return shape.tube { radius = { width / 7, width / 9, width / 7.5 }, detail = 0.6, caps = "flat",
            color = color(tint):darker(i % 2 * 0.08),
            path = { { x, 0, 0 }, { x + side * 0.01, -height * 0.3, 0 }, { tied, -height * 0.65, 0 },
                { (x + tied * 2) / 3, -height, 0 } } }
    end)
    return { folds, shape.torus { radius = width * 0.28, thickness = 0.03, scale = { 1, 1, 0.6 },
        at = { side * width * 0.28, -height * 0.65, 0 }, material = palette.brass } }
end

-- A window that lies on the wall and needs no opening. `at` is its middle.
interior.window = maker({ width = 1.2, height = 1.2, panes = { 2, 2 }, trim = "#f8f2e6", curtains = false,
    view = interior.landscape() }, function(o)
    local w, h = o.width, o.height
    local sill = shape.box { size = { w + 0.24, 0.05, 0.3 }, at = { 0, -h / 2 - 0.04, 0 } }
    return { shape.plane { size = { w, h }, at = { 0, 0, -0.034 }, picture = o.view, glow = 0.85, shadow = false },
        group { color = o.trim, sill,
            shape.extrude { outline = outline.rect(w + 0.14, h + 0.14, 0.01), holes = { outline.rect(w, h, 0.01) },
                depth = 0.14, bevel = 0.012 },
            times(o.panes[1] - 1, function(i)
                return shape.box { size = { 0.035, h, 0.11 }, at = { w * (i / o.panes[1] - 0.5), 0, 0 } }
            end),
            times(o.panes[2] - 1, function(i)
                return shape.box { size = { w, 0.035, 0.105 }, at = { 0, h * (i / o.panes[2] - 0.5), 0 } }
            end) },
        o.curtains and group { at = { 0, h / 2 + 0.15, -0.15 },
            shape.cylinder { from = { -w / 2 - 0.3, 0, 0 }, to = { w / 2 + 0.3, 0, 0 }, radius = 0.016,
                color = palette.walnut },
            both(function(side) return {
                shape.sphere { radius = 0.035, at = { side * (w / 2 + 0.32), 0, 0 }, material = palette.brass },
                group { at = { side * (w / 2 + 0.06), 0.03, -0.03 }, curtain(0.34, h + 0.4, side, o.curtains) },
            } end) } }, { sill = sill }
end)

return interior
