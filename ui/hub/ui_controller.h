#pragma once

#include "core/core.h"

namespace doors {

// The one place through which the shared interface changes: its three groups (title, game, clear), the modes of the
// game group, and the making of boards.
class UIController : public Component {
public:
    Template m_MenuBoardPrefab, m_HowToPlayBoardPrefab, m_LanguageBoardPrefab, m_SoundBoardPrefab, m_LineBoardPrefab;
    Template m_PrivacyPoliceKakuninBoardPrefab, m_WatchAdsBoardPrefab, m_WatchAdsAnswerBoardPrefab;
    Template m_StartGameBoardPrefab, m_NewGameKakuninBoardPrefab, m_ClearCacheBoardPrefab, m_UnlockStageBoardPrefab;
    Template m_HintBoardPrefab, m_AnswerBoardPrefab, m_LoadAdsBoardPrefab, m_TestSkipBoardPrefab, m_DebugUIPrefab;
    // The newest menu board, for as long as it is open.
    NodeRef m_MenuBoardObj;

    void DispTitle();
    void DispTitleUI();
    void DispTitleFromMenu();
    void DispGamePlayUI();
    void UnDispGamePlay() { m_GameUIObj->Hide(); }
    // Saves the room as cleared, and brings up the clear screen under a white flash.
    void DispGameClear();
    void DispGameClearUI();

    void DispMenuButton() { ShowMenuButtons(true); }
    void UnDispMenuButton() { ShowMenuButtons(false); }
    void DispHintButton() { m_HintButtonObj->Show(); }
    void UnDispHintButton() { m_HintButtonObj->Hide(); }
    // Leaves cut-scene mode, but not the navigation lock: the screen that arrives releases that.
    void DispMenu();
    void StartCinema();
    void StartCinemaDispLockImage();
    void EndCinema();
    void DispHintUI();
    void UnDispHintUI();
    void UnDispMenuButtonForZoomBoard() { ShowBesideZoomBoard(false); }
    void DispMenuButtonForZoomBoard() { ShowBesideZoomBoard(true); }

    void DispLockImage(bool shown);
    void UnlockLockImage();
    void UnlockLockImageNoSound();
    void DispCinemaLockImage(bool shown);
    void UnlockCinemaLockImage();

    // The boards that need more than opening. The rest are a table in the source file.
    void DispTitleMenuBoard() { OpenMenuBoard("InitTitleMenu"); }
    void DispMenuBoard() { OpenMenuBoard("InitMenu"); }
    void SetLocalizeMenuBoard();
    void DispStartGameBoard();
    void DispHintBoard();
    void DispAnswerBoard();
    void DispLoadAdsAdsBoardFailToLoad(int videoType) { DispLoadAdsAdsBoardProc("DispMessageFailToLoad", videoType); }
    void DispLoadAdsAdsBoardAdLoading(int videoType) { DispLoadAdsAdsBoardProc("DispMessageAdLoading", videoType); }
    void DispLoadAdsAdsBoardNotConnect(int videoType) { DispLoadAdsAdsBoardProc("DispMessageNotConnect", videoType); }
    void DispDebugUI();

private:
    void OnCreate() override;
    void ShowOnlyGroup(NodeRef group);
    void ShowMenuButtons(bool shown);
    void ShowBesideZoomBoard(bool shown);
    void OpenMenuBoard(std::string_view setUp);
    void DispLoadAdsAdsBoardProc(std::string_view message, int videoType);
    Routine FlashImage();
    Routine FadeOut();
    void StopClearSequence();

    NodeRef m_TitleUIObj, m_TitleUIStaticCanvasObj, m_TitleMenuButtonObj, m_ClearUIObj;
    NodeRef m_GameUIObj, m_MenuObj, m_LockImageObj, m_HintButtonObj, m_ScreenShotCanvasObj, m_MoveButtonObj;
    NodeRef m_CinemaLockImageObj, m_CinemaObj, m_PanelWallCanvasObj, m_LoadAdsBoardObj, flashImageObj;
};

}  // namespace doors
