-- The pages that show how each clue gives its code. Where a list names a class, its order is that class's.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local codes = require "codes"

local answers = {}

-- A picture laid over things of the room, larger than they are by `grow`.
local function over(things, shown, grow)
    return function(seen)
        local rect = seen:rect(things)
        return ui.image { picture = shown, at = { rect.x, rect.y }, size = { rect.w + grow, rect.h + grow } }
    end
end

local lit_window = lock.symbol.picture("square", "#ffd23e")
local function on_lake(y) return region { on = the.lake, at = { 0, y, -0.03 }, size = { 0.26, 0.28, 0 } } end
answers.windows = { solution = false, page(410, { text = say.upside_down, mark.ring(on_lake(-0.18)),
    mark.arrow(the.lake:point { 0.28, -0.25, 0 }, the.lake:point { 0.28, 0.2, 0 }) }),
    page(220, { text = say.the_answer, times(#codes.windows, function(i)
        return codes.windows[i] == 1 and over(the.windows_lock.parts[i], lit_window, 24)
    end) }) }

answers.candles = { page(665, { text = say.count_them,
    pose = { the.mirror_gone, { [the.ghosts[1]] = { active = false } } },
    times(4, function(i) return mark.pin(the.candles[i], codes.candles.stripes[i]) end) }) }

local function sweet(hand) return the.sweets[(codes.clock.answer[hand] - 1) % 12 + 1] end
local function hour(hand) return the.dial:point(vec(0, 0.212, 0):turned { 0, 0, -30 * codes.clock.answer[hand] }) end
answers.clock = { class = "R103Answer8",
    page(323, { text = say.note_positions, mark.ring(sweet(1)), mark.ring(sweet(2)) }),
    times(2, function(hand)
        return page(121, { text = say.match_this,
            mark.pin(hour(hand), lock.symbol.picture(clues.sweet_of(hand)), { side = "above" }) })
    end) }

answers.letters = { page(620, { text = say.follow_the_line,
    mark.sign(room:picture(item.open_memo), { at = { 0, -170 }, size = 360 }),
    mark.numbered(times(4, function(i) return the.pennants[codes.garland.hops[i]] end), { side = "above" }) }) }

local drinkers = { dandy = the.ghosts[1], sleepy = the.ghosts[2], witch = the.ghosts[3], kid = the.kid }
answers.ribbon = { class = "R103Answer21", solution = false, times(4, function(i)
    local parts = drinkers[codes.drinks[i]].parts
    return { page(736, { text = say.note_colors, assume = the.toasting, mark.ring(parts.hat), mark.ring(parts.drink) }),
        page(690, { text = say.match_this, mark.ring { the.hat_marks[i], the.ribbon_buttons[i] } }) }
end) }

answers.owl = { page(694, { text = say.note_directions, send = the.wind_owl,
    mark.row(times(#codes.owl, function(i) return codes.owl:sub(i, i) == "L" and "←" or "→" end),
        { numbered = true, at = { 0, 300 } }) }) }

local PORTRAIT_SCREENS = { 420, 230, 340 }
answers.cats = { class = "R103Answer30", solution = false, times(3, function(turn)
    local i = ({ 2, 1, 3 })[turn]
    return { page(PORTRAIT_SCREENS[i], { text = say.note_directions }),
        look(111, the.cats[i], { text = say.match_this }) }
end) }

-- One vine, drawn again over the picture in the chest's lid, whose other vines fade.
local function traced(i)
    local vine = svg { size = clues.VINES_SIZE,
        svg.rect { width = clues.VINES_SIZE[1], height = clues.VINES_SIZE[2], fill = "#e8d3a4", opacity = 0.65 },
        clues.vine(i, 11), clues.vine_ends(i) }
    return over(the.vines, vine, 0)
end
local function vine_end(i, column, shift)
    local x, y = clues.vine_point(column, clues.VINES[i][column])
    local scale = the.vines:local_bounds().size.x / clues.VINES_SIZE[1]
    return region { on = the.vines, size = { 0.09, 0.09, 0 },
        at = { (x + shift - clues.VINES_SIZE[1] / 2) * scale, (clues.VINES_SIZE[2] / 2 - y) * scale, 0 } }
end
answers.pumpkins = { class = "R103Answer38", times(4, function(turn)
    local i = ({ 4, 1, 3, 2 })[turn]
    return { look(720, the.cubbies[i], { text = say.remember_this }),
        look(434, vine_end(i, 1, -21), { text = say.same_mark }),
        page(434, { text = say.follow_the_line, traced(i), mark.ring(vine_end(i, #clues.VINES[i], 22)) }),
        use(item["pumpkin" .. i], 720, the.cubbies[i], { text = say.put_here }),
        look(720, the.cubbies[i], { text = say.arrange_like_this }) }
end) }

answers.cups = { class = "R103Answer42",
    times(2, function(i) return look(330, the.saucers[i], { text = say.arrange_like_this }) end) }

-- The cells in an order in which each can be worked out, with the first and last cells of the lines that settle it.
local DEDUCTIONS = { { 1, { 1, 4 }, { 1, 13 } }, { 2, { 1, 4 } }, { 7, { 3, 15 }, { 3, 8 } }, { 8, { 3, 8 } },
    { 15, { 3, 15 } }, { 12, { 9, 12 }, { 4, 16 } }, { 10, { 9, 12 } }, { 16, { 4, 16 } },
    { 13, { 13, 16 }, { 1, 13 } }, { 14, { 13, 16 } }, { 5, { 1, 13 } }, { 6, { 5, 8 } } }
local outline_picture = svg { size = { 64, 64 }, border = 20, svg.rect { x = 4, y = 4, width = 56, height = 56, rx = 12,
    fill = "none", stroke = "#ff9a2e", stroke_width = 7 } }
answers.RULE = tr "Each shape once in every row, column and quarter"
local function deduction(turn)
    local step = DEDUCTIONS[turn]
    return page(753, { text = answers.RULE,
        times(#DEDUCTIONS - turn, function(later) return over(the.cells[DEDUCTIONS[turn + later][1]], clues.cells[1],
            2) end),
        times(#step - 1, function(i)
            return over({ the.cells[step[i + 1][1]], the.cells[step[i + 1][2]] }, outline_picture, 16)
        end),
        mark.ring(the.cells[step[1]], { pad = 0 }) })
end
local shortcut = ui.panel { name = "UnlockGuide", size = { 560, 150 }, at = { 0, -245 },
    ui.label { text = tr "Enter this answer for me", size = { 290, 110 }, font = 28, at = { -115, 0 } },
    ui.check_button { name = "UnlockGuideCheckButton", tap = "OnUnlockGuideCheckButton", at = { 95, 0 } },
    ui.close_button { name = "UnlockGuideCloseButton", tap = "OnUnlockGuideCloseButton", at = { 205, 0 } } }
answers.grid = { class = "R103Answer43", fields = { m_UnlockObj = shortcut }, times(#DEDUCTIONS, deduction),
    page(753, { text = say.the_answer, shortcut }) }

return answers
