#pragma once

#include "units/unit_shikake.h"

namespace doors {

// Buttons that light up. They all go dark on creation and after a refused OK.
class LampUnit : public UnitShikake {
public:
    Color m_OffColor = kClear, m_OnColor = kClear;

protected:
    void SetUp() override { ClearAngo(); }
    void ClearAngo() override;
    void ClearColor();
};

// Each press turns its light on or off. The input holds 1 for each lit button and 0 for each dark one. Quick taps
// wait for the button before them to come back, so that each counts.
class LightsUnit : public LampUnit {
protected:
    void OnPress(int button) override { Flip(button); }
    void Flip(int button);
};

}  // namespace doors
