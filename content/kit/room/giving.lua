-- A character that is given things one at a time: its tap area carries the room's giving component, and a bubble for
-- each thing it may ask for, of which the component shows one.
--
--   local giving = require "kit.room.giving"
--   room:screen(345, { view = v, giving("CookGiving", the.cook, { { "FukidashiImageMilk", item.milk } },
--       { { 341, when = happened(event.all_given) } }) })
local bubble = require "kit.room.bubble"

-- `wishes` lists { bubble name, item }; the area is named after the class and taps "OnNezumiButton". `leads` says
-- where the room's code goes once all are given.
return function(class, thing, wishes, leads)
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
