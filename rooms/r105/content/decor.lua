-- What is only there to be looked at: the kitchen's shelves, jars and pictures, and the shop's little plants.
local _ENV = require "kit.room.words"
local art = require "art"
local k = the.kitchen

-- Over the machine: a shelf of jars.
k.north:add(node { name = "KitchenShelf", furniture.wall_shelf { at = { -0.4, 1.75, 0 }, width = 1.4,
    color = "#c8d4dc" },
    group { at = { -0.4, 1.75, -0.11 },
        props.jar { at = { -0.5, 0, 0 }, color = "#f6d9a8", lid = "#e86f7a" },
        props.jar { at = { -0.2, 0, 0 }, radius = 0.05, height = 0.2, color = "#fbe7c8", lid = "#6fb3c8" },
        props.jar { at = { 0.1, 0, 0 }, color = "#f2c28a", lid = "#9fd6c4" },
        props.bottle { at = { 0.4, 0, 0 }, height = 0.24, color = "#e86f7a" } } })
-- Between the fridge and the rack: a window on the snow.
k.east:add(interior.window { at = { 0, 1.6, 0 }, width = 0.7, height = 0.8, view = interior.landscape("#a8d4f4",
    "#f4f8fc"), curtains = "#9fd6c4" })
-- Over the side table: a donut in a frame.
k.south:add(props.painting { picture = art.donut("#f08fb4"), size = { 0.42, 0.42 }, at = { 0.1, 1.6, 0 },
    color = "#6fb3c8" })
-- By the door: hooks with aprons.
k.west:add(group { at = { -0.3, 1.5, -0.02 }, shape.box { size = { 0.6, 0.06, 0.03 }, color = "#a86a40" },
    times(2, function(i) return group { at = { (i - 1.5) * 0.3, -0.05, -0.03 },
        shape.sphere { radius = 0.018, color = "#e2b340" },
        shape.box { size = { 0.2, 0.42, 0.02 }, on = { 0, -0.45, -0.01 }, bevel = 0.02, puff = 0.3,
            color = i == 1 and "#f4a3b0" or "#9fd6c4" } } end) })
-- In the shop: a plant by the window counter and one by the bench.
the.shop.south:add(props.plant { at = { -2.3, 0, -0.35 }, height = 0.8, pot = "#e86f7a" })
the.shop.west:add(props.plant { at = { -2.1, 0, -0.3 }, height = 0.7, pot = "#9fd6c4", seed = 3 })

-- Bunting along the top of the shop's walls, in the shop's pinks and mints.
local function bunting(wall, length)
    local flags = times(math.floor(length / 0.3), function(i)
        local x = -length / 2 + (i - 0.5) * 0.3
        return shape.extrude { outline = { { -0.1, 0 }, { 0.1, 0 }, { 0, -0.17 } }, depth = 0.005, bevel = 0,
            at = { x, 2.5 - 0.04 * math.sin((i - 0.5) / math.floor(length / 0.3) * math.pi), -0.05 },
            color = ({ "#e86f7a", "#9fd6c4", "#f6d54a", "#fbe3e6" })[i % 4 + 1] }
    end)
    wall:add(node { name = "Bunting", shadow = false, flags,
        shape.tube { radius = 0.006, color = "#fff4e6", smooth = true,
            path = { { -length / 2, 2.52, -0.05 }, { 0, 2.48, -0.05 }, { length / 2, 2.52, -0.05 } } } })
end
bunting(the.shop.north, 5.6)
bunting(the.shop.south, 5.6)
bunting(the.shop.east, 4.6)
bunting(the.shop.west, 4.6)
