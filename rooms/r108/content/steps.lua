-- The walkthrough in the order of play, which is the hint order, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local clues = require "art.clues"

-- The machine turns at 300 degrees a second from 0 as Go shows, or on from where Go was pressed after a miss; each
-- way is 45 degrees wide. Go is pressed so long after it shows that the machine points along the middle of a way:
-- way 1 holds no chip, way 2 a dummy, way 5 the real chip. The tap itself takes a few degrees more.
local DELAY = { [1] = 0.13, [2] = 0.13, [5] = 0.72 }
local function go_along(way) return { wait(can_tap "Go"), wait(DELAY[way]), tap "Go" } end
-- The turn is known only from its start, so the space screen is entered afresh; a flight ends in space or at home.
local function fresh_space() return { go(670, 671), go(600), go(670) } end
local function flown() return any(can_tap "Go", on_screen(680), on_screen(672)) end
local function take_home_chip() return when(happened(event.chip_aboard), { go(680), tap "ChipOnDeck" }) end

-- The stand light's lamp is off, yellow or red, which the entry tells only through a symbol: so the first symbol
-- finds it out, a wrong OK clears the entry, and the code follows from the known colour.
local function stand_light_play()
    local lamp, star, moon = "LampButton", "StarButton", "MoonButton"
    local function enter(colour)
        local acts = { tap "GrpButtonObj/OKButton" }
        for _, s in ipairs(riddles.stand_light) do
            local wanted = (s - 1) % 2 + 1
            if colour ~= wanted then
                acts[#acts + 1], colour = tap(lamp), wanted
            end
            acts[#acts + 1] = tap(s <= 2 and star or moon)
        end
        acts[#acts + 1] = tap "GrpButtonObj/OKButton"
        return acts
    end
    return { go(121), tap "GrpButtonObj/OKButton", tap(lamp), tap(star),
        when(entry(1, 1), enter(1)), when(entry(1, 2), enter(2)) }
end

local function set_ball(ball)
    return { play = { go(520), hold(ball), tap(the.stand) }, hint = use(ball, 520, the.stand, { text = say.put_here }) }
end
local function card_key_held()
    return { when(has(item.bare_card_key), hold(item.bare_card_key)), when(has(item.card_key), hold(item.card_key)) }
end

room:step(event.station_seen)
room:step(event.monitors_on, { hint = { look(100, the.patch, { text = say.this_is_a_clue }),
    look(115, the.patch, { text = say.note_directions }) },
    answer = { page(115, { text = say.note_directions }) } })
room:step(event.cards_seen, { hint = { look(200, the.card_monitor, { text = say.look_closely }) } })
room:step(event.card_code_solved, { hint = { tap_on(130, the.cards[1], { text = say.turn_it_over }),
    look(140, the.locker.door, { text = say.same_mark }) },
    answer = { on_close = send(the.cards_mech, "ModosuTrumpForHint"),
        page(130, { text = say.turn_it_over, send = send(the.cards_mech, "SetUraTrumpForHint") }),
        page(130, { text = say.same_mark, send = send(the.cards_mech, "SetOmoteTrumpForHint") }) } })
room:step(event.ball1_taken)
room:step(event.moon_lights_solved, { hint = { look(113, the.displays.Moon, { text = say.note_shapes }), usual() },
    answer = { page(113, { text = say.match_this, mark.ring(the.displays.Moon) }) } })
room:step(event.ball2_taken)
room:step(event.stand_light_solved, { play = stand_light_play(),
    hint = { look(113, the.displays.Light, { text = say.note_colors }), usual() },
    answer = { page(113, { text = say.press_in_order, mark.ring(the.displays.Light) }) } })
room:step(event.ball3_taken)
room:step(event.ball1_set, set_ball(item.ball1))
room:step(event.ball2_set, set_ball(item.ball2))
room:step(event.ball3_set, set_ball(item.ball3))
room:step(event.planets_ordered, { hint = { look(113, the.displays.Wakusei, { text = say.note_order }), usual() },
    answer = { page(113, { text = say.arrange_like_this, mark.ring(the.displays.Wakusei) }) } })
room:step(event.card_key_taken)
room:step(event.elevator_started, { play = { go(150), card_key_held(), tap(the.reader) },
    hint = use(item.card_key, 150, the.reader, { text = say.use_here }) })
room:step(event.key_box_solved, { hint = { look(113, the.displays.KousenLight, { text = say.note_directions }),
    usual() }, answer = { class = "R108Answer21", solution = false, page(113, { text = say.match_this,
        mark.ring(the.displays.KousenLight) }), page(620, { text = say.the_answer }) } })
room:step(event.switch_key_taken)
room:step(event.switch_key_used)
room:step(event.rockets_raised, { play = { go(810), when(can_tap "RocketSwitch", tap "RocketSwitch"),
    wait(happened(event.rockets_raised)) }, hint = { look(810, the.rocket_table) } })
room:step(event.door_dial_solved, { hint = { look(817, the.rocket_table, { text = say.note_heights }),
    look(630, the.drum_housing, { text = say.compare_these }) },
    answer = { class = "R108Answer25", solution = false, page(817, { text = say.small_to_large,
        mark.numbered({ the.model_rockets[3], the.model_rockets[4], the.model_rockets[2], the.model_rockets[5],
            the.model_rockets[1] }) }), page(630, { text = say.the_answer }) } })
room:step(event.rocket_top_open, { hint = { look(835, the.cookie_monitor, { text = say.count_them }), usual() },
    answer = { page(835, { text = say.small_to_large }) } })
room:step(event.machine_part_taken)
room:step(event.machine_part_set)
room:step(event.machine_code_solved, { hint = { look(113, the.displays.SankakuSwitch, { text = say.follow_the_line }),
    usual() }, answer = { page(113, { text = say.follow_the_line, mark.ring(the.displays.SankakuSwitch) }) } })
room:step(event.roman_solved, { hint = { look(320, the.clock_monitor, { text = say.note_time }), usual() },
    answer = { page(320, { text = say.note_time, mark.ring(the.clock_monitor) }) } })
room:step(event.cat_taken)
room:step(event.cat_placed, { hint = use(item.cat, 610, the.moon_ornament, { text = say.put_here }) })
room:step(event.donut_taken)
room:step(event.donut_given, { play = { go(700), hold(item.donut), tap(the.mouse) },
    hint = use(item.donut, 700, the.mouse, { text = say.give_this }) })
room:step(event.chip_caught, {
    play = {
        -- A miss and a dummy chip first, once.
        unless(happened(event.dummy1_caught), { take_home_chip(), fresh_space(), go_along(1), wait(flown()),
            when(can_tap "Go", go_along(2)), wait(flown()) }),
        -- Then the real chip; a chip brought home on the way is taken first, and the machine launched again.
        repeat_until(happened(event.chip_caught), {
            take_home_chip(), fresh_space(), go_along(5), wait(flown()) }),
        wait(on_screen(680)) },
    -- After a dummy chip, the first page shows the launch button that sends the machine out again.
    hint = { class = "R108Hint38", on_start = send(the.space_mech, "HozonSagyoMachineForHint"),
        on_close = send(the.space_mech, "ModosuSagyoMachineForHint"),
        tap_on(680, the.launch_button, { text = say.tap_here }),
        look(670, the.chips[1], { text = say.look_here, send = send(the.space_mech, "KaitenSagyoMachineForHint") }) },
    answer = { on_start = send(the.space_mech, "HozonSagyoMachineForHint"),
        on_close = send(the.space_mech, "ModosuSagyoMachineForHint"),
        page(670, { text = say.the_answer, mark.ring(the.chips[1]), send = { send(the.space_mech,
            "DispSagyoMachineForHint"), send(the.space_mech, "MukeruSeikaiSagyoMachineForHint") } }) } })
room:step(event.chip_taken, { play = { go(680), tap "ChipOnDeck" }, hint = tap_on(680, the.chip_on_deck) })
room:step(event.chip_set, { play = { go(862), hold(item.chip), tap(the.socket) },
    hint = use(item.chip, 862, the.socket, { text = say.put_here }) })
room:step(event.medal_taken, { play = zoom(item.card_key, { taps = 1 }), hint = inspect(item.card_key,
    { gives = item.medal }) })
room:step(event.medal_given, { play = { go(700), hold(item.medal), tap(the.mouse) },
    hint = use(item.medal, 700, the.mouse, { text = say.give_this }) })
room:step(event.cockpit_seen, { play = go(900), hint = { look(872, the.rocket_door, { text = say.way_out }) } })
room:step(event.bomb_out, { play = { go(900), card_key_held(), tap(the.cockpit_reader) },
    hint = { use(item.bare_card_key, 900, the.cockpit_reader, { text = say.use_here }) } })
room:step(event.bomb_defused, { hint = { look(900, the.bomb, { text = say.look_closely }), usual() },
    answer = { page(900, { text = say.count_them }) } })
room:step(0, { play = wait(happened(0)), hint = look(872, the.rocket_door, { text = say.way_out }) })
