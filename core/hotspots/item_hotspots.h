#pragma once

#include "core/hotspots/hotspot.h"

// The hotspots through which items enter and leave the bar. Only the first pays heed to the navigation lock.
namespace doors {

// Picks an item up.
class GetItemButton : public GatedHotspot {
public:
    int m_ItemNo = 0;
    // Recorded by the pick-up, which it then prevents.
    bool m_OnEvent = false;
    int m_EventNo = 0;
    // A tool that must be selected, and may be used up.
    bool m_OnUseItem = false, m_OnDeleteUseItem = false;
    int m_UseItemNo = 0;
    // The tap does nothing until the first event is set, nor once the second is.
    bool m_OnEndEvent = false, m_OnNotGetEvent = false;
    int m_EndEventNo = 0, m_NotGetEventNo = 0;
    bool m_OnSendMessage = false, m_OnSendRoomController = false;
    std::string m_SendMessageTag, m_SendMessage;
    bool m_OnMoveScreen = false;
    int m_MoveScreenNo = 0;
    // Lets taps pass once the event is set, and for the first seconds of a visit.
    bool m_OnDisableRaycast = false, m_OnDelayEnable = false;
    int m_DisableEventNo = 0;
    float m_OnDelayEnableTime = 0;

    void OnGetItemButton();

private:
    void OnCreate() override;
    bool IsDisabled() const;
    bool CanPickUp() const;
};

// Puts the selected item in place, once.
class SetItemButton : public Component {
public:
    // With event 0 the hotspot never works. Until its event, a tap without the item is refused aloud.
    int m_ItemNo = 0, m_EventNo = 0;
    // The item becomes another, in place of being used up.
    bool m_ChangeItem = false;
    int m_ChangeItemNo = 0;
    bool m_OnPlaySound = false;
    std::string m_PlaySoundName;
    bool m_OnSendMessage = false;
    std::string m_SendMessageTag, m_SendMessage;
    bool m_OnMoveScreen = false, m_OnCinema = false;
    int m_MoveScreenNo = 0;
    float m_DelayTime = 0;

    void OnSetItemButton();
};

// Uses the selected item on something.
class UseItemButton : public GatedHotspot {
public:
    int m_ItemNo = 0;
    // The item is used up; with the check, only if that event was set before the tap.
    bool m_OnDeleteItem = true, m_OnDeleteCheckEvent = false;
    int m_DeleteCheckEventNo = 0;
    // Recorded by the use, which it then prevents.
    bool m_OnEvent = false;
    int m_EventNo = 0;
    // Lets taps pass once this event is set.
    bool m_OnSkipEvent = false;
    int m_SkipEventNo = 0;
    bool m_OnUseItemSound = false;
    std::string m_UseItemSoundName;
    bool m_OnSendMessage = false;
    std::string m_SendMessageTag, m_SendMessage;
    bool m_OnMoveScreen = false, m_OnCinemaMode = false;
    int m_MoveScreenNo = 0;
    float m_MoveScreenDelayTime = 0;

    // Without the item selected.
    bool m_OnLockSound = false;
    std::string m_SoundName = "PlayLockKeySound";
    // Below "ShikakeObj": the thing rattles in place of the sound alone, so that the refusal is seen in a still.
    std::string m_RefusalRattleObj;
    bool m_OnNoUseItemMoveScreen = false;
    int m_NoUseItemMoveScreenNo = 0;
    float m_NoUseItemMoveScreenDelayTime = 0;

    // Once the event is set, the tap only moves.
    bool m_OnMoveScreenEvent = false;
    int m_MoveScreenEventNo = 0, m_MoveScreenEventScreenNo = 0;

    void OnUseItemButton();

private:
    void OnCreate() override;
    void Refuse();
    void Use();
};

// A lock that the selected key opens.
class UseKeyButton : public Hotspot {
public:
    int m_ItemKeyNo = 0, m_UnlockEventNo = 0, m_UnlockScreenNo = 0;
    float m_MoveDelayTime = 0;
    bool m_OnSound = true;
    bool m_OnSendMessage = false;
    std::string m_SendTag, m_SendMessage;

    void OnUseKeyButton();
};

// A character that asks for an item in a speech bubble: the child "FukidashiObj", with "FukidashiImage1" to 3.
class FukidashiController : public Component {
public:
    int m_WatasuItemNo = 0, m_EventNo = 0;
    bool m_OnSendMessage = false;
    std::string m_TagName, m_SendMessage;
    bool m_OnMoveScreen = false, m_OnCinema = false;
    int m_ScreenNo = 0;
    float m_DelayTime = 0;

    void OnItemButton();

private:
    void OnCreate() override;
    void OnEnable() override { Run(CoShowBubble()); }
    Routine CoShowBubble();

    NodeRef m_FukidashiObj;
    std::array<NodeRef, 3> m_FukidashiImageObj;
};

}  // namespace doors
