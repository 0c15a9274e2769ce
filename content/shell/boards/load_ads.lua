local ui = require "kit.ui"

local function message(name, icon, text)
    return node { name = name, active = false,
        ui.plate { size = 116, radius = 56, at = { 0, 140 },
            ui.icon { icon = icon, size = 72, color = ui.palette.wood } },
        ui.label { text = text, size = { 450, 130 }, font = 30, at = { 0, 5 } },
    }
end

return ui.board { name = "LoadAdsBoard", tag = "LoadAdsBoard", size = { 540, 480 }, C.LoadAdsBoard {},
    message("MessageLoadAds", "video", tr "Loading the video…"),
    message("MessageError", "warning", tr "The video could not be loaded."),
    message("MessageOffNet", "cloud", tr "You are offline. Please check your connection."),
    ui.button { name = "RetryButton", image = "FrameImage", icon = "restart", text = tr "Try again", size = { 420, 84 },
        at = { 0, -120 }, tap = "OnRetryButton" },
    ui.close_button { at = { 0, -235 } },
}
