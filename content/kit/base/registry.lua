-- Components, and the game's own list of classes, fields and operations that they are checked against.
local errors = require "kit.base.errors"
local native = require "native"
local order = require "kit.base.order"
local things = require "kit.base.things"

local classes = native.classes()
local registry = {}

local function class_named(name)
    return classes[check_name(name, classes, "class")]
end

function registry.has_class(name)
    return classes[name] ~= nil
end

function registry.has_field(class, name)
    return class_named(class).fields[name] ~= nil
end

function registry.takes_list(class, name)
    return class_named(class).fields[name].kind == "list"
end

function registry.is_a(class, base)
    return class_named(base) and class_named(class).is[base] == true
end

local function operations_of(class_names)
    local all = {}
    for _, class in ipairs(class_names) do
        for name in next, class_named(class).operations do
            all[name] = true
        end
    end
    return all
end

local every_operation

-- As a set. The owner is the name of a class, a component or a node; without one, any class will do.
local function operations(owner)
    local names = {}
    if owner == nil then
        if not every_operation then
            for name in next, classes do
                names[#names + 1] = name
            end
            every_operation = operations_of(names)
        end
        return every_operation
    elseif things.is_thing(owner) then
        for i, component in ipairs(things.components_of(owner)) do
            names[i] = component.class
        end
    else
        names[1] = kind(owner) == "component" and owner.class or owner
    end
    return operations_of(names)
end

function registry.operations(owner)
    local names = {}
    for name in pairs(operations(owner)) do
        names[#names + 1] = name
    end
    return names
end

function registry.has_operation(name, owner)
    return operations(owner)[name] == true
end

function registry.check_operation(name, owner)
    return check_name(name, operations(owner), owner and tostring(owner) .. " operation" or "operation")
end

local Component = { kind = "component" }

function Component.__index(component, name)
    return component.fields[name]
end

function Component.__newindex(component, name, value)
    if name == "enabled" then
        rawset(component, name, value)
    else
        component.fields[check_name(name, classes[component.class].fields, component.class .. " field")] = value
    end
end

function Component.__tostring(component)
    return component.class
end

local C = setmetatable({}, {
    __index = errors.public(function(constructors, class)
        if class_named(class).abstract then
            fail("%s is only a base for other classes", class)
        end
        constructors[class] = errors.public(function(fields)
            local component = setmetatable({ class = class, fields = {}, place = here() }, Component)
            for name, value in pairs(fields or {}) do
                component[name] = value
            end
            return order.number(component)
        end)
        return constructors[class]
    end),
})

return { classes = classes, globals = { C = C, registry = registry } }
