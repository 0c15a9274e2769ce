-- The four walls, the ceiling and the hidden room, and the close views of each puzzle.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local the_house = the.house

local function wide(wall) return camera { on = wall, at = { 0, 1.45, -4.5 }, look = { 0, 1.0, 0 }, fov = 68 } end
-- A close view as the house frames them, for the views here and the screens after them.
local function close(things, o) return facing(things, o or { pitch = 12, fov = 48, margin = 0.1 }) end
the.close = close

-- The walls.
room:screen(100, { view = wide(the_house.north), left = 600, right = 200, up = 500,
    spot.go(the.shelf, 120, { once = { [event.shelf_open] = 700 } }),
    spot.go({ the.desk, the.curtain[1], the.curtain[2] }, 210),
    the.noises("north_plant", "clock", "painting"),
})
room:screen(200, { view = wide(the_house.east), left = 100, right = 400, up = 500,
    spot.go(the.globe, 320, { once = { [event.globe_solved] = 321 } }),
    spot.go({ the.big_crank, the.stairs }, 300),
    spot.go(the.loft, 250, { after = event.stairs_down }),
    the.noises("east_lamp"),
})
room:screen(400, { view = wide(the_house.south), left = 200, right = 600, up = 500,
    spot.go(the.power, 410, { once = { [event.power_on] = 419 } }),
    spot.go({ the.train, the.bear_shelf }, 420),
    spot.go(the.strongbox, 430, { once = { [event.arrows_solved] = 431 } }),
    the.noises("south_plant", "south_books"),
})
room:screen(600, { view = wide(the_house.west), left = 400, right = 100, up = 500,
    spot.go({ the.mouse_home, the.gate }, 610, { once = { [event.gate_raised] = 310 } }),
    spot.go(the.mini_crank, 311, { once = { [event.gate_raised] = 310 } }),
    spot.go(the.armchair, 620),
    spot.go(the.picture, 110, { once = { [event.picture_solved] = 115 } }),
    the.noises("west_lamp", "west_plant"),
})

-- The ceiling and the big last key.
local up = camera { at = { 0, 1.1, -2.3 }, look = { 0, 1.4, 0.3 }, fov = 72 }
-- A big key standing below the keyhole rises into it as the ceiling comes into view; once it has, a tap on the
-- flaps plays the ending again.
room:screen(500, { view = up, back = 100, history = true, on_arrive = send(the.tenjo, "RiseStandingKey"),
    leads = { { 531, when = all(happened(event.big_key_shown), no(happened(event.last_key_used))) } },
    spot.send(the.ceiling, send(the.tenjo, "UseLastKey"), { after = event.last_key_used, sets = event.last_key_used }),
    -- The key held up to the keyhole grows there as it does when its button is pressed.
    spot.use(the.ceiling, item.last_key, { before = event.big_key_shown, sets = event.big_key_shown, next = 510 }),
})
room:screen(510, { view = 500, cinema = true, on_arrive = "DispBigLastKey", leads = 500 })
room:screen(531, { view = 500, cinema = true, on_arrive = send(the.tenjo, "OpenTenjo") })
room:camera(camera { on = the_house.west, at = { the.GATE.x - 0.1, 0.62, -1.45 }, look = { the.GATE.x + 0.05, 0.2,
    -0.45 },
    fov = 42 }, 900)

-- The window and the desk.
-- The drawer's lock is larger than its front, so that its bars count easily beside the cacti: it hangs from the
-- front's top edge over the gap below the drawer.
the.HEIGHTS_WIDTH = 0.34
do
    local front = the.desk.drawer:local_bounds()
    -- The lock's plate at its own size: four columns of four marks over their keys, with its margins.
    local plate_w, plate_h = 4 * 0.1 + 2 * 0.028, 4 * 0.036 + 0.1 + 2 * 0.028
    local height = plate_h * the.HEIGHTS_WIDTH / plate_w
    the.heights_at = { front.center.x, front.max.y - height / 2 - 0.004, front.min.z }
end
room:screen(210, { view = close({ the.desk, the.curtain[1], the.curtain[2] }, { pitch = 8, fov = 50,
    margin = 0.05 }), back = 100,
    spot.send(the.curtain, send(the.curtain_mech, "OpenCurtain"), { before = event.curtain_open,
        sets = event.curtain_open }),
    spot.go(the.desk.drawer, 211, { once = { [event.cactus_solved] = 212 } }),
    spot.noise(the.desk_lamp, "click"), spot.noise(the.desk_books, "thump"), the.noises("north_plant", "clock"),
})
room:screen(211, { view = close(the.desk.drawer, { pitch = 10, fov = 50, margin = 0.4 }), back = 210,
    lock.heights { on = the.desk.drawer, at = the.heights_at, width = the.HEIGHTS_WIDTH, answer = riddles.heights,
        colors = riddles.cactus_colors,
        needs = event.curtain_open, sets = event.cactus_solved, next = 212 } })
room:screen(212, { view = close(the.desk.drawer, { pitch = 55, fov = 48 }), pose = the.desk_drawer.opened, back = 210,
    glide = 0.4, on_arrive = the.desk_drawer.open,
    spot.take(the.memo, item.memo, { sets = event.memo_taken }) })

-- The bookshelf, and the hidden room behind it.
room:screen(120, { view = close(the.shelf, { pitch = 5, fov = 50, margin = 0.08 }), back = 100,
    spot.use(the.shelf_gap, item.key_book, { sets = event.shelf_open, send = send(the.hondana, "UnlockHondana"),
        next = 121, cinema = true }),
    -- The shelf opens with its book, and tugs on its hinge till then; its drawer never opens. Neither shows a padlock.
    spot.stuck(the.shelf_drawer, { shake = true, move = { 0, 0, -0.012 }, sound = "PlayLockKeySound" }),
    spot.stuck(the.shelf, { shake = true, turn = { 0, 1.5, 0 } }),
    the.noises("painting"),
})
room:screen(121, { view = 120, cinema = true, leads = 716 })
room:screen(716, { view = 120, cinema = true, on_arrive = send(the.hondana, "OpenHondana"), leads = 700 })
-- Stood back in the doorway, so that the chest on the floor shows above the bar as well as the gears on the wall.
room:screen(700, { view = camera { on = the.hidden, at = { 0.1, 1.25, -0.95 }, look = { 0.05, 0.78, 1.6 }, fov = 64 },
    pose = the.shelf_open, back = 100,
    spot.go(the.gear_plate, 720, { once = { [event.gear_dial_solved] = 721 } }),
    spot.go({ the.chest, the.jar_shelf }, 230, { once = { [event.chest_solved] = 231 } }),
    spot.go(the.socket, 240, { once = { [event.handle_set] = 241 } }),
    -- The drawing of the gears lies between the chest and the jars: a tap on it looks at it alone.
    spot.go(the.gear_clue, 701),
})
room:screen(701, { pose = the.shelf_open, view = close(the.gear_clue, { pitch = 0, fov = 48, margin = 0.15 }),
    back = 700 })
room:screen(720, { pose = the.shelf_open, view = close(the.gear_plate, { pitch = 0, fov = 48, margin = 0.08 }),
    back = 700,
    lock.stepper { class = "R107ShikakeHagurumaDial2", parts = the.dial_gears, answer = riddles.gear_dial,
        sets = event.gear_dial_solved, next = 721, send = send(the.kakushi, "DispHaguruma2") } })
room:screen(721, { pose = the.shelf_open, view = close({ the.gear_plate, the.gear2 }, { pitch = 12, fov = 48,
    margin = 0.05 }),
    back = 700,
    spot.take(the.gear2, item.gear2, { sets = event.gear2_taken }) })
room:screen(230, { pose = the.shelf_open, view = close({ the.chest, the.jar_shelf }, { pitch = 15, fov = 55,
    margin = 0.05 }), back = 700,
    spot.go(the.chest.drawer[1], 232) })
room:screen(232, { pose = the.shelf_open, view = close(the.chest.drawer[1], { pitch = 10, fov = 50, margin = 0.4 }),
    back = 230,
    lock.colours { on = the.chest.drawer[1], answer = riddles.chest, palette = { "red", "yellow", "green", "blue" },
        sets = event.chest_solved, next = 231 } })
room:screen(231, { view = close(the.chest.drawer[1], { pitch = 55 }), pose = { the.shelf_open,
    the.chest_drawer.opened }, back = 700,
    glide = 0.4, on_arrive = the.chest_drawer.open,
    spot.take(the.handle, item.handle, { sets = event.handle_taken }) })
room:screen(240, { pose = the.shelf_open, view = close(the.socket, { pitch = 5, margin = 0.3 }), back = 700,
    spot.use(the.socket, item.handle, { sets = event.handle_set, send = send(the.kakushi, "DispTotteObj"), next = 241,
        delay = 0.6 }) })
room:screen(241, { view = 240, pose = { the.shelf_open, the.bulb_hatch.opened }, back = 700,
    on_arrive = the.bulb_hatch.open,
    spot.take(the.bulb, item.bulb, { sets = event.bulb_taken }) })

-- The globe, and the map in it.
-- The two halves of the globe below the plate are the dial's keys.
local function globe_key(x)
    return region { on = the.globe_lid, at = { x, 0.2, -the.GLOBE_R }, size = { 0.2, 0.1, 0.4 } }
end
local globe_lock = lock.safe { class = "R107ShikakeChikyugi", parts = { the.globe_arrow },
    -- Its left key turns the arrow clockwise, seen from above, which moves its tip to the right: so it lies right.
    areas = { globe_key(0.12), globe_key(-0.12) },
    answer = riddles.globe, needs = event.memo_opened, uses_up = item.open_memo, sets = event.globe_solved, next = 321,
    fields = { m_KaitenKakudo = riddles.globe_angles, Type = "y" } }
-- The way each key turns the arrow, drawn inside the key's tap area so that a tap on the sign turns it.
local function turn_signs(screen)
    local function sign(x, symbol)
        local at = screen:rect(globe_key(x))
        return ui.image { at = { at.x, at.y - at.h / 2 + 56 }, size = 84, picture = lock.symbol.picture(symbol,
            "#3f7d44") }
    end
    return { sign(0.12, "turn_right"), sign(-0.12, "turn_left") }
end
room:screen(320, { view = close(the.globe_lid, { pitch = 55, fov = 48, margin = 0.15 }), back = 200, globe_lock,
    turn_signs })
-- The open bowl and its map, with the lid standing up behind them.
room:screen(321, { view = close(the.map_places, { pitch = 40, fov = 50, margin = 0.6 }), pose = the.globe_open.opened,
    back = 200, on_arrive = the.globe_open.open,
    spot.go(the.map_places, 330, { once = { [event.map_solved] = 331 } }) })
local map = lock.stepper { class = "R107ShikakeTakaraMap", parts = the.map_places, answer = times(11,
    function(i) return i end),
    taps = times(11, function(i) return "OnButton" .. (i - 1) end), sets = event.map_solved, next = 331,
    fields = { m_ArrowPass = options.map(the.map_arrows, function(a) return room:path(a) end),
        m_ShipPass = room:path(the.ship) } }
map.opens_itself = true
function map:enter() return times(10, function(i) return tap(self:button(i + 1)) end) end
local map_view = {}
for _, place in ipairs(the.map_places) do map_view[#map_view + 1] = place end
map_view[#map_view + 1] = the.map_banner
room:screen(330, { view = facing(map_view, { pitch = 80, fov = 48, margin = 0.06 }),
    pose = the.globe_open.opened, back = 321, map })
room:screen(331, { view = close(the.globe_drawer.node, { pitch = 40, margin = 0.5 }),
    pose = { the.globe_open.opened, the.globe_drawer.opened }, back = 200, glide = 0.4,
    on_arrive = the.globe_drawer.open,
    spot.take(the.crank, item.crank, { sets = event.crank_taken }) })

-- The big crank and the stairs, and the loft.
room:screen(300, { view = close({ the.big_crank, the.stairs }, { pitch = 5, fov = 55, margin = 0.05 }), back = 200,
    once = { [event.stairs_down] = 301 },
    spot.use(the.big_crank, item.crank, { sets = event.stairs_down, send = send(the.crank_mech, "SetCrankHandle"),
        next = 302 }),
})
-- Once the stairs are down, the crank's view stands back to show them reach the loft's edge, with a way up.
room:screen(301, { view = camera { on = the_house.east, at = { -0.55, 1.4, -2.9 }, look = { -0.5, 1.6, 0 }, fov = 50 },
    back = 200, up = 250,
    spot.go({ the.stairs, the.loft }, 250),
    spot.noise(the.big_crank, "clink"),
})
room:screen(302, { view = 300, cinema = true, on_arrive = send(the.crank_mech, "KaitenCrankHandle", { after = 0.5 }),
    leads = 301 })
