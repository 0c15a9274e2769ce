-- The first thing that a player sees: the logo where the title will have it, and a progress bar.
local ui = require "kit.ui"
local logo = require "art.logo"
local scenery = require "art.scenery"

local bar = ui.slider { width = 380, interactive = false, at = { 0, -60 } }
-- Shown only when the game cannot start.
local failed = ui.label { name = "LoadingFailedText", text = tr "The game could not start. Please try again later.",
    size = { 460, 110 }, font = 30, at = { 0, -150 }, active = false }
local japanese = ui.image { name = "LogoImageJPN", picture = logo.japanese, at = logo.AT, active = false }

return node {
    require "main_camera" {},
    ui.canvas { name = "LoadingCanvas",
        C.NowLoading { m_Slider = bar, m_FailedObj = failed },
        C.NowLoadingTitle { m_JPNObj = japanese },
        scenery.wall(),
        scenery.ropes(),
        ui.image { name = "LogoImageENG", picture = logo.english, at = logo.AT },
        japanese,
        bar,
        failed,
    },
}
