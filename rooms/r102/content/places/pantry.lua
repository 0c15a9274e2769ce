-- The clues around the low rack: the blackboard, the trolley of pots and the table that the mouse has raided.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"
local treats = require "models.treats"
local voices = require "voices"
local ware = require "models.ware"

the.blackboard = the.west:add(props.painting { at = { -0.05, 2.02, 0 }, size = { 0.66, 0.88 }, mat = 0,
    color = colors.oak,
    picture = clues.hours })
the.clock = the.west:add(props.wall_clock { name = "Clock", at = { 1.05, 2.15, 0 }, radius = 0.27,
    color = colors.cherry, time = { 3, 0 }, voices.clock })
-- Its twelve wears the orange dot that marks twelve o'clock on the blackboard's ring and on the glass table.
the.clock:add(shape.sphere { radius = 0.016, at = { 0, 0.236, -0.05 }, scale = { 1, 1, 0.4 }, color = "#e8961a" })
local shelf = the.west:add(furniture.wall_shelf { at = { -1.1, 1.85, 0 }, width = 0.85, color = colors.oak })
local ware_on_shelf = { props.jar { name = "ShelfJar", at = { 0.05, 0, 0 }, color = colors.cherry, height = 0.2 },
    props.teapot { name = "ShelfTeapot", at = { 0.27, 0, 0 }, scale = 0.8 } }
shelf.top:add(props.plant { at = { -0.25, 0, 0 }, height = 0.48, pot = colors.cream }, ware_on_shelf)

-- Four plates at the corners, and between each two a pot whose spout is toward one of them.
local CORNERS = { strawberry = vec(-0.23, 0, 0.2), apple = vec(0.23, 0, 0.2), lemon = vec(0.23, 0, -0.2),
    cookie = vec(-0.23, 0, -0.2) }
local COMES_FROM = { lemon = "cookie", strawberry = "apple", cookie = "strawberry" }
the.trolley = the.west:add(node { name = "Trolley", at = { -1.14, 0, -0.62 },
    times(2, function(level) return group { at = { 0, level * 0.48 - 0.22, 0 },
        shape.box { size = { 0.68, 0.025, 0.6 }, at = { 0, -0.0125, 0 }, color = colors.walnut } } end),
    options.corners(0.66, 0.58, function(x, z) return {
        shape.capsule { radius = 0.014, from = { x, 0.1, z }, to = { x, 0.78, z }, material = palette.brass },
        shape.sphere { radius = 0.046, on = { x, 0, z }, color = colors.ink, gloss = 0.5 },
    } end),
    both(function(x)
        return ware.cup { at = { x * 0.16, 0.26, -0.14 }, full = false, saucer = false, band = colors.mint }
    end) })
-- The tray is laid with the cream mat of the planters' stand, so that it reads as their lock drawn large.
the.tray = the.trolley:add(group { at = { 0, 0.746, 0 },
    shape.box { size = { 0.64, 0.006, 0.56 }, on = { 0, -0.006, 0 }, bevel = 0.003, color = colors.cream } })
the.plates, the.pots = {}, {}
for name, at in pairs(CORNERS) do
    the.plates[name] = the.tray:add(props.plate { at = at, radius = 0.08, treats[name] { at = { 0, 0.005, 0 } } })
end
for i, turns in ipairs(codes.planters.turns) do
    local wanted = codes.planters.marks[turns + 1]
    local to, from = CORNERS[wanted], CORNERS[COMES_FROM[wanted]]
    the.pots[i] = the.tray:add(ware.pot { color = codes.planters.colors[i], at = from:lerp(to, 0.48),
        scale = { 0.92, 0.75, 0.92 },
        rot = { 0, math.deg(math.atan(from.z - to.z, to.x - from.x)), 0 } })
end

local CLOTH = 0.66
the.raided_table = the.west:add(furniture.table { name = "MacaronTable", at = { 1.14, 0, -0.55 },
    size = { 0.7, 0.74, 0.7 },
    color = colors.oak })
the.cloth = the.raided_table.top:add(group { shape.plane { size = { CLOTH, CLOTH }, at = { 0, 0.002, 0 },
    rot = { 90, 0, 0 },
    picture = clues.cloth } })
local function on_cloth(point) return vec(point[1], 0, point[2]) * (CLOTH * 150 / 320) + vec(0, 0.002, 0) end
the.macarons = times(#codes.macarons.order, function(i)
    return the.cloth:add(treats.macaron { at = on_cloth(clues.TRAIL[i + 1]),
        color = codes.macarons.colors[codes.macarons.order[i]] })
end)
the.spill = the.cloth:add(group { at = on_cloth { -0.86, -0.46 } + vec(0, 0.03, 0), rot = { 0, 50, -72 }, scale = 0.66,
    ware.cup { rot = { 0, -90, 0 }, color = "#6f9fdc", band = colors.cream, saucer = false, full = false } })
the.cloth:add(treats.macaron { at = on_cloth { 0.76, -0.8 }, color = codes.macarons.colors.yellow }, voices.mouse)
local thief = the.cloth:add(mouse { at = on_cloth { 0.28, 0.02 }, height = 0.15, rot = { 0, 12, 0 } })

room:screen(630, { view = facing(the.tray, { pitch = 74, fov = 50, margin = 0.06 }), back = 600,
    sees = event.pots_seen })
room:screen(640, { view = facing(the.cloth, { pitch = 62, fov = 50, margin = 0.02 }), back = 600,
    sees = event.paw_prints_seen, spot.stuck(thief, { shake = true, swell = 0.12, sound = voices.mouse }) })
room:screen(650, { view = facing(the.blackboard, { fov = 50, margin = 0, safe = PHOTO_AREA }), back = 600 })
room:screen(651, { view = facing(the.clock, { margin = 0.25 }), back = 600,
    spot.stuck(the.clock, { shake = true, turn = { 0, 0, 7 }, sound = voices.clock }) })

-- On the wide view, the things on the shelf clink.
function the.pantry_noises()
    local noises = {}
    for _, thing in ipairs(ware_on_shelf) do
        noises[#noises + 1] = spot.stuck(thing, { shake = true, turn = { 0, 0, 10 }, sound = "PlayOpenTableGalssSound",
            layer = -1 })
    end
    return noises
end
