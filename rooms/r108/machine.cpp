// The work machine in the hangar: behind a two-leaf gate, on a catapult that lifts it out, with a canopy that opens for
// the mouse. It is launched into space from here, and comes home with each chip that it catches.
#include <array>

#include "core/core.h"
#include "rooms/r108/names.h"
#include "units/kind.h"
#include "units/press_sequence.h"

namespace doors {

using namespace r108;

namespace {

// The open gate's leaves, the raised catapult, and the open canopy.
constexpr float kGateROpenZ = 0.2f, kGateLOpenZ = -3.455f, kCatapultUpY = -29.36f, kCanopyOpen = 85;
// Where a chip lies on the machine, before and after the catapult rises.
constexpr float kChipX = -23.365f, kChipZ = -1.54f, kChipLowY = -30.61647f, kChipHighY = -28.51f;

}  // namespace

class R108ShikakeSagyoMachine : public Component {
public:
    NodeRef m_SetButtonObj, m_GateRObj, m_GateLObj, m_CatapaltObj, m_MachineCanopyObj;
    Template m_ReturnItemChipPrefab, m_ReturnDummyChip1Prefab, m_ReturnDummyChip2Prefab, m_ReturnDummyChip3Prefab;

    // Out, and waiting for the mouse; home with a chip not yet taken; or waiting to be launched again.
    static bool CheckUpCatapalt() {
        return Between(kMachineCodeSolved, kDonutGiven) || Once(kChipAboard) || Once(kRepeatLaunch);
    }

    void DetekuruSagyoMachine() { Run(CoDetekuru()); }
    void ShutugekiSagyoMachine() { Run(CoShutugeki(3)); }
    void ShutugekiSagyoMachine2kaime() { Run(CoShutugeki(1)); }
    void ReturnSagyoMachine() { Run(CoReturn()); }
    void GetChip() {
        DeleteChip();
        RoomObject(kNezumiPath)->Send("PlayAnimeNoruStatus");
    }
    void DispSetButton() {
        PlaySound("PlaySetItemSound");
        m_SetButtonObj->Show();
    }
    void DeleteChip() {
        if (!m_ReturnDummyChipObj) return;
        m_ReturnDummyChipObj->Destroy();
        m_ReturnDummyChipObj = {};
    }

private:
    void OnEnable() override {
        m_GateRPosBK = m_GateRObj->Position();
        m_GateLPosBK = m_GateLObj->Position();
        m_CatapaltPosBK = m_CatapaltObj->Position();
        m_SetButtonObj->SetActive(Once(kMachinePartSet));
        if (!CheckUpCatapalt()) return;
        m_GateRObj->SetPosition(Axis::z, kGateROpenZ);
        m_GateLObj->SetPosition(Axis::z, kGateLOpenZ);
        m_CatapaltObj->SetPosition(Axis::y, kCatapultUpY);
        m_MachineCanopyObj->SetEuler({0, 0, kCanopyOpen});
        if (Once(kChipAboard)) DispReturnChipObj(false);
    }

    void DispReturnChipObj(bool beforeRising) {
        DeleteChip();
        struct Row {
            int caught, taken;
            const Template* chip;
            Vec3 turn;
        };
        const std::array<Row, 4> rows{
            {{kChipCaught, kChipTaken, &m_ReturnItemChipPrefab, {-38.419f, -11.537f, -67.155f}},
             {kDummy1Caught, kDummy1Taken, &m_ReturnDummyChip1Prefab, {-5.05f, -4.9f, 16.6f}},
             {kDummy2Caught, kDummy2Taken, &m_ReturnDummyChip2Prefab, {-5.05f, -4.9f, 16.6f}},
             {kDummy3Caught, kDummy3Taken, &m_ReturnDummyChip3Prefab, {-5.05f, -4.9f, 16.6f}}}};
        auto row = std::ranges::find_if(rows, [](const Row& r) { return Once(r.caught) && Until(r.taken); });
        if (row == rows.end()) return;
        m_ReturnDummyChipObj = Instantiate(*row->chip, &GetNode());
        m_ReturnDummyChipObj->SetPosition({kChipX, beforeRising ? kChipLowY : kChipHighY, kChipZ});
        m_ReturnDummyChipObj->SetEuler(row->turn);
    }

    Tween OpenGate() {
        return Sequence()
            .Append(Animate(m_GateRObj).MoveTo(Axis::z, kGateROpenZ, 1))
            .Join(Animate(m_GateLObj).MoveTo(Axis::z, kGateLOpenZ, 1));
    }
    void PlayCatapultSound() { SendToRoom("PlaySagyoMachineCatapaltSound"); }

    Routine CoDetekuru() {
        co_await Seconds(1);
        Sequence()
            .Append(OpenGate())
            .Call(this, [this] { PlayCatapultSound(); })
            .Append(Animate(m_CatapaltObj).MoveTo(Axis::y, kCatapultUpY, 2))
            .Append(Animate(m_MachineCanopyObj).TurnBy({0, 0, kCanopyOpen}, 0.8f))
            .Call(this, [] {
                if (Once(kDonutGiven)) {
                    SaveEvent(kMachineInSpace, kMouseAboard);
                    GoToScreen(kMouseBoards);
                } else {
                    GoToScreen(kMachineHome);
                }
            });
    }

    Routine CoShutugeki(float wait) {
        NodeRef mouse = RoomObject(kNezumiPath);
        const float mouseTo = mouse->Position().y + (m_CatapaltPosBK.y - m_CatapaltObj->Position().y);
        co_await Seconds(wait);
        m_MachineCanopyObj->SetEuler({0, 0, kCanopyOpen});
        m_MachineCanopyObj->Show();
        Animate(m_MachineCanopyObj).TurnBy({0, 0, -kCanopyOpen}, 0.8f);
        co_await Seconds(1.5f);
        PlayCatapultSound();
        Animate(m_CatapaltObj).MoveTo(Axis::y, m_CatapaltPosBK.y, 2);
        Animate(mouse).MoveTo(Axis::y, mouseTo, 2);
        co_await Seconds(2);
        Animate(m_GateRObj).MoveTo(Axis::z, m_GateRPosBK.z, 1);
        Animate(m_GateLObj).MoveTo(Axis::z, m_GateLPosBK.z, 1);
        co_await Seconds(2);
        GoToScreen(kMachineInSky);
    }

    Routine CoReturn() {
        NodeRef mouse = RoomObject(kNezumiPath);
        const float mouseTo = mouse->Position().y - (m_CatapaltObj->Position().y - kCatapultUpY);
        mouse->Send("PlayAnimeNoruDozo");
        m_MachineCanopyObj->Hide();
        DispReturnChipObj(true);
        co_await Seconds(1);
        Sequence rise;
        rise.Append(OpenGate())
            .Call(this, [this] { PlayCatapultSound(); })
            .Append(Animate(m_CatapaltObj).MoveTo(Axis::y, kCatapultUpY, 2))
            .Join(Animate(mouse).MoveTo(Axis::y, mouseTo, 2));
        if (m_ReturnDummyChipObj) rise.Join(Animate(m_ReturnDummyChipObj).MoveTo(Axis::y, kChipHighY, 2));
        rise.Call(this, [] { GoToScreen(kMachineHome); });
    }

    Vec3 m_GateRPosBK{0}, m_GateLPosBK{0}, m_CatapaltPosBK{0};
    NodeRef m_ReturnDummyChipObj;
};
DOORS_COMPONENT(R108ShikakeSagyoMachine,
                FIELDS(m_SetButtonObj, m_GateRObj, m_GateLObj, m_CatapaltObj, m_MachineCanopyObj,
                       m_ReturnItemChipPrefab, m_ReturnDummyChip1Prefab, m_ReturnDummyChip2Prefab,
                       m_ReturnDummyChip3Prefab),
                OPERATIONS(DetekuruSagyoMachine, ShutugekiSagyoMachine, ShutugekiSagyoMachine2kaime, ReturnSagyoMachine,
                           GetChip, DispSetButton, DeleteChip));

// The machine's control panel: four buttons pressed in a code of six, and OK. Solved, it sends the monitor's hint
// for these buttons back to its first picture, and the machine comes out on the next screen.
DOORS_UNIT_KIND(R108ShikakeSagyoMachineButtonOshiScreen, PressSequenceUnit,
                kind.Buttons(4).PathList().Answer("m_Kaito", 6).Push().Message().OneHint());

}  // namespace doors
