#pragma once

#include "units/stepper.h"

namespace doors {

// Wheels that each show one picture of a set.
class PictureWheelUnit : public StepperUnit {
public:
    using PictureSet = std::vector<PictureRef>;

    // One set for all the wheels, or one for each. Every wheel steps by the length of the first.
    std::vector<PictureSet> m_ZukeiSprite;

protected:
    int ValueCount() const override { return static_cast<int>(m_ZukeiSprite.at(0).size()); }
    void Show(int wheel) override;
    const PictureRef& PictureOf(int wheel) const;
};

}  // namespace doors
