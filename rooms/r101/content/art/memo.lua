-- The memo: how to write a time as four digits, and which sign each digit of the mended clock's time belongs to.
local _ENV = require "kit.room.words"
local symbol = lock.symbol

local memo = { SIGNS = { "circle", "triangle", "square", "star" } }

local INK = "#4a3426"

memo.COG = {}
for i = 0, 39 do
    local radius, angle = i % 4 < 2 and 1 or 0.76, math.rad(i * 9 - 4.5)
    memo.COG[i + 1] = { radius * math.sin(angle), radius * math.cos(angle) }
end

local function cog(x, y, radius)
    return svg.path { d = svg.outline(memo.COG), fill = "#e0a52e", stroke = "#9a6a1c", stroke_width = 0.08,
        transform = ("translate(%g %g) scale(%g)"):format(x, y, radius) }
        .. svg.circle { cx = x, cy = y, r = radius * 0.28, fill = "#fffaf0" }
end
memo.cog = svg { size = { 64, 64 }, cog(32, 32, 30) }

local function dial(y, parts)
    local ticks = {}
    for i = 1, 12 do
        ticks[i] = svg.path { d = "M0-32V-27", transform = ("rotate(%d)"):format(i * 30) }
    end
    return svg.g { transform = ("translate(110 %d)"):format(y), stroke = INK, stroke_width = 2,
        stroke_linecap = "round",
        svg.circle { r = 38, fill = "#fff", stroke = "#d5524a", stroke_width = 6 }, table.concat(ticks), parts }
end

local function boxes(y, inside)
    local row = { svg.path { d = ("M110 %dv0.1m0 14v0.1"):format(y + 13), stroke = INK, stroke_width = 6,
        stroke_linecap = "round" } }
    for i, x in ipairs { 20, 62, 120, 162 } do
        row[i + 1] = svg.rect { x = x, y = y, width = 38, height = 40, rx = 6, fill = "none", stroke = "#b9a586",
            stroke_width = 2 } .. inside(i, x)
    end
    return table.concat(row)
end

memo.picture = svg { size = { 220, 300 }, density = 3,
    dial(46, [[<path d="M0 0L-13 13" stroke-width="5"/><path d="M0 0V25" stroke-width="3"/>]]),
    boxes(94, function(i, x)
        return svg.text { x = x + 19, y = 126, font_size = 33, font_family = "Noto Sans", font_weight = "bold",
            text_anchor = "middle", fill = INK, ("0730"):sub(i, i) }
    end),
    [[<path d="M8 147H212" stroke="#b9a586" stroke-width="2" stroke-dasharray="6 6"/>]],
    dial(198, cog(0, 0, 19)),
    boxes(246, function(i, x) return svg.embed(symbol.picture(memo.SIGNS[i]), x + 3, 250, 32, 32) end),
}

return memo
