/*
 * Gives hotspots their shared means: switching whether the image takes taps, sending the room
 * object message at once or after a delay, and waiting without a routine.
 */
#include "core/hotspots/hotspot.h"

#include "core/core.h"
#include "engine/canvas/canvas.h"

namespace doors {

DOORS_COMPONENT(Hotspot, FIELDS(m_OnShikakeObjSendMessage, m_ShikakeObjName, m_ShikakeObjSendMessage));
DOORS_COMPONENT(GatedHotspot, BASE(Hotspot), FIELDS(m_OnEnableEvent, m_EnableEventNo));

void Hotspot::SetTakesTaps(bool takesTaps) { Get<Image>()->takesTaps = takesTaps; }

void Hotspot::SendRoomObjectMessage() {
    if (m_OnShikakeObjSendMessage) SendToShikake(m_ShikakeObjName, m_ShikakeObjSendMessage);
}

void Hotspot::SendRoomObjectMessageLater() {
    if (m_OnShikakeObjSendMessage) After(m_ShikakeObjSendMessageDelay, [this] { SendRoomObjectMessage(); });
}

void Hotspot::AfterEvenIfHidden(float seconds, std::function<void()> code) {
    // The value runs from 0 to 0 and its step does nothing; only the length and the code at the
    // end count.
    AnimateValue(this, 0, 0, seconds, [](float) {}).Then(this, std::move(code));
}

void GatedHotspot::OnCreate() {
    if (m_OnEnableEvent) SetTakesTaps(IsEventSet(m_EnableEventNo));
}

}  // namespace doors
