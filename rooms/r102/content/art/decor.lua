-- Pictures that only dress the cafe.
local _ENV = require "kit.room.words"
local colors = require "colors"
local signs = require "art.signs"

local decor = {}

local joined = signs.joined

local FAINT_BEAN = [[<ellipse cx="50" cy="50" rx="28" ry="39" fill="#ecd3a4"/>
    <path d="M50 12Q62 36 50 50T50 88" fill="none" stroke="#f5e3bd" stroke-width="7"/>]]

-- Small beans between faint stripes, many to a wall, so that none of them looks like a thing that lies about.
decor.wallpaper = { tile = 0.42, picture = svg { size = { 128, 128 }, density = 3,
    svg.rect { width = 128, height = 128, fill = "#f5e3bd" },
    svg.path { d = "M0 0h10v128h-10zM64 0h10v128h-10z", fill = "#f1dcb2" },
    joined(4, function(i)
        local x, y = (i - 1) % 2 * 64 + 37, (i - 1) // 2 * 64 + ((i - 1) % 2 == 0 and 20 or 52)
        return signs.placed(FAINT_BEAN, x, y, 17, i % 2 == 0 and -30 or 30)
    end) } }

local HOUSES = { "#e9a37c", "#f3d58a", "#9fc6c0", "#e5b3bd", "#c9b8dd" }

decor.street = svg { size = { 300, 220 }, svg.rect { width = 300, height = 220, fill = "#a9d8f2" },
    svg.path { d = "M30 34a9 9 0 0 1 8-13a13 13 0 0 1 24-2a9 9 0 0 1 10 15z"
        .. "M200 26a8 8 0 0 1 8-11a11 11 0 0 1 20 0a7 7 0 0 1 6 11z", fill = "#fff" },
    joined(#HOUSES, function(i)
        local x, top = i * 60 - 60, 62 + i * 7 % 3 * 13
        return svg.rect { x = x, y = top, width = 60, height = 190 - top, fill = HOUSES[i] }
            .. svg.path { d = ("M%d %dl32 -24l32 24z"):format(x - 2, top),
                fill = i % 2 == 0 and "#b5604c" or "#6f7f9a" }
            .. joined(4, function(pane)
                return svg.rect { x = x + 10 + pane % 2 * 26, y = top + 10 + (pane - 1) // 2 * 30, width = 14,
                    height = 19,
                    rx = 2, fill = "#e8f5fb", stroke = "#ffffff", stroke_width = 2 }
            end) .. svg.path { d = ("M%d 190v-22a9 9 0 0 1 18 0v22z"):format(x + 21), fill = "#8a5a3c" }
    end),
    svg.rect { y = 188, width = 300, height = 32, fill = "#e4d8c2" },
    joined(3, function(i)
        return svg.rect { x = i * 120 - 62, y = 165, width = 4, height = 32, fill = colors.walnut }
            .. svg.circle { cx = i * 120 - 60, cy = 156, r = 17, fill = "#6fb067" }
    end) }

function decor.coaster(number)
    return svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 49, fill = colors.bottle },
        svg.circle { cx = 50, cy = 50, r = 43, fill = colors.cream },
        signs.placed(signs.markup.cup, 53, 33, 38), signs.text(number, 50, 69, 36, colors.bottle) }
end

decor.three_cups = svg { size = { 320, 80 }, svg.rect { width = 320, height = 80, rx = 16, fill = colors.cream },
    joined(3, function(i)
        return signs.placed(signs.markup.cup, i * 112 - 60, 36, 68) .. signs.text(i, i * 112 - 67, 36, 28, colors.cream)
    end),
    joined(2, function(i)
        return svg.path { d = ("M%d 40h26m-11 -12l12 12l-12 12"):format(i * 112 - 20), fill = "none",
            stroke = colors.bottle, stroke_width = 6, stroke_linecap = "round", stroke_linejoin = "round" }
    end) }

decor.card_key = svg { size = { 160, 100 }, svg.rect { width = 160, height = 100, rx = 10, fill = colors.card },
    svg.rect { y = 12, width = 160, height = 16, fill = colors.slate },
    svg.rect { x = 14, y = 46, width = 34, height = 28, rx = 5, fill = "#ffd964", stroke = "#b98a22",
        stroke_width = 2 },
    svg.path { d = "M14 60h34M31 46v28", stroke = "#b98a22", stroke_width = 2 },
    svg.path { fill = colors.cream,
        d = "M94 56q-10-7-20 4q-6 4-12-4q0 18 16 16q12-2 16-8q4 6 16 8q16 2 16-16q-6 8-12 4q-10-11-20-4z" },
    svg.path { d = "M136 48l14 14l-14 14z", fill = "#ffd964" } }

function decor.print(sign, ground)
    return svg { size = { 120, 150 }, density = 1.4, svg.rect { width = 120, height = 150, fill = ground },
        svg.circle { cx = 60, cy = 75, r = 52, fill = "#ffffff", opacity = 0.45 }, signs.embedded(sign, 60, 75, 92) }
end

return decor
