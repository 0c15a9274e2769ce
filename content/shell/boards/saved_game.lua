-- The notices of the saved game: that progress cannot be kept now, and that a damaged save was replaced.
local ui = require "kit.ui"

local function notice(name, icon, text)
    return ui.notice { name = name, icon = icon, color = ui.palette.coral, text = text, C.SaveNoticeBoard {} }
end

return {
    m_CannotSaveBoardPrefab = notice("CannotSaveBoard", "warning",
        tr "Your progress cannot be saved now. Please free some space; the game keeps trying."),
    m_RestoredBoardPrefab = notice("RestoredSaveBoard", "restart",
        tr "Your saved game was damaged. Its last good state has been restored."),
    m_AfreshBoardPrefab = notice("AfreshSaveBoard", "restart",
        tr "Your saved game was damaged and has been set aside. The game starts afresh."),
}
