-- The barista's acting, as beats (see puppet.lua). Left and right are the player's.
local _ENV = require "kit.room.words"
local tools = require "robot.tools"
local util = require "kit.room.util"
local voice = require("voices").robot
local ware = require "models.ware"

local clips = {}

-- Places on the counter. The robot's code makes its effects over the mill's place, the middle and the serving place.
local MILL, MIDDLE, SERVED = vec(0.433, 0, -0.676), vec(0, 0, -0.365), vec(-0.242, 0, -0.797)
local CAN, LID, DRIPPER, KETTLE = vec(0.58, 0, -0.42), vec(0.2, 0.015, -0.84), vec(-0.38, 0, -0.38), vec(-0.52, 0, -0.6)
local UNDER_COUNTER, SLOT, OFFERED = vec(0.36, -0.3, -0.1), vec(0, 0.13, -0.17), vec(0.12, 0.41, -0.7)
local LEFT_REST, RIGHT_REST, LEVEL = vec(-0.14, 0.045, -0.4), vec(0.2, 0.045, -0.38), vec(0, 0, 0)

clips.OFFERED, clips.SERVED, clips.TIPPING_AT = OFFERED, SERVED, DRIPPER + vec(0, 0.25, 0)

-- A point that is carried along with a thing.
local function on(thing, offset)
    return function(pose) return pose[thing .. "_at"] + vec(offset):turned(pose[thing .. "_rot"]) end
end

local function turn_of(thing)
    return function(pose) return pose[thing .. "_rot"] end
end

-- Swings about `centre` by `reach`, once in `period` seconds.
local function sway(centre, reach, period)
    return function(_, time) return vec(centre) + vec(reach) * math.sin(2 * math.pi * time / period) end
end

-- Where a thing that is tipped by `rot` must be for its `lip` to be at `point`.
local function pouring(point, lip, rot) return vec(point) - vec(lip):turned(rot) end

local HOLD_CAN, HOLD_LID = on("can", { 0.11, 0.07, 0 }), on("lid", { -0.06, 0.04, 0 })
local HOLD_CUP, HOLD_KETTLE = on("cup", { 0.15, 0.06, 0 }), on("kettle", { -0.17, 0.1, 0 })
local HOLD_DRIPPER, HOLD_MILL = on("dripper", { -0.13, 0.06, 0 }), on("mill", { 0.12, 0.08, 0.02 })

local AWAKE = {
    bob = 0, lean = LEVEL, head = LEVEL, look = LEVEL, blink = 0, brows = 0, worry = 0, mouth = 0.55, twirl = 0,
    gauge = 0, snore = 0, whistle = 0, delight = 0, left = LEFT_REST, right = RIGHT_REST,
    can_at = CAN, can_rot = LEVEL, lid_at = LID, lid_rot = LEVEL, mill_at = MILL, mill_rot = LEVEL, crank = 0, heap = 0,
    drawer_at = on("mill", LEVEL), drawer_rot = turn_of "mill", dripper_at = DRIPPER, dripper_rot = LEVEL, grounds = 0,
    tipping = 0, kettle_at = KETTLE, kettle_rot = { 0, 30, 0 }, cup_at = UNDER_COUNTER, cup_rot = LEVEL, full = 0,
    card_at = SLOT, card_rot = { 90, 0, 0 }, card = 0,
}

clips.ASLEEP = util.merged(AWAKE, { bob = -0.05, lean = { -5, 0, 3 }, head = { -11, 0, 9 }, brows = -0.4, worry = 0.6,
    mouth = 0.15, twirl = -1, gauge = -1, snore = 1, left = { -0.12, 0.04, -0.46 }, right = { 0.2, 0.04, -0.4 } })

local PRESENTING = { cup_at = SERVED, full = 1, grounds = 1, left = { -0.54, 0.46, -0.26 },
    right = { 0.1, 0.26, -0.31 },
    head = { 0, 0, -7 }, mouth = 1, brows = 0.6, twirl = 0.6 }
local OFFERING = { grounds = 1, card_at = OFFERED, card_rot = LEVEL, right = on("card", { 0.11, -0.05, 0.02 }),
    left = { -0.1, 0.26, -0.31 }, head = { 0, 0, 7 }, mouth = 1, brows = 0.7, twirl = 1 }

local function from(...) return util.merged(AWAKE, ...) end

clips.SERVING = from(PRESENTING)

local function waking(add)
    add(clips.ASLEEP, { "stop", { 0.1 } })
    add(clips.ASLEEP, { "wakeUp", next = "idle",
        voice.startled,
        { 0.15, bob = 0.1, lean = LEVEL, head = { 8, 0, 0 }, brows = 1.4, worry = 0, mouth = 1.3, twirl = 1.5,
            gauge = 1,
            snore = 0, whistle = 1, left = { -0.58, 0.75, -0.15 }, right = { 0.58, 0.75, -0.15 } },
        { 0.45, bob = 0.02, head = sway(LEVEL, { 0, 22, 0 }, 0.22) },
        { 0.25, bob = 0, head = { 0, 0, -8 }, brows = 0.6, mouth = 1, twirl = 0.5, gauge = 0, left = LEFT_REST,
            right = sway({ 0.5, 0.66, -0.25 }, { 0.09, 0, 0 }, 0.36) },
        voice.hello,
        { 0.85 },
        { 0.35, head = LEVEL, brows = 0, mouth = 0.55, twirl = 0, whistle = 0, right = RIGHT_REST } })

    -- He drums on the counter, peers into his empty mill, and shrugs.
    add(AWAKE, { "idle", loop = true,
        { 0.3, left = sway(LEFT_REST + vec(0, 0.015, 0), { 0, 0.015, 0 }, 0.3) }, { 0.9 },
        { 0.1, blink = 1 }, { 0.12, blink = 0 },
        { 0.5, left = LEFT_REST, lean = { -7, -14, -4 }, head = { -14, -22, 0 }, look = { -14, -16, 0 }, brows = 0.8 },
        { 0.8, mouth = 0.2 },
        { 0.4, lean = LEVEL, head = { 0, 0, 8 }, look = LEVEL, worry = 1, twirl = -1, bob = 0.025,
            left = { -0.5, 0.36, -0.24 }, right = { 0.5, 0.36, -0.24 } },
        { 0.7 }, { 0.1, blink = 1 }, { 0.12, blink = 0 },
        { 0.6, head = LEVEL, brows = 0, worry = 0, twirl = 0, mouth = 0.55, bob = 0, left = LEFT_REST,
            right = RIGHT_REST },
        { 0.8 } })
end

local function grinding(add)
    local hugged, sniffed, tipped = vec(0, 0.17, -0.42), vec(0, 0.38, -0.4), vec(0, 0, 118)
    local pose = add(from { can_at = hugged, lid_at = on("can", { 0, ware.CAN_HEIGHT, 0 }), lid_rot = turn_of "can" },
        { "uketoruCoffeeCan", next = "hugCan",
            voice.delighted,
            { 0.25, bob = 0.07, brows = 1.4, mouth = 1.3, twirl = 1.3, gauge = 0.8 },
            { 0.4, bob = 0, left = on("can", { -0.11, 0.07, 0 }), right = HOLD_CAN, look = { -18, 0, 0 } },
            "AnimationEventEndUketoruCoffeeCan" })
    pose = add(pose, { "hugCan", blend = 0,
        { 0.2, blink = 1, delight = 1, lean = sway(LEVEL, { 0, 0, 6 }, 0.5), can_rot = sway(LEVEL, { 0, 0, 14 }, 0.5) },
        { 0.55 },
        { 0.25, blink = 0, lean = LEVEL, can_rot = LEVEL, brows = 0.5, mouth = 0.6, twirl = 0, gauge = 0 } })

    pose = add(pose, { "makeCoffee", next = "mameHiku", blend = 0,
        { 0.3, left = HOLD_LID, head = { -8, 0, 0 }, delight = 0 },
        "AnimationEventFutaToru",
        { 0.6, hop = 0.3, lid_at = LID, lid_rot = { 0, 0, -360 }, left = { -0.36, 0.42, -0.3 } },
        -- First he takes in the scent.
        { 0.45, can_at = sniffed, head = { -12, 0, 0 }, blink = 1, left = LEFT_REST, mouth = 0.2 },
        voice.savouring,
        { 0.5, head = { 12, 0, 6 }, bob = 0.04, brows = 1.2, mouth = 1, twirl = 1.5, can_at = hugged },
        { 0.55, bob = 0, blink = 0, brows = 0.4, twirl = 0, mouth = 0.5, lean = { -4, -14, 0 }, head = { -6, -18, 0 },
            look = { -10, -14, 0 }, can_at = MILL + vec(0.1, 0.4, 0) },
        { 0.3, can_rot = tipped, can_at = pouring(MILL + vec(0, 0.5, 0), { -0.05, ware.CAN_HEIGHT, 0 }, tipped) },
        "AnimationEventEffMameIreru",
        { 1.1, heap = 1, can_rot = sway(tipped, { 0, 0, 5 }, 0.25) },
        { 0.55, hop = 0.12, can_at = CAN, can_rot = LEVEL },
        { 0.25, right = HOLD_MILL },
        { 0.5, hop = 0.08, mill_at = MIDDLE, lean = LEVEL, head = { -10, 0, 0 }, look = { -20, 0, 0 } },
        { 0.25, left = on("mill", { -0.12, 0.08, 0.02 }), worry = -1, brows = -0.3,
            right = function(p) return p.mill_at + tools.CRANK:turned { 0, p.crank, 0 } + vec(0, 0.02, 0) end },
        "AnimationEventCoffeeMameIreOwaru" })

    -- He works himself up until the steam comes out of his ears. The robot's code ends this after four seconds.
    pose = add(pose, { "mameHiku", blend = 0,
        "AnimationEventMameHiku",
        { 1.8, crank = 3 * 360, heap = 0.7, gauge = 0.4, lean = sway(LEVEL, { 0, 0, 4 }, 0.6) },
        "AnimationEventMameHiku",
        { 1.7, crank = 7 * 360, heap = 0, gauge = 1.2, blink = 0.6, twirl = 1.4, mouth = 0.1,
            head = sway({ -8, 0, 0 }, { 0, 0, 6 }, 0.3), mill_rot = sway(LEVEL, { 0, 0, 3 }, 0.25) },
        voice.whistle,
        { 0.15, whistle = 1, bob = 0.06, lean = LEVEL, head = { 6, 0, 0 }, mill_rot = LEVEL, blink = 0, look = LEVEL,
            worry = 0, brows = 1.3, mouth = 1.3 },
        { 0.35, bob = 0, gauge = 0, twirl = 0 } })

    local upended = vec(0, 0, 115)
    add(pose, { "okuMill", next = "sosoguOyu", blend = 0,
        { 0.3, left = on("drawer", { -0.06, 0.05, -0.1 }), right = HOLD_MILL, head = { -8, 10, 0 },
            look = { -18, 8, 0 },
            brows = 0.3, mouth = 0.55 },
        { 0.25, drawer_at = on("mill", { 0, 0, -0.15 }), whistle = 0 },
        { 0.45, drawer_rot = upended, drawer_at = pouring(DRIPPER + vec(0, 0.26, 0), { -0.04, 0.09, -0.03 }, upended) },
        { 0.1, tipping = 1 }, { 0.5, grounds = 1 },
        { 0.35, drawer_rot = turn_of "mill", drawer_at = on("mill", { 0, 0, -0.15 }) },
        { 0.15, drawer_at = on("mill", LEVEL), tipping = 0 },
        { 0.5, hop = 0.08, mill_at = MILL, left = LEFT_REST, head = LEVEL, look = LEVEL, brows = 0 },
        { 0.25, right = RIGHT_REST } })
end

local function brewing(add)
    local tipped, spout = vec(0, 0, -38), MIDDLE + vec(0, 0.29 + tools.POUR_HEIGHT, 0)
    add(from { grounds = 1 }, { "sosoguOyu", next = "dozoCoffeeStatus",
        { 0.3, right = HOLD_CUP, lean = { 0, 0, -7 }, look = { 10, 0, 0 } },
        { 0.25, cup_at = { 0.38, 0.25, -0.2 }, lean = LEVEL },
        -- The cup turns a somersault on its way to the counter.
        { 0.7, hop = 0.42, cup_at = MIDDLE, cup_rot = { 0, 0, 360 }, right = { 0.48, 0.45, -0.25 }, brows = 1,
            mouth = 1,
            look = function(p) return vec(p.cup_at.y * 60 - 20, 0, 0) end, left = HOLD_DRIPPER },
        "AnimationEventCoffeeOku",
        { 0.45, hop = 0.12, dripper_at = MIDDLE + vec(0, 0.117, 0), right = RIGHT_REST, head = { -9, 0, 0 },
            brows = 0.3,
            mouth = 0.4 },
        { 0.3, left = HOLD_KETTLE },
        { 0.6, hop = 0.08, kettle_rot = tipped, kettle_at = pouring(spout, tools.SPOUT, tipped), head = { -9, 0, -8 } },
        "AnimationEventEffOyuSosogu",
        { tools.POUR_SECONDS, grounds = 1.9, full = 1, gauge = 0.7, blink = 0.55, twirl = 0.8,
            right = { 0.44, 0.44, -0.22 }, lean = sway(LEVEL, { 0, 0, 2.5 }, 0.85) },
        { 0.55, hop = 0.08, kettle_at = KETTLE, kettle_rot = AWAKE.kettle_rot, lean = LEVEL, blink = 0, gauge = 0,
            right = RIGHT_REST },
        { 0.3, left = HOLD_DRIPPER, grounds = 1 },
        { 0.45, hop = 0.12, dripper_at = DRIPPER, right = HOLD_CUP, brows = 1, mouth = 1 },
        { 0.7, hop = 0.16, cup_at = SERVED, lean = { -8, 12, 0 }, left = PRESENTING.left },
        "AnimationEventCoffeeOku", "AnimationEventEffCoffeeSteam",
        -- A bow.
        voice.presenting,
        { 0.4, right = PRESENTING.right, lean = { -12, 0, 0 }, head = { -12, 0, 0 }, look = LEVEL, blink = 1 },
        { 0.4, lean = LEVEL, head = PRESENTING.head, blink = 0, brows = PRESENTING.brows, twirl = PRESENTING.twirl },
        "AnimationEventEndDozoCoffee" })

    add(from(PRESENTING), { "dozoCoffeeStatus", loop = true, blend = 0,
        { 0.9, bob = 0.012 }, { 0.1, blink = 1 }, { 0.12, blink = 0 },
        { 0.5, bob = 0, look = { -18, 12, 0 }, left = { -0.36, 0.3, -0.66 } }, { 0.5 },
        { 0.4, look = LEVEL, left = PRESENTING.left },
        { 0.15, brows = 1.3 }, { 0.15, brows = 0.5 }, { 0.15, brows = 1.3 }, { 0.2, brows = PRESENTING.brows },
        { 0.8 } })
end

local function resting(add)
    local held = { cup_at = { 0.04, 0.17, -0.44 }, right = HOLD_CUP, left = on("cup", { -0.08, -0.03, 0 }), full = 1,
        grounds = 1 }
    -- The last cup is his own.
    add(from(held), { "idleCoffeeAto", loop = true,
        { 1, bob = 0.012 }, { 0.1, blink = 1 }, { 0.12, blink = 0 }, { 0.6, bob = 0 },
        { 0.7, cup_at = { 0, 0.49, -0.38 }, cup_rot = { 28, 0, 0 }, blink = 1, head = { 4, 0, 0 }, mouth = 0.2 },
        { 0.8 },
        { 0.6, cup_at = held.cup_at, cup_rot = LEVEL, head = { 8, 0, 8 }, mouth = 1.1, twirl = 1.4, brows = 1,
            gauge = 1 },
        { 0.8, head = { 4, 0, -6 } },
        { 0.6, head = LEVEL, blink = 0, mouth = 0.55, twirl = 0, brows = 0, gauge = 0 } })

    -- An idea strikes him, he rattles like a till, and a card comes out of his chest.
    add(from { grounds = 1 }, { "dozoItem", next = "dozoItemStatus",
        { 0.4 },
        voice.startled,
        { 0.2, bob = 0.06, brows = 1.4, mouth = 1.2, right = { 0.46, 0.8, -0.2 }, look = { 14, 0, 0 } }, { 0.4 },
        { 0.25, bob = 0, blink = 1, worry = -1, mouth = 0.1, gauge = 1.2, lean = sway(LEVEL, { 0, 0, 3 }, 0.125),
            right = { 0.36, 0.2, -0.2 }, left = { -0.36, 0.2, -0.2 } },
        { 0.7 },
        voice.whistle,
        { 0.1, lean = LEVEL, whistle = 1, card = 1, blink = 0, worry = 0, mouth = 1.2, gauge = 0 },
        { 0.5, card_at = SLOT + vec(0, 0, -0.19), head = { -12, 0, 0 }, look = { -22, 0, 0 } },
        { 0.3, right = OFFERING.right },
        voice.presenting,
        util.merged(OFFERING, { 0.6, hop = 0.1, look = LEVEL, whistle = 0 }),
        "AnimationEventEndDozoItem" })
    add(from(OFFERING), { "dozoItemStatus", loop = true, blend = 0,
        { 1, head = { 0, 0, 3 } }, { 0.1, blink = 1 }, { 0.12, blink = 0 }, { 1.2, head = OFFERING.head } })
end

-- `add(pose, state)` makes a state that starts from the pose, and returns the pose in which it ends.
function clips.perform(add)
    waking(add)
    grinding(add)
    brewing(add)
    resting(add)
end

return clips
