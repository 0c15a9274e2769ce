-- The walkthrough, in the order of play, which is the hint order.
local _ENV = require "kit.room.words"

room:step(event.heights_clue_seen)
room:step(event.heights_solved)
room:step(event.padlock_key_taken)
room:step(event.padlock_opened, { play = { go(230), hold(item.padlock_key), tap(the.padlock),
    wait(on_screen(210)) }, hint = { look(100, the.padlock), use(item.padlock_key, 230, the.padlock) } })
room:step(event.order_clue_seen)
room:step(event.order_solved)
room:step(event.match_taken)
room:step(event.charcoal_lit, { play = { go(610), hold(item.match), tap("GrillButton") } })
room:step(event.rice_cake_taken, { play = { go(630), tap("MochiButton") } })
-- The baking holds the player for 23 s, until the rice cakes are shown.
room:step(event.rice_cake_on_grill, { done = all(happened(event.rice_cake_on_grill), no(on_screen(611))),
    play = { unless(happened(event.rice_cake_on_grill), { go(610), hold(item.rice_cake), tap("GrillButton") }),
        wait(22.5), wait(on_screen(612)) } })
room:step(event.puffs_solved)
room:step(event.scope_taken)
room:step(event.arrows_clue_seen)
room:step(event.window_opened)
room:step(event.kites_seen, { play = { go(750), hold(item.scope), tap("ScopeButton"), wait(on_screen(755)) } })
room:step(event.mikan_lifted, { play = { go(620), tap("MikanButton") } })
room:step(event.banner_seen, { play = { go(750), hold(item.scope), tap(the.flyer), wait(on_screen(756)) } })
room:step(event.envelope_taken_out, { play = { go(310), tap("NezumiButton"),
    wait(happened(event.envelope_taken_out)) } })
room:step(event.envelope_given, { play = { go(310), wait(1.2), tap("NezumiButton") } })
room:step(event.envelope_opened, { play = zoom(item.envelope, { taps = 1 }) })
room:step(event.box_raised, { play = { go(234), hold(item.box_key), tap(the.box_keyhole), wait(on_screen(235)) } })
room:step(event.box_opened)
room:step(event.hammer_taken)
room:step(event.hammer_placed, { play = { go(809), hold(item.hammer), tap(the.daruma:find "DarumaGrp") } })
room:step(event.daruma_solved, { play = { go(810), tap("ResetButton"), tap("HitButton1"), wait(1.2),
    tap("HitButton2"), wait(1.2), tap("HitButton3"), wait(1.2), tap("HitButton4"), wait(on_screen(812)) } })
room:step(event.last_key_taken)
room:step(event.fusuma_ajar, { play = { go(110), hold(item.last_key), tap(the.exit_keyhole) } })
room:step(event.fusuma_opened, { play = { go(111), tap("FusumaButton") } })
room:step(0, { play = { go(111), tap("FusumaButton") } })
