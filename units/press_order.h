#pragma once

#include "units/lights.h"

namespace doors {

// Buttons that are each pressed once, and light up. The input holds their numbers in order, and 0 in an empty slot.
class PressOrderUnit : public LampUnit {
public:
    // 0 gives as many slots as the answer has. Once they are full, each press takes the last.
    int m_SlotCount = 0;

protected:
    bool Accepts(int button) const override { return !m_Input.empty() && !CheckInputAngo(button + 1); }
    void OnPress(int button) override;
    void ClearAngo() override;

private:
    bool CheckInputAngo(int number) const { return std::ranges::count(m_Input, number) > 0; }
};

}  // namespace doors
