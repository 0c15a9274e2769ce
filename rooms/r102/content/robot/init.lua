-- The barista at his counter: his figure and his tools, and the strings that tie them to his clips.
local _ENV = require "kit.room.words"
local body = require "robot.body"
local clips = require "robot.clips"
local puppet = require "robot.puppet"
local tools = require "robot.tools"
local voices = require "voices"
local ware = require "models.ware"

local ARM, TINY = 0.26, 0.001

local function pointing(way)
    return vec(math.deg(math.atan(-way.y, math.sqrt(way.x ^ 2 + way.z ^ 2))), math.deg(math.atan(way.x, way.z)), 0)
end

-- The elbow bends outward while the hand is near; beyond its reach, the arm stretches.
local function reach(arm, pose, set)
    local shoulder = vec(arm.side * body.SHOULDER.x, body.SHOULDER.y, 0):turned(pose.lean) + vec(0, pose.bob, 0)
    local hand = arm.side < 0 and pose.left or pose.right
    local way, outward = hand - shoulder, vec(arm.side, -0.45, -0.1)
    outward = (outward - way:unit() * outward:dot(way:unit())):unit()
    local elbow = shoulder + way / 2 + outward * math.sqrt(math.max(ARM ^ 2 - way:dot(way) / 4, 0) + 0.004)
    for _, hose in ipairs { { arm.upper, shoulder, elbow }, { arm.fore, elbow, hand } } do
        local along = hose[3] - hose[2]
        set(hose[1], "position", hose[2])
        set(hose[1], "rotation", pointing(along))
        set(hose[1], "scale", vec(1, 1, along:length()))
    end
    set(arm.elbow, "position", elbow)
    set(arm.hand, "position", hand)
    set(arm.hand, "rotation", pointing(hand - elbow))
end

local function move_figure(rig, pose, set)
    set(rig.body, "position", vec(0, pose.bob, 0))
    set(rig.body, "rotation", pose.lean)
    set(rig.head, "rotation", pose.head)
    set(rig.lids, "rotation", vec(120 * pose.blink, 0, 0))
    set(rig.mouth, "scale", vec(0.7 + 0.3 * pose.mouth, pose.mouth, 1))
    set(rig.needle, "rotation", vec(0, 0, -75 * pose.gauge))
    set(rig.snore, "active", pose.snore > 0.5)
    set(rig.whistle, "active", pose.whistle > 0.5)
    for i, arm in ipairs(rig.arms) do
        set(rig.eyes[i], "rotation", pose.look)
        set(rig.brows[i], "position", vec(arm.side * 0.118, 0.362 + 0.024 * pose.brows, -0.218))
        set(rig.brows[i], "rotation", vec(0, 0, -arm.side * 18 * pose.worry))
        set(rig.moustache[i], "rotation", vec(0, 0, arm.side * 11 * pose.twirl))
        reach(arm, pose, set)
    end
end

local function move_tools(kit, pose, set)
    for _, name in ipairs { "can", "lid", "mill", "drawer", "dripper", "kettle", "cup", "card" } do
        set(kit[name], "position", pose[name .. "_at"])
        set(kit[name], "rotation", pose[name .. "_rot"])
    end
    local heap = math.max(pose.heap, TINY)
    set(kit.crank, "rotation", vec(0, pose.crank, 0))
    set(kit.heap, "scale", vec(heap, 1, heap))
    local spread = math.min(pose.grounds, 1) + TINY
    set(kit.grounds, "scale", vec(spread, pose.grounds + TINY, spread))
    set(kit.coffee, "position", pose.cup_at + vec(0, 0.03 + (ware.BRIM - 0.03) * pose.full, 0):turned(pose.cup_rot))
    set(kit.coffee, "rotation", pose.cup_rot)
    set(kit.coffee, "scale", vec(1, 1, 1) * math.max(pose.full, TINY))
    set(kit.card, "active", pose.card > 0.5)
    set(kit.tipping, "active", pose.tipping > 0.5)
    set(kit.delight, "active", pose.delight > 0.5)
end

-- `card` is the model of the card that he hands out. The robot keeps `rig` and `kit`, his parts and tools by name.
return function(o)
    local figure, rig = body.build()
    local kit = { can = ware.can { name = "r102_robo_coffee_mame" }, card = o.card, kettle = tools.kettle(),
        lid = ware.can_lid { name = "r102_robo_coffee_mame_futa" }, drawer = tools.drawer(),
        cup = ware.cup { name = "r102_robo_coffee", full = false },
        coffee = ware.coffee { name = "r102_robo_coffee_black" },
        tipping = tools.falling_grounds():set { at = clips.TIPPING_AT },
        delight = effects.sparkle { name = "Delight", at = { 0, 0.35, -0.5 }, scale = 1.2 } }
    kit.mill, kit.crank, kit.heap = tools.mill()
    kit.dripper, kit.grounds = tools.dripper()

    local function strings(pose, set)
        move_figure(rig, pose, set)
        move_tools(kit, pose, set)
    end
    local states = {}
    clips.perform(function(from, beats)
        local state, last = puppet.state(strings, from, beats)
        states[#states + 1] = state
        return last
    end)
    for part, options in pairs(puppet.still(strings, clips.ASLEEP)) do
        part:set(options)
    end

    local robot = node { name = "r102_robo", at = o.at, rot = o.rot, figure,
        kit.can, kit.lid, kit.mill, kit.drawer, kit.dripper, kit.kettle, kit.cup, kit.coffee, kit.card, kit.tipping,
        kit.delight,
        anim.animator { states, anim.trigger { "wakeUp" }, anim.trigger { "uketoruCoffeeCan" },
            anim.trigger { "makeCoffee" }, anim.trigger { "okuMill" } },
        C.R102CharaRobo { m_EffMamePrefab = tools.falling_beans(), m_EffMameHikuPrefab = tools.grinding(),
            m_EffOyuPrefab = tools.hot_water(), m_EffCoffeeSteamPrefab = tools.steam() } }
    for _, voice in pairs(voices.robot) do
        robot:add(voice)
    end
    rig.winder:set { active = false }
    kit.can:set { active = false }
    kit.lid:set { active = false }
    robot.rig, robot.kit = rig, kit
    -- His pose while he is awake, for pictures of the room.
    robot.serving = puppet.still(strings, clips.SERVING)
    robot.serving[rig.winder], robot.serving[rig.cover] = { active = true }, { rot = { -120, 0, 0 } }
    return robot
end
