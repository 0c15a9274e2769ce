local _ENV = require "kit.room.words"
local clues = require "art.clues"
local colors = require "colors"
local figures = require "models.figures"

room:item(item.exit_key, { model = group { glow = 0.3, props.key { bow = "star", scale = 1.2 } }, roll = -35,
    pitch = 5 })
room:item(item.chest_key, { model = group { glow = 0.3, props.key { bow = "heart", color = "#ee7f96" } }, roll = -35,
    pitch = 5 })
room:item(item.panel_key, { model = group { glow = 0.2, props.key { bow = "square", color = "#4f6fe0" } }, roll = -35,
    pitch = 5 })

room:item(item.hammer, { roll = -35, pitch = 8, model = group {
    shape.cylinder { radius = 0.014, top = 0.011, height = 0.28, on = { 0, 0, 0 }, color = palette.oak },
    shape.capsule { radius = 0.017, height = 0.12, on = { 0, -0.004, 0 }, color = palette.red },
    group { material = palette.steel, at = { 0, 0.27, 0 },
        shape.box { size = { 0.06, 0.044, 0.036 }, bevel = 0.008 },
        shape.cylinder { radius = 0.025, from = { -0.075, 0, 0 }, to = { -0.042, 0, 0 }, bevel = 0.006 },
        shape.cylinder { radius = 0.016, from = { -0.05, 0, 0 }, to = { 0, 0, 0 } },
        shape.extrude { outline = "M0-20Q45-24 66 22Q36 4 0 16z", scale = 0.001, depth = 30, bevel = 3, detail = 0.1,
            at = { 0.026, 0, 0 } } } } })

local cow_spots = svg { size = { 120, 60 }, svg.rect { width = 120, height = 60, fill = "#6fb3e8" },
    svg.ellipse { cx = 60, cy = 30, rx = 22, ry = 24, fill = "#fff" },
    svg.path { d = "M42 16l-9-2 4 10zM78 16l9-2-4 10zM44 14q12-8 13 8q-6 10-17 6z", fill = colors.ink },
    svg.ellipse { cx = 60, cy = 42, rx = 17, ry = 11, fill = "#f6b3c0" },
    svg.path { d = "M54 42h.1M66 42h.1M70 24h.1", stroke = colors.ink, stroke_width = 5, stroke_linecap = "round" },
    svg.circle { cx = 50, cy = 23, r = 2, fill = "#fff" } }
-- A stopper that stands proud of the neck, with a wide top to pull it by. It turns about the mouth of the bottle.
function the.cork(lift, tilt)
    return node { name = "Cork", at = { 0, 0.2 + (lift or 0), 0 }, rot = { 0, 0, tilt or 0 }, color = "#c08a50",
        gloss = 0.2,
        shape.lathe { smooth = true, profile = { { 0, -0.01 }, { 0.02, -0.01 }, { 0.022, 0.014 }, { 0.031, 0.017 },
            { 0.033, 0.032 }, { 0.029, 0.042 }, { 0, 0.044 } } },
        shape.cylinder { radius = 0.024, height = 0.002, at = { 0, 0.044, 0 }, color = "#dcaa6e" } }
end
function the.milk_bottle(corked)
    return group {
        shape.lathe { color = "#fdfdf8", gloss = 0.8, glow = 0.15, profile = { { 0.042, 0 }, { 0.048, 0.01 },
            { 0.048, 0.12 }, { 0.042, 0.145 }, { 0.028, 0.17 }, { 0.026, 0.185 } } },
        shape.lathe { color = "#c6e2f2", gloss = 0.9, profile = { { 0.026, 0.184 }, { 0.026, 0.2 }, { 0.031, 0.204 },
            { 0.031, 0.214 }, { 0.022, 0.214 }, { 0.022, 0.2 } } },
        shape.cylinder { radius = 0.022, height = 0.004, at = { 0, 0.202, 0 }, color = "#fff", glow = 0.5 },
        shape.decal { picture = cow_spots, size = { 0.15, 0.075 }, wrap = 0.0485, at = { 0, 0.07, 0 } },
        corked and the.cork() }
end
room:item(item.corked_milk, { model = the.milk_bottle(true), yaw = 0 })
room:item(item.open_milk, { model = the.milk_bottle(false), yaw = 0, pitch = 28 })

-- The two cups are told apart by their outlines: { profile, handle, color }
the.cups = {
    { profile = { { 0.036, 0 }, { 0.04, 0.006 }, { 0.04, 0.14 } }, handle = { 0.052, 0.075, 0.032 },
        color = "#3fa9c9" },
    { profile = { { 0.028, 0 }, { 0.03, 0.01 }, { 0.056, 0.03 }, { 0.068, 0.055 }, { 0.072, 0.08 } },
        handle = { 0.078, 0.05, 0.019 }, color = colors.pink },
}
for i, cup in ipairs(the.cups) do
    local rim, profile = cup.profile[#cup.profile], { table.unpack(cup.profile) }
    table.move({ { rim[1] - 0.005, rim[2] }, { rim[1] - 0.016, rim[2] - 0.045 } }, 1, 2, #profile + 1, profile)
    room:item(item["cup" .. i], { yaw = 0, model = group { color = cup.color, gloss = 0.7,
        shape.lathe { profile = profile, detail = 1.5 },
        shape.torus { radius = rim[1] - 0.002, thickness = 0.008, at = { 0, rim[2], 0 }, color = colors.gold },
        shape.torus { radius = cup.handle[3], thickness = 0.011, at = { cup.handle[1], cup.handle[2], 0 },
            rot = { 90, 0, 0 }, scale = { 0.9, 1, 1 } },
        shape.decal { picture = lock.symbol.picture("star", "white"), size = 0.036, wrap = rim[1] - (i - 1) * 0.002,
            at = { 0, rim[2] * 0.66, 0 } } } })
end

room:item(item.cat, { model = figures.cat(figures.SCARVES[3]), pitch = 8, yaw = 25 })

for i = 1, 4 do
    room:item(item["pumpkin" .. i], { model = figures.pumpkin(i), yaw = 0, pitch = 10 })
end
room:item(item.pumpkins, { yaw = 0, pitch = 38, model = group(times(4, function(i)
    local behind = i % 2 == 0
    return group { at = { (i - 2.5) * 0.105, 0, behind and 0.1 or -0.08 }, rot = { 14, 0, 0 },
        figures.pumpkin(i) }
end)) })

room:item(item.folded_memo, { pitch = 12, model = group { color = palette.paper, glow = 0.15,
    both(function(side)
        return shape.box { size = { 0.14, 0.095, 0.002 }, bevel = 0, at = { 0, 0.0475, side * 0.008 },
            rot = { -side * 10, 0, 0 } }
    end),
    shape.decal { picture = clues.pennant_mark, size = 0.055, at = { 0, 0.0475, -0.0095 }, rot = { 10, 0, 0 } },
    group { at = { 0, 0.0475, -0.008 }, rot = { 10, 0, 0 },
        shape.decal { picture = clues.memo_corner, size = 0.05, at = { 0.045, -0.0225, -0.0015 } } } } })
room:item(item.open_memo, { yaw = 0, pitch = 0, model = props.memo { size = { 0.28, 0.19 }, picture = clues.memo } })
