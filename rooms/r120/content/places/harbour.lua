-- Outside: the terrace with the menu board, the bench and its playing card, the table with the coffee cup, the crates
-- and the ship stand in its glass case; then the drawbridge over the channel, the pier with its gate, and the ship.
local _ENV = require "kit.room.words"
local codes = the.codes
local UNIT = 0.5

-- The menu board: four dishes drawn on it, each over a shape wheel. The plates can be read from the terrace and the
-- loft as well as close up, so the wheels take the right shapes whatever view they were read from.
the.menu = room:add(group { name = "MenuBoard", at = { 9.2, 0, -6.3 }, rot = { 0, 160, 0 },
    shape.box { size = { 0.7, 1.0, 0.04 }, on = { 0, 0.5, 0 }, color = "#2f3b36", bevel = 0.01 },
    both(function(side) return shape.box { size = { 0.05, 1.5, 0.05 }, on = { side * 0.36, 0, 0.02 },
        color = "#9a6a40" } end),
    times(4, function(i) return group { at = { -0.24 + (i - 1) * 0.16, 1.12, -0.03 },
        the.dish(codes.dishes[i], nil, { 0, -0.03, 0 }) } end) })
-- The wheels draw their shapes in one dark ink, as plates are shapes and not colours.
local inked = {}
for i, form in ipairs(codes.menu_symbols) do
    inked[i] = { form, color = "#3a2a20" }
end
the.menu_lock = lock.shapes { on = the.menu, at = { 0, 0.8, -0.021 }, width = 0.6, symbols = inked,
    answer = codes.menu, style = "wood", sets = event.menu_solved, next = 361 }
-- The menu board's box below: the first figurine is in it.
local menu_box = room:add(group { name = "MenuBox", at = { 9.2, 0.2, -6.3 }, rot = { 0, 160, 0 },
    both(function(side) return shape.box { size = { 0.04, 0.2, 0.3 }, on = { side * 0.3, 0, 0 }, color = "#5e3c24" }
    end) })
local menu_drawer = menu_box:add(node { name = "MenuDrawer", at = { 0, 0.02, 0 },
    parts.open_box({ 0.56, 0.14, 0.28 }, "#9a6a40", "#5e3c24") })
the.menu_flap = room:drawer(menu_drawer, { move = { 0, 0, -0.26 }, open_once = event.menu_solved })
the.figurine0 = menu_drawer:add(room:copy(item.figurine0, { name = "GetItemToriOkimono1", at = { 0, 0.08, 0 } }))

-- The terrace table: cake and tea on their plates, and the coffee cup with a sticker under it.
the.table = room:add(group { name = "TerraceTable", at = { 10.4, 0, -1.6 },
    furniture.round_table { radius = 0.4, height = 0.7, pedestal = true },
    group { at = { 0, 0.7, 0 }, the.dish("cake", codes.menu[1], { -0.2, 0, 0.1 }),
        the.dish("tea", codes.menu[2], { 0.2, 0, 0.12 }, { size = 0.24 }) } })
local CUP = vec(4.79257, 1.353283, -4.479959)
local coffee = the.rig("ShikakeHintCoffee", CUP, { 10.4, 0.7, -1.8 }, UNIT)
the.coffee_cup = coffee:add(node { name = "r120_pole_table_coffee", at = CUP,
    group { scale = 1 / UNIT, props.cup { color = "#f6ecd8", drink = "#5a3320", saucer = false } } })
-- The cup stands on no plate, so that the tea's is the only plate of a cup on the menu. Its sticker lies square with
-- a corner under the cup's foot, a paper rather than a plate, and the lifted cup stands aside.
coffee:add(group { at = CUP, scale = 1 / UNIT,
    group { at = { 0.05, 0.002, -0.055 },
        shape.decal { size = 0.14, rot = { 90, 0, 0 }, picture = codes.safe_sticker(2) } } })
coffee:add(C.R120ShikakeHintCoffee { m_CoffeeCupObj = the.coffee_cup })
the.coffee = coffee

-- The bench by the rail with a playing card on it; the card's back has a sticker. The memo's second half lies under
-- the bench.
local CARD = vec(10.41812, 0.5459754, -3.504)
-- It stands back from the terrace's near edge, clear of the arrows and the item bar.
the.BENCH = vec(11.5, 0, -1.3)
local trump = the.rig("ShikakeBenchTrump", CARD, the.BENCH + vec(0, 0.43, 0), 0.25)
the.bench = room:add(group { name = "Bench", at = the.BENCH,
    shape.box { size = { 1.4, 0.05, 0.42 }, on = { 0, 0.38, 0 }, color = "#9a6a40", bevel = 0.01 },
    both(function(side) return shape.box { size = { 0.06, 0.38, 0.36 }, on = { side * 0.6, 0, 0 },
        color = "#5e3c24" } end) })
the.card = trump:add(node { name = "r120_trump_card2", at = CARD, rot = { 0, 14.1, 0 },
    group { scale = 4, shape.box { size = { 0.063, 0.002, 0.088 }, color = "#fff8ec" },
        shape.decal { size = { 0.06, 0.085 }, at = { 0, 0.0012, 0 }, rot = { 90, 0, 0 }, picture = svg {
            size = { 60, 85 }, svg.rect { width = 60, height = 85, rx = 5, fill = "#fff8ec" },
            codes.symbol("heart", 30, 42, 30, "#d7263d") } },
        shape.decal { size = { 0.06, 0.085 }, at = { 0, -0.0012, 0 }, rot = { -90, 0, 0 },
            picture = codes.safe_sticker(4) } } })
trump:add(C.R120ShikakeBenchTrump { m_TrumpObj = the.card })
the.memo_half2 = room:add(room:copy(item.memo_half2, { name = "GetItemMemo2", at = the.BENCH + vec(-0.3, 0.01, 0.1),
    rot = { 90, 0, 20 }, scale = 1.6 }))

-- The life ring on the rail carries the first sticker, the stand's plinth the third.
the.life_ring = room:add(node { name = "LifeRing", at = { 12.72, 1.0, -6.3 }, rot = { 0, 160, 0 },
    shape.torus { radius = 0.25, thickness = 0.07, rot = { 90, 0, 0 }, color = "#f4efe4" },
    times(4, function(i) return shape.box { size = { 0.1, 0.15, 0.16 }, at = { 0.25 * math.cos(i * math.pi / 2),
        0.25 * math.sin(i * math.pi / 2), 0 }, color = "#d7263d" } end),
    -- The sticker is a card tied across the ring's hole, large enough to be seen from the terrace.
    shape.box { size = { 0.3, 0.3, 0.01 }, at = { 0, 0, 0 }, color = "#f6ecd8" },
    shape.decal { size = 0.28, at = { 0, 0, -0.006 }, picture = codes.safe_sticker(1) } })

-- The crates by the pier, each stamped with a picture and a letter: the poster's clue.
the.crates = {}
for i, name in ipairs(codes.poster_pictures) do
    the.crates[i] = room:add(group { name = "Crate" .. i, at = { 15.8 + (i - 1) * 0.62, 0, -5.1 + (i % 2) * 0.15 },
        rot = { 0, 180, 0 },
        shape.box { size = { 0.55, 0.45, 0.45 }, on = { 0, 0, 0 }, color = "#c9945a", bevel = 0.02 },
        shape.decal { size = { 0.3, 0.39 }, at = { 0, 0.23, -0.226 }, picture = codes.picture(name,
            codes.poster:sub(i, i)) } })
end

-- The ship stand in its glass case, which the key opens. A plate on top flips to raise the ticket.
local stand = room:add(node { name = "ShipStand", at = { 10.2, 0, -4.1 }, rot = { 0, 180, 0 },
    shape.box { size = { 0.6, 0.8, 0.5 }, on = { 0, 0, 0 }, color = "#3f5f9a", bevel = 0.02 },
    shape.decal { size = 0.3, at = { 0, 0.42, -0.252 }, picture = codes.safe_sticker(3) },
    -- The keyhole that the heart key fits: a brass rose with the hole in black, and the key's heart above it.
    group { at = { 0.2, 0.62, -0.25 },
        shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, 0, -0.014 }, color = "#d4a53a", gloss = 0.5 },
        group { at = { 0, 0.008, -0.016 }, color = codes.INK, gloss = 0,
            shape.extrude { outline = outline.circle(0.016), depth = 0.003 },
            shape.extrude { outline = { { 0, 0.008 }, { 0.013, -0.036 }, { -0.013, -0.036 } }, depth = 0.003 } },
        group { at = { 0, 0.1, -0.004 }, lock.symbol.shape("heart", { size = 0.06, color = "#c0392b" }) } } })
stand:add(C.R120SetShipButton {})
local case_lid = node { name = "CaseLid", at = { 0, 0.8, 0.25 },
    shape.box { size = { 0.58, 0.5, 0.48 }, on = { 0, 0, -0.24 }, color = "#d8eef0", alpha = 0.3, shadow = false } }
stand:add(case_lid)
the.case_lid = room:door(case_lid, { turn = { -110, 0, 0 }, open_once = event.key_used })
the.stand, the.keyhole = stand, region { on = stand, at = { 0.2, 0.66, -0.27 }, size = { 0.14, 0.22, 0.02 } }
local oki = room.mechanisms:add(node { name = "ShikakeShipOkiDai" })
-- The plate is the model ship's berth: the ship's outline is drawn on it, hull, cabin, funnel and paddle wheel.
local function berth()
    local function dashed(o)
        o.stroke, o.stroke_width, o.fill, o.stroke_linejoin, o.stroke_dasharray = codes.INK, 7, "none", "round", "14 8"
        return o
    end
    return svg { size = { 300, 200 }, svg.rect { width = 300, height = 200, rx = 14, fill = "#e2b340" },
        svg.path(dashed { d = "M30 120H270L240 170H60Z" }), svg.path(dashed { d = "M95 120V75H195V120" }),
        svg.path(dashed { d = "M165 75V35H190V75" }), svg.circle(dashed { cx = 230, cy = 120, r = 32 }),
        svg.path(dashed { d = "M44 120V80H30M44 120L40 168H26V140" }) }
end
the.plate = oki:add(node { name = "Plate", at = { 10.2, 0.8, -4.1 },
    shape.box { size = { 0.3, 0.02, 0.2 }, on = { 0, 0, 0 }, color = "#e2b340" },
    shape.decal { picture = berth(), size = { 0.28, 0.187 }, at = { 0, 0.02, 0 }, rot = { 90, 0, 0 } },
    -- and on a board at its back, turned to the terrace, so that it is read from wherever the stand is seen.
    shape.box { size = { 0.3, 0.2, 0.012 }, on = { 0, 0.01, -0.094 }, color = "#e2b340" },
    shape.decal { picture = berth(), size = { 0.28, 0.187 }, at = { 0, 0.11, -0.087 }, rot = { 0, 180, 0 } } })
the.set_ship = oki:add(node { name = "SetItemShip", at = { 10.2, 0.84, -4.1 }, active = false,
    room:copy(item.ship_model, { name = "ShipOnStand", scale = 1.5 }),
    effects.sparkle { at = { 0, 0.15, 0 }, scale = 1, loop = true } })
-- The ticket rises clear of the berth's card, a little aside and tilted, and glints until it is taken.
the.ticket = oki:add(room:copy(item.ticket, { name = "Ticket", at = { 10.06, 0.97, -3.76 }, rot = { 70, 0, 15 },
    scale = 2.0, active = false }))
the.ticket:add(effects.sparkle { at = { 0, 0.02, 0 }, scale = 0.5, loop = true })

-- The real ship: a paddle steamer with the pink mouse aboard, which sails in along the pier.
the.ship = oki:add(node { name = "Ship", at = { 20.4, -0.45, -7.6 }, active = false,
    shape.lathe { profile = { { 0.4, 0 }, { 1.0, 0.3 }, { 1.1, 0.8 } }, scale = { 1, 1, 3 }, color = "#c0392b",
        smooth = true },
    shape.box { size = { 2.1, 0.1, 5.6 }, at = { 0, 0.82, 0 }, color = "#e8c898" },
    shape.box { size = { 1.4, 0.8, 2.0 }, on = { 0, 0.87, 0.4 }, color = "#f6ecd8", bevel = 0.05 },
    shape.cylinder { radius = 0.2, height = 1.2, on = { 0, 1.67, 0.6 }, color = "#2c2c2c" } })
the.paddle_wheel = the.ship:add(node { name = "Padoru", at = { 0, 0.7, -2.1 },
    shape.torus { radius = 0.7, thickness = 0.08, rot = { 0, 0, 90 }, color = "#3f5f9a" },
    times(8, function(i) return shape.box { size = { 1.6, 0.08, 0.25 }, rot = { i * 22.5, 0, 0 },
        color = "#3f5f9a" } end) })
the.ship:add(C.R120Ship { m_PadoruObj = the.paddle_wheel })
oki:add(C.R120ShikakeShipOkiDai { m_SetItemShipObj = the.set_ship, m_ShipObj = the.ship, m_PlateObj = the.plate,
    m_TicketObj = the.ticket })

-- The drawbridge over the channel, turned up until the winch in the loft lowers it.
-- It is hinged at the pier, and lies toward the terrace.
local bridge_frame = room:add(node { name = "BridgeFrame", at = { 15.3, 0, -4.2 }, rot = { 0, -45, 0 } })
the.bridge = bridge_frame:add(node { name = "HaneBashi", rot = { 0, 45, -80 },
    shape.box { size = { 2.3, 0.08, 1.2 }, on = { -1.15, -0.08, 0 }, color = "#9a6a40" },
    times(7, function(i) return shape.box { size = { 0.03, 0.01, 1.2 }, on = { -i * 0.3, 0, 0 }, color = "#6a4428" }
    end) })
room:bind { m_HaneBashiObj = the.bridge, m_WinchObj = the.winch }

-- The gate across the pier: two wings, which the ticket opens.
local gate = room.mechanisms:add(node { name = "ShikakeGate" })
local function wing(name, z, side)
    return gate:add(node { name = name, at = { 18.3, 0, z },
        shape.box { size = { 0.05, 1.1, 1.3 }, on = { 0, 0, side * 0.65 }, color = "#f4efe4" },
        times(5, function(i) return shape.box { size = { 0.06, 1.0, 0.03 }, on = { 0, 0, side * i * 0.22 },
            color = "#5f8fa8" } end) })
end
local gate_l, gate_r = wing("GateL", -2.9, -1), wing("GateR", -5.5, 1)
gate:add(C.R120ShikakeGate { m_GateLObj = gate_l, m_GateRObj = gate_r })
the.gate, the.gate_wings = gate, { gate_l, gate_r }
the.gate_slot = room:add(group { name = "TicketSlot", at = { 18.25, 0, -2.7 },
    shape.box { size = { 0.2, 1.2, 0.2 }, on = { 0, 0, 0 }, color = "#5d6b7d" },
    -- The slot that takes the ticket, in a brass plate the ticket's yellow.
    shape.box { size = { 0.02, 0.16, 0.18 }, at = { -0.105, 1.0, 0 }, color = "#e2b340", gloss = 0.5 },
    shape.box { size = { 0.02, 0.03, 0.13 }, at = { -0.115, 1.0, 0 }, color = codes.INK } })

-- The mice: the blue one keeps the cafe behind its counter, the pink one comes in on the ship.
local clips = mouse.clips
-- The blue mouse keeps the cafe, up on its counter.
the.blue_mouse = room:add(mouse { name = "CharaNezumiBlue", tag = "CharaNezumiBlue", at = { 1.25, 1.1, -3.8 },
    height = 0.4, fur = "#8fb4e8", facing = 180,
    states = function(m) return { clips.idle(m, { "idle" }), clips.nod(m, { "sit", loop = true }) } end })
the.blue_mouse.hat:add(mouse.clothes.chef_hat())
the.blue_mouse:add(C.R120CharaNezumiBlue {})
the.pink_mouse = the.ship:add(mouse { name = "CharaNezumi", tag = "CharaNezumi", at = { 0, 0.87, 2.0 },
    height = 0.5, facing = 180, fur = "#f4aab4",
    states = function(m) return { clips.hold(m, { "soda" }), clips.wave(m, { "furimuku", next = "furimukuStatus" }),
        clips.glad(m, { "furimukuStatus", loop = true }), clips.nod(m, { "sit", loop = true }),
        anim.trigger { "furimuku" } } end })
the.pink_mouse:add(C.R120CharaNezumiPink {})
-- Over the pink mouse, a bubble calls the player aboard: the steamer, and an arrow down onto its deck.
the.aboard_bubble = the.ship:add(node { name = "AboardBubble", at = { -0.3, 1.75, 2.1 }, rot = { 0, 180, 0 },
    shape.decal { size = { 0.6, 0.5 }, picture = svg { size = { 120, 100 },
        svg.path { d = "M14 4H106Q116 4 116 14V66Q116 76 106 76H44L26 96L30 76H14Q4 76 4 66V14Q4 4 14 4Z",
            fill = "#ffffff", stroke = "#e0566a", stroke_width = 4 },
        svg.path { d = "M18 46H74L66 60H26Z", fill = "#c0392b" }, svg.rect { x = 34, y = 34, width = 26, height = 12,
            fill = "#f6ecd8" }, svg.rect { x = 50, y = 18, width = 7, height = 16, fill = "#2c2c2c" },
        svg.path { d = "M94 14V44H84L98 62L112 44H102V14Z", fill = "#e0566a" } } } })

-- The second figurine sits on the lamp post's cap, 4 m up: a big bird, so that it is seen from the terrace.
the.figurine2 = room:add(the.figurine(3, { name = "GetItemToriOkimono3", at = { 12.47, 4.02, -4.21 }, scale = 2.6 }))
room:lying(item.figurine2, the.figurine2, event.figurine2_fetched)
