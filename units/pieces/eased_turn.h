#pragma once

#include "engine/scene/node.h"

namespace doors {

// The short turn of a dial from one angle to another, the shorter way. It holds the navigation lock while it runs.
// Its owner steps it, each frame or each fixed step.
class EasedTurn {
public:
    void Start(NodeRef part, Axis axis, float fromDegrees, float toDegrees);
    // `progress` is the share of a whole turn that has passed. True for the step that ends the turn.
    bool Step(float progress);
    bool IsTurning() const { return m_OnKaiten; }

    // Gives the lock up early, so that the turn's end leaves alone a lock that someone else sets meanwhile.
    void ReleaseLock();
    // For an owner that is going: puts the part where the turn would have left it.
    void Abandon();

private:
    void Pose(float progress);

    NodeRef m_Part;
    Axis m_Axis = Axis::x;
    float m_StartKakudo = 0, m_EndKakudo = 0, m_Timer = 0;
    bool m_OnKaiten = false, m_HoldsLock = false;
};

// `count` angles from 0, `step` degrees apart.
std::vector<float> EvenAngles(int count, float step);

}  // namespace doors
