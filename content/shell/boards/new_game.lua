local ui = require "kit.ui"

return ui.question { name = "NewGameKakuninBoard", icon = "restart",
    text = tr "Start this room again? Your progress and photos in it will be erased.",
    C.NewGameKakuninBoard { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton" },
}
