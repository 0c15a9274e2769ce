#pragma once

#include "core/hotspots/hotspot.h"

// The hotspots that lead to another screen or send a message.
namespace doors {

// Invisible, unless the developer tools have switched the areas on.
Color ButtonAreaColor();

class ScreenButton : public GatedHotspot {
public:
    int m_ScreenNo = 0;
    // Other targets. The last event rule that holds wins, and any of them over the item rule.
    bool m_OnChangeScreenForEvent = false, m_OnChangeScreenForEvent2 = false, m_OnChangeScreenForEvent3 = false;
    int m_ChangeScreenEventNo = 0, m_ChangeScreenEventNo2 = 0, m_ChangeScreenEventNo3 = 0;
    int m_ChangeScreenNo = 0, m_ChangeScreenNo2 = 0, m_ChangeScreenNo3 = 0;
    bool m_OnChangeScreenForItem = false;
    int m_ItemNo = 0, m_UseItemScreenNo = 0;

    // The tap does nothing once this event is set, or all of these.
    bool m_OnNoMoveScreenForEvent = false, m_OnNoMoveScreenForEventMulti = false;
    int m_NoMoveEventNo = 0;
    std::vector<int> m_NoMoveEventMultiNo;
    // The tap needs this item selected, and this event set.
    bool m_OnUseItem = false, m_OnEndEvent = false;
    int m_UseItemNo = 0, m_EndEventNo = 0;

    // Takes taps until an event, or between two. Each rule overrides those before it.
    bool m_OnDisableEvent = false, m_OnEnableMultiEvent = false;
    int m_DisableEventNo = 0, m_EnableMultiEventFromNo = 0, m_EnableMultiEventToNo = 0;

    bool m_OnSendMessage = false;
    std::string m_SendTag, m_SendMessage;

    void OnScreenButton();
    void SetDispButtonArea();
    // Whether a tap would move now, the navigation lock aside, and where to.
    bool IsOpen() const;
    int Target() const;

private:
    void OnCreate() override;
};

// A back area of the screen's own. It pays no heed to the navigation lock.
class BackButton : public Component {
public:
    int m_ScreenNo = 0;
    bool m_UseEvent = false;
    int m_EventNo = 0, m_EventScreenNo = 0;

    void OnBackButton();
    void BackScreen();
    void HideButton() { SetImagesEnabled(false); }
    void UnHideButton() { SetImagesEnabled(true); }

private:
    void SetImagesEnabled(bool enabled);
};

// Sends one message: to a room object, or else to the room controller, or else to a tag. It pays no heed to the
// navigation lock.
class SendMessageButton : public GatedHotspot {
public:
    bool m_OnRoomController = false;
    std::string m_SendTag, m_SendMessage;
    // It works again after this many seconds or, with m_OnOneSend, at the next visit.
    float m_IntervalTime = 0;
    bool m_OnOneSend = false;
    // The tap does nothing once the first event is set, nor until the second is.
    bool m_OnNoSendEvent = false, m_OnSendTriggerEvent = false;
    int m_NoSendEventNo = 0, m_SendTriggerEventNo = 0;
    // Once the event is set, the tap also moves.
    bool m_OnMoveSereenEvent = false;
    int m_MoveSereenEventNo = 0, m_MoveSereenNo = 0;
    bool m_OnDisableEvent = false;
    int m_DisableEventNo = 0;

    void OnSendMessageButton();

private:
    void OnCreate() override;

    bool m_OnButton = false;
};

}  // namespace doors
