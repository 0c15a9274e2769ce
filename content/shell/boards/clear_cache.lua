local ui = require "kit.ui"

return ui.question { name = "ClearCacheBoard", icon = "trash",
    text = tr "Delete this room's downloaded data? Your progress is kept.",
    C.ClearCacheBoard {},
}
