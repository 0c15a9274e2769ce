-- The kitchen along the west wall: the chocolates on the worktop raise the pot shelf, under which the hull lies; the
-- shelf's top is dirty until it is wiped; and the cake in its glass dome has four digit wheels, each the colour of a
-- frame of strawberries somewhere in the kitchen.
local _ENV = require "kit.room.words"
local codes = the.codes
local UNIT = 0.5
local west = the.cafe.west

-- The worktop, in the west wall's space: x runs along the wall, -z into the room.
local W_Y = 0.9
west:add(group { name = "Worktop", at = { 2.4, 0, -0.32 },
    shape.box { size = { 3.0, W_Y - 0.05, 0.6 }, on = { 0, 0, 0 }, color = "#f4efe4" },
    times(3, function(i) return shape.box { size = { 0.02, W_Y - 0.2, 0.02 }, on = { -1.5 + i * 0.75, 0.08, -0.3 },
        color = "#8fb9c9" } end),
    shape.box { size = { 3.1, 0.05, 0.65 }, on = { 0, W_Y - 0.05, 0 }, color = "#c9945a", bevel = 0.01 } })

-- The pot shelf on its lift: a shelf of pots that rises into the wall's hood, with the hull hidden beneath it and the
-- dirt on its top hiding the red frame.
local pot = the.rig("ShikakeShopPot", { 0, 3.5, 0 }, west:point { 2.0, W_Y + 0.02, -0.35 }, UNIT)
local lift = pot:add(node { name = "TanaRift", at = { 0, 3.5, 0 }, group { scale = 1 / UNIT, rot = { 0, -90, 0 },
    shape.box { size = { 0.9, 0.04, 0.4 }, on = { 0, 0.3, 0 }, color = "#9a6a40" },
    both(function(side) return shape.box { size = { 0.04, 0.3, 0.4 }, on = { side * 0.43, 0, 0 },
        color = "#9a6a40" } end),
    props.pot { at = { -0.25, 0.34, 0 }, radius = 0.1, height = 0.14, color = "#c0392b" },
    props.pot { at = { 0.05, 0.34, 0 }, radius = 0.12, height = 0.12, color = "#3f8a70" },
    props.pot { at = { 0.3, 0.34, 0 }, radius = 0.09, height = 0.16, color = "#e2b340" } } })
the.red_frame = lift:add(node { name = "RedFrame", group { scale = 1 / UNIT, rot = { 0, -90, 0 },
    shape.box { size = { 0.26, 0.26, 0.01 }, at = { 0.05, 0.18, -0.2 }, color = "#e8d2a8" },
    shape.decal { size = 0.22, at = { 0.05, 0.18, -0.206 }, picture = codes.berries(1) } } })
the.dirt = lift:add(node { name = "Yogore", group { scale = 1 / UNIT, rot = { 0, -90, 0 },
    shape.decal { size = { 0.28, 0.26 }, at = { 0.05, 0.18, -0.209 }, picture = svg { size = { 100, 100 },
        svg.path { d = "M10 30Q30 0 60 12Q95 10 90 50Q98 90 55 88Q15 95 12 60Q0 45 10 30Z", fill = "#6b4a2e" },
        svg.circle { cx = 30, cy = 40, r = 8, fill = "#5a3b22" }, svg.circle { cx = 70, cy = 65, r = 10,
            fill = "#5a3b22" } } } } })
the.pot_lift = lift
the.hull = pot:add(room:copy(item.hull, { name = "GetItemHull", at = { 0, 3.56, 0 }, rot = { 0, -90, 0 },
    scale = 1 / UNIT }))
pot:add(C.R120ShikakeShopPot { m_TanaRiftObj = lift, m_YogoreObj = the.dirt })
the.pot = pot

-- The chocolates on a board, and the recipe card that gives their order.
local choc = west:add(node { name = "Chocolates", at = { 2.9, W_Y, -0.4 },
    shape.box { size = { 0.5, 0.03, 0.3 }, on = { 0, 0, 0 }, color = "#e8d2a8", bevel = 0.008 } })
the.chocolate_parts = {}
for i, s in ipairs(codes.chocolates) do
    the.chocolate_parts[i] = choc:add(node { name = "Choco" .. i, at = { -0.18 + (i - 1) * 0.12, 0.03, 0 },
        shape.extrude { outline = outline.polygon(24, 0.045), depth = 0.025, rot = { 90, 0, 0 }, color = "#5a3320",
            at = { 0, 0.0125, 0 } },
        group { at = { 0, 0.027, 0 }, rot = { 90, 0, 0 }, lock.symbol.shape(s, { size = 0.05, color = "#f6ecd8" }) } })
end
the.chocolates = choc
the.chocolate_lock = lock.sequence { parts = the.chocolate_parts, keys = codes.chocolates, push = "down",
    depth = 0.008, answer = codes.chocolate_order, sets = event.chocolates_solved, next = 812 }
the.recipe = west:add(props.painting { name = "RecipeCard", at = { 3.4, 1.6, -0.01 }, size = { 0.4, 0.37 },
    picture = codes.recipe() })

-- The three other frames of strawberries: a picture by the window, a tray on the worktop, and a tile by the sink.
the.yellow_frame = west:add(props.painting { name = "YellowFrame", at = { 1.1, 1.7, -0.01 }, size = { 0.36, 0.36 },
    picture = codes.berries(2) })
the.green_frame = west:add(group { name = "GreenTray", at = { 3.6, W_Y, -0.12 }, rot = { -12, 0, 0 },
    shape.box { size = { 0.3, 0.3, 0.012 }, on = { 0, 0, 0 }, color = "#5cb85c" },
    shape.decal { size = 0.28, at = { 0, 0.15, -0.007 }, picture = codes.berries(3) } })
the.blue_frame = west:add(group { name = "BlueTile", at = { 2.75, 1.3, -0.01 },
    shape.box { size = { 0.3, 0.3, 0.01 }, color = "#5b8fd0" },
    shape.decal { size = 0.28, at = { 0, 0, -0.006 }, picture = codes.berries(4) } })

-- The cake under its glass dome on a stand; the memo's first half lies in the stand's drawer.
local cake = west:add(group { name = "CakeStand", at = { 1.3, W_Y, -0.35 },
    shape.cylinder { radius = 0.2, height = 0.03, on = { 0, 0, 0 }, color = "#f6ecd8" },
    shape.cylinder { radius = 0.16, height = 0.14, on = { 0, 0.03, 0 }, color = "#f7d6e0" },
    shape.cylinder { radius = 0.165, height = 0.02, on = { 0, 0.17, 0 }, color = "#fff8ec" },
    times(6, function(i) return shape.sphere { radius = 0.02, at = { 0.12 * math.cos(i), 0.2, 0.12 * math.sin(i) },
        color = "#d7263d" } end) })
the.cake = cake
local box = west:add(group { name = "CakeBox", at = { 1.3, W_Y - 0.2, -0.62 } })
local cake_drawer = box:add(node { name = "CakeDrawer", at = { 0, 0, 0 },
    parts.open_box({ 0.34, 0.08, 0.3 }, "#f7d6e0", "#c98a9a"),
    shape.box { size = { 0.36, 0.14, 0.02 }, on = { 0, -0.01, -0.15 }, color = "#f7d6e0" } })
the.cake_drawer = room:drawer(cake_drawer, { move = { 0, 0, -0.25 }, open_once = event.cake_solved })
the.memo_half = cake_drawer:add(room:copy(item.memo_half, { name = "GetItemMemo1", at = { 0, 0.05, 0 },
    rot = { 90, 0, 0 } }))
-- The frames can be counted from the kitchen's wide view as well as close up, so the wheels take their answer once
-- the red frame is out from under the dirt, whatever view the strawberries were counted from.
the.cake_lock = lock.digits { on = cake, at = { 0, 0.1, -0.16 }, width = 0.3, style = "lacquer",
    labels = codes.cake_colors, answer = codes.cake,
    needs = event.dirt_wiped, sets = event.cake_solved, next = 861 }
