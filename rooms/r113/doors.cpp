// The corridor of four door pairs that leads out of the room. At each pair the player opens one door and goes
// through it; the whole choice is judged only after the fourth.
#include <array>

#include "core/core.h"
#include "rooms/r113/names.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r113;

namespace {

constexpr int kStages = 4;
// These values serve both as the recorded choice and as the result of OpenDoor(), so 0 has to stay
// distinct from both doors.
constexpr int kClearValue = 0, kLeftDoor = 1, kRightDoor = 2;
// One entry per pair, in walking order. The hint poses below open the same doors, so a new answer
// means changing them as well.
constexpr std::array<int, kStages> kAnswer{kLeftDoor, kLeftDoor, kLeftDoor, kRightDoor};
constexpr Vec3 kOpen{0, -70, 0};
constexpr float kOpenTime = 0.5f;

}  // namespace

// Holds the state of the corridor: which pair is in view, which of its doors is open and what was
// chosen so far. The screen class below only passes taps on and reacts to the reply.
class R113ShikakeJunbanDoor : public Component {
public:
    using Done = std::function<void(bool)>;

    // The three lists run in parallel: index 0 is the first pair, and m_DoorStage picks the entry
    // in each.
    std::vector<NodeRef> m_DoorGrpObj = std::vector<NodeRef>(kStages), m_DoorLObj = std::vector<NodeRef>(kStages),
                         m_DoorRObj = std::vector<NodeRef>(kStages);
    NodeRef m_FlashRoomObj;

    void InitProc() {
        // Progress within the corridor is not saved, so entering the room again starts at the
        // first pair.
        if (Once(kMazeDoorOpen)) return StartShikakeJunbanDoor();
        for (NodeRef pair : m_DoorGrpObj) pair->Hide();
        m_FlashRoomObj->Hide();
    }

    void StartShikakeJunbanDoor() {
        m_DoorStage = 0;
        m_OnOpenLeftDoor = m_OnOpenRightDoor = false;
        m_FlashRoomObj->Show();
        // Old choices are wiped as well as the stage, so the comparison at the fourth pair sees
        // this walk alone.
        m_SelectDoorInfo.fill(kClearValue);
        for (NodeRef pair : m_DoorGrpObj) pair->Hide();
        ShowPair(0);
    }

    // `done` hears whether the corridor is now passed; it is dropped with `owner`.
    void TapLeftDoor(Ref<Object> owner, Done done) { TapDoor(kLeftDoor, owner, std::move(done)); }
    void TapRightDoor(Ref<Object> owner, Done done) { TapDoor(kRightDoor, owner, std::move(done)); }

    // Has to run before ModosuDoorStatusForHint, which writes these copies back. The hint changes
    // only what is seen: the stage, the open flags and the choices are left alone, so play goes on
    // from where it was.
    void BackUpDoorStatusForHint() {
        for (int stage = 0; stage < kStages; ++stage) {
            m_DoorGrpActiveBK[stage] = m_DoorGrpObj[stage]->IsActiveSelf();
            m_DoorLRotateBK[stage] = m_DoorLObj[stage]->Rotation();
            m_DoorRRotateBK[stage] = m_DoorRObj[stage]->Rotation();
        }
    }
    void ModosuDoorStatusForHint() {
        for (int stage = 0; stage < kStages; ++stage) {
            m_DoorGrpObj[stage]->SetActive(m_DoorGrpActiveBK[stage]);
            m_DoorLObj[stage]->SetRotation(m_DoorLRotateBK[stage]);
            m_DoorRObj[stage]->SetRotation(m_DoorRRotateBK[stage]);
        }
    }
    // Hiding every pair first leaves just the requested one in view, whatever the player or an
    // earlier hint page had shown.
    void DispDoorGrpForHint(int stage, bool leftOpen, bool rightOpen) {
        for (NodeRef pair : m_DoorGrpObj) pair->Hide();
        m_DoorGrpObj.at(stage)->Show();
        m_DoorLObj.at(stage)->SetEuler(leftOpen ? kOpen : Vec3(0));
        m_DoorRObj.at(stage)->SetEuler(rightOpen ? kOpen : Vec3(0));
    }
    void DispDoorGrp1ForHint() { DispDoorGrpForHint(0, false, false); }
    void DispDoorGrp2ForHint() { DispDoorGrpForHint(1, false, false); }
    void DispDoorGrp3ForHint() { DispDoorGrpForHint(2, false, false); }
    void DispDoorGrp4ForHint() { DispDoorGrpForHint(3, false, false); }
    void DispDoorGrp1AndOpenDoorForHint() { DispDoorGrpForHint(0, true, false); }
    void DispDoorGrp2AndOpenDoorForHint() { DispDoorGrpForHint(1, true, false); }
    void DispDoorGrp3AndOpenDoorForHint() { DispDoorGrpForHint(2, true, false); }
    // The only hint pose with the right door open, in keeping with the last entry of kAnswer.
    void DispDoorGrp4AndOpenDoorForHint() { DispDoorGrpForHint(3, false, true); }

    int Stage() const { return m_DoorStage; }
    // The door that stands open at this pair: 0 for none, 1 the left, 2 the right.
    int OpenDoor() const { return m_OnOpenLeftDoor ? kLeftDoor : m_OnOpenRightDoor ? kRightDoor : kClearValue; }

private:
    // The doors are closed before the pair appears, since they keep the angle from the last time
    // they were opened.
    void ShowPair(int stage) {
        m_DoorLObj.at(stage)->SetEuler(Vec3(0));
        m_DoorRObj.at(stage)->SetEuler(Vec3(0));
        m_DoorGrpObj.at(stage)->Show();
    }

    // The first tap on a door opens it and a second tap on the same door goes through it. A tap on
    // the other door meanwhile changes nothing and is answered with false.
    void TapDoor(int side, Ref<Object> owner, const Done& done) {
        const Callback notPassed(owner, [done] { done(false); });
        const bool thisOpen = side == kLeftDoor ? m_OnOpenLeftDoor : m_OnOpenRightDoor;
        const bool otherOpen = side == kLeftDoor ? m_OnOpenRightDoor : m_OnOpenLeftDoor;
        if (otherOpen) return notPassed();
        if (thisOpen) return GoThrough(notPassed, Callback(owner, [done] { done(true); }));
        (side == kLeftDoor ? m_OnOpenLeftDoor : m_OnOpenRightDoor) = true;
        // The choice is recorded as the door opens. It cannot change after that, because the other
        // door of the pair no longer responds.
        m_SelectDoorInfo.at(m_DoorStage) = side;
        PlaySound("PlayOpenDoorSound");
        NodeRef door = (side == kLeftDoor ? m_DoorLObj : m_DoorRObj).at(m_DoorStage);
        m_Opening = true;
        // The reply waits for the turn to end. Until then the screen keeps its own flag set and
        // ignores further taps.
        Animate(door).TurnTo(kOpen, kOpenTime).Then(this, [this, notPassed] {
            m_Opening = false;
            notPassed();
        });
    }

    void GoThrough(const Callback& notPassed, const Callback& passed) {
        // After the first success the answer is not asked for again: going through a door at any
        // pair counts as passing.
        if (Once(kCorridorPassed)) return passed();
        if (m_DoorStage == kStages - 1) {
            // Choices of 1, 1, 1, 2 pass, but only once the cake pictures are solved. With 1, 2,
            // 1, 2, or with the pictures unsolved, the walk begins again at the first pair.
            if (Once(kCakePicturesSolved) && m_SelectDoorInfo == kAnswer) return passed();
            StartShikakeJunbanDoor();
            GoToScreen(kCorridorScreen);
            return;
        }
        m_DoorGrpObj.at(m_DoorStage)->Hide();
        ++m_DoorStage;
        ShowPair(m_DoorStage);
        // The flags describe the pair in view. Left set, they would make the new pair's closed
        // door count as open.
        m_OnOpenLeftDoor = m_OnOpenRightDoor = false;
        notPassed();
    }

    bool IsBusy() const override { return m_Opening; }

    int m_DoorStage = 0;
    bool m_OnOpenLeftDoor = false, m_OnOpenRightDoor = false, m_Opening = false;
    std::array<int, kStages> m_SelectDoorInfo{};
    std::array<bool, kStages> m_DoorGrpActiveBK{};
    std::array<Quat, kStages> m_DoorLRotateBK{}, m_DoorRRotateBK{};
};
DOORS_COMPONENT(R113ShikakeJunbanDoor, FIELDS(m_DoorGrpObj, m_DoorLObj, m_DoorRObj, m_FlashRoomObj),
                OPERATIONS(InitProc, StartShikakeJunbanDoor, BackUpDoorStatusForHint, ModosuDoorStatusForHint,
                           DispDoorGrp1ForHint, DispDoorGrp2ForHint, DispDoorGrp3ForHint, DispDoorGrp4ForHint,
                           DispDoorGrp1AndOpenDoorForHint, DispDoorGrp2AndOpenDoorForHint,
                           DispDoorGrp3AndOpenDoorForHint, DispDoorGrp4AndOpenDoorForHint));

// The two doors of the pair in view. The walkthrough reads the pair and which of its doors stands open.
class R113ShikakeJunbanDoorScreen : public ScreenPuzzle {
public:
    void OnLeftButton() {
        // Once the corridor has been passed, only the right door still responds.
        if (Once(kCorridorPassed) || m_OnButton) return;
        Tap(&R113ShikakeJunbanDoor::TapLeftDoor);
    }
    void OnRightButton() {
        if (m_OnButton) return;
        Tap(&R113ShikakeJunbanDoor::TapRightDoor);
    }
    void MoveEnd() {
        if (Until(kCorridorPassed)) DispLockImage(true);
    }

    // With the third pair in view and its left door open this gives {2, 1}; the pair counts from
    // 0.
    std::vector<int> Entry() const override { return {m_ShikakeJunbanDoor->Stage(), m_ShikakeJunbanDoor->OpenDoor()}; }

private:
    void OnCreate() override { m_ShikakeJunbanDoor = RoomObject(kDoorsPath)->Get<R113ShikakeJunbanDoor>(); }

    void Tap(void (R113ShikakeJunbanDoor::*tap)(Ref<Object>, R113ShikakeJunbanDoor::Done)) {
        // Both locks are set before the call, because the reply can come within it, as when the
        // other door is open. Setting them afterwards would undo the release.
        m_OnButton = true;
        App::onMoveLock = true;
        ((*m_ShikakeJunbanDoor).*tap)(this, [this](bool kaijo) { TapDoorCallback(kaijo); });
    }

    void TapDoorCallback(bool kaijo) {
        // False covers more than a refusal: it also comes after a door has opened or the next pair
        // has appeared, and it hands control back to the player.
        if (!kaijo) {
            App::onMoveLock = false;
            m_OnButton = false;
            return;
        }
        if (Until(kCorridorPassed)) {
            SaveEvent(kCorridorPassed);
            SendToUI("StartCinemaDispLockImage");
            SendToUI("UnlockCinemaLockImage");
            // m_OnButton stays set on this path, so taps during the wait in CoClear do nothing.
            Run(CoClear(true));
        } else {
            StartCinema();
            Run(CoClear(false));
        }
    }

    Routine CoClear(bool firstTime) {
        co_await Seconds(1);
        if (firstTime) SendToUI("DispCinemaLockImage", false);
        GoToScreen(kCorridorPassedScreen);
        DispGameClear();
    }

    Ref<R113ShikakeJunbanDoor> m_ShikakeJunbanDoor;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R113ShikakeJunbanDoorScreen, OPERATIONS(OnLeftButton, OnRightButton, MoveEnd));

}  // namespace doors
