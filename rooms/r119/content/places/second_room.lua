-- The second room, below the loft's hatch. Turning right, the four views show:
--
--   700 north   the two facing bookcases, the box of Roman wheels, the figure's shelf and the globe
--   900 east    the candle shelf with the rack door beside it, and the cabinet of sliders below
--   940 south   the door to the kitchen
--   750 west    the toy train, the tin mouse's table and the clock
local _ENV = require "kit.room.words"
local art = the.art
local S = the.second

local function wide(wall) return camera { on = wall, at = { 0, 1.55, -5.2 }, look = { 0, 1.05, 0 }, fov = 66 } end
local function close(things, o) return facing(things, o or { pitch = 10, margin = 0.15, fov = 46 }) end

-- North. The ladder down from the loft stands by the east end.
local foot = room:add(node { name = "LadderFoot", at = { -22.6, 0, -10.4 }, rot = { -8, 0, 0 }, the.ladder_model(3.0) })

-- Two bookcases face each other across an aisle; their books slide along the code's z. Behind one book of each
-- group a numeral shows when it slides out; each group's shelf has the colour of its wheel.
local SHELF_COLOURS = { "#d8483e", "#f2c230", "#3f6fc4", "#4f9a52" }
local GROUPS = {
    { "LU", 3, { -5.50036, -5.57059, -5.64095 }, 1.3, -1 },
    { "LD", 3, { -5.602, -5.502, -5.5721 }, 0.75, -1 },
    { "RU", 4, { -7.46594, -7.5357, -7.6065, -7.6767 }, 1.3, 1 },
    { "RD", 3, { -7.36452, -7.43462, -7.50485 }, 0.75, 1 },
}
local books_root = node { name = "ShikakeHondanaBook", at = { -17.95, 0, -35.1 }, rot = { 0, 90, 0 } }
local groups = {}
for g, group_spec in ipairs(GROUPS) do
    local name, count, zs, y, way = table.unpack(group_spec)
    local books = {}
    for k = 1, count do
        books[k] = books_root:add(node { name = ("r119_2heya_hondana_book%s%d"):format(name, k),
            at = { -22.6 + (k - 1) * 0.07, y, zs[k] },
            shape.box { size = { 0.06, 0.26, 0.2 }, on = { 0, 0, 0 }, color = ({ "#8f5fb0", "#4b9b8b", "#c8683e",
                "#3f6fc4" })[(g + k) % 4 + 1] } })
    end
    groups[g] = books
    -- The case's shelf and back, and the numeral behind the middle book.
    local back_z = way < 0 and -5.34 or -7.84
    books_root:add(group { shape.box { size = { 0.4, 0.03, 0.36 }, on = { -22.53, y - 0.03, (back_z + zs[1]) / 2 },
        color = SHELF_COLOURS[g] },
        shape.box { size = { 0.4, 0.4, 0.02 }, on = { -22.53, y - 0.03, back_z }, color = "#6a4428" },
        shape.decal { picture = lock.symbol.picture(({ "IV", "VII", "II", "IX" })[g]), size = 0.12,
            at = { -22.53, y + 0.14, back_z - way * 0.012 }, rot = { 0, way < 0 and 180 or 0, 0 } } })
    -- A card at the front of each shelf, in the shelf's colour, faces the aisle and shows the same numeral large.
    local front = -22.6 + count * 0.07 + 0.01
    books_root:add(group { shape.box { size = { 0.012, 0.24, 0.22 }, on = { front, y, zs[1] },
        color = SHELF_COLOURS[g] },
        shape.box { size = { 0.004, 0.2, 0.18 }, on = { front + 0.008, y + 0.02, zs[1] }, color = "#f8f2e6" },
        shape.decal { picture = lock.symbol.picture(({ "IV", "VII", "II", "IX" })[g]), size = 0.17,
            at = { front + 0.0105, y + 0.12, zs[1] }, rot = { 0, -90, 0 } } })
end
-- A book dropped on the floor: its two covers and the pages between them.
local loose = books_root:add(node { name = "r119_2heya_hondana_book", at = { -22.2, 0.02, -6.5 },
    shape.box { size = { 0.2, 0.008, 0.26 }, on = { 0, 0, 0 }, color = "#c8683e" },
    shape.box { size = { 0.19, 0.024, 0.25 }, on = { 0.005, 0.008, 0 }, color = "#f8f2e6" },
    shape.box { size = { 0.2, 0.008, 0.26 }, on = { 0, 0.032, 0 }, color = "#c8683e" },
    shape.box { size = { 0.008, 0.04, 0.26 }, on = { -0.096, 0, 0 }, color = "#a85430" } })
room.mechanisms:add(books_root):add(C.R119ShikakeHondanaBook { m_LUBookObj = groups[1], m_LDBookObj = groups[2],
    m_RUBookObj = groups[3], m_RDBookObj = groups[4],
    m_RUBookMoveZValue = { -7.46594, -7.3652, -7.4354, -7.5059, -7.5757, -7.6767, -7.60634, -7.53612 } })
the.book_groups = groups

local roman_box = S.north:add(node { name = "RomanBox", at = { -1.9, 0.8, -0.3 },
    group { at = { 0, -0.4, 0 }, parts.open_box({ 0.6, 0.4, 0.4 }, "#7a5234", "#e8dcc4") } })
S.north:add(furniture.table { at = { -1.9, 0, -0.3 }, size = { 0.8, 0.4, 0.5 } })
local roman_lid = roman_box:add(node { name = "RomanBoxLid", at = { 0, 0.02, 0.2 },
    shape.box { size = { 0.62, 0.02, 0.42 }, on = { 0, 0, -0.21 }, color = "#8a5a34" } })
the.roman_lid = room:door(roman_lid, { turn = { -100, 0, 0 }, open_once = event.roman_wheels_solved })
the.wind_up_key = roman_box:add(room:copy(item.wind_up_key, { name = "WindUpKey", at = { 0, -0.16, 0 },
    rot = { 90, 0, 0 }, scale = 2 }))
local numerals = lock.numerals { class = "R119ShikakeRomanSuji4Screen", on = roman_box, width = 0.5, style = "wood",
    answer = art.numerals, labels = { "red", "yellow", "blue", "green" },
    sets = event.roman_wheels_solved, next = 731 }
local figure_shelf = S.north:add(furniture.wall_shelf { at = { -0.5, 1.9, 0 } })
-- It faces the room, so that its face shows and its tail is behind it.
the.figure = figure_shelf.top:add(room:copy(item.mouse_figure, { name = "MouseFigure", at = { 0, 0, -0.05 },
    rot = { 0, 180, 0 }, scale = 2 }))
local globe_card = node { name = "GlobeCard", at = { 0, 0.7, -0.03 },
    shape.decal { picture = art.dice(art.key_codes[3]), size = { 0.3, 0.12 } } }
local globe = S.north:add(node { name = "Globe", at = { 0.5, 0, -0.4 },
    shape.cylinder { radius = 0.02, height = 0.9, on = { 0, 0, 0 }, color = art.WOOD },
    shape.sphere { radius = 0.22, at = { 0, 1.1, 0 }, color = "#6fb0e0" },
    globe_card })

-- Stood further back than the other walls, so that both bookcases, the numeral box and the ladder up are in view.
room:screen(700, { view = camera { on = S.north, at = { 0, 1.65, -6.5 }, look = { 0, 1.0, 0 }, fov = 68 }, left = 750,
    right = 900,
    spot.send(foot, "NoboruHashigo", { leads = 500 }),
    spot.go({ groups[1][1], groups[3][1] }, 720),
    spot.go(roman_box, 730, { once = { [event.roman_wheels_solved] = 731 } }),
    spot.go(the.figure, 710),
    spot.go(globe, 715),
    spot.noise(loose, "thump", { turn = { 0, 15, 0 } }),
})
-- Framed with the air about it, so that the small figure stands whole in the middle of the view.
room:screen(710, { view = close(region { on = the.figure, at = { 0, 0.06, 0 }, size = { 0.16, 0.13, 0.13 } },
    { pitch = 10, margin = 0.2, fov = 40 }), back = 700,
    spot.take(the.figure, item.mouse_figure, { sets = event.figure_taken }) })
room:screen(715, { view = close(globe, { margin = 0.05, fov = 40, safe = PHOTO_AREA }), back = 700,
    sees = event.key_clue2_seen })
room:screen(720, { view = camera { at = { -24.47, 1.3, -17.0 }, look = { -24.47, 1.1, -12.6 }, fov = 56 }, back = 700,
    (function()
        local list = {}
        for g, name in ipairs { "LU", "LD", "RU", "RD" } do
            list[g] = { build = function(_, screen)
                return node { name = "BookUnit" .. name, tag = "UnitShikake",
                    C["R119Shikake" .. name .. "BookScreen"] {},
                    screen:area(groups[g], { name = "Books" .. name, tap = "OnBookButton", pad = 10 }) }
            end }
        end
        return table.unpack(list)
    end)() })
room:screen(730, { view = numerals.view, back = 700, once = { [event.roman_wheels_solved] = 731 }, numerals })
room:screen(731, { view = close(roman_box, { pitch = 62, margin = 0.2 }), back = 700,
    pose = the.roman_lid.opened, on_arrive = { the.roman_lid.open, "PassBooks" },
    spot.take(the.wind_up_key, item.wind_up_key, { sets = event.wind_up_key_taken }) })

-- West: the toy train with its hatch, the treasure box by it, the tin mouse's table, the clock and a basket.
local W = S.west
local train_card = node { name = "TrainCard", at = { 0, 0.25, -0.152 },
    shape.decal { picture = art.dice(art.key_codes[1]), size = { 0.42, 0.17 } } }
local train = W:add(node { name = "Train", at = { -1.5, 0, -0.6 },
    shape.box { size = { 0.7, 0.3, 0.3 }, on = { 0, 0.08, 0 }, color = "#d8483e", bevel = 0.02 },
    shape.cylinder { radius = 0.06, height = 0.2, on = { 0.25, 0.38, 0 }, color = "#3a2a20" },
    times(3, function(i) return shape.cylinder { radius = 0.08, height = 0.32, rot = { 90, 0, 0 },
        at = { -0.3 + i * 0.2, 0.08, 0 }, color = "#3a2a20" } end),
    train_card })
-- The roof's lid is yellow against the red body, with a brass knob at its free edge, so that it reads as a lid.
local hatch = room:add(node { name = "TrainHatch", at = { -30.55, 0.385, -15.1 },
    shape.box { size = { 0.3, 0.02, 0.26 }, on = { 0.15, 0, 0 }, color = "#f2c230", bevel = 0.005 },
    shape.sphere { radius = 0.022, at = { 0.26, 0.03, 0 }, color = "#c9a23a", gloss = 0.7 } })
room:bind { m_TrainHatchObj = hatch }
-- The key lies flat in the middle of the hatch's square, whole under the shut lid.
the.box_key = room:add(room:copy(item.box_key, { name = "BoxKey", at = { -30.4, 0.385, -15.1 }, rot = { 90, 0, 0 },
    scale = 0.8 }))
the.treasure_box = W:add(room:copy(item.treasure_box, { name = "TreasureBox", at = { 1.0, 0, -0.5 }, scale = 3 }))
local tin_table = room:add(group { shape.box { size = { 0.8, 0.66, 1.3 }, on = { -29.62, 0, -13.9 },
    color = "#a0703e" },
    shape.box { size = { 0.84, 0.022, 1.34 }, on = { -29.62, 0.66, -13.9 }, color = "#f4ead0" } })
local mat = room:add(node { name = "WalkMat", at = { -29.62, 0.682, -13.9 } })
local walk = { { -29.974, -14.421 }, { -29.974, -14.062 }, { -29.65, -14.062 }, { -29.65, -13.369 },
    { -29.274, -13.369 } }
for i, point in ipairs(walk) do
    mat:add(shape.decal { picture = lock.symbol.picture(art.walk_marks[i]), size = 0.13,
        at = { point[1] + 29.62, 0.001, point[2] + 13.9 }, rot = { 90, 0, 0 } })
end
-- A painted plate on the table's front shows the wound mouse with an arrow up: a wound toy is set going up there.
-- On the top, a dashed ring round the first sign marks the place where it starts.
local start_sign = svg { size = { 260, 200 }, density = 2,
    svg.rect { x = 6, y = 6, width = 248, height = 188, rx = 22, fill = "#f8f2e6", stroke = "#d8883e",
        stroke_width = 8 },
    svg.embed(room:picture(item.tin_mouse), 14, 24, 152, 152),
    svg.path { d = "M212 170L212 62", stroke = "#d8303a", stroke_width = 16, fill = "none", stroke_linecap = "round" },
    svg.path { d = "M182 82L212 36L242 82Z", fill = "#d8303a" } }
local start_plate = room:add(node { name = "WalkStartSign", at = { -29.214, 0.4, -14.2 }, rot = { 0, -90, 0 },
    shape.box { size = { 0.5, 0.385, 0.008 }, color = "#d8883e" },
    shape.decal { picture = start_sign, size = { 0.48, 0.37 }, at = { 0, 0, -0.0045 } } })
mat:add(shape.decal { picture = svg { size = { 100, 100 },
    svg.circle { cx = 50, cy = 50, r = 42, fill = "none", stroke = "#d8303a", stroke_width = 6,
        stroke_dasharray = "14 9" } },
    size = 0.2, at = { walk[1][1] + 29.62, 0.0005, walk[1][2] + 13.9 }, rot = { 90, 0, 0 } })
-- Where the mouse has been, each sign keeps a red badge with its place in the walk, so the order stays to be read.
local walk_numbers = {}
for i, point in ipairs(walk) do
    walk_numbers[i] = mat:add(node { name = "WalkNumber" .. i, at = { point[1] + 29.62 + 0.075, 0.004,
        point[2] + 13.9 - 0.075 },
        shape.cylinder { radius = 0.045, height = 0.006, on = { 0, 0, 0 }, color = "#d8303a" },
        shape.decal { picture = lock.symbol.picture(tostring(i), "#ffffff"), size = 0.06, at = { 0, 0.007, 0 },
            rot = { 90, -90, 0 } } })
end
the.tin = mouse { name = "r119_chara_nezumi_buriki", height = 0.2, fur = "#b8c0c8", belly = "#dfe4ea",
    at = { -29.974, 0.682, -14.421 }, rot = { 0, 0, 0 },
    states = function(m)
        return { mouse.clips.idle(m, { "stop" }), mouse.clips.walk(m, { "walk" }) }
    end }
local zenmai = the.tin.body:add(node { name = "Zenmai", at = { 0, 0.55, 0.42 },
    shape.torus { radius = 0.15, thickness = 0.04, rot = { 90, 0, 0 }, color = "#c9a23a" } })
the.tin:add(C.AudioSource { clip = sound { sound.ratchet { length = 1.0, gain = 0.4 } }, loop = true },
    C.R119CharaNezumiBuriki { m_ZenmaiObj = zenmai })
local walker = room.mechanisms:add(node { name = "ShikakeNezumiBuriki", the.tin })
walker:add(C.R119ShikakeNezumiBuriki { m_NezumiBurikiObj = the.tin, m_WalkNumberObj = walk_numbers })
-- Without hands, like the clock on the kitchen's poster: only the dice under it tell anything.
local clock = W:add(props.wall_clock { at = { 1.9, 1.7, -0.02 }, radius = 0.3, hands = false })
local clock_card = node { name = "ClockCard", at = { 0, 0, -0.006 },
    shape.decal { picture = art.dice(art.key_codes[2]), size = { 0.42, 0.168 } } }
local clock_plate = W:add(node { name = "ClockPlate", at = { 1.9, 1.2, -0.02 },
    shape.box { size = { 0.44, 0.2, 0.01 }, color = art.PAPER },
    clock_card })
-- Only the card of the variant drawn shows its dice; the others show a plain picture of their own place.
room:bind { m_KeyCardObj = { train_card, clock_card, globe_card },
    m_KeyCardTexture = { art.dice(art.key_codes[1]), art.dice(art.key_codes[2]), art.dice(art.key_codes[3]) },
    m_KeyCardPlainTexture = { art.plain_card "train", art.plain_card "clock", art.plain_card "globe" } }
local clock_box = W:add(node { name = "ClockBox", at = { 1.9, 0.5, -0.25 },
    group { at = { 0, -0.5, 0 }, parts.open_box({ 0.6, 0.5, 0.4 }, "#4b9b8b", "#e8dcc4") } })
local clock_lid = clock_box:add(node { name = "ClockBoxLid", at = { 0, 0, 0.2 },
    shape.box { size = { 0.62, 0.02, 0.42 }, on = { 0, 0, -0.21 }, color = "#3f8a7a" } })
the.clock_lid = room:door(clock_lid, { turn = { -100, 0, 0 }, open_once = event.clock_buttons_solved })
the.brush = clock_box:add(room:copy(item.brush, { name = "Brush", at = { 0, -0.2, 0.09 }, scale = 1.8 }))
local clock_lock = lock.sequence { on = clock_box, width = 0.5, keys = art.clock_keys, answer = art.walk_marks,
    sets = event.clock_buttons_solved, next = 791, style = "teal", motif = false }
local basket = W:add(node { name = "Basket", at = { 0.4, 0, -0.4 },
    shape.cylinder { radius = 0.2, height = 0.25, on = { 0, 0, 0 }, color = "#c8a070" } })
the.candle3 = basket:add(room:copy(item.candle3, { name = "Candle3", at = { 0.08, 0.27, 0 }, rot = { 0, 0, 80 },
    scale = 1.5 }))

-- A wider lens than the other walls', to take in the train and the clock at the wall's two ends from in front of the
-- bookcases.
room:screen(750, { view = camera { on = W, at = { 0, 1.6, -5.1 }, look = { 0, 1.0, 0 }, fov = 78 }, left = 940,
    right = 700,
    spot.go({ train, hatch }, 740, { once = { [event.train_hatch_open] = 742 } }),
    spot.go(the.treasure_box, 745, { pad = 40 }),
    spot.go({ mat, start_plate }, 780, { once = { [event.tin_mouse_placed] = 783 } }),
    spot.go({ clock_box }, 790, { once = { [event.clock_buttons_solved] = 791 } }),
    spot.go({ clock, clock_plate }, 713),
    spot.go(basket, 760) })
room:screen(740, { view = close(train, { pitch = 25, margin = 0.15 }), back = 750,
    once = { [event.train_hatch_open] = 742 },
    spot.send(hatch, "OpenTrainHatch", { name = "TrainHatch", sets = event.train_hatch_open, leads = 742 }),
    spot.go(train, 711) })
-- The lid's knob shows from the dice's view too, and opens the lid from there as it does from the first.
room:screen(711, { view = close(train, { pitch = 5, margin = 0.05, safe = PHOTO_AREA }), back = 750,
    sees = event.key_clue0_seen,
    spot.send(hatch, "OpenTrainHatch", { name = "TrainHatch", sets = event.train_hatch_open, leads = 742,
        before = event.train_hatch_open }) })
room:screen(742, { view = close(train, { pitch = 45, margin = 0.15 }), back = 750,
    pose = { [hatch] = { rot = { 0, 110, 0 } } },
    spot.take(the.box_key, item.box_key, { sets = event.box_key_taken }),
    spot.go(train, 711) })
room:screen(745, { view = close(the.treasure_box, { pitch = 30, margin = 0.3 }), back = 750,
    spot.take(the.treasure_box, item.treasure_box, { sets = event.treasure_box_taken }) })
room:screen(780, { view = close(mat, { yaw = -90, pitch = 45, margin = 0.25 }), back = 750,
    once = { [event.tin_mouse_placed] = 783 },
    spot.use({ mat, start_plate }, item.tin_mouse, { name = "PlaceTinMouse", sets = event.tin_mouse_placed,
        send = send(walker, "SetNezumiBuriki"), next = 782 }) })
room:screen(782, { view = 780, cinema = true, on_arrive = send(walker, "WalkNezumiBuriki"), leads = 783 })
room:screen(783, { view = 780, back = 750, sees = event.tin_mouse_walked,
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeNezumiBurikiScreen {},
            screen:area(mat, { name = "TinMouse", tap = "OnNezumiBurikiButton" }) }
    end } })
room:screen(790, { view = clock_lock.view, back = 750, once = { [event.clock_buttons_solved] = 791 }, clock_lock })
room:screen(791, { view = close(clock_box, { pitch = 40, margin = 0.2 }), back = 750,
    pose = the.clock_lid.opened, on_arrive = the.clock_lid.open,
    spot.take(the.brush, item.brush, { sets = event.brush_taken }) })
room:screen(713, { view = close({ clock, clock_plate }, { margin = 0.1, safe = PHOTO_AREA }), back = 750,
    sees = event.key_clue1_seen })
room:screen(760, { view = close(basket, { pitch = 40, margin = 0.2 }), back = 750,
    spot.take(the.candle3, item.candle3, { sets = event.candle3_taken }) })

-- East: the candle shelf. Candles 2 and 5 stand from the start; the player brings the others.
local E = S.east
local CANDLE_Z = { -12.36699, -12.50009, -12.63299, -12.76593, -12.89878 }
room:add(group { color = "#7a5234", shape.box { size = { 0.34, 0.04, 0.9 }, on = { -19.23, 1.594, -12.633 } },
    both(function(side) return shape.box { size = { 0.04, 1.594, 0.04 }, on = { -19.23, 0,
        -12.633 + side * 0.4 } } end) })
local candles = {}
for i = 1, 5 do
    candles[i] = node { name = "r119_candle" .. i, at = { -19.22858, 1.634273, CANDLE_Z[i] },
        active = i == 2 or i == 5, the.candle_model(i) }
end
local MELTED_Y = { 1.6876, 1.6391, 1.7735, 1.82, 1.7311 }
local melted = node { name = "CandleToketa", active = false,
    times(5, function(i) return group { at = { -19.22858, 1.634273, CANDLE_Z[i] },
        the.candle_model(art.candle_order[i], math.max(0.012, MELTED_Y[i] - 1.634273 - 0.008)) } end) }
local flame = node { name = "Flame", shape.ellipsoid { size = { 0.02, 0.045, 0.02 }, at = { 0, 0.01, 0 },
    color = "#ffb030", glow = 1 } }
local candle_root = room.mechanisms:add(node { name = "ShikakeCandle", melted, table.unpack(candles) })
candle_root:add(C.R119ShikakeCandle { m_CandleObj = candles, m_CandleToketaObj = melted,
    m_EffCandleFireTemplate = flame,
    m_EffCandleToketaFirePos = times(5, function(i) return { -19.229, MELTED_Y[i] + 0.01, CANDLE_Z[i] } end) })
the.candles = candles
local shelf_region = region { on = room.scene, at = { -19.23, 1.72, -12.633 }, size = { 0.12, 0.2, 0.64 } }
local poster = E:add(node { name = "CandlePoster", at = { -0.87, 2.2, -0.01 },
    shape.box { size = { 0.6, 0.3, 0.01 }, color = art.PAPER },
    shape.decal { size = { 0.58, 0.28 }, at = { 0, 0, -0.006 }, picture = art.candle_poster() } })
local swap = lock.swap { parts = candles, answer = art.candle_order, sets = event.candle_order_solved, next = 953,
    send = "Open2heyaRack1Hiraki1", areas = candles }
-- The rack beside the shelf, whose round cover turns aside once the candles stand right.
local rack = E:add(node { name = "Rack", at = { 1.45, 1.5, -0.1 }, color = "#5a3a22",
    shape.box { size = { 0.4, 0.4, 0.02 }, on = { 0, -0.2, 0.09 } },
    shape.box { size = { 0.4, 0.02, 0.2 }, on = { 0, -0.2, 0 } }, shape.box { size = { 0.4, 0.02, 0.2 }, on = { 0,
        0.18, 0 } },
    both(function(side) return shape.box { size = { 0.02, 0.4, 0.2 }, on = { side * 0.19, -0.2, 0 } } end) })
local rack_door = room:add(node { name = "RackDoor", at = { -18.2, 1.5, -14.95 },
    shape.cylinder { radius = 0.17, height = 0.02, rot = { 0, 0, 90 }, at = { 0, -0.15, 0 }, color = "#c9a23a" } })
room:bind { m_2heyaRack1Hiraki1Obj = rack_door }
the.torch = rack:add(room:copy(item.torch, { name = "Torch", at = { 0, -0.16, -0.02 }, rot = { 0, 0, 90 },
    scale = 1.5 }))
-- The cabinet of sliders, on the floor between the candle shelf and the rack, in the middle of the wall's view.
local cabinet = E:add(node { name = "SliderCabinet", at = { 0.5, 0, -0.3 }, color = "#8fb7a0",
    shape.box { size = { 0.7, 0.9, 0.02 }, on = { 0, 0, 0.24 } }, shape.box { size = { 0.7, 0.02, 0.5 }, on = { 0, 0,
        0 } },
    shape.box { size = { 0.7, 0.02, 0.5 }, on = { 0, 0.88, 0 } }, shape.box { size = { 0.7, 0.02, 0.5 }, on = { 0,
        0.54, 0 } },
    both(function(side) return shape.box { size = { 0.02, 0.9, 0.5 }, on = { side * 0.34, 0, 0 } } end) })
local slider_drawer = cabinet:add(node { name = "SliderDrawer", at = { 0, 0.7, -0.26 },
    shape.box { size = { 0.6, 0.3, 0.02 }, color = "#a5c8b3" } })
-- Each slider has the colour of the candle that stands in its place, so that the heights read across.
local slider_colours = {}
for slot, number in ipairs(art.candle_order) do
    slider_colours[slot] = art.candle_colours[number]
end
local sliders = lock.sliders { on = slider_drawer, width = 0.5, answer = { 1, 0, 3, 4, 2 }, colors = slider_colours,
    part_names = "r119_shikake_takasa_slider%d", sets = event.candle_heights_solved, next = 961, style = "wood" }
sliders.model:set { tag = "Hikidashi4" }
-- Each bead steps up a notch at a tap: a white arrow on its face says so.
for _, bead in ipairs(sliders.parts) do
    bead:add(shape.decal { picture = lock.symbol.picture("up", "#ffffff"), size = 0.034, at = { 0, 0, -0.027 } })
end
local cabinet_door = cabinet:add(node { name = "CabinetDoor", at = { -0.33, 0.02, -0.26 },
    shape.box { size = { 0.66, 0.5, 0.02 }, on = { 0.33, 0, 0 }, color = "#a5c8b3" } })
the.cabinet_door = room:door(cabinet_door, { turn = { 0, -100, 0 }, open_once = event.candle_heights_solved })
the.door_key = cabinet:add(room:copy(item.door_key, { name = "DoorKey", at = { 0, 0.03, -0.05 }, scale = 1.5 }))

room:screen(900, { view = wide(E), left = 700, right = 940,
    spot.go({ shelf_region, poster }, 950, { once = { { [event.candles_melted] = 906 },
        { [event.candle_order_solved] = 905 },
        { [event.all_candles_set] = 952 } } }),
    spot.go(rack, 953, { after = event.candle_order_solved, before = event.torch_taken }),
    -- Until the candles stand in their order, the rack's round cover only rattles, with the padlock.
    spot.stuck(rack, { before = event.candle_order_solved, shake = rack_door, padlock = true, turn = { 0, 10, 0 } }),
    spot.go(cabinet, 960, { once = { [event.candle_heights_solved] = 961 } }) })
room:screen(950, { view = close({ shelf_region, poster }, { yaw = 90, pitch = 5, margin = 0.15 }), back = 900,
    once = { [event.all_candles_set] = 952 },
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeSetCandleScreen {},
            screen:area(shelf_region, { name = "CandleShelf", tap = "OnCandleButton" }) }
    end, leads = { { 952, when = happened(event.all_candles_set) } } } })
room:screen(952, { view = 950, back = 900, once = { [event.candle_order_solved] = 905 }, swap })
room:screen(953, { view = camera { at = { -19.7, 1.65, -14.95 }, look = { -18.1, 1.35, -14.95 }, fov = 40 },
    back = 900,
    spot.take(the.torch, item.torch, { sets = event.torch_taken }) })
room:screen(905, { view = 950, back = 900, once = { [event.candles_melted] = 906 },
    C.R119Screen905 {},
    spot.use(shelf_region, item.lit_torch, { name = "LightCandles", sets = event.candles_lit, send = send(candle_root,
        "FireCandle"),
        before = event.candles_lit }) })
room:screen(906, { view = close(shelf_region, { yaw = 90, pitch = 0, margin = 0.1, safe = PHOTO_AREA }), back = 900,
    sees = event.flame_heights_seen })
room:screen(960, { view = sliders.view, back = 900, once = { [event.candle_heights_solved] = 961 }, sliders })
room:screen(961, { view = close(cabinet, { pitch = 20, margin = 0.2 }), back = 900,
    pose = the.cabinet_door.opened, on_arrive = the.cabinet_door.open,
    spot.take(the.door_key, item.door_key, { sets = event.door_key_taken }) })

-- The room's middle: a rug, a sofa by the south wall and a lamp.
room:add(furniture.rug { at = { -24.5, 0, -14.6 }, size = { 3.2, 2.0 }, colors = { "#5f7fb0", "#f4ead0", "#8fb7a0" } })
S.south:add(furniture.sofa { at = { -2.6, 0, -0.5 }, color = "#c8683e" }, props.floor_lamp { at = { 2.4, 0, -0.4 } })

-- South: the door to the kitchen.
-- The code sets the door's own turn, so it hangs in a frame that carries the wall's.
-- Under the knob, a brass plate with a heart and a keyhole says which key it takes.
local door2 = node { name = "SecondDoor",
    shape.box { size = { 1.0, 2.1, 0.05 }, on = { -0.5, 0, 0 }, color = "#b06a4a" },
    shape.sphere { radius = 0.035, at = { -0.88, 1.0, -0.04 }, color = "#e2b340" },
    shape.box { size = { 0.09, 0.2, 0.006 }, at = { -0.88, 0.85, -0.028 }, color = "#c9a23a", gloss = 0.6 },
    shape.decal { picture = lock.symbol.picture("heart"), size = 0.06, at = { -0.88, 0.9, -0.0315 } },
    shape.cylinder { radius = 0.011, height = 0.004, rot = { 90, 0, 0 }, at = { -0.88, 0.82, -0.032 },
        color = "#2a1e16" },
    shape.box { size = { 0.01, 0.03, 0.004 }, at = { -0.88, 0.8, -0.032 }, color = "#2a1e16" } }
-- Through the doorway the kitchen shows: its striped wall, its green panelling and its tiled floor.
local doorway = S.south:add(node { name = "Doorway", at = { 0, 0, -0.04 },
    shape.box { size = { 1.0, 2.1, 0.01 }, on = { 0, 0, 0 }, color = "#eadbb4" },
    shape.box { size = { 1.0, 0.8, 0.01 }, on = { 0, 0.25, -0.002 }, color = "#a8c4a4" },
    times(4, function(i) return shape.box { size = { 0.25, 0.25, 0.01 }, on = { -0.625 + i * 0.25, 0, -0.003 },
        color = i % 2 == 0 and "#c9a47a" or "#f4ead0" } end) })
S.south:add(node { name = "SecondDoorFrame", at = { 0.5, 0, -0.075 }, door2 })
room:bind { m_2heyaDoorObj = door2 }
room:screen(940, { view = wide(S.south), left = 900, right = 750,
    spot.go(door2, 941, { once = { [event.door_unlocked] = 943 } }) })
room:screen(941, { view = close(door2, { margin = 0.2, fov = 50 }), back = 940,
    spot.unlock(door2, item.door_key, { name = "SecondDoor", sets = event.door_unlocked, next = 942 }) })
room:screen(942, { view = 941, cinema = true, on_arrive = "OpenDoor", leads = 943 })
-- The open doorway leads through to the kitchen, whose door is the same one seen from the other side.
room:screen(943, { view = close(doorway, { margin = 0.35, fov = 50 }), back = 940,
    pose = { [door2] = { rot = { 0, 110, 0 } } },
    spot.go({ doorway, door2 }, 300, { name = "ThroughDoor" }) })
