-- A notice that the network is needed. No flow of the game shows it, so it is loaded by address.
local ui = require "kit.ui"

return ui.notice { name = "ConnectInternetBoard", icon = "cloud",
    text = tr "You are offline. Please check your connection.",
    C.ConnectInternetBoard {},
}
