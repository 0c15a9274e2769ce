-- The two mice. Their numbers are the code's, in "CharaObj": the blue one at the hot-cake counter, which climbs the
-- ladder at the oven; the pink one on the sofa, then at the cake table.
local _ENV = require "kit.room.words"

local BLUE_HEIGHT, PINK_HEIGHT = 0.34 / the.UNIT, 0.3 / the.UNIT

-- A hand's own space, in which the code puts things at a hundredth of their size.
local function bone(hand, height)
    return hand:add(node { name = "HandBone", scale = 100 / height })
end

local function mitten()
    return group { color = "#e0564a", shape.ellipsoid { size = { 0.12, 0.14, 0.1 } },
        shape.box { size = { 0.13, 0.04, 0.1 }, at = { 0, -0.07, 0 }, color = "#fff" } }
end

-- A shadow on the floor below a character, tinted by the code.
local function shadow(size)
    return node { name = "Shadow", renderer = { castsShadow = false },
        shape.cylinder { radius = size, height = 0.005, color = "#000000", alpha = 0.25, shadow = false } }
end

the.blue = mouse { name = "r110_chara_nezumi_blue", height = BLUE_HEIGHT, fur = "#9cc0ea", belly = "#f4f7fb",
    at = the.code { -4.7, 0.555, 0.3 }, facing = 90,
    states = function(m)
        local throw = { [0] = 0, [0.08] = { -70, 0, -20 }, [0.16] = { 40, 0, 0 }, [0.25] = 0 }
        return {
            mouse.clips.idle(m, { "idle" }),
            anim.state { "kubaru", length = 0.3, anim.turn(m.arm.right, throw),
                anim.turn(m.body, { [0] = 0, [0.12] = { 0, -20, 0 }, [0.25] = 0 }),
                anim.event(0.05, "AnimationEventHotCake"), anim.event(0.1, "AnimationEventKubaru"),
                anim.event(0.25, "AnimationEventEndKubaru") },
            mouse.clips.hold(m, { "plateMiseruStatus" }),
            mouse.clips.idle(m, { "hashigo" }),
            mouse.clips.pick_up(m, { "miton", next = "idle", anim.event(0.6, "AnimationEventDispMiton") }),
            anim.state { "tobu", length = 0.6, next = "motiageru",
                anim.move(m.root, { [0] = 0, [0.3] = { 0, 0.4, 0 }, [0.6] = 0 }),
                anim.event(0.6, "AnimationEventEndTobiUtsuru") },
            mouse.clips.pick_up(m, { "motiageru", next = "plateMiseruStatus",
                anim.event(0.1, "AnimationEventStartMotiageru"), anim.event(0.6, "AnimationEventEndMotiageru") }),
            mouse.clips.offer(m, { "miseru", loop = false, length = 1.2, next = "plateMiseruStatus",
                anim.event(1.2, "AnimationEventEndPlateMiseru") }),
            anim.trigger { "kubaru" }, anim.trigger { "endKubaru", to = "idle" }, anim.trigger { "miton" },
            anim.trigger { "tobu" }, anim.trigger { "miseru" },
        }
    end }
the.chara:add(the.blue)
the.blue_mittens = {
    the.blue.hand.left:add(node { name = "MitonL", active = false, mitten() }),
    the.blue.hand.right:add(node { name = "MitonR", active = false, mitten() }),
}
the.blue_shadow = the.blue:add(shadow(0.8))
the.blue_hand = bone(the.blue.hand.left, BLUE_HEIGHT)

the.pink = mouse { name = "r110_chara_nezumi", height = PINK_HEIGHT, fur = "#f2b8c6", belly = "#fff4f6",
    at = the.code { 2.1, 0.26, 0.25 }, facing = 180,
    states = function(m)
        return {
            mouse.clips.idle(m, { "idle" }),
            mouse.clips.sleep(m, { "idleSuwaru" }),
            mouse.clips.pick_up(m, { "kaku", length = 2.4, next = "idle",
                anim.event(0.2, "AnimationEventDispCream"), anim.event(1.2, "AnimationEventDispMaru"),
                anim.event(2.0, "AnimationEventUnDispCream"), anim.event(2.4, "AnimationEventEndKakuCake") }),
            mouse.clips.wave(m, { "cracker", loop = false, length = 1.2, next = "holdCracker",
                anim.event(0.2, "AnimationEventDispCracker"), anim.event(1.0, "AnimationEventDispEffCracker") }),
            mouse.clips.hold(m, { "holdCracker" }),
            anim.trigger { "miseru", to = "kaku" }, anim.trigger { "getCracker", to = "cracker" },
            anim.trigger { "idle" },
        }
    end }
the.chara:add(the.pink)
the.pink_cream = the.pink.hand.right:add(node { name = "Cream", active = false, rot = { 0, 0, 20 },
    shape.cone { radius = 0.07, height = 0.2, rot = { 180, 0, 0 }, color = "#fff8ea" } })
the.pink_popper = the.pink.hand.right:add(node { name = "Popper", active = false,
    shape.cone { radius = 0.06, height = 0.2, color = "#f3b93c" } })
the.pink_shadow = the.pink:add(shadow(0.7))

-- The confetti of the popper, falling about the pink mouse.
-- The pop of the popper: a flash and a shower of stars, large enough to be seen from the sofa's view.
the.confetti = node { name = "Confetti", effects.light_burst { scale = 1.2 }, effects.sparkle { scale = 2.6 } }

the.blue:add(C.R110CharaNezumiBlue { m_MitonLObj = the.blue_mittens[1], m_MitonRObj = the.blue_mittens[2],
    m_ShadowObj = the.blue_shadow, m_ArmatureHandLObj = the.blue_hand,
    m_HotCakePrefab = the.hot_cake_template, m_ButterPrefab = the.butter_template,
    m_NezumiCookieStarPlatePrefab = the.star_plate_template,
    m_NezumiCookieSaikoroPlatePrefab = the.dice_plate_template })
the.pink:add(C.R110CharaNezumiPink { m_CreamObj = the.pink_cream, m_CrackerObj = the.pink_popper,
    m_ShadowObj = the.pink_shadow, m_EffToonConfettiPrefab = the.confetti })
room:bind { m_CharaNezumiBlueObj = the.blue, m_CharaNezumiPinkObj = the.pink }
