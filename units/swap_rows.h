#pragma once

#include "units/pieces/swap_row.h"
#include "units/unit_shikake.h"

namespace doors {

// Objects of the room that are swapped into an order. The input holds the number of the object in each slot.
class SwapRowUnit : public UnitShikake {
public:
    float m_PickUpMoveValue = 0.05f;

    // The order, and then for each slot 1 if its object is lifted.
    std::vector<int> Entry() const override;

protected:
    // Sets the input to the order in which the objects stand on arrival, and keeps it after each swap. The second
    // may run while the room is being unloaded.
    virtual void LoadOrder();
    virtual void SaveOrder() { StoreInput(); }

    void SetUp() override;
    bool Accepts(int /*slot*/) const override { return !m_Row.IsMoving(); }
    void OnPress(int slot) override { m_Row.Tap(slot); }
    void Unlock() override;
    void FollowUp() override;
    // A board that opens over the screen hides the unit.
    void OnDisable() override { m_Row.Settle(); }
    void OnDestroy() override { m_Row.Settle(); }

    SwapRow m_Row;
};

}  // namespace doors
