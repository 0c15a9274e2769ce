-- The glass case at the end of the counter, with the covered puddings and a coin.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local signs = require "art.signs"
local treats = require "models.treats"

local WIDTH, DEPTH, FLOOR, SHELF, TOP = 0.72, 0.56, 0.58, 0.87, 1.303
local GLASS = { color = "#d8f0f4", alpha = 0.16, gloss = 1 }

the.case = the.east:add(node { name = "CakeCase", at = { -1.08, 0, -1.38 },
    shape.box { size = { WIDTH, FLOOR, DEPTH }, on = { 0, 0, 0 }, color = colors.cherry, gloss = 0.3 },
    shape.box { size = { WIDTH - 0.14, FLOOR - 0.24, 0.02 }, at = { 0, 0.32, -DEPTH / 2 }, color = "#dd665c" },
    group { color = colors.cream, glow = 0.15, shadow = false,
        shape.box { size = { WIDTH + 0.02, 0.024, DEPTH + 0.02 }, on = { 0, TOP - 0.024, 0 } },
        shape.box { size = { WIDTH - 0.02, 0.016, DEPTH - 0.06 }, on = { 0, SHELF - 0.016, 0.02 } },
        shape.box { size = { WIDTH - 0.02, 0.01, DEPTH - 0.02 }, on = { 0, FLOOR, 0 } },
        shape.box { size = { WIDTH - 0.02, TOP - FLOOR - 0.01, 0.016 }, on = { 0, FLOOR, DEPTH / 2 - 0.01 },
            color = "#bfe0d8" },
        options.corners(WIDTH - 0.024, DEPTH - 0.024, function(x, z)
            return shape.box { size = { 0.024, TOP - FLOOR - 0.01, 0.024 }, on = { x, FLOOR, z } }
        end) },
    both(function(x)
        return shape.box { size = { 0.004, TOP - FLOOR - 0.03, DEPTH - 0.04 },
            on = { x * (WIDTH / 2 - 0.012), FLOOR, 0 },
            material = GLASS, shadow = false, bevel = 0 }
    end),
    times(3, function(i)
        local treat = ({ treats.croissant, treats.cake, treats.donut })[i]
        return props.plate { at = { (i - 2) * 0.22, FLOOR + 0.01, -0.14 }, radius = 0.1,
            treat { at = { 0, 0.008, 0 }, scale = 1.3 } }
    end) })

-- They stand in another order than the lock's columns.
local DISH = vec(-0.09, SHELF, -0.08)
the.dish = the.case:add(group { at = DISH,
    shape.box { size = { 0.45, 0.012, 0.22 }, on = { 0, 0, 0 }, bevel = 0.006, material = palette.steel } })
the.puddings = {}
for place, i in ipairs { 4, 3, 1, 2 } do
    the.puddings[i] = the.dish:add(treats.pudding { at = { (place - 2.5) * 0.088, 0.012, 0 },
        tiers = codes.puddings.tiers[i], topping = codes.puddings.toppings[i] })
end

-- It rises off the dish, and is then put down beside it.
local COVERED, RAISED, PUT_ASIDE = vec(6.645, 1.05, -0.834), vec(6.645, 1.17, -0.834), vec(6.645, 1.483, -0.834)
the.cover = node { name = "PuddingCover", at = COVERED,
    shape.extrude { outline = outline.rounded({ { -0.21, 0 }, { 0.21, 0 }, { 0.205, 0.235 }, { -0.205, 0.235 } }, 0.04),
        depth = 0.18, bevel = 0.025, color = "#cfd6dd", gloss = 0.9 },
    shape.box { size = { 0.435, 0.024, 0.2 }, on = { 0, 0, 0 }, bevel = 0.01, material = palette.steel },
    shape.torus { radius = 0.03, thickness = 0.014, at = { 0, 0.237, 0 }, rot = { 90, 0, 0 },
        material = palette.brass },
    shape.decal { picture = signs.pudding, size = 0.16, at = { 0, 0.125, -0.09 } } }
the.case:add(fixed.frame { name = "CoverSpace", at = DISH, point = COVERED, the.cover })
the.cover_off = { [the.cover] = { at = PUT_ASIDE } }

the.coin1 = the.case:add(room:copy(item.coin1,
    { name = "Coin1", at = { 0.235, SHELF + 0.052, -0.14 }, rot = { -72, 0, 0 } }))
the.case:add(group { at = { 0.235, SHELF, -0.12 }, color = colors.bottle,
    shape.box { size = { 0.11, 0.014, 0.08 }, on = { 0, 0, 0 } },
    shape.box { size = { 0.05, 0.06, 0.024 }, on = { 0, 0, 0.008 } } })

local height = TOP - FLOOR - 0.03
the.case_keyhole = group { at = { WIDTH - 0.045, 0.17, -0.022 },
    shape.extrude { outline = outline.rect(0.07, 0.1, 0.012), depth = 0.016, material = palette.steel },
    group { at = { 0, 0.008, -0.008 }, color = colors.ink,
        shape.extrude { outline = outline.circle(0.012), depth = 0.002 },
        shape.extrude { outline = { { 0, 0.01 }, { 0.011, -0.032 }, { -0.011, -0.032 } }, depth = 0.002 } } }
local hinge
hinge, the.case_door = fixed.turned { name = "CaseDoor", axes = { -90, 0, 0 },
    at = { -WIDTH / 2, FLOOR + height / 2 + 0.004, -DEPTH / 2 - 0.004 }, the.case_keyhole,
    group { at = { WIDTH / 2, 0, -0.008 }, shadow = false,
        shape.extrude { outline = outline.rect(WIDTH, height, 0.01),
            holes = { outline.rect(WIDTH - 0.06, height - 0.06, 0.02) },
            depth = 0.016, material = palette.brass },
        shape.plane { size = { WIDTH - 0.04, height - 0.04 }, material = GLASS },
        both(function(i)
            return shape.plane { size = { 0.03 + i * 0.012, 0.22 }, at = { -0.22 + i * 0.03, 0.22, -0.002 }, rot = -35,
                color = "#ffffff", alpha = 0.3, glow = 1 }
        end) } }
the.case:add(hinge)
the.case_open = { [the.case_door] = { rot = { 0, 0, 98 } } }
room:bind { m_CounterHirakiObj = room:hinge_row(the.case_door, the.case_open),
    m_PurinFutaObj = room:slide_row(the.cover, { [the.cover] = { at = RAISED } }),
    m_PuddingLidAside = room:pose_row(the.cover, the.cover_off) }

local showcase = region { on = the.case, at = { 0, 0.95, -0.28 }, size = { 0.74, 0.76, 0.02 } }
room:screen(220, { view = facing(showcase, { world = true, yaw = 76, pitch = 13, fov = 62, margin = 0.1 }), back = 200,
    spot.unlock(showcase, item.case_key, { sets = event.cake_case_open, next = 221, delay = 0 }),
    -- Until its key is found, the glass door rattles and shows the padlock.
    spot.stuck(the.case_door, { shake = true, padlock = true, before = event.case_key_taken, layer = 2 }),
    the.shelf_noises { 1 },
})
room:screen(221, { view = facing(the.case_keyhole, { yaw = 30, pitch = 14, distance = 0.8 }), cinema = true,
    turning_key(item.case_key, { on = the.case_keyhole, at = { 0, 0.006, -0.05 }, rot = { 0, 90, -90 }, next = 222 }),
})
room:opening(222, "OpenCounterHiraki", 223, { view = 220 })
room:screen(223, { view = 220, pose = the.case_open, back = 200,
    spot.go(region { on = the.dish, at = { 0, 0.1, 0 }, size = { 0.42, 0.2, 0.1 } }, 226,
        { sets = event.puddings_uncovered, once = { [event.puddings_uncovered] = 227 } }),
    spot.take(the.coin1, item.coin1, { sets = event.coin1_taken, pad = 20 }),
    the.shelf_noises { 1 },
})
room:screen(226, { view = 220, cinema = true, on_arrive = "OpenPurinFuta", leads = 227 })
-- Low in the view, so that the plates below go under the item bar.
local LOW = { left = -320, right = 320, bottom = -227, top = 130 }
room:screen(227, { view = facing(the.dish, { pitch = 20, fov = 50, safe = LOW }), back = 223, glide = 0.6,
    pose = { the.case_open, the.cover_off } })
