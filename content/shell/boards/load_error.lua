local ui = require "kit.ui"

return ui.notice { name = "ErrorLoadSceneBoard", icon = "warning", color = ui.palette.coral,
    text = tr "This room could not be loaded. Please try again later.",
    C.ErrorLoadSceneBoard {},
}
