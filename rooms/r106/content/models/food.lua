-- The five ingredients, whole as items and cut up on the mouse's plates.
local _ENV = require "kit.room.words"
local options = require "kit.options"

local food = {}

local ORANGE, LEAF, ONION, POTATO, BROC, MEAT = "#ee7f2a", "#4f9a3c", "#c98b3c", "#c9a46a", "#3f8f3a", "#b8473f"

function food.carrot()
    return group { rot = { 0, 0, -90 },
        shape.cone { radius = 0.022, height = 0.16, rot = { 180, 0, 0 }, at = { 0, 0.08, 0 }, color = ORANGE },
        times(3, function(i)
            return shape.ellipsoid { size = { 0.012, 0.06, 0.006 }, at = { (i - 2) * 0.008, 0.18, 0 },
                rot = { 0, 0, (i - 2) * 25 }, color = LEAF }
        end) }
end

function food.onion()
    return group {
        shape.lathe { smooth = true, color = ONION, gloss = 0.4,
            profile = { { 0, 0 }, { 0.03, 0.01 }, { 0.045, 0.045 }, { 0.03, 0.08 }, { 0.006, 0.1 }, { 0, 0.105 } } },
        shape.cone { radius = 0.006, height = 0.02, at = { 0, 0.11, 0 }, color = "#9a6a2c" } }
end

function food.potato()
    return group { shape.ellipsoid { size = { 0.1, 0.065, 0.07 }, at = { 0, 0.033, 0 }, color = POTATO, puff = 0.1 },
        times(3, function(i)
            return shape.sphere { radius = 0.004, at = { (i - 2) * 0.028, 0.05 + (i % 2) * 0.01, -0.03 },
                color = "#8d6c3e" }
        end) }
end

function food.broccoli()
    return group {
        shape.cylinder { radius = 0.014, top = 0.02, height = 0.06, color = "#7fbf5a" },
        times(5, function(i)
            local turn = math.rad(i * 72)
            return shape.sphere { radius = 0.026, at = { 0.026 * math.cos(turn), 0.075, 0.026 * math.sin(turn) },
                color = BROC }
        end),
        shape.sphere { radius = 0.03, at = { 0, 0.09, 0 }, color = BROC } }
end

function food.meat()
    local steak = "M-50 -30C-20 -46 30 -44 52 -20C62 0 50 30 20 36C-10 42 -50 30 -56 6C-60 -10 -56 -24 -50 -30Z"
    return group { rot = { 90, 0, 0 },
        shape.extrude { outline = outline.path(steak, 0.13), depth = 0.025, bevel = 0.006, color = MEAT },
        shape.tube { radius = 0.005, color = "#f4ddd2", closed = true, smooth = true, path = {
            { -0.055, -0.015, -0.013 }, { -0.01, -0.04, -0.013 }, { 0.05, -0.02, -0.013 }, { 0.06, 0.01, -0.013 } } },
        -- The T of its bone, which says steak at a glance.
        group { color = "#f6eee2",
            shape.box { size = { 0.012, 0.05, 0.006 }, at = { 0.005, -0.002, -0.013 }, bevel = 0.003 },
            shape.box { size = { 0.05, 0.012, 0.006 }, at = { 0.005, 0.024, -0.013 }, bevel = 0.003 } } }
end

-- What the mouse throws: pieces named as the code looks for them, on a plate, in the code's units.
local function plate(unit, name, pieces)
    local list = {}
    for i, thing in ipairs(pieces) do
        list[i] = node { name = ("r106_nezumi_%s%d"):format(name, i), at = vec(thing.at) / unit,
            group { scale = 1 / unit, thing.model } }
    end
    return node { name = "Plate_" .. name,
        group { scale = 1 / unit, props.plate { radius = 0.07, rim = "#6b8fb8" } }, list }
end

local function ring(count, radius, make)
    return times(count, function(i)
        local turn = math.rad(i * 360 / count)
        return { at = { radius * math.cos(turn), 0.015, radius * math.sin(turn) }, model = make(i) }
    end)
end

function food.plates(unit)
    local chunk = function(paint, size)
        return function() return shape.box { size = { size, size, size }, bevel = size / 4, color = paint } end
    end
    return {
        carrot = plate(unit, "ninjin", ring(2, 0.025, function()
            return shape.cylinder { radius = 0.018, height = 0.012, color = ORANGE }
        end)),
        onion = plate(unit, "tamanegi", ring(3, 0.03, chunk("#f1e2b8", 0.025))),
        potato = plate(unit, "jyagaimo", ring(5, 0.035, chunk(POTATO, 0.024))),
        broccoli = plate(unit, "broccoli", ring(5, 0.035, function()
            return group { shape.cylinder { radius = 0.006, height = 0.018, color = "#7fbf5a" },
                shape.sphere { radius = 0.013, at = { 0, 0.02, 0 }, color = BROC } }
        end)),
        meat = plate(unit, "meet", { { at = { 0, 0.02, 0 }, model = group { scale = 0.6, food.meat() } } }),
    }
end

return food
