/*
 * Runs one visit to a screen, from its first frame to its removal. Start hides the move buttons,
 * sends the opening messages, hands the buttons' targets to the panel wall and fetches the camera
 * pose. The camera then glides or jumps there, and both ways end in MoveEndKyotsuProc, which
 * uncovers the screen and either goes on to another or shows the buttons and sends the arrival
 * messages. The navigation lock App::onMoveLock is shared with the panel wall, which refuses moves
 * while it is set.
 */
#include "core/navigation/screen_controller.h"

#include "core/core.h"
#include "core/navigation/panel_wall.h"

namespace doors {

DOORS_COMPONENT(ScreenController,
                FIELDS(m_LeftScreenNo, m_RightScreenNo, m_UpScreenNo, m_BackScreenNo, m_OnBeforeBack, m_OnEventBack,
                       m_EventNo, m_EventBackScreenNo, m_OnBackSendMessage, m_BackSendTag, m_BackSendMessage,
                       m_OnUnLockMoveScreen, m_OnBackSceneButton),
                FIELDS(m_OnSaveEvent, m_OnSaveEvent2, m_SaveEventNo, m_SaveEventNo2, m_OnCinema, m_OnUnDispHintButton,
                       m_OnMoveStartSendMessageObj, m_OnMoveStartSendTag, m_OnMoveStartSendMessage),
                FIELDS(m_OnMoveCamera, m_MoveCameraTime, m_MoveCameraDelay, m_IgnoreMoveCameraScreen),
                FIELDS(m_OnMoveEndChangeScreen, m_OnMoveEndChangeScreenNo, m_OnMoveEndChangeDelay, m_OnSwitchScreen,
                       m_OnSwitchEventNo, m_OnSwitchScreenNo, m_OnSwitchScreenBeforeEvent, m_OnSwitchBeforeEventNo,
                       m_OnSwitchBeforeEventScreenNo),
                FIELDS(m_OnMoveEndSendMessageObj, m_OnMoveEndSendRC, m_OnMoveEndSendTag, m_OnMoveEndSendMessage,
                       m_OnMoveEndSendDelay, m_OnMoveEndSendMessageObj2, m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2,
                       m_OnMoveEndSendMessageObj3, m_OnMoveEndSendTag3, m_OnMoveEndSendMessage3,
                       m_OnShikakeObjSendMessage, m_ShikakeObjName, m_ShikakeObjSendMessage,
                       m_OnShikakeObjSendMessageDelay),
                FIELDS(m_OnDestroySendMessageObj, m_OnDestroySendTag, m_OnDestroySendMessage));

void ScreenController::OnCreate() {
    // Replaces any tag set in the template. It must stand before the arrival, which without a
    // glide comes within Start itself.
    if (m_OnMoveEndSendRC) m_OnMoveEndSendTag = tag::kRoomController;
}

void ScreenController::Start() {
    UnDispMoveButton();
    SendToUI(m_OnUnDispHintButton ? "UnDispHintButton" : "DispHintButton");
    SendToUI(m_OnCinema ? "StartCinema" : "DispMenu");
    if (m_OnMoveStartSendMessageObj) SendTo(m_OnMoveStartSendTag, m_OnMoveStartSendMessage);
    MoveStartProc();
    // Saved before the arrival, whose switch tests may name the same events.
    if (m_OnSaveEvent) SaveEvent(m_SaveEventNo);
    if (m_OnSaveEvent2) SaveEvent(m_SaveEventNo2);
    // The values go by position: MoveButtonInfo has back before up, unlike the fields of this
    // class. The panel wall cleared its targets when the move was asked for, so this must come
    // before the buttons are shown.
    SendTo(tag::kPanelWall, "SetMoveButton",
           MoveButtonInfo{m_LeftScreenNo, m_RightScreenNo, m_BackScreenNo, m_UpScreenNo, m_OnEventBack, m_EventNo,
                          m_EventBackScreenNo, m_OnBeforeBack, m_OnBackSendMessage, m_BackSendTag, m_BackSendMessage,
                          m_OnCinema});

    SetCameraPos();
    // With {200} in the list, a player coming from screen 200 gets the jump, and one from 300 the
    // glide.
    if (m_OnMoveCamera && std::ranges::count(m_IgnoreMoveCameraScreen, App::beforeScreenNo) == 0) {
        App::onMoveLock = true;
        After(m_MoveCameraDelay, [this] { Glide(); });
    } else {
        m_CameraInfo.ApplyToMainCamera();
        MoveEndKyotsuProc();
    }
}

// A subclass may fill m_CameraInfo in another way; glide and jump both read it afterwards.
void ScreenController::SetCameraPos() { m_CameraInfo = CameraRow(App::nowScreenNo); }

// The near plane changes at once, while position, angles and field of view run side by side for
// m_MoveCameraTime. The arrival hangs on the end of the sequence, so a killed glide never arrives.
void ScreenController::Glide() {
    Ref<Camera> camera = Camera::Main();
    camera->nearClip = m_CameraInfo.nearClipPlane;
    Animate node(camera->GetNode());
    m_MySequence = Sequence()
                       .Append(node.MoveTo(m_CameraInfo.cameraPos, m_MoveCameraTime).Easing(Ease::Linear))
                       .Join(node.TurnTo(m_CameraInfo.cameraRotate, m_MoveCameraTime).Easing(Ease::Linear))
                       .Join(AnimateValue(camera, camera->fieldOfView, m_CameraInfo.FieldOfView(), m_MoveCameraTime))
                       .Then(this, [this] { MoveEndKyotsuProc(); });
}

void ScreenController::MoveEndKyotsuProc() {
    // The cover comes off first, because a request for another screen lays it again.
    FindTagged(tag::kPanelWall)->Get<PanelWall>()->ScreenArrived();
    // This does not end the arrival: the steps below still run, even with a delay of 0.
    if (m_OnMoveEndChangeScreen) NowOrAfter(m_OnMoveEndChangeDelay, [this] { GoToScreen(m_OnMoveEndChangeScreenNo); });

    bool hasMoveButton = m_LeftScreenNo != 0 || m_RightScreenNo != 0 || m_BackScreenNo != 0 || m_UpScreenNo != 0;
    if (hasMoveButton || m_OnBackSceneButton || m_OnUnLockMoveScreen) App::onMoveLock = false;

    // The first switch wins if both apply, and either one skips the buttons and messages. With
    // events {3, 5} in both lists and just 3 set, neither applies and the player stays.
    if (m_OnSwitchScreen && AreAllEventsSet(m_OnSwitchEventNo)) return GoToScreen(m_OnSwitchScreenNo);
    if (m_OnSwitchScreenBeforeEvent && !IsAnyEventSet(m_OnSwitchBeforeEventNo))
        return GoToScreen(m_OnSwitchBeforeEventScreenNo);

    DispMoveButton();
    SendArrivalMessages();
    MoveEndProc();
}

// A delay of 0 sends the first message ahead of the second and third; a longer one lets them
// overtake it.
void ScreenController::SendArrivalMessages() {
    if (m_OnMoveEndSendMessageObj)
        NowOrAfter(m_OnMoveEndSendDelay, [this] { SendTo(m_OnMoveEndSendTag, m_OnMoveEndSendMessage); });
    if (m_OnMoveEndSendMessageObj2) SendTo(m_OnMoveEndSendTag2, m_OnMoveEndSendMessage2);
    if (m_OnMoveEndSendMessageObj3) SendTo(m_OnMoveEndSendTag3, m_OnMoveEndSendMessage3);
    if (m_OnShikakeObjSendMessage)
        After(m_OnShikakeObjSendMessageDelay, [this] { SendToShikake(m_ShikakeObjName, m_ShikakeObjSendMessage); });
}

void ScreenController::MoveEndProc() {
    // Looks at direct children alone, so a unit nested deeper is not told.
    for (NodeRef child : GetNode().Children())
        if (child->Tag() == tag::kUnitShikake) child->SendOptional("MoveEnd");
}

// At exactly 0 the code has run before this returns, so the caller's next steps find its effects.
void ScreenController::NowOrAfter(float seconds, std::function<void()> code) {
    if (seconds == 0)
        code();
    else
        After(seconds, std::move(code));
}

void ScreenController::OnDestroy() {
    // The glide's end calls back into this screen, so it must not outlive it, whichever way the
    // screen is destroyed.
    StopGlide();
    // On the way to the title the receiver goes with its room.
    if (m_OnDestroySendMessageObj && TryFindTagged(tag::kRoomController))
        SendTo(m_OnDestroySendTag, m_OnDestroySendMessage);
}

}  // namespace doors
