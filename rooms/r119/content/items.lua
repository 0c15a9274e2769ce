-- The room's items, each at its true size in metres.
local _ENV = require "kit.room.words"
local art = the.art

-- A cup about its handle: the picture on its one side shows only once it is turned about.
the.CUP_COLOURS = { "#e07a6a", "#6fa0d8", "#f2c230", "#7fbf6a" }
function the.cup_model(i)
    return group {
        node { name = "Body", shape.lathe { profile = { { 0, 0 }, { 0.03, 0 }, { 0.04, 0.01 }, { 0.045, 0.08 },
            { 0.04, 0.08 }, { 0.036, 0.02 }, { 0, 0.02 } }, smooth = true, color = the.CUP_COLOURS[i] },
            shape.torus { radius = 0.022, thickness = 0.007, rot = { 0, 0, 90 }, at = { 0.05, 0.045, 0 },
                color = the.CUP_COLOURS[i] },
            shape.extrude { outline = outline.star(5, 0.022, 0.01), depth = 0.004, at = { 0, 0.045, 0.045 },
                color = "#ffffff" } },
        shape.cylinder { radius = 0.037, height = 0.004, on = { 0, 0.06, 0 }, color = "#5a3520" },
    }
end
for i = 1, 4 do
    room:item(item["cup" .. i], { model = the.cup_model(i), yaw = 20, pitch = 25 })
    -- Turned about: the star shows.
    room:item(22 + i, { model = the.cup_model(i), yaw = 200, pitch = 25 })
end

-- The key knife: a key whose bow holds a folding blade, its last part.
local function knife(open)
    return group {
        node { name = "Key", shape.torus { radius = 0.016, thickness = 0.006, rot = { 90, 0, 0 }, color = "#c9a23a" },
            shape.cylinder { radius = 0.005, from = { 0.02, 0, 0 }, to = { 0.08, 0, 0 }, color = "#c9a23a" },
            shape.box { size = { 0.012, 0.02, 0.004 }, at = { 0.075, -0.01, 0 }, color = "#c9a23a" } },
        -- A pointed blade with a bright edge and a rivet at its pivot, so that it reads as a knife. Folded, it stands
        -- a little off the key's shank, its point and edge clear of it; opened, it swings out beyond the bow.
        node { name = "Blade", rot = { 0, 0, open and -180 or -20 },
            shape.extrude { outline = outline.path("M0 0L0 16L70 16Q90 14 100 0Z", 0.066), depth = 0.003,
                at = { 0.043, -0.002, 0.01 }, color = "#aeb8c2", gloss = 0.8 },
            shape.box { size = { 0.05, 0.002, 0.0032 }, at = { 0.038, 0.004, 0.01 }, color = "#eef2f5", gloss = 0.9 },
            shape.cylinder { radius = 0.003, height = 0.005, rot = { 90, 0, 0 }, at = { 0.012, -0.002, 0.01 },
                color = "#6a7078" } },
    }
end
room:item(item.key_knife, { model = knife(false), roll = 30 })
room:item(22, { model = knife(true), roll = 30 })

room:item(item.marble, { model = shape.sphere { radius = 0.015, color = "#4fb0e8", gloss = 0.9 } })
-- A spanner: a ring at one end and, at the other, an open jaw whose flat-sided mouth takes the railing's hex nuts.
room:item(item.spanner, { roll = 30, model = group { color = "#9aa3ad", gloss = 0.6,
    shape.box { size = { 0.14, 0.016, 0.006 } },
    shape.torus { radius = 0.014, thickness = 0.006, rot = { 90, 0, 0 }, at = { 0.08, 0, 0 } },
    group { at = { -0.075, 0, 0 }, rot = { 0, 0, 15 },
        shape.box { size = { 0.014, 0.05, 0.007 }, at = { -0.004, 0, 0 } },
        both(function(side)
            return shape.box { size = { 0.03, 0.012, 0.007 }, at = { -0.024, side * 0.019, 0 } }
        end) } } })
the.ladder_model = function(height)
    return group { color = art.WOOD,
        both(function(side) return shape.box { size = { 0.04, height, 0.04 }, on = { side * 0.2, 0, 0 } } end),
        times(math.floor(height / 0.3), function(k) return shape.box { size = { 0.4, 0.03, 0.03 },
            at = { 0, k * 0.3, 0 } } end) }
end
room:item(item.ladder, { model = the.ladder_model(1.5), pitch = 10, roll = 35 })

-- The mouse figure: its back has a slot that takes the wind-up key.
local function figure(key)
    return group {
        -- Centred on its own length, so that it stays in frame as it turns in the close-up; a tail says mouse.
        node { name = "Figure", at = { 0, 0, -0.012 }, color = "#b8c0c8", gloss = 0.6,
            shape.cylinder { radius = 0.002, from = { 0, 0.015, -0.032 }, to = { 0, 0.028, -0.06 } },
            shape.ellipsoid { size = { 0.05, 0.04, 0.07 }, at = { 0, 0.025, 0 } },
            shape.sphere { radius = 0.018, at = { 0, 0.035, 0.04 } },
            both(function(side) return shape.sphere { radius = 0.01, at = { side * 0.015, 0.055, 0.035 } } end),
            -- Its face: black eyes and a pink nose, so that it reads as a mouse from the front.
            both(function(side) return shape.sphere { radius = 0.0035, at = { side * 0.008, 0.041, 0.055 },
                color = "#2a1e16" } end),
            shape.sphere { radius = 0.004, at = { 0, 0.033, 0.058 }, color = "#e88a9a" },
            shape.box { size = { 0.012, 0.004, 0.006 }, at = { 0, 0.039, -0.025 }, color = "#3a2a20" },
            -- Wound in, the key's shaft stands in the slot and its grip just over it.
            key and group { at = { 0, 0.047, -0.025 }, color = "#c9a23a",
                shape.cylinder { radius = 0.002, from = { 0, -0.009, 0 }, to = { 0, 0, 0 } },
                both(function(side)
                    return shape.torus { radius = 0.007, thickness = 0.003, rot = { 0, 0, 90 },
                        at = { 0, 0.004, side * 0.008 } }
                end) } or nil },
    }
end
room:item(item.mouse_figure, { model = figure(false), yaw = 40 })
-- A wind-up key: a grip of two loops side by side, like a butterfly's wings, on a short shaft.
room:item(item.wind_up_key, { model = group { color = "#c9a23a", gloss = 0.6,
    both(function(side) return shape.torus { radius = 0.011, thickness = 0.004, rot = { 90, 0, 0 },
        at = { side * 0.012, 0.004, 0 } } end),
    shape.cylinder { radius = 0.0035, from = { 0, 0.004, 0 }, to = { 0, -0.04, 0 } },
    shape.cylinder { radius = 0.005, from = { 0, -0.036, 0 }, to = { 0, -0.04, 0 } } } })
room:item(item.tin_mouse, { model = figure(true), yaw = 40 })

-- A flat paint brush: a wooden handle, a metal ferrule, and bristles that fan out, dark at the root and tipped with
-- paint.
room:item(item.brush, { roll = 40, model = group {
    shape.cylinder { radius = 0.006, from = { -0.08, 0, 0 }, to = { 0.03, 0, 0 }, color = art.WOOD },
    shape.box { size = { 0.016, 0.016, 0.009 }, at = { 0.036, 0, 0 }, color = "#aab2ba", gloss = 0.7 },
    shape.extrude { outline = outline.path("M0 30L0 70L100 100L100 0Z", 0.03), depth = 0.006,
        at = { 0.058, 0, 0 }, color = "#d9b27c" },
    shape.box { size = { 0.008, 0.03, 0.0065 }, at = { 0.07, 0, 0 }, color = "#d8483e" } } })

local function box(open)
    return group {
        shape.box { size = { 0.1, 0.05, 0.07 }, on = { 0, 0, 0 }, color = "#b4522e", bevel = 0.004 },
        -- On each long side a brass plate with a keyhole, of the gold of the key that opens it.
        both(function(side) return group { at = { 0, 0.028, side * 0.0355 }, rot = { 0, side > 0 and 180 or 0, 0 },
            shape.box { size = { 0.03, 0.036, 0.003 }, color = "#e2b340", gloss = 0.6 },
            shape.cylinder { radius = 0.0045, height = 0.002, rot = { 90, 0, 0 }, at = { 0, 0.004, -0.002 },
                color = "#2a1e16" },
            shape.box { size = { 0.004, 0.01, 0.002 }, at = { 0, -0.003, -0.002 }, color = "#2a1e16" } } end),
        node { name = "r119_item_takarabako_futa", at = { 0, 0.05, -0.035 }, rot = { open and -110 or 0, 0, 0 },
            shape.box { size = { 0.102, 0.02, 0.072 }, on = { 0, 0, 0.036 }, color = "#c8683e", bevel = 0.004 } },
        open and shape.cylinder { radius = 0.018, height = 0.04, on = { 0, 0.01, 0 }, color = "#f0f0f0" } or nil,
    }
end
room:item(item.treasure_box, { model = box(false), pitch = 30 })
room:item(item.open_treasure_box, { model = box(true), pitch = 40 })
room:item(item.box_key, { model = props.key { color = "#e2b340" }, roll = 40 })

-- Paint cans: their lids say which paint by a picture.
function the.can_model(mark)
    return group {
        shape.cylinder { radius = 0.035, height = 0.06, on = { 0, 0, 0 }, color = "#dfe4ea", gloss = 0.5 },
        shape.cylinder { radius = 0.036, height = 0.006, on = { 0, 0.06, 0 }, color = "#aab2ba" },
        shape.decal { size = 0.05, at = { 0, 0.03, -0.036 }, picture = mark },
    }
end
the.rainbow_mark = svg { size = { 64, 64 }, svg.rect { width = 64, height = 64, fill = "#ffffff" },
    svg.path { d = "M8 50A24 24 0 0 1 56 50", stroke = "#d8483e", stroke_width = 6, fill = "none" },
    svg.path { d = "M15 50A17 17 0 0 1 49 50", stroke = "#f2c230", stroke_width = 6, fill = "none" },
    svg.path { d = "M22 50A10 10 0 0 1 42 50", stroke = "#3f6fc4", stroke_width = 6, fill = "none" } }
-- A hot-air balloon in the sky: the striped envelope narrowing to its mouth, the ropes and the basket under it.
the.balloon_mark = svg { size = { 64, 64 }, svg.rect { width = 64, height = 64, fill = "#cfe8fb" },
    svg.path { d = "M32 4C18 4 10 14 12 26C14 34 22 40 27 45L37 45C42 40 50 34 52 26C54 14 46 4 32 4Z",
        fill = "#e0564a" },
    svg.path { d = "M32 4C26 4 22 14 23 26C24 34 27 40 29 45L35 45C37 40 40 34 41 26C42 14 38 4 32 4Z",
        fill = "#f2c230" },
    svg.path { d = "M28 45L27 52M36 45L37 52", stroke = art.INK, stroke_width = 2 },
    svg.rect { x = 25, y = 52, width = 14, height = 9, fill = art.WOOD } }
room:item(item.rainbow_paint, { model = the.can_model(the.rainbow_mark), pitch = 15 })
room:item(item.balloon_paint, { model = the.can_model(the.balloon_mark), pitch = 15 })

function the.candle_model(number, height)
    return group {
        shape.cylinder { radius = 0.022, height = height or 0.16, on = { 0, 0, 0 },
            color = art.candle_colours[number] },
        shape.cylinder { radius = 0.002, height = 0.015, on = { 0, height or 0.16, 0 }, color = art.INK },
    }
end
room:item(item.candle1, { model = the.candle_model(1), pitch = 15 })
room:item(item.candle2, { model = the.candle_model(3), pitch = 15 })
room:item(item.candle3, { model = the.candle_model(4), pitch = 15 })

-- A long match: a thin pale stick with a round red head, which strikes at a tap and then burns black under its
-- flame.
local function torch(lit)
    local stick = shape.cylinder { radius = 0.006, from = { 0, -0.12, 0 }, to = { 0, 0.06, 0 }, color = "#ead2a0" }
    if lit then
        return group { stick, shape.ellipsoid { size = { 0.018, 0.026, 0.018 }, at = { 0, 0.068, 0 },
            color = "#3a2a20" },
            shape.ellipsoid { size = { 0.03, 0.06, 0.03 }, at = { 0, 0.1, 0 }, color = "#ffb030", glow = 1 } }
    end
    return group { stick, shape.ellipsoid { size = { 0.018, 0.026, 0.018 }, at = { 0, 0.068, 0 },
        color = "#c8352c" } }
end
room:item(item.torch, { model = torch(false), roll = 20 })
room:item(item.lit_torch, { model = torch(true), roll = 20 })
room:item(item.door_key, { model = props.key { bow = "heart", color = "#c9a23a" }, roll = 40 })
