-- The house plant. Its flowers, by the number of leaves on their stalks, open the attache case.
local _ENV = require "kit.room.words"

-- The flower on the stalk with one leaf, with two, and so on.
local FLOWERS = { "moon", "heart", "diamond", "star" }

local function stalk(leaves, x, height)
    local function at(share) return vec(x * share ^ 0.7, height * share, 0) end
    the.blooms[leaves] = lock.symbol.shape(FLOWERS[leaves], { size = 0.1, at = at(1) + vec(0, 0.03, -0.006) })
    return group { the.blooms[leaves], color = palette.leaf,
        shape.tube { radius = 0.006, path = { at(0), at(0.25), at(0.6), at(1) } },
        options.times(leaves, function(i)
            local side = i % 2 == 1 and (x < 0 and 1 or -1) or (x < 0 and -1 or 1)
            return group { at = at(1 - (0.08 + i * 0.058) / height), rot = { 0, 0, side * 38 },
                shape.ellipsoid { size = { 0.042, 0.085, 0.01 }, on = { 0, 0, -0.004 }, taper = 0.5,
                    color = "#62b455" } }
        end) }
end

the.flowers, the.blooms = FLOWERS, {}
local stand = the.wall.west:add(furniture.round_table { at = { -0.55, 0, -0.42 }, radius = 0.3, height = 0.62,
    pedestal = true })
the.plant = stand.top:add(group { props.pot { radius = 0.13, height = 0.17 },
    -- Stalks so thin would only mottle the wall with their shadows.
    group { at = { 0, 0.165, 0 }, shadow = false,
        stalk(3, -0.27, 0.46), stalk(1, -0.09, 0.6), stalk(4, 0.09, 0.53), stalk(2, 0.27, 0.4) } })
local green = stand.top:add(room:copy(item.green_block,
    { name = "GreenBlock", at = { 0.19, 0, 0.06 }, rot = { 0, 20, 0 } }))

room:bind { m_GetItemTsumikiGreenObj = green }

room:screen(310, { view = facing({ the.plant, green }, { pitch = 6, margin = 0.06 }), back = 300, glide = true,
    sees = event.plant_seen,
    spot.take(green, item.green_block, { sets = event.green_taken, hide = "UnDispGetItemTsumikiGreen", pad = 20 }),
})

local function sprig(leaves)
    return svg { size = { 100, 100 },
        svg.path { d = "M50 98V12", stroke = "#3f7d44", stroke_width = 6, stroke_linecap = "round" },
        table.concat(options.times(leaves, function(i)
            return svg.path { d = "M0 0Q8-30 40-24Q34 6 0 0", fill = "#4fa84e",
                transform = ("translate(50 %d) scale(%d 1)"):format(50 - leaves * 5 + i * 15, i % 2 * 2 - 1) }
        end)) }
end
the.sprigs = options.times(#FLOWERS, sprig)
