#include "units/swap_rows.h"

#include <numeric>

#include "core/core.h"
#include "units/kind.h"

namespace doors {

DOORS_COMPONENT(SwapRowUnit, BASE(UnitShikake), FIELDS(m_PickUpMoveValue));

void SwapRowUnit::LoadOrder() {
    std::vector<int> identity(m_ButtonCount);
    std::iota(identity.begin(), identity.end(), 0);
    m_Input = identity;
    if (RestoreInput(m_ButtonCount) && !std::ranges::is_permutation(m_Input, identity)) m_Input = identity;
}

void SwapRowUnit::SetUp() {
    LoadOrder();
    std::vector<NodeRef> objects;
    for (int object : m_Input) objects.push_back(m_ButtonObj.at(object));
    m_Row.SetUp(this, objects, m_PickUpMoveValue, [this](int slot, int otherSlot) {
        std::swap(m_Input[slot], m_Input[otherSlot]);
        SaveOrder();
    });
}

std::vector<int> SwapRowUnit::Entry() const {
    std::vector<int> entry = m_Input;
    for (int slot = 0; slot < m_ButtonCount; ++slot) entry.push_back(m_Row.LiftedSlot() == slot);
    return entry;
}

void SwapRowUnit::Unlock() {
    // The order that was judged is the one before any swap that is under way.
    m_Row.Cancel();
    // A row forgets its order only after the follow-ups.
    const std::string key = std::exchange(m_PassKey, {});
    UnitShikake::Unlock();
    App::shikakePass.erase(key);
}

void SwapRowUnit::FollowUp() {
    // The room may have taken the item by other means.
    std::erase_if(m_DeleteItemNo,
                  [](int item) { return !IsItemTaken(item) || ItemState(item) == Const::ItemInfo::DELETE_ITEM; });
    DeleteItems();
    SendUnlockMessage();
}

template <class T>
static Kind<T>& Row(Kind<T>& kind, int objects) {
    return kind.Buttons(objects).Paths("m_NarabikaeObj{}Pass").Answer("m_Kaito");
}

DOORS_UNIT_KIND(UnitShikakeNarabikae5, SwapRowUnit, Row(kind, 5).HintList().Key("Narabikae5").Message().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeNarabikae6, SwapRowUnit, Row(kind, 6).HintList().Key("Narabikae6").Message().DeleteItem());
DOORS_UNIT_KIND(UnitShikakeNarabikae7, SwapRowUnit, Row(kind, 7).HintList().Key("Narabikae7").Message().DeleteItem());

// Keeps no order, so its objects go back to their start when it is left unsolved.
class UnitShikakeNarabikae4 final : public SwapRowUnit {
    void OnDestroy() override {
        SwapRowUnit::OnDestroy();
        if (!IsSolved()) m_Row.Arrange(m_ButtonObj);
    }
};
DOORS_UNIT(UnitShikakeNarabikae4, SwapRowUnit, Row(kind, 4).OneHint());

}  // namespace doors
