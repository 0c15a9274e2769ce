-- Turns the options of each kind of shape into a recipe for tools/cook/shapes.cpp.
local errors = require "kit.base.errors"
local native = require "native"
local outlines = require "kit.base.outline"
local things = require "kit.base.things"
local vectors = require "kit.base.vec"

local DECAL_LIFT = 0.001

local function needed(o, name, what)
    if kind(o[name]) ~= what then
        fail("'%s' must be a %s, not %s", name, what, o[name] == nil and "missing" or "a " .. kind(o[name]))
    end
    return o[name]
end

-- A length that is not negative; without a default it must be given, and above 0.
local function length(o, name, default)
    if o[name] == nil and default then
        return default
    elseif needed(o, name, "number") < 0 or (o[name] == 0 and not default) then
        fail("'%s' must be above 0, not %g", name, o[name])
    end
    return o[name]
end

local function solid_size(o)
    local size = vectors.spread(o.size or fail("'size' is missing"))
    if math.min(size.x, size.y, size.z) <= 0 then
        fail("'size' must be three numbers above 0, not %s", tostring(size))
    end
    return size
end

-- The height of a rod. `from` and `to` also pose it.
local function rod_height(o)
    if not (o.from or o.to) then
        return length(o, "height")
    end
    local from, to = vec(o.from), vec(o.to)
    local span = to - from
    o.at = from:lerp(to, 0.5)
    o.rot = vec(math.deg(math.atan(math.sqrt(span.x ^ 2 + span.z ^ 2), span.y)), math.deg(math.atan(span.x, span.z)), 0)
    return span:length()
end

local function turned(o, profile)
    return { form = "lathe", profile = outlines.knots(profile), smooth = o.smooth, crease = o.crease, sweep = o.sweep,
        sides = o.sides and math.max(1, math.floor(o.sides)) }
end

local function frustum(o, top)
    local radius, height = length(o, "radius", o.top and 0), rod_height(o)
    local bevel = length(o, "bevel", math.min(0.006, 0.2 * math.max(radius, top), 0.2 * height))
    return turned(o, { { radius, -height / 2, round = bevel }, { top, height / 2, round = top > 0 and bevel or 0 } })
end

local function outline_knots(given)
    local list = {}
    for i, curve in ipairs(outlines.curves(given)) do
        list[i] = outlines.knots(curve)
    end
    return list
end

-- Two numbers, or a width that keeps the picture's proportions.
local function sheet_size(size, picture)
    if type(size) == "number" then
        return vec(size, picture and size * picture.size[2] / picture.size[1] or size)
    end
    return vec(size or fail("'size' is missing"))
end

local ROD = "radius height from to "
local FORMS = {}

FORMS.box = { "size bevel", function(o)
    local size = solid_size(o)
    local least = math.min(size.x, size.y, size.z)
    return { form = "box", size = size, bevel = length(o, "bevel", math.min(0.006, 0.2 * least)) }
end }

FORMS.ellipsoid = { "size", function(o)
    return { form = "ellipsoid", size = solid_size(o) }
end }

FORMS.sphere = { "radius", function(o)
    return { form = "ellipsoid", size = vectors.spread(2 * length(o, "radius")) }
end }

FORMS.cylinder = { ROD .. "top bevel sides sweep", function(o)
    return frustum(o, length(o, "top", o.radius))
end }

FORMS.cone = { ROD .. "bevel sides sweep", function(o)
    return frustum(o, 0)
end }

FORMS.capsule = { ROD .. "top", function(o)
    local radius, top = length(o, "radius"), length(o, "top", o.radius)
    local between = rod_height(o) - (o.from and 0 or radius + top)
    return { form = "capsule", radius = radius, top = top, length = math.max(between, 0) }
end }

FORMS.torus = { "radius thickness sweep", function(o)
    return { form = "torus", radius = length(o, "radius"), thickness = length(o, "thickness"), sweep = o.sweep }
end }

FORMS.lathe = { "profile smooth crease sweep sides", function(o)
    return turned(o, needed(o, "profile", "table"))
end }

FORMS.extrude = { "outline holes depth bevel smooth", function(o)
    local holes, depth = {}, length(o, "depth", 0)
    for i, hole in ipairs(o.holes or {}) do
        holes[i] = outline_knots(hole)
    end
    return { form = "extrude", outline = outline_knots(o.outline), holes = holes, smooth = o.smooth, depth = depth,
        bevel = length(o, "bevel", math.min(0.002, 0.15 * depth)) }
end }

FORMS.tube = { "path radius smooth closed caps", function(o)
    local radii = type(o.radius) == "table" and o.radius or { length(o, "radius") }
    local smooth = o.smooth ~= false
    return { form = "tube", path = outlines.knots(o.path, not smooth and 1.3 * math.max(table.unpack(radii))),
        radii = radii, smooth = smooth, closed = o.closed or false,
        caps = check_name(o.caps or "round", { "round", "flat" }, "kind of cap") }
end }

FORMS.text = { "text height depth bevel font bold", function(o)
    return { form = "text", text = tostring(o.text or fail("'text' is missing")), height = length(o, "height"),
        depth = length(o, "depth", 0), bevel = length(o, "bevel", 0), font = o.font or "Noto Sans",
        bold = o.bold ~= false }
end }

FORMS.decal = { "picture size wrap", function(o)
    return { form = "sheet", size = sheet_size(o.size, needed(o, "picture", "picture")), repeats = { 1, 1 },
        wrap = length(o, "wrap", 0), lift = DECAL_LIFT }
end }

FORMS.plane = { "picture size tile offset", function(o)
    local picture = o.picture and needed(o, "picture", "picture")
    local size = sheet_size(o.size, picture)
    local tile = o.tile and sheet_size(o.tile, picture) or size
    return { form = "sheet", size = size, repeats = { size.x / tile.x, size.y / tile.y }, wrap = 0, lift = 0,
        shift = o.offset and { o.offset[1] / tile.x, -(o.offset[2] + size.y) / tile.y } }
end }

FORMS.mesh = { "points faces", function(o)
    local faces = {}
    for i, face in ipairs(needed(o, "faces", "table")) do
        faces[i] = {}
        for j, number in ipairs(face) do
            faces[i][j] = vec(needed(o, "points", "table")[number] or fail("there is no point %s", number))
        end
    end
    return { form = "faces", faces = faces }
end }

local function axis_number(name)
    return vectors.AXES[check_name(name, vectors.AXES, "axis")] - 1
end

local function add_deformers(recipe, o)
    recipe.puff = o.puff and needed(o, "puff", "number")
    recipe.taper = o.taper and vectors.spread(o.taper)
    local bend = type(o.bend) == "number" and { o.bend } or o.bend and check_options(o.bend, "along toward", "bend")
    if bend and bend[1] ~= 0 then
        local along = bend.along or "y"
        recipe.bend = { bend[1], axis_number(along), axis_number(bend.toward or along == "x" and "y" or "x") }
    end
    return recipe
end

local shape = {}
for name, form in pairs(FORMS) do
    local names = things.COMMON .. " puff taper bend " .. form[1]
    local class = things.class("shape", "shape." .. name, names, function(thing)
        rawset(thing, "geometry", native.shape(add_deformers(form[2](thing.options), thing.options)))
    end)
    shape[name] = function(options) return things.new(class, options) end
end

return { globals = { shape = errors.strict(shape, "shape") } }
