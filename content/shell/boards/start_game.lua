-- The chosen room's picture, hung on the title's wall, and the ways into it.
local ui = require "kit.ui"
local scenery = require "art.scenery"
local palette = ui.palette

local PICTURE_Y = 232

-- It lies over a square picture of 400.
local frame = ui.art.draw(480, 480, [[
    <path d="M18 28h444v440H18zM50 60v370h380V60z" fill="#2e1a0e" fill-rule="evenodd" opacity=".4" filter="url(#soft)"/>
    <g fill="none">
        <rect x="38" y="38" width="404" height="404" rx="6" stroke="$cream" stroke-width="18"/>
        <rect x="24" y="26" width="432" height="434" rx="14" stroke="#8a5a30" stroke-width="18"/>
        <rect x="24" y="22" width="432" height="434" rx="14" stroke="$wood" stroke-width="18"/>
    </g>
]])

local function button(name, o)
    local size = o.size or { 420, 92 }
    return ui.button { name = name .. "Button", tap = "On" .. name .. "Button", at = { 0, o.y }, size = size,
        color = o.color, ink = o.ink, icon = o.icon,
        ui.picture_labels { name = name .. "Image", en = o.en, ja = o.ja, font = o.font or 36, color = o.ink,
            size = { size[1] - 110, size[2] - 16 }, at = { 22, 4 } },
    }
end

return node { name = "StartGameBoard", tag = "StartGameBoard", C.StartGameBoard {},
    ui.backdrop { color = palette.clear },
    ui.image { name = "RoomImage", picture = scenery.grey_door, size = 400, at = { 0, PICTURE_Y } },
    ui.image { name = "Frame", picture = frame, at = { 0, PICTURE_Y } },
    ui.ribbon { name = "RoomName", text = tr "Room {}", width = 380, at = { 0, PICTURE_Y + 236 }, C.SetThemeColor {} },
    ui.image { name = "Mouse", picture = scenery.mouse, size = 132, at = { 250, 23 } },
    node { name = "ButtonObj", at = { 0, -358 },
        button("NewGame", { y = 193, icon = "door", color = palette.coral, en = "New Game", ja = "はじめから" }),
        button("ContinueGame", { y = 89, icon = "play", color = palette.blue, en = "Continue", ja = "つづきから" }),
        button("Cache", { y = -6, icon = "trash", color = palette.cream, ink = palette.faint, size = { 420, 74 },
            font = 26, en = "Clear download", ja = "ダウンロードを削除" }),
        ui.close_button { at = { 0, -118 }, color = palette.cream, ink = palette.ink },
    },
}
