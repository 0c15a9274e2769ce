-- The first view: the clock, the way out and the cats.
local _ENV = require "kit.room.words"
local ui = require "kit.ui"
local clues = require "clues"
local codes = require "codes"
local common = require "screens.common"

room:screen(100, { view = camera { at = { -1.62, 1.55, -3.3 }, look = { -1.64, 1.25, 1.55 }, fov = 62 },
    left = 200, right = 600,
    spot.go(the.clock, 120),
    spot.go(the.door, 140, { once = { [event.exit_unlocked] = 142 } }),
    spot.go(the.fireplace, 110, { once = { { [event.cat_placed] = 111 }, { [event.cats_turned] = 113 } } }),
    common.noise(the.fire, "crackle"), common.noise(the.wreath, "rustle"),
})

local mantel = facing(region { on = the.fireplace, at = { 0, 1.22, -0.1 }, size = { 0.8, 0.66, 0.2 } },
    { pitch = 6, margin = 0.02, fov = 32 })
room:screen(110, { view = mantel, back = 100,
    spot.put(the.cat_stands[3], item.cat, { sets = event.cat_placed, send = "DispSetItemShikakeFigiaCat", next = 111,
        delay = 0.5, pad = 40 }),
    spot.stuck({ the.cats[1], the.cats[2] }), spot.stuck(the.cat_slide),
})
room:screen(111, { view = 110, back = 100, once = { [event.cats_turned] = 113 },
    lock.stepper { class = "R103ShikakeCatScreen", parts = the.cats, start = codes.cats.start,
        answer = codes.cats.answer, taps = { "OnCat1Button", "OnCat2Button", "OnCat3Button" },
        sets = event.cats_turned, next = 112, ok = { 0, -290 } },
})
common.opening(112, "DispOpenShikakeCatSlide", { view = 110, pose = the.cat_slide.opened, back = 100,
    common.take(the.chest_key, item.chest_key, event.chest_key_taken),
})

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
room:screen(122, { view = 120, cinema = true, glide = true, on_arrive = "MoveTokeiFuriko",
    next = { 123, after = 2.4 } })
room:screen(123, { view = 125, cinema = true, glide = true, on_arrive = "OpenTokeiHiraki", next = { 124, after = 1 } })
room:screen(124, { view = 125, cinema = true, on_arrive = "Obake3DetekuruTokei", leads = 125 })
room:screen(125, { view = camera { at = { -2.6, 2.1, -0.55 }, look = { -2.72, 2.05, 1.15 }, fov = 48 }, back = 100 })

room:screen(140, { view = facing(the.exit_keyhole, { yaw = -25, pitch = 10, distance = 0.95 }), back = 100,
    spot.unlock(the.exit_keyhole, item.exit_key, { sets = event.exit_unlocked, next = 141, pad = 40 }),
})
common.key_turning(141, item.exit_key, the.exit_keyhole)
room:screen(142, { view = facing(the.door, { fov = 50 }), cinema = true, on_arrive = "OpenDoor", leads = 143 })
room:screen(143, { view = camera { at = { -1.85, 1.3, 0.6 }, look = { -1.9, 1.25, 2 }, fov = 50 }, cinema = true,
    glide = 3 })
