-- The close views of the fireplace, as the fence, the fire and the key leave it; the clock; the letter chest.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local symbol = lock.symbol

local crackle_on, crackle_off = send(the.fire_sound, "StartDanroFireSound"), send(the.fire_sound, "StopDanroFireSound")
local mouth = region { on = the.chimney, at = { 0, 0.4, -0.5 }, size = { 0.9, 0.8, 0.2 } }
local fire_view = front_view(the.chimney, { 0, 0.38, -0.45 }, { 0.95, 0.62, 0.4 }, { pitch = 16, fov = 50 })
the.fire_view = fire_view

room:screen(220, { view = fire_view, back = 100, on_arrive = crackle_on, on_leave = crackle_off,
    once = { [event.fence_off] = 620 },
    spot.use(the.fence_bolt_area, item.spanner, { sets = event.fence_off, send = "HazusuDanroSakuBolt",
        cinema = true }),
    spot.stuck(the.fence, { shake = true, sound = "PlayOpenBoxSound" }) })
room:screen(222, { view = 220, cinema = true, on_arrive = "HazusuDanroSaku", leads = 230 })
room:screen(230, { view = 220, cinema = true, next = 620 })

room:screen(620, { view = 220, back = 100, on_arrive = crackle_on, on_leave = crackle_off,
    once = { [event.fire_out] = 234 },
    spot.take(the.bricks[1], item.brick1, { sets = event.brick1_taken, pad = 10, layer = 2 }),
    spot.take(the.bricks[2], item.brick2, { sets = event.brick2_taken, pad = 10, layer = 2 }),
    spot.use(the.fire, item.full_bucket, { sets = event.fire_out, send = "KesuDanroFire", cinema = true }),
    spot.stuck(the.poker, { shake = true, turn = { 0, 0, 9 }, sound = "PlayLockKeySound" }), })
room:screen(233, { view = 220, cinema = true, next = 234 })
room:screen(234, { view = 220, back = 100,
    spot.take(the.poker, item.poker, { sets = event.poker_taken, pad = 10 }),
    spot.use(the.key, item.poker, { keep = true, send = "GetLastKeyWithHikakiBo", cinema = true,
        used_up_after = event.last_key_taken }), })
room:screen(295, { view = 220, back = 100 })

-- The clock: a knob to turn the hand each way, and one, marked with an arrow up, to set it back to twelve.
local knobs = the.clock:add(group { at = { 0, -0.27, 0.03 } })
local function knob(name, x, form)
    return knobs:add(node { name = name, at = { x, 0, 0 },
        shape.cylinder { radius = 0.035, height = 0.025, rot = { 90, 0, 0 }, material = palette.brass },
        group { rot = { 0, 180, 0 }, symbol.shape({ form, color = "#3b2a1e" }, { size = 0.045, at = { 0, 0,
            -0.014 } }) } })
end
-- The clock's front is toward +z, so its own x runs to the left as seen from the room.
local left, reset, right = knob("HariL", 0.09, "turn_left"), knob("HariReset", 0, "up"),
    knob("HariR", -0.09, "turn_right")
the.clock_knobs = { left, reset, right }
room:screen(625, { view = facing({ the.clock, knobs }, { world = true, yaw = 180, pitch = 4, fov = 44, margin = 0.08,
    safe = PHOTO_AREA }), back = 100, glide = true, sees = event.clock_seen, C.R106ShikakeTokeiScreen {},
    spot.tap(right, "OnRButton", { pad = 8 }), spot.tap(left, "OnLButton", { pad = 8 }),
    spot.tap(reset, "OnResetButton", { pad = 8 }) })

-- The chest's five letter wheels, and the bucket inside.
local word = {}
for letter in riddles.word:gmatch "." do word[#word + 1] = letter end
local letters = lock.letters { on = the.chest_front, answer = riddles.word, style = "wood",
    needs = { event.brick1_turned, event.brick2_turned, event.clock_seen }, uses_up = { item.brick1, item.brick2 },
    sets = event.clock_solved, next = 627 }
room:screen(626, { view = letters.view, back = 100, letters })
room:screen(627, { view = facing(the.chest, { world = true, yaw = 180, pitch = 50, margin = 0.2 }), back = 100,
    pose = the.chest_lid.opened, glide = 0.5, on_arrive = the.chest_lid.open,
    spot.take(the.bucket_in_chest, item.bucket, { sets = event.bucket_taken }) })
