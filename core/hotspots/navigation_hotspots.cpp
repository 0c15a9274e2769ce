/*
 * Turns taps into moves between screens and into messages. On creation, ScreenButton and
 * SendMessageButton settle from the events whether they take taps at all; on a tap they ask the
 * events again, since these may have changed during the visit. ScreenButton first asks IsOpen,
 * then sends its messages, then goes where Target says. BackButton has no gate and chooses between
 * two screens by one event. SendMessageButton guards its message with a latch, m_OnButton.
 */
#include "core/hotspots/navigation_hotspots.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(ScreenButton, BASE(GatedHotspot),
                FIELDS(m_ScreenNo, m_OnChangeScreenForEvent, m_ChangeScreenEventNo, m_ChangeScreenNo,
                       m_OnChangeScreenForEvent2, m_ChangeScreenEventNo2, m_ChangeScreenNo2, m_OnChangeScreenForEvent3,
                       m_ChangeScreenEventNo3, m_ChangeScreenNo3, m_OnChangeScreenForItem, m_ItemNo, m_UseItemScreenNo),
                FIELDS(m_OnNoMoveScreenForEvent, m_NoMoveEventNo, m_OnNoMoveScreenForEventMulti, m_NoMoveEventMultiNo,
                       m_OnUseItem, m_UseItemNo, m_OnEndEvent, m_EndEventNo, m_OnDisableEvent, m_DisableEventNo,
                       m_OnEnableMultiEvent, m_EnableMultiEventFromNo, m_EnableMultiEventToNo, m_OnSendMessage,
                       m_SendTag, m_SendMessage),
                OPERATIONS(OnScreenButton, SetDispButtonArea));
DOORS_COMPONENT(BackButton, FIELDS(m_ScreenNo, m_UseEvent, m_EventNo, m_EventScreenNo),
                OPERATIONS(OnBackButton, BackScreen, HideButton, UnHideButton));
DOORS_COMPONENT(SendMessageButton, BASE(GatedHotspot),
                FIELDS(m_OnRoomController, m_SendTag, m_SendMessage, m_IntervalTime, m_OnOneSend, m_OnNoSendEvent,
                       m_NoSendEventNo, m_OnSendTriggerEvent, m_SendTriggerEventNo, m_OnMoveSereenEvent,
                       m_MoveSereenEventNo, m_MoveSereenNo, m_OnDisableEvent, m_DisableEventNo),
                OPERATIONS(OnSendMessageButton));

// Only the alpha changes, 150 or 0. Whether the image takes taps is set apart from its colour.
Color ButtonAreaColor() { return Color::Bytes(255, 255, 255, App::m_OnDispButtonArea ? 150 : 0); }

void ScreenButton::OnCreate() {
    SetDispButtonArea();
    GatedHotspot::OnCreate();
    if (m_OnDisableEvent) SetTakesTaps(Until(m_DisableEventNo));
    if (m_OnEnableMultiEvent) SetTakesTaps(Between(m_EnableMultiEventFromNo, m_EnableMultiEventToNo));
}

void ScreenButton::SetDispButtonArea() { Get<Image>()->color = ButtonAreaColor(); }

bool ScreenButton::IsOpen() const {
    if (m_OnNoMoveScreenForEvent && IsEventSet(m_NoMoveEventNo)) return false;
    // One unset event in the list is enough to keep the button open.
    if (m_OnNoMoveScreenForEventMulti && AreAllEventsSet(m_NoMoveEventMultiNo)) return false;
    if (m_OnUseItem && !IsItemSelected(m_UseItemNo)) return false;
    return !m_OnEndEvent || IsEventSet(m_EndEventNo);
}

// The order of the tests is the order of rank. If the first and third event rules both hold, the
// tap leads to m_ChangeScreenNo3; the item rule is reached only when no event rule holds.
int ScreenButton::Target() const {
    if (m_OnChangeScreenForEvent3 && IsEventSet(m_ChangeScreenEventNo3)) return m_ChangeScreenNo3;
    if (m_OnChangeScreenForEvent2 && IsEventSet(m_ChangeScreenEventNo2)) return m_ChangeScreenNo2;
    if (m_OnChangeScreenForEvent && IsEventSet(m_ChangeScreenEventNo)) return m_ChangeScreenNo;
    if (m_OnChangeScreenForItem && IsItemSelected(m_ItemNo)) return m_UseItemScreenNo;
    return m_ScreenNo;
}

void ScreenButton::OnScreenButton() {
    if (App::onMoveLock || !IsOpen()) return;
    if (m_OnSendMessage) SendTo(m_SendTag, m_SendMessage);
    SendRoomObjectMessage();
    // Target is asked after the messages, so an event that a receiver sets during the call already
    // counts for this move.
    GoToScreen(Target());
}

void BackButton::OnBackButton() {
    // Once the event holds, m_ScreenNo is out of play: with m_EventScreenNo at 0 the tap does
    // nothing.
    if (!m_UseEvent || !IsEventSet(m_EventNo))
        BackScreen();
    else if (m_EventScreenNo != 0)
        GoToScreen(m_EventScreenNo);
}

void BackButton::BackScreen() {
    // Screen 0 stands for no target.
    if (m_ScreenNo != 0) GoToScreen(m_ScreenNo);
}

// Switches the node's own image and that of its child "Image" together; the node itself stays
// active.
void BackButton::SetImagesEnabled(bool enabled) {
    Get<Image>()->SetEnabled(enabled);
    Find("Image")->Get<Image>()->SetEnabled(enabled);
}

void SendMessageButton::OnCreate() {
    GatedHotspot::OnCreate();
    if (m_OnDisableEvent) SetTakesTaps(Until(m_DisableEventNo));
}

void SendMessageButton::OnSendMessageButton() {
    if (m_OnNoSendEvent && IsEventSet(m_NoSendEventNo)) return;
    if (m_OnSendTriggerEvent && !IsEventSet(m_SendTriggerEventNo)) return;
    // The move stands before the latch, so a tap still moves while the message is held back.
    if (m_OnMoveSereenEvent && IsEventSet(m_MoveSereenEventNo)) GoToScreen(m_MoveSereenNo);
    // The exchange sets the latch and gives its old value: the first tap finds false and goes on,
    // later ones find true and stop here.
    if (std::exchange(m_OnButton, true)) return;

    if (m_OnShikakeObjSendMessage)
        SendRoomObjectMessage();
    else
        SendTo(m_OnRoomController ? tag::kRoomController : m_SendTag, m_SendMessage);

    // The latch stays set, which is what makes the message go out once.
    if (m_OnOneSend) return;
    // With an interval of 2, a tap at second 0 sends, one at second 1 is dropped, and one at
    // second 3 sends again. With 0 the latch is freed within the same tap.
    if (m_IntervalTime > 0)
        AfterEvenIfHidden(m_IntervalTime, [this] { m_OnButton = false; });
    else
        m_OnButton = false;
}

}  // namespace doors
