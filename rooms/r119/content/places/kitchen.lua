-- The kitchen. Turning right, the four views show:
--
--   100 north   the counter with the cup stand and the pudding drawer, the menu card on the fridge
--   200 east    the bookshelf with its five coloured books and the poster of a stack of books
--   300 south   the window with the roped-up ladder, the pots on the sill, the door to the second room
--   400 west    the picture frame with its three digits, and the side table with a cup
local _ENV = require "kit.room.words"
local art = the.art
local K = the.kitchen

local function wide(wall) return camera { on = wall, at = { 0, 1.55, -5.6 }, look = { 0, 1.1, 0 }, fov = 66 } end
local function close(things, o) return facing(things, o or { pitch = 10, margin = 0.12, fov = 44 }) end

-- North: the counter, its drawer of puddings, and the cup stand on top.
local north = K.north
north:add(group { at = { -1.3, 0, -0.32 },
    shape.box { size = { 3.4, 0.96, 0.62 }, on = { 0, 0, 0 }, color = "#8fb7a0", bevel = 0.01 },
    shape.box { size = { 3.5, 0.05, 0.68 }, on = { 0, 0.96, 0 }, color = "#f3ece0" } })
the.fridge = north:add(furniture.fridge { name = "Fridge", at = { 1.5, 0, -0.35 } })
the.menu_card = north:add(node { name = "MenuCard", at = { 0.35, 1.6, -0.01 },
    shape.box { size = { 0.54, 0.36, 0.01 }, color = art.PAPER },
    shape.decal { size = { 0.52, 0.347 }, at = { 0, 0, -0.006 }, picture = art.pudding_card() } })
local plates = north:add(furniture.wall_shelf { at = { -1.45, 1.85, 0 }, width = 0.95 })
plates.top:add(props.plate { at = { -0.3, 0, 0 }, rot = { -75, 0, 0 } },
    props.plate { at = { -0.1, 0, 0 }, rot = { -75, 0, 0 } },
    props.jar { at = { 0.14, 0, 0 } }, props.bottle { at = { 0.34, 0, 0 } })
local teapot, counter_jar = props.teapot { at = { -1.3, 1.01, -0.3 } }, props.jar { at = { -0.3, 1.01, -0.25 } }
north:add(teapot, counter_jar, props.plant { at = { 2.6, 0, -0.4 }, height = 1.1 })

-- The pudding drawer: its front carries the eight puddings as one piece until its screen opens.
local pudding_whole = node { name = "r119_kitchen_hikidashi1_buttonGrp",
        times(8, function(i)
            local column, upper = (i + 1) // 2, i % 2 == 1
            return shape.ellipsoid { size = { 0.09, 0.06, 0.04 }, at = { -0.42 + (column - 1) * 0.28,
                upper and 0.07 or -0.07, -0.03 }, color = "#fff4d8" }
        end) }
local drawer = node { name = "r119_kitchen_hikidashi1", tag = "Hikidashi1", at = { -0.9, 0.55, -0.64 },
    shape.box { size = { 1.1, 0.34, 0.03 }, color = "#a5c8b3", bevel = 0.006 },
    node { name = "Inside", at = { 0, -0.1, 0.28 }, shape.box { size = { 1.0, 0.02, 0.5 }, color = "#e8dcc4" } },
    pudding_whole }
north:add(drawer)
the.pudding_drawer = room:drawer(drawer, { move = { 0, 0, -0.42 } })
the.cup1 = drawer:add(room:copy(item.cup1, { name = "Cup1", at = { 0, -0.07, 0.25 } }))
local PUDDING_NAMES = { "1U", "1D", "2U", "2D", "3U", "3D", "4U", "4D" }
local puddings = {}
for i, label in ipairs(PUDDING_NAMES) do
    local column, upper = (i + 1) // 2, i % 2 == 1
    puddings[i] = node { name = "r119_kitchen_hikidashi1_button" .. label,
        at = vec(3.3, 0.55, 1.66) + vec(-0.42 + (column - 1) * 0.28, upper and 0.07 or -0.07, -0.03),
        shape.ellipsoid { size = { 0.1, 0.065, 0.045 }, color = "#ffffff" } }
end
local pudding_set = room.mechanisms:add(node { name = "ShikakePurinButton",
    node { name = "r119_kitchen_hikidashi1_button", active = false, table.unpack(puddings) } })
pudding_set:add(C.R119ShikakePurinButton { m_ButtonGrpObj = pudding_whole,
    m_ButtonKoObj = "r119_kitchen_hikidashi1_button" })
the.pudding_lock = lock.colours { class = "R119ShikakePrinButtonScreen", parts = puddings,
    palette = art.pudding_palette,
    answer = art.pudding_answer, needs = event.pudding_clue_seen, sets = event.pudding_solved, next = 151 }

-- The cup stand: a brass post with a saucer, on which the cups stack, and above it on the wall the card of the stack
-- that it wants.
room:add(group { at = { 3.547, 1.01, 1.953 },
    shape.cylinder { radius = 0.09, height = 0.02, on = { 0, 0, 0 }, color = "#c9a23a", gloss = 0.7 },
    shape.cylinder { radius = 0.05, height = 0.094, on = { 0, 0.02, 0 }, color = "#b38a2a" } })
local saucer = room:add(node { name = "StandSaucer", at = { 3.547, 1.115, 1.953 },
    shape.lathe { profile = { { 0, 0 }, { 0.07, 0 }, { 0.095, 0.014 }, { 0.09, 0.016 }, { 0.066, 0.006 },
        { 0, 0.006 } }, smooth = true, color = "#f4f0e8" },
    shape.torus { radius = 0.04, thickness = 0.004, at = { 0, 0.007, 0 }, color = "#c9a23a" } })
the.cup_card = north:add(node { name = "CupCard", at = { -0.65, 1.78, -0.01 },
    shape.box { size = { 0.3, 0.45, 0.01 }, color = art.PAPER },
    shape.decal { size = { 0.3, 0.45 }, at = { 0, 0, -0.006 }, picture = art.cup_stack(the.CUP_COLOURS) } })
the.cup_stand = region { on = room.scene, at = { 3.547, 1.3, 1.953 }, size = { 0.22, 0.6, 0.22 } }
local stand_cups = {}
for i = 1, 4 do
    stand_cups[i] = node { name = "r119_item_coffee_cup" .. i, active = false, scale = 1.45, rot = { 0, -30, 0 },
        at = { 3.547, 1.13 + (i - 1) * 0.123, 1.953 }, the.cup_model(i) }
end
room.mechanisms:add(node { name = "ShikakeCoffeeCup", table.unpack(stand_cups) }):add(C.R119ShikakeCoffeeCup {
    m_CoffeeCupObj = stand_cups, m_EffSteamTemplate = effects.steam {}, m_SaucerObj = saucer })
-- The stand's foot drawer, which opens when the cups stand right.
local foot = north:add(node { name = "StandDrawer", at = { -0.653, 0.86, -0.62 },
    shape.box { size = { 0.3, 0.08, 0.02 }, color = "#b38a2a", bevel = 0.004 } })
the.stand_drawer = room:drawer(foot, { move = { 0, 0, -0.2 } })
the.knife = foot:add(room:copy(item.key_knife, { name = "KeyKnife", at = { 0, 0.05, 0.08 }, rot = { 90, 0, 0 } }))

-- The menu card's colours read from here, as does the poster on the east wall from its own view.
room:screen(100, { view = wide(north), left = 400, right = 200, sees = event.pudding_clue_seen,
    spot.go(the.cup_stand, 180, { once = { [event.cup_stand_solved] = 182 } }),
    spot.go(drawer, 150, { once = { [event.pudding_solved] = 151 } }),
    spot.go(the.menu_card, 160),
    spot.go(the.cup_card, 180, { once = { [event.cup_stand_solved] = 182 } }),
    -- Things that only dress the room answer a tap with a sound and a shake big enough to be seen.
    -- The fridge is only furniture: the whole of it rocks on its feet with a dull thud, and its doors stay still.
    spot.noise(the.fridge, "thump", { turn = { 0, 0, 2 } }),
    spot.noise(teapot, "clink", { turn = { 0, 0, 14 } }), spot.noise(counter_jar, "clink", { turn = { 0, 0, 14 } }),
})
room:screen(160, { view = close(the.menu_card, { margin = 0.1, safe = PHOTO_AREA }), back = 100,
    sees = event.pudding_clue_seen })
room:screen(150, { view = close(drawer, { pitch = 12, margin = 0.12, fov = 46 }), back = 100,
    once = { [event.pudding_solved] = 151 }, the.pudding_lock })
room:screen(151, { view = close(drawer, { pitch = 45, margin = 0.2, fov = 46 }), back = 100,
    pose = the.pudding_drawer.opened, on_arrive = the.pudding_drawer.open,
    spot.take(the.cup1, item.cup1, { sets = event.cup1_taken }) })
room:screen(180, { view = close({ the.cup_stand, the.cup_card }, { pitch = 8, margin = 0.12, fov = 46 }), back = 100,
    once = { [event.cup_stand_solved] = 182 },
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeCoffeeCupScreen {},
            node { name = "GrpButtonObj", screen:area(the.cup_stand, { name = "CupStand", tap = "OnCupButton" }) } }
    end } })
room:screen(182, { view = close({ the.cup_stand, foot }, { pitch = 30, margin = 0.2, fov = 46 }), back = 100,
    pose = the.stand_drawer.opened, on_arrive = the.stand_drawer.open,
    spot.take(the.knife, item.key_knife, { sets = event.knife_taken }) })

-- East: the bookshelf, whose five books press in the order of the poster's stack.
local east = K.east
the.east_chair = east:add(furniture.chair { at = { 1.6, 0, -0.5 }, rot = { 0, 180, 0 } })
local shelf = east:add(furniture.bookcase { at = { -0.8, 0, -0.2 }, size = { 1.2, 1.9, 0.34 }, rows = 4 })
local low_books = shelf.shelf[1]:add(props.books { width = 0.9, seed = 3 })
shelf.shelf[3]:add(props.books { width = 0.8, seed = 5 })
local book_box = east:add(node { name = "BookBox", at = { -0.8, 0.98, -0.3 },
    shape.box { size = { 0.9, 0.34, 0.2 }, color = "#7a5234", bevel = 0.01 } })
the.book_lock = lock.sequence { on = book_box, width = 0.8, keys = art.book_colours, answer = art.book_order,
    needs = event.book_clue_seen, sets = event.book_order_solved, next = 261, style = "wood", motif = false }
local cubby = east:add(node { name = "Cubby", at = { -0.8, 1.5, -0.2 }, color = "#5a3a22",
    shape.box { size = { 0.5, 0.02, 0.3 }, on = { 0, 0, 0 } }, shape.box { size = { 0.5, 0.02, 0.3 }, on = { 0, 0.28,
        0 } },
    shape.box { size = { 0.5, 0.3, 0.02 }, on = { 0, 0, 0.14 } },
    both(function(side) return shape.box { size = { 0.02, 0.3, 0.3 }, on = { side * 0.24, 0, 0 } } end) })
local cubby_door = cubby:add(node { name = "CubbyDoor", at = { -0.25, 0, -0.16 },
    shape.box { size = { 0.5, 0.3, 0.02 }, on = { 0.25, 0, 0 }, color = "#a0703e", bevel = 0.004 } })
the.cubby_door = room:door(cubby_door, { turn = { 0, -100, 0 }, open_once = event.book_order_solved })
the.cup2 = cubby:add(room:copy(item.cup2, { name = "Cup2", at = { 0, 0.02, 0 } }))
the.poster = east:add(node { name = "BookPoster", at = { 1.3, 1.55, -0.01 },
    shape.box { size = { 0.5, 0.62, 0.01 }, color = "#ffffff" },
    shape.decal { size = { 0.46, 0.575 }, at = { 0, 0, -0.006 }, picture = art.book_stack() } })

-- The poster reads from across the room, so seeing this wall is seeing the clue that the lock waits for.
room:screen(200, { view = wide(east), left = 100, right = 300, sees = event.book_clue_seen,
    spot.go({ book_box, cubby }, 260, { once = { [event.book_order_solved] = 261 } }),
    spot.go(the.poster, 250),
    -- The books behind the box are left to it: a tap on the box's face opens its lock.
    spot.noise(low_books, "thump", { move = { 0, 0.01, 0 } }),
    spot.noise(the.east_chair, "thump", { turn = { 0, 12, 0 } }) })
room:screen(250, { view = close(the.poster, { margin = 0.1, safe = PHOTO_AREA }), back = 200,
    sees = event.book_clue_seen })
room:screen(260, { view = the.book_lock.view, back = 200, once = { [event.book_order_solved] = 261 }, the.book_lock })
room:screen(261, { view = close(cubby, { pitch = 10, margin = 0.2, fov = 44 }), back = 200,
    pose = the.cubby_door.opened, on_arrive = the.cubby_door.open,
    spot.take(the.cup2, item.cup2, { sets = event.cup2_taken }) })

-- South: the window with its roped ladder, the pots on its sill, and the door.
local south = K.south
local window = south:add(interior.window { at = { 0.8, 1.55, 0 }, width = 1.5, height = 1.1, curtains = "#e8a0a0" })
local pots, pot_bottoms = {}, {}
for i = 1, 4 do
    local x = ({ 8.894588, 8.486372, 8.089748, 7.693347 })[i]
    pot_bottoms[i] = lock.symbol.picture(art.pot_word:sub(i, i))
    -- The letter is painted on the pot's back, toward the window, where only a turn shows it.
    pots[i] = node { name = "r119_hachiue" .. i, at = { x, 1.0, -5.82 },
        props.pot { radius = 0.11, height = 0.18, color = art.pot_colours[i] },
        props.flower { at = { 0, 0.16, 0 }, height = 0.22, color = art.pot_colours[i] },
        shape.decal { picture = pot_bottoms[i], size = 0.1, at = { 0, 0.09, -0.116 }, rot = { 0, 0, 0 } } }
end
room.mechanisms:add(node { name = "ShikakeHachiue", at = { -5.0, 0, 0 },
    table.unpack(pots) }):add(C.R119ShikakeHachiue {
    -- Each pot turns round where it stands on the sill, and shows its letter.
    m_HachiueObj = pots, m_PickUpPos = times(4, function(i)
        return { ({ 8.894588, 8.486372, 8.089748, 7.693347 })[i], 1.0, -5.82 }
    end) })
the.pots = pots
-- The ladder to the loft, folded up under the ceiling and held by a rope from the window's latch.
local ladder = south:add(node { name = "LoftLadder", at = { -1.2, 2.95, -0.25 },
    group { rot = { 96, 0, 0 }, group { at = { 0, -3.0, 0 }, the.ladder_model(3.0) } } })
the.loft_ladder_node = ladder
-- Once the rope is cut, nothing holds it up: it stands let down from then on.
the.loft_ladder = room:door(ladder, { turn = { -96, 0, 0 }, open_once = event.rope_cut })
-- A thin pale rope of two twisted strands, knotted at the latch with a loose end hanging, so that it reads as rope
-- and not as a stick.
local ROPE_END, TWISTS = { -1.0, 1.3, -0.15 }, 14
local function along(t, side)
    local a = t * TWISTS * math.pi
    return { ROPE_END[1] * t + side * 0.006 * math.cos(a) * 0.6, ROPE_END[2] * t + side * 0.006 * math.cos(a) * 0.8,
        ROPE_END[3] * t + side * 0.006 * math.sin(a) }
end
local strands = {}
for k = 0, 2 * TWISTS - 1 do
    for _, side in ipairs { 1, -1 } do
        strands[#strands + 1] = shape.cylinder { radius = 0.008, from = along(k / (2 * TWISTS), side),
            to = along((k + 1) / (2 * TWISTS), side), color = side > 0 and "#efe2c0" or "#d8c69c" }
    end
end
local rope = south:add(node { name = "MadoRope", at = { -0.2, 1.6, -0.1 }, group(strands),
    shape.sphere { radius = 0.026, at = { 0, 0, 0 }, color = "#e6d6ae" },
    shape.torus { radius = 0.022, thickness = 0.009, rot = { 0, 0, 40 }, at = { 0, 0.005, 0 }, color = "#d8c69c" },
    shape.sphere { radius = 0.022, at = ROPE_END, color = "#e6d6ae" },
    shape.cylinder { radius = 0.008, from = { 0, 0, 0 }, to = { 0.03, -0.16, 0.02 }, color = "#efe2c0" },
    shape.cylinder { radius = 0.008, from = { 0, 0, 0 }, to = { -0.02, -0.13, 0.03 }, color = "#d8c69c" } })
the.rope = rope
room:bind { m_MadoRopeObj = rope }
south:add(node { name = "Doorway", at = { -2.3, 0, -0.04 },
    shape.box { size = { 1.0, 2.1, 0.01 }, on = { 0, 0, 0 }, color = "#3a2a20" } })
-- The code sets the door's own turn, so it hangs in a frame that carries the wall's.
local door = node { name = "KitchenDoor",
    shape.box { size = { 1.0, 2.1, 0.05 }, on = { -0.5, 0, 0 }, color = "#b06a4a" },
    shape.sphere { radius = 0.035, at = { -0.88, 1.0, -0.04 }, color = "#e2b340" } }
south:add(node { name = "KitchenDoorFrame", at = { -1.8, 0, -0.075 }, door })
room:bind { m_DoorObj = door }

local letters
local sill_box = south:add(node { name = "SillBox", at = { 0.8, 0.25, -0.3 },
    parts.open_box({ 0.6, 0.4, 0.36 }, "#4b9b8b", "#e8dcc4") })
local sill_lid = sill_box:add(node { name = "SillBoxLid", at = { 0, 0.4, 0.18 },
    shape.box { size = { 0.62, 0.03, 0.38 }, on = { 0, 0, -0.19 }, color = "#3f8a7a" } })
the.sill_lid = room:door(sill_lid, { turn = { -100, 0, 0 }, open_once = event.pot_letters_solved })
the.cup3 = sill_box:add(room:copy(item.cup3, { name = "Cup3", at = { 0, 0.3, 0 } }))
letters = lock.letters { on = sill_box, width = 0.5, answer = art.pot_word, sets = event.pot_letters_solved,
    next = 123, style = "teal", motif = "flower" }
room:screen(121, { view = close(pots, { yaw = 180, pitch = 10, margin = 0.4, fov = 46 }), back = 300,
    (function()
        local list = {}
        for i = 1, 4 do
            list[#list + 1] = { build = function(_, screen)
                return node { name = "PotUnit" .. i, tag = "UnitShikake",
                    C.R119ShikakeHachiueScreen { m_HachiueNo = i - 1 },
                    screen:area(pots[i], { name = "Pot" .. i, tap = "OnHachiueButton" }) }
            end }
        end
        list[#list + 1] = spot.go(sill_box, 122, { once = { [event.pot_letters_solved] = 123 } })
        return table.unpack(list)
    end)() })
-- The chest's lock is seen under the pots whose feet give its word.
room:screen(122, { view = close({ sill_box, pots }, { pitch = 5, margin = 0.03, fov = 46 }), back = 300,
    once = { [event.pot_letters_solved] = 123 }, letters })
room:screen(123, { view = close(sill_box, { pitch = 40, margin = 0.2, fov = 46 }), back = 300,
    pose = the.sill_lid.opened, on_arrive = the.sill_lid.open,
    spot.take(the.cup3, item.cup3, { sets = event.cup3_taken }) })

room:screen(300, { view = wide(south), left = 200, right = 400,
    spot.go(pots, 121),
    spot.go(sill_box, 122, { once = { [event.pot_letters_solved] = 123 } }),
    spot.go(rope, 330, { before = event.rope_cut, pad = 24 }),
    -- The folded ladder under the ceiling leads to the rope that holds it.
    spot.go(ladder, 330, { before = event.rope_cut }),
    spot.go(window, 121),
    spot.go(door, 310, { once = { [event.door_unlocked] = 943 } }),
    spot.go(ladder, 333, { after = event.rope_cut, pose = the.loft_ladder.opened }),
})
room:screen(330, { view = close({ rope, ladder }, { pitch = -10, margin = 0.2, fov = 50 }), back = 300,
    once = { [event.rope_cut] = 332 },
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeMadoRopeScreen {},
            screen:area(rope, { name = "Rope", tap = "OnRopeButton", pad = 24 }) }
    end },
    -- The ladder is held up by the rope: a tap on it tugs at the rope.
    spot.stuck(ladder, { shake = rope, turn = { 0, 0, 3 }, before = event.rope_cut }) })
-- The rope just cut: the ladder swings down, seen whole from across the room.
room:screen(332, { view = camera { on = south, at = { -0.6, 1.5, -4.6 }, look = { -1.0, 1.45, 0 }, fov = 64 },
    back = 300, once = { [event.loft_ladder_down] = 333 }, pose = the.loft_ladder.opened,
    on_arrive = { the.loft_ladder.open, "PlayHashigoSound" }, spot.go(ladder, 333) })
-- The ladder as it stands let down, from the room: its framing is not that of the folded ladder under the ceiling.
room:screen(333, { view = camera { on = south, at = { -1.1, 1.45, -3.0 }, look = { -1.2, 1.5, 0 }, fov = 66 },
    back = 300,
    pose = the.loft_ladder.opened, sees = event.loft_ladder_down, on_arrive = the.loft_ladder.open,
    spot.send(ladder, "AgaruHashigo", { name = "ClimbUp", leads = 500 }) })
room:screen(310, { view = close(door, { margin = 0.3, fov = 50 }), back = 300,
    once = { [event.door_unlocked] = 943 }, spot.stuck(door, { padlock = true, turn = { 0, -2, 0 } }) })

-- West: the picture frame, its lock, and the picture beside it that tells which of three places holds the code.
local west = K.west
the.west_chair = west:add(furniture.chair { at = { -1.0, 0, -0.5 }, rot = { 0, 180, 0 } })
local frame_back = west:add(node { name = "FrameBack", at = { 0.6, 1.6, -0.02 },
    shape.box { size = { 0.7, 0.55, 0.03 }, color = "#5a3a22" } })
-- The frame stands off its board, so that the can behind it is hidden until it swings open.
local frame = node { name = "PictureFrame", at = { -0.35, 0, -0.09 },
    shape.box { size = { 0.7, 0.55, 0.04 }, on = { 0.35, -0.275, 0 }, color = "#c9a23a", bevel = 0.01 },
    shape.box { size = { 0.58, 0.43, 0.01 }, at = { 0.35, 0, -0.022 }, color = "#a9d0e6" } }
frame_back:add(frame)
the.frame = room:door(frame, { turn = { 0, 100, 0 }, open_once = event.key_lock_solved })
frame_back:add(shape.box { size = { 0.2, 0.015, 0.07 }, at = { 0, -0.2075, -0.035 }, color = art.WOOD })
the.balloon_paint = frame_back:add(room:copy(item.balloon_paint, { name = "BalloonPaint", at = { 0, -0.2, -0.04 } }))
local pointer = west:add(node { name = "r119_hint_key", at = { -0.55, 1.6, -0.02 },
    shape.decal { picture = art.key_pointer("train"), size = { 0.6, 0.48 } } })
room:bind { m_HintKeyRenderer = pointer, m_KeyNazoTexture = {
    art.key_pointer("train"), art.key_pointer("clock"), art.key_pointer("globe") } }
local key_lock = lock.digits { class = "R119ShikakeKeySuji3Screen", on = frame, width = 0.4, style = "brass",
    motif = false, answer = art.key_codes[1], sets = event.key_lock_solved, next = 131, ok = { 135, -150 } }
local side_table = west:add(furniture.table { at = { 1.5, 0, -0.5 }, size = { 0.7, 0.7, 0.5 } })
the.cup4 = side_table.top:add(room:copy(item.cup4, { name = "Cup4", at = { 0.1, 0, 0 } }))
local vase = side_table.top:add(props.vase { at = { -0.15, 0, 0 } })

room:screen(400, { view = wide(west), left = 300, right = 100,
    spot.go({ frame_back, pointer }, 130, { once = { [event.key_lock_solved] = 131 } }),
    spot.go(side_table, 410),
    spot.noise(the.west_chair, "thump", { turn = { 0, 12, 0 } }) })
room:screen(130, { view = close({ frame_back, pointer }, { margin = 0.15, fov = 46 }), back = 400,
    once = { [event.key_lock_solved] = 131 }, key_lock })
room:screen(131, { view = close(frame_back, { yaw = -15, margin = 0.2, fov = 46 }), back = 400,
    pose = the.frame.opened, on_arrive = the.frame.open,
    spot.take(the.balloon_paint, item.balloon_paint, { sets = event.balloon_paint_taken }) })
room:screen(410, { view = close(side_table, { pitch = 30, margin = 0.15, fov = 46 }), back = 400,
    spot.take(the.cup4, item.cup4, { sets = event.cup4_taken }), spot.noise(vase, "clink", { turn = { 0, 0, 14 } }) })
the.key_pointer, the.key_lock = pointer, key_lock
-- The middle of the kitchen: a rug, and chairs by the walls.
room:add(furniture.rug { at = { 4.2, 0, -1.9 }, size = { 3.0, 2.2 } })
K.west:add(props.plant { at = { -2.6, 0, -0.4 } })
room:tile { view = 100 }
