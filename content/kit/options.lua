-- What the kit's makers do alike with the options that they are given.
local util = require "kit.room.util"

local options = {}

local PLACING = { "name", "tag", "at", "rot", "scale", "active" }

-- Checks the given options against the defaults and fills those in. Every maker also takes the placing options.
function options.read(given, defaults)
    local names, merged = { table.unpack(PLACING) }, {}
    for name, value in pairs(defaults) do
        names[#names + 1] = name
        merged[name] = value
    end
    check_options(given or {}, table.concat(names, " "))
    for name, value in pairs(given or {}) do merged[name] = value end
    return merged
end

-- Places the parts, with any that the caller listed. Only what has a name or a tag is a node, and costs a draw call.
function options.place(o, parts)
    for _, name in ipairs(PLACING) do parts[name] = o[name] end
    local thing = (o.name or o.tag or o.active ~= nil) and node(parts) or group(parts)
    for _, extra in ipairs(o) do thing:add(extra) end
    return thing
end

-- A maker from its defaults and a function that builds the parts. What that returns second is kept on the thing.
function options.maker(defaults, build)
    return function(given)
        local o = options.read(given, defaults)
        local parts, handles = build(o)
        local thing = options.place(o, parts)
        for name, handle in pairs(handles or {}) do thing[name] = handle end
        return thing
    end
end

-- The list of make(1) to make(count).
function options.times(count, make)
    local list = {}
    for i = 1, count do list[#list + 1] = make(i) or nil end
    return list
end

-- The list of make(value, i) for each value of a list.
options.map = util.map

-- make(-1) and make(1), for what stands on both sides.
function options.both(make) return { make(-1), make(1) } end

-- make(x, z) at the four corners of a rectangle.
function options.corners(width, depth, make)
    return options.both(function(x) return options.both(function(z) return make(x * width / 2, z * depth / 2) end) end)
end

return options
