#pragma once

#include "units/stepper.h"

namespace doors {

// Levers that go from the middle to one side, back, to the other side and back. The two middles look alike.
class LeverUnit : public StepperUnit {
protected:
    static constexpr float kMoveTime = 0.1f;

    int ValueCount() const override { return 4; }
    void ShowStep(int /*lever*/) override {}
    // -1, 0 or 1.
    static float Side(int state) { return state % 2 ? state - 2 : 0; }
};

// Levers that tilt up and down.
class SwitchUnit : public LeverUnit {
public:
    Axis Type = Axis::x;
    // Turns by the change of angle, from whatever pose the lever has.
    bool m_OnLocalRotate = false;

protected:
    void Show(int lever) override;
    Tween StartMotion(int lever) override;

private:
    Vec3 Tilt(int state) const;
};

// Knobs that slide left and right.
class ToggleUnit : public LeverUnit {
public:
    float m_CenterPos = 0;

protected:
    void Show(int lever) override;
    Tween StartMotion(int lever) override;

private:
    float KnobX(int lever) const { return m_CenterPos + Side(m_Input[lever]) * m_MoveValue; }
};

}  // namespace doors
