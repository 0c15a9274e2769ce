-- What the room's screens have in common.
local _ENV = require "kit.room.words"

local common = {}

-- A cut-scene in which the room opens something, and then screen `number + 1`, which shows it open.
function common.opening(number, message, open)
    room:opening(number, message, number + 1, { glide = 0.5 })
    room:screen(number + 1, open)
end

-- A key of the room turns in its keyhole, on a cut-scene screen.
function common.key_turning(number, key, keyhole)
    room:screen(number, { view = number - 1, cinema = true,
        turning_key(key, { on = keyhole, at = { 0, 0.008, -0.045 }, rot = { -90, 0, 0 }, next = number + 1 }) })
end

-- What only dresses the room answers a tap with the effect that sounds most like it.
local EFFECTS = { boo = "Obake", crackle = "MameIreru", rustle = "OpenMemo", thump = "TakeBook", click = "Switch",
    squeak = "OpenCork", clink = "OpenTableGalss" }
function common.noise(thing, kind)
    return spot.stuck(thing, { sound = ("Play%sSound"):format(EFFECTS[kind]), interval = 0.8 })
end

-- A pick-up, whose tap area reaches a little beyond it.
function common.take(thing, number, taken)
    return spot.take(thing, number, { sets = taken, pad = 20 })
end

-- The screen half of the cups or the pumpkins. Its `play` empties each slot that is wrong, and then fills them.
function common.slots(class, things, items)
    local buttons, clear, fill = { name = "GrpButtonObj" }, {}, {}
    for i, thing in ipairs(things) do
        local name = "Button" .. i
        buttons[i] = spot.tap(thing, "On" .. name, { name = name })
        clear[i] = unless(any(entry(i, i - 1), entry(i, 9)), tap(name))
        fill[i] = unless(entry(i, i - 1), { hold(items[i]), tap(name) })
    end
    return spot.group { unit = true, name = "UnitShikake", C[class] {}, spot.group(buttons) }, { clear, fill }
end

return common
