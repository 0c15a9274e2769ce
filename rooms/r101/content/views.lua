-- The six views of the room, and the ways from them to each puzzle as it stands.
local _ENV = require "kit.room.words"
local map = require("kit.options").map

local function wide(at, look)
    return camera { at = at, look = look, fov = 60 }
end

local function clinks(things)
    return map(things, function(thing) return spot.noise(thing, "clink") end)
end

-- What is locked for good says so: a door tugs at its hinge, a drawer at its runners, and the padlock shows.
local function locked_doors(doors)
    return map(doors, function(door)
        return spot.stuck(door, { shake = true, turn = { 0, door.opened[2] / 20, 0 }, padlock = true })
    end)
end
local function locked_drawers(drawers)
    return map(drawers, function(drawer)
        return spot.stuck(drawer, { shake = true, move = { 0, 0, -0.02 }, padlock = true })
    end)
end

room:screen(100, { view = wide({ -1.15, 1.5, 1.9 }, { -1.38, 1.02, -2.31 }), left = 200, right = 300,
    spot.go({ the.picture, the.picture_buttons.left, the.picture_buttons.right }, 501),
    spot.go(the.bird_house, 105, { once = { [event.bird_drawer_open] = 107 } }),
    spot.go(the.clock, 120, { once = { [event.cog_set] = 122 } }),
    spot.go(the.flap, 510, { once = { [event.flap_open] = 512 } }),
    locked_doors(the.sideboard.door),
    spot.stuck(the.engine, { sound = "PlayZenmaiSound", shake = true, turn = { 0, 0, 7 } }),
    spot.noise(the.toys.pouffe, "thump"), spot.noise(the.toys.wool, "rustle"),
    spot.noise(the.toys.sideboard_lamp, "click"),
})

-- It lies in two views.
local function to_the_case()
    return spot.go(the.case, 580, { once = { [event.case_open] = 582 } })
end

room:screen(300, { view = wide({ 1, 1.5, 0.7 }, { -3.35, 0.85, 0.3 }), left = 100, right = 400,
    spot.go(the.plant, 310),
    to_the_case(),
    spot.go(the.window, 320),
    spot.stuck(the.bookcase, { sound = "PlayBookTurnPageSound", shake = true, move = { 0.02, 0, 0 } }),
})
room:screen(320, { view = facing(the.window), back = 300, glide = true, spot.noise(the.cactus, "rustle"),
    spot.stuck(the.window, { sound = "PlayOpenMemoSound", shake = true, move = { 0.02, 0, 0 }, padlock = true }) })

room:screen(400, { view = wide({ -1.85, 1.6, -1.55 }, { -2, 0.78, 2.4 }), left = 300, right = 600,
    spot.go(the.file_case, 555, { once = { { [event.screws_out] = 560 }, { [event.file_drawer_open] = 562 } } }),
    spot.go(the.desk_drawer, 565, { once = { [event.desk_open] = 567 } }),
    spot.go(the.toy_shelf, 575, { pad = 24,
        once = { { [event.blocks_placed] = 576 }, { [event.blocks_ordered] = 578 }, { [event.lids_open] = 579 } } }),
    spot.go(the.star_stand, 590, { once = { [event.stars_solved] = 592 } }),
    to_the_case(),
    spot.stuck(the.high_shelf, { sound = "PlayBookTurnPageSound", shake = true, move = { 0.02, 0, 0 } }),
    spot.stuck(the.toys.train, { sound = "PlayZenmaiSound", shake = true, turn = { 0, 0, 7 } }),
    spot.noise(the.toys.ball, "thump"),
    spot.noise(the.toys.desk_lamp, "click"),
})

room:screen(600, { view = wide({ 0.75, 1.5, -2.05 }, { 0.88, 1.05, 2.4 }), left = 400, right = 700,
    spot.go(the.umbrella_stand, 610),
    spot.go(the.door, 130, { once = { [event.door_unlocked] = 131 } }),
    spot.go(the.cupboard, 551, { once = { [event.cupboard_open] = 553 } }),
    spot.noise(the.toys.hat, "rustle"), spot.noise(the.toys.cat, "click"), spot.noise(the.toys.doormat, "rustle"),
})

room:screen(700, { view = wide({ -1.4, 1.5, 0.55 }, { 3.35, 1, 0.6 }), left = 600, right = 200,
    spot.go(the.fridge, 520),
    spot.go(the.mirror, 180),
    locked_doors(the.counter.door),
    locked_drawers(the.mirror_drawers),
    spot.go(the.tea_table, 710),
    clinks(the.toys.kitchen), spot.noise(the.fridge_jar, "clink"),
})
room:screen(710, { view = facing(the.tea_table, { world = true, yaw = 110, pitch = 30 }), back = 700, glide = true,
    clinks(the.toys.tea) })

local bolted = spot.group { name = "SofaUgokasuMae",
    spot.go(the.bear, 203, { before = event.sofa_moved }),
    spot.stuck(the.cushion, { sound = "PlayTakeBookSound", shake = true, turn = { 0, 0, 8 },
        before = event.sofa_moved }),
    spot.go(the.right_fixture, 210, { before = event.right_bolt_out }),
    spot.go(the.left_fixture, 241, { before = event.left_bolt_out }),
}
local moved = spot.group { name = "SofaUgokasitaAto",
    spot.go(the.bear, 207, { after = event.sofa_moved, pose = the.sofa_moved }),
    spot.go({ the.mouse_door, the.plate }, 250, { after = event.sofa_moved }),
    spot.stuck(the.cushion, { sound = "PlayTakeBookSound", shake = true, turn = { 0, 0, 8 }, after = event.sofa_moved,
        pose = the.sofa_moved }),
}
room:screen(200, { view = wide({ 1.72, 1.55, 2.02 }, { 2.12, 0.95, -2.31 }), left = 700, right = 100, bolted, moved,
    C.Screen200 { m_SofaUgokasuMaeObj = "SofaUgokasuMae", m_SofaUgokasitaAtoObj = "SofaUgokasitaAto" },
    spot.go(the.bunting, 220),
    spot.go(the.under_sofa, 230),
    -- The sofa is held where it stands, by what is at its feet.
    spot.stuck(the.sofa_sled, { shake = true, move = { 0.04, 0, 0 }, before = event.sofa_moved }),
    clinks(the.toys.tea),
})

room:tile { view = facing({ the.bear, the.sofa }, { pitch = 12 }) }

-- The mouse sees the player off, through the open door.
local host = the.mouse
room:ending { view = camera { at = { 0.55, 0.62, 0.3 }, look = { 0.65, 0.33, 2.4 }, fov = 50 }, pose = {
    [the.door] = the.door_open[the.door],
    [host] = { at = { 0.95, 0.02, 2.75 }, rot = { 0, 180, 0 }, scale = 2.4 },
    [host.arm.right] = { rot = { 30, 0, -105 } }, [host.head] = { rot = { 0, 0, -8 } },
    [host.eyes] = { active = false }, [host.glad_eyes] = { active = true },
} }
