-- Each step's help: the hint pages, and for each lock the answer pages that show how its clue gives the code.
-- Where a page needs the room posed beyond a camera move, the page class named in the list does it, page by page.
local _ENV = require "kit.room.words"

local art = the.art
local riddles = {}

-- A spot on a picture hung in the room, in pixels of the picture `size` wide and high laid on `width` metres.
local function on_picture(thing, picture_size, width, px, py, spot)
    local scale = width / picture_size[1]
    return region { on = thing, at = { (px - picture_size[1] / 2) * scale, (picture_size[2] / 2 - py) * scale, -0.01 },
        size = { (spot or 24) * scale, (spot or 24) * scale, 0.01 } }
end

-- The kadomatsu card: each bamboo stalk, whose knots give its slider's height.
local function stalk(i)
    local knots = art.heights[i]
    return region { on = the.kadomatsu, at = { (36 + (i - 1) * 56 - 120) / 240 * 0.4,
        (100 - (170 - knots * 17)) / 200 * 0.333, -0.01 }, size = { 0.07, knots * 34 / 200 * 0.333, 0.01 } }
end

-- Answer 2: for each slider from the left, the stalk's knots counted, the slider at the bottom, and then raised.
local height_pages = {}
for i, height in ipairs(art.heights) do
    height_pages[#height_pages + 1] = page(220, { text = say.count_them, mark.ring(stalk(i)),
        mark.pin(stalk(i), height, { side = "left" }) })
    height_pages[#height_pages + 1] = tap_on(220, the.sliders[i], { text = say.tap_here })
    -- The marks are placed where things stand before the page poses them, so this one stays with the stalk.
    height_pages[#height_pages + 1] = page(220, { text = say.arrange_like_this, mark.ring(stalk(i)),
        mark.pin(stalk(i), height, { side = "left" }) })
end
riddles.heights = {
    hint = { look(220, the.kadomatsu, { text = say.this_is_a_clue }),
        tap_on(220, the.sliders[1], { text = say.note_heights }) },
    answer = { class = "R114Answer2", table.unpack(height_pages) },
}

-- Answer 6: the spiral traced dot by dot from its red start, and then the buttons pressed in that order. The page
-- class lights each button as its page comes.
local dots = {}
for i, dot in ipairs(art.DOT) do dots[i] = on_picture(the.spiral, { 256, 256 }, 0.28, dot[1], dot[2], 30) end
local order_pages = {}
for step = 1, #art.order do
    local traced = {}
    for k = 1, step do traced[k] = dots[art.order[k]] end
    order_pages[#order_pages + 1] = page(210, { text = step == 1 and say.follow_the_line or say.note_order,
        mark.numbered(traced, { size = 34 }) })
end
order_pages[#order_pages + 1] = page(210, { text = say.press_in_order, mark.ring(the.order_buttons[5]) })
for step = 1, #art.order do
    local pressed = {}
    for k = 1, step do pressed[k] = the.order_buttons[art.order[k]] end
    order_pages[#order_pages + 1] = page(210, { text = step == #art.order and say.the_answer or say.press_in_order,
        mark.numbered(pressed, { size = 34 }) })
end
riddles.order = {
    hint = { look(210, the.spiral, { text = say.follow_the_line }),
        tap_on(210, the.order_buttons[art.order[1]], { text = say.press_in_order }) },
    answer = { class = "R114Answer6", solution = false, table.unpack(order_pages) },
}

-- The puffs on the baked rice cakes, posed one peak at a time while the loop stands still.
local PUFF_OF_PEAK = { 1, 2, 3, 1, 2 }
local function puff_page(peak, text)
    return page(612, { text = text, send = send(the.mochi, ("FukuramuMochi%dForHint"):format(peak)),
        mark.pin(the.puffs[PUFF_OF_PEAK[peak]], peak) })
end
local peak_pages = {}
for peak = 1, #art.puffs do peak_pages[peak] = puff_page(peak, peak == 1 and say.note_sizes or say.note_order) end
-- The answer ends on the keys themselves: large, medium, small, medium, small.
peak_pages[#peak_pages + 1] = card { text = say.enter_this,
    mark.row(times(#art.puffs, function(k) return the.puff_keys[art.puffs[k]] end), { numbered = true, size = 92 }) }
riddles.puffs = {
    hint = { on_start = send(the.mochi, "StartHint"), on_close = send(the.mochi, "EndHint"),
        puff_page(1, say.note_sizes), look(720, the.puff_panel, { text = say.press_in_order }) },
    answer = { on_start = send(the.mochi, "StartHint"), on_close = send(the.mochi, "EndHint"),
        table.unpack(peak_pages) },
}

-- The scroll's rabbits, from the top: which way each one looks.
riddles.arrows = {
    hint = { look(712, the.scroll, { text = say.note_directions }), look(710, the.arrow_post,
        { text = say.use_the_clue }) },
    answer = { page(712, { text = say.note_directions, mark.row(times(#art.arrows, function(k)
        return art.arrows:sub(k, k) == "L" and "←" or "→"
    end), { numbered = true }) }) },
}

-- The four-digit lock: the banknote gives the order, the scope the kites' digits, and the mikan hides the first.
-- Pages 3 to 6 of the hint are pages 1 to 4 of the answer, which its page class poses.
local banknote = card { text = say.note_order, mark.sign(art.banknote, { size = 440, at = { 0, 60 } }) }
local digit_pages = {
    page(750, { text = say.look_closely, mark.ring(the.kites[2]) }),
    page(755, { text = say.look_closely, mark.pin(the.kites[1], art.kite_digits.blue, { side = "below" }),
        mark.pin(the.kites[2], art.kite_digits.white, { side = "below" }),
        mark.pin(the.kites[3], art.kite_digits.green, { side = "below" }) }),
    page(620, { text = say.look_under, mark.ring(the.mikan) }),
    page(620, { text = say.look_under, mark.ring(the.plate) }),
}
riddles.code = {
    hint = { class = "R114Hint20",
        look(235, the.box, { text = say.find_the_clue }),
        inspect(item.banknote, { text = say.read_this }),
        banknote,
        digit_pages[1], digit_pages[2], digit_pages[3], digit_pages[4] },
    answer = { class = "R114Answer20",
        banknote,
        digit_pages[1], digit_pages[2], digit_pages[3],
        page(620, { text = say.the_answer, mark.pin(the.plate, art.mikan_digit, { side = "right" }) }),
        card { text = say.enter_this, mark.row(times(4, function(k) return art.code:sub(k, k) end),
            { numbered = true }) } },
}

-- The daruma: the hammer beside the stack, the stack before it, and the banner that the kite mouse carries.
local knocked = {}
for object = 0, 6, 2 do knocked[#knocked + 1] = the.tiers[object + 1] end
riddles.daruma = {
    hint = { class = "R114Hint23",
        look(400, the.daruma, { text = say.look_here }),
        tap_on(810, the.tiers[1], { text = say.tap_here }),
        look(756, the.banner, { text = say.this_is_a_clue }) },
    answer = { class = "R114Answer23",
        page(756, { text = say.note_colors, mark.ring(the.banner) }),
        page(810, { text = say.compare_these, mark.ring(the.daruma:find "DarumaGrp") }),
        page(810, { text = say.what_is_missing, table.unpack(times(#knocked, function(k)
            return mark.cross(knocked[k])
        end)) }),
        -- The kept tiers drop to the four lowest places, where the numbers stand.
        page(810, { text = say.the_answer, mark.numbered({ the.tiers[1], the.tiers[2], the.tiers[3], the.tiers[4] },
            { side = "right" }) }) },
}

return riddles
