#pragma once

#include "engine/scene/component.h"

namespace doors {

// A transparent image of a screen template, laid over something in the room. It keeps nothing between visits.
// In every hotspot, a field that begins with m_On switches on those that follow it.
class Hotspot : public Component {
public:
    // A message to the object at this path below the room's "ShikakeObj". Only the item hotspots delay it.
    bool m_OnShikakeObjSendMessage = false;
    std::string m_ShikakeObjName, m_ShikakeObjSendMessage;
    float m_ShikakeObjSendMessageDelay = 0;

protected:
    Hotspot() = default;

    void SetTakesTaps(bool takesTaps);
    void SendRoomObjectMessage();
    void SendRoomObjectMessageLater();
    // For a wait that leaves the hotspot dead until it ends: a hint hides the screen, and that would stop a routine.
    void AfterEvenIfHidden(float seconds, std::function<void()> code);
};

// A hotspot that may decide, once, on creation, to let taps pass until an event is set.
class GatedHotspot : public Hotspot {
public:
    bool m_OnEnableEvent = false;
    int m_EnableEventNo = 0;

protected:
    GatedHotspot() = default;

    void OnCreate() override;
};

}  // namespace doors
