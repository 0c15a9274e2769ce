-- What several of the room's screens do alike.
local _ENV = require "kit.room.words"

local staging = {}

-- The part of the canvas for a lock of the room's own, which leaves room for its OK button.
staging.LOCK_AREA = { left = -310, right = 310, bottom = -235, top = 440 }

-- The hotspot of an item that lies about. The controller hides it, on the message `hide` and by the event `sets`.
function staging.take(thing, number, sets, hide)
    return spot.take(thing, number, { sets = sets, hide = false, send = hide, pad = 20 })
end

-- A cut-scene screen on which the controller opens something, after which screen `next` follows.
function staging.opening(number, message, next)
    room:screen(number, { view = next, cinema = true, glide = true, on_arrive = message, next = { next, after = 0.9 } })
end

-- A part of a cut-scene screen: for `seconds` the tool's model, posed by `at` and `rot` on the thing, rocks by `twist`.
function staging.tool_at_work(tool, o)
    return function()
        local wrist = node { name = "Wrist", room:copy(tool, { at = o.at, rot = o.rot }) }
        return node { name = "ToolAtWork", at = o.on:position(), rot = o.on:rotation(), wrist,
            anim.animator { anim.state { "Twist", anim.turn(wrist, anim.wave(o.twist, o.seconds / 2, 2)),
                anim.active(wrist, { [0] = true, [o.seconds] = false }) } } }
    end
end

return staging
