-- The cake tin on the low rack: a lid, and under it a lock on a lift.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local signs = require "art.signs"
local treats = require "models.treats"

-- The tin stands beside the fixed place where its lid is put down.
local LID_ASIDE, RADIUS, HEIGHT = vec(-10.358, 2.137, -1.213), 0.22, 0.33
local FOOT = LID_ASIDE + vec(0.56, 0, 0)
local DECK = 2.43 - FOOT.y
the.tin_lid = node { name = "TinLid", detail = 1.5, at = FOOT + vec(0, HEIGHT - 0.02, 0),
    shape.cylinder { radius = RADIUS + 0.008, height = 0.055, bevel = 0.012, on = { 0, 0, 0 }, color = "#e9879f",
        gloss = 0.6 },
    treats.quarters { at = { 0, 0.055, 0 }, quarters = 3, from = 2, scale = { 2.2, 1.6, 2.2 }, color = "#ffd9e2" } }
the.coin3 = room:copy(item.coin3, { name = "Coin3", at = { 0, -0.1, -0.13 }, rot = { -65, 0, 0 } })
the.tin_lift = node { name = "TinLift", at = FOOT + vec(0, DECK, 0), the.coin3,
    shape.cylinder { radius = RADIUS - 0.014, height = 0.014, at = { 0, -0.007, 0 }, color = colors.cream,
        detail = 2.5 },
    shape.cylinder { radius = RADIUS - 0.014, height = 0.04, at = { 0, -0.165, 0 }, color = colors.cream },
    shape.cylinder { radius = 0.11, height = 0.15, at = { 0, -0.08, 0 }, color = colors.bottle } }
the.tin = node { name = "Tin", at = FOOT, detail = 2.5,
    shape.lathe { color = "#f3b3c2", gloss = 0.6,
        profile = { { RADIUS, 0 }, { RADIUS, HEIGHT }, { RADIUS - 0.01, HEIGHT }, { RADIUS - 0.01, 0.05 },
            { 0, 0.05 } } },
    both(function(y)
        return shape.torus { radius = RADIUS, thickness = 0.014, at = { 0, 0.145 + y * 0.135, 0 },
            material = palette.brass }
    end),
    shape.cylinder { radius = RADIUS + 0.001, height = 0.17, bevel = 0, at = { 0, 0.145, 0 }, color = colors.cream },
    times(5, function(i)
        return shape.decal { picture = signs.dish.cake, size = 0.13, wrap = RADIUS + 0.003, at = { 0, 0.145, 0 },
            rot = { 0, (i - 3) * 42, 0 } }
    end) }
the.low_rack:add(fixed.frame { name = "TinSpace", at = { 0.28, the.low_rack_top, -0.02 }, point = FOOT, the.tin,
    the.tin_lid, the.tin_lift })
the.tin_open = { [the.tin_lid] = { at = LID_ASIDE } }
the.tin_lift_up = { [the.tin_lift] = { move = { 0, 2.6256 - FOOT.y - DECK, 0 } } }
-- The lid rises before it is put aside.
local lid_raised = { [the.tin_lid] = { at = { FOOT.x, 2.83, FOOT.z } } }
room:bind { m_CanFutaObj = room:slide_row(the.tin_lid, lid_raised),
    m_TinLidAside = room:pose_row(the.tin_lid, the.tin_open),
    m_CanShikakeRiftObj = room:slide_row(the.tin_lift, the.tin_lift_up) }

room:screen(620, { view = facing({ the.tin, the.tin_lid }, { pitch = 22, fov = 50, margin = 0.36 }), back = 600,
    spot.go({ the.tin, the.tin_lid }, 621, { sets = event.tin_lid_off }),
})
room:opening(621, "OpenCanFuta", 625, { view = 620, glide = false, next = { 625, after = 1.7 } })
the.cake_lock = lock.turning { on = the.tin_lift, at = { 0, 0, 0 }, rot = { 90, 0, 0 }, width = 0.3, columns = 2,
    style = "brass", motif = false, class = "ShikakeCanZukei", group = false, part_names = "Zukei%d",
    symbols = signs.cake, answer = codes.cakes.turns, needs = event.slices_seen, sets = event.tin_lift_up, next = 626 }
room:screen(625, { view = facing(the.cake_lock.model, { fov = 50, margin = 0.24, safe = PHOTO_AREA }),
    pose = the.tin_open,
    back = 600, once = { [event.tin_lift_up] = 627 }, the.cake_lock })
-- The lift rises while the camera draws back to show it.
room:screen(626, { view = 627, cinema = true, glide = true, on_start = "OpenCanShikakeRift", next = 627 })
room:screen(627, { view = facing({ the.tin, the.tin_lift }, { pitch = 16, fov = 50, margin = 0.25 }), back = 600,
    pose = { the.tin_open, the.tin_lift_up },
        spot.take(the.coin3, item.coin3, { sets = event.coin3_taken, pad = 20 }) })
