-- The screens. The lit room is a ring of four walls; with the light off, the switch and the window have a ring of
-- their own, the only one from which the telescope sees the sky.
local _ENV = require "kit.room.words"
local slots = require "kit.room.slots"
local bubble = require "kit.room.bubble"
local ui = require "kit.ui"
local codes = the.codes

local function wide(at, look) return camera { at = at, look = look, fov = 78 } end
local NORTH, EAST = wide({ 0, 1.45, -2.3 }, { 0, 1.2, 2.5 }), wide({ -2.3, 1.45, 0 }, { 2.5, 1.1, 0 })
local SOUTH, WEST = wide({ 0, 1.45, 2.3 }, { 0, 1.1, -2.5 }), wide({ 2.3, 1.45, 0 }, { -2.5, 1.1, 0 })

-- The poster of shapes, the suits of the cards and the candles read from across the room, so the wide views record
-- them.
room:screen(100, { view = NORTH, left = 140, right = 110, sees = event.shape_clue_seen,
    spot.go(the.picture, 160), spot.go(the.cabinet, 150), spot.go(the.poster, 152),
    spot.go(the.curtains, 210, { once = { { [event.ribbons_cut] = 211 }, { [event.curtain_open] = 212 } } }) })
room:screen(110, { view = EAST, left = 100, right = 130, sees = event.card_clue_seen,
    spot.tap(the.switch_plate, "OnDentoButton", { component = C.R115ShikakeDentoSwitchScreen {},
        leads = 510 }),
    spot.go(the.owl, 120), spot.go(the.monitor, 350), spot.go(the.desk_drawer.node, 370), spot.go(the.cards, 370),
    spot.go(the.card_clue, 372) })
room:screen(130, { view = SOUTH, left = 110, right = 140, sees = event.height_clue_seen,
    spot.go(the.books_clue, 340), spot.go(the.wall_shelf, 343, { once = { [event.numerals_solved] = 342 } }),
    spot.go(the.book_closed, 460),
    spot.go(the.low_drawer.node, 170), spot.go(the.dial_drawer.node, 440), spot.go(the.candles, 380),
    spot.go(the.candle_clue, 382),
    spot.take(the.owl_part4, item.owl_part4, { sets = event.owl_part4_taken }) })
room:screen(140, { view = WEST, left = 130, right = 100,
    spot.go(the.mouse, 450), spot.go(the.snowman, 420), spot.go(the.board, 410), spot.go(the.keyhole, 112) })

-- The dark ring. Too dark to look closer at anything but the window: a tap on the desk makes the switch's lamp swell,
-- and one on the drawn curtains sways them. The rest of the room is lost in the dark, so the only way to move is the
-- one between the two walls that the moon and the switch's lamp light.
room:screen(510, { view = EAST, left = 520,
    spot.tap(the.switch_plate, "OnDentoButton", { component = C.R115ShikakeDentoSwitchScreen {}, leads = 110 }),
    spot.stuck(the.desk, { shake = the.switch_lamp, swell = 1.2 }) })
room:screen(520, { view = NORTH, right = 510,
    spot.go(the.stand, 600, { after = event.curtain_open, once = { [event.room_in_colour] = 601 } }),
    spot.stuck(the.curtains, { shake = the.curtain_r, turn = { 0, 0, 3 }, before = event.curtain_open }),
    -- Only the telescope makes out a shape among the faint stars beyond the window.
    spot.use(the.window_glass, item.telescope, { keep = true, next = 530, after = event.curtain_open }) })
room:screen(530, { view = camera { at = { 0, 1.6, 0.35 }, look = { 0, 1.6, 3 }, fov = 62 }, back = 520,
    pose = { [the.scope_sky] = { active = true } }, sees = event.sky_seen,
    on_arrive = send "DispHintHoshizora", on_leave = send "UnDispHintHoshizora" })

-- The picture and its tiles.
room:screen(331, { view = facing(the.picture, { margin = 0.5 }), back = 100, C.R115Screen331 {},
    spot.go(the.gaku, 160, { before = event.picture_solved }),
    spot.take(the.scissors, item.scissors, { sets = event.scissors_taken, after = event.picture_solved }) })
local tiles = { sets = event.picture_solved, next = 161 }
function tiles:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R115ShikakePictureScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        node { name = "GrpButtonObj", times(9, function(i)
            return screen:area(the.tiles[i], { name = "Button" .. i, tap = "OnButton" .. i })
        end) } }
end
function tiles.play()
    return { when(has(item.picture_part), { hold(item.picture_part), tap("Button1") }), hold(),
        times(9, function(i) return tap_until("Button" .. i, entry(i, 0)) end) }
end
-- One close view of the tiles, straight from the wall; once the picture is whole, the wider one shows it.
room:screen(160, { view = facing(the.gaku, { margin = 0.1 }), back = 100, once = { [event.picture_solved] = 331 },
    tiles })
room:screen(161, { view = 331, cinema = true, on_arrive = send(the.mech_Picture, "MoveUpPictureGaku"),
    leads = 162 })
room:screen(162, { view = 331, back = 100, sees = event.mirror_clue_seen,
    pose = { [the.gaku] = { at = { 0, 5.4, 0 } } },
    spot.take(the.scissors, item.scissors, { sets = event.scissors_taken }) })

-- The shape box.
local shapes = lock.shapes { on = the.shape_box, answer = codes.shapes,
    symbols = { "circle", "square", "star", "moon", "heart", "triangle" }, needs = event.shape_clue_seen,
    sets = event.shape_box_open, next = 151, motif = false }
-- Its crest shows the padlock until the box is open, and then only its empty arch, so that it reads as unlocked.
do
    local hardware = require "kit.lock.hardware"
    local style, top = shapes.style, (shapes.size[2] + 2 * hardware.MARGIN) / 2 + hardware.CREST - 0.036
    local function crest(padlock)
        return group { at = { 0, top, 0 },
            hardware.slab(outline.arch(0.096, 0.072), 0.026, { at = { 0, 0, 0.02 },
                material = hardware.metal(style.trim), bevel = 0.003 }),
            hardware.slab(outline.arch(0.08, 0.057), 0.0075, { color = style.well, bevel = 0 }),
            padlock and lock.symbol.shape({ "padlock", color = style.on },
                { size = 0.043, at = { 0, -0.002, -0.0075 } }) }
    end
    local shut = node { name = "CrestShut", crest(true) }
    local open = node { name = "CrestOpen", active = false, crest(false) }
    shapes.face:add(node { name = "Crest", shut, open,
        C.SolvedLook { m_EventNo = event.shape_box_open, m_UnsolvedObj = { shut }, m_SolvedObj = open } })
end
-- The cabinet under the box holds nothing: its door rattles, shut for good.
local function cabinet_shut() return spot.stuck(the.cabinet.door[1], { shake = true }) end
room:screen(150, { view = shapes.view, back = 100, once = { [event.shape_box_open] = 151 }, shapes, cabinet_shut() })
room:screen(151, { view = facing(the.shape_box, { pitch = 60, margin = 0.3 }), back = 100,
    pose = the.shape_lid.opened, on_arrive = the.shape_lid.open, cabinet_shut(),
    spot.take(the.picture_part, item.picture_part, { sets = event.picture_part_taken }) })
room:screen(152, { view = facing(the.poster, { safe = PHOTO_AREA }), back = 100, sees = event.shape_clue_seen })

-- The curtain.
-- From in front of the ceiling lamp, which would hang across the curtains from further back.
room:screen(210, { view = camera { at = { 0, 1.62, 0.5 }, look = { 0, 1.6, 2.5 }, fov = 66 }, back = 100,
    -- The three ribbons are cut together, so the scissors take on any of them.
    spot.use(the.ribbons, item.scissors, { sets = event.ribbons_cut,
        send = send(the.mech_Curtain, "CutRibbon"), leads = { { 211, hold = item.scissors } } }) })
room:screen(211, { view = 210, cinema = true, on_arrive = send(the.mech_Curtain, "OpenCurtain"),
    next = { 212, after = 1.5 } })
room:screen(212, { view = camera { at = { 0, 1.25, 1.0 }, look = { 0, 1.0, 2.4 }, fov = 66 }, back = 100,
    pose = the.curtains_open,
    spot.take(the.memo, item.memo_folded, { sets = event.memo_taken }),
    spot.take(the.owl_part2, item.owl_part2, { sets = event.owl_part2_taken }),
    spot.go(the.stand, 600, { once = { [event.room_in_colour] = 601 } }) })

-- The moon stand.
local moons = { sets = event.room_in_colour, next = 631 }
function moons:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R115ShikakeSetMoonScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        node { name = "GrpButtonObj", times(3, function(i)
            return screen:area(the.cradles[i], { name = "Button" .. i,
                tap = ({ "OnMoonRedButton", "OnMoonGreenButton", "OnMoonBlueButton" })[i] })
        end) } }
end
function moons.play()
    return times(3, function(i)
        local moon = item["moon_" .. ({ "red", "green", "blue" })[i]]
        return when(has(moon), { hold(moon), tap("Button" .. i) })
    end)
end
room:screen(600, { view = facing(the.stand, { pitch = 20, margin = 0.15 }), back = 212, history = true,
    pose = the.curtains_open, moons })
-- Once the colour is back the stand is done with: its moons rest in their cradles, and the view stays. The ways in
-- lead here themselves, so that its back returns to where the player came from.
room:screen(601, { view = 600, back = 212, history = true, pose = the.curtains_open,
    spot.noise(the.stand, "clink", { swell = 1.05 }) })
room:screen(631, { view = 212, cinema = true, pose = the.curtains_open,
    on_arrive = send(the.mech_SetMoon, "ChangeColorRoom"), leads = 632 })
room:screen(632, { view = 100, cinema = true, on_arrive = send "SetColorRoom", leads = 100 })

-- The desk: the computer, the owl, the cards.
-- The lock stands on the password screen and goes with it once the password is in, so the dial's clue behind shows
-- whole.
local password = lock.letters { on = the.pc_password, answer = codes.password, needs = event.memo_unfolded,
    sets = event.password_solved, next = 352 }
room:screen(352, { view = 350, cinema = true, on_arrive = send(the.mech_PcScreen, "DispHintScreen"),
    next = { 350, after = 1 } })
room:screen(350, { view = facing(the.monitor, { margin = 0.2 }), back = 110,
    sees = { event.dial_clue_seen }, before = { [event.password_solved] = 351 } })
room:screen(351, { view = password.view, back = 110, password })

local owl = { sets = event.owl_solved, next = 121 }
function owl:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R115ShikakeFukuroPartsScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        -- The owl is judged when the player says so, with an OK under its sockets as the locks have; it shakes its
        -- head at a wrong answer and goes with the sockets' buttons once the owl opens.
        node { name = "GrpButtonObj", times(4, function(i)
            return screen:area(the.sockets[i], { name = "Button" .. i, tap = "OnButton" .. i })
        end), ui.button { name = "OKButton", tap = "OnOKButton", text = "OK", font = 40, size = { 190, 84 },
            at = { 0, -290 } } } }
end
function owl.play()
    return { slots.fill({ item.owl_part1, item.owl_part2, item.owl_part3, item.owl_part4 }, 9),
        tap("GrpButtonObj/OKButton") }
end
-- The little door in the owl's chest rattles, and the padlock shows, until the parts are right.
-- The shapes over the sockets tell where each part goes, as the book does, so the owl's own view records the clue.
room:screen(120, { view = facing(the.owl, { margin = 0.3 }), back = 110, once = { [event.owl_solved] = 122 }, owl,
    sees = event.book_opened,
    spot.stuck(the.owl_door, { shake = true, move = { 0, 0.06, 0 }, padlock = true }) })
room:screen(121, { view = 120, cinema = true, on_arrive = send "OpenFukuroHiraki", leads = 122 })
room:screen(122, { view = 120, back = 110,
    spot.take(the.green_moon, item.moon_green, { sets = event.green_moon_taken,
        send = send(the.mech_FukuroParts, "UnDispItemMoonGreen") }) })

local cards = lock.colours { parts = the.card_buttons, palette = { "white", the.card_black, the.card_red },
    answer = codes.cards,
    needs = event.card_clue_seen, sets = event.cards_solved, next = 371 }
room:screen(370, { view = facing(the.cards, { pitch = 62, margin = 0.1 }), back = 110,
    once = { [event.cards_solved] = 371 }, cards })
room:screen(371, { view = facing(the.desk_drawer.node, { pitch = 50 }), pose = the.desk_drawer.opened, back = 110,
    on_arrive = the.desk_drawer.open,
    spot.take(the.ball1, item.glass_ball1, { sets = event.ball1_taken }) })
-- The clues of colour tell their parts apart by lightness and shape too, so they are read in grey as well.
room:screen(372, { view = facing(the.card_clue, { safe = PHOTO_AREA }), back = 110, sees = event.card_clue_seen,
    C.R115CheckColorHint { m_EventNo = event.card_clue_seen } })

-- The south wall.
-- Each wheel bears the shape of the book whose numeral it takes, in that book's colour.
local numerals = lock.numerals { on = the.wall_shelf, at = { 0, -0.09, -0.13 }, width = 0.4, answer = codes.numerals,
    labels = times(4, function(i) return { the.book_shapes[i], color = the.book_colors[i] } end),
    needs = event.numeral_clue_seen,
    sets = event.numerals_solved, next = 341 }
room:screen(340, { view = camera { on = the.bookcase.shelf[3], at = { 0, 0.2, -1.7 }, look = { 0, 0.12, 0 },
    fov = 36 }, back = 130, sees = event.numeral_clue_seen,
    C.R115CheckColorHint { m_EventNo = event.numeral_clue_seen } })
room:screen(343, { view = numerals.view, back = 130, once = { [event.numerals_solved] = 342 }, numerals })
room:screen(341, { view = 342, cinema = true, on_arrive = send(the.mech_WallTanaHiraki, "OpenWallTanaHiraki"),
    leads = 342 })
room:screen(342, { view = facing(the.wall_shelf, { margin = 0.1 }), back = 130,
    spot.take(the.telescope, item.telescope, { sets = event.telescope_taken }) })
room:screen(460, { view = facing(the.book_closed, { pitch = 40, margin = 0.3 }), back = 130,
    on_leave = send(the.mech_HintBook, "UnDispOpenBook"),
    spot.send(the.book_closed, send(the.mech_HintBook, "DispOpenBook"), { sets = event.book_opened }) })

-- The digits stand in the picture only once it is whole, so the lock takes them however they were read.
local mirrored = lock.digits { on = the.low_drawer.node, answer = codes.mirrored, sets = event.mirror_lock_open,
    next = 171 }
room:screen(170, { view = mirrored.view, back = 130, once = { [event.mirror_lock_open] = 171 }, mirrored })
room:screen(171, { view = facing(the.low_drawer.node, { pitch = 65 }), pose = the.low_drawer.opened, back = 130,
    on_arrive = { the.low_drawer.open, the.dial_drawer.close },
    spot.go(the.dial_drawer.node, 440),
    spot.take(the.red_moon, item.moon_red, { sets = event.red_moon_taken }),
    spot.take(the.owl_part3, item.owl_part3, { sets = event.owl_part3_taken }) })

-- The dial stands to the left of its drawer, clear of the digits below when they are seen close.
local dial = lock.dials { class = "R115ShikakeDial6Screen", on = the.dial_drawer.node, at = { -0.24, 0, 0 },
    part_names = "r115_tana_hikidashi3_dial%d", answer = codes.dial, positions = 8, needs = event.dial_clue_seen,
    sets = event.dial_solved, next = 441 }
room:screen(440, { view = dial.view, back = 130, once = { [event.dial_solved] = 441 }, dial })
room:screen(441, { view = facing(the.dial_drawer.node, { pitch = 70 }), pose = the.dial_drawer.opened, back = 130,
    on_arrive = { the.dial_drawer.open, the.low_drawer.close },
    spot.go(the.low_drawer.node, 170),
    spot.take(the.owl_part1, item.owl_part1, { sets = event.owl_part1_taken }) })

local heights = lock.heights { on = the.candles, answer = codes.heights, colors = the.candle_colors,
    needs = event.height_clue_seen, sets = event.heights_solved, next = 381 }
room:screen(380, { view = heights.view, back = 130, once = { [event.heights_solved] = 381 }, heights })
room:screen(381, { view = facing(the.candles, { pitch = 30, margin = 0.2 }), back = 130,
    spot.take(the.ball2, item.glass_ball2, { sets = event.ball2_taken }) })
room:screen(382, { view = facing(the.candle_clue, { safe = PHOTO_AREA }), back = 130, sees = event.height_clue_seen,
    C.R115CheckColorHint { m_EventNo = event.height_clue_seen } })

-- The west wall.
-- The mouse's wishes: the cheese, and once the moons stand ready in a grey room, the ceiling lamp put out.
local lamp_out = svg { size = { 120, 120 }, [[<path d="M60 4v30" stroke="#444" stroke-width="5"/>
    <path d="M24 70q0-34 36-36q36 2 36 36z" fill="#6a6a78" stroke="#333" stroke-width="4"/>
    <circle cx="60" cy="76" r="12" fill="#2a2a38"/><path d="M20 96l80-80" stroke="#d8283a" stroke-width="8"
    stroke-linecap="round"/><path d="M80 96q12 4 22-6q-14 0-16-14q-12 10-6 20z" fill="#f3e7b0"/>]] }
local function wishes(screen)
    local rect = screen:rect(the.mouse)
    local area = node { name = "Thought", at = { rect.x, rect.y }, size = { rect.w, rect.h } }
    area:add(node { name = "Cheese", bubble(area, room:picture(item.cheese), { 120, 250 }) })
    area:add(node { name = "Lamp", bubble(area, lamp_out, { 120, 250 }) })
    return area
end
room:screen(450, { view = facing(the.mouse, { pitch = 8, margin = 0.45 }), back = 140, wishes,
    C.R115ShikakeNezumiScreen { m_FukidashiCheeseObj = "Thought/Cheese", m_FukidashiLampObj = "Thought/Lamp" },
    spot.tap(the.mouse, "OnNezumiButton"),
    C.R115ShikakeNezumiMoyaMoya { m_MoyaMoyaImageObj = { "Thought/Lamp/FukidashiObj/FukidashiImage1",
        "Thought/Lamp/FukidashiObj/FukidashiImage2", "Thought/Lamp/FukidashiObj/FukidashiImage3" } } })
-- The keys on the pedestal bear the shapes of the snowman's buttons, which give their order from the top down.
local snowman = lock.sequence { on = the.snowman_base, at = { 0, 0.3, -0.151 }, width = 0.36,
    keys = codes.snowman_keys, answer = codes.snowman, needs = event.snowman_clue_seen,
    sets = event.snowman_solved, next = 421, dots = { 0, -182 }, ok = { 0, -270 } }
-- The cheese is held fast until the snowman's lock opens, and says so.
room:screen(420, { view = facing(the.snowman, { margin = 0.2 }), back = 140, sees = event.snowman_clue_seen,
    once = { [event.snowman_solved] = 421 }, snowman, spot.stuck(the.cheese, { shake = true, padlock = true }) })
room:screen(421, { view = 420, back = 140, pose = the.cheese_clamp.opened, on_arrive = the.cheese_clamp.open,
    spot.take(the.cheese, item.cheese, { sets = event.cheese_taken }) })

local board = { sets = event.board_solved, next = 411 }
function board:build(screen)
    return node { name = "UnitShikake", tag = "UnitShikake",
        C.R115ShikakeSeizabanScreen { m_EventNo = self.sets, m_OnMoveScreenAfterUnlock = true,
            m_MoveScreenNo = self.next },
        node { name = "GrpButtonObj", times(19, function(i)
            return screen:area(the.holes_nodes[i], { name = "Button" .. i, tap = "OnButton" .. i })
        end) } }
end
-- The entry is the hole of each ball, 99 off the board; the button of hole h is h + 1.
function board.play()
    local balls, out = { item.glass_ball1, item.glass_ball2 }, { hold() }
    for ball = 1, 2 do
        for hole = 0, 18 do
            if hole ~= 10 and hole ~= 11 then out[#out + 1] = when(entry(ball, hole), tap("Button" .. hole + 1)) end
        end
    end
    -- Both on the bright stars before the sky was seen: one comes out and goes in again.
    out[#out + 1] = when(all(entry(1, 10), entry(2, 11)), tap("Button12"))
    out[#out + 1] = when(all(entry(1, 11), entry(2, 10)), tap("Button11"))
    local ten_taken = any(entry(1, 10), entry(2, 10))
    for ball = 1, 2 do
        out[#out + 1] = when(entry(ball, 99), { hold(balls[ball]), when(ten_taken, tap("Button12")),
            unless(ten_taken, tap("Button11")) })
    end
    return out
end
room:screen(410, { view = facing(the.board, { pitch = 60, margin = 0.1 }), back = 140,
    once = { [event.board_solved] = 412 }, board })
room:screen(411, { view = 410, cinema = true, on_arrive = send(the.mech_Seizaban, "OpenSeizabanSlide"),
    leads = 412 })
room:screen(412, { view = 410, back = 140,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })

room:screen(112, { view = facing(the.keyhole, { margin = 0.4 }), back = 140, once = { [event.door_unlocked] = 111 },
    spot.unlock(the.keyhole, item.last_key, { sets = event.door_unlocked, next = 111 }) })
room:screen(111, { view = 112, cinema = true, on_arrive = send "OpenDoor", leads = 113 })
room:screen(113, { view = WEST, cinema = true })
room:screen(900, { view = NORTH, cinema = true })
-- The clear picture shows the window wall as every escape leaves it: the picture whole and raised, the ribbons cut,
-- the curtains drawn back on the stars and the shape box open.
local LEFT_AS_DONE = { [the.gaku] = { at = { 0, 5.4, 0 } }, [the.empty_place] = { active = false },
    [the.tiles[8]] = { active = true }, [the.dark_bay] = { active = true, scale = { 1.2, 1.5, 1 } } }
for _, ribbon in ipairs(the.ribbons) do LEFT_AS_DONE[ribbon] = { active = false } end
room:ending { view = 900, pose = { LEFT_AS_DONE, the.curtains_open, the.shape_lid.opened } }
