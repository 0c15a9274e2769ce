-- The house's signs and clues. A sign is a picture of 100 by 100.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local symbol = require "kit.lock.symbols"

local art = {}

local INK, RED = japan.palette.ink, japan.palette.vermilion

local function sign(...) return svg { size = { 100, 100 }, ... } end
local function put(picture, x, y, size) return svg.embed(picture, x - size / 2, y - size / 2, size, size) end
local function pen(d, paint, width)
    return svg.path { d = d, fill = "none", stroke = paint, stroke_width = width, stroke_linecap = "round",
        stroke_linejoin = "round" }
end
local function round_about(count, element)
    return table.concat(times(count, function(i)
        return svg.g { transform = ("rotate(%g 50 50)"):format(i * 360 / count), element }
    end))
end
local function blossom(petals, heart)
    return sign(round_about(5, svg.circle { cx = 50, cy = 25, r = 20, fill = petals }),
        svg.circle { cx = 50, cy = 50, r = 15, fill = heart })
end

art.flowers = {
    blossom("#d8323a", "#f8d04a"),
    sign(pen("M50 50V96M48 94Q30 84 26 66M52 94Q70 84 74 66", "#3f8f58", 6), svg.path { fill = "#6b44b0",
        d = "M50 2Q70 24 54 44Q84 22 96 58Q70 68 50 52Q30 68 4 58Q16 22 46 44Q30 24 50 2z" },
        svg.circle { cx = 50, cy = 47, r = 6, fill = "#f8d04a" }),
    sign(round_about(14, svg.ellipse { cx = 50, cy = 24, rx = 7, ry = 21, fill = "#f5b820", stroke = "#c27f10",
        stroke_width = 1.5 }), svg.circle { cx = 50, cy = 50, r = 11, fill = "#c27f10" }),
    sign(japan.art.pine(48, 98, 0.9)),
    sign(svg.circle { cx = 50, cy = 40, r = 32, fill = "#f6dd7a" },
        svg.path { d = "M0 100Q10 58 50 62T100 100z", fill = INK }),
    sign(pen("M36 96V6M66 96V20", "#4f9a4c", 13), pen("M28 36h16M28 68h16M58 50h16M58 78h16", "#2c5f30", 3)),
}

art.kunai = sign(svg.path { d = "M50 2L66 42L54 56H46L34 42z", fill = "#4a5260" }, pen("M50 58V78", RED, 9),
    svg.circle { cx = 50, cy = 89, r = 8, fill = "none", stroke = "#4a5260", stroke_width = 4 })
art.kunai_pair = sign(table.concat(times(2, function(i)
    return svg.g { transform = ("rotate(%d 50 50)"):format(i * 180 - 90), put(art.kunai, 36, 50, 100) }
end)))
art.target = sign(table.concat(times(4, function(i)
    return svg.circle { cx = 50, cy = 50, r = 59 - i * 12, fill = i % 2 == 1 and RED or "#fff" }
end)))
art.dango = sign(pen("M8 92L80 20", "#a9703e", 5), table.concat(times(3, function(i)
    return svg.circle { cx = 16 + i * 20, cy = 84 - i * 20, r = 17, fill = riddles.dango_colors[4 - i],
        stroke = "#6b4a30", stroke_width = 2 }
end)))
art.crest = sign(svg.path { d = "M50 2L98 50L50 98L2 50z", fill = japan.palette.indigo }, round_about(4,
    svg.path { d = "M50 12L65 27L50 42L35 27z", fill = "#f2c94c" }))
art.winking_mouse = sign(table.concat(times(2, function(i)
        return svg.circle { cx = i * 56 - 34, cy = 24, r = 17, fill = "#f2a5b4", stroke = "#a79aa3", stroke_width = 8 }
    end)),
    svg.circle { cx = 50, cy = 60, r = 36, fill = japan.palette.indigo },
    svg.ellipse { cx = 50, cy = 66, rx = 28, ry = 23, fill = "#cfc5ca" },
    pen("M38 58v1", INK, 9), pen("M50 69v0.1", "#e0607c", 10),
    pen("M56 59q6-6 12 0M41 77q9 8 18 0M30 69L8 65M30 74L9 79M70 69L92 65M70 74L91 79", INK, 2.5))
-- Throw again: a shuriken inside a turning arrow.
art.again = sign(put(symbol.picture("turn_right", "white"), 50, 50, 100),
    svg.path { d = "M50 29L56 48L75 54L56 60L50 79L44 60L25 54L44 48z", fill = "#fff" },
    svg.circle { cx = 50, cy = 54, r = 4, fill = RED })

function art.daruma(tint)
    return sign(svg.path { d = "M50 4C76 4 80 30 82 42C100 70 86 96 68 96H32C14 96 0 70 18 42C20 30 24 4 50 4z",
            fill = tint },
        svg.ellipse { cx = 50, cy = 38, rx = 23, ry = 19, fill = "#fdebd2" },
        pen("M41 38v0.1M59 38v0.1", INK, 8), pen("M34 29l11-1M66 29l-11-1M39 49Q50 44 61 49", INK, 3.5),
        pen("M36 66v20M50 68v20M64 66v20", "#f2c94c", 5))
end

function art.die(pips)
    local dots = { [1] = "5", [2] = "37", [3] = "357", [4] = "1379", [5] = "13579", [6] = "134679" }
    return sign(svg.rect { x = 4, y = 4, width = 92, height = 92, rx = 16, fill = "#fff", stroke = INK,
        stroke_width = 4 },
        (dots[pips]:gsub(".", function(cell)
            return svg.circle { cx = 26 + (cell - 1) % 3 * 24, cy = 26 + (cell - 1) // 3 * 24,
                r = pips == 1 and 16 or 9, fill = pips == 1 and RED or INK }
        end)))
end

-- A maple leaf with a patch on each lobe, as the fallen leaves have under their digits. The patch of `lobe` is large
-- and ringed, and the others are small, so that the sign asks for the digit of that one lobe.
art.LEAF_PATCH = 0.09
function art.leaf(tint, lobe)
    local patches = table.concat(times(#japan.maple.lobes, function(i)
        local at, mine = japan.maple.lobes[i], i == lobe
        return svg.circle { cx = at[1] * 100, cy = -at[2] * 100, r = (mine and 1.8 or 0.55) * art.LEAF_PATCH * 100,
            fill = japan.palette.paper, stroke = INK, stroke_width = mine and 5 or 0 }
    end))
    return sign(svg.g { transform = "translate(50 64)",
        svg.path { d = svg.outline(japan.maple.outline), transform = "scale(100)", fill = tint, stroke = INK,
            stroke_width = 0.018 }, patches })
end

-- Two grids that together give the red daruma's buttons.
local function grid(x, cells)
    local filled = {}
    for _, cell in ipairs(cells) do filled[cell] = true end
    return table.concat(times(9, function(i)
        return svg.circle { cx = x + (i - 1) % 3 * 26, cy = 90 + (i - 1) // 3 * 26, r = 10.5, stroke = INK,
            stroke_width = 1.5, fill = filled[i] and riddles.daruma.Red.color or "#fff" }
    end))
end
art.red_charm = svg { size = { 240, 168 }, density = 2,
    svg.rect { width = 240, height = 168, rx = 4, fill = japan.palette.paper, stroke = RED, stroke_width = 6 },
    put(art.daruma(riddles.daruma.Red.color), 120, 40, 60), grid(28, riddles.daruma.Red.halves[1]),
    pen("M110 116h20M120 106v20", INK, 5), grid(160, riddles.daruma.Red.halves[2]) }

art.subjects = {
    crane = sign(pen("M46 66V96M56 66L62 82L52 86", INK, 3),
        svg.path { d = "M8 66Q26 34 62 44Q74 58 60 68Q34 74 8 66z", fill = "#fff", stroke = INK, stroke_width = 3 },
        svg.path { d = "M4 70Q12 54 24 50L28 70z", fill = INK }, pen("M62 48Q76 40 66 26Q62 14 72 12", INK, 7),
        svg.circle { cx = 72, cy = 11, r = 7, fill = RED }, pen("M78 14L95 20", "#d9a02c", 4)),
    moon = symbol.picture "moon", pine = art.flowers[4],
    carp = sign(svg.path { d = "M50 4C78 22 74 56 56 72L72 96L50 87L28 96L44 72C26 56 22 22 50 4z", fill = "#f07a2e",
            stroke = "#a8461a", stroke_width = 2 },
        pen("M32 36L18 50M68 36L82 50", "#f07a2e", 9), pen("M40 44q5 6 10 0q5 6 10 0M45 56q5 6 10 0", "#fff", 3),
        pen("M42 22v0.1M58 22v0.1", INK, 6)),
}

-- Where each subject is on the scroll's painting, which is 200 by 420.
art.SCROLL = { 200, 420 }
art.subject_places = times(#riddles.subjects, function(i)
    return { riddles.subjects[i].side == "L" and 42 or 158, ({ 290, 62, 150, 356 })[i] }
end)
art.scroll = svg { size = art.SCROLL, density = 2, svg.rect { width = 200, height = 420, fill = "#efe2c0" },
    svg.path { d = "M0 200Q50 196 84 104H116Q130 170 200 196V340H0z", fill = "#c3bda0" },
    svg.rect { y = 322, width = 200, height = 98, fill = "#a5cde0" },
    svg.path { d = "M86 100Q100 92 114 100L120 330H80z", fill = "#6fa8d6" },
    pen("M93 112L90 300M101 130V316M108 110L111 280", "#fff", 2.5),
    pen("M78 330q7-14 15 0q7-16 15 0q7-14 15 0", "#fff", 9),
    table.concat(times(#riddles.subjects, function(i)
        return put(art.subjects[riddles.subjects[i][1]], art.subject_places[i][1], art.subject_places[i][2], 74)
    end)) }
art.SILK = "#31486f"
art.scroll_sign = sign(svg.rect { x = 26, y = 6, width = 48, height = 88, fill = art.SILK },
    svg.rect { x = 33, y = 18, width = 34, height = 64, fill = "#efe2c0" }, pen("M50 28V76", "#6fa8d6", 9),
    pen("M22 6H78M20 94H80", INK, 6))

art.FAN = "M50 0C80 0 98 16 98 42Q98 54 93 62C94 88 74 100 50 100C26 100 6 88 7 62Q2 54 2 42C2 16 20 0 50 0z"
local fan_sign = sign(svg.path { d = art.FAN, transform = "translate(17 3) scale(.66)", fill = "#f6e6b8", stroke = RED,
    stroke_width = 9 }, pen("M50 64L26 42M50 64L33 21M50 64V12M50 64L67 21M50 64L74 42", "#c9a55a", 2),
    pen("M50 64V96", INK, 7))

function art.form(subject) return symbol.picture(subject.form, "black") end

art.fan_key = svg { size = { 160, 220 }, density = 3, table.concat(times(#riddles.subjects, function(i)
    local subject, y = riddles.subjects[i], i * 54 - 25
    return put(art.form(subject), 28, y, 40) .. pen(("M66 %dh20m0 9h-20"):format(y - 4), INK, 3.5)
        .. put(art.subjects[subject[1]], 126, y, 52)
end)) }

art.memo = svg { size = { 300, 190 }, density = 2, put(fan_sign, 112, 46, 68), put(art.scroll_sign, 188, 46, 68),
    pen("M10 162H288m-12-8l12 8l-12 8", RED, 3), table.concat(times(#riddles.memo, function(i)
        return put(art.form(riddles.subjects[riddles.memo[i]]), i * 42 - 18, 124, 38)
    end)) }

art.piles = {
    blossom = blossom("#ee6f9c", "#fff"),
    mountain = sign(svg.path { d = "M2 88L36 14H64L98 88z", fill = "#3558b0" },
        svg.path { d = "M38 18H62L73 44L60 38L50 48L40 38L27 44z", fill = "#fff" }),
    mallet = sign(pen("M50 50V94", "#5d3a22", 13), svg.rect { x = 10, y = 8, width = 80, height = 46, rx = 14,
        fill = "#8a4a24" }, pen("M28 11v40M72 11v40", "#f2c94c", 5)),
}
art.coin = sign(svg.rect { x = 21, y = 3, width = 58, height = 94, rx = 28, fill = "#f2c030", stroke = "#9a6a14",
    stroke_width = 5 }, pen("M50 24v0.1M50 42v16M50 76v0.1", "#9a6a14", 11))
art.chest = sign(svg.rect { x = 4, y = 24, width = 92, height = 58, rx = 4, fill = "#9a5a2c" },
    pen("M6 26H94V80H6zM6 42H94M24 26V80M76 26V80", INK, 5), put(art.coin, 50, 58, 38))
art.tea = sign(svg.path { d = "M8 46H92Q90 80 66 88V94H34V88Q10 80 8 46z", fill = "#40609a" },
    svg.ellipse { cx = 50, cy = 46, rx = 42, ry = 9, fill = "#b9d178", stroke = "#40609a", stroke_width = 3 },
    pen("M34 30q-8-8 0-14t0-12M52 30q-8-8 0-14t0-12M70 30q-8-8 0-14t0-12", "#8a8078", 4))

-- What comes up in a bowl of tea: one sign above "=", and what it is worth below.
local function equation(above, below)
    return sign(put(above, 50, 22, 34), pen("M43 45h14m0 7h-14", INK, 2.6), table.concat(times(#below, function(i)
        return put(below[i], 50 + (i - (#below + 1) / 2) * 25, 71, #below > 2 and 23 or 26)
    end)))
end
local PLUS = sign(pen("M26 50h48M50 26v48", INK, 12))
art.tea_marks = {
    equation(art.piles.blossom, { art.piles.mountain, PLUS, art.piles.mallet }),
    equation(art.piles.mountain, times(riddles.piles[2].coins, function() return art.piles.mallet end)),
    equation(art.piles.mallet, { art.coin }),
    sign(put(art.chest, 50, 50, 66)),
}

return art
