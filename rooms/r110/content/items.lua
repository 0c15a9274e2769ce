local _ENV = require "kit.room.words"

local CREAM, BROWN, GOLD = "#fff2d6", "#b8743a", "#e2b340"

local function cake_layers(top)
    return group {
        shape.cylinder { radius = 0.1, height = 0.07, on = { 0, 0, 0 }, color = "#f4d9a8", bevel = 0.01 },
        shape.cylinder { radius = 0.101, height = 0.02, on = { 0, 0.03, 0 }, color = "#d2475a" },
        shape.cylinder { radius = 0.102, height = 0.025, on = { 0, 0.07, 0 }, color = CREAM, bevel = 0.012 },
        top,
    }
end
the.cake_model = cake_layers(times(6, function(i)
    local a = math.rad(i * 60)
    return shape.sphere { radius = 0.016, at = { 0.07 * math.cos(a), 0.1, 0.07 * math.sin(a) }, color = "#e8404a",
        gloss = 0.6 }
end))

local function memo(folded)
    return props.memo { size = { 0.12, 0.15 }, picture = not folded and the.memo_picture or false }
end

-- The memo, folded once and standing like a little tent, with lines of writing and a red seal on its front.
local memo_front = svg { size = { 160, 100 }, svg.rect { width = 160, height = 100, fill = "#fff7e0" },
    table.concat((function()
        local lines = {}
        for i = 1, 4 do
            lines[i] = svg.rect { x = 18, y = 14 + i * 14, width = i == 4 and 70 or 110, height = 5, rx = 2,
                fill = "#9a8a7a" }
        end
        return lines
    end)()), svg.circle { cx = 138, cy = 80, r = 11, fill = "#d2475a" } }
room:item(item.memo, { model = group {
    shape.box { size = { 0.16, 0.1, 0.003 }, at = { 0, 0.047, -0.021 }, rot = { -25, 0, 0 }, color = "#fff7e0" },
    shape.box { size = { 0.16, 0.1, 0.003 }, at = { 0, 0.047, 0.021 }, rot = { 25, 0, 0 }, color = "#f3e9cf" },
    shape.decal { picture = memo_front, size = { 0.155, 0.095 }, at = { 0, 0.047, -0.0235 }, rot = { -25, 0, 0 } } },
    pitch = 15 })
room:item(item.memo_open, { model = group { memo(false) }, pitch = 10 })
room:item(item.mitten, { model = group { color = "#e0564a",
    shape.ellipsoid { size = { 0.11, 0.16, 0.05 }, puff = 0.3 },
    shape.ellipsoid { size = { 0.045, 0.07, 0.04 }, at = { 0.06, 0.0, 0 }, rot = { 0, 0, -35 } },
    shape.box { size = { 0.12, 0.04, 0.055 }, at = { 0, -0.09, 0 }, color = "#fff", bevel = 0.015 },
} })
local function book(spine)
    return group {
        shape.box { size = { 0.16, 0.22, 0.035 }, color = "#3d6fa8", bevel = 0.004 },
        shape.box { size = { 0.15, 0.21, 0.03 }, at = { 0.006, 0, 0 }, color = "#fbf6e6" },
        shape.box { size = { 0.1, 0.02, 0.036 }, at = { 0, 0.06, 0 }, color = GOLD },
        spine,
    }
end
the.bookmark_model = group {
    shape.box { size = { 0.06, 0.15, 0.003 }, color = "#f7c948" },
    shape.decal { picture = the.art.bookmark_back, size = { 0.058, 0.142 }, rot = { 0, 180, 0 }, at = { 0, 0, 0.002 } },
    shape.cylinder { radius = 0.004, from = { 0, 0.075, 0 }, to = { 0, 0.11, -0.01 }, color = "#d2475a" },
}
room:item(item.book, { model = book(group { at = { 0.02, 0.14, 0 }, the.bookmark_model:clone {} }), yaw = 25 })
room:item(item.book_without_bookmark, { model = book(), yaw = 25 })
room:item(item.bookmark, { model = node { name = "r110_item_shiori_holder",
    node { name = "r110_item_shiori", the.bookmark_model:clone {} } } })
room:item(item.veranda_key, { model = props.key { color = "#7fb7d8" }, roll = 40 })
the.piece_colors = { "#f3b93c", "#5aa36a", "#dd6a55", "#5588c4" }
-- Each piece carries as many white dots as the number of its place in the frame.
local function piece_dots(i, ink)
    local dots = {}
    for d = 1, i do
        dots[d] = svg.circle { cx = 50 + (d - (i + 1) / 2) * 22, cy = 50, r = 9, fill = ink or "#ffffff" }
    end
    return svg { size = { 100, 100 }, table.concat(dots) }
end
local function piece(i)
    return group { color = the.piece_colors[i],
        shape.extrude { outline = outline.rect(0.1, 0.1, 0.01), depth = 0.012 },
        shape.cylinder { radius = 0.022, height = 0.012, rot = { 90, 0, 0 }, at = { 0.05, 0, 0 } },
        shape.decal { picture = piece_dots(i), size = 0.09, at = { 0, 0, -0.0075 } } }
end
the.piece_dots = piece_dots
the.piece_model = piece
room:item(item.piece1, { model = piece(1) })
room:item(item.piece2, { model = piece(2) })
room:item(item.piece3, { model = piece(3) })
room:item(item.piece4, { model = piece(4) })
room:item(item.cake, { model = the.cake_model, pitch = 30 })
room:item(item.popper, { model = group { rot = { 0, 0, -30 },
    shape.cone { radius = 0.04, height = 0.14, color = "#f3b93c" },
    times(3, function(i) return shape.torus { radius = 0.03 - i * 0.007, thickness = 0.008, at = { 0, 0.03 * i, 0 },
        color = i % 2 == 0 and "#5588c4" or "#dd6a55" } end),
    shape.tube { path = { { 0, 0.14, 0 }, { 0.02, 0.17, 0 }, { 0.05, 0.16, 0 } }, radius = 0.003, color = "#fff" },
} })
room:item(item.rope_ladder, { model = group { color = "#c9a66b",
    both(function(s) return shape.cylinder { radius = 0.008, from = { s * 0.05, -0.12, 0 }, to = { s * 0.05, 0.12, 0 } }
    end),
    times(5, function(i) return shape.box { size = { 0.11, 0.012, 0.014 }, at = { 0, -0.12 + i * 0.048, 0 },
        color = "#8e5a30" } end),
} })
room:item(item.binoculars, { model = group { color = "#2f3b45", gloss = 0.5,
    both(function(s) return {
        shape.cylinder { radius = 0.03, from = { s * 0.035, 0, -0.05 }, to = { s * 0.035, 0, 0.05 } },
        shape.cylinder { radius = 0.026, from = { s * 0.035, 0, -0.052 }, to = { s * 0.035, 0, -0.054 },
            color = "#8fd0f0", glow = 0.4 },
        -- The eyepieces, narrower, with their own glass, so that a glass shows from either end.
        shape.cylinder { radius = 0.019, from = { s * 0.035, 0, 0.05 }, to = { s * 0.035, 0, 0.068 },
            color = "#1f272e" },
        shape.cylinder { radius = 0.014, from = { s * 0.035, 0, 0.068 }, to = { s * 0.035, 0, 0.0695 },
            color = "#8fd0f0", glow = 0.4 },
    } end),
    shape.box { size = { 0.04, 0.02, 0.05 }, color = "#5a6a75" },
}, pitch = 20 })
local function fan(back)
    return group {
        shape.extrude { outline = outline.circle(0.09), depth = 0.006, color = "#fbf1dc" },
        shape.decal { picture = back, size = 0.17, at = { 0, 0, -0.004 } },
        shape.cylinder { radius = 0.012, from = { 0, -0.085, 0 }, to = { 0, -0.21, 0 }, color = BROWN, bevel = 0.004 },
    }
end
-- Its ribs fan out from the handle, as a hand fan's do.
the.fan_front = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 48, fill = "#fbf1dc" },
    table.concat(times(9, function(i)
        local a = math.rad(i * 18)
        return svg.path { d = string.format("M50 96L%.1f %.1f", 50 + 46 * math.cos(a), 50 - 46 * math.sin(a)),
            stroke = "#d8c7a4", stroke_width = 2, fill = "none" }
    end)),
    svg.circle { cx = 50, cy = 50, r = 47, fill = "none", stroke = "#b8743a", stroke_width = 3 },
    svg.path { d = "M20 70Q50 20 80 70", stroke = "#4d86b3", stroke_width = 8, fill = "none" },
    svg.circle { cx = 72, cy = 30, r = 10, fill = "#f3b93c" } }
room:item(item.fan, { model = node { name = "r110_item_uchiwa_holder",
    node { name = "r110_item_uchiwa", fan(the.fan_front), group { rot = { 0, 180, 0 }, fan(the.fan_back) } } } })
room:item(item.fan_turned_over, { model = group { rot = { 0, 180, 0 }, fan(the.fan_front),
    group { rot = { 0, 180, 0 }, fan(the.fan_back) } } })
room:item(item.last_key, { model = props.key { color = GOLD }, roll = 40 })
