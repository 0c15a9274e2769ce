-- The six wide views, the tile and the clear picture.
local _ENV = require "kit.room.words"

room:screen(100, { view = camera { at = { -1.62, 1.55, -3.3 }, look = { -1.64, 1.25, 1.55 }, fov = 62 },
    left = 200, right = 600,
    spot.go(the.clock, 120),
    spot.go(the.door, 140, { once = { [event.exit_unlocked] = 142 } }),
    spot.go(the.fireplace, 110, { once = { { [event.cat_placed] = 111 }, { [event.cats_turned] = 113 } } }),
    spot.noise(the.fire, "crackle"), spot.noise(the.wreath, "rustle"),
})

room:screen(600, { view = camera { at = { 1.15, 1.6, -2.6 }, look = { 0.74, 0.85, 1.55 }, fov = 62 }, left = 100,
    right = 700, on_start = "Obake1DispTaikiBasho",
    spot.go(the.bed_doors, 610, { once = { [event.bed_open] = 615 } }),
    spot.go({ the.present_box, the.ribbon }, 690, { once = { [event.present_open] = 693 }, pad = 30 }),
    spot.go(the.garland, 620),
    spot.go({ the.dresser, the.mirror_frame }, 650),
    spot.noise(the.fire, "crackle"), spot.noise(the.green_gourd, "thump"),
})

room:screen(700, { view = camera { at = { 0.55, 1.75, -3.85 }, look = { 2.55, 1.0, -0.3 }, fov = 60 }, left = 600,
    right = 400,
    the.company_spots(),
    spot.stuck(the.sideboard.door),
    spot.go(the.panel_case, 750, { once = { { [event.panel_open] = 753 }, { [event.panel_solved] = 755 } } }),
    spot.go({ the.rack_case, the.great_pumpkin }, 720, { once = { [event.pumpkins_placed] = 722 } }),
    spot.noise(the.balloons, "squeak"), spot.noise(the.green_gourd, "thump"),
})

room:screen(400, { view = camera { at = { 0.6, 1.6, -0.5 }, look = { 1.98, 0.95, -4.05 }, fov = 68 }, left = 700,
    right = 300,
    spot.go(the.lake, 410),
    spot.go(the.portraits[1], 420),
    spot.go(the.chest, 430, { once = { [event.chest_open] = 433 } }),
    spot.noise(the.sofa, "thump"), spot.noise(the.lamp, "click"), spot.noise(the.jars, "clink"),
})

room:screen(300, { view = camera { at = { -1.85, 1.6, 0.5 }, look = { -1.88, 1.25, -4.05 }, fov = 60 }, left = 400,
    right = 200,
    spot.go(the.fridge, 310, { once = { [event.fridge_unlocked] = 311 } }),
    spot.go({ the.sweets_box, the.box_lantern }, 320, { once = { [event.pumpkin_box_open] = 323 } }),
    spot.go({ the.cup_stand, the.cupboard }, 330, { once = { [event.cups_placed] = 332 } }),
    spot.stuck(the.counter.door), spot.noise(the.tea_shelf, "clink"),
    spot.go(the.portraits[3], 340),
})

room:screen(200, { view = camera { at = { 1.1, 1.55, -1.25 }, look = { -3.6, 1.3, -1.25 }, fov = 62 }, left = 300,
    right = 100,
    spot.go(the.seat, 210, the.seat_spot),
    spot.go(the.wall_box, 220, { once = { [event.wall_box_open] = 222 } }),
    spot.go(the.portraits[2], 230),
    spot.go(the.window, 240),
    spot.noise(the.lantern, "boo"), spot.noise(the.plant, "rustle"), spot.noise(the.cream_gourd, "thump"),
})

room:tile { view = camera { at = the.party_view.at, look = { 2.16, 1.02, -0.9 }, fov = 46 }, pose = the.toasting }
room:ending { view = camera { at = the.party_view.at, look = { 2.04, 1.12, -0.9 }, fov = 56 },
    pose = { the.toasting, the.mirror_gone } }
