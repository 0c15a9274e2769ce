local ui = require "kit.ui"

return ui.question { name = "UnlockStageBoard", icon = "video", text = tr "Watch a video to open this room?",
    C.UnlockStageBoard { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton" },
}
