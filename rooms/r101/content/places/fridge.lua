-- The fridge with the cheese.
local _ENV = require "kit.room.words"
local fruit = require "art.fruit"

local function melon(at)
    return node { name = "Melon", at = at, shape.sphere { radius = 0.1, color = "#8fc46a" },
        options.times(5, function(i)
            return shape.torus { radius = 0.091, thickness = 0.021, rot = { 90, i * 36, 0 }, color = "#3f7d44" }
        end) }
end

the.fridge = the.wall.east:add(furniture.fridge { at = { -1.35, 0, -0.36 }, size = { 0.72, 1.7, 0.62 },
    color = "#f6d77e" })
local door, shelf = the.fridge.door, the.fridge.shelf
the.fridge_jar = the.fridge.top:add(props.jar { name = "RedJar", at = { 0.1, 0, -0.1 }, radius = 0.09, height = 0.17,
    color = palette.red })
local cheese = shelf[3]:add(room:copy(item.cheese,
    { name = "Cheese", at = { -0.03, 0.01, -0.11 }, rot = { 0, -28, 0 } }))
shelf[3]:add(props.plate { at = { -0.03, 0, -0.11 }, radius = 0.13, rim = palette.blue })
-- Named, so that each is a node of its own that rocks when tapped.
local food = {
    shelf[3]:add(props.bottle { name = "Milk", at = { 0.21, 0, 0.02 }, height = 0.25, color = "#f7f7f2",
        label = palette.blue }),
    shelf[2]:add(props.jar { name = "Jam", at = { -0.18, 0, -0.1 }, color = "#c9405a", lid = palette.paper }),
    shelf[2]:add(props.jar { name = "Marmalade", at = { -0.03, 0, -0.06 }, height = 0.11, color = palette.orange }),
    shelf[1]:add(props.bottle { name = "Juice", at = { 0.15, 0, -0.08 }, height = 0.25 }),
}
local eggs = shelf[2]:add(node { name = "Eggs", options.times(2, function(i)
    return shape.ellipsoid { size = { 0.055, 0.07, 0.055 }, on = { 0.06 + i * 0.07, 0, -0.14 }, color = "#f3dfc0" }
end) })
local water_melon = shelf[1]:add(melon { -0.12, 0.1, -0.08 })

the.cheese = cheese
local open = { [door] = { rot = door.opened } }
room:bind { m_ReizokoTobiraObj = room:hinge_row(door, open) }

local numbers, pictures = {}, {}
for i, one in ipairs(fruit.ROW) do
    numbers[i], pictures[i] = one.number, one.picture
end
local numerals = lock.numerals { on = door.face, at = { 0.04, 0.3, 0 }, width = 0.44, answer = numbers,
    labels = pictures, style = "steel", motif = false,
    needs = event.mirror_tilted, sets = event.fridge_unlocked, next = 524 }

-- The fridge stays open as long as the player stands at it, and shuts in sight as the player steps back.
room:screen(520, { view = facing(the.fridge, { pitch = 8, yaw = -24, fov = 55 }), back = 700, glide = true,
    on_back = "CloseReizokoTobira", C.Screen520 {}, spot.noise(the.fridge_jar, "clink"),
    spot.tap(door, "OnReizokoButton", { leads = { { 524, when = happened(event.fridge_unlocked) }, { 521 } } }),
})
room:screen(521, { view = numerals.view, back = 520, glide = true, numerals })

local top_shelves = region { on = shelf[3], at = { 0, -0.02, -0.2 }, size = { 0.72, 0.7, 0.1 } }
room:screen(524, { view = facing(top_shelves, { world = true, yaw = 92, pitch = 14, margin = 0, fov = 62 }),
    pose = open, back = 520, glide = true, on_start = "OpenReizokoTobira",
    spot.take(cheese, item.cheese, { sets = event.cheese_taken, pad = 20 }),
    options.map(food, function(thing) return spot.noise(thing, "clink") end),
    spot.noise(water_melon, "thump"), spot.noise(eggs, "clink"),
})
