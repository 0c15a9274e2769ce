-- `cook preview`: one picture, or a labelled sheet, of what a file returns.
local assets = require "kit.base.assets"
local bundles = require "kit.base.bundles"
local matrix = require "kit.base.matrix"
local pictures = require "kit.base.pictures"
local things = require "kit.base.things"

local SCREEN, LABEL_HEIGHT, GAP, SHEET_WIDTH = { 540, 960 }, 26, 4, 1640
local BACKGROUND = "#b9c2c9"

local function has(thing, class)
    local found = false
    thing:each(function(part) found = found or part:get(class) ~= nil end)
    return found
end

local function shots_of(subject, label, o, alone)
    if kind(subject) == "picture" then
        return { { label, subject } }
    elseif not things.is_thing(subject) then
        fail("a preview shows models, canvas trees and pictures, not a %s", kind(subject))
    end
    local shots = {}
    local screen = { size = o.size or SCREEN, pose = o.pose, lang = o.lang, background = o.background or BACKGROUND }
    if o.view or o.views then
        for name, view in pairs(o.views or { o.view }) do
            shots[#shots + 1] = { name, pictures.photograph(subject, screen, function()
                return view, pictures.parent_matrix(subject, o.pose)
            end) }
        end
    elseif has(subject, "Graphic") then
        screen.canvas = true
        shots[1] = { label, pictures.photograph(subject, screen, function()
            return camera { at = { 0, 0, 0 } }, matrix.IDENTITY
        end) }
    else
        local size = subject:local_bounds(o.pose).size * subject.scale
        label = ("%s  %.2f x %.2f x %.2f"):format(label, size.x, size.y, size.z)
        for turn = 0, o.around and 270 or 0, 90 do
            shots[#shots + 1] = { label, picture.of(subject, { size = o.size or alone and not o.around and 800 or 400,
                yaw = (o.yaw or 25) + turn, pitch = o.pitch or 18, fov = o.fov, pose = o.pose, margin = 0.1,
                background = screen.background }) }
        end
    end
    return shots
end

local function sheet(shots, background)
    local parts, x, y, width, row_height = {}, 0, 0, 0, 0
    for _, shot in ipairs(shots) do
        local size = shot[2].size
        local cell = math.max(size.x, 120)
        if x > 0 and x + cell > SHEET_WIDTH then
            x, y, row_height = 0, y + row_height, 0
        end
        parts[#parts + 1] = {
            svg.rect { x = x, y = y + LABEL_HEIGHT, width = cell, height = size.y, fill = background },
            svg.embed(shot[2], x, y + LABEL_HEIGHT),
            svg.text { x = x + GAP, y = y + 19, font_family = "Noto Sans", font_size = 15, fill = "#fff",
                svg.escape(shot[1]) },
        }
        x, row_height = x + cell + GAP, math.max(row_height, size.y + LABEL_HEIGHT)
        width = math.max(width, x - GAP)
    end
    return svg { size = { width, y + row_height }, density = 1,
        svg.rect { width = "100%", height = "100%", fill = "#333" }, parts }
end

return function(command_line, result, options)
    local o = check_options(options or {}, "yaw pitch fov size lang background around pose view views", "preview")
    for name, value in pairs(command_line) do
        o[name] = name == "size" and not value[2] and value[1] or value
    end
    bundles.run_last_steps()
    local shots, alone = {}, kind(result) ~= "table"
    for key, subject in pairs(alone and { result or false } or result) do
        local label = type(key) == "string" and key or type(subject) == "table" and subject.name or key
        for _, shot in ipairs(shots_of(subject, label, o, alone)) do
            shots[#shots + 1] = shot
        end
    end
    local is_whole = #shots == 1 and kind(result) ~= "picture"
    return assets.id(is_whole and shots[1][2] or sheet(shots, o.background or BACKGROUND))
end
