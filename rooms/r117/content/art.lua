-- The house's clues and signs, drawn from the riddles. A sign is a picture of 100 by 100.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local art = {}

local INK, RED, PAPER = japan.palette.ink, japan.palette.vermilion, japan.palette.paper

local function sign(...) return svg { size = { 100, 100 }, ... } end
local function put(picture, x, y, size) return svg.embed(picture, x - size / 2, y - size / 2, size, size) end
local function dots(count, y, tint)
    return table.concat(times(count, function(i)
        return svg.circle { cx = 50 + (i - (count + 1) / 2) * 22, cy = y, r = 8, fill = tint or INK }
    end))
end

art.symbol = lock.symbol.picture

-- The four sweets of the dial box's drums.
art.sweets = {
    manju = sign(svg.ellipse { cx = 50, cy = 58, rx = 40, ry = 30, fill = "#f7c6d2", stroke = "#c98a9a",
        stroke_width = 3 }, svg.circle { cx = 50, cy = 50, r = 7, fill = RED }),
    dango = sign(svg.path { d = "M50 6V96", stroke = "#a9703e", stroke_width = 6 },
        svg.circle { cx = 50, cy = 24, r = 17, fill = "#f5a9c0" }, svg.circle { cx = 50, cy = 52, r = 17,
            fill = "#f8f3e8",
            stroke = "#c8bca0", stroke_width = 2 }, svg.circle { cx = 50, cy = 80, r = 17, fill = "#7fb862" }),
    konpeito = sign(svg.path { d = svg.outline(outline.star(8, 42, 26)), transform = "translate(50 50)",
        fill = "#f2d04a", stroke = "#c49a18", stroke_width = 3 }),
    leaf = sign(svg.path { d = "M50 6Q94 40 50 94Q6 40 50 6z", fill = "#5d9e4a", stroke = "#3b6f2e", stroke_width = 3 },
        svg.path { d = "M50 14V88", stroke = "#3b6f2e", stroke_width = 3 }),
}

-- A clue of the dial box: the drum's number as dots above its sweet, on paper.
function art.drum_clue(drum)
    local sweet = riddles.sweets[riddles.drums[drum]]
    return svg { size = { 100, 130 }, svg.rect { width = 100, height = 130, rx = 8, fill = PAPER, stroke = RED,
        stroke_width = 4 }, dots(drum, 22), put(art.sweets[sweet], 50, 82, 80) }
end

-- The memo: which letter each sign stands for.
art.memo = svg { size = { 200, 260 }, svg.rect { width = 200, height = 260, fill = PAPER },
    table.concat(times(#riddles.cipher, function(i)
        local pair = riddles.cipher[i]
        local x, y = i % 2 == 1 and 8 or 104, 8 + (i - 1) // 2 * 62
        return svg.embed(art.symbol(pair[1], "#2f3f78"), x, y, 50, 50)
            .. svg.text { x = x + 72, y = y + 42, font_size = 42, font_family = "Noto Sans", font_weight = "bold",
                text_anchor = "middle", fill = RED, pair[2] }
    end)) }

-- Inside the daruma's head: the signs of the word, in order.
art.daruma_inside = svg { size = { 200, 200 }, svg.circle { cx = 100, cy = 100, r = 98, fill = "#f6e6b8" },
    table.concat(times(#riddles.word, function(i)
        local letter = riddles.word:sub(i, i)
        for _, pair in ipairs(riddles.cipher) do
            if pair[2] == letter then
                return svg.embed(art.symbol(pair[1], "#1f2b66"), 12 + ((i - 1) % 2) * 92, 12 + (i - 1) // 2 * 92,
                    84, 84)
            end
        end
    end)) }

-- The five shapes of the lamp's panel, and the two halves that it is cut into.
local PANEL = svg { size = { 500, 100 }, svg.rect { width = 500, height = 100, fill = "#e9d3a4" },
    table.concat(times(#riddles.panel, function(i)
        return svg.embed(art.symbol(riddles.panel_shapes[riddles.panel[i]], "#2a2226"), (i - 1) * 100 + 8, 8, 84, 84)
    end)) }
art.panel = PANEL
art.halves = {
    svg { size = { 250, 100 }, svg.embed(PANEL, 0, 0, 500, 100) },
    svg { size = { 250, 100 }, svg.embed(PANEL, -250, 0, 500, 100) },
}

-- A crow's back bears its numeral.
function art.numeral(n)
    return sign(svg.circle { cx = 50, cy = 50, r = 46, fill = PAPER, stroke = "#f2c94c", stroke_width = 6 },
        svg.text { x = 50, y = 50 + 14, font_size = n > 7 and 34 or 40, font_family = "Noto Serif",
            font_weight = "bold",
            text_anchor = "middle", fill = INK, riddles.numerals[n] })
end

-- Four crows in flight, in the order of the panel; the white-ribboned one shows its numeral.
local function crow(x, ribbon, numeral)
    return svg.g { transform = ("translate(%g 0)"):format(x),
        svg.path { d = "M10 70Q40 20 70 60Q100 20 130 70Q100 60 70 86Q40 60 10 70z", fill = INK },
        svg.circle { cx = 70, cy = 56, r = 16, fill = INK },
        svg.path { d = "M70 52L88 58L70 62z", fill = "#d09a38" },
        svg.rect { x = 58, y = 68, width = 24, height = 9, rx = 3, fill = ribbon, stroke = "#fff", stroke_width = 1.5 },
        numeral and svg.text { x = 70, y = 118, font_size = 34, font_family = "Noto Serif", font_weight = "bold",
            text_anchor = "middle", fill = INK, riddles.numerals[numeral] } or "" }
end
art.crow_painting = svg { size = { 600, 150 }, svg.rect { width = 600, height = 150, fill = "#f3e4c0" },
    svg.circle { cx = 520, cy = 40, r = 26, fill = RED },
    table.concat(times(#riddles.flight, function(i)
        local which = riddles.flight[i]
        local look = which == "painted" and riddles.painted_crow or riddles.crows[which]
        return crow((i - 1) * 145 + 5, look.ribbon, which == "painted" and look.numeral or nil)
    end)) }

-- The hanging scroll: the four kokeshi, as they should stand.
art.kokeshi_scroll = svg { size = { 200, 420 }, svg.rect { width = 200, height = 420, fill = "#f6ecd2" },
    svg.path { d = "M0 330Q100 300 200 330V420H0z", fill = "#cfe0b8" },
    table.concat(times(#riddles.kokeshi, function(p)
        local doll = riddles.dolls[riddles.kokeshi[p] + 1]
        local h = doll.height * 900
        local x, base = 30 + (p - 1) * 47, 360
        return svg.rect { x = x - 15, y = base - h * 0.6, width = 30, height = h * 0.6, rx = 10, fill = doll.color }
            .. svg.circle { cx = x, cy = base - h * 0.6 - 16, r = 17, fill = "#f8e6cc" }
            .. svg.path { d = ("M%g %gA17 17 0 0 1 %g %gz"):format(x - 17, base - h * 0.6 - 16, x + 17,
                base - h * 0.6 - 16), fill = INK }
    end)) }

-- The painting of the throw: from the ninja's hand, a dotted line through the shuriken it hits, in turn.
local function shuriken_sign(tint, x, y, size)
    return svg.path { d = svg.outline(outline.star(4, size, size * 0.35)),
        transform = ("translate(%g %g)"):format(x, y),
        fill = tint, stroke = INK, stroke_width = 2 }
end
art.throw_painting = svg { size = { 500, 260 }, svg.rect { width = 500, height = 260, fill = "#efe0bf" },
    svg.circle { cx = 40, cy = 200, r = 26, fill = japan.palette.indigo },
    svg.path { d = "M60 190Q150 40 250 130T460 80", fill = "none", stroke = INK, stroke_width = 4,
        stroke_dasharray = "10 9" },
    table.concat(times(#riddles.throw, function(i)
        local points = { { 125, 92 }, { 228, 118 }, { 335, 140 }, { 440, 84 } }
        return shuriken_sign(tostring(lock.symbol.color(riddles.shuriken_colors[riddles.throw[i]])),
            points[i][1], points[i][2], 26)
    end)),
    -- The other shuriken lie scattered where the throw does not pass.
    shuriken_sign("#8d97a6", 90, 240, 14), shuriken_sign("#8d97a6", 400, 225, 14) }

-- The loft's screen: five bamboo stalks, high, low or middle.
art.bamboo = svg { size = { 500, 300 }, svg.rect { width = 500, height = 300, fill = "#f1e6c8" },
    table.concat(times(#riddles.bamboo, function(i)
        local level = tonumber(riddles.bamboo:sub(i, i))
        local top = 230 - level * 80 - 40
        local x = 60 + (i - 1) * 95
        return svg.rect { x = x - 12, y = top, width = 24, height = 290 - top, fill = "#5d9e4a", stroke = "#3b6f2e",
            stroke_width = 3 }
            .. svg.path { d = ("M%g %gH%g"):format(x - 12, top + 40, x + 12), stroke = "#3b6f2e", stroke_width = 4 }
            .. svg.path { d = ("M%g %gq24 -20 40 -10"):format(x + 12, top + 20), fill = "none", stroke = "#5d9e4a",
                stroke_width = 6 }
    end)) }

return art
