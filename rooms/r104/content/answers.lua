-- How each clue gives its code. Where a list names a class, the class poses the room by the page's number.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"

local answer = {}

local ARROWS = { [0] = "↑", "→", "↓", "←", L = "←", R = "→" }

local function daruma(class, screen, clue)
    return { class = class, solution = false, clue, page(screen, { text = say.the_answer }) }
end
local walk = riddles.daruma.Blue.walk
answer.blue_daruma = daruma("R104Answer1", 715, page(620, { text = say.follow_the_line,
    mark.path(times(4, function(i) return the.stone[walk[i * 2 - 1]] end)) }))
answer.red_daruma = daruma("R104Answer22", 725,
    card { text = say.put_together, mark.sign(art.red_charm, { size = 460 }) })
answer.green_daruma = daruma("R104Answer32", 345,
    card { text = say.match_this, mark.sign(room:picture(item.t_piece), { size = 340 }) })

answer.chips = { class = "R104Answer5", solution = false }
for i, place in ipairs { 440, 680, 610 } do
    local close = the.card_screens[i]
    table.move({ look(place, the.cards[i]), tap_on(close, the.cards[i], { text = say.turn_it_over }),
        page(close, { text = say.note_directions }), look(210, the.chip_slots[i], { text = say.put_here }) }, 1, 4,
            i * 4 - 3, answer.chips)
end

answer.heights = { page(410, { text = say.count_them, mark.legend(times(#riddles.heights, function(i)
    return { riddles.dango_colors[i], riddles.heights[i] }
end), { at = { 0, -130 }, size = 64 }) }) }

answer.letters = { class = "R104Answer12", solution = false }
for i, target in ipairs(the.targets) do
    answer.letters[i] = page(630, { text = i == #the.targets and say.the_answer or say.note_order, mark.ring(target),
        mark.row(times(i, function(n) return riddles.letters:sub(n, n) end)) })
end

answer.dice = {
    page(752, { text = say.count_them, table.unpack(times(#riddles.dice, function(i)
        return mark.pin(the.case_shuriken[i], riddles.dice[i].points, { side = "on", size = 48 })
    end)) }),
    page(760, { text = say.note_sizes, table.unpack(times(#riddles.dice, function(i)
        return mark.pin(the.dice_rings[i], riddles.dice[i].points)
    end)) }),
}

local function lobes_of(name, screen, leaf)
    local marks = {}
    for _, lobe in ipairs(riddles.lobes) do
        if lobe[1] == name then table.insert(marks, mark.ring(leaf.digits[lobe[2]])) end
    end
    return page(screen, { text = say.note_positions, table.unpack(marks) })
end
answer.digits = { lobes_of("red", 732, the.red_leaf), lobes_of("yellow", 740, the.yellow_leaf),
    card { text = say.each_stands_for, mark.legend(times(#riddles.lobes, function(i)
        return { the.lobe_signs[i], riddles.digits:sub(i, i) }
    end)) } }

answer.dials = { class = "R104Answer29", solution = false }
for i, dial in ipairs(riddles.dials) do
    answer.dials[i * 2 - 1] = look(410, the.cakes[i],
        { text = say.note_directions, mark.pin(the.cakes[i], ARROWS[dial.turn]) })
    answer.dials[i * 2] = look(230, the.dials[i], { text = i == #riddles.dials and say.the_answer or say.match_this })
end

local function side_of(subject) return ARROWS[subject.side] end
answer.presses = { solution = false,
    page(340, { text = say.note_positions }),
    card { text = say.each_stands_for, mark.legend(times(#riddles.subjects, function(i)
        local subject = riddles.subjects[i]
        return { { art.form(subject), art.subjects[subject[1]] }, side_of(subject) }
    end)) },
    page(350, { text = say.press_in_order,
        mark.row(times(#riddles.memo, function(i) return art.form(riddles.subjects[riddles.memo[i]]) end),
            { at = { 0, 350 } }),
        mark.row(times(#riddles.memo, function(i) return side_of(riddles.subjects[riddles.memo[i]]) end)) }),
}

answer.piles = { class = "R104Answer42", solution = false,
    page(400, { text = say.compare_these }),
    card { text = say.each_stands_for, mark.legend(times(#riddles.piles, function(i)
        local pile = riddles.piles[#riddles.piles + 1 - i]
        return { art.piles[pile[1]], times(pile.coins, function() return art.coin end) }
    end)) },
    page(555, { text = say.the_answer, table.unpack(times(#riddles.piles, function(i)
        return mark.pin(the.piles[i], riddles.piles[i].coins, { side = "below" })
    end)) }),
}

return answer
