-- Covers the screen from the choice of a room until its first screen is on show.
local ui = require "kit.ui"
local scenery = require "art.scenery"

return node { name = "LoadingSceneBoard",
    ui.backdrop { color = ui.palette.clear },
    scenery.hallway(),
    ui.image { name = "Mouse", picture = scenery.mouse, size = 200, at = { 0, 56 } },
    ui.slider { width = 380, interactive = false, color = ui.palette.coral, at = { 0, -245 } },
    ui.label { text = tr "Loading…", color = ui.palette.white, at = { 0, -315 } },
}
