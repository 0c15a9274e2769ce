-- The room's items, each at its true size in metres, and the models that the room shows them in.
local _ENV = require "kit.room.words"

local INK = the.art.INK

-- The maze's eight places have a colour each, and each panel carries its place's colour and number.
the.place_colors = { "#e0574a", "#f09a3a", "#f2c933", "#7fc050", "#45b0a8", "#4c86d8", "#9a6ad0", "#e46aa8" }
the.PANEL_RADIUS = 0.15
function the.panel_model(n)
    local r = the.PANEL_RADIUS
    return group {
        shape.extrude { outline = outline.polygon(6, r), depth = 0.03, bevel = 0.008, color = "#fff6df",
            rot = { 0, 0, 30 } },
        shape.extrude { outline = outline.polygon(6, r * 0.82), holes = { outline.polygon(6, r * 0.66) },
            depth = 0.006, at = { 0, 0, -0.018 }, rot = { 0, 0, 30 }, color = the.place_colors[n + 1] },
        shape.text { text = tostring(n + 1), height = r * 0.95, bold = true, color = INK,
            at = { 0, -r * 0.02, -0.02 } },
    }
end

-- An hourglass 22 cm high with a red cap at its top end and a brown one at the other, and a frame of its own colour.
-- The bulb under the red cap is tinted rose. Its sand lies in the lower bulb, or, named "...sunaU", in the upper one.
function the.hourglass_model(i, names)
    local tint = the.art.glass_colors[i]
    local function sand(y, up, name)
        local cone = shape.lathe { profile = up and { { 0, 0.012 }, { 0.036, 0.045 }, { 0.046, 0.07 }, { 0, 0.075 } }
            or { { 0, -0.075 }, { 0.046, -0.07 }, { 0.036, -0.045 }, { 0, -0.012 } }, color = "#e8c070",
            at = { 0, y, 0 } }
        return names and node { name = name, cone } or cone
    end
    return group { detail = 0.6,
        shape.cylinder { radius = 0.065, height = 0.018, on = { 0, 0.09, 0 }, color = "#d63a2f", gloss = 0.4 },
        shape.cylinder { radius = 0.065, height = 0.018, on = { 0, -0.108, 0 }, color = "#7a5030" },
        both(function(side) return shape.cylinder { radius = 0.008, from = { side * 0.055, -0.09, 0 },
            to = { side * 0.055, 0.09, 0 }, color = tint } end),
        shape.lathe { profile = { { 0.004, -0.09 }, { 0.05, -0.075 }, { 0.05, -0.04 }, { 0.008, -0.004 },
            { 0.008, 0 } }, color = "#dff0f6a0", gloss = 0.9, smooth = true },
        shape.lathe { profile = { { 0.008, 0 }, { 0.008, 0.004 }, { 0.05, 0.04 }, { 0.05, 0.075 }, { 0.004, 0.09 } },
            color = the.art.ROSE_GLASS .. "b0", gloss = 0.9, smooth = true },
        sand(0, true, names and names.up), sand(0, false, names and names.down),
    }
end

-- The bee: a striped body, a head with eyes, two wings and a sting. Facing -z, 4 cm long.
function the.bee_model()
    return group {
        shape.ellipsoid { size = { 0.026, 0.024, 0.034 }, at = { 0, 0, 0.004 }, color = "#f2b233" },
        times(2, function(i) return shape.torus { radius = 0.012, thickness = 0.0035, rot = { 90, 0, 0 },
            at = { 0, 0, i * 0.008 - 0.002 }, color = "#2a2026" } end),
        shape.sphere { radius = 0.01, at = { 0, 0.002, -0.017 }, color = "#2a2026" },
        both(function(side) return {
            shape.sphere { radius = 0.004, at = { side * 0.006, 0.005, -0.024 }, color = "#ffffff", glow = 0.5 },
            shape.ellipsoid { size = { 0.022, 0.003, 0.014 }, at = { side * 0.014, 0.014, 0 },
                rot = { 0, side * 20, side * 18 }, color = "#e8f6ffc0", glow = 0.4 },
        } end),
        shape.capsule { from = { 0, 0, 0.02 }, to = { 0, -0.002, 0.026 }, radius = 0.002, color = "#2a2026" },
    }
end

room:item(item.last_key, { model = props.key { bow = "heart", color = "#e0a23a" }, roll = 40 })
for n, panel in ipairs { item.panel1, item.panel2, item.panel3 } do
    room:item(panel, { model = the.panel_model(({ 2, 5, 7 })[n]), pitch = 10 })
end
room:item(item.hourglass, { model = the.hourglass_model(2), pitch = 10, roll = 12 })
-- A bowl of whipped cream with a spoon in it.
room:item(item.cream, { pitch = 30, model = group {
    shape.lathe { profile = { { 0, 0 }, { 0.05, 0.005 }, { 0.07, 0.045 }, { 0.072, 0.05 } }, color = "#9fd4e6",
        gloss = 0.6 },
    shape.lathe { profile = { { 0, 0.07 }, { 0.03, 0.066 }, { 0.055, 0.05 }, { 0.068, 0.046 } }, color = "#fffdf6",
        smooth = true },
    shape.extrude { outline = outline.star(6, 0.022, 0.012), depth = 0.03, at = { 0, 0.085, 0 }, rot = { 90, 0, 0 },
        color = "#fffdf6" },
    shape.capsule { from = { 0.02, 0.06, 0 }, to = { 0.07, 0.13, 0.01 }, radius = 0.006, color = "#c9c3b8",
        gloss = 0.8 },
} })
-- A brass key whose bow is a bee.
room:item(item.bee_key, { roll = 40, model = group {
    group { at = { 0, 0.05, 0 }, scale = 1.3, the.bee_model() },
    shape.capsule { from = { 0, 0.026, 0 }, to = { 0, -0.074, 0 }, radius = 0.0065, color = "#d9a93a", gloss = 0.8 },
    shape.box { size = { 0.026, 0.01, 0.007 }, at = { 0.013, -0.068, 0 }, color = "#d9a93a", gloss = 0.8 },
    shape.box { size = { 0.018, 0.01, 0.007 }, at = { 0.009, -0.05, 0 }, color = "#d9a93a", gloss = 0.8 },
} })
