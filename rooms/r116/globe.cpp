#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r116/names.h"

namespace doors::r116 {

// The snow globe's weather, which each press of its button moves on: clear, snow, blizzard. The snowman in the
// globe dresses for it, the sky outside the window joins in, and the pink mouse in the globe reacts.
class R116ShikakeSnowGlobe : public Component {
public:
    enum Weather { CONST_SNOW_GLOBE_HARE, CONST_SNOW_GLOBE_YUKI, CONST_SNOW_GLOBE_FUBUKI };

    NodeRef m_YukidarumaHareObj, m_YukidarumaYukiObj, m_YukidarumaFubukiObj;
    // By the button, a lamp for each weather; the one of the weather that shows is lit.
    std::vector<NodeRef> m_WeatherLampObj;
    Template m_EffSnowGlobeSnowPrefab, m_EffSnowGlobeStormPrefab, m_EffSnowPrefab, m_EffSnowStormPrefab,
        m_EffSnowGlobeRingLoopPrefab;
    int m_SnowGlobeStatus = CONST_SNOW_GLOBE_HARE;

    void InitProc() {
        m_SnowGlobeStatus = CONST_SNOW_GLOBE_HARE;
        DispHare();
        DeleteEffSnowGlobeRingLoop();
        if (Between(kBoardComplete, kInGlobe)) DispEffSnowGlobeRingLoop();
    }
    void ChangeSnowGlobe() {
        m_SnowGlobeStatus = (m_SnowGlobeStatus + 1) % 3;
        ModosuTenkoForHint();
    }
    void ModosuTenkoForHint() {
        if (m_SnowGlobeStatus == CONST_SNOW_GLOBE_HARE) DispHare();
        if (m_SnowGlobeStatus == CONST_SNOW_GLOBE_YUKI) DispSnow();
        if (m_SnowGlobeStatus == CONST_SNOW_GLOBE_FUBUKI) DispSnowStorm();
    }
    void DispHare() {
        Dress(m_YukidarumaHareObj);
        DeleteEffSoto();
        if (Between(kGlobeRisen, kInGlobe)) SendToOptional(tag::kCharaNezumi, "PlayAnimeSnowGlobeHare");
    }
    void DispSnow() {
        Dress(m_YukidarumaYukiObj);
        DeleteEffSoto();
        m_EffSnowGlobeSnowObj = Make(m_EffSnowGlobeSnowPrefab, {4.67f, 0.936f, 3.4957f}, Vec3(0));
        m_EffSnowObj = Make(m_EffSnowPrefab, {0, 4.45f, -6.93f}, Vec3(0));
        SendToOptional(tag::kCharaNezumi, "PlayAnimeSnowGlobeYuki");
    }
    void DispSnowStorm() {
        Dress(m_YukidarumaFubukiObj);
        DeleteEffSoto();
        m_EffSnowGlobeStormObj = Make(m_EffSnowGlobeStormPrefab, {4.646f, 0.928f, 3.476f}, {-17.177f, 30, 0});
        m_EffSnowStormObj = Make(m_EffSnowStormPrefab, {-2.51f, 4.45f, -6.93f}, Vec3(0));
        SendToOptional(tag::kCharaNezumi, "PlayAnimeSnowGlobeFubuki");
    }
    // Goes to the close view of the snowman as the weather has dressed it.
    void MoveYukidarumaScreen() { GoToScreen(kSunnySnowmanScreen + m_SnowGlobeStatus); }
    // The glow once the snowman board is complete, and then the view of the globe.
    void HikaruSnowGlobe() {
        DeleteEffSnowGlobeRingLoop();
        DispEffSnowGlobeRingLoop();
        SendToRoom("PlaySoundGate");
        GoToScreenAfter(*this, kGlobeGlowScreen, 2);
    }
    void DispEffSnowGlobeRingLoop() {
        m_EffSnowGlobeRingLoopObj = Make(m_EffSnowGlobeRingLoopPrefab, {4.67204f, 0.799f, 3.49243f}, {-90, 0, 0});
    }
    void DeleteEffSnowGlobeRingLoop() { Delete(m_EffSnowGlobeRingLoopObj); }
    void DeleteEffSoto() {
        for (NodeRef* effect : {&m_EffSnowGlobeSnowObj, &m_EffSnowObj, &m_EffSnowGlobeStormObj, &m_EffSnowStormObj})
            Delete(*effect);
    }

private:
    void Dress(NodeRef shown) {
        const NodeRef snowmen[] = {m_YukidarumaHareObj, m_YukidarumaYukiObj, m_YukidarumaFubukiObj};
        for (size_t weather = 0; weather < std::size(snowmen); ++weather) {
            snowmen[weather]->SetActive(snowmen[weather] == shown);
            if (weather < m_WeatherLampObj.size()) m_WeatherLampObj[weather]->SetActive(snowmen[weather] == shown);
        }
    }
    NodeRef Make(const Template& source, Vec3 at, Vec3 euler) {
        NodeRef made = Instantiate(source, FindTagged(tag::kRoomController));
        made->SetPosition(at);
        made->SetEuler(euler);
        return made;
    }
    static void Delete(NodeRef& effect) {
        if (effect) effect->Destroy();
        effect = {};
    }

    NodeRef m_EffSnowGlobeSnowObj, m_EffSnowGlobeStormObj, m_EffSnowObj, m_EffSnowStormObj, m_EffSnowGlobeRingLoopObj;
};
DOORS_COMPONENT(R116ShikakeSnowGlobe,
                FIELDS(m_YukidarumaHareObj, m_YukidarumaYukiObj, m_YukidarumaFubukiObj, m_WeatherLampObj,
                       m_EffSnowGlobeSnowPrefab, m_EffSnowGlobeStormPrefab, m_EffSnowPrefab, m_EffSnowStormPrefab,
                       m_EffSnowGlobeRingLoopPrefab),
                OPERATIONS(InitProc, ChangeSnowGlobe, ModosuTenkoForHint, DispHare, DispSnow, DispSnowStorm,
                           MoveYukidarumaScreen, HikaruSnowGlobe, DispEffSnowGlobeRingLoop, DeleteEffSnowGlobeRingLoop,
                           DeleteEffSoto));

// The table of four donuts: turned right, its gates slide apart and the globe rises on its stand.
class R116ShikakeDonuts : public Component {
public:
    std::vector<NodeRef> m_DonutsObj = std::vector<NodeRef>(4);
    NodeRef m_TableGateLObj, m_TableGateRObj, m_IdoDaiObj, m_SnowGlobeButtonObj;
    static constexpr float kStandUp = 0.575f;

    void InitProc() {
        const bool risen = Once(kGlobeRisen);
        // How the donuts lie once the globe has risen.
        constexpr float kRisenYaw[] = {-135, -90, -180, -45};
        for (size_t i = 0; i < m_DonutsObj.size(); ++i) m_DonutsObj[i]->SetEuler({0, risen ? kRisenYaw[i] : 0, 0});
        m_TableGateLObj->SetPosition(m_TableGateLPosBK);
        m_TableGateRObj->SetPosition(m_TableGateRPosBK);
        m_TableGateLObj->SetActive(!risen);
        m_TableGateRObj->SetActive(!risen);
        m_IdoDaiObj->SetPosition(risen ? Vec3(m_IdoDaiPosBK.x, kStandUp, m_IdoDaiPosBK.z) : m_IdoDaiPosBK);
    }
    void DetekuruSnowDome() { Run(CoDetekuruSnowDome()); }
    void UnDispGate() {
        m_TableGateLObj->Hide();
        m_TableGateRObj->Hide();
    }
    // `done` is dropped if its owner, the screen's unit, has gone with its screen meanwhile.
    void PushSnowGlobeButton(Callback done) {
        const Vec3 rest = m_SnowGlobeButtonObj->Position();
        PlaySound("PlayButtonTapSound");
        Sequence()
            .Append(Animate(m_SnowGlobeButtonObj).MoveTo(rest + Vec3(0, -0.02f, 0), 0.05f))
            .Append(Animate(m_SnowGlobeButtonObj).MoveTo(rest, 0.05f))
            .Call(this, [done = std::move(done)] {
                RoomObject(kGlobePath)->Send("ChangeSnowGlobe");
                done();
            });
    }

private:
    void OnCreate() override {
        m_TableGateLPosBK = m_TableGateLObj->Position();
        m_TableGateRPosBK = m_TableGateRObj->Position();
        m_IdoDaiPosBK = m_IdoDaiObj->Position();
    }
    Routine CoDetekuruSnowDome() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_TableGateLObj).MoveTo(Axis::x, m_TableGateLPosBK.x + 0.23f, 0.8f);
        Animate(m_TableGateRObj).MoveTo(Axis::x, m_TableGateRPosBK.x - 0.23f, 0.8f);
        co_await Seconds(0.8f);
        UnDispGate();
        co_await Seconds(0.5f);
        Animate(m_IdoDaiObj).MoveTo(Axis::y, kStandUp, 0.8f);
        co_await Seconds(0.8f);
        SendToRoom("DispCharaNezumiPink");
        GoToScreen(kTableOpenScreen);
    }

    Vec3 m_TableGateLPosBK{0}, m_TableGateRPosBK{0}, m_IdoDaiPosBK{0};
};
DOORS_COMPONENT(R116ShikakeDonuts,
                FIELDS(m_DonutsObj, m_TableGateLObj, m_TableGateRObj, m_IdoDaiObj, m_SnowGlobeButtonObj),
                OPERATIONS(InitProc, DetekuruSnowDome, UnDispGate));

// The globe's button. A press changes the weather once; taps meanwhile are not taken.
class R116ShikakeSnowGlobeScreen : public Component {
public:
    void OnSnowGlobeButton() {
        if (m_OnButton || App::onMoveLock) return;
        m_OnButton = true;
        RoomObject(kDonutsPath)->Get<R116ShikakeDonuts>()->PushSnowGlobeButton({this, [this] { m_OnButton = false; }});
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakeSnowGlobeScreen, OPERATIONS(OnSnowGlobeButton));

// The gate of the globe's world, lit once the cards are solved and until the player has gone through.
class R116ShikakeGate : public Component {
public:
    NodeRef m_GlassObj, m_LampGateObj;
    Template m_EffGatePrefab;
    static constexpr Color kOff = Color::Bytes(44, 75, 118, 255), kOn = Color::Bytes(44, 75, 118, 28);

    void InitProc() {
        DeleteEffGate();
        if (Between(kCardLockOpen, kBackInRoom)) {
            DispGateProc();
            return;
        }
        m_LampGateObj->Hide();
        m_GlassObj->Get<MeshRenderer>()->color = kOff;
    }
    void DispGate() {
        SendToRoom("PlaySoundGate");
        DispGateProc();
    }
    void DispGateProc() {
        m_LampGateObj->Show();
        DeleteEffGate();
        m_EffGateObj = Instantiate(m_EffGatePrefab, FindTagged(tag::kRoomController));
        m_EffGateObj->SetPosition({-41.915f, 3.218f, -3.601f});
        m_EffGateObj->SetEuler({-90, 0, 0});
        m_GlassObj->Get<MeshRenderer>()->color = kOn;
    }
    void UnDispGate() {
        DeleteEffGate();
        m_LampGateObj->Hide();
        m_GlassObj->Get<MeshRenderer>()->color = kOff;
    }
    void DeleteEffGate() {
        if (m_EffGateObj) m_EffGateObj->Destroy();
        m_EffGateObj = {};
    }

private:
    NodeRef m_EffGateObj;
};
DOORS_COMPONENT(R116ShikakeGate, FIELDS(m_GlassObj, m_LampGateObj, m_EffGatePrefab),
                OPERATIONS(InitProc, DispGate, DispGateProc, UnDispGate, DeleteEffGate));

// The cupcake stand, whose roof opens once the little cakes stand right.
class R116ShikakeCupCake : public Component {
public:
    NodeRef m_YaneObj;

    void InitProc() { m_YaneObj->SetEuler({0, 0, Once(kCupcakesSolved) ? 110.f : 0.f}); }
    void OpenYane() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_YaneObj).TurnBy({0, 0, 110}, 0.8f).Then(this, [] { GoToScreen(kCupcakeOpenScreen); });
    }
};
DOORS_COMPONENT(R116ShikakeCupCake, FIELDS(m_YaneObj), OPERATIONS(InitProc, OpenYane));

// The four glasses; once their heights are solved they show them.
class R116ShikakeJuice : public Component {
public:
    std::vector<NodeRef> m_JuiceObj = std::vector<NodeRef>(16);

    void InitProc() {
        for (NodeRef level : m_JuiceObj) level->Hide();
        if (Once(kJuiceSolved))
            for (int shown : {0, 7, 10, 13}) m_JuiceObj.at(shown)->Show();
    }
};
DOORS_COMPONENT(R116ShikakeJuice, FIELDS(m_JuiceObj), OPERATIONS(InitProc));

// Five planters, each turned half about by a tap; each shows something on its back.
class R116ShikakePlanter : public Component {
public:
    std::vector<NodeRef> m_PlanterObj = std::vector<NodeRef>(5);

    void InitProc() {
        for (NodeRef planter : m_PlanterObj) planter->SetEuler(Vec3(0));
    }
    Tween TurnPlanter(int planter) {
        PlaySound("PlaySetItemSound");
        // A rock still running ends at rest first, so that the half turn ends square.
        Animate(m_PlanterObj.at(planter)).CompleteAll();
        return Animate(m_PlanterObj[planter]).TurnBy({0, 180, 0}, 0.2f);
    }
    // On arrival, the planters not yet turned rock on their sill, to show that they can be moved.
    void Wobble() {
        bool any = false;
        for (size_t i = 0; i < m_PlanterObj.size(); ++i) {
            if (!Until(kPlanter1Turned + static_cast<int>(i))) continue;
            Animate(m_PlanterObj[i]).PunchRotation({0, 0, kWobble}, kWobbleTime, 3, 0.5f);
            any = true;
        }
        if (any) PlaySound("PlaySetItemSound");
    }

private:
    static constexpr float kWobble = 7, kWobbleTime = 0.6f;
};
DOORS_COMPONENT(R116ShikakePlanter, FIELDS(m_PlanterObj), OPERATIONS(InitProc, Wobble));

// The planters as seen from one side. The middle one is seen, and turned, from both.
class R116ShikakePlanterScreen : public Component {
public:
    int m_FirstPlanter = 0;

protected:
    void ButtonProc(int planter) {
        if (m_OnButton || App::onMoveLock) return;
        m_OnButton = true;
        if (Until(kPlanter1Turned + planter)) SaveEvent(kPlanter1Turned + planter);
        // The screen may be left before the turn ends, and its end goes with the screen.
        RoomObject(kPlanterPath)->Get<R116ShikakePlanter>()->TurnPlanter(planter).Then(this, [this] {
            m_OnButton = false;
        });
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakePlanterScreen);

class R116ShikakePlanterScreenL : public R116ShikakePlanterScreen {
public:
    void OnPlanterButton1() { ButtonProc(0); }
    void OnPlanterButton2() { ButtonProc(1); }
    void OnPlanterButton3() { ButtonProc(2); }
};
DOORS_COMPONENT(R116ShikakePlanterScreenL, BASE(R116ShikakePlanterScreen),
                OPERATIONS(OnPlanterButton1, OnPlanterButton2, OnPlanterButton3));

class R116ShikakePlanterScreenR : public R116ShikakePlanterScreen {
public:
    void OnPlanterButton3() { ButtonProc(2); }
    void OnPlanterButton4() { ButtonProc(3); }
    void OnPlanterButton5() { ButtonProc(4); }
};
DOORS_COMPONENT(R116ShikakePlanterScreenR, BASE(R116ShikakePlanterScreen),
                OPERATIONS(OnPlanterButton3, OnPlanterButton4, OnPlanterButton5));

// Eight playing cards, face down at every entry, each turned over by a tap.
class R116ShikakeTrump : public Component {
public:
    std::vector<NodeRef> m_TrumpObj = std::vector<NodeRef>(8);

    void InitProc() { SetInitTrump(); }
    void SetInitTrump() {
        m_OnTurn.assign(m_TrumpObj.size(), false);
        for (NodeRef card : m_TrumpObj) card->SetEuler(Vec3(0));
    }
    void TurnTrump(int card) {
        if (Until(kCardFlipped)) SaveEvent(kCardFlipped);
        PlaySound("PlayBookTurnPageSound");
        m_OnTurn.at(card) = !m_OnTurn.at(card);
        m_TrumpObj.at(card)->SetEuler({0, m_OnTurn[card] ? 180.f : 0.f, 0});
    }
    bool IsTurned(int card) const { return m_OnTurn.at(card); }

private:
    std::vector<bool> m_OnTurn = std::vector<bool>(8);
};
DOORS_COMPONENT(R116ShikakeTrump, FIELDS(m_TrumpObj), OPERATIONS(InitProc, SetInitTrump));

class R116ShikakeTrumpScreen : public Component {
public:
    void ButtonProc(int card) {
        if (App::onMoveLock) return;
        RoomObject(kTrumpPath)->Get<R116ShikakeTrump>()->TurnTrump(card);
    }
};
static void AddTrumpButtons(ClassBuilder<R116ShikakeTrumpScreen>& builder) {
    for (int card = 0; card < 8; ++card)
        builder.OperationAs(fmt::format("OnTrumpButton{}", card + 1),
                            [card](R116ShikakeTrumpScreen& screen) { screen.ButtonProc(card); });
}
DOORS_COMPONENT(R116ShikakeTrumpScreen, AddTrumpButtons(builder));

// The snowman board, which takes the four panels in any order. Each shows in its own place, the one that its dashed
// outline marks: shown in the order they came, a panel put up first would have shown as the hat, whatever it was.
class R116ShikakeYukidarumaPanel : public Component {
public:
    std::vector<NodeRef> m_YukidarumaPanelObj = std::vector<NodeRef>(4);

    void InitProc() {
        MotomeruSetPanelCount();
        for (size_t i = 0; i < m_YukidarumaPanelObj.size(); ++i)
            m_YukidarumaPanelObj[i]->SetActive(Once(kPanel1Set + static_cast<int>(i)));
    }
    void MotomeruSetPanelCount() {
        m_SetPanelCount = 0;
        for (int event = kPanel1Set; event <= kPanel4Set; ++event) m_SetPanelCount += Once(event) ? 1 : 0;
    }
    // Whether the board is now complete.
    bool DispYukidarumaPanel(int place) {
        ++m_SetPanelCount;
        PlaySound("PlaySetItemSound");
        m_YukidarumaPanelObj.at(place)->Show();
        return m_SetPanelCount > 3;
    }

private:
    int m_SetPanelCount = 0;
};
DOORS_COMPONENT(R116ShikakeYukidarumaPanel, FIELDS(m_YukidarumaPanelObj), OPERATIONS(InitProc));

class R116ShikakeYukidarumaPanelScreen : public Component {
public:
    void MoveEnd() { DispLockImage(true); }
    void OnLeafButton() {
        if (m_OnButton || App::onMoveLock) return;
        for (int item = kPanel1; item <= kPanel4; ++item) {
            if (!IsItemSelected(item)) continue;
            m_OnButton = true;
            const int event = item + (int(kPanel1Set) - int(kPanel1));
            SaveEvent(event);
            DeleteItem(item);
            if (!RoomObject(kPanelPath)->Get<R116ShikakeYukidarumaPanel>()->DispYukidarumaPanel(item - kPanel1)) {
                m_OnButton = false;
                return;
            }
            UnlockLockImage();
            SaveEvent(kBoardComplete);
            UnDispMoveButton();
            GoToScreenAfter(*this, kBoardDoneScreen, 1);
            return;
        }
        // Without a panel in hand the board only rattles its empty places.
        PlaySound("PlayLockKeySound");
    }

private:
    bool m_OnButton = false;
};
DOORS_COMPONENT(R116ShikakeYukidarumaPanelScreen, OPERATIONS(MoveEnd, OnLeafButton));

}  // namespace doors::r116
