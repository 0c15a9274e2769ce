/*
 * Records the order in which buttons are pressed and lights each one. ClearAngo lays out the empty
 * slots that OnPress then fills from the left, so it must have run before the first press. The
 * kinds below differ in their buttons, their slot count and whether the buttons sink.
 */
#include "units/press_order.h"

#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(PressOrderUnit, BASE(LampUnit));

// Slots hold the button's number from 1, as 0 marks an empty slot. The search leaves out the last
// slot and yields it when the others are full, so further presses overwrite it: 1 2 3 4 5 and then
// button 0 gives 1 2 3 4 1. There must be at least one slot.
void PressOrderUnit::OnPress(int button) {
    *std::find(m_Input.begin(), m_Input.end() - 1, 0) = button + 1;
    Paint(button, m_OnColor);
}

void PressOrderUnit::ClearAngo() {
    // A slot count of 0 means as many slots as the answer has numbers.
    m_Input.assign(m_SlotCount ? m_SlotCount : m_Kaito.size(), 0);
    ClearColor();
}

DOORS_UNIT_KIND(UnitShikakeJunbanOshi5, PressOrderUnit,
                kind.Buttons(5).PathList().Answer("m_Kaito").OneHint().LevelPush(0.01f).DeleteItem());
DOORS_UNIT_KIND(UnitShikakeJunbanOshi8, PressOrderUnit,
                kind.Buttons(8).PathList().Answer("m_Kaito").OneHint().LevelPush(0.01f).Set(&Self::m_SlotCount, 8));
// Ten slots for nine buttons, so a full entry has some button in it twice.
DOORS_UNIT_KIND(UnitShikakeJunbanOshi9, PressOrderUnit,
                kind.Buttons(9).PathList().Answer("m_Kaito", 10).OneHint().LevelPush(0.01f),
                kind.Set(&Self::m_SlotCount, 10));
DOORS_UNIT_KIND(UnitShikakeJunbanOshi10, PressOrderUnit,
                kind.Buttons(10).PathList().Answer("m_Kaito").OneHint().Set(&Self::m_SlotCount, 10));

// Its lights go out when the player leaves.
class UnitShikakeJunbanOshi6 final : public PressOrderUnit {
    void OnDestroy() override {
        // The lights are touched only if an object with the unit's tag is still found.
        if (TryFindTagged(m_TagName)) ClearColor();
    }
};
DOORS_UNIT(UnitShikakeJunbanOshi6, PressOrderUnit,
           kind.Buttons(6).PathList().Answer("m_Kaito").OneHint().LevelPush(0.01f).DeleteItem());

}  // namespace doors
