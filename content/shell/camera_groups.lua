-- What the game controller lays over the room: the zoom view, darkness and the scope.
local ui = require "kit.ui"
local ZOOM_SIZE = require("kit.ui.room").ZOOM_SIZE

local ITEM_LAYER = 1
-- From here one metre of a model spans 400 canvas units.
local ITEM_DISTANCE = 5.3

local spotlight = ui.art.draw(250, 260, [[
    <radialGradient id="light"><stop stop-color="#cfe6dc"/><stop offset="1" stop-color="#8fbcae"/></radialGradient>
    <rect width="250" height="260" rx="11" fill="url(#light)"/>
]])

-- Dark all over but for a hole in the middle, as large as the largest screen.
local function mask(markup)
    return ui.image { picture = ui.art.draw(880, 1400, markup, { density = 1 }) }
end

local darkness = mask [[
    <radialGradient id="dark" gradientUnits="userSpaceOnUse" cx="440" cy="700" r="520">
        <stop stop-color="#0a0c22" stop-opacity=".62"/><stop offset="1" stop-color="#04040f" stop-opacity=".94"/>
    </radialGradient>
    <rect width="880" height="1400" fill="url(#dark)"/>
]]

local scope = mask [[
    <radialGradient id="lens" gradientUnits="userSpaceOnUse" cx="440" cy="700" r="300">
        <stop offset=".8" stop-color="#0c0a10" stop-opacity="0"/>
        <stop offset=".99" stop-color="#0c0a10" stop-opacity=".6"/><stop offset="1" stop-color="#0c0a10"/>
    </radialGradient>
    <rect width="880" height="1400" fill="url(#lens)"/>
    <circle cx="440" cy="700" r="304" fill="none" stroke="#8a6a2c" stroke-width="14"/>
    <circle cx="440" cy="700" r="302" fill="none" stroke="#d9b25a" stroke-width="4"/>
]]

return {
    node { name = "ItemCameraGrp", active = false,
        -- Apart from the frame, which a room may hide to bring an item closer.
        ui.canvas { name = "ShadeCanvas", order = ui.order.zoom_frame - 1,
            ui.image { name = "Shade", stretch = true, color = ui.palette.shade } },
        ui.canvas { name = "ItemWakuCanvas", order = ui.order.zoom_frame,
            -- The frame's background, which a room's board may tint while it is open.
            node { name = "BG_waku", ui.panel { name = "BG", size = ZOOM_SIZE } },
            ui.image { name = "Spotlight", picture = spotlight, at = { 0, 3 },
                size = { ZOOM_SIZE[1] - 36, ZOOM_SIZE[2] - 42 } },
        },
        node { name = "ItemCamera", at = { 0, 0, -ITEM_DISTANCE },
            C.Camera { order = ui.order.zoom_camera, fieldOfView = 30, layerMask = 1 << ITEM_LAYER, clear = "depth" },
            C.AspectCamera {},
            C.Lighting { layerMask = 1 << ITEM_LAYER, ambient = 0.62, keyPitch = 35, vignette = 0 },
        },
        node { name = "itemObj", layer = ITEM_LAYER },
    },
    ui.canvas { name = "KurayamiCameraGrp", active = false, order = ui.order.darkness, darkness },
    ui.canvas { name = "ScopeCameraGrp", active = false, order = ui.order.scope, scope },
}
