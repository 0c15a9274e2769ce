-- What the restaurant models of its own, used in several places: the sushi, coins, keys and the like.
local _ENV = require "kit.room.words"

local models = {}
the.models = models

-- What is modelled in metres and faces the room, inside the code's space.
function the.metres(...)
    return group { scale = 1 / the.UNIT, rot = { 0, 180, 0 }, ... }
end
-- The same, standing at a point of the room, for a part of a mechanism whose node lies at the code's origin.
function the.metres_at(at, ...)
    return group { at = the.code(at), scale = 1 / the.UNIT, rot = { 0, 180, 0 }, ... }
end

local RICE = "#fbf7ee"
local TOPPING = { [0] = "#e9b02c", "#f7d44c", "#f4f0ea", "#c9283c", "#d8261a", "#f7ead0", "#eef2f6", "#f39aa0" }

-- A sushi of the given kind, about 7 cm long, its rice standing on y = 0.
function models.sushi(number)
    local tint = TOPPING[number]
    -- The two gunkan must never be taken for each other: the urchin is a fan of ochre tongues on a green leaf, the
    -- roe a heap of small glossy red beads.
    if number == 0 then
        return group {
            shape.cylinder { radius = 0.026, height = 0.03, on = { 0, 0, 0 }, color = "#24382c" },
            shape.ellipsoid { size = { 0.05, 0.004, 0.03 }, at = { 0, 0.031, 0.012 }, rot = { -35, 0, 0 },
                color = "#3f9a3a" },
            times(4, function(i)
                return shape.ellipsoid { size = { 0.014, 0.014, 0.042 }, at = { -0.021 + (i - 1) * 0.014, 0.036, 0 },
                    rot = { 0, (i - 2.5) * 12, 0 }, color = "#e9b02c", gloss = 0.4 }
            end),
        }
    end
    if number == 4 then
        local beads = {}
        for i = 1, 13 do
            local ring, k = i <= 6 and 0.015 or (i <= 12 and 0.007 or 0), i <= 6 and i or i - 6
            beads[i] = shape.sphere { radius = 0.0065, at = vec(ring, 0.032 + (i > 6 and 0.005 or 0), 0):turned {
                0, k * 60 + (i > 6 and 30 or 0), 0 }, color = "#d8261a", gloss = 0.95 }
        end
        return group { shape.cylinder { radius = 0.026, height = 0.03, on = { 0, 0, 0 }, color = "#24382c" }, beads }
    end
    local parts = {
        shape.box { size = { 0.065, 0.022, 0.032 }, on = { 0, 0, 0 }, bevel = 0.01, color = RICE },
        shape.box { size = { 0.075, 0.01, 0.036 }, on = { 0, 0.02, 0 }, bevel = 0.004, color = tint,
            gloss = number == 1 and 0.2 or 0.6 },
    }
    if number == 1 or number == 5 then parts[#parts + 1] = shape.box { size = { 0.012, 0.034, 0.038 }, on = { 0, 0, 0 },
        color = "#24382c" } end
    if number == 2 then
        parts[#parts + 1] = times(3, function(i) return shape.box { size = { 0.006, 0.002, 0.036 },
            at = { -0.024 + i * 0.012, 0.031, 0 }, color = "#ef7a4a" } end)
        parts[#parts + 1] = shape.cone { radius = 0.01, height = 0.018, at = { 0.045, 0.026, 0 }, rot = { 0, 0, -90 },
            color = "#ef7a4a" }
    end
    if number == 5 then
        parts[2] = shape.cylinder { radius = 0.02, height = 0.014, on = { 0, 0.02, 0 }, color = tint }
    end
    if number == 7 then
        parts[#parts + 1] = times(2, function(i) return shape.box { size = { 0.07, 0.002, 0.004 },
            at = { 0, 0.031, -0.012 + i * 0.012 }, color = "#fff" } end)
    end
    return group(parts)
end

-- The inari sushi: a golden pouch.
function models.inari()
    return group { shape.ellipsoid { size = { 0.07, 0.036, 0.04 }, on = { 0, 0, 0 }, color = "#d9902f", puff = 0.2 },
        shape.ellipsoid { size = { 0.05, 0.01, 0.03 }, at = { 0, 0.034, 0 }, color = "#b06f22" } }
end

-- A five-yen coin: brass with a hole, standing on its edge face to the front.
function models.coin()
    return group { rot = { 90, 0, 0 },
        shape.extrude { outline = outline.circle(0.022), holes = { outline.circle(0.006) }, depth = 0.004,
            bevel = 0.001, color = "#e2b340", gloss = 0.8 } }
end

-- A wooden menu tag with a sushi painted on it and, where it hangs in the menu, its place from the left.
function models.tag(number, place)
    return group {
        shape.box { size = { 0.09, 0.13, 0.01 }, bevel = 0.004, color = "#e9cf9a" },
        shape.decal { picture = the.art.sushi_picture(number), size = 0.08, at = { 0, -0.018, -0.0055 } },
        place and shape.decal { picture = the.art.place_number(place), size = 0.036, at = { 0, 0.038, -0.0056 } }
            or group {},
        shape.cylinder { radius = 0.004, from = { 0, 0.065, 0 }, to = { 0, 0.09, 0 }, color = "#7a4a2a" },
    }
end

-- A square panel with a sushi painted on it, which the sushi case turns into the real thing.
function models.panel(number)
    return group {
        shape.box { size = { 0.09, 0.09, 0.012 }, bevel = 0.004, color = "#f6efe0" },
        shape.box { size = { 0.094, 0.094, 0.008 }, at = { 0, 0, 0.004 }, bevel = 0.003, color = "#3f6f8f" },
        shape.decal { picture = the.art.sushi_picture(number), size = 0.078, at = { 0, 0, -0.0065 } },
    }
end

-- The two parts of the tank's paper door: a sea urchin and an octopus.
the.uni_part_model = group { shape.sphere { radius = 0.05, color = "#5a2e5e" },
    times(10, function(i) return shape.cone { radius = 0.012, height = 0.04,
        at = vec(0.05, 0, 0):turned { 0, 0, i * 36 }, rot = { 0, 0, i * 36 - 90 }, color = "#7a4a80" } end) }
the.tako_part_model = group { shape.sphere { radius = 0.045, at = { 0, 0.02, 0 }, color = "#e2553a" },
    times(5, function(i) return shape.capsule { radius = 0.01, from = { 0, 0, 0 },
        to = vec(0.06, 0, 0):turned { 0, 0, -30 - i * 30 }, color = "#e2553a" } end),
    both(function(side) return shape.sphere { radius = 0.008, at = { side * 0.016, 0.03, -0.04 },
        color = "#1b1b1b" } end) }

return models
