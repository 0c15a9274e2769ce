-- Messages, and how they are fitted into the few slots that a component has for them.
local util = require "kit.room.util"

local messages = {}

function messages.send(receiver, name, o)
    if type(name) ~= "string" then
        receiver, name, o = nil, receiver, name
    end
    check_options(o or {}, "after", "send")
    if type(name) ~= "string" then
        fail "send needs the name of an operation"
    end
    return { receiver = receiver, name = name, after = o and o.after or 0 }
end

-- Switches a message on by tag, or by its path from "ShikakeObj"; only a slot with a `delay` field can wait.
function messages.by_tag(flag, tag, name, delay)
    return { flag = flag, tag = tag, name = name, delay = delay }
end

function messages.by_path(delay)
    return { flag = "m_OnShikakeObjSendMessage", path = "m_ShikakeObjName", name = "m_ShikakeObjSendMessage",
        delay = delay }
end

local function fits(slot, message)
    return (message.after == 0 or slot.delay) and (slot.tag or type(message.receiver) ~= "string")
end

local function put(room, fields, slot, message)
    local receiver = message.receiver or room.root
    if type(receiver) == "string" then
        registry.check_operation(message.name)
        fields[slot.tag] = receiver
    else
        registry.check_operation(message.name, receiver)
        if slot.tag then
            fields[slot.tag] = room:tag(receiver)
        else
            fields[slot.path] = room:path(receiver, room.mechanisms)
        end
    end
    fields[slot.name] = message.name
    if slot.flag then
        fields[slot.flag] = true
    end
    if slot.delay then
        fields[slot.delay] = message.after
    end
end

-- Gives each message the first free slot that can carry it. Delayed ones choose first, as few slots can wait.
function messages.fill(room, fields, given, slots)
    local list = {}
    for i, message in ipairs(util.list(given)) do
        list[i] = type(message) == "string" and messages.send(message) or message
    end
    table.sort(list, function(a, b) return a.after > 0 and b.after == 0 end)

    local taken = {}
    for _, message in ipairs(list) do
        local chosen
        for _, slot in ipairs(slots) do
            if not chosen and not taken[slot] and fits(slot, message) then
                chosen = slot
            end
        end
        if not chosen then
            fail("there is no room here for the %smessage %s", message.after > 0 and "delayed " or "", message.name)
        end
        taken[chosen] = true
        put(room, fields, chosen, message)
    end
end

return messages
