-- What locks are built of. A lock is drawn on a plate whose face is z = 0, in cells of about 0.1 m.
local symbols = require "kit.lock.symbols"
local util = require "kit.room.util"

local hardware = { CELL = 0.1, THICKNESS = 0.02, MARGIN = 0.028, CREST = 0.05 }

local STYLES = {
    wood = { plate = "#6e4428", trim = "#dfb257", key = "#fbf1dc", ink = "#4a3426", well = "#33211a" },
    brass = { plate = "#d6a548", trim = "#8a5c26", key = "#fff6e0", ink = "#4a3426", well = "#48301a" },
    steel = { plate = "#56687a", trim = "#cfd6dc", key = "#f3f5f4", ink = "#2c3742", well = "#222b35" },
    lacquer = { plate = "#8f2a26", trim = "#e6bb58", key = "#fbf1dc", ink = "#2e2220", well = "#2a1615" },
    teal = { plate = "#34776d", trim = "#f2e2bf", key = "#fff7e6", ink = "#2f433f", well = "#1c3733" },
    night = { plate = "#453a6e", trim = "#f0a850", key = "#fbf1dc", ink = "#2e2645", well = "#201a38" },
}

-- A style's name, or a table that changes one: { "wood", plate = "#553311" }
function hardware.style(given)
    given = type(given) == "table" and given or { given }
    check_options(given, "plate trim key ink well off on", "a lock's style")
    check_name(given[1] or "wood", STYLES, "style")
    return util.merged({ off = "#7d97b0", on = "#ffd23e" }, STYLES[given[1] or "wood"], given)
end

local function metal(tint)
    return { color = tint, gloss = 0.55 }
end
hardware.metal = metal

-- A flat piece from the plate's face to `depth` in front of it.
function hardware.slab(form, depth, o)
    local at = o.at or { 0, 0 }
    return shape.extrude(util.merged(o, { outline = form, depth = depth, bevel = o.bevel or depth * 0.35,
        at = { at[1], at[2], (at[3] or 0) - depth / 2 } }))
end

-- A dark recess with a rim. `form` gives its outline, grown by so much on every side.
function hardware.socket(style, form, at)
    return group { at = at,
        hardware.slab(form(0.005), 0.006, { holes = { form(0) }, material = metal(style.trim), bevel = 0.0015 }),
        hardware.slab(form(0.002), 0.002, { color = style.well, bevel = 0 }),
    }
end

function hardware.round(radius)
    return function(grown) return outline.circle(radius + grown) end
end

function hardware.oblong(width, height, radius)
    return function(grown) return outline.rect(width + 2 * grown, height + 2 * grown, (radius or 0.01) + grown) end
end

-- A round cap that stands out of the plate. Without a colour it takes that of its part.
function hardware.cap(radius, tint)
    local profile = { { radius, 0 }, { radius, 0.017 }, { radius * 0.96, 0.022 }, { radius * 0.86, 0.0255 },
        { radius * 0.7, 0.027 } }
    return shape.lathe { profile = profile, rot = { -90, 0, 0 }, color = tint, gloss = 0.45, detail = 1.6 }
end

-- A cap with a symbol on it; a symbol that is only a colour paints the cap.
function hardware.key(style, symbol, radius)
    if symbols.is_color(symbol) then
        return hardware.cap(radius, symbols.color(symbol))
    end
    return { hardware.cap(radius, style.key), symbols.shape(symbol, { size = radius * 1.2, at = { 0, 0, -0.027 } }) }
end

-- The two fixed keys that turn something to the left and to the right.
function hardware.turn_keys(style, cells)
    local keys = {}
    for i, way in ipairs { "turn_left", "turn_right" } do
        keys[i] = group { at = cells[i], hardware.socket(style, hardware.round(0.041)),
            hardware.key(style, way, 0.038) }
    end
    return keys
end

-- An arch on the plate's upper edge: flat, so that nobody takes it for a key.
local function crest(style, motif, edge)
    return group { at = { 0, edge + hardware.CREST - 0.036, 0 },
        hardware.slab(outline.arch(0.096, 0.072), 0.026, { at = { 0, 0, 0.02 }, material = metal(style.trim),
            bevel = 0.003 }),
        hardware.slab(outline.arch(0.08, 0.057), 0.0075, { color = motif and style.key or style.well, bevel = 0 }),
        symbols.shape(motif or { "padlock", color = style.on }, { size = 0.043, at = { 0, -0.002, -0.0075 } }),
    }
end

-- The plate for a working face of that size, with a crest that shows the motif. `false` leaves the crest off.
function hardware.plate(style, size, motif)
    local width, height = size[1] + 2 * hardware.MARGIN, size[2] + 2 * hardware.MARGIN
    local rim, face = outline.rect(width, height, 0.03), outline.rect(width - 0.018, height - 0.018, 0.022)
    local back = { 0, 0, hardware.THICKNESS }
    local plate = group {
        hardware.slab(rim, 0.025, { at = back, holes = { face }, material = metal(style.trim), bevel = 0.003 }),
        hardware.slab(outline.rect(width - 0.008, height - 0.008, 0.026), hardware.THICKNESS,
            { at = back, color = style.plate, gloss = 0.2, bevel = 0 }),
        motif ~= false and crest(style, motif, height / 2),
    }
    for _, corner in ipairs { { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } } do
        plate:add(shape.ellipsoid { size = { 0.011, 0.011, 0.007 }, material = metal(style.trim),
            at = { corner[1] * (width / 2 - 0.023), corner[2] * (height / 2 - 0.023), 0 } })
    end
    return plate
end

-- The centres of `count` cells, in reading order, and the size that they cover. They lie in `columns`, in a `ring`
-- (clockwise from the top), or at `places`, which count in cells.
function hardware.lay_out(count, o, cell)
    cell = cell or { hardware.CELL, hardware.CELL }
    local columns, places = o.columns or count, {}
    for i = 1, count do
        local row, angle = (i - 1) // columns, (i - 1) / count * 2 * math.pi
        local radius = 0.53 / math.sin(math.pi / count)
        places[i] = o.places and (o.places[i] or fail("there is no place for part %d", i))
            or o.ring and { radius * math.sin(angle), radius * math.cos(angle) }
            or { (i - 1) % columns - math.min(columns, count - row * columns) / 2, -row }
    end
    local centres, size = {}, {}
    for axis = 1, 2 do
        local low, high = math.huge, -math.huge
        for _, place in ipairs(places) do
            low, high = math.min(low, place[axis]), math.max(high, place[axis])
        end
        size[axis] = (high - low + 1) * cell[axis]
        for i, place in ipairs(places) do
            centres[i] = centres[i] or {}
            centres[i][axis] = (place[axis] - (low + high) / 2) * cell[axis]
        end
    end
    return centres, size
end

return hardware
