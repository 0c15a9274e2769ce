-- The north wall: the candy cupboard with its four dials and, inside, the box of the soot sprites; the cookie tin on
-- its shelf; and the cotton candy machine on its cart.
local _ENV = require "kit.room.words"

local art = the.art
local INK, WOOD, DARK = art.INK, "#c48f55", "#7c4e2c"
local NORTH = the.NORTH

-- The candy cupboard on the wall, its dials on a panel above its door, and the poster of the four bees over it.
local CUP_AT = vec(-1.15, 0.55, NORTH - 0.2)
local cupboard = the.house:add(group { at = CUP_AT, color = "#f6c0cc",
    shape.box { size = { 0.7, 0.62, 0.02 }, on = { 0, 0, 0.19 } },
    shape.box { size = { 0.7, 0.04, 0.38 }, on = { 0, 0, 0.01 } },
    shape.box { size = { 0.7, 0.12, 0.38 }, on = { 0, 0.44, 0.01 } },
    both(function(side) return shape.box { size = { 0.02, 0.62, 0.38 }, on = { side * 0.34, 0, 0.01 } } end),
    shape.box { size = { 0.74, 0.04, 0.4 }, on = { 0, 0.62, 0.02 }, color = "#c97890" } })
local cup_door = cupboard:add(node { name = "CandyDoor", at = { -0.3, 0.04, -0.17 },
    shape.box { size = { 0.6, 0.4, 0.025 }, on = { 0.3, 0, 0 }, color = "#e46aa8", bevel = 0.008 },
    shape.sphere { radius = 0.018, at = { 0.54, 0.2, -0.02 }, color = "#fff6df" } })
the.candy_door = room:door(cup_door, { turn = { 0, -105, 0 }, open_once = event.dial_solved })
local dials = the.stand(room.mechanisms, "ShikakeDial", CUP_AT + vec(0, 0.52, -0.175), 0)
dials:add(shape.box { size = { 0.62, 0.16, 0.02 }, at = { 0, 0, 0.008 }, color = "#fff6df" })
the.dials = times(4, function(i)
    local tint = tostring(lock.symbol.color(art.dial_colors[i]))
    return dials:add(node { name = "r113_shikake_dial" .. i, at = { (i - 2.5) * 0.14, 0, -0.005 },
        shape.cylinder { radius = 0.05, height = 0.03, rot = { -90, 0, 0 }, at = { 0, 0, -0.015 }, color = tint },
        shape.extrude { outline = { { 0, 0.046 }, { -0.018, 0.012 }, { 0.018, 0.012 } }, depth = 0.008,
            at = { 0, 0, -0.032 }, color = "#fff6df" },
        shape.sphere { radius = 0.012, at = { 0, 0, -0.032 }, color = "#fff6df" } })
end)
-- The poster of the dials' ways hangs across the room, on the west wall above the hive's corner.
local poster = the.house:add(group { at = { the.WEST + 0.01, 1.55, -0.2 }, rot = { 0, -90, 0 },
    props.painting { size = { 0.6, 0.24 }, picture = art.dial_poster, color = "#c97890", mat = 0.02 } })
the.dial_poster, the.cupboard = poster, cupboard
room:screen(102, { view = facing(poster, { margin = 0.12, fov = 44 }), back = 200, sees = event.dial_clue_seen })

local dial_lock = lock.dials { parts = the.dials, positions = 4, answer = art.dial_turns, needs = event.dial_clue_seen,
    sets = event.dial_solved, next = 111, colors = art.dial_colors }
the.dial_lock = dial_lock
room:screen(110, { view = facing({ dials, cup_door }, { pitch = 4, margin = 0.05, fov = 46 }), back = 300,
    once = { [event.dial_solved] = 112 }, dial_lock,
    spot.stuck(cup_door, { before = event.dial_solved, shake = true }) })
room:opening(111, the.candy_door.open, 112)

-- In the cupboard, the box of the shape lock, whose sprites hang in a picture on the south wall; under its lid, the
-- cookie picture.
local box = cupboard:add(node { name = "SootBox", at = { 0, 0.04, 0.04 },
    parts.open_box({ 0.34, 0.14, 0.22 }, "#3b3440", "#f6e6c8") })
local box_lid = box:add(node { name = "SootBoxLid", at = { 0, 0.14, 0.11 },
    shape.box { size = { 0.36, 0.02, 0.24 }, on = { 0, 0, -0.12 }, color = "#4a4252" },
    shape.decal { picture = art.cookie_tray, size = 0.22, at = { 0, -0.001, -0.095 }, rot = { -90, 0, 0 } } })
the.soot_lid = room:door(box_lid, { turn = { 100, 0, 0 }, open_once = event.shape_solved })
local cookie_memo = region { on = box_lid, at = { 0, 0, -0.12 }, size = { 0.34, 0.02, 0.22 } }
the.soot_box, the.cookie_memo = box, cookie_memo
local shapes = lock.shapes { on = box, at = { 0, 0.07, -0.11 }, width = 0.3, style = "night", motif = false,
    ok = { 0, -300 },
    answer = art.shape_answer, symbols = art.shape_wheels, needs = event.shape_clue_seen, sets = event.shape_solved,
    next = 711 }
room:screen(112, { view = facing(cupboard, { pitch = 14, margin = 0.05, fov = 46 }), back = 300,
    pose = the.candy_door.opened, spot.go(box, 710, { once = { [event.shape_solved] = 712 } }) })
local box_at = CUP_AT + vec(0, 0.15, 0.0)
room:screen(710, { view = camera { at = box_at + vec(0, 0.42, -0.62), look = box_at + vec(0, -0.03, 0.02), fov = 40 },
    back = 300, pose = the.candy_door.opened, once = { [event.shape_solved] = 712 }, shapes })
-- The four soot sprites, each holding up a sweet of one shape, in a frame between the bee sign and the jar shelf.
local sprites = the.wall.south:add(group { at = { 0.15, 1.5, -0.01 },
    props.painting { size = { 0.5, 0.2 }, picture = art.soot_sprites, color = "#4a4252", mat = 0.02 } })
the.soot_picture = sprites
room:screen(103, { view = facing(sprites, { margin = 0.12, fov = 44 }), back = 100, sees = event.shape_clue_seen })
room:opening(711, the.soot_lid.open, 712)
room:screen(712, { view = camera { at = box_at + vec(0, 0.06, -0.6), look = box_at + vec(0, 0.1, 0.1), fov = 40 },
    back = 300,
    pose = { the.candy_door.opened, the.soot_lid.opened }, sees = event.cookie_clue_seen,
    spot.noise(cookie_memo, "rustle") })

-- The cookie tin on the shelf, with its four wheels, each under a cookie shape; inside, the first maze panel.
local SHELF_AT = vec(0.85, 1.05, NORTH)
the.house:add(group { at = SHELF_AT, furniture.wall_shelf { width = 0.6, depth = 0.24, color = WOOD } })
local tin = the.house:add(node { name = "CookieTin", at = SHELF_AT + vec(0, 0.02, -0.13),
    shape.cylinder { radius = 0.12, height = 0.16, on = { 0, 0, 0 }, color = "#4c86d8", gloss = 0.5 } })
local tin_lid = tin:add(node { name = "TinLid", at = { 0, 0.16, 0.12 },
    shape.cylinder { radius = 0.125, height = 0.03, on = { 0, 0, -0.12 }, color = "#f2c933", gloss = 0.5 } })
the.tin_lid = room:door(tin_lid, { turn = { -95, 0, 0 }, open_once = event.cookie_solved })
-- The panel lies on the tin's top, under the lid.
the.panel1 = tin:add(room:copy(item.panel1, { name = "Panel1", at = { 0, 0.17, 0 }, rot = { 90, 0, 0 },
    scale = 0.6 }))
local digits = lock.digits { on = tin, at = { 0, 0.08, -0.12 }, width = 0.22, style = "brass", motif = false,
    answer = art.cookie_counts, labels = art.cookie_shapes, needs = event.cookie_clue_seen,
    sets = event.cookie_solved, next = 131 }
the.tin = tin
room:screen(130, { view = digits.view, back = 300, once = { [event.cookie_solved] = 132 }, digits })
room:opening(131, the.tin_lid.open, 132)
room:screen(132, { view = facing(tin, { pitch = 45, margin = 0.15, fov = 46 }), pose = the.tin_lid.opened, back = 300,
    spot.take(the.panel1, item.panel1, { sets = event.panel1_taken }) })

-- The cotton candy machine on its cart, four coloured buttons on its front and a stand of five cotton candies beside
-- it in the order of the presses; its drawer holds the second hourglass.
local CART_AT = vec(-0.15, 0, NORTH - 0.35)
local cart = the.house:add(group { at = CART_AT,
    shape.box { size = { 0.7, 0.05, 0.4 }, on = { 0, 0.7, 0 }, color = "#9fd4e6" },
    shape.box { size = { 0.66, 0.5, 0.36 }, on = { 0, 0.2, 0 }, color = "#c8ecf4" },
    both(function(side) return shape.cylinder { radius = 0.06, height = 0.03, at = { side * 0.28, 0.06, -0.19 },
        rot = { 0, 0, 90 }, color = DARK } end),
    shape.lathe { profile = { { 0, 0 }, { 0.16, 0.02 }, { 0.2, 0.14 }, { 0.19, 0.16 } }, at = { -0.1, 0.75, 0.02 },
        color = "#f4f0f0", gloss = 0.7 },
    shape.ellipsoid { size = { 0.3, 0.14, 0.3 }, at = { -0.1, 0.88, 0.02 }, color = "#f8b8d0" } })
local panel = cart:add(group { at = { 0, 0.5, -0.185 }, shape.box { size = { 0.5, 0.14, 0.01 }, color = "#fff6df" } })
the.candy_buttons = times(4, function(i)
    return panel:add(node { name = "CandyButton" .. i, at = { (i - 2.5) * 0.11, 0, -0.008 },
        shape.cylinder { radius = 0.035, height = 0.02, rot = { -90, 0, 0 },
            color = tostring(lock.symbol.color(art.candy_colors[i])) } })
end)
local candies = cart:add(group { at = { 0.2, 0.725, 0 },
    shape.box { size = { 0.26, 0.05, 0.08 }, on = { 0, 0, 0 }, color = WOOD },
    times(5, function(i)
        local x = (i - 3) * 0.05
        local tint = tostring(lock.symbol.color(art.candy_colors[art.candy_answer[i]]))
        return { shape.cylinder { radius = 0.004, from = { x, 0.04, 0 }, to = { x, 0.2, 0 }, color = "#fff6df" },
            shape.sphere { radius = 0.028, at = { x, 0.23, 0 }, color = tint },
            shape.text { text = tostring(i), height = 0.025, bold = true, color = INK, at = { x, 0.025, -0.041 } } }
    end) })
the.candy_stand, the.cart = candies, cart
local candy_drawer = cart:add(node { name = "CartDrawer", at = { 0, 0.28, 0 },
    parts.open_box({ 0.5, 0.12, 0.3 }, "#9fd4e6", "#6aaac0"),
    shape.box { size = { 0.54, 0.15, 0.02 }, on = { 0, -0.015, -0.15 }, color = "#9fd4e6" },
    shape.sphere { radius = 0.016, at = { 0, 0.06, -0.165 }, color = "#fff6df" } })
the.cart_drawer = room:drawer(candy_drawer, { move = { 0, 0, -0.22 }, open_once = event.candy_solved })
the.hourglass_lying = candy_drawer:add(node { name = "GetItemSunaDokei", at = { 0, 0.1, 0 }, rot = { 0, 0, 90 },
    room:copy(item.hourglass, {}) })
local candy_lock = lock.sequence { parts = the.candy_buttons, keys = art.candy_colors, answer = art.candy_answer,
    needs = event.candy_clue_seen, sets = event.candy_solved, next = 611 }
room:screen(610, { view = facing({ panel, candies }, { pitch = 10, margin = 0.06, fov = 46 }), back = 300,
    sees = event.candy_clue_seen, once = { [event.candy_solved] = 612 }, candy_lock,
    spot.stuck(candy_drawer, { before = event.candy_solved, shake = true }) })
room:opening(611, the.cart_drawer.open, 612)
the.cart_drawer_node = candy_drawer
