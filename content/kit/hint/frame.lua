-- What every hint and answer has around its pages: the controls, the card and the caption.
local say = require "kit.hint.phrases"
local ui = require "kit.ui"

local palette = ui.palette
local parts = {}

-- The page controls stand beside the page number and never where the room's move buttons stand, on any shape of
-- screen: a player who has just closed the board taps where a page control was.
local CONTROLS_X, CONTROLS_Y, TOP_ROW = 150, -378, 506

-- A control's component and operation are named after it.
local function control(name, o)
    o.name, o.tap, o[#o + 1] = name, "On" .. name, C[name] {}
    return ui.round_button(o)
end

local function right_button()
    local button = control("HintRightButton", { image = "RightImageObj", icon = "right", color = palette.teal,
        at = { CONTROLS_X, CONTROLS_Y } })
    button:find("RightImageObj/Icon"):set { name = "Image" }
    return button
end

local function answer_button()
    local button = control("HintAnswerButton", { image = "AnswerImageObj", icon = "key", color = palette.gold,
        ink = palette.ink, at = { CONTROLS_X, CONTROLS_Y }, active = false })
    button:find("AnswerImageObj"):add(ui.plate { size = { 128, 36 }, radius = 17, color = palette.ink, at = { 0, 56 },
        ui.label { text = say.answer, size = { 116, 34 }, font = 21, color = palette.cream, at = { 0, 1 } } })
    return button
end

function parts.controls(is_hint)
    return {
        control("HintLeftButton", { image = "LeftImageObj", icon = "left", color = palette.teal,
            at = { -CONTROLS_X, CONTROLS_Y } }),
        right_button(),
        is_hint and answer_button(),
        control("HintCloseButton", { image = "CloseImage", icon = "close", color = palette.coral,
            at = { 260, TOP_ROW } }),
    }
end

function parts.card()
    return ui.panel { name = "HintItemBG", size = { 560, 600 }, at = { 0, 30 }, active = false }
end

-- It lies where the item bar was, which the room's views keep clear.
function parts.caption(text, number, count)
    return {
        text and ui.panel { name = "Caption", size = { 610, 124 }, at = { 0, -494 },
            ui.label { text = text, size = { 550, 88 }, font = 30, at = { 0, 1 } } } or false,
        count > 1 and ui.plate { name = "PageNumber", size = { 124, 38 }, radius = 18, color = palette.ink,
            at = { 0, text and -424 or CONTROLS_Y },
            ui.label { text = number .. " / " .. count, language = "en", size = { 110, 36 }, font = 22,
                color = palette.cream } },
    }
end

-- The board under the pages: { name, title, color }. It shades nothing, since the room is the picture.
function parts.board(o)
    return node { name = o.name, tag = o.name, C[o.name] {},
        ui.backdrop { color = palette.clear },
        ui.ribbon { text = o.title, color = o.color, width = 340, at = { 0, TOP_ROW - 4 } },
    }
end

return parts
