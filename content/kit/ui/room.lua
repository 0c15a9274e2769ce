-- The parts of the interface that each room brings along: its tile, item cells, zoom boards and clear picture.
local ui = require "kit.ui"
local hint_art = require "kit.hint.art"
local palette = ui.palette

local parts = {}

-- The window of the zoom view.
parts.ZOOM_SIZE = { 560, 580 }

-- The template for the address "Room<number>Tile". Give it a bundle of its own: the title loads every room's.
function parts.tile(picture, grey)
    return node { name = "Tile", C.RoomTile { m_RoomSprite = picture, m_RoomGreySprite = grey } }
end

-- `picture` is square; unless the class says otherwise it covers the tallest screen. A room's own class may take
-- `fields` and more canvas nodes, `children`.
function parts.clear_canvas(picture, class, fields, children)
    return ui.canvas { name = "ClearCanvas", tag = "ClearCanvas", order = ui.order.clear,
        C[class or "ClearCanvas"](fields or {}),
        -- Hidden until the clear screen shows it, also under a class of the room's own that never touches it.
        ui.image { name = "ClearImage", picture = picture, size = 1400, active = false },
        children or false,
    }
end

-- The ring of the selected cell; a held one has none. It is dashed so that its turning shows.
local ring = ui.art.draw(100, 100, [[
    <circle cx="50" cy="50" r="45" fill="none" stroke="#fff" stroke-width="9" stroke-dasharray="23.3 12.04"/>
]])

local function for_every_stage(value)
    local list = {}
    for stage = 1, 21 do
        list[stage] = value
    end
    return list
end

-- Outside the bar, so that a new cell is not seen before the bar has placed it.
local UNPLACED = { 2000, 0 }

-- The template of one cell of the item bar. `extra` is a list of more children.
function parts.item_cell(class, fields, extra)
    fields = fields or {}
    fields.m_FrameWakuImageOnColor = for_every_stage "#ff6000"
    fields.m_FrameImageColor = for_every_stage "#a9cdbf"
    return ui.tap_area { name = "ItemCell", tag = "ItemCell", size = 110, at = UNPLACED, tap = "OnItemButton",
        C[class or "ItemCell"](fields),
        ui.plate { name = "FrameImage", size = 98, radius = 47,
            ui.image { name = "FrameWakuImage", picture = ring, size = 102 },
        },
        ui.image { name = "ItemImage", size = 80, keep_aspect = true },
        extra,
    }
end

local placeholder = ui.art.draw(64, 64, [[
    <rect x="9" y="24" width="46" height="32" rx="4" fill="$coral"/>
    <rect x="6" y="18" width="52" height="12" rx="4" fill="#e98672"/>
    <path d="M32 54V18q-14 0-12-8q8-4 12 8q4-12 12-8q2 8-12 8" fill="none" stroke="$gold" stroke-width="5"/>
]])

-- The fields that every room's item controller shares.
function parts.item_controller_fields()
    return { m_ItemCellPrefab = parts.item_cell(), m_StudioMorvelLogoMarkSprite = placeholder }
end

local function zoom_close_button()
    return ui.close_button { image = "Image", at = { 0, -parts.ZOOM_SIZE[2] / 2 } }
end

-- The hints' pressing finger, which shows on an item that does something when it is tapped, pointing at it.
local function tap_sign()
    local image = ui.image { name = "TapIconImage", picture = hint_art.finger_up, size = 150, at = { 175, -170 },
        active = false }
    image:add(C.HintTapImage { m_TapImage = image, m_TapSprite = hint_art.finger_down,
        m_TapOffSprite = hint_art.finger_up })
    return image
end

-- The 3-D zoom board, with the room's subclass. Its frame belongs to the item camera, which draws over it.
function parts.zoom_board(class, fields, extra)
    return node { name = "ZoomItemBoard", tag = "ZoomItemBoard",
        C[class or "ZoomItemCameraBoard"](fields or {}),
        ui.backdrop { color = palette.clear },
        ui.tap_area { name = "ItemButton", size = parts.ZOOM_SIZE, tap = "OnItemButton" },
        ui.icon { name = "ZooomIconImage", icon = "zoom", size = 64, color = palette.wood, at = { 215, 225 } },
        tap_sign(),
        extra or false,
        zoom_close_button(),
    }
end

local function flat_board(o, name, component, picture)
    local board = ui.board { name = o.name or name, tag = o.tag, size = o.size or parts.ZOOM_SIZE, component, picture }
    board:add(table.unpack(o))
    board:add(zoom_close_button():set { at = { 0, -(o.size or parts.ZOOM_SIZE)[2] / 2 } })
    return board
end

local function page(o, name)
    local size = o.size or parts.ZOOM_SIZE
    return o.picture and ui.image { name = name, picture = o.picture, keep_aspect = true, at = { 0, 14 },
        size = { size[1] - 70, size[2] - 100 } } or false
end

-- The flat close-ups take { picture, size, name, tag }, and a list part of more children.
-- A memo may also take `event`, which reading it records.
function parts.memo_board(o)
    return flat_board(o, "ZoomMemoBoard", C.ZoomMemoBoard { m_OnEvent = o.event ~= nil, m_EventNo = o.event },
        page(o, "MemoImage"))
end

function parts.book_board(o)
    return flat_board(o, "ZoomBookBoard", C.ZoomBookBoard {},
        page(o, "BookImage"))
end

function parts.picture_board(o)
    return flat_board(o, "ZoomItemBoard",
        C.ZoomItemBoard { m_ItemImage = "ItemImage" }, page(o, "ItemImage"))
end

return parts
