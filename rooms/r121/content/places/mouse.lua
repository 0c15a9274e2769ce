-- The east end: the blue mouse's house with its little door, the planter beside it, and valve 3 on its pipe. All is
-- placed in the code's quarters of a metre; `M` holds what is modelled in metres.
local _ENV = require "kit.room.words"
local art = the.art

function the.M(parts) return group { scale = 4, parts } end
local M = the.M

-- The house: its door faces west, toward the room; the mouse sleeps inside.
local HOUSE = vec(10.6, 0, -1.2)
local door_leaf = node { name = "MouseDoorLeaf", at = { 0, 0, 0.9 },
    M { shape.box { size = { 0.03, 0.5, 0.42 }, on = { 0, 0, -0.21 }, color = "#4a7fd0" },
        shape.sphere { radius = 0.02, at = { -0.02, 0.25, -0.36 }, color = "#e8c14a", gloss = 0.7 },
        shape.extrude { outline = outline.heart(0.05), depth = 0.006, rot = { 0, 90, 0 }, at = { -0.018, 0.38, -0.21 },
            color = "#ffd8e0" } } }
the.mouse_door_hinge = node { name = "MouseDoorHinge", at = HOUSE + vec(-1.15, 0, 0), door_leaf }
the.mouse_house = room:add(group { name = "MouseHouse", at = HOUSE,
    -- The front wall, round the doorway that the blue door closes.
    M { shape.box { size = { 0.02, 0.8, 0.305 }, on = { -0.29, 0, -0.3475 }, color = "#f6e3c4" },
        shape.box { size = { 0.02, 0.8, 0.275 }, on = { -0.29, 0, 0.3625 }, color = "#f6e3c4" },
        shape.box { size = { 0.02, 0.3, 1.0 }, on = { -0.29, 0.5, 0 }, color = "#f6e3c4" },
        shape.box { size = { 0.56, 0.78, 0.02 }, on = { 0.29, 0.01, 0 }, rot = { 0, 90, 0 }, color = "#fbeede" },
        shape.box { size = { 0.6, 0.02, 1.0 }, on = { 0, 0.8, 0 }, color = "#d97b5a" },
        shape.box { size = { 0.6, 0.8, 0.02 }, on = { 0, 0, 0.49 }, color = "#f6e3c4" },
        shape.box { size = { 0.6, 0.8, 0.02 }, on = { 0, 0, -0.49 }, color = "#f6e3c4" },
        shape.box { size = { 0.58, 0.02, 0.98 }, on = { 0, 0, 0 }, color = "#b98a5a" },
        shape.box { size = { 0.3, 0.06, 0.5 }, on = { 0.1, 0.02, 0.05 }, color = "#8fc1e3" },
        shape.ellipsoid { size = { 0.22, 0.06, 0.14 }, at = { 0.12, 0.11, -0.16 }, color = "#fff6e8" },
        shape.box { size = { 0.03, 0.3, 0.5 }, on = { -0.29, 0.5, 0 }, color = "#f6e3c4" },
        shape.box { size = { 0.03, 0.02, 0.06 }, at = { -0.3, 0.56, 0.4 }, color = "#4a7fd0" } } })
room:add(the.mouse_door_hinge)
the.mouse_door = room:door(door_leaf, { turn = { 0, -100, 0 } })
door_leaf:set { tag = "Hiraki4" }
the.mouse_door_area = region { on = the.mouse_house, at = { -1.17, 1.0, 0 }, size = { 0.1, 2.0, 1.7 } }
the.mouse_room_area = region { on = the.mouse_house, at = { -1.1, 1.0, 0 }, size = { 0.2, 2.0, 1.7 } }

-- The blue mouse: the code poses it where it sleeps and where it stands before its door.
local function blue_states(m)
    local clips = mouse.clips
    return {
        clips.sleep(m, { "sleep", anim.event(0.4, "AnimationEventNeikiHaku"), anim.event(2.2,
            "AnimationEventNeikiSu") }),
        clips.idle(m, { "idle" }),
        clips.pick_up(m, { "cheeseUketoruAnim", next = "holdCheese", anim.event(0.5,
            "AnimationEventEndCheeseUketoru") }),
        clips.hold(m, { "holdCheese" }),
        clips.eat(m, { "cheeseShimauAnim", next = "idle", anim.event(0.8, "AnimationEventEndCheeseShimau") }),
        clips.pick_up(m, { "chipDasuAnim", next = "chipDasuStatus", anim.event(0.5, "AnimationEventDispChip") }),
        clips.offer(m, { "chipDasuStatus" }),
        clips.glad(m, { "chipWatashitaAnim", next = "idle" }),
        anim.trigger { "cheeseUketoru", from = { "idle", "sleep" }, to = "cheeseUketoruAnim" },
        anim.trigger { "cheeseShimau", from = { "holdCheese", "cheeseUketoruAnim" }, to = "cheeseShimauAnim" },
        anim.trigger { "chipDasu", from = { "idle", "cheeseShimauAnim" }, to = "chipDasuAnim" },
        anim.trigger { "chipWatashita", from = { "chipDasuStatus", "chipDasuAnim" }, to = "chipWatashitaAnim" },
    }
end
-- It faces out of its door, toward the player.
local blue = room:add(mouse { name = "r121_chara_nezumi_blue", at = { 10.026, 0.152, -1.072 }, height = 1.1,
    facing = 180, fur = "#7fb6e8", belly = "#eef6ff", states = blue_states })
blue:set { tag = "CharaNezumiBlue" }
local bubble = blue.nose:add(node { name = "Chotin", at = { 0.05, 0.05, -0.05 },
    shape.sphere { radius = 0.09, color = "#dff3ff", alpha = 0.6, gloss = 0.9 } })
local cheese = blue.held:add(node { name = "Cheese", active = false,
    group { scale = blue.true_size * 4, props.cheese {} } })
local chip = blue.held:add(node { name = "Chip", tag = "BlueMouseChip", active = false,
    group { scale = blue.true_size * 4, art.chip(1) } })
-- Beside the awake mouse's head, in the room's space, a bubble with the cheese that it wants, facing the room: small
-- and low, so that the doorway's view holds it whole, under the card on the back wall and clear of the buttons.
local ask = room:add(node { name = "MouseAsk", at = { 8.3, 1.5, -1.5 }, rot = { 0, 90, 0 }, active = false,
    shadow = false, shape.decal { size = 0.6, picture = svg { size = { 100, 100 },
        svg.circle { cx = 22, cy = 92, r = 5, fill = "#ffffff", stroke = "#3b4a55", stroke_width = 3 },
        svg.circle { cx = 32, cy = 80, r = 7, fill = "#ffffff", stroke = "#3b4a55", stroke_width = 3 },
        svg.ellipse { cx = 56, cy = 40, rx = 42, ry = 34, fill = "#ffffff", stroke = "#3b4a55", stroke_width = 4 },
        svg.path { d = "M30 56 L78 56 L78 34 Z", fill = "#ffd04a", stroke = "#b98a1a", stroke_width = 3 },
        svg.circle { cx = 62, cy = 47, r = 4, fill = "#e0a82a" },
        svg.circle { cx = 71, cy = 40, r = 3, fill = "#e0a82a" } } } })
blue:add(C.AudioSource {}, C.R121CharaNezumiBlue { m_ChotinObj = bubble, m_CheeseObj = cheese, m_ChipObj = chip,
    m_AskObj = ask,
    m_NeikiHakuSound = sound { sound.whoosh { length = 0.9, gain = 0.25 } },
    m_NeikiSuSound = sound { sound.whoosh { length = 1.1, gain = 0.2 } },
    -- Two rising squeaks.
    m_WakeSound = sound { level = 4, sound.tone { freq = { 1300, 2100 }, length = 0.16, vibrato = { 30, 1 } },
        sound.tone { at = 0.22, freq = { 1400, 2400 }, length = 0.2, vibrato = { 30, 1 } } },
    -- A long yawn, falling.
    m_YawnSound = sound { level = 4, sound.tone { freq = { 620, 260 }, length = 0.9, vibrato = { 6, 0.5 } } } })
the.blue_mouse = blue
-- Where the mouse stands once awake, in its doorway: what the answer rings.
the.mouse_standing = region { on = the.mouse_house, at = { -0.57, 0.45, 0.13 }, size = { 0.8, 1.0, 0.9 } }
-- The mouse awake before its house, as the code poses it, and the chip it holds out against its belly there.
the.mouse_awake = region { on = the.mouse_house, at = { -1.9, 0.55, -0.11 }, size = { 0.7, 1.1, 0.7 } }
the.mouse_chip = region { on = the.mouse_house, at = { -2.17, 0.42, -0.11 }, size = { 0.3, 0.4, 0.45 } }

-- The planter on its stool, with the laboratory key under it.
-- It stands to the south of the doorway, so that the door, the mouse and the card inside read past it.
local STOOL = vec(8.0, 0, -2.4)
the.stool = room:add(group { name = "PlanterStool", at = STOOL,
    M { shape.cylinder { radius = 0.18, height = 0.03, on = { 0, 0.285, 0 }, color = "#c9a06a" },
        times(3, function(i) return shape.cylinder { radius = 0.015, from = vec(0.12, 0, 0):turned { 0, i * 120, 0 },
            to = vec(0.06, 0.29, 0):turned { 0, i * 120, 0 }, color = "#8a6a44" } end) } })
-- The key lies flat under the pot with its bow showing past the rim, toward the room, and the pot sits askew on it.
the.lab_key = room:add(room:copy(item.lab_key, { name = "LabKey", at = STOOL + vec(-0.42, 1.29, 0.1), scale = 4,
    rot = { 90, 0, 90 } }))
room:lying(item.lab_key, the.lab_key, event.lab_key_taken)
the.planter = room:add(node { name = "r121_planter", at = STOOL + vec(0, 1.262946, 0), rot = { 6, 0, 0 },
    M { props.pot { radius = 0.11, height = 0.16 }, props.plant { height = 0.36, at = { 0, 0.14, 0 }, leaves = 7 } } })
the.planter_up = { [the.planter] = { at = STOOL + vec(0, 1.535, 0) } }

-- Valve 3 on a pipe that rises from the floor beside the mouse's house.
the.valve3_pipe = room:add(group { name = "Valve3Pipe", at = { 9.3, 0, -3.7 },
    -- Up from the floor and a short run towards the room, ending in the stem that the wheel fits on.
    M { shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, 0.4425, 0 }, color = art.COPPER, gloss = 0.5 },
        shape.sphere { radius = 0.06, at = { 0, 0.4425, 0 }, color = art.COPPER },
        shape.cylinder { radius = 0.05, from = { 0, 0.4425, 0 }, to = { -0.0875, 0.4425, 0 }, color = art.COPPER } } })

-- The second capsule's card, pinned inside the mouse's house.
local card2 = art.order_card(art.capsule2, "#9ad8ff", "#eef8ff")
-- It hangs low on the back wall, where it reads through the doorway beside the mouse.
the.card2 = room:add(node { name = "CapsuleCard2", at = HOUSE + vec(1.1, 1.2, -0.45), rot = { 0, 90, 0 },
    M { shape.box { size = { 0.3, 0.18, 0.005 }, color = "#ffffff" },
        shape.decal { size = { 0.29, 0.17 }, at = { 0, 0, -0.004 }, picture = card2 } } })
