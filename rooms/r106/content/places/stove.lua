-- The iron range in the south-west corner, with the pot, and the cook mouse on its step beside it. The mouse, its
-- plates and the lid are in the code's units, in the space of "CharaObj", where the pot stands at a fixed point.
local _ENV = require "kit.room.words"
local food = require "models.food"

local POT = vec(-2.0, 0.967, -1.6)
local POT_IN_KITCHEN = vec(-13.09066, 2.931694, -2.358078)
local kitchen = room:add(node { name = "CharaObj", at = the.code(POT) - POT_IN_KITCHEN })
the.kitchen = kitchen

-- The range: a black iron box on legs, its oven door and a ring under the pot.
local IRON = "#2f2c2b"
the.stove = the.house:add(group { at = { -2.0, 0, -1.7 } })
the.stove:add(group { color = IRON, gloss = 0.45,
    shape.box { size = { 0.72, 0.72, 0.58 }, on = { 0, 0.1, 0 }, bevel = 0.02 },
    shape.box { size = { 0.78, 0.04, 0.62 }, on = { 0, 0.82, 0 }, bevel = 0.01, color = "#3a3634" },
    options.corners(0.6, 0.46, function(x, z) return shape.cylinder { radius = 0.03, height = 0.1, on = { x, 0,
        z } } end),
    shape.box { size = { 0.46, 0.36, 0.02 }, on = { 0, 0.22, -0.295 }, color = "#3c3836" },
    shape.box { size = { 0.3, 0.03, 0.03 }, at = { 0, 0.52, -0.31 }, material = palette.brass },
    shape.cylinder { radius = 0.05, height = 1.5, on = { 0.22, 0.86, -0.2 }, color = "#3a3634" },
    shape.torus { radius = 0.12, thickness = 0.02, at = { 0, 0.865, 0.1 }, color = "#4a4644" },
})
-- The gas flame under the pot, lit while the mouse cooks.
the.stove_flame = the.stove:add(node { name = "KonroFire", active = false, at = { 0, 0.87, 0.1 },
    times(8, function(i)
        local turn = math.rad(i * 45)
        return shape.cone { radius = 0.014, height = 0.04, on = { 0.1 * math.cos(turn), 0, 0.1 * math.sin(turn) },
            color = "#5da8ff", glow = 1, shadow = false }
    end) })

-- The pot, its stew (shown while the lid comes off), and the steam.
local pot = the.stove:add(group { at = { 0, 0.86, 0.1 },
    shape.lathe { profile = { { 0.12, 0 }, { 0.15, 0.03 }, { 0.155, 0.2 }, { 0.145, 0.2 }, { 0.14, 0.035 }, { 0,
        0.03 } },
        color = "#b9463c", gloss = 0.5 },
    both(function(s) return shape.torus { radius = 0.03, thickness = 0.014, at = { s * 0.165, 0.16, 0 },
        rot = { 90, 0, 0 }, color = IRON } end) })
the.pot = pot
local stew = kitchen:add(node { name = "NabeBeefStew", at = POT_IN_KITCHEN + vec(0, 0.19, 0),
    group { scale = 1 / the.UNIT, shape.cylinder { radius = 0.142, height = 0.01, color = "#7a3a22", glow = 0.1 },
        times(7, function(i)
            local turn = math.rad(i * 51)
            return shape.box { size = { 0.03, 0.02, 0.03 }, at = { 0.08 * math.cos(turn), 0.01, 0.08 * math.sin(turn) },
                color = i % 2 == 0 and "#ee7f2a" or "#c9a46a", bevel = 0.008 }
        end) } })

-- The step on which the mouse stands.
local STEP = vec(-2.32, 0, -1.08)
the.house:add(group { at = STEP, color = "#9a6236",
    shape.box { size = { 0.36, 0.04, 0.32 }, on = { 0, 0.56, 0 }, bevel = 0.015 },
    options.corners(0.28, 0.24, function(x, z) return shape.cylinder { radius = 0.02, height = 0.56, on = { x, 0,
        z } } end) })

-- The lid, the plates and the steam that the code makes, all in the code's units.
local lid = node { name = "NabeFuta", group { scale = 1 / the.UNIT,
    shape.lathe { profile = { { 0.16, 0 }, { 0.158, 0.012 }, { 0.1, 0.05 }, { 0, 0.055 } }, color = "#b9463c",
        gloss = 0.5 },
    shape.sphere { radius = 0.022, at = { 0, 0.065, 0 }, color = IRON } } }
local steam = node { name = "NabeSteam", node { rot = { 90, 0, 0 }, scale = 1 / the.UNIT,
    effects.steam { scale = 1.2, seconds = 6 } } }
local plates = food.plates(the.UNIT)

local HEIGHT = 0.42
local function states(m)
    local arm = m.arm.left
    return {
        mouse.clips.idle(m, { "taiki" }),
        anim.state { "uketoru", loop = true,
            anim.turn(arm, { [0] = 0, [0.4] = { -70, 0, -10 } }),
            anim.turn(m.head, { [0] = 0, [0.4] = { 8, 0, 0 } }) },
        anim.state { "ireru", next = "taiki", length = 1.1,
            anim.turn(arm, { [0] = { -70, 0, -10 }, [0.35] = { -150, 0, -20 }, [0.55] = { -95, 0, -10 },
                [1.1] = { -40, 0, 0 } }),
            anim.turn(m.body, { [0] = 0, [0.4] = { 0, 25, 0 }, [1.1] = 0 }),
            anim.event(0.5, "AnimationEventEndItemIreru") },
        anim.state { "shimau", next = "taiki", length = 0.8,
            anim.turn(arm, { [0] = { -40, 0, 0 }, [0.4] = { -30, 0, 40 }, [0.8] = 0 }) },
        mouse.clips.offer(m, { "dozo" }),
        anim.trigger { "ireru" }, anim.trigger { "shimau" }, anim.trigger { "dozo" },
    }
end
local cook = kitchen:add(mouse { name = "r106_chara_nezumi", at = the.code(STEP + vec(0, 0.6, 0)) - kitchen.at,
    height = HEIGHT / the.UNIT, facing = -150, states = states })
cook.hat:add(mouse.clothes.chef_hat())
cook.neck:add(mouse.clothes.scarf("#d2453a"))
local arm_bone = cook.hand.left:add(node { name = "LowArmL", scale = 100 * cook.true_size,
    rot = { -85.054, -111.556, -50.271 } })
cook:add(C.R106CharaNezumi { m_Animator = cook:get "Animator", m_LowArmLTransform = arm_bone, m_NabeBeefStewObj = stew,
    m_NinjinPrefab = plates.carrot, m_TamanegiPrefab = plates.onion, m_JyagaimoPrefab = plates.potato,
    m_BroccoliPrefab = plates.broccoli, m_MeetPrefab = plates.meat, m_NabeFutaPrefab = lid,
    m_EffNabeSteamPrefab = steam })
the.mouse = cook

room:bind { m_KonroFireObj = the.stove_flame }

-- Speech bubbles over the mouse, one for each ingredient that it may want.
local wanted = { { "FukidashiImageNinjin", item.carrot }, { "FukidashiImageTamanegi", item.onion },
    { "FukidashiImageJyagaimo", item.potato }, { "FukidashiImageBroccoli", item.broccoli },
    { "FukidashiImageMeet", item.meat } }
local bubble_art = svg { size = { 140, 130 }, [[<path d="M20 10H120Q134 10 134 24V86Q134 100 120 100H64L40 124L44 100H20
    Q6 100 6 86V24Q6 10 20 10Z" fill="#fffaf0" stroke="#3b2a1e" stroke-width="5" stroke-linejoin="round"/>]] }
local function bubbles(screen)
    local x, y = screen:point(cook.head)
    return times(#wanted, function(i)
        return node { name = wanted[i][1], active = false, at = { math.min(x + 40, 200), y + 190 }, size = { 170, 158 },
            C.Image { picture = bubble_art },
            node { name = "Picture", at = { 0, 12 }, size = { 96, 96 },
                C.Image { picture = room:picture(wanted[i][2]) } } }
    end)
end

local hand_over = times(#wanted, function(i)
    return when(has(wanted[i][2]), { go(535), hold(wanted[i][2]), tap "OnNezumiButton",
        wait(any(on_screen(534), on_screen(537), on_screen(540))) })
end)
the.hand_over = hand_over

room:screen(535, { view = camera { at = { -1.1, 1.35, -0.05 }, look = { -2.15, 0.92, -1.3 }, fov = 55 }, back = 200,
    once = { [event.stew_cooked] = 541 },
    C.R106ShikakeNezumiScreen {}, bubbles,
    spot.tap(cook, "OnNezumiButton", { pad = 30, leads = { { 536, when = any(
        has(item.carrot), has(item.onion), has(item.potato), has(item.broccoli),
        has(item.meat)) } } }),
    spot.noise(the.stove, "clink") })
-- The mouse turns to the pot, lights the ring and throws.
room:screen(536, { view = camera { at = { -1.2, 1.5, -0.5 }, look = { -2.15, 0.92, -1.38 }, fov = 55 }, cinema = true,
    glide = 0.8,
    on_arrive = { "NezumiMukuNabe", "DispKonroFire" }, leads = { { 537, when = happened(event.stew_cooked) },
        { 534 } } })
-- It wants more: back to where the player hands things over.
room:screen(534, { view = 535, on_arrive = "NezumiMukuShomen", next = 535 })

-- After the fifth, the lid. The camera then glides in to the open pot, in the code's own move.
local GLIDE_TO = vec(-1.088, 1.458, -1.077)
room:screen(537, { cinema = true, on_arrive = { "UgokasuNabeFuta" }, leads = 540,
    view = camera { at = GLIDE_TO + (GLIDE_TO - POT):unit() * 0.7, look = POT + vec(0, 0.1, 0), fov = 50 } })
the.GLIDE_TO = GLIDE_TO

-- Once the stew is cooked, the mouse's screen is a quiet one.
room:screen(541, { view = 535, back = 200, spot.noise(cook, "squeak"), spot.noise(the.stove, "clink") })
