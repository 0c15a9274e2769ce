/*
 * Keeps a 0 or a 1 for each button and paints the button in the off or on colour to match. Flip
 * changes the value and the colour together, and ClearAngo resets both. PushSwitchUnit puts the
 * flip off until its button is in, and compares its answer as text.
 */
#include "units/lights.h"

#include "core/state/digits.h"
#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(LampUnit, BASE(UnitShikake), FIELDS(m_OffColor, m_OnColor));
DOORS_COMPONENT(LightsUnit, BASE(LampUnit));

void LampUnit::ClearAngo() {
    // Also gives the list its length, one element for each button, which Flip needs before it can
    // index it.
    m_Input.assign(m_ButtonCount, 0);
    ClearColor();
}

// Changes the look alone. Called without ClearAngo, it leaves the input as it was, so a button can
// look off while its value is still 1.
void LampUnit::ClearColor() {
    for (int button = 0; button < m_ButtonCount; ++button) Paint(button, m_OffColor);
}

void LightsUnit::Flip(int button) {
    m_Input[button] = !m_Input[button];
    Paint(button, m_Input[button] ? m_OnColor : m_OffColor);
}

DOORS_UNIT_KIND(UnitShikakeButtonColor8, LightsUnit,
                kind.Buttons(8).Tag("m_TagName").PathList().Answer("m_Kaito").OneHint().SoundChoice());
DOORS_UNIT_KIND(UnitShikakeButtonOshiColor9, LightsUnit,
                kind.Buttons(9).PathList().Answer("m_Kaito").OneHint().SoundChoice().Push(0.01f));
DOORS_UNIT_KIND(UnitShikakeButtonOshiColor10, LightsUnit,
                kind.Buttons(10).Tag("m_TagName").PathList().Answer("m_Kaito").OneHint().SoundChoice(),
                kind.Push(0.01f).OnlyIfAsked());
DOORS_UNIT_KIND(UnitShikakeButtonOshiColor12, LightsUnit,
                kind.Buttons(12).Tag("m_TagName").PathList().Answer("m_Kaito").OneHint().SoundChoice(),
                kind.Push(0.01f).OnlyIfAsked());

// Its buttons are also its lights, so they are never hidden.
class UnitShikakePanelButtonOshiColor12 final : public LightsUnit {
    void HideButtons() override {}
};
DOORS_UNIT(UnitShikakePanelButtonOshiColor12, LightsUnit,
           kind.Buttons(12).Set(&Self::m_OwnPartPass, "GrpButtonObj/Button{0}").Answer("m_Kaito").OneHint().OwnSound());

// Switches that change when they are fully in. The answer is a text with a "0" or a "1" for each.
class PushSwitchUnit : public LightsUnit {
    // Left empty because the flip comes from the callback in StartMotion. A flip here as well
    // would undo itself.
    void OnPress(int /*button*/) override {}
    Tween StartMotion(int button) override {
        Callback flip(this, [this, button] {
            // Asked when the button is in, not when it was pressed. If the lock has opened in
            // between, a late flip would change the input that opened it.
            if (!IsUnlocked()) Flip(button);
        });
        return Push(m_ButtonObj[button], SetMoveValue(button), flip);
    }
    // The whole text must match, so the answer needs exactly one character for each switch. Inputs
    // of 1, 0, 1 match "101" and not "1010".
    bool CheckAngo() const override { return ToDigits(m_Input) == m_Ango; }
};
// Gives neither a button count nor a hint field, which the two kinds below add for themselves.
DOORS_UNIT(PushSwitchUnit, UnitShikake, kind.PathList().AnswerText("m_Kaito"),
           kind.Field("m_ButtonOffColor", &Self::m_OffColor).Field("m_ButtonOnColor", &Self::m_OnColor));

DOORS_UNIT_KIND(UnitShikakeSwitchOshi15, PushSwitchUnit, kind.Buttons(15).OneHint().Push());
DOORS_UNIT_KIND(UnitShikakeSwitchOshi18, PushSwitchUnit, kind.Buttons(18).OneHint().LevelPush());

}  // namespace doors
