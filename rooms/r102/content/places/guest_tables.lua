-- The two tables by the window: one with the menu, one with a games board that hides the poster's lock.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"
local cup_places = require "cup_places"
local signs = require "art.signs"

local HEIGHT = 0.75

the.table1 = the.north:add(furniture.round_table { name = "MenuTable", at = { -0.74, 0, -1.3 }, radius = 0.44,
    height = HEIGHT, color = colors.oak, pedestal = true })
cup_places.lay(1, the.table1, { 0, HEIGHT, -0.22 })

-- A menu of three leaves that stands by itself.
local LEAF, FOLD = { 0.22, 0.312 }, 22
the.menu = the.table1:add(group { at = { 0, HEIGHT, 0.2 } })
the.menu_pages = times(3, function(i)
    local side = i - 2
    local hinge = the.menu:add(group { at = { side * LEAF[1] / 2, 0, 0 }, rot = { 0, side * FOLD, 0 } })
    return hinge:add(group { at = { side * LEAF[1] / 2, LEAF[2] / 2 + 0.004, 0 },
        shape.box { size = { LEAF[1], LEAF[2] + 0.008, 0.008 }, color = colors.walnut },
        shape.plane { size = { LEAF[1] - 0.01, LEAF[2] - 0.006 }, at = { 0, 0, -0.005 }, picture = clues.menu[i],
            glow = 0.15 } })
end)

local WELL, WELL_X = { 0.5, 0.38 }, -0.17
the.table2 = the.north:add(node { name = "GamesTable", at = { 0.74, 0, -1.3 },
    shape.extrude { outline = outline.rect(0.98, 0.62, 0.05), depth = 0.04, bevel = 0.01, rot = { 90, 0, 0 },
        holes = { outline.moved(outline.rect(WELL[1], WELL[2], 0.004), WELL_X, 0) }, at = { 0, HEIGHT - 0.02, 0 },
        color = colors.oak, gloss = 0.25 },
    shape.extrude { outline = outline.rect(0.9, 0.52, 0.02), depth = 0.12, rot = { 90, 0, 0 }, bevel = 0.004,
        holes = { outline.moved(outline.rect(WELL[1], WELL[2], 0.004), WELL_X, 0) }, at = { 0, HEIGHT - 0.1, 0 },
        color = "#9c6838" },
    shape.box { size = { 0.6, 0.02, 0.46 }, at = { WELL_X + 0.03, HEIGHT - 0.14, 0 }, color = colors.bottle },
    options.corners(0.8, 0.42, function(x, z) return parts.leg(x, z, HEIGHT - 0.15, colors.walnut, 0.036) end) })
cup_places.lay(2, the.table2, { 0.32, HEIGHT, -0.1 })

local checks = interior.patterns.checks(colors.cream, colors.walnut, 0.055)
the.flap1 = the.table2:add(node { name = "Board", at = { WELL_X - WELL[1] / 2 - 0.01, HEIGHT + 0.01, 0 },
    group { at = { WELL[1] / 2 + 0.01, 0, 0 },
        shape.box { size = { WELL[1] + 0.02, 0.018, WELL[2] + 0.03 }, color = colors.cherry },
        shape.plane { size = { 0.44, 0.33 }, at = { -0.015, 0.01, 0 }, rot = { 90, 0, 0 }, picture = checks.picture,
            tile = checks.tile },
        group { at = { 0.234, 0.008, 0 }, rot = { 90, 0, 0 }, parts.knob(0, 0, 0) } },
    both(function(z)
        return shape.cylinder { from = { 0, 0, z * 0.09 }, to = { 0, 0, z * 0.16 }, radius = 0.012, color = "#e6b545" }
    end) })

the.poster = group { at = { -WELL[1] / 2 + 0.005, 0, 0 }, rot = { 90, 0, 0 },
    shape.box { size = { WELL[1] - 0.014, WELL[2] - 0.014, 0.014 }, color = colors.walnut },
    shape.decal { picture = clues.blank_poster, size = 0.47, at = { 0, 0, -0.007 } } }
the.flap2 = the.table2:add(node { name = "Poster", at = { WELL_X + WELL[1] / 2 - 0.005, HEIGHT - 0.034, 0 },
    the.poster })
the.folded_memo = the.table2:add(room:copy(item.folded_memo, { name = "FoldedMemo", rot = { 90, -12, 0 }, scale = 1.2,
    at = { WELL_X - 0.02, HEIGHT - 0.127, 0.03 } }))
the.flap1_open = { [the.flap1] = { rot = { 0, 0, 96 } } }
the.flap2_open = { [the.flap2] = { rot = { 0, 0, -110 } } }
room:bind { m_Table2HirakiObj = room:hinge_row(the.flap1, the.flap1_open),
    m_Table2Hiraki2Obj = room:hinge_row(the.flap2, the.flap2_open) }

the.north:add(both(function(x)
    return group { detail = 0.45, furniture.chair { at = { x * 1.2, 0, -0.66 }, rot = { 0, x * 28, 0 },
        color = colors.walnut, pad = colors.cherry } }
end))

-- The cake page and the sums can be read from here too, so their locks take their answers from here on.
room:screen(110, { view = facing({ the.menu, the.coasters[1] }, { pitch = 26, fov = 48 }), back = 100,
    sees = { event.slices_seen, event.prices_seen },
    spot.go(the.menu_pages[1], 115), spot.go(the.menu_pages[2], 116), spot.go(the.menu_pages[3], 117),
    spot.go(the.coasters[1], 112),
})
cup_places.screen(112, 1, { back = 110 })
for i, seen in ipairs { event.slices_seen, event.prices_seen, event.last_prices_seen } do
    room:screen(114 + i, { view = facing(the.menu_pages[i],
        { pitch = 14, fov = 58, margin = 0.02, safe = PHOTO_AREA }), back = 110, glide = 0.35,
        left = i > 1 and 113 + i or nil, right = i < 3 and 115 + i or nil, sees = seen })
end

local well = region { on = the.table2, at = { -0.17, 0.75, 0 }, size = { 0.5, 0.02, 0.38 } }
room:screen(120, { view = facing({ well, the.coasters[2] }, { pitch = 42, fov = 50 }), back = 100,
    spot.go(the.flap1, 121, { sets = event.first_flap_open, before = event.first_flap_open }),
    spot.go(well, 125, { after = event.first_flap_open, once = { [event.second_flap_open] = 127 } }),
    spot.go(the.coasters[2], 111),
})
cup_places.screen(111, 2, { back = 120 })
room:opening(121, "OpenTable2Hiraki", 125, { view = 120, glide = false })

local symbols, answer = {}, {}
for name, sign in pairs(signs.poster) do
    symbols[#symbols + 1] = sign
    for i, wanted in ipairs(codes.poster) do
        answer[i] = wanted == name and #symbols or answer[i]
    end
end
the.poster_lock = lock.shapes { on = the.poster, at = { 0, -0.076, -0.001 }, width = 0.455, motif = false,
    style = { "wood", plate = colors.cream, trim = colors.crema }, class = "ShikakePosterZukei",
    each = { symbols, symbols, symbols, symbols }, answer = answer,
    needs = event.door_poster_seen, sets = event.second_flap_open, next = 126 }
room:screen(125, { view = facing(the.poster, { fov = 50, safe = PHOTO_AREA }), pose = the.flap1_open, back = 120,
    once = { [event.second_flap_open] = 127 }, the.poster_lock })
-- The poster swings up while the camera draws back to show the well.
room:screen(126, { view = 127, cinema = true, glide = true, on_start = "OpenTable2Hiraki2", next = 127 })
room:screen(127, { view = facing(well, { pitch = 58, margin = 0.2, fov = 50 }), back = 120,
    pose = { the.flap1_open, the.flap2_open },
    spot.take(the.folded_memo, item.folded_memo,
        { sets = event.memo2_taken, pad = 20 }),
})
