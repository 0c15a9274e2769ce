-- The high bed, under which the second ghost is shut, and the garland over it.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"

local WOOD, WIDTH, LENGTH, FOOT = "#4f7fb5", 0.92, 1.62, -0.81
the.QUILT_TOP = 0.93

local function door(side)
    local w, middle = 0.405, -side * 0.2025
    local face = group { at = { middle, 0, -0.03 } }
    local leaf = node { name = side < 0 and "DoorL" or "DoorR", at = { side * 0.408, 0.4, FOOT }, face, gloss = 0.2,
        shape.extrude { outline = outline.rect(w, 0.6, 0.01), depth = 0.03, at = { middle, 0, -0.015 },
            color = "#79a8d6",
            holes = { side > 0 and outline.moved(outline.circle(0.145), 0, 0.04) or nil } },
        side < 0 and shape.box { size = { 0.03, 0.6, 0.01 }, at = { 0.408, 0, -0.033 }, color = WOOD },
        side > 0 and { shape.torus { radius = 0.15, thickness = 0.03, rot = { 90, 0, 0 }, at = { middle, 0.04, -0.03 },
            material = palette.brass }, parts.knob(-0.34, -0.18, -0.03) } }
    leaf.face = face
    return leaf
end
the.bed_doors = both(door)

local r = random(4)
the.bed = the.north:add(node { name = "Bed", at = { 0.66, 0, -LENGTH / 2 - 0.03 }, the.bed_doors,
    group { color = WOOD, gloss = 0.2,
        parts.carcass(WIDTH - 0.04, 0.68, LENGTH, 0.06, WOOD, 1),
        shape.extrude { outline = outline.arch(WIDTH, 0.95), depth = 0.05, bevel = 0.012,
            at = { 0, 1.2, -FOOT - 0.03 } },
        shape.box { size = { WIDTH, 0.08, 0.05 }, at = { 0, 0.745, FOOT } },
        both(function(side) return both(function(z)
            local height = z > 0 and 1.5 or 0.86
            return group { at = { side * WIDTH / 2, 0, z * (LENGTH / 2 - 0.02) },
                shape.cylinder { radius = 0.036, height = height, on = { 0, 0, 0 } },
                shape.sphere { radius = 0.052, at = { 0, height + 0.03, 0 }, material = palette.brass } }
        end) end) },
    lock.symbol.shape("moon", { size = 0.26, at = { 0, 1.43, -FOOT - 0.055 } }),
    shape.box { size = { WIDTH - 0.08, 0.16, LENGTH - 0.1 }, on = { 0, 0.73, 0 }, bevel = 0.06, color = palette.paper },
    shape.box { size = { WIDTH + 0.02, 0.24, 1.06 }, on = { 0, the.QUILT_TOP - 0.24, -0.24 }, bevel = 0.08,
        color = "#f2b84a" },
    shape.box { size = { WIDTH + 0.03, 0.24, 0.18 }, on = { 0, 0.705, 0.3 }, bevel = 0.08, color = colors.cream },
    shape.box { size = { 0.62, 0.11, 0.36 }, at = { 0, 1.02, 0.6 }, rot = { -38, 0, 0 }, bevel = 0.05, puff = 0.7,
        color = palette.paper },
    times(12, function(i)
        return shape.extrude { outline = outline.star(5, 0.04, 0.02), depth = 0, rot = { 90, r(0, 70), 0 },
            color = "#fff0c0",
            at = { (i % 4 - 1.5) * 0.2, the.QUILT_TOP + 0.001, (i - 1) // 4 * 0.28 - 0.62 + i % 2 * 0.12 } }
    end),
    -- The ghost's own little bed.
    group { at = { 0, 0.09, -0.35 }, glow = 0.3,
        shape.plane { size = { 0.82, 0.62 }, at = { 0, 0.31, 0.62 }, color = "#33407f" },
        shape.box { size = { 0.7, 0.07, 0.5 }, on = { 0, 0, 0.2 }, bevel = 0.03, puff = 0.4, color = "#c8609a" },
        shape.box { size = { 0.2, 0.06, 0.3 }, on = { -0.22, 0.07, 0.2 }, bevel = 0.028, puff = 0.6,
            color = colors.cream },
        times(3, function(i)
            return lock.symbol.shape("star", { size = 0.08, color = colors.gold,
                at = { (i - 2) * 0.24, 0.36 + i % 2 * 0.1, 0.61 } })
        end) } })

local letters = codes.garland.letters
local function hanging(i) return vec((i - 5) * 0.2, (i - 5) ^ 2 * 0.011, -0.03) end
the.pennants = times(#letters, function(i)
    return group { at = hanging(i), rot = (i - 5) * 6, glow = 0.2,
        shape.extrude { outline = { { -0.094, 0 }, { 0.094, 0 }, { 0, -0.29 } }, depth = 0.004, bevel = 0,
            color = clues.PENNANTS[(i - 1) % 3 + 1] },
        shape.text { text = letters:sub(i, i), height = 0.085, bold = true, at = { 0, -0.068, -0.004 },
            color = colors.ink } }
end)
the.garland = the.north:add(group { at = { 0.95, 2.42, 0 }, the.pennants,
    shape.tube { radius = 0.007, color = colors.ink, path = times(11, function(i) return hanging(i - 1) end) },
    both(function(side) return shape.sphere { radius = 0.022, at = hanging(5 + side * 5),
        material = palette.brass } end) })

local doors_open = { [the.bed_doors[1]] = { rot = { 0, 130, 0 } }, [the.bed_doors[2]] = { rot = { 0, -130, 0 } } }
room:bind { m_BedHirakiLObj = room:hinge_row(the.bed_doors[1], doors_open),
    m_BedHirakiRObj = room:hinge_row(the.bed_doors[2], doors_open) }

the.bed_lock = lock.heights { on = the.bed_doors[1].face, at = { 0, 0.02, 0 }, width = 0.37, style = "night",
    answer = codes.candles.stripes, colors = codes.candles.colors, motif = clues.candle_mark,
    sets = event.bed_open, next = 611 }
room:screen(610, { back = 600, once = { [event.bed_open] = 615 }, the.bed_lock,
    view = facing(region { on = the.bed, at = { -0.01, 0.43, -0.84 }, size = { 0.8, 0.4, 0 } }, { margin = 0 }),
    spot.noise(region { on = the.bed_doors[2].face, at = { 0, 0.04, 0 }, size = { 0.26, 0.26, 0 } }, "boo") })
room:screen(611, { view = camera { at = { 1.02, 1.05, -2.5 }, look = { 0.66, 0.75, 0 }, fov = 52 }, cinema = true,
    glide = 0.6, on_start = "Obake2JunbiDetekuruBed", on_arrive = "OpenBedHiraki", next = { 612, after = 1 } })
room:screen(612, { view = 611, cinema = true, on_arrive = "Obake2DetekuruBed", leads = 615 })
room:screen(615, { view = camera { at = { 0.72, 0.85, -1.9 }, look = { 0.66, 0.5, 0 }, fov = 55 }, back = 600,
    glide = 0.5 })

room:screen(620, { view = facing(the.garland, { margin = 0, fov = 58, pitch = -6 }), back = 600,
    sees = event.garland_seen })
