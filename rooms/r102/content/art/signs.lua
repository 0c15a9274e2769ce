-- The small pictures that clues and locks share.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local treats = require "models.treats"
local ware = require "models.ware"

local signs = {}

local function portrait(model, yaw, pitch)
    return picture.of(model, { size = 160, yaw = yaw or 0, pitch = pitch or 30, margin = 0.02 })
end

signs.dish = { cup = portrait(ware.cup {}), donut = portrait(treats.donut {}, 0, 48),
    cake = portrait(treats.cake {}, 10, 22), croissant = portrait(treats.croissant {}, 0, 55) }
signs.coin = portrait(ware.coin {}, 0, 89)

signs.mark, signs.topping, signs.macaron, signs.cake, signs.slice = {}, {}, {}, {}, {}
for _, name in ipairs(codes.planters.marks) do
    signs.mark[name] = portrait(treats[name] {}, 0, 55)
end
for _, name in ipairs(codes.puddings.toppings) do
    signs.topping[name] = portrait(treats[name] {}, 0, 5)
end
for name, tint in pairs(codes.macarons.colors) do
    signs.macaron[name] = portrait(treats.macaron { color = tint }, 0, 25)
end
for i, tint in ipairs(codes.cakes.colors) do
    signs.cake[i] = portrait(treats.quarters { color = tint, quarters = 3, from = 1 }, 0, 89.9)
    signs.slice[i] = portrait(treats.quarters { color = tint, quarters = 1 }, 0, 89.9)
end

-- Markup in a square of 100. The cup's handle and the pot's spout are on the right. The pot's spout is a long point
-- and its handle a round loop, so that which way it faces reads at a glance.
signs.markup = {
    cup = ([[<path d="M68 38h8a13 13 0 0 1 0 27h-12" fill="none" stroke="%s" stroke-width="9"/>
        <path d="M10 26H70V50A30 28 0 0 1 10 50Z" fill="%s"/><rect x="6" y="80" width="70" height="8" rx="4" fill="%s"/>
    ]]):format(colors.cherry, colors.cherry, colors.cherry),
    pot = ([[<g fill="%s"><path d="M28 42C6 40 4 72 30 74" fill="none" stroke="%s" stroke-width="9"/>
        <ellipse cx="46" cy="62" rx="25" ry="24"/><rect x="30" y="82" width="32" height="8" rx="3"/>
        <path d="M24 44Q46 22 68 44Z"/><circle cx="46" cy="27" r="6"/>
        <path d="M64 56L70 76Q88 62 99 30L92 28Q84 48 64 56Z"/></g>
    ]]):format(colors.bottle, colors.bottle),
    bean = ([[<ellipse cx="50" cy="50" rx="28" ry="39" fill="%s"/>
        <path d="M50 14V86" stroke="%s" stroke-width="6" stroke-linecap="round"/>
    ]]):format(colors.coffee, colors.crema),
}

-- A sign of the poster, such as "pot_left", as markup.
function signs.facing(name)
    local form, side = name:match "^(%l+)_?(%l*)$"
    return svg.g { transform = side == "left" and "translate(100) scale(-1 1)" or nil, signs.markup[form] }
end

signs.poster = {}
for _, name in ipairs { "bean", "cup_left", "cup_right", "pot_left", "pot_right" } do
    signs.poster[name] = svg { size = { 100, 100 }, signs.facing(name) }
end

function signs.joined(count, make) return table.concat(times(count, make)) end

function signs.placed(markup, x, y, size, turn)
    return svg.g { transform = ("translate(%g %g) rotate(%g) scale(%g) translate(-50 -50)"):format(x, y, turn or 0,
        size / 100), markup }
end

function signs.embedded(sign, x, y, size) return svg.embed(sign, x - size / 2, y - size / 2, size, size) end

function signs.text(words, x, y, size, fill, anchor)
    return svg.text { x = x, y = y + size * 0.36, font_size = size, font_family = "Noto Sans", font_weight = "bold",
        text_anchor = anchor or "middle", fill = fill, tostring(words) }
end

function signs.star(x, y, radius, fill)
    return svg.path { d = svg.outline(outline.star(5, radius, radius * 0.48)), fill = fill,
        transform = ("translate(%g %g)"):format(x, y) }
end

signs.pudding = svg { size = { 100, 100 },
    svg.ellipse { cx = 50, cy = 76, rx = 47, ry = 12, fill = "#ffffff", stroke = colors.crema, stroke_width = 3 },
    svg.path { d = "M30 26H70L82 72Q50 86 18 72Z", fill = "#f6c443" },
    svg.path { d = "M30 26Q50 14 70 26L74 42Q68 54 62 43Q54 58 47 44Q36 52 26 41Z", fill = "#7d3f18" } }

signs.PAW = [[<ellipse cx="50" cy="68" rx="22" ry="20"/><ellipse cx="20" cy="38" rx="9" ry="14"/>
    <ellipse cx="50" cy="22" rx="10" ry="16"/><ellipse cx="80" cy="38" rx="9" ry="14"/>]]
signs.paw = svg { size = { 100, 100 }, svg.g { fill = colors.coffee, signs.PAW } }

return signs
