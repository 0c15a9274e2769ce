-- Small helpers of the room language.
local errors = require "kit.base.errors"

local util = {}

-- A new table with the entries of all the given ones; later ones win.
function util.merged(...)
    local all = {}
    for i = 1, select("#", ...) do
        for key, value in next, select(i, ...) or {} do
            all[key] = value
        end
    end
    return all
end

-- The list of make(value, i) for each value of a list. It lives with the language, so that a mistake that `make` finds
-- is reported at the author's line.
function util.map(list, make)
    local made = {}
    for i, value in ipairs(list) do
        made[i] = make(value, i)
    end
    return made
end

-- Like `merged`, for tables of names that several modules give, such as the words of a language: a name that two
-- of them give stops the cook, naming it as `what`.
function util.joined(what, ...)
    local all = {}
    for i = 1, select("#", ...) do
        local part = select(i, ...)
        for key, value in next, part do
            if all[key] ~= nil then
                fail("the %s '%s' is given twice", what, tostring(key))
            end
            all[key] = value
        end
    end
    return all
end

-- A plain list stays as it is; nothing becomes an empty list, and anything else a list of one.
function util.list(value)
    if not value then
        return {}
    end
    return kind(value) == "table" and value[1] ~= nil and value or { value }
end

-- The list part of a table, with nested lists opened and gaps closed.
function util.flat(source, into)
    into = into or {}
    for key, value in pairs(source) do
        if math.type(key) == "integer" and value then
            if kind(value) == "table" and not value.build then
                util.flat(value, into)
            else
                into[#into + 1] = value
            end
        end
    end
    return into
end

-- The key and the value of a rule such as `{ [event] = screen }`.
function util.rule(rule, what)
    if not rule then
        return nil
    end
    local key, value = next(rule)
    if key == nil or next(rule, key) ~= nil then
        fail("%s takes one rule, such as { [event] = screen }", what)
    end
    return key, value
end

-- A pose, or a list of poses, as one.
function util.pose(...)
    local all = {}
    for i = 1, select("#", ...) do
        for _, pose in ipairs(util.list((select(i, ...)))) do
            for thing, change in next, pose do
                all[thing] = util.merged(all[thing], change)
            end
        end
    end
    return all
end

-- Components switch most settings on with a flag beside them: sets the flag and the `values` if the first is given.
function util.switch(fields, flag, ...)
    if select(2, ...) == nil then
        return
    end
    fields[flag] = true
    for i = 1, select("#", ...), 2 do
        local name, value = select(i, ...)
        fields[name] = value
    end
end

-- The component that the options ask for: their `class`, and their raw `fields` last.
function util.component(class, fields, o)
    return C[o.class or class](util.merged(fields, o.fields))
end

-- Runs work that was put off, and reports its mistakes at the place where the author asked for it.
function util.on_behalf(place, subject, work, ...)
    return table.unpack(errors.blame(place, subject, function(...) return table.pack(work(...)) end, ...), 1, 2)
end

-- A table that takes any name, and refuses to be asked for one that it lacks.
util.strict = errors.strict

return util
