-- Pictures from SVG, and a way to write SVG as Lua tables.
local assets = require "kit.base.assets"
local errors = require "kit.base.errors"
local native = require "native"
local outlines = require "kit.base.outline"
local things = require "kit.base.things"

local OPTIONS = "size name density unit border"
local ESCAPES = { ["&"] = "&amp;", ["<"] = "&lt;", ['"'] = "&quot;" }

local svg = {}

local function flatten(value, separator)
    if kind(value) == "table" or kind(value) == "vec" then
        local parts = {}
        for i = 1, kind(value) == "vec" and 2 or things.last_index(value) do
            parts[#parts + 1] = value[i] and flatten(value[i], separator) or nil
        end
        return table.concat(parts, separator)
    end
    return type(value) == "number" and ("%.6g"):format(value) or tostring(value)
end

function svg.escape(text)
    return (tostring(text):gsub('[&<"]', ESCAPES))
end

local function element(name, o)
    local parts = { "<" .. name }
    for attribute, value in pairs(o) do
        if type(attribute) == "string" and value then
            parts[#parts + 1] = (' %s="%s"'):format(attribute:gsub("_", "-"), svg.escape(flatten(value, " ")))
        end
    end
    return ("%s>%s</%s>"):format(table.concat(parts), flatten(o, ""), name)
end

-- Upright, so with y turned over.
function svg.outline(given)
    local parts = {}
    for _, curve in ipairs(outlines.curves(given)) do
        for i, point in ipairs(curve) do
            parts[#parts + 1] = ("%s%.5g %.5g"):format(i == 1 and "M" or "L", point[1], -point[2])
        end
        parts[#parts + 1] = "z"
    end
    return table.concat(parts)
end

local embedded = {}

function svg.embed(picture, x, y, width, height)
    if kind(picture) ~= "picture" then
        fail("svg.embed takes a picture, not a %s", kind(picture))
    end
    embedded[#embedded + 1] = picture
    return element("image", { href = "picture:" .. #embedded, x = x, y = y, width = width or picture.size[1],
        height = height or picture.size[2] })
end

local function with_pictures(text)
    return (text:gsub('href="picture:(%d+)"', function(number)
        return 'href="' .. native.picture_uri(assets.id(embedded[tonumber(number)])) .. '"'
    end))
end

local function from_svg(_, source, options)
    local o, text = check_options(options or type(source) == "table" and source or {}, OPTIONS, "svg"), source
    if type(source) == "table" then
        local size = vec(check_options(source, OPTIONS, "svg").size or fail("'size' is missing"))
        text = element("svg", { xmlns = "http://www.w3.org/2000/svg", width = size.x, height = size.y,
            viewBox = { 0, 0, size }, flatten(source, "") })
    elseif not source:find "<" then
        text = read_file(source)
    end
    local size = vec(native.svg_size(text))
    local density = o.density or 1 / (o.unit or 0.5)
    return assets.new("picture", { size = size, density = density, border = o.border, name = o.name }, function()
        return native.picture { svg = with_pictures(text), name = o.name or "", unit = 1 / density,
            border = (o.border or 0) * density, pixels = size * density + 0.5 }
    end)
end

setmetatable(svg, {
    __call = errors.public(from_svg),
    __index = function(_, name)
        return function(o) return element(name, o) end
    end,
})

return { globals = { svg = svg } }
