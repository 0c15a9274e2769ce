-- The rooftop, a garden deck at y 7.58 under the open sky: the swing with its cushion, the blue mouse's bench and
-- marble board, the box of 25 buttons, the ladder bolted to the railing, and the painter mouse at her easel.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"
local art = the.art

local DECK = 7.58
local function close(things, o) return facing(things, o or { pitch = 15, margin = 0.15, fov = 46 }) end

the.sky = room:add(node { name = "Sky", C.SkyMaterial { zenith = "#4f9be8", horizon = "#cfe8fb", ground = "#8fb5cc",
    sun = "#fff8dc", sunPitch = 40, sunYaw = 20, sunSize = 5 } })
room.root:add(C.SkyBox { material = the.sky:get "SkyMaterial" })
room:add(group { shadow = false,
    shape.box { size = { 12.4, 0.2, 13.8 }, on = { -9, DECK - 0.2, -11.2 }, color = "#b98a5a" },
    times(12, function(i) return shape.box { size = { 0.04, 0.01, 13.8 }, on = { -15.2 + i, DECK, -11.2 },
        color = "#9c714a" } end),
    shape.plane { size = { 300, 300 }, at = { -9, -0.3, -11 }, rot = { 90, 0, 0 }, color = "#8fbf6a" } })
-- The railing round the deck, on three sides.
room:add(group { color = "#f4efe4",
    shape.box { size = { 12.4, 0.05, 0.05 }, at = { -9, DECK + 0.9, -18.05 } },
    shape.box { size = { 0.05, 0.05, 13.8 }, at = { -15.15, DECK + 0.9, -11.2 } },
    shape.box { size = { 0.05, 0.05, 13.8 }, at = { -2.85, DECK + 0.9, -11.2 } },
    times(13, function(i) return shape.box { size = { 0.05, 0.9, 0.05 }, on = { -15.2 + i, DECK, -18.05 } } end) })
local skylight_top = room:add(node { name = "SkylightTop", at = { -8.0, DECK, -7.6 },
    shape.box { size = { 1.1, 0.12, 0.9 }, on = { 0, 0, 0 }, color = "#f8f2e6" },
    shape.box { size = { 0.9, 0.02, 0.7 }, on = { 0, 0.12, 0 }, color = "#a9d8ee", glow = 0.4 } })
room:add(props.plant { at = { -3.5, DECK, -16.8 }, height = 1.2 }, props.plant { at = { -14.4, DECK, -5.3 },
    height = 1 })

-- A cloud that drifts to and fro above the deck.
local cloud = room:add(node { name = "Cloud", at = { -3.69, 20.38, -9.91 }, C.R119Tree {},
    shape.ellipsoid { size = { 2.4, 1.0, 1.2 }, color = "#ffffff", glow = 0.5 },
    shape.ellipsoid { size = { 1.4, 0.9, 1.0 }, at = { 0.9, 0.3, 0 }, color = "#ffffff", glow = 0.5 } })

-- The swing, and its cushion with the marble under it.
room:add(group { at = { -6.42, DECK, -11.2 }, color = "#7a5234",
    both(function(side) return shape.box { size = { 0.06, 2.0, 0.06 }, on = { side * 0.7, 0, 0 } } end),
    shape.box { size = { 1.5, 0.06, 0.06 }, on = { 0, 2.0, 0 } },
    both(function(side) return shape.cylinder { radius = 0.008, from = { side * 0.35, 2.0, 0 },
        to = { side * 0.35, 0.85, 0 }, color = "#c8a070" } end),
    shape.box { size = { 0.8, 0.04, 0.36 }, on = { 0, 0.82, 0 } } })
local cushion = room.root:add(node { name = "r119_okujo_buranko_cusion", at = { -6.420789, 8.438502, -11.20696 },
    shape.box { size = { 0.6, 0.08, 0.3 }, on = { 0, -0.04, 0 }, color = "#e07a9a", bevel = 0.03 } })
room:bind { m_CusionObj = cushion }
the.marble = room:add(room:copy(item.marble, { name = "Marble", at = { -6.3, DECK + 0.875, -11.2 } }))

-- The blue mouse's terrace: her bench, the marble board and the box of buttons.
room:add(group { shape.box { size = { 3.2, DECK + 0.326 - DECK, 3.4 }, on = { -11, DECK, -6.8 }, color = "#c9b08a" },
    shape.box { size = { 0.5, 0.235, 0.4 }, on = { -11.652, 7.906, -6.723 }, color = "#7a5234" } })
-- The low table under the marble board: a tap on it is a tap on the board.
local terrace = room:add(node { name = "MarbleTable",
    shape.box { size = { 0.7, 0.27, 0.7 }, on = { -10.6, 7.906, -6.92 }, color = "#6a4428" } })
the.blue = mouse { name = "CharaNezumiAo", tag = "CharaNezumiBlue", height = 0.32, fur = "#9cc0ea", belly = "#f4f7fb",
    at = { -11.652, 8.141, -6.723 }, rot = { 0, 90, 0 },
    states = function(m)
        return {
            mouse.clips.idle(m, { "idle" }),
            mouse.clips.hold(m, { "okuMae" }),
            mouse.clips.pick_up(m, { "oku", length = 0.8, next = "kamaeMae", anim.event(0.8, "AnimationEventEndOku") }),
            mouse.clips.idle(m, { "kamaeMae" }),
            mouse.clips.hold(m, { "kamaeru" }),
            mouse.clips.nod(m, { "hajiku", next = "idle", anim.event(0.3, "AnimationEventEndHajiku") }),
            mouse.clips.wave(m, { "wave" }),
            anim.trigger { "oku" }, anim.trigger { "kamaeru" }, anim.trigger { "hajiku" },
        }
    end }
room.root:add(the.blue)
local held_marble = the.blue.hand.right:add(node { name = "HeldMarble", active = false,
    shape.sphere { radius = 0.04, color = "#4fb0e8", gloss = 0.9 } })
local held_clover = the.blue.hand.left:add(node { name = "HeldClover", active = false,
    shape.sphere { radius = 0.04, color = "#7fbf6a", gloss = 0.9 } })
the.blue:add(C.R119CharaNezumiAo { m_OhajikiObj = held_marble, m_OhajikiCloverObj = held_clover })

-- The marbles lie on the board's cover, and swing away with it when it opens: their places are the cover's own, whose
-- hinge stands at COVER_HINGE on the deck.
local COVER_HINGE = { -10.29, 8.196, -6.92 }
local function on_cover(x, y, z) return { x - COVER_HINGE[1], y - COVER_HINGE[2], z - COVER_HINGE[3] } end
local function marble_node(name, colour, at)
    return node { name = name, at = at, shape.sphere { radius = 0.012, color = colour, gloss = 0.9 } }
end
local red = marble_node("Red", "#d8483e", on_cover(-10.72, 8.20951, -6.80))
local greens = { marble_node("Green1", "#4f9a52", on_cover(-10.70, 8.20951, -6.95)),
    marble_node("Green2", "#4f9a52", on_cover(-10.62, 8.20951, -6.90)),
    marble_node("Green3", "#4f9a52", on_cover(-10.62, 8.20951, -7.0)) }
local placed_marble = marble_node("Placed", "#4fb0e8", on_cover(-10.9, 8.20951, -6.98))
the.marble_board = room.mechanisms:add(node { name = "ShikakeOhajiki", C.AudioSource {} })
the.marble_board:add(C.R119ShikakeOhajiki { m_OhajikiRedObj = red, m_OhajikiGreenObj = greens,
    m_SetItemOhajikiObj = placed_marble, m_OhajikiSound1 = sound { sound.click { gain = 0.6 } },
    m_OhajikiSound2 = sound { sound.clink { gain = 0.6 } },
    CONST_OHAJIKI_RED_POS = on_cover(-10.585, 8.20951, -6.744),
    CONST_OHAJIKI_GREEN_POS = { on_cover(-10.588, 8.20951, -6.978), on_cover(-10.47, 8.20951, -6.864),
        on_cover(-10.47, 8.20951, -7.099) },
    CONST_SET_ITEM_OHAJIKI_POS = on_cover(-10.8278, 8.20951, -6.9787) })
-- Under the board's glass, the pattern that the marbles knock their cover from.
local board = room:add(node { name = "MarbleBoard", at = { -10.6, 8.19, -6.92 },
    shape.box { size = { 0.62, 0.01, 0.62 }, on = { 0, -0.01, 0 }, color = "#f4ead0" } })
local pattern = {}
for i = 1, 25 do
    local r, c = (i - 1) // 5, (i - 1) % 5
    local on = art.box_answer:gsub(" ", ""):sub(i, i) == "1"
    pattern[#pattern + 1] = shape.cylinder { radius = 0.03, height = 0.003, on = { (2 - c) * 0.11, 0, (r - 2) * 0.11 },
        color = on and "#3bb94b" or "#ffffff" }
end
board:add(group(pattern))
local cover = board:add(node { name = "BoardCover", at = { 0.31, 0.006, 0 },
    shape.box { size = { 0.62, 0.006, 0.62 }, on = { -0.31, 0, 0 }, color = "#3f6fc4" }, red, greens[1], greens[2],
    greens[3], placed_marble })
-- On the cover, a pale blue ring marks the place where the blue mouse's own marble is missing.
local marble_ring = cover:add(node { name = "MarbleRing", at = { -0.58, 0.008, -0.06 },
    shape.torus { radius = 0.03, thickness = 0.006, color = "#8fd0f4", glow = 0.3 },
    shape.cylinder { radius = 0.027, height = 0.001, color = "#2f5aa8" } })


-- The box of buttons, its lid tagged for the answer's pages.
-- It stands on the deck beside the terrace, clear of its edge at x -9.4.
local box = room:add(node { name = "OkujoBox", at = { -8.95, DECK, -5.6 },
    parts.open_box({ 0.7, 0.5, 0.5 }, "#4b9b8b", "#e8dcc4") })
-- The lid is a solid plate, so that the box reads as shut; the buttons stand on it in a square grid like the board's.
local lid = box:add(node { name = "OkujoBoxLid", tag = "Hiraki5", at = { 0, 0.5, -0.25 },
    shape.box { size = { 0.72, 0.02, 0.52 }, on = { 0, 0.01, 0.25 }, color = "#3f8a7a" } })
local BOX_TOP = vec(-8.95, DECK + 0.52, -5.6)
local PITCH = 0.095
local button_set = lid:add(node { name = "r119_okujo_box_buttonGrp", at = { 0, 0.01, 0.25 },
    times(25, function(i) local r, c = (i - 1) // 5, (i - 1) % 5
        return shape.cylinder { radius = 0.03, height = 0.015, on = { (2 - c) * 0.11, 0.02, (r - 2) * PITCH },
            color = "#ffffff" } end) })
local singles = {}
for i = 1, 25 do
    local r, c = (i - 1) // 5, (i - 1) % 5
    singles[i] = node { name = "r119_okujo_box_button" .. i,
        at = BOX_TOP + vec((2 - c) * 0.11, 0.03, (r - 2) * PITCH),
        shape.cylinder { radius = 0.032, height = 0.018, color = "#ffffff" } }
end
-- Until the blue mouse has flicked her marbles, the buttons lie under a blue glass cover like the board's own; the
-- two covers open together.
local box_cover = lid:add(node { name = "OkujoBoxCover", at = { 0.37, 0.065, 0.25 },
    shape.box { size = { 0.74, 0.01, 0.54 }, on = { -0.37, 0, 0 }, color = "#3f6fc4" },
    shape.box { size = { 0.74, 0.045, 0.01 }, on = { -0.37, -0.045, 0.265 }, color = "#3f6fc4" },
    shape.box { size = { 0.74, 0.045, 0.01 }, on = { -0.37, -0.045, -0.265 }, color = "#3f6fc4" } })
room.mechanisms:add(node { name = "ShikakeOkujoBox",
    node { name = "r119_okujo_box_button", active = false, table.unpack(singles) } }):add(C.R119ShikakeOkujoBox {
    m_ButtonGrpObj = button_set, m_ButtonKoObj = "r119_okujo_box_button" })
the.board_cover = room:door(cover, { turn = { 0, 0, -120 }, open_once = event.marble_flicked })
-- The box's own cover opens with the board's, so that from the deck the box shows its buttons bare once it can be
-- played.
the.box_cover = room:door(box_cover, { turn = { 0, 0, -120 }, open_once = event.marble_flicked })
the.box_lid = room:door(lid, { turn = { -100, 0, 0 }, open_once = event.rooftop_box_solved })
the.spanner = box:add(room:copy(item.spanner, { name = "Spanner", at = { 0, 0.3, 0 }, scale = 1.5 }))

-- The ladder bolted to the railing, and its two bolts.
local rail_ladder = room:add(node { name = "RailLadder", at = { -8.0, DECK, -17.85 }, rot = { 8, 0, 0 },
    the.ladder_model(2.4) })
local function bolt(name, z)
    return room:add(node { name = name, at = { z, DECK + 0.9, -17.95 },
        shape.cylinder { radius = 0.025, height = 0.14, rot = { 90, 0, 0 }, color = "#9aa3ad", gloss = 0.7 },
        shape.cylinder { radius = 0.1, height = 0.01, rot = { 90, 0, 0 }, at = { 0, 0, 0.035 },
            color = "#535a63", gloss = 0.5 },
        -- A big six-sided nut facing the player, flat-sided for the spanner's open jaw.
        shape.extrude { outline = outline.polygon(6, 0.08), depth = 0.05, at = { 0, 0, 0.065 },
            color = "#c4ccd6", gloss = 0.7 },
        C.Rattle { m_Turn = { 0, 0, 12 }, m_OnPadlock = true } })
end
local bolt_l, bolt_r = bolt("BoltL", -8.25), bolt("BoltR", -7.75)
room:bind { m_BoltLObj = bolt_l, m_BoltRObj = bolt_r }

-- The painter's corner: the easel, the cans and the candle that the rainbow frees.
local easel = room:add(node { name = "Easel", at = { -12.95, DECK, -16.65 }, color = "#a0703e",
    both(function(side) return shape.box { size = { 0.04, 1.4, 0.04 }, on = { side * 0.3, 0, 0 } } end),
    shape.box { size = { 0.7, 0.04, 0.08 }, on = { 0, 0.72, 0 } } })
local canvas = room:add(node { name = "Campus", at = { -12.95, 8.5, -16.62 }, rot = { -8, 180, 0 },
    shape.plane { size = { 0.6, 0.5 }, picture = art.canvas_clouds() } })
local function can(name, at, mark)
    return room:add(node { name = name, at = at, rot = { 0, 180, 0 }, scale = 2, the.can_model(mark) })
end
local cloud_can = can("PenkiCloud", { -12.4, DECK, -16.4 }, art.cloud_can())
local rainbow_can = can("PenkiRainbow", { -12.2, DECK, -16.2 }, the.rainbow_mark)
-- The rainbow can's lid, once off, stands on its edge by the can with the can's own rainbow on it.
local rainbow_lid = room:add(node { name = "PenkiRainbowFuta", at = { -12.06, DECK + 0.07, -16.16 }, rot = { 75, 0, 0 },
    shape.cylinder { radius = 0.072, height = 0.012, on = { 0, -0.006, 0 }, color = "#aab2ba", gloss = 0.5 },
    shape.decal { picture = the.rainbow_mark, size = 0.09, at = { 0, 0.0065, 0 }, rot = { 90, 0, 0 } } })
local rainbow_empty = can("PenkiRainbowKara", { -12.2, DECK, -16.2 }, the.rainbow_mark)
local balloon_can = can("PenkiKikyu", { -13.6, DECK, -16.3 }, the.balloon_mark)
the.candle1 = room:add(room:copy(item.candle1, { name = "GetItemCandle1", at = { -12.6, DECK, -16.0 }, scale = 1.5 }))
local sky_rainbow = room:add(node { name = "SoraNiji", at = { -34.67, 16.62, -22.73 },
    shape.torus { radius = 3, thickness = 0.2, rot = { 90, 0, 0 }, color = "#d8483e", glow = 0.5 },
    shape.torus { radius = 2.6, thickness = 0.2, rot = { 90, 0, 0 }, color = "#f2c230", glow = 0.5 },
    shape.torus { radius = 2.2, thickness = 0.2, rot = { 90, 0, 0 }, color = "#3f6fc4", glow = 0.5 } })
local balloon = room:add(node { name = "Kikyu", at = { -12.51, 7.43, -18.51752 },
    shape.sphere { radius = 0.8, at = { 0, 2.2, 0 }, color = "#e0564a" },
    shape.box { size = { 0.6, 0.45, 0.6 }, on = { 0, 0.15, 0 }, color = "#a0703e" },
    times(4, function(i) local a = math.rad(i * 90 + 45)
        return shape.cylinder { radius = 0.01, from = { 0.3 * math.cos(a), 0.6, 0.3 * math.sin(a) },
            to = { 0.5 * math.cos(a), 1.7, 0.5 * math.sin(a) }, color = "#3a2a20" } end) })
local gate = balloon:add(node { name = "BasketGate", at = { 0.3, 0.15, -0.3 },
    shape.box { size = { 0.6, 0.4, 0.02 }, on = { -0.3, 0, 0 }, color = "#c48f55" } })
local moon = room:add(node { name = "Moon", at = { 34.3, 59.3, -98.8 }, active = false,
    shape.sphere { radius = 1, color = "#fff6c8", glow = 1 } })
local mechanism = room.mechanisms:add(node { name = "ShikakeNezumiCampus" })
mechanism:add(C.R119ShikakeNezumiCampus { m_CampusObj = canvas, m_CloudTexture = art.canvas_clouds(),
    m_RainbowTexture = art.canvas_rainbow(), m_KikyuTexture = art.canvas_balloon(), m_PenkiRainbowObj = rainbow_can,
    m_PenkiRainbowFutaObj = rainbow_lid, m_PenkiRainbowKaraObj = rainbow_empty, m_GetItemCandle1Obj = the.candle1,
    m_PenkiKikyuObj = balloon_can, m_SoraNijiObj = sky_rainbow, m_KikyuObj = balloon, m_OkujoEaselObj = easel,
    m_PenkiCloudObj = cloud_can, m_MoonObj = moon, m_EffSmokeTemplate = effects.puff {} })
the.exit = room:exit(gate, { turn = { 0, -100, 0 }, time = 1.2 })

-- The painter mouse, at her easel.
the.pink = mouse { name = "CharaNezumiPink", tag = "CharaNezumi", height = 0.34, fur = "#f2b6c6", belly = "#fff4f6",
    at = { -13.286, 7.609, -15.556 }, rot = { 0, 153.1, 0 },
    states = function(m)
        return {
            mouse.clips.idle(m, { "idle" }),
            mouse.clips.idle(m, { "idleHake" }),
            mouse.clips.offer(m, { "uketoruHake" }),
            mouse.clips.offer(m, { "uketoruPenki" }),
            mouse.clips.wave(m, { "draw", loop = false, length = 2.4, next = "idleHake",
                anim.event(0.6, "AnimationEventPaint0"), anim.event(1.2, "AnimationEventPaint1"),
                anim.event(1.8, "AnimationEventPaint2"), anim.event(2.4, "AnimationEventPaint3") }),
            mouse.clips.wave(m, { "wave" }),
        }
    end }
room.root:add(the.pink)
local brush = the.pink.hand.right:add(node { name = "Hake", active = false,
    shape.cylinder { radius = 0.03, from = { 0, -0.3, 0 }, to = { 0, 0.3, 0 }, color = art.WOOD } })
local held_rainbow = the.pink.held:add(node { name = "HeldRainbow", active = false, scale = 3,
    the.can_model(the.rainbow_mark) })
local held_balloon = the.pink.held:add(node { name = "HeldKikyu", active = false, scale = 3,
    the.can_model(the.balloon_mark) })
the.pink:add(C.R119CharaNezumiPink { m_HakeObj = brush, m_PenkiRainbowObj = held_rainbow,
    m_PenkiKikyuObj = held_balloon, m_EffPaintTemplate = effects.sparkle {} })

-- The small chest by the cloud can, shut with five letters.
local chest = room:add(node { name = "CloudChest", at = { -14.2, DECK, -15.2 }, rot = { 0, -90, 0 },
    parts.open_box({ 0.5, 0.3, 0.36 }, "#8f5fb0", "#f4ead0") })
local chest_lid = chest:add(node { name = "CloudChestLid", at = { 0, 0.3, 0.18 },
    shape.box { size = { 0.52, 0.03, 0.38 }, on = { 0, 0, -0.19 }, color = "#7a4f9a" } })
the.chest_lid = room:door(chest_lid, { turn = { -100, 0, 0 }, open_once = event.cloud_word_solved })
the.candle2 = chest:add(room:copy(item.candle2, { name = "Candle2", at = { 0.08, 0.19, 0 }, rot = { 0, 0, 90 } }))
local cloud_lock = lock.letters { on = chest, width = 0.46, answer = art.cloud_word, sets = event.cloud_word_solved,
    next = 571, style = "lacquer", motif = false }

-- Its down arrow leads back through the skylight to the loft.
room:screen(600, { view = camera { at = { -9.5, 11, -0.5 }, look = { -9.7, 7.8, -12 }, fov = 70 }, back = 500,
    unlocked = true, on_arrive = send(cloud, "StartMoveProc"),
    spot.go(skylight_top, 500),
    spot.go({ cushion }, 610),
    spot.go({ the.blue, the.board_cover.node, terrace }, 630),
    spot.go(box, 640, { after = event.marble_flicked, once = { [event.rooftop_box_solved] = 642 } }),
    spot.stuck(box, { before = event.marble_flicked, shake = box_cover, padlock = true, turn = { 0, 0, -8 } }),
    spot.go({ rail_ladder, bolt_l }, 620, { once = { [event.both_bolts_removed] = 625 } }),
    spot.go({ the.pink, easel }, 540),
    spot.go(balloon, 561, { after = event.balloon_paint_given }),
    spot.go(chest, 570, { once = { [event.cloud_word_solved] = 571 } }),
    spot.go(cloud_can, 575, { pad = 16 }),
})
room:screen(610, { view = close(cushion, { pitch = 30, margin = 0.4, fov = 46 }), back = 600,
    on_leave = "OrosuCusion",
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeCusionScreen {},
            screen:area(cushion, { name = "Cushion", tap = "OnCusionButton", pad = 30 }) }
    end, leads = { { 612, when = no(happened(event.marble_taken)) } } } })
-- Back from the marble goes straight to the deck: the cushion's view has nothing more to give.
-- The ball is framed with the air about it, so that it shows whole and small where it lay.
room:screen(612, { view = close(region { on = the.marble, at = { 0, 0, 0 }, size = { 0.35, 0.1, 0.35 } },
    { pitch = 50, margin = 0.2, fov = 40 }), back = 600,
    pose = { [cushion] = { at = { -6.75, 8.438502, -11.20696 } } },
    on_arrive = "MochiageruCusion", on_leave = "OrosuCusion",
    spot.take(the.marble, item.marble, { sets = event.marble_taken }) })
room:screen(630, { view = camera { at = { -11.1, 9.3, -3.9 }, look = { -11.1, 8.2, -6.85 }, fov = 50 }, back = 600,
    spot.use({ the.blue, marble_ring }, item.marble, { sets = event.marble_flicked,
        send = send("CharaNezumiBlue", "OkuOhajiki"), cinema = true, leads = 532, layer = 1 }),
    -- The board's cover stays shut until the blue mouse knocks it open: a tap before that only rattles it.
    spot.go({ board, terrace }, 532, { after = event.marble_flicked }),
    spot.stuck({ board, terrace }, { before = event.marble_flicked, shake = cover }),
    -- Her marbles flicked, the blue mouse only turns about at a tap.
    spot.stuck(the.blue, { sound = "PlayOpenCorkSound", shake = true, turn = { 0, 20, 0 },
        after = event.marble_flicked, pose = { [the.blue] = { at = { -11.277, 7.906, -6.857 } } } }) })
room:screen(532, { view = close(board, { yaw = 180, pitch = 70, margin = 0.12, fov = 40, safe = PHOTO_AREA }),
    back = 600,
    pose = the.board_cover.opened, on_arrive = { the.board_cover.open, the.box_cover.open } })
room:screen(640, { view = close(lid, { yaw = 180, pitch = 68, margin = 0.25, fov = 46 }), back = 600,
    once = { [event.rooftop_box_solved] = 642 }, pose = the.box_cover.opened, on_arrive = the.box_cover.open,
    { build = function(_, screen)
        local buttons = node { name = "GrpButtonObj" }
        for i = 1, 25 do
            buttons:add(screen:area(singles[i], { name = "BoxButton" .. i, tap = "OnButton" .. i }))
        end
        buttons:add(ui.button { name = "OKButton", at = { 0, -250 }, size = { 180, 88 }, text = "OK",
            tap = "OnOKButton" })
        local paths = {}
        for i = 1, 25 do paths[i] = "r119_okujo_box_button" .. i end
        return node { name = "UnitShikake", tag = "UnitShikake",
            C.R119ShikakeOkujoBoxScreen { m_ButtonPass = paths }, buttons }
    end } })
room:screen(642, { view = close(box, { yaw = 180, pitch = 50, margin = 0.2, fov = 46 }), back = 600,
    pose = the.box_lid.opened, on_arrive = the.box_lid.open,
    spot.take(the.spanner, item.spanner, { sets = event.spanner_taken }) })
room:screen(620, { view = close({ rail_ladder, bolt_l, bolt_r }, { yaw = 180, pitch = 5, margin = 0.2, fov = 50 }),
    back = 600, once = { [event.both_bolts_removed] = 625 },
    (function()
        local list = {}
        for i, b in ipairs { { bolt_l, event.bolt_l_removed, "HazusuBoltL", "BoltL" },
            { bolt_r, event.bolt_r_removed, "HazusuBoltR", "BoltR" } } do
            list[i] = { build = function(_, screen)
                return node { name = "BoltUnit" .. i, tag = "UnitShikake",
                    C.R119ShikakeBoltScreen { m_EventNo = b[2], m_HazusuBoltMessage = b[3], m_BoltPath = b[4] },
                    screen:area(b[1], { name = "Bolt" .. i, tap = "OnBoltButton", pad = 30 }) }
            end }
        end
        return table.unpack(list)
    end)() })
room:screen(625, { view = 620, back = 600,
    spot.take(rail_ladder, item.ladder, { sets = event.ladder_taken }) })

-- The painter's corner, seen from the deck.
local PAINTER_VIEW = camera { at = { -12.9, 8.7, -13.2 }, look = { -13.0, 8.15, -16.2 }, fov = 50 }
local EASEL_VIEW = camera { at = { -12.85, 8.8, -13.7 }, look = { -13.0, 8.1, -16.3 }, fov = 54 }
-- Until her rainbow is painted, the painter dreams of the brush and the rainbow paint that she lacks.
local painter_wish = svg { size = { 200, 120 }, density = 2,
    svg.embed(room:picture(item.brush), 0, 10, 100, 100),
    svg.embed(room:picture(item.rainbow_paint), 100, 10, 100, 100) }
-- Once it is painted, she dreams of the balloon paint for her next picture, until she is given it.
local function painter_dreams(screen)
    local rect = screen:rect(the.pink)
    local area = node { name = "PainterWish", at = { rect.x, rect.y + rect.h * 0.3 },
        size = { rect.w * 0.3, rect.h * 0.3 } }
    local freed = node { name = "Painted", active = false }
    local wish = bubble(area, painter_wish)
    area:add(wish, freed, C.SolvedLook { m_EventNo = event.rainbow_painted, m_UnsolvedObj = { wish },
        m_SolvedObj = freed })
    local given = node { name = "BalloonGiven", active = false }
    local next_wish = node { name = "BalloonWish", bubble(area, room:picture(item.balloon_paint)) }
    freed:add(next_wish, given, C.SolvedLook { m_EventNo = event.balloon_paint_given, m_UnsolvedObj = { next_wish },
        m_SolvedObj = given })
    return area
end
room:screen(540, { view = PAINTER_VIEW, back = 600,
    on_arrive = send("CharaNezumi", "FurimukuNezumi"), painter_dreams,
    { build = function(_, screen)
        return node { name = "UnitShikake", tag = "UnitShikake", C.R119ShikakeNezumiPinkScreen {},
            screen:area(the.pink, { name = "PinkMouse", tap = "OnNezumiButton", pad = 20 }) }
    end },
    spot.go(the.candle1, 550, { after = event.rainbow_painted, before = event.candle1_taken }),
    spot.go(cloud_can, 575, { pad = 20 }),
    spot.noise(canvas, "rustle", { turn = { 0, 0, 4 } }) })
room:screen(556, { view = PAINTER_VIEW,
    cinema = true,
    on_arrive = send("CharaNezumi", "DrawCanvas"), leads = 550 })
room:screen(550, { view = EASEL_VIEW,
    back = 600,
    spot.take(the.candle1, item.candle1, { sets = event.candle1_taken, hide = false,
        send = send(mechanism, "UnDispGetItemCandle1") }) })
room:screen(557, { view = 556, cinema = true, on_arrive = send("CharaNezumi", "DrawCanvasKikyu"), leads = 560 })
room:screen(560, { view = 550, cinema = true, on_arrive = send(mechanism, "DispKikyu"), leads = 561 })
room:screen(561, { view = camera { at = { -12.5, 9.0, -12.4 }, look = { -12.5, 9.0, -18.5 }, fov = 62 }, back = 600,
    spot.go(balloon, 562, { name = "Balloon" }) })
room:screen(562, { view = 561, cinema = true, sees = event.balloon_boarded, on_arrive = the.exit.open })
room:screen(570, { view = cloud_lock.view, back = 600, once = { [event.cloud_word_solved] = 571 }, cloud_lock })
room:screen(571, { view = close(chest, { yaw = -90, pitch = 40, margin = 0.2, fov = 46 }), back = 600,
    pose = the.chest_lid.opened, on_arrive = the.chest_lid.open,
    spot.take(the.candle2, item.candle2, { sets = event.candle2_taken }) })
room:screen(575, { view = close(cloud_can, { pitch = 10, margin = 0.1, fov = 40, safe = PHOTO_AREA }),
    back = 600 })

-- The ending: the mice wave the balloon off toward the moon.
room:camera(camera { at = { -10.2, 8.4, -12.2 }, look = { -12.2, 15, -50 }, fov = 70 }, 2000)
room:ending { view = 2000 }
