-- The room's clues, each drawn from its lock's answer in `riddles`.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local symbol = lock.symbol

local clues = {}

local INK, PAPER = "#3b2a1e", "#f6ecd4"

-- A wall lamp as the wall lights are, upright or hung upside down; lit, so that it reads on frosted glass.
local function lamp(x, y, down)
    return svg.g { transform = ("translate(%d %d)%s"):format(x, y, down and " rotate(180)" or ""),
        [[<path d="M-18 -4L-11 -30H11L18 -4Z" fill="#ffd45c" stroke="#6b4a22" stroke-width="4"
            stroke-linejoin="round"/>
          <rect x="-5" y="-4" width="10" height="20" fill="#6b4a22"/><rect x="-14" y="14" width="28" height="8" rx="3"
            fill="#6b4a22"/>]] }
end

-- Drawn in the glass: the five lamps, those to be turned hanging down.
clues.window = svg { size = { 300, 120 }, density = 2,
    [[<rect width="300" height="120" fill="#dff1f8" opacity="0"/>]],
    table.concat(times(5, function(i)
        return lamp(30 + (i - 1) * 60, 60, riddles.lights[i] == 1)
    end)) }

-- The grime: a dull brown film on the glass, smeared in streaks and flecked with soot, with drips that ran through
-- it, so that it reads as a dirty pane to wipe rather than as a view of snow.
clues.fog = svg { size = { 128, 128 }, [[<rect width="128" height="128" fill="#b3a68c"/>
    <g fill="#8f8168" opacity="0.7"><ellipse cx="34" cy="36" rx="30" ry="18" transform="rotate(-20 34 36)"/>
    <ellipse cx="92" cy="88" rx="34" ry="16" transform="rotate(-25 92 88)"/><ellipse cx="28" cy="104" rx="20" ry="10"/>
    </g>
    <g stroke="#7a6c55" stroke-width="5" stroke-linecap="round" opacity="0.55" fill="none">
    <path d="M6 60C40 44 80 40 122 22"/><path d="M10 84C50 70 86 66 120 50"/><path d="M14 120C48 108 84 104 124 86"/>
    </g>
    <g fill="#4b4032"><circle cx="18" cy="14" r="2.5"/><circle cx="56" cy="52" r="3"/><circle cx="104" cy="30" r="2.5"/>
    <circle cx="84" cy="110" r="3"/><circle cx="38" cy="88" r="2"/><circle cx="116" cy="64" r="2.5"/>
    <circle cx="70" cy="16" r="2"/><circle cx="12" cy="72" r="2"/></g>
    <g stroke="#d8cfbd" stroke-width="3" stroke-linecap="round" opacity="0.8"><path d="M30 18V40"/><path d="M62 58V86"/>
    <path d="M98 34V50"/></g>]] }

-- A fish swimming as the dial of its colour is to point: up is 0, and each step a quarter turn clockwise.
local function fish(x, y, turns, paint)
    return svg.g { transform = ("translate(%d %d) rotate(%d)"):format(x, y, turns * 90),
        ([[<path d="M0 -34C18 -16 16 14 0 22C-16 14 -18 -16 0 -34Z" fill="%s" stroke="%s" stroke-width="3"/>
          <path d="M0 18L-14 38H14Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>
          <circle cx="-6" cy="-16" r="4" fill="#fff"/><circle cx="6" cy="-16" r="4" fill="#fff"/>
          <circle cx="-6" cy="-16" r="2" fill="%s"/><circle cx="6" cy="-16" r="2" fill="%s"/>]]):format(paint,
            INK, paint, INK, INK, INK) }
end

-- The sampler over the firewood: four fish, each the colour of a dial's pointer, swimming as it must point.
clues.sampler = svg { size = { 320, 120 }, density = 2,
    ([[<rect width="320" height="120" rx="6" fill="%s"/>
      <rect x="6" y="6" width="308" height="108" rx="4" fill="none" stroke="#b9463c" stroke-width="3"
        stroke-dasharray="6 5"/>]]):format(PAPER),
    table.concat(times(4, function(i)
        return fish(50 + (i - 1) * 73, 60, riddles.fish[i], tostring(symbol.color(riddles.fish_colors[i])))
    end)) }

-- Dice pips, 1 to 6, in a square of 40.
function clues.pips(count, x, y, paint)
    local at = ({ { { 0, 0 } }, { { -1, -1 }, { 1, 1 } }, { { -1, -1 }, { 0, 0 }, { 1, 1 } },
        { { -1, -1 }, { 1, -1 }, { -1, 1 }, { 1, 1 } }, { { -1, -1 }, { 1, -1 }, { 0, 0 }, { -1, 1 }, { 1, 1 } },
        { { -1, -1 }, { 1, -1 }, { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } } })[count]
    local dots = {}
    for i, p in ipairs(at) do
        dots[i] = svg.circle { cx = x + p[1] * 12, cy = y + p[2] * 12, r = 5.5, fill = paint or INK }
    end
    return table.concat(dots)
end

local function letter(text, x, y, size, paint)
    return svg.text { x = x, y = y, font_size = size, font_family = "Noto Serif", font_weight = "bold",
        text_anchor = "middle", fill = paint or INK, text }
end

-- The recipe book: the five letters of the tablet, scattered over the page, each with the step at which it comes.
local SCATTER = { { 70, 70 }, { 200, 60 }, { 130, 150 }, { 60, 230 }, { 200, 220 } }
local PLACES = { 4, 1, 5, 3, 2 }
clues.recipe = svg { size = { 260, 300 }, density = 2,
    ([[<rect width="260" height="300" rx="8" fill="%s"/>
      <path d="M14 286H246" stroke="#c9b48c" stroke-width="3"/>]]):format(PAPER),
    table.concat(times(5, function(step)
        local at = SCATTER[PLACES[step]]
        return letter(riddles.letters[riddles.recipe[step]], at[1], at[2], 54, "#8a2d23")
            .. clues.pips(step, at[1], at[2] + 34, "#3e6a8a")
    end)) }

-- The page opposite: the stew in its pot, steaming.
clues.recipe_left = svg { size = { 260, 300 }, density = 2,
    ([[<rect width="260" height="300" rx="8" fill="%s"/>
      <path d="M50 150H210L200 240Q130 266 60 240Z" fill="#b9463c" stroke="#3b2a1e" stroke-width="5"/>
      <rect x="40" y="138" width="180" height="16" rx="8" fill="#3b2a1e"/>
      <path d="M100 120Q90 96 104 76M130 120Q120 90 136 64M160 120Q150 96 164 80" stroke="#9aa6ad"
        stroke-width="6" fill="none" stroke-linecap="round"/>]]):format(PAPER) }

-- The cabin at night, whose lit windows are the tablet's buttons.
clues.cabin = svg { size = { 300, 240 }, density = 2,
    [[<rect width="300" height="240" fill="#20305a"/>
      <circle cx="250" cy="40" r="20" fill="#f6e7a8"/><circle cx="258" cy="34" r="18" fill="#20305a"/>
      <g fill="#fff6c8"><circle cx="40" cy="30" r="2"/><circle cx="90" cy="50" r="2"/><circle cx="180" cy="22" r="2"/>
      <circle cx="130" cy="40" r="1.5"/></g>
      <path d="M0 210Q80 196 150 206T300 200V240H0Z" fill="#2c4a2e"/>
      <path d="M40 92L150 44L260 92Z" fill="#6e3b22" stroke="#3d1f10" stroke-width="4" stroke-linejoin="round"/>
      <rect x="52" y="90" width="196" height="124" fill="#8a5230" stroke="#3d1f10" stroke-width="4"/>]],
    table.concat(times(12, function(i)
        local column, row = (i - 1) % 4, (i - 1) // 4
        local lit = riddles.windows[i] == 1
        return svg.rect { x = 66 + column * 46, y = 100 + row * 38, width = 32, height = 26, rx = 3,
            fill = lit and "#ffd24a" or "#2a2418", stroke = "#3d1f10", stroke_width = 3 }
    end)) }

-- The photo that the jigsaw makes up, before it burns: the mouse by the stove.
clues.photo = svg { size = { 240, 180 }, density = 2,
    [[<rect width="240" height="180" fill="#e9d9b4"/>
      <rect x="0" y="120" width="240" height="60" fill="#b07a48"/>
      <rect x="20" y="60" width="70" height="60" fill="#4b4b52"/><circle cx="55" cy="55" r="20" fill="#6b6b74"/>
      <ellipse cx="160" cy="110" rx="36" ry="40" fill="#a9a3ad"/><circle cx="160" cy="62" r="26" fill="#a9a3ad"/>
      <circle cx="140" cy="42" r="14" fill="#f4aab4"/><circle cx="180" cy="42" r="14" fill="#f4aab4"/>
      <circle cx="152" cy="60" r="3" fill="#2a2026"/><circle cx="168" cy="60" r="3" fill="#2a2026"/>
      <rect x="140" y="20" width="40" height="16" rx="6" fill="#ffffff"/>]] }

-- Six cards, each a colour and a number of pips.
function clues.card(i)
    local paint = tostring(symbol.color(riddles.card_colors[i]))
    local count, dots = riddles.cards[i], {}
    for k = 1, count do
        local column, row = (k - 1) % 3, (k - 1) // 3
        -- Large pips, so that a card reads from the table's close view.
        dots[k] = svg.circle { cx = 16 + column * 24, cy = 26 + row * 30, r = 10.5, fill = paint }
    end
    return svg { size = { 80, 112 }, density = 3,
        ([[<rect width="80" height="112" rx="8" fill="#fffaf0" stroke="%s" stroke-width="6"/>]]):format(paint),
        table.concat(dots) }
end

-- A small clock face, its hand at that angle, and a number of pips under it.
local function little_clock(x, y, angle, count)
    local ticks = times(12, function(i)
        return svg.g { transform = ("rotate(%d)"):format(i * 30),
            svg.rect { x = -2, y = -30, width = 4, height = i == 12 and 10 or 6, fill = INK } }
    end)
    return svg.g { transform = ("translate(%d %d)"):format(x, y),
        [[<circle r="34" fill="#fffaf0" stroke="#3b2a1e" stroke-width="4"/>]], table.concat(ticks),
        svg.g { transform = ("rotate(%d)"):format(angle),
            [[<path d="M-3 5V-16H-9L0 -29L9 -16H3V5Z" fill="#b9463c" stroke="#7a2a22" stroke-width="1.5"
                stroke-linejoin="round"/>]] },
        [[<circle r="5" fill="#3b2a1e"/>]] } .. clues.pips(count, x, y + 58)
end

-- The back of each brick: where the clock's hand is to point, and in which turn.
local function brick_back(from, to)
    local marks = {}
    for step = from, to do
        marks[#marks + 1] = little_clock(50 + (step - from) * 90, 48, riddles.hand[step], step)
    end
    return svg { size = { 270, 135 }, density = 2, [[<rect width="270" height="135" fill="#e6b48e"/>]],
        table.concat(marks) }
end
clues.brick = { brick_back(1, 3), brick_back(4, 5) }

-- The clock's face: a letter at each hour.
clues.clock_face = svg { size = { 200, 200 }, density = 3,
    [[<circle cx="100" cy="100" r="96" fill="#fffaf0" stroke="#3b2a1e" stroke-width="6"/>]],
    table.concat(times(12, function(i)
        local angle = math.rad((i - 1) * 30)
        return letter(riddles.clock_letters[i], 100 + 72 * math.sin(angle), 100 - 72 * math.cos(angle) + 11, 30)
    end)) }

return clues
