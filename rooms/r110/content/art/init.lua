-- The room's clues, each with the answer of its lock, written once.
local _ENV = require "kit.room.words"

local art = {}
the.art = art
local INK, PAPER = "#33302f", "#fbf6e6"

-- The oven's dials: each turns an eighth at a press, clockwise, and its marks are stacks of hot cakes, no more than
-- the table's and each count once, with bare plates between. Turned to the stacks on the table, two, four, one and
-- three, they stand at positions 7, 4, 2 and 5.
art.oven_stacks = { 0, 0, 1, 0, 4, 3, 0, 2 }
art.oven_answer = { 7, 4, 2, 5 }
-- A stack on its white plate, as on the table, centred on its place, each cake of it thick and parted from the next
-- by a dark line, so that it can be counted at the dial's size.
local function stack_mark(count, x, y)
    local bottom = y + count * 3.5 + 2
    local marks = { svg.rect { x = x - 12, y = bottom, width = 24, height = 3, rx = 1.5, fill = "#ffffff",
        stroke = INK, stroke_width = 0.8 } }
    for i = 1, count do
        marks[#marks + 1] = svg.rect { x = x - 9, y = bottom - i * 7, width = 18, height = 6, rx = 2.5,
            fill = "#e0973f", stroke = "#6b3a14", stroke_width = 1.2 }
    end
    -- Its pat of butter on top, as the mouse puts one on each of hers.
    if count > 0 then
        marks[#marks + 1] = svg.rect { x = x - 4, y = bottom - count * 7 - 3, width = 8, height = 4, rx = 1,
            fill = "#f7e27a", stroke = "#b8962a", stroke_width = 0.8 }
    end
    return table.concat(marks)
end
do
    local marks = {}
    for k = 0, 7 do
        local a = math.rad(45 * k)
        marks[#marks + 1] = stack_mark(art.oven_stacks[k + 1], 50 + 34 * math.sin(a), 50 - 34 * math.cos(a))
    end
    art.oven_marks = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 49, fill = PAPER },
        table.concat(marks) }
    -- What the blue mouse thinks of once her stacks are out: the rule, not an answer. The stack on the mat of one dot
    -- is the one that dial of one dot is turned to, as its knob points back at it; the other three go likewise.
    local dial = svg { size = { 100, 100 }, svg.circle { cx = 50, cy = 50, r = 49, fill = "#e4564a" },
        svg.circle { cx = 50, cy = 50, r = 45, fill = PAPER }, table.concat(marks),
        svg.circle { cx = 50, cy = 50, r = 13, fill = "#f3ead8", stroke = INK, stroke_width = 2 },
        svg.path { d = "M50 50 L30 30", stroke = INK, stroke_width = 5, stroke_linecap = "round" } }
    local plate = svg { size = { 40, 40 }, stack_mark(2, 20, 18) }
    local function mat(x, y, r)
        return svg.circle { cx = x, cy = y, r = r, fill = "#fbf1dc", stroke = INK, stroke_width = 1.5 } ..
            svg.circle { cx = x, cy = y, r = r * 0.3, fill = INK }
    end
    art.oven_wish = svg { size = { 100, 100 },
        svg.embed(plate, -2, -4, 48, 48), mat(22, 50, 7),
        svg.path { d = "M36 60 L46 70", stroke = INK, stroke_width = 4, stroke_linecap = "round" },
        svg.embed(dial, 40, 40, 60, 60), mat(34, 88, 6) }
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
        -- The outline flips y for the picture, so its centre goes to (100, -100).
        svg.path { d = svg.outline(outline.moved(outline.star(8, 98, 60), 100, -100)), fill = "#d99a55" },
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
    -- In one row, as they lay in the oven and as the cabinet's wheels stand, so that they read from left to right.
    local cookies = {}
    for i, count in ipairs(art.dice) do
        local x, y = 28 + (i - 1) * 48, 100
        cookies[#cookies + 1] = svg.rect { x = x - 22, y = y - 22, width = 44, height = 44, rx = 8, fill = "#f3e2bd",
            stroke = "#c9823f", stroke_width = 3 } .. pips(count, x, y)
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

-- The fan's back: the fox's turns, one box for each dot of its lock. Each box holds as many presses of one button,
-- drawn as that button is (red to the left, blue to the right), and the number that they bring before the pointer.
art.fox_turns = { { "L", 3, "2" }, { "R", 1, "3" }, { "L", 3, "4" }, { "R", 3, "3" }, { "L", 3, "4" }, { "R", 1, "1" } }
art.fox_left, art.fox_right = "#dd6a55", "#5588c4"
function art.fox_arrow(left, x, y, size)
    local h = size / 2
    return svg.path { d = left and ("M%g %gl%g %gv%gz"):format(x, y, size, -h, size)
        or ("M%g %gl%g %gv%gz"):format(x + size, y, -size, -h, size), fill = left and art.fox_left or art.fox_right }
end
do
    local boxes = {}
    for i, run in ipairs(art.fox_turns) do
        local left = run[1] == "L"
        local bx, by = 16 + ((i - 1) % 3) * 57, 50 + math.floor((i - 1) / 3) * 54
        boxes[#boxes + 1] = svg.rect { x = bx, y = by, width = 54, height = 50, rx = 7, fill = "#ffffff",
            stroke = INK, stroke_width = 2 }
        -- The presses in a row along the top, each whole and apart, clear of everything else in the box.
        for j = 1, run[2] do
            boxes[#boxes + 1] = art.fox_arrow(left, bx + 27 + (j - (run[2] + 1) / 2) * 16 - 7, by + 12, 14)
        end
        boxes[#boxes + 1] = svg.circle { cx = bx + 31, cy = by + 35, r = 12, fill = "#f3b93c" }
            .. svg.text { x = bx + 31, y = by + 42, font_size = 19, text_anchor = "middle", fill = INK,
                font_weight = "bold", run[3] }
        -- The order of the boxes, as the lock's dots fill: a small number in the lower corner, below the presses.
        boxes[#boxes + 1] = svg.text { x = bx + 5, y = by + 46, font_size = 10, fill = "#8a8079", tostring(i) }
    end
    the.fan_back = svg { size = { 200, 200 }, svg.circle { cx = 100, cy = 100, r = 99, fill = PAPER },
        -- The fox's head, as it stands on the shelf.
        svg.path { d = "M100 44l-14-7-4-19 11 9h14l11-9-4 19z", fill = "#f08a34" },
        svg.path { d = "M94 34h12l-6 8z", fill = "#ffffff" },
        table.concat(boxes) }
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
        -- Dots in the sand at each pole's foot, as on the books and the fireworks: which flag comes first.
        for d = 1, rank do
            flags[#flags + 1] = svg.circle { cx = x + (d - (rank + 1) / 2) * 9, cy = 190, r = 3.5, fill = INK }
        end
    end
    art.castle = svg { size = { 200, 200 }, svg.rect { width = 200, height = 200, fill = "#a9d8ee" },
        svg.path { d = "M0 170H200V200H0z", fill = "#ecd9a8" }, table.concat(flags) }
end

-- The bookmark's back: the wooden box's five dials, top to bottom, each a band of dots in rows of five.
art.box_code = { 6, 2, 3, 9, 5 }
do
    local groups = {}
    for i, n in ipairs(art.box_code) do
        local top = 6 + (i - 1) * 38
        if i > 1 then
            groups[#groups + 1] = svg.rect { x = 6, y = top - 3, width = 68, height = 2, fill = "#b8862a" }
        end
        local rows = math.ceil(n / 5)
        for j = 1, n do
            local row, col = math.floor((j - 1) / 5), (j - 1) % 5
            groups[#groups + 1] = svg.circle { cx = 12 + col * 14, cy = top + 17 + (row - (rows - 1) / 2) * 14,
                r = 5, fill = INK }
        end
    end
    art.bookmark_back = svg { size = { 80, 196 }, svg.rect { width = 80, height = 196, fill = "#f7c948" },
        table.concat(groups) }
end

-- The balloon's buttons, and the order of its stripes by the dots on them; the stripes hang in another order, top to
-- bottom, so that it is the dots, which only the binoculars bring near enough to count, that give the code.
art.balloon_keys = { "red", "yellow", "blue", "green" }
art.balloon_answer = { "blue", "red", "green", "yellow" }
art.balloon_stripes = { "green", "blue", "yellow", "red" }
function art.balloon_dots(color)
    for n, key in ipairs(art.balloon_answer) do
        if key == color then return n end
    end
end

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
