-- The room's clues, each with the answer of its lock, written once.
local _ENV = require "kit.room.words"

local art = {}
the.art = art
art.INK, art.PAPER, art.HONEY = "#3a2a1e", "#fff6df", "#f2b233"
-- The tint of an hourglass bulb at its red cap.
art.ROSE_GLASS = "#f4b4c4"
local INK, PAPER = art.INK, art.PAPER

-- A card of cream paper with a honey border, `w` by `h`, with the given marks on it.
local function card(w, h, ...)
    return svg { size = { w, h }, svg.rect { width = w, height = h, rx = 10, fill = art.HONEY },
        svg.rect { x = 7, y = 7, width = w - 14, height = h - 14, rx = 6, fill = PAPER }, ... }
end
art.card = card

local function symbol(s, x, y, size, color)
    return svg.embed(lock.symbol.picture(s, color), x - size / 2, y - size / 2, size, size)
end

-- The first lock: four candy dials, each a quarter turn at a time. The poster over them shows a bee of each dial's
-- colour flying the way that its pointer must point: right, down, left, down.
art.dial_colors = { "red", "yellow", "green", "blue" }
art.dial_turns = { 1, 2, 3, 2 }
do
    local ways = { "right", "down", "left", "down" }
    local marks = {}
    for i = 1, 4 do
        local x = 60 + (i - 1) * 100
        local tint = tostring(lock.symbol.color(art.dial_colors[i]))
        marks[#marks + 1] = svg.circle { cx = x, cy = 80, r = 40, fill = tint } .. symbol(ways[i], x, 80, 56, "white")
    end
    art.dial_poster = card(420, 160, table.concat(marks))
end

-- The shape lock: four little soot sprites on the lid, each holding up a sweet of one shape.
art.shape_answer = { "star", "heart", "moon", "drop" }
art.shape_wheels = { "circle", "star", "heart", "moon", "drop", "square" }
do
    local marks = {}
    for i, s in ipairs(art.shape_answer) do
        local x = 55 + (i - 1) * 100
        marks[#marks + 1] = svg.circle { cx = x, cy = 110, r = 32, fill = "#1c1b22" }
            .. svg.circle { cx = x - 11, cy = 104, r = 8, fill = "#fff" } .. svg.circle { cx = x + 11, cy = 104, r = 8,
                fill = "#fff" }
            .. svg.circle { cx = x - 10, cy = 106, r = 4, fill = INK } .. svg.circle { cx = x + 10, cy = 106, r = 4,
                fill = INK }
            .. svg.path { d = ("M%d 82L%d 60"):format(x, x), stroke = "#1c1b22", stroke_width = 5 }
            .. symbol(s, x, 44, 44, "orange")
    end
    art.soot_sprites = card(420, 170, table.concat(marks))
end

-- The cookie tin: count the cookies of each shape, in the order of the pictures over the wheels.
art.cookie_shapes = { "star", "heart", "circle", "flower" }
art.cookie_counts = { 3, 1, 4, 2 }
do
    local places = { { 60, 60 }, { 160, 50 }, { 270, 65 }, { 360, 55 }, { 90, 140 }, { 200, 130 }, { 310, 150 },
        { 60, 220 }, { 170, 215 }, { 280, 230 } }
    local order = { 1, 3, 4, 2, 1, 3, 4, 3, 1, 3 }
    local marks = {}
    for i, at in ipairs(places) do
        marks[#marks + 1] = svg.circle { cx = at[1], cy = at[2], r = 36, fill = "#d9a05b", stroke = "#9a6231",
            stroke_width = 4 } .. symbol(art.cookie_shapes[order[i]], at[1], at[2], 44, "brown")
    end
    art.cookie_tray = card(420, 280, table.concat(marks))
end

-- The cotton candy machine: its four buttons are pressed in the order of the candies in the stand, left to right.
art.candy_colors = { "pink", "sky", "yellow", "green" }
art.candy_answer = { 1, 2, 1, 3, 4 }

-- The hourglasses: each has a red cap at the end that is up when it stands upright, and the bulb at that end is
-- tinted rose. Sand always lies in the lower bulb, so an upside-down glass has its sand in the rose bulb, under the
-- red cap. The card shows the stand with the first, second and fourth so.
art.glass_colors = { "#e06a5a", "#5aa0e0", "#6cc070", "#b07ad8" }
art.glass_down = { true, true, false, true }
do
    local marks = {}
    for i = 1, 4 do
        local x, down = 65 + (i - 1) * 95, art.glass_down[i]
        local cap_y = down and 176 or 34
        local rose = down and 160 or 50
        marks[#marks + 1] = svg.path { d = ("M%d 50L%d 50L%d 105L%d 160L%d 160L%d 105Z"):format(x - 30, x + 30, x + 4,
            x + 30, x - 30, x - 4), fill = "#eaf3f7" }
            .. svg.path { d = ("M%d %dL%d %dL%d 105Z"):format(x - 30, rose, x + 30, rose, x), fill = art.ROSE_GLASS }
            .. svg.path { d = ("M%d 50L%d 50L%d 105L%d 160L%d 160L%d 105Z"):format(x - 30, x + 30, x + 4, x + 30,
                x - 30, x - 4), fill = "none", stroke = art.glass_colors[i], stroke_width = 7 }
            .. svg.path { d = ("M%d 152L%d 152L%d 122Z"):format(x - 22, x + 22, x), fill = "#e8c070" }
            .. svg.rect { x = x - 36, y = cap_y - 10, width = 72, height = 20, rx = 5, fill = "#d63a2f" }
            .. svg.rect { x = x - 36, y = (down and 34 or 176) - 8, width = 72, height = 16, rx = 5, fill = "#7a5030" }
    end
    art.hourglass_card = card(400, 220, table.concat(marks))
end

-- The cake heights: four cakes of their lock's colours, with so many layers each.
art.cake_colors = { "#f08aa8", "#8a5a3a", "#f7e2a0", "#9fd4a0" }
art.cake_layers = { 2, 4, 1, 3 }
do
    local marks = {}
    for i = 1, 4 do
        local x = 60 + (i - 1) * 100
        for layer = 1, art.cake_layers[i] do
            local y = 210 - layer * 36
            marks[#marks + 1] = svg.rect { x = x - 36, y = y, width = 72, height = 32, rx = 6,
                fill = art.cake_colors[i], stroke = INK, stroke_width = 3 }
        end
        marks[#marks + 1] = svg.rect { x = x - 44, y = 210, width = 88, height = 8, rx = 4, fill = "#c9c3b8" }
    end
    art.cake_card = card(420, 240, table.concat(marks))
end

-- The wagon's letters: the word that the mouse's cream leaves on the cup.
art.wagon_word = "BUZZ"

-- The teddy bear holds a heart in the paw on the left and a star in the one on the right; the picture over it shows
-- the order of its paws.
art.teddy_keys = { "heart", "star" }
art.teddy_answer = "LRRLRLL"
do
    local marks = {}
    for i = 1, #art.teddy_answer do
        local x = 40 + (i - 1) * 62
        local key = art.teddy_answer:sub(i, i) == "L" and 1 or 2
        marks[#marks + 1] = svg.circle { cx = x, cy = 70, r = 27, fill = "#f7e6c8", stroke = "#a9713c",
            stroke_width = 4 } .. symbol(art.teddy_keys[key], x, 70, 34, key == 1 and "red" or "orange")
            .. svg.text { x = x, y = 130, font_size = 26, text_anchor = "middle", fill = INK, font_weight = "bold",
                tostring(i) }
    end
    art.teddy_picture = card(460, 160, table.concat(marks))
end

-- The honeycomb shelf: the five cells on whose honey pots the bees settle are the ones to light. The sign over it
-- shows the rule: a pot with a bee on it, its cell lit; a pot with none, its cell left as it is.
art.honeycomb_lit = { 3, 7, 12, 15, 16 }
art.LIT = "#f3884a"
do
    local function cell(cx, cy, fill)
        local points = {}
        for k = 0, 5 do
            local a = math.pi / 6 + k * math.pi / 3
            points[#points + 1] = ("%.1f %.1f"):format(cx + 34 * math.cos(a), cy + 34 * math.sin(a))
        end
        return svg.path { d = "M" .. table.concat(points, "L") .. "Z", fill = fill, stroke = "#a9713c",
            stroke_width = 6 }
    end
    local function pot(cx, cy)
        return svg.path { d = ("M%d %dQ%d %d %d %dL%d %dQ%d %d %d %dZ"):format(cx - 14, cy - 8, cx - 20, cy + 18, cx,
            cy + 18, cx, cy + 18, cx + 20, cy + 18, cx + 14, cy - 8), fill = art.HONEY, stroke = INK, stroke_width = 3 }
            .. svg.rect { x = cx - 16, y = cy - 14, width = 32, height = 7, rx = 3, fill = "#e29a24", stroke = INK,
                stroke_width = 2 }
    end
    local function bee(cx, cy)
        return svg.ellipse { cx = cx - 6, cy = cy - 8, rx = 8, ry = 6, fill = "#dff0f6", stroke = INK,
                stroke_width = 2 }
            .. svg.ellipse { cx = cx + 6, cy = cy - 8, rx = 8, ry = 6, fill = "#dff0f6", stroke = INK,
                stroke_width = 2 }
            .. svg.ellipse { cx = cx, cy = cy, rx = 13, ry = 9, fill = art.HONEY, stroke = INK, stroke_width = 3 }
            .. svg.path { d = ("M%d %dV%dM%d %dV%d"):format(cx - 3, cy - 8, cy + 8, cx + 4, cy - 8, cy + 8),
                stroke = INK, stroke_width = 3 }
    end
    local function arrow(y)
        return svg.path { d = ("M150 %dH240M226 %dL244 %dL226 %d"):format(y, y - 14, y, y + 14), fill = "none",
            stroke = INK, stroke_width = 7, stroke_linecap = "round", stroke_linejoin = "round" }
    end
    art.honeycomb_sign = card(400, 200,
        cell(100, 55, "#fbe7b4") .. pot(100, 62) .. bee(100, 36) .. arrow(55) .. cell(300, 55, art.LIT),
        cell(100, 145, "#fbe7b4") .. pot(100, 152) .. arrow(145) .. cell(300, 145, "#fbe7b4"))
end

-- The corridor: through the left door three times, then the right. Each pair of doors has its colour and its number
-- in the corridor, and the picture draws the pairs so, with the door to take standing open and an arrow under it.
art.door_order = "LLLR"
art.door_colors = { "#e46aa8", "#45b0a8", "#f2c933", "#4c86d8" }
do
    local marks = {}
    for i = 1, 4 do
        local x = 58 + (i - 1) * 100
        local left = art.door_order:sub(i, i) == "L"
        local tint = art.door_colors[i]
        marks[#marks + 1] = svg.rect { x = x - 44, y = 30, width = 88, height = 112, rx = 3, fill = PAPER,
            stroke = "#b08a60", stroke_width = 4 }
        for side = 0, 1 do
            local dx = x - 40 + side * 41
            if (side == 0) == left then
                -- The open one: the way through, and its leaf swung back on its left-hand hinge, as in the corridor.
                marks[#marks + 1] = svg.rect { x = dx, y = 34, width = 39, height = 104, fill = "#5a3a28" }
                    .. svg.path { d = ("M%d 34L%d 26L%d 146L%d 138Z"):format(dx, dx + 14, dx + 14, dx), fill = tint,
                        stroke = INK, stroke_width = 3, stroke_linejoin = "round" }
            else
                marks[#marks + 1] = svg.rect { x = dx, y = 34, width = 39, height = 104, rx = 2, fill = tint,
                    stroke = INK, stroke_width = 3 }
                    .. svg.circle { cx = dx + 33, cy = 88, r = 3.5, fill = PAPER, stroke = INK, stroke_width = 1.5 }
                    .. svg.text { x = dx + 19.5, y = 66, font_size = 24, text_anchor = "middle", font_weight = "bold",
                        font_family = "Noto Sans", fill = PAPER, stroke = INK, stroke_width = 1, tostring(i) }
            end
        end
        local bx = x + (left and -20 or 21)
        marks[#marks + 1] = svg.path { d = ("M%d 190V158M%d 170L%d 152L%d 170"):format(bx, bx - 13, bx, bx + 13),
            fill = "none", stroke = INK, stroke_width = 7, stroke_linecap = "round", stroke_linejoin = "round" }
    end
    art.door_picture = card(420, 210, table.concat(marks))
end

return art
