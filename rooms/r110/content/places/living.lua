-- The north side: the glass door to the deck, the window on the sea with the balloon beyond it, the sofa with the
-- pink mouse, the cake table, the stool, and the present box on its low shelf.
local _ENV = require "kit.room.words"

local WOOD, CREAM = "#c48f55", "#fbf1dc"

-- The glass door slides to the right once the veranda key has turned in it.
local deck = the.opening.deck
the.deck_door = room:add(node { name = "WoodDeckDoor", at = the.code { deck.at, 0, 2.2 }, rot = { 0, 180, 0 },
    group { scale = 1 / the.UNIT,
        shape.box { size = { deck.width, deck.height, 0.04 }, on = { 0, 0, 0 }, color = "#bfe3f0", alpha = 0.35,
            gloss = 0.9 },
        -- A wooden frame and a rail at waist height, so that it reads as a door and not as a mirror.
        shape.extrude { outline = outline.rect(deck.width, deck.height, 0.01),
            holes = { outline.rect(deck.width - 0.14, deck.height - 0.14, 0.01) }, depth = 0.06, at = { 0,
                deck.height / 2,
            0 }, color = WOOD },
        shape.box { size = { deck.width - 0.1, 0.07, 0.06 }, at = { 0, 0.6, 0 }, color = WOOD },
        -- The handle on the room's side, with the brass plate and keyhole of the veranda key under it.
        node { name = "DeckHandle", at = { deck.width / 2 - 0.14, 1.05, -0.05 },
            shape.box { size = { 0.07, 0.24, 0.04 }, color = "#e2b340", gloss = 0.6, bevel = 0.01 },
            shape.box { size = { 0.09, 0.14, 0.01 }, at = { 0, -0.22, -0.01 }, color = "#e2b340", gloss = 0.6,
                bevel = 0.004 },
            shape.cylinder { radius = 0.018, height = 0.012, rot = { 90, 0, 0 }, at = { 0, -0.2, -0.018 },
                color = "#33302f" },
            shape.box { size = { 0.014, 0.045, 0.012 }, at = { 0, -0.23, -0.018 }, color = "#33302f" } } } })
the.deck_lock = the.deck_door:find "DeckHandle"

-- The window, and the balloon over the sea, which only the noon brings.
local win = the.opening.window
the.house:add(group { at = { win.at, win.y + win.height / 2, 2.2 }, color = "#ffffff",
    shape.extrude { outline = outline.rect(win.width + 0.14, win.height + 0.14, 0.01),
        holes = { outline.rect(win.width, win.height, 0.01) }, depth = 0.16, bevel = 0.012 },
    shape.box { size = { 0.035, win.height, 0.06 } },
    shape.box { size = { win.width + 0.24, 0.05, 0.3 }, at = { 0, -win.height / 2 - 0.04, 0 } } })
-- It hangs in the middle of the window, whole, and bobs, so that it is seen as soon as the noon brings it.
local balloon_body = node { name = "BalloonBody", group { scale = 1.4,
    times(4, function(i)
        local colors = { red = "#d8483e", yellow = "#f8d04a", blue = "#3568c4", green = "#4fa862" }
        local key = the.art.balloon_stripes[i]
        local radius = 0.5 - math.abs(i - 2.5) * 0.1
        -- Each stripe carries its place in dots, as the box's lamps count them, too small to count but through the
        -- binoculars.
        return { shape.cylinder { radius = radius, height = 0.25, on = { 0, 1.0 - i * 0.25, 0 }, color = colors[key] },
            shape.decal { picture = the.dots(the.art.balloon_dots(key), "#fbf1dc"), size = 0.055,
                at = { 0, 1.125 - i * 0.25, radius + 0.004 }, rot = { 0, 180, 0 } } }
    end),
    both(function(s) return shape.cylinder { radius = 0.01, from = { s * 0.3, 0, 0 }, to = { s * 0.12, -0.35, 0 },
        color = "#7c4e2c" } end),
    shape.box { size = { 0.3, 0.2, 0.3 }, on = { 0, -0.55, 0 }, color = WOOD } } }
-- The burner's flame under the envelope, which flickers: a glint in the window from across the room.
local flame = balloon_body:add(node { name = "Flame", at = { 0, -0.08, 0 },
    shape.sphere { radius = 0.09, color = "#ffb040", glow = 1 } })
the.balloon = room:add(node { name = "Balloon", active = false, at = the.code { 4.3, 1.15, 9 }, scale = 1 / the.UNIT,
    balloon_body, anim.animator { anim.state { "idle", loop = true, length = 4,
        anim.move(balloon_body, anim.wave({ 0, 0.12, 0 }, 4, 1)),
        anim.grow(flame, (function()
            local keys = {}
            for i = 0, 16 do keys[i / 4] = i % 2 == 0 and 1 or 1.5 end
            return keys
        end)()) } } })

-- In the morning the same balloon lies on its raft on the sea, its envelope slack and still empty, under a clock's
-- face at twelve: it rises at noon, as the kitchen's clock comes round to it.
the.balloon_waiting = room:add(node { name = "BalloonWaiting", active = false, at = the.code { 4.3, 1.15, 9 },
    scale = 1 / the.UNIT, group { at = { 0, 0.1, 0 }, scale = 0.6,
        shape.box { size = { 1.3, 0.08, 0.7 }, color = WOOD },
        times(4, function(i)
            local colors = { red = "#d8483e", yellow = "#f8d04a", blue = "#3568c4", green = "#4fa862" }
            return shape.ellipsoid { size = { 0.9 - i * 0.12, 0.12, 0.5 - i * 0.05 }, at = { 0.1 - i * 0.05,
                0.02 + i * 0.07, 0 }, color = colors[the.art.balloon_stripes[i]] }
        end),
        shape.box { size = { 0.3, 0.2, 0.3 }, on = { -0.4, 0.04, 0 }, color = WOOD },
        shape.cylinder { radius = 0.012, from = { 0.45, 0.04, 0 }, to = { 0.45, 0.75, 0 }, color = "#7c4e2c" },
        shape.decal { picture = svg { size = { 100, 100 },
            svg.circle { cx = 50, cy = 50, r = 46, fill = "#fbf6e6", stroke = "#33302f", stroke_width = 6 },
            svg.path { d = "M50 50 L50 12 M50 50 L50 24", stroke = "#33302f", stroke_width = 7,
                stroke_linecap = "round" },
            svg.circle { cx = 50, cy = 12, r = 5, fill = "#e4564a" } }, size = 0.32, at = { 0.45, 0.9, -0.01 },
            rot = { 0, 180, 0 } } } })

-- The sofa where the pink mouse sits, the low cake table before it, and the stool.
the.sofa = the.house:add(group { at = { 2.1, 0, 0.55 }, scale = { 1, 0.6, 1 },
    furniture.sofa { width = 1.4, color = "#4d86b3" } })
the.cake_table = the.house:add(node { name = "CakeTable", at = { 2.38, 0, -0.35 },
    furniture.round_table { radius = 0.35, height = 0.4, color = WOOD } })
-- The cake's top is a picture of its own, which the pink mouse's cream changes.
the.cake_top = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 50, fill = "#fff2d6" } }
-- The cream circle holds a row of arrows, one for each of the present box's knobs, as they must point when seen from
-- the room. The top lies turned half round toward the sofa, so the row is drawn from its far end, each arrow reversed.
the.cake_drawn = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 50, fill = "#fff2d6" },
    svg.circle { cx = 50, cy = 50, r = 30, fill = "none", stroke = "#ffffff", stroke_width = 7 },
    table.concat((function()
        local arrows, knobs = {}, the.art.box_knobs
        for i = 1, #knobs do
            local x, way = 50 + (i - (#knobs + 1) / 2) * 12.5, knobs[#knobs + 1 - i]
            arrows[i] = svg.path { d = way == "R" and ("M%g 50l9 -8v16z"):format(x - 4.5)
                or ("M%g 50l-9 -8v16z"):format(x + 4.5), fill = "#33302f" }
        end
        return arrows
    end)()) }
the.cake = room:add(node { name = "SetItemCake", active = false, at = the.code { 2.38, 0.42, -0.47 },
    scale = 1 / the.UNIT, the.cake_model:clone {},
    shape.decal { picture = the.cake_top, size = 0.2, rot = { 90, 0, 0 }, at = { 0, 0.096, 0 } } })
the.cake_spot = region { on = the.cake_table, at = { 0, 0.5, 0 }, size = { 0.5, 0.3, 0.5 } }
the.stool = room:add(node { name = "FumiDai", active = false, at = the.code { 2.9, 0, -0.3 }, scale = 1 / the.UNIT,
    furniture.stool { height = 0.3, color = WOOD } })

-- The present box on its shelf by the front door, its lid in the code's numbers.
the.box_shelf = the.house:add(group { at = { 4.08, 0, -0.12 },
    shape.box { size = { 0.6, 0.22, 0.45 }, on = { 0, 0, 0 }, color = WOOD } })
-- Its knobs face the room, so that they read from the wall's view as the row of arrows they are.
local box = room.mechanisms:add(node { name = "PresentBox", at = the.code { 4.08, 0.22, -0.12 }, rot = { 0, -90, 0 },
    scale = 1 / the.UNIT,
    parts.open_box({ 0.4, 0.16, 0.3 }, "#f07a9a", "#fbe3ea"),
    both(function(s) return shape.box { size = { 0.06, 0.161, 0.004 }, on = { 0, 0, s * 0.152 }, color = "#fbf1dc" }
    end) })
the.present_box = box
the.present_lid = room.mechanisms:add(node { name = "PresentLid", at = the.code { 4.08, 0.395, -0.12 },
    rot = { 0, -90, 0 },
    group { scale = 1 / the.UNIT, shape.box { size = { 0.42, 0.04, 0.32 }, on = { 0, -0.02, 0 },
        color = "#f07a9a" } } })
-- Its four knobs stand on the shelf before it, and turn about their upright axes. Each carries an arrow on its top,
-- which points toward the room at the start and a quarter round at each tap, read from above.
the.present_knobs = {}
for i = 1, 4 do
    the.present_knobs[i] = box:add(node { name = "Knob" .. i, at = { -0.18 + (i - 1) * 0.12, -0.02, -0.19 },
        shape.cylinder { radius = 0.045, height = 0.03, on = { 0, 0, 0 }, color = CREAM },
        shape.extrude { outline = { { 0, -0.04 }, { -0.024, -0.008 }, { -0.009, -0.008 }, { -0.009, 0.03 },
            { 0.009, 0.03 }, { 0.009, -0.008 }, { 0.024, -0.008 } }, depth = 0.006, rot = { 90, 0, 0 },
            at = { 0, 0.033, 0 }, color = "#33302f" } })
end
box:add(C.R110ShikakePresentBox { m_FutaObj = the.present_lid, m_DialObj = the.present_knobs })
-- The popper lies inside, under the lid.
the.popper = box:add(room:copy(item.popper, { name = "Popper", at = { -0.09, 0.1, -0.01 }, rot = { 90, 0, 0 },
    scale = 0.7 }))

-- The used popper and the last key, left on the floor by the sofa.
the.used_popper = room:add(node { name = "CrackerTsukatta", active = false, at = the.code { 2.6, 0.02, -0.2 },
    group { scale = 1 / the.UNIT, rot = { 0, 0, 80 }, shape.cone { radius = 0.04, height = 0.14,
        color = "#f3b93c" } },
    -- What the pop left: paper scraps strewn on the floor about it, so that the pop is plain long after.
    group { scale = 1 / the.UNIT, times(28, function(i)
        local a, r = i * 2.39996, 0.06 + 0.3 * math.sqrt(i / 28)
        local colors = { "#e4564a", "#f3b93c", "#4a8fe4", "#5aa36a", "#f07a9a", "#ffffff" }
        return shape.box { size = { 0.03, 0.003, 0.018 }, at = { r * math.cos(a), 0.002, r * math.sin(a) },
            rot = { 0, i * 47 % 180, 0 }, color = colors[i % #colors + 1], shadow = false }
    end) } })
the.last_key = the.house:add(room:copy(item.last_key, { name = "LastKey", active = false, at = { 2.85, 0.03, -0.1 },
    rot = { 90, 0, 0 }, scale = 1.6 }))
