-- The planet stand on the north wall: five balls, of which the player brings three, and then puts in the order of
-- the planets on the monitor. Under the stand, a drawer keeps the card key.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local things = require "models.things"
local D = the.DECK

-- The stand's own space is the one that the room's code places the balls in; its places run along x.
local SLOTS = { 2.57489, 3.031919, 3.599162, 4.187397, 4.75464 }
local BALL_Y, BALL_Z = 3.381462, 13.8296
local OFFSET = { -9.87, D + 0.95 - BALL_Y, 5.0 - BALL_Z }
local planets = room.mechanisms:add(node { name = "ShikakeWakusei", at = OFFSET })
local function world(x, y, z) return { OFFSET[1] + x, OFFSET[2] + y, OFFSET[3] + z } end
the.stand = room:add(group { name = "PlanetStand", at = world(3.665, BALL_Y - 0.95, BALL_Z),
    shape.box { size = { 2.7, 0.72, 0.6 }, on = { 0, 0, 0 }, color = "#aeb8c8" },
    shape.box { size = { 2.8, 0.05, 0.7 }, on = { 0, 0.72, 0 }, color = the.NAVY },
    times(5, function(i)
        return shape.cylinder { radius = 0.12, height = 0.03, on = { SLOTS[i] - 3.665, 0.77, 0 }, color = the.TEAL,
            glow = 0.3 }
    end) })
the.balls = {}
for i = 1, 5 do
    the.balls[i] = planets:add(things.planet(i, "WakuseiTama" .. i):set { at = { SLOTS[i], BALL_Y, BALL_Z } })
end
-- Each place that waits for a ball the player brings holds a faint ball of that one's colour, with a dashed ring, so
-- that it shows where the ball in the hand will go.
local marks = {}
for i = 2, 4 do
    marks[i - 1] = planets:add(node { name = "PlaceMark" .. i, at = { SLOTS[i], BALL_Y, BALL_Z },
        shape.sphere { radius = 0.19, color = riddles.planet_colors[i], alpha = 0.35, shadow = false },
        times(12, function(k)
            local a = math.rad(k * 30)
            return shape.box { size = { 0.04, 0.012, 0.02 }, at = { 0.2 * math.cos(a), -0.185, 0.2 * math.sin(a) },
                rot = { 0, -k * 30, 0 }, color = riddles.planet_colors[i], glow = 0.5 }
        end) })
end
planets:add(C.R108ShikakeWakusei { m_WakuseiTamaObj = the.balls, m_PlaceMarkObj = marks })
the.planet_drawer_node = room:add(node { name = "PlanetDrawer", at = world(3.665, BALL_Y - 0.7, BALL_Z - 0.3),
    shape.box { size = { 0.8, 0.22, 0.04 }, at = { 0, 0, 0 }, color = "#8d99ab" },
    shape.box { size = { 0.2, 0.04, 0.03 }, at = { 0, 0, -0.03 }, color = the.TRIM },
    shape.box { size = { 0.76, 0.02, 0.5 }, at = { 0, -0.09, 0.26 }, color = "#6a778f" } })
the.planet_drawer = room:drawer(the.planet_drawer_node, { move = { 0, 0, -0.45 }, open_once = event.planets_ordered })
the.card_key = the.planet_drawer_node:add(room:copy(item.card_key, { name = "CardKey", at = { 0, -0.07, 0.25 },
    rot = { 90, 0, 0 } }))

-- The three balls in the hand go on the stand's empty places.
room:screen(520, { view = facing(the.stand, { pitch = 14, margin = 0.14 }), back = 100,
    once = { [event.balls_set] = 522 },
    C.R108ShikakeSetWakuseiScreen {},
    spot.tap(the.stand, "OnWakuseiButton") })
-- Where the set of balls is whole, the player puts them in order.
local order = lock.swap { parts = the.balls, answer = riddles.planets, sets = event.planets_ordered, next = 531 }
room:screen(522, { view = facing(the.balls, { pitch = 14, margin = 0.12 }), back = 100,
    once = { [event.planets_ordered] = 532 }, order })
room:opening(531, the.planet_drawer.open, 532)
room:screen(532, { view = facing(the.planet_drawer_node, { pitch = 45, margin = 0.5 }),
    pose = the.planet_drawer.opened, back = 100, on_arrive = the.planet_drawer.open,
    spot.take(the.card_key, item.card_key, { sets = event.card_key_taken }) })
