#pragma once

#include "units/pieces/guide_dots.h"
#include "units/unit_shikake.h"

namespace doors {

// A few buttons, pressed in a sequence. The input holds their numbers, counted from 1, and 0 in an empty slot.
class PressSequenceUnit : public UnitShikake {
public:
    Color m_GuideColorOn = kClear, m_GuideColorOff = kClear;

protected:
    void SetUp() override;
    void OnPressEnd(int button) override { SetAngo(button + 1); }
    void ClearAngo() override;
    bool WaitsForPresses() const override { return true; }

private:
    // The press after a full entry begins a new one.
    void SetAngo(int number);

    GuideDots m_Guide;
};

}  // namespace doors
