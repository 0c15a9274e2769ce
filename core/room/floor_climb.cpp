/*
 * Chains three steps, each started by the one before: the delay, the covered moment, and the end
 * of the transition. m_Climbing is cleared only in the last, so Start refuses requests through the
 * whole chain.
 */
#include "core/room/floor_climb.h"

#include "core/common/commands.h"
#include "core/flow/gameplay_controller.h"

namespace doors {

namespace {

constexpr float kSoundLead = 0.5f;

}  // namespace

bool FloorClimb::Start(Component& owner, int screenNo) {
    if (m_Climbing) return false;
    m_Climbing = true;
    UnDispMoveButton();
    owner.After(kSoundLead, [this, &owner, screenNo] {
        GameplayController::Instance()->StartTransition(
            m_Color, {&owner, [this, &owner, screenNo] {
                          GoToScreen(screenNo);
                          GameplayController::Instance()->EndTransition({&owner, [this] { m_Climbing = false; }});
                      }});
    });
    return true;
}

}  // namespace doors
