-- Five stars on a sloping board, over the drawer with the key. Each climbs to the number in its block's lid.
local _ENV = require "kit.room.words"
local animals = require "art.animals"

-- From the left. The yellow one in the middle does not move, and shows how the others are meant.
local STARS = { animals.green, animals.brown, animals.yellow, animals.blue, animals.pink }
local MIDDLE, COLUMN, ROW = vec(-4.18135, 2.039871, -2.875412), 0.0943, 0.0655
local NIGHT = "#39406e"

the.toy_chest = the.wall.north:add(furniture.bookcase { at = { -1.32, 0, -0.24 }, size = { 0.86, 0.72, 0.42 }, rows = 2,
    color = "#f0cf8e" })

local board = group { at = { 0, 0.27, -0.02 }, rot = { 45, 0, 0 },
    shape.box { size = { 0.62, 0.39, 0.02 }, at = { 0, 0, 0.022 }, bevel = 0.008, color = NIGHT },
    times(5, function(i)
        local x, y = (i - 3) * COLUMN, (i - 3) * ROW
        return { i ~= 3 and shape.box { size = { 0.012, 4 * ROW + 0.012, 0.003 }, at = { x, 0, 0.011 },
            color = "#1d2140" },
            shape.box { size = { 0.47, 0.002, 0.001 }, at = { 0, y, 0.012 }, bevel = 0, color = "#7a82b4" },
            options.both(function(side)
                return shape.text { text = tostring(i), height = 0.032, bold = true, at = { side * 0.27, y, 0.011 },
                    color = "#fff3b8" }
            end) }
    end) }
the.star_stand = the.toy_chest.top:add(group { board, parts.carcass(0.6, 0.125, 0.34, 0, NIGHT, 1),
    shape.extrude { outline = { { -0.14, 0 }, { 0.17, 0 }, { 0.17, 0.26 }, { 0.12, 0.26 } }, depth = 0.58,
        at = { 0, 0.12, 0 }, rot = { 0, -90, 0 }, color = color(NIGHT):lighter(0.2) } })

local function star(animal)
    return { shape.extrude { outline = lock.symbol.outline("star", 0.074), depth = 0.022, bevel = 0.006,
        color = animal.color, gloss = 0.5, glow = 0.15 } }
end

local frame = the.star_stand:add(fixed.frame { name = "ShikakeTakasaObj", at = board.at, yaw = 180, point = MIDDLE })
local moving, columns, heights = {}, {}, {}
for i, animal in ipairs(STARS) do
    if animal == animals.yellow then
        board:add(group { at = { 0, (animal.stars - 3) * ROW, 0 }, star(animal) })
    else
        local n = #moving + 1
        moving[n] = frame:add(node { name = "r101_shikake_takasa_star" .. i, at = MIDDLE + vec((3 - i) * COLUMN, 0, 0),
            rot = { 45, 180, 0 }, star(animal) })
        columns[n] = region { on = board, at = { (i - 3) * COLUMN, 0, 0 }, size = { COLUMN - 0.02, 5 * ROW, 0 } }
        heights[n] = animal.stars - 1
        room:bind { ["m_TakasaStar" .. n .. "Obj"] = moving[n] }
    end
end

local drawer = fixed.drawer { name = "StarDrawer", at = { 0, 0.0625, -0.19 }, size = { 0.53, 0.085, 0.3 },
    color = "#f3c552", lining = "#a8323c", knobs = 1, along = "+z", open = { 0, 0, -2.635 }, travel = 0.22 }
the.star_stand:add(drawer.frame)
local key = drawer.inside:add(room:copy(item.key,
    { name = "Key", at = { 0, 0.008, -0.01 }, rot = { 90, -70, 0 }, scale = 1.2 }))

room:bind { m_ShikakeTakasaHikidashiObj = drawer, m_GetItemLastKeyObj = key }

local stars = lock.stepper { class = "ShikakeTakasaR101", parts = moving, areas = columns, answer = heights,
    start = { 2, 2, 2, 2 }, ok = { 0, -270 }, needs = event.lids_open, sets = event.stars_solved, next = 591 }
room:screen(590, { view = facing(board, { pitch = -8, margin = 0.02, safe = PHOTO_AREA }), back = 400,
    glide = true, stars })
room:opening(591, "OpenShikakeTakasaHikidashi", 592)
room:screen(592, { view = facing(the.star_stand, { pitch = 42, margin = 0.04 }), pose = drawer.opened, back = 400,
    spot.take(key, item.key, { sets = event.key_taken, hide = "UnDispGetItemLastKey", pad = 20 }),
})
