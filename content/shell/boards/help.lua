-- The boards that hold a room's hint and answer pages, and the questions that could stand before them.
local frame = require "kit.hint.frame"
local say = require "kit.hint.phrases"
local ui = require "kit.ui"

local function offer(name, text)
    return ui.question { name = name, icon = "hint", text = text,
        C[name] { m_CheckButtonObj = "CheckButton", m_CloseButtonObj = "CloseButton" } }
end

return {
    hint = frame.board { name = "HintBoard", title = say.hint, color = ui.palette.teal },
    answer = frame.board { name = "AnswerBoard", title = say.answer, color = ui.palette.coral },
    offer_hint = offer("WatchAdsBoard", tr "Show the hint?"),
    offer_answer = offer("WatchAdsAnswerBoard", tr "Show the answer?"),
}
