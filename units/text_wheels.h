#pragma once

#include "units/stepper.h"

namespace doors {

// Wheels that each show one character of an alphabet. The answer is a text.
class TextWheelUnit : public StepperUnit {
public:
    std::string m_CharTBL = "0123456789";

protected:
    void SetUp() override;
    int ValueCount() const override { return static_cast<int>(m_CharTBL.size()); }
    void Show(int wheel) override;
};

// Letters, with a button for each way.
class LetterWheelUnit : public TextWheelUnit {
public:
    // Small letters in place of capitals.
    bool m_OnKomoji = false;

    // One letter back, and one on.
    void DropDownText(int wheel);
    void DropUpText(int wheel) { ButtonProc(wheel); }

protected:
    void SetUp() override;
};

}  // namespace doors
