-- A part of a cut-scene screen: the item's model slides into a keyhole, turns, and leads on to screen `next`.
local util = require "kit.room.util"

-- `at` is where the model ends up in the space of `on`, and `rot` points it along that thing's +z.
return function(item, o)
    check_options(o, "on at rot depth turn next class fields", "turning_key")
    local part = { is_spot = true, place = here() }
    function part:build(screen)
        screen:redirect(o.next or fail "turning_key needs `next`")
        return node { name = "Keyhole", at = o.on:point(o.at or { 0, 0, 0 }, screen.pose),
            rot = o.on:rotation(screen.pose),
            node { name = "Key", at = { 0, 0, -(o.depth or 0.1) },
                screen.room:copy(item, { rot = o.rot }),
                util.component("AnimeItemKey", { KeyHoko = 2, m_KeyAngle = 2, m_MovePos = 0, m_KaitenKakudo = o.turn,
                    m_ScreenNo = o.next, m_PlayOnAwake = true }, o),
            },
        }
    end
    return part
end
