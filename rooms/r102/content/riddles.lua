-- For each lock, the pages that show how its clue gives its code. Where a page class poses the room, the number of
-- each page is fixed by that class.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"
local signs = require "art.signs"

local answers = {}

local function sheet(shown, size, o)
    return card { text = o.text, mark.sign(shown, { at = { 0, 30 }, size = size }) }
end

local function solved(screen, code) return page(screen, { text = say.the_answer, mark.row(code, { size = 96 }) }) end

answers.planters = { class = "R102Answer14", solution = false,
    page(630, { text = say.note_directions, mark.ring(the.pots[1]), mark.ring(the.pots[2]), mark.ring(the.pots[3]) }),
    page(130, { text = say.note_colors }) }
for i, turns in ipairs(codes.planters.turns) do
    local wanted = codes.planters.marks[turns + 1]
    table.insert(answers.planters, page(630, { text = say.note_directions, mark.ring(the.pots[i]),
        mark.ring(the.plates[wanted]) }))
    table.insert(answers.planters, page(130, { text = i == 3 and say.the_answer or say.match_this,
        mark.ring(the.planter_mats[i]), mark.row({ codes.planters.colors[i], "→", signs.mark[wanted] }) }))
end

local function price(dish) return { signs.dish[dish], codes.prices[dish] } end
answers.prices = { solution = false,
    page(116, { text = say.each_stands_for,
        mark.legend({ price "cup", price "donut" }, { at = { 0, -230 }, size = 64 }) }),
    page(117, { text = say.each_stands_for,
        mark.legend({ price "cake", price "croissant" }, { at = { 0, -230 }, size = 64 }) }),
    card { text = say.left_to_right, mark.legend(times(4, function(i) return price(codes.wheels[i]) end)) },
    solved(610, times(4, function(i) return codes.prices[codes.wheels[i]] end)),
}

answers.poster = { solution = false,
    page(515, { text = say.mirrored }), sheet(clues.poster, 460, { text = tr "From the street it looks like this." }),
    solved(125, times(4, function(i) return signs.poster[codes.poster[i]] end)),
}

local order = times(9, function(turn) return the.buttons[codes.buttons[turn]] end)
local box = { [the.box_lid] = the.box_open[the.box_lid] }
local function on_buttons(o)
    o.pose, o.assume = box, the.single_buttons
    return page(235, o)
end
answers.buttons = { class = "R102Answer22", solution = false,
    sheet(clues.memo[1], 440, { text = say.read_this }), sheet(clues.memo[2], 440, { text = say.read_this }),
    sheet(clues.both_memos, 440, { text = say.put_together }),
    on_buttons { text = say.follow_the_line, mark.path(order) },
    on_buttons { text = say.press_in_order, mark.numbered(order, { side = "on" }) },
    on_buttons { text = say.the_answer, mark.numbered(order, { side = "on" }) },
}

answers.coffee = { class = "R102Answer27",
    page(100, { text = say.note_order, mark.numbered { the.coasters[1], the.coasters[2] } }),
    use(item.cup1, 112, the.coasters[1], { text = say.put_here }),
    use(item.cup2, 111, the.coasters[2], { text = say.put_here }),
    use(item.cup3, 550, the.coasters[3], { text = say.put_here }),
    page(550, { text = tr "This cup must be set down last.", mark.pin(the.coasters[3], 3) }),
}

local function saucer(i, turn) return svg({ size = { 100, 100 }, clues.saucer(i, turn) }, { density = 1.9 }) end
local function turned_upright(i)
    return card { text = say.note_directions,
        mark.sign(saucer(i, clues.SAUCER_TURNS[i]), { at = { -140, 30 }, size = 200 }),
        mark.sign("→", { at = { 0, 30 }, size = 60 }), mark.sign(saucer(i, 0), { at = { 140, 30 }, size = 200 }) }
end
local function set_lamp(i)
    return page(300, { text = i == 4 and say.the_answer or say.match_this, mark.ring(the.saucers[i]) })
end
answers.lamps = { class = "R102Answer30", solution = false,
    sheet(clues.scratched, 460, { text = say.this_is_a_clue }),
    page(300, { text = say.note_colors }),
    sheet(clues.scratched, 460, { text = tr "Count from the star on each saucer." }),
    times(4, function(i) return { turned_upright(i), set_lamp(i) } end),
}

answers.macarons = {
    page(640, { text = say.follow_the_line, mark.path { the.spill, table.unpack(the.macarons) } }),
    page(640, { text = say.note_order, mark.numbered(the.macarons, { side = "above" }) }),
}

answers.puddings = { solution = false,
    page(227, { text = say.count_them, table.unpack(times(4, function(i)
        return mark.pin(the.puddings[i], codes.puddings.tiers[i], { side = "below" })
    end)) }),
    card { text = say.each_stands_for, mark.legend(times(4, function(i)
        return { signs.topping[codes.puddings.toppings[i]], codes.puddings.tiers[i] }
    end)) },
    solved(531, codes.puddings.tiers),
}

local turned_cakes = svg { size = { 200, 200 }, density = 1.5, signs.joined(4, function(i)
    return signs.placed(signs.embedded(signs.cake[i], 50, 50, 100), i % 2 == 1 and 50 or 150, i < 3 and 50 or 150, 86,
        codes.cakes.turns[i] * 90)
end) }
answers.cakes = { solution = false,
    page(115, { text = say.note_positions }), page(625, { text = say.what_is_missing }),
    sheet(turned_cakes, 420, { text = say.the_answer }),
}

local function hours_on_spots()
    return table.unpack(times(#codes.hours, function(i)
        return mark.pin(the.coin_spots[codes.spot_of(codes.hours[i])], codes.hours[i], { side = "on", size = 50 })
    end))
end
function answers.coins()
    return { class = "R102Answer35",
        page(650, { text = say.note_time }),
        card { text = say.each_stands_for, mark.legend(times(#codes.hours, function(i)
            return { codes.hours[i] .. ":00", codes.hours[i] }
        end)) },
        page(651, { text = say.remember_this }),
        page(562, { text = say.compare_these, mark.ring(the.coin_spots[codes.spot_of(12)]) }),
        page(562, { text = say.note_positions, hours_on_spots() }),
        page(562, { text = say.the_answer }),
    }
end

return answers
