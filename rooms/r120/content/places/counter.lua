-- The counter: four chairs before it, the figurine board and the tea can on it, the safe below it, and the nook with
-- the lamps and the ladder at its side. A tall dresser stands at its right with a figurine on top.
local _ENV = require "kit.room.words"
local codes = the.codes
local UNIT = 0.5

local WOOD, DARK, TOP = "#9a6a40", "#5e3c24", "#e8d2a8"
local C_X, C_Z, C_W, C_D, C_H = 1.4, -3.65, 4.0, 0.7, 1.1
-- The counter's body leaves a gap for the safe, which lies in it.
local SAFE_X, SAFE_W = 1.0 - C_X, 0.5
the.counter = room:add(group { name = "Counter", at = { C_X, 0, C_Z }, color = "#f4efe4",
    shape.box { size = { SAFE_X - SAFE_W / 2 + C_W / 2, C_H - 0.05, C_D }, on = { (SAFE_X - SAFE_W / 2 - C_W / 2) / 2,
        0, 0 } },
    shape.box { size = { C_W / 2 - SAFE_X - SAFE_W / 2, C_H - 0.05, C_D }, on = { (C_W / 2 + SAFE_X + SAFE_W / 2) / 2,
        0, 0 } },
    shape.box { size = { SAFE_W, C_H - 0.6, C_D }, on = { SAFE_X, 0.55, 0 } },
    times(8, function(i) return shape.box { size = { 0.04, C_H - 0.15, 0.02 }, on = { -C_W / 2 + i * C_W / 9, 0.05,
        -C_D / 2 - 0.005 }, color = "#8fb9c9" } end),
    shape.box { size = { C_W + 0.1, 0.06, C_D + 0.1 }, on = { 0, C_H - 0.06, 0 }, color = WOOD, bevel = 0.02 } })
local TOP_Y = C_H
-- The cafe's back wall, where the player looks from the door: what hangs there faces the room.
local back = the.cafe.south
local function on_back(x, y, z) return { 2.5 - x, y, z } end

-- A box open at its front (-z), its foot's middle at the origin.
function the.hollow(size, tint)
    local w, h, d, t = size[1], size[2], size[3], 0.02
    return group { color = tint,
        shape.box { size = { w, h, t }, on = { 0, 0, d / 2 - t / 2 } },
        shape.box { size = { w, t, d }, on = { 0, 0, 0 } }, shape.box { size = { w, t, d }, on = { 0, h - t, 0 } },
        both(function(side) return shape.box { size = { t, h, d }, on = { side * (w / 2 - t / 2), 0, 0 } } end) }
end

-- A rig in the code's units on a point of the counter's top: `anchor` of the code lies at `at`, in the room.
local function rig(name, anchor, at, unit)
    return room.mechanisms:add(node { name = name, scale = unit or UNIT, at = vec(at) - vec(anchor) * (unit or UNIT) })
end
the.rig = rig

-- Two lamps hang over the counter, a plant stands by the door and a clock on the back wall.
for _, x in ipairs({ 0.6, 2.3 }) do
    room:add(props.pendant { at = { x, the.HEIGHT, C_Z }, drop = 0.9, color = "#5f8fa8" })
end
room:add(props.plant { at = { -1.15, 0, -3.05 }, height = 1.2 })
-- Over the way to the kitchen, at the left of the counter, a lit sign shows the kitchen through an open door, with its
-- worktop, a pot steaming on it and a big arrow pointing there; an arrow on the floor points the same way.
local KITCHEN_WAY = svg { size = { 180, 140 }, svg.rect { width = 180, height = 140, rx = 14, fill = "#fff3d6" },
    -- The doorway, warm with the kitchen's light, its worktop and a steaming pot.
    svg.path { d = "M70 132V46Q70 14 112 14Q154 14 154 46V132Z", fill = "#6a4428" },
    svg.path { d = "M78 132V48Q78 22 112 22Q146 22 146 48V132Z", fill = "#ffd77a" },
    svg.circle { cx = 112, cy = 44, r = 14, fill = "#fff6c8" },
    svg.rect { x = 78, y = 96, width = 68, height = 36, fill = "#f4efe4" },
    svg.rect { x = 78, y = 92, width = 68, height = 7, fill = "#c9945a" },
    svg.path { d = "M96 70H128V76Q128 92 112 92Q96 92 96 76Z", fill = "#c0392b" },
    svg.rect { x = 92, y = 66, width = 40, height = 6, rx = 3, fill = "#8a2a20" },
    svg.path { d = "M104 60Q100 52 106 44M118 60Q114 52 120 44", stroke = "#ffffff", stroke_width = 4, fill = "none",
        stroke_linecap = "round" },
    -- The arrow, the way the player turns.
    svg.path { d = "M62 34L10 70L62 106V86H66V54H62Z", fill = "#c0392b" } }
the.kitchen_sign = back:add(props.painting { name = "KitchenSign", at = on_back(4.72, 2.58, -0.03), size = { 0.9, 0.7 },
    picture = KITCHEN_WAY })
the.kitchen_floor_arrow = room:add(node { name = "KitchenFloorArrow", at = { 2.3, 0.004, -2.05 },
    shape.decal { size = { 0.8, 0.4 }, rot = { 90, 180, 0 }, picture = svg { size = { 200, 100 },
        svg.path { d = "M6 50L70 8V32H194V68H70V92Z", fill = "#c0392b", fill_opacity = 0.85 } } } })
the.wall_clock = back:add(node { name = "WallClock", at = on_back(-0.85, 2.62, -0.03),
    props.wall_clock { radius = 0.16, color = "#5f8fa8" } })

-- The four chairs, bar chairs with a back, which the chair dial turns. They stand in the room's own space.
local isu = room.mechanisms:add(node { name = "ShikakeCounterIsu" })
the.chairs = {}
local CHAIR_X = { 0.6, 1.3, 2.0, 2.7 }
for i = 1, 4 do
    the.chairs[i] = isu:add(node { name = "r120_counter_isu" .. i, at = { CHAIR_X[i], 0, -2.75 },
        shape.cylinder { radius = 0.2, height = 0.07, bevel = 0.03, on = { 0, 0.7, 0 }, color = "#c0392b" },
        shape.cylinder { radius = 0.03, from = { 0, 0.05, 0 }, to = { 0, 0.7, 0 }, color = "#2f3b48" },
        shape.cylinder { radius = 0.2, height = 0.04, on = { 0, 0, 0 }, color = "#2f3b48" },
        shape.torus { radius = 0.15, thickness = 0.015, at = { 0, 0.3, 0 }, color = "#2f3b48" },
        shape.box { size = { 0.36, 0.1, 0.04 }, on = { 0, 0.8, 0.18 }, color = "#6a4428", bevel = 0.02 },
        -- A big yellow arrow across the seat toward the back, as the picture draws it, shows how far a chair is
        -- turned.
        shape.box { size = { 0.06, 0.01, 0.22 }, on = { 0, 0.77, 0.0 }, color = codes.CHAIR_ARROW },
        both(function(side) return shape.box { size = { 0.05, 0.012, 0.13 }, on = { side * 0.04, 0.771, 0.08 },
            rot = { 0, -side * 40, 0 }, color = codes.CHAIR_ARROW } end),
        both(function(side) return shape.cylinder { radius = 0.012, from = { side * 0.14, 0.74, 0.18 },
            to = { side * 0.14, 0.8, 0.18 }, color = "#2f3b48" } end) })
end
isu:add(C.R120ShikakeCounterIsu { m_CounterIsuObj = isu })
-- Around each chair's foot, twelve marks on the floor, one for each step a chair turns by. The yellow one is where
-- every arrow points at the start, as the picture's yellow mark is.
for i = 1, 4 do
    room:add(group { name = "ChairMarks" .. i, at = { CHAIR_X[i], 0, -2.75 },
        times(12, function(k)
            local a, first = math.rad(k * 30), k % 12 == 0
            return shape.box { size = { first and 0.06 or 0.03, 0.004, first and 0.16 or 0.1 },
                at = { 0.3 * math.sin(a), 0.002, 0.3 * math.cos(a) }, rot = { 0, k * 30, 0 },
                color = first and codes.CHAIR_ARROW or "#2f3b48" }
        end) })
end

-- The picture of the chairs from above, on the wall left of the nook: the chair dial's clue.
the.chairs_picture = back:add(props.painting { name = "ChairsPicture", at = on_back(-0.52, 1.75, -0.03),
    size = { 0.64, 0.475 }, picture = codes.chairs_picture() })

-- The hand with the reacher that fetches a figurine: its jaws snap while it reaches.
function the.reach_hand()
    local jaws = { node { name = "JawL", at = { -0.012, 0, -0.02 },
        shape.box { size = { 0.012, 0.05, 0.01 }, color = "#e0566a" } },
        node { name = "JawR", at = { 0.012, 0, -0.02 },
            shape.box { size = { 0.012, 0.05, 0.01 }, color = "#e0566a" } } }
    return node { name = "ReachHand",
        shape.cylinder { radius = 0.012, from = { 0, 0, 0.7 }, to = { 0, 0, 0 }, color = "#9aa3ad" },
        shape.ellipsoid { size = { 0.09, 0.1, 0.12 }, at = { 0, -0.02, 0.72 }, color = "#f4c8a8" }, jaws,
        anim.animator { anim.state { "snap", loop = true, length = 0.6,
            anim.turn(jaws[1], { [0] = 0, [0.3] = { 0, 0, 25 }, [0.6] = 0 }),
            anim.turn(jaws[2], { [0] = 0, [0.3] = { 0, 0, -25 }, [0.6] = 0 }) } } }
end

-- The figurine board on the counter: four places marked with one to four dots, and a lid in front of them over the
-- box with the ship's cabin top.
local bird = rig("ShikakeBird", { 1.6, 2.34, -3.9 }, { 2.55, TOP_Y, C_Z - 0.05 })
the.bird_rig = bird
-- The board is a plank along the row of places, turned to face the room, with one to four dots before each place.
-- Each pad lies under the spot where its figurine stands, 0.133 m apart.
local PAD_STEP = 0.4 / 3
local BIRD_PLACE = svg { size = { 100, 100 },
    svg.path { d = "M22 58Q22 30 50 30Q66 30 72 42L90 40L78 52Q80 76 54 78Q30 80 22 58Z", fill = "#9a7a4a" },
    svg.circle { cx = 62, cy = 42, r = 5, fill = "#fbf3e2" } }
the.bird_pads = {}
for i = 1, 4 do
    the.bird_pads[i] = node { name = "Pad" .. i, at = { (2.5 - i) * PAD_STEP, 0.031, 0 },
        shape.cylinder { radius = 0.045, height = 0.004, on = { 0, 0, 0 }, color = TOP },
        -- A stand: a dark rim round its top, and a bird's shape where the bird goes.
        shape.torus { radius = 0.045, thickness = 0.005, at = { 0, 0.003, 0 }, color = DARK },
        shape.decal { size = 0.085, at = { 0, 0.0045, 0 }, rot = { 90, 180, 0 }, picture = BIRD_PLACE },
        times(i, function(d) return shape.sphere { radius = 0.008, at = { (d - (i + 1) / 2) * 0.02, 0.004, 0.058 },
            color = codes.INK } end) }
end
the.bird_board = bird:add(node { name = "Board", at = { 1.606, 2.3, -3.897 }, rot = { 0, 35, 0 },
    group { scale = 1 / UNIT,
        shape.box { size = { 0.56, 0.03, 0.15 }, on = { 0, 0, 0 }, color = WOOD, bevel = 0.01 },
        the.bird_pads } })
the.bird_places = {}
local PLACES = { { 1.932157, 2.341605, -4.129039 }, { 1.72035, 2.341722, -3.96637 }, { 1.501864, 2.341029, -3.813384 },
    { 1.280192, 2.34098, -3.66558 } }
the.figurines_on_board = {}
for i = 1, 4 do
    the.figurines_on_board[i] = bird:add(the.figurine(i, { name = "ToriOkimono" .. i, at = PLACES[i],
        active = false, scale = 1 / UNIT }))
end
-- The box of the cabin top, open at the top under its lid.
the.bird_box = bird:add(group { name = "BirdBox", at = { 0.95, 2.34, -3.42 }, rot = { 0, 35, 0 }, scale = 1 / UNIT,
    color = DARK,
    shape.box { size = { 0.3, 0.01, 0.14 }, on = { 0, 0, 0 } },
    both(function(side) return {
        shape.box { size = { 0.3, 0.12, 0.01 }, on = { 0, 0, side * 0.065 } },
        shape.box { size = { 0.01, 0.12, 0.14 }, on = { side * 0.145, 0, 0 } } } end) })
local cover = bird:add(node { name = "BirdBoardCover", at = { 0.95, 2.58, -3.42 }, rot = { 0, 35, 0 },
    group { scale = 1 / UNIT, shape.box { size = { 0.3, 0.02, 0.14 }, color = "#c9945a", bevel = 0.006 },
        shape.sphere { radius = 0.012, at = { 0, 0.015, -0.02 }, color = "#e2b340" } } })
the.ship_top = bird:add(room:copy(item.ship_top, { name = "GetItemShipTop", at = { 0.95, 2.36, -3.42 },
    rot = { 0, 35, 0 }, scale = 1 / UNIT * 0.8 }))
the.top_sparkle = bird:add(node { name = "TopSparkle", at = { 0.95, 2.5, -3.42 }, active = false,
    effects.sparkle { scale = 1, loop = true } })
bird:add(C.R120ShikakeBird { m_ToriOkimonoObj = the.figurines_on_board, m_ToriOkimonoPos = PLACES,
    m_HirakiObj = cover, m_HandPrefab = the.reach_hand() })
the.bird_cover = cover

-- The tea can on the counter's left, its lid with four push buttons, and the wet wipes in it.
local tea = rig("ShikakeTeaCan", { 5.372, 1.25, -4.75 }, { 0.5, TOP_Y + 0.3 - 0.095, C_Z })
local lid = tea:add(node { name = "r120_tea_can_futa", at = { 5.372, 1.4395, -4.75 } })
the.tea_buttons = {}
for i = 1, 4 do
    the.tea_buttons[i] = lid:add(node { name = "r120_shikake_takasa_button" .. i,
        at = { (i - 2.5) * 0.09, 0.02, -0.05 }, group { scale = 1 / UNIT,
            shape.cylinder { radius = 0.018, height = 0.012, on = { 0, 0, 0 }, color = codes.tea_colors[i] } } })
end
lid:add(group { scale = 1 / UNIT, shape.cylinder { radius = 0.15, height = 0.04, on = { 0, -0.02, 0 },
    color = "#2f6b5a", bevel = 0.01 } })
the.tea_body = room:add(group { name = "TeaCanBody", at = { 0.5, TOP_Y, C_Z }, rot = { 0, 180, 0 },
    shape.cylinder { radius = 0.14, height = 0.3, on = { 0, 0, 0 }, color = "#3f8a70", gloss = 0.4 } })
the.wipes = tea:add(room:copy(item.wipes, { name = "GetItemWetWipes", at = { 5.372, 1.4583, -4.75 },
    active = false, scale = 1 / UNIT }))
the.tea_sparkle = tea:add(node { name = "TeaSparkle", at = { 5.372, 1.6, -4.75 }, active = false,
    effects.sparkle { scale = 1, loop = true } })
tea:add(C.R120ShikakeTeaCan { m_CanFutaObj = lid, m_GetItemWetWipesObj = the.wipes })
the.tea_can, the.tea_lid = tea, lid

-- The cups above the tea can: the clue of its heights, as many cups of each colour.
the.tea_shelf = back:add(group { name = "TeaShelf", at = on_back(0.4, 1.75, -0.15),
    furniture.wall_shelf { width = 1.1, depth = 0.22 } })
-- A blind hangs over the cups until the chairs stand as their picture shows; then it rolls up out of their way.
local blind = the.tea_shelf:add(node { name = "TeaShelfBlind", at = { 0, 0.01, -0.14 },
    shape.box { size = { 1.14, 0.26, 0.012 }, on = { 0, 0, 0 }, color = "#e7c46a" },
    times(5, function(i) return shape.box { size = { 1.14, 0.012, 0.016 }, on = { 0, i * 0.05 - 0.02, 0 },
        color = "#c99a3e" } end),
    shape.cylinder { radius = 0.022, from = { -0.58, 0.28, 0 }, to = { 0.58, 0.28, 0 }, color = "#8a5a34" } })
the.tea_blind = room:drawer(blind, { move = { 0, 0.24, 0 }, time = 1.0, open_once = event.chairs_solved })
local cup_no = 0
for colour, count in ipairs(codes.tea) do
    for _ = 1, count do
        cup_no = cup_no + 1
        the.tea_shelf:add(props.cup { at = { -0.5 + cup_no * 0.095, 0.02, -0.02 }, scale = 0.8, saucer = false,
            color = codes.tea_colors[colour], drink = false })
    end
end

the.dresser = room:add(node { name = "Dresser", at = { 4.36, 0, -3.9 }, rot = { 0, 180, 0 },
    furniture.cabinet { size = { 0.8, 2.1, 0.45 }, doors = 2, rows = 3 } })

-- The safe below the counter's middle: a door that the key of its dial opens. The coffee cup's sticker reads round
-- the cup's foot, so the dial does not wait for the cup to be lifted; the card lies face down until it is.
local safe = room:add(group { name = "Safe", at = { 1.0, 0.05, C_Z + C_D / 2 + 0.01 }, rot = { 0, 180, 0 },
    group { at = { 0, 0, 0.2 }, the.hollow({ 0.5, 0.5, 0.4 }, "#3a4452") } })
-- Its answer finds the dial below the door by the door's tag.
local safe_door = node { name = "SafeDoor", tag = "Hiraki4", at = { 0.22, 0, -0.02 },
    shape.box { size = { 0.44, 0.44, 0.04 }, on = { -0.22, 0.03, 0 }, color = "#5d6b7d", gloss = 0.5, bevel = 0.01 } }
safe:add(safe_door)
the.safe_door = room:door(safe_door, { turn = { 0, -100, 0 }, open_once = event.safe_opened })
the.paddle = safe:add(room:copy(item.paddle, { name = "GetItemPaddle", at = { 0, 0.1, 0.15 } }))
the.safe = safe
the.safe_lock = lock.safe { on = safe_door, at = { -0.22, 0.25, -0.02 }, width = 0.3, style = "steel",
    marks = codes.safe_marks, answer = codes.safe, class = "R120ShikakeKinkoDial", part_names = "r120_shikake_dial",
    needs = { event.memo_half2_taken, event.safe_clue_seen, event.safe_clue2_seen, event.card_lifted },
    sets = event.safe_opened, next = 141 }

-- The nook at the back: a gate with five lamps before the ladder. The sea chart hangs beside it.
the.nook = back:add(group { name = "Nook", at = on_back(3.6, 0, -0.05),
    shape.box { size = { 1.2, 2.6, 0.05 }, on = { 0, 0, 0.02 }, color = "#cfe3ea" } })
local nook = the.nook
the.ladder = nook:add(node { name = "Ladder", at = { 0, 0, -0.08 }, color = WOOD,
    both(function(side) return shape.box { size = { 0.05, 3.1, 0.05 }, on = { side * 0.25, 0, 0 } } end),
    times(9, function(i) return shape.cylinder { radius = 0.02, from = { -0.25, i * 0.33, 0 },
        to = { 0.25, i * 0.33, 0 } } end) })
local light_rig = room.mechanisms:add(node { name = "ShikakeJunbanLight", at = { 3.6, 1.925, -6.3 } })
the.light_rig = light_rig
the.cup_gate = light_rig:add(node { name = "CupGate", at = { 0, 0, 0 }, rot = { 0, 180, 0 },
    shape.box { size = { 1.1, 3.15, 0.05 }, on = { 0, -1.925, 0 }, color = "#5f8fa8", bevel = 0.01 },
    times(9, function(i) return shape.box { size = { 1.0, 0.03, 0.02 }, on = { 0, -1.925 + i * 0.33, -0.03 },
        color = "#4a7690" } end) })
light_rig:add(C.R120ShikakeJunbanLight { m_CupGateObj = the.cup_gate })
the.light_lock = lock.order { on = the.cup_gate, at = { 0, -0.6, -0.03 }, width = 1.0, keys = codes.islands,
    answer = codes.light_order, style = "teal", needs = event.light_clue_seen, sets = event.lights_solved, next = 112 }
the.chart = back:add(props.painting { name = "SeaChart", at = on_back(1.9, 1.75, -0.03), size = { 0.8, 0.6 },
    picture = codes.chart() })

-- The tall dresser at the counter's right; the first figurine that the reacher fetches stands on its top.
the.figurine1 = room:add(the.figurine(2, { name = "GetItemToriOkimono2", at = { 4.361, 2.108, -3.898 } }))
room:lying(item.figurine1, the.figurine1, event.figurine1_fetched)

-- The reacher leans on the counter's end, beside the dresser.
the.reacher = room:add(room:copy(item.reacher, { name = "GetItemReacher", at = { 3.5, 0, -3.2 },
    rot = { 0, 0, -8 } }))
