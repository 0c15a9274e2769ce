local ui = require "kit.ui"

return ui.question { name = "PrivacyPoliceKakuninBoard", icon = "shield",
    text = tr "Open the privacy policy in your browser?",
    C.PrivacyPoliceKakuninBoard { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton" },
}
