-- The west wall: the mouse by its gate, the small crank that raises it, the armchair with two cushions, and the
-- light picture with its spotlight.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local models = require "models"
local west = the.house.west

-- The gate: a grille in the hole at the foot of the wall, which the small crank raises. Beyond lies the garden.
local G = the.GATE
local gate_at = west:add(group { at = { G.x, 0, 0 },
    interior.niche { size = { G.width, G.height, 0.6 }, at = { 0, 0, 0.02 }, color = "#9fcf7a" } })
local function grille(name)
    return node { name = name, at = { 0, 0, -0.03 }, color = "#4a474e",
        times(5, function(i) return shape.box { size = { 0.02, G.height, 0.02 }, on = { (i - 3) * 0.07, 0, 0 } } end),
        shape.box { size = { G.width, 0.03, 0.025 }, at = { 0, G.height - 0.02, 0 } },
        shape.box { size = { G.width, 0.03, 0.025 }, at = { 0, 0.02, 0 } } }
end
local gate, fixed_gate = grille("WallGate"), grille("WallGateUgokanai")
local frame = node { name = "WallGateWaku", group { color = "#7a4528",
    shape.box { size = { 0.04, G.height + 0.05, 0.05 }, on = { -G.width / 2 - 0.02, 0, -0.03 } },
    shape.box { size = { 0.04, G.height + 0.05, 0.05 }, on = { G.width / 2 + 0.02, 0, -0.03 } },
    shape.box { size = { G.width + 0.08, 0.04, 0.05 }, at = { 0, G.height + 0.03, -0.03 } } } }
gate_at:add(gate, fixed_gate, frame)
the.gate = gate_at

-- The small crank beside the gate.
-- Its plate is round and green, unlike the big crank's, with a picture of the gate going up above it. A node of its
-- own, so that it rattles at a tap with anything but its handle.
local mini_at = west:add(group { name = "MiniCrankBox", at = { G.x - 0.45, 0.45, -0.02 },
    shape.cylinder { radius = 0.085, height = 0.05, at = { 0, 0, -0.025 }, rot = { 90, 0, 0 }, color = "#3f7d5a",
        bevel = 0.01 },
    shape.cylinder { radius = 0.06, height = 0.012, at = { 0, 0, -0.052 }, rot = { 90, 0, 0 },
        material = palette.brass },
    shape.decal { picture = lock.symbol.picture("turn_right", "#d8483e"), size = 0.09, at = { 0, 0, -0.059 } },
    shape.box { size = { 0.13, 0.13, 0.01 }, at = { 0, 0.17, -0.005 }, color = "#3f7d5a", bevel = 0.004 },
    shape.decal { picture = riddles.gate_sign, size = 0.11, at = { 0, 0.17, -0.011 } } })
local mini_shaft = mini_at:add(node { name = "MiniCrankJiku", at = { 0, 0, -0.055 },
    shape.cylinder { radius = 0.018, height = 0.03, rot = { 90, 0, 0 }, material = palette.steel } })
local mini_handle = mini_at:add(node { name = "SetMiniCrankHandle", at = { 0, 0, -0.08 }, active = false,
    group { rot = { -90, 0, 0 }, models.crank_handle(0.6):set { at = { 0, -0.06, 0 } } } })
the.mini_crank = mini_at
the.mini_mech = room.mechanisms:add(node { name = "ShikakeMiniCrank",
    C.AudioSource { clip = sound { sound.ratchet { length = 5, rate = 9 } } },
    C.R107ShikakeMiniCrank { m_SetItemMiniCrankHandleObj = mini_handle, m_ShikakeMiniCrankJikuObj = mini_shaft,
        m_WallGateObj = gate, m_WallGateWakuObj = frame, m_WallGateUgokanaiObj = fixed_gate,
        -- Raised, its lower bar hides behind the frame's top, clear of the doorway.
        m_GateOpenY = G.height + 0.02 } })

-- The mouse, on a little mat by the gate. What it holds out and what it eats are in its hands.
local clips = mouse.clips
local function states(m) return {
    clips.offer(m, { "itemDozo" }),
    clips.idle(m, { "idle" }), anim.trigger { "idle" },
    clips.offer(m, { "itemDozo2", next = "itemDozo2Status", anim.event(0.3, "AnimationEventDispDozoItem") }),
    anim.trigger { "itemDozo2" },
    clips.offer(m, { "itemDozo2Status" }),
    clips.eat(m, { "taberu" }), anim.trigger { "taberu" },
    clips.glad(m, { "uketoru", next = "idle" }),
    clips.sleep(m, { "neru", anim.event(0.5, "AnimationEventFukuramaChotin"),
        anim.event(1.5, "AnimationEventShibomuChotin") }),
    clips.wave(m, { "nozoku" }),
} end
the.mouse_home = west:add(group { at = { G.x + 0.05, 0, -0.45 },
    shape.cylinder { radius = 0.2, height = 0.01, on = { 0, 0, 0 }, color = "#c8534b" } })
local m = mouse { name = "r107_chara_nezumi", at = the.mouse_home:point { 0, 0.01, 0 }, height = 0.34,
    facing = -90, states = states, C.AudioSource {} }
the.CharaObj:add(m)
m.neck:add(mouse.clothes.scarf(palette.yellow))
-- What it holds out sits low and forward, at its belly, clear of its whiskers and of what it eats at its mouth;
-- what it eats sits before its scarf, and the crank lies across its hands. `at` is in the mouse's own units.
local function held(name, model, at, rot)
    return m.held:add(node { name = name, active = false, at = at, rot = rot, scale = m.true_size, model })
end
the.mouse = m
the.mouse_box1 = held("HeldBox1", models.box { color = the.BOX1, buttons = true }, { 0, -0.2, -0.08 })
the.mouse_box2 = held("HeldBox2", models.box { color = the.BOX2, heart = true }, { 0, -0.2, -0.08 })
the.mouse_crank = held("HeldMiniCrank", models.crank_handle(0.6), { 0, -0.07, -0.3 },
    { 0, 0, 90 })
local donut = held("EatDonut", models.donut(), { 0, 0.02, -0.06 })
local cheese = held("EatCheese", props.cheese { scale = 0.6 }, { 0, -0.02, -0.1 })
-- The sleeper's nose bubble stands off the tip of the nose, to one side, clear of the mouth, with a shine on it.
local bubble = m.nose:add(node { name = "HanaChotin", active = false, scale = m.true_size,
    -- A clear skin with a white rim toward the front and a shine, so that it reads as a bubble, not a blob.
    group { at = { 0.03, 0.014, -0.045 },
        shape.sphere { radius = 0.028, color = "#d8f0ff", alpha = 0.35, glow = 0.2 },
        shape.torus { radius = 0.027, thickness = 0.0025, rot = { 90, 0, 0 }, color = "#ffffff", glow = 0.5 },
        shape.sphere { radius = 0.006, at = { -0.01, 0.012, -0.02 }, color = "#ffffff", glow = 0.8 } } })
the.sleeping = { at = the.gate:point { 0, 0, 0.35 }, rot = { 0, 0, 0 } }
m:add(C.R107CharaNezumi { m_Box1Obj = the.mouse_box1, m_Box2Obj = the.mouse_box2, m_MiniCrankObj = the.mouse_crank,
    m_DonutObj = donut, m_CheeseObj = cheese, m_HanaChotinObj = bubble,
    m_SotoPose = room:pose_row(m, { [m] = { at = the.gate:point { 0, 0.01, 0.35 }, rot = { 0, 0, 0 } } }),
    m_NozokuPose = room:pose_row(m, { [m] = { at = { 0.15, the.HEIGHT + 0.36, 0.3 }, rot = { 180, 0, 0 } } }),
    m_ClearPose = room:pose_row(m, { [m] = { at = the.mouse_home:point { 0, 0.01, 0 }, rot = { 0, 0, 0 } } }),
    m_FukuramuClip = sound { sound.bubble { length = 0.4 } }, m_ShibomuClip = sound { sound.whoosh { length = 0.3 } } })

-- The armchair with two cushions; the heart part lies under the lower one. Lifted, each is laid over an arm of the
-- chair: it moves along its frame's y, which points from where it lies to the top of that arm, and stays level.
the.armchair = west:add(furniture.sofa { at = { -0.8, 0, -0.45 }, width = 0.9, seats = 1, color = "#4f7f6a" })
local seat = the.armchair.seat
local function cushion(name, rest, arm, size, tint)
    local from, to = vec(rest), vec(arm)
    local rise, along = to.y - from.y, to.z - from.z
    local tilt = math.deg(math.atan(along, rise))
    local moving = node { name = name, group { rot = { -tilt, 0, 0 }, group { rot = { 0, 90, 0 },
        group { rot = { 90, 0, 0 }, furniture.cushion { size = size, color = tint } } } } }
    room.mechanisms:add(node { name = name .. "Frame", at = rest, rot = { tilt, 0, 0 }, moving })
    return moving, math.sqrt(rise * rise + along * along)
end
-- Each rests on its arm and leans in over the seat, so that no more of it hangs out past the arm than within.
local arm_y = 0.69
local c1, lift1 = cushion("Cusion1", seat:point { 0, 0.16, -0.02 }, the.armchair:point { 0.25, arm_y + 0.01, -0.06 },
    0.38, palette.yellow)
local c2, lift2 = cushion("Cusion2", seat:point { 0, 0.07, -0.02 }, the.armchair:point { -0.23, arm_y + 0.01, -0.06 },
    0.44, "#d5524a")
the.cushions = { c1, c2 }
the.cushion_mech = room.mechanisms:add(node { name = "ShikakeCusion", C.R107ShikakeCusion { m_CusionObj = { c1, c2 },
    m_LiftY = { lift1, lift2 } } })
-- The heart lies flat on the seat, under the cushions.
the.heart = room:add(room:copy(item.heart, { name = "Heart", at = seat:point { 0.05, 0.035, -0.08 },
    rot = { -90, 0, 0 }, scale = 1.1 }))
