-- The close views of the loft, the west and the south walls.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local bubble = require "kit.room.bubble"

local close = the.close

-- The loft: the notebook, its loose page, and the books to be put in order.
-- Nearly level, so that the globe on the floor below stays out of the view.
local loft_view = camera { on = the.house.east, at = { 0.5, 2.38, -2.7 }, look = { 0.5, 2.3, -0.2 }, fov = 48 }
-- The loft is reached from the wall and from the stairs' close view: Back returns the way the player came.
room:screen(250, { view = loft_view, back = 301, history = true, pose = the.loft_drawer.opened,
    C.R107ShikakeNoteBook { m_HondanaButtonObj = "NoteBookOnShelf", m_NoteBookButtonObj = "NoteBookInHand",
        m_NoteBookImageObj = "NoteBookImage", m_PageBookImageObj = "NoteBookImage/PageImage" },
    -- The notebook lies over the rack and the chest, so that a tap on its open pages reaches it alone; the loose
    -- page, which it may cover, lies over it.
    { layer = 1, build = function(_, screen)
        local rack = screen:rect(the.notebook)
        return {
            ui.tap_area { name = "NoteBookOnShelf", at = { rack.x, rack.y }, size = { math.max(rack.w, 90),
                math.max(rack.h, 90) },
                tap = "OnHondanaButton" },
            ui.tap_area { name = "NoteBookInHand", at = { 0, 0 }, size = { 560, 700 }, tap = "OnNoteBookButton",
                active = false },
            -- Tapped without its page, the open notebook shakes: the dotted page asks for it.
            ui.image { name = "NoteBookImage", at = { 0, 80 }, size = { 520, 400 }, picture = riddles.notebook,
                C.Rattle { m_Swell = 0.04 },
                ui.image { name = "PageImage", at = { 128, 0 }, size = { 230, 320 }, picture = riddles.books_page } },
        }
    end },
    spot.take(the.loose_page, item.loose_page, { sets = event.page_taken, layer = 2 }),
    spot.go(the.book_rack, 260, { once = { [event.books_solved] = 261 } }),
    spot.go(the.loft_chest, 261, { after = event.books_solved }),
    spot.stuck(the.loft_chest, { before = event.books_solved, shake = true }),
})
room:screen(260, { view = close(the.book_rack, { pitch = 10, fov = 48, margin = 0.1 }), back = 250,
    lock.swap { parts = the.books, answer = riddles.books, needs = event.page_taken, sets = event.books_solved,
        next = 261 } })
room:screen(261, { view = close(the.loft_chest.drawer[1], { pitch = 50, fov = 48, margin = 0.3 }),
    pose = the.loft_drawer.opened,
    back = 250, glide = 0.4, on_arrive = the.loft_drawer.open,
    spot.take(the.gear1, item.gear1, { sets = event.gear1_taken }),
    spot.take(the.book, item.book, { sets = event.book_taken }) })

-- The mouse, its gate and the small crank. Each wish of the mouse is a thought bubble of its own, shown by the trade.
local wishes = { { "FukidashiHint1", riddles.box1_balloon, 1.6 }, { "FukidashiHint2", riddles.heart_balloon },
    { "FukidashiDonut", room:picture(item.donut) }, { "FukidashiCheese", room:picture(item.cheese) } }
local function balloons(screen)
    local rect = screen:rect(the.mouse)
    local area = node { name = "Thought", at = { rect.x, rect.y }, size = { rect.w, rect.h } }
    for _, wish in ipairs(wishes) do
        area:add(node { name = wish[1], bubble(area, wish[2], { 90, 270 }):set { scale = wish[3] or 1.1 } })
    end
    return area
end
room:screen(610, { view = close({ the.mouse_home, the.gate }, { pitch = 12, fov = 48, margin = 0.2 }), back = 600,
    C.R107ShikakeNezumiScreen { m_FukidashiHint1Obj = "Thought/FukidashiHint1",
        m_FukidashiHint2Obj = "Thought/FukidashiHint2", m_FukidashiDonutObj = "Thought/FukidashiDonut",
        m_FukidashiCheeseObj = "Thought/FukidashiCheese" },
    spot.tap(the.mouse, "OnNezumiButton"),
    balloons,
})
room:screen(311, { view = close({ the.mini_crank, the.gate }, { pitch = 8, fov = 48, margin = 0.2 }), back = 600,
    -- The mouse stands large in this view too: a tap on it goes to where it trades.
    spot.go(the.mouse, 610, { once = { [event.gate_raised] = 310 } }),
    spot.use(the.mini_crank, item.mini_crank, { sets = event.gate_raised, send = send(the.mini_mech,
        "SetMiniCrankHandle"),
        next = 312 }) })
room:screen(312, { view = 311, cinema = true, on_arrive = send(the.mini_mech, "KaitenMiniCrankHandle", { after = 0.5 }),
    leads = 310 })
room:screen(310, { view = close({ the.gate, the.mouse_home }, { pitch = 12, fov = 48, margin = 0.2 }), back = 600,
    on_arrive = "StartPlayNezumiNeruSound", on_leave = "StopPlayNezumiNeruSound",
    spot.noise(the.mouse, "squeak") })

-- The armchair and its cushions.
room:screen(620, { view = close(the.armchair, { pitch = 22, fov = 50, margin = 0.1 }), back = 600,
    C.R107ShikakeCusionScreen { m_CusionButtonObj = "CusionButton" },
    spot.group { name = "CusionButton", spot.tap(the.cushions, "OnCusionButton") },
    spot.take(the.heart, item.heart, { sets = event.heart_taken, after = event.box2_given, layer = -1 }) })

-- The light picture.
local picture_view = close(the.picture, { pitch = 0, fov = 48, margin = 0.1 })
room:screen(113, { view = picture_view, back = 600, once = { [event.bulb_set] = 110 },
    spot.use(the.spot_lamp, item.bulb, { sets = event.bulb_set, send = send(the.picture_mech, "DispSetItemDenkyu"),
        next = 110, delay = 0.5 }),
    spot.stuck(the.switches, {}),
    -- The dark board answers a tap as a locked thing does, so that the empty spotlight above it is what to look at.
    spot.stuck(the.wall_gear, { shake = true, padlock = true }),
    spot.go(the.light_card, 116) })
local switches = lock.stepper { class = "R107ShikakePictureScreen", parts = the.switches,
    answer = riddles.switches, sets = event.picture_solved, next = 111 }
switches.opens_itself = true
room:screen(110, { view = picture_view, back = 600, before = { [event.bulb_set] = 113 }, switches,
    spot.go(the.light_card, 116) })
-- The worked example under the switches, up close: on a phone it is too small to read from the picture's view.
room:screen(116, { view = front_view(the.picture, the.light_card_at, { 0.56, 0.3, 0.02 }, { pitch = 0, fov = 40 }),
    back = 110, history = true })
room:screen(111, { view = picture_view, cinema = true, on_arrive = send(the.picture_mech, "KieruNezumiPicture"),
    leads = 115 })
room:screen(115, { view = picture_view, back = 600, spot.noise(the.meter_card, "rustle") })

-- The power unit, the train and the bears.
-- The lever is the meters' OK: the button stands below its pivot.
local power_view = frame(the.power, { pitch = 8, fov = 48, margin = 0.1 })
local pivot = power_view:project_point(the.lever:point { 0, 0, 0 })
room:screen(410, { view = power_view, back = 400,
    on_arrive = "PlayDoryokuSound", on_leave = "StopDoryokuSound",
    lock.stepper { class = "R107ShikakeMeterScreen", parts = the.needles, areas = the.meters, answer = riddles.meters,
        needs = event.picture_solved, sets = event.power_on, next = 418, ok = { pivot.x - 70, pivot.y - 110 } } })
room:screen(418, { view = close({ the.power, the.train, the.bear_shelf }, { pitch = 8, fov = 50, margin = 0.04 }),
    cinema = true,
    on_arrive = { send(the.power_mech, "StartKaitenDoryokuHaguruma", { after = 0.5 }),
        send(the.train_mech, "StartKaitenHagurumaDoryoku", { after = 1 }) }, next = { 419, after = 4 } })
room:screen(419, { view = 418, back = 400, spot.go(the.train, 420), spot.noise(the.power, "click") })
room:screen(420, { view = close({ the.train, the.bear_shelf }, { pitch = 0, fov = 48, margin = 0.06 }), back = 400,
    on_arrive = "PlayDoryokuSound", on_leave = "StopHaguruma", on_back = "StopDoryokuSound",
    C.R107ShikakeHagurumaScreen {},
    spot.tap(the.peg1, "OnHaguruma1Button", { sets = event.gear1_set,
        holding = item.gear1 }),
    spot.tap(the.peg2, "OnHaguruma2Button", { sets = event.gear2_set, holding = item.gear2 }),
    -- Until the train turns them, the bears only rock where they sit.
    options.map(the.bears, function(bear)
        return spot.stuck(bear, { before = event.train_turned, shake = true, turn = { 0, 0, 10 },
            sound = "PlayTakeBookSound" })
    end) })
room:screen(430, { view = close(the.strongbox, { pitch = 8, fov = 50, margin = 0.3 }), back = 400,
    spot.go(the.strongbox.drawer[1], 432), spot.stuck(the.strongbox.drawer[2], { shake = true }),
    the.noises("south_books") })
room:screen(432, { view = close(the.strongbox.drawer[1], { pitch = 10, fov = 50, margin = 0.4 }), back = 430,
    lock.sequence { on = the.strongbox.drawer[1], keys = { "up", "down" },
        answer = options.map({ riddles.arrows:byte(1, -1) },
            function(c) return string.char(c) == "U" and "up" or "down" end),
        needs = event.train_turned, sets = event.arrows_solved, next = 431 } })
room:screen(431, { view = close(the.strongbox.drawer[1], { pitch = 55 }), pose = the.strongbox_drawer.opened,
    back = 400,
    glide = 0.4, on_arrive = the.strongbox_drawer.open,
    spot.take(the.last_key, item.last_key, { sets = event.last_key_taken }) })
