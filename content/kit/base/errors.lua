-- Stops the cook at the author's line, not at the line of the language that noticed the mistake.
local native = require "native"

local errors = {}

local LANGUAGE_FOLDERS = { base = true, room = true, hint = true, lock = true }

local function is_authored(file)
    return not LANGUAGE_FOLDERS[file:match "kit/(%a+)/" or ""]
end

-- The author's places on the stack, innermost first.
local function places(most)
    local found, level = {}, 3
    while #found < most do
        local frame = debug.getinfo(level, "Sl")
        if not frame then
            break
        elseif frame.currentline > 0 and is_authored(frame.source) then
            found[#found + 1] = frame.source:sub(2) .. ":" .. frame.currentline
        end
        level = level + 1
    end
    return found
end

function errors.here()
    return places(1)[1] or "?:0"
end

function errors.fail_at(place, message, ...)
    error(place .. ": " .. (select("#", ...) > 0 and message:format(...) or message), 0)
end

function errors.fail(message, ...)
    errors.fail_at(errors.here(), message, ...)
end

local function without_place(message)
    local file, rest = message:match "^(%S+):%d+: (.*)$"
    if not file or not is_authored(file) then
        return message
    end
    return file == "?" and rest or nil
end

-- Gives a message its place, if it has none, and the calls that led there.
function errors.explain(message)
    message = tostring(message)
    local calls = places(12)
    if calls[1] and without_place(message) then
        message = calls[1] .. ": " .. without_place(message)
    end
    for _, place in ipairs(calls) do
        if not (message .. "\n"):find(place:gsub("%p", "%%%0") .. "%D") then
            message = message .. "\n    from " .. place
        end
    end
    return message
end

-- Runs code that works on what was written at `place`, long after that line has left the stack.
function errors.blame(place, subject, code, ...)
    local depth = #places(math.huge)
    local ok, result = xpcall(code, function(message)
        message = tostring(message)
        local calls = places(math.huge)
        if #calls > depth then
            return errors.explain(message)
        end
        local own = calls[1] and message:sub(1, #calls[1] + 2) == calls[1] .. ": "
        local bare = own and message:sub(#calls[1] + 3) or without_place(message)
        return bare and ("%s: %s: %s"):format(place, subject, bare) or message
    end, ...)
    if not ok then
        error(result, 0)
    end
    return result
end

local function edit_distance(a, b)
    local row = {}
    for j = 0, #b do
        row[j] = j
    end
    for i = 1, #a do
        local diagonal = row[0]
        row[0] = i
        for j = 1, #b do
            local swap = diagonal + (a:byte(i) == b:byte(j) and 0 or 1)
            diagonal = row[j]
            row[j] = math.min(swap, row[j] + 1, row[j - 1] + 1)
        end
    end
    return row[#b]
end

-- `valid` is a list of names, or a table with the names as its keys.
function errors.check_name(name, valid, what)
    local is_list = rawget(valid, 1) ~= nil
    if not is_list and rawget(valid, name) ~= nil then
        return name
    end
    local nearest, least
    for key, value in next, valid do
        local candidate = is_list and value or key
        if candidate == name then
            return name
        end
        candidate = tostring(candidate)
        local distance = edit_distance(tostring(name):lower(), candidate:lower())
        if not least or distance < least or (distance == least and candidate < nearest) then
            nearest, least = candidate, distance
        end
    end
    errors.fail("unknown %s '%s'%s", what, tostring(name), nearest and ("; the nearest is '%s'"):format(nearest) or "")
end

local sets = {}

-- Checks the named keys of a table against a string of names, and returns the table.
function errors.check_options(options, names, what)
    if type(options) ~= "table" then
        errors.fail("%s takes a table, not a %s", what or "this", type(options))
    end
    if not sets[names] then
        sets[names] = {}
        for name in names:gmatch "%S+" do
            sets[names][name] = true
        end
    end
    for key in next, options do
        if type(key) == "string" and not sets[names][key] then
            errors.check_name(key, sets[names], what and what .. " option" or "option")
        end
    end
    return options
end

-- Readies a function, or the functions of a table, for authors: see keep_caller in tools/cook/script.cpp.
function errors.public(value)
    if type(value) == "function" and debug.getinfo(value, "S").what ~= "C" then
        return native.keep_caller(value)
    elseif type(value) == "table" then
        for key, member in next, value do
            if type(member) == "function" then
                value[key] = errors.public(member)
            end
        end
    end
    return value
end

-- Makes reading a member that the table lacks an error.
function errors.strict(members, what)
    return setmetatable(members, { __index = function(_, name) errors.check_name(name, members, what) end })
end

return errors
