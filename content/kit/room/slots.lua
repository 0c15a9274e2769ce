-- A unit of the room's own whose slots take items and give them back: its buttons, and how the walkthrough fills it.
-- Slot i's button is "GrpButtonObj/Button" .. i, and its tap "OnButton" .. i.
local options = require "kit.options"
local play = require "kit.room.play"
local spots = require "kit.room.spots"

local slots = {}

function slots.button(i) return "GrpButtonObj/Button" .. i end

-- The unit's node, with its component of class `class` and a button over each of the things.
function slots.unit(class, things)
    local buttons = { name = "GrpButtonObj" }
    for i, thing in ipairs(things) do
        buttons[i] = spots.tap(thing, "OnButton" .. i, { name = "Button" .. i })
    end
    return spots.group { unit = true, name = "UnitShikake", C[class] {}, spots.group(buttons) }
end

-- Takes back what lies in each of the `count` slots, but where the entry is `empty` or where `keep(i)` holds.
function slots.clear(count, empty, keep)
    return { play.hold(), options.times(count, function(i)
        local left = keep and play.any(play.entry(i, empty), keep(i)) or play.entry(i, empty)
        return play.unless(left, play.tap(slots.button(i)))
    end) }
end

-- Puts the item into slot i, by `taps` taps.
function slots.put(item, i, taps) return { play.hold(item), play.tap(slots.button(i), taps) } end

-- Where the entry of slot i is i - 1 once it holds the ith of the items: takes back what lies in a wrong slot, and then
-- puts each item where it belongs.
function slots.fill(items, empty)
    local function right(i) return play.entry(i, i - 1) end
    return { slots.clear(#items, empty, right),
        options.times(#items, function(i) return play.unless(right(i), slots.put(items[i], i)) end) }
end

return slots
