-- The room's items, each at its true size in metres.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local food = require "models.food"

room:item(item.last_key, { model = props.key { bow = "heart", color = "#c9a23a" }, roll = 40 })
room:item(item.carrot, { model = food.carrot {}, yaw = 10, pitch = 20, roll = -30 })
room:item(item.onion, { model = food.onion {}, pitch = 15 })
room:item(item.potato, { model = food.potato {}, pitch = 25 })
room:item(item.broccoli, { model = food.broccoli {}, pitch = 15 })
room:item(item.meat, { model = food.meat {}, pitch = 45 })

-- A folded yellow duster, its hem stitched round in red and its face quilted in diamonds, as cleaning cloths are:
-- two folds, one turned back at a corner, and a loop to hang it.
local checks = svg { size = { 64, 64 }, [[<rect width="64" height="64" fill="#f2c230"/>
    <g stroke="#d39a12" stroke-width="1.5" opacity="0.8"><path d="M-8 24L24 -8M-8 56L56 -8M24 72L72 24"/>
    <path d="M40 -8L72 24M8 -8L72 56M-8 8L56 72M-8 40L24 72"/></g>
    <rect x="4" y="4" width="56" height="56" fill="none" stroke="#c8352b" stroke-width="2.5"
        stroke-dasharray="5 3"/>]] }
local function fold(size, at, rot)
    return group { at = at, rot = rot,
        shape.box { size = { size[1], 0.012, size[2] }, bevel = 0.005, puff = 0.3, color = "#f2c230" },
        shape.decal { picture = checks, size = { size[1] - 0.004, size[2] - 0.004 }, at = { 0, 0.0065, 0 },
            rot = { 90, 0, 0 } },
        shape.decal { picture = checks, size = { size[1] - 0.004, 0.011 }, at = { 0, 0, -size[2] / 2 - 0.0005 } } }
end
room:item(item.cloth, { pitch = 45, model = group {
    fold({ 0.2, 0.15 }, { 0, 0, 0 }),
    fold({ 0.19, 0.14 }, { 0.004, 0.013, 0.004 }, { 0, 4, 0 }),
    fold({ 0.07, 0.07 }, { -0.07, 0.03, -0.045 }, { 0, 45, -14 }),
    shape.torus { radius = 0.016, thickness = 0.004, at = { 0.092, 0.02, 0.06 }, rot = { 90, 0, 0 },
        color = "#c8352b" },
} })

-- A jigsaw piece with its part of the photo on both faces, so that it reads whichever way up it lies.
local NUB = "M-40 -30H-10C-14 -44 14 -44 10 -30H40V-10C54 -14 54 14 40 10V30H10C14 16 -14 16 -10 30H-40Z"
local function piece(part)
    -- The picture is cut to the piece's own outline, so that its knobs and sockets show.
    local crop = svg { size = { 108, 108 }, density = 2,
        ('<clipPath id="piece"><path transform="translate(47 59.5)" d="%s"/></clipPath>'):format(NUB),
        svg.g { clip_path = "url(#piece)", svg.embed(clues.photo, 4 - part * 80, -16, 240, 180) } }
    local face = shape.decal { picture = crop, size = 0.07 * 108 / 94, at = { 0, 0, -0.0035 } }
    return group {
        shape.extrude { outline = outline.path(NUB, 0.07), depth = 0.006, bevel = 0.0015, color = "#d9c7a3" },
        face, group { rot = { 0, 180, 0 }, face:clone {} },
    }
end
the.pieces = { piece(0), piece(1), piece(2) }
-- The photo's gaps are cut to the same outline.
the.piece_outline = NUB
room:item(item.jigsaw1, { model = the.pieces[1], yaw = 0, pitch = 10 })
room:item(item.jigsaw2, { model = the.pieces[2], yaw = 0, pitch = 10 })
room:item(item.jigsaw3, { model = the.pieces[3], yaw = 0, pitch = 10 })

-- An open-ended spanner.
local spanner = group { material = palette.steel,
    shape.extrude { depth = 0.012, bevel = 0.002,
        outline = "M-10 -90H10V60C24 64 30 80 26 96L14 90L12 74H-12L-14 90L-26 96C-30 80 -24 64 -10 60Z",
        scale = 0.0012 },
    shape.extrude { outline = outline.rect(0.014, 0.1, 0.006), depth = 0.016, at = { 0, 0.05, 0 },
        color = "#c0453a" } }
room:item(item.spanner, { model = spanner, yaw = 0, pitch = 20, roll = -35 })

-- A brick whose back shows where the clock's hand is to point. A chalk arrow round its front says to turn it over.
local turn_over = svg { size = { 200, 100 }, [[<g fill="none" stroke="#f6ecd4" stroke-width="9"
    stroke-linecap="round"><path d="M40 62C40 28 160 28 160 50"/><path d="M160 70C150 84 70 88 52 74" opacity="0.45"
    stroke-dasharray="10 14"/></g><path d="M144 44L176 40L164 70Z" fill="#f6ecd4"/>]] }
local function brick(back)
    return group {
        shape.box { size = { 0.2, 0.1, 0.06 }, bevel = 0.008, color = "#b5533a" },
        shape.decal { picture = turn_over, size = { 0.17, 0.085 }, at = { 0, 0, -0.031 } },
        shape.decal { picture = back, size = { 0.19, 0.095 }, at = { 0, 0, 0.031 }, rot = { 0, 180, 0 } },
    }
end
room:item(item.brick1, { model = brick(clues.brick[1]), yaw = 15, pitch = 25 })
room:item(item.brick2, { model = brick(clues.brick[2]), yaw = 15, pitch = 25 })

-- A tin bucket, empty or full.
local function bucket(full)
    return group {
        shape.lathe { profile = { { 0.1, 0 }, { 0.13, 0.24 }, { 0.125, 0.24 }, { 0.095, 0.01 } },
            material = palette.steel,
            color = "#aeb7bd" },
        -- The handle lies folded down on the rim, so that the bucket fits under a lid.
        shape.torus { radius = 0.13, thickness = 0.008, at = { 0, 0.24, 0 }, rot = { 0, 0, 18 }, sweep = 180,
            color = "#6d767c" },
        full and shape.cylinder { radius = 0.124, height = 0.01, at = { 0, 0.21, 0 }, color = "#5aa6d6", glow = 0.2 },
    }
end
the.bucket = bucket
room:item(item.bucket, { model = bucket(false), pitch = 25 })
room:item(item.full_bucket, { model = bucket(true), pitch = 35 })

-- An iron poker with a ring at its end and a hook at its tip.
function the.poker_model()
    -- Bright steel with a brass grip, so that it reads as a loose tool against the soot of the firebox.
    return group { color = "#9a9692", gloss = 0.7,
        shape.cylinder { radius = 0.013, height = 0.4, on = { 0, 0, 0 } },
        shape.cylinder { radius = 0.02, height = 0.08, on = { 0, 0, 0 }, color = "#c9a23a" },
        shape.torus { radius = 0.035, thickness = 0.014, at = { 0, -0.03, 0 }, rot = { 90, 0, 0 }, color = "#c9a23a" },
        shape.tube { radius = 0.013, path = { { 0, 0.39, 0 }, { 0.04, 0.43, 0 }, { 0.055, 0.39, 0 } } },
    }
end
room:item(item.poker, { model = the.poker_model(), yaw = 0, pitch = 10, roll = -45 })

-- The tablet: its dark glass until the letters start it up.
local panel = node { name = "Panel", at = { 0, 0, -0.0085 },
    shape.box { size = { 0.21, 0.15, 0.001 }, bevel = 0, color = "#22262e", gloss = 0.9 } }
local lit = node { name = "KidoPanel", at = { 0, 0, -0.0085 }, active = false,
    shape.box { size = { 0.21, 0.15, 0.001 }, bevel = 0, color = "#4fa3d9", glow = 0.7 },
    shape.decal { picture = svg { size = { 100, 70 }, [[<rect width="100" height="70" fill="#4fa3d9"/>
        <circle cx="50" cy="35" r="18" fill="none" stroke="#fff" stroke-width="5"/>
        <path d="M50 14V32" stroke="#fff" stroke-width="5" stroke-linecap="round"/>]] },
        size = { 0.2, 0.14 }, at = { 0, 0, -0.001 } } }
room:item(item.tablet, { yaw = 0, pitch = 8, model = node { name = "Tablet",
    shape.box { size = { 0.24, 0.18, 0.016 }, bevel = 0.012, color = "#d7d2c8" }, panel, lit,
    C.R106ItemTablet { m_PanelObj = panel, m_KidoPanelObj = lit } } })
