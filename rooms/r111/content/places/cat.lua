-- The nail on the hedge where the picture frame hangs, the grinning cat that appears in the picture, the cat that
-- jumps into it from the tall box, and the tall box's paw lock with the box's key inside.
local _ENV = require "kit.room.words"

local Z = the.HEDGE_Z
local PURPLE, PINK, INK = "#8b4fc0", "#f29ab8", "#2a2026"

-- A brass picture hook, its peg out of the hedge and its tip turned up, so that it reads as a place to hang a thing.
the.nail = room:add(group { name = "FrameNail", at = { -9.98, 8.45, Z + 0.05 },
    shape.cylinder { radius = 0.1, height = 0.04, rot = { 90, 0, 0 }, at = { 0, 0, -0.02 }, color = "#c8962c",
        gloss = 0.8 },
    shape.cylinder { radius = 0.05, height = 0.3, rot = { 90, 0, 0 }, at = { 0, 0, -0.17 }, color = "#e8b53c",
        gloss = 0.8 },
    shape.capsule { radius = 0.05, from = { 0, 0, -0.3 }, to = { 0, 0.16, -0.32 }, color = "#e8b53c", gloss = 0.8 } })
-- Where the frame hangs: the outline of an empty picture frame, gilt and with corner pieces, and the string it would
-- hang by drawn up to the hook.
local FRAME_GOLD = "#f0d27a"
local function corner(x, y)
    return shape.box { size = { 0.3, 0.3, 0.01 }, at = { x, y, -0.004 }, color = FRAME_GOLD }
end
the.frame_place = room:add(group { name = "FramePlace", at = { -9.98, 6.73, Z + 0.02 }, rot = { 0, 180, 0 },
    shape.extrude { outline = outline.rect(2.6, 3.2, 0.1), holes = { outline.rect(2.36, 2.96, 0.05) },
        depth = 0.01, color = FRAME_GOLD },
    corner(-1.2, 1.5), corner(1.2, 1.5), corner(-1.2, -1.5), corner(1.2, -1.5),
    shape.tube { path = { { -0.9, 1.6, -0.006 }, { 0, 1.72, -0.006 }, { 0.9, 1.6, -0.006 } }, radius = 0.02,
        color = "#8a5a34" },
    -- Inside it, the size of the frame that hangs there; the picture of a hung frame covers it.
    shape.decal { picture = the.art.size_badge(3), size = 1.3, at = { 0, -0.6, -0.006 } } })

-- The hung frame: its picture is the mesh's second material, which the code tints.
the.hung_frame = room.mechanisms:add(node { name = "r111_gakubuchi", at = { -9.98, 6.73, -4.919 }, rot = { 0, 180, 0 },
    active = false,
    shape.extrude { outline = outline.rect(2.6, 3.2, 0.25), holes = { outline.rect(2.0, 2.6, 0.1) }, depth = 0.2,
        color = "#e8b53c", gloss = 0.7 },
    shape.box { size = { 2.05, 2.65, 0.04 }, at = { 0, 0, 0.06 }, color = "#ffffff", material_slot = 1 },
})

-- The grinning cat in the picture. Its mouth grins and each eye shuts by a blend shape of its own.
local function eye(name, x)
    local lid = group { at = { 0, 0.17, -0.01 }, scale = { 1, 0.08, 1 },
        shape.ellipsoid { size = { 0.36, 0.34, 0.2 }, at = { 0, -0.17, -0.02 }, color = PURPLE } }
    return node { name = name, at = { x, 0.15, -0.15 },
        blend_shapes = { { [lid] = { scale = { 1, 1.05, 1 } } } },
        shape.ellipsoid { size = { 0.32, 0.3, 0.12 }, color = "#f6f0a0" },
        shape.ellipsoid { size = { 0.08, 0.24, 0.05 }, at = { 0, 0, -0.06 }, color = INK },
        lid,
    }
end
local grin = group { scale = { 0.45, 0.5, 1 },
    shape.extrude { outline = "M-50 0Q0 40 50 0Q0 -8 -50 0Z", depth = 0.04, scale = 0.011, color = "#fff" },
    shape.tube { path = { { -0.55, 0, -0.03 }, { 0, -0.22, -0.03 }, { 0.55, 0, -0.03 } }, radius = 0.025,
        color = INK } }
the.chesha = room.mechanisms:add(node { name = "r111_chesha_neko", at = { -9.98, 6.9, -4.8 }, rot = { 0, 180, 0 },
    active = false,
    group { name = "Head", color = PURPLE,
        shape.ellipsoid { size = { 1.5, 1.2, 0.5 }, at = { 0, 0, 0.05 } },
        shape.cone { radius = 0.25, height = 0.5, at = { -0.5, 0.6, 0.1 }, rot = { 0, 0, 20 } },
        shape.cone { radius = 0.25, height = 0.5, at = { 0.5, 0.6, 0.1 }, rot = { 0, 0, -20 } },
        shape.box { size = { 1.2, 0.08, 0.02 }, at = { 0, 0.3, -0.2 }, color = PINK },
        shape.sphere { radius = 0.07, at = { 0, -0.05, -0.22 }, color = PINK } },
    eye("r111_chesha_neko_eyeL", -0.32),
    eye("r111_chesha_neko_eyeR", 0.32),
    shape.decal { picture = the.art.wink_strip, size = 1.9, at = { 0, -1.12, -0.1 } },
    node { name = "r111_chesha_neko_kuti", at = { 0, -0.28, -0.2 },
        blend_shapes = { { [grin] = { scale = { 1, 1, 1 } } } }, grin },
})

-- The cat that comes to the frame. Its jump's take-off calls the code, which flies it into the picture.
local function walking_cat()
    local body = node { name = "Body",
        shape.ellipsoid { size = { 1.0, 0.55, 0.5 }, at = { 0, 0.45, 0 }, color = PURPLE },
        times(4, function(i) return shape.box { size = { 0.08, 0.56, 0.52 }, at = { -0.36 + i * 0.18, 0.45, 0 },
            color = PINK } end),
        shape.sphere { radius = 0.3, at = { 0.55, 0.75, 0 }, color = PURPLE },
        shape.cone { radius = 0.1, height = 0.22, at = { 0.6, 1.05, -0.12 }, color = PURPLE },
        shape.cone { radius = 0.1, height = 0.22, at = { 0.6, 1.05, 0.12 }, color = PURPLE },
        shape.sphere { radius = 0.05, at = { 0.8, 0.8, -0.1 }, color = "#f6f0a0" },
        shape.sphere { radius = 0.05, at = { 0.8, 0.8, 0.1 }, color = "#f6f0a0" },
        shape.tube { path = { { -0.5, 0.45, 0 }, { -0.8, 0.7, 0 }, { -0.7, 1.0, 0 } }, radius = 0.06, color = PINK },
        times(4, function(i) return shape.capsule { radius = 0.06, from = { (i <= 2 and 0.3 or -0.3), 0.3,
            i % 2 == 0 and 0.15 or -0.15 },
            to = { (i <= 2 and 0.3 or -0.3), 0.03, i % 2 == 0 and 0.15 or -0.15 }, color = PURPLE } end),
    }
    local cat = node { name = "r111_neko", group { rot = { 0, -90, 0 }, body } }
    cat:add(anim.animator {
        -- It trots in along the box's top, then sits and looks about.
        anim.state { "arrive", length = 1.2, next = "sit", anim.move(body, { [0] = { 0, 0.8, 0 }, [0.4] = 0, [0.6] = 0,
            [0.8] = { 0, 0.25, 0 }, [1.0] = 0 }), anim.turn(body, { [0] = { 0, -40, 0 }, [1.2] = 0 }) },
        anim.state { "sit", loop = true, length = 1, anim.turn(body, { [0] = 0, [0.5] = { 0, 12, 6 }, [1] = 0 }) },
        anim.state { "jump", length = 0.8, anim.move(body, { [0] = 0, [0.3] = { 0, -0.15, 0 }, [0.5] = { 0, 0.2, 0 } }),
            anim.event(0.5, "AnimationEventJumpGakubuchi") },
        anim.trigger { "jump" },
    })
    cat:add(C.R111Neko {})
    return cat
end

local neko = room.mechanisms:add(node { name = "ShikakeNeko" })
neko:add(C.R111ShikakeNeko { m_SetItemGakubuchiObj = the.hung_frame, m_CheshaNekoObj = the.chesha,
    m_NekoNashiColor = "#c8d7e6", m_NekoAriColor = "#e9d3f6", m_NekoPrefab = walking_cat() })
the.neko = neko
room:bind { m_ShikakeNekoObj = neko }

-- The tall box, painted with two paws: its lock takes the paws' presses, and it keeps the box's key.
local box_door = node { name = "PawBoxDoor", at = { -0.5, 0.3, -0.52 },
    shape.box { size = { 1.0, 0.8, 0.05 }, on = { 0.5, 0, 0 }, color = "#b58bd6", bevel = 0.02 } }
the.paw_box = room:add(group { name = "PawBox", at = { -7.14, 0, -4.1 }, rot = { 0, 180, 0 }, color = "#c9a2e6",
    shape.box { size = { 1.1, 0.3, 1.0 }, on = { 0, 0, 0 } },
    shape.box { size = { 1.1, 1.7, 1.0 }, on = { 0, 1.1, 0 } },
    shape.box { size = { 0.05, 0.8, 1.0 }, on = { -0.53, 0.3, 0 } }, shape.box { size = { 0.05, 0.8, 1.0 },
        on = { 0.53, 0.3, 0 } },
    shape.box { size = { 1.1, 0.8, 0.05 }, on = { 0, 0.3, 0.48 } },
    shape.box { size = { 1.2, 0.06, 1.1 }, on = { 0, 2.77, 0 }, color = PURPLE },
    box_door,
    -- The grinning cat's face over the lock, so that its winks are plainly this lock's clue.
    shape.decal { picture = the.art.wink_crest, size = 0.4, at = { 0, 2.26, -0.503 } },
})
the.paw_box_door = room:door(box_door, { turn = { 0, -110, 0 }, open_once = event.wink_lock_solved })
the.box_key = room:add(room:copy(item.box_key, { name = "BoxKeyInPawBox", at = { -7.14, 0.35, -4.1 },
    rot = { 0, 0, 90 }, scale = 3 }))
the.wink_lock = lock.left_right { on = the.paw_box, at = { 0, 1.9, -0.51 }, answer = the.art.winks,
    style = "night", motif = false, needs = event.winks_seen, sets = event.wink_lock_solved, next = 621 }
