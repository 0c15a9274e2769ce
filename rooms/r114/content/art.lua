-- The clues of the room, each with its lock's answer written once.
local _ENV = require "kit.room.words"

local art = {}
the.art = art
art.INK, art.PAPER, art.GOLD = "#2b2320", "#f7f0de", "#d8a93a"

-- The height sliders, from the left: the bamboo of the kadomatsu shows as many knots as each slider rises.
art.heights = { 3, 4, 2, 1 }
art.slider_colors = { "#d8343c", "#2f7fd0", "#3f9a4e", "#f2c230" }

-- The nine buttons, in the order the colour paper's spiral passes them, from its red start.
art.order = { 5, 8, 7, 4, 1, 2, 3, 6, 9 }

-- The three buttons large, medium and small, in the order the puffs on the rice cakes peak.
art.puffs = { 1, 2, 3, 2, 3 }

-- Which way each rabbit of the hanging scroll looks, from the left.
art.arrows = "LRLLR"

-- The digit on each kite and under the mikan, and the order the banknote gives them in.
art.kite_digits = { blue = 7, green = 2, white = 5 }
art.mikan_digit = 9
art.code = ("%d%d%d%d"):format(art.mikan_digit, art.kite_digits.blue, art.kite_digits.white, art.kite_digits.green)

-- The daruma's tiers from the bottom; the banner keeps only those of the second, fourth, sixth and eighth.
art.tier_colors = { "#d8343c", "#f2c230", "#3f9a4e", "#2f5fb0", "#8a4fb0", "#f08a2a", "#f07aa8", "#f6f1e4" }

local function text(x, y, size, body, fill)
    return svg.text { x = x, y = y, font_size = size, text_anchor = "middle", font_weight = "bold",
        fill = fill or art.INK, body }
end

-- A kadomatsu card: four bamboo stalks in the sliders' colours, each with its knots.
art.kadomatsu = svg { size = { 240, 200 },
    svg.rect { width = 240, height = 200, rx = 10, fill = art.PAPER, stroke = "#9c3a2a", stroke_width = 6 },
    (function()
        local parts = {}
        for i, knots in ipairs(art.heights) do
            local x = 18 + (i - 1) * 56
            local top = 170 - knots * 34
            parts[#parts + 1] = svg.rect { x = x, y = top, width = 36, height = 170 - top, rx = 6,
                fill = art.slider_colors[i], stroke = art.INK, stroke_width = 3 }
            for k = 1, knots do
                parts[#parts + 1] = svg.rect { x = x - 3, y = 170 - k * 34 + 2, width = 42, height = 6,
                    fill = art.INK }
            end
        end
        return table.concat(parts)
    end)(),
    svg.rect { x = 8, y = 170, width = 224, height = 22, rx = 4, fill = "#8b5a2b" } }

-- A square of colour paper with nine dots and a spiral from the red one in the middle.
local DOT = { { 60, 60 }, { 128, 60 }, { 196, 60 }, { 60, 128 }, { 128, 128 }, { 196, 128 }, { 60, 196 },
    { 128, 196 }, { 196, 196 } }
art.DOT = DOT
art.spiral = svg { size = { 256, 256 },
    svg.rect { width = 256, height = 256, rx = 8, fill = "#f4d06a", stroke = "#b5832a", stroke_width = 6 },
    (function()
        local d = {}
        for i, button in ipairs(art.order) do
            d[#d + 1] = (i == 1 and "M" or "L") .. DOT[button][1] .. " " .. DOT[button][2]
        end
        local last, before = DOT[art.order[#art.order]], DOT[art.order[#art.order - 1]]
        return svg.path { d = table.concat(d, " "), fill = "none", stroke = art.INK, stroke_width = 9,
            stroke_linejoin = "round" }
            .. svg.path { d = ("M%d %d L%d %d L%d %d Z"):format(last[1], last[2] + 22, last[1] - 16, last[2] - 4,
                last[1] + 16, last[2] - 4), fill = art.INK }
            .. (before and "" or "")
    end)(),
    (function()
        local parts = {}
        for i, dot in ipairs(DOT) do
            parts[#parts + 1] = svg.circle { cx = dot[1], cy = dot[2], r = i == art.order[1] and 20 or 12,
                fill = i == art.order[1] and "#d8343c" or "#fbf4e0", stroke = art.INK, stroke_width = 4 }
        end
        return table.concat(parts)
    end)() }

-- The hanging scroll: five white rabbits on a hill, each looking left or right.
local function rabbit(x, facing)
    local s = facing == "L" and -1 or 1
    return svg.g { transform = ("translate(%d 150) scale(%d 1)"):format(x, s),
        svg.ellipse { cx = 0, cy = 0, rx = 26, ry = 18, fill = "#ffffff", stroke = art.INK, stroke_width = 3 },
        svg.circle { cx = 22, cy = -16, r = 14, fill = "#ffffff", stroke = art.INK, stroke_width = 3 },
        svg.ellipse { cx = 20, cy = -42, rx = 5, ry = 16, fill = "#ffffff", stroke = art.INK, stroke_width = 3 },
        svg.ellipse { cx = 30, cy = -40, rx = 5, ry = 15, fill = "#ffffff", stroke = art.INK, stroke_width = 3 },
        svg.circle { cx = 29, cy = -18, r = 3.5, fill = "#d8343c" } }
end
-- A rabbit's head looking aside, for the crest of the lock that the scroll opens.
art.rabbit_head = svg { size = { 100, 100 },
    svg.ellipse { cx = 40, cy = 30, rx = 9, ry = 26, fill = "#ffffff", stroke = art.INK, stroke_width = 5 },
    svg.ellipse { cx = 62, cy = 30, rx = 9, ry = 26, fill = "#ffffff", stroke = art.INK, stroke_width = 5 },
    svg.circle { cx = 50, cy = 66, r = 28, fill = "#ffffff", stroke = art.INK, stroke_width = 5 },
    svg.circle { cx = 62, cy = 62, r = 5, fill = "#d8343c" } }
art.rabbits = svg { size = { 160, 320 },
    svg.rect { width = 160, height = 320, fill = "#f3ead2" },
    svg.circle { cx = 120, cy = 40, r = 18, fill = "#d8343c" },
    (function()
        local parts = {}
        for i = 1, #art.arrows do
            local x, y = 80, 60 + (i - 1) * 52
            parts[#parts + 1] = ("<g transform=\"translate(0 %d) scale(0.7)\">%s</g>"):format(y - 105,
                rabbit(115, art.arrows:sub(i, i)))
            parts[#parts + 1] = text(18, y + 4, 22, tostring(i))
            local _ = x
        end
        return table.concat(parts)
    end)() }

-- The envelope's face: its name in gold on red, written downward as such envelopes are, with room at both sides.
art.envelope_face = svg { size = { 60, 96 }, svg.rect { width = 60, height = 96, fill = "#d23a3a" },
    text(30, 29, 26, "お", "#f5d76a"), text(30, 59, 26, "年", "#f5d76a"), text(30, 89, 26, "玉", "#f5d76a") }

-- The banknote: the mikan and the three kites in the order of the code's digits.
local function kite(x, tint)
    return svg.path { d = ("M%d 40 L%d 72 L%d 116 L%d 72 Z"):format(x, x + 26, x, x - 26), fill = tint,
        stroke = art.INK, stroke_width = 4 }
        .. svg.path { d = ("M%d 116 q -10 14 4 26"):format(x), fill = "none", stroke = art.INK, stroke_width = 3 }
end
art.KITE_TINTS = { blue = "#2f7fd0", green = "#3f9a4e", white = "#fbfbf6" }
art.banknote = svg { size = { 400, 200 },
    svg.rect { width = 400, height = 200, fill = "#efe6cc", stroke = "#7d9a6a", stroke_width = 10 },
    svg.rect { x = 16, y = 16, width = 368, height = 168, fill = "none", stroke = "#7d9a6a", stroke_width = 3 },
    svg.circle { cx = 70, cy = 82, r = 34, fill = "#f08a2a", stroke = art.INK, stroke_width = 4 },
    svg.path { d = "M70 48 q 8 -12 20 -8", fill = "none", stroke = "#3f7a3a", stroke_width = 6 },
    kite(160, art.KITE_TINTS.blue), kite(245, art.KITE_TINTS.white), kite(330, art.KITE_TINTS.green),
    text(70, 160, 30, "1"), text(160, 170, 30, "2"), text(245, 170, 30, "3"), text(330, 170, 30, "4") }

-- A kite with its digit, as the scope shows it.
function art.kite(tint, digit)
    return svg { size = { 120, 160 },
        svg.path { d = "M60 4 L114 64 L60 156 L6 64 Z", fill = tint, stroke = art.INK, stroke_width = 5 },
        text(60, 92, 64, tostring(digit), tint == art.KITE_TINTS.white and art.INK or "#ffffff") }
end

-- The kite mouse's banner: the daruma as it should stand, with four tiers under its head.
art.banner = svg { size = { 160, 240 },
    svg.rect { width = 160, height = 240, rx = 8, fill = "#fffaf0", stroke = "#d8343c", stroke_width = 8 },
    (function()
        local parts = {}
        local keep = { 2, 4, 6, 8 }
        for row, tier in ipairs(keep) do
            parts[#parts + 1] = svg.rect { x = 40, y = 200 - row * 30, width = 80, height = 26, rx = 6,
                fill = art.tier_colors[tier], stroke = art.INK, stroke_width = 3 }
        end
        parts[#parts + 1] = svg.circle { cx = 80, cy = 52, r = 32, fill = "#d8343c", stroke = art.INK,
            stroke_width = 3 }
        parts[#parts + 1] = svg.ellipse { cx = 80, cy = 48, rx = 20, ry = 15, fill = "#fdebd2" }
        return table.concat(parts)
    end)() }

-- The New Year greeting of the clear picture.
art.greeting = svg { size = { 560, 220 },
    svg.rect { width = 560, height = 220, rx = 24, fill = "#d23a3a", stroke = "#f5d76a", stroke_width = 10 },
    text(280, 96, 64, "HAPPY", "#fff6d8"), text(280, 176, 64, "NEW YEAR", "#f5d76a") }

return art
