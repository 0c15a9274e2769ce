-- The pictures of the marks. Each has a white edge and a shadow, so that it stands out on any room.
local icons = require "kit.ui.icons"
local ui = require "kit.ui"

local art = {}

local function by_color(make)
    local made = {}
    return function(paint)
        paint = tostring(paint or "#f0503c")
        made[paint] = made[paint] or make(paint)
        return made[paint]
    end
end

-- The shape three times: as shadow, edge and face. `width` is that of the face's stroke.
local function edged(shape, paint, width, filled)
    local function layer(ink, extra, attributes)
        return ('<g fill="%s" stroke="%s" stroke-width="%g" %s>%s</g>'):format(filled and ink or "none", ink,
            width + extra, attributes or "", shape)
    end
    return layer("#2e1a0e", 11, 'opacity=".22"') .. layer("#fff", 7) .. layer(paint, 0)
end

art.RING_MARGIN = 12
art.ring = by_color(function(paint)
    local outline = '<rect x="12" y="12" width="92" height="92" rx="44"/>'
    return ui.art.draw(116, 116, edged(outline, paint, 8), { border = 56 })
end)

art.cross = ui.art.draw(100, 100, edged('<path d="M20 20l60 60M80 20L20 80"/>', "#f0503c", 11))

-- It points right, and only its shaft grows.
art.ARROW_SIZE = 96
art.arrow = by_color(function(paint)
    return ui.art.draw(96, 96, edged('<path d="M10 43h51V28l26 20-26 20V53H10z"/>', paint, 5, true), { border = 46 })
end)

-- The finger's tip is at the middle of both pictures.
local function finger(tip, scale, extra)
    local hand = ('<g transform="translate(%s) rotate(-22) scale(%g) translate(-27 -7)">%%s</g>'):format(tip, scale)
    local shape = icons.finger:match '<path d="[^"]*"' .. "/>"
    return ui.art.draw(280, 280, extra .. hand:format(
        '<g fill="#2e1a0e" opacity=".3" transform="translate(2 3)">' .. shape .. "</g>"
        .. '<g fill="#fff" stroke="$ink" stroke-width="2.4">' .. shape .. "</g>"))
end
art.finger_up = finger("152 158", 2.1, "")
art.finger_down = finger("140 140", 1.95, edged('<circle cx="140" cy="140" r="26"/>', "$gold", 6))

art.pointer = ui.art.draw(40, 40, '<path d="M6 6h28L20 34z" fill="$wood" stroke="$wood" stroke-width="4"/>')

art.label = ui.art.draw(64, 64, [[
    <rect x="2" y="5" width="60" height="59" rx="23" fill="#2e1a0e" opacity=".25"/>
    <rect x="3" y="3" width="58" height="56" rx="21" fill="$cream" stroke="$wood" stroke-width="4"/>
]], { border = 30 })

art.direction = ui.art.draw(64, 64, '<path d="M9 32h44M35 13l19 19-19 19" fill="none" stroke="$ink" stroke-width="9"/>')

return art
