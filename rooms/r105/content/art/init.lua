-- The clues, drawn from the riddles. Each is a picture for a decal or a sign.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

local art = {}

local INK, CHALK, PAPER = "#4a2f22", "#f6f1e4", "#fbf3e4"

local function donut(cx, cy, r, icing, ink)
    return svg.circle { cx = cx, cy = cy, r = r, fill = "#e0a050", stroke = ink or INK, stroke_width = r * 0.12 }
        .. svg.circle { cx = cx, cy = cy, r = r * 0.82, fill = icing }
        .. svg.circle { cx = cx, cy = cy, r = r * 0.32, fill = "#e0a050", stroke = ink or INK,
            stroke_width = r * 0.1 }
        .. svg.circle { cx = cx, cy = cy, r = r * 0.2, fill = PAPER }
end

-- Small pictures, drawn in a box of 100 about its middle.
local ICONS = {
    cup = [[<path d="M22 30H70V62Q70 82 46 82Q22 82 22 62Z" fill="#5b9bd5" stroke="#24476b" stroke-width="5"/>
        <path d="M70 40Q88 40 86 56Q84 68 70 66" fill="none" stroke="#24476b" stroke-width="6"/>]],
    egg = [[<ellipse cx="50" cy="54" rx="28" ry="36" fill="#fff3d6" stroke="#a0703a" stroke-width="5"/>]],
    star = [[<path d="M50 10L61 38L91 39L67 57L76 87L50 70L24 87L33 57L9 39L39 38Z" fill="#f6c93a"
        stroke="#a06a10" stroke-width="5" stroke-linejoin="round"/>]],
    donut = [[<circle cx="50" cy="50" r="38" fill="#e0a050" stroke="#7a4524" stroke-width="5"/>
        <circle cx="50" cy="50" r="31" fill="#f08fb4"/><circle cx="50" cy="50" r="12" fill="#e0a050"
        stroke="#7a4524" stroke-width="4"/>]],
    heart = [[<path d="M50 86L16 52Q2 34 18 20Q36 8 50 28Q64 8 82 20Q98 34 84 52Z" fill="#e0455a"
        stroke="#8a1c2c" stroke-width="5" stroke-linejoin="round"/>]],
    moon = [[<path d="M62 12A40 40 0 1 0 88 66A32 32 0 1 1 62 12Z" fill="#f3d35a" stroke="#9a7a10"
        stroke-width="5" stroke-linejoin="round"/>]],
}

function art.icon(name, size)
    return svg { size = { size or 100, size or 100 }, ([[<g transform="scale(%g)">%s</g>]]):format(
        (size or 100) / 100, ICONS[name]) }
end

-- One donut iced in a colour, seen from above.
function art.donut(icing)
    return svg { size = { 100, 100 }, donut(50, 50, 44, icing) }
end

-- Four donuts in a row, iced in the hatch's colours, on a striped awning.
art.poster = svg { size = { 240, 150 },
    svg.rect { width = 240, height = 150, fill = "#fff6e6" },
    svg.rect { width = 240, height = 26, fill = "#e86f7a" },
    table.concat(times(6, function(i) return svg.rect { x = i * 40 - 40, width = 20, height = 26, fill = PAPER } end)),
    table.concat(times(4, function(i)
        return donut(i * 54 - 15, 92, 22, riddles.icing_colors[riddles.icing[i]])
    end)) }

-- The menu: each picture with its letter.
art.blackboard = svg { size = { 300, 200 },
    svg.rect { width = 300, height = 200, fill = "#2f4a3c" },
    table.concat(times(#riddles.board, function(i)
        local pair, col, row = riddles.board[i], (i - 1) % 3, (i - 1) // 3
        local x, y = 20 + col * 95, 22 + row * 90
        return svg.embed(art.icon(pair[1], 60), x, y, 60, 60)
            .. ([[<text x="%d" y="%d" font-family="Noto Sans" font-weight="bold" font-size="44" fill="%s">%s</text>]])
                :format(x + 58, y + 48, CHALK, pair[2])
    end)) }

-- The opened memo: the pictures in order, with arrows between them.
art.memo = svg { size = { 200, 250 },
    svg.rect { width = 200, height = 250, fill = PAPER },
    table.concat(times(#riddles.memo, function(i)
        local y = 14 + (i - 1) * 58
        return svg.embed(art.icon(riddles.memo[i], 50), 75, y, 50, 50)
            .. ([[<text x="30" y="%d" font-family="Noto Sans" font-weight="bold" font-size="30" fill="%s">%d</text>]])
                :format(y + 36, INK, i)
    end)) }

-- Which way each switch goes: a column over each of the door's slots, with a bold red arrow, the knob pushed that
-- way and the lamp that the door lights under it, green with an arrow up or amber with an arrow down.
do
    local RED, LAMPS = "#d05040", { U = { "#3fc46a", "M0 -9L10 7H-10Z" }, D = { "#f29a2e", "M0 9L10 -7H-10Z" } }
    -- An arrow from `top` to `bottom` or back, `scale` times the card's width.
    local function arrow(cx, top, bottom, up, scale)
        local tip, tail, head, w = up and top or bottom, up and bottom or top, up and 1 or -1, scale or 1
        return svg.path { d = ("M%g %g L%g %g"):format(cx, tail, cx, tip + head * 16 * w), stroke = RED,
            stroke_width = 10 * w, stroke_linecap = "round", fill = "none" }
            .. svg.path { d = ("M%g %g L%g %g L%g %gZ"):format(cx, tip, cx - 17 * w, tip + head * 22 * w,
                cx + 17 * w, tip + head * 22 * w), fill = RED, stroke = RED, stroke_width = 3 * w,
                stroke_linejoin = "round" }
    end
    local columns, crest = {}, {}
    for i = 1, #riddles.switches do
        local way = riddles.switches:sub(i, i)
        local up, cx = way == "U", 26 + (i - 1) * 52
        local tint, sign = table.unpack(LAMPS[way])
        columns[i] = (i > 1 and svg.rect { x = cx - 27, y = 16, width = 2, height = 170, fill = "#ead8c0" } or "")
            .. arrow(cx, 16, 74, up)
            .. svg.rect { x = cx - 8, y = 84, width = 16, height = 60, rx = 8, fill = "#5a3a20" }
            .. svg.circle { cx = cx, cy = up and 96 or 132, r = 11, fill = RED, stroke = INK, stroke_width = 2 }
            .. svg.rect { x = cx - 19, y = 154, width = 38, height = 30, rx = 5, fill = "#4a3020" }
            .. svg.rect { x = cx - 15, y = 158, width = 30, height = 22, rx = 3, fill = tint }
            .. svg.path { d = sign, fill = "#ffffff", transform = ("translate(%d 169) scale(0.8)"):format(cx) }
        crest[i] = arrow(10 + (i - 1) * 20, 22, 78, up, 0.75)
    end
    art.switch_card = svg { size = { 260, 200 },
        svg.rect { width = 260, height = 200, fill = PAPER, stroke = "#c8a070", stroke_width = 6 },
        table.concat(columns) }
    -- The same arrows in small, for the crest of the door's switches.
    art.switch_icon = svg { size = { 100, 100 }, table.concat(crest) }
end

-- A cookie of a shape with its sprinkles, for a decal on the tray.
function art.cookie(form, dots)
    local spots = {}
    -- Large red sprinkles ringed in white, laid as a die's pips so that they count at a glance; on the moon they
    -- keep to its thick side, clear of the bite.
    local D, PIPS = 14, { { { 0, 0 } }, { { -1, -1 }, { 1, 1 } }, { { -1, -1 }, { 0, 0 }, { 1, 1 } },
        { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } } }
    local x0 = form == "moon" and 43 or 50
    for i, pip in ipairs(PIPS[dots]) do
        spots[i] = svg.circle { cx = x0 + pip[1] * D, cy = 52 + pip[2] * D, r = 10, fill = "#e8384f",
            stroke = "#ffffff", stroke_width = 3 }
    end
    return svg { size = { 100, 100 },
        svg.path { d = svg.outline(lock.symbol.outline(form, 88)), fill = "#e8b878", stroke = "#8a5a2a",
            stroke_width = 5, transform = "translate(50 50)" },
        table.concat(spots) }
end

-- The tray's edge: one sprinkle, then two, three and four, with arrows between, to say that the cookies are taken
-- by their count.
do
    local parts = {}
    for dots = 1, 4 do
        local x0 = 14 + (dots - 1) * 100
        for d = 1, dots do
            parts[#parts + 1] = svg.circle { cx = x0 + (d - 1) * 16 + 6, cy = 30, r = 7, fill = "#e8384f",
                stroke = "#ffffff", stroke_width = 2 }
        end
        if dots < 4 then
            local ax = x0 + dots * 16 + 2
            parts[#parts + 1] = svg.path { d = ("M%d 30H%d"):format(ax, x0 + 88), stroke = INK, stroke_width = 5,
                stroke_linecap = "round", fill = "none" }
                .. svg.path { d = ("M%d 20L%d 30L%d 40Z"):format(x0 + 84, x0 + 96, x0 + 84), fill = INK }
        end
    end
    art.tray_edge = svg { size = { 400, 60 }, svg.rect { width = 400, height = 60, rx = 10, fill = PAPER },
        table.concat(parts) }
end

-- The tower of donuts, top first.
art.tower = svg { size = { 160, 260 },
    svg.rect { width = 160, height = 260, fill = "#ffe9ef" },
    table.concat(times(#riddles.tower, function(i)
        local y = 34 + (i - 1) * 44
        -- Numbered from the top, so that the order cannot be read the other way up.
        return ([[<text x="13" y="%d" font-family="Noto Sans" font-weight="bold" font-size="28" fill="%s">%d</text>]])
                :format(y + 10, INK, i)
            .. svg.ellipse { cx = 94, cy = y, rx = 60, ry = 21, fill = "#e0a050", stroke = INK, stroke_width = 4 }
            .. svg.ellipse { cx = 94, cy = y - 4, rx = 52, ry = 15, fill = riddles.donut_colors[riddles.tower[i]] }
    end)) }

-- Four stacks of donuts, each above its gauge's colour.
art.stacks = svg { size = { 240, 200 },
    svg.rect { width = 240, height = 200, fill = PAPER },
    table.concat(times(#riddles.stacks, function(i)
        local parts = { svg.rect { x = i * 58 - 50, y = 176, width = 46, height = 14,
            fill = lock.symbol.color(({ "red", "yellow", "green", "blue" })[i]) } }
        for level = 1, riddles.stacks[i] do
            parts[#parts + 1] = svg.ellipse { cx = i * 58 - 27, cy = 176 - level * 30 + 10, rx = 22, ry = 13,
                fill = "#e0a050", stroke = INK, stroke_width = 3 }
        end
        return table.concat(parts)
    end)) }

-- A shape with a dot on each of its corners, which is how it is counted.
local CORNERS = { triangle = { { 0, 0.5 }, { -0.53, -0.42 }, { 0.53, -0.42 } },
    square = { { -0.41, 0.41 }, { 0.41, 0.41 }, { 0.41, -0.41 }, { -0.41, -0.41 } } }
local function counted(form, size, x, y, fill)
    local corners = {}
    for _, corner in ipairs(CORNERS[form]) do
        corners[#corners + 1] = svg.circle { cx = corner[1] * size * 0.9, cy = -corner[2] * size * 0.9, r = 5,
            fill = "#e8384f" }
    end
    return ([[<g transform="translate(%g %g)">]]):format(x, y)
        .. svg.path { d = svg.outline(lock.symbol.outline(form, size)), fill = fill, stroke = "#24476b",
            stroke_width = 4 }
        .. table.concat(corners) .. "</g>"
end

-- Columns of shapes: each column is one digit. The worked example on the left shows that a shape counts its corners.
art.sums = svg { size = { 300, 200 },
    svg.rect { width = 300, height = 200, fill = PAPER },
    svg.rect { x = 4, y = 4, width = 78, height = 192, rx = 8, fill = "#e8f3ea", stroke = "#6fa880", stroke_width = 3 },
    table.concat(times(2, function(row)
        local form = ({ "triangle", "square" })[row]
        return counted(form, 40, 28, row * 84 - 36, "#7cb8e8")
            .. ([[<text x="66" y="%d" text-anchor="middle" font-family="Noto Sans" font-weight="bold"
                font-size="34" fill="%s">%d</text>]]):format(row * 84 - 24, INK, riddles.corners[form])
    end)),
    table.concat(times(#riddles.sums, function(i)
        local cx, parts = 60 + i * 66, {}
        for row, form in ipairs(riddles.sums[i]) do
            parts[#parts + 1] = svg.path { d = svg.outline(lock.symbol.outline(form, 44)), fill = "#7cb8e8",
                stroke = "#24476b", stroke_width = 4, transform = ("translate(%d %d)"):format(cx, row * 66 - 30) }
        end
        parts[#parts + 1] = ([[<text x="%d" y="76" text-anchor="middle" font-family="Noto Sans" font-weight="bold"
            font-size="30" fill="%s">+</text>]]):format(cx, INK)
        parts[#parts + 1] = svg.rect { x = cx - 28, y = 140, width = 56, height = 6, fill = INK }
        parts[#parts + 1] = svg.rect { x = cx - 18, y = 156, width = 36, height = 32, rx = 5, fill = "#f6d54a",
            stroke = INK, stroke_width = 3 }
        return table.concat(parts)
    end)) }

-- The shop's clock: a letter at each hour.
art.clock_face = svg { size = { 200, 200 },
    svg.circle { cx = 100, cy = 100, r = 96, fill = PAPER },
    table.concat(times(12, function(hour)
        local angle = math.rad(hour * 30)
        return ([[<text x="%g" y="%g" text-anchor="middle" font-family="Noto Sans" font-weight="bold"
            font-size="30" fill="%s">%s</text>]]):format(100 + 76 * math.sin(angle), 111 - 76 * math.cos(angle), INK,
            riddles.clock_letters[hour])
    end)),
    svg.circle { cx = 100, cy = 100, r = 6, fill = INK } }

-- A clock in small, for the crest of the lock that its letters open.
art.clock_icon = svg { size = { 100, 100 },
    svg.circle { cx = 50, cy = 50, r = 42, fill = "#fff", stroke = "#e86f7a", stroke_width = 12 },
    svg.path { d = "M50 50V24M50 50L68 58", stroke = INK, stroke_width = 8, stroke_linecap = "round" } }

-- Small clocks in a row, each with one hand, dressed like the shop's clock with a tick at each of its letters.
art.hands = svg { size = { 270, 110 },
    svg.rect { width = 270, height = 110, fill = PAPER },
    table.concat(times(#riddles.hands, function(i)
        local cx, angle = i * 88 - 43, math.rad(riddles.hands[i] * 30)
        local ticks = {}
        for hour = 1, 12 do
            local a = math.rad(hour * 30)
            ticks[hour] = svg.circle { cx = cx + 31 * math.sin(a), cy = 55 - 31 * math.cos(a), r = 3.5, fill = INK }
        end
        return svg.circle { cx = cx, cy = 55, r = 42, fill = "#fff", stroke = "#e86f7a", stroke_width = 8 }
            .. table.concat(ticks)
            .. svg.path { d = ("M%g 55L%g %g"):format(cx, cx + 27 * math.sin(angle), 55 - 27 * math.cos(angle)),
                stroke = INK, stroke_width = 8, stroke_linecap = "round" }
            .. svg.circle { cx = cx, cy = 55, r = 6, fill = INK }
    end)) }

-- A lamp's panel: eight places in two rows, those of one picture lit.
function art.places(picture)
    local parts = { svg.rect { width = 200, height = 110, rx = 12, fill = "#3a3340" } }
    for place = 1, #riddles.present do
        local x, y = 14 + (place - 1) % 4 * 46, 12 + (place - 1) // 4 * 50
        local lit = riddles.present[place] == picture
        parts[#parts + 1] = svg.rect { x = x, y = y, width = 38, height = 38, rx = 6,
            fill = lit and "#ffe27a" or "#5a5260" }
    end
    return svg { size = { 200, 110 }, table.concat(parts) }
end

-- A die's face of one to six.
local PIPS = { { 5 }, { 1, 9 }, { 1, 5, 9 }, { 1, 3, 7, 9 }, { 1, 3, 5, 7, 9 }, { 1, 3, 4, 6, 7, 9 } }
art.dice = times(6, function(points)
    local pips = {}
    for i, place in ipairs(PIPS[points]) do
        pips[i] = svg.circle { cx = 22 + (place - 1) % 3 * 28, cy = 22 + (place - 1) // 3 * 28, r = 9, fill = INK }
    end
    return svg { size = { 100, 100 }, svg.rect { x = 4, y = 4, width = 92, height = 92, rx = 16, fill = "#fff",
        stroke = INK, stroke_width = 5 }, table.concat(pips) }
end)

return art
