-- Where `cook` starts: sets up the language of docs/content.md, runs one file and delivers what it made.
local native, request = ...

-- Each may use the globals of those before it as it loads.
local PARTS = { "order", "vec", "color", "things", "registry", "outline", "shapes", "spatial", "views", "svg",
    "pictures", "phrases", "anim", "bundles" }

local root = request.library:match "^(.*/)"
local folders = { request.package, request.library }
local load_text = load

-- Files of the project go by their short names in messages.
local function compile(file)
    local text = native.read(file)
    if text then
        local name = file:sub(1, #root) == root and file:sub(#root + 1) or file
        local chunk, problem = load_text(text, "@" .. name, "t")
        return chunk or error(problem, 0)
    end
end

local loaded, loading = { native = native, request = request }, {}

local function find_module(name)
    local path = name:gsub("%.", "/")
    for _, folder in ipairs(folders) do
        local chunk = compile(folder .. "/" .. path .. ".lua") or compile(folder .. "/" .. path .. "/init.lua")
        if chunk then
            return chunk
        end
    end
    error(("there is no module '%s' in the package or in the shared content"):format(name), 0)
end

require = native.keep_caller(function(name)
    if loaded[name] == nil then
        if loading[name] then
            error(("the module '%s' requires itself, by way of others"):format(name), 0)
        end
        loading[name] = true
        local _ <close> = setmetatable({}, { __close = function() loading[name] = nil end })
        local module = find_module(name)(name)
        loaded[name] = module == nil or module
    end
    return loaded[name]
end)

io, os, package, dofile, loadfile = nil, nil, nil, nil, nil

local errors = require "kit.base.errors"

local function read_file(path)
    local caller = errors.here():match "^(.*)/" or "."
    for _, folder in ipairs { caller:find "^/" and caller or root .. caller, table.unpack(folders) } do
        local text = native.read(folder .. "/" .. path)
        if text then
            return text
        end
    end
    errors.fail("there is no file '%s'", path)
end

-- A part may stand in for one of Lua's own, as `pairs` does, but no two parts give one name.
local given = {}
local function define(globals)
    for name, value in next, globals do
        if given[name] then
            errors.fail("the global '%s' is given twice", name)
        end
        _G[name], given[name] = errors.public(value), true
    end
end

local function run()
    define { read_file = read_file, fail = errors.fail, fail_at = errors.fail_at, here = errors.here }
    define { check_name = errors.check_name, check_options = errors.check_options }
    for _, part in ipairs(PARTS) do
        define(require("kit.base." .. part).globals)
    end
    define(require "kit.base.sound")
    setmetatable(_G, {
        __index = function(_, name)
            errors.check_name(name, _G, "global")
        end,
        __newindex = function(_, name)
            errors.fail("'%s' is set as a global; declare it `local`", name)
        end,
    })

    local chunk = compile(request.file) or error("there is no file " .. request.file, 0)
    if request.preview then
        native.deliver_preview(require "kit.base.preview"(request.preview, chunk()))
    else
        chunk()
        native.deliver(require("kit.base.bundles").cook())
    end
end

local ok, message = xpcall(run, errors.explain)
if not ok then
    error(message, 0)
end
