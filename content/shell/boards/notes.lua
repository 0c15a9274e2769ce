-- The photo-note boards, one for each class of screen. The thumbnails stay on show while a photo is taken, so they lie
-- below the band that it takes.
local ui = require "kit.ui"
local palette = ui.palette

local SLOTS, SLOT_SIZE, SLOT_PITCH = 4, 132, 146
local BEYOND = 1000

local corner = ui.art.draw(90, 90, [[
    <g fill="none"><path d="M12 78V30q0-18 18-18h48" stroke="#2e1a0e" opacity=".35" stroke-width="16"/>
    <path d="M12 78V30q0-18 18-18h48" stroke="#fff" stroke-width="9"/></g>
]])

local function title(band)
    return ui.ribbon { text = tr "Photo notes", color = palette.blue, width = 400, at = { 0, band.top + 52 } }
end

-- Shades all that the photo leaves out.
local function viewfinder(band)
    local finder = node { name = "PhotoFrameWakuImage",
        ui.image { color = palette.shade, size = { 2 * BEYOND, BEYOND }, at = { 0, band.top + BEYOND / 2 } },
        ui.image { color = palette.shade, size = { 2 * BEYOND, BEYOND }, at = { 0, band.bottom - BEYOND / 2 } },
        title(band),
    }
    local x, top, bottom = band.width / 2 - 54, band.top - 54, band.bottom + 54
    for i, at in ipairs { { -x, top }, { -x, bottom }, { x, bottom }, { x, top } } do
        finder:add(ui.image { picture = corner, at = at, rot = (i - 1) * 90 })
    end
    return finder
end

local function thumbnail(slot, y)
    local inside = SLOT_SIZE - 16
    return ui.tap_area { name = "ThumbnailButton" .. slot, tap = "OnThumbnailButton" .. slot, size = SLOT_SIZE,
        at = { (slot - (SLOTS + 1) / 2) * SLOT_PITCH, y },
        ui.plate { name = "FrameImage", size = SLOT_SIZE, radius = 16, color = palette.white },
        ui.plate { size = inside, radius = 9, color = palette.sand },
        ui.icon { name = "CameraImage", icon = "camera", color = palette.cream },
        ui.icon { name = "LockImage", icon = "lock", color = palette.faint },
        ui.image { name = "ThumbnailImage", size = inside - 6, keep_aspect = true },
    }
end

-- `band` is { width, bottom, top }, in canvas units.
local function board(band)
    local height, middle = band.top - band.bottom, (band.top + band.bottom) / 2
    local photo = { band.width * 0.84, height * 0.84 }
    local slots_y, buttons_y = band.bottom - 108, band.bottom - 262
    local thumbnails = {}
    for slot = 1, SLOTS do
        thumbnails[slot] = thumbnail(slot, slots_y)
    end
    return node { name = "NoteBoard", C.NoteBoard {}, C.AudioSource { clip = require("sounds").Shutter },
        ui.backdrop { color = palette.clear },
        viewfinder(band),
        node { name = "PhotoFrameImage", ui.backdrop {}, title(band),
            ui.panel { size = { photo[1] + 64, photo[2] + 70 }, at = { 0, middle - 3 } } },
        ui.image { name = "CaptureImage", size = photo, keep_aspect = true, at = { 0, middle } },
        ui.panel { name = "Tray", size = { 620, 180 }, at = { 0, slots_y - 3 } },
        thumbnails,
        ui.round_button { name = "ReturnButton", tap = "OnReturnButton", icon = "back", at = { -220, buttons_y } },
        ui.round_button { name = "CaptureButton", tap = "OnCaptureButton", icon = "camera", color = palette.teal,
            size = 108, at = { 0, buttons_y } },
        -- Away from the shutter, where a second tap would throw the new photo away.
        ui.round_button { name = "DeleteButton", tap = "OnDeleteButton", icon = "trash", color = palette.coral,
            at = { 220, buttons_y } },
        ui.backdrop { name = "FlashImage", color = palette.white },
    }
end

local more_slots = tr "Watch a video to get another photo slot?"

return {
    m_NoteBoardPrefab = board { width = 640, bottom = -227, top = 465 },
    m_NoteBoard34Prefab = board { width = 790, bottom = -239, top = 454 },
    m_NoteBoard23Prefab = board { width = 757, bottom = -239, top = 454 },
    m_NoteBoard919Prefab = board { width = 640, bottom = -305, top = 471 },
    m_WatchAdsScreenShotBoardPrefab = ui.question { name = "WatchAdsScreenShotBoard", icon = "video", text = more_slots,
        C.WatchAdsScreenShotBoard { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton",
            WatchAdsSSThumbnailUnlock = more_slots, WatchAdsScreenShot = tr "Watch a video to use photo notes?" },
    },
}
