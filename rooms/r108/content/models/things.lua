-- What the station has in several places: the planet balls, the card key and its medal, the chips, the cat and the
-- donut, each at its true size.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local things = {}

-- Planet ball `n` of the stand: 0.4 m across; the third wears a ring.
function things.planet(n, name)
    local tint = color(riddles.planet_colors[n])
    return node { name = name, gloss = 0.35,
        shape.sphere { radius = 0.2, color = tostring(tint) },
        shape.ellipsoid { size = { 0.3, 0.06, 0.3 }, at = { 0.03, 0.08, -0.06 }, color = tostring(tint:lighter(0.25)) },
        shape.ellipsoid { size = { 0.22, 0.05, 0.24 }, at = { -0.04, -0.07, -0.1 },
            color = tostring(tint:darker(0.2)) },
        n == 3 and shape.torus { radius = 0.29, thickness = 0.035, rot = { 18, 0, 12 }, color = "#f3e3b4" },
    }
end

-- The mouse's medal: a gold disc with a star.
function things.medal(name)
    return node { name = name,
        shape.cylinder { radius = 0.05, height = 0.012, rot = { 90, 0, 0 }, color = "#e2b340", gloss = 0.8 },
        shape.extrude { outline = outline.star(5, 0.034, 0.015), depth = 0.004, at = { 0, 0, -0.008 },
            color = "#fff2c8" },
        shape.torus { radius = 0.014, thickness = 0.006, at = { 0, 0.056, 0 }, rot = { 90, 0, 0 }, color = "#c9962c" },
    }
end

-- The card key: a blue card with a chip and a stripe, lying in the x-y plane, its front to -z. With `medal` the
-- medal hangs at its corner, in a node of that name.
function things.card_key_parts(medal)
    return {
        shape.box { size = { 0.16, 0.1, 0.008 }, bevel = 0.006, color = "#3f7fd0", gloss = 0.4 },
        shape.box { size = { 0.16, 0.018, 0.002 }, at = { 0, 0.028, -0.005 }, color = "#1d2b4f" },
        shape.box { size = { 0.03, 0.024, 0.002 }, at = { -0.05, -0.012, -0.005 }, color = "#e2b340", gloss = 0.8 },
        shape.extrude { outline = outline.star(5, 0.018, 0.008), depth = 0.002, at = { 0.045, -0.015, -0.005 },
            color = "#fff2c8" },
        shape.torus { radius = 0.008, thickness = 0.004, at = { 0.07, 0.04, 0 }, rot = { 90, 0, 0 }, color = "#aab" },
        medal and things.medal(medal):set { at = { 0.085, -0.012, -0.008 } } or nil,
    }
end
function things.card_key(o)
    o = o or {}
    return node { name = o.name, things.card_key_parts(o.medal) }
end

-- A chip: a square board with gold pins. The real one is green with a star; the dummies grey, each with its mark.
local CHIP = { [0] = { "#2f8f4e", "star" }, { "#8a94a6", "circle" }, { "#8a94a6", "triangle" }, { "#8a94a6", "cross" } }
function things.chip(k, name)
    local tint, mark = CHIP[k][1], CHIP[k][2]
    return node { name = name,
        shape.box { size = { 0.16, 0.02, 0.16 }, bevel = 0.004, color = tint, gloss = 0.4 },
        shape.box { size = { 0.08, 0.016, 0.08 }, at = { 0, 0.014, 0 }, color = "#20242c", gloss = 0.6 },
        lock.symbol.shape(mark, { size = 0.09, at = { 0, 0.026, 0 }, rot = { 90, 0, 0 },
            color = k == 0 and "#f3c93c" or "#dfe4ec" }),
        times(4, function(i)
            local x = (i - 2.5) * 0.032
            return { shape.box { size = { 0.012, 0.008, 0.03 }, at = { x, 0, 0.09 }, color = "#e2b340" },
                shape.box { size = { 0.012, 0.008, 0.03 }, at = { x, 0, -0.09 }, color = "#e2b340" } }
        end),
    }
end

-- The white cat figurine: it sits, curled tail, pink ears.
function things.cat(name)
    return node { name = name, color = "#fbf8f2",
        shape.ellipsoid { size = { 0.1, 0.12, 0.09 }, on = { 0, 0, 0 } },
        shape.sphere { radius = 0.045, at = { 0, 0.14, -0.01 } },
        both(function(side) return {
            shape.cone { radius = 0.016, height = 0.03, at = { side * 0.025, 0.185, -0.01 }, color = "#f4aab4" },
            shape.sphere { radius = 0.006, at = { side * 0.016, 0.148, -0.05 }, color = "#2a2026" },
        } end),
        shape.sphere { radius = 0.005, at = { 0, 0.135, -0.055 }, color = "#ee6f8c" },
        shape.tube { radius = 0.01, path = { { 0.03, 0.01, 0.04 }, { 0.07, 0.03, 0.02 }, { 0.06, 0.07, -0.02 } } },
    }
end

-- A ring donut with pink icing and sprinkles.
function things.donut(name, size)
    local s = size or 1
    return node { name = name, scale = s,
        shape.torus { radius = 0.045, thickness = 0.04, color = "#d99a52" },
        -- The icing stands proud of the dough round the top and over the sides, so that it shows from any side.
        shape.torus { radius = 0.045, thickness = 0.036, at = { 0, 0.01, 0 }, color = "#f48fb1", gloss = 0.5 },
        times(8, function(i)
            local a = i * 45
            return shape.box { size = { 0.012, 0.004, 0.004 }, rot = { 0, a * 2, 0 },
                at = { 0.045 * math.cos(math.rad(a)), 0.025, 0.045 * math.sin(math.rad(a)) },
                color = ({ "#fff", "#7fc8f0", "#f3c93c" })[i % 3 + 1] }
        end),
    }
end

return things
