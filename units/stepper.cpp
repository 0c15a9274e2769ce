/*
 * Keeps one value for each button in the input, restores it on creation, stores it after each step
 * and compares it with the answer on OK.
 */
#include "units/stepper.h"

namespace doors {

DOORS_COMPONENT(StepperUnit, BASE(UnitShikake));

void StepperUnit::SetUp() {
    // The value count must be known by now. An empty set of values fails here too, as 0 >= 0.
    if (m_StartValue >= ValueCount()) throw ContentFault(GetNode().Path() + " has no values to step through");
    m_Input.assign(m_ButtonCount, m_StartValue);
    ShowStart(RestoreInput(ValueCount()));
}

void StepperUnit::ShowStart(bool /*remembered*/) {
    if (!m_PutsPartsBack) ShowAll();
}

void StepperUnit::ShowAll() {
    for (int element = 0; element < m_ButtonCount; ++element) Show(element);
}

void StepperUnit::SetValue(int element, int value) {
    m_Input[element] = value;
    StoreInput();
    ShowStep(element);
}

// The base's test with the sides swapped: an answer shorter than the input fails, and surplus
// answer elements are ignored.
bool StepperUnit::CheckAngo() const {
    return m_Input.size() <= m_Kaito.size() && std::equal(m_Input.begin(), m_Input.end(), m_Kaito.begin());
}

void StepperUnit::OnDestroy() {
    // Solved parts stay as they are, and without the tagged node there is no room left to restore.
    if (!m_PutsPartsBack || m_Input.empty() || IsSolved() || !TryFindTagged(m_TagName)) return;
    m_Input.assign(m_ButtonCount, m_StartValue);
    ShowAll();
}

}  // namespace doors
