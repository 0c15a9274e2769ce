local ui = require "kit.ui"

-- A slider, and beside and above it what it is for.
local function volume(name, icon, text, change, y)
    return ui.slider { name = name, width = 360, change = change, at = { 42, y },
        ui.plate { size = 84, radius = 40, at = { -250, 20 },
            ui.icon { icon = icon, size = 50, color = ui.palette.wood } },
        ui.label { text = text, font = 30, align = "left", size = { 360, 52 }, at = { 0, 52 } },
    }
end

local music = volume("MusicVolumeSlider", "music", tr "Music", "OnValueChangeMusicSlider", 50)
local effects = volume("EffectVolumeSlider", "sound", tr "Effects", "OnValueChangeSoundSlider", -100)

return ui.board { name = "SoundBoard", size = { 590, 450 }, title = tr "Sound", title_color = ui.palette.teal,
    C.SoundBoard { m_MusicVolumeSlider = music, m_EffectVolumeSlider = effects,
        m_CloseImageObj = "CloseButton/CloseImage" },
    music, effects,
    ui.close_button { at = { 0, -225 } },
}
