-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"
local riddles = require "riddles"

room:step(event.heights_clue_seen, { hint = { look(100, the.kadomatsu), look(220, the.kadomatsu,
    { text = say.this_is_a_clue }) } })
room:step(event.heights_solved, riddles.heights)
room:step(event.padlock_key_taken)
room:step(event.padlock_opened, { play = { go(230), hold(item.padlock_key), tap(the.padlock),
    wait(on_screen(210)) }, hint = { look(100, the.padlock), use(item.padlock_key, 230, the.padlock) } })
room:step(event.order_clue_seen, { hint = { look(210, the.spiral, { text = say.look_closely }) } })
room:step(event.order_solved, riddles.order)
room:step(event.match_taken)
room:step(event.charcoal_lit, { play = { go(610), hold(item.match), tap("GrillButton") },
    hint = { look(200, the.grill), use(item.match, 610, the.grill) } })
room:step(event.rice_cake_taken, { play = { go(630), tap("MochiButton") },
    hint = { look(200, the.tiger), tap_on(630, the.tiger, { text = say.tap_here }) } })
-- The baking holds the player for 23 s, until the rice cakes are shown.
room:step(event.rice_cake_on_grill, { done = all(happened(event.rice_cake_on_grill), no(on_screen(611))),
    play = { unless(happened(event.rice_cake_on_grill), { go(610), hold(item.rice_cake), tap("GrillButton") }),
        wait(22.5), wait(on_screen(612)) }, hint = { use(item.rice_cake, 610, the.grill, { text = say.put_here }) } })
room:step(event.puffs_solved, riddles.puffs)
room:step(event.scope_taken)
room:step(event.arrows_clue_seen, { hint = { look(300, the.scroll), look(712, the.scroll,
    { text = say.this_is_a_clue }) } })
room:step(event.window_opened, riddles.arrows)
room:step(event.kites_seen, { play = { go(750), hold(item.scope), tap("ScopeButton"), wait(on_screen(755)) },
    hint = { look(750, the.kites[2], { text = say.look_closely }), use(item.scope, 750, the.kites[2]) } })
room:step(event.mikan_lifted, { play = { go(620), tap("MikanButton") },
    hint = { look(400, the.mikan), tap_on(620, the.mikan, { text = say.look_under }) } })
-- The scope's view shows the banner with the kites, so this is done with the step before.
room:step(event.banner_seen, { play = { go(750), hold(item.scope), tap("ScopeButton"), wait(on_screen(755)) },
    hint = { look(750, the.flyer, { text = say.look_closely }), use(item.scope, 750, the.flyer) } })
room:step(event.envelope_taken_out, { play = { go(310), tap("NezumiButton"),
    wait(happened(event.envelope_taken_out)) }, hint = { look(400, the.jiji), tap_on(310, the.jiji) } })
room:step(event.envelope_given, { play = { go(310), wait(1.2), tap("NezumiButton") },
    hint = { tap_on(310, the.jiji, { text = say.tap_again }) } })
room:step(event.envelope_opened, { play = zoom(item.envelope, { taps = 1 }),
    hint = { inspect(item.envelope, { text = say.open_this }) } })
room:step(event.box_raised, { play = { go(234), hold(item.box_key), tap(the.box_keyhole), wait(on_screen(235)) } })
room:step(event.box_opened, riddles.code)
room:step(event.hammer_taken)
room:step(event.hammer_placed, { play = { go(809), hold(item.hammer), tap(the.daruma:find "DarumaGrp") },
    hint = { look(400, the.daruma), use(item.hammer, 809, the.daruma:find "DarumaGrp") } })
room:step(event.daruma_solved, { play = { go(810), tap("ResetButton"), tap("HitButton1"), wait(1.2),
    tap("HitButton2"), wait(1.2), tap("HitButton3"), wait(1.2), tap("HitButton4"), wait(on_screen(812)) },
    hint = riddles.daruma.hint, answer = riddles.daruma.answer })
room:step(event.last_key_taken)
room:step(event.fusuma_ajar, { play = { go(110), hold(item.last_key), tap(the.exit_keyhole) },
    hint = { look(100, the.fusuma), use(item.last_key, 110, the.exit_keyhole) } })
room:step(event.fusuma_opened, { play = { go(111), tap("FusumaButton") },
    hint = { tap_on(111, the.fusuma, { text = say.way_out }) } })
room:step(0, { play = { go(111), tap("FusumaButton") }, hint = { tap_on(111, the.fusuma, { text = say.way_out }) } })
