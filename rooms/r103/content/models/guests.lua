-- The four ghosts' looks. Each is known by its hat, and each drinks something else.
local _ENV = require "kit.room.words"
local colors = require "colors"
local ghost = require "models.ghost"
local on_face, line = ghost.on_face, ghost.line

local guests = {}

local function bow(size, tint)
    return group { color = tint, glow = 0.1, shape.sphere { radius = size * 0.22 }, both(function(side)
        return shape.ellipsoid { size = { size * 0.8, size, size * 0.4 }, taper = 0.35, rot = { 0, 0, side * 90 },
            at = { side * size * 0.5, 0, 0 } }
    end) }
end

-- Of the mirror: a gentleman, and fond of his reflection.
guests.dandy = { color = "#f2f6ff", hem = 0.195, eyes = ghost.eyes { 0.042, 0.062 }, drink = "#2af6ff",
    mouth = ghost.smile(0.04), mouth_at = -29,
    face = { on_face(22, 2, shape.torus { radius = 0.046, thickness = 0.009, rot = { 90, 0, 0 }, at = { 0, 0, -0.006 },
            color = "#d9a22e", gloss = 0.8, glow = 0 }),
        both(function(side)
            return line({ { side * 2, -14 }, { side * 12, -19 }, { side * 23, -18 }, { side * 28, -11 } },
                { 0.012, 0.016, 0.004 }, "#4a3b5c")
        end),
        line { { -31, 18 }, { -23, 22 }, { -15, 20 } },
        group { at = { 0, 0.18, -0.2 }, bow(0.07, "#d8483e") } },
    hat = group { color = "#332c4d", gloss = 0.3, rot = { 0, 0, -8 },
        shape.cylinder { radius = 0.165, height = 0.018, on = { 0, 0, 0 } },
        shape.cylinder { radius = 0.1, top = 0.118, height = 0.19, on = { 0, 0, 0 } },
        shape.cylinder { radius = 0.104, top = 0.108, height = 0.045, on = { 0, 0.018, 0 }, color = "#d8483e" } },
}

-- Of the bed: plump, and never quite awake.
guests.sleepy = { color = "#e3ecff", hem = 0.225, drink = "#9c4f2c",
    eyes = both(function(side) return line({ { side * 13, 5 }, { side * 18, -2 }, { side * 27, -2 }, { side * 32, 5 } },
        0.008) end),
    mouth = shape.ellipsoid { size = { 0.042, 0.05, 0.016 }, color = "#6b2540", glow = 0 },
    face = times(3, function(i)
        return shape.cylinder { radius = 0.016, height = 0.012, rot = { 90, 0, 0 }, color = colors.gold,
            at = { 0, 0.26 - i * 0.045, -0.187 - i * 0.01 } }
    end),
    hat = group { color = "#4f86d9",
        shape.tube { radius = { 0.145, 0.1, 0.05, 0.016 }, caps = "flat",
            path = { { 0, -0.03, 0 }, { -0.015, 0.08, 0 }, { -0.1, 0.15, 0 }, { -0.2, 0.11, 0 },
                { -0.235, 0.02, 0 } } },
        shape.torus { radius = 0.145, thickness = 0.055, at = { 0, -0.03, 0 }, color = colors.gold },
        shape.sphere { radius = 0.04, at = { -0.238, -0.01, 0 }, color = colors.gold } },
}

-- Of the clock: a young witch, always on time.
guests.witch = { color = "#fff1f4", hem = 0.205, eyes = ghost.eyes { 0.048, 0.07 }, drink = "#ff8aab",
    mouth = ghost.smile(0.058),
    face = { both(function(side) return {
            line({ { side * 27, 8 }, { side * 32, 10 }, { side * 36, 14 } }, 0.004),
            line({ { side * 29, 3 }, { side * 34, 4 }, { side * 39, 7 } }, 0.004) } end),
        times(9, function(i)
            local from_middle = i - 5
            return shape.sphere { radius = 0.014, color = "#a77be0", gloss = 0.8, glow = 0.1, detail = 0.6,
                at = vec(0, 0.19 + from_middle ^ 2 * 0.003, -0.197):turned { 0, from_middle * 9, 0 } }
        end) },
    hat = group { color = "#7c45b8", rot = { 0, 0, 9 },
        shape.ellipsoid { size = { 0.44, 0.03, 0.44 } },
        shape.tube { radius = { 0.12, 0.065, 0.03, 0.006 }, caps = "flat",
            path = { { 0, 0, 0 }, { 0, 0.11, 0 }, { 0.025, 0.21, 0 }, { 0.1, 0.25, 0 } } },
        shape.cylinder { radius = 0.122, top = 0.104, height = 0.04, on = { 0, 0.01, 0 }, color = colors.green },
        shape.extrude { outline = outline.star(5, 0.042, 0.02), depth = 0.012, at = { 0, 0.04, -0.122 },
            color = colors.gold } },
}

-- The little host, in a pumpkin cap.
guests.kid = { color = "#ffecd2", hem = 0.195, eyes = ghost.eyes { 0.06, 0.078 }, drink = "#ffffff",
    mouth = ghost.smile(0.07),
    face = {
        shape.torus { radius = 0.185, thickness = 0.05, at = { 0, 0.19, 0 }, color = "#45549e", glow = 0.05 },
        shape.extrude { outline = outline.rounded({ { -0.2, 0 }, { 0.2, 0 }, { 0, -0.15 } }, 0.02), depth = 0.02,
            at = { 0.03, 0.19, -0.2 }, scale = { 0.7, 1, 1 }, color = "#45549e", glow = 0.05 } },
    hat = { times(8, function(i)
            return shape.ellipsoid { size = { 0.14, 0.14, 0.19 }, at = vec(0, 0.015, 0.075):turned { 0, i * 45, 0 },
                rot = { 25, i * 45, 0 }, color = colors.orange }
        end),
        shape.tube { radius = { 0.024, 0.015 }, color = "#4f8a3c",
            path = { { 0, 0.06, 0 }, { 0.005, 0.12, 0 }, { 0.04, 0.15, 0 } } } },
}

guests.bow = bow

return guests
