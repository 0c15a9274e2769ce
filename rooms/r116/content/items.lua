-- What the player carries. Each model is at its true size, upright about its middle, facing the front.
local _ENV = require "kit.room.words"
local art = the.art

local function box(size, tint, ...)
    return group { shape.box { size = size, color = tint, bevel = 0.004 }, ... }
end
local function label(picture, size, z)
    return shape.decal { picture = picture, size = size, at = { 0, 0, z } }
end

room:item(item.last_key, { model = props.key { color = "#e8c04a", bow = "star" }, roll = 30 })
room:item(item.match, { yaw = 20, model = group {
    box({ 0.1, 0.06, 0.02 }, "#d8463a", label(svg { size = { 100, 60 }, svg.rect { width = 100, height = 60,
        fill = "#d8463a" }, svg.circle { cx = 50, cy = 30, r = 18, fill = "#ffd24a" } }, 0.09, -0.0105)),
    shape.cylinder { radius = 0.003, from = { 0.03, 0.03, 0 }, to = { 0.03, 0.09, 0 }, color = "#e8cfa0" },
    shape.sphere { radius = 0.007, at = { 0.03, 0.093, 0 }, color = "#b8242a" } } })

-- The snowman panels: four pieces of a snowman picture, its hat, head, body and feet.
local PANEL_PICTURES = {}
for i, part in ipairs { "hat", "head", "body", "base" } do
    local coal = "#2a2a36"
    local details = {
        -- A top hat: its crown, a red band and the brim.
        hat = { svg.rect { x = 30, y = 22, width = 40, height = 46, fill = coal },
            svg.rect { x = 30, y = 54, width = 40, height = 8, fill = "#d9423a" },
            svg.rect { x = 16, y = 66, width = 68, height = 9, rx = 4, fill = coal } },
        -- A face: coal eyes, the carrot nose and a smile of coal.
        head = { svg.circle { cx = 50, cy = 50, r = 30, fill = "#ffffff" },
            svg.circle { cx = 39, cy = 41, r = 4.5, fill = coal },
            svg.circle { cx = 61, cy = 41, r = 4.5, fill = coal },
            svg.path { d = "M50 48 L74 55 L50 60Z", fill = "#f08a30" },
            times(5, function(k) return svg.circle { cx = 34 + k * 5.3, cy = 66 + math.abs(k - 3) * -2 + 2, r = 2.4,
                fill = coal } end) },
        -- The middle ball with its coal buttons.
        body = { svg.circle { cx = 50, cy = 50, r = 42, fill = "#ffffff" },
            times(3, function(k) return svg.circle { cx = 50, cy = 14 + k * 18, r = 5, fill = coal } end) },
        -- The bottom ball, standing in the snow.
        base = { svg.circle { cx = 50, cy = 50, r = 42, fill = "#ffffff" },
            svg.ellipse { cx = 50, cy = 90, rx = 46, ry = 8, fill = "#e6f1fb" },
            svg.circle { cx = 50, cy = 30, r = 5, fill = coal } },
    }
    PANEL_PICTURES[i] = svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 8, fill = "#9cc4e8" },
        details[part] }
end
the.panel_pictures = PANEL_PICTURES
-- The board's empty places: each its panel's outline in dashes, so that the board reads as the place for the four.
local function dashed(shape_of)
    shape_of.fill, shape_of.stroke, shape_of.stroke_width, shape_of.stroke_dasharray = "none", "#5d7fa3", 4, "9 6"
    return shape_of
end
the.panel_outlines = {}
for i, part in ipairs { "hat", "head", "body", "base" } do
    the.panel_outlines[i] = svg { size = { 100, 100 },
        svg.rect(dashed { x = 4, y = 4, width = 92, height = 92, rx = 8 }),
        part == "hat" and svg.path(dashed { d = "M30 22 H70 V66 H84 V75 H16 V66 H30Z" }) or
        svg.circle(dashed { cx = 50, cy = 50, r = part == "head" and 30 or 42 }) }
end
for i, panel in ipairs { item.panel1, item.panel2, item.panel3, item.panel4 } do
    room:item(panel, { model = box({ 0.12, 0.12, 0.012 }, "#e9f2fb", label(PANEL_PICTURES[i], 0.11, -0.007)) })
end

room:item(item.kettle, { yaw = 30, model = group { color = "#c23a32", gloss = 0.6,
    shape.lathe { smooth = true, profile = { { 0.06, 0 }, { 0.1, 0.03 }, { 0.1, 0.1 }, { 0.05, 0.15 }, { 0.015,
        0.16 } } },
    shape.cylinder { radius = 0.012, from = { 0.08, 0.06, 0 }, to = { 0.16, 0.13, 0 } },
    shape.torus { radius = 0.06, thickness = 0.012, at = { 0, 0.17, 0 }, rot = { 0, 0, 0 }, color = "#2a2a2a" } } })
room:item(item.cocoa_makings, { model = box({ 0.09, 0.13, 0.04 }, "#7a4524",
    -- A cocoa box: on its front a steaming cup of cocoa.
    label(svg { size = { 90, 130 }, svg.rect { width = 90, height = 130, fill = "#7a4524" },
        svg.path { d = "M22 62 L68 62 L62 100 Q45 108 28 100Z", fill = "#f6e6cc" },
        svg.circle { cx = 70, cy = 78, r = 9, fill = "none", stroke = "#f6e6cc", stroke_width = 5 },
        svg.ellipse { cx = 45, cy = 63, rx = 23, ry = 5, fill = "#4a2412" },
        times(3, function(k) local x = 30 + k * 8 return svg.path { d = ("M%d 54 q-6 -8 0 -16 q6 -8 0 -16"):format(x),
            fill = "none", stroke = "#ffffff", stroke_width = 4 } end) }, 0.085, -0.021)) })
room:item(item.cocoa, { model = props.cup { drink = "#6b3a1e", color = "#f4d0dc" } })
local KEY_COLOURS = { "#d9423a", "#f2a23c", "#f2d23c", "#3f9a55", "#3b6fc4" }
the.key_colours = KEY_COLOURS
for i, key in ipairs { item.house_key1, item.house_key2, item.house_key3, item.house_key4, item.house_key5 } do
    room:item(key, { model = props.key { color = KEY_COLOURS[i], bow = "heart" }, roll = 30 })
end
room:item(item.milk, { yaw = 25, model = group {
    box({ 0.07, 0.14, 0.07 }, "#ffffff", label(svg { size = { 70, 140 }, svg.rect { width = 70, height = 140,
        fill = "#ffffff" }, svg.rect { y = 60, width = 70, height = 40, fill = "#5aa0e0" } }, 0.065, -0.036)),
    shape.box { size = { 0.07, 0.03, 0.002 }, at = { 0, 0.08, 0 }, rot = { 0, 90, 0 }, color = "#ffffff" } } })
room:item(item.eggs, { pitch = 30, model = group {
    box({ 0.14, 0.03, 0.09 }, "#c8b089"),
    times(6, function(i) return shape.ellipsoid { size = { 0.035, 0.045, 0.035 },
        at = { -0.045 + ((i - 1) % 3) * 0.045, 0.03, -0.02 + ((i - 1) // 3) * 0.04 }, color = "#fff4e2" } end) } })
room:item(item.mix, { model = box({ 0.1, 0.14, 0.03 }, "#f6d890",
    label(svg { size = { 100, 140 }, svg.rect { width = 100, height = 140, fill = "#f6d890" },
        svg.ellipse { cx = 50, cy = 80, rx = 36, ry = 14, fill = "#c8803a" },
        svg.ellipse { cx = 50, cy = 68, rx = 36, ry = 14, fill = "#d99550" },
        svg.rect { x = 40, y = 52, width = 20, height = 8, fill = "#fff2b0" } }, 0.095, -0.016)) })
-- The coin: a snowflake on its face, the suits' order on its back.
local coin_face = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 48, fill = "#e2b340" },
    art.text(50, 68, 52, "❄", "#8a6420") }
local coin_back = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 48, fill = "#e2b340" },
    art.text(28, 46, 30, art.coin_suits[1], "#b8242a"), art.text(72, 46, 30, art.coin_suits[2], "#222"),
    art.text(28, 82, 30, art.coin_suits[3], "#b8242a"), art.text(72, 82, 30, art.coin_suits[4], "#222"),
    art.text(50, 22, 16, "1 2 / 3 4", "#8a6420") }
room:item(item.coin, { model = group { color = "#e2b340", gloss = 0.8,
    shape.cylinder { radius = 0.04, height = 0.006, rot = { 90, 0, 0 }, at = { 0, 0, 0.003 } },
    shape.decal { picture = coin_face, size = 0.078, at = { 0, 0, -0.0035 } },
    shape.decal { picture = coin_back, size = 0.078, at = { 0, 0, 0.0035 }, rot = { 0, 180, 0 } } } })
-- The juice: an orange on its label, and a ridged screw cap with a white arrow round it that shows it twists off.
local juice_label = svg { size = { 60, 80 }, svg.rect { width = 60, height = 80, rx = 8, fill = "#fff4de" },
    svg.circle { cx = 30, cy = 46, r = 20, fill = "#ff8a1a" },
    svg.circle { cx = 30, cy = 46, r = 13, fill = "#ffc05a" },
    svg.path { d = "M30 27q8-12 18-8q-6 10-18 8z", fill = "#3f9a55" } }
local twist_arrow = svg { size = { 120, 60 },
    svg.path { d = "M14 22q46 34 92 0", fill = "none", stroke = "#2a5a36", stroke_width = 16,
        stroke_linecap = "round" },
    svg.path { d = "M14 22q46 34 92 0", fill = "none", stroke = "#ffffff", stroke_width = 9, stroke_linecap = "round" },
    svg.path { d = "M92 4l22 8-16 18z", fill = "#ffffff", stroke = "#2a5a36", stroke_width = 3 } }
local function juice(open)
    local cap = {}
    if not open then
        cap[#cap + 1] = shape.cylinder { radius = 0.024, height = 0.03, on = { 0, 0.07, 0 }, color = "#3f9a55" }
        for i = 1, 16 do
            local turn = (i - 0.5) * math.pi / 8
            cap[#cap + 1] = shape.box { size = { 0.004, 0.028, 0.004 }, at = { math.sin(turn) * 0.024, 0.085,
                math.cos(turn) * 0.024 }, rot = { 0, math.deg(turn), 0 }, color = "#2f7f44" }
        end
        cap[#cap + 1] = shape.decal { picture = twist_arrow, size = { 0.07, 0.035 }, at = { 0, 0.083, -0.027 } }
    else
        cap[#cap + 1] = shape.torus { radius = 0.018, thickness = 0.006, at = { 0, 0.072, 0 }, rot = { 90, 0, 0 },
            color = "#3f9a55" }
    end
    return group { shape.cylinder { radius = 0.035, height = 0.16, on = { 0, -0.09, 0 }, color = "#f59a2e",
        alpha = 0.9 }, shape.decal { picture = juice_label, size = { 0.045, 0.06 }, at = { 0, -0.015, -0.036 } },
        table.unpack(cap) }
end
room:item(item.juice, { yaw = 0, model = juice(false) })
room:item(item.open_juice, { yaw = 0, model = juice(true) })
-- The memo numbers the bear cake's decorations in the order to press them.
room:item(item.memo, { model = props.memo { size = { 0.12, 0.2 }, picture = art.memo_picture } })
