-- Turns what an author gave a field into the value that engine/scene/fields.h reads.
local assets = require "kit.base.assets"
local native = require "native"
local things = require "kit.base.things"

local MAY_BE_EMPTY = { node = true, picture = true, mesh = true, sound = true, phrase = true, template = true }

local convert
local by_kind = {}

local function expect(good, wanted, value)
    if not good then
        fail("takes %s, not %s", wanted, type(value) == "table" and "this " .. kind(value)
            or ("the %s %s"):format(type(value), tostring(value)))
    end
    return value
end

function by_kind.bool(value)
    return expect(type(value) == "boolean", "true or false", value)
end

function by_kind.int(value)
    return math.tointeger(expect(type(value) == "number" and math.tointeger(value), "a whole number", value))
end

function by_kind.float(value)
    return expect(type(value) == "number", "a number", value) + 0.0
end

function by_kind.string(value, _, site)
    if kind(value) == "node" then
        return site:path_to(value)
    end
    return expect(type(value) == "string", "a string", value)
end

function by_kind.vec2(value)
    local v = type(value) == "number" and { value, value } or vec(expect(type(value) == "table", "{x, y}", value))
    return { v[1], v[2] }
end

function by_kind.vec3(value)
    return vec(expect(type(value) == "table", "{x, y, z}", value))
end

function by_kind.rect(value)
    expect(kind(value) == "table" and (value.width or #value == 4), "{x, y, width, height}", value)
    return value.width and { value.x, value.y, value.width, value.height } or value
end

function by_kind.color(value)
    return color(value)
end

function by_kind.enum(value, type_of)
    if type(value) == "string" then
        check_name(value, type_of.names, "value")
    end
    for i, name in ipairs(type_of.names) do
        if value == name or value == i - 1 then
            return i - 1
        end
    end
    return by_kind.int(expect(not type_of.names[1], "one of " .. table.concat(type_of.names, ", "), value))
end

function by_kind.node(value, _, site)
    if type(value) == "string" then
        site:node_at(value)
        return value
    end
    return site:index_of(expect(kind(value) == "node" or kind(value) == "component", "a node", value))
end

local function asset_field(asset_kind, table_name)
    return function(value, _, site)
        return site:carry(table_name, assets.id(expect(kind(value) == asset_kind, "a " .. asset_kind, value)))
    end
end

by_kind.picture, by_kind.sound = asset_field("picture", "pictures"), asset_field("sound", "sounds")

function by_kind.phrase(value, type_of, site)
    if type(value) == "string" then
        local same = {}
        for _, language in ipairs(LANGUAGES) do
            same[language] = value
        end
        value = phrase(same)
    end
    return asset_field("phrase", "phrases")(value, type_of, site)
end

function by_kind.mesh(value, _, site)
    return site:mesh(expect(things.is_thing(value), "a shape or a group", value))
end

function by_kind.template(value, _, site)
    return site:template(expect(kind(value) == "node", "a node", value))
end

function by_kind.list(value, type_of, site)
    local count = things.last_index(expect(kind(value) == "table", "a list", value))
    if type_of.capacity > 0 and count > type_of.capacity then
        fail("takes at most %d values, not %d", type_of.capacity, count)
    end
    expect(value[0] == nil and (count > 0 or not next(value)), "a list that counts from 1", value)
    local list = {}
    for i = 1, count do
        list[i] = convert(value[i], type_of.members[1], site)
    end
    return list
end

function by_kind.record(value, type_of, site)
    expect(kind(value) == "table" and value[1] == nil, "a table of " .. table.concat(type_of.names, ", "), value)
    check_options(value, table.concat(type_of.names, " "), "record")
    local record = assets.record()
    for i, name in ipairs(type_of.names) do
        if value[name] ~= nil then
            record[name] = convert(value[name], type_of.members[i], site)
        end
    end
    return record
end

-- `site` knows the tree and the node that the field is in: see bake.lua.
function convert(value, type_of, site)
    if type(value) == "function" then
        value = value()
    end
    if MAY_BE_EMPTY[type_of.kind] and not value then
        return native.NULL
    end
    return by_kind[type_of.kind](value, type_of, site)
end

return convert
