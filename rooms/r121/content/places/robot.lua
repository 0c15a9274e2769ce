-- The robot's bay behind the console: the hatch in the floor, the crane, the two arm machines, the robot's parts
-- where the code fits them, the chip slots, and the wall at the back that the robot breaks to reach the last door.
-- The robot faces the player, toward +z; all is in the code's quarters of a metre.
local _ENV = require "kit.room.words"
local art, M = the.art, the.M

local STEEL, DARK, BLUE, GLOW = "#b8c6cf", "#4b5a66", "#5aa7e0", "#7fe8ff"
local robo = room.mechanisms:add(node { name = "ShikakeRoboNezumi" })

-- The robot's parts, made alike for the parts that are fitted and for the robot that comes alive.
local function legs()
    return group { both(function(s) return group { at = { s * 0.75, 0, 0 },
        shape.capsule { radius = 0.32, from = { 0, 0.5, 0 }, to = { 0, 2.0, 0 }, color = STEEL, gloss = 0.6 },
        shape.box { size = { 0.9, 0.35, 1.3 }, on = { 0, 0, 0.15 }, color = DARK, bevel = 0.12 } } end),
        shape.box { size = { 2.0, 0.35, 0.9 }, on = { 0, 2.0, 0 }, color = DARK, bevel = 0.1 } }
end
local function body()
    return group { shape.ellipsoid { size = { 2.9, 3.2, 2.4 }, color = STEEL, gloss = 0.6 },
        shape.ellipsoid { size = { 1.7, 2.0, 0.5 }, at = { 0, -0.1, 1.02 }, color = "#eef3f6" },
        -- Three flat rivets on the chest plate, in the steel of the body, so that none is taken for a button.
        times(3, function(i) return shape.cylinder { radius = 0.11, height = 0.05, rot = { 90, 0, 0 },
            at = { -0.45 + (i - 1) * 0.45, 0.4, 1.24 }, color = STEEL, gloss = 0.5 } end),
        shape.cylinder { radius = 0.45, from = { 0, 1.4, 0 }, to = { 0, 2.0, 0 }, color = DARK },
        shape.tube { radius = 0.1, color = DARK, path = { { 0, -1.2, -1.0 }, { 0, -1.6, -1.8 }, { 0, -0.8, -2.6 },
            { 0, -0.2, -2.9 } } } }
end
local function arm()
    return group { shape.sphere { radius = 0.4, color = DARK },
        shape.capsule { radius = 0.26, from = { 0, -0.1, 0 }, to = { 0, -1.4, 0.2 }, color = STEEL, gloss = 0.6 },
        shape.sphere { radius = 0.42, at = { 0, -1.7, 0.25 }, color = "#eef3f6" } }
end
local function head(eye)
    return group { at = { 0, 0.3, 0 },
        shape.ellipsoid { size = { 2.8, 2.4, 2.5 }, color = STEEL, gloss = 0.6 },
        both(function(s) return group { at = { s * 1.25, 1.05, -0.1 }, rot = { 0, 0, -s * 20 },
            shape.cylinder { radius = 0.85, height = 0.18, rot = { 90, 0, 0 }, color = STEEL },
            shape.cylinder { radius = 0.6, height = 0.2, rot = { 90, 0, 0 }, at = { 0, 0, 0.02 },
                color = "#f4aab4" } } end),
        shape.ellipsoid { size = { 1.2, 0.9, 1.2 }, at = { 0, -0.35, 1.05 }, color = "#eef3f6" },
        shape.sphere { radius = 0.2, at = { 0, -0.25, 1.62 }, color = "#ee6f8c", gloss = 0.7 },
        both(function(s) return {
            shape.sphere { radius = 0.28, at = { s * 0.55, 0.25, 1.08 }, color = GLOW, glow = 1 },
            -- A mouse's face, as the blue mouse's: dark eyes with a spark of light over the visor, and whiskers.
            shape.ellipsoid { size = { 0.36, 0.46, 0.2 }, at = { s * 0.46, 0.78, 0.86 }, rot = { -30, s * 18, 0 },
                color = "#2a2026", gloss = 0.7 },
            shape.sphere { radius = 0.07, at = { s * 0.42, 0.86, 0.97 }, color = "#ffffff", glow = 0.8 },
            times(3, function(i) return shape.tube { radius = 0.025, color = "#2a2026", shadow = false, path = {
                { s * 0.35, -0.3 - i * 0.08, 1.5 }, { s * 0.85, -0.2 - i * 0.14, 1.55 },
                { s * 1.35, -0.12 - i * 0.22, 1.45 } } } end) } end),
        eye or false }
end

-- The hatch: a ring of the floor that rises round the legs once the switches are set.
the.hatch = robo:add(node { name = "RoboHatch", at = { -3.0, 0, -12.65 },
    shape.cylinder { radius = 2.3, height = 0.3, on = { 0, 0, 0 }, color = "#8da0ad" },
    shape.torus { radius = 2.3, thickness = 0.12, at = { 0, 0.3, 0 }, color = "#f0b43c" },
    times(6, function(i) return shape.box { size = { 0.3, 0.05, 0.8 }, at = vec(1.9, 0.32, 0):turned { 0, i * 60, 0 },
        rot = { 0, i * 60, 0 }, color = "#2b3440" } end) })
-- A mouse's head painted round the pit, ears to the back wall: the robot that will stand in it is a mouse.
room:add(group { name = "HatchPit", at = { -3.0, 0.004, -12.65 },
    shape.cylinder { radius = 2.4, height = 0.01, on = { 0, 0, 0 }, color = "#3b4a55" },
    shape.torus { radius = 2.5, thickness = 0.09, at = { 0, 0.02, 0 }, color = "#f0b43c" },
    both(function(s) return group { at = { s * 2.3, 0.02, -2.1 },
        shape.cylinder { radius = 1.25, height = 0.01, on = { 0, 0, 0 }, color = "#3b4a55" },
        shape.torus { radius = 1.3, thickness = 0.09, color = "#f0b43c" } } end) })
local leg_obj = robo:add(node { name = "RoboLegs", at = { -3.008127, 0.3, -12.65253 }, legs() })

-- The crane: a mast by the bay, its boom swinging over the robot; the hoist carries the body until it is fitted.
local PIVOT = vec(1.0, 5.766, -12.65253)
room:add(group { name = "CraneMast", at = { PIVOT.x, 0, PIVOT.z },
    shape.cylinder { radius = 0.3, from = { 0, 0, 0 }, to = { 0, PIVOT.y + 3.6, 0 }, color = "#f0b43c" },
    shape.box { size = { 1.4, 0.3, 1.4 }, on = { 0, 0, 0 }, color = DARK } })
local hoist = node { name = "CraneHoist", at = { -4.008127, 1.9, 0 },
    shape.cylinder { radius = 0.04, from = { 0, 0, 0 }, to = { 0, 3.0, 0 }, color = DARK },
    shape.box { size = { 0.8, 0.25, 0.8 }, at = { 0, 0, 0 }, color = "#f0b43c" } }
local crane = robo:add(node { name = "Crane", at = PIVOT + vec(0, 0, 0),
    group { at = { 0, 4.9, 0 }, shape.box { size = { 5.0, 0.35, 0.4 }, at = { -2.2, 0, 0 }, color = "#f0b43c" },
        shape.box { size = { 1.0, 0.6, 0.6 }, at = { 0.6, 0, 0 }, color = DARK } },
    hoist })
local body_obj = hoist:add(node { name = "RoboBody", at = { -0.004802, -2.186633, -0.003546 }, body() })

-- The arm machines, each on its rail; the left one faces the other way, so that it holds its arm on its -x side.
local function machine(name, x, yaw)
    return robo:add(node { name = name, at = { x, 1.461758, -12.6515 }, rot = { 0, yaw, 0 },
        shape.box { size = { 1.6, 1.2, 1.4 }, on = { 0, -1.46, 0 }, color = "#f0b43c" },
        shape.box { size = { 0.5, 1.6, 0.5 }, on = { -0.8, -0.3, 0 }, color = DARK },
        shape.box { size = { 0.9, 0.2, 0.6 }, at = { -1.2, 1.4, 0 }, color = DARK } })
end
room:add(group { name = "ArmRails", shape.box { size = { 22, 0.1, 0.6 }, on = { -3, 0, -12.65 }, color = "#3b4a55" } })
local machine_r = machine("ArmMachineR", 6.9, 0)
local machine_l = machine("ArmMachineL", -12.37, 180)
local arm_r = machine_r:add(node { name = "RoboArmR", at = { -1.510546, 1.637569, -0.001272 }, arm() })
local arm_l = machine_l:add(node { name = "RoboArmL", at = { -1.544175, 1.637568, 0.001272 }, arm() })

-- The head waits in a clamp under the ceiling, turned away; its visor lights as it turns.
room:add(group { name = "HeadClamp", at = { -3.01, 9.64, -8.36 },
    shape.cylinder { radius = 0.08, from = { 0, 1.6, 0 }, to = { 0, 3.4, 0 }, color = DARK },
    shape.torus { radius = 1.3, thickness = 0.12, at = { 0, 1.6, 0 }, color = "#f0b43c" } })
local eye = node { name = "RoboEye", at = { 0, 0.25, 1.3 },
    shape.box { size = { 1.7, 0.6, 0.12 }, bevel = 0.05, color = "#a2b5bc", gloss = 0.8 } }
local head_obj = robo:add(node { name = "RoboHead", at = { -3.008127, 7.237349, -12.93449 }, head(eye) })

-- The robot come alive: the same parts under a figure that its animation moves.
local function robot_template()
    local parts = {}
    parts.legs = node { name = "Legs", at = { 0, 0.3, 0 }, legs() }
    parts.body = node { name = "Body", at = { 0, 3.6, -0.12 }, body() }
    parts.arm_r = node { name = "ArmR", at = { 1.81, 3.1, -0.12 }, arm() }
    parts.arm_l = node { name = "ArmL", at = { -1.81, 3.1, -0.12 }, arm() }
    parts.head = node { name = "Head", at = { 0, 7.24, -0.4 }, head() }
    local turner = node { name = "Turner", parts.legs, parts.body, parts.arm_r, parts.arm_l, parts.head }
    -- The clips give where a part stands; a move is counted from the part's own place, so each is taken from it.
    local REST = { [parts.legs] = { 0, 0.3, 0 }, [parts.head] = { 0, 7.24, -0.4 },
        [parts.arm_r] = { 1.81, 3.1, -0.12 } }
    local function moved(part, keys)
        local rest, from_rest = REST[part], {}
        for t, v in pairs(keys) do from_rest[t] = { v[1] - rest[1], v[2] - rest[2], v[3] - rest[3] } end
        return anim.move(part, from_rest)
    end
    local figure = node { name = "r121_chara_nezumi_robo", turner }
    local hold = function(v) return { [0] = v } end
    local function step(length)
        local keys_l, keys_r = {}, {}
        for t = 0, length, 0.5 do
            keys_l[t] = { (t * 2) % 2 == 0 and 14 or -14, 0, 0 }
            keys_r[t] = { (t * 2) % 2 == 0 and -14 or 14, 0, 0 }
        end
        return { anim.turn(parts.arm_l, keys_l), anim.turn(parts.arm_r, keys_r),
            moved(parts.legs, { [0] = { 0, 0.3, 0 }, [length / 2] = { 0, 0.45, 0 }, [length] = { 0, 0.3, 0 } }) }
    end
    local FACE_WALL = { 0, 180, 0 }
    -- The right arm winds up, a quarter turn at a key, so that each key differs from the last.
    local function spin(length)
        local keys = {}
        for k = 0, length * 4 do keys[k / 4] = { -90 * (k % 4), 0, 0 } end
        return keys
    end
    local punched, home = { 1.81, 3.1, 12.5 }, { 1.81, 3.1, -0.12 }
    figure:add(anim.animator {
        anim.state { "stopStatus", length = 0.1, anim.turn(turner, hold { 0, 0, 0 }) },
        anim.state { "sit", length = 0.1, moved(parts.legs, hold { 0, 0.3, 1.2 }),
            anim.turn(parts.legs, hold { -80, 0, 0 }), moved(parts.head, hold { 0, 6.8, -0.4 }) },
        anim.state { "kido", length = 1, moved(parts.head, { [0] = { 0, 7.24, -0.4 }, [0.3] = { 0, 7.5, -0.4 },
            [0.6] = { 0, 7.24, -0.4 } }) },
        anim.state { "turn", length = 2, next = "faced", anim.turn(turner, { [0] = { 0, 0, 0 }, [1.6] = FACE_WALL }),
            anim.event(0.2, "PlayAshiotoSound"), anim.event(1.0, "PlayAshiotoSound") },
        anim.state { "faced", length = 0.1, anim.turn(turner, hold(FACE_WALL)) },
        anim.state { "oriru", length = 2, next = "faced", anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, { [0] = { 0, 0, 0 }, [0.6] = { 0, 0.6, -0.6 }, [1.2] = { 0, 0, -1.2 } }),
            anim.event(1.2, "PlayAshiotoSound") },
        anim.state { "aruku", length = 1, loop = true, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), step(1), anim.event(0, "PlayAshiotoSound"),
            anim.event(0.5, "PlayAshiotoSound") },
        anim.state { "attackJunbi", length = 3, loop = true, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), anim.event(0, "PlayUdeMawasuSound"),
            anim.turn(parts.arm_r, spin(3)) },
        anim.state { "attack", length = 2, anim.turn(turner, hold(FACE_WALL)), anim.move(turner, hold { 0, 0, -1.2 }),
            anim.turn(parts.arm_r, hold { -90, 0, 0 }),
            moved(parts.arm_r, { [0] = home, [0.3] = punched, [0.5] = { 1.81, 3.4, 12.2 }, [0.7] = punched,
                [0.9] = { 1.81, 2.8, 12.3 }, [1.1] = punched, [1.4] = { 1.81, 3.3, 12.1 }, [1.7] = punched,
                [2] = punched }) },
        anim.state { "attackOwari", length = 1, next = "faced", anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), moved(parts.arm_r, { [0] = punched, [0.8] = home }) },
        anim.state { "aruku2", length = 1, loop = true, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), step(1), anim.event(0, "PlayAshiotoSound"),
            anim.event(0.5, "PlayAshiotoSound") },
        anim.state { "aruku2Owari", length = 0.1, next = "faced2", anim.turn(turner, hold(FACE_WALL)) },
        anim.state { "faced2", length = 0.1, anim.turn(turner, hold(FACE_WALL)), anim.move(turner, hold { 0, 0,
            -1.2 }) },
        anim.state { "attackJunbi2", length = 3, loop = true, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), anim.event(0, "PlayUdeMawasuSound"),
            anim.turn(parts.arm_r, spin(3)) },
        -- It feels for the lock, and turns the key.
        anim.state { "tsukamuKey", length = 2, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), anim.turn(parts.arm_r, hold { -90, 0, 0 }),
            moved(parts.arm_r, { [0] = home, [0.5] = { 1.81, 3.9, 1.6 }, [0.8] = { 1.9, 4.1, 1.7 },
                [1.1] = { 1.7, 3.8, 1.6 }, [1.4] = { 1.85, 4.0, 1.75 }, [1.7] = { 1.75, 3.85, 1.6 },
                [2] = { 1.81, 3.9, 1.6 } }) },
        anim.state { "unlockKey", length = 1, anim.turn(turner, hold(FACE_WALL)),
            anim.move(turner, hold { 0, 0, -1.2 }), moved(parts.arm_r, hold { 1.81, 3.9, 1.6 }),
            anim.turn(parts.arm_r, { [0] = { -90, 0, 0 }, [1] = { -90, 0, 90 } }) },
        anim.trigger { "kido", from = "stopStatus" },
        anim.trigger { "turn", from = { "kido", "stopStatus" } },
        anim.trigger { "oriru", from = { "turn", "faced" } },
        anim.trigger { "aruku", from = { "oriru", "faced" } },
        anim.trigger { "attackJunbi", from = "aruku" },
        anim.trigger { "attack", from = "attackJunbi" },
        anim.trigger { "attackOwari", from = "attack" },
        anim.trigger { "aruku2", from = { "attackOwari", "faced" } },
        anim.trigger { "aruku2Owari", from = "aruku2" },
        anim.trigger { "attackJunbi2", from = { "aruku2Owari", "faced2" } },
        anim.trigger { "tsukamuKey", from = "attackJunbi2" },
        anim.trigger { "unlockKey", from = "tsukamuKey" } },
        C.AudioSource { clip = sound { sound.ratchet { length = 2.8, gain = 0.4 } } }, C.R121CharaNezumiRobo {})
    return figure
end

-- The back wall's breach, stopped with a plate of bricks; the passage to the last door behind it, and the lit room
-- beyond that door.
local wall = robo:add(node { name = "WallKowareru", at = { -2.52, 0, -25.75 },
    M { shape.box { size = { 1.3, 2.1, 0.12 }, on = { 0, 0, 0 }, color = "#e4eef0" },
        times(6, function(r) return shape.box { size = { 1.28, 0.02, 0.125 }, on = { 0, r * 0.3, 0 },
            color = "#c9d3d6" } end) } })
the.breach_wall = wall
room:add(group { name = "Passage", at = { 0, 0, 0 },
    M { shape.box { size = { 3.8, 0.02, 2.0 }, on = { -1.45, 0, -7.5 }, color = "#8d9aa0" },
        shape.box { size = { 3.8, 0.05, 2.0 }, on = { -1.45, 3.0, -7.5 }, color = "#dfe6ea" },
        shape.box { size = { 0.1, 3.0, 2.0 }, on = { 0.45, 0, -7.5 }, color = "#cfd8dc" },
        shape.box { size = { 0.1, 3.0, 2.0 }, on = { -3.35, 0, -7.5 }, color = "#cfd8dc" },
        shape.box { size = { 1.35, 3.0, 0.1 }, on = { -2.75, 0, -8.55 }, color = "#cfd8dc" },
        shape.box { size = { 1.35, 3.0, 0.1 }, on = { -0.15, 0, -8.55 }, color = "#cfd8dc" },
        shape.box { size = { 1.2, 0.8, 0.1 }, on = { -1.45, 2.2, -8.55 }, color = "#cfd8dc" } } })
local door = robo:add(node { name = "LastDoor", at = { -3.4, 0, -34.2 },
    M { shape.box { size = { 1.2, 2.2, 0.06 }, on = { 0.6, 0, 0 }, color = "#d9483b" },
        shape.box { size = { 0.9, 0.8, 0.02 }, at = { 0.6, 1.5, 0.04 }, color = "#e8705f" },
        shape.box { size = { 0.08, 0.16, 0.03 }, at = { 1.05, 1.0, 0.05 }, color = "#e8c14a", gloss = 0.7 } } })
the.last_door = door
local lit = robo:add(node { name = "FlashRoom", active = false,
    M { shape.box { size = { 3.8, 3.0, 0.05 }, on = { -1.45, 0, -10.4 }, color = "#fff8dc", glow = 1 },
        shape.box { size = { 3.8, 0.02, 1.8 }, on = { -1.45, 0, -9.5 }, color = "#fff2c8", glow = 0.6 } } })
room:add(group { name = "LitRoomWalls",
    M { both(function(s) return shape.box { size = { 0.1, 3.0, 1.9 }, on = { -1.45 + s * 1.9, 0, -9.5 },
        color = "#f3ead2" } end),
        shape.box { size = { 3.8, 0.05, 1.9 }, on = { -1.45, 3.0, -9.5 }, color = "#f3ead2" } } })

robo:add(C.R121ShikakeRoboNezumi { m_HatchObj = the.hatch, m_RoboNezumiLegObj = leg_obj, m_CraneObj = crane,
    m_CraneArmObj = hoist, m_RoboNezumiBodyObj = body_obj, m_ArmMachineRObj = machine_r, m_ArmMachineLObj = machine_l,
    m_RoboNezumiArmRObj = arm_r, m_RoboNezumiArmLObj = arm_l, m_RoboNezumiHeadObj = head_obj, m_RoboNezumiEyeObj = eye,
    m_CharaNezumiRoboTemplate = robot_template(), m_WallKowareruObj = wall,
    m_EffRockHitTemplate = effects.puff { name = "RockHit", scale = 6 }, m_LastDoorObj = door, m_FlashRoomObj = lit })
the.robo, the.robo_head, the.robo_body, the.crane = robo, head_obj, body_obj, crane

-- The chip slots: a little console by the robot's right foot, under a hatch; each slot has its chip's colour, and
-- they are its only coloured marks.
local CHIPS_UP = vec(3.0, 4.8, 0)
local chip_mech = room.mechanisms:add(node { name = "ShikakeChip", at = CHIPS_UP })
the.chip_stand = room:add(group { name = "ChipStand", at = CHIPS_UP + vec(0.27, 0, -10.81),
    M { shape.box { size = { 0.3, 0.26, 0.2 }, on = { 0, 0, 0 }, color = "#3b4a55" },
        shape.cylinder { radius = 0.06, from = { 0, 0, 0 }, to = { 0, -1.2, 0 }, color = "#5f8f9a" },
        shape.cylinder { radius = 0.2, height = 0.03, on = { 0, -1.2, 0 }, color = "#5f8f9a" },
        times(4, function(i) return shape.box { size = { 0.035, 0.004, 0.035 },
            on = { 0.0648 - (i - 1) * 0.0432, 0.26, -0.04 }, color = art.CHIP_COLORS[i] } end) } })
-- The hatch is hinged at the stand's far edge and swings up and away, so that open it stands behind the slots.
-- Each face has a dark seam inset round its edge and a steel pull at its free edge, and two steel hinges hold its
-- hinged edge, so that open or shut it reads as a lid.
local function hatch_face(side)
    local y = side * 0.0085
    return { shape.box { size = { 0.28, 0.002, 0.006 }, at = { 0, y, 0.02 }, color = art.INK },
        shape.box { size = { 0.28, 0.002, 0.006 }, at = { 0, y, 0.18 }, color = art.INK },
        shape.box { size = { 0.006, 0.002, 0.166 }, at = { -0.14, y, 0.1 }, color = art.INK },
        shape.box { size = { 0.006, 0.002, 0.166 }, at = { 0.14, y, 0.1 }, color = art.INK },
        shape.box { size = { 0.09, 0.012, 0.016 }, at = { 0, side * 0.013, 0.165 }, color = art.STEEL, gloss = 0.6 } }
end
local chip_hatch = chip_mech:add(node { name = "ChipHatch", at = { 0.27, 1.04, -11.21 },
    M { shape.box { size = { 0.32, 0.015, 0.2 }, at = { 0, 0, 0.1 }, color = "#8da0ad" }, hatch_face(1),
        hatch_face(-1),
        both(function(x) return shape.cylinder { radius = 0.011, from = { x * 0.07, 0, 0 }, to = { x * 0.13, 0, 0 },
            color = art.STEEL, gloss = 0.6 } end) } })
-- A chip set in its slot is drawn to the size of the slot's tile, so that the four stand apart.
local chips = times(4, function(i)
    return chip_mech:add(node { name = "r121_set_item_chip" .. i, active = false,
        M { group { at = { 0, 0, -0.04 }, scale = 0.5, art.chip(i) } } })
end)
-- An empty slot shows the outline of the chip it wants, so that it reads as a socket, and rattles at a tap without one.
local SLOT_AT = { 0.529181, 1.08118, -10.8138 }
local ghosts = times(4, function(i)
    local dark, y, line = "#1c2228", -0.0112, 0.003
    local function frame(w, d, color, at)
        return { shape.box { size = { w, 0.001, line }, at = { at[1], y, at[2] - d / 2 }, color = color },
            shape.box { size = { w, 0.001, line }, at = { at[1], y, at[2] + d / 2 }, color = color },
            shape.box { size = { line, 0.001, d }, at = { at[1] - w / 2, y, at[2] }, color = color },
            shape.box { size = { line, 0.001, d }, at = { at[1] + w / 2, y, at[2] }, color = color } }
    end
    return chip_mech:add(node { name = "r121_chip_slot_ghost" .. i,
        at = { SLOT_AT[1] - (i - 1) * 0.172757, SLOT_AT[2], SLOT_AT[3] },
        M { group { at = { 0, 0, -0.04 }, scale = 0.5, frame(0.07, 0.05, dark, { 0, 0 }),
            frame(0.03, 0.03, "#ffffff", { 0, 0 }),
            times(6, function(k) return shape.box { size = { 0.004, 0.001, 0.01 },
                at = { -0.03 + (k - 1) * 0.012, y, 0.03 }, color = dark } end) } },
        C.Rattle { m_Swell = 0.12 } })
end)
chip_mech:add(C.R121ShikakeChip { m_HatchObj = chip_hatch, m_ChipObj = chips, m_GhostObj = ghosts })
the.chip_hatch, the.chip_models, the.chip_mech = chip_hatch, chips, chip_mech
-- The blocks' two chips lie on the tray beside the stand, drawn large enough to be seen as chips from its view.
the.chip3 = room:add(room:copy(item.chip3, { name = "Chip3", at = CHIPS_UP + vec(0.9, 1.06, -10.9), scale = 2.6 }))
the.chip4 = room:add(room:copy(item.chip4, { name = "Chip4", at = CHIPS_UP + vec(1.3, 1.06, -10.9), scale = 2.6 }))
room:add(group { name = "ChipTray", at = CHIPS_UP + vec(1.1, 1.0, -10.9),
    M { shape.box { size = { 0.22, 0.015, 0.12 }, color = "#3b4a55" },
        shape.cylinder { radius = 0.02, from = { 0, 0, 0 }, to = { 0, -1.2, 0 }, color = "#5f8f9a" } } })

-- Crumbs of cheese on the lit room's floor, only in the clear picture.
the.crumbs = room:add(node { name = "CheeseKakera", active = false, at = { -9.6, 0.02, -34.6 },
    M { times(6, function(i) return shape.box { size = { 0.03, 0.02, 0.025 }, rot = { 0, i * 37, 0 },
        on = { math.sin(i * 2.1) * 0.15, 0, math.cos(i * 1.7) * 0.12 }, color = "#f2c230" } end) } })
room:bind { m_CheeseKakeraObj = the.crumbs }
