-- The bed with the present on it, the garland, the dresser and its mirror.
local _ENV = require "kit.room.words"
local options = require "kit.options"
local clues = require "clues"
local codes = require "codes"
local common = require "screens.common"
local figures = require "models.figures"
local guests = require "models.guests"

room:screen(600, { view = camera { at = { 1.15, 1.6, -2.6 }, look = { 0.74, 0.85, 1.55 }, fov = 62 }, left = 100,
    right = 700, on_start = "Obake1DispTaikiBasho",
    spot.go(the.bed_doors, 610, { once = { [event.bed_open] = 615 } }),
    spot.go({ the.present_box, the.ribbon }, 690, { once = { [event.present_open] = 693 }, pad = 30 }),
    spot.go(the.garland, 620),
    spot.go({ the.dresser, the.mirror_frame }, 650),
})

the.bed_lock = lock.heights { on = the.bed_doors[1].face, at = { 0, 0.02, 0 }, width = 0.37, style = "night",
    answer = codes.candles.stripes, colors = codes.candles.colors, motif = clues.candle_mark,
    sets = event.bed_open, next = 611 }
room:screen(610, { back = 600, once = { [event.bed_open] = 615 }, the.bed_lock,
    view = facing(region { on = the.bed, at = { -0.01, 0.43, -0.84 }, size = { 0.8, 0.4, 0 } }, { margin = 0 }),
    common.noise(region { on = the.bed_doors[2].face, at = { 0, 0.04, 0 }, size = { 0.26, 0.26, 0 } }, "boo") })
room:screen(611, { view = camera { at = { 1.02, 1.05, -2.5 }, look = { 0.66, 0.75, 0 }, fov = 52 }, cinema = true,
    glide = 0.6, on_start = "Obake2JunbiDetekuruBed", on_arrive = "OpenBedHiraki", next = { 612, after = 1 } })
room:screen(612, { view = 611, cinema = true, on_arrive = "Obake2DetekuruBed", leads = 615 })
room:screen(615, { view = camera { at = { 0.72, 0.85, -1.9 }, look = { 0.66, 0.5, 0 }, fov = 55 }, back = 600,
    glide = true })

room:screen(620, { view = facing(the.garland, { margin = 0, fov = 58, pitch = -6 }), back = 600,
    sees = event.garland_seen })

room:screen(650, { view = camera { at = { 1.5, 1.35, -0.75 }, look = { 1.52, 0.85, 1.4 }, fov = 52 }, back = 600,
    on_start = "Obake1DispKagamiNaka",
    spot.go(the.mirror_frame, 660, { once = { [event.mirror_broken] = 665 } }),
    spot.go(the.drawer, 680, { once = { [event.drawer_open] = 682 } }),
})
room:screen(660, { view = facing(the.mirror_frame, { margin = 0.04, fov = 44 }), back = 650, glide = 0.4,
    C.R103Screen660 {},
    spot.tap(the.mirror_frame, "OnKagamiButton", { name = "KagamiButton" }),
})
room:screen(661, { view = 660, cinema = true, on_arrive = send("Obake1DetekuruKagami", { after = 0.6 }), leads = 665 })
room:screen(665, { view = facing(the.candles, { distance = 1.75 }), glide = 0.5, back = 650 })

local owl_mark = picture.of(figures.owl(), { size = 160, yaw = 0, pitch = 0, margin = 0 })
the.drawer_lock = lock.left_right { on = the.drawer_box, at = { 0, -0.025, 0 }, width = 0.34, style = "night",
    answer = codes.owl, motif = owl_mark, sets = event.drawer_open, next = 681 }
room:screen(680, { view = facing(the.drawer_lock.model, { pitch = 19, margin = 0.24 }), back = 650,
    once = { [event.drawer_open] = 682 }, the.drawer_lock })
common.opening(681, "OpenKyodaiHikidashi", { view = facing(the.drawer, { pitch = 62 }), pose = the.drawer.opened,
    back = 650, sees = event.owl_seen,
    common.take(the.spare_cat, item.cat, event.cat_taken),
})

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
    common.take(the.cup1, item.cup1, event.cup1_taken),
    spot.go(the.owl, 694),
})
the.wind_owl = send(the.owl, "WindUp")
room:screen(694, { pose = opened, back = 693, glide = 0.4, sees = event.owl_seen, on_start = the.wind_owl,
    view = facing(the.owl, { pitch = 10, margin = 0, safe = { left = -190, right = 190, bottom = -370, top = 200 } }),
    spot.send(the.owl, the.wind_owl, { name = "OwlButton", interval = 1 }),
})
