-- A character that is given things one at a time: its tap area carries the room's giving component, and a bubble for
-- each thing it may ask for, of which the component shows one.
local _ENV = require "kit.room.words"
local bubble = require "kit.room.bubble"

local bubbles = {}

-- `wishes` lists { bubble name, item }. `leads` says where the room's code goes once all are given.
function bubbles.giving(class, thing, wishes, leads)
    return function(screen)
        local area = screen:area(thing, { name = class, tap = "OnNezumiButton" })
        area:add(C[class] {})
        for _, wish in ipairs(wishes) do
            area:add(bubble(area, screen.room:picture(wish[2])):set { name = wish[1] })
        end
        screen:exit(class, leads)
        return area
    end
end

return bubbles
