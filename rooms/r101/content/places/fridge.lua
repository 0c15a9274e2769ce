-- The fridge with the cheese, and the mirror that shows the stickers for its lock.
local _ENV = require "kit.room.words"
local fixed, fruit = require "fixed", require "art.fruit"
local furniture = require "kit.furniture"
local options = require "kit.options"
local palette = require "kit.palette"
local props = require "kit.props"

local stand = the.wall.east:add(furniture.chest { name = "MirrorChest", at = { 0.42, 0, -0.265 },
    size = { 0.66, 0.7, 0.42 },
    drawers = 2, color = "#e9b9a4" })
local reflection = node { name = "Reflection",
    shape.decal { picture = fruit.reflection, size = 0.42, at = { 0, 0, -0.012 },
    glow = 0.35 } }
local mirror = fixed.hinge { name = "Mirror", at = { 0, 0.34, 0 }, rot = { -8, 0, 0 }, reflection,
    shape.extrude { outline = outline.rect(0.48, 0.57, 0.07), holes = { outline.rect(0.41, 0.5, 0.045) }, depth = 0.04,
        bevel = 0.012, color = palette.honey, gloss = 0.4 },
    shape.box { size = { 0.43, 0.52, 0.02 }, gradient = { "#9cc4d6", "#dff0f4" }, gloss = 0.9, glow = 0.25 },
    shape.decal { size = 0.4, at = { 0, 0, -0.01 }, picture = svg { size = { 100, 120 },
        [[<path d="M4 52L52 4H70L4 70zM44 116L96 64V72L52 116z" fill="#fff" opacity="0.6"/>]] } } }
the.mirror = stand.top:add(group { color = palette.honey, mirror.frame, options.both(function(side) return {
    shape.box { size = { 0.05, 0.03, 0.24 }, on = { side * 0.27, 0, 0 }, bevel = 0.012 },
    shape.cylinder { radius = 0.02, top = 0.014, height = 0.35, on = { side * 0.27, 0, 0 } },
    shape.capsule { radius = 0.02, from = { side * 0.25, 0.34, 0 }, to = { side * 0.3, 0.34, 0 },
        material = palette.brass },
} end) })
-- Where a sticker is seen on the glass.
function the.in_mirror(sticker)
    return region { on = reflection, at = vec(120 - sticker.x, 145 - sticker.y, 0) * (0.42 / 240),
        size = { 0.14, 0.14, 0 } }
end
the.mirror_tilted = { [mirror] = { rot = { -60, 0, 0 } } }
the.mirror_shelf = the.wall.east:add(furniture.wall_shelf { at = { 0.42, 1.72, 0 }, width = 0.72, depth = 0.34,
    shape.decal { picture = fruit.stickers, size = 0.26, at = { 0, -0.036, -0.17 }, rot = { -90, 0, 0 } } })

the.fridge = the.wall.east:add(furniture.fridge { at = { -1.35, 0, -0.36 }, size = { 0.72, 1.7, 0.62 },
    color = "#f6d77e" })
local door, shelf = the.fridge.door, the.fridge.shelf
local cheese = shelf[3]:add(room:copy(item.cheese,
    { name = "Cheese", at = { -0.03, 0.01, -0.11 }, rot = { 0, -28, 0 } }))
shelf[3]:add(props.plate { at = { -0.03, 0, -0.11 }, radius = 0.13, rim = palette.blue },
    props.bottle { at = { 0.21, 0, 0.02 }, height = 0.25, color = "#f7f7f2", label = palette.blue })
shelf[2]:add(props.jar { at = { -0.18, 0, -0.1 }, color = "#c9405a", lid = palette.paper },
    props.jar { at = { -0.03, 0, -0.06 }, height = 0.11, color = palette.orange },
    options.times(2, function(i)
        return shape.ellipsoid { size = { 0.055, 0.07, 0.055 }, on = { 0.06 + i * 0.07, 0, -0.14 }, color = "#f3dfc0" }
    end))
shelf[1]:add(shape.sphere { radius = 0.1, on = { -0.12, 0, -0.08 }, color = "#8fc46a" }, options.times(5, function(i)
        return shape.torus { radius = 0.091, thickness = 0.021, at = { -0.12, 0.1, -0.08 }, rot = { 90, i * 36, 0 },
            color = "#3f7d44" }
    end),
    props.bottle { at = { 0.15, 0, -0.08 }, height = 0.25 })

room:bind { m_MirrorObj = mirror, m_MirrorReflectionObj = reflection, m_ReizokoTobiraObj = door,
    m_GetItemCheeseObj = cheese }

room:screen(180, { view = facing(the.mirror, { pitch = 14, margin = 0.2 }), back = 700, glide = true,
    spot.go(mirror, 181),
})
room:screen(181, { view = 180, cinema = true, on_arrive = "TurnMirror", leads = 183 })
room:screen(183, { view = facing(the.mirror, { pitch = 42, margin = 0.02 }), pose = the.mirror_tilted, back = 700,
    glide = true })

local numbers, pictures = {}, {}
for i, one in ipairs(fruit.ROW) do
    numbers[i], pictures[i] = one.number, one.picture
end
local numerals = lock.numerals { on = door.face, at = { 0.04, 0.3, 0 }, width = 0.44, answer = numbers,
    labels = pictures,
    style = "steel", motif = false, needs = event.mirror_tilted, sets = event.fridge_unlocked, next = 524 }

room:screen(520, { view = facing(the.fridge, { pitch = 8, yaw = -10, fov = 55 }), back = 700, glide = true,
    C.Screen520 {},
    spot.tap(door, "OnReizokoButton", { leads = { { 524, when = happened(event.fridge_unlocked) }, { 521 } } }),
})
room:screen(521, { view = numerals.view, back = 700, glide = true, numerals })
room:screen(524, { view = facing(region { on = shelf[3], at = { 0, -0.02, -0.2 }, size = { 0.72, 0.7, 0.1 } },
        { world = true, yaw = 92, pitch = 14, margin = 0, fov = 62 }), pose = { [door] = { rot = door.opened } },
            back = 700,
    glide = true, on_start = "OpenReizokoTobira", on_back = "CloseReizokoTobira",
    spot.take(cheese, item.cheese, { sets = event.cheese_taken, hide = false, send = "UnDispGetItemCheese", pad = 20 }),
})
