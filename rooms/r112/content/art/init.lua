-- The restaurant's pictures: the eight sushi, and the clues that are drawn rather than modelled. Each lock's answer is
-- written here once.
local _ENV = require "kit.room.words"

local art = {}
the.art = art

-- The customers' orders, slot by slot, and the row that the mouse's menu tags show: written once, in the code's
-- numbers. Sushi 0 uni, 1 tamago, 2 ebi, 3 maguro, 4 ikura, 5 kaibashira, 6 ika, 7 toro.
art.ORDERS = { { 1, 7, 0, 2 }, { 4, 1, 7, 2 }, { 7, 4, 5, 6 }, { 5, 3, 4, 0 } }
art.SUSHI_NAMES = { [0] = "uni", "tamago", "ebi", "maguro", "ikura", "kaibashira", "ika", "toro" }
-- The row's answer: the sushi that each slot must hold, from the left.
art.ROW = { 2, 0, 1, 4, 3 }
-- The sushi that stand in the row's slots as the mouse brings it, from the left.
art.ROW_SUSHI = { 3, 5, 1, 7, 2 }

local RICE, NORI = "#fbf7ee", "#24382c"

local function rice(extra)
    return svg.rect { x = 18, y = 52, width = 64, height = 26, rx = 12, fill = RICE, stroke = "#d9cdb4",
        stroke_width = 3 } .. (extra or "")
end
local function topping(fill, stripes)
    return svg.path { d = "M12 56Q14 36 50 34Q86 36 88 56Q50 64 12 56Z", fill = fill, stroke = color(fill):darker(0.3),
        stroke_width = 3 } .. (stripes or "")
end
local function gunkan(balls)
    return svg.rect { x = 20, y = 40, width = 60, height = 40, rx = 8, fill = NORI } .. balls
end
local function beads(fill, count)
    local parts = {}
    for i = 1, count do
        local row = (i - 1) // 5
        local cx, cy = 28 + (i - 1) % 5 * 11 + (row % 2) * 5, 40 - row * 7
        parts[i] = svg.circle { cx = cx, cy = cy, r = 6, fill = fill, stroke = color(fill):darker(0.35),
            stroke_width = 1.5 } .. svg.circle { cx = cx - 2, cy = cy - 2, r = 1.8, fill = "#fff" }
    end
    return table.concat(parts)
end
local function tongues()
    local parts = {}
    for i = 1, 4 do
        parts[i] = svg.ellipse { cx = 29 + (i - 1) * 14, cy = 38, rx = 7, ry = 14, fill = "#e9b02c",
            stroke = "#a8751a", stroke_width = 2.5, transform = ("rotate(%d %d 38)"):format((i - 2.5) * 14,
                29 + (i - 1) * 14) }
    end
    return table.concat(parts)
end

local DRAWINGS = {
    -- The urchin: ochre tongues on a green leaf; the roe: small red beads with a shine. They must never look alike.
    [0] = gunkan(svg.path { d = "M14 44Q30 14 58 28Q80 20 90 42Z", fill = "#3f9a3a", stroke = "#23612a",
        stroke_width = 3 } .. tongues()),
    rice(topping("#f7d44c") .. svg.rect { x = 44, y = 34, width = 12, height = 46, fill = NORI }),
    rice(topping("#f4f0ea", svg.path { d = "M24 50Q30 40 36 50M42 48Q48 38 54 48M60 50Q66 40 72 50",
        stroke = "#ef7a4a", stroke_width = 6, fill = "none" }
        .. svg.path { d = "M86 48L98 36L96 56Z", fill = "#ef7a4a", stroke = "#b8502c", stroke_width = 2 })),
    rice(topping("#c9283c")),
    gunkan(beads("#d8261a", 14)),
    -- The scallop: a round, ringed disc tied on with a band of nori.
    rice(svg.ellipse { cx = 50, cy = 44, rx = 30, ry = 17, fill = "#f7ead0", stroke = "#c9a97a", stroke_width = 3 }
        .. svg.ellipse { cx = 50, cy = 42, rx = 18, ry = 9, fill = "none", stroke = "#d9bf94", stroke_width = 3 }
        .. svg.rect { x = 45, y = 26, width = 10, height = 54, fill = NORI }),
    rice(topping("#eef2f6", svg.path { d = "M26 50L34 42M40 50L48 42M54 50L62 42M68 50L76 42", stroke = "#b9c6d4",
        stroke_width = 3 })),
    rice(topping("#f39aa0", svg.path { d = "M22 50Q36 42 50 48Q64 42 80 50M28 56Q44 50 74 56", stroke = "#fff",
        stroke_width = 3, fill = "none" })),
}

-- One sushi, drawn in a box of 100 x 100.
function art.sushi(number, x, y, size)
    local scale = (size or 100) / 100
    return svg.g { transform = ("translate(%g %g) scale(%g)"):format(x or 0, y or 0, scale), DRAWINGS[number] }
end
local pictures = {}
function art.sushi_picture(number)
    pictures[number] = pictures[number] or svg { size = { 100, 100 }, art.sushi(number) }
    return pictures[number]
end

-- A place's number, white on a brown disc: on the menu tags and under the row's slots.
local place_numbers = {}
function art.place_number(n)
    place_numbers[n] = place_numbers[n] or svg { size = { 100, 100 },
        svg.circle { cx = 50, cy = 50, r = 46, fill = "#7a4a2a" },
        svg.text { x = 50, y = 76, font_family = "Noto Sans", font_size = 72, font_weight = "bold", fill = "#fff",
            text_anchor = "middle", tostring(n) } }
    return place_numbers[n]
end

-- An empty place for a panel: a dashed frame around a faint drawing of the sushi on the panel that fits there.
function art.panel_place(number)
    return svg { size = { 100, 100 }, svg.rect { x = 5, y = 5, width = 90, height = 90, rx = 6, fill = "none",
        stroke = "#8a6a44", stroke_width = 4, stroke_dasharray = "10 6" },
        svg.g { opacity = 0.45, art.sushi(number, 8, 8, 84) } }
end

-- The inari sushi: a golden pouch of fried tofu.
function art.inari(x, y, size)
    local scale = (size or 100) / 100
    return svg.g { transform = ("translate(%g %g) scale(%g)"):format(x or 0, y or 0, scale),
        svg.path { d = "M16 70Q10 40 30 34Q50 28 70 34Q92 40 84 70Q50 80 16 70Z", fill = "#d9902f",
            stroke = "#94571a", stroke_width = 3 },
        svg.path { d = "M30 46Q40 42 50 46M54 44Q64 40 72 46", stroke = "#b06f22", stroke_width = 3, fill = "none" } }
end
art.inari_picture = svg { size = { 100, 100 }, art.inari() }

-- A customer's order card: the four sushi in their slots and the inari, which every box needs.
function art.order(number)
    local parts = { svg.rect { x = 4, y = 4, width = 312, height = 152, rx = 20, fill = "#fff8e8", stroke = "#7a4a2a",
        stroke_width = 6 } }
    for slot, sushi in ipairs(art.ORDERS[number]) do
        local x = 14 + (slot - 1) * 62
        parts[#parts + 1] = svg.circle { cx = x + 28, cy = 26, r = 14, fill = "#7a4a2a" }
        parts[#parts + 1] = svg.text { x = x + 28, y = 34, font_family = "Noto Sans", font_size = 22,
            font_weight = "bold", fill = "#fff", text_anchor = "middle", tostring(slot) }
        parts[#parts + 1] = art.sushi(sushi, x - 4, 40, 64)
    end
    parts[#parts + 1] = svg.text { x = 262, y = 100, font_family = "Noto Sans", font_size = 40, font_weight = "bold",
        fill = "#7a4a2a", text_anchor = "middle", "+" }
    parts[#parts + 1] = art.inari(266, 50, 56)
    return svg { size = { 320, 160 }, table.concat(parts) }
end

-- A speech bubble with a heart over the box: thanks.
art.thanks = svg { size = { 200, 160 },
    svg.path { d = "M20 10H180Q194 10 194 24V110Q194 124 180 124H90L60 152L66 124H20Q6 124 6 110V24Q6 10 20 10Z",
        fill = "#fffdf6", stroke = "#d2475a", stroke_width = 6 },
    svg.path { d = "M100 104C60 76 56 50 76 40Q92 34 100 52Q108 34 124 40Q144 50 100 104Z", fill = "#e8556a" } }

-- An arrow down, from a picture to the thing below it.
art.arrow_down = svg { size = { 100, 100 },
    svg.path { d = "M36 6H64V52H86L50 94L14 52H36Z", fill = "#fbf0d8", stroke = "#5b3a24", stroke_width = 6,
        stroke_linejoin = "round" } }

-- Pictures for the tap guides.
art.finger = svg { size = { 100, 100 },
    svg.path { d = "M40 90V40Q40 30 48 30Q56 30 56 40V58L74 60Q86 62 84 76L80 92Z", fill = "#fff4e6",
        stroke = "#5a3a24", stroke_width = 5, stroke_linejoin = "round" } }

-- The signs of the two tables.
art.fish_sign = svg { size = { 100, 100 }, svg.path { d = "M14 50Q40 18 70 50Q40 82 14 50ZM70 50L90 32V68Z",
    fill = "#3b6fc4" }, svg.circle { cx = 30, cy = 46, r = 5, fill = "#fff" } }
art.flower_sign = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 14, fill = "#f0c02c" },
    times(5, function(i) local a = math.rad(i * 72) return svg.circle { cx = 50 + 26 * math.cos(a),
        cy = 50 + 26 * math.sin(a), r = 13, fill = "#e8556a" } end) }

-- The wooden tag that the mouse's menu lacks, in the middle of the five.
-- The sushi painted on the six panels, which the sushi case turns into these.
art.PANEL_SUSHI = { 0, 1, 2, 3, 6, 7 }
art.GAP = 3
art.GAP_KIND = art.ROW_SUSHI[art.ROW[art.GAP] + 1]

return art
