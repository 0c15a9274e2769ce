-- The rack of two drawers by the kitchen door: the last key in the upper one, which the snowman's dice open, and two
-- cards in the lower one.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"
local east = the.shop.east

local RACK = { x = 0.95, width = 0.84, height = 0.9, depth = 0.46 }
east:add(group { at = { RACK.x, 0, -RACK.depth / 2 },
    shape.box { size = { RACK.width, RACK.height, RACK.depth }, on = { 0, 0, 0 }, color = "#c8875a" },
    shape.box { size = { RACK.width + 0.04, 0.04, RACK.depth + 0.04 }, on = { 0, RACK.height, 0 }, color = "#8a5a3a" },
    props.jar { at = { -0.25, RACK.height + 0.04, 0 }, color = "#fbe7c8", lid = "#e86f7a" },
    -- An empty cup: a drink inside would show only from above, and the cup would seem to fill between views.
    props.cup { at = { 0.25, RACK.height + 0.04, 0 }, drink = false } })
local function drawer(name, y, knobs)
    local d = fixed.drawer { name = name, size = { RACK.width - 0.08, 0.36, RACK.depth - 0.06 },
        at = { RACK.x, y, -RACK.depth - 0.005 }, along = "-z", open = { 0, 0, -0.36 }, travel = 0.36,
        color = "#e8a86a", lining = "#fbe7c8", knobs = knobs }
    east:add(d.frame)
    return d
end
-- The upper front carries the dice; the lower one, which no lock holds, has a wide brass bar pull across it, so that
-- it reads as a drawer to pull out.
the.upper_drawer = drawer("r105_rack_hikidashi_ue", 0.66, 0)
the.lower_drawer = drawer("r105_rack_hikidashi_shita", 0.25, 0)
local PULL = { half = 0.17, out = 0.04 }
the.lower_drawer.front:add(group { material = palette.brass, at = { 0, 0.03, 0 },
    shape.cylinder { radius = 0.013, from = { -PULL.half, 0, -PULL.out }, to = { PULL.half, 0, -PULL.out } },
    both(function(side) return { shape.cylinder { radius = 0.011, from = { side * PULL.half, 0, 0 },
        to = { side * PULL.half, 0, -PULL.out } },
        shape.cylinder { radius = 0.022, from = { side * PULL.half, 0, 0 }, to = { side * PULL.half, 0, -0.006 } } }
    end) })
the.key = the.upper_drawer.inside:add(room:copy(item.last_key, { name = "GetItemLastKey", at = { 0, 0.015, 0 },
    rot = { 90, 20, 0 } }))
local function card(picture, at, turn)
    return the.lower_drawer.inside:add(group { at = at, rot = { 0, turn, 0 },
        shape.box { size = { 0.26, 0.004, 0.21 }, on = { 0, 0, 0 }, color = "#fbf3e4" },
        shape.decal { picture = picture, size = 0.24, at = { 0, 0.005, 0 }, rot = { 90, 0, 0 } } })
end
the.sum_card = card(art.sums, { -0.17, 0.01, 0.09 }, 4)
the.hands_card = card(art.hands, { 0.17, 0.01, 0.09 }, -5)
room:bind { m_RackHikidashiUeObj = room:slide_row(the.upper_drawer, the.upper_drawer.opened),
    m_RackHikidashiShitaObj = room:slide_row(the.lower_drawer, the.lower_drawer.opened), m_GetItemLastKeyObj = the.key }

-- Dice on the upper drawer, one for each of the snowman's balls, largest first.
local function ball(radius)
    return svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = radius, fill = "#fbfdff", stroke = "#6a88a8",
        stroke_width = 6 } }
end
the.balls = { ball(44), ball(32), ball(22) }
local dice = lock.shapes { on = the.upper_drawer.front, symbols = art.dice,
    labels = { ball(44), ball(32), ball(22) }, answer = riddles.snowman, style = "steel", motif = ball(44),
    sets = event.snowman_solved, next = 222 }
room:screen(220, { view = front_view(the.upper_drawer.front, { 0, 0, 0 }, { 0.9, 0.9, 0.2 }, { pitch = 14, fov = 52 }),
    back = 200,
    spot.go(the.upper_drawer.front, 221, { once = { [event.snowman_solved] = 222 } }),
    spot.go(the.lower_drawer, 223) })
room:screen(221, { view = dice.view, back = 220, once = { [event.snowman_solved] = 222 }, dice })
room:screen(222, { view = facing(the.upper_drawer, { pitch = 55, margin = 0.3 }), pose = the.upper_drawer.opened,
    back = 220, glide = 0.4, sees = event.snowman_seen, on_arrive = "OpenRackHikidashiUe",
    on_back = "CloseRackHikidashiUe",
    spot.take(the.key, item.last_key, { sets = event.key_taken, hide = false, send = "UnDispGetItemLastKey" }) })
room:screen(223, { view = facing(the.lower_drawer, { pitch = 62, margin = 0.12, safe = PHOTO_AREA }),
    pose = the.lower_drawer.opened, back = 220, glide = 0.4, on_arrive = "OpenRackHikidashiShita",
    on_back = "CloseRackHikidashiShita", sees = { event.shape_sum_seen },
    spot.go(the.sum_card, 224), spot.go(the.hands_card, 225) })
-- Each card up close, as a player lifts it to read.
for number, card_node in pairs { [224] = the.sum_card, [225] = the.hands_card } do
    room:screen(number, { view = facing(card_node, { pitch = 80, margin = 0.04, safe = PHOTO_AREA }),
        pose = the.lower_drawer.opened, back = 223, sees = number == 224 and event.shape_sum_seen or nil })
end
