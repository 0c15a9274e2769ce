local _ENV = require "kit.room.words"

local RED, YELLOW, BLUE = "#dd6a55", "#f3b93c", "#5588c4"

local function flower(x, y)
    return region { on = the.picture, at = { x, y, -0.03 }, size = { 0.11, 0.11, 0 } }
end
local red, yellow, blue = flower(-0.18, 0), flower(0, 0.115), flower(0.18, -0.05)

-- The room has no lock, so this answer only shows off the marks.
room:step(event.picture_seen, { answer = {
    page(510, { text = say.note_heights, mark.pin(red, 2), mark.pin(yellow, 3),
        mark.pin(blue, { 1, "↑" }, { side = "below" }) }),
    page(facing(the.picture, { yaw = 20 }), { text = say.press_in_order,
        mark.path { blue, red, yellow }, mark.numbered({ blue, red, yellow, blue }, { side = "below" }),
        mark.row({ BLUE, RED, YELLOW, BLUE }, { numbered = true }) }),
    card { text = say.each_stands_for,
        mark.legend { { the.bear, 4 }, { { RED, YELLOW }, "←" }, { room:picture(item.key), "AB" } } },
    page(100, { text = false, mark.cross(the.cupboard), mark.arrow(the.chest),
        mark.legend { { the.picture, say.hint } }, mark.japanese(mark.pin(the.picture, "はな")) }),
} })
room:step(event.tin_taken)
room:step(event.tin_opened, { hint = inspect(item.tin, { gives = item.bow }), play = zoom(item.tin, { taps = 1 }) })
room:step(event.honey_taken, {
    hint = { way(530), look(100, the.honey, { text = say.look_inside, open = { the.cupboard_door, the.drawer } }),
        usual() },
    answer = take(item.honey, 100, the.honey, { open = the.cupboard_door }),
})
room:step(event.bear_fed, { answer = { class = "R121Answer5", look(540), use(item.honey, 540, the.bear) } })

the.bear:add(C.R121Listener {})
local talking = {
    on_start = send(the.bear, "Begun"), on_close = send(the.bear, "Ended"),
    fields = { m_OnStartSendMessagePath = true, m_StartSendPath = "Bear", m_StartSendPathMessage = "BegunByPath",
        m_OnEndSendMessagePath = true, m_EndSendPath = "Bear", m_EndSendPathMessage = "EndedByPath" },
    look(540, the.bear, { send = send(the.bear, "Paged"), open = the.cupboard_door,
        fields = { m_OnSendPass2 = true, m_SendPass2 = "Bear", m_SendMessagePass2 = "PagedByPath" } }),
}
room:step(event.blade_taken, { hint = talking, answer = talking })
room:step(event.key_made, { play = zoom(item.bow, { with = item.blade }),
    answer = combine(item.bow, item.blade, { gives = item.key }) })
room:step(event.door_unlocked)
room:step(0, { play = go(552),
    hint = { look(200, the.exit.node),
        tap_on(200, the.exit.node, { text = say.way_out, records = event.way_out_seen }) } })
