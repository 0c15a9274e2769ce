-- The veranda and the garden, in the space of the west wall.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local staging = require "staging"
local palette, west = japan.palette, the.house.west

local gravel = japan.art.gravel()
the.garden = west:add(group { at = { 0, -0.3, 0 },
    shape.plane { size = { 12, 7.5 }, at = { 0, 0, 3.9 }, rot = { 90, 0, 0 }, picture = gravel.picture,
        tile = gravel.tile, shadow = false },
    shape.plane { size = { 11, 6.6 }, at = { 0, 2.7, 7.6 }, picture = japan.art.landscape(), glow = 0.9,
        shadow = false },
    japan.bamboo_fence { width = 8, height = 1.3, at = { 0, 0, 6.1 } },
    japan.tree { at = { -2.15, 0, 5.6 }, scale = 1.3 },
    japan.tree { at = { 2.2, 0, 5.6 }, scale = { -1.25, 1.25, 1.25 }, color = "#d8583a" },
    japan.mound { at = { -1.3, 0, 5 } }, japan.mound { at = { 1.35, 0, 5.3 }, size = 0.7 },
    japan.mound { at = { -1.35, 0, 2.5 }, size = 0.35, color = palette.stone },
    japan.mound { at = { 2, 0, 4.2 }, size = 0.5 } })
the.veranda = west:add(group { times(6, function(i)
    return shape.box { size = { 4.4, 0.05, 0.15 }, at = { 0, -0.025, 0.16 + i * 0.153 },
        color = color(palette.cedar):lighter(i % 3 * 0.06) }
end), shape.box { size = { 4.4, 0.26, 0.06 }, on = { 0, -0.3, 1.08 }, color = palette.timber } })

-- Nine stepping stones, and the blue paw prints that cross them.
local blue = riddles.daruma.Blue
local function stone_at(cell) return vec(((cell - 1) % 3 - 1) * 0.44, 0.05, (1 - (cell - 1) // 3) * 0.44) end
local paw = svg { size = { 40, 40 }, svg.g { fill = blue.color, svg.ellipse { cx = 20, cy = 28, rx = 11, ry = 9 },
    table.concat(times(4, function(i) return svg.ellipse { cx = i * 9 - 2.5, cy = i % 3 == 1 and 15 or 8, rx = 4.2,
        ry = 5.5 } end)) } }
the.stones = the.garden:add(group { at = { 0, 0, 2.85 } })
the.stone = times(9, function(cell)
    return the.stones:add(shape.cylinder { radius = 0.195, height = 0.1, bevel = 0.03, detail = 0.8,
        at = stone_at(cell) - vec(0, 0.05, 0), color = color("#b9b9b4"):darker(cell * 5 % 3 * 0.05) })
end)
for i, cell in ipairs(blue.walk) do
    local way = stone_at(blue.walk[math.min(i + 1, #blue.walk)]) - stone_at(blue.walk[math.min(i, #blue.walk - 1)])
    the.stones:add(group { at = stone_at(cell), rot = { 0, math.deg(math.atan(way.x, way.z)), 0 },
        both(function(side) return staging.flat(paw, 0.13, { side * 0.055, 0, side * 0.06 }) end) })
end
local doll = the.stones:add(node { name = "Daruma", at = { 0, 0, 0.92 }, detail = 0.6,
    japan.daruma { color = blue.color, scale = 0.8 } })

the.lantern = the.garden:add(japan.stone_lantern { at = { -1.15, 0, 3.7 } })
the.chip2 = the.lantern.chamber:add(room:copy(item.chip2,
    { name = "Chip2", at = { 0, 0.068, -0.04 }, rot = { 12, 0, 0 }, glow = 0.35 }))

the.lay_card(3, the.veranda, { 0.42, 0, 0.75 }, 610)

room:screen(620, { view = front_view(the.stones, { 0, 0.1, 0.2 }, { 1.35, 0.2, 1.8 },
    { pitch = 62, safe = PHOTO_AREA }), back = 610, spot.noise(doll, "thump", { turn = { 0, 0, 10 } }) })
room:screen(650, { view = front_view(the.lantern.chamber, { 0, 0.1, 0 }, { 0.75, 0.8, 0.2 }, { pitch = 4 }),
    back = 610,
    spot.take(the.chip2, item.chip2, { sets = event.chip2_taken }) })
