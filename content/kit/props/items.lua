-- Things that the player picks up in many rooms. Each stands upright about its middle, facing the front.
local options = require "kit.options"
local palette = require "kit.palette"
local maker = options.maker

local items = {}

local BOWS = {
    ring = outline.circle(0.03),
    heart = outline.heart(0.068),
    star = outline.rounded(outline.star(5, 0.04, 0.023), 0.004),
    square = outline.rect(0.054, 0.054, 0.01),
}

-- The bow is at the top. `bow` is a name from BOWS or an outline.
items.key = maker({ color = palette.brass.color, bow = "ring" }, function(o)
    if type(o.bow) == "string" then check_name(o.bow, BOWS, "bow") end
    return { group { color = o.color, gloss = 0.8, detail = 1.5,
        shape.extrude { outline = BOWS[o.bow] or o.bow, holes = { outline.circle(0.012) }, depth = 0.012, bevel = 0.004,
            at = { 0, 0.05, 0 } },
        shape.capsule { from = { 0, 0.028, 0 }, to = { 0, -0.074, 0 }, radius = 0.0065 },
        shape.torus { radius = 0.008, thickness = 0.008, at = { 0, 0.012, 0 } },
        shape.extrude { depth = 0.007, bevel = 0.0015, at = { 0, -0.07, 0 }, outline = { { 0, 0 }, { 0.03, 0 },
            { 0.03, 0.01 }, { 0.018, 0.01 }, { 0.018, 0.018 }, { 0.03, 0.018 }, { 0.03, 0.028 }, { 0, 0.028 } } } } }
end)

-- A sheet with a turned corner. `picture` is what is written on it, and `back` what is behind.
items.memo = maker({ size = { 0.16, 0.2 }, color = palette.paper, picture = false, back = false }, function(o)
    local x, y, fold = o.size[1] / 2, o.size[2] / 2, o.size[1] * 0.14
    return { shape.extrude { depth = 0.002, bevel = 0, color = o.color,
            outline = { { -x, y }, { x, y }, { x, fold - y }, { x - fold, -y }, { -x, -y } } },
        shape.extrude { depth = 0.002, bevel = 0, at = { x - fold, fold - y, -0.002 },
            color = color(o.color):darker(0.15),
            outline = { { 0, 0 }, { fold, 0 }, { 0, -fold } } },
        o.picture and shape.decal { picture = o.picture, size = o.size[1] * 0.9, at = { 0, 0, -0.001 } },
        o.back and shape.decal { picture = o.back, size = o.size[1] * 0.9, at = { 0, 0, 0.001 }, rot = { 0, 180, 0 } } }
end)

-- The tip points down.
items.screwdriver = maker({ color = palette.red }, function(o)
    return { shape.lathe { sides = 8, color = o.color, gloss = 0.6, profile = { { 0.012, 0 }, { 0.02, 0.008 },
            { 0.014, 0.025 }, { 0.021, 0.04 }, { 0.022, 0.1 }, { 0.012, 0.112 } } },
        group { material = palette.steel, shape.cylinder { radius = 0.005, height = 0.1, on = { 0, -0.095, 0 } },
            shape.extrude { depth = 0.003, bevel = 0.0008, at = { 0, -0.09, 0 }, outline = { { -0.005, 0.006 },
                { 0.005, 0.006 }, { 0.009, -0.008 }, { 0.006, -0.026 }, { -0.006, -0.026 }, { -0.009, -0.008 } } } } }
end)

-- A hollow: its upper wall is in shade, and its lower lip catches the light.
local HOLLOW = svg { size = { 48, 48 }, [[<circle cx="24" cy="25" r="22.500" fill="#ffe98c"/>
    <circle cx="24" cy="23" r="22" fill="#b97a12"/>
    <path d="M5 33A20 18 0 0 1 43 33A22 22 0 0 1 5 33" fill="#e6ac2c"/>]] }

-- A wedge that lies on y = 0.
items.cheese = maker({}, function()
    local function hole(at, radius, rot)
        return shape.decal { picture = HOLLOW, size = 2 * radius, at = at, rot = rot }
    end
    local flat = { 90, 0, 0 }
    return { shape.extrude { depth = 0.075, bevel = 0.005, rot = flat, at = { 0, 0.0375, 0 }, color = "#fbd24e",
            outline = { { -0.09, -0.04 }, { 0.08, -0.04 }, { 0.078, 0.01 }, { 0.055, 0.06 } } },
        hole({ 0.04, 0.045, -0.04 }, 0.016), hole({ -0.005, 0.022, -0.04 }, 0.011),
        hole({ -0.045, 0.048, -0.04 }, 0.009),
        hole({ 0.045, 0.075, 0.012 }, 0.015, flat), hole({ -0.005, 0.075, -0.014 }, 0.01, flat) }
end)

return items
