/*
 * Turns a part by working out its pose afresh from the start angle and the progress so far, so no
 * rounding error builds up in the part. Start takes the navigation lock, Step advances the turn
 * and frees the lock at its end, and Abandon jumps to the final pose.
 */
#include "units/pieces/eased_turn.h"

#include "core/core.h"

namespace doors {

void EasedTurn::Start(NodeRef part, Axis axis, float fromDegrees, float toDegrees) {
    m_Part = part;
    m_Axis = axis;
    m_StartKakudo = fromDegrees;
    m_EndKakudo = toDegrees;
    m_Timer = 0;
    m_OnKaiten = m_HoldsLock = App::onMoveLock = true;
}

bool EasedTurn::Step(float progress) {
    if (!m_OnKaiten) return false;
    m_Timer += progress;
    // The turn ends only once the sum has gone past 1, so a sum of exactly 1 takes one more step.
    // The pose is capped at the end angle.
    if (m_Timer > 1) {
        m_OnKaiten = false;
        ReleaseLock();
    }
    Pose(std::min(m_Timer, 1.0f));
    return !m_OnKaiten;
}

void EasedTurn::ReleaseLock() {
    // Clears the shared lock only if this turn still holds it, so a second call does nothing.
    if (std::exchange(m_HoldsLock, false)) App::onMoveLock = false;
}

// Leaves the navigation lock as it is; ReleaseLock is the call for that.
void EasedTurn::Abandon() {
    if (std::exchange(m_OnKaiten, false) && m_Part) Pose(1);
}

void EasedTurn::Pose(float progress) {
    // Half a turn goes the positive way.
    float way = glm::mod(m_EndKakudo - m_StartKakudo, 360.0f);
    // From 350 to 10 degrees the remainder is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20.
    if (way > 180) way -= 360;
    m_Part->SetEuler(Along(m_Axis, m_StartKakudo + progress * way));
}

std::vector<float> EvenAngles(int count, float step) {
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) angles.push_back(i * step);
    return angles;
}

}  // namespace doors
