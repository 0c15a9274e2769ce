-- The small parts of every screen. Each takes `name`, `tag`, `at`, `active`, `rot` and `scale`, and a list part that
-- becomes more children and components.
local art = require "kit.ui.art"
local palette = require "kit.ui.palette"

local ui = {}

-- A node with the options and the list part of `o`, which come after `parts`.
function ui.part(o, name, size, parts)
    local extra = {}
    for key, value in pairs(o) do
        if math.type(key) == "integer" then
            extra[#extra + 1] = value
        end
    end
    return node { name = o.name or name, tag = o.tag, at = o.at, active = o.active, rot = o.rot, scale = o.scale,
        size = size, stretch = o.stretch, parts or false, extra }
end

local function square(size)
    return type(size) == "number" and { size, size } or size
end

local function with_margin(size)
    return { size[1] + 2 * art.MARGIN, size[2] + 2 * art.MARGIN }
end

-- { picture, size = the picture's, color, keep_aspect, takes_taps, stretch }. Without a picture, a plain rectangle.
function ui.image(o)
    return ui.part(o, "Image", square(o.size) or (o.picture and o.picture.size),
        C.Image { picture = o.picture, color = o.color, keepAspect = o.keep_aspect, takesTaps = o.takes_taps })
end

-- { icon = a name of icons.lua, size = 56, color = ink }
function ui.icon(o)
    return ui.part(o, "Icon", square(o.size or 56),
        C.Image { picture = art.icon(o.icon), color = o.color or palette.ink })
end

-- A flat rounded rectangle: { size, radius = 18, color = paper }
function ui.plate(o)
    return ui.part(o, "Plate", square(o.size),
        C.Image { picture = art.rounded(o.radius or 18), color = o.color or palette.paper })
end

-- A cream sheet with a soft shadow: { size }
function ui.panel(o)
    return ui.part(o, "Panel", with_margin(o.size), C.Image { picture = art.panel })
end

-- { text = a phrase or a plain string, value = what "{}" in the phrase stands for, size = { 440, 60 }, font = 32,
--   color = ink, bold = true, align, language, outline, outline_color }
function ui.label(o)
    local translated = kind(o.text) == "phrase"
    return ui.part(o, "Text", o.size or { 440, 60 }, C.Text {
        phrase = translated and o.text or nil,
        text = translated and (o.value or "") or o.text,
        fontSize = o.font or 32,
        color = o.color or palette.ink,
        bold = o.bold ~= false,
        align = o.align,
        language = o.language,
        outline = o.outline,
        outlineColor = o.outline and (o.outline_color or palette.ink),
    })
end

-- Two labels for code to choose from, "<name>ENG" and the hidden "<name>JPN": { name, en, ja, and a label's options }.
-- `names = { english, japanese }` gives them other names.
function ui.picture_labels(o)
    local names = o.names or { o.name .. "ENG", o.name .. "JPN" }
    local labels = {}
    for i, language in ipairs { "en", "ja" } do
        labels[i] = ui.label { name = names[i], active = i == 1, text = o[language], language = language, at = o.at,
            size = o.size, font = o.font, color = o.color or palette.white, align = o.align }
    end
    return labels
end

-- Covers the screen and swallows every tap: { color = shade }
function ui.backdrop(o)
    o = o or {}
    return node { name = o.name or "Backdrop", stretch = true,
        C.Image { color = o.color or palette.shade, takesTaps = true } }
end

local function tappable(o)
    return {
        C.Image { color = palette.clear, takesTaps = true },
        C.Button { onTap = o.tap, target = o.target, argument = o.argument },
    }
end

-- An unseen button: { size, tap = operation, target, argument }
function ui.tap_area(o)
    return ui.part(o, "Button", square(o.size), tappable(o))
end

-- A wide button: a tap area's options and { size = { 400, 88 }, color = teal, text, font, icon, ink = white }.
-- Face, icon and text are in one child, for the punch: `image` names it ("Image"). `backing` names a hidden plate
-- behind it.
function ui.button(o)
    local size, ink = o.size or { 400, 88 }, o.ink or palette.white
    local inset = o.icon and 60 or 0
    return ui.part(o, "Button", size, {
        tappable(o),
        o.backing and ui.plate { name = o.backing, size = { size[1] + 14, size[2] + 14 }, radius = 32,
            color = palette.cream, active = false },
        ui.image { name = o.image, picture = art.key, size = with_margin(size), color = o.color or palette.teal,
            o.icon and ui.icon { icon = o.icon, size = 46, color = ink, at = { 50 - size[1] / 2, 3 } },
            o.text and ui.label { text = o.text, font = o.font, color = ink, at = { inset / 2, 4 },
                size = { size[1] - 40 - inset, size[2] - 16 } },
        },
    })
end

-- A round button: a tap area's options and { icon, size = 84, color = cream, ink, image = "Image" }
function ui.round_button(o)
    local size = o.size or 84
    local ink = o.ink or (o.color and palette.white or palette.ink)
    return ui.part(o, "Button", square(size + 12), {
        tappable(o),
        ui.image { name = o.image, picture = art.disc, size = size * 1.4, color = o.color or palette.cream,
            ui.icon { icon = o.icon, size = size * 0.58, color = ink, at = { 0, size * 0.03 } },
        },
    })
end

local function answer_button(defaults)
    return function(o)
        local options = {}
        for _, source in ipairs { defaults, o or {} } do
            for key, value in pairs(source) do
                options[key] = value
            end
        end
        return ui.round_button(options)
    end
end

-- "CloseButton/CloseImage" sends OnCloseButton, and "CheckButton/CheckImage" OnCheckButton.
ui.close_button = answer_button { name = "CloseButton", image = "CloseImage", tap = "OnCloseButton", icon = "close",
    color = palette.coral, size = 88 }
ui.check_button = answer_button { name = "CheckButton", image = "CheckImage", tap = "OnCheckButton", icon = "check",
    color = palette.teal, size = 88 }

-- { width = 400, color = teal, change = operation, interactive = true }. One that is not interactive is a progress bar.
function ui.slider(o)
    local width, interactive = o.width or 400, o.interactive ~= false
    local fill = ui.plate { name = "Fill", size = { width, 22 }, radius = 10, color = o.color or palette.teal }
    local handle = interactive and ui.image { name = "Handle", picture = art.disc, size = 76, color = palette.gold }
    return ui.part(o, "Slider", { width, 80 }, {
        C.Image { color = palette.clear, takesTaps = interactive },
        C.Slider { fill = fill, handle = handle or nil, interactive = interactive, onChange = o.change },
        ui.plate { name = "Track", size = { width + 8, 30 }, radius = 14, color = palette.sand },
        fill,
        handle,
    })
end

-- A heading on a ribbon: { text, value, width = 420, color = coral }
function ui.ribbon(o)
    local width = o.width or 420
    return ui.part(o, "Ribbon", { width, 92 }, {
        C.Image { picture = art.ribbon, color = o.color or palette.coral },
        ui.label { text = o.text, value = o.value, font = o.font or 36, color = palette.white, at = { 0, 7 },
            size = { width - 84, 62 } },
    })
end

return ui
