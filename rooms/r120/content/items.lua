-- The room's items, each at its true size in metres.
local _ENV = require "kit.room.words"
local codes = the.codes

room:item(item.key, { model = props.key { bow = "heart", color = "#c9a23a" }, roll = 40 })

-- The reacher: a long grabber with a trigger grip and two jaws.
room:item(item.reacher, { pitch = 10, roll = 50, model = group {
    shape.cylinder { radius = 0.009, from = { 0, 0, 0 }, to = { 0, 0.6, 0 }, color = "#9aa3ad", gloss = 0.6 },
    shape.box { size = { 0.03, 0.1, 0.04 }, at = { 0, 0.02, 0.02 }, color = "#e0566a", bevel = 0.01 },
    shape.box { size = { 0.012, 0.05, 0.01 }, at = { -0.012, 0.62, 0 }, rot = { 0, 0, 12 }, color = "#e0566a" },
    shape.box { size = { 0.012, 0.05, 0.01 }, at = { 0.012, 0.62, 0 }, rot = { 0, 0, -12 }, color = "#e0566a" },
} })

-- The ship model: a hull, with a cabin top, a paddle wheel and a rudder that are attached one by one.
local HULL, TOP, PADDLE, RUDDER = "#c0392b", "#f6ecd8", "#3f5f9a", "#8a5a34"
-- A red hull with a pointed bow at +z and a cream deck.
local function hull()
    return group {
        shape.box { size = { 0.1, 0.045, 0.2 }, on = { 0, 0.01, -0.02 }, color = HULL, bevel = 0.012 },
        shape.box { size = { 0.0707, 0.045, 0.0707 }, on = { 0, 0.01, 0.08 }, rot = { 0, 45, 0 }, color = HULL,
            bevel = 0.01 },
        shape.box { size = { 0.08, 0.02, 0.18 }, on = { 0, 0, -0.02 }, color = "#8a2a20" },
        shape.box { size = { 0.09, 0.006, 0.19 }, on = { 0, 0.055, -0.02 }, color = "#e8c898" },
        -- A row of portholes along each side, so that it reads as a boat's hull.
        both(function(side) return times(3, function(i) return shape.cylinder { radius = 0.009,
            from = { side * 0.048, 0.035, -0.1 + i * 0.045 }, to = { side * 0.053, 0.035, -0.1 + i * 0.045 },
            color = "#f6ecd8" } end) end),
        -- Where each part fits, marked in that part's colour: the cabin's red outline on the deck, the wheel's
        -- blue axle at the stern, and the rudder's brown socket at the bow.
        both(function(side) return shape.box { size = { 0.004, 0.003, 0.104 }, on = { side * 0.037, 0.061, 0.02 },
            color = HULL } end),
        both(function(side) return shape.box { size = { 0.078, 0.003, 0.004 }, on = { 0, 0.061, 0.02 + side * 0.05 },
            color = HULL } end),
        shape.cylinder { radius = 0.007, from = { -0.06, 0.04, -0.09 }, to = { 0.06, 0.04, -0.09 }, color = PADDLE },
        shape.box { size = { 0.012, 0.03, 0.012 }, at = { 0, 0.03, 0.128 }, color = RUDDER },
    }
end
-- The cabin: a cream deckhouse with a row of windows down each side and at its front, a red roof, and a funnel in
-- red with a black top, so that it reads as a ship's upper deck and not as a block.
local function cabin() return group { at = { 0, 0.054, 0.02 },
    shape.box { size = { 0.07, 0.045, 0.1 }, on = { 0, 0, 0 }, color = TOP, bevel = 0.005 },
    both(function(side) return times(3, function(i) return shape.box { size = { 0.003, 0.016, 0.018 },
        at = { side * 0.0355, 0.024, -0.032 + (i - 1) * 0.032 }, color = "#3f6f9a" } end) end),
    both(function(side) return shape.box { size = { 0.018, 0.016, 0.003 }, at = { side * 0.016, 0.024, 0.0505 },
        color = "#3f6f9a" } end),
    shape.box { size = { 0.078, 0.008, 0.108 }, on = { 0, 0.045, 0 }, color = HULL },
    shape.cylinder { radius = 0.013, height = 0.045, on = { 0, 0.053, -0.02 }, color = HULL },
    shape.cylinder { radius = 0.0135, height = 0.016, on = { 0, 0.098, -0.02 }, color = "#2c2c2c" } } end
local function wheel() return group { at = { 0, 0.04, -0.09 },
    shape.torus { radius = 0.035, thickness = 0.008, rot = { 0, 0, 90 }, color = PADDLE },
    times(6, function(i)
        return shape.box { size = { 0.022, 0.07, 0.006 }, rot = { i * 30, 0, 0 }, color = PADDLE }
    end) } end
-- The rudder: a ship's rudder blade, broad and rounded at its trailing edge, hung by two bands on its dark stern post,
-- with a red tiller bar that reaches forward over the deck and ends in a knob: a boat's rudder, and this boat's.
local BLADE = { { 0, 0.008 }, { 0.016, 0.006 }, { 0.03, -0.004 }, { 0.038, -0.022 }, { 0.036, -0.04 },
    { 0.026, -0.052 }, { 0, -0.054 } }
local function rudder() return group { at = { 0, 0.01, 0.14 },
    group { at = { 0, 0, -0.006 }, rot = { 0, -90, 0 },
        shape.extrude { outline = BLADE, depth = 0.007, bevel = 0.002, smooth = true, color = RUDDER } },
    shape.cylinder { radius = 0.0045, from = { 0, -0.056, -0.008 }, to = { 0, 0.035, -0.008 }, color = "#2c2c2c" },
    times(2, function(i) return shape.box { size = { 0.011, 0.005, 0.01 }, at = { 0, -0.012 - i * 0.014, -0.006 },
        color = "#c9a640" } end),
    shape.box { size = { 0.008, 0.008, 0.05 }, at = { 0, 0.035, -0.03 }, color = HULL, bevel = 0.002 },
    shape.sphere { radius = 0.007, at = { 0, 0.035, -0.056 }, color = HULL } } end
the.ship_parts = { hull = hull, cabin = cabin, wheel = wheel, rudder = rudder }

room:item(item.hull, { pitch = 20, yaw = 110, model = hull() })
room:item(item.ship_top, { pitch = 25, model = cabin() })
room:item(item.paddle, { pitch = 10, yaw = 80, model = wheel() })
room:item(item.rudder, { pitch = 20, yaw = 60, model = rudder() })
room:item(item.ship_model, { pitch = 25, yaw = 60, model = node { name = "ShipModel", hull(),
    node { name = "r120_ship_top", cabin() }, node { name = "r120_ship_padoru", wheel() },
    node { name = "r120_ship_kaji", rudder() } } })

-- The four bird figurines: each a plump bird of its own colour on a base, with a beak that turns up or down.
codes.BIRD_COLORS = { "#e07a5f", "#81b29a", "#f5c816", "#7aa6d8" }
function the.figurine(i, o)
    o = o or {}
    -- It looks to its left (-x), so that its beak, turned about z, dips or rises as seen from the front.
    return node { name = o.name or ("Figurine" .. i), at = o.at, active = o.active, scale = o.scale,
        shape.cylinder { radius = 0.035, height = 0.012, on = { 0, 0, 0 }, color = "#6a4428" },
        shape.ellipsoid { size = { 0.07, 0.055, 0.05 }, at = { 0.005, 0.04, 0 }, color = codes.BIRD_COLORS[i] },
        shape.ellipsoid { size = { 0.03, 0.02, 0.03 }, at = { 0.04, 0.05, 0 }, color = codes.BIRD_COLORS[i] },
        shape.sphere { radius = 0.022, at = { -0.02, 0.075, 0 }, color = codes.BIRD_COLORS[i] },
        shape.sphere { radius = 0.005, at = { -0.03, 0.082, -0.016 }, color = codes.INK },
        shape.sphere { radius = 0.005, at = { -0.03, 0.082, 0.016 }, color = codes.INK },
        node { name = "Kuchibashi", at = { -0.038, 0.074, 0 }, rot = { 0, 0, o.turned and -70 or 0 },
            shape.cone { radius = 0.009, from = { 0, 0, 0 }, to = { -0.03, 0, 0 }, color = "#f2a93b" } } }
end
for i = 0, 3 do
    room:item(item["figurine" .. i], { pitch = 10, yaw = 30, model = the.figurine(i + 1) })
    room:item(item["turned_figurine" .. i], { pitch = 10, yaw = 30, model = the.figurine(i + 1, { turned = true }) })
end

-- A soft, plump packet of wet wipes, the top one pulled half out of its flap and rumpled, with a big water drop
-- printed on the front: a thing for cleaning.
room:item(item.wipes, { pitch = 30, model = group {
    shape.box { size = { 0.13, 0.04, 0.085 }, on = { 0, -0.02, 0 }, color = "#8fd3ea", bevel = 0.018 },
    shape.ellipsoid { size = { 0.06, 0.008, 0.036 }, at = { 0, 0.019, 0 }, color = "#2f8fb0" },
    shape.box { size = { 0.05, 0.034, 0.003 }, at = { 0, 0.034, 0.002 }, rot = { 10, 0, 8 }, color = "#ffffff",
        bevel = 0.0015 },
    shape.box { size = { 0.056, 0.003, 0.03 }, at = { 0.004, 0.05, -0.012 }, rot = { 28, 0, 10 }, color = "#f4f7f9",
        bevel = 0.0015 },
    shape.box { size = { 0.046, 0.003, 0.024 }, at = { -0.004, 0.048, 0.012 }, rot = { -24, 0, -6 },
        color = "#f8fbfc", bevel = 0.0015 },
    shape.decal { size = { 0.07, 0.035 }, at = { 0, 0, -0.0435 }, picture = svg { size = { 120, 60 },
        svg.path { d = "M60 4Q80 30 80 40A20 20 0 0 1 40 40Q40 30 60 4Z", fill = "#3f8fd0" },
        svg.path { d = "M52 34Q50 42 56 48", stroke = "#ffffff", stroke_width = 4, fill = "none",
            stroke_linecap = "round" },
        svg.path { d = "M16 26L20 34L28 38L20 42L16 50L12 42L4 38L12 34Z", fill = "#fff6b8" },
        svg.path { d = "M102 14L105 20L111 23L105 26L102 32L99 26L93 23L99 20Z", fill = "#fff6b8" } } } } })

-- The memo: each half carries half of the last dial sticker of the safe, so only the two together read.
-- A half is torn down its middle: the paper's torn side is ragged, and the clock on it stops short of that edge.
local TEAR = { 0, 0.005, 0.002, 0.006, 0.001, 0.004, 0, 0.006, 0.003, 0.005, 0.001, 0.006, 0 }
local function torn_half(part, picture)
    local x, y, side = 0.03, 0.06, part == "left" and 1 or -1
    local outline = { { -side * x, y }, { side * x, y } }
    for i, bite in ipairs(TEAR) do
        outline[#outline + 1] = { side * (x - bite), y - (i - 1) * 2 * y / (#TEAR - 1) }
    end
    outline[#outline + 1] = { -side * x, -y }
    if side < 0 then
        local reversed = {}
        for i = #outline, 1, -1 do
            reversed[#reversed + 1] = outline[i]
        end
        outline = reversed
    end
    return group { shape.extrude { depth = 0.002, bevel = 0, color = "#fffaf0", outline = outline },
        shape.decal { picture = picture, size = 0.052, at = { -side * 0.004, 0, -0.001 } } }
end
local function memo(part)
    local sticker = codes.safe_sticker(#codes.safe)
    if part == "whole" then
        return props.memo { size = { 0.12, 0.12 }, picture = sticker }
    end
    return torn_half(part, svg { size = { 100, 200 }, svg.embed(sticker, part == "left" and 0 or -100, 0, 200, 200) })
end
room:item(item.memo_half, { model = memo("left"), pitch = 60 })
room:item(item.memo_half2, { model = memo("right"), pitch = 60 })
room:item(item.memo, { model = memo("whole"), pitch = 60 })

room:item(item.ticket, { pitch = 50, model = group {
    shape.box { size = { 0.14, 0.004, 0.07 }, color = "#f2c230" },
    shape.decal { size = { 0.13, 0.065 }, at = { 0, 0.003, 0 }, rot = { 90, 0, 0 }, picture = svg { size = { 200, 100 },
        svg.rect { width = 200, height = 100, fill = "#f2c230" },
        svg.path { d = "M30 60H150L135 80H50Z", fill = "#c0392b" }, svg.path { d = "M80 60V20L120 60Z",
            fill = "#fff" }, svg.circle { cx = 175, cy = 50, r = 10, fill = "#7a3b26" } } } } })

-- The ship model's cell: the hull's picture, with a picture of each part laid over it once that part is attached.
room.item_controller.m_ItemCellShipPrefab = require("kit.ui.room").item_cell("R120ItemCell", {}, {
    ui.image { name = "HullImage", picture = room:picture(item.hull), size = 80, keep_aspect = true },
    ui.image { name = "ItemImage_top", picture = room:picture(item.ship_top), size = 46, keep_aspect = true,
        at = { 4, 20 } },
    ui.image { name = "ItemImage_padoru", picture = room:picture(item.paddle), size = 40, keep_aspect = true,
        at = { -30, -6 } },
    ui.image { name = "ItemImage_kaji", picture = room:picture(item.rudder), size = 34, keep_aspect = true,
        at = { 32, -14 } },
})
