-- The menu. Every part stands as it would on a sheet with no rows: MenuLayout makes room for those that show.
local ui = require "kit.ui"
local links = require "links"
local palette = ui.palette

local SHEET, ROW, SWITCH_WIDTH = { 560, 150 }, { 476, 84 }, 136
local LINKS_Y = -180

-- Two faces for code to choose from: `name`, and "<name>JPN", whose caption is always Japanese.
local function faces(name, text, make)
    return {
        node { name = name, make(text) },
        node { name = name .. "JPN", active = false, make(text.texts.ja or text, "ja") },
    }
end

-- { name, icon, text, color, ink, width, faces = the name of its two faces, if it has two }
local function row(o)
    local width, ink = o.width or ROW[1], o.ink or palette.white
    local function face(text, language)
        return {
            ui.icon { icon = o.icon, size = 46, color = ink, at = { 48 - width / 2, 3 } },
            ui.label { text = text, language = language, font = 30, color = ink, align = "left",
                size = { width - 112, ROW[2] - 16 }, at = { 36, 4 } },
        }
    end
    return ui.button { name = o.name, tap = "On" .. o.name, size = { width, ROW[2] }, color = o.color,
        at = { (width - ROW[1]) / 2, 0 }, o.faces and faces(o.faces, o.text, face) or face(o.text) }
end

local function sound_switch(at)
    local function position(name, side, icon, color)
        return ui.plate { name = name, size = { SWITCH_WIDTH, 64 }, radius = 30, color = color,
            ui.image { name = "Knob", picture = ui.art.disc, size = 100, color = palette.cream, at = { side * 34, -1 },
                ui.icon { icon = icon, size = 44, at = { 0, 2 } },
            },
        }
    end
    local on, off = position("OnImage", 1, "sound", palette.gold), position("OffImage", -1, "mute", palette.sand)
    return ui.tap_area { name = "MusicButton", size = { SWITCH_WIDTH + 16, ROW[2] }, at = at, tap = "OnMusicButton",
        C.MusicButton { m_OnImageObj = on, m_OffImageObj = off }, on, off }
end

local function caption(text, language)
    return ui.label { name = "Caption", text = text, language = language, font = 22, color = palette.white,
        outline = 3, size = { 176, 44 }, at = { 0, -62 } }
end

local function captioned(button, text)
    button:add(caption(text))
    return button
end

local function small_print(name, x)
    return ui.label { name = name, text = "", language = "en", font = 19, bold = false, color = palette.faint,
        size = { 190, 30 }, at = { x, -34 } }
end

local title = row { name = "GoTitleButton", icon = "home", text = tr "Back to title", color = palette.coral,
    faces = "IconImage" }
local sound = row { name = "SoundButton", icon = "music", text = tr "Sound", width = ROW[1] - SWITCH_WIDTH - 18,
    faces = "IconImage" }
sound:add(sound_switch { (ROW[1] - SWITCH_WIDTH) / 2 - sound.at.x, 0 })
local consent = row { name = "GDPRConsentFormButton", icon = "check", text = tr "Privacy choices",
    color = palette.paper, ink = palette.ink }
local rows = {
    row { name = "HowToPlayButton", icon = "question", text = tr "How to play", faces = "IconImage" },
    sound,
    row { name = "LanguageButton", icon = "language", text = tr "Language", faces = "LanguageIcon" },
    row { name = "PrivacyPolicyButton", icon = "shield", text = tr "Privacy policy", color = palette.paper,
        ink = palette.ink, faces = "IconImage" },
    consent,
    title,
}

local messenger = ui.round_button { name = "LineButton", icon = "chat", color = palette.teal, at = { 0, LINKS_Y },
    tap = "OnLineButton", faces("IconImage", tr "News", caption) }
local link_buttons = {
    captioned(links.share_button { at = { 0, LINKS_Y } }, tr "Share"),
    captioned(links.developer_button { at = { 0, LINKS_Y } }, tr "More games"),
    messenger,
}

local version, room_version = small_print("VersionText", -150), small_print("RoomVersionText", 150)
local close = ui.close_button { at = { 0, -SHEET[2] / 2 } }
local debug_buttons = require("devtools").menu_buttons { at = { 0, 500 } }

return ui.board { name = "MenuBoard", size = SHEET, title = tr "Menu",
    C.MenuBoard { m_GoTitleButtonObj = title, m_CloseImageObj = close:find "CloseImage", m_VersionText = version,
        m_RoomVersionText = room_version, m_LineButtonObj = messenger, m_GDPRConsentFormButtonObj = consent,
        m_GrpDebugButtonObj = debug_buttons },
    C.MenuLayout { m_Sheet = "Panel", m_Head = { "Ribbon" }, m_Rows = rows, m_RowPitch = ROW[2] + 14,
        m_Foot = { version, room_version, close }, m_Links = link_buttons, m_LinkPitch = 184 },
    rows, link_buttons, version, room_version, close, debug_buttons,
}
