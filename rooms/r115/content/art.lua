-- The clues of the room, each with the answer that its lock takes, written once.
local _ENV = require "kit.room.words"

the.codes = {
    shapes = { "star", "moon", "heart", "circle" },
    password = "OWL",
    mirrored = "2754",
    dial = { 1, 3, 2, 3, 2, 1 },
    snowman = { "heart", "star", "diamond", "circle" },
    snowman_keys = { "star", "circle", "heart", "diamond" },
    cards = { 3, 2, 3, 2, 2, 3, 3, 2 },
    heights = { 3, 1, 4, 2 },
    numerals = { 4, 9, 2, 11 },
}
-- The holes of the constellation board in columns and rows, as the code numbers them; the two bright stars.
the.holes = { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 }, { 5, 1 }, { 1, 2 }, { 3, 2 }, { 4, 2 }, { 6, 2 }, { 2, 3 },
    { 3, 3 }, { 4, 3 }, { 5, 3 }, { 6, 3 }, { 2, 4 }, { 3, 4 }, { 4, 4 }, { 5, 4 }, { 6, 4 } }
the.bright = { [11] = true, [12] = true }

-- The picture, whole: a night sky over which the low drawer's digits stand, upright only when every tile is.
local WHOLE = [[<rect width="300" height="300" fill="#1f2a55"/>
    <circle cx="235" cy="62" r="34" fill="#f3e7b0"/><circle cx="251" cy="52" r="30" fill="#1f2a55"/>
    <circle cx="40" cy="40" r="4" fill="#fff"/><circle cx="120" cy="28" r="3" fill="#fff"/>
    <circle cx="180" cy="120" r="3" fill="#fff"/><circle cx="60" cy="250" r="3" fill="#fff"/>
    <rect x="0" y="250" width="300" height="50" fill="#2f4a3a"/>
    <text x="150" y="205" font-size="112" font-family="Noto Sans" font-weight="bold" text-anchor="middle"
    fill="#fff6d0" stroke="#a66a1c" stroke-width="4">]] .. the.codes.mirrored .. [[</text>
    <rect x="4" y="4" width="292" height="292" fill="none" stroke="#c9a44a" stroke-width="8"/>]]

function the.tile_picture(i)
    local x, y = (i - 1) % 3 * 100, (i - 1) // 3 * 100
    return svg { size = { 100, 100 }, ('<g transform="translate(%d %d)">%s</g>'):format(-x, -y, WHOLE) }
end

the.memo_picture = svg { size = { 300, 200 }, [[<rect width="300" height="200" fill="#f4ecd6"/>
    <g transform="translate(70 100)"><ellipse rx="42" ry="52" fill="#9a7048"/><ellipse cy="14" rx="26" ry="32"
    fill="#e6cfa6"/><circle cx="-16" cy="-22" r="14" fill="#fff"/><circle cx="16" cy="-22" r="14" fill="#fff"/>
    <circle cx="-16" cy="-22" r="6" fill="#222"/><circle cx="16" cy="-22" r="6" fill="#222"/>
    <path d="M-6 -10L6 -10L0 0Z" fill="#e9a23b"/><path d="M-38 -44L-26 -36L-36 -30Z M38 -44L26 -36L36 -30Z"
    fill="#9a7048"/></g><path d="M128 100h30" stroke="#333" stroke-width="6"/><path d="M150 90l12 10l-12 10"
    fill="none" stroke="#333" stroke-width="6"/>
    <g fill="#fff" stroke="#333" stroke-width="5"><rect x="176" y="78" width="34" height="44"/>
    <rect x="214" y="78" width="34" height="44"/><rect x="252" y="78" width="34" height="44"/></g>]] }

local function row_of(symbols, numbered)
    local parts = {}
    for i, name in ipairs(symbols) do
        parts[#parts + 1] = lock.symbol.shape(name, { size = 0.1, at = { (i - (#symbols + 1) / 2) * 0.13, 0, 0 } })
    end
    return parts
end
the.row_of = row_of

-- Bars through the middle of six wheels, as the dial's wheels must stand.
function the.dial_picture()
    local out = { '<rect width="600" height="140" fill="#0e2a1c"/>' }
    for i, turn in ipairs(the.codes.dial) do
        local cx = 50 + (i - 1) * 100
        out[#out + 1] = ('<circle cx="%d" cy="70" r="42" fill="#173f2a" stroke="#7ff0a0" stroke-width="5"/>'):format(cx)
        out[#out + 1] = ('<g transform="rotate(%d %d 70)"><rect x="%d" y="32" width="12" height="76" rx="6" '
            .. 'fill="#b8ffd0"/></g>'):format(turn * 45, cx, cx - 6)
    end
    return svg { size = { 600, 140 }, table.concat(out) }
end

-- Eight playing cards, red and black in two rows of four, told apart by their suits too: hearts and diamonds are
-- red, spades and clubs black. The cards on the desk turn the same two colours, a light red and a near black, so
-- that the two read apart in grey as well.
the.card_red, the.card_black = "#f2685e", "#22201f"
function the.cards_picture()
    local suit = { [3] = { "&#9830;", "&#9829;" }, [2] = { "&#9824;", "&#9827;" } }
    local out, seen = { '<rect width="400" height="310" fill="#2c5a3c"/>' }, { [2] = 0, [3] = 0 }
    for i, c in ipairs(the.codes.cards) do
        seen[c] = seen[c] + 1
        local x, y = 12 + (i - 1) % 4 * 96, 12 + (i - 1) // 4 * 148
        out[#out + 1] = ('<rect x="%d" y="%d" width="88" height="138" rx="10" fill="#fbf7ee" stroke="#888" '
            .. 'stroke-width="3"/><text x="%d" y="%d" font-size="80" font-family="Noto Sans" text-anchor="middle" '
            .. 'fill="%s">%s</text>'):format(x, y, x + 44, y + 98, c == 3 and the.card_red or the.card_black,
            suit[c][seen[c] % 2 + 1])
    end
    return svg { size = { 400, 310 }, table.concat(out) }
end

-- Four candles of the lock's colours, each as tall as its column must stand. In grey they still differ: from dark to
-- light, green, red, blue and yellow.
the.candle_colors = { "#eb4637", "#f0d73c", "#5faafa", "#1f4b24" }
function the.candles_picture()
    local out = { '<rect width="400" height="260" fill="#efe4cf"/>' }
    for i, h in ipairs(the.codes.heights) do
        local x, top = 30 + (i - 1) * 95, 230 - h * 45
        out[#out + 1] = ('<rect x="%d" y="%d" width="60" height="%d" fill="%s" stroke="#333" stroke-width="4"/>'
            .. '<path d="M%d %d q-14 -22 0 -40 q14 18 0 40z" fill="#ffb21c"/>'):format(x, top, 230 - top,
            the.candle_colors[i], x + 30, top - 4)
    end
    out[#out + 1] = '<rect x="0" y="230" width="400" height="30" fill="#8a6a4a"/>'
    return svg { size = { 400, 260 }, table.concat(out) }
end

-- Four books whose spines carry a colour, a shape and a Roman numeral.
the.book_colors = { "#d8283a", "#2f55c8", "#f6d23c", "#3fae4f" }
the.book_shapes = { "circle", "square", "triangle", "star" }
local ROMAN = { [2] = "II", [4] = "IV", [9] = "IX", [11] = "XI" }
function the.spine_picture(i)
    return svg { size = { 60, 240 }, ('<rect width="60" height="240" fill="%s"/><rect y="20" width="60" height="8" '
        .. 'fill="#fff"/><rect y="212" width="60" height="8" fill="#fff"/><text x="30" y="170" font-size="30" '
        .. 'font-family="Noto Sans" font-weight="bold" text-anchor="middle" fill="#fff" stroke="#000" '
        .. 'stroke-width="1.5">%s</text>'):format(the.book_colors[i], ROMAN[the.codes.numerals[i]]) }
end

-- The sky as the telescope shows it: the board's nineteen stars, two of them bright, laid out as the board's holes are
-- seen from in front of its table, whose columns and rows run the other way.
function the.sky_picture()
    local out = { '<rect width="480" height="360" fill="#0a1030"/>' }
    for hole, at in ipairs(the.holes) do
        local x, y = 60 + (6 - at[1]) * 72, 60 + (4 - at[2]) * 80
        if the.bright[hole] then
            out[#out + 1] = ('<circle cx="%d" cy="%d" r="22" fill="#fff3a0"/><circle cx="%d" cy="%d" r="34" '
                .. 'fill="none" stroke="#fff3a0" stroke-width="4"/>'):format(x, y, x, y)
        else
            out[#out + 1] = ('<circle cx="%d" cy="%d" r="8" fill="#cfd8ff"/>'):format(x, y)
        end
    end
    return svg { size = { 480, 360 }, table.concat(out) }
end

-- The sky as the bare eye sees it through the window: faint stars too small and too many to make out a shape.
function the.faint_sky_picture()
    local out, seed = { '<rect width="480" height="360" fill="#0a1030"/>' }, 7
    for _ = 1, 90 do
        seed = (seed * 1103515245 + 12345) % 2147483648
        local x, y = seed % 480, (seed // 480) % 360
        out[#out + 1] = ('<circle cx="%d" cy="%d" r="2.4" fill="#b0bae8"/>'):format(x, y)
    end
    return svg { size = { 480, 360 }, table.concat(out) }
end

-- What the dark shows beside the switch: the red, green and blue moons over the three cradles of the stand, and an
-- arrow to a wheel of colours.
function the.moon_story_picture()
    local out = { '<g fill="none" stroke-width="6" stroke-linecap="round" stroke-linejoin="round">' }
    for i, color in ipairs({ "#ff5a4a", "#5aff6a", "#5a9aff" }) do
        local x = 60 + (i - 1) * 80
        out[#out + 1] = ('<path d="M%d 60a34 34 0 1 0 0 68a44 44 0 0 1 0-68z" fill="%s" stroke="%s"/>'):format(x + 14,
            color, color)
        out[#out + 1] = ('<path d="M%d 150h52" stroke="#fff3c0"/>'):format(x - 16)
    end
    out[#out + 1] = '<path d="M24 172h248" stroke="#fff3c0"/><path d="M290 110h54m-16-16l16 16l-16 16" '
        .. 'stroke="#fff3c0" stroke-width="8"/></g>'
    local wedges = { "#ff4a3a", "#ffb03a", "#fff04a", "#5aff6a", "#4ac8ff", "#7a6aff", "#e05aff" }
    for i, color in ipairs(wedges) do
        local a0, a1 = (i - 1) / #wedges * 2 * math.pi, i / #wedges * 2 * math.pi
        out[#out + 1] = ('<path d="M430 110L%.1f %.1fA62 62 0 0 1 %.1f %.1fz" fill="%s"/>'):format(430 + 62 *
            math.sin(a0), 110 - 62 * math.cos(a0), 430 + 62 * math.sin(a1), 110 - 62 * math.cos(a1), color)
    end
    return svg { size = { 520, 220 }, table.concat(out) }
end
