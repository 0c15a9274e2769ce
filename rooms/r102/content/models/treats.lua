-- What the cafe serves. Each is some 10 cm across and stands on y = 0.
local _ENV = require "kit.room.words"
local colors = require "colors"
local maker = options.maker

local treats = {}

local SPONGE, WHIP, LEAF = "#f3cf8a", "#fffaf0", "#4f9a4c"

local function leaf(at, rot, length)
    return group { at = at, rot = rot, shape.ellipsoid { size = { length * 0.6, length * 0.12, length }, detail = 0.5,
        at = { 0, 0, length / 2 }, color = LEAF } }
end

local function around(count, radius, y, make)
    return times(count, function(i)
        return group { rot = { 0, 360 * i / count, 0 }, group { at = { 0, y, radius }, make(i) } }
    end)
end

treats.lemon = maker({}, function()
    return { shape.lathe { smooth = true, at = { 0.058, 0.036, 0 }, rot = { 0, 0, 90 }, color = "#f9dc3c", gloss = 0.4,
        profile = { { 0, 0 }, { 0.009, 0.009 }, { 0.03, 0.028 }, { 0.036, 0.058 }, { 0.03, 0.088 }, { 0.009, 0.107 },
            { 0, 0.116 } } } }
end)

treats.apple = maker({}, function()
    return { shape.lathe { smooth = true, color = "#8cc63f", gloss = 0.6,
            profile = { { 0.012, 0 }, { 0.036, 0.016 }, { 0.046, 0.052 }, { 0.028, 0.078 }, { 0, 0.068 } } },
        shape.capsule { from = { 0, 0.068, 0 }, to = { 0.004, 0.094, 0 }, radius = 0.004, color = colors.walnut },
        leaf({ 0.003, 0.085, 0 }, { -20, 70, 0 }, 0.04) }
end)

treats.strawberry = maker({}, function()
    return { group { at = { 0, 0.03, -0.045 }, rot = { 80, 0, 0 },
        shape.lathe { smooth = true, color = "#e23b3f", gloss = 0.6,
            profile = { { 0, 0 }, { 0.018, 0.014 }, { 0.038, 0.056 }, { 0.028, 0.08 }, { 0, 0.084 } } },
        times(3, function(row)
            return around(6 + row * 2, ({ 0.022, 0.0325, 0.0375 })[row], 0.003 + row * 0.017, function()
                return shape.box { size = { 0.003, 0.005, 0.004 }, bevel = 0, color = "#ffe9a0" }
            end)
        end),
        times(6, function(i) return leaf({ 0, 0.088, 0 }, { 12, i * 60, 0 }, 0.04) end) } }
end)

treats.cookie = maker({}, function()
    local function chip() return shape.sphere { radius = 0.008, color = colors.coffee, detail = 0.4 } end
    return { shape.cylinder { radius = 0.05, height = 0.016, bevel = 0.007, on = { 0, 0, 0 }, color = "#cf9450" },
        around(5, 0.031, 0.014, chip), around(1, 0.004, 0.014, chip) }
end)

treats.cherry = maker({}, function()
    return { both(function(side) return {
        shape.sphere { radius = 0.026, on = { side * 0.026, 0, 0 }, color = "#d01f35", gloss = 0.9 },
        shape.tube { radius = 0.003, color = "#5d7a2f",
            path = { { side * 0.026, 0.048, 0 }, { side * 0.017, 0.076, 0 }, { 0.004, 0.098, 0 } } } } end) }
end)

treats.mint = maker({}, function()
    return { times(3, function(i) return group { rot = { 0, 0, (i - 2) * 48 },
        shape.ellipsoid { size = { 0.04, 0.078, 0.012 }, on = { 0, 0, -i % 2 * 0.004 }, taper = 0.5,
            color = color(LEAF):lighter(i % 2 * 0.15) } } end) }
end)

treats.blueberry = maker({}, function()
    return { times(3, function(i) return group { at = { (i - 2) * 0.023, i == 2 and 0.06 or 0.023, 0 },
        shape.sphere { radius = 0.023, color = "#45479c", gloss = 0.4 },
        shape.extrude { outline = outline.star(5, 0.008, 0.004), depth = 0.004, at = { 0, 0.003, -0.022 }, bevel = 0,
            color = "#20204f" } } end) }
end)

treats.orange = maker({}, function()
    return { group { at = { 0, 0.04, 0 },
        shape.extrude { outline = outline.circle(0.042), depth = 0.012, color = "#ee7f1f" },
        shape.extrude { outline = outline.circle(0.036), depth = 0.014, bevel = 0, color = "#fff0d0" },
        times(7, function(i)
            return shape.extrude { outline = { { 0, 0.005 }, { -0.012, 0.031 }, { 0.012, 0.031 } }, depth = 0.016,
                bevel = 0, rot = { 0, 0, i * 360 / 7 }, color = "#f9a02c" }
        end) } }
end)

treats.donut = maker({ color = "#f28bab" }, function(o)
    return { shape.torus { radius = 0.037, thickness = 0.036, at = { 0, 0.018, 0 }, color = "#dfa45c" },
        shape.torus { radius = 0.037, thickness = 0.033, at = { 0, 0.023, 0 }, color = o.color, gloss = 0.5 },
        around(9, 0.037, 0.04, function(i)
            return shape.box { size = { 0.012, 0.003, 0.003 }, bevel = 0, rot = { 0, i * 67, 0 },
                color = i % 2 == 0 and WHIP or "#f8dc62" }
        end) }
end)

treats.croissant = maker({}, function()
    return { times(7, function(i)
        local girth = 0.052 - math.abs(i - 4) * 0.0105
        return group { at = { 0, 0, -0.028 }, rot = { 0, (i - 4) * 23, 0 },
            shape.ellipsoid { size = { 0.05, girth * 1.05, girth * 1.25 }, on = { 0, 0, 0.048 }, gloss = 0.35,
                detail = 0.7,
                color = i % 2 == 0 and "#d98c35" or "#e8ab55" } }
    end) }
end)

-- A slice of strawberry shortcake.
treats.cake = maker({}, function()
    return { times(4, function(i)
            return shape.extrude { outline = { { -0.065, -0.02 }, { 0.05, -0.03 }, { 0.05, 0.04 } }, depth = 0.016,
                bevel = 0.002, rot = { 90, 0, 0 }, at = { 0, i * 0.016 - 0.008, 0 },
                color = ({ SPONGE, "#ee7f8f", SPONGE, WHIP })[i] }
        end),
        shape.lathe { smooth = true, at = { 0.022, 0.063, 0.002 }, color = "#e23b3f", gloss = 0.6,
            profile = { { 0.01, 0 }, { 0.017, 0.01 }, { 0.01, 0.028 }, { 0, 0.034 } } } }
end)

treats.macaron = maker({ color = "#f28bab" }, function(o)
    return { shape.cylinder { radius = 0.036, height = 0.01, at = { 0, 0.021, 0 }, color = WHIP, detail = 0.6 },
        both(function(side)
            return shape.ellipsoid { size = { 0.08, 0.022, 0.08 }, at = { 0, 0.021 + side * 0.011, 0 }, color = o.color,
                detail = 0.7 }
        end) }
end)

-- That many `quarters` of an iced cake, clockwise from the one numbered `from`; 0 is at the far right.
treats.quarters = maker({ color = WHIP, quarters = 4, from = 0 }, function(o)
    local function sector(radius)
        local points = o.quarters < 4 and { { 0, 0 } } or {}
        for degrees = 0, o.quarters * 90 - (o.quarters < 4 and 0 or 10), 10 do
            points[#points + 1] = { radius * math.sin(math.rad(degrees)), radius * math.cos(math.rad(degrees)) }
        end
        return points
    end
    return { group { rot = { 0, o.from * 90, 0 },
        shape.extrude { outline = sector(0.055), depth = 0.03, bevel = 0, rot = { 90, 0, 0 }, at = { 0, 0.015, 0 },
            color = SPONGE },
        shape.extrude { outline = sector(0.05), depth = 0.012, bevel = 0.002, rot = { 90, 0, 0 }, at = { 0, 0.034, 0 },
            color = o.color, gloss = 0.3 },
        times(o.quarters * 6, function(i)
            return shape.sphere { radius = 0.0052, detail = 0.5, color = WHIP,
                at = vec(0, 0.04, 0.046):turned { 0, i * 15 - 7.5, 0 } }
        end),
        times(o.quarters, function(i)
            return group { rot = { 0, i * 90 - 45, 0 }, detail = 0.5,
                treats.strawberry { at = { 0, 0.038, 0.025 }, scale = 0.19 } }
        end) } }
end)

-- A tower of puddings. `topping` names what lies on top.
treats.pudding = maker({ tiers = 1, topping = "cherry" }, function(o)
    local rise = 0.032
    return { times(o.tiers, function(i)
            local radius = 0.042 - i * 0.0035
            return group { at = { 0, (i - 1) * rise, 0 }, gloss = 0.6,
                shape.cylinder { radius = radius, top = radius - 0.004, height = 0.024, on = { 0, 0, 0 },
                    color = "#fbdc7e" },
                shape.cylinder { radius = radius - 0.0035, height = 0.009, on = { 0, 0.023, 0 }, color = "#7d3f18" } }
        end),
        treats[o.topping] { at = { 0, o.tiers * rise, 0 }, scale = 0.55 } }
end)

return treats
