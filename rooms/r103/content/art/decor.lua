-- The pictures that only dress the room.
local _ENV = require "kit.room.words"
local colors = require "colors"
local figures = require "models.figures"

local art = {}

function art.star(x, y, size, fill)
    return svg.path { d = svg.outline(outline.star(4, size, size * 0.36)), fill = fill,
        transform = ("translate(%g %g)"):format(x, y) }
end

function art.stars(width, height, count, seed)
    local r = random(seed)
    return table.concat(times(count, function() return art.star(r(0, width), r(0, height), r(1.2, 3.2), "#fff3c4") end))
end

function art.bat(x, y, scale, fill)
    return svg.path { d = figures.BAT, fill = fill or "#1a1638",
        transform = ("translate(%g %g) scale(%g) translate(-32 -10)"):format(x, y, scale) }
end

-- A rectangle that shades from one colour at the top to another.
function art.sky(width, height, top, bottom)
    return svg.linearGradient { id = "sky", x2 = 0, y2 = 1, svg.stop { offset = 0, stop_color = top },
        svg.stop { offset = 1, stop_color = bottom } } .. svg.rect { width = width, height = height,
            fill = "url(#sky)" }
end

function art.moon(x, y, r)
    return svg.circle { cx = x, cy = y, r = r * 1.5, fill = "#fff3c4", opacity = 0.1 }
        .. svg.circle { cx = x, cy = y, r = r * 1.22, fill = "#fff3c4", opacity = 0.16 }
        .. svg.circle { cx = x, cy = y, r = r, fill = "#fff0b8" }
        .. svg.circle { cx = x - r * 0.35, cy = y - r * 0.2, r = r * 0.2, fill = "#f3dc96" }
        .. svg.circle { cx = x + r * 0.3, cy = y + r * 0.4, r = r * 0.14, fill = "#f3dc96" }
end

art.night = svg { size = { 240, 240 }, density = 3, art.sky(240, 240, "#161a4a", "#5a62c4"), art.stars(240, 170, 46, 3),
    art.moon(150, 78, 30), art.bat(128, 92, 0.42), art.bat(70, 58, 0.26),
    svg.path { d = "M0 190Q60 158 130 186T240 176V240H0z", fill = "#343a86" },
    svg.path { d = "M0 214Q80 220 140 204T240 212V240H0z", fill = "#20235a" },
    svg.path { d = "M58 218Q64 180 56 150M60 186Q76 176 80 156M59 172Q44 168 38 152M72 174L88 172", fill = "none",
        stroke = "#20235a", stroke_width = 5, stroke_linecap = "round" } }

art.mist = svg { size = { 120, 160 }, art.sky(120, 160, "#35508f", "#8fc4dc"), art.stars(120, 110, 16, 8) }

art.wallpaper = { tile = 0.62, picture = svg { size = { 128, 128 }, density = 4,
    svg.rect { width = 128, height = 128, fill = colors.wall },
    svg.rect { width = 64, height = 128, fill = "#5d50a0" },
    svg.path { d = "M0 0V128M64 0V128M128 0V128", stroke = "#7a6cbc", stroke_width = 1.6 },
    svg.path { d = "M35 22A10 10 0 1 0 42 36A8 8 0 0 1 35 22z", fill = "#8d80cc" },
    art.star(96, 96, 8, "#8d80cc"), art.star(32, 96, 3.5, "#7a6cbc"), art.star(96, 32, 3.5, "#7a6cbc") } }

-- For the top left corner of something.
local threads = {}
for degrees = 0, 90, 22.5 do
    threads[#threads + 1] = ("M0 0L%g %g"):format(98 * math.cos(math.rad(degrees)), 98 * math.sin(math.rad(degrees)))
end
for radius = 26, 92, 22 do
    local function point(r, degrees)
        return ("%g %g"):format(r * math.cos(math.rad(degrees)), r * math.sin(math.rad(degrees)))
    end
    threads[#threads + 1] = "M" .. point(radius, 0) .. table.concat(times(4, function(i)
        return "Q" .. point(radius * 0.86, i * 22.5 - 11) .. " " .. point(radius, i * 22.5)
    end))
end
-- The window's six panes as the moon lays them on the floor, long and leaning.
art.moonlight = svg { size = { 220, 160 }, density = 2, table.concat(times(6, function(i)
    local column, row = (i - 1) % 3, (i - 1) // 3
    local x, y = 20 + column * 62 + row * 28, 12 + row * 72
    return svg.path { d = ("M%g %gh54l14 64h-54z"):format(x, y), fill = "#e2ebff", opacity = 0.7 }
end)) }

art.cobweb = svg { size = { 100, 100 }, density = 3,
    svg.path { d = table.concat(threads), fill = "none", stroke = "#e6e0ff", stroke_width = 1.1, opacity = 0.75 } }

-- Cracks in glass, from the chipped point where it was struck: jagged dark lines with a bright edge, which no twinkle
-- of the room looks like. `rays` run out up to `reach` far, each with a branch; a struck pane also has `rings`,
-- broken rings that join the rays into a web.
function art.cracks(rays, reach, rings)
    local r = random(rays * 7 + rings)
    local CX, CY = 78, 52
    local function at(angle, length) return { CX + length * math.cos(angle), CY + length * math.sin(angle) } end
    -- A line that wanders off its way in short straight steps, as glass breaks.
    local function jagged(from, angle, length, steps)
        local points, x, y = { from }, from[1], from[2]
        for _ = 1, steps do
            local turn = angle + r(-0.35, 0.35)
            x, y = x + length / steps * math.cos(turn), y + length / steps * math.sin(turn)
            points[#points + 1] = { x, y }
        end
        return points
    end
    local lines = {}
    local angles = times(rays, function(i) return (i + r(-0.25, 0.25)) / rays * 2 * math.pi end)
    for i, angle in ipairs(angles) do
        local length = reach * r(0.7, 1.15)
        local ray = jagged({ CX, CY }, angle, length, 4)
        lines[#lines + 1] = ray
        local fork = ray[r(2, 3.9) // 1]
        lines[#lines + 1] = jagged(fork, angle + (i % 2 == 0 and 0.6 or -0.6), length * 0.4, 2)
        for ring = 1, rings do
            local radius, next_angle = reach * ring * r(0.22, 0.28), angles[i % rays + 1]
            if (i + ring) % 4 ~= 0 then
                lines[#lines + 1] = { at(angle, radius), at((angle + next_angle) / 2 + (i == rays and math.pi or 0),
                    radius * r(0.85, 1.1)), at(next_angle, radius * r(0.9, 1.1)) }
            end
        end
    end
    local function stroke(tint, width, shift, opacity)
        return table.concat(times(#lines, function(i)
            local points = times(#lines[i], function(j) return { lines[i][j][1] + shift, lines[i][j][2] + shift } end)
            return svg.polyline { points = points, fill = "none", stroke = tint, stroke_width = width,
                stroke_linejoin = "round", stroke_linecap = "round", opacity = opacity }
        end))
    end
    local chip = times(7, function(i) return at(i / 7 * 2 * math.pi, r(2.5, 4.5)) end)
    return svg { size = { 112, 170 }, density = 4, stroke("#ffffff", 2.6, -0.7, 0.9), stroke("#263866", 1.6, 0, 0.95),
        svg.polygon { points = chip, fill = "#263866" },
        svg.polygon { points = chip, fill = "none", stroke = "#ffffff", stroke_width = 0.8 } }
end

return art
