local ui = require "kit.ui"

local title = ui.button { name = "GoTitleButton", icon = "home", text = tr "Title", tap = "OnGoTitleButton",
    at = { 0, 20 } }
local debug_buttons = require("devtools").menu_buttons { at = { 0, -260 } }

return ui.board { name = "MenuBoard", size = { 540, 300 },
    C.MenuBoard { m_GoTitleButtonObj = title, m_CloseImageObj = "CloseButton/CloseImage",
        m_GrpDebugButtonObj = debug_buttons },
    title,
    debug_buttons,
    ui.close_button { at = { 0, -150 } },
}
