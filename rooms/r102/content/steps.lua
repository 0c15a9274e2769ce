local _ENV = require "kit.room.words"
local answers = require "riddles"
local clues = require "art.clues"
local codes = require "codes"

-- The robot's chain comes first, then the cake case's. Neither needs the other until the coins are laid.

-- Winding the robot.
room:step(event.pots_seen)
room:step(event.planter_up, { answer = answers.planters })
room:step(event.winder_taken)
room:step(event.robot_wound)

-- Finding his beans.
room:step(event.prices_seen, { hint = { look(100, the.menu), look(110, the.menu_pages[2]),
    page(116, { text = say.read_this }), page(117, { text = say.read_this }) } })
room:step(event.left_door_open, { answer = answers.prices, hint = { way(610), look(610, the.dish_labels),
    page(116, { text = say.this_is_a_clue }), page(117, { text = say.this_is_a_clue }) } })
room:step(event.memo1_taken)
room:step(event.door_poster_seen, { hint = { look(500, the.door), look(510, the.door_poster), look(515) } })
room:step(event.first_flap_open)
room:step(event.second_flap_open, { answer = answers.poster })
room:step(event.memo2_taken)
room:step(event.memo2_opened, { play = zoom(item.folded_memo, { taps = 1 }),
    hint = inspect(item.folded_memo, { gives = item.memo2 }) })
room:step(event.box_lid_open)
room:step(event.inner_lid_open, { answer = answers.buttons, hint = { way(235), page(235, { text = say.find_the_clue }),
    card { text = say.put_together, mark.sign(clues.memo[1], { at = { -135, 30 }, size = 250 }),
        mark.sign("+", { at = { 0, 10 }, size = 50 }), mark.sign(clues.memo[2], { at = { 135, 30 }, size = 250 }) } } })
room:step(event.beans_taken)
room:step(event.beans_given)

local function is_empty(key, at, width)
    return stored(key, ("0"):rep(width), { at = at, width = width, default = ("0"):rep(12) })
end

-- Selects whichever of the items is in the bar.
local function hold_any(first, last)
    return times(last - first + 1, function(i) return when(has(first + i - 1), hold(first + i - 1)) end)
end

local function serve(screen, place)
    return when(is_empty("R102CoffeePos", place, 2), { go(screen), hold_any(item.cup1, item.cup3), tap "CupPlace" })
end

-- Serving his coffee. He pours the next cup only once the last is set down.
local places = { { 112, 1 }, { 111, 2 } }
for i, taken in ipairs { event.cup1_taken, event.cup2_taken, event.cup3_taken } do
    local before, hint = places[i - 1], {}
    if before then
        hint[1] = look(before[1] == 112 and 110 or 120, the.coasters[before[2]], { text = say.note_order })
    end
    hint[#hint + 1] = look(200, the.robot_figure)
    hint[#hint + 1] = take(item.cup1 + i - 1, 266, the.served_cup)
    -- Every cup in hand is set down first, also one that a damaged save gave back.
    local play = {}
    for held = 1, i - 1 do
        play[#play + 1] = serve(places[held][1], places[held][2])
    end
    room:step(taken, { hint = hint, play = { play, go(266), wait(no(happened(event.brewing))), tap "Cup" } })
end
room:step(event.coffee_served, { answer = answers.coffee,
    play = { unless(is_empty("R102CoffeePos", 3, 2), { go(550), tap "CupPlace" }), serve(112, 1), serve(111, 2),
        serve(550, 3) },
    hint = { look(110, the.coasters[1], { text = say.note_order }),
        look(120, the.coasters[2], { text = say.note_order }),
        look(500, the.sofa_rack), look(550, the.coasters[3], { text = tr "This cup must be set down last." }) } })

-- Earning the card key.
room:step(event.scratch_card_taken)
room:step(event.coin4_taken)
room:step(event.card_scratched, { play = zoom(item.scratch_card, { with = item.coin4 }),
    hint = combine(item.scratch_card, item.coin4, { gives = item.scratched_card }) })
room:step(event.lamps_set, { answer = answers.lamps, hint = { way(300), page(300, { text = say.find_the_clue }),
    inspect(item.scratched_card), page(300, { text = say.use_the_clue }) } })
room:step(event.card_key_taken)
room:step(event.card_key_used)

-- The other coins.
room:step(event.paw_prints_seen)
room:step(event.right_door_open, { answer = answers.macarons })
room:step(event.case_key_taken)
room:step(event.cake_case_open)
room:step(event.puddings_uncovered)
room:step(event.side_drawer_open,
    { answer = answers.puddings, hint = { way(531), page(531, { text = say.find_the_clue }),
    page(227, { text = say.this_is_a_clue }), page(531, { text = say.use_the_clue }) } })
room:step(event.coin2_taken)
room:step(event.slices_seen, { hint = { class = "R102Hint10", look(100, the.menu),
    page(115, { text = say.read_this }), page(116, { text = say.read_this }), page(117, { text = say.read_this }) } })
room:step(event.tin_lid_off)
room:step(event.tin_lift_up, { answer = answers.cakes })
room:step(event.coin3_taken)
room:step(event.coin1_taken)
room:step(event.coin5_taken)

-- The way out. Laying the last coin sets two events at once, so both steps get the same help and the same play.
local wanted = {}
for _, hour in ipairs(codes.hours) do
    wanted[codes.spot_of(hour)] = true
end
local lay_coins = { go(562),
    times(12, function(i) return not wanted[i] and unless(is_empty("R102CoinPos", i, 1), tap("Spot" .. i)) end),
    times(12, function(i)
        return wanted[i] and when(is_empty("R102CoinPos", i, 1), { hold_any(item.coin1, item.coin5), tap("Spot" .. i) })
    end) }
local function coin_help()
    return { answer = answers.coins(), play = lay_coins, hint = { look(500, the.glass_table),
        page(562, { text = say.find_the_clue }), look(600, the.blackboard), page(650, { text = say.note_time }) } }
end
room:step(event.coins_laid, coin_help())
room:step(event.table_lift_up, coin_help())
room:step(event.last_key_taken)
room:step(event.door_unlocked)
room:step(0, { play = go(513), hint = look(500, the.door, { text = say.way_out }) })
