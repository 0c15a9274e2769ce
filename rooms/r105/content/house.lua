-- The donut shop, 6 by 5 m, with the kitchen behind its east wall and the snowy yard beyond its west wall.
--
--   100 north   the counter with the puzzle box and the counter door, the blackboard, the clock, the wall hatch
--   200 east    the kitchen door with its switches, the rack of two drawers, the donut board
--   300 south   the window counter with its drawer, the wall shelf with its box
--   400 west    the mouse on its bench and its little door, the window to the yard, the way out
--   500, 600, 650 in the kitchen: the fridge and the rack; the cook and the donut machine; the lamp and the present
local _ENV = require "kit.room.words"

the.HEIGHT = 2.8
the.KITCHEN_DOOR = { z = 0.9, width = 0.9, height = 2.05 }
the.MOUSE_DOOR = { z = 1.9, width = 0.26, height = 0.34 }
the.YARD_WINDOW = { z = 0.2, y = 0.62, width = 1.0, height = 1.25 }
the.EXIT = { z = -1.35, width = 1, height = 2.1 }

local PINK, MINT, CREAM = "#f7d6dc", "#9fd6c4", "#fff4e6"

the.shop = room:add(interior.shell { name = false, from = { -3, -2.5 }, to = { 3, 2.5 }, height = the.HEIGHT,
    paper = interior.patterns.stripes("#fbe3e6", "#f5cdd4"), wainscot = MINT, trim = CREAM,
    floor = interior.patterns.checks("#f3e7d6", "#d98c8c", 0.5), ceiling = "#fff6ee", ceiling_glow = 0.7,
    openings = {
        north = { { x = -1.55, y = 1.12, width = 0.46, height = 0.46 } },
        east = { { x = -the.KITCHEN_DOOR.z, width = the.KITCHEN_DOOR.width, height = the.KITCHEN_DOOR.height } },
        west = { { x = the.MOUSE_DOOR.z, width = the.MOUSE_DOOR.width, height = the.MOUSE_DOOR.height },
            { x = the.YARD_WINDOW.z, y = the.YARD_WINDOW.y, width = the.YARD_WINDOW.width,
                height = the.YARD_WINDOW.height },
            { x = the.EXIT.z, width = the.EXIT.width, height = the.EXIT.height } },
    } })

the.kitchen = room:add(interior.shell { name = false, from = { 3, -2.5 }, to = { 7.5, 2.5 }, height = the.HEIGHT,
    paper = interior.patterns.tiles("#eef6f4", "#cfe3de"), wainscot = "#6fb3c8", trim = "#ffffff",
    floor = interior.patterns.checks("#e9edf0", "#8ab0c8", 0.4), ceiling = "#ffffff", ceiling_glow = 0.6,
    openings = { west = { { x = the.KITCHEN_DOOR.z, width = the.KITCHEN_DOOR.width,
        height = the.KITCHEN_DOOR.height } } } })

-- Pendant lamps over the middle of the shop and of the kitchen, where they stay clear of each wall's view.
room:add(props.pendant { at = { 0, the.HEIGHT, 0 }, drop = 0.42, color = "#e86f7a" },
    props.pendant { at = { 5.3, the.HEIGHT, 0 }, drop = 0.45, color = "#6fb3c8" })

-- The yard: snow, a fence, fir trees, and a sky without edges above a snowfield that runs out to the horizon.
room.root:add(node { name = "WinterSky", C.SkyMaterial { zenith = "#7fb6ea", horizon = "#e4f0fa",
    ground = "#f4f8fc" } })
room.root:add(C.SkyBox { material = room.root:find "WinterSky":get "SkyMaterial" })
-- The clear picture is drawn without the sky box, so it is given a backdrop of the same sky, far out past the yard,
-- shown only for that picture.
the.ending_sky = room:add(node { name = "EndingSky", active = false, shadow = false,
    shape.plane { size = { 120, 40 }, at = { -45, 19, 0 }, rot = { 0, -90, 0 }, glow = 1,
        picture = svg { size = { 10, 100 }, svg.linearGradient { id = "sky", x2 = 0, y2 = 1,
            svg.stop { offset = 0, stop_color = "#7fb6ea" }, svg.stop { offset = 1, stop_color = "#e4f0fa" } },
            svg.rect { width = 10, height = 100, fill = "url(#sky)" } } } })
local function fir(at, height)
    return group { at = at, shape.cylinder { radius = 0.05, height = 0.3, on = { 0, 0, 0 }, color = "#7a4a2a" },
        times(3, function(i)
            return shape.cone { radius = height * (0.34 - i * 0.07), height = height * 0.4,
                on = { 0, 0.2 + (i - 1) * height * 0.24, 0 }, color = i == 3 and "#f8fbff" or "#3f7f5a" }
        end) }
end
the.yard = room:add(group { shadow = false,
    shape.plane { size = { 60, 60 }, at = { -33, 0, 0 }, rot = { 90, 0, 0 }, color = "#f4f8fc" },
    group { shadow = true, color = "#fbfdff",
        shape.ellipsoid { size = { 1.4, 0.35, 1 }, at = { -6.5, 0, -1.6 } },
        shape.ellipsoid { size = { 1.8, 0.45, 1.2 }, at = { -7.2, 0, 2 } } },
    times(9, function(i)
        return shape.box { size = { 0.08, 0.7, 0.05 }, on = { -8.6, 0, -2.4 + i * 0.5 }, color = "#c89a6a" }
    end),
    shape.box { size = { 0.04, 0.06, 5 }, at = { -8.6, 0.55, 0 }, color = "#a87a4a" },
    -- Far clouds, each a few flattened puffs.
    options.map({ { -30, 9, -8 }, { -34, 12, 6 }, { -22, 10, 14 }, { -20, 8, -16 } }, function(at)
        return group { at = at, color = "#ffffff", glow = 0.9, times(4, function(k)
            return shape.ellipsoid { size = { 3.2 - k % 2, 1.1 + k % 3 * 0.3, 2 }, at = { k % 2 * 0.6, k % 3 * 0.3,
                (k - 2.5) * 1.3 } }
        end) }
    end),
    fir({ -9.5, 0, -1.5 }, 2.2), fir({ -9.8, 0, 1.8 }, 2.6), fir({ -7.6, 0, 3.4 }, 1.8), fir({ -7.8, 0, -3.2 }, 2) })

room:music(require "music")
