-- What a package declares, and the cooking of it.
local assets = require "kit.base.assets"
local bake = require "kit.base.bake"
local errors = require "kit.base.errors"
local native = require "native"
local phrases = require "kit.base.phrases"

local bundles = {}

local declared, bundle_of, last_steps = {}, {}, {}

local function bundle(name, entries)
    if type(name) ~= "string" or not name:find "^[%w_-]+$" then
        fail("a bundle's name is letters, digits, '_' and '-', not '%s'", tostring(name))
    end
    declared[name] = declared[name] or {}
    for address, entry in pairs(entries) do
        if type(address) ~= "string" or (kind(entry) ~= "node" and kind(entry) ~= "data") then
            fail("a bundle holds nodes by address, but under '%s' is a %s", tostring(address), kind(entry))
        elseif bundle_of[address] then
            fail("the address '%s' is in the bundle '%s' already", address, bundle_of[address])
        end
        declared[name][address], bundle_of[address] = entry, name
    end
end

local function data(value)
    return assets.new("data", {}, function() return native.tree(value) end)
end

local function sound_asset(recipe)
    return assets.new("sound", { recipe = recipe }, function() return native.sound(recipe) end)
end

local function before_cooking(step)
    table.insert(last_steps, step)
end

function bundles.run_last_steps()
    -- A step may add more.
    for _, step in ipairs(last_steps) do
        step()
    end
end

function bundles.cook()
    bundles.run_last_steps()
    local cooked = assets.record()
    for name, entries in pairs(declared) do
        local cargo = bake.cargo()
        for address, entry in pairs(entries) do
            cargo.addresses[address] = kind(entry) == "data" and assets.id(entry)
                or errors.blame(entry.place, address, bake.tree, cargo, entry)
        end
        cooked[name] = bake.contents(cargo)
    end
    return { bundles = cooked, untranslated = phrases.untranslated }
end

bundles.globals = { bundle = bundle, data = data, sound_asset = sound_asset, before_cooking = before_cooking }
return bundles
