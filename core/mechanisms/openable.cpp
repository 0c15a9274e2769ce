#include "core/mechanisms/openable.h"

#include "core/core.h"

namespace doors {

namespace {

// Each kind has its own word in the names of its operations: "OpenShoji", "RestoreStateHiraki".
template <class T>
void AddOperations(ClassBuilder<T>& builder, const std::string& kind, std::string_view close) {
    builder.Operation("Open" + kind, &T::Open).Operation(close, &T::Close);
    builder.Operation("OpenState" + kind, &T::OpenState).Operation("CloseState" + kind, &T::CloseState);
    builder.Operation("RestoreState" + kind, &T::RestoreState);
}

}  // namespace

DOORS_COMPONENT(Openable, FIELDS(m_OpenTime, m_OnOpenEvent, m_EventNo, m_OnSound, m_SoundName));
DOORS_COMPONENT(HikidashiController, BASE(Openable), FIELDS(Type, m_MovePos, m_MoveXYZPos, m_CloseTime),
                AddOperations(builder, "Hikidashi", "CloseHikidashi"));
DOORS_COMPONENT(ShojiController, BASE(Openable),
                FIELDS(m_Shoji1Obj, m_Shoji2Obj, m_OnDoubleShoji, m_OpenPos1, m_OpenPos2, m_CloseTime,
                       m_OnOpenSendMessage, m_OpenSendMessageTag, m_OpenSendMessage),
                OPERATIONS(SetInitProc), AddOperations(builder, "Shoji", "CloseHikidashi"));
DOORS_COMPONENT(HirakiController, BASE(Openable),
                FIELDS(m_Hiraki1Obj, m_Hiraki2Obj, m_OnDoubleHiraki, m_OpenAngle1, m_OpenAngle2, m_OnLocal,
                       m_LocalCloseAngle1, m_LocalCloseAngle2),
                AddOperations(builder, "Hiraki", "CloseHiraki"));

void Openable::SetInitProc() {
    m_OnOpen = m_OnOpenEvent && IsEventSet(m_EventNo);
    RestoreState();
}

void Openable::Operate(bool open) {
    if (std::exchange(m_OnOpen, open) == open) return;
    SoundProc();
    Travel(open);
}

void Openable::SoundProc() { PlaySound(m_OnSound ? std::string_view(m_SoundName) : m_OwnSound); }

void HikidashiController::OnCreate() {
    m_OpenPos = m_PosBK = GetNode().Position();
    if (Type == m_OpenDirection::xyz)
        m_OpenPos = m_MoveXYZPos;
    else
        m_OpenPos[static_cast<int>(Type)] = m_MovePos;
}

void HikidashiController::Snap(bool open) { GetNode().SetPosition(open ? m_OpenPos : m_PosBK); }

void HikidashiController::Travel(bool open) {
    Animate(GetNode()).MoveTo(open ? m_OpenPos : m_PosBK, open ? m_OpenTime : m_CloseTime);
}

void ShojiController::OnCreate() {
    m_Pos1BK = m_Shoji1Obj->Position();
    if (m_OnDoubleShoji) m_Pos2BK = m_Shoji2Obj->Position();
}

void ShojiController::Snap(bool open) {
    m_Shoji1Obj->SetPosition(open ? m_OpenPos1 : m_Pos1BK);
    if (m_OnDoubleShoji) m_Shoji2Obj->SetPosition(open ? m_OpenPos2 : m_Pos2BK);
}

void ShojiController::Travel(bool open) {
    float seconds = open ? m_OpenTime : m_CloseTime;
    Tween first = Animate(m_Shoji1Obj).MoveTo(open ? m_OpenPos1 : m_Pos1BK, seconds);
    if (m_OnDoubleShoji) Animate(m_Shoji2Obj).MoveTo(open ? m_OpenPos2 : m_Pos2BK, seconds);
    if (open && m_OnOpenSendMessage) first.Then(this, [this] { SendTo(m_OpenSendMessageTag, m_OpenSendMessage); });
}

void HirakiController::OnCreate() {
    m_HirakiRotationBK1 = m_Hiraki1Obj->Euler();
    if (m_OnDoubleHiraki) m_HirakiRotationBK2 = m_Hiraki2Obj->Euler();
}

void HirakiController::Snap(bool open) {
    m_Hiraki1Obj->SetEuler(open ? m_OpenAngle1 : m_HirakiRotationBK1);
    if (m_OnDoubleHiraki) m_Hiraki2Obj->SetEuler(open ? m_OpenAngle2 : m_HirakiRotationBK2);
}

void HirakiController::Travel(bool open) {
    auto turn = [&](NodeRef leaf, Vec3 openAngle, Vec3 closingTurn, Vec3 closedAngle) {
        if (m_OnLocal)
            Animate(leaf).TurnBy(open ? openAngle : closingTurn, m_OpenTime);
        else
            Animate(leaf).TurnToWorld(open ? openAngle : closedAngle, m_OpenTime);
    };
    turn(m_Hiraki1Obj, m_OpenAngle1, m_LocalCloseAngle1, m_HirakiRotationBK1);
    if (m_OnDoubleHiraki) turn(m_Hiraki2Obj, m_OpenAngle2, m_LocalCloseAngle2, m_HirakiRotationBK2);
}

}  // namespace doors
