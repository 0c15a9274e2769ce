-- Pictures that the game's own renderer draws from models and scenes.
local assets = require "kit.base.assets"
local bake = require "kit.base.bake"
local errors = require "kit.base.errors"
local matrix = require "kit.base.matrix"
local native = require "native"
local spatial = require "kit.base.spatial"
local things = require "kit.base.things"
local vectors = require "kit.base.vec"
local views = require "kit.base.views"

local pictures = {}
local picture = {}

-- The game's own components would start playing, so a photograph has only those that draw.
local DRAWN = { "MeshRenderer", "Lighting", "PointLight", "Graphic", "Canvas", "CanvasGroup", "ClipRect" }

local function is_drawn(class)
    for _, base in ipairs(DRAWN) do
        if registry.is_a(class, base) then
            return true
        end
    end
end

local function camera_tree(view, size, background)
    local fields = { fieldOfView = views.fov_for(view.fov, size.y / size.x), nearClip = view.near, layerMask = -1,
        background = color(background or "#000") }
    return { tag = "MainCamera", position = view.at, rotation = view.rot,
        components = { { class = "Camera", fields = fields } } }
end

-- `setup()` gives the view, and where the thing's parent stands. With `o.canvas` that parent is a canvas.
function pictures.photograph(thing, o, setup)
    if not things.is_thing(thing) then
        fail("a picture is made of a node, a group or a shape, not of a %s", kind(thing))
    end
    local size = vectors.spread(o.size)
    return assets.new("picture", { size = vec(size.x, size.y), density = 1 }, function()
        local view, placed = setup()
        local cargo = bake.cargo()
        local tree = bake.staged(cargo, thing, placed, { pose = o.pose, keep = is_drawn })
        table.insert(tree.children, camera_tree(view, size, o.background))
        if o.canvas then
            tree.components = { { class = "Canvas" } }
        end
        return native.picture { tree = native.tree(tree), contents = bake.contents(cargo), pixels = size,
            transparent = not o.background, language = o.lang or "en", name = "", unit = 1, border = 0 }
    end)
end

local function with_defaults(o, defaults)
    for name, value in pairs(o) do
        defaults[name] = value
    end
    return defaults
end

function picture.of(thing, o)
    check_options(o or {}, "size yaw pitch roll margin fov pose background", "picture.of")
    o = with_defaults(o or {}, { size = 256, yaw = 0, pitch = 15, roll = 0, margin = 0.06, fov = 30 })
    return pictures.photograph(thing, o, function()
        local size = vectors.spread(o.size)
        local top = 320 * size.y / size.x
        local parts = spatial.parts_at(thing, spatial.local_matrix(thing, o.pose), o.pose)
        local view = views.frame_parts(parts, vec(o.pitch, o.yaw, o.roll),
            { fov = o.fov, margin = o.margin, safe = { left = -320, right = 320, bottom = -top, top = top } })
        return view, matrix.IDENTITY
    end)
end

function pictures.parent_matrix(thing, pose)
    return thing.parent and spatial.world_matrix(thing.parent, pose) or matrix.IDENTITY
end

function picture.scene(thing, view, o)
    check_options(o or {}, "size pose background", "picture.scene")
    if kind(view) ~= "view" then
        fail("picture.scene needs a view from `frame` or `camera`, not a %s", kind(view))
    end
    o = with_defaults(o or {}, { size = { 540, 960 }, background = "#000" })
    return pictures.photograph(thing, o, function() return view, pictures.parent_matrix(thing, o.pose) end)
end

function picture.grey(original)
    return svg { size = original.size, density = original.density, border = original.border,
        svg.filter { id = "grey", svg.feColorMatrix { type = "saturate", values = 0 } },
        svg.g { filter = "url(#grey)", svg.embed(original, 0, 0) } }
end

pictures.globals = { picture = errors.strict(picture, "picture function") }
return pictures
