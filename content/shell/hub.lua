-- The boards that the interface hub opens.
local help = require "boards.help"

return {
    m_HintBoardPrefab = help.hint,
    m_AnswerBoardPrefab = help.answer,
    m_WatchAdsBoardPrefab = help.offer_hint,
    m_WatchAdsAnswerBoardPrefab = help.offer_answer,
    m_MenuBoardPrefab = require "boards.menu",
    m_HowToPlayBoardPrefab = require "boards.how_to_play",
    m_LanguageBoardPrefab = require "boards.language",
    m_SoundBoardPrefab = require "boards.sound",
    m_PrivacyPoliceKakuninBoardPrefab = require "boards.privacy",
    m_StartGameBoardPrefab = require "boards.start_game",
    m_NewGameKakuninBoardPrefab = require "boards.new_game",
    m_ClearCacheBoardPrefab = require "boards.clear_cache",
    m_UnlockStageBoardPrefab = require "boards.unlock_stage",
    m_LineBoardPrefab = require "boards.messenger",
    m_LoadAdsBoardPrefab = require "boards.load_ads",
    m_TestSkipBoardPrefab = require "boards.test_skip",
    m_DebugUIPrefab = require("devtools").overlay,
}
