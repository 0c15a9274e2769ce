-- The room's clues, each with the answer of its lock, written once.
local _ENV = require "kit.room.words"

local art = {}
the.art = art
local INK, PAPER = "#33302f", "#fbf6e6"

-- The oven's dials: each turns an eighth at a press, clockwise, and its marks are stacks of hot cakes. Turned to the
-- stacks on the table, two, four, one and three, they stand at positions 7, 4, 2 and 5.
art.oven_stacks = { 0, 5, 1, 6, 4, 3, 7, 2 }
art.oven_answer = { 7, 4, 2, 5 }
-- A stack on its plate, centred on its place, so that each cake of it can be counted at the dial's size.
local function stack_mark(count, x, y)
    local bottom = y + count * 2 + 1
    local marks = { svg.rect { x = x - 10, y = bottom, width = 20, height = 2, rx = 1, fill = INK } }
    for i = 1, count do
        marks[#marks + 1] = svg.rect { x = x - 8, y = bottom - i * 4, width = 16, height = 3.2, rx = 1.6,
            fill = "#e0973f", stroke = "#8a4f1f", stroke_width = 0.6 }
    end
    return table.concat(marks)
end
do
    local marks = {}
    for k = 0, 7 do
        local a = math.rad(45 * k)
        marks[#marks + 1] = stack_mark(art.oven_stacks[k + 1], 50 + 35 * math.sin(a), 50 - 35 * math.cos(a))
    end
    art.oven_marks = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 49, fill = PAPER },
        table.concat(marks) }
end

-- The star cookie: sixteen places, eight tips and eight between, in three icings.
art.star_colors = { "#fbf1dc", "#f07a9a", "#6b3a1f" }
art.star_answer = { 2, 2, 0, 1, 1, 1, 1, 2, 0, 0, 1, 2, 2, 1, 1, 0 }
function art.star_place(i)
    local outer = i <= 8
    local a = math.rad(((outer and i - 1 or i - 9) * 45) + (outer and 0 or 22.5))
    local r = outer and 0.36 or 0.18
    return r * math.sin(a), r * math.cos(a)
end
do
    local dots = {}
    for i = 1, 16 do
        local x, y = art.star_place(i)
        dots[#dots + 1] = svg.circle { cx = 100 + x * 200, cy = 100 - y * 200, r = i <= 8 and 15 or 12,
            fill = art.star_colors[art.star_answer[i] + 1], stroke = INK, stroke_width = 2 }
    end
    art.star_cookie = svg { size = { 200, 200 },
        svg.path { d = svg.outline(outline.moved(outline.star(8, 98, 60), 100, 100)), fill = "#d99a55" },
        table.concat(dots) }
end

-- Four dice cookies, and the memo that tells which shape each number of dots stands for.
art.dice = { 3, 1, 5, 2 }
art.pip_shapes = { "star", "heart", "moon", "leaf", "drop", "circle" }
local function pips(count, x, y)
    local places = { { 0, 0 }, { -1, -1, 1, 1 }, { -1, -1, 0, 0, 1, 1 }, { -1, -1, 1, -1, -1, 1, 1, 1 },
        { -1, -1, 1, -1, 0, 0, -1, 1, 1, 1 }, { -1, -1, 1, -1, -1, 0, 1, 0, -1, 1, 1, 1 } }
    local list, p = {}, places[count]
    for j = 1, #p, 2 do list[#list + 1] = svg.circle { cx = x + p[j] * 11, cy = y + p[j + 1] * 11, r = 5,
        fill = INK } end
    return table.concat(list)
end
do
    local cookies = {}
    for i, count in ipairs(art.dice) do
        local x, y = 55 + ((i - 1) % 2) * 90, 55 + (i > 2 and 90 or 0)
        cookies[#cookies + 1] = svg.rect { x = x - 35, y = y - 35, width = 70, height = 70, rx = 12, fill = "#f3e2bd",
            stroke = "#c9823f", stroke_width = 4 } .. pips(count, x, y)
    end
    art.dice_cookies = svg { size = { 200, 200 }, table.concat(cookies) }
    local rows = {}
    for n = 1, 6 do
        local y = 20 + (n - 1) * 30
        rows[#rows + 1] = svg.rect { x = 14, y = y - 12, width = 24, height = 24, rx = 4, fill = "#f3e2bd" }
            .. svg.text { x = 26, y = y + 6, font_size = 18, text_anchor = "middle", fill = INK, tostring(n) }
            .. svg.embed(lock.symbol.picture(art.pip_shapes[n]), 60, y - 12, 24, 24)
    end
    art.memo = svg { size = { 110, 200 }, svg.rect { width = 110, height = 200, fill = PAPER }, table.concat(rows) }
end
function art.dice_answer()
    local shapes = {}
    for i, count in ipairs(art.dice) do shapes[i] = art.pip_shapes[count] end
    return shapes
end
the.memo_picture = art.memo

-- The fan's back: the fox, and its turns in runs.
art.fox_turns = "LLLRLLLRRRLLLR"
do
    local arrows, x = {}, 12
    for i = 1, #art.fox_turns do
        local left = art.fox_turns:sub(i, i) == "L"
        if i > 1 and art.fox_turns:sub(i, i) ~= art.fox_turns:sub(i - 1, i - 1) then x = x + 6 end
        local y = 70
        arrows[#arrows + 1] = svg.path { d = left and ("M%d %dl10 -8v16z"):format(x, y) or ("M%d %dl-10 -8v16z"):format(
            x + 10, y), fill = left and "#dd6a55" or "#5588c4" }
        x = x + 11
    end
    the.fan_back = svg { size = { 200, 100 }, svg.rect { width = 200, height = 100, fill = PAPER },
        svg.path { d = "M100 12l-16 10 4 16h24l4-16zM84 22l-6-12 10 6M116 22l6-12-10 6", fill = "#f08a34" },
        table.concat(arrows) }
end

-- The frogs jump, each to its own height: the third, first, second and fourth of the heights lock.
art.frog_heights = { 3, 1, 2, 4 }

-- The sandcastle's flags, lowest first: the order of the book box's buttons.
art.box_keys = { "star", "heart", "moon", "flower" }
art.box_answer = { 3, 1, 4, 2 }
do
    local flags = {}
    for rank, key in ipairs(art.box_answer) do
        local x, y = 30 + (key - 1) * 46, 170 - rank * 32
        flags[#flags + 1] = svg.rect { x = x - 2, y = y, width = 4, height = 180 - y, fill = INK }
            .. svg.embed(lock.symbol.picture(art.box_keys[key]), x + 2, y - 4, 26, 26)
    end
    art.castle = svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = "#a9d8ee" },
        svg.path { d = "M0 170H200V200H0z", fill = "#ecd9a8" }, table.concat(flags) }
end

-- The bookmark's back: the wooden box's five dials.
art.box_code = { 6, 2, 3, 9, 5 }
do
    local groups = {}
    for i, n in ipairs(art.box_code) do
        local y = 14 + (i - 1) * 36
        for j = 1, n do
            groups[#groups + 1] = svg.circle { cx = 10 + ((j - 1) % 5) * 8, cy = y + math.floor((j - 1) / 5) * 9, r = 3,
                fill = INK }
        end
    end
    art.bookmark_back = svg { size = { 52, 190 }, svg.rect { width = 52, height = 190, fill = "#f7c948" },
        table.concat(groups) }
end

-- The balloon's stripes, top to bottom.
art.balloon_keys = { "red", "yellow", "blue", "green" }
art.balloon_answer = { "blue", "red", "green", "yellow" }

-- The clock's four signs, read round from where its hour hand stands at noon.
art.clock_signs = { "heart", "star", "moon", "leaf" }

-- The chairs seen from above: the quarter turns that each wants.
art.chair_turns = { 1, 3, 2, 3 }

-- The cake's cream circle: where each of the present box's knobs points, as seen from the front. One press turns a
-- knob a quarter to the right, three to the left.
art.box_knobs = { "R", "L", "L", "R" }

-- The books on the shelf, by their dots: the first word of the door.
art.ladder_word = "LIBERO"
art.sky_word = "CAELUM"

return art
