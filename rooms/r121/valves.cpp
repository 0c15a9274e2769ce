// The four steam valves with their gauges, and the panel bolted over valve 1. Closing valves drives the robot's
// assembly: the second closed brings the crane over, the fourth lowers the body.
#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "core/state/digits.h"
#include "engine/audio_source.h"
#include "rooms/r121/controller.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r121;

namespace {

struct Steam {
    Vec3 puff1, puff2, jet1, jetTurn1, jet2, jetTurn2;
};
constexpr std::array<Steam, 4> kSteam{{
    // Valve 1's leaks over its hub, so that the hub stays in sight between the spokes.
    {{-11.191f, 2.448f, -5.666f},
     {-11.307f, 2.392f, -5.682f},
     {-11.217f, 2.446f, -5.659f},
     {50.02f, -90, 0},
     {-11.29f, 2.412f, -5.658f},
     {-169.3f, -90, 0}},
    // Valve 2's leaks along its pipe toward the elbow and above it, so that the flange where its wheel goes stays in
    // sight.
    {{-9.031f, 1.93f, -0.65f},
     {-9.031f, 1.98f, -0.77f},
     {-9.04f, 1.9f, -0.71f},
     {51.3f, 0, 0},
     {-9.04f, 1.89f, -0.66f},
     {-185.3f, 0, 0}},
    // Valve 3's steam leaks at the pipe's elbow, behind its flange as the valve's view sees it, so that the flange
    // stays in sight to take the handle.
    {{9.152f, 1.77f, -3.735f},
     {9.15f, 1.823f, -3.619f},
     {9.148f, 1.789f, -3.655f},
     {121.3f, 0, 0},
     {9.1482f, 1.7753f, -3.6916f},
     {-8.1f, 0, 0}},
    {{-13.726f, 1.757f, -10.355f},
     {-13.728f, 1.827f, -10.258f},
     {-13.73f, 1.793f, -10.275f},
     {121.3f, 0, 0},
     {-13.729f, 1.767f, -10.328f},
     {-36.67f, 0, 0}},
}};
constexpr std::array<Vec3, 4> kWheelTurn{{{0, 0, 1080}, {-1080, 0, 0}, {-1080, 0, 0}, {1080, 0, 0}}};
constexpr std::array<int, 4> kReturnScreen{kValve1ReturnScreen, kValve2ReturnScreen, kValve3ReturnScreen,
                                           kValve4ReturnScreen};
constexpr float kWheelTime = 4, kNeedleSettle = 1.8f;
// An open valve's needle swings this far either side of the point across its dial from its red mark, this often a
// second: wide and fast enough to read as unsettled, and never within a hundred degrees of the mark.
constexpr float kSwingWidth = 70, kSwingRate = 1.7f;
const Vec3 kBoltPanelOff{-10.3f, 0.756f, -5.368f};
constexpr std::array<int, 4> kBoltCode{1, 3, 2, 4};

NodeRef RoomRoot() { return FindTagged(tag::kRoomController); }

NodeRef Effect(const Template& source, Vec3 at, Vec3 euler = Vec3(0)) {
    NodeRef effect = Instantiate(source, RoomRoot());
    effect->SetPosition(at);
    effect->SetEuler(euler);
    return effect;
}

}  // namespace

// A gauge of needles that swing wide, each about the side of its dial away from its red mark, while its valve is open
// and, once it is closed, all run on to their stops together, so that a look at the gauge right after the valve shuts
// reads the same as any later look, and no look before it shows a needle on its mark.
class R121MeterHari : public Component {
public:
    std::vector<float> m_HariStart = std::vector<float>(2, 0), m_HariStop = std::vector<float>(2, 0),
                       m_HariMark = std::vector<float>(2, 0);
    std::vector<NodeRef> m_HariObj = std::vector<NodeRef>(2);
    int m_EventNo = 0;
    std::vector<float> m_HariKaiten{360, -360, 360};

    void StopHari() {
        if (!m_OnRotate || m_OnStop) return;
        m_OnStop = true;
        m_StopTime = 0;
        for (size_t i = 0; i < m_HariObj.size(); ++i) {
            // The needle's turn about its own axis, whichever way the spin has carried the rotation's sign.
            const Quat rotation = m_HariObj[i]->Rotation();
            const float along = glm::dot(glm::axis(rotation), Along(m_Axis));
            const float now = glm::degrees(glm::angle(rotation)) * (along < 0 ? -1.0f : 1.0f);
            // On in the way it spins, to its stop, in less than one more turn.
            const bool forward = m_HariKaiten.at(i) >= 0;
            float run = std::fmod(m_HariStop.at(i) - now, 360.0f);
            if (forward && run < 0) run += 360;
            if (!forward && run > 0) run -= 360;
            m_HariStopFrom[i] = now;
            m_HariStopTo[i] = now + run;
        }
    }
    bool IsTurning() const { return m_OnRotate; }

protected:
    explicit R121MeterHari(Axis axis) : m_Axis(axis) {}

private:
    void OnCreate() override {
        m_HariStopFrom.resize(m_HariObj.size());
        m_HariStopTo.resize(m_HariObj.size());
    }
    void OnEnable() override {
        m_OnRotate = m_OnStop = false;
        if (IsEventSet(m_EventNo)) {
            for (size_t i = 0; i < m_HariObj.size(); ++i) m_HariObj[i]->SetEuler(Along(m_Axis, m_HariStop.at(i)));
            return;
        }
        m_SwingTime = 0;
        Swing();
        m_OnRotate = true;
    }
    void OnDisable() override { m_OnRotate = false; }
    void Update() override {
        if (!m_OnRotate) return;
        if (!m_OnStop) {
            m_SwingTime += DeltaTime();
            Swing();
            return;
        }
        m_StopTime = std::min(m_StopTime + DeltaTime(), kNeedleSettle);
        const float t = m_StopTime / kNeedleSettle;
        const float eased = 1 - (1 - t) * (1 - t);
        for (size_t i = 0; i < m_HariObj.size(); ++i)
            m_HariObj[i]->SetEuler(Along(m_Axis, m_HariStopFrom[i] + (m_HariStopTo[i] - m_HariStopFrom[i]) * eased));
        if (m_StopTime >= kNeedleSettle) {
            for (size_t i = 0; i < m_HariObj.size(); ++i) m_HariObj[i]->SetEuler(Along(m_Axis, m_HariStop[i]));
            m_OnRotate = false;
        }
    }

    // Each needle swings from its own start in its own way round, so that the board's needles never move as one.
    void Swing() {
        for (size_t i = 0; i < m_HariObj.size(); ++i) {
            const float phase = glm::radians(m_HariStart.at(i)) + m_SwingTime * kSwingRate * glm::two_pi<float>() *
                                                                      (m_HariKaiten.at(i) >= 0 ? 1.0f : -1.0f);
            m_HariObj[i]->SetEuler(Along(m_Axis, m_HariMark.at(i) + 180 + kSwingWidth * std::sin(phase)));
        }
    }

    Axis m_Axis;
    std::vector<float> m_HariStopFrom, m_HariStopTo;
    float m_StopTime = 0, m_SwingTime = 0;
    bool m_OnRotate = false, m_OnStop = false;
};

class R121MeterHariForX : public R121MeterHari {
public:
    R121MeterHariForX() : R121MeterHari(Axis::x) {}
};
class R121MeterHariForZ : public R121MeterHari {
public:
    R121MeterHariForZ() : R121MeterHari(Axis::z) {}
};
#define R121_METER_FIELDS \
    FIELDS(m_HariStart, m_HariStop, m_HariMark, m_HariObj, m_EventNo, m_HariKaiten), OPERATIONS(StopHari)
DOORS_COMPONENT(R121MeterHariForX, R121_METER_FIELDS);
DOORS_COMPONENT(R121MeterHariForZ, R121_METER_FIELDS);
#undef R121_METER_FIELDS

class R121ShikakeBarubu : public Component {
public:
    std::vector<NodeRef> m_BarubuObj = std::vector<NodeRef>(4), m_MeterHariObj = std::vector<NodeRef>(4);
    std::vector<NodeRef> m_MeterHari1Obj = std::vector<NodeRef>(6), m_MeterHari2Obj = std::vector<NodeRef>(6),
                         m_MeterHari3Obj = std::vector<NodeRef>(6), m_MeterHari4Obj = std::vector<NodeRef>(6);
    Template m_EffSmokeTemplate, m_EffGasTemplate;

    void InitProc() {
        m_BarubuObj[1]->SetActive(Once(kHandle2Fitted));
        m_BarubuObj[2]->SetActive(Once(kHandle3Fitted));
        // Each board stays on its wall in every view: its needles run while the valve is open, wherever it is seen.
        for (NodeRef group : m_MeterHariObj) group->Show();
        // Each open valve's leak blows without a break, in every view that shows it, until the valve is shut.
        for (int valve = 0; valve < 4; ++valve) StartGas(valve);
    }
    void DispSetItemBarubu2() { SetHandle(1); }
    void DispSetItemBarubu3() { SetHandle(2); }
    void DispMeterHari(int valve) {
        m_MeterHariObj.at(valve)->Show();
        if (Once(kValveClosed.at(valve))) return;
        Effect(m_EffSmokeTemplate, kSteam[valve].puff1);
        Effect(m_EffSmokeTemplate, kSteam[valve].puff2);
        PlayOwnSound(m_AudioSource);
        StartGas(valve);
    }
    // Leaving a valve's views leaves its steam blowing and its board where it stands.
    void UnDispMeterHari(int) {}
    void DispMeterHari1EffectNashi() { m_MeterHariObj[0]->Show(); }
    void StopMeterHari1() { Run(CoStopMeterHari(0)); }
    void StopMeterHari2() {
        SaveEvent(kValve2Closed);
        Run(CoStopMeterHari(1));
    }
    void StopMeterHari3() {
        SaveEvent(kValve3Closed);
        Run(CoStopMeterHari(2));
    }
    void StopMeterHari4() { Run(CoStopMeterHari(3)); }
    void StartHintMeterHari(int valve) { m_OnMeterHariActiveSelf.at(valve) = m_MeterHariObj.at(valve)->IsActiveSelf(); }
    void DispMeterHariForHint(int valve) {
        m_MeterHariObj.at(valve)->Show();
        StartGas(valve);
    }
    void EndHintMeterHari(int valve) {
        if (m_OnMeterHariActiveSelf.at(valve))
            DispMeterHariForHint(valve);
        else
            UnDispMeterHari(valve);
    }
    void StartHintMeterHariAll() {
        for (size_t k = 0; k < 4; ++k) {
            m_OnMeterHariActiveSelf[k] = m_MeterHariObj[k]->IsActiveSelf();
            m_MeterHariObj[k]->Show();
        }
    }
    void EndHintMeterHariAll() {
        for (size_t k = 0; k < 4; ++k) m_MeterHariObj[k]->SetActive(m_OnMeterHariActiveSelf[k]);
    }

    // Yes once two valves are closed and the crane has not come, or all four and the body is not down.
    bool CheckAssembly() {
        m_OnCloseAllBarubu = false;
        const auto closed = std::ranges::count_if(kValveClosed, IsEventSet);
        if (closed >= 4 && Until(kBodyLowered)) {
            m_OnCloseAllBarubu = true;
            return true;
        }
        return closed >= 2 && Until(kCraneMoved);
    }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    void SetHandle(size_t valve) {
        PlaySound("PlaySetPictureSideButtonSound");
        m_BarubuObj.at(valve)->Show();
    }
    // Starts a valve's two jets, unless they already blow or the valve is shut.
    void StartGas(int valve) {
        std::array<NodeRef, 2>& jets = m_EffGasObj.at(valve);
        if (jets[0] || Once(kValveClosed.at(valve))) return;
        jets[0] = Effect(m_EffGasTemplate, kSteam[valve].jet1, kSteam[valve].jetTurn1);
        jets[1] = Effect(m_EffGasTemplate, kSteam[valve].jet2, kSteam[valve].jetTurn2);
    }
    void DestroyGas(int valve) {
        for (NodeRef& gas : m_EffGasObj.at(valve)) {
            if (gas) gas->Destroy();
            gas = {};
        }
    }
    const std::vector<NodeRef>& Meters(int valve) const {
        const std::array<const std::vector<NodeRef>*, 4> meters{&m_MeterHari1Obj, &m_MeterHari2Obj, &m_MeterHari3Obj,
                                                                &m_MeterHari4Obj};
        return *meters.at(valve);
    }
    Routine CoStopMeterHari(int valve) {
        const bool ownCinema = valve == 0 || valve == 3;
        if (ownCinema) StartCinema();
        co_await Seconds(1);
        SendToRoom("PlayBaburuSound");
        Animate(m_BarubuObj.at(valve)).TurnBy(kWheelTurn[valve], kWheelTime);
        co_await Seconds(kWheelTime);
        DestroyGas(valve);
        for (NodeRef meter : Meters(valve)) meter->Send("StopHari");
        co_await Seconds(kNeedleSettle);
        if (CheckAssembly()) {
            co_await Seconds(0.6f);
            NodeRef robot = RoomObject(kRoboPath);
            if (m_OnCloseAllBarubu) {
                SaveEvent(kBodyLowered);
                robot->Send("OrosuRoboNezumiBody", kReturnScreen[valve]);
            } else {
                SaveEvent(kCraneMoved);
                robot->Send("MoveCrane", kReturnScreen[valve]);
            }
        } else if (ownCinema) {
            EndCinema();
        } else {
            GoToScreen(kReturnScreen[valve]);
        }
    }

    Ref<AudioSource> m_AudioSource;
    std::array<std::array<NodeRef, 2>, 4> m_EffGasObj;
    bool m_OnCloseAllBarubu = false;
    std::array<bool, 4> m_OnMeterHariActiveSelf{};
};

static void AddValveMessages(ClassBuilder<R121ShikakeBarubu>& builder) {
    using Self = R121ShikakeBarubu;
    const std::pair<std::string_view, void (Self::*)(int)> perValve[] = {
        {"DispMeterHari{}", &Self::DispMeterHari},
        {"UnDispMeterHari{}", &Self::UnDispMeterHari},
        {"StartHintMeterHari{}", &Self::StartHintMeterHari},
        {"DispMeterHari{}ForHint", &Self::DispMeterHariForHint},
        {"UnDispMeterHari{}ForHint", &Self::UnDispMeterHari},
        {"EndHintMeterHari{}", &Self::EndHintMeterHari},
    };
    for (auto [name, method] : perValve)
        for (int valve = 0; valve < 4; ++valve)
            builder.OperationAs(fmt::format(fmt::runtime(name), valve + 1),
                                [method, valve](Self& self) { (self.*method)(valve); });
}
DOORS_COMPONENT(R121ShikakeBarubu,
                FIELDS(m_BarubuObj, m_MeterHariObj, m_MeterHari1Obj, m_MeterHari2Obj, m_MeterHari3Obj, m_MeterHari4Obj,
                       m_EffSmokeTemplate, m_EffGasTemplate),
                OPERATIONS(InitProc, DispSetItemBarubu2, DispSetItemBarubu3, DispMeterHari1EffectNashi, StopMeterHari1,
                           StopMeterHari2, StopMeterHari3, StopMeterHari4, StartHintMeterHariAll, EndHintMeterHariAll),
                AddValveMessages(builder));

// The close view of one valve: its steam blows while it stands, and its button closes the valve or
// leads to the view that fits the valve's state.
class R121ShikakeBarubuScreen : public Component {
public:
    bool m_OnSkipUnDispMeterHari = false;

    void OnBarubuButton() {
        switch (m_Valve) {
            case 0:
                if (Until(kValve1Closed)) {
                    SaveEvent(kValve1Closed);
                    m_ShikakeBarubuObj->Send("StopMeterHari1");
                } else {
                    MoveOn(kValve1ClosedScreen);
                }
                break;
            case 1:
                MoveOn(Until(kHandle2Fitted)  ? kValve2NoHandleScreen
                       : Until(kValve2Closed) ? kValve2OpenScreen
                                              : kValve2ClosedScreen);
                break;
            case 2:
                MoveOn(Until(kHandle3Fitted)  ? kValve3NoHandleScreen
                       : Until(kValve3Closed) ? kValve3OpenScreen
                                              : kValve3ClosedScreen);
                break;
            default:
                if (Until(kValve4Closed)) {
                    SaveEvent(kValve4Closed);
                    m_ShikakeBarubuObj->Send("StopMeterHari4");
                } else {
                    MoveOn(kValve4ClosedScreen);
                }
        }
    }

protected:
    explicit R121ShikakeBarubuScreen(int valve) : m_Valve(valve) {}

private:
    void OnCreate() override {
        m_ShikakeBarubuObj = RoomObject(kBarubuPath);
        m_ShikakeBarubuObj->Send(fmt::format("DispMeterHari{}", m_Valve + 1));
    }
    // The steam stays on when the view is left for its gauges' close-up, which shows it as well.
    void OnDestroy() override {
        constexpr std::array<int, 4> kGaugeCloseUp{0, 715, 375, 915};
        if (!m_OnSkipUnDispMeterHari && m_ShikakeBarubuObj && App::nowScreenNo != kGaugeCloseUp.at(m_Valve))
            m_ShikakeBarubuObj->Send(fmt::format("UnDispMeterHari{}", m_Valve + 1));
    }
    void MoveOn(int screenNo) {
        m_OnSkipUnDispMeterHari = true;
        GoToScreen(screenNo);
    }

    int m_Valve;
    NodeRef m_ShikakeBarubuObj;
};

#define R121_VALVE_SCREEN(Class, valve)             \
    class Class : public R121ShikakeBarubuScreen {  \
    public:                                         \
        Class() : R121ShikakeBarubuScreen(valve) {} \
    };                                              \
    DOORS_COMPONENT(Class, FIELDS(m_OnSkipUnDispMeterHari), OPERATIONS(OnBarubuButton))
R121_VALVE_SCREEN(R121ShikakeBarubu1Screen, 0);
R121_VALVE_SCREEN(R121ShikakeBarubu2Screen, 1);
R121_VALVE_SCREEN(R121ShikakeBarubu3Screen, 2);
R121_VALVE_SCREEN(R121ShikakeBarubu4Screen, 3);
#undef R121_VALVE_SCREEN

class R121ShikakeBolt : public Component {
public:
    std::vector<NodeRef> m_BoltObj = std::vector<NodeRef>(4);
    NodeRef m_PanelObj;

    void InitProc() {
        for (NodeRef bolt : m_BoltObj) bolt->SetActive(Until(kBoltsRemoved));
        if (Once(kBoltsRemoved)) m_PanelObj->SetPosition(kBoltPanelOff);
    }
    void HazusuPanel() { Run(CoHazusuPanel()); }

private:
    Routine CoHazusuPanel() {
        co_await Seconds(1);
        RoomObject(kBarubuPath)->Send("DispMeterHari1EffectNashi");
        SendToRoom("PlayTetsuFutaOpenSound");
        Animate(m_PanelObj).MoveTo(kBoltPanelOff, 0.8f);
        co_await Seconds(1.8f);
        GoToScreen(kValve1ReturnScreen);
    }
};
DOORS_COMPONENT(R121ShikakeBolt, FIELDS(m_BoltObj, m_PanelObj), OPERATIONS(InitProc, HazusuPanel));

// Four bolts, each turned whole turns with the spanner; a guide mark shows each turn. The turns are the code.
class R121ShikakeBoltScreen : public ScreenPuzzle {
public:
    std::vector<int> Entry() const override { return {m_BoltTurnCount.begin(), m_BoltTurnCount.end()}; }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void OnButton(int bolt) {
        if (App::onMoveLock) return;
        if (!IsItemSelected(kSpanner)) return WantSpanner(bolt);
        // A fifth turn starts the bolt again at one, so a miscount is mended on that bolt alone.
        if (m_BoltTurnCount.at(bolt) >= 4) {
            m_BoltTurnCount[bolt] = 0;
            for (int turn = 1; turn <= 4; ++turn) Guide(bolt, turn)->Hide();
        }
        // Every tap counts at once and shows its mark: a quick run of taps is not lost to the turn on show.
        const int count = ++m_BoltTurnCount[bolt];
        Guide(bolt, count)->Show();
        StoreTurns();
        PlayOwnSound(m_AudioSource);
        if (m_Turning[bolt]) return;
        m_Turning[bolt] = true;
        NodeRef part = m_BoltObj[bolt];
        Animate(part).TurnBy({0, 0, -360}, 0.5f).Then(this, [this, part, bolt] {
            part->SetRotation({1, 0, 0, 0});
            m_Turning[bolt] = false;
        });
    }
    void OnOKButton() {
        if (App::onMoveLock) return;
        // Nothing turned and no spanner in hand: the plate wants its tool, not another count.
        if (!IsItemSelected(kSpanner) && std::ranges::all_of(m_BoltTurnCount, [](int n) { return n == 0; }))
            return WantSpanner(0);
        if (Once(kBookPageOpened) && m_BoltTurnCount == kBoltCode) {
            UnlockLockImage();
            m_GrpButtonObj->Hide();
            SaveEvent(kBoltsRemoved);
            DeleteItem(kSpanner);
            for (NodeRef bolt : m_BoltObj) bolt->Hide();
            Find("GuideImage")->Hide();
            UnDispMoveButton();
            GoToScreenAfter(*this, kBoltsGoneScreen, 1);
            return;
        }
        m_Refusal.Show(m_GrpButtonObj);
        Reset();
    }

private:
    void OnCreate() override {
        m_AudioSource = Get<AudioSource>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
        m_WantedObj = Find("WantedKey");
        m_WantedObj->Hide();
        for (int i = 1; i <= 4; ++i) m_BoltObj[i - 1] = RoomObject(fmt::format("{}/r121_shikake_bolt{}", kBoltPath, i));
        RestoreTurns();
    }
    // The turns given stay while the player is in the room, as the other locks keep what was entered: the plate
    // left and come back to shows them.
    void StoreTurns() const { App::shikakePass[std::string(kTurnsKey)] = ToDigits(m_BoltTurnCount); }
    void RestoreTurns() {
        const auto stored = App::shikakePass.find(kTurnsKey);
        const auto turns =
            stored == App::shikakePass.end() ? std::nullopt : ParseDigits(stored->second, m_BoltTurnCount.size(), 5);
        Reset();
        if (!turns) return;
        std::ranges::copy(*turns, m_BoltTurnCount.begin());
        for (int bolt = 0; bolt < 4; ++bolt)
            for (int turn = 1; turn <= m_BoltTurnCount[bolt]; ++turn) Guide(bolt, turn)->Show();
    }
    // Bare hands cannot turn a bolt: it says so, as every place that wants an item does.
    void WantSpanner(int bolt) {
        m_Refusal.Rattle(m_BoltObj.at(bolt));
        // A round head's rattle about its own axis cannot be seen: it swells in its seat as well.
        if (m_Swell.IsPlaying()) m_Swell.Complete();
        m_Swell = Animate(m_BoltObj[bolt]).PunchScale(Vec3(0.45f), 0.4f, 4, 1);
        // The socket key's outline shows what turns it, and stays until the key is in hand or the plate is left, so
        // that the plate still says what it wants once everything has settled.
        m_WantedObj->Show();
    }
    void Update() override {
        if (m_WantedObj->IsActive() && IsItemSelected(kSpanner)) m_WantedObj->Hide();
    }
    NodeRef Guide(int bolt, int turn) { return Find(fmt::format("GuideImage/GuideImage{}_{}", bolt + 1, turn)); }
    void Reset() {
        m_BoltTurnCount.fill(0);
        for (int bolt = 0; bolt < 4; ++bolt)
            for (int turn = 1; turn <= 4; ++turn) Guide(bolt, turn)->Hide();
        App::shikakePass.erase(std::string(kTurnsKey));
    }

    static constexpr std::string_view kTurnsKey = "r121_bolt_turns";

    std::array<NodeRef, 4> m_BoltObj;
    NodeRef m_GrpButtonObj, m_WantedObj;
    Refusal m_Refusal;
    Tween m_Swell;
    std::array<int, 4> m_BoltTurnCount{};
    std::array<bool, 4> m_Turning{};
    Ref<AudioSource> m_AudioSource;
};

static void AddBoltButtons(ClassBuilder<R121ShikakeBoltScreen>& builder) {
    for (int i = 0; i < 4; ++i)
        builder.OperationAs(fmt::format("OnButton{}", i + 1),
                            [i](R121ShikakeBoltScreen& screen) { screen.OnButton(i); });
}
DOORS_COMPONENT(R121ShikakeBoltScreen, OPERATIONS(MoveEnd, OnOKButton), AddBoltButtons(builder));

}  // namespace doors
