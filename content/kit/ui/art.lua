-- The pictures that the interface is built from. Most are white, so that one picture serves in every colour.
local icons = require "kit.ui.icons"
local palette = require "kit.ui.palette"

local art = {}

local SOFT = [[<defs><filter id="soft" x="-50%" y="-50%" width="200%" height="200%">
    <feGaussianBlur stdDeviation="5"/></filter></defs>]]

-- A picture from SVG markup. "$name" stands for that colour of the palette, and filter "#soft" blurs a shadow.
function art.draw(width, height, markup, options)
    local body = markup:gsub("%$(%a+)", function(name)
        return palette[name] or fail("the palette has no colour '%s'", name)
    end)
    local head = '<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g"'
        .. ' stroke-linecap="round" stroke-linejoin="round">'
    return svg(head:format(width, height, width, height) .. SOFT .. body .. "</svg>", options or {})
end

local function remembered(make)
    local made = {}
    return function(key)
        made[key] = made[key] or make(key)
        return made[key]
    end
end

-- A white icon; icons.lua lists them.
art.icon = remembered(function(name)
    check_name(name, icons, "icon")
    return art.draw(64, 64, '<g fill="none" stroke="#fff">' .. icons[name] .. "</g>")
end)

-- A white rectangle with corners of that radius, for any size.
art.rounded = remembered(function(radius)
    local side = 2 * radius + 4
    local markup = ('<rect width="%g" height="%g" rx="%g" fill="#fff"/>'):format(side, side, radius)
    return art.draw(side, side, markup, { border = radius + 1 })
end)

-- How far the shadows of `panel` and `key` reach beyond the thing itself.
art.MARGIN = 16

art.panel = art.draw(140, 140, [[
    <rect x="16" y="22" width="108" height="108" rx="36" fill="#2e1a0e" opacity=".4" filter="url(#soft)"/>
    <rect x="16" y="16" width="108" height="108" rx="36" fill="$sand"/>
    <rect x="16" y="16" width="108" height="102" rx="36" fill="$cream"/>
    <rect x="27" y="27" width="86" height="80" rx="26" fill="none" stroke="$paper" stroke-width="3"/>
]], { border = 62 })

-- The face of a wide button, with a darker lip.
art.key = art.draw(100, 100, [[
    <rect x="18" y="22" width="64" height="64" rx="24" fill="#000" opacity=".22" filter="url(#soft)"/>
    <rect x="16" y="16" width="68" height="68" rx="26" fill="#c4b8b0"/>
    <rect x="16" y="16" width="68" height="61" rx="26" fill="#fff"/>
]], { border = 49 })

-- The face of a round button: 80 across, in a picture of 112.
art.disc = art.draw(112, 112, [[
    <circle cx="56" cy="60" r="39" fill="#000" opacity=".34" filter="url(#soft)"/>
    <circle cx="56" cy="56" r="40" fill="#cdbdae"/>
    <ellipse cx="56" cy="53.5" rx="39.6" ry="37.5" fill="#fff"/>
]])

art.ribbon = art.draw(200, 92, [[
    <path d="M46 26H4l15 30L4 86h42zM154 26h42l-15 30 15 30h-42z" fill="#c9c0bc" stroke="#c9c0bc" stroke-width="5"/>
    <path d="M28 72l20 16V72zM172 72l-20 16V72z" fill="#8d8380"/>
    <rect x="26" y="4" width="148" height="72" rx="10" fill="#fff"/>
]], { border = 45 })

-- Striped wallpaper, as large as the largest screen.
art.WALL = { 880, 1400 }
do
    local stripes = { '<rect width="880" height="1400" fill="#f1dfc2"/>' }
    for x = -16, 880, 88 do
        stripes[#stripes + 1] = ('<rect x="%d" width="32" height="1400" fill="#e8d0ab"/>'):format(x)
    end
    art.wallpaper = art.draw(880, 4, table.concat(stripes), { density = 1 })
end

return art
