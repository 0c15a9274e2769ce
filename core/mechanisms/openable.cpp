/*
 * Moves parts between a closed pose, recorded in OnCreate, and an open one given by the fields.
 * Operate is the animated way: it drops a repeated request, plays the sound and calls the kind's
 * Travel, while Snap puts the same parts in place at once. SetInitProc takes standsOpen from the
 * event before it calls RestoreState. Parts must stand closed when they are made, since that is
 * the pose they return to.
 */
#include "core/mechanisms/openable.h"

#include "core/core.h"

namespace doors {

namespace {

// Each kind has its own word in the names of its operations: "OpenShoji", "RestoreStateHiraki".
template <class T>
void AddOperations(ClassBuilder<T>& builder, const std::string& kind, std::string_view close) {
    // The name for closing is given whole, not built from kind, because ShojiController too
    // answers to "CloseHikidashi".
    builder.Operation("Open" + kind, &T::Open).Operation(close, &T::Close);
    builder.Operation("OpenState" + kind, &T::OpenState).Operation("CloseState" + kind, &T::CloseState);
    builder.Operation("RestoreState" + kind, &T::RestoreState);
}

}  // namespace

DOORS_COMPONENT(Openable, FIELDS(m_OpenTime, m_OnOpenEvent, m_EventNo, m_OnSound, m_SoundName));
DOORS_COMPONENT(HikidashiController, BASE(Openable), builder.Field("Type", &Self::m_SlideAxis),
                FIELDS(m_MovePos, m_MoveXYZPos, m_CloseTime), AddOperations(builder, "Hikidashi", "CloseHikidashi"));
DOORS_COMPONENT(ShojiController, BASE(Openable),
                FIELDS(m_Shoji1Obj, m_Shoji2Obj, m_OnDoubleShoji, m_OpenPos1, m_OpenPos2, m_CloseTime,
                       m_OnOpenSendMessage, m_OpenSendMessageTag, m_OpenSendMessage),
                OPERATIONS(SetInitProc), AddOperations(builder, "Shoji", "CloseHikidashi"));
DOORS_COMPONENT(HirakiController, BASE(Openable),
                FIELDS(m_Hiraki1Obj, m_Hiraki2Obj, m_OnDoubleHiraki, m_OpenAngle1, m_OpenAngle2, m_OnLocal,
                       m_LocalCloseAngle1, m_LocalCloseAngle2),
                AddOperations(builder, "Hiraki", "CloseHiraki"));

void Openable::SetInitProc() {
    // Without m_OnOpenEvent the part counts as closed, whatever m_EventNo holds.
    standsOpen = m_OnOpenEvent && IsEventSet(m_EventNo);
    RestoreState();
}

void Openable::Operate(bool open) {
    // The exchange yields the old state, so opening an open part ends here, without sound or
    // travel. The new state holds from the start of the travel, not from its end.
    if (std::exchange(standsOpen, open) == open) return;
    SoundProc();
    Travel(open);
}

void Openable::SoundProc() { PlaySound(m_OnSound ? std::string_view(m_SoundName) : ownSound); }

void HikidashiController::OnCreate() {
    // m_MovePos is a coordinate, not a distance, and the other two stay as they are when closed:
    // from (1, 2, 3), axis index 0 and m_MovePos 5 give (5, 2, 3).
    openPosition = closedPosition = GetNode().Position();
    if (m_SlideAxis == SlideAxis::xyz)
        openPosition = m_MoveXYZPos;
    else
        openPosition[static_cast<int>(m_SlideAxis)] = m_MovePos;
}

void HikidashiController::Snap(bool open) { GetNode().SetPosition(open ? openPosition : closedPosition); }

void HikidashiController::Travel(bool open) {
    Animate(GetNode()).MoveTo(open ? openPosition : closedPosition, open ? m_OpenTime : m_CloseTime);
}

void ShojiController::OnCreate() {
    closedPosition1 = m_Shoji1Obj->Position();
    if (m_OnDoubleShoji) closedPosition2 = m_Shoji2Obj->Position();
}

void ShojiController::Snap(bool open) {
    m_Shoji1Obj->SetPosition(open ? m_OpenPos1 : closedPosition1);
    if (m_OnDoubleShoji) m_Shoji2Obj->SetPosition(open ? m_OpenPos2 : closedPosition2);
}

void ShojiController::Travel(bool open) {
    float seconds = open ? m_OpenTime : m_CloseTime;
    Tween first = Animate(m_Shoji1Obj).MoveTo(open ? m_OpenPos1 : closedPosition1, seconds);
    if (m_OnDoubleShoji) Animate(m_Shoji2Obj).MoveTo(open ? m_OpenPos2 : closedPosition2, seconds);
    // The message waits until the first panel has arrived, and goes out on opening only. Snap
    // sends none.
    if (open && m_OnOpenSendMessage) first.Then(this, [this] { SendTo(m_OpenSendMessageTag, m_OpenSendMessage); });
}

void HirakiController::OnCreate() {
    closedAngle1 = m_Hiraki1Obj->Euler();
    if (m_OnDoubleHiraki) closedAngle2 = m_Hiraki2Obj->Euler();
}

void HirakiController::Snap(bool open) {
    m_Hiraki1Obj->SetEuler(open ? m_OpenAngle1 : closedAngle1);
    if (m_OnDoubleHiraki) m_Hiraki2Obj->SetEuler(open ? m_OpenAngle2 : closedAngle2);
}

void HirakiController::Travel(bool open) {
    // With m_OnLocal the angles are turns from where the leaf stands, so closing needs its own: 90
    // to open and -90 to close bring it back. Otherwise they are angles to end at, and closing
    // uses the recorded one. Both directions take m_OpenTime.
    auto turn = [&](NodeRef leaf, Vec3 openAngle, Vec3 closingTurn, Vec3 closedAngle) {
        if (m_OnLocal)
            Animate(leaf).TurnBy(open ? openAngle : closingTurn, m_OpenTime);
        else
            Animate(leaf).TurnToWorld(open ? openAngle : closedAngle, m_OpenTime);
    };
    turn(m_Hiraki1Obj, m_OpenAngle1, m_LocalCloseAngle1, closedAngle1);
    if (m_OnDoubleHiraki) turn(m_Hiraki2Obj, m_OpenAngle2, m_LocalCloseAngle2, closedAngle2);
}

}  // namespace doors
