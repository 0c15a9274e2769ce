-- Upstairs: the birds and the heights shelf on the north wall, the dice, the pendulum and the scales on the south.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local uf = the.uf
local close = the.close

-- The six birds on their shelf, the painting of them above, and the chest below that opens when they stand so.
local shelf = uf.north:add(furniture.wall_shelf { at = { -1.05, 1.15, 0 }, width = 0.95, depth = 0.2,
    color = "#c98b5a" })
the.bird_shelf = shelf
the.birds = {}
for i = 1, 6 do
    the.birds[i] = shelf.top:add(node { name = "r109_tori" .. i, at = { (i - 3.5) * 0.14, 0, 0 },
        active = i ~= 4, group { scale = 2.1, the.bird(riddles.BIRD_COLORS[i]) } })
end
the.bird_spot = region { on = shelf.top, at = { (4 - 3.5) * 0.14, 0.085, 0 }, size = { 0.13, 0.17, 0.13 } }
the.birds_painting = uf.north:add(props.painting { at = { -1.05, 1.85, -0.02 }, size = { 0.84, 0.32 },
    picture = riddles.birds_painting })
local bird_chest = uf.north:add(furniture.chest { name = "BirdChest", at = { -1.05, 0, -0.25 },
    size = { 0.7, 0.5, 0.4 },
    drawers = 2, color = "#a9713c" })
the.bird_drawer = room:drawer(bird_chest.drawer[1], { open_once = event.birds_solved })
the.compact_key = bird_chest.drawer[1].inside:add(room:copy(item.compact_key, { name = "CompactKey",
    at = { 0, 0.015, 0.04 }, rot = { 90, 0, 0 }, scale = 1.4 }))
the.tori = room.mechanisms:add(node { name = "ShikakeTori", C.R109ShikakeTori { m_ToriObj = the.birds } })

local birds_view = close({ shelf, the.birds_painting }, { pitch = 4, fov = 48, margin = 0.08 })
room:screen(610, { view = birds_view, back = 500, sees = event.birds_seen, once = { [event.birds_solved] = 616 },
    spot.use(the.bird_spot, item.bird, { sets = event.bird_set, send = send(the.tori, "DispSetToriObj"),
        next = 615, delay = 0.6 }),
    spot.go(the.birds, 615, { after = event.bird_set }) })
room:screen(615, { view = close(the.birds, { pitch = 6, fov = 44, margin = 0.1 }), back = 610,
    lock.stepper { class = "R109ShikakeToriScreen", parts = the.birds, answer = riddles.birds,
        sets = event.birds_solved,
        next = 616, taps = times(6, function(i) return "OnToriButton" .. i end) } })
room:screen(616, { view = close(bird_chest.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.bird_drawer.opened, back = 500, glide = 0.4, on_arrive = the.bird_drawer.open,
    spot.take(the.compact_key, item.compact_key, { sets = event.compact_key_taken }) })

-- The heights shelf: four jars, and a small chest with a heights lock in their colours.
local jar_shelf = uf.north:add(furniture.wall_shelf { at = { 0.25, 1.1, 0 }, width = 0.7, depth = 0.2,
    color = "#c98b5a" })
the.jar_shelf = jar_shelf
for i, jar in ipairs(riddles.jars) do
    jar_shelf.top:add(props.jar { at = { (i - 2.5) * 0.15, 0, 0 }, radius = 0.05, height = 0.05 + jar.height * 0.05,
        color = lock.symbol.color(jar.color), lid = "#f8f3e8" })
end
local jar_chest = uf.north:add(furniture.chest { name = "JarChest", at = { 0.25, 0, -0.25 }, size = { 0.6, 0.7, 0.4 },
    drawers = 3, color = "#8a5a36", bare = { 1 } })
the.jar_drawer = room:drawer(jar_chest.drawer[1], { open_once = event.heights_solved })
the.coin3 = jar_chest.drawer[1].inside:add(room:copy(item.coin3, { name = "Coin3", at = { 0, 0.01, -0.04 },
    rot = { 90, 0, 0 }, scale = 2 }))
-- The chest's lock has a close view of its own, where its columns are large enough to read and tap.
local heights_lock = lock.heights { on = jar_chest.drawer[1], answer = riddles.heights, colors = riddles.jar_colors,
    sets = event.heights_solved, next = 371 }
room:screen(370, { view = close({ jar_shelf, jar_chest }, { pitch = 8, fov = 48, margin = 0.06 }), back = 500,
    sees = event.shelf_seen, once = { [event.heights_solved] = 371 },
    spot.go(jar_chest, 372, { once = { [event.heights_solved] = 371 } }) })
room:screen(372, { view = heights_lock.view, back = 370, once = { [event.heights_solved] = 371 }, heights_lock })
room:screen(371, { view = close(jar_chest.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.jar_drawer.opened, back = 500, glide = 0.4, on_arrive = the.jar_drawer.open, sees = event.shelf_seen,
    spot.take(the.coin3, item.coin3, { sets = event.coin3_taken }) })

-- The dice: a three-sided block that the two arrows turn, beside a box with a lock of three shapes.
local dice_table = uf.south:add(group { at = { -1.35, 0, -0.4 } })
dice_table:add(furniture.table { size = { 0.8, 0.72, 0.5 }, color = "#b98352" })
the.dice_table = dice_table
local R = 0.075
local dice = dice_table:add(node { name = "Saikoro", at = { -0.18, 0.72, 0 },
    shape.cylinder { radius = R * 1.6, height = 0.14, on = { 0, 0, 0 }, sides = 3, color = "#fffaf0", bevel = 0.01 },
    times(3, function(i)
        local yaw = (i - 1) * 120
        return shape.decal { picture = riddles.dice_face(i), size = 0.1, at = vec(0, 0.07, -R * 0.8 - 0.002):turned {
            0, yaw, 0 }, rot = { 0, yaw, 0 } }
    end) })
the.dice = dice
local dice_box = dice_table:add(furniture.chest { name = "DiceBox", at = { 0.2, 0.72, 0 }, size = { 0.3, 0.22, 0.26 },
    drawers = 1, legs = 0.015, color = "#5b8fcb", bare = { 1 } })
the.dice_drawer = room:drawer(dice_box.drawer[1], { open_once = event.dice_solved })
the.bird_item = dice_box.drawer[1].inside:add(room:copy(item.bird, { name = "Bird4", at = { 0, 0.005, 0 } }))
the.saikoro = room.mechanisms:add(node { name = "ShikakeSaikoro", C.R109ShikakeSaikoro { m_SaikoroObj = dice } })
local dice_view = close({ dice, dice_box }, { pitch = 18, fov = 48, margin = 0.3 })
local function turn_buttons(screen)
    local at = screen:rect(dice)
    return { ui.round_button { name = "LeftTurn", at = { at.x - 110, at.y - at.h / 2 - 70 }, icon = "left",
        size = 90, color = "#5b8fcb", tap = "OnLeftBurron" },
        ui.round_button { name = "RightTurn", at = { at.x + 110, at.y - at.h / 2 - 70 }, icon = "right", size = 90,
            color = "#5b8fcb", tap = "OnRightBurron" } }
end
-- The box's lock has a close view of its own, where its wheels are large enough to read and tap.
local dice_lock = lock.shapes { on = dice_box.drawer[1], answer = riddles.dice, symbols = riddles.dice_symbols,
    labels = { "1", "2", "3" }, sets = event.dice_solved, next = 351 }
room:screen(350, { view = dice_view, back = 600, once = { [event.dice_solved] = 351 },
    C.R109ShikakeSaikoroScreen {}, turn_buttons,
    spot.go(dice_box, 352, { once = { [event.dice_solved] = 351 } }) })
room:screen(352, { view = dice_lock.view, back = 350, once = { [event.dice_solved] = 351 }, dice_lock })
room:screen(351, { view = close(dice_box.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.dice_drawer.opened, back = 600, glide = 0.4, on_arrive = the.dice_drawer.open,
    sees = event.dice_turned,
    spot.take(the.bird_item, item.bird, { sets = event.bird_taken }) })

-- The pendulum hangs from a stand over a board with five marks, which light up as it passes over them in turn.
local dowsing_table = uf.south:add(group { at = { -0.1, 0, -0.4 } })
dowsing_table:add(furniture.table { size = { 0.8, 0.7, 0.55 }, color = "#9a6a44" })
the.dowsing_table = dowsing_table
local PIVOT, ROD = vec(0, 0.7 + 0.5, 0), 0.42
-- The board and the stand that the pendulum hangs from: a tap on any of it sets the pendulum swinging.
local dowsing_stand = dowsing_table:add(group { name = "DowsingStand", color = "#6b3f22",
    shape.box { size = { 0.56, 0.012, 0.44 }, on = { 0, 0.7, 0 }, color = "#f3e6c8" },
    shape.cylinder { radius = 0.012, from = { -0.22, 0.7, 0.16 }, to = { -0.22, PIVOT.y + 0.02, 0.16 } },
    shape.cylinder { radius = 0.012, from = { -0.22, PIVOT.y + 0.02, 0.16 }, to = { 0, PIVOT.y + 0.02, 0.16 } },
    shape.cylinder { radius = 0.008, from = { 0, PIVOT.y + 0.02, 0.16 }, to = { 0, PIVOT.y + 0.02, 0 } } })
-- The pendulum and its marks stand in the room's own frame, which is not turned, so that the code's angles for it
-- in the room are also its own; the table stands turned round against the south wall.
local pivot = vec(3 + 0.1, the.UY, 1 + 0.4) + PIVOT
local pendulum = room:add(node { name = "Dowsing", at = pivot,
    shape.cylinder { radius = 0.003, from = { 0, 0, 0 }, to = { 0, -ROD + 0.04, 0 }, color = "#8a7a66" },
    shape.cone { radius = 0.03, height = 0.07, at = { 0, -ROD + 0.035, 0 }, rot = { 180, 0, 0 },
        material = palette.brass } })
the.pendulum = pendulum
local SWINGS = { { -6.6, 0, -16.94 }, { -6.6, 0, 21.04 }, { 17.38, 0, -1.8 }, { -20.87, 0, -1.8 }, { 13, 0, 15.9 } }
the.marks = {}
for k, swing in ipairs(SWINGS) do
    local tip = pivot + vec(0, -ROD, 0):turned(swing)
    the.marks[k] = room:add(node { name = "Moji" .. k, at = { tip.x, the.UY + 0.716, tip.z },
        -- Turned so that, from the table's front, each shape stands as it does on the lock.
        shape.extrude { outline = lock.symbol.outline(riddles.dowsing[k], 0.075), depth = 0.006,
            rot = { 90, 180, 0 }, color = "#ffffff" } })
end
-- Beside each mark, most on the side away from the board's middle, its place in the swing in dots, as the dice and the
-- memos count: one dot by the first mark the pendulum stops over, five by the last.
local PIP_LAYOUT = { { { 0, 0 } }, { { -1, 0 }, { 1, 0 } }, { { -1, 0.6 }, { 0, -0.6 }, { 1, 0.6 } },
    { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } } }
local foot = vec(pivot.x, 0, pivot.z)
-- The star's and the triangle's dots lie to their right, where the others' would crowd the stand.
local right = vec(the.marks[1].at.x - the.marks[2].at.x, 0, the.marks[1].at.z - the.marks[2].at.z):unit()
for k, mark in ipairs(the.marks) do
    local at = vec(mark.at.x, 0, mark.at.z)
    local out = (k == 3 or k == 4) and right or (at - foot):unit()
    local centre = at + out * 0.08
    mark.pips = room:add(group { name = "MojiPips" .. k, at = { centre.x, the.UY + 0.713, centre.z },
        options.map(PIP_LAYOUT[k], function(p) return shape.cylinder { radius = 0.01, height = 0.002,
            at = { p[1] * 0.019, 0, p[2] * 0.019 }, color = riddles.INK } end) })
end
local dowsing_box = dowsing_table:add(furniture.chest { name = "DowsingBox", at = { 0.3, 0.7, 0.1 },
    size = { 0.24, 0.2, 0.24 }, drawers = 1, legs = 0.015, color = "#6b4496", bare = { 1 }, overhang = 0.012 })
the.dowsing_mech = room.mechanisms:add(node { name = "ShikakeDowsing",
    C.R109ShikakeDowsing { m_DowsingObj = pendulum, m_MojiObj = the.marks, m_OffColor = "#8a7a66",
        m_OnColor = "#ffd54a" } })
-- The shapes lock stands on the wall above the table; its drawer below holds the screwdriver.
local lock_plate = uf.south:add(group { name = "DowsingLockPlate", at = { -0.1, 1.45, -0.02 },
    shape.box { size = { 0.56, 0.3, 0.03 }, at = { 0, 0, -0.015 }, color = "#6b4496", bevel = 0.01 } })
the.dowsing_drawer = room:drawer(dowsing_box.drawer[1], { open_once = event.dowsing_solved })
the.screwdriver = dowsing_box.drawer[1].inside:add(room:copy(item.screwdriver, { name = "Screwdriver",
    at = { -0.008, 0.01, 0 }, rot = { 90, 90, 0 }, scale = 0.46 }))
local dowsing_view = close({ lock_plate, pendulum, the.marks }, { pitch = 56, fov = 48, margin = 0.04 })
room:screen(130, { view = dowsing_view, back = 600, once = { [event.dowsing_solved] = 132 },
    spot.go({ dowsing_stand, pendulum }, 131),
    spot.stuck(dowsing_box.drawer[1], { shake = true, padlock = true }),
    lock.shapes { class = "R109ShikakeDowsingZukei5", on = lock_plate, answer = riddles.dowsing,
        symbols = riddles.dowsing_symbols, labels = { "1", "2", "3", "4", "5" }, sets = event.dowsing_solved,
        next = 132 } })
room:screen(131, { view = dowsing_view, cinema = true, sees = event.dowsing_swung,
    on_arrive = send(the.dowsing_mech, "PlayAnimeDowsing"), on_leave = "StopAnimeDowsing", next = { 130,
        after = 8.3 } })
room:screen(132, { view = close(dowsing_box.drawer[1], { pitch = 66, fov = 44, margin = 0.02 }),
    pose = the.dowsing_drawer.opened, back = 600, glide = 0.4, on_arrive = the.dowsing_drawer.open,
    sees = event.dowsing_swung,
    spot.take(the.screwdriver, item.screwdriver, { sets = event.screwdriver_taken }) })

-- The scales: three coins bring the beam level, and the drawer in their foot opens.
local scales_table = uf.south:add(group { at = { 1.3, 0, -0.4 } })
scales_table:add(furniture.table { size = { 0.8, 0.7, 0.5 }, color = "#b98352" })
the.scales_table = scales_table
local base = scales_table:add(group { at = { 0, 0.7, 0 },
    shape.box { size = { 0.3, 0.1, 0.2 }, on = { 0, 0, 0 }, color = "#6b3f22", bevel = 0.01 },
    shape.cylinder { radius = 0.014, height = 0.3, on = { 0, 0.1, 0 }, material = palette.brass } })
local beam = scales_table:add(node { name = "TenbinUde", at = { 0, 1.1, 0 },
    shape.box { size = { 0.5, 0.016, 0.02 }, material = palette.brass },
    shape.sphere { radius = 0.02, material = palette.brass } })
local function pan(side, name)
    return beam:add(node { name = name, at = { side * 0.24, 0, 0 },
        shape.cylinder { radius = 0.002, from = { -0.05, -0.12, 0 }, to = { 0, 0, 0 }, color = "#8a7a66" },
        shape.cylinder { radius = 0.002, from = { 0.05, -0.12, 0 }, to = { 0, 0, 0 }, color = "#8a7a66" },
        node { name = name .. "Dish", at = { 0, -0.16, 0 }, shape.lathe { profile = { { 0.02, 0 }, { 0.075, 0.012 },
            { 0.09, 0.045 }, { 0.085, 0.047 }, { 0.07, 0.018 }, { 0.001, 0.008 } }, material = palette.brass } } })
end
-- With no coins the beam stands at -18 degrees, which lowers its +x end: the pan at its -x end stands high, takes
-- the coins, and comes down with each of them until the beam is level.
local up_side = -1
-- Seen from the room, the coins' pan hangs on the right.
local pan_up, pan_down = pan(up_side, "TenbinSaraR"), pan(-up_side, "TenbinSaraL")
-- The low pan holds a weight stamped with three stars: as much as the three star coins.
pan_down:find(pan_down.name .. "Dish"):add(group { at = { 0, 0.012, 0 }, color = "#5a5560",
    shape.cylinder { radius = 0.042, height = 0.05, on = { 0, 0, 0 }, bevel = 0.004 },
    shape.sphere { radius = 0.012, at = { 0, 0.057, 0 } },
    times(3, function(k)
        local a = math.rad(90 + k * 120)
        return shape.extrude { outline = outline.star(5, 0.013, 0.006), depth = 0.002, rot = { 90, 0, 0 },
            at = { math.cos(a) * 0.025, 0.051, math.sin(a) * 0.025 }, material = palette.brass }
    end) })
the.pan = pan_up:find(pan_up.name .. "Dish")
the.pan_area = region { on = pan_up, at = { 0, -0.08, 0 }, size = { 0.17, 0.14, 0.17 } }
local coins = times(3, function(k)
    return pan_up:add(node { name = "TenbinCoin" .. k, at = { (k - 2) * 0.03, -0.13 + k * 0.008, 0 },
        rot = { 90, 0, 0 }, scale = 1.2, the.coin() })
end)
local scales_drawer = node { name = "TenbinHikidashi", at = { 0, 0.75, -0.1 },
    shape.box { size = { 0.22, 0.06, 0.02 }, at = { 0, 0, -0.005 }, color = "#8a5a36", bevel = 0.006 },
    shape.box { size = { 0.2, 0.01, 0.16 }, at = { 0, -0.025, 0.08 }, color = "#f1e3c4" },
    shape.sphere { radius = 0.01, at = { 0, 0, -0.02 }, material = palette.brass } }
scales_table:add(scales_drawer)
the.scales_drawer = room:drawer(scales_drawer, { move = { 0, 0, -0.14 }, open_once = event.scales_down })
the.gear_item = scales_drawer:add(room:copy(item.gear, { name = "Gear", at = { 0, -0.015, 0.07 },
    rot = { 90, 0, 0 } }))
the.tenbin = room.mechanisms:add(node { name = "ShikakeTenbin",
    C.AudioSource { clip = sound { name = "CoinDown", sound.clink { pitch = 2400 }, sound.clink { at = 0.09,
        pitch = 2900, gain = 0.5 } } },
    C.R109ShikakeTenbin { m_TenbinUdeObj = beam, m_TenbinSaraLObj = pan_down, m_TenbinSaraRObj = pan_up,
        m_CoinObj = coins } })
local scales_view = close({ base, beam }, { pitch = 18, fov = 48, margin = 0.06, world = true, yaw = 180 })
-- With no coins down the beam leans, and the pan that takes them stands high.
-- (Seen in the cook's terms, whose turns about z run the other way from the code's.)
local leaning = { [beam] = { rot = { 0, 0, 18 } }, [pan_up] = { rot = { 0, 0, -18 } }, [pan_down] = { rot = { 0, 0,
    -18 } } }
room:screen(730, { view = scales_view, back = 600, once = { [event.scales_down] = 736 }, pose = leaning,
    C.R109ShikakeTenbinScreen {},
    spot.tap({ base, beam }, "OnSaraButton", { leads = { { 735, when = happened(event.scales_down) }, { 730 } } }) })
room:screen(735, { view = scales_view, cinema = true, glide = 0.5, on_arrive = the.scales_drawer.open,
    next = { 736, after = 1.2 } })
room:screen(736, { view = close({ base, scales_drawer }, { pitch = 35, fov = 48, margin = 0.2, world = true,
    yaw = 180 }),
    pose = the.scales_drawer.opened, back = 600,
    spot.take(the.gear_item, item.gear, { sets = event.gear_taken }) })
