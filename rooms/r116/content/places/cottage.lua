-- The cottage in the globe. North: the kitchen counter with the cup, the pot and the bowl, the drawer of colours
-- and the garland over it, and the pink mouse on its stool. East: the mouse figures on their shelf, the picture by
-- them and the three-digit box. South: the planters on the sill and their chest. West: the fridge, and the way into
-- the back room.
local _ENV = require "kit.room.words"
local art = the.art
local symbol = lock.symbol

local WOOD, CREAM = "#c98e5a", "#fbf1dc"
local TOP = 0.95

-- The counter, its front at z -2.25.
room:add(group { color = "#e8d2b0",
    shape.box { size = { 4.4, TOP - 0.04, 0.85 }, on = { -23.7, 0, -2.7 } },
    shape.box { size = { 4.5, 0.04, 0.95 }, on = { -23.7, TOP - 0.04, -2.72 }, color = "#f6f0e6" } })
-- Drawer 4, whose front is the colour lock.
local drawer = room:add(parts.drawer { name = "ColourDrawer", size = { 0.7, 0.24, 0.6 }, color = "#d9805f",
    lining = "#f6e6cc" }:set { at = { -24.6, 0.45, -2.24 }, rot = { 0, 180, 0 } })
the.colour_drawer = room:drawer(drawer, { move = { 0, 0, 0.38 }, open_once = event.colour_drawer_open })
local makings = drawer.inside:add(room:copy(item.cocoa_makings, { name = "CocoaMakings", at = { 0, 0.03, 0 },
    rot = { -90, 0, 0 } }))
local colour_buttons = {}
for i, tint in ipairs(art.drawer_colours) do
    colour_buttons[i] = drawer:add(node { name = "ColourButton" .. i, at = { (i - 3.5) * 0.1, 0.0, -0.015 },
        shape.cylinder { radius = 0.035, height = 0.02, rot = { 90, 0, 0 }, color = symbol.color(tint) } })
end
-- The garland over the counter: four baubles, in the order to press the drawer's colours.
local garland = room:add(group { name = "Garland", at = { -24.6, 1.95, -3.17 },
    shape.tube { radius = 0.012, color = "#3f7a55", path = { { -0.9, 0.1, 0 }, { -0.3, -0.12, 0 }, { 0.3, -0.12, 0 },
        { 0.9, 0.1, 0 } } } })
the.colour_buttons, the.baubles = colour_buttons, {}
for place, button in ipairs(art.drawer_answer) do
    -- Seen from the room, +x is on the left.
    local x = 0.6 - (place - 1) * 0.4
    the.baubles[place] = garland:add(shape.sphere { radius = 0.08, at = { x, -0.22, -0.02 },
        color = symbol.color(art.drawer_colours[button]), gloss = 0.7 })
    garland:add(shape.cylinder { radius = 0.01, from = { x, -0.12, 0 }, to = { x, -0.15, -0.01 }, color = "#e2b340" })
end
local colour_lock = lock.sequence { parts = colour_buttons, keys = art.drawer_colours, answer = art.drawer_answer,
    needs = event.wall_clue_seen, sets = event.colour_drawer_open, next = 652 }
local drawer_view = camera { at = { -24.6, 1.05, -1.1 }, look = { -24.6, 0.5, -2.24 }, fov = 48 }
room:screen(651, { view = drawer_view, back = 600, sees = event.wall_clue_seen,
    once = { [event.colour_drawer_open] = 652 }, colour_lock })
room:screen(652, { view = camera { at = { -24.6, 1.65, -1.2 }, look = { -24.6, 0.5, -1.95 }, fov = 50 },
    pose = the.colour_drawer.opened, back = 600,
    on_arrive = the.colour_drawer.open,
    spot.take(makings, item.cocoa_makings, { sets = event.cocoa_makings_taken, pad = 30 }) })
room:screen(653, { view = camera { at = { -24.6, 1.8, -0.5 }, look = { -24.6, 1.75, -3.2 }, fov = 50 }, back = 600,
    sees = event.wall_clue_seen })

-- The kitchen's things: the mouse's cup with its cocoa, the pot, the bowl and what the ingredients leave.
local cup = room:add(node { name = "NezumiCup", at = { -25.689, TOP, -2.351 },
    props.cup { drink = false, color = "#f4d0dc" },
    node { name = "r116_nezumi_cup_cocoa", shape.cylinder { radius = 0.036, height = 0.005, on = { 0, 0.05, 0 },
        color = "#6b3a1e" } },
    node { name = "r116_nezumi_cup_cocoa_kona", active = false, shape.cylinder { radius = 0.03, height = 0.01,
        on = { 0, 0.01, 0 }, color = "#8a5a34" } } })
local pot = room:add(node { name = "Pot", at = { -25.2, TOP, -2.75 },
    props.teapot { color = "#e8eef4", trim = "#3b6fc4" },
    node { name = "r116_EFF_PotSteam", effects.steam { at = { 0.08, 0.2, 0 }, scale = 0.5 } } })
local bowl_at = vec(-23.5, TOP, -2.46)
-- A blue mixing bowl, so that it stands out on the white counter.
room:add(group { at = bowl_at, shape.lathe { profile = { { 0.06, 0 }, { 0.15, 0.09 }, { 0.16, 0.1 } },
    color = "#7fa8d6", gloss = 0.6 },
    -- Its hollow: a shaded inside under a pale rim.
    shape.cylinder { radius = 0.152, height = 0.004, on = { 0, 0.097, 0 }, color = "#e9f1fa" },
    shape.cylinder { radius = 0.135, height = 0.004, on = { 0, 0.099, 0 }, color = "#4d77a8" } })
local function leftover(name, at, ...) return room:add(node { name = name, at = at, active = false, ... }) end
local shells = leftover("TamagoKara", bowl_at + vec(0.3, 0, 0.1), shape.ellipsoid { size = { 0.05, 0.03, 0.04 },
    color = "#fff4e2" }, shape.ellipsoid { size = { 0.05, 0.03, 0.04 }, at = { 0.06, 0, 0.02 }, color = "#fff4e2" })
local carton = leftover("MilkKara", bowl_at + vec(-0.32, 0, 0.05), room:copy(item.milk, { name = "MilkCarton",
    at = { 0, 0.07, 0 } }))
local bag = leftover("HotCakeMixKara", bowl_at + vec(0.55, 0, 0.05), room:copy(item.mix, { name = "MixBag",
    at = { 0, 0.02, 0 }, rot = { -80, 0, 0 } }))
local batter = leftover("HotCakeYakumae", bowl_at + vec(0.95, 0, -0.1), shape.cylinder { radius = 0.09, height = 0.015,
    on = { 0, 0.06, 0 }, color = "#f6dca0" }, shape.cylinder { radius = 0.13, height = 0.05, on = { 0, 0, 0 },
    color = "#3a3a40" })
local baked = leftover("HotCakeYaita", bowl_at + vec(0.95, 0, -0.1), shape.cylinder { radius = 0.09, height = 0.025,
    on = { 0, 0.06, 0 }, color = "#c8803a" }, shape.cylinder { radius = 0.13, height = 0.05, on = { 0, 0, 0 },
    color = "#3a3a40" })

-- The pink mouse's stool and the little table beside it, where the plate is served and its cup stands.
room:add(group { at = { -26.688, 0, -2.904 }, furniture.stool { height = 0.66 } })
room:add(group { at = { -26.13, 0, -2.55 }, furniture.round_table { radius = 0.26, height = 0.87 } })
local plate = leftover("Sara", { -26.1253, 0.87, -2.755 }, props.plate { radius = 0.1 })
local hot_cake = leftover("HotCake", { -26.1253, 0.88, -2.755 },
    shape.cylinder { radius = 0.075, height = 0.03, on = { 0, 0, 0 }, color = "#c8803a" },
    shape.cylinder { radius = 0.075, height = 0.03, on = { 0, 0.03, 0 }, color = "#d99550" },
    shape.box { size = { 0.03, 0.012, 0.03 }, on = { 0, 0.06, 0 }, color = "#fff2b0" })
local falling = leftover("HotCakeToppingMae", { -26.1253, 1.2, -2.755 },
    shape.cylinder { radius = 0.075, height = 0.05, on = { 0, 0, 0 }, color = "#d99550" })
local set_cup = leftover("SetNezumiCup", { -26.0, 0.87, -2.45 }, props.cup { drink = "#6b3a1e", color = "#f4d0dc" })

local function short_scene(name, ...) return node { name = name, ... } end
local egg = short_scene("AnimeTamago", node { name = "TamagoL", shape.ellipsoid { size = { 0.025, 0.05, 0.04 },
    at = { -0.012, 0, 0 }, color = "#fff4e2" } }, node { name = "TamagoR", shape.ellipsoid {
    size = { 0.025, 0.05, 0.04 }, at = { 0.012, 0, 0 }, color = "#fff4e2" } },
    node { name = "TamagoKimi", shape.sphere { radius = 0.016, color = "#ffb020" } },
    C.AudioSource { clip = sound { sound.click { pitch = 1300 }, sound.bubble { at = 0.3 } } })
egg:add(C.r116AnimeUseItemTamago { m_TamagoLObj = egg:find "TamagoL", m_TamagoRObj = egg:find "TamagoR",
    m_TamagoKimiObj = egg:find "TamagoKimi" })
local kitchen = room.mechanisms:add(node { name = "ShikakeKitchen", C.R116ShikakeKitchen {
    m_NezumiCupObj = cup, m_PotObj = pot, m_SetNezumiCupObj = set_cup, m_TamagoKaraObj = shells, m_MilkKaraObj = carton,
    m_HotCakeMixKaraObj = bag, m_HotCakeYakumaeObj = batter, m_HotCakeYaitaObj = baked, m_SaraObj = plate,
    m_HotCakeObj = hot_cake, m_HotCakeToppingMaeObj = falling,
    m_EffPourSteamPrefab = node { name = "PourSteam", effects.pour { height = 0.1, seconds = 1.5,
        color = "#f2f2f2" } },
    m_EffCocoaSteamPrefab = node { name = "CocoaSteam", effects.steam { scale = 0.5 } },
    m_AnimeMilkPrefab = short_scene("AnimeMilk", room:copy(item.milk, { name = "MilkPouring", rot = { 0, 0, 70 } }),
        effects.pour { at = { -0.05, -0.05, 0 }, rot = { 90, 0, 0 }, height = 0.25, seconds = 4.5, color = "#ffffff" }),
    m_AnimeTamagoPrefab = egg,
    m_AnimeMixPrefab = short_scene("AnimeMix", room:copy(item.mix, { name = "MixPouring" })),
    m_EffMixPrefab = node { name = "MixPuff", effects.puff { destroy = true, color = "#f6e6b0" } } } })

-- The three-digit box's clue: the picture by the figures, of the variant drawn for this play.
local variant_picture = room:add(node { name = "r116_hint_suji", at = { -20.62, 1.75, -1.1 }, rot = { 0, 90, 0 },
    shape.decal { picture = art.variant_clue[1], size = 0.36 } })
room:add(group { at = { -20.6, 1.75, -1.1 }, rot = { 0, 90, 0 }, shape.box { size = { 0.42, 0.42, 0.02 },
    color = "#8a5a34" } })
room:bind { m_HintSujiObj = variant_picture, m_HintSujiTexture = art.variant_clue }
-- The figures: three mice, each with its scarf, whose bases carry three digits.
room:add(group { at = { -21.15, 1.25, -2.38 }, color = WOOD, shape.box { size = { 0.28, 0.04, 1.05 }, on = { 0, 0,
    0 } } })
local figures = {}
for i = 1, 3 do
    local base = svg { size = { 120, 120 }, svg.circle { cx = 60, cy = 60, r = 58, fill = "#f6e6cc" },
        art.text(60, 76, 44, art.figure_codes[i]) }
    figures[i] = node { name = "r116_okimono_nezumi" .. i, at = { -21.29, 1.294, ({ -2.034, -2.378, -2.719 })[i] },
        shape.cylinder { radius = 0.06, height = 0.02, on = { 0, 0, 0 }, color = "#f6e6cc" },
        -- The digits read upright once the figure is lifted and tipped onto its side to show its base.
        shape.decal { picture = base, size = 0.11, at = { 0, -0.001, 0 }, rot = { -90, 90, 0 } },
        group { rot = { 0, 90, 0 }, mouse { height = 0.16, fur = "#c9c2cc" } },
        shape.torus { radius = 0.036, thickness = 0.016, at = { 0, 0.074, 0 }, color = art.figure_scarves[i] } }
end
local figure_root = room.mechanisms:add(node { name = "ShikakeOkimonoNezumi", table.unpack(figures) })
figure_root:add(C.R116ShikakeOkimonoNezumi { m_OkimonoNezumiObj = figures })
local figure_view = camera { at = { -24.6, 1.8, -2.37 }, look = { -21.3, 1.4, -2.37 }, fov = 30 }
local put_back = node { name = "ModosuButton", active = false }
local figure_buttons = node { name = "NezumiButtonGrp" }
room:screen(650, { view = figure_view, back = 610, on_arrive = send(figure_root, "Wobble"),
    function(screen)
        local unit = node { name = "UnitShikake", tag = "UnitShikake", figure_buttons, put_back,
            C.R116ShikakeOkimonoNezumiScreen { m_NezumiButtonObj = figure_buttons, m_ModosuButtonObj = put_back } }
        for i = 1, 3 do
            figure_buttons:add(screen:area(figures[i], { name = "Figure" .. i, tap = "OnNezumiButton" .. i, pad = 10 }))
        end
        put_back:add(screen:area(nil, { name = "PutBack", tap = "OnModosuButton",
            rect = { 0, 0, 900, 1300 } }))
        return unit
    end })
room:screen(655, { view = facing(variant_picture, { margin = 0.1, safe = PHOTO_AREA }), back = 610 })

-- The three-digit box, on the east cupboard.
room:add(group { at = { -21.1, 0, 0.6 }, furniture.cabinet { size = { 0.5, 0.8, 0.9 }, doors = 1, rows = 1 },
    rot = { 0, 90, 0 } })
local box = room:add(group { name = "DigitBox", at = { -21.15, 0.8, 0.6 }, rot = { 0, 90, 0 }, color = "#3b6fc4",
    shape.box { size = { 0.4, 0.26, 0.36 }, on = { 0, 0, 0 }, bevel = 0.01 },
    -- The dark inside, under the lid.
    shape.box { size = { 0.34, 0.004, 0.3 }, on = { 0, 0.26, 0 }, color = "#1e2c48" } })
local box_lid = box:add(node { name = "DigitBoxLid", at = { 0, 0.26, 0.18 },
    shape.box { size = { 0.42, 0.03, 0.38 }, on = { 0, 0, -0.18 }, color = "#2c5aa8" } })
-- The lid lifts about its back edge, away from the room.
the.digit_lid = room:door(box_lid, { turn = { 100, 0, 0 }, open_once = event.digit_lock_open })
local key3 = box:add(room:copy(item.house_key3, { name = "HouseKey3", at = { 0, 0.275, 0 }, rot = { -90, 0, 0 } }))
local digits = lock.digits { class = "R116ShikakeNezumiSuji3Screen", on = box, width = 0.32, style = "steel",
    motif = false, answer = art.figure_codes[1], sets = event.digit_lock_open, next = 661 }
room:screen(660, { view = camera { at = { -22.3, 1.35, 0.6 }, look = { -21.15, 0.9, 0.6 }, fov = 42 }, back = 610,
    once = { [event.digit_lock_open] = 661 }, digits })
room:screen(661, { view = camera { at = { -22.0, 1.6, 0.6 }, look = { -21.15, 0.9, 0.6 }, fov = 44 },
    pose = the.digit_lid.opened, back = 610, on_arrive = the.digit_lid.open,
    spot.take(key3, item.house_key3, { sets = event.house_key3_taken, pad = 30 }) })
the.digit_lock = digits
-- The opened box's wheels read the code that opened it: the solved look holds one row of digits for each variant,
-- and the controller shows that of the variant drawn.
local solved_digits
for part, look in pairs(digits.solved_look) do
    if look.active then solved_digits = part end
end
local first_code = solved_digits.children[1]
solved_digits.children = {}
local variant_codes = {}
for v, code in ipairs(art.figure_codes) do
    local values = {}
    for i = 1, #code do values[i] = tonumber(code:sub(i, i)) end
    variant_codes[v] = solved_digits:add(node { name = "Code" .. v, active = v == 1,
        v == 1 and first_code or digits:still(values) })
end
room:bind { m_DigitCodesObj = variant_codes }
the.figures = figures
-- Where a figure is held up, tipped onto its side with its base to the room.
the.lifted_figure = region { on = room.scene, at = { -23.44, 1.87, -2.371 }, size = { 0.17, 0.14, 0.14 } }

-- The planters on the south sill: each has a flower in front and a shape on its back.
room:add(group { at = { -24.3, 0.85, 2.45 }, color = CREAM, shape.box { size = { 3.0, 0.05, 0.3 }, on = { 0, 0, 0 } } })
local planters = {}
for i = 1, 5 do
    local back = lock.symbol.picture(art.planter_answer[i])
    -- Its number on the front is the chest's slot that its shape goes in.
    local number = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 46, fill = "#fbf1dc",
        stroke = "#8a5a34", stroke_width = 6 }, art.text(50, 72, 64, tostring(i), "#5e3a1c") }
    planters[i] = node { name = "r116_ie_planter" .. i, at = { -25.5 + (i - 1) * 0.6, 0.9, 2.45 },
        -- Its back faces the window, away from the room.
        shape.box { size = { 0.36, 0.2, 0.2 }, on = { 0, 0, 0 }, color = "#d9805f", bevel = 0.01 },
        shape.decal { picture = number, size = 0.12, at = { 0, 0.1, -0.102 } },
        shape.decal { picture = back, size = 0.14, at = { 0, 0.1, 0.102 }, rot = { 0, 180, 0 } },
        shape.cylinder { radius = 0.006, from = { 0, 0.2, 0 }, to = { 0, 0.38, 0 }, color = "#3f7a55" },
        shape.sphere { radius = 0.045, at = { 0, 0.4, 0 }, color = ({ "#f06aa0", "#f2d23c", "#ffffff", "#9cc4f0",
            "#c9a0e8" })[i] } }
end
local planter_root = room.mechanisms:add(node { name = "ShikakePlanter", table.unpack(planters) })
planter_root:add(C.R116ShikakePlanter { m_PlanterObj = planters })
the.planters = planters
local function planter_screen(number, class, first, look_x)
    -- Each view shows its three planters whole, the middle one in both.
    return room:screen(number, { view = camera { at = { look_x, 1.65, -0.3 }, look = { look_x, 1.0, 2.45 }, fov = 60 },
        back = 620, on_arrive = send(planter_root, "Wobble"), function(screen)
            local unit = node { name = "UnitShikake", tag = "UnitShikake", C[class] {} }
            for i = first, first + 2 do
                unit:add(screen:area(planters[i], { name = "Planter" .. i, tap = "OnPlanterButton" .. i }))
            end
            return unit
        end })
end
planter_screen(605, "R116ShikakePlanterScreenL", 1, -24.9)
planter_screen(606, "R116ShikakePlanterScreenR", 3, -23.7)
local chest = room:add(group { name = "PlanterChest", at = { -22.0, 0, 2.2 }, color = "#8a5a34",
    shape.box { size = { 0.7, 0.5, 0.45 }, on = { 0, 0, 0 }, bevel = 0.01 },
    shape.box { size = { 0.62, 0.004, 0.37 }, on = { 0, 0.5, 0 }, color = "#3a2418" } })
local chest_lid = chest:add(node { name = "PlanterChestLid", at = { 0, 0.5, 0.22 },
    shape.box { size = { 0.72, 0.05, 0.47 }, on = { 0, 0, -0.22 }, color = "#6e4325" } })
the.chest_lid = room:door(chest_lid, { turn = { 100, 0, 0 }, open_once = event.planter_lock_open })
local key1 = chest:add(room:copy(item.house_key1, { name = "HouseKey1", at = { 0, 0.515, 0 }, rot = { -90, 0, 0 } }))
local planter_lock = lock.shapes { on = chest, at = { 0, 0.25, -0.23 }, width = 0.6, style = "wood", motif = false,
    answer = art.planter_answer, labels = { "1", "2", "3", "4", "5" },
    symbols = { "flower", "moon", "star", "heart", "drop", "circle" },
    needs = { event.planter1_turned, event.planter2_turned, event.planter3_turned, event.planter4_turned,
        event.planter5_turned }, sets = event.planter_lock_open, next = 608 }
room:screen(607, { view = planter_lock.view, back = 620, once = { [event.planter_lock_open] = 608 }, planter_lock })
room:screen(608, { view = facing(chest, { pitch = 50, margin = 0.2 }), pose = the.chest_lid.opened, back = 620,
    on_arrive = the.chest_lid.open, spot.take(key1, item.house_key1, { sets = event.house_key1_taken, pad = 30 }) })

-- The fridge on the west wall, with its two magnets.
local fridge_body = furniture.fridge { name = "Fridge", size = { 0.75, 1.7, 0.65 }, color = "#bfe3d8" }
local fridge = room:add(group { at = { -27.62, 0, -0.6 }, rot = { 0, -90, 0 }, fridge_body })
local magnets = {}
for i = 1, 2 do
    magnets[i] = room:add(node { name = "Magnet" .. i, at = { -27.21, 1.58 - (i - 1) * 0.2, -0.6 },
        rot = { 0, -90, 0 }, shape.box { size = { 0.26, 0.16, 0.01 }, color = "#ffffff" },
        shape.decal { picture = art.fridge_clue[i], size = { 0.24, 0.14 }, at = { 0, 0, -0.006 } } })
end
local fridge_door = fridge_body.door
local milk = fridge_body.shelf[2]:add(room:copy(item.milk, { name = "Milk", at = { -0.18, 0.08, 0 } }))
local eggs = fridge_body.shelf[2]:add(room:copy(item.eggs, { name = "Eggs", at = { 0.14, 0.02, 0 } }))
local fridge_open = room:door(fridge_door, { open_once = event.fridge_open })
the.fridge_open = fridge_open
local fridge_lock = lock.shapes { on = fridge_door, at = { -0.375, 0.15, -0.076 }, width = 0.45, style = "steel",
    motif = false, answer = art.fridge_answer, symbols = { "heart", "square", "moon", "triangle", "star", "circle" },
    needs = { event.fridge_clue1_seen, event.fridge_clue2_seen }, sets = event.fridge_open, next = 628 }
local fridge_view = camera { at = { -25.3, 1.3, -0.6 }, look = { -27.6, 1.05, -0.6 }, fov = 50 }
room:screen(625, { view = fridge_view, back = 630, sees = { event.fridge_clue1_seen, event.fridge_clue2_seen },
    once = { [event.fridge_open] = 628 }, fridge_lock })
-- Either magnet's close view shows both whole, clear of the buttons and the item bar.
local magnets_view = camera { at = { -26.6, 1.44, -0.6 }, look = { -27.21, 1.44, -0.6 }, fov = 50 }
room:screen(626, { view = magnets_view, back = 630, sees = { event.fridge_clue1_seen, event.fridge_clue2_seen } })
room:screen(627, { view = magnets_view, back = 630, sees = { event.fridge_clue1_seen, event.fridge_clue2_seen } })
room:screen(628, { view = camera { at = { -25.9, 1.5, -0.3 }, look = { -27.6, 1.0, -0.6 }, fov = 54 },
    pose = fridge_open.opened, back = 630, on_arrive = fridge_open.open,
    spot.take(milk, item.milk, { sets = event.milk_taken }), spot.take(eggs, item.eggs, { sets = event.eggs_taken }) })

-- The counter's screens: the cup, the bowl and the mouse.
local mouse_at = region { on = room.scene, at = { -26.688, 0.95, -2.904 }, size = { 0.4, 0.55, 0.4 } }
local counter_view = camera { at = { -25.2, 1.6, -0.9 }, look = { -25.6, 1.0, -2.5 }, fov = 52 }
room:screen(680, { view = counter_view, back = 600, once = { [event.cocoa_made] = 683 },
    spot.use(cup, item.cocoa_makings, { sets = event.cocoa_made, send = send(kitchen, "MakeCocoa"), cinema = true }) })
local cocoa_cup = region { on = room.scene, at = { -25.689, TOP + 0.05, -2.351 }, size = { 0.14, 0.12, 0.14 } }
room:screen(683, { view = counter_view, back = 600,
    spot.take(cocoa_cup, item.cocoa, { sets = event.cocoa_taken, before = event.cocoa_taken, hide = false,
        send = send(kitchen, "UnDispNezumiCup"), name = "CocoaCup" }) })
local bowl_view = camera { at = { -23.5, 1.75, -1.3 }, look = { -23.5, 1.0, -2.46 }, fov = 48 }
local bowl = region { on = room.scene, at = bowl_at + vec(0, 0.06, 0), size = { 0.34, 0.14, 0.34 } }
the.bowl, the.pink_mouse, the.cup = bowl, mouse_at, cup
room:screen(670, { view = bowl_view, back = 600, once = { [event.batter_ready] = 692 },
    spot.tap(bowl, "OnBowlButton", { component = C.R116ShikakeKitchenBowlScreen {}, name = "Bowl",
        leads = { { 671, when = happened(event.batter_ready) } } }) })
room:screen(671, { view = camera { at = { -24.8, 1.7, -1.2 }, look = { -23.4, 1.0, -2.5 }, fov = 50 },
    cinema = true, on_arrive = send(kitchen, "YakuHotCake"), leads = 672 })
room:screen(672, { view = camera { at = { -25.3, 1.6, -1.2 }, look = { -26.0, 0.95, -2.6 }, fov = 50 },
    cinema = true, on_arrive = send(kitchen, "HotCakeNoseruSara"), leads = 692 })

-- The pink mouse on its stool, with its thought bubbles: the cocoa it wants, then the hot cake.
local thought = require "kit.room.bubble"
local cake_wish = svg { size = { 100, 100 }, svg.ellipse { cx = 50, cy = 58, rx = 34, ry = 12, fill = "#c8803a" },
    svg.ellipse { cx = 50, cy = 48, rx = 34, ry = 12, fill = "#d99550" } }
local mouse_view = camera { at = { -25.4, 1.45, -1.6 }, look = { -26.6, 0.95, -2.85 }, fov = 48 }
room:screen(690, { view = mouse_view, back = 600,
    function(screen)
        local area = screen:area(mouse_at, { name = "PinkMouse", tap = "OnNezumiButton" })
        local function wish(name, picture)
            return node { name = name, thought(area, picture, { 150, 260 }),
                C.Rattle { m_SoundName = "PlayOpenCorkSound", m_Swell = 0.12 } }
        end
        local ask_cocoa = wish("FukidashiCocoa", room:picture(item.cocoa))
        local ask_cake = wish("FukidashiHotCake", cake_wish)
        return node { name = "UnitShikake", tag = "UnitShikake", ask_cocoa, ask_cake,
            C.R116ShikakeNezumiPinkScreen { m_FukidashiCocoaObj = ask_cocoa, m_FukidashiHotCakeObj = ask_cake },
            area }
    end,
    leads = { { 691, when = all(happened(event.cocoa_given), no(happened(event.mix_received))) } } })
room:screen(691, { view = mouse_view, cinema = true, on_arrive = "WatasuCocoa", leads = 690 })
room:screen(692, { view = mouse_view, cinema = true, on_arrive = "WatasuHotCake", leads = 690 })

-- The cottage's four views, each with the way back out of its door, and the way into the back room.
room:screen(600, { view = camera { at = { -24.8, 1.75, 2.3 }, look = { -25.0, 0.95, -3.2 }, fov = 68 }, left = 630,
    right = 610, back = 512, sees = event.in_cottage,
    spot.go(cup, 680, { once = { [event.cocoa_made] = 683 }, before = event.cocoa_taken }),
    spot.go(bowl, 670),
    spot.go(drawer, 651, { once = { [event.colour_drawer_open] = 652 } }),
    spot.go(garland, 653),
    spot.go(mouse_at, 690),
    spot.noise(pot, "clink") })
room:screen(610, { view = camera { at = { -26.8, 1.75, -1.05 }, look = { -20.6, 1.15, -1.05 }, fov = 64 }, left = 600,
    right = 620, back = 512,
    spot.go(figure_root, 650),
    spot.go(variant_picture, 655),
    spot.go(box, 660, { once = { [event.digit_lock_open] = 661 } }) })
room:screen(620, { view = camera { at = { -23.65, 1.9, -3.05 }, look = { -23.65, 0.85, 2.4 }, fov = 76 }, left = 610,
    right = 630, back = 512,
    spot.go(region { on = room.scene, at = { -25.0, 1.05, 2.45 }, size = { 1.3, 0.5, 0.3 } }, 605),
    spot.go(region { on = room.scene, at = { -23.2, 1.05, 2.45 }, size = { 1.3, 0.5, 0.3 } }, 606),
    spot.go(chest, 607, { once = { [event.planter_lock_open] = 608 } }) })
local back_door = room:add(group { name = "BackRoomDoor", at = { -27.98, 0, 1.5 },
    shape.box { size = { 0.04, 2.0, 0.9 }, on = { 0, 0, 0 }, color = "#9d86c4" },
    shape.sphere { radius = 0.035, at = { 0.04, 1.0, -0.35 }, color = "#e2b340" } })
room:screen(630, { view = camera { at = { -22.6, 1.7, 0.3 }, look = { -28.0, 1.0, 0.3 }, fov = 64 }, left = 620,
    right = 600, back = 512,
    spot.go(fridge, 625, { once = { [event.fridge_open] = 628 } }),
    spot.go(magnets[1], 626), spot.go(magnets[2], 627),
    spot.go(back_door, 800) })
