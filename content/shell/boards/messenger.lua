local ui = require "kit.ui"
local links = require "links"

local BUTTON = { 380, 88 }

local function button_picture(text, language)
    return links.strip { size = BUTTON, color = "teal", icon = "chat", text = text, language = language }
end

local english = button_picture("Add friend", "en")
local info = ui.label { name = "InfoText", text = tr "Add us as a friend to hear about new rooms.", font = 28,
    size = { 280, 170 } }

return ui.board { name = "LineBoard", size = { 580, 440 }, title = tr "News", title_color = ui.palette.teal,
    C.LineBoard { m_InfoTextObj = info, m_LineEnSprite = english,
        m_LineJpnSprite = button_picture("友だち追加", "ja"), m_LineChSprite = button_picture("添加好友", "zh-CN"),
        m_LineTwSprite = button_picture("加入好友", "zh-TW"), m_LineKrSprite = button_picture("친구 추가", "ko") },
    ui.plate { size = 140, radius = 68, at = { -175, 38 },
        ui.icon { icon = "chat", size = 88, color = ui.palette.teal } },
    info,
    ui.tap_area { name = "LineObj", size = BUTTON, at = { 0, -105 }, tap = "OnLineButton",
        ui.image { name = "ButtonImage", picture = english },
    },
    ui.close_button { at = { 0, -215 } },
}
