-- How each clue gives its code: the pages that come before the lock's own.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"

local answers = {}

answers.jars = { answer = { page(105, { text = say.note_colors, mark.numbered(the.jars) }) } }

answers.bottles = { answer = { page(160, { text = say.note_heights,
    times(#the.bottles, function(i) return mark.pin(the.bottles[i], riddles.bottles[i]) end) }) } }

answers.lights = { answer = { class = "R106Answer8",
    page(150, { text = say.this_is_a_clue }),
    page(530, { text = say.turn_it_over, mark.ring(the.lights[1]) }),
    page(530, { text = say.the_answer, mark.ring(the.lights[1]), mark.ring(the.lights[4]), mark.ring(the.lights[5]) }),
} }

answers.dials = { answer = { class = "R106Answer11",
    page(112, { text = say.note_directions }),
    page(115, { text = say.the_answer, mark.numbered(the.dials) }),
} }

answers.letters = { answer = {
    on_start = "DispOpenBookForAnswer", on_close = "UnDispOpenBookForAnswer",
    page(310, { text = say.note_order }),
    card { text = say.enter_this, mark.row(times(5, function(step) return riddles.letters[riddles.recipe[step]] end),
        { numbered = true }) },
} }

answers.windows = { answer = {
    page(718, { text = say.match_this, mark.ring(the.jigsaw_picture) }),
    card { text = say.enter_this, mark.sign(clues.cabin, { size = 300 }) },
} }

answers.garland = { answer = {
    page(161, { text = say.note_shapes, assume = the.hat_aside }),
} }

answers.cards = { answer = {
    page(630, { text = say.count_them }),
    card { text = say.each_stands_for, mark.legend(times(6, function(i)
        return { riddles.card_colors[i] == "red" and "#d2453a" or tostring(lock.symbol.color(riddles.card_colors[i])),
            riddles.cards[i] }
    end)) },
} }

answers.cuts = { answer = { page(540, { text = say.note_shapes }) } }

-- The hand points at each mark in turn; the letters there make the word.
local hand_pages = {}
for step = 1, 5 do
    hand_pages[step] = page(625, { text = say.note_letters, mark.row(times(step, function(k)
        return riddles.clock_letters[riddles.hand[k] // 30 + 1]
    end), { numbered = true }) })
end
answers.clock = { answer = { class = "R106Answer35",
    card { text = say.turn_it_over, mark.sign(room:picture(item.brick1), { size = 160 }) },
    card { text = say.follow_the_line, mark.sign(clues.brick[1], { size = 400 }) },
    card { text = say.follow_the_line, mark.sign(clues.brick[2], { size = 300 }) },
    page(625, { text = say.note_time }),
    page(625, { text = say.note_order }),
    page(625, { text = say.look_closely }),
    table.unpack(hand_pages),
} }

return answers
