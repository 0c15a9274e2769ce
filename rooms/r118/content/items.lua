-- The room's items, each at its true size in metres.
local _ENV = require "kit.room.words"
local art = the.art

room:item(item.last_key, { model = props.key { bow = "heart", color = "#c9a23a" }, roll = 40 })
room:item(item.heart_key, { model = props.key { bow = "heart", color = "#e07a9a" }, roll = 40 })
room:item(item.jigsaw_key, { model = props.key { color = "#9aa3ad" }, roll = 40 })
room:item(item.bird_key, { model = group { props.key { color = "#6fa0c8" },
    shape.ellipsoid { size = { 0.03, 0.02, 0.014 }, at = { 0, 0.05, -0.008 }, color = "#f6d36b" } }, roll = 40 })

-- The crank's handle: a bent iron arm with a wooden grip.
room:item(item.crank_handle, { pitch = 30, model = group {
    shape.box { size = { 0.14, 0.016, 0.012 }, at = { 0.07, 0, 0 }, color = "#55504c", gloss = 0.5 },
    shape.cylinder { radius = 0.012, height = 0.02, rot = { 90, 0, 0 }, at = { 0, 0, 0 }, color = "#55504c" },
    shape.cylinder { radius = 0.013, from = { 0.14, 0, -0.005 }, to = { 0.14, 0, -0.075 }, color = art.WOOD },
} })

-- A small wooden mallet for cracking monaka shells.
room:item(item.mallet, { pitch = 20, roll = 30, model = group {
    shape.cylinder { radius = 0.028, height = 0.07, rot = { 0, 0, 90 }, at = { 0, 0.1, 0 }, color = "#c48f55" },
    shape.cylinder { radius = 0.007, from = { 0, 0, 0 }, to = { 0, 0.1, 0 }, color = art.DARK },
} })

-- Jigsaw pieces: each a quarter of a picture of a bird on a branch, with a knob.
local PIECE_COLOURS = { "#e9a8b8", "#9fd4a0", "#f7e2a0", "#8ac8f0" }
function the.piece_model(i)
    return group { rot = { 90, 0, 0 },
        shape.extrude { outline = outline.rect(0.07, 0.07, 0.006), depth = 0.008, color = PIECE_COLOURS[i] },
        shape.cylinder { radius = 0.013, height = 0.008, rot = { 90, 0, 0 }, at = { 0.04, 0, 0 },
            color = PIECE_COLOURS[i] },
        shape.text { text = tostring(i), height = 0.03, bold = true, color = art.INK, at = { 0, 0, -0.005 } } }
end
room:item(item.piece1, { model = the.piece_model(1), pitch = 50 })
room:item(item.piece2, { model = the.piece_model(2), pitch = 50 })
room:item(item.piece3, { model = the.piece_model(3), pitch = 50 })
room:item(item.piece4, { model = the.piece_model(4), pitch = 50 })

-- The memo: a left half, a folded right half that opens, and the two joined.
-- Each torn half shows, beside its ragged edge, the dashed place where the other half joins on.
local function memo_half(side)
    local other = side == "left" and "right" or "left"
    return group { props.memo { size = { 0.09, 0.12 }, picture = art.memo_half(side) },
        shape.decal { picture = art.memo_ghost(other), size = 0.081, at = { side == "left" and 0.07 or -0.07, 0,
            -0.001 } } }
end
room:item(item.memo_left, { model = memo_half("left") })
room:item(item.memo_right, { model = group { props.memo { size = { 0.09, 0.06 }, color = "#e8d8b8" } } })
room:item(item.memo_right_open, { model = memo_half("right") })
room:item(item.memo_whole, { model = props.memo { size = { 0.18, 0.12 }, picture = art.memo_whole() } })

-- The pentagon parts: a frame with five little brass pentagons at its corners, all alike, so that they give no
-- colour to read.
room:item(item.pentagon_parts, { pitch = 40, model = group {
    shape.extrude { outline = outline.polygon(5, 0.06), holes = { outline.polygon(5, 0.045) }, depth = 0.01,
        color = "#8a6a48" },
    times(5, function(i)
        local a = math.rad(90 + (i - 1) * 72)
        return shape.extrude { outline = outline.polygon(5, 0.012), depth = 0.012,
            at = { 0.052 * math.cos(a), 0.052 * math.sin(a), 0 }, color = "#d9b04a", gloss = 0.6 }
    end) } })

-- The bookmark: a paper strip with a tassel; its back carries the order of the pentagon buttons.
local function bookmark(turned)
    return node { name = "r118_item_shiori", rot = { 0, turned and 180 or 0, 0 },
        shape.box { size = { 0.05, 0.15, 0.002 }, color = "#f3e2c0" },
        shape.decal { size = { 0.048, 0.148 }, at = { 0, 0, -0.0015 }, picture = svg { size = { 100, 300 },
            svg.rect { width = 100, height = 300, fill = "#c0392b" },
            -- A pentagon like the planter's, drawn as a plain outline: the numbers for it are on the back.
            svg.path { d = "M50 96L88 124L74 168H26L12 124Z", fill = "none", stroke = "#f6d36b", stroke_width = 7,
                stroke_linejoin = "round" },
            -- A corner curled over, that shows the pale back: the tag can be turned.
            svg.path { d = "M100 236L100 300L36 300Z", fill = "#f3e2c0" },
            svg.path { d = "M100 236L36 300", stroke = "#7a2a20", stroke_width = 4 } } },
        shape.decal { size = { 0.048, 0.148 }, at = { 0, 0, 0.0015 }, rot = { 0, 180, 0 },
            picture = art.bookmark_back() },
        shape.cylinder { radius = 0.003, from = { 0, 0.075, 0 }, to = { 0, 0.11, 0 }, color = "#e07a9a" } }
end
the.bookmark_model = bookmark
room:item(item.bookmark, { model = node { name = "Bookmark", bookmark(false) }, pitch = 0 })
room:item(item.bookmark_turned_over, { model = node { name = "BookmarkTurned", bookmark(true) }, pitch = 0 })
