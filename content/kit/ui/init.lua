-- The interface kit: the palette, the widgets of widgets.lua, and the boards that are made of them.
--
--   ui.board { name = "SoundBoard", size = { 540, 420 }, title = tr "Sound", C.SoundBoard {},
--       ui.slider { at = { 0, 40 }, change = "OnVolume" },
--       ui.close_button { at = { 0, -210 } },
--   }
local ui = require "kit.ui.widgets"

ui.palette = require "kit.ui.palette"
ui.art = require "kit.ui.art"

-- A sheet over a backdrop that swallows taps: { size, title, title_color, shade }. Its list part lies directly below
-- the root. The close button belongs on the middle of the lower edge.
function ui.board(o)
    return ui.part(o, "Board", nil, {
        ui.backdrop { color = o.shade },
        ui.panel { size = o.size },
        o.title and ui.ribbon { text = o.title, color = o.title_color, width = o.size[1] - 80,
            at = { 0, o.size[2] / 2 - 10 } },
    })
end

local function message_board(o, buttons)
    local board = ui.board { size = { 540, 420 }, name = o.name, tag = o.tag,
        ui.plate { size = 116, radius = 56, at = { 0, 110 },
            ui.icon { icon = o.icon or "question", size = 72, color = o.color or ui.palette.wood },
        },
        ui.label { text = o.text, size = { 450, 170 }, font = 30, at = { 0, -50 } },
        buttons,
    }
    board:add(table.unpack(o))
    return board
end

-- A message with a close button: { name, text, icon, color }
function ui.notice(o)
    return message_board(o, ui.close_button { at = { 0, -205 } })
end

-- A message with "CheckButton" and "CloseButton".
function ui.question(o)
    return message_board(o, { ui.close_button { at = { -100, -205 } }, ui.check_button { at = { 100, -205 } } })
end

-- The top of a tree of images and texts, fitted to the screen's shape: { order }
function ui.canvas(o)
    return ui.part(o, "Canvas", nil, { C.Canvas { order = o.order }, C.CanvasScaler {}, C.SetCanvasScale {} })
end

-- Where cameras and canvases come in the drawing.
ui.order = { darkness = 3, scope = 4, screen = 10, screen_cover = 11, zoom_frame = 20, zoom_camera = 30, clear = 40,
    interface = 100 }

return ui
