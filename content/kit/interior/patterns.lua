-- Pictures that tile, for walls and floors. Each gives { picture, tile }: `tile` is its size in metres.
local options = require "kit.options"

local patterns = {}

local function tiled(tile, ground, parts)
    return { tile = tile, picture = svg { size = { 128, 128 }, density = 4,
        svg.rect { width = 128, height = 128, fill = ground }, table.concat(parts) } }
end

function patterns.plain(ground) return tiled(4, ground, {}) end

function patterns.stripes(ground, stripe)
    return tiled(0.3, ground, { svg.rect { x = 16, width = 44, height = 128, fill = stripe },
        svg.rect { x = 100, width = 4, height = 128, fill = stripe } })
end

-- A sprig in offset rows.
function patterns.sprigs(ground, sprig)
    return tiled(0.4, ground, options.times(2, function(i)
        return svg.path { fill = sprig, transform = ("translate(%d %d)"):format(i * 64 - 32, i * 64 - 32),
            d = "M0 12Q-6 0 0-14Q6 0 0 12M-2 12Q-14 8-15-4Q-4 0-2 12M2 12Q14 8 15-4Q4 0 2 12" }
    end))
end

function patterns.checks(first, second, size)
    return tiled((size or 0.4) * 2, first, { svg.rect { width = 64, height = 64, fill = second },
        svg.rect { x = 64, y = 64, width = 64, height = 64, fill = second } })
end

-- Rows of blocks, each a shade of its own, with the joints of one row offset from the next.
local function courses(tile, tint, joint, rows, per_row, gap, vary)
    local r, parts, height, width = random(rows), {}, 128 / rows, 128 / per_row
    for row = 0, rows - 1 do
        local shift = per_row == 1 and (row * 3 % rows) / rows * 128 or row % 2 * width / 2
        for block = 0, per_row - 1 do
            local shade = color(tint):darker(r(0, vary)):lighter(r(0, vary))
            for _, wrap in ipairs { 0, -128 } do
                parts[#parts + 1] = svg.rect { x = block * width + shift + wrap + gap / 2, y = row * height + gap / 2,
                    width = width - gap, height = height - gap, rx = gap, fill = tostring(shade) }
            end
        end
    end
    return tiled(tile, joint, parts)
end

function patterns.planks(tint) return courses(1.8, tint, tostring(color(tint):darker(0.3)), 8, 1, 0.5, 0.12) end
function patterns.bricks(tint, mortar) return courses(1.1, tint, mortar or "#e9dcc8", 12, 4, 1.2, 0.16) end
function patterns.tiles(tint, grout) return courses(0.8, tint, grout or "#f3ede2", 8, 4, 1, 0.05) end

return patterns
