-- The tall clock, in whose loft the third ghost is shut.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local colors = require "colors"
local figures = require "models.figures"

local WOOD, DIAL_Y, LOFT_Y = "#7d4638", 1.7, 2.04

the.clock = the.space.stand("ShikakeTokei", { -2.72, 0, 1.34 })

-- The hands are seen from behind, so that a turn forward is clockwise.
the.hands = times(2, function(i)
    local hand = clues.hands[i]
    return node { name = "r103_tokei_hari" .. ({ "S", "L" })[i], rot = 30 * codes.clock.start[i],
        shape.extrude { outline = hand.outline, depth = 0.005, at = { 0, 0, i * 0.007 }, color = hand.color } }
end)
the.dial = the.clock:add(group { at = { 0, DIAL_Y, -0.215 },
    shape.cylinder { radius = 0.245, height = 0.02, rot = { 90, 0, 0 }, color = colors.cream, glow = 0.25 },
    shape.torus { radius = 0.25, thickness = 0.035, rot = { 90, 0, 0 }, material = palette.brass },
    shape.sphere { radius = 0.018, at = { 0, 0, -0.026 }, material = palette.brass },
    times(12, function(hour)
        return shape.sphere { radius = hour % 3 == 0 and 0.016 or 0.011, color = "#4a2c3c", detail = 1.6,
            at = vec(0, 0.212, -0.006):turned { 0, 0, -30 * hour } }
    end),
    node { name = "r103_tokei_jiku", at = { 0, 0, -0.012 }, rot = { 0, 180, 0 }, the.hands } })

local pendulum = node { name = "Pendulum", at = { 0, 1.36, -0.06 }, material = palette.brass,
    shape.cylinder { radius = 0.009, height = 0.75, at = { 0, -0.375, 0 } },
    group { at = { 0, -0.84, 0 }, scale = { 1.1, 1.1, 0.5 }, figures.pumpkin(1) } }

the.clock_doors = both(function(side)
    local door = parts.door { name = side < 0 and "DoorL" or "DoorR", size = { 0.228, 0.5 }, side = -side,
        at = { side * 0.228, LOFT_Y + 0.243, -0.2 }, color = colors.teal }
    door.face:add(lock.symbol.shape("star", { size = 0.07, color = colors.gold, at = { 0, 0.05, 0 } }))
    return door
end)

the.clock_opened = { [the.clock_doors[1]] = { rot = { 0, 140, 0 } }, [the.clock_doors[2]] = { rot = { 0, -140, 0 } } }

the.clock:add(pendulum, the.clock_doors, group { color = WOOD, gloss = 0.25,
    shape.box { size = { 0.6, 0.3, 0.42 }, on = { 0, 0, 0 }, bevel = 0.02 },
    parts.carcass(0.46, 1.1, 0.34, 0.3, "#4a2c3c", 1),
    shape.extrude { outline = outline.rect(0.48, 1.1, 0.01), holes = { outline.arch(0.35, 0.94) }, depth = 0.03,
        at = { 0, 0.85, -0.175 } },
    shape.box { size = { 0.6, 0.64, 0.41 }, on = { 0, 1.39, 0 }, bevel = 0.02 },
    parts.carcass(0.52, 0.54, 0.4, LOFT_Y - 0.02, WOOD, 1),
    shape.plane { size = { 0.46, 0.48 }, at = { 0, LOFT_Y + 0.25, 0.165 }, color = "#3a2f70", glow = 0.5 },
    times(5, function(i)
        return lock.symbol.shape("star", { size = 0.05, color = colors.gold,
            at = { (i - 3) * 0.085, LOFT_Y + 0.2 + i * 3 % 5 * 0.05, 0.16 } })
    end),
    shape.extrude { outline = { { -0.27, 0 }, { 0.27, 0 }, { 0, 0.24 } }, depth = 0.4, at = { 0, 2.55, 0 } },
    both(function(side)
        return shape.box { size = { 0.46, 0.04, 0.46 }, at = { side * 0.165, 2.665, -0.02 }, rot = -side * 41,
            color = colors.ink }
    end),
    times(3, function(i)
        return shape.box { size = { 0.65, 0.04, 0.45 }, at = { 0, ({ 0.3, 1.39, 2.01 })[i], -0.005 },
            color = "#a8683f" }
    end) },
    group { at = { 0, 2.56, -0.2 }, scale = { 0.8, 0.8, 0.4 }, figures.pumpkin(1) })

local function stroke(at) return sound.notes { "tubular_bells", "g4", at = at, bar = 1, ring = 1.5 } end
the.clock:add(C.AudioSource { clip = sound { name = "Chime", room = 0.3, stroke(0), stroke(1.1) } },
    C.R103ShikakeTokei { m_TokeiHariSObj = the.hands[1], m_TokeiHariLObj = the.hands[2], m_FurikoObj = pendulum,
        m_HirakiLObj = room:hinge_row(the.clock_doors[1], the.clock_opened),
        m_HirakiRObj = room:hinge_row(the.clock_doors[2], the.clock_opened) })

room:screen(120, { view = facing(the.clock, { yaw = -8, fov = 50, margin = 0.02 }), back = 100,
    spot.go(the.dial, 121, { once = { [event.clock_set] = 125 } }),
    spot.stuck(the.clock_doors, { before = event.clock_set, sound = "PlayObakeSound" }),
})
-- The hands are too thin to tap, so each has a button that shows it.
local BUTTON_ROW = -250
local function hand_button(i, name)
    local hand, x = clues.hands[i], (i - 1.5) * 400
    local sign = svg { size = { 110, 110 }, svg.path { d = svg.outline(hand.outline), fill = hand.color,
        transform = ("translate(55 55) rotate(45) translate(0 %d) scale(430)"):format(i * 14 + 9) } }
    return ui.tap_area { name = name, tap = "On" .. name, size = 130, at = { x, BUTTON_ROW },
        ui.image { picture = ui.art.disc, size = 170, color = ui.palette.cream,
            ui.image { picture = sign, at = { 0, 4 } } } }
end
room:screen(121, { view = facing(the.dial, { safe = { left = -280, right = 280, bottom = -160, top = 400 } }),
    back = 120, once = { [event.clock_set] = 125 },
    node { name = "UnitShikake", tag = "UnitShikake", C.R103ShikakeTokeiScreen {}, node { name = "GrpButtonObj",
        hand_button(1, "HariSButton"), hand_button(2, "HariLButton"),
        ui.button { name = "OKButton", tap = "OnOKButton", text = "OK", font = 40, size = { 190, 84 },
            at = { 0, BUTTON_ROW } } } },
})
room:screen(122, { view = 120, cinema = true, glide = 0.6, on_arrive = "MoveTokeiFuriko",
    next = { 123, after = 1.8 } })
room:screen(123, { view = 125, cinema = true, glide = 0.6, on_arrive = "OpenTokeiHiraki", next = { 124, after = 1 } })
-- The witch comes out, and the view follows her to the party.
room:screen(124, { view = 125, cinema = true, on_arrive = "Obake3DetekuruTokei", leads = 126 })
-- The open clock is reached from the clock's own view, and leads back to it.
room:screen(125, { view = camera { at = { -2.6, 2.1, -0.55 }, look = { -2.72, 2.05, 1.15 }, fov = 48 }, back = 120 })
