/*
 * Steps through the lamps one press at a time, saves the event of the state reached and gives the
 * panel button the matching picture. The screen takes the tap and refuses more until the lamp
 * calls back at the end of its press animation. Hints light lamps through Show alone, which leaves
 * the pressed state as it was, so that it can be shown again afterwards.
 */
#include "rooms/r105/lamp.h"

#include "rooms/r105/names.h"

namespace doors::r105 {

DOORS_COMPONENT(R105ShikakeLamp, FIELDS(m_PanelButtonObj, m_ButtonTexture, m_LampObj),
                OPERATIONS(SetLamp1ForHit, SetLamp2ForHit, SetLamp3ForHit, ModosuLampForHit, SetButtonTexture));
DOORS_COMPONENT(R105ShikakeLampScreen, OPERATIONS(OnButton));

namespace {

constexpr float kPressDepth = -0.04f, kPressTime = 0.1f;
// Indexed by lamp state. The 0 means no event, and CheckUpdateEvent skips it.
constexpr std::array<int, R105ShikakeLamp::kStates> kEventOfState = {0, kLampOne, kLampTwo, kLampThree};

}  // namespace

void R105ShikakeLamp::OnCreate() {
    m_PanelButtonRenderer = m_PanelButtonObj->Get<MeshRenderer>();
    m_ShikakeLampPass = 0;
    Show(0);
}

void R105ShikakeLamp::Show(int state) {
    // Four objects for three lamps: the one at index 0 stands for the state before a press.
    for (int lamp = 0; lamp < kStates; ++lamp) m_LampObj[lamp]->SetActive(lamp == state);
    m_PanelButtonRenderer->picture = m_ButtonTexture[state];
}

void R105ShikakeLamp::SetButtonTexture() { m_PanelButtonRenderer->picture = m_ButtonTexture[m_ShikakeLampPass]; }

void R105ShikakeLamp::CheckUpdateEvent() const {
    if (int event = kEventOfState[m_ShikakeLampPass]) SaveEvent(event);
}

// The event is saved at the tap; the lamp changes when the button is down.
void R105ShikakeLamp::TapButton(Callback onTapButtonComplete) {
    // From dark, 0 % 3 + 1 gives 1; from the third lamp, 3 % 3 + 1 gives 1 again, so a press never
    // returns to 0.
    m_ShikakeLampPass = NextState(m_ShikakeLampPass);
    CheckUpdateEvent();
    PlaySound("PlayButtonTapSound");
    Sequence press;
    press.Append(Animate(m_PanelButtonObj).MoveTo(Axis::z, kPressDepth, kPressTime))
        .Call(this, [this] { Show(m_ShikakeLampPass); })
        .Append(Animate(m_PanelButtonObj).MoveTo(Axis::z, 0, kPressTime))
        .Call(this, [done = std::move(onTapButtonComplete)] { done(); });
}

void R105ShikakeLampScreen::OnCreate() {
    m_OnButton = false;
    m_R105ShikakeLamp = ShikakeObject("ShikakeLamp")->Get<R105ShikakeLamp>();
}

void R105ShikakeLampScreen::OnButton() {
    if (m_OnButton) return;
    // Stays set for the whole press, 0.1 s down and 0.1 s up, until TapButtonCallback clears it.
    m_OnButton = true;
    m_R105ShikakeLamp->TapButton({this, [this] { TapButtonCallback(); }});
}

}  // namespace doors::r105
