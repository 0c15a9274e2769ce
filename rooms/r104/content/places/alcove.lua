-- The scroll in its alcove, over the cupboard with the left and right keys.
local _ENV = require "kit.room.words"
local art = require "art"
local riddles = require "riddles"
local staging = require "staging"
local palette, east = japan.palette, the.house.east

east:add(shape.box { size = { 1.3, japan.LINTEL, 0.02 }, on = { -0.8, 0, 0 }, color = "#7d8f72", shadow = false },
    japan.post { at = { -1.48, 0, -0.03 } },
    shape.cylinder { radius = 0.075, height = the.HEIGHT, on = { -0.1, 0, -0.05 }, color = "#b0723c", shadow = false },
    japan.plaque { at = { 0.45, 2.26, -0.05 }, rot = { -6, 0, 0 }, text = "不動心", size = { 0.8, 0.34 } })
the.scroll = east:add(japan.scroll { at = { -0.8, 2.05, -0.06 }, size = { 0.48, 1.008 }, picture = art.scroll,
    silk = art.SILK })

the.alcove = east:add(japan.cupboard { at = { -0.8, 0, -0.24 }, size = { 1.22, 0.52, 0.42 }, cubbies = 3,
    lining = "#e9dcb8", color = "#6e3f28" })
the.alcove.top:add(japan.ikebana { at = { -0.43, 0, 0 } })
local side_doors = options.both(function(side)
    return the.alcove:add(japan.fusuma { name = side < 0 and "SideDoorL" or "SideDoorR", width = 0.405,
        height = 0.348, color = "#e6c977", pull = -side,
        at = { the.alcove.cubby[2 + side].at[1], 0.14, -0.21 } })
end)
the.press_flap = the.alcove:close(2, "ButtonHiraki", -90)
the.hook_found = the.alcove.cubby[2]:add(room:copy(item.hook,
    { name = "Hook", at = { 0, 0.05, -0.08 }, rot = { 10, 0, -76 }, glow = 0.25 }))

-- The code pushes these toward -z by a long way, so they stand turned about in a small space.
local keys = the.press_flap.face:add(node { name = "Keys", at = { 0, -0.055, 0 }, rot = { 0, 180, 0 }, scale = 0.25 })
the.press_flap.face:add(shape.extrude { outline = outline.rect(0.1, 0.11, 0.015), depth = 0.008, at = { 0, 0.085, 0 },
    color = palette.paper }, shape.decal { picture = art.scroll_sign, size = 0.095, at = { 0, 0.085, -0.004 } })
the.press_keys = times(2, function(i)
    local x = (i - 1.5) * 0.16
    the.press_flap.face:add(shape.extrude { outline = outline.circle(0.062), depth = 0.01, at = { x, -0.055, 0 },
        material = palette.gold })
    return keys:add(node { name = "Key" .. i, at = { -x * 4, 0, 0 }, group { scale = 4, rot = { 0, 180, 0 },
        shape.extrude { outline = outline.circle(0.052), depth = 0.03, at = { 0, 0, -0.01 }, bevel = 0.008,
            color = palette.paper, detail = 1.5 },
        lock.symbol.shape(i == 1 and "left" or "right", { size = 0.062, at = { 0, 0, -0.025 } }) } })
end)

room:bind { m_ShikakeButtonHirakiObj = room:hinge_row(the.press_flap, the.press_flap.opened) }
the.lay_card(6, the.alcove.top, { 0.42, 0, -0.06 }, 330)

room:screen(330, { view = front_view(the.alcove, { 0, 0.55, -0.1 }, { 1.28, 1.1, 0.2 }, { pitch = 24, fov = 60 }),
    back = 200,
    spot.go(region { on = the.alcove, at = { 0, 0.31, -0.22 }, size = { 0.38, 0.34, 0.02 } }, 350,
        { once = { [event.presses_solved] = 352 } }),
    spot.go(the.scroll, 340),
    spot.go(the.cards[6], 780),
    spot.stuck(side_doors[1], { shake = true, turn = { 0, 0, 4 } }),
    spot.stuck(side_doors[2], { shake = true, turn = { 0, 0, 4 } }),
})
-- The scroll is seen from the east wall and from the alcove below it, and Back returns to whichever it was.
room:screen(340, { view = facing(the.scroll.painting, { margin = 0.02, fov = 50, safe = PHOTO_AREA }), back = 200,
    history = true, sees = event.scroll_seen })
room:screen(350, { view = front_view(the.press_flap.face, { 0, -0.03, 0 }, { 0.5, 0.4, 0 }, { pitch = 14 }),
    back = 330, once = { [event.presses_solved] = 352 },
    lock.left_right { class = "R104ShikakeButtonOshi", parts = the.press_keys, answer = riddles.presses,
        dots = { 0, 340 }, ok = { 0, -220 },
        needs = { event.memo_unfolded, event.fan_taken }, sets = event.presses_solved, next = 351 } })
room:opening(351, "OpenShikakeButtonHiraki", 352, { sees = event.scroll_seen })
room:screen(352, { view = staging.inside(the.alcove.cubby[2], 0.55), back = 330, pose = the.press_flap.opened,
    spot.take(the.hook_found, item.hook, { sets = event.hook_taken }) })
