-- Cameras: where one must stand to show a thing, and where on the canvas a thing then is.
local errors = require "kit.base.errors"
local matrix = require "kit.base.matrix"
local native = require "native"
local spatial = require "kit.base.spatial"
local things = require "kit.base.things"

local SAFE_AREA = { left = -320, right = 320, bottom = -350, top = 455 }

local methods = {}
local View = { kind = "view", __index = methods }

-- The field of view in which a screen of that height, for a width of 1, is as wide as the 9:16 view.
local function fov_for(fov, tallness)
    return 2 * math.deg(math.atan(math.tan(math.rad(fov / 2)) * tallness * 9 / 16))
end

local function new_view(at, rot, fov, near)
    return setmetatable({ at = at, rot = rot, fov = fov, fov12 = fov_for(fov, 2), fov919 = fov_for(fov, 19.5 / 9),
        near = near }, View)
end

-- `on` is a thing in whose space `at` and a `look` that is a point are given.
local function camera(o)
    check_options(o, "at look rot fov near on", "camera")
    local function placed(point) return o.on and o.on:point(point) or vec(point) end
    local at, rot = placed(o.at), vec(o.rot or { 0, 0, 0 })
    if o.look then
        local ahead = (things.is_thing(o.look) and o.look:bounds().center or placed(o.look)) - at
        local level = math.sqrt(ahead.x ^ 2 + ahead.z ^ 2)
        rot = vec(math.atan(-ahead.y, level), math.atan(ahead.x, ahead.z), 0) * math.deg(1)
    end
    return new_view(at, rot, o.fov or 60, o.near or 0.1)
end

local function frame_parts(parts, rot, o)
    local safe = check_options(o.safe or SAFE_AREA, "left right bottom top", "safe area")
    local whole = vec(safe.right - safe.left, safe.top - safe.bottom)
    local size = whole * (1 - (o.margin or 0.1))
    local view = { at = { 0, 0, 0 }, rot = rot, fov = o.fov or 40 }
    view.at = vec(native.frame { parts = parts, view = view, size = size, distance = o.distance or 0.05,
        corner = vec(safe.left, safe.bottom) + (whole - size) / 2 })
    local nearest = native.project { parts = parts, view = view }[1][3]
    return new_view(view.at, rot, view.fov, o.near or math.max(0.01, math.min(0.1, nearest / 4)))
end

local function frame(subject, o)
    o = check_options(o or {}, "yaw pitch roll margin fov near pose world safe distance", "frame")
    local parts = spatial.world_parts(subject, o.pose)
    local rot = vec(o.pitch or 0, o.yaw or 0, o.roll or 0)
    local first = things.is_thing(subject) and subject or subject[1]
    if not o.world and things.is_thing(first) then
        rot = select(2, matrix.split(matrix.times(matrix.turn(first:rotation(o.pose)), matrix.turn(rot))))
    end
    return frame_parts(parts, rot, o)
end

local function project(view, subject, pose)
    return native.project { parts = spatial.world_parts(subject, pose),
        view = { at = view.at, rot = view.rot, fov = view.fov } }
end

function methods.project(view, subject, pose)
    local corners = project(view, subject, pose)
    if corners then
        local low, high = vec(corners[1][1], corners[1][2]), vec(corners[2][1], corners[2][2])
        return { x = low.x, y = low.y, width = high.x - low.x, height = high.y - low.y, center = (low + high) / 2,
            size = high - low }
    end
end

function methods.project_point(view, point)
    local corners = project(view, vec(point))
    return corners and vec(corners[1])
end

function methods.row(view, screen)
    return { screen = screen, posx = view.at.x, posy = view.at.y, posz = view.at.z, rotatex = view.rot.x,
        rotatey = view.rot.y, rotatez = view.rot.z, fov = view.fov, fov919 = view.fov919, fov12 = view.fov12,
        NearClipPlane = view.near }
end

errors.public(methods)
return { frame_parts = frame_parts, fov_for = fov_for,
    globals = { SAFE_AREA = SAFE_AREA, camera = camera, frame = frame } }
