-- How each clue gives its code, drawn from the riddles.
local _ENV = require "kit.room.words"
local art, riddles = require "art", require "riddles"

local answer = {}

answer.hatch = { page(120, { text = say.note_colors }), card { text = say.left_to_right,
    mark.row(times(#riddles.icing, function(i) return riddles.icing_colors[riddles.icing[i]] end),
        { numbered = true }) } }

answer.blackboard = { page(130, { text = say.each_stands_for }), card { text = say.put_together,
    mark.legend(times(#riddles.memo, function(i)
        return { art.icon(riddles.memo[i], 100), riddles.letters:sub(i, i) }
    end)) } }

local ARROWS = { U = "↑", D = "↓" }
answer.switches = { class = "R105Answer8", fields = { m_SwitchPath = function()
        return options.map(the.switches.parts, function(part) return room:path(part) end)
    end },
    page(133, { text = say.note_directions }), card { text = say.match_this,
    mark.row(times(#riddles.switches, function(i) return ARROWS[riddles.switches:sub(i, i)] end),
        { numbered = true }) }, page(210, { text = say.the_answer }) }

answer.fridge = { page(520, { text = say.count_them }), card { text = say.small_to_large,
    mark.legend(times(#riddles.fridge, function(dots)
        return { art.cookie(riddles.fridge[dots], dots), dots }
    end)) } }

answer.order = { page(620, { text = say.top_to_bottom }), card { text = say.press_in_order,
    mark.row(times(#riddles.tower, function(i) return art.donut(riddles.donut_colors[riddles.tower[i]]) end),
        { numbered = true }) } }

local GAUGES = { "#d8403a", "#f6c638", "#4fa05a", "#3f6fd0" }
answer.heights = { page(631, { text = say.count_them }), card { text = say.note_heights,
    mark.legend(times(#riddles.stacks, function(i) return { GAUGES[i], riddles.stacks[i] } end)) } }

answer.clock = { page(225, { text = say.note_time }), page(730, { text = say.note_letters }),
    card { text = say.each_stands_for, mark.legend(times(#riddles.hands, function(i)
        return { riddles.hands[i], riddles.clock:sub(i, i) }
    end)) } }

answer.snowman = { page(728, { text = say.count_them }), card { text = say.each_stands_for,
    mark.legend(times(#riddles.snowman, function(i) return { the.balls[i], riddles.snowman[i] } end)) } }

-- Lamp n lights the places of picture n: each lamp's page, and then the buttons that it sets.
answer.present = { class = "R105Answer36" }
for n = 1, #riddles.faces do
    answer.present[#answer.present + 1] = page(651, { text = say.note_positions })
    answer.present[#answer.present + 1] = page(654, { text = say.arrange_like_this,
        mark.row(times(#riddles.present, function(place)
            return riddles.present[place] <= n and art.icon(riddles.faces[riddles.present[place]], 100) or "·"
        end)) })
end

return answer
