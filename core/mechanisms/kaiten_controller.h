#pragma once

#include "core/common/pose.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace doors {

// A part that turns about a pivot, by m_KaitenKakudo degrees in 1 / m_Sokudo seconds.
class KaitenController : public Component {
public:
    enum class m_OpenDirection { up, down, left, right, forward, back };
    using onKaitenComplete = Callback;

    // Its local position is taken as a point of the scene.
    NodeRef m_KaitenGridObj;
    m_OpenDirection Type = m_OpenDirection::up;
    float m_KaitenKakudo = 0, m_Sokudo = 1;

    void Kaiten(onKaitenComplete callback);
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
    onKaitenComplete m_KaitenCallback;
};
DOORS_ENUM_NAMES(KaitenController::m_OpenDirection, up, down, left, right, forward, back);

}  // namespace doors
