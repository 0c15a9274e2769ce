-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local art = the.art

local function set_entry(area, i, value) return tap_until(area, entry(i, value)) end
local function settle_on(screen) return wait(on_screen(screen)) end
-- The answer on the plate: how many turns each bolt takes, on that bolt.
local function bolt_turns()
    local o = { text = say.the_answer }
    for b = 1, 4 do o[#o + 1] = mark.pin(the.bolts[b], art.bolts[b], { side = "above" }) end
    return o
end

-- The ring that the shelf's hint and answer show round the lens.
local function lens_circle() return ui.image { name = "CircleBG", at = { 0, 60 }, size = { 600, 600 },
    picture = svg { size = { 600,
    600 },
    svg.circle { cx = 300, cy = 300, r = 280, fill = "none", stroke = "#d9483b", stroke_width = 16 } } } end

room:step(event.mouse_door_knocked, { play = { go(380), tap "MouseDoorButton", settle_on(381) } })
room:step(event.flask_clue_seen)
room:step(event.switches_solved, { answer = { class = "R121Answer2", page(350, { text = say.upside_down }),
    page(320, { text = say.the_answer }) },
    play = { go(320), times(5, function(i) return set_entry("Switch" .. i, i, art.switches[i]) end), tap "OKButton",
        settle_on(310) } })
room:step(event.lab_key_taken, { hint = { class = "R121Hint3", look(400, the.planter), look(390, the.planter),
    tap_on(390, the.planter), take(item.lab_key, 390, the.lab_key) },
    play = { go(390), tap "PlanterButton", wait(0.5), tap "PlanterButton" } })
room:step(event.lab_door_open)
room:step(event.shapes_solved, { answer = { page(230, { text = say.left_to_right }), page(240,
    { text = say.same_mark }) } })
room:step(event.spanner_taken)
room:step(event.book_page_opened, { hint = { class = "R121Hint8", look(213, the.bookshelf), look(220, the.book),
    tap_on(220, the.book), page(220, { text = say.look_inside }), page(220, { text = say.remember_this }) },
    play = { go(220), tap "BookButton", wait(1), tap "BookButton", wait(1) } })
room:step(event.bolts_removed, { hint = { class = "R121Hint9", look(150, the.bolt_plate), look(730, the.bolts),
    page(220, { text = say.this_is_a_clue }), page(220, { text = say.count_them }) },
    answer = { class = "R121Answer9", page(220, { text = say.count_them }), page(730, { text = say.count_them }),
        page(730, bolt_turns()) },
    play = { go(730), hold(item.spanner), times(4, function(b) return set_entry("Bolt" .. b, b, art.bolts[b]) end),
        tap "OKButton", settle_on(732) } })
room:step(event.valve1_closed, { play = { go(732), tap "ValveButton1", wait(10), go(150) } })
room:step(event.box_left_clue_seen)
room:step(event.box_right_clue_seen)
room:step(event.box_solved, { hint = { class = "R121Hint13", look(213, the.bookshelf, { text = say.look_closely }),
    look(232, the.poster, { text = say.compare_these }), look(552, the.box_lid, { text = say.match_this }) },
        answer = { class = "R121Answer13", page(220, { text = say.same_mark }),
    page(552, { text = say.match_this }), page(232, { text = say.same_mark }), page(552, { text = say.the_answer }) },
    play = { go(552), times(20, function(i)
        local on = 0
        for _, b in ipairs(art.box_left) do if b == i - 1 then on = 1 end end
        for _, b in ipairs(art.box_right) do if b == i - 1 then on = 1 end end
        return set_entry("BoxButton" .. i, i, on)
    end), tap "OKButton", settle_on(554) } })
room:step(event.slide_taken)
room:step(event.slide_placed)
room:step(event.microscope_seen)
the.answer_circle, the.hint_circle = lens_circle(), lens_circle()
room:step(event.drawers_solved, { hint = { class = "R121Hint17", fields = { m_CircleBGObj = the.hint_circle },
    children = { the.hint_circle }, look(360, the.shelf), look(512, the.microscope), tap_on(512, the.eyepiece),
    page(510, { text = say.press_in_order }), page(514, { text = say.follow_the_line }) },
        answer = { class = "R121Answer17",
    fields = { m_CircleBGObj = the.answer_circle }, children = { the.answer_circle },
    page(514, { text = say.follow_the_line }),
    times(10, function(i) return page(510, { text = i == 10 and say.the_answer or say.press_in_order }) end) },
    play = { go(510), revisit(), times(10, function(i) return tap("ShelfButton" .. art.drawers[i]) end), tap "OKButton",
        settle_on(513) } })
room:step(event.handle2_taken)
room:step(event.handle2_fitted)
room:step(event.valve2_closed, { play = { go(712), tap(the.wheels[2]), wait(happened(event.valve2_closed)),
    wait(any(on_screen(710), on_screen(713))) } })
room:step(event.handle3_taken)
room:step(event.handle3_fitted)
room:step(event.valve3_closed, { play = { go(372), tap(the.wheels[3]), wait(happened(event.valve3_closed)),
    wait(any(on_screen(370), on_screen(373))) } })
room:step(event.screwdriver_taken, { hint = { class = "R121Hint24", look(212, the.box), look(554, the.inner_lid),
    tap_on(555, the.inner_lid), page(555, { text = say.look_under }), take(item.screwdriver, 555, the.inner_lid) },
    play = { go(555), tap "InnerLidButton", wait(0.5), tap "InnerLidButton" } })
room:step(event.panel_removed, { play = { go(310), hold(item.screwdriver), tap(the.screwed_plate), settle_on(340) } })
local function wiring(pattern, first)
    local actions = { go(340), revisit(), set_entry("Tile" .. first, first, pattern[first]) }
    for k = 1, 16 do
        if k ~= first and pattern[k] then actions[#actions + 1] = set_entry("Tile" .. k, k, pattern[k]) end
    end
    return actions
end
-- One accepted state of each tile that matters, from 1: pattern 1 for the door, pattern 2 for the clock.
local DOOR = { 1, 0, 1, 1, false, 1, 1, 1, false, 3, 1, 3, false, false, false, false }
local CLOCK = { false, false, false, 1, 1, 2, false, 1, 1, 3, 1, 3, 1, 1, 0, 1 }
room:step(event.workshop_wired, { answer = { class = "R121Answer26", page(340, { text = say.follow_the_line }),
    page(340, { text = say.the_answer }) },
    play = { wiring(DOOR, 6), wait(happened(event.workshop_wired)), wait(on_screen(341)), settle_on(340) } })
room:step(event.valve4_closed, { hint = { look(342, the.wheels[4]), tap_on(910, the.wheels[4]) }, play = { go(910),
    tap "ValveButton4", wait(happened(event.body_lowered)),
    settle_on(910) } })
-- The clock's socket still glows red once the door's route is joined: the hint points there, then rings both ends
-- of its route, the battery and the clock's socket, before the answer.
room:step(event.clock_wired, { hint = { look(340, the.clock_socket, { text = say.look_closely }),
    page(340, { text = say.follow_the_line, mark.ring(the.battery), mark.ring(the.clock_socket) }) },
    answer = { class = "R121Answer30", page(340, { text = say.follow_the_line }),
    page(340, { text = say.the_answer }) },
    play = { wiring(CLOCK, 6), wait(happened(event.clock_wired)), settle_on(346) } })
room:step(event.clock_letters_solved, { hint = { look(346, the.clock), look(520, the.padlock) },
    answer = { page(346, { text = say.note_letters }) } })
-- Each valve's gauges give one digit: how many of its needles stop on their red marks. The wheels drawn over the
-- digits give the valves' order.
local COUNT_NEEDLES = tr "Count the needles that stop on their red marks."
local ONE_DIGIT_EACH = tr "One digit for each valve, in the order of the wheels above the digits."
local function gauge_answer(k, screen)
    return page(screen, { text = COUNT_NEEDLES, mark.pin(the.gauges[k], art.gauges[k], { side = "below" }) })
end
room:step(event.gauge_digits_solved, { hint = { class = "R121Hint32", look(733, the.gauges[1]),
    page(713, { text = COUNT_NEEDLES }),
    look(115, the.digit_plate, { text = ONE_DIGIT_EACH }) },
    answer = { class = "R121Answer32", gauge_answer(1, 733), gauge_answer(2, 713), gauge_answer(3, 373),
        gauge_answer(4, 911) } })
room:step(event.capsule1_clue_seen)
room:step(event.right_arm_fitted, { answer = { page(905, { text = say.note_order }) } })
room:step(event.capsule2_clue_seen)
room:step(event.left_arm_fitted, { answer = { page(381, { text = say.note_order }) } })
room:step(event.water_taken)
room:step(event.tube_poured)
room:step(event.beakers_solved, { answer = { class = "R121Answer38", page(140, { text = say.note_heights }) } })
room:step(event.cheese_taken)
room:step(event.cheese_given, { answer = { use(item.cheese, 381, the.mouse_standing, { text = say.give_this }) },
    play = { go(381), hold(item.cheese), tap "MouseRoomButton", wait(4.5) } })
room:step(event.chip1_received, { answer = { take(item.chip1, 381, the.mouse_chip) },
    play = { go(381), tap "MouseChipButton", wait(1) } })
room:step(event.rings_clue_seen)
room:step(event.rings_solved, { answer = (function()
    -- The label, then the rings one more at a time.
    local pages = { class = "R121Answer44" }
    for ring = 1, 4 do
        pages[#pages + 1] = page(234, { text = say.note_positions })
        pages[#pages + 1] = page(311, { text = ring == 4 and say.the_answer or say.match_this })
    end
    return pages
end)() })
room:step(event.chip2_taken)
room:step(event.chip3_taken)
room:step(event.chip4_taken)
room:step(event.chips_placed, { answer = { class = "R121Answer48", page(143, { text = say.same_mark }),
    page(920, { text = say.put_here }), page(920, { text = say.put_here }), page(920, { text = say.put_here }),
    page(920, { text = say.put_here }), page(920, { text = say.the_answer }) },
    play = { go(920), times(4, function(i)
        return unless(any(entry(i, i - 1), entry(i, 9)), { tap("Slot" .. i) })
    end), times(4, function(i)
        local chip = ({ item.chip1, item.chip2, item.chip3, item.chip4 })[i]
        return unless(entry(i, i - 1), { hold(chip), tap("Slot" .. i) })
    end), tap "OKButton", wait(happened(event.chips_placed)) } })
room:step(0, { hint = { look(932, the.last_door) },
    play = { unless(any(on_screen(950), on_screen(951), on_screen(952), on_screen(953), on_screen(922)),
        { go(932), tap(the.last_door) }), wait(happened(0)) } })
