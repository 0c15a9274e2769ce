-- Each language is named in its own words and letter forms, so that its speakers find it from any other.
local ui = require "kit.ui"

local CELL, ROWS = { 262, 100 }, 6
local CHOICES = {
    { "English", "en", "English" }, { "Spanish", "es", "Español" }, { "German", "de", "Deutsch" },
    { "French", "fr", "Français" }, { "Italian", "it", "Italiano" }, { "Portuguese", "pt", "Português" },
    { "Japanese", "ja", "日本語" }, { "CS", "zh-CN", "简体中文" }, { "CT", "zh-TW", "繁體中文" },
    { "Korean", "ko", "한국어" }, { "Russian", "ru", "Русский" }, { "Arabic", "ar", "العربية" },
}

local width, height = CELL[1] - 12, CELL[2] - 14
local function cell(markup)
    return ui.art.draw(width, height,
        ('<rect x="3" y="3" width="%g" height="%g" rx="24" '):format(width - 6, height - 6) .. markup)
end
local unchecked = cell [[fill="$paper"/><circle cx="42" cy="43" r="17" fill="$cream" stroke="$sand" stroke-width="4"/>]]
local checked = cell [[fill="#d9ece2" stroke="$teal" stroke-width="5"/><circle cx="42" cy="43" r="20" fill="$teal"/>
    <path d="M32 44l7 7 13-15" fill="none" stroke="#fff" stroke-width="5.5"/>]]

local component = C.LanguageBoard { m_CheckedSprite = checked, m_UnCheckedSprite = unchecked,
    m_CloseImageObj = "CloseButton/CloseImage" }
local buttons = {}
for i, choice in ipairs(CHOICES) do
    local name, code, own_name = table.unpack(choice)
    local image = ui.image { picture = unchecked }
    component["m_" .. name .. "ButtonImage"] = image
    buttons[i] = ui.tap_area { name = name .. "Button", tap = "On" .. name .. "Button", size = CELL,
        at = { ((i - 1) // ROWS - 0.5) * CELL[1], ((ROWS - 1) / 2 - (i - 1) % ROWS) * CELL[2] },
        image,
        ui.label { text = own_name, language = code, font = 29, align = "left", size = { 164, 60 }, at = { 32, 1 } },
    }
end

return ui.board { name = "LanguageBoard", size = { 590, 740 }, title = tr "Language", title_color = ui.palette.teal,
    component, buttons,
    ui.close_button { at = { 0, -370 } },
}
