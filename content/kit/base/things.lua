-- Nodes and groups, and what they share with shapes: a pose, a material and a place in a tree.
local errors = require "kit.base.errors"
local order = require "kit.base.order"
local vectors = require "kit.base.vec"

local things = { methods = {} }
local methods = things.methods

things.MATERIAL = "color gradient gloss glow alpha shadow detail material_slot"
things.COMMON = "name at on rot scale material " .. things.MATERIAL
local NODE = things.COMMON .. " tag active layer size stretch renderer blend_shapes"
local TYPES = { name = "string", tag = "string", active = "boolean", layer = "number", stretch = "boolean",
    gloss = "number", glow = "number", alpha = "number", shadow = "boolean", detail = "number", renderer = "table",
    material_slot = "number", blend_shapes = "table" }

local function kind(value)
    local meta = type(value) == "table" and getmetatable(value)
    return meta and rawget(meta, "kind") or type(value)
end

function things.is_thing(value)
    local is = kind(value)
    return is == "node" or is == "group" or is == "shape"
end

function things.euler(rot)
    return type(rot) == "number" and vec(0, 0, rot) or vec(rot)
end

function things.scale(scale)
    return type(scale) == "table" and vec(scale[1], scale[2], scale[3] or 1) or vectors.spread(scale)
end

local function gradient(value)
    check_options(value, "axis", "gradient")
    return { color(value[1]), color(value[2]), axis = check_name(value.axis or "y", vectors.AXES, "axis") }
end

local CONVERT = { at = vec, rot = things.euler, scale = things.scale, color = color, gradient = gradient }

-- Options live in `thing.options`, so that their names cannot hide a method.
local function set_option(thing, name, value)
    if value and TYPES[name] and type(value) ~= TYPES[name] then
        fail("'%s' takes a %s, not a %s", name, TYPES[name], kind(value))
    end
    if CONVERT[name] then
        value = value and CONVERT[name](value) or nil
    end
    thing.options[name] = value
end

local DEFAULTS = { at = { 0, 0, 0 }, rot = { 0, 0, 0 }, scale = { 1, 1, 1 } }

-- `names` are the options that it takes; `rebuild(thing)` runs after any of them changed.
function things.class(class_kind, label, names, rebuild)
    local class = { kind = class_kind, label = label, names = names, rebuild = rebuild }
    function class.__index(thing, key)
        if DEFAULTS[key] then
            thing.options[key] = thing.options[key] or vec(DEFAULTS[key])
        end
        return methods[key] or thing.options[key]
    end
    function class.__newindex(thing, key, value)
        local is_option = type(key) == "string" and (" " .. names .. " "):find(" " .. key .. " ", 1, true)
        if is_option and not things.is_thing(value) then
            thing.options[key] = nil
            thing:set { [key] = value }
        else
            rawset(thing, key, value)
        end
    end
    function class.__tostring(thing)
        return thing.options.name and ("%s '%s'"):format(label, thing.options.name) or label .. " of " .. thing.place
    end
    return class
end

function things.new(class, options)
    local thing = setmetatable({ options = {}, children = {}, components = {}, place = here() }, class)
    return order.number(thing):set(options)
end

-- Unlike `#`, sees past a nil.
local function last_index(list)
    local last = 0
    for key in next, list do
        last = math.type(key) == "integer" and math.max(last, key) or last
    end
    return last
end

local function set_parent(item, parent)
    rawset(item, rawget(item, "parent") and "other_parent" or "parent", parent)
end

things.last_index = last_index

local function adopt(thing, item)
    local is = kind(item)
    if is == "table" then
        local last = last_index(item)
        if last == 0 and next(item) then
            fail("a table of options ('%s') stands where a node, a shape or a component belongs", tostring(next(item)))
        end
        for i = 1, last do
            adopt(thing, item[i])
        end
    elseif not item then
        return
    elseif kind(thing) == "shape" or not (things.is_thing(item) or is == "component") then
        fail("a %s cannot hold a %s", kind(thing), is)
    else
        table.insert(is == "component" and thing.components or thing.children, item)
        set_parent(item, thing)
    end
end

function methods.add(thing, ...)
    adopt(thing, { ... })
    return (...)
end

function methods.set(thing, options)
    local class = getmetatable(thing)
    check_options(options, class.names, class.label)
    for name, value in next, options.material and check_options(options.material, things.MATERIAL, "material") or {} do
        set_option(thing, name, value)
    end
    for name, value in next, options do
        if type(name) == "string" and name ~= "material" then
            set_option(thing, name, value)
        end
    end
    for i = 1, last_index(options) do
        adopt(thing, options[i])
    end
    if class.rebuild then
        class.rebuild(thing)
    end
    if options.at and not options.on then
        thing.options.on = nil
    elseif thing.options.on then
        thing.options.at = things.standing_on(thing, vec(thing.options.on))
    end
    return thing
end

function methods.each(thing, visit)
    visit(thing)
    for _, child in ipairs(thing.children) do
        child:each(visit)
    end
end

-- References between the parts of the original become references between the parts of the copy.
function methods.clone(original, options)
    local copies, originals = {}, {}
    local function reserve(object)
        if not copies[object] then
            copies[object], originals[#originals + 1] = order.number({}), object
        end
    end
    original:each(function(thing)
        reserve(thing)
        for _, component in ipairs(thing.components) do
            reserve(component)
        end
    end)
    local function copy(value)
        if not copies[value] and (kind(value) == "table" and not getmetatable(value) or kind(value) == "vec") then
            copies[value] = {}
            for key, member in next, value do
                copies[value][copies[key] or key] = copy(member)
            end
            setmetatable(copies[value], getmetatable(value))
        end
        return copies[value] or value
    end
    for _, object in ipairs(originals) do
        for key, value in next, object do
            if key ~= "parent" and key ~= "other_parent" then
                copies[object][key] = copy(value)
            end
        end
        setmetatable(copies[object], getmetatable(object))
    end
    for _, object in ipairs(originals) do
        local holder = copies[object]
        for _, list in ipairs(things.is_thing(holder) and { holder.children, holder.components } or {}) do
            for _, item in ipairs(list) do
                set_parent(item, holder)
            end
        end
    end
    return copies[original]:set(options or {})
end

-- The components of a node, with those of its groups.
function things.components_of(thing, found)
    found = table.move(thing.components, 1, #thing.components, #(found or {}) + 1, found or {})
    for _, child in ipairs(thing.children) do
        if kind(child) == "group" then
            things.components_of(child, found)
        end
    end
    return found
end

function methods.get(thing, class)
    for _, component in ipairs(things.components_of(thing)) do
        if registry.is_a(component.class, class) then
            return component
        end
    end
end

local Node, Group = things.class("node", "node", NODE), things.class("group", "group", things.COMMON)

errors.public(methods)
things.globals = {
    kind = kind,
    node = function(options) return things.new(Node, options) end,
    group = function(options) return things.new(Group, options) end,
}
return things
