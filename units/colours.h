#pragma once

#include "units/stepper.h"

namespace doors {

// Buttons of the room that each show one colour of a palette.
class ColourUnit : public StepperUnit {
public:
    std::vector<Color> m_Color = std::vector<Color>(6, kClear);

protected:
    virtual const std::vector<Color>& Palette() const { return m_Color; }
    int ValueCount() const override { return static_cast<int>(Palette().size()); }
    void Show(int button) override { Paint(button, Palette()[m_Input[button]]); }
};

// Palettes on the room's controller, which several locks of the room can share.
class ShikakeIroAwaseColor : public Component {
public:
    std::vector<Color> m_Color = std::vector<Color>(6, kClear);
};

class ShikakeIroAwaseColor3 : public Component {
public:
    std::vector<Color> m_Color = std::vector<Color>(3, kClear);
};

}  // namespace doors
