/*
 * Lets taps move items between the room and the bar. A tap enters through the method that a
 * component offers as an operation, which tests events and the selected item and returns early if
 * they do not fit. A tap that passes may save an event, give, change or delete an item, and send
 * messages. The move to another screen comes last, except in GetItemButton, which asks for it
 * before the item is given. The saved events are what later taps, and the creation of some
 * hotspots, read to learn what is already done.
 */
#include "core/hotspots/item_hotspots.h"

#include "core/core.h"

namespace doors {

// The message delay is a field of Hotspot, but it is listed by the components that send through
// SendRoomObjectMessageLater, and not by the base.
DOORS_COMPONENT(GetItemButton, BASE(GatedHotspot),
                FIELDS(m_ItemNo, m_OnEvent, m_EventNo, m_OnUseItem, m_OnDeleteUseItem, m_UseItemNo, m_OnEndEvent,
                       m_EndEventNo, m_OnNotGetEvent, m_NotGetEventNo, m_OnSendMessage, m_OnSendRoomController,
                       m_SendMessageTag, m_SendMessage, m_OnMoveScreen, m_MoveScreenNo, m_OnDisableRaycast,
                       m_DisableEventNo, m_OnDelayEnable, m_OnDelayEnableTime, m_ShikakeObjSendMessageDelay),
                OPERATIONS(OnGetItemButton));
DOORS_COMPONENT(SetItemButton,
                FIELDS(m_ItemNo, m_EventNo, m_ChangeItem, m_ChangeItemNo, m_OnPlaySound, m_PlaySoundName,
                       m_OnSendMessage, m_SendMessageTag, m_SendMessage, m_OnMoveScreen, m_OnCinema, m_MoveScreenNo,
                       m_DelayTime),
                OPERATIONS(OnSetItemButton));
DOORS_COMPONENT(UseItemButton, BASE(GatedHotspot),
                FIELDS(m_ItemNo, m_OnDeleteItem, m_OnDeleteCheckEvent, m_DeleteCheckEventNo, m_OnEvent, m_EventNo,
                       m_OnSkipEvent, m_SkipEventNo, m_OnUseItemSound, m_UseItemSoundName, m_OnSendMessage,
                       m_SendMessageTag, m_SendMessage, m_OnMoveScreen, m_OnCinemaMode, m_MoveScreenNo,
                       m_MoveScreenDelayTime, m_ShikakeObjSendMessageDelay),
                FIELDS(m_OnLockSound, m_SoundName, m_RefusalRattleObj, m_OnNoUseItemMoveScreen, m_NoUseItemMoveScreenNo,
                       m_NoUseItemMoveScreenDelayTime, m_OnMoveScreenEvent, m_MoveScreenEventNo,
                       m_MoveScreenEventScreenNo),
                OPERATIONS(OnUseItemButton));
DOORS_COMPONENT(UseKeyButton, BASE(Hotspot),
                FIELDS(m_ItemKeyNo, m_UnlockEventNo, m_UnlockScreenNo, m_MoveDelayTime, m_OnSound, m_OnSendMessage,
                       m_SendTag, m_SendMessage, m_ShikakeObjSendMessageDelay),
                OPERATIONS(OnUseKeyButton));
DOORS_COMPONENT(FukidashiController,
                FIELDS(m_WatasuItemNo, m_EventNo, m_OnSendMessage, m_TagName, m_SendMessage, m_OnMoveScreen, m_OnCinema,
                       m_ScreenNo, m_DelayTime),
                OPERATIONS(OnItemButton));

void GetItemButton::OnCreate() {
    if (IsDisabled() || m_OnDelayEnable) SetTakesTaps(false);
    // No timer starts for a disabled hotspot, as its end would switch the taps on again.
    if (m_OnDelayEnable && !IsDisabled()) AfterEvenIfHidden(m_OnDelayEnableTime, [this] { SetTakesTaps(true); });
    // The base comes last, so with m_OnEnableEvent its answer replaces the one set above.
    GatedHotspot::OnCreate();
}

bool GetItemButton::IsDisabled() const { return m_OnDisableRaycast && IsEventSet(m_DisableEventNo); }

bool GetItemButton::CanPickUp() const {
    // An item in hand cannot be taken twice, but one that was taken and since deleted can be
    // picked up again, if the rules below allow it.
    if (IsItemTaken(m_ItemNo) && ItemState(m_ItemNo) != Const::ItemInfo::DELETE_ITEM) return false;
    if (m_OnEvent && IsEventSet(m_EventNo)) return false;
    if (m_OnUseItem && !IsItemSelected(m_UseItemNo)) return false;
    if (m_OnEndEvent && !IsEventSet(m_EndEventNo)) return false;
    return !m_OnNotGetEvent || !IsEventSet(m_NotGetEventNo);
}

void GetItemButton::OnGetItemButton() {
    if (App::onMoveLock || !CanPickUp()) return;
    if (m_OnEvent) SaveEvent(m_EventNo);
    if (m_OnMoveScreen) GoToScreen(m_MoveScreenNo);
    GetItem(m_ItemNo);
    UnDispGetItem(m_ItemNo);
    if (m_OnUseItem && m_OnDeleteUseItem) DeleteItem(m_UseItemNo);
    // Asked again because the event saved above may be the disabling one. With 12 in both
    // m_EventNo and m_DisableEventNo, the hotspot lets taps pass from this pick-up on, not just
    // from the next visit.
    if (IsDisabled()) SetTakesTaps(false);
    if (m_OnSendMessage) SendTo(m_OnSendRoomController ? tag::kRoomController : m_SendMessageTag, m_SendMessage);
    SendRoomObjectMessageLater();
}

void SetItemButton::OnSetItemButton() {
    if (m_EventNo == 0 || IsEventSet(m_EventNo)) return;
    // A place that waits for an item says so to a tap without it.
    if (!IsItemSelected(m_ItemNo)) return PlaySound("PlayLockKeySound");
    // Either way the selected item is spent: it turns into m_ChangeItemNo through the item
    // controller, or it is deleted.
    if (m_ChangeItem)
        SendTo(tag::kItemController, "ChangeItem", ChangeItemInfo{m_ItemNo, m_ChangeItemNo});
    else
        DeleteItem(m_ItemNo);
    SaveEvent(m_EventNo);
    if (m_OnPlaySound) PlaySound(m_PlaySoundName);
    if (m_OnSendMessage) SendTo(m_SendMessageTag, m_SendMessage);

    // Everything below concerns the move alone, so a hotspot without one also leaves the move
    // buttons as they are.
    if (!m_OnMoveScreen) return;
    if (m_OnCinema) StartCinema();
    UnDispMoveButton();
    if (m_DelayTime > 0)
        GoToScreenAfter(*this, m_MoveScreenNo, m_DelayTime);
    else
        GoToScreen(m_MoveScreenNo);
}

void UseItemButton::OnCreate() {
    GatedHotspot::OnCreate();
    // Set after the base, so with both rules on the skip event alone decides and the gate's event
    // no longer counts.
    if (m_OnSkipEvent) SetTakesTaps(Until(m_SkipEventNo));
}

void UseItemButton::OnUseItemButton() {
    // This comes before the item test, so that once the event is set the tap moves with any item
    // or none, and is not refused.
    if (m_OnMoveScreenEvent && IsEventSet(m_MoveScreenEventNo)) return GoToScreen(m_MoveScreenEventScreenNo);
    if (!IsItemSelected(m_ItemNo)) return Refuse();
    // With the right item selected but the work done, the tap is silent: it is neither a use nor a
    // refusal. With both switches off nothing counts as done, and each tap with the item uses it
    // again.
    bool done = (m_OnEvent && IsEventSet(m_EventNo)) || (m_OnSkipEvent && IsEventSet(m_SkipEventNo));
    if (!done) Use();
}

void UseItemButton::Refuse() {
    if (!m_RefusalRattleObj.empty())
        SendToShikake(m_RefusalRattleObj, "OnRattle");
    else if (m_OnLockSound)
        PlaySound(m_SoundName);
    // The move does not depend on how the refusal was shown; it follows a rattle, a sound or
    // neither.
    if (m_OnNoUseItemMoveScreen) GoToScreenAfter(*this, m_NoUseItemMoveScreenNo, m_NoUseItemMoveScreenDelayTime);
}

void UseItemButton::Use() {
    if (m_OnUseItemSound) PlaySound(m_UseItemSoundName);
    // The check must stay above SaveEvent, or the use would count its own event. With 12 in both
    // m_DeleteCheckEventNo and m_EventNo, the first use finds 12 unset and keeps the item.
    if (m_OnDeleteItem && (!m_OnDeleteCheckEvent || IsEventSet(m_DeleteCheckEventNo))) DeleteItem(m_ItemNo);
    if (m_OnEvent) SaveEvent(m_EventNo);
    if (m_OnSendMessage) SendTo(m_SendMessageTag, m_SendMessage);
    SendRoomObjectMessageLater();

    if (!m_OnMoveScreen) return;
    if (m_OnCinemaMode) StartCinema();
    GoToScreenAfter(*this, m_MoveScreenNo, m_MoveScreenDelayTime);
}

// The tap depends on the selected key alone; m_UnlockEventNo is recorded but not asked. The move
// has no switch here, so a key that fits leads to m_UnlockScreenNo after the delay.
void UseKeyButton::OnUseKeyButton() {
    if (!IsItemSelected(m_ItemKeyNo)) return PlaySound("PlayLockKeySound");
    if (m_OnSound) PlaySound("PlayUnlockKeySound");
    SaveEvent(m_UnlockEventNo);
    DeleteItem(m_ItemKeyNo);
    if (m_OnSendMessage) SendTo(m_SendTag, m_SendMessage);
    SendRoomObjectMessageLater();
    StartCinema();
    GoToScreenAfter(*this, m_UnlockScreenNo, m_MoveDelayTime);
}

void FukidashiController::OnCreate() {
    m_FukidashiObj = Find("FukidashiObj");
    // The names count from 1 and the array from 0: index 0 holds "FukidashiImage1" and index 2
    // "FukidashiImage3".
    for (size_t i = 0; i < m_FukidashiImageObj.size(); ++i)
        m_FukidashiImageObj[i] = m_FukidashiObj->Find(fmt::format("FukidashiImage{}", i + 1));
}

// Runs each time the component is enabled. It first clears whatever an earlier run left showing,
// then brings up the bubble with the first image after 1 second, the second image at 1.5 and the
// third at 2. Once the event is set the bubble stays hidden.
Routine FukidashiController::CoShowBubble() {
    m_FukidashiObj->Hide();
    for (NodeRef image : m_FukidashiImageObj) image->Hide();
    if (IsEventSet(m_EventNo)) co_return;

    for (size_t i = 0; i < m_FukidashiImageObj.size(); ++i) {
        co_await Seconds(i == 0 ? 1.0f : 0.5f);
        // The item may be handed over during the wait, so the event is asked anew after each one.
        m_FukidashiObj->SetActive(Until(m_EventNo));
        if (IsEventSet(m_EventNo)) co_return;
        m_FukidashiImageObj[i]->Show();
    }
}

void FukidashiController::OnItemButton() {
    if (!IsItemSelected(m_WatasuItemNo)) {
        // A wish that waits says so to a tap without its item.
        if (Until(m_EventNo)) PlaySound("PlayLockKeySound");
        return;
    }
    // A CoShowBubble that is still waiting reads this event when it wakes, and so does not bring
    // back the bubble hidden below.
    SaveEvent(m_EventNo);
    DeleteItem(m_WatasuItemNo);
    m_FukidashiObj->Hide();
    if (m_OnSendMessage) SendTo(m_TagName, m_SendMessage);

    if (!m_OnMoveScreen) return;
    if (m_OnCinema) StartCinema();
    GoToScreenAfter(*this, m_ScreenNo, m_DelayTime);
}

}  // namespace doors
