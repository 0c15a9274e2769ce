-- Five pages, each a small copy of the game's screen. Code moves the finger, the texts and the page mark to fixed
-- places; the poses of their layers suit those.
local ui = require "kit.ui"
local lessons = require "art.lessons"
local icons = require "kit.ui.icons"
local palette = ui.palette

local PAGES = 5
-- In the small screen's own units.
local MIDDLE = { x = -26, y = -140 }
local SCREEN_SCALE, BAR_Y, CELL_PITCH, ZOOM_AT = 1.5, -272, 64, { MIDDLE.x, -104 }

-- The fingertip is at the middle of the picture.
local function hand(marks)
    return ui.art.draw(150, 150, marks .. ([[<g transform="translate(46 67) scale(1.08)">
        <g opacity=".35" filter="url(#soft)" transform="translate(2 4)" stroke="none">%s</g>
        <g stroke="$ink">%s</g></g>]]):format(icons.finger:gsub("#fff", "#000"), icons.finger), { density = 3 })
end
local finger = hand ""
local tapping_finger = hand [[<g fill="none" stroke="#fff" stroke-width="4">
    <circle cx="75" cy="75" r="16" fill="$gold" fill-opacity=".9"/><circle cx="75" cy="75" r="27" opacity=".85"/></g>]]

local function ring(color)
    return ui.art.draw(60, 60, ([[<circle cx="30" cy="30" r="26" fill="none" stroke="%s" stroke-width="4.5"
        stroke-dasharray="13.4 7"/>]]):format(color), { density = 3 })
end
local plain_ring, selected_ring = ring "#fff", ring "#ff6000"

local function cell_place(slot)
    return { MIDDLE.x + (slot - 3) * CELL_PITCH, BAR_Y }
end

-- `items` gives the picture in each filled slot, from 1 to 5.
local function item_bar(items)
    local bar = node { name = "ItemBar",
        ui.plate { size = { 334, 66 }, radius = 24, color = "#fff7e6ee", at = cell_place(3) } }
    for slot = 1, 5 do
        bar:add(ui.plate { name = "Cell", size = 54, radius = 26, color = items[slot] and "#a9cdbf" or "#e3c9a04d",
            at = cell_place(slot),
            items[slot] and { ui.image { picture = plain_ring }, ui.image { picture = items[slot], size = 46 } },
        })
    end
    return bar
end

local function select_mark(slot)
    return ui.image { name = "SelectImage" .. slot, picture = selected_ring, at = cell_place(slot), active = false }
end

local function room_view(picture, name)
    return ui.image { name = name or "Room", picture = picture, at = { MIDDLE.x, MIDDLE.y } }
end

local function zoom_view(...)
    return node { name = "ScaleUp", active = false, at = ZOOM_AT,
        ui.plate { name = "Shade", size = lessons.VIEW, color = palette.shade, at = { 0, MIDDLE.y - ZOOM_AT[2] } },
        ui.plate { size = 236, radius = 20, color = palette.cream },
        ui.plate { size = 218, radius = 14, color = "#a9cdbf" },
        ...
    }
end

local function zoomed(name, picture)
    return ui.image { name = name, picture = picture, size = 190 }
end

-- A likeness of one of the game's round buttons.
local function badge(icon, at, size, color)
    return ui.image { name = "Badge", picture = ui.art.disc, size = size * 1.4, color = color or palette.cream, at = at,
        ui.icon { icon = icon, size = size * 0.58, color = color and palette.white, at = { 0, 1 } } }
end

local function page_mark(number)
    local mark = node { name = "PageMark", at = { 110, 340 } }
    for i = 1, PAGES do
        mark:add(ui.plate { name = "Dot", size = 22, radius = 10, color = i == number and palette.coral or palette.sand,
            at = { (i - (PAGES + 1) / 2) * 38, 0 } })
    end
    return mark
end

-- Code nudges the explanation by language. Its layer is small, so that the nudges are slight.
local function texts(title, text)
    local SMALL, USUAL_PLACE = 0.1, { 120, 55 }
    return node { name = "LocalizeObj", scale = SMALL,
        at = { -USUAL_PLACE[1] * SMALL, 268 - USUAL_PLACE[2] * SMALL },
        ui.label { name = "TitleText", text = title, color = palette.teal, size = { 350, 44 }, scale = 1.45 / SMALL,
            at = { USUAL_PLACE[1], USUAL_PLACE[2] + 100 / SMALL } },
        ui.label { name = "Text", text = text, bold = false, size = { 486, 132 }, scale = 1.08 / SMALL },
    }
end

-- { title, text, fields of its component, and the parts of its small screen }
local function page(number, o)
    local mark = page_mark(number)
    local fields = o.fields or {}
    fields.m_PageMarkObj = mark
    return node { name = "Page" .. number, active = number == 1, C["HowToPlayPage" .. number](fields),
        texts(o.title, o.text),
        node { name = "Screen", scale = SCREEN_SCALE,
            at = { -MIDDLE.x * SCREEN_SCALE, -66 - MIDDLE.y * SCREEN_SCALE }, table.unpack(o) },
        node { name = "PageMarkLayer", at = { -110, -715 }, mark },
    }
end

local function pointer(at)
    return ui.image { name = "TapImage", picture = finger, at = at }
end

local function looking()
    local tap = pointer { -44, -150 }
    return page(1, { title = tr "Look around",
        text = tr "Tap anything that catches your eye to look closer. Use the arrows to turn and to step back.",
        fields = { m_TapImage = tap, m_TapSprite = tapping_finger, m_TapOffSprite = finger },
        room_view(lessons.chest),
        badge("left", { MIDDLE.x - 140, BAR_Y }, 46), badge("down", { MIDDLE.x, BAR_Y }, 46),
        badge("right", { MIDDLE.x + 140, BAR_Y }, 46),
        tap,
    })
end

local function using()
    local tap, mark = pointer(), select_mark(3)
    local door, open_door = room_view(lessons.door, "Door"), room_view(lessons.open_door, "OpenDoor")
    return page(2, { title = tr "Use an item",
        text = tr "Tap an item in the bar to select it. Then tap the place where you want to use it.",
        fields = { m_TapImageObj = tap, m_SelectImageObj = mark, m_DoorObj = door, m_OpenDoorObj = open_door },
        door, open_door, item_bar { lessons.memo, lessons.hammer, lessons.key }, mark, tap,
    })
end

local function examining()
    local tap, mark, zoom = pointer(), select_mark(3), zoom_view(zoomed("ItemImage", lessons.memo))
    return page(3, { title = tr "Examine an item",
        text = tr "Tap a selected item again to see it up close. Some items change when you tap them there.",
        fields = { m_TapImageObj = tap, m_SelectImageObj = mark, m_ScaleUpObj = zoom },
        room_view(lessons.chest), zoom, item_bar { lessons.hammer, lessons.key, lessons.memo }, mark, tap,
    })
end

local function combining()
    local tap, first, second = pointer(), select_mark(2), select_mark(3)
    local part, whole = zoomed("ItemImage", lessons.handle), zoomed("JoinItemImage", lessons.hammer)
    local zoom = zoom_view(part, whole)
    return page(4, { title = tr "Combine items",
        text = tr "View one item up close and select another in the bar. Then tap the large one to join them.",
        fields = { m_TapImageObj = tap, m_SelectImage1Obj = first, m_SelectImage2Obj = second, m_ScaleUpObj = zoom,
            m_ScaleUpItemImageObj = part, m_ScaleUpJoinItemImageObj = whole },
        room_view(lessons.chest), zoom, item_bar { lessons.key, lessons.handle, lessons.head }, first, second, tap,
    })
end

local function helping()
    local function explained(icon, color, text, y)
        return ui.plate { size = { 300, 88 }, radius = 24, color = palette.cream, at = { MIDDLE.x, y },
            badge(icon, { -104, 0 }, 62, color),
            ui.label { text = text, font = 20, align = "left", size = { 198, 78 }, at = { 40, 0 } },
        }
    end
    return page(5, { title = tr "If you get stuck",
        text = tr "Help is at the top of the screen. Your progress is saved automatically, so take a break any time.",
        room_view(lessons.door),
        ui.plate { name = "Shade", size = lessons.VIEW, color = "#2e1a0e55", at = { MIDDLE.x, MIDDLE.y } },
        explained("hint", palette.gold, tr "Get a hint, then the answer", -84),
        explained("camera", nil, tr "Keep a photo of a clue", -196),
    })
end

local function arrow(name, icon, x)
    return ui.round_button { name = name, icon = icon, size = 72, color = palette.teal, at = { x, -375 },
        tap = "On" .. name }
end

local pages = { looking(), using(), examining(), combining(), helping() }
local left, right = arrow("LeftButton", "left", -222), arrow("RightButton", "right", 222)
local component = C.HowToPlayBoard { m_LeftButtonObj = left, m_RightButtonObj = right,
    m_LeftButtonImageObj = left:find "Image", m_RightButtonImageObj = right:find "Image",
    m_CloseImageObj = "CloseButton/CloseImage" }
for number, made in ipairs(pages) do
    component["m_Page" .. number .. "Obj"] = made
end

return ui.board { name = "HowToPlayBoard", size = { 612, 920 }, title = tr "How to play", title_color = palette.teal,
    component, pages, left, right,
    ui.close_button { at = { 0, -460 } },
}
