-- The queen's stage: her throne with the wagging rod, the rack of twelve card soldiers behind her, the pennants over
-- it, and the mad hat whose letter band keeps the teapot.
local _ENV = require "kit.room.words"

local RED, WHITE, INK, GOLD = "#d8343c", "#fbfbff", "#2a2026", "#e8b53c"

room:add(group { name = "Throne", at = { -16.0, 0, -1.15 }, rot = { 0, 60, 0 },
    shape.box { size = { 1.6, 2.0, 1.2 }, on = { 0, 0, 0 }, color = RED, bevel = 0.08 },
    shape.box { size = { 1.6, 2.4, 0.3 }, on = { 0, 2.0, -0.45 }, color = RED, bevel = 0.08 },
    -- Carved in the throne's own red, a shade darker: an ornament, not a thing to take or fit a key to.
    shape.extrude { outline = outline.heart(1.0), depth = 0.1, at = { 0, 3.6, -0.28 }, color = "#a82630" },
})
local rod = node { name = "r111_queen_rod", at = { 0.55, 1.0, -0.3 },
    shape.cylinder { radius = 0.04, from = { 0, 0, 0 }, to = { 0.3, 1.0, 0 }, color = GOLD },
    shape.extrude { outline = outline.heart(0.35), depth = 0.06, at = { 0.32, 1.12, 0 }, color = RED } }
rod:add(C.R111QueenRod {})
the.queen = room.mechanisms:add(node { name = "r111_queen", at = { -16.0, 2.0, -1.15 }, rot = { 0, 60, 0 },
    shape.lathe { profile = { { 0.7, 0 }, { 0.55, 0.6 }, { 0.3, 1.0 }, { 0.25, 1.2 } }, color = RED },
    shape.sphere { radius = 0.32, at = { 0, 1.45, 0 }, color = "#ffe0c8" },
    shape.cylinder { radius = 0.22, height = 0.2, top = 0.28, on = { 0, 1.72, 0 }, color = GOLD },
    shape.ellipsoid { size = { 0.5, 0.2, 0.3 }, at = { 0, 1.25, 0 }, color = WHITE },
    shape.sphere { radius = 0.04, at = { -0.1, 1.5, 0.29 }, color = INK }, shape.sphere { radius = 0.04,
        at = { 0.1, 1.5, 0.29 }, color = INK },
    rod,
})

-- The rack: three shelves along the soldiers' line.
the.rack = room:add(node { name = "CardRack", at = { -18.07, 0, 0.04 }, rot = { 0, 57, 0 }, color = "#8a5a34",
    times(3, function(i)
        local y = ({ 5.48, 4.526, 3.577 })[i]
        return shape.box { size = { 2.6, 0.08, 0.5 }, on = { 0, y - 0.08, -0.3 } }
    end),
    shape.box { size = { 0.12, 5.5, 0.12 }, on = { -1.3, 0, -0.5 } }, shape.box { size = { 0.12, 5.5, 0.12 },
        on = { 1.3, 0, -0.5 } },
})

-- A soldier: a spade card of its own rank, with a face. Its eyes' second blend shape shrinks the pupils to nothing.
local function soldier(number)
    local face = svg { size = { 140, 200 },
        svg.rect { x = 4, y = 4, width = 132, height = 192, rx = 12, fill = "#fff", stroke = INK, stroke_width = 5 },
        svg.text { x = 70, y = 170, font_size = 54, font_weight = "bold", text_anchor = "middle", fill = INK,
            the.art.RANKS[number] },
        svg.text { x = 24, y = 40, font_size = 30, fill = INK, "♠" } }
    local pupils = group { scale = 1,
        shape.sphere { radius = 0.035, at = { -0.11, 0, 0.05 }, color = INK },
        shape.sphere { radius = 0.035, at = { 0.11, 0, 0.05 }, color = INK } }
    return node { name = "r111_trump_hei" .. number,
        shape.box { size = { 0.7, 0.95, 0.05 }, on = { 0, 0, 0 }, color = "#fff", bevel = 0.02 },
        shape.decal { picture = face, size = 0.66, at = { 0, 0.475, 0.026 }, rot = { 0, 180, 0 } },
        shape.capsule { radius = 0.04, from = { -0.15, 0, 0 }, to = { -0.15, -0.05, 0 }, color = INK },
        node { name = "r111_trump_eyes", at = { 0, 0.74, 0.03 },
            blend_shapes = { {}, { [pupils] = { scale = 0.08 } } },
            shape.ellipsoid { size = { 0.14, 0.1, 0.05 }, at = { -0.11, 0, 0.02 }, color = "#fff" },
            shape.ellipsoid { size = { 0.14, 0.1, 0.05 }, at = { 0.11, 0, 0.02 }, color = "#fff" },
            pupils },
        C.R111TrumpHei {},
    }
end
local soldiers = {}
for i = 1, 12 do
    soldiers[i] = soldier(i)
end

-- What the queen leaves on her throne with the key, propped against its back: the book, opened at the way out.
the.queen_note_card = node { name = "Card", at = { 0, 2.75, -0.18 }, rot = { -6, 0, 0 },
    shape.box { size = { 1.3, 1.03, 0.03 }, on = { 0, -0.515, 0 }, color = "#fff8ec" },
    shape.decal { picture = the.art.way_out_note, size = 1.28, at = { 0, 0, 0.02 }, rot = { 0, 180, 0 } } }
the.queen_note = room:add(node { name = "r111_queen_note", at = { -16.0, 0, -1.15 }, rot = { 0, 60, 0 },
    active = false, the.queen_note_card })
the.last_key = room.mechanisms:add(room:copy(item.last_key, { name = "r111_get_item_last_key",
    at = { -16.0, 2.1, -1.15 }, rot = { 0, 180, 90 }, scale = 4, active = false }))
local trump = room.mechanisms:add(node { name = "ShikakeTrump" })
trump:add(C.R111ShikakeTrump { m_TrumpHeiPrefab = soldiers, m_Kaito = the.art.soldier_answer, m_QueenObj = the.queen,
    m_GetItemLastKeyObj = the.last_key, m_QueenNoteObj = the.queen_note, m_SmokePrefab = effects.puff { scale = 4 } })
the.trump = trump
room:bind { m_ShikakeTrumpObj = trump }
-- Where the soldiers stand, for the tap areas: index i in row i // 4 and column i % 4.
the.soldier_places = {}
local STAND_X, STAND_Z, STAND_Y = { -17.509, -17.884, -18.264, -18.637 }, { -0.827, -0.252, 0.336, 0.912 },
    { 5.48, 4.526, 3.577 }
for i = 0, 11 do
    the.soldier_places[i + 1] = region { on = room.root, at = { STAND_X[i % 4 + 1], STAND_Y[i // 4 + 1] + 0.47,
        STAND_Z[i % 4 + 1] }, size = { 0.5, 0.8, 0.5 } }
end

-- The pennants over the stage, one letter each.
the.pennants = room:add(node { name = "Pennants", at = { -17.4, 8.2, -2.4 }, rot = { 0, 155, 0 },
    renderer = { castsShadow = false },
    shape.tube { path = { { -2.6, 0.2, 0 }, { 0, -0.2, 0 }, { 2.6, 0.2, 0 } }, radius = 0.03, color = INK },
    times(4, function(i)
        local letter = the.art.flag_word:sub(i, i)
        local flag = svg { size = { 100, 120 }, svg.path { d = "M0 0h100l-50 120z", fill = i % 2 == 0 and RED or WHITE,
            stroke = INK, stroke_width = 4 },
            svg.text { x = 50, y = 62, font_size = 52, font_weight = "bold", text_anchor = "middle",
                fill = i % 2 == 0 and WHITE or RED, letter } }
        return shape.decal { picture = flag, size = 0.9, at = { -2.0 + (i - 1) * 1.33,
            -0.55 - ((i == 2 or i == 3) and 0.1 or 0), -0.02 } }
    end),
    shape.cylinder { radius = 0.06, height = 8.4, on = { -2.7, -8.2, 0 }, color = GOLD },
    shape.cylinder { radius = 0.06, height = 8.4, on = { 2.7, -8.2, 0 }, color = GOLD },
})

-- The mad hat, with a band of four letter wheels, and the teapot under its crown, which is hinged at the back and
-- swings open like a lid. It stands clear of the rack's legs.
local HAT_AT = { -18.55, 0, -0.15 }
local crown = node { name = "HatCrown", at = { 0, 1.6, 0.82 },
    shape.cylinder { radius = 0.8, top = 0.9, height = 0.9, on = { 0, 0, -0.82 }, color = "#3b7fd0" },
    shape.cylinder { radius = 0.92, height = 0.05, on = { 0, 0.9, -0.82 }, color = "#3b7fd0" } }
the.hat = room:add(group { name = "MadHat", at = HAT_AT, rot = { 0, -137, 0 }, scale = 0.7,
    shape.cylinder { radius = 1.5, height = 0.1, on = { 0, 0, 0 }, color = "#2e6ab0" },
    shape.cylinder { radius = 0.8, height = 1.6, on = { 0, 0.1, 0 }, color = "#3b7fd0", alpha = 1 },
    shape.cylinder { radius = 0.82, height = 0.4, on = { 0, 0.5, 0 }, color = "#f6c9d4" },
    crown,
})
the.hat_crown = room:door(crown, { turn = { 115, 0, 0 }, open_once = event.flag_lock_solved })
the.pot = room:add(room:copy(item.pot, { name = "PotInHat", at = { HAT_AT[1], 1.15, HAT_AT[3] }, scale = 3.5 }))
the.flag_lock = lock.letters { on = the.hat, at = { 0, 0.7, -0.83 }, answer = the.art.flag_word, style = "teal",
    motif = "heart", needs = event.flags_seen, sets = event.flag_lock_solved, next = 521 }

-- The pennants' string runs on along the hedge into the next view, and off its right-hand edge toward the stage.
room:add(node { name = "PennantString", at = { -14.6, 7.7, the.HEDGE_Z + 0.06 }, rot = { 0, 180, 0 },
    renderer = { castsShadow = false },
    shape.tube { path = { { -2.2, 0.3, 0 }, { -0.6, -0.15, 0 }, { 1.4, 0.1, 0 } }, radius = 0.03, color = INK },
    times(3, function(i)
        local flag = svg { size = { 100, 120 }, svg.path { d = "M0 0h100l-50 120z", fill = i % 2 == 0 and WHITE or RED,
            stroke = INK, stroke_width = 4 },
            svg.circle { cx = 50, cy = 40, r = 14, fill = i % 2 == 0 and RED or WHITE } }
        return shape.decal { picture = flag, size = 0.7, at = { -1.5 + (i - 1) * 1.1, -0.45 - (i == 2 and 0.12 or 0),
            -0.02 } }
    end),
})
