-- Reads a room's events and items from its C++ enums, so that each is named once.
local util = require "kit.room.util"

local names = {}

local function snake_case(name, prefix)
    name = name:gsub("^k", ""):gsub("^" .. prefix .. "(%u)", "%1")
    return (name:gsub("(%u)(%u%l)", "%1_%2"):gsub("([%l%d])(%u)", "%1_%2"):lower())
end

local function read_enum(body, prefix, into)
    local number = -1
    for entry in body:gmatch "[^,]+" do
        local name, value = entry:match "^%s*([%w_]+)%s*=?%s*(.-)%s*$"
        if name then
            number = value == "" and number + 1 or math.tointeger(tonumber(value) or 0.5)
                or fail("%s must be given as a plain number", name)
            into[snake_case(name, prefix)] = number
        end
    end
end

function names.read(source)
    source = source:gsub("//[^\n]*", ""):gsub("/%*.-%*/", "")
    local found = { Event = {}, Item = {} }
    for title, body in source:gmatch "enum([^{;]*){(.-)}" do
        for prefix, into in pairs(found) do
            if title:find(prefix) then
                read_enum(body, prefix, into)
            end
        end
    end
    return util.strict(found.Event, "event"), util.strict(found.Item, "item")
end

return names
