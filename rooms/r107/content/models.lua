-- What the study models of its own: its items, and what is made like them in the room.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local models = {}

local INK, CREAM, BRASS = palette.ink, palette.cream, palette.brass

-- A mystery box with a question mark. Box 1 has five buttons on its lid, box 2 a heart-shaped hollow in it.
-- Its lid hinges at the back, and stands open at -60 degrees once it is opened.
function models.box(o)
    -- The hinge is turned about, so that a turn of -60 degrees about its x axis raises the lid from the front.
    local lid = node { name = o.heart and "r107_item_nazo_box2_futa" or "r107_item_nazo_box1_futa",
        at = { 0, 0.1, 0.06 }, rot = o.open and { -60, 180, 0 } or { 0, 180, 0 },
        shape.box { size = { 0.13, 0.025, 0.13 }, at = { 0, 0.012, 0.06 }, color = color(o.color):lighter(0.15) },
        shape.decal { picture = riddles.question_mark, size = 0.06, at = { 0, 0.03, 0.06 }, rot = { 90, 180, 0 } } }
    if o.buttons then
        for i, tint in ipairs(riddles.box1_colors) do
            lid:add(node { name = "r107_item_nazo_box1_button" .. i,
                at = { (3 - i) * 0.024, 0.027, 0.112 },
                shape.cylinder { radius = 0.0095, height = 0.008, color = tint, gloss = 0.5 } })
        end
    end
    if o.heart then
        lid:add(node { name = "r107_set_item_heart_parts", active = o.open or false,
            group { at = { 0, 0.026, 0.1 }, rot = { 90, 180, 0 }, scale = 0.6, models.heart() } })
        lid:add(shape.extrude { outline = outline.heart(0.05), depth = 0.002, rot = { 90, 180, 0 },
            at = { 0, 0.0255, 0.1 }, color = color(o.color):darker(0.35) })
    end
    local inside = o.heart and props.cheese { scale = 0.5, at = { 0, 0.07, 0 } }
        or models.donut():set { scale = 0.7, at = { 0, 0.095, 0 } }
    return group {
        shape.box { size = { 0.13, 0.1, 0.13 }, on = { 0, 0, 0 }, color = o.color },
        shape.box { size = { 0.11, 0.004, 0.11 }, at = { 0, 0.096, 0 }, color = color(o.color):darker(0.4) },
        o.open and inside,
        shape.decal { picture = riddles.question_mark, size = 0.07, at = { 0, 0.05, -0.066 } },
        lid,
    }
end

function models.donut()
    return group { shape.torus { radius = 0.045, thickness = 0.042, color = "#d9a05b" },
        shape.torus { radius = 0.045, thickness = 0.036, at = { 0, 0.01, 0 }, scale = { 1, 0.6, 1 },
            color = "#f39bb6" },
        -- Sprinkles all over the icing, too many and too mixed to count: only sweets, no code.
        times(22, function(i)
            -- Each lies half sunk in the icing, whose top falls away from the middle of its ring.
            local a, r = math.rad(i * 137.5), 0.034 + (i * 7 % 3) * 0.011
            local y = 0.01 + 0.6 * math.sqrt(0.018 ^ 2 - (r - 0.045) ^ 2)
            return shape.box { size = { 0.011, 0.004, 0.004 }, at = { math.cos(a) * r, y, math.sin(a) * r },
                rot = { 0, i * 70, 0 }, color = ({ "#ffffff", "#5b8fcb", "#f6c443", "#7cc47a", "#e8466e" })[i * 3 % 5
                + 1] }
        end) }
end

function models.heart()
    return group { shape.extrude { outline = outline.heart(0.08), depth = 0.02, bevel = 0.006, color = "#e8466e",
        gloss = 0.6 } }
end

-- An L of iron with a grip; `size` 1 is the big crank's. Each crank wears the shape and colour of the box that it
-- fits: the small one a round green hub and a green grip, the big one a square grey hub and a grey grip.
function models.crank_handle(size)
    local small = size < 1
    local color = small and "#3f7d5a" or "#6a6770"
    local hub = small and shape.cylinder { radius = 0.03, height = 0.03, at = { 0, 0.1, 0 }, color = color }
        or shape.box { size = { 0.05, 0.05, 0.03 }, at = { 0, 0.1, 0 }, color = color, bevel = 0.003 }
    return group { scale = size, hub,
        shape.box { size = { 0.018, 0.12, 0.018 }, at = { 0, 0.04, 0 }, material = palette.iron },
        shape.cylinder { radius = 0.016, from = { 0, -0.02, 0 }, to = { 0, -0.02, -0.1 }, color = color },
        shape.sphere { radius = 0.02, at = { 0, -0.02, -0.1 }, color = color } }
end

-- The memo is folded once and stands a little open: the front leaf, with the sign of the globe's dial on it, falls
-- away from the back one at the top, and the dials drawn inside show in the gap.
function models.folded_memo()
    local W, H = 0.12, 0.09
    return group {
        shape.box { size = { W, H, 0.003 }, color = palette.paper, bevel = 0.001 },
        shape.decal { picture = riddles.globe_memo, size = H - 0.008, at = { 0, 0, -0.0018 } },
        group { at = { 0, -H / 2, -0.003 }, rot = { -28, 0, 0 },
            shape.box { size = { W, H, 0.003 }, at = { 0, H / 2, 0 }, color = "#f3ead6", bevel = 0.001 },
            shape.decal { picture = riddles.globe_sign, size = 0.05, at = { 0, H / 2, -0.0018 } },
            -- Its top corner is turned back, as a corner that has been thumbed.
            shape.extrude { outline = { { 0, 0 }, { -0.022, 0 }, { 0, -0.022 } }, depth = 0.001,
                at = { W / 2, H, -0.002 }, color = "#ddd0b4" } },
    }
end

function models.memo_picture() return riddles.globe_memo end
function models.page_picture() return riddles.books_page end

-- A gear of twelve teeth with a hole for its axle.
function models.gear(radius, tint)
    return group { shape.extrude { outline = outline.rounded(outline.star(12, radius, radius * 0.8), radius * 0.05),
        holes = { outline.circle(radius * 0.25) }, depth = 0.018, bevel = 0.003, color = tint, gloss = 0.7 } }
end

-- A thick red book with a brass clasp; with `open`, the clasp's key is turned out.
function models.book(open)
    return group { props.book { size = { 0.05, 0.24, 0.17 }, color = "#7d3b6b", at = { 0, -0.12, 0 } },
        -- The clasp in its top is large enough to tell the opened book from the shut one in the bar.
        node { name = "r107_item_book_key", at = { 0.027, 0, 0 }, rot = open and { 0, -90, 0 } or nil,
            shape.box { size = { 0.008, 0.07, 0.045 }, at = { 0, 0, 0.022 }, material = BRASS } } }
end

function models.bulb()
    return group { shape.sphere { radius = 0.04, at = { 0, 0.03, 0 }, color = "#fff6c8", gloss = 0.9, glow = 0.3 },
        shape.cylinder { radius = 0.018, height = 0.03, on = { 0, -0.025, 0 }, material = palette.steel },
        shape.tube { path = { { -0.01, 0.01, 0 }, { 0, 0.04, 0 }, { 0.01, 0.01, 0 } }, radius = 0.002,
            color = "#c88a2e" } }
end

-- The lever handle that fits the hidden room's socket.
function models.handle()
    return group { shape.cylinder { radius = 0.02, height = 0.05, on = { 0, -0.04, 0 }, material = BRASS },
        shape.capsule { radius = 0.014, from = { 0, 0.0, 0 }, to = { 0, 0.11, 0 }, color = palette.walnut },
        shape.sphere { radius = 0.024, at = { 0, 0.12, 0 }, color = palette.red, gloss = 0.6 } }
end

-- The last key has a round push button that fills the hole of its bow, with a white rim, and sends it away.
function models.last_key()
    return group { props.key { scale = 1.3 },
        node { name = "r107_item_lastkey_button", at = { 0, 0.065, 0.0160675 },
            shape.cylinder { radius = 0.0135, height = 0.006, rot = { 90, 0, 0 }, color = palette.red, gloss = 0.6 },
            shape.torus { radius = 0.0142, thickness = 0.003, rot = { 90, 0, 0 }, color = "#ffffff" } } }
end

return models
