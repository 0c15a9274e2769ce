/*
 * Draws levers that step through four states, as a tilt for switches and as a sideways shift for
 * toggles. Show sets the pose at once, and StartMotion returns the tween that leads to it. Both
 * read the state from m_Input, so the step must be stored before the motion starts.
 */
#include "units/levers.h"

#include "units/kind.h"

namespace doors {
namespace {

constexpr float kTilt = 35;

}  // namespace

DOORS_COMPONENT(SwitchUnit, BASE(StepperUnit), FIELDS(Type));
DOORS_COMPONENT(ToggleUnit, BASE(StepperUnit), FIELDS(m_CenterPos, m_MoveValue));

// States 0 to 3 give -1 for state 1, 1 for state 3 and 0 for the two middles, so the angles are 0,
// -35, 0 and 35.
Vec3 SwitchUnit::Tilt(int state) const { return Along(Type, Side(state) * kTilt); }

void SwitchUnit::Show(int lever) {
    Animate(m_ButtonObj[lever]).KillAll();
    m_ButtonObj[lever]->SetEuler(Tilt(m_Input[lever]));
}

Tween SwitchUnit::StartMotion(int lever) {
    int state = m_Input[lever];
    Animate animate(m_ButtonObj[lever]);
    // Turns by the difference from the state before. From 1 to 2 that is 0 - (-35), so 35 degrees.
    if (m_OnLocalRotate) return animate.TurnBy(Tilt(state) - Tilt(CountDown(state)), kMoveTime);
    return animate.TurnTo(Tilt(state), kMoveTime);
}

void ToggleUnit::Show(int lever) {
    Animate(m_ButtonObj[lever]).KillAll();
    // With a centre of 10 and a move value of 2, the four states stand at 10, 8, 10 and 12.
    m_ButtonObj[lever]->SetPosition(Axis::x, KnobX(lever));
}

Tween ToggleUnit::StartMotion(int lever) {
    return Animate(m_ButtonObj[lever]).MoveTo(Axis::x, KnobX(lever), kMoveTime);
}

DOORS_UNIT_KIND(UnitShikakeSwitch5, SwitchUnit,
                kind.Buttons(5).PathList("m_SwitchButtonPass").Answer("m_Ango").OneHint().Key("Switch5"),
                FIELDS(m_OnLocalRotate));
DOORS_UNIT_KIND(UnitShikakeSwitch6, SwitchUnit,
                kind.Buttons(6).Tag("m_TagName").Paths("m_SwitchButton{}Pass").Answer("m_Ango").OneHint(),
                kind.Set(&Self::m_PutsPartsBack, true));
DOORS_UNIT_KIND(UnitShikakeToggle5, ToggleUnit,
                kind.Buttons(5).Paths("m_ToggleButton{}Pass").Answer("m_Ango").OneHint(),
                kind.Set(&Self::m_PutsPartsBack, true));

}  // namespace doors
