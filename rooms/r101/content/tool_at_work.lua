-- A part of a cut-scene screen: for `seconds` the tool's model, posed by `at` and `rot` on the thing, rocks by `twist`.
local _ENV = require "kit.room.words"

return function(tool, o)
    return function()
        local wrist = node { name = "Wrist", room:copy(tool, { at = o.at, rot = o.rot }) }
        return node { name = "ToolAtWork", at = o.on:position(), rot = o.on:rotation(), wrist,
            anim.animator { anim.state { "Twist", anim.turn(wrist, anim.wave(o.twist, o.seconds / 2, 2)),
                anim.active(wrist, { [0] = true, [o.seconds] = false }) } } }
    end
end
