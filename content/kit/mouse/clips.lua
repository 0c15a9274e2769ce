-- The mouse's clips. Each takes the mouse and, if wanted, the makings of a state (its name, `next`, events, more
-- tracks), and gives the state: clips.nod(m, { "agree", next = "taiki", anim.event(1, "Agreed") }).
local clips = {}

local function clip(name, defaults, tracks)
    clips[name] = function(m, given)
        local state = { name }
        for key, value in pairs(defaults) do state[key] = value end
        for key, value in pairs(given or {}) do
            if type(key) == "string" or (key == 1 and type(value) == "string") then state[key] = value
            else state[#state + 1] = value end
        end
        for _, track in ipairs(tracks(m)) do state[#state + 1] = track end
        return anim.state(state)
    end
end

local function mirrored(keys)
    local other = {}
    for time, turn in pairs(keys) do other[time] = turn == 0 and 0 or { turn[1], -turn[2], -turn[3] } end
    return other
end

local function hold(value) return { [0] = value } end
local function left_arm(m, keys) return anim.turn(m.arm.left, keys) end
local function right_arm(m, keys) return anim.turn(m.arm.right, mirrored(keys)) end
local function eyes_hidden(m) return anim.active(m.eyes, hold(false)) end
local function showing(part) return anim.active(part, hold(true)) end
local function wag(m, period, cycles) return anim.turn(m.tail, anim.wave({ 0, 16, 0 }, period, cycles)) end

local function blink(m, time)
    return anim.scale(m.eyes, { [0] = 1, [time] = 1, [time + 0.08] = { 1, 0.1, 1 }, [time + 0.18] = 1 })
end

local function breathe(m, period, depth)
    return anim.scale(m.body, { [0] = 1, [period / 2] = { 1 + depth, 1 + depth, 1 + depth }, [period] = 1 })
end

local function stride(m, arms)
    local step = { [0] = { 0, 0, 0.07 }, [0.12] = { 0, 0.05, 0 }, [0.24] = { 0, 0, -0.07 }, [0.48] = { 0, 0, 0.07 } }
    local other = { [0] = { 0, 0, -0.07 }, [0.24] = { 0, 0, 0.07 }, [0.36] = { 0, 0.05, 0 }, [0.48] = { 0, 0, -0.07 } }
    return { anim.move(m.foot.left, step), anim.move(m.foot.right, other), wag(m, 0.48, 1),
        anim.turn(m.body, anim.wave({ 0, 0, 5 }, 0.48, 1)),
        anim.move(m.body, { [0] = 0, [0.12] = { 0, 0.025, 0 }, [0.24] = 0, [0.36] = { 0, 0.025, 0 }, [0.48] = 0 }),
        left_arm(m, arms or anim.wave({ 30, 0, 0 }, 0.48, 1)), right_arm(m, arms or anim.wave({ -30, 0, 0 }, 0.48, 1)) }
end

local HOLDING = { 72, 32, 0 }

clip("idle", { loop = true }, function(m) return {
    breathe(m, 4, 0.02), wag(m, 2, 2), blink(m, 2.6), anim.turn(m.head, anim.wave({ 0, 5, 4 }, 4, 1)) } end)

clip("walk", { loop = true }, stride)
clip("carry", { loop = true }, function(m) return stride(m, hold(HOLDING)) end)

clip("hold", { loop = true }, function(m) return {
    breathe(m, 4, 0.02), wag(m, 2, 2), blink(m, 2), left_arm(m, hold(HOLDING)), right_arm(m, hold(HOLDING)) } end)

-- Holds out whatever is in its right hand.
clip("offer", { loop = true }, function(m) return {
    wag(m, 1.5, 2), blink(m, 2), anim.turn(m.head, hold { 4, 0, -8 }),
    right_arm(m, { [0] = { 85, 10, 0 }, [1.5] = { 95, 10, 0 }, [3] = { 85, 10, 0 } }) } end)

clip("pick_up", {}, function(m)
    local arms = { [0] = 0, [0.4] = { 70, 10, 0 }, [0.6] = HOLDING, [1] = HOLDING }
    return { anim.turn(m.body, { [0] = 0, [0.4] = { -32, 0, 0 }, [0.6] = { -32, 0, 0 }, [1] = 0 }),
        left_arm(m, arms), right_arm(m, arms) }
end)

-- Looks down, looks about, and tilts its head.
clip("puzzled", {}, function(m) return {
    anim.turn(m.head, { [0] = 0, [0.4] = { -20, 22, 0 }, [1] = { -20, 22, 0 }, [1.4] = { 0, 0, 20 },
        [2.6] = { 0, 0, 22 }, [3] = { 0, -18, 0 }, [3.6] = 0 }),
    right_arm(m, { [0] = 0, [1] = 0, [1.4] = { 98, 42, 0 }, [2.6] = { 98, 42, 0 }, [3] = 0 }),
    blink(m, 1.9), wag(m, 1.8, 2) } end)

-- Looks down, frowns and stamps.
clip("annoyed", {}, function(m)
    local stamps = { [0] = 0, [1.1] = 0 }
    for i = 1, 8 do stamps[1.1 + i * 0.16] = { 0, i % 2 * 0.07, 0 } end
    local fists = { [0] = 0, [0.9] = 0, [1.1] = { -15, 0, 38 }, [3.2] = { -15, 0, 38 }, [3.6] = 0 }
    return { anim.turn(m.head, { [0] = 0, [0.4] = { -20, 22, 0 }, [0.8] = { -20, 22, 0 }, [1.1] = { -5, 0, 0 },
            [2.5] = { -5, 0, 0 }, [2.8] = { 8, -35, 0 }, [3.3] = { 8, -35, 0 }, [3.6] = 0 }),
        anim.active(m.brows, { [0] = false, [1] = true }), anim.move(m.foot.right, stamps),
        left_arm(m, fists), right_arm(m, fists), wag(m, 0.4, 9) }
end)

clip("glad", {}, function(m)
    local up, high = { 0, 0.16, 0 }, { [0] = 0, [0.2] = { 20, 0, 112 }, [1] = { 20, 0, 112 }, [1.2] = 0 }
    local hops = { [0] = 0, [0.1] = 0, [0.3] = up, [0.5] = 0, [0.6] = 0, [0.8] = up, [1] = 0 }
    return { eyes_hidden(m), showing(m.glad_eyes), left_arm(m, high), right_arm(m, high), wag(m, 0.4, 3),
        anim.move(m.body, hops), anim.move(m.foot.left, hops), anim.move(m.foot.right, hops) }
end)

clip("wave", { loop = true }, function(m) return {
    eyes_hidden(m), showing(m.glad_eyes), wag(m, 0.7, 1), anim.turn(m.head, hold { 0, 0, -7 }),
    right_arm(m, { [0] = { 30, 0, 70 }, [0.35] = { 30, 0, 105 }, [0.7] = { 30, 0, 70 } }) } end)

clip("nod", {}, function(m) return {
    anim.turn(m.head, { [0] = 0, [0.2] = { -18, 0, 0 }, [0.4] = 0, [0.6] = { -18, 0, 0 }, [0.9] = 0 }) } end)

clip("eat", { loop = true }, function(m) return {
    eyes_hidden(m), showing(m.glad_eyes), left_arm(m, hold { 95, 35, 0 }), right_arm(m, hold { 95, 35, 0 }),
    anim.move(m.held, hold { 0, 0.1, 0 }),
    anim.turn(m.head, { [0] = { -8, 0, 0 }, [0.15] = { -16, 0, 0 }, [0.3] = { -8, 0, 0 } }) } end)

-- Sits back on its tail, with a full belly.
clip("sleep", { loop = true }, function(m)
    local foot, sole = hold { 0, 0.05, -0.13 }, hold { 55, 0, 0 }
    return { eyes_hidden(m), showing(m.shut_eyes), breathe(m, 3, 0.05), anim.turn(m.body, hold { 18, 0, 0 }),
        anim.turn(m.head, { [0] = { -22, 0, 14 }, [1.5] = { -12, 0, 12 }, [3] = { -22, 0, 14 } }),
        left_arm(m, hold { 35, 25, 0 }), right_arm(m, hold { 35, 25, 0 }),
        anim.move(m.foot.left, foot), anim.move(m.foot.right, foot),
        anim.turn(m.foot.left, sole), anim.turn(m.foot.right, sole) }
end)

return clips
