/*
 * Takes a room from its selection to play, and drives the cameras and effects laid over its view.
 * SelectStage reads the progress and hands over to the scene controller, which sends GameStart
 * back once the room's scene is loaded and set up. In between, the state lives in App and the
 * store, not in this component. The scope has a remembered state that hint pages can override for
 * a while without losing it.
 */
#include "core/flow/gameplay_controller.h"

#include "core/core.h"
#include "core/state/progress.h"
#include "engine/draw/effects.h"

namespace doors {

// These are reached by name, as the scene controller sends "GameStart", so a renamed method needs
// its senders' strings changed too.
DOORS_COMPONENT(GameplayController,
                OPERATIONS(SelectStage, GameStart, DeleteDataProc, NoSaveGameDataInit, SetGameCamera, BackUpCameraInfo,
                           RestoreCameraInfo, DispScope, UnDispScope, DispScopeForHint, UnDispScopeForHint,
                           ModosuScopeForHint, DispKurayami, UnDispKurayami, EvacuateHintHandle, ReleaseHintHandle));

namespace {

// Room 103's heap of pumpkins is held as its four parts.
constexpr int kR103SlotlessItem = 14;
// Covering runs the cutoff from 0 to 2.5. Uncovering runs it from 2.5 to 1.8, and then the effect
// is switched off and its cutoff set back to 0.
constexpr float kCoveredCutoff = 2.5f, kUncoveredCutoff = 1.8f;

Ref<TransitionEffect> Transition() { return Camera::Main()->Get<TransitionEffect>(); }

Tween AnimateCutoff(float from, float to, float seconds) {
    Ref<TransitionEffect> effect = Transition();
    // The tween is told just where to end, so the start has to be in the field first.
    effect->cutoff = from;
    return AnimateValue(effect, effect->cutoff, to, seconds);
}

}  // namespace

Ref<GameplayController> GameplayController::Instance() {
    return FindTagged(tag::kGameController)->Get<GameplayController>();
}

void GameplayController::OnCreate() {
    m_KurayamiCameraGrp = Find("KurayamiCameraGrp");
    m_ScopeCameraGrp = Find("ScopeCameraGrp");
}

void GameplayController::SelectStage() {
    // A reference into the table, so the assignment below changes the stage's own entry before it
    // is saved.
    int& status = Checked(App::stageStatus, App::gameStage, "stage");
    if (status == Const::StageStatus::NO_PLAY || status == Const::StageStatus::UNLOCK_NO_PLAY) {
        status = Const::StageStatus::PLAYING;
        App::SaveStageStatusProc();
    }
    // The progress has to be read before the scene is asked for, because the room's set-up and
    // GameStart work from it.
    InitStartGameProc();
    SendTo(tag::kSceneController, "LoadScene");
}

void GameplayController::InitStartGameProc() {
    GameDataLoadProc();
    NoSaveGameDataInit();
    SendTo(tag::kScreenShotController, "InitScreenShot");
    // The few rooms that need these switch them on again.
    Camera::Main()->Get<PostProcessLayer>()->SetEnabled(false);
    Camera::Main()->Get<DepthTexture>()->SetEnabled(false);
}

void GameplayController::GameDataLoadProc() {
    ReadProgress();
    for (int item = 0; item < kItemCount; ++item)
        if (IsItemHeld(item)) CheckItemTBL(item);
}

void GameplayController::CheckItemTBL(int itemNo) {
    // Mends a slot table that lacks a held item: if item 5 is held but has no slot, it is put into
    // an empty one. With no slot free, it stays held without one.
    if (SlotOf(itemNo) || (itemNo == kR103SlotlessItem && App::gameStage == Const::STAGE::ROOM103)) return;
    if (std::optional<int> slot = SlotOf(kEmptySlot)) App::itemTBL[*slot] = itemNo;
    WriteSlots();
}

void GameplayController::GameStart() {
    SendTo(tag::kPanelWall, "GameStartInitProc");
    // Held items begin again as GET_ITEM, whatever state they were in when the room was left.
    for (int item = 0; item < kItemCount; ++item)
        if (IsItemHeld(item)) ItemState(item) = Const::ItemInfo::GET_ITEM;
    // This save also marks the game as begun: SceneController takes missing item states to mean
    // that a new game was cut short, and has the room's keys deleted.
    App::SaveItemInfoProc();
    SendTo(tag::kAudioRoomController, "PlayMusicGameStart");
    App::onPlayGame = true;
}

void GameplayController::DeleteDataProc() {
    DeleteProgress();
    RoomDataDeleteProc();
    // After both deletions, so that the shared progress and the room's own keys are flushed
    // together.
    Store().Flush();
    NoSaveGameDataInit();
}

// The room's own keys are known to its controller, which has to delete them itself.
void GameplayController::RoomDataDeleteProc() { SendToAll(tag::kRoomController, "DeleteRoomData"); }

void GameplayController::NoSaveGameDataInit() {
    App::onDispHint = App::onDispAnswer = false;
    App::shikakePass.clear();
}

void GameplayController::SetGameCamera() {
    ItemCameraGroup()->Find("ItemCamera")->Get<Camera>()->fieldOfView = ByShape<float>({.on919 = 36, .other = 30});
    ItemHolder()->DestroyChildren();
    ItemCameraGroup()->Hide();
    UnDispKurayami();
    // Clears the remembered state as well, so that a hint page closed later cannot bring the scope
    // back.
    UnDispScope();
    Transition()->transitioning = false;
}

void GameplayController::RememberScope(bool shown) {
    // After DispScope a hint may hide the group, and ModosuScopeForHint shows it again, since the
    // flag is still true.
    m_OnDispScope = shown;
    ModosuScopeForHint();
}

void GameplayController::ReleaseHintHandle() {
    if (m_HintHandle.IsValid()) m_HintHandle.Release();
}

void GameplayController::StartTransition(Color color, onStartTransitionComplete callback) {
    // The colour is set before the effect is switched on, so that the old one does not show.
    Transition()->background = color;
    Transition()->transitioning = true;
    AnimateCutoff(0, kCoveredCutoff, 2.0f).Then(this, std::move(callback));
}

void GameplayController::EndTransition(onEndTransitionComplete callback) {
    AnimateCutoff(kCoveredCutoff, kUncoveredCutoff, 1.5f).Then(this, [callback = std::move(callback)] {
        // The effect is put back before the callback runs, so a callback that starts another
        // transition does not have it switched off again.
        Transition()->cutoff = 0;
        Transition()->transitioning = false;
        callback();
    });
}

}  // namespace doors
