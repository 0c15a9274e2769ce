-- The items, each at its true size.
local _ENV = require "kit.room.words"
local art = the.art

local steel = { color = art.STEEL, gloss = 0.7 }

local function wheel(tint)
    return group {
        shape.torus { radius = 0.09, thickness = 0.016, rot = { 90, 0, 0 }, color = tint, gloss = 0.5 },
        times(4, function(i) return shape.cylinder { radius = 0.007, from = { 0, 0, 0 },
            to = vec(0.085, 0, 0):turned { 0, 0, i * 90 + 45 }, color = tint } end),
        shape.cylinder { radius = 0.024, height = 0.03, rot = { 90, 0, 0 }, at = { 0, 0, 0.015 }, material = steel },
    }
end

-- A chip with its number of gold dots, and its colour, which its slot shares.
art.CHIP_COLORS = { "#e0584a", "#f0b43c", "#4f9d5b", "#4a7fd0" }
function art.chip(i)
    return group {
        shape.box { size = { 0.07, 0.01, 0.05 }, color = "#2d4a3e", bevel = 0.002 },
        shape.box { size = { 0.03, 0.006, 0.03 }, at = { 0, 0.008, 0 }, color = art.CHIP_COLORS[i], bevel = 0.002 },
        times(i, function(k) return shape.cylinder { radius = 0.004, height = 0.004,
            on = { -0.025 + (k - 1) * 0.016, 0.011, -0.02 }, color = "#e8c14a", gloss = 0.8 } end),
        times(6, function(k) return shape.box { size = { 0.004, 0.003, 0.012 },
            at = { -0.03 + (k - 1) * 0.012, -0.002, 0.03 }, color = "#e8c14a" } end),
    }
end

room:item(item.lab_key, { model = props.key { color = "#d8dde3" }, roll = 30 })
room:item(item.spanner, { roll = 30, model = group { material = steel,
    shape.box { size = { 0.2, 0.018, 0.008 }, at = { 0, 0, 0 } },
    shape.torus { radius = 0.022, thickness = 0.01, rot = { 90, 0, 0 }, at = { 0.11, 0, 0 } },
    -- The socket end is six-sided, the shape of the console's bolt heads.
    shape.extrude { outline = outline.polygon(6, 0.03), depth = 0.012, at = { -0.12, 0, -0.006 } },
    shape.extrude { outline = outline.polygon(6, 0.019), depth = 0.004, at = { -0.12, 0, 0.005 }, color = "#3a3f45" },
} })
room:item(item.valve2_handle, { model = wheel("#d9483b"), pitch = 30 })
room:item(item.valve3_handle, { model = wheel("#3f78c8"), pitch = 30 })
room:item(item.screwdriver, { model = props.screwdriver {}, roll = 40 })
room:item(item.water_flask, { model = group {
    shape.lathe { profile = { { 0.05, 0 }, { 0.055, 0.09 }, { 0.02, 0.15 }, { 0.018, 0.22 } }, smooth = true,
        color = "#e9f6fb", alpha = 0.45 },
    shape.lathe { profile = { { 0.046, 0.004 }, { 0.05, 0.08 }, { 0.03, 0.11 }, { 0.0, 0.11 } }, smooth = true,
        color = "#4aa8e0", alpha = 0.8 },
    shape.cylinder { radius = 0.021, height = 0.02, on = { 0, 0.22, 0 }, color = "#c88a4a" } } })
room:item(item.cheese, { model = props.cheese {} })
for i, chip in ipairs { item.chip1, item.chip2, item.chip3, item.chip4 } do
    room:item(chip, { model = art.chip(i), pitch = 40 })
end
room:item(item.slide, { pitch = 50, model = art.slide(0.075) })
