-- Covers the screen from the choice of a room until its first screen is on show.
local ui = require "kit.ui"
local scenery = require "art.scenery"

return node { name = "LoadingSceneBoard",
    ui.backdrop { color = ui.palette.clear },
    scenery.wall(),
    scenery.wainscot(-50),
    scenery.rail(-50),
    ui.image { name = "Mouse", picture = scenery.mouse, size = 200, at = { 0, 46 } },
    ui.slider { width = 380, interactive = false, color = ui.palette.coral, at = { 0, -170 } },
    ui.label { text = tr "Loading…", color = ui.palette.white, at = { 0, -240 } },
}
