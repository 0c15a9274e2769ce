-- Asks for a review on the clear screen.
local ui = require "kit.ui"
local palette = ui.palette

local function stars(name, x)
    local function star(dx, dy, size, turn)
        return ui.icon { name = "Star", icon = "star", color = palette.gold, size = size, at = { dx, dy }, rot = turn }
    end
    return node { name = name, at = { x, 88 }, star(0, 18, 96, 0), star(-42, -42, 48, 18), star(42, -42, 48, -18) }
end

local function answer(name, text, y, color)
    return ui.button { name = name, text = text, color = color, tap = "On" .. name, size = { 420, 80 }, at = { 0, y } }
end

-- The question moves with the language, and in Arabic changes sides with the stars.
local question = ui.label { name = "ReviewText", text = tr "Are you enjoying the game?", size = { 230, 160 } }
local left_stars, right_stars = stars("Stars", -175), stars("ARStars", 120)
local thanks = ui.label { name = "NoGoodExitText", text = tr "Thank you for playing!", active = false }
local answers = node { name = "ButtonGrp",
    answer("GreatButton", tr "It's great!", -44, palette.teal),
    answer("NeedsWorkButton", tr "It needs work", -136, palette.sage),
    answer("NoGoodButton", tr "Not really", -228, palette.faint),
}
local board = node { name = "ReviewPopUpBoard", active = false,
    C.ClearObj { m_TextObj = left_stars, m_ARTextObj = right_stars },
    ui.backdrop {},
    ui.panel { size = { 600, 570 }, at = { 0, -55 } },
    ui.ribbon { text = tr "Rate", at = { 0, 220 } },
    left_stars, right_stars, question, thanks, answers,
    ui.close_button { at = { 0, -335 } },
}
local button = ui.round_button { name = "ReviewPopUpButton", icon = "star", color = palette.gold, size = 72,
    at = { 262, -262 }, tap = "OnReviewButton" }

return node { name = "ReviewPopUpCanvas", button, board,
    C.ReviewPopUpCanvas { m_ReviewPopUpBoardObj = board, m_ReviewTextObj = question, m_NoGoodExitTextObj = thanks,
        m_ButtonGrpObj = answers, m_ReviewButtonObj = button },
}
