-- The lucky cat on its stand of three drawers, beside the mouse's cart, and the kitchen's curtain on the north
-- wall, whose fish show how the dials of the third drawer turn.
local _ENV = require "kit.room.words"

local STAND = { x = -2.85, front = 0.35, width = 0.7, depth = 0.4, height = 0.72 }
local WOOD, DARK = "#8a5a34", "#5b3a24"
local DRAWER_H = STAND.height / 3

-- The stand, in a frame of its own that faces the room: the code finds the dials of its third drawer by path.
local frame = room:add(node { name = "HirakiHikidashiObj", at = the.code { STAND.x, 0, STAND.front }, rot = { 0, 180,
    0 },
    scale = 1 / the.UNIT })
frame:add(group {
    shape.box { size = { STAND.width, STAND.height + 0.04, STAND.depth }, on = { 0, 0, STAND.depth / 2 + 0.01 },
        color = DARK },
    shape.box { size = { STAND.width + 0.06, 0.03, STAND.depth + 0.04 }, on = { 0, STAND.height + 0.04,
        STAND.depth / 2 }, color = WOOD },
})
local function drawer(number)
    local body = node { name = "r112_neko_dai_hikidashi" .. number,
        shape.box { size = { STAND.width - 0.06, DRAWER_H - 0.03, 0.02 }, on = { 0, 0, 0 }, color = WOOD },
        shape.box { size = { STAND.width - 0.1, 0.015, STAND.depth - 0.06 }, on = { 0, 0.01, STAND.depth / 2 - 0.02 },
            color = "#d9b98a" },
        both(function(s) return shape.box { size = { 0.015, DRAWER_H - 0.08, STAND.depth - 0.06 },
            on = { s * (STAND.width / 2 - 0.06), 0.01, STAND.depth / 2 - 0.02 }, color = WOOD } end),
    }
    local d = node { name = "Hikidashi" .. number, at = { 0, 0.03 + (3 - number) * DRAWER_H, -0.005 }, body }
    frame:add(d)
    return d, body
end
the.cat_drawer_nodes = {}
the.cat_drawer_bodies = {}
for number = 1, 3 do
    the.cat_drawer_nodes[number], the.cat_drawer_bodies[number] = drawer(number)
end
the.cat_drawers = {}
for number = 1, 3 do
    the.cat_drawers[number] = room:drawer(the.cat_drawer_nodes[number], { move = { 0, 0, -0.28 } })
end
-- Knobs on the first two; the third has the four dials on its front.
for number = 1, 2 do
    the.cat_drawer_bodies[number]:add(shape.sphere { radius = 0.02, at = { 0, DRAWER_H / 2 - 0.01, -0.02 },
        color = "#e2b340", gloss = 0.7 })
end
the.dials = {}
for i = 1, 4 do
    local x = (i - 2.5) * 0.15
    the.cat_drawer_bodies[3]:add(shape.cylinder { radius = 0.055, height = 0.01, rot = { 90, 0, 0 },
        at = { x, DRAWER_H / 2 - 0.01, -0.012 }, color = "#f4efe2" })
    for k = 1, 6 do
        local angle = math.rad((k - 1) * 60)
        the.cat_drawer_bodies[3]:add(shape.sphere { radius = 0.008, color = DARK,
            at = { x + 0.048 * math.sin(angle), DRAWER_H / 2 - 0.01 + 0.048 * math.cos(angle), -0.018 } })
    end
    the.dials[i] = the.cat_drawer_bodies[3]:add(node { name = "r112_dial" .. i, at = { x, DRAWER_H / 2 - 0.01, -0.022 },
        -- A fish that points up when the dial stands at its first place.
        -- A fish that points up when the dial stands at its first place: a round head with a large eye, and a
        -- forked tail fin.
        group { rot = { 0, 0, 90 },
            shape.ellipsoid { size = { 0.062, 0.032, 0.012 }, at = { 0.012, 0, 0 }, color = "#3b6fc4" },
            both(function(s) return shape.box { size = { 0.026, 0.008, 0.008 }, at = { -0.028, s * 0.009, 0 },
                rot = { 0, 0, s * 35 }, color = "#3b6fc4" } end),
            shape.sphere { radius = 0.0075, at = { 0.026, 0, -0.005 }, color = "#fff" },
            shape.sphere { radius = 0.004, at = { 0.027, 0, -0.01 }, color = "#1b1b1b" } } })
end
the.uni_part = the.cat_drawer_bodies[1]:add(room:copy(item.uni_part, { name = "UniPart",
    at = { 0, 0.07, STAND.depth / 2 - 0.04 } }))
the.cat_drawer_bodies[3]:add(shape.cylinder { radius = 0.07, height = 0.05, on = { 0, 0.02, STAND.depth / 2 - 0.04 },
    color = "#f4efe2" })
the.sushi_parts = the.cat_drawer_bodies[3]:add(room:copy(item.sushi_parts, { name = "SushiParts",
    at = { 0, 0.08, STAND.depth / 2 - 0.04 }, scale = 1.3 }))
the.stand_region = region { on = frame, at = { 0, STAND.height / 2, -0.02 }, size = { STAND.width, STAND.height,
    0.04 } }
the.dial_region = region { on = frame, at = { 0, DRAWER_H / 2 + 0.02, -0.02 }, size = { 0.64, DRAWER_H, 0.04 } }

-- The lucky cat on top, with a paw on each side that the player presses.
local CAT_Y = STAND.height + 0.07
local function paw(side)
    return node { name = side < 0 and "PawLeft" or "PawRight", at = { side * 0.085, 0.22, -0.02 },
        shape.capsule { radius = 0.03, from = { 0, 0, 0 }, to = { 0, -0.1, -0.02 }, color = "#fbf7ee" },
        shape.sphere { radius = 0.034, at = { 0, -0.11, -0.025 }, color = "#fbf7ee" },
        shape.sphere { radius = 0.012, at = { 0, -0.115, -0.055 }, color = "#f4aab4" } }
end
local cat = frame:add(group { name = "LuckyCat", at = { 0, CAT_Y, STAND.depth / 2 },
    shape.ellipsoid { size = { 0.22, 0.22, 0.18 }, on = { 0, 0, 0 }, color = "#fbf7ee" },
    shape.ellipsoid { size = { 0.2, 0.17, 0.17 }, at = { 0, 0.29, 0 }, color = "#fbf7ee" },
    both(function(s) return shape.cone { radius = 0.035, height = 0.06, at = { s * 0.065, 0.38, 0 },
        rot = { 0, 0, -s * 15 }, color = "#fbf7ee" } end),
    both(function(s) return shape.ellipsoid { size = { 0.022, 0.03, 0.01 }, at = { s * 0.04, 0.3, -0.083 },
        color = "#2a2026" } end),
    shape.sphere { radius = 0.012, at = { 0, 0.27, -0.088 }, color = "#ee6f8c" },
    shape.torus { radius = 0.07, thickness = 0.016, at = { 0, 0.2, -0.01 }, rot = { 80, 0, 0 }, color = "#d9483b" },
    shape.cylinder { radius = 0.022, height = 0.01, rot = { 90, 0, 0 }, at = { 0, 0.17, -0.08 }, color = "#e2b340" },
    shape.ellipsoid { size = { 0.08, 0.05, 0.04 }, at = { 0.06, 0.05, -0.09 }, color = "#f3b93c" },
})
the.lucky_cat = cat
the.paws = { cat:add(paw(-1)), cat:add(paw(1)) }
the.cat_region = region { on = frame, at = { 0, CAT_Y + 0.22, STAND.depth / 2 - 0.08 }, size = { 0.3, 0.45, 0.2 } }

-- The kitchen doorway's curtain: four panels, each with a fish that points as its dial must.
local NOREN_X = 0.0
local FISH_TURNS = { 60, -60, -180, 120 }
the.dial_turns = FISH_TURNS
local function fish_panel(i)
    return svg { size = { 120, 300 },
        svg.rect { width = 120, height = 300, fill = "#2d4a7a" },
        svg.rect { x = 0, y = 0, width = 120, height = 24, fill = "#1e3356" },
        -- The six places of a dial, as its pegs show them, and a large fish: a round head with an eye, a forked tail.
        times(6, function(k)
            local a = math.rad((k - 1) * 60)
            return svg.circle { cx = 60 + 52 * math.sin(a), cy = 170 - 52 * math.cos(a), r = 5, fill = "#f4efe2" }
        end),
        svg.g { transform = ("translate(60 170) rotate(%g)"):format(-FISH_TURNS[i]),
            svg.path { d = "M0 -44Q20 -30 12 0Q6 16 0 18Q-6 16 -12 0Q-20 -30 0 -44Z", fill = "#f4efe2" },
            svg.path { d = "M0 14L-18 40L0 32L18 40Z", fill = "#f4efe2" },
            svg.circle { cx = 0, cy = -28, r = 6, fill = "#2d4a7a" } },
        svg.circle { cx = 60, cy = 60, r = 16, fill = "#f4efe2" },
        svg.text { x = 60, y = 69, font_family = "Noto Sans", font_size = 26, font_weight = "bold", fill = "#2d4a7a",
            text_anchor = "middle", tostring(i) } }
end
the.noren = the.wall.north:add(group { name = "Noren", at = { NOREN_X - (the.WEST + the.EAST) / 2, 0, -0.02 },
    shape.box { size = { 0.9, 2.0, 0.02 }, on = { 0, 0, 0.01 }, color = "#3a2618" },
    shape.cylinder { radius = 0.02, from = { -0.5, 1.95, -0.04 }, to = { 0.5, 1.95, -0.04 }, color = DARK },
    times(4, function(i) return shape.decal { picture = fish_panel(i), size = { 0.2, 0.5 },
        at = { (i - 2.5) * 0.21, 1.68, -0.045 } } end),
    times(4, function(i) return shape.box { size = { 0.2, 0.5, 0.006 }, at = { (i - 2.5) * 0.21, 1.68, -0.04 },
        color = "#2d4a7a" } end),
})
