#pragma once

#include "core/common/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace doors {

// A part that turns about a pivot, by m_KaitenKakudo degrees in 1 / m_Sokudo seconds.
class KaitenController : public Component {
public:
    enum class TurnAxis { up, down, left, right, forward, back };

    // Its local position is taken as a point of the scene.
    NodeRef m_KaitenGridObj;
    // Content calls it "Type".
    TurnAxis m_TurnAxis = TurnAxis::up;
    float m_KaitenKakudo = 0, m_Sokudo = 1;

    void Kaiten(Callback callback);
    void InitProc() { m_OnTurn = false; }
    // Back to the pose that it was made with.
    void SetInitProc();
    bool IsBusy() const override { return m_OnTurn; }

protected:
    void OnCreate() override;
    virtual void PlaySound();

private:
    void Update() override;

    Pose m_PoseBK;
    bool m_OnTurn = false;
    float m_Angle = 0;
    Callback m_KaitenCallback;
};
DOORS_ENUM_NAMES(KaitenController::TurnAxis, up, down, left, right, forward, back);

}  // namespace doors
