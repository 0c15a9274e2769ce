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
art.cobweb = svg { size = { 100, 100 }, density = 3,
    svg.path { d = table.concat(threads), fill = "none", stroke = "#e6e0ff", stroke_width = 1.1, opacity = 0.75 } }

-- Splinters that run out from one point, `reach` far, and two broken rings that join them.
function art.cracks(count, reach)
    local r = random(count)
    local function point(angle, length) return { 78 + length * math.cos(angle), 52 + length * math.sin(angle) } end
    local angles = times(count, function(i) return (i + r(0, 0.6)) / count * 2 * math.pi end)
    local cracks = table.concat(times(count, function(i)
        local angle, next_angle = angles[i], angles[i % count + 1]
        return svg.polygon { fill = "#ffffff",
            points = { point(angle - 1.5, 0.9), point(angle, reach * r(0.6, 1.2)), point(angle + 1.5, 0.9) } }
            .. table.concat(times(2, function(ring)
                local length = reach * ring * r(0.16, 0.21)
                return svg.polyline { points = { point(angle, length), point(next_angle, length * r(0.85, 1.15)) },
                    stroke = "#ffffff", stroke_width = 0.6, opacity = (i + ring) % 4 == 0 and 0 or 0.9 }
            end))
    end))
    return svg { size = { 112, 170 }, density = 4, svg.polygon { fill = "#ffffff", opacity = 0.45,
        points = times(count, function(i) return point(angles[i], r(3, 8)) end) }, cracks }
end

return art
