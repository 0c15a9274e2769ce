-- A bird house on the sideboard, with twelve bird buttons and a drawer that holds the zipper's slider.
local _ENV = require "kit.room.words"
local birds = require "art.birds"

local OFF, ON, WALLS = "#fff3cb", "#ffbaff", "#4f7fa8"

the.sideboard = the.wall.south:add(furniture.cabinet { name = false, at = { 0.9, 0, -0.27 },
    size = { 1.3, 0.74, 0.46 } })

local house = the.sideboard.top:add(group { color = WALLS,
    shape.extrude { depth = 0.24, bevel = 0.008, at = { 0, 0.1, 0 },
        outline = { { -0.23, 0 }, { 0.23, 0 }, { 0.23, 0.33 }, { 0, 0.49 }, { -0.23, 0.33 } } },
    parts.carcass(0.5, 0.13, 0.26, 0, palette.cream, 1),
    both(function(side)
        return shape.box { size = { 0.35, 0.028, 0.3 }, at = { side * 0.136, 0.51, 0 }, rot = { 0, 0, -side * 35 },
            bevel = 0.01, color = palette.red }
    end),
    shape.cylinder { radius = 0.052, height = 0.01, at = { 0, 0.485, -0.12 }, rot = { 90, 0, 0 },
        color = palette.paper },
    times(3, function(row)
        local y = 0.052 + row * 0.095
        return shape.cylinder { from = { -0.21, y, -0.126 }, to = { 0.21, y, -0.126 }, radius = 0.004,
            color = palette.oak }
    end),
})
the.bird_house = house
the.bird_crest = house:add(shape.decal { picture = birds.singer, size = 0.085, at = { 0, 0.487, -0.125 } })

local function place(i)
    return { ((i - 1) % birds.COLUMNS - 1.5) * 0.1, 0.372 - (i - 1) // birds.COLUMNS * 0.095, -0.128 }
end

local function bird(tint)
    return { shape.extrude { outline = outline.path(birds.OUTLINE, 0.086), depth = 0.022, bevel = 0.006, color = tint,
            gloss = 0.4, glow = 0.15 },
        shape.sphere { radius = 0.0045, at = { 0.016, 0.017, -0.01 }, color = palette.ink } }
end

-- From afar the buttons are one mesh; on the lock's screen each is a node that can light up.
local as_one = node { name = "r101_shikake_buncho_buttonGRP",
    times(12, function(i) return group { at = place(i), bird(OFF) } end) }
local buttons = times(12, function(i)
    return node { name = "r101_shikake_buncho_button" .. i, at = place(i), renderer = { color = OFF }, bird "#ffffff" }
end)
local one_by_one = house:add(node { name = "r101_shikake_buncho_buttonKo", active = false, buttons })
house:add(node { name = "NoBakeStaticObj", as_one })

local drawer = fixed.drawer { name = "BirdDrawer", at = { 0, 0.065, -0.15 }, size = { 0.43, 0.085, 0.22 },
    color = palette.red, lining = "#35507a", knobs = 1, along = "-z", open = { 0, 0, -0.15 }, travel = 0.15 }
house:add(drawer.frame)
local slider = drawer.inside:add(room:copy(item.slider, { name = "Slider", at = { -0.02, 0.008, 0.015 },
    rot = { 90, -60, 0 }, scale = 1.3 }))

room:bind { m_ShikakeBunchoButtonGrpObj = as_one, m_ShikakeBunchoButtonKoObj = one_by_one,
    m_ShikakeBunchoHikidashiObj = room:slide_row(drawer, drawer.opened) }

room:screen(105, { view = facing(house, { pitch = 4, margin = 0.02, safe = PHOTO_AREA }), back = 100,
    -- Once looked at, the birds stay one by one, so that the room shows the ones that are lit.
    glide = true, on_start = "DispShikakeBunchoButtonKoObj",
    lock.lights { parts = buttons, answer = birds.SINGING, style = { "wood", off = OFF, on = ON }, depth = 0.008,
        ok = { 0, -290 }, needs = event.birds_shown, sets = event.bird_drawer_open, next = 106 },
})
room:screen(106, { view = 107, cinema = true, glide = true, on_arrive = "OpenShikakeBunchoHikidashi", leads = 107 })
room:screen(107, { view = facing(drawer.front, { pitch = 56 }), pose = drawer.opened, back = 100,
    spot.take(slider, item.slider, { sets = event.slider_taken, pad = 20 }),
})
