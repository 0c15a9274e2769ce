#pragma once

#include "units/pieces/eased_turn.h"
#include "units/stepper.h"

namespace doors {

// Parts that stand at one angle of a table each, and take the next at once.
class RotationUnit : public StepperUnit {
public:
    Axis Type = Axis::x;
    std::vector<float> m_KaitenKakudo = EvenAngles(8, -45);

protected:
    int ValueCount() const override { return static_cast<int>(m_KaitenKakudo.size()); }
    void Show(int dial) override { m_ButtonObj[dial]->SetEuler(Along(Type, Angle(dial, m_Input[dial]))); }
    // A part that turns the other way round from the rest has a table of its own.
    virtual float Angle(int /*dial*/, int position) const { return m_KaitenKakudo[position]; }
};

// The same with a short turn, one dial at a time.
class DialUnit : public RotationUnit {
public:
    bool m_TurnsInFixedSteps = false;

    bool IsBusy() const override { return m_Turn.IsTurning(); }

protected:
    // A press while a dial still turns ends that turn where it leads and starts its own, so that quick taps all count
    // at once, however many come; a unit whose presses judge as they come takes none meanwhile.
    bool m_QueuesPresses = true;

    bool Accepts(int /*button*/) const override { return !m_Turn.IsTurning() || m_QueuesPresses; }
    void OnPress(int button) override;
    void ShowStep(int /*dial*/) override {}
    void Unlock() override;
    void OnDestroy() override { m_Turn.Abandon(); }

    void StartKaitenProc(int dial, int position);
    // Ends a turn that still runs where it leads, as if it had run out.
    void EndTurn();
    virtual void OnTurnEnd() {}

private:
    void Update() override;
    void FixedUpdate() override;

    EasedTurn m_Turn;
};

}  // namespace doors
