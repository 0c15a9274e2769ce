/*
 * Moves a big ghost through its stages: hiding, flying out, waiting at the table, toasting, and
 * sitting there afterwards. `InitCharaObake` picks the resting stage from the events, while in
 * play `FlyOut` leads by itself to `FlyToSeat` and on to `DispKanpaiMati`. The numbers that tell
 * the ghosts apart come from `m_Role`. Each loop or flight is kept in a member, and has to be
 * ended before another motion takes the ghost over.
 */
#include "rooms/r103/ghost.h"

namespace doors::r103 {

namespace {

constexpr float kPause = 0.4f, kToastMoveTime = 2;

// A pose without a position counts as height 0.
float Height(const Pose& pose) { return pose.position.value_or(Vec3(0)).y; }

}  // namespace

DOORS_COMPONENT(Ghost, FIELDS(m_WaitingSeat, m_ToastSeat, m_SeatFlightTime),
                OPERATIONS(InitCharaObake, DispKanpaiMati, MoveUpDownKanpaiMati, KillMoveUpDownKanpaiMatiSequence,
                           ToridasuGlass, SetPosKanpai, DoKanpai, KanpaiOwari, SetPosKanpaiGo, DispKanpaiGo,
                           MoveUpDownKanpaiGo, KillMoveUpDownKanpaiGoSequence));

void Ghost::OnCreate() {
    // The pose in the scene, taken before anything moves the ghost. `Lurk` brings it back here.
    m_ObakePoseBK = Pose::Of(GetNode());
    m_Animator = Get<Animator>();
    m_GlassObj = Find("obake_glass");
    m_DrinkObj = Find("obake_drink");
}

// May run again in a room already in motion, so the loops of all stages end before a new one
// starts.
void Ghost::InitCharaObake() {
    StopHiding();
    KillMoveUpDownKanpaiMatiSequence();
    KillMoveUpDownKanpaiGoSequence();
    if (Until(m_Role.freed))
        StartHiding();
    else if (Until(kToasted))
        DispKanpaiMati();
    else
        DispKanpaiGo();
}

void Ghost::Lurk(const std::string& state) {
    m_ObakePoseBK.ApplyTo(GetNode());
    m_Animator->Play(state);
    ShowGlass(false);
}

void Ghost::FlyOut() {
    Animate ghost(GetNode());
    Tween rise = ghost.MoveTo(Axis::y, m_Role.flightEndY, m_Role.flightTime);
    rise.Delay(kPause).OnStart(this, [] { PlaySound("PlayObakeSound"); });
    Sequence().Append(ghost.MoveTo(m_Role.flightTo, m_Role.flightTime)).Append(rise).Then(this, [this] {
        GoToScreen(m_Role.screenNo);
        FlyToSeat();
    });
}

// At the even pace of a glide, so that a view which follows it keeps it in sight.
void Ghost::FlyToSeat() {
    Animate ghost(GetNode());
    const Vec3 from = GetNode().Position(), to = m_WaitingSeat.position.value_or(from);
    // The 0 is never flown to: `y` is used only if `overHeadY` has a value.
    const float y = m_Role.overHeadY.value_or(0);
    Tween flight = m_Role.overHeadY ? ghost.MoveAlong({{from.x, y, from.z}, {to.x, y, to.z}, to}, m_SeatFlightTime,
                                                      Animate::Path::Curved)
                                    : ghost.MoveTo(to, m_SeatFlightTime);
    // Kept so that `Sit` can end it. A ghost told to take out its glass while still in the air is
    // seated at once.
    m_SeatFlight =
        Sequence()
            .Append(flight.Easing(Ease::Linear))
            .Join(ghost.TurnTo(m_WaitingSeat.euler.value_or(Vec3(0)), m_SeatFlightTime).Easing(Ease::Linear))
            .Join(ghost.ScaleTo(m_WaitingSeat.scale.value_or(Vec3(1)), m_SeatFlightTime).Easing(Ease::Linear))
            .Then(this, [this] { DispKanpaiMati(); });
}

void Ghost::DispKanpaiMati() {
    KillMoveUpDownKanpaiMatiSequence();
    Sit(m_WaitingSeat, "idle", false);
    MoveUpDownKanpaiMati();
}

void Ghost::MoveUpDownKanpaiMati() {
    // The old loop must be ended before this, since the member holds the only handle to it.
    m_MoveUpDownKanpaiMatiSequence = Bob(m_Role.waitingTopY, Height(m_WaitingSeat), m_Role.bobTime);
}

void Ghost::ToridasuGlass() {
    KillMoveUpDownKanpaiMatiSequence();
    Sit(m_WaitingSeat, "dasuGlass", true);
}

// Relies on `ToridasuGlass` having ended the waiting loop, which would otherwise fight this move
// over the height.
void Ghost::SetPosKanpai() {
    m_Animator->SetTrigger("idleKanpai");
    Animate(GetNode()).MoveTo(m_ToastSeat.position.value_or(Vec3(0)), kToastMoveTime);
    Animate(GetNode()).TurnTo(m_ToastSeat.euler.value_or(Vec3(0)), kToastMoveTime);
}

void Ghost::KanpaiOwari() {
    m_Animator->SetTrigger("kanpaiOwari");
    DispKanpaiGo();
}

void Ghost::SetPosKanpaiGo() {
    KillMoveUpDownKanpaiGoSequence();
    Sit(m_ToastSeat, "idleKanpai", true);
}

void Ghost::DispKanpaiGo() {
    SetPosKanpaiGo();
    MoveUpDownKanpaiGo();
}

void Ghost::MoveUpDownKanpaiGo() {
    std::optional<std::pair<Vec3, Vec3>> turns;
    if (m_Role.lookAround) turns = {*m_Role.lookAround, m_ToastSeat.euler.value_or(Vec3(0))};
    m_MoveUpDownKanpaiGoSequence = Bob(m_Role.toastTopY, Height(m_ToastSeat), m_Role.bobTime, turns);
}

// Starts from the present height, so callers seat the ghost at `lowY` first. One round lasts twice
// `seconds` plus two pauses: 10.8 s for 5.
Tween Ghost::Bob(float topY, float lowY, float seconds, std::optional<std::pair<Vec3, Vec3>> turns) {
    Animate ghost(GetNode());
    Sequence bob;
    bob.Append(ghost.MoveTo(Axis::y, topY, seconds).Delay(kPause));
    if (turns) bob.Join(ghost.TurnTo(turns->first, seconds));
    bob.Append(ghost.MoveTo(Axis::y, lowY, seconds).Delay(kPause));
    if (turns) bob.Join(ghost.TurnTo(turns->second, seconds));
    return bob.Loop();
}

// Wherever it was flying, it is there now.
void Ghost::Sit(const Pose& seat, const std::string& state, bool withGlass) {
    m_SeatFlight.Kill();
    seat.ApplyTo(GetNode());
    m_Animator->Play(state);
    ShowGlass(withGlass);
}

void Ghost::ShowGlass(bool shown) {
    m_GlassObj->SetActive(shown);
    m_DrinkObj->SetActive(shown);
}

}  // namespace doors::r103
