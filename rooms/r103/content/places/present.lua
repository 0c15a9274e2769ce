-- The present on the bed. Its ribbon asks what each guest drinks, and out of it rises an owl that dances.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"
local guests = require "models.guests"

local W, H, D, PAPER, RIBBON = 0.42, 0.26, 0.28, "#8fd3c0", "#d8483e"

the.present = the.space.stand("NoBakeStaticObj", { 0.87, the.QUILT_TOP, 0.2 })
the.present_box = the.present:add(group { color = PAPER, both(function(side) return {
    shape.box { size = { W, H, 0.012 }, on = { 0, 0, side * (D - 0.012) / 2 } },
    shape.box { size = { 0.012, H, D }, on = { side * (W - 0.012) / 2, 0, 0 } } } end) })

the.ribbon_buttons = times(4, function(i)
    return node { name = "r103_ribbon_button" .. i, at = { (i - 2.5) * 0.1, 0.06, -D / 2 - 0.008 },
        renderer = { color = "#2b2b2b" },
        shape.ellipsoid { size = { 0.068, 0.068, 0.03 }, color = "#fff", gloss = 0.4, glow = 0.4 } }
end)
the.hat_marks = times(4, function(i)
    return shape.decal { size = 0.088, at = { (i - 2.5) * 0.1, 0.162, -D / 2 }, glow = 0.3,
        picture = picture.of(group { guests[codes.drinks[i]].hat }, { size = 192, yaw = 0, pitch = 8, margin = 0 }) }
end)
the.present:add(the.hat_marks)
the.ribbon = the.present:add(node { name = "r103_present_box_ribbon", color = RIBBON, the.ribbon_buttons,
    shape.box { size = { W + 0.008, 0.092, D + 0.008 }, at = { 0, 0.06, 0 } },
    shape.box { size = { W + 0.03, H + 0.02, 0.06 }, on = { 0, 0, 0 } },
    times(4, function(i)
        return shape.torus { radius = 0.036, thickness = 0.008, rot = { 90, 0, 0 }, color = colors.gold,
            at = { (i - 2.5) * 0.1, 0.06, -D / 2 - 0.008 } }
    end),
    group { at = { 0, H + 0.055, 0 }, guests.bow(0.12, RIBBON) } })

-- The lid ends up on the quilt, at a place that the code fixes in a space of its own.
local ASIDE, SCALE = vec(-2.773, 1.21, -3.104), 0.55
local beside, shut = vec(-0.45, 0, 0.1), vec(0, H - 0.04, 0)
local lid = node { name = "Lid", at = ASIDE + (shut - beside) / SCALE,
    shape.box { size = vec(W + 0.02, 0.056, D + 0.02) / SCALE, on = { 0, 0, 0 }, bevel = 0.015, color = "#5fb5a4" } }
the.present:add(node { name = "LidSpace", at = beside - ASIDE * SCALE, scale = SCALE, lid })

-- It wakes, points with one wing after the other, and dozes off again. A lamp at its feet lights for each move.
local WAKE, FIRST_MOVE, BEAT, DOZE = 0.8, 1.3, 1.15, 1.4
local LAST_MOVE_END = FIRST_MOVE + #codes.owl * BEAT
local function start_of(move) return FIRST_MOVE + (move - 1) * BEAT end

the.owl = figures.owl():set { at = { -0.07, 0.012, -0.01 } }
local lean, wings = { [0] = 0 }, { { [0] = 0 }, { [0] = 0 } }
local lamps = times(#codes.owl, function(move)
    local side, start = codes.owl:sub(move, move) == "L" and -1 or 1, start_of(move)
    for keys, angle in next, { [lean] = -side * 16, [wings[side < 0 and 1 or 2]] = side * 105 } do
        keys[start], keys[start + 0.2], keys[start + 0.55], keys[start + 0.75] = 0, angle, angle, 0
    end
    local at = { (move - (#codes.owl + 1) / 2) * 0.038, 0.004, -0.1 }
    local lit = node { name = "Lamp" .. move, at = at, active = false,
        shape.sphere { radius = 0.014, color = "#ffe27a", glow = 1, shadow = false } }
    the.owl:add(lit, shape.sphere { radius = 0.012, at = at, color = colors.ink, gloss = 0.8 })
    return anim.active(lit, { [0] = false, [start] = true, [LAST_MOVE_END + DOZE / 2] = false })
end)
-- Beside each wing stands the lock's own arrow for it, lit while that wing points, so that its left is the player's.
local signs = both(function(side)
    local way, keys = side < 0 and "L" or "R", { [0] = false }
    for move = 1, #codes.owl do
        if codes.owl:sub(move, move) == way then keys[start_of(move)], keys[start_of(move) + 0.75] = true, false end
    end
    local lit = node { name = "Sign" .. way, active = false,
        shape.cylinder { radius = 0.037, from = { 0, 0, 0.004 }, to = { 0, 0, 0.008 }, color = "#ffe27a", glow = 1,
            shadow = false } }
    the.owl:add(group { at = { side * 0.135, 0.05, -0.03 }, lit,
        shape.cylinder { radius = 0.027, from = { 0, 0, -0.004 }, to = { 0, 0, 0.004 }, color = colors.cream },
        lock.symbol.shape(side < 0 and "left" or "right", { size = 0.036, at = { 0, 0, -0.006 } }) })
    return anim.active(lit, keys)
end)
the.owl:add(C.R103Owl {}, anim.animator { anim.state { "Dance", loop = true, length = LAST_MOVE_END + DOZE, lamps,
    signs,
    anim.turn(the.owl.body, lean), anim.turn(the.owl.wing[1], wings[1]), anim.turn(the.owl.wing[2], wings[2]),
    anim.active(the.owl.lids, { [0] = true, [WAKE] = false, [LAST_MOVE_END] = true }) } })

the.cup1 = room:copy(item.cup1, { name = "Cup", at = { 0.145, 0.012, -0.06 }, rot = { 0, -30, 0 } })
the.stage = room:drawer(the.present:add(node { name = "Stage", at = { 0, 0.01, 0 }, the.owl, the.cup1,
    shape.box { size = { W - 0.03, 0.012, D - 0.03 }, on = { 0, 0, 0 }, color = colors.plum } }),
    { move = { 0, H - 0.02, 0 }, open_once = event.present_open, sound = "PlayZenmaiSound" })

the.present_opened = { [the.ribbon] = { active = false }, [lid] = { at = ASIDE, rot = { 0, -15.1, 0 } } }

-- It rises before it is put aside.
local lid_raised = { [lid] = { at = vec(lid.at.x, 1.953, lid.at.z) } }
room:bind { m_PresentBoxRibbonObj = the.ribbon, m_PresentBoxFutaObj = room:slide_row(lid, lid_raised),
    m_PresentLidAside = room:pose_row(lid, the.present_opened) }

local drinks = options.times(4, function(i) return guests[codes.drinks[i]].drink end)
the.ribbon_lock = lock.colours { parts = the.ribbon_buttons, answer = drinks, depth = 0.006,
    palette = { "#2b2b2b", drinks[4], "#ffd83a", drinks[1], drinks[3], "#3fa84a", drinks[2] },
    needs = event.toasted, sets = event.present_open, next = 691, ok = { 0, -280 } }
room:screen(690, { view = facing({ the.present_box, the.ribbon }, { pitch = 12 }), back = 600,
    once = { [event.present_open] = 693 }, the.ribbon_lock })
room:screen(691, { view = 693, cinema = true, glide = 0.5, on_arrive = "OpenPresentBox", leads = 693 })
local opened = { the.present_opened, the.stage.opened }
room:screen(693, { view = facing({ the.present_box, the.owl }, { pitch = 20, margin = 0.25 }), pose = opened,
    back = 600, on_arrive = the.stage.open,
    spot.take(the.cup1, item.cup1, { sets = event.cup1_taken, pad = 20 }),
    spot.go(the.owl, 694),
})
the.wind_owl = send(the.owl, "WindUp")
room:screen(694, { pose = opened, back = 693, glide = 0.4, sees = event.owl_seen, on_start = the.wind_owl,
    view = facing(the.owl, { pitch = 10, margin = 0, safe = { left = -190, right = 190, bottom = -370, top = 200 } }),
    spot.send(the.owl, the.wind_owl, { name = "OwlButton", interval = 1 }),
})
