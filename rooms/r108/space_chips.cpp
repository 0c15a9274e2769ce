// The chips in space: the work machine turns on the spot outside the station, and Go sends it straight out the way
// its arrow points. A chip in that direction is caught and carried home; otherwise the machine comes back and turns
// on. One chip is the real one.
#include <array>
#include <functional>
#include <string>

#include "core/core.h"
#include "rooms/r108/names.h"
#include "rooms/r108/turning.h"

namespace doors {

using namespace r108;

namespace {

constexpr int kChips = 4;
constexpr int kNoWay = -1;
constexpr Vec3 kCentre{-40.05f, -27.15f, -1.51f}, kRiseFrom{-40.05f, -38, -1.51f}, kHome{-40.05f, -40, -1.51f},
    kSkyFrom{-28.09f, -31, -1.51f}, kSkyTo{-35.56f, -20.83f, -1.51f};

constexpr std::array<Vec3, kDirections> kShinkoHoko{{{0, 180, 90},
                                                     {315, 180, 90},
                                                     {270, 180, 90},
                                                     {225, 180, 90},
                                                     {180, 180, 90},
                                                     {135, 180, 90},
                                                     {90, 180, 90},
                                                     {45, 180, 90}}};
constexpr std::array<Vec3, kDirections> kShinkoPos{{{-40.05f, -23.8f, -1.51f},
                                                    {-40.05f, -23.8f, 1.94f},
                                                    {-40.05f, -27.02f, 1.28f},
                                                    {-40.05f, -30.05f, 1.52f},
                                                    {-40.05f, -31.25f, -1.51f},
                                                    {-40.05f, -30.03f, -4.81f},
                                                    {-40.05f, -27.15f, -5.42f},
                                                    {-40.05f, -24.61f, -4.69f}}};
constexpr std::array<Vec3, kDirections> kModoruHoko{{{180, 180, 90},
                                                     {135, 180, 90},
                                                     {90, 180, 90},
                                                     {45, 180, 90},
                                                     {0, 180, 90},
                                                     {315, 180, 90},
                                                     {270, 180, 90},
                                                     {225, 180, 90}}};

// The chip that waits in a direction, and how the machine holds it.
struct ChipPlace {
    int direction, chip, caughtEvent;
    Vec3 carryTurn;
};
constexpr std::array<ChipPlace, kChips> kChipPlaces{{{2, 1, kDummy1Caught, {167, 180, 90}},
                                                     {3, 2, kDummy2Caught, {151.73f, 180, 90}},
                                                     {5, 0, kChipCaught, {207.8f, 180, 90}},
                                                     {7, 3, kDummy3Caught, {194.45f, 180, 90}}}};
constexpr std::array<int, kChips> kCaughtEvents{kChipCaught, kDummy1Caught, kDummy2Caught, kDummy3Caught};

// Each chip as it is caught, taken in the hangar, and held.
struct ChipRow {
    int caught, taken, item;
};
constexpr std::array<ChipRow, kChips> kChipRows{{{kChipCaught, kChipTaken, kChip},
                                                 {kDummy1Caught, kDummy1Taken, kDummyChip1},
                                                 {kDummy2Caught, kDummy2Taken, kDummyChip2},
                                                 {kDummy3Caught, kDummy3Taken, kDummyChip3}}};

void SetFlags(std::initializer_list<std::pair<int, bool>> flags) {
    for (auto [event, value] : flags) App::eventInfo.at(static_cast<size_t>(event)) = value;
    App::SavePlayerPrefsEventInfo();
}

}  // namespace

// Spins a chip in place.
class R108ChipObj : public Component {
public:
    Vec3 m_RotateValue{0};

    void StartTurn() { m_OnTurn = true; }
    void StopTurn() { m_OnTurn = false; }

private:
    void FixedUpdate() override {
        if (m_OnTurn) GetNode().Turn(m_RotateValue);
    }
    bool m_OnTurn = false;
};
DOORS_COMPONENT(R108ChipObj, FIELDS(m_RotateValue), OPERATIONS(StartTurn, StopTurn));

class R108ShikakeSpaceChip : public Component {
public:
    using Callback = std::function<void()>;

    Template m_SagyoMachineSpacePrefab;
    std::vector<NodeRef> m_ChipObj;
    // The puff where a launch finds no chip to take; the star that marks the real chip until it is caught.
    Template m_EffMissPrefab;
    NodeRef m_ChipStarObj;
    // A glow round each chip, shown while the turning machine points at it.
    std::vector<NodeRef> m_ChipAimObj;

    int GetHoko() const { return HokoOf(m_TurnValue); }

    void StartShikakeSpaceChip(Callback done) {
        MakeMachine(kRiseFrom, {0, 180, 90});
        SetBusy(true);
        Animate(m_SagyoMachineSpaceObj).MoveTo(Axis::y, kCentre.y, 1).Then(this, [this, done = std::move(done)] {
            SetBusy(false);
            StartTurning();
            done();
        });
    }

    void GoSagyoMachineSpace(Callback done) {
        if (!m_SagyoMachineSpaceObj) return;
        m_SagyoMachineSpaceCallback = std::move(done);
        m_OnTurn = false;
        ShowAim(kNoWay);
        m_SagyoMachineSpaceRotateBK = m_SagyoMachineSpaceObj->Rotation();
        // Nothing may take the machine away while it is out of the centre: not a move, and not a hint's pose.
        SetBusy(true);
        const int direction = GetHoko();
        m_SagyoMachineYajirushiObj->Hide();
        m_SagyoMachineSpaceObj->SetEuler(kShinkoHoko.at(direction));
        Animate(m_SagyoMachineSpaceObj).MoveTo(kShinkoPos.at(direction), 1).Then(this, [this, direction] {
            CheckChip(direction);
        });
    }

    // The launched machine crosses the sky on its way out.
    void DeruSpace() {
        NodeRef machine = Instantiate(m_SagyoMachineSpacePrefab);
        machine->SetPosition(kSkyFrom);
        machine->SetEuler({0, 180, 0});
        machine->Find("r108_sagyo_machine_yajirushi")->Hide();
        Animate(machine).MoveTo(kSkyTo, 3).Then(this, [machine] {
            machine->Destroy();
            if (Once(kRepeatLaunch)) {
                SetFlags({{kRepeatLaunch, false}, {kMachineInSpace, true}});
                GoToScreen(kInSpaceAgain);
            } else {
                GoToScreen(kInSpace);
            }
        });
    }

    void DeleteShikakeSpaceChip() {
        m_OnTurn = false;
        DeleteSagyoMachine();
    }
    void DeleteSagyoMachine() {
        ShowAim(kNoWay);
        if (!m_SagyoMachineSpaceObj) return;
        // Its flight goes with it, so that none of the flight's later steps runs.
        Animate(m_SagyoMachineSpaceObj).KillAll();
        m_SagyoMachineSpaceObj->Destroy();
        m_SagyoMachineSpaceObj = {};
        m_SagyoMachineYajirushiObj = {};
        if (m_Busy) SetBusy(false);
    }
    // Leaving the space screen takes the machine away, but not while it carries a chip home.
    void LeaveSpace() {
        if (Until(kMachineInSpace)) return;
        m_OnTurn = false;
        DeleteSagyoMachine();
    }

    // The poses of hint and answer pages. A machine that is out of the centre is never posed: the hint waits.
    void HozonSagyoMachineForHint() {
        if (m_Busy) return;
        m_OnTurnBKFroHint = m_OnTurn;
        m_OnTurn = false;
        DeleteSagyoMachine();
    }
    void ModosuSagyoMachineForHint() {
        if (m_Busy) return;
        m_OnTurn = false;
        DeleteSagyoMachine();
        if (!m_OnTurnBKFroHint) return;
        DispSagyoMachineForHint();
        StartTurning();
    }
    void DispSagyoMachineForHint() {
        if (m_Busy) return;
        MakeMachine(kCentre, {0, 180, 90});
        m_SagyoMachineYajirushiObj->Show();
    }
    void KaitenSagyoMachineForHint() {
        if (m_Busy) return;
        if (!m_SagyoMachineSpaceObj) DispSagyoMachineForHint();
        StartTurning();
    }
    void DeleteSagyoMachineForHint() {
        if (m_Busy) return;
        m_OnTurn = false;
        DeleteSagyoMachine();
    }
    void MukeruSeikaiSagyoMachineForHint() {
        if (m_Busy || !m_SagyoMachineSpaceObj) return;
        m_OnTurn = false;
        m_SagyoMachineSpaceObj->SetEuler(kShinkoHoko[5]);
    }

private:
    void OnEnable() override {
        m_OnTurn = false;
        for (int chip = 0; chip < kChips && chip < static_cast<int>(m_ChipObj.size()); ++chip) {
            const bool shown = Until(kCaughtEvents.at(static_cast<size_t>(chip)));
            m_ChipObj[static_cast<size_t>(chip)]->SetActive(shown);
            if (shown) m_ChipObj[static_cast<size_t>(chip)]->Send("StartTurn");
        }
        if (m_ChipStarObj) m_ChipStarObj->SetActive(Until(kChipCaught));
    }

    void FixedUpdate() override {
        if (!m_OnTurn || !m_SagyoMachineSpaceObj) return;
        m_TurnValue = TurnStep(m_TurnValue, World::kFixedStep);
        m_SagyoMachineSpaceObj->SetEuler({m_TurnValue, 180, 90});
        ShowAim(GetHoko());
    }

    // Lights the glow of the chip that still waits in that direction, and puts out the others.
    void ShowAim(int direction) {
        for (const ChipPlace& place : kChipPlaces) {
            const auto chip = static_cast<size_t>(place.chip);
            if (chip >= m_ChipAimObj.size() || !m_ChipAimObj[chip]) continue;
            const bool aimed = place.direction == direction && Until(place.caughtEvent);
            if (m_ChipAimObj[chip]->IsActiveSelf() != aimed) m_ChipAimObj[chip]->SetActive(aimed);
        }
    }

    void MakeMachine(Vec3 at, Vec3 turn) {
        DeleteSagyoMachine();
        m_SagyoMachineSpaceObj = Instantiate(m_SagyoMachineSpacePrefab);
        m_SagyoMachineSpaceObj->SetPosition(at);
        m_SagyoMachineSpaceObj->SetEuler(turn);
        m_SagyoMachineYajirushiObj = m_SagyoMachineSpaceObj->Find("r108_sagyo_machine_yajirushi");
        m_SagyoMachineYajirushiObj->Hide();
    }
    void StartTurning() {
        m_TurnValue = 0;
        m_OnTurn = true;
        if (m_SagyoMachineYajirushiObj) m_SagyoMachineYajirushiObj->Show();
    }
    void SetBusy(bool busy) {
        m_Busy = busy;
        App::onMoveLock = busy;
    }

    void CheckChip(int direction) {
        auto place = std::ranges::find(kChipPlaces, direction, &ChipPlace::direction);
        if (place == kChipPlaces.end() || Once(place->caughtEvent)) return GoBackSagyoMachineSpace(direction);
        SetFlags({{place->caughtEvent, true}, {kMachineInSpace, false}, {kChipAboard, true}});
        m_GetChipNo = place->chip;
        if (m_ChipStarObj && place->caughtEvent == kChipCaught) m_ChipStarObj->Hide();
        NodeRef chip = m_ChipObj.at(static_cast<size_t>(place->chip));
        chip->Send("StopTurn");
        chip->SetParent(m_SagyoMachineSpaceObj, Keep::World);
        m_SagyoMachineSpaceObj->SetEuler(place->carryTurn);
        MotikaeruSagyoMachineSpace(chip);
    }

    // An empty way, or one whose chip is already home: a puff and a bump where the machine turns, so that a miss
    // reads as one.
    void GoBackSagyoMachineSpace(int direction) {
        if (m_EffMissPrefab) {
            NodeRef puff = Instantiate(m_EffMissPrefab, &GetNode());
            puff->SetWorldPosition(m_SagyoMachineSpaceObj->WorldPosition());
        }
        if (auto bump = Get<AudioSource>()) PlayOwnSound(bump);
        m_SagyoMachineSpaceObj->SetEuler(kModoruHoko.at(direction));
        Animate(m_SagyoMachineSpaceObj).MoveTo(kCentre, 1).Then(this, [this] {
            m_SagyoMachineSpaceObj->SetRotation(m_SagyoMachineSpaceRotateBK);
            SetBusy(false);
            // The turn goes on from the angle at which Go was pressed.
            m_OnTurn = true;
            m_SagyoMachineYajirushiObj->Show();
            if (m_SagyoMachineSpaceCallback) m_SagyoMachineSpaceCallback();
        });
    }

    void MotikaeruSagyoMachineSpace(NodeRef chip) {
        Animate(m_SagyoMachineSpaceObj).MoveTo(kHome, 2).Then(this, [this, chip] {
            chip->SetParent(&GetNode(), Keep::World);
            chip->Hide();
            Animate(m_SagyoMachineSpaceObj).KillAll();
            m_SagyoMachineSpaceObj->Destroy();
            m_SagyoMachineSpaceObj = {};
            m_SagyoMachineYajirushiObj = {};
            m_Busy = false;
            GoToScreenAfter(*this, kCarriedHome, 0.5f);
        });
    }

    NodeRef m_SagyoMachineSpaceObj, m_SagyoMachineYajirushiObj;
    Quat m_SagyoMachineSpaceRotateBK{};
    bool m_OnTurn = false, m_OnTurnBKFroHint = false, m_Busy = false;
    float m_TurnValue = 0;
    Callback m_SagyoMachineSpaceCallback;
    int m_GetChipNo = 0;
};
DOORS_COMPONENT(R108ShikakeSpaceChip,
                FIELDS(m_SagyoMachineSpacePrefab, m_ChipObj, m_EffMissPrefab, m_ChipStarObj, m_ChipAimObj),
                OPERATIONS(DeruSpace, DeleteShikakeSpaceChip, DeleteSagyoMachine, HozonSagyoMachineForHint,
                           ModosuSagyoMachineForHint, DispSagyoMachineForHint, KaitenSagyoMachineForHint,
                           DeleteSagyoMachineForHint, MukeruSeikaiSagyoMachineForHint));

// The space screens: the machine comes up when the screen is shown, and Go sends it out.
class R108ShikakeSpaceChipScreen : public Component {
public:
    NodeRef m_GoButtonObj, m_TapImageObj;

    void OnGoButton() {
        if (Until(kMachineInSpace) || !m_GoButtonObj->IsActiveSelf()) return;
        m_TapImageObj->Hide();
        m_GoButtonObj->Hide();
        m_ShikakeSpaceChip->GoSagyoMachineSpace([this] { m_GoButtonObj->Show(); });
    }

private:
    void OnCreate() override {
        m_ShikakeSpaceChip = RoomObject(kSpaceChipPath)->Get<R108ShikakeSpaceChip>();
        m_GoButtonObj->Hide();
        m_TapImageObj->Hide();
    }
    void Start() override {
        if (Until(kMachineInSpace)) return;
        // Until the first try, a hand beckons to Go.
        m_ShikakeSpaceChip->StartShikakeSpaceChip([this] {
            m_TapImageObj->Show();
            m_GoButtonObj->Show();
        });
    }
    void OnDestroy() override {
        if (m_ShikakeSpaceChip) m_ShikakeSpaceChip->LeaveSpace();
    }

    Ref<R108ShikakeSpaceChip> m_ShikakeSpaceChip;
};
DOORS_COMPONENT(R108ShikakeSpaceChipScreen, FIELDS(m_GoButtonObj, m_TapImageObj), OPERATIONS(OnGoButton));

// In the hangar: the caught chip is taken off the returned machine, and the machine may be launched again.
class R108ShikakeGetChipScreen : public Component {
public:
    NodeRef m_ShutugekiButtonObj;

    static bool CheckDispShutugekiButton() {
        const bool allCaught = std::ranges::all_of(kCaughtEvents, Once);
        return !allCaught && Once(kRepeatLaunch);
    }

    void OnGetChipButton() {
        auto row = std::ranges::find_if(kChipRows, [](const ChipRow& r) { return Once(r.caught) && Until(r.taken); });
        if (row == kChipRows.end()) return;
        SetFlags({{row->taken, true}, {kChipAboard, false}, {kRepeatLaunch, true}});
        m_ShutugekiButtonObj->SetActive(CheckDispShutugekiButton());
        GetItem(row->item);
        RoomObject(kSagyoMachinePath)->Send("GetChip");
    }
    void OnShutugekiButton() { GoToScreen(kRelaunch); }

private:
    void Start() override { m_ShutugekiButtonObj->SetActive(CheckDispShutugekiButton()); }
};
DOORS_COMPONENT(R108ShikakeGetChipScreen, FIELDS(m_ShutugekiButtonObj), OPERATIONS(OnGetChipButton, OnShutugekiButton));

// The rocket's chip socket takes the real chip, and every chip leaves the bar.
class R108ShikakeSetChipScreen : public Component {
public:
    // The socket's path below the room controller: it buzzes and throbs when tapped without the real chip in hand.
    std::string m_SocketPath;

    void OnUseItemButton() {
        if (!IsItemSelected(kChip)) return Refuse();
        PlaySound("PlaySetPictureSideButtonSound");
        SetFlags({{kChipSet, true},
                  {kMachineInSpace, false},
                  {kChipAboard, false},
                  {kRepeatLaunch, false},
                  {kMouseAboard, false}});
        RoomObject(kNezumiPath)->Send("PlayAnimeIdle");
        SendTo(tag::kItemController, "DeleteChip");
        ShikakeObject("ShikakeEscapeRocket")->Send("DispSetItemCip");
        StartCinema();
        GoToScreenAfter(*this, kChipSetScreen, 1.5f);
    }

private:
    void Start() override {
        if (m_SocketPath.empty()) return;
        m_SocketObj = RoomObject(m_SocketPath);
        m_SocketScale = m_SocketObj->Scale();
    }
    void Refuse() {
        PlaySound("PlayLockKeySound");
        if (!m_SocketObj) return;
        Animate(m_SocketObj).KillAll();
        m_SocketObj->SetScale(m_SocketScale);
        Animate(m_SocketObj).PunchScale(m_SocketScale * 0.12f, 0.4f, 2);
    }
    NodeRef m_SocketObj;
    Vec3 m_SocketScale{1};
};
DOORS_COMPONENT(R108ShikakeSetChipScreen, FIELDS(m_SocketPath), OPERATIONS(OnUseItemButton));

}  // namespace doors
