-- The clue pictures of the station's monitors and posters. Each is drawn from the answer in `riddles`.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local art = {}

local SCREEN = "#0f2a3a"
local function screen(w, h, ...)
    return svg { size = { w, h }, svg.rect { width = w, height = h, fill = SCREEN },
        svg.rect { x = 4, y = 4, width = w - 8, height = h - 8, rx = 10, fill = "none", stroke = "#2aa79b",
            stroke_width = 4 }, ... }
end
local function sym(s, ink, x, y, size)
    return svg.embed(lock.symbol.picture(s, ink), x - size / 2, y - size / 2, size, size)
end
local function moon_phase(phase, x, y, r, fill)
    -- 1 a thin crescent, 2 a half, 3 a fat crescent, 4 full, 5 a crescent facing the other way.
    local shapes = {
        ("M%g %gA%g %g 0 1 1 %g %gA%g %g 0 1 0 %g %gZ"):format(x, y - r, r, r, x, y + r, r * 0.55, r, x, y - r),
        ("M%g %gA%g %g 0 1 1 %g %gZ"):format(x, y - r, r, r, x, y + r),
        ("M%g %gA%g %g 0 1 1 %g %gA%g %g 0 1 1 %g %gZ"):format(x, y - r, r, r, x, y + r, r * 0.45, r, x, y - r),
        nil,
        ("M%g %gA%g %g 0 1 0 %g %gA%g %g 0 1 1 %g %gZ"):format(x, y - r, r, r, x, y + r, r * 0.55, r, x, y - r),
    }
    if phase == 4 then return svg.circle { cx = x, cy = y, r = r, fill = fill, stroke = "#fff", stroke_width = 3 } end
    return svg.circle { cx = x, cy = y, r = r, fill = "#33435a" }
        .. svg.path { d = shapes[phase], fill = fill, stroke = "#fff", stroke_width = 3 }
end
art.moon_phase = moon_phase

-- The introduction picture: the station's badge, a rocket in a ring.
art.intro = screen(200, 150,
    svg.circle { cx = 100, cy = 75, r = 48, fill = "none", stroke = "#2aa79b", stroke_width = 6 },
    svg.path { d = "M100 40Q116 58 114 92H86Q84 58 100 40Z", fill = "#e3e7ee" },
    svg.path { d = "M86 80L76 100H88ZM114 80L124 100H112Z", fill = "#f08a24" },
    svg.circle { cx = 100, cy = 66, r = 7, fill = "#3f7fd0" })

-- The stand light: six signs, each a star or a moon in the colour that the lamp glows: its warm amber, or its deep
-- red.
local LAMP = { "#f39224", "#d2332a" }
art.stand_light = screen(300, 150, options.map(riddles.stand_light, function(s, i)
    local form, ink = (s <= 2) and "star" or "moon", LAMP[(s - 1) % 2 + 1]
    return sym(form, ink, 30 + (i - 1) * 48, 75, 44)
end))

-- The moon lamps: the five phases, each in its colour, in a shuffled row.
art.moon = screen(300, 150, options.map(riddles.moon_clue_order, function(phase, i)
    return moon_phase(phase, 40 + (i - 1) * 55, 75, 22, riddles.moon_colors[riddles.moon[phase]])
end))

-- The planets round the sun: the nearest orbit first. The stand's places count from the left.
art.planets = (function()
    local parts = { svg.circle { cx = 20, cy = 75, r = 26, fill = "#f8d04a" } }
    for place, ball in ipairs(riddles.planets) do
        local r = 30 + place * 42
        local a = math.rad(({ -25, 22, -18, 14, -8 })[place])
        parts[#parts + 1] = svg.circle { cx = 20, cy = 75, r = r, fill = "none", stroke = "#5b7a96", stroke_width = 2 }
        local px, py = 20 + r * math.cos(a), 75 + r * math.sin(a)
        parts[#parts + 1] = svg.circle { cx = px, cy = py, r = 13, fill = riddles.planet_colors[ball], stroke = "#fff",
            stroke_width = 2 }
        -- The third ball wears a ring, on the monitor as on the stand.
        if ball == 3 then
            parts[#parts + 1] = svg.ellipse { cx = px, cy = py, rx = 22, ry = 6, fill = "none", stroke = "#f3e3b4",
                stroke_width = 3 }
        end
    end
    return screen(300, 150, parts)
end)()

-- The work machine's buttons: a way from the mouse to the chip, drawn on a grid of equal steps: each press is one
-- step from dot to dot, so a long stretch counts as the presses it takes.
art.maze = (function()
    -- The monitor shows the picture a little narrower than it is drawn: a step across is drawn longer to match.
    local across, up, x0, y0 = 37, 30, 120, 128
    local moves = { { 0, -up }, { 0, up }, { -across, 0 }, { across, 0 } }
    local parts, x, y = {}, x0, y0
    for gx = x0 - 2 * across, x0 + 3 * across, across do
        for gy = y0 - 3 * up, y0, up do
            parts[#parts + 1] = svg.circle { cx = gx, cy = gy, r = 3, fill = "#37566e" }
        end
    end
    local d, stops = ("M%d %d"):format(x, y), {}
    for _, m in ipairs(riddles.machine) do
        x, y = x + moves[m][1], y + moves[m][2]
        d = d .. ("L%d %d"):format(x, y)
        stops[#stops + 1] = { x, y }
    end
    parts[#parts + 1] = svg.path { d = d, stroke = "#f3c93c", stroke_width = 8, fill = "none",
        stroke_linecap = "round", stroke_linejoin = "round" }
    -- A dot at the end of every step, the last under the chip.
    for i = 1, #stops - 1 do
        parts[#parts + 1] = svg.circle { cx = stops[i][1], cy = stops[i][2], r = 6, fill = "#fff7c0",
            stroke = "#0f2a3a", stroke_width = 2 }
    end
    parts[#parts + 1] = svg.circle { cx = x0, cy = y0, r = 10, fill = "#aaa4ad", stroke = "#f4aab4", stroke_width = 4 }
    -- The path ends at the chip to catch, drawn as it floats in space: green, with gold pins and a gold star.
    parts[#parts + 1] = svg.rect { x = x - 15, y = y - 15, width = 30, height = 30, rx = 4, fill = "#2f8f4e",
        stroke = "#e2b340", stroke_width = 4, stroke_dasharray = "4 4" }
    parts[#parts + 1] = sym("star", "#f3c93c", x, y, 24)
    return screen(300, 150, parts)
end)()

-- The key box: six lamps in the dials' colours, each with its beam, in the beams' own order.
local BEAM_ORDER = { 4, 1, 6, 3, 5, 2 }
art.beams = screen(300, 150, options.map(BEAM_ORDER, function(dial, i)
    local cx, cy, turn = 30 + (i - 1) * 48, 75, riddles.key_box[dial] * 45
    local dx, dy = 22 * math.sin(math.rad(turn)), -22 * math.cos(math.rad(turn))
    return svg.line { x1 = cx, y1 = cy, x2 = cx + dx, y2 = cy + dy, stroke = "#fff7c0", stroke_width = 7,
        stroke_linecap = "round" }
        .. svg.circle { cx = cx, cy = cy, r = 9, fill = riddles.beam_colors[dial], stroke = "#fff", stroke_width = 2 }
end))

-- The Roman-numeral case: its crest, a dial of numerals with no hands, and in the middle the four colours of the
-- clocks whose hours it takes. It tells no time of its own.
art.roman = screen(200, 150,
    svg.circle { cx = 100, cy = 75, r = 50, fill = "#f8f3e8", stroke = "#e2b340", stroke_width = 6 },
    svg.text { x = 100, y = 44, font_size = 22, font_family = "Noto Serif", text_anchor = "middle", fill = "#333",
        "XII" },
    svg.text { x = 138, y = 82, font_size = 22, font_family = "Noto Serif", text_anchor = "middle", fill = "#333",
        "III" },
    svg.text { x = 100, y = 120, font_size = 22, font_family = "Noto Serif", text_anchor = "middle", fill = "#333",
        "VI" },
    svg.text { x = 62, y = 82, font_size = 22, font_family = "Noto Serif", text_anchor = "middle", fill = "#333",
        "IX" },
    options.map(riddles.clock_colors, function(tint, i)
        local a = math.rad(45 + 90 * i)
        return svg.circle { cx = 100 + 13 * math.cos(a), cy = 75 + 13 * math.sin(a), r = 8,
            fill = lock.symbol.color(tint), stroke = "#333", stroke_width = 2 }
    end))

-- The clock monitor: four clocks in coloured rims, each with its hour hand.
art.clocks = screen(400, 150, options.map(riddles.clocks, function(hour, i)
    local cx, a = 55 + (i - 1) * 97, math.rad(hour * 30)
    return svg.circle { cx = cx, cy = 75, r = 40, fill = "#f8f3e8", stroke = lock.symbol.color(riddles.clock_colors[i]),
        stroke_width = 9 }
        .. table.concat(options.map({ 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 }, function(h)
            local t = math.rad(h * 30)
            return svg.circle { cx = cx + 31 * math.sin(t), cy = 75 - 31 * math.cos(t), r = h % 3 == 0 and 3.5 or 2,
                fill = "#555" }
        end))
        .. svg.line { x1 = cx, y1 = 75, x2 = cx + 22 * math.sin(a), y2 = 75 - 22 * math.cos(a), stroke = "#222",
            stroke_width = 6, stroke_linecap = "round" }
        .. svg.circle { cx = cx, cy = 75, r = 5, fill = "#222" }
end))

-- The cookie monitor: a plate of cookies of four shapes, each shape a different number of times.
art.cookies = (function()
    local parts = { svg.ellipse { cx = 150, cy = 80, rx = 130, ry = 58, fill = "#f3efe6", stroke = "#c9b99a",
        stroke_width = 5 } }
    for i, form in ipairs(riddles.cookie_shapes) do
        local x, y = 50 + ((i - 1) % 5) * 50, 56 + (i - 1) // 5 * 48
        parts[#parts + 1] = sym(form, "#c98a44", x, y, 40)
    end
    return screen(300, 160, parts)
end)()

-- A rocket, nose up: the crest of the power desk's levers, as on the mission patch.
art.rocket = svg { size = { 100, 100 },
    svg.path { d = "M50 6Q70 30 66 74H34Q30 30 50 6Z", fill = "#e3e7ee", stroke = "#23305a", stroke_width = 5 },
    svg.path { d = "M34 60L20 88H36ZM66 60L80 88H64Z", fill = "#d8483e" },
    svg.circle { cx = 50, cy = 40, r = 8, fill = "#3f7fd0" } }

-- The mission patch over the power desk: five rockets, nose up or nose down, for the five levers.
art.patch = (function()
    local parts = { svg.circle { cx = 130, cy = 130, r = 122, fill = "#23305a", stroke = "#f08a24",
        stroke_width = 10 } }
    for i = 1, #riddles.levers do
        local up = riddles.levers:sub(i, i) == "U"
        local x = 42 + (i - 1) * 44
        parts[#parts + 1] = svg.g { transform = ("translate(%d 112) rotate(%d)"):format(x, up and 0 or 180),
            svg.path { d = "M0 -44Q14 -22 12 26H-12Q-14 -22 0 -44Z", fill = "#e3e7ee" },
            svg.path { d = "M-12 14L-22 34H-10ZM12 14L22 34H10Z", fill = "#d8483e" },
            svg.path { d = "M-7 28L0 46L7 28Z", fill = "#f3c93c" },
            svg.circle { cx = 0, cy = -14, r = 5, fill = "#3f7fd0" } }
        -- Under each rocket, the lamp that its lever lights: a green arrow up, or an amber arrow down.
        parts[#parts + 1] = svg.rect { x = x - 17, y = 172, width = 34, height = 28, rx = 5,
            fill = up and "#3fc46a" or "#f29a2e", stroke = "#fdfbf4", stroke_width = 2 }
        parts[#parts + 1] = svg.path { d = up and ("M%d 178L%d 194H%dZ"):format(x, x - 10, x + 10)
            or ("M%d 194L%d 178H%dZ"):format(x, x - 10, x + 10), fill = "#fdfbf4" }
    end
    return svg { size = { 260, 260 }, parts }
end)()

-- The sign on each card reader: the station's card, an arrow, and the slot that takes it.
art.card_slot = svg { size = { 100, 130 },
    svg.rect { width = 100, height = 130, rx = 10, fill = "#0f2a3a" },
    svg.rect { x = 22, y = 10, width = 56, height = 38, rx = 5, fill = "#3f7fd0", stroke = "#fff", stroke_width = 3 },
    svg.rect { x = 28, y = 18, width = 14, height = 10, rx = 2, fill = "#f3c93c" },
    svg.path { d = "M50 56V84M38 74L50 88L62 74", stroke = "#f3c93c", stroke_width = 7, fill = "none",
        stroke_linecap = "round", stroke_linejoin = "round" },
    svg.rect { x = 16, y = 98, width = 68, height = 12, rx = 6, fill = "#000", stroke = "#2aa79b", stroke_width = 3 } }

-- The planets outside the cockpit window, each with its moons.
function art.bomb_sky()
    local parts = { svg.rect { width = 512, height = 256, fill = "#0c1230" },
        svg.embed(require("art.space").stars(9, 256, 60), 0, 0, 256, 256),
        svg.embed(require("art.space").stars(10, 256, 60), 256, 0, 256, 256) }
    -- The seat sees only the upper half of the window past the dashboard, and not its far left: the planets stand
    -- high, two each side of the middle bar, with all their moons in an arc above them.
    local CY, ORBIT, SPREAD = 125, 48, 33
    for i = 1, #riddles.bomb do
        local moons, cx = tonumber(riddles.bomb:sub(i, i)), ({ 105, 201, 311, 407 })[i]
        parts[#parts + 1] = svg.circle { cx = cx, cy = CY, r = 28, fill = riddles.bomb_planets[i] }
        for m = 1, moons do
            local a = math.rad(-90 + (m - (moons + 1) / 2) * SPREAD)
            parts[#parts + 1] = svg.circle { cx = cx + ORBIT * math.cos(a), cy = CY + ORBIT * math.sin(a), r = 9,
                fill = "#e6ebf2" }
        end
    end
    return svg { size = { 512, 256 }, parts }
end

return art
