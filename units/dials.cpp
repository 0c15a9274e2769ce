/*
 * Turns dials through a table of angles, with one EasedTurn shared by all dials of a unit. A press
 * finishes any turn still running, starts the next and stores the new value at once, so the input
 * runs ahead of the picture. Update or FixedUpdate then steps the turn until it is over and
 * OnTurnEnd is called.
 */
#include "units/dials.h"

#include "units/kind.h"

namespace doors {
namespace {

// Turns a second.
constexpr float kFrameSpeed = 8, kFixedStepSpeed = 9;

}  // namespace

DOORS_COMPONENT(RotationUnit, BASE(StepperUnit));
DOORS_COMPONENT(DialUnit, BASE(RotationUnit), FIELDS(Type, m_KaitenKakudo));

void DialUnit::StartKaitenProc(int dial, int position) {
    // The start angle comes from the old m_Input, so SetValue has to follow. The other way round,
    // the turn would start at the angle where it ends.
    m_Turn.Start(m_ButtonObj[dial], Type, Angle(dial, m_Input[dial]), Angle(dial, position));
    SetValue(dial, position);
}

void DialUnit::EndTurn() {
    if (!m_Turn.IsTurning()) return;
    // Abandoned before the hook is called, so that a turn started by the hook is not the one
    // dropped.
    m_Turn.Abandon();
    OnTurnEnd();
}

void DialUnit::OnPress(int button) {
    // The value of the ended turn is already stored. Two quick taps on a dial at 3 store 4, then
    // turn it from 4 to 5.
    EndTurn();
    StartKaitenProc(button, CountUp(m_Input[button]));
}

void DialUnit::Update() {
    // The flag is tested first, so only one of the two updates ever steps the turn. At 8 turns a
    // second, a turn takes about an eighth of a second.
    if (!m_TurnsInFixedSteps && m_Turn.Step(DeltaTime() * kFrameSpeed)) OnTurnEnd();
}

void DialUnit::FixedUpdate() {
    if (m_TurnsInFixedSteps && m_Turn.Step(World::kFixedStep * kFixedStepSpeed)) OnTurnEnd();
}

void DialUnit::Unlock() {
    m_Turn.ReleaseLock();
    RotationUnit::Unlock();
}

DOORS_UNIT_KIND(UnitShikakeDial3, DialUnit,
                kind.Buttons(3).Paths("m_Dial{}Pass").Answer("m_Ango").OneHint().KeyField("m_Dial3PassKey", "Dial3"));
DOORS_UNIT_KIND(UnitShikakeDial4, DialUnit,
                kind.Buttons(4).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").HintList().Message().DeleteItem(),
                kind.KeyField("PASS_KEY_DIAL4", "Dial4").Set(&Self::m_TurnsInFixedSteps, true));
DOORS_UNIT_KIND(UnitShikakeDial5, DialUnit,
                kind.Buttons(5).Paths("m_Dial{}Pass").Answer("m_Kaito").HintList().DeleteItem(),
                kind.Key("Dial5").Set(&Self::m_TurnsInFixedSteps, true));
// Twelve positions, 30 degrees apart. They count from 0 to 11, hence two digits for each value in
// the stored input.
DOORS_UNIT_KIND(UnitShikakeTokei2, DialUnit,
                kind.Buttons(2).Paths("m_Hari{}Pass").Answer("m_Ango").HintList(1).Key("Tokei2", 2),
                kind.Set(&Self::m_KaitenKakudo, EvenAngles(12, 30)));

// Trusts the room to show the dials as the last visit left them.
class UnitShikakeDial6 final : public DialUnit {
    void ShowStart(bool remembered) override {
        if (remembered) return;
        for (const NodeRef& dial : m_ButtonObj) dial->SetEuler(Vec3(0));
    }
};
DOORS_UNIT(UnitShikakeDial6, DialUnit,
           kind.Buttons(6).Tag("m_Tag").Paths("m_Dial{}Pass").Answer("m_Ango").HintList(1).Key("Dial6"),
           kind.Message("Unlock"));

DOORS_UNIT_KIND(UnitShikakeZukeiKaiten4, RotationUnit,
                kind.Buttons(4).Display("GrpZukei", "Image{0}").Answer("m_Ango").HintList(),
                kind.Set(&Self::Type, Axis::z).Set(&Self::m_KaitenKakudo, EvenAngles(4, -90)));

}  // namespace doors
