-- The start: three heart cards pinned on the hedge, the card box below them with the storybook inside, and the mouse
-- on its shelf above the mushrooms.
local _ENV = require "kit.room.words"

local Z = the.HEDGE_Z

the.cards = room:add(node { name = "PinnedCards", at = { -2.6, 3.3, Z + 0.04 }, rot = { 0, 180, 0 },
    renderer = { castsShadow = false },
    shape.box { size = { 2.4, 1.2, 0.04 }, color = "#fbf3df" },
    shape.decal { picture = the.art.cards, size = 2.2, at = { 0, 0, -0.021 } },
    times(3, function(i) return shape.sphere { radius = 0.06, at = { -1.54 + i * 0.77, 0.5, -0.05 },
        color = "#d8343c" } end),
})

-- A red box painted with the red suits of the cards, hearts and diamonds by turns, shut with a three-digit lock.
local lid = node { name = "CardBoxLid", at = { 0, 1.2, 0.55 },
    shape.box { size = { 1.9, 0.16, 1.2 }, at = { 0, 0.08, -0.6 }, color = "#c2303a", bevel = 0.04 } }
the.card_box = room:add(group { name = "CardBox", at = { -2.6, 0, -3.6 }, rot = { 0, 180, 0 },
    shape.box { size = { 1.8, 1.2, 1.1 }, on = { 0, 0, 0 }, color = "#d8343c", bevel = 0.04 },
    shape.box { size = { 1.82, 0.12, 1.12 }, on = { 0, 0.1, 0 }, color = "#f3d36a" },
    times(4, function(i)
        -- A diamond is a four-pointed star whose sides run straight.
        local heart, diamond = outline.heart(0.24), outline.star(4, 0.16, 0.16 * math.sqrt(0.5))
        local suits = { heart, diamond, diamond, heart }
        return shape.extrude { outline = suits[i], depth = 0.02, at = { -0.66 + (i - 1) * 0.44, 0.7, -0.56 },
            color = "#fff6e8" }
    end),
    lid,
})
the.card_box_lid = room:door(lid, { turn = { 105, 0, 0 }, open_once = event.card_box_open })
the.card_lock = lock.digits { on = the.card_box, at = { 0, 0.62, -0.56 }, answer = the.art.card_code, style = "brass",
    motif = "heart", needs = event.cards_seen, sets = event.card_box_open, next = 121 }
the.storybook = room:add(room:copy(item.storybook, { name = "Storybook", at = { -2.6, 1.21, -3.6 }, rot = { 90, 180,
    0 },
    scale = 2.5 }))

-- The mouse's shelf, high on the hedge, and the mouse that sits on it until it tries the mushrooms.
room:add(group { name = "MouseShelf", at = { 3.66, 5.475, -4.3 },
    shape.box { size = { 1.2, 0.08, 1.3 }, at = { 0, -0.04, 0.1 }, color = "#b8743a" },
    shape.box { size = { 0.08, 0.5, 0.08 }, at = { -0.45, -0.3, 0.6 }, rot = { 45, 0, 0 }, color = "#8a5a34" },
})
the.mouse = mouse { name = "r111_chara_nezumi", height = 1.1, fur = "#c8c0d4", belly = "#f6eee4",
    at = { 3.656, 5.475, -3.703 }, facing = 180,
    states = function(m)
        return {
            mouse.clips.sleep(m, { "idleSuwaru" }),
            mouse.clips.eat(m, { "taberu" }),
            anim.state { "otiru", length = 0.4, loop = true, anim.turn(m.arm.left, { [0] = { 0, 0, 60 }, [0.2] = { 0,
                0, 80 },
                [0.4] = { 0, 0, 60 } }), anim.turn(m.arm.right, { [0] = { 0, 0, -60 }, [0.2] = { 0, 0, -80 },
                [0.4] = { 0, 0, -60 } }) },
            anim.state { "haneru", length = 0.3, next = "otiru",
                anim.move(m.body, { [0] = 0, [0.1] = { 0, -0.1, 0 }, [0.3] = 0 }) },
            anim.trigger { "haneru" }, anim.trigger { "otiru" },
        }
    end }
the.cookie = the.mouse:add(node { name = "r111_cookie", active = false, at = { 0, 0.45, -0.22 }, rot = { 70, 0, 0 },
    shape.cylinder { radius = 0.1, height = 0.03, color = "#e0a458" },
    shape.cylinder { radius = 0.07, height = 0.01, on = { 0, 0.03, 0 }, color = "#7a4524" } })
room.root:add(the.mouse)
the.mouse:add(C.R111CharaNezumi {})
