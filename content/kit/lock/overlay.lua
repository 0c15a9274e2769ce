-- What a lock draws on the canvas: its OK button and guide dots, and its answer.
local symbols = require "kit.lock.symbols"
local ui = require "kit.ui"

local overlay = {}

local palette = ui.palette
local OK_SIZE = { 190, 84 }
-- The band that the menu and the move buttons leave free, and a spot between those buttons.
local TOP, BOTTOM, SPARE = 455, -350, { 136, -396 }

overlay.dot_colors = { m_GuideColorOn = palette.gold, m_GuideColorOff = "#fff7e6aa" }

-- Below the lock's rectangle, or beside the back button where it reaches too far down.
function overlay.ok_button(rect, at)
    local y = rect.y - rect.h / 2 - 34 - OK_SIZE[2] / 2
    local fits = y - OK_SIZE[2] / 2 >= BOTTOM
    return ui.button { name = "OKButton", tap = "OnOKButton", text = "OK", font = 40,
        size = fits and OK_SIZE or { 150, OK_SIZE[2] },
        at = at or fits and { math.max(-200, math.min(200, rect.x)), y } or SPARE }
end

-- Above the lock's rectangle. Given the keys' symbols, a filled dot shows the key that filled it, so that a slip can
-- be seen.
function overlay.dots(rect, count, at, keys)
    local size = keys and 50 or 30
    local pitch = math.min(size + 14, 560 / count)
    local width = count * pitch + 24
    local reach = 312 - width / 2
    local dots = ui.plate { name = "GuideObj", size = { width, size + 24 }, radius = size / 2 + 11,
        color = "#3a2618c0",
        at = at or { math.max(-reach, math.min(reach, rect.x)), math.min(TOP - 30, rect.y + rect.h / 2 + 48) } }
    for i = 1, count do
        local dot = dots:add(ui.plate { name = "checkImage" .. i, size = size, radius = size / 2 - 1,
            at = { (i - (count + 1) / 2) * pitch, 0 } })
        -- A cap like a key's, in the dot's ring.
        for k, key in ipairs(keys or {}) do
            dot:add(ui.image { name = "Key" .. k, picture = ui.art.disc, color = palette.cream, size = size - 2,
                active = false, ui.image { picture = symbols.picture(key), size = size - 18 } })
        end
    end
    return dots
end

-- A numbered, ticked or coloured disc: { at, text, icon, color, size }
function overlay.badge(o)
    local size = o.size or 54
    return ui.image { name = "Badge", picture = ui.art.disc, size = size * 1.4, at = o.at,
        color = o.color or palette.coral,
        o.text and ui.label { text = tostring(o.text), size = { size * 0.84, size * 0.8 }, font = size * 0.6,
            color = palette.white, at = { 0, 2 } },
        o.icon and ui.icon { icon = o.icon, size = size * 0.6, color = palette.white, at = { 0, 2 } },
    }
end

-- A model seen squarely from the front, on a sheet that covers the lock in its usual view.
function overlay.card(model)
    local bounds = model:bounds().size
    local fit = math.min(520 / bounds.x, 560 / bounds.y)
    local size = { math.floor(bounds.x * fit), math.floor(bounds.y * fit) }
    return ui.panel { name = "Answer", size = { size[1] + 70, size[2] + 76 }, at = { 0, 80 },
        ui.image { size = size, at = { 0, 3 },
            picture = picture.of(model, { size = { size[1] * 4 // 3, size[2] * 4 // 3 }, yaw = 0, pitch = 0,
                fov = 14, margin = 0 }) },
    }
end

-- Pictures in numbered order, on a sheet low on the page.
function overlay.strip(pictures)
    local rows = math.ceil(#pictures / 6)
    local columns = math.ceil(#pictures / rows)
    local pitch = math.min(124, 540 / columns, 200 / rows)
    local line = pitch + 34
    local sheet = ui.panel { name = "Answer", size = { columns * pitch + 60, rows * line + 50 },
        at = { 0, rows * line / 2 - 330 } }
    for i, shown in ipairs(pictures) do
        local x, y = ((i - 1) % columns - (columns - 1) / 2) * pitch, ((rows - 1) / 2 - (i - 1) // columns) * line
        sheet:add(ui.image { picture = shown, size = pitch - 8, keep_aspect = true, at = { x, y - 14 } },
            ui.label { text = tostring(i), size = { 60, 36 }, font = 26, color = palette.faint,
                at = { x, y + pitch / 2 } })
    end
    return sheet
end

return overlay
