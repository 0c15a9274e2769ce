/*
 * Turns a part about a pivot, a little in each Update, until m_KaitenKakudo is reached, and then
 * runs the callback. Kaiten starts a turn; InitProc stops it without the callback.
 */
#include "core/mechanisms/kaiten_controller.h"

#include "core/core.h"

namespace doors {

DOORS_COMPONENT(KaitenController, FIELDS(m_KaitenGridObj), builder.Field("Type", &Self::m_TurnAxis),
                FIELDS(m_KaitenKakudo, m_Sokudo), OPERATIONS(InitProc, SetInitProc));

void KaitenController::OnCreate() { m_PoseBK = At(GetNode().Position(), GetNode().Euler()); }

void KaitenController::SetInitProc() {
    InitProc();
    m_PoseBK.ApplyTo(GetNode());
}

void KaitenController::PlaySound() { doors::PlaySound("PlayButtonTapSound"); }

void KaitenController::Kaiten(Callback callback) {
    m_KaitenCallback = std::move(callback);
    PlaySound();
    m_Angle = 0;
    m_OnTurn = true;
}

void KaitenController::Update() {
    static const Vec3 kAxes[] = {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    if (!m_OnTurn) return;
    float before = m_Angle;
    // With 90 degrees and m_Sokudo 2, a frame of 0.1 seconds adds 18; the cap keeps a long last
    // frame from passing 90.
    m_Angle = std::min(m_Angle + m_KaitenKakudo * DeltaTime() * m_Sokudo, m_KaitenKakudo);
    GetNode().TurnAround(m_KaitenGridObj->Position(), kAxes[static_cast<int>(m_TurnAxis)], m_Angle - before);
    if (m_Angle < m_KaitenKakudo) return;
    m_OnTurn = false;
    // The callback is taken out before it runs, so it may itself call Kaiten and set a new one.
    std::exchange(m_KaitenCallback, {})();
}

}  // namespace doors
