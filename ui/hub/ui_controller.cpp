/*
 * Answers messages from the rest of the game by switching nodes of the shared interface and by
 * making boards from templates. OnCreate looks the nodes up, and the other methods work on those
 * references. ShowOnlyGroup swaps the title, game and clear groups, and ShowPadlock passes a state
 * on to a padlock. A cleared room starts a timed chain, FlashImage and then FadeOut, which
 * StopClearSequence can cut short. App::onMoveLock is released here when a cut scene ends, when
 * the flash has faded, or when the player leaves for the title.
 */
#include "ui/hub/ui_controller.h"

#include "engine/canvas/canvas.h"

namespace doors {

namespace {

// The state is the name of an operation of LockImageObj, such as "LockKey". Show comes first, so
// the node is already active when the message arrives.
void ShowPadlock(NodeRef padlock, std::string_view state) {
    padlock->Show();
    padlock->Send(state);
}

void AddPlainBoards(ClassBuilder<UIController>& builder) {
    // Pointers to members, since no hub exists yet at registration. The template is read from the
    // hub when the message comes.
    const std::pair<const char*, Template UIController::*> boards[] = {
        {"DispHowToPlayBoard", &UIController::m_HowToPlayBoardPrefab},
        {"DispLanguageBoard", &UIController::m_LanguageBoardPrefab},
        {"DispSoundBoard", &UIController::m_SoundBoardPrefab},
        {"DispLineBoard", &UIController::m_LineBoardPrefab},
        {"DispPrivacyPoliceKakuninBoard", &UIController::m_PrivacyPoliceKakuninBoardPrefab},
        {"DispNewGameKakuninBoard", &UIController::m_NewGameKakuninBoardPrefab},
        {"DispClearCacheBoard", &UIController::m_ClearCacheBoardPrefab},
        {"DispUnlockStageBoard", &UIController::m_UnlockStageBoardPrefab},
        {"DispWatchAdsBoard", &UIController::m_WatchAdsBoardPrefab},
        {"DispWatchAdsAnswerBoard", &UIController::m_WatchAdsAnswerBoardPrefab},
        {"DispTestSkipBoard", &UIController::m_TestSkipBoardPrefab},
    };
    for (auto [message, board] : boards)
        builder.OperationAs(message, [board](UIController& hub) { OpenBoard(hub.*board); });
}

}  // namespace

DOORS_COMPONENT(UIController,
                FIELDS(m_MenuBoardPrefab, m_HowToPlayBoardPrefab, m_LanguageBoardPrefab, m_SoundBoardPrefab,
                       m_LineBoardPrefab, m_PrivacyPoliceKakuninBoardPrefab, m_WatchAdsBoardPrefab,
                       m_WatchAdsAnswerBoardPrefab, m_StartGameBoardPrefab, m_NewGameKakuninBoardPrefab,
                       m_ClearCacheBoardPrefab, m_UnlockStageBoardPrefab, m_HintBoardPrefab, m_AnswerBoardPrefab,
                       m_LoadAdsBoardPrefab, m_TestSkipBoardPrefab, m_DebugUIPrefab),
                OPERATIONS(DispTitle, DispTitleUI, DispTitleFromMenu, DispGamePlayUI, UnDispGamePlay, DispGameClear,
                           DispGameClearUI, DispMenuButton, UnDispMenuButton, DispHintButton, UnDispHintButton,
                           DispMenu, StartCinema, StartCinemaDispLockImage, EndCinema, DispHintUI, UnDispHintUI,
                           UnDispMenuButtonForZoomBoard, DispMenuButtonForZoomBoard),
                OPERATIONS(DispLockImage, UnlockLockImage, UnlockLockImageNoSound, DispCinemaLockImage,
                           UnlockCinemaLockImage),
                OPERATIONS(DispTitleMenuBoard, DispMenuBoard, SetLocalizeMenuBoard, DispStartGameBoard, DispHintBoard,
                           DispAnswerBoard, DispLoadAdsAdsBoardFailToLoad, DispLoadAdsAdsBoardAdLoading,
                           DispLoadAdsAdsBoardNotConnect, DispDebugUI),
                AddPlainBoards(builder));

// Paths are relative to the node searched, so a parent must be found before its children:
// m_MenuObj before the padlock and the hint button. Renaming or moving one of these nodes in the
// scene means changing its path here.
void UIController::OnCreate() {
    m_TitleUIObj = InterfaceObject("TitleUIObj");
    m_TitleUIStaticCanvasObj = m_TitleUIObj->Find("TitleUIStaticCanvas");
    m_TitleMenuButtonObj = m_TitleUIObj->Find("TitleUIDynamicCanvas/TitleMenuButtonObj");
    m_GameUIObj = InterfaceObject("GameUIObj");
    m_MenuObj = m_GameUIObj->Find("GameUICanvas/MenuObj");
    m_LockImageObj = m_MenuObj->Find("LockImageObj");
    m_HintButtonObj = m_MenuObj->Find("HintButton");
    m_ScreenShotCanvasObj = m_GameUIObj->Find("GameScreenShotCanvas");
    m_MoveButtonObj = m_GameUIObj->Find("GameUIMoveButtonCanvas/MoveButtonObj");
    m_CinemaLockImageObj = m_GameUIObj->Find("GameUILockImageCanvas/CinemaLockImageObj");
    m_CinemaObj = m_GameUIObj->Find("GameUICinemaCanvas");
    m_ClearUIObj = InterfaceObject("ClearUIObj");
    m_PanelWallCanvasObj = FindTagged(tag::kPanelWall)->Find("PanelWallCanvas");
}

// The group must be one of the three, or all of them end up hidden beside it.
void UIController::ShowOnlyGroup(NodeRef group) {
    for (const NodeRef& other : {m_TitleUIObj, m_GameUIObj, m_ClearUIObj})
        if (other != group) other->Hide();
    group->Show();
}

void UIController::DispTitle() {
    DispTitleUI();
    SendTo(tag::kGameController, "SetGameCamera");
    SendTo(tag::kSceneController, "CheckUpdateCatalog");
}

void UIController::DispTitleUI() {
    // Set before the group is shown, so that code woken by the showing already reads TITLE.
    App::gameStage = Const::STAGE::TITLE;
    ShowOnlyGroup(m_TitleUIObj);
    // ShowOnlyGroup switches just the group's own node. A child that was hidden by itself has to
    // be shown by itself.
    m_TitleUIStaticCanvasObj->Show();
    m_TitleMenuButtonObj->Show();
}

void UIController::DispTitleFromMenu() {
    SendTo(tag::kPanelWall, "ClearScreen");
    App::nowScreenNo = 0;
    SendToAll(tag::kAudioRoomController, "StopMusic");
    DispTitleUI();
    SendTo(tag::kGameController, "SetGameCamera");
    SendTo(tag::kSceneController, "UnloadSceneFromTitle");
    App::onPlayGame = false;
    // A room goes on under the menu, so it may have locked navigation, opened a zoom board or been cleared since.
    App::onMoveLock = false;
    InterfaceObject("ItemCanvas")->DestroyChildren();
    // Otherwise a clear sequence still under way would call DispGameClearUI at the height of its
    // flash and replace the title with the clear screen.
    StopClearSequence();
    SendTo(tag::kSceneController, "CheckUpdateCatalog");
}

// Also resets the game group: a padlock or cinema layer left over from an earlier room is hidden
// again.
void UIController::DispGamePlayUI() {
    ShowOnlyGroup(m_GameUIObj);
    ShowMenuButtons(true);
    m_MoveButtonObj->Show();
    for (const NodeRef& layer : {m_LockImageObj, m_CinemaLockImageObj, m_CinemaObj}) layer->Hide();
}

void UIController::DispGameClear() {
    SaveEvent(kRoomClearedEvent);
    // App::gameStage is the index here, so it must still name the room just cleared. The status is
    // set before it is saved, and both come before the flash, so cutting the flash short does not
    // undo the clear.
    Checked(App::stageStatus, App::gameStage, "stage") = Const::StageStatus::CLEAR;
    App::SaveStageStatusProc();
    m_TitleUIObj->Hide();
    SendTo(tag::kScreenShotController, "AllDeleteFile");
    Run(FlashImage());
}

// The screens are swapped in the callback, while the picture is fully white and hides the change.
// With FadeOut the sequence takes 0.5 + 2.5 + 1 + 1.5 = 5.5 seconds, and the swap comes after 3.
Routine UIController::FlashImage() {
    co_await Seconds(0.5f);
    NodeRef layer = InterfaceObject("FadeUICanvas");
    flashImageObj = layer->Find("EscapeFlashImage");
    layer->Show();
    flashImageObj->Show();
    // Transparent white, not transparent black, so that the animation changes the alpha alone.
    flashImageObj->Get<Image>()->color = kWhite.WithAlpha(0);
    Animate(flashImageObj).ColorTo(kWhite, 2.5f).Then(this, [this] {
        SendTo(tag::kPanelWall, "ClearScreen");
        DispGameClearUI();
        SendToOptional(tag::kClearCanvas, "DispClearImage");
        Run(FadeOut());
    });
}

Routine UIController::FadeOut() {
    co_await Seconds(1);
    Animate(flashImageObj).ColorTo(kWhite.WithAlpha(0), 1.5f).Then(this, [this] {
        flashImageObj->Hide();
        App::onMoveLock = false;
    });
}

// The chain is either waiting in a routine or running an animation, so both are stopped. This also
// cuts off the release of App::onMoveLock at the end of FadeOut, so the caller must release it, as
// DispTitleFromMenu does.
void UIController::StopClearSequence() {
    StopRoutines();
    // The picture is first looked up half a second into the first flash. Until then there is
    // nothing to hide.
    if (!flashImageObj) return;
    Animate(flashImageObj).KillAll();
    flashImageObj->Hide();
}

void UIController::DispGameClearUI() {
    ShowOnlyGroup(m_ClearUIObj);
    m_ClearUIObj->Send("SetInitClearScreen");
}

// The room's padlock and the hint button are children of m_MenuObj, so they go out of sight with
// it, whatever their own state.
void UIController::ShowMenuButtons(bool shown) {
    m_MenuObj->SetActive(shown);
    m_ScreenShotCanvasObj->SetActive(shown);
}

void UIController::DispMenu() {
    // A pick-up may move the player while its zoom board opens. That board brings the menu back when it closes.
    if (!TryFindTagged(tag::kZoomItemBoard)) ShowMenuButtons(true);
    // The item slot and the cinema layer are put back even while a zoom board keeps the menu away.
    SetActiveItemSlot(true);
    m_CinemaObj->Hide();
}

void UIController::StartCinema() {
    ShowMenuButtons(false);
    UnDispMoveButton();
    SetActiveItemSlot(false);
    m_CinemaObj->Show();
}

// StartCinema hides the menu and the room's padlock with it, so a cut scene uses the second
// padlock, which has a canvas of its own.
void UIController::StartCinemaDispLockImage() {
    DispCinemaLockImage(true);
    StartCinema();
}

// Undoes StartCinema, and unlike DispMenu alone it brings back the move button and releases the
// navigation lock.
void UIController::EndCinema() {
    DispMenu();
    DispMoveButton();
    App::onMoveLock = false;
}

void UIController::DispHintUI() {
    m_GameUIObj->Hide();
    SendTo(tag::kPanelWall, "UnDispScreen");
}

void UIController::UnDispHintUI() {
    m_GameUIObj->Show();
    SendTo(tag::kPanelWall, "DispScreen");
}

// Looks exactly two levels down, at the direct children of each screen. Parts with another tag are
// left alone. The state is set, not restored: nothing records which parts were active before.
void UIController::ShowBesideZoomBoard(bool shown) {
    ShowMenuButtons(shown);
    m_MoveButtonObj->SetActive(shown);
    for (const NodeRef& screen : m_PanelWallCanvasObj->Children())
        for (const NodeRef& part : screen->Children())
            if (part->Tag() == tag::kUnitShikake) part->SetActive(shown);
    // A unit that has just woken may have hidden the menu again.
    if (shown) m_MenuObj->Show();
}

// Showing also resets the padlock, because "LockKey" puts back the locked picture and the normal
// scale after an earlier unlocking.
void UIController::DispLockImage(bool shown) {
    shown ? ShowPadlock(m_LockImageObj, "LockKey") : m_LockImageObj->Hide();
}

void UIController::UnlockLockImage() { ShowPadlock(m_LockImageObj, "UnlockKey"); }

void UIController::UnlockLockImageNoSound() { ShowPadlock(m_LockImageObj, "UnlockKeyNoSound"); }

void UIController::DispCinemaLockImage(bool shown) {
    shown ? ShowPadlock(m_CinemaLockImageObj, "LockKey") : m_CinemaLockImageObj->Hide();
}

void UIController::UnlockCinemaLockImage() { ShowPadlock(m_CinemaLockImageObj, "UnlockKey"); }

// The message names the MenuBoard operation that decides whether the buttons for a room are shown.
// It can only be sent once the board exists.
void UIController::OpenMenuBoard(std::string_view setUp) {
    m_MenuBoardObj = OpenBoard(m_MenuBoardPrefab);
    m_MenuBoardObj->Send(setUp);
}

void UIController::SetLocalizeMenuBoard() {
    // The reference is empty before the first menu opens and outlives a closed board, so both
    // cases are tested.
    if (m_MenuBoardObj && !m_MenuBoardObj->IsDestroyed()) m_MenuBoardObj->Send("SetLocalize");
}

void UIController::DispStartGameBoard() {
    if (!TryFindTagged(tag::kStartGameBoard)) OpenBoard(m_StartGameBoardPrefab)->Send("InitStartGameBoard");
}

void UIController::DispHintBoard() {
    if (!TryFindTagged(tag::kHintBoard)) OpenBoard(m_HintBoardPrefab);
}

// A second request is ignored while an answer board is open. The hint board is told to close only
// after the answer is up, and the message is optional because there may be no hint board.
void UIController::DispAnswerBoard() {
    if (TryFindTagged(tag::kAnswerBoard)) return;
    OpenBoard(m_AnswerBoardPrefab);
    SendToOptional(tag::kHintBoard, "CloseProcFromAnswer");
}

// A new message replaces the board that shows the last one, where the hint and answer boards would
// ignore the request.
void UIController::DispLoadAdsAdsBoardProc(std::string_view message, int videoType) {
    if (m_LoadAdsBoardObj) m_LoadAdsBoardObj->Destroy();
    m_LoadAdsBoardObj = OpenBoard(m_LoadAdsBoardPrefab);
    m_LoadAdsBoardObj->Send(message, videoType);
}

void UIController::DispDebugUI() {
    NodeRef overlay = InstantiateAtOrigin(m_DebugUIPrefab, FindTagged(tag::kCanvasUI));
    if (App::onAspect919) overlay->SetPosition(Axis::y, -80);
    overlay->Find("DebugUICanvas")->stretch = true;
}

}  // namespace doors
