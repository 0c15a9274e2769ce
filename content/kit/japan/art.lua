-- Patterns for floors and walls, as kit.interior takes them, and paintings.
local palette = require "kit.japan.palette"
local times = require("kit.options").times

local art = {}

local function shade(tint, by) return tostring(by < 0 and color(tint):darker(-by) or color(tint):lighter(by)) end

-- One mat, 128 by 64, with its weave and the cloth along its long sides.
local function mat(transform, rush, edge)
    local weave = table.concat(times(15, function(i) return ("M0 %dH128"):format(i * 4) end))
    return svg.g { transform = transform,
        svg.rect { width = 128, height = 64, fill = rush, stroke = shade(rush, -0.35), stroke_width = 0.6 },
        svg.path { d = weave, stroke = shade(rush, -0.1), stroke_width = 0.7 },
        svg.path { d = "M0 1.3H128M0 62.7H128", stroke = edge, stroke_width = 2.6 } }
end

-- Pairs of mats of 0.9 by 1.8 m, laid crosswise in turn.
function art.tatami(rush, edge)
    rush, edge = rush or palette.rush, edge or "#33503f"
    return { tile = 3.6, picture = svg { size = { 256, 256 }, density = 4, table.concat(times(8, function(i)
        local block, second = (i - 1) // 2, (i - 1) % 2 * 64
        local x, y = block % 2 * 128, block // 2 * 128
        local along = block == 0 or block == 3
        return mat(along and ("translate(%d %d)"):format(x, y + second)
            or ("translate(%d %d) rotate(90)"):format(x + 64 + second, y), shade(rush, along and 0.06 or -0.03), edge)
    end)) } }
end

local function flecked(tile, tint, count, mark)
    local r = random(count)
    return { tile = tile, picture = svg { size = { 128, 128 }, svg.rect { width = 128, height = 128, fill = tint },
        table.concat(times(count, function() return mark(r(4, 124), r(4, 124), r) end)) } }
end

function art.plaster(tint)
    tint = tint or palette.plaster
    return flecked(0.9, tint, 90, function(x, y, r)
        return svg.path { d = ("M%.1f %.1fl%.1f %.1f"):format(x, y, r(-3, 3), r(-2, 2)), stroke_width = 0.5,
            stroke = shade(tint, r(-0.1, 0.2)) }
    end)
end

function art.gravel(tint)
    tint = tint or "#ddd5c2"
    return flecked(1.1, tint, 260, function(x, y, r)
        return svg.circle { cx = x, cy = y, r = r(0.7, 1.6), fill = shade(tint, r(-0.16, 0.3)) }
    end)
end

-- The rest are SVG elements, or whole pictures where they say so.
function art.cloud(x, y, width, fill)
    return svg.rect { x = x, y = y, width = width, height = 12, rx = 6, fill = fill }
        .. svg.rect { x = x + width * 0.25, y = y + 9, width = width, height = 12, rx = 6, fill = fill }
end

-- It stands on (x, y), and is 100 units tall at a scale of 1.
function art.pine(x, y, scale)
    local function pad(px, py, size)
        return svg.path { d = "M-24 6Q-28-6-14-7Q-10-18 2-14Q14-19 17-7Q29-5 24 6Q0 11-24 6z", fill = palette.pine,
            stroke = shade(palette.pine, -0.3), stroke_width = 1.2,
            transform = ("translate(%d %d) scale(%g)"):format(px, py, size) }
    end
    return svg.g { transform = ("translate(%g %g) scale(%g)"):format(x, y, scale),
        svg.path { d = "M-9 0Q8-24-8-44Q-14-64 2-84l5 2Q-5-62 3-48Q20-26 9 0z", fill = palette.timber },
        svg.path { d = "M2-38Q18-42 30-50M-4-56Q-16-56-28-62", stroke = palette.timber, stroke_width = 4,
            fill = "none" },
        pad(30, -52, 0.9), pad(-28, -64, 0.8), pad(4, -86, 1) }
end

-- Its foot's middle is (x, y), and it is 200 units wide at a scale of 1.
function art.mountain(x, y, scale)
    return svg.g { transform = ("translate(%g %g) scale(%g)"):format(x, y, scale),
        svg.path { d = "M-100 0Q-40-30-14-80H14Q40-30 100 0z", fill = "#6f86bd" },
        svg.path { d = "M-14-80H14Q22-64 31-53l-12-5l-6 10l-12-11l-11 11l-8-10l-13 5Q-22-64-14-80z", fill = "#fff" } }
end

-- A picture, 400 by 240: the mountain behind autumn hills.
function art.landscape()
    local r, tints = random(4), { "#d9663f", "#e8a23f", "#6f9f55", "#c8493f", "#86ad5c" }
    return svg { size = { 400, 240 }, density = 2.5,
        svg.linearGradient { id = "sky", x2 = 0, y2 = 1, svg.stop { offset = 0, stop_color = "#7db8e8" },
            svg.stop { offset = 0.7, stop_color = "#fdebd0" } },
        svg.rect { width = 400, height = 240, fill = "url(#sky)" },
        svg.circle { cx = 238, cy = 84, r = 13, fill = "#f2674a" }, art.mountain(196, 170, 0.95),
        art.cloud(110, 104, 50, "#fff"), art.cloud(236, 124, 56, "#fff"), art.cloud(30, 60, 44, "#fff"),
        art.cloud(310, 52, 44, "#fff"),
        svg.path { d = "M0 160Q80 138 170 164T400 152V240H0z", fill = "#93b878" },
        table.concat(times(150, function(i)
            local x, y, size = r(0, 400), 166 + i * 0.46, r(3.5, 6)
            return svg.rect { x = x - 0.6, y = y, width = 1.2, height = size * 1.6, fill = palette.timber }
                .. svg.ellipse { cx = x, cy = y, rx = size * 1.25, ry = size, fill = tints[i % #tints + 1] }
        end)) }
end

-- A picture for one of a pair of fusuma, which share a pine under golden clouds. `half` is 1 or 2.
function art.screen_painting(half)
    return svg { size = { 180, 370 }, density = 2.5, svg.g { transform = ("translate(%d)"):format((1 - half) * 180),
        svg.rect { width = 360, height = 370, fill = "#f5ead0" },
        svg.circle { cx = 270, cy = 92, r = 40, fill = "#d9503a" },
        art.cloud(-20, 30, 130, "#ebc766"), art.cloud(215, 112, 110, "#ebc766"), art.cloud(190, 250, 150, "#ebc766"),
        svg.rect { y = 322, width = 360, height = 48, fill = palette.indigo },
        table.concat(times(13, function(i)
            return svg.path { d = ("M%d 362a15 15 0 0 1 30 0m-7 0a8 8 0 0 0-16 0"):format(i * 30 - 45), fill = "none",
                stroke = "#dfe6f7", stroke_width = 2 }
        end)),
        art.pine(108, 322, 2.3) } }
end

-- Brushed characters, centred on (x, y).
function art.calligraphy(text, x, y, size, fill)
    return svg.text { x = x, y = y + size * 0.37, font_size = size, font_family = "Noto Serif CJK JP",
        font_weight = "bold", text_anchor = "middle", fill = fill or palette.ink, text }
end

return art
