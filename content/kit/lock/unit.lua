-- The unit's component. Its kinds name the same things differently, so each is asked what it has.
local answers = require "kit.lock.answers"
local messages = require "kit.room.messages"
local util = require "kit.room.util"

local unit = {}

local PATH_LISTS = { "m_ButtonPass", "m_ButtonPath", "m_SwitchButtonPass", "m_ObjPass", "m_PicturePath" }
local PATHS = { "m_Button%dPass", "m_Dial%dPass", "m_Hari%dPass", "m_SwitchButton%dPass", "m_ToggleButton%dPass",
    "m_NarabikaeObj%dPass", "m_Obj%dPass", "m_DialPass", "m_HandlePass" }
local ARROW_PATHS = { "m_LeftButtonPass", "m_RightButtonPass", "m_UpButtonPass", "m_DownButtonPass" }
local KEYS = { "m_Dial3PassKey", "PASS_KEY_DIAL4", "m_PassKeyZukei2x2", "PASS_KEY_ZUKEI5" }
local OWN_SOUNDS = { UnitShikakeCrankHandle = "Crank", UnitShikakePanelButtonOshiColor12 = "Tap",
    UnitShikakePanelZukei5 = "Tap" }

local function first_field(class, names, number)
    for _, name in ipairs(names) do
        if registry.has_field(class, name:format(number)) then
            return name:format(number)
        end
    end
end

local function message_slot(class)
    local infix = registry.has_field(class, "m_UnlockSendTag") and "Unlock" or ""
    local slot = messages.by_tag("m_On" .. infix .. "SendMessage", "m_" .. infix .. "SendTag",
        "m_" .. infix .. "SendMessage")
    return registry.has_field(class, slot.tag) and slot
end

-- How many values a field takes.
local function room_in(class, field)
    return not registry.has_field(class, field) and 0 or registry.takes_list(class, field) and math.huge or 1
end

-- What the options ask for that the class cannot do, if anything.
local function lack(class, o)
    if #util.list(o.needs) > room_in(class, "m_HintNo") then
        return "wait for so many events"
    elseif #util.list(o.uses_up) > room_in(class, "m_DeleteItemNo") + room_in(class, "m_DeleteItemNo2") then
        return "use up those items (see `uses_up` of the hotspots, or send a message on arrival)"
    elseif o.send and not message_slot(class) then
        return "send a message (use `on_arrive` of the next screen)"
    end
end

-- These share their input with their like, yet trust their parts to stand as that input says. A second one in a room
-- would judge what it does not show.
local ONE_TO_A_ROOM = { UnitShikakeDial6 = true, UnitShikakeNarabikae5 = true, UnitShikakeNarabikae6 = true,
    UnitShikakeNarabikae7 = true }
local placed = {}

local function claim(class, o)
    if ONE_TO_A_ROOM[class] and placed[class] and placed[class].sets ~= o.sets then
        fail("a room can have only one %s: a second would take its input from the first", class)
    end
    placed[class] = o
    return class
end

-- The first of the classes that can do all that the options ask.
function unit.choose(classes, o)
    for _, class in ipairs(classes) do
        if not lack(class, o) then
            return claim(class, o)
        end
    end
    fail("%s cannot %s", classes[1], lack(classes[1], o))
end

local function one_or_all(class, field, values)
    return registry.takes_list(class, field) and values or values[1]
end

-- What the lock waits for before it judges: the states that it needs. Its clue's sight only orders the hints.
local function states_needed(o, room)
    local states = {}
    for _, event in ipairs(util.list(o.needs)) do
        if not room:is_sight(event) then
            states[#states + 1] = event
        end
    end
    return states
end

local function follow_ups(class, o, room)
    local fields, needs, items = { m_EventNo = o.sets }, states_needed(o, room), util.list(o.uses_up)
    util.switch(fields, "m_OnMoveScreenAfterUnlock", "m_MoveScreenNo", o.next)
    if #needs > 0 then
        util.switch(fields, "m_OnHint", "m_HintNo", one_or_all(class, "m_HintNo", needs))
    end
    if #items > 0 then
        util.switch(fields, "m_OnDeleteItem", "m_DeleteItemNo", one_or_all(class, "m_DeleteItemNo", items))
        util.switch(fields, "m_OnDeleteItem2", "m_DeleteItemNo2", items[2])
    end
    messages.fill(room, fields, o.send, { message_slot(class) or nil })
    return fields
end

local function part_paths(class, parts, room)
    local function path(part)
        return kind(part) == "table" and answers.map(part, path) or room:path(part)
    end
    local fields, list = {}, first_field(class, PATH_LISTS)
    if list then
        return { [list] = path(parts) }
    end
    for i, part in ipairs(parts) do
        local name = first_field(class, PATHS, i) or first_field(class, { ARROW_PATHS[i] })
        if name then
            fields[name] = path(part)
        end
    end
    return fields
end

-- Where the kind allows it, each lock keeps its input apart from that of its like: the field, and the key.
function unit.own_key(class, o)
    for _, field in ipairs(KEYS) do
        if registry.has_field(class, field) then
            return field, o.fields and o.fields[field] or "Lock" .. tostring(o.sets)
        end
    end
end

-- The components of a lock's unit. Of what the family `offers`, the class takes the fields that it has.
function unit.components(lock, room, offers)
    local class, o = lock.class, lock.options
    offers = util.merged(follow_ups(class, o, room), part_paths(class, lock.parts, room), offers)
    local answer = first_field(class, { "m_Kaito", "m_Ango" })
    if answer then
        offers[answer] = lock.answer_text and not registry.takes_list(class, answer) and lock.answer_text
            or one_or_all(class, answer, lock.answer)
    end
    local field, key = unit.own_key(class, o)
    if field then
        offers[field] = key
    end

    local fields = {}
    for name, value in pairs(offers) do
        if registry.has_field(class, name) then
            fields[name] = value
        end
    end
    local sound = o.sound or OWN_SOUNDS[class] and require("sounds")[OWN_SOUNDS[class]]
    return { sound and C.AudioSource { clip = sound } or false, C[class](util.merged(fields, o.fields)) }
end

return unit
