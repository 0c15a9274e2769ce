-- The cottage's back room. North: the five little houses with the hatch below them, and the gate home. South: the
-- cupcake stand, the eight cards, and the figure cabinet with the picture snowman on it.
local _ENV = require "kit.room.words"
local art = the.art

local WOOD = "#b27a44"

-- The houses on their shelf, each with a door of its key's colour and windows that light.
local SHELF = vec(-38.4, 1.1, -4.2)
room:add(group { at = SHELF, color = WOOD, shape.box { size = { 3.4, 0.06, 0.5 }, on = { 0, -0.06, 0 } },
    shape.box { size = { 3.4, 1.04, 0.04 }, on = { 0, -1.1, -0.2 } } })
local windows, doors = {}, {}
for i = 1, 5 do
    local x = SHELF.x - (i - 3) * 0.4
    room:add(group { at = { x, SHELF.y, SHELF.z }, color = "#f6e6cc",
        shape.box { size = { 0.32, 0.34, 0.34 }, on = { 0, 0, 0 } },
        shape.extrude { outline = { { -0.2, 0 }, { 0.2, 0 }, { 0, 0.18 } }, depth = 0.38, at = { 0, 0.34, 0 },
            color = "#c8604d" } })
    doors[i] = room:add(node { name = "HouseDoor" .. i, at = { x, SHELF.y + 0.1, SHELF.z + 0.175 },
        shape.box { size = { 0.11, 0.2, 0.01 }, color = the.key_colours[i] },
        C.Rattle { m_SoundName = "PlayLockKeySound", m_Move = { 0.006, 0, 0 } } })
    windows[i] = room:add(node { name = "HouseWindow" .. i, at = { x - 0.09, SHELF.y + 0.2, SHELF.z + 0.176 },
        active = false, shape.box { size = { 0.08, 0.08, 0.005 }, color = "#ffe680", glow = 1 } })
end
-- Below the houses, a cupboard whose hatch falls open toward the room.
room:add(group { at = { SHELF.x, 0, SHELF.z }, color = WOOD, shape.box { size = { 3.4, 1.04, 0.46 }, on = { 0, 0,
    -0.02 } } })
local hatch = room:add(node { name = "Hatch", at = { SHELF.x, SHELF.y - 0.78, SHELF.z + 0.24 },
    shape.box { size = { 0.5, 0.4, 0.03 }, on = { 0, 0, 0 }, color = "#8a5a34" },
    shape.sphere { radius = 0.025, at = { 0, 0.34, 0.03 }, color = "#e2b340" } })
-- Behind the hatch, a dark nook with the snowflake coin standing in it, face out, large enough to read as a coin.
room:add(group { at = { SHELF.x, SHELF.y - 0.78, SHELF.z + 0.2125 }, shape.box { size = { 0.44, 0.34, 0.005 },
    on = { 0, 0.03, 0 }, color = "#3a2616" } })
local coin = room:add(room:copy(item.coin, { name = "Coin", at = { SHELF.x, SHELF.y - 0.57, SHELF.z + 0.222 },
    rot = { 0, 180, 0 }, scale = 2.6 }))
local houses = room.mechanisms:add(node { name = "ShikakeOkimonoHouse",
    C.R116ShikakeOkimonoHouse { m_AkariObj = windows, m_HatchObj = hatch } })
local houses_view = camera { at = { SHELF.x, 1.75, -0.8 }, look = { SHELF.x, 1.0, -4.2 }, fov = 58 }
room:screen(850, { view = houses_view, back = 810, once = { [event.houses_lit] = 861 },
    function(screen)
        local units = {}
        for i = 1, 5 do
            units[i] = node { name = "UnitShikake" .. i, tag = "UnitShikake",
                C.R116ShikakeOkimonoHouseScreen { m_HouseNo = i - 1 },
                screen:area(doors[i], { name = "HouseDoor" .. i, tap = "OnDoorButton", pad = 20 }) }
        end
        return units
    end,
    -- Shut until every house is lit: it tugs against its catch.
    spot.stuck(hatch, { shake = true, turn = { -5, 0, 0 } }),
    leads = { { 860, when = happened(event.houses_lit) } } })
room:screen(860, { view = camera { at = { SHELF.x, 1.2, -2.2 }, look = { SHELF.x, 0.55, -4.0 }, fov = 50 },
    cinema = true, on_arrive = send(houses, "OpenHatch"), leads = 861 })
room:screen(861, { view = houses_view, pose = { [hatch] = { rot = { 90, 0, 0 } } }, back = 810,
    spot.take(coin, item.coin, { sets = event.coin_taken, pad = 30 }) })

-- The gate home: a tall frame of glass, lit once the cards are solved.
local GATE = vec(-41.915, 0, -4.3)
room:add(group { at = GATE, color = "#6e5a9a",
    shape.box { size = { 0.16, 3.6, 0.2 }, on = { -0.9, 0, 0 } }, shape.box { size = { 0.16, 3.6, 0.2 },
        on = { 0.9, 0, 0 } },
    shape.box { size = { 2.0, 0.2, 0.22 }, on = { 0, 3.6, 0 } } })
local glass = room:add(node { name = "GateGlass", at = GATE, shape.box { size = { 1.64, 3.56, 0.04 },
    on = { 0, 0.02, 0 }, color = "#2c4b76" } })
local lamp = room:add(node { name = "GateLamp", at = { -41.915, 3.218, -4.05 }, active = false,
    shape.sphere { radius = 0.12, color = "#fff0a0", glow = 1 }, C.PointLight { color = "#fff0c0", strength = 1.2,
        range = 3 } })
the.gate_glass = glass
local gate = room.mechanisms:add(node { name = "ShikakeGate", C.R116ShikakeGate { m_GlassObj = glass,
    m_LampGateObj = lamp, m_EffGatePrefab = node { name = "GateEffect",
        effects.sparkle { loop = true, scale = 4, color = "#ffffff" } } } })
-- The four digits, on a plate beside the gate.
-- It faces the room, so that its wheels can be read from the back room's view of the gate.
local plate = room:add(group { name = "GatePlate", at = { -40.6, 1.2, -4.45 }, rot = { 0, 180, 0 }, color = "#d8d0e8",
    shape.box { size = { 0.5, 0.4, 0.06 }, on = { 0, -0.2, 0 } } })
local card_lock = lock.digits { on = plate, width = 0.44, style = "steel", motif = false, answer = art.card_answer,
    labels = art.coin_suits, needs = event.card_flipped, sets = event.card_lock_open,
    next = 876 }
room:screen(875, { view = card_lock.view, back = 800, once = { [event.card_lock_open] = 880 }, card_lock })
room:opening(876, send(gate, "DispGate"), 880)
-- The gate with the plate beside it, both whole.
local gate_view = camera { at = { -41.6, 1.8, 0.0 }, look = { -41.6, 1.7, -4.3 }, fov = 60 }
room:screen(880, { view = gate_view, back = 800,
    spot.go(plate, 875, { before = event.card_lock_open }),
    spot.go(glass, 881, { after = event.card_lock_open, before = event.back_in_room }),
    -- Shut until the plate's code is found: the glass rattles in its frame and the padlock shows.
    spot.stuck(glass, { before = event.card_lock_open, shake = true, move = { 0.015, 0, 0 }, padlock = true }) })
room:screen(881, { view = camera { at = { -41.9, 1.8, -2.5 }, look = { -41.9, 1.8, -4.3 }, fov = 60 }, cinema = true,
    on_arrive = "MoveGate", leads = 100 })

-- The cupcake stand, whose six little cakes go back where the card shows, and whose roof then opens.
local STAND = vec(-38.67, 0, 0.89)
room:add(group { at = STAND, color = WOOD, shape.box { size = { 1.6, 0.95, 0.9 }, on = { 0, 0, 0 } } })
room:add(group { at = STAND + vec(0, 0.95, 0), shape.cylinder { radius = 0.62, height = 0.08, on = { 0, 0, 0 },
    color = "#fbf1dc" }, shape.cylinder { radius = 0.03, height = 0.7, on = { 0, 0, 0 }, color = "#e2b340" } })
local roof = room:add(node { name = "r116_cupcake_yane", at = STAND + vec(-0.6, 1.65, 0),
    shape.cone { radius = 0.66, height = 0.35, on = { 0.6, 0, 0 }, color = "#f4a6c0" } })
local key2 = room:add(room:copy(item.house_key2, { name = "HouseKey2", at = STAND + vec(0, 1.7, 0), rot = { -90, 0,
    0 } }))
local cupcake_mech = room.mechanisms:add(node { name = "ShikakeCupCake", C.R116ShikakeCupCake { m_YaneObj = roof } })
local places = { { -38.16529, 0.8885073 }, { -38.92286, 1.32969 }, { -38.41773, 1.326505 }, { -38.41802, 0.4489344 },
    { -38.92385, 0.4502869 }, { -39.17791, 0.888819 } }
local cakes, cake_root = {}, cupcake_mech
-- At the start cake n stands at place n; the answer says which cake belongs at each place. Each is named after the
-- place where it belongs.
local belongs = {}
for place, cake in ipairs(art.cupcake_answer) do belongs[cake] = place end
for n = 1, 6 do
    cakes[n] = cake_root:add(node { name = "r116_cupcake" .. belongs[n], at = { places[n][1], 1.035595, places[n][2] },
        shape.cylinder { radius = 0.07, top = 0.08, height = 0.08, on = { 0, 0, 0 }, color = "#c8803a" },
        shape.sphere { radius = 0.075, at = { 0, 0.1, 0 }, color = art.cupcake_tints[n] } })
end
local cake_card_picture = (function()
    local parts = {}
    for place, cake in ipairs(art.cupcake_answer) do
        local x, z = places[place][1], places[place][2]
        parts[#parts + 1] = svg.circle { cx = 150 + (x + 38.67) * 170, cy = 120 + (z - 0.89) * -170, r = 28,
            fill = art.cupcake_tints[cake], stroke = "#8a5a34", stroke_width = 5 }
    end
    return art.paper(300, 240, parts)
end)()
local cake_card = room:add(node { name = "CupcakeCard", at = STAND + vec(0, 1.2, -0.58), rot = { 12, 0, 0 },
    shape.box { size = { 0.3, 0.24, 0.01 }, color = "#fbf4e6" },
    shape.decal { picture = cake_card_picture, size = { 0.3, 0.24 }, at = { 0, 0, -0.006 } } })
the.cupcakes_by_place = {}
for place, cake in ipairs(art.cupcake_answer) do the.cupcakes_by_place[place] = cakes[cake] end
local cupcake_lock = lock.swap { parts = cakes, answer = art.cupcake_answer, sets = event.cupcakes_solved,
    next = 803 }
local cupcake_view = camera { at = STAND + vec(0, 1.62, -1.9), look = STAND + vec(0, 1.05, 0), fov = 60 }
room:screen(802, { view = cupcake_view, back = 840, once = { [event.cupcakes_solved] = 804 }, cupcake_lock })
room:screen(803, { view = cupcake_view, cinema = true, on_arrive = send(cupcake_mech, "OpenYane"),
    leads = 804 })
room:screen(804, { view = camera { at = STAND + vec(0, 1.9, -1.2), look = STAND + vec(0, 1.5, 0), fov = 50 },
    pose = { [roof] = { rot = { 0, 0, 110 } } }, back = 840,
    spot.take(key2, item.house_key2, { sets = event.house_key2_taken, pad = 30 }) })

-- The eight cards on their table, face down; each turns over at a tap.
local TABLE = vec(-40.9, 0, 1.0)
room:add(group { at = TABLE, furniture.table { size = { 1.3, 0.75, 0.7 } } })
local cards = {}
for i, card in ipairs(art.cards) do
    local suit_red = card[2] == "♥" or card[2] == "♦"
    local face = svg { size = { 70, 100 }, svg.rect { width = 70, height = 100, rx = 6, fill = "#ffffff",
        stroke = "#888", stroke_width = 2 },
        art.text(35, card[2] and 46 or 66, card[2] and 36 or 46, card[1], card[2] and (suit_red and "#c8243a" or "#222")
            or "#3b6fc4"),
        card[2] and art.text(35, 86, 30, card[2], suit_red and "#c8243a" or "#222") or "" }
    local back = svg { size = { 70, 100 }, svg.rect { width = 70, height = 100, rx = 6, fill = "#3b6fc4" },
        svg.rect { x = 8, y = 8, width = 54, height = 84, rx = 4, fill = "none", stroke = "#ffffff",
            stroke_width = 3 } }
    -- The cards' frame is tipped onto its back, so that a half turn about a card's own y axis turns it over.
    local at = TABLE + vec(-0.33 + ((i - 1) % 4) * 0.22, 0.76, -0.13 + ((i - 1) // 4) * 0.26)
    cards[i] = node { name = "r116_trump" .. i, at = { at.x, at.z, -at.y },
        shape.box { size = { 0.14, 0.2, 0.004 }, color = "#ffffff" },
        shape.decal { picture = back, size = { 0.14, 0.2 }, at = { 0, 0, -0.003 } },
        shape.decal { picture = face, size = { 0.14, 0.2 }, at = { 0, 0, 0.003 }, rot = { 0, 180, 0 } } }
end
local trump_root = room.mechanisms:add(node { name = "ShikakeTrump", rot = { 90, 0, 0 }, table.unpack(cards) })
trump_root:add(C.R116ShikakeTrump { m_TrumpObj = cards })
the.cards = cards
room:screen(870, { view = camera { at = TABLE + vec(0, 2.1, -0.6), look = TABLE + vec(0, 0.76, 0), fov = 56 },
    back = 840, function(screen)
        local unit = node { name = "UnitShikake", tag = "UnitShikake", C.R116ShikakeTrumpScreen {} }
        for i = 1, 8 do unit:add(screen:area(cards[i], { name = "Card" .. i, tap = "OnTrumpButton" .. i })) end
        return unit
    end })

-- The figure cabinet and its picture snowman.
local CAB = vec(-37.0, 0, 1.7)
local cabinet = room:add(group { name = "FigureCabinet", at = CAB, parts.carcass(0.8, 0.9, 0.5, 0, "#7d9cc0", 1) })
local cab_lid = cabinet:add(node { name = "FigureCabinetDoor", at = { -0.38, 0.02, -0.26 },
    shape.box { size = { 0.76, 0.86, 0.03 }, on = { 0.38, 0, 0 }, color = "#6a8ab0" } })
the.figure_cabinet = cabinet
the.cab_door = room:door(cab_lid, { turn = { 0, -100, 0 }, open_once = event.figure_lock_open })
-- The key lies on a white cloth on the cabinet's floor, and the lock is on the door, so that it swings away with it.
cabinet:add(group { shape.box { size = { 0.3, 0.006, 0.22 }, on = { 0, 0.03, -0.08 }, color = "#fbf1dc" } })
local key5 = cabinet:add(room:copy(item.house_key5, { name = "HouseKey5", at = { 0, 0.045, -0.08 }, rot = { -90, 0,
    0 } }))
local picture_snowman = room:add(node { name = "r116_okimono_yukidaruma_button", at = CAB + vec(0, 0.9, 0),
    color = "#ffffff", shape.sphere { radius = 0.1, at = { 0, 0.1, 0 } }, shape.sphere { radius = 0.07,
        at = { 0, 0.25, 0 } }, shape.cone { radius = 0.012, height = 0.05, at = { 0, 0.25, -0.07 },
        rot = { -90, 0, 0 }, color = "#f08a30" },
    shape.box { size = { 0.16, 0.12, 0.01 }, at = { 0, 0.1, -0.1 }, color = "#3b6fc4" } })
local digit_sprites, crystal_sprites = {}, {}
for i, pair in ipairs(art.snowman_pictures) do
    digit_sprites[i] = svg { size = { 100, 100 }, svg.rect { width = 100, height = 100, rx = 12, fill = "#fbf4e6" },
        art.text(50, 78, 72, pair[1]) }
    crystal_sprites[i] = lock.symbol.picture { pair[2], color = "#5aa0e0" }
end
local digit_image = ui.image { name = "SujiImage", picture = digit_sprites[1], at = { -110, 250 }, size = { 200, 200 } }
local crystal_image = ui.image { name = "KesshoImage", picture = crystal_sprites[1], at = { 110, 250 },
    size = { 200, 200 } }
local snowman_view = camera { at = CAB + vec(0, 1.5, -1.0), look = CAB + vec(0, 1.0, 0), fov = 48 }
room:screen(821, { view = snowman_view, back = 840, sees = event.snowman_pictures_seen,
    function(screen)
        return node { name = "UnitShikake", tag = "UnitShikake", digit_image, crystal_image,
            C.R116ShikakeOkimonoYukidarumaScreen { m_SujiSprite = digit_sprites, m_KesshoSprite = crystal_sprites,
                m_SujiImage = digit_image, m_KesshoImage = crystal_image },
            screen:area(picture_snowman, { name = "PictureSnowman", tap = "OnYukidarumaButton", pad = 20 }) }
    end })
local figure_lock = lock.shapes { on = cab_lid, at = { 0.38, 0.43, -0.02 }, width = 0.66, style = "night",
    motif = false, answer = art.figure_answer, symbols = art.crystal_symbols, labels = { "1", "2", "3", "4", "5" },
    needs = event.snowman_pictures_seen, sets = event.figure_lock_open, next = 822 }
room:screen(820, { view = figure_lock.view, back = 840, once = { [event.figure_lock_open] = 822 }, figure_lock })
room:screen(822, { view = facing(cabinet, { pitch = 20, margin = 0.2 }), pose = the.cab_door.opened, back = 840,
    on_arrive = the.cab_door.open, spot.take(key5, item.house_key5, { sets = event.house_key5_taken, pad = 30 }) })

-- The back room's two views; its west door leads back into the kitchen.
room:screen(800, { view = camera { at = { -39.6, 1.8, 0.4 }, look = { -41.5, 1.6, -4.3 }, fov = 66 }, left = 840,
    right = 810, back = 630,
    spot.go(plate, 875, { once = { [event.card_lock_open] = 880 } }),
    spot.go(glass, 880) })
room:screen(810, { view = camera { at = { -38.4, 1.8, -0.6 }, look = { -38.4, 1.2, -4.5 }, fov = 60 }, left = 800,
    right = 840, back = 630,
    spot.go(doors, 850, { once = { [event.houses_lit] = 861 } }),
    spot.go(hatch, 850, { once = { [event.houses_lit] = 861 } }) })
room:screen(840, { view = camera { at = { -39.6, 2.0, -4.2 }, look = { -39.2, 0.9, 2.8 }, fov = 72 }, left = 810,
    right = 800, back = 630,
    spot.go(cakes, 802, { once = { [event.cupcakes_solved] = 804 } }),
    spot.go(cake_card, 802),
    spot.go(cards, 870),
    spot.go(picture_snowman, 821),
    spot.go(cabinet, 820, { once = { [event.figure_lock_open] = 822 } }) })
