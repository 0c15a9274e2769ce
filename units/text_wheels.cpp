/*
 * Turns an answer text into positions in the wheels' alphabet, so that StepperUnit can step, store
 * and judge plain numbers, and shows each number as its character again. Letter wheels choose
 * their alphabet first, and add a second set of buttons that steps the other way. The kinds at the
 * end fix the number of wheels and the key under which the input is kept.
 */
#include "units/text_wheels.h"

#include "engine/canvas/canvas.h"
#include "units/kind.h"

namespace doors {
namespace {

template <class T>
Kind<T>& Texts(Kind<T>& kind) {
    return kind.Display("GrpTextObj", "Text{0}");
}

Kind<TextWheelUnit>& Digits(Kind<TextWheelUnit>& kind, int count) {
    return Texts(kind).Buttons(count).AnswerText("m_Ango");
}

// The up button steps back through the alphabet and the down button steps on, so up turns B into
// A.
Kind<LetterWheelUnit>& Letters(Kind<LetterWheelUnit>& kind, int count) {
    return Texts(kind)
        .Taps(kind.Names("OnUpButton{}", count), &LetterWheelUnit::DropDownText)
        .Taps(kind.Names("OnDownButton{}", count), &LetterWheelUnit::DropUpText);
}

}  // namespace

DOORS_COMPONENT(TextWheelUnit, BASE(StepperUnit));
DOORS_COMPONENT(LetterWheelUnit, BASE(TextWheelUnit));

// With the digits as alphabet, "407" becomes 4, 0, 7.
void TextWheelUnit::SetUp() {
    // A character that no wheel has becomes -1, which nothing matches.
    for (char character : m_Ango) m_Kaito.push_back(static_cast<int>(m_CharTBL.find(character)));
    StepperUnit::SetUp();
}

void TextWheelUnit::Show(int wheel) { m_ButtonObj[wheel]->Get<Text>()->text = m_CharTBL.substr(m_Input[wheel], 1); }

void LetterWheelUnit::SetUp() {
    // Must come before the base's SetUp, which looks the answer up in this alphabet and takes the
    // value count, 26, from it.
    m_CharTBL = m_OnKomoji ? "abcdefghijklmnopqrstuvwxyz" : "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    TextWheelUnit::SetUp();
}

// ButtonProc only steps on, so the step back plays its own sound and sets the value directly. From
// A, position 0, it wraps to 25, which is Z.
void LetterWheelUnit::DropDownText(int wheel) {
    PlayTapSound();
    SetValue(wheel, CountDown(m_Input.at(wheel)));
}

DOORS_UNIT_KIND(UnitShikakeSuji3, TextWheelUnit, Digits(kind, 3).HintList().Key("Suji3"));
DOORS_UNIT_KIND(UnitShikakeSuji4, TextWheelUnit, Digits(kind, 4).HintList(1).Key("Suji4").DeleteTwoItems());
DOORS_UNIT_KIND(UnitShikakeSuji5, TextWheelUnit, Digits(kind, 5).HintList(1).Key("Suji5").DeleteItem());
DOORS_UNIT_KIND(UnitShikakeSuji6, TextWheelUnit, Digits(kind, 6).HintList().Key("Suji6"));

// Positions run up to 25, so a letter is kept with two digits where a decimal wheel needs one.
DOORS_UNIT_KIND(UnitShikakeMoji3, LetterWheelUnit, Letters(kind, 3).AnswerText("m_Ango").OneHint().Key("Moji3", 2),
                FIELDS(m_OnKomoji));
DOORS_UNIT_KIND(UnitShikakeMoji4, LetterWheelUnit,
                Letters(kind, 4).AnswerText("m_Ango").HintList().Key("Moji4", 2).DeleteItemList(), FIELDS(m_OnKomoji));
DOORS_UNIT_KIND(UnitShikakeMoji5, LetterWheelUnit,
                Letters(kind, 5).AnswerText("m_Kaito").HintList().Key("Moji5", 2).DeleteTwoItems());
DOORS_UNIT_KIND(UnitShikakeMoji6, LetterWheelUnit,
                Letters(kind, 6).AnswerText("m_Kaito").HintList().Key("Moji6", 2).DeleteItem());

}  // namespace doors
