-- The hint and the answer of each lock.
local _ENV = require "kit.room.words"
local animals, birds = require "art.animals", require "art.birds"
local fruit, garden = require "art.fruit", require "art.garden"
local map = require("kit.options").map

local RESET_PICTURE = "ModosuPictureForHint"
local BIRDS, BEE = "DispBunchoPictureForHint", "DispYajirushiPictureForHint"

the.riddle = {}

the.riddle.birds = {
    hint = { on_close = RESET_PICTURE, look(100, the.bird_house),
        page(503, { send = BIRDS, text = say.this_is_a_clue, mark.row { birds.singer } }),
        page(105, { text = say.note_positions }) },
    answer = { class = "R101Answer2", on_close = RESET_PICTURE, solution = false,
        page(105, { text = say.same_mark, mark.ring(the.bird_crest) }),
        page(503, { send = BIRDS, text = say.note_positions,
            map(birds.singers, function(place) return mark.ring(the.in_picture(place, 0.13), { pad = 0 }) end) }),
        page(105, { text = say.the_answer }) },
}

the.riddle.bee = {
    hint = { on_close = RESET_PICTURE, way(510), page(510, { text = say.find_the_clue }),
        page(503, { send = BEE, text = say.follow_the_line }) },
    answer = { on_close = RESET_PICTURE,
        page(503, { send = BEE, text = say.note_directions,
            mark.path(map(garden.stops, function(place) return the.in_picture(place, 0.02) end)) }) },
}

the.riddle.flags = {
    hint = { way(551), page(551, { text = say.find_the_clue }), look(200, the.bunting),
        page(220, { text = say.count_them }) },
    answer = { page(220, { text = say.count_them,
        mark.legend(map(the.flags, function(flag) return { flag.picture, #flag.hung } end),
            { at = { 0, -190 }, size = 64 }) }) },
}

the.riddle.fruit = {
    hint = { look(700, the.fridge), page(521, { text = say.find_the_clue }), page(183, { text = say.mirrored }) },
    answer = { page(183, { text = say.mirrored, map(fruit.ROW, function(one)
            return mark.pin(the.in_mirror(one), one.number, { side = one.y < 145 and "above" or "below" })
        end) }),
        card { text = say.each_stands_for, mark.legend(map(fruit.ROW, function(one)
            return { { one.picture, one.number }, ({ "I", "II", "III", "IV", "V", "VI", "VII" })[one.number] }
        end)) } },
}

local function memo(text)
    return card { text = text, mark.sign(require("art.memo").picture, { at = { 0, 30 }, size = 480 }) }
end
the.riddle.time = {
    hint = { way(565), memo(say.read_this), look(122, the.clock_face, { pose = the.clock_wound, text = say.note_time }),
        page(565, { text = say.same_mark }) },
    answer = { page(122, { pose = the.clock_wound, text = say.note_time, mark.row(the.time) }),
        memo(say.compare_these), card { text = say.each_stands_for, mark.legend(the.time_digits) } },
}

the.riddle.plant = {
    hint = { way(580), page(580, { text = say.find_the_clue }),
        page(310, { text = say.count_them, mark.row(the.sprigs) }) },
    answer = { page(310, { text = say.count_them,
            map(the.blooms, function(bloom, leaves) return mark.pin(bloom, leaves) end) }),
        card { text = say.each_stands_for, mark.legend(map(the.flowers, function(flower, leaves)
            return { the.sprigs[leaves], lock.symbol.picture(flower) }
        end)) } },
}

-- The page classes put the book on its edge, and the blocks and stars in their places.
local ON_EDGE = the.book_poses.on_edge
the.riddle.blocks = {
    hint = { class = "R101Hint43", look(400, the.toy_shelf), page(576, { text = say.find_the_clue }),
        tap_on(582, the.book), page(582, { assume = ON_EDGE, text = say.note_order }) },
    answer = { class = "R101Answer43", solution = false,
        page(582, { assume = ON_EDGE, text = say.note_order, map(animals.ROW, function(_, i)
            return mark.pin(the.in_book(i), i, { side = "left" })
        end) }),
        page(576, { text = say.arrange_like_this, mark.numbered(the.slots, { side = "below" }) }) },
}

the.riddle.stars = {
    hint = { way(590), page(590, { text = say.note_colors }),
        page(579, { pose = the.lids_open, text = say.count_them }) },
    answer = { class = "R101Answer49", solution = false,
        page(579, { pose = the.lids_open, text = say.count_them,
            map(animals.ROW, function(animal, i)
                return mark.pin(the.slots[i], animal.stars, { side = "below" })
            end) }),
        page(590, { text = say.the_answer }) },
}
