-- The box on the counter that holds the beans. It has two lids, the inner one with nine buttons.
local _ENV = require "kit.room.words"
local codes = require "codes"
local colors = require "colors"
local ware = require "models.ware"

local SIDE, DEPTH = 0.38, 0.22
local function buttons(make)
    return times(9, function(i)
        return make(i, { ((i - 1) % 3 - 1) * 0.095, 0.006, -0.15 - ((i - 1) // 3 - 1) * 0.095 },
            shape.cylinder { radius = 0.037, height = 0.024, bevel = 0.008, on = { 0, 0, 0 }, color = "#ffffff",
                gloss = 0.4 })
    end)
end
the.buttons = buttons(function(i, at, cap) return node { name = "r102_counter_box_button" .. i, at = at, cap } end)
local singles = node { name = "CounterBoxButton", active = false, the.buttons }
local merged = node { name = "r102_counter_box_buttonGRP",
    buttons(function(_, at, cap) return group { at = at, cap } end) }

the.inner_lid = node { name = "r102_counter_box_button_futa", at = { 0, DEPTH - 0.012, 0.15 }, singles, merged,
    shape.box { size = { 0.32, 0.014, 0.31 }, at = { 0, 0, -0.15 }, material = palette.brass } }
the.box_lid = node { name = "Lid", at = { 0, DEPTH, SIDE / 2 + 0.012 },
    group { at = { 0, 0, -SIDE / 2 - 0.012 }, color = colors.bottle, gloss = 0.3,
        shape.extrude { outline = outline.rect(SIDE, SIDE, 0.02), holes = { outline.rect(0.33, 0.33, 0.01) },
            depth = 0.035,
            rot = { 90, 0, 0 }, at = { 0, 0.0175, 0 } },
        shape.box { size = { SIDE, 0.02, SIDE }, on = { 0, 0.03, 0 } },
        shape.box { size = { 0.06, 0.05, 0.012 }, at = { 0, 0.012, -SIDE / 2 }, material = palette.brass },
        shape.cylinder { radius = 0.11, height = 0.006, at = { 0, 0.05, 0 }, color = colors.cream },
        ware.bean { at = { 0, 0.053, 0 }, rot = { 90, 25, 0 }, scale = { 0.16, 0.16, 0.05 } } } }
the.beans = ware.can { name = "Beans", filled = false, at = { 0, 0.016, 0 },
    ware.can_lid { at = { 0, ware.CAN_HEIGHT, 0 } } }
the.box = room:add(node { name = "r102_counter_box", at = the.box_place,
    rot = the.east:rotation(), the.inner_lid, the.box_lid, the.beans,
    shape.extrude { outline = outline.rect(SIDE, SIDE, 0.02), holes = { outline.rect(0.33, 0.33, 0.01) }, depth = DEPTH,
        rot = { 90, 0, 0 }, at = { 0, DEPTH / 2, 0 }, color = colors.bottle, gloss = 0.3 },
    both(function(x)
        return shape.cylinder { radius = 0.016, from = { x * 0.06, DEPTH, SIDE / 2 + 0.004 },
            to = { x * 0.15, DEPTH, SIDE / 2 + 0.004 }, material = palette.brass }
    end),
    shape.box { size = { 0.34, 0.016, 0.34 }, on = { 0, 0, 0 }, color = colors.butter },
    shape.extrude { outline = outline.circle(0.07), depth = 0.008, at = { 0, 0.1, -SIDE / 2 }, color = colors.cream },
    ware.bean { at = { 0, 0.1, -SIDE / 2 - 0.004 }, rot = { 0, 0, -25 }, scale = { 0.1, 0.1, 0.03 } } })
the.box_open = { [the.box_lid] = { rot = { 90, 0, 0 } } }
the.inner_lid_open = { [the.inner_lid] = { rot = { 90, 0, 0 } } }
the.single_buttons = { [singles] = { active = true }, [merged] = { active = false } }
room:bind { m_CounterBoxFutaObj = room:hinge_row(the.box_lid, the.box_open),
    m_CounterBoxButtonFutaObj = room:hinge_row(the.inner_lid, the.inner_lid_open), m_CounterBoxButtonObj = singles,
    m_CounterBoxButtonGRPObj = merged }

-- The closer views of the box all lie within this one, so Back from them returns here.
room:screen(230, { view = facing(the.box, { pitch = 30, margin = 0.3, fov = 50 }), back = 200,
    spot.go(the.box, 231, { sets = event.box_lid_open, before = event.box_lid_open }),
    spot.go(the.box, 235, { after = event.box_lid_open, once = { [event.inner_lid_open] = 237 } }),
})
room:opening(231, "OpenCounterBoxFuta", 235, { view = 230, glide = false })
room:screen(235, { view = facing(the.inner_lid, { pitch = 62, fov = 50, margin = 0.26, safe = PHOTO_AREA }),
    back = 230,
    pose = { the.box_open, the.single_buttons }, once = { [event.inner_lid_open] = 237 },
    on_start = "DispCounterBoxButtonKo", on_leave = "DispCounterBoxButtonGRP",
    lock.order { parts = the.buttons, answer = codes.buttons, class = "R102ShikakeJunbanOshi", ok = { 0, -278 },
        sets = event.inner_lid_open, send = "OpenCounterBoxButtonFuta", next = 236,
        fields = { m_OffColor = "#ffffff", m_OnColor = "#322523" } },
})
-- The inner lid swings up as the lock opens; then the camera goes down to the beans.
room:screen(236, { view = 237, cinema = true, glide = true, next = 237 })
room:screen(237, { view = facing(the.beans, { pitch = 48, fov = 50, distance = 1.15 }), back = 230,
    pose = { the.box_open, the.inner_lid_open },
    spot.take(the.beans, item.beans, { sets = event.beans_taken, pad = 20 }),
})
