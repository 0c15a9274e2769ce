-- The walkthrough in the order of play, which is the hint order, with the help that differs from the usual pages.
local _ENV = require "kit.room.words"
local riddles = require "riddles"
local maze = require "maze"

-- The ground floor: the fanlight's colours open the mouse box, whose marble gives the first cat its eyes.
room:step(event.door_light_seen, { hint = { look(100, the.fanlight, { text = say.look_up }), look(110, the.fanlight,
    { text = say.note_colors }) } })
room:step(event.mouse_box_open, { hint = { look(110, the.fanlight, { text = say.note_colors }), look(120) },
    answer = { page(110, { text = say.left_to_right, mark.numbered { the.fanlight } }) } })
room:step(event.eye1_taken)
room:step(event.eye1_set, { hint = use(item.eye1, 401, the.cats[1], { text = say.use_here }) })
room:step(event.koma_taken)
room:step(event.cake_seen, { hint = look(200, the.cake, { text = say.look_closely }) })
room:step(event.cake_solved, { hint = { look(360, the.cake, { text = say.count_them }), look(362, the.cake_box) },
    answer = { page(362, { text = say.left_to_right, mark.row { "3", "1", "4", "2" } }) } })
room:step(event.table_key_taken)
room:step(event.maze_lid_open, { hint = use(item.table_key, 173, the.lid_lock) })
room:step(event.koma_set, { hint = use(item.koma, 173, the.board_start, { text = say.put_here }) })

-- The maze: from wherever the piece stands, each cell knows its way on to the goal.
local ways = maze.way_to_goal()
local ARROWS = { up = "ShikakeMazeUI/UpButton", down = "ShikakeMazeUI/DownButton", left = "ShikakeMazeUI/LeftButton",
    right = "ShikakeMazeUI/RightButton" }
local moves = {}
for key, way in pairs(ways) do
    local column, row = key:match "(%d+),(%d+)"
    if way ~= "goal" then
        moves[#moves + 1] = when(all(entry(1, tonumber(column)), entry(2, tonumber(row))), tap(ARROWS[way]))
    end
end
room:step(event.maze_goal, { play = { go(180), when(can_tap("GameButton"), tap("GameButton")),
    repeat_until(happened(event.maze_goal), moves), wait(on_screen(181)) },
    hint = { look(173, the.koma_on_board, { text = say.tap_here }), tap_on(180, { 190, -300 },
        { text = say.tap_here }) } })
room:step(event.lock_box_taken)
room:step(event.lock_box_open, { play = { go(390), hold(item.lock_box), tap("OnKeyButton"), wait(on_screen(391)) },
    hint = use(item.lock_box, 390, the.key_lock) })
room:step(event.suisho_taken, { play = { zoom(item.open_box, { taps = 1 }) }, hint = inspect(item.open_box,
    { gives = item.suisho }) })
room:step(event.stairs_down, { play = { go(310), hold(item.suisho), tap(the.suisho_stand), wait(on_screen(300)) },
    hint = use(item.suisho, 310, the.suisho_stand, { text = say.put_here }) })

-- Upstairs: the dice, the birds and the compact.
room:step(event.dice_turned, { play = { go(350), tap("RightTurn") },
    hint = tap_on(350, the.dice, { text = say.turn_it_over }) })
room:step(event.dice_solved, { hint = { look(350, the.dice, { text = say.note_shapes }) },
    answer = { card { text = say.each_stands_for, mark.row { riddles.dice_face(1), riddles.dice_face(2),
        riddles.dice_face(3) } } } })
room:step(event.bird_taken)
room:step(event.bird_set, { hint = use(item.bird, 610, the.bird_spot, { text = say.put_here }) })
room:step(event.birds_solved, { hint = { look(610, the.birds_painting, { text = say.match_this }), look(615) },
    answer = { page(610, { text = say.arrange_like_this, mark.numbered { the.birds[2], the.birds[3],
        the.birds[6] } }) } })
room:step(event.compact_key_taken)
room:step(event.jewels_solved, { play = { go(395), go(392), the.jewel_lock:play() },
    hint = { look(395, the.rabbit, { text = say.note_colors }), look(392) },
    answer = { page(395, { text = say.match_this }) } })
room:step(event.compact_key_used, { hint = use(item.compact_key, 394, the.keyhole_compact) })
room:step(event.memo1_taken, { play = { go(394), tap(the.memo1) }, hint = take(item.memo1, 394, the.memo1) })

-- The pendulum's marks open the drawer with the screwdriver, which frees the frame's second memo.
room:step(event.dowsing_swung, { play = { go(131), wait(on_screen(130)) },
    hint = tap_on(130, the.pendulum, { text = say.tap_here }) })
room:step(event.dowsing_solved, { hint = { look(130, the.marks, { text = say.note_order }), look(130) },
    answer = { page(130, { text = say.note_order, mark.numbered(the.marks) }) } })
room:step(event.screwdriver_taken)
local function frame_up()
    return { go(625), when(can_tap("PhotoFrameZoomButton"), tap("PhotoFrameZoomButton")),
        when(can_tap("PhotoFrameButton"), tap("PhotoFrameButton")) }
end
local function screw(k, number)
    room:step(number, { play = { frame_up(), hold(item.screwdriver), tap("NejiButton" .. k) },
        hint = { tap_on(625, the.frame, { text = say.turn_it_over }), use(item.screwdriver, 625, the.screws[k],
            { pose = the.frame_turned }) } })
end
screw(1, event.screw1_out)
screw(2, event.screw2_out)
screw(3, event.screw3_out)
screw(4, event.screw4_out)
room:step(event.memo2_taken, { play = { go(625), when(can_tap("PhotoFrameZoomButton"), tap("PhotoFrameZoomButton")),
    tap_until("PhotoFrameButton", happened(event.memo2_taken)) },
    hint = tap_on(625, the.frame, { text = say.tap_again, pose = the.frame_turned }) })

-- The stamp machine crosses out a numeral of each dial on the memos.
local function stamp(memo, laid)
    room:step(laid, { play = { go(750), hold(memo), tap("StampButton"), wait(on_screen(750)) },
        hint = use(memo, 750, the.stamp_machine, { text = say.put_here }) })
end
local function stamped(number)
    room:step(number, { play = { go(750), hold(), tap("StampButton") },
        hint = tap_on(750, the.stamp_machine, { text = say.take_this }) })
end
stamp(item.memo1, event.memo1_laid)
stamped(event.memo1_stamped)
stamp(item.memo2, event.memo2_laid)
stamped(event.memo2_stamped)
room:step(event.dial_solved, { hint = { inspect(item.stamped_memo1), inspect(item.stamped_memo2), look(760) },
    answer = { class = "R109Answer34", solution = false,
        card { text = say.put_together, mark.row({ room:picture(item.stamped_memo1), room:picture(item.stamped_memo2) },
            { size = 220 }) },
        page(760, { text = say.look_closely }),
        page(760, { text = say.the_answer, mark.numbered(the.dials, { side = "below" }) }) } })
room:step(event.eye2_taken)
room:step(event.eye3_taken)
room:step(event.eye4_taken)
room:step(event.cups_solved, { hint = { look(782, the.tablecloth, { text = say.match_this }), look(780) },
    answer = { page(780, { text = say.press_in_order }) } })
room:step(event.eye5_taken)
room:step(event.eye6_taken)

-- The marbles give the cats their eyes; then they turn, and their backs show the lamp's turns.
for i = 2, 6 do
    local last = i == 6
    room:step(the.EYE_EVENTS[i], { play = { go(401), hold(the.EYE_ITEMS[i]), tap(the.cats[i]),
        last and wait(on_screen(400)) or nil },
        hint = use(the.EYE_ITEMS[i], 401, the.cats[i], { text = say.use_here }) })
end
room:step(event.lamp_solved, { play = { go(770), when(no(entry(1, 0)), tap("GrpButtonObj/OKButton")),
    options.map(riddles.lamp, function(turn) return tap(turn == 1 and "Button1" or "Button2") end),
    tap("GrpButtonObj/OKButton"), wait(on_screen(772)) },
    hint = { look(400, the.cats, { text = say.note_directions }), look(770) },
    answer = { page(400, { text = say.left_to_right, pose = the.cats_turned, mark.numbered(the.cats) }) } })
room:step(event.chained_key_taken)
room:step(event.coin1_taken, { play = { go(394), tap_until("CompactLid", happened(event.coin1_taken)) },
    hint = { tap_on(394, the.compact_body, { text = say.open_this }) } })

-- The clock corner: the book's four clocks give the numerals.
room:step(event.heights_seen, { hint = look(550, the.clock, { text = say.look_around }) })
room:step(event.clock_seen, { hint = look(700, the.book_stand, { text = say.look_closely }) })
room:step(event.book_taken, { play = { go(711), tap("BookStandButton") },
    hint = tap_on(711, the.book, { text = say.take_this }) })
room:step(event.clock_face_seen, { hint = look(700, the.clock, { text = say.look_closely }) })
room:step(event.clock_solved, { hint = { look(711, the.book, { text = say.note_time, pose = the.book_taken }),
    look(710) },
    answer = { page(711, { text = say.left_to_right, pose = the.book_taken }) } })
room:step(event.coin2_taken)
room:step(event.shelf_seen, { hint = look(500, the.jar_shelf, { text = say.look_closely }) })
room:step(event.heights_solved, { hint = { look(370, the.jar_shelf, { text = say.note_heights }), look(372) } })
room:step(event.coin3_taken)

-- The scales and the last key.
local function coin(number, down)
    room:step(down, { play = { go(730), hold(number), tap("OnSaraButton") },
        hint = use(number, 730, the.pan, { text = say.put_here }) })
end
coin(item.coin1, event.coin1_down)
coin(item.coin2, event.coin2_down)
coin(item.coin3, event.coin3_down)
room:step(event.scales_down, { play = { wait(on_screen(736)) }, hint = look(730, the.pan) })
room:step(event.gear_taken, { play = { go(736), tap(the.gear_item) } })
room:step(event.last_key_made, { play = { zoom(item.chained_key, { with = item.gear, taps = 1 }), wait(8) },
    hint = combine(item.chained_key, item.gear, { gives = item.last_key }) })
room:step(event.door_open, { hint = use(item.last_key, 110, the.keyhole, { text = say.way_out }) })
room:step(0, { play = { go(110), tap(the.door) }, hint = tap_on(110, the.door, { text = say.way_out }) })
