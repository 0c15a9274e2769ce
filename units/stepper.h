#pragma once

#include "units/unit_shikake.h"

namespace doors {

// A lock with one value for each button. A press steps that value on, and from the last back to the first.
class StepperUnit : public UnitShikake {
public:
    int m_StartValue = 0;
    // For a unit that keeps no input, and leaves its parts as it finds them on creation: they go back to their start
    // when the player leaves it unsolved, so that on the next visit what is seen is what is judged.
    bool m_PutsPartsBack = false;

protected:
    virtual int ValueCount() const = 0;
    // Shows the element's value at once.
    virtual void Show(int element) = 0;
    // Shows it just after a step.
    virtual void ShowStep(int element) { Show(element); }
    virtual int CountUp(int value) const { return value + 1 < ValueCount() ? value + 1 : 0; }
    // On creation. `remembered` tells whether the input is that of an earlier visit.
    virtual void ShowStart(bool remembered);

    void SetUp() override;
    void OnPress(int button) override { SetValue(button, CountUp(m_Input[button])); }
    // Every element counts, however long the answer is.
    bool CheckAngo() const override;
    void OnDestroy() override;

    int CountDown(int value) const { return (value > 0 ? value : ValueCount()) - 1; }
    void SetValue(int element, int value);
    void ShowAll();
};

}  // namespace doors
