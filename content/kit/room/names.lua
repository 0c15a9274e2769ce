-- Reads a room's events and items from its C++ enums, so that each is named once.
local util = require "kit.room.util"

local names = {}

local function snake_case(name, prefix)
    name = name:gsub("^k", ""):gsub("^" .. prefix .. "(%u)", "%1")
    return (name:gsub("(%u)(%u%l)", "%1_%2"):gsub("([%l%d])(%u)", "%1_%2"):lower())
end

-- `given` keeps the C++ name by which each word came, so that two that read alike are caught.
local function read_enum(body, prefix, into, given)
    local number = -1
    for entry in body:gmatch "[^,]+" do
        local name, value = entry:match "^%s*([%w_]+)%s*=?%s*(.-)%s*$"
        if name then
            number = value == "" and number + 1 or math.tointeger(tonumber(value) or 0.5)
                or fail("%s must be given as a plain number", name)
            local word = snake_case(name, prefix)
            if given[word] then
                fail("%s and %s are both %s.%s", given[word], name, prefix:lower(), word)
            end
            into[word], given[word] = number, name
        end
    end
end

function names.read(source)
    source = source:gsub("//[^\n]*", ""):gsub("/%*.-%*/", "")
    local found, given = { Event = {}, Item = {} }, { Event = {}, Item = {} }
    for title, body in source:gmatch "enum([^{;]*){(.-)}" do
        for prefix, into in pairs(found) do
            if title:find(prefix) then
                read_enum(body, prefix, into, given[prefix])
            end
        end
    end
    return util.strict(found.Event, "event"), util.strict(found.Item, "item")
end

return names
