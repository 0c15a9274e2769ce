-- The dining table: the six cards laid out on it, the dinner that the mouse serves, and a jigsaw piece under it.
local _ENV = require "kit.room.words"
local clues = require "art.clues"
local riddles = require "riddles"
local symbol = lock.symbol

the.table = the.house:add(furniture.table { at = { 0.75, 0, 0.95 }, size = { 1.1, 0.74, 0.72 }, color = "#9a6236" })
the.house:add(furniture.chair { at = { 0.75, 0, 1.6 }, color = "#8a5630", pad = "#c9503f" })
the.table.top:add(props.candle { at = { 0.42, 0, 0.22 } })

-- Six cards, face up in a row across the near half.
local cards = the.table.top:add(group { at = { 0, 0.002, -0.12 } })
the.cards = times(6, function(i)
    return cards:add(shape.decal { picture = clues.card(i), size = { 0.08, 0.112 }, at = { (i - 3.5) * 0.1, 0, 0 },
        rot = { 90, 0, (i % 2 == 0 and 6 or -5) } })
end)
the.card_row = region { on = the.table.top, at = { 0, 0.01, -0.12 }, size = { 0.62, 0.02, 0.14 } }

-- The dinner, laid once the stew is cooked: three plates of stew, the carrot and potato cut in shapes.
local PLATE_AT = { -0.3, 0, 0.3 }
local dinner = the.table.top:add(node { name = "DinnerSet", active = false, at = { 0, 0, 0.16 },
    times(3, function(i)
        return group { at = { PLATE_AT[i], 0, 0 },
            props.plate { radius = 0.11, rim = "#6b8fb8" },
            shape.cylinder { radius = 0.07, height = 0.01, at = { 0, 0.02, 0 }, color = "#7a3a22" },
            symbol.shape({ riddles.cuts[i], color = i == 2 and "#c9a46a" or "#ee7f2a" },
                { size = 0.07, at = { 0, 0.03, 0 }, rot = { 90, 0, 0 } }),
            props.cup { at = { 0.1, 0, -0.12 }, scale = 0.7 } }
    end),
    props.teapot { at = { 0.42, 0, -0.2 }, scale = 0.8 } })
room:bind { m_DinnerSetObj = dinner }
the.dinner = dinner

-- The second piece lies on the floor under the table.
the.piece2 = the.house:add(room:copy(item.jigsaw2, { name = "Jigsaw2", at = { 0.95, 0.005, 1.15 }, rot = { 90, 25, 0 },
    scale = 1.6 }))

room:screen(630, { view = facing(the.card_row, { pitch = 62, margin = 0.06, safe = PHOTO_AREA }), back = 545,
    glide = true, sees = event.cards_seen })
local table_view = camera { at = { 0.75, 1.8, 0.0 }, look = { 0.75, 0.7, 0.95 }, fov = 56 }
local function at_table()
    return { spot.go(the.card_row, 630), spot.go(the.piece2, 710, { before = event.jigsaw2_taken }) }
end
room:screen(545, { view = table_view, back = 500, history = true, glide = 0.5, sees = event.cards_seen,
    at_table() })
room:screen(540, { view = table_view, back = 500, history = true, glide = 0.8, sees = event.cards_seen,
    pose = { [dinner] = { active = true } },
    at_table() })
room:screen(710, { view = camera { at = { 0.4, 0.4, 0.7 }, look = { 0.95, 0.0, 1.15 }, fov = 50 }, back = 500,
    glide = true, spot.take(the.piece2, item.jigsaw2, { sets = event.jigsaw2_taken, pad = 40 }) })
