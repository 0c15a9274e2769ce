local _ENV = require "kit.room.words"

local brass = { color = "#e2b340", gloss = 0.7 }

-- A crescent moon, standing, in its own colour: the shape of the moons that the stand's cradles show.
local CRESCENT = "M58 2A50 50 0 1 0 96 72A42 42 0 0 1 58 2Z"
local function moon(tint)
    return group { shape.extrude { outline = outline.path(CRESCENT, 0.1), depth = 0.024, bevel = 0.008, color = tint,
        gloss = 0.4, glow = 0.35 } }
end
local function owl_part(i)
    local forms = { outline.circle(0.03), outline.polygon(4, 0.034), outline.polygon(3, 0.03), outline.heart(0.035) }
    local colors = { "#f3d04a", "#4f8ad8", "#e98a2c", "#c9a27a" }
    return group { shape.extrude { outline = forms[i], depth = 0.012, color = colors[i], gloss = 0.3 },
        -- A small wooden knob to hold it by, of the stem's colour, so that nobody takes the part for a lens.
        shape.cylinder { radius = 0.006, height = 0.008, rot = { 90, 0, 0 }, at = { 0, 0, -0.01 }, color = "#7a5a3a" },
        shape.extrude { outline = outline.polygon(6, 0.012), depth = 0.004, at = { 0, -0.028, 0 }, color = "#7a5a3a" } }
end
-- A glass marble: a glossy ball with a coloured twist through it and a long window light on its skin.
local function ball(tint)
    return group { shape.sphere { radius = 0.03, color = tint, gloss = 1, glow = 0.2 },
        shape.torus { radius = 0.02, thickness = 0.005, rot = { 70, 0, 35 }, at = { 0, 0, -0.014 }, color = "#ffffff",
            glow = 0.4 },
        shape.ellipsoid { size = { 0.006, 0.02, 0.004 }, at = { -0.014, 0.01, -0.026 }, rot = { 0, 0, -30 },
            color = "#ffffff", glow = 1 } }
end

room:item(item.last_key, { model = group { material = brass,
    shape.torus { radius = 0.03, thickness = 0.012, rot = { 90, 0, 0 }, at = { -0.07, 0, 0 } },
    shape.cylinder { radius = 0.008, from = { -0.04, 0, 0 }, to = { 0.09, 0, 0 } },
    shape.box { size = { 0.012, 0.03, 0.008 }, at = { 0.08, -0.016, 0 } } }, roll = 40 })
room:item(item.picture_part, { model = group { shape.box { size = { 0.1, 0.1, 0.01 }, color = "#2e3a66" },
    shape.decal { picture = the.tile_picture(8), size = 0.095, at = { 0, 0, -0.006 } } }, pitch = 10 })
room:item(item.scissors, { model = group { material = { color = "#c4cad4", gloss = 0.9 },
    shape.box { size = { 0.012, 0.12, 0.004 }, at = { 0.01, 0.06, 0 }, rot = { 0, 0, -8 } },
    shape.box { size = { 0.012, 0.12, 0.004 }, at = { -0.01, 0.06, 0 }, rot = { 0, 0, 8 } },
    shape.torus { radius = 0.022, thickness = 0.007, rot = { 90, 0, 0 }, at = { 0.026, -0.025, 0 }, color = "#d9534a" },
    shape.torus { radius = 0.022, thickness = 0.007, rot = { 90, 0, 0 }, at = { -0.026, -0.025, 0 },
        color = "#d9534a" },
} })
room:item(item.memo_folded, { model = group {
    shape.box { size = { 0.09, 0.06, 0.006 }, color = "#f4ecd6" },
    shape.box { size = { 0.09, 0.002, 0.007 }, color = "#c9b891" } }, pitch = 20 })
room:item(item.memo_unfolded_item, { model = group { shape.box { size = { 0.16, 0.11, 0.003 }, color = "#f4ecd6" },
    shape.decal { picture = the.memo_picture, size = { 0.15, 0.1 }, at = { 0, 0, -0.002 } } }, pitch = 5 })
room:item(item.moon_red, { model = moon("#e0443c") })
room:item(item.moon_green, { model = moon("#3fbf4a") })
room:item(item.moon_blue, { model = moon("#3d6fe0") })
for i = 1, 4 do
    room:item(item["owl_part" .. i], { model = owl_part(i), pitch = 10 })
end
room:item(item.cheese, { model = props.cheese {} })
room:item(item.glass_ball1, { model = ball("#9fd8ff") })
room:item(item.glass_ball2, { model = ball("#ffd89f") })
room:item(item.telescope, { roll = 20, model = group { material = { color = "#b88a3a", gloss = 0.7 },
    shape.cylinder { radius = 0.022, from = { -0.12, 0, 0 }, to = { 0.04, 0, 0 } },
    shape.cylinder { radius = 0.016, from = { 0.04, 0, 0 }, to = { 0.12, 0, 0 }, color = "#6b4a2a" },
    shape.cylinder { radius = 0.024, from = { -0.125, 0, 0 }, to = { -0.118, 0, 0 }, color = "#bfe3ff",
        glow = 0.6 } } })
