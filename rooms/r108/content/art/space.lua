-- The sky outside the station: stars on black, and the planets that the clues and the endings show.
local _ENV = require "kit.room.words"
local art = {}

function art.stars(seed, size, count)
    local r, dots = random(seed), {}
    for i = 1, count do
        dots[i] = svg.circle { cx = r(0, size), cy = r(0, size), r = r(0.6, 2.2),
            fill = ({ "#ffffff", "#fff4c8", "#cfe0ff" })[i % 3 + 1], opacity = r(0.55, 1) }
    end
    return svg { size = { size, size }, svg.rect { width = size, height = size, fill = "#0c1230" }, dots }
end

-- A ringed planet and a small moon over the stars, for the backdrop of the endings.
function art.planet_sky()
    return svg { size = { 512, 512 },
        svg.embed(art.stars(3, 512, 160), 0, 0, 512, 512),
        svg.radialGradient { id = "p", cx = 0.4, cy = 0.35, r = 0.7,
            svg.stop { offset = 0, stop_color = "#f6c26b" }, svg.stop { offset = 1, stop_color = "#b45a3a" } },
        svg.circle { cx = 330, cy = 300, r = 120, fill = "url(#p)" },
        svg.ellipse { cx = 330, cy = 300, rx = 200, ry = 38, fill = "none", stroke = "#f3e3b4", stroke_width = 12,
            opacity = 0.85, transform = "rotate(-14 330 300)" },
        svg.circle { cx = 110, cy = 120, r = 34, fill = "#cfd8e6" },
        svg.circle { cx = 100, cy = 112, r = 8, fill = "#aab4c6" },
    }
end

return art
