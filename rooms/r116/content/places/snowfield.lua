-- The world inside the globe: a snowfield with a bonfire and a kettle on its tripod, the pink mouse frozen in its
-- ice, and the mouse's cottage, whose door it opens once it has thawed.
local _ENV = require "kit.room.words"

local FIRE = vec(42.114, 0, 1.144)
room:add(group { at = FIRE, color = "#6b4022",
    shape.cylinder { from = { -0.25, 0.05, -0.1 }, to = { 0.25, 0.06, 0.1 }, radius = 0.05 },
    shape.cylinder { from = { -0.2, 0.06, 0.15 }, to = { 0.22, 0.05, -0.14 }, radius = 0.045 },
    times(8, function(i) local a = math.rad(i * 45) return shape.sphere { radius = 0.07,
        at = { 0.34 * math.cos(a), 0.03, 0.34 * math.sin(a) }, color = "#9a948c" } end),
    times(3, function(i) local a = math.rad(i * 120) return shape.cylinder { radius = 0.012,
        from = { 0.4 * math.cos(a), 0, 0.4 * math.sin(a) }, to = { 0.09, 0.95, 0.18 }, color = "#4a3a2a" } end) })
the.bonfire = region { on = room.scene, at = FIRE + vec(0, 0.15, 0), size = { 0.6, 0.3, 0.6 } }
local kettle = room:add(room:copy(item.kettle, { name = "Kettle", at = { 42.2046, 0.52, 1.3228 } }))
the.kettle = kettle

-- The field: a few fir trees and snow drifts.
room:add(group { shadow = false,
    times(6, function(i) return group { at = { 39.8 + (i % 3) * 4.2, 0, (i <= 3) and 5.8 or -1.2 },
        shape.cone { radius = 0.7, height = 2.0, on = { 0, 0.2, 0 }, color = "#3f7a55" },
        shape.cone { radius = 0.5, height = 0.5, on = { 0, 1.8, 0 }, color = "#ffffff" },
        shape.cylinder { radius = 0.1, height = 0.2, on = { 0, 0, 0 }, color = "#6b4022" } } end),
    shape.ellipsoid { size = { 2.4, 0.4, 1.4 }, at = { 44.2, 0, 4.6 }, color = "#ffffff" },
    shape.ellipsoid { size = { 1.6, 0.3, 1.1 }, at = { 40.2, 0, 0.2 }, color = "#ffffff" } })

-- The cottage, with its door at the end of the mouse's path.
local COTTAGE = vec(47.6, 0, 1.4)
room:add(group { at = COTTAGE, color = "#e8b07a",
    shape.box { size = { 2.6, 1.8, 2.6 }, on = { 0, 0, 0 } },
    shape.extrude { outline = { { -1.5, 0 }, { 1.5, 0 }, { 0, 1.1 } }, depth = 2.8, rot = { 0, 90, 0 },
        at = { 0, 1.8, 0 }, color = "#c8604d" },
    shape.extrude { outline = { { -1.45, 0.05 }, { 1.45, 0.05 }, { 0, 1.1 } }, depth = 2.9, rot = { 0, 90, 0 },
        at = { 0, 1.92, 0 }, color = "#ffffff" },
    shape.box { size = { 0.5, 0.5, 0.02 }, at = { 0.7, 1.1, -1.31 }, color = "#ffe9a8", glow = 0.6 } })
local door = room:add(node { name = "r116_sg_ie_door", at = { 46.28, 0, 2.0 },
    shape.box { size = { 0.04, 1.3, 0.7 }, on = { 0, 0, 0.35 }, color = "#7a4a2a" },
    shape.sphere { radius = 0.03, at = { -0.04, 0.65, 0.6 }, color = "#e2b340" } })
room:bind { m_SgIeDoorObj = door }
the.cottage_door = door
-- The doorway behind the door, lit from the kitchen within: the closed door hides it, the open one shows the way in.
room:add(group { at = { 46.297, 0, 2.0 }, shadow = false,
    shape.box { size = { 0.004, 1.3, 0.7 }, on = { 0, 0, 0.35 }, color = "#5a3418" },
    shape.box { size = { 0.005, 1.0, 0.44 }, on = { 0, 0.18, 0.35 }, color = "#ffd98a", glow = 0.7 } })
-- The way in: the doorway and the door that stands open by it.
local doorway = region { on = room.scene, at = { 46.1, 0.65, 2.2 }, size = { 0.5, 1.3, 1.2 } }
the.cottage_doorway = doorway

-- The clear view: the mice by the bonfire, the snowman with its eyes, and the snow.
local snowman = room:add(group { at = { 43.6, 0, 3.6 }, color = "#ffffff",
    shape.sphere { radius = 0.4, at = { 0, 0.38, 0 } }, shape.sphere { radius = 0.28, at = { 0, 0.95, 0 } },
    shape.cone { radius = 0.05, height = 0.2, at = { 0, 0.95, -0.3 }, rot = { -90, 0, 0 }, color = "#f08a30" } })
local eyes = snowman:add(node { name = "ClearYukidarumaEye", active = false,
    both(function(side) return shape.sphere { radius = 0.035, at = { side * 0.1, 1.03, -0.25 }, color = "#2a2026" }
    end) })
room:bind { m_ClearYukidarumaEyeObj = eyes }
-- A tree stump by the fire, where the blue mouse sits in the clear view.
room:add(group { at = { 41.98, 0, 4.12 }, shape.cylinder { radius = 0.17, height = 0.3, on = { 0, 0, 0 },
    color = "#8a5a34" }, shape.cylinder { radius = 0.175, height = 0.03, on = { 0, 0.297, 0 }, color = "#f8fbff" } })
room:camera(camera { at = { 42.6, 1.35, -1.5 }, look = { 42.7, 0.35, 2.4 }, fov = 58 }, 900)

local field = camera { at = { 40.5, 1.9, -2.2 }, look = { 43.2, 0.4, 2.6 }, fov = 64 }
the.frozen_at = region { on = room.scene, at = { 41.84, 0.3, 3.9 }, size = { 0.5, 0.6, 0.5 } }
room:screen(500, { view = field, right = 510,
    spot.go(the.bonfire, 501, { once = { [event.bonfire_lit] = 503 } }),
    spot.go(kettle, 503),
    spot.go(the.frozen_at, 505, { before = event.ice_melted }) })
room:screen(510, { view = camera { at = { 43.3, 1.5, 0.9 }, look = { 46.28, 0.8, 2.3 }, fov = 58 }, left = 500,
    spot.go(doorway, 600, { after = event.mouse_home, name = "Doorway" }),
    -- Locked until the mouse comes home: it tugs against its latch.
    spot.stuck(door, { before = event.mouse_home, shake = true, turn = { 0, -4, 0 } }) })
local fire_view = camera { at = FIRE + vec(-0.2, 1.1, -1.3), look = FIRE + vec(0, 0.4, 0), fov = 50 }
room:screen(501, { view = fire_view, back = 500, once = { [event.bonfire_lit] = 503 },
    spot.use(the.bonfire, item.match, { sets = event.bonfire_lit, send = { "FireTakibi", "WakasuOyu" },
        cinema = true }),
    -- The ice behind the fire is seen from here too: a tap on it goes to it.
    spot.go(the.frozen_at, 505, { before = event.ice_melted }) })
room:screen(503, { view = fire_view, back = 500,
    spot.take(kettle, item.kettle, { after = event.bonfire_lit }),
    -- Cold, it is only something to boil.
    spot.stuck(kettle, { before = event.bonfire_lit, shake = true }),
    spot.go(the.frozen_at, 505, { before = event.ice_melted }) })
room:screen(505, { view = camera { at = { 41.6, 1.05, 2.7 }, look = { 41.84, 0.3, 3.9 }, fov = 50 }, back = 500,
    once = { [event.ice_melted] = 512 },
    -- Frozen in its ice, it thinks of the kettle from the moment the player comes close.
    spot.wish(the.frozen_at, item.kettle, { sets = event.ice_melted, next = 506 }) })
room:screen(506, { view = camera { at = { 41.0, 1.5, 5.6 }, look = { 42.2, 0.3, 2.4 }, fov = 60 }, cinema = true,
    on_arrive = "TokasuNezumiKori", leads = 512 })
room:screen(512, { view = camera { at = { 43.6, 1.6, 0.2 }, look = { 46.5, 0.7, 2.1 }, fov = 56 }, back = 500,
    spot.go(doorway, 600, { name = "Doorway" }) })
