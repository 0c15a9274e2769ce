// The brain-chip slots, the control panel with its screwed plate, hatches and covers, the sixteen wiring tiles with
// the workshop door, and the clock that shows the time until the wiring shorts it into four letters.
#include <deque>
#include <functional>

#include "engine/draw/mesh_renderer.h"
#include "platform/device.h"
#include "rooms/r121/controller.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {

using namespace r121;

namespace {

constexpr Vec3 kChipHatchOpen{-130, 0, 0}, kKoboDoorOpen{0, -110, 0};
constexpr Vec3 kPanelOff{1.2f, 0.265f, -3.976f}, kPanelTilt{-8, 0, 0};
constexpr float kScrewTurn = -1000, kScrewTime = 0.8f, kTileTime = 0.15f;
constexpr Color kLampGreen{0.1764706f, 1, 0.1764706f, 1}, kLampGreenGlow{0.1f, 1, 0.1f, 1},
    kLampRed{1, 0.1764706f, 0.1764706f, 1}, kLampRedGlow{1, 0.1f, 0.1f, 1}, kDoorLampOff{0.72f, 0.45f, 0.45f, 1},
    kDoorLampOffGlow{0, 0, 0, 1};

// What each tile must show for a pattern: the quarter turns that it accepts, or any.
enum Accept { kAny, k0, k1, k3, k0or2, k1or3, k2 };
constexpr std::array<Accept, 16> kDoorPattern{k1or3, k0or2, k1,    k1, kAny, k1,   k1,   k1or3,
                                              kAny,  k3,    k1or3, k3, kAny, kAny, kAny, kAny};
constexpr std::array<Accept, 16> kClockPattern{kAny,  kAny, kAny,  k1, k1, k2,    kAny,  k1or3,
                                               k1or3, k3,   k1or3, k3, k1, k1or3, k0or2, k1or3};

bool Accepts(Accept accept, int state) {
    switch (accept) {
        case kAny: return true;
        case k0: return state == 0;
        case k1: return state == 1;
        case k2: return state == 2;
        case k3: return state == 3;
        case k0or2: return state % 2 == 0;
        case k1or3: return state % 2 == 1;
    }
    return false;
}

bool Holds(const std::array<Accept, 16>& pattern, const std::array<int, 16>& states) {
    for (size_t k = 0; k < 16; ++k)
        if (!Accepts(pattern[k], states[k])) return false;
    return true;
}

}  // namespace

// Four slots behind a hatch. The slots are the controller's, which saves them; the chips' models show what they hold.
class R121ShikakeChip : public Component {
public:
    NodeRef m_HatchObj;
    std::vector<NodeRef> m_ChipObj = std::vector<NodeRef>(4);
    // The outline of the chip that each slot wants, shown while the slot is empty.
    std::vector<NodeRef> m_GhostObj = std::vector<NodeRef>(4);
    std::vector<Vec3> m_ChipPos{{0.529181f, 1.08118f, -10.8138f},
                                {0.356424f, 1.08118f, -10.8138f},
                                {0.183667f, 1.08118f, -10.8138f},
                                {0.010723f, 1.08118f, -10.8138f}};
    static constexpr std::array<int, 4> m_ItemNo{kChip1, kChip2, kChip3, kChip4};

    void InitProc() {
        if (Once(kBeakersSolved)) m_HatchObj->SetEuler(kChipHatchOpen);
        for (NodeRef chip : m_ChipObj) chip->Hide();
        for (NodeRef ghost : m_GhostObj) ghost->Show();
        for (size_t slot = 0; slot < 4; ++slot) {
            const int chip = Once(kChipsPlaced) ? int(slot) : Room121Controller::m_ChipPos[slot];
            if (chip != kChipNashi) ShowChip(chip, slot);
        }
    }
    void OpenHatch() { Run(CoOpenHatch()); }

    // Takes back what lies in the slot, or puts in the lowest selected chip. `done` is dropped with its owner.
    void TapChip(int slot, Callback done) {
        int& chip = Room121Controller::m_ChipPos.at(slot);
        if (chip != kChipNashi) {
            GetAgainItem(m_ItemNo[chip]);
            m_ChipObj[chip]->Hide();
            m_GhostObj.at(slot)->Show();
            chip = kChipNashi;
            Room121Controller::SaveChipPos();
        } else if (auto selected = std::ranges::find_if(m_ItemNo, IsItemSelected); selected != m_ItemNo.end()) {
            chip = int(selected - m_ItemNo.begin());
            PutItem(*selected);
            Room121Controller::SaveChipPos();
            ShowChip(chip, slot);
            PlaySound("PlaySetItemSound");
        } else {
            // An empty slot asks for a chip: its outline rattles as it sounds.
            m_GhostObj.at(slot)->Send("OnRattle");
        }
        done();
    }
    static bool CheckKaijo() {
        for (int slot = 0; slot < 4; ++slot)
            if (Room121Controller::m_ChipPos[slot] != slot) return false;
        return true;
    }

private:
    void ShowChip(int chip, size_t slot) {
        m_ChipObj.at(chip)->SetPosition(m_ChipPos.at(slot));
        m_ChipObj[chip]->Show();
        m_GhostObj.at(slot)->Hide();
    }
    Routine CoOpenHatch() {
        PlaySound("PlayOpenBoxSound");
        Animate(m_HatchObj).TurnBy(kChipHatchOpen, 0.8f);
        co_await Seconds(0.8f);
        // The hatch bounces on its stop.
        Animate(m_HatchObj).PunchRotation({-8, 0, 0}, 0.9f, 3, 0.4f);
        co_await Seconds(1.0f);
        GoToScreen(kChipHatchOpenScreen);
    }
};
DOORS_COMPONENT(R121ShikakeChip, FIELDS(m_HatchObj, m_ChipObj, m_GhostObj, m_ChipPos), OPERATIONS(InitProc, OpenHatch));

// The four slot buttons and OK. The entry is what the slots hold.
class R121ShikakeChipScreen : public ScreenPuzzle {
public:
    std::vector<int> Entry() const override {
        return {Room121Controller::m_ChipPos.begin(), Room121Controller::m_ChipPos.end()};
    }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
    }
    void OnChipButton1() { ChipButtonProc(0); }
    void OnChipButton2() { ChipButtonProc(1); }
    void OnChipButton3() { ChipButtonProc(2); }
    void OnChipButton4() { ChipButtonProc(3); }
    void OnOKButton() {
        if (std::exchange(m_OnButton, true)) return;
        if (!R121ShikakeChip::CheckKaijo()) {
            m_Refusal.Show(m_GrpButtonObj);
            m_OnButton = false;
            return;
        }
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(kChipsPlaced);
        UnDispMoveButton();
        GoToScreenAfter(*this, kChipsSolvedScreen, 1);
    }

private:
    void OnCreate() override {
        m_ShikakeChip = RoomObject(kChipPath)->Get<R121ShikakeChip>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }
    void ChipButtonProc(int slot) {
        if (std::exchange(m_OnButton, true)) return;
        m_ShikakeChip->TapChip(slot, {this, [this] { m_OnButton = false; }});
    }

    Ref<R121ShikakeChip> m_ShikakeChip;
    NodeRef m_GrpButtonObj;
    Refusal m_Refusal;
    bool m_OnButton = false;
};
DOORS_COMPONENT(R121ShikakeChipScreen,
                OPERATIONS(MoveEnd, OnChipButton1, OnChipButton2, OnChipButton3, OnChipButton4, OnOKButton));

// The control panel: a plate held by four screws over the wiring, two pairs of hatches over the capsule buttons, and
// two covers that slide away.
class R121ShikakeControlPanel : public Component {
public:
    std::vector<NodeRef> m_HatchObj = std::vector<NodeRef>(2), m_ButtonObj = std::vector<NodeRef>(2);
    NodeRef m_PanelObj;
    std::vector<NodeRef> m_NejiObj = std::vector<NodeRef>(4);
    NodeRef m_SlideObj, m_SlideShitaObj;
    std::vector<NodeRef> m_Hatch2Obj = std::vector<NodeRef>(2);

    void InitProc() {
        for (NodeRef hatch : m_HatchObj) hatch->SetActive(Until(kGaugeDigitsSolved));
        for (NodeRef hatch : m_Hatch2Obj) hatch->SetActive(Until(kGaugeDigitsSolved));
        for (NodeRef button : m_ButtonObj) button->SetActive(Once(kGaugeDigitsSolved));
        for (NodeRef screw : m_NejiObj) screw->SetActive(Until(kPanelRemoved));
        if (Once(kPanelRemoved)) At(kPanelOff, kPanelTilt).ApplyTo(m_PanelObj);
        m_SlideObj->SetActive(Until(kRingsSolved));
        m_SlideShitaObj->SetActive(Until(kSwitchesSolved));
    }
    void HazusuNeji1() { HazusuNeji(0); }
    void HazusuNeji2() { HazusuNeji(1); }
    void HazusuNeji3() { HazusuNeji(2); }
    void HazusuNeji4() { HazusuNeji(3); }
    void HazusuPanel() { Run(CoHazusuPanel()); }
    void OpenHatch() { Run(CoOpenHatch()); }
    void OpenSlide() {
        SendToRoom("PlayPanelSlideSound");
        Animate(m_SlideObj).MoveTo(Axis::x, 2.387f, 0.8f).Then(this, [this] {
            m_SlideObj->Hide();
            GoToScreen(kUpperCoverGoneScreen);
        });
    }
    void OpenSlideShita() {
        SendToRoom("PlayPanelSlideSound");
        Animate(m_SlideShitaObj).MoveTo(Axis::x, 0.43f, 1.2f).Then(this, [this] {
            m_SlideShitaObj->Hide();
            GoToScreen(kLowerCoverGoneScreen);
        });
    }

private:
    void HazusuNeji(size_t screw) {
        PlaySound("PlayNejiSound");
        NodeRef neji = m_NejiObj.at(screw);
        Animate(neji).TurnBy({0, 0, kScrewTurn}, kScrewTime).Then(this, [neji] { neji->Hide(); });
    }
    Routine CoHazusuPanel() {
        RoomObject(kHaisenPath)->Send("DispHaisen");
        SendToRoom("PlayTetsuFutaOpenSound");
        Animate(m_PanelObj).MoveTo(Axis::z, -3.864f, 0.3f);
        co_await Seconds(0.5f);
        Animate(m_PanelObj).MoveTo(Axis::x, kPanelOff.x, 0.5f);
        co_await Seconds(0.7f);
        Animate(m_PanelObj).MoveTo(kPanelOff, 0.5f);
        Animate(m_PanelObj).TurnBy(kPanelTilt, 0.5f);
        co_await Seconds(1.5f);
        GoToScreen(kPanelGoneScreen);
    }
    Routine CoOpenHatch() {
        for (NodeRef button : m_ButtonObj) button->Show();
        SendToRoom("PlayPanelSlideSound");
        NodeRef ko1 = m_HatchObj[0]->Find("r121_control_panel_hatchL_ko1");
        NodeRef ko2 = m_HatchObj[0]->Find("r121_control_panel_hatchL_ko2");
        NodeRef ko3 = m_Hatch2Obj[1]->Find("r121_control_panel_hatchR2_2");
        Animate(m_HatchObj[0]).MoveTo(Axis::x, -2.082f, 0.8f);
        Animate(m_HatchObj[1]).MoveTo(Axis::x, -4.79f, 0.8f);
        Animate(m_Hatch2Obj[0]).MoveTo(Axis::x, -0.734f, 0.8f);
        Animate(m_Hatch2Obj[1]).MoveTo(Axis::x, -2.457f, 0.8f);
        co_await Seconds(0.2f);
        ko1->Hide();
        co_await Seconds(0.2f);
        ko2->Hide();
        ko3->Hide();
        co_await Seconds(0.4f);
        for (NodeRef hatch : m_HatchObj) hatch->Hide();
        for (NodeRef hatch : m_Hatch2Obj) hatch->Hide();
        // The lamps stand bare for a moment before the camera leaves them.
        co_await Seconds(0.6f);
        GoToScreen(kHatchesOpenScreen);
    }
};
DOORS_COMPONENT(R121ShikakeControlPanel,
                FIELDS(m_HatchObj, m_ButtonObj, m_PanelObj, m_NejiObj, m_SlideObj, m_SlideShitaObj, m_Hatch2Obj),
                OPERATIONS(InitProc, HazusuNeji1, HazusuNeji2, HazusuNeji3, HazusuNeji4, HazusuPanel, OpenHatch,
                           OpenSlide, OpenSlideShita));

// Sixteen tiles, each a quarter turn at a tap. The turns are kept for the visit only; every set-up starts at zero.
class R121ShikakeHaisen : public Component {
public:
    NodeRef m_HaisenGrpObj;
    std::vector<NodeRef> m_HaisenObj;
    std::array<int, 16> m_HaisenKaitenInfo{};
    NodeRef m_LampRenderer, m_KoboDoorObj;
    // The door's socket and the clock's, then the door's lamp and the clock's on the board by the workshop, lit as
    // their routes are joined; the halos pulse round the clock's socket and lamp until then.
    std::vector<NodeRef> m_SocketObj = std::vector<NodeRef>(4);
    std::vector<NodeRef> m_HaloObj = std::vector<NodeRef>(2);
    // The ring round the door's socket, pulsing until the door's route is joined.
    NodeRef m_DoorHaloObj;
    // The battery's lead and the clock's badge, lit for a moment when the waiting route's ends are tapped.
    NodeRef m_LeadFlashObj;

    void InitProc() {
        m_HaisenKaitenInfo.fill(0);
        m_HaisenGrpObj->SetActive(Once(kPanelRemoved));
        SetColorDoorLamp(Once(kWorkshopWired));
        m_KoboDoorObj->SetEuler(Once(kWorkshopWired) ? kKoboDoorOpen : Vec3(0));
        LightSockets();
        m_LeadFlashObj->Hide();
        m_Flashing = false;
    }
    void DispHaisen() { m_HaisenGrpObj->Show(); }
    void LightSockets() {
        for (size_t k = 0; k < m_SocketObj.size(); ++k)
            SetLamp(m_SocketObj[k], Once(k % 2 == 0 ? kWorkshopWired : kClockWired));
        for (NodeRef halo : m_HaloObj) halo->SetActive(Until(kClockWired));
        m_DoorHaloObj->SetActive(Until(kWorkshopWired));
    }
    // `done` gets whether each pattern holds once the tile has turned; it is dropped if its owner has gone.
    void TurnHaisen(int tile, std::function<void(bool, bool)> done, Ref<Object> owner) {
        int& state = m_HaisenKaitenInfo.at(tile);
        state = (state + 1) % 4;
        // The tiles face the player back to front: -90 about z shows a clockwise quarter, as the patterns count.
        Animate(m_HaisenObj.at(tile)).TurnBy({0, 0, -90}, kTileTime).Then(owner, [this, done = std::move(done)] {
            done(Holds(kDoorPattern, m_HaisenKaitenInfo), Holds(kClockPattern, m_HaisenKaitenInfo));
        });
    }
    void OpenKoboDoor() { Run(CoOpenKoboDoor()); }
    void FlashClockLead() {
        if (!std::exchange(m_Flashing, true)) Run(CoFlashClockLead());
    }

private:
    void OnCreate() override {
        m_HaisenObj.clear();
        for (int k = 1; k <= 16; ++k)
            m_HaisenObj.push_back(m_HaisenGrpObj->Find(fmt::format("r121_shikake_haisen{}", k)));
    }
    // The door's lamp is dull until the door has power, then lit green with a glow round its glass.
    void SetColorDoorLamp(bool green) {
        Ref<MeshRenderer> lamp = m_LampRenderer->Get<MeshRenderer>();
        lamp->color = green ? kLampGreen : kDoorLampOff;
        lamp->emission = green ? kLampGreenGlow : kDoorLampOffGlow;
        m_LampRenderer->Find("Glow")->SetActive(green);
    }
    static void SetLamp(NodeRef node, bool green) {
        Ref<MeshRenderer> lamp = node->Get<MeshRenderer>();
        lamp->color = green ? kLampGreen : kLampRed;
        lamp->emission = green ? kLampGreenGlow : kLampRedGlow;
    }
    Routine CoFlashClockLead() {
        for (int blink = 0; blink < 3; ++blink) {
            m_LeadFlashObj->Show();
            co_await Seconds(0.18f);
            m_LeadFlashObj->Hide();
            co_await Seconds(0.12f);
        }
        m_Flashing = false;
    }
    Routine CoOpenKoboDoor() {
        PlaySound("PlayCardReaderSound");
        SendToRoom("PlayDoorLampSound");
        SetColorDoorLamp(true);
        co_await Seconds(1);
        // It swings open, creaking, and stays open where it can be seen.
        SendToRoom("PlayOpenDoorSound");
        Animate(m_KoboDoorObj).TurnBy(kKoboDoorOpen, 1.2f).Then(this, [] { GoToScreen(kWorkshopOpenScreen); });
    }

    bool m_Flashing = false;
};
DOORS_COMPONENT(R121ShikakeHaisen,
                FIELDS(m_HaisenGrpObj, m_LampRenderer, m_KoboDoorObj, m_SocketObj, m_HaloObj, m_DoorHaloObj,
                       m_LeadFlashObj),
                OPERATIONS(InitProc, DispHaisen, OpenKoboDoor, FlashClockLead));

// The sixteen tile buttons. A tile's result comes back from the room's tiles when the turn ends, to this unit only
// if it still exists: leaving in the meantime drops it.
class R121ShikakeHaisenScreen : public ScreenPuzzle {
public:
    std::vector<int> Entry() const override {
        return {m_ShikakeHaisen->m_HaisenKaitenInfo.begin(), m_ShikakeHaisen->m_HaisenKaitenInfo.end()};
    }
    void MoveEnd() {
        DispLockImage(true);
        m_GrpButtonObj->Show();
        m_OnButton = m_Joined = false;
        m_Queued.clear();
    }
    // A tap that comes while a tile still turns waits its turn, so that quick taps each count.
    void ButtonProc(int tile) {
        if (m_Joined) return;
        if (m_OnButton) {
            m_Queued.push_back(tile);
            return;
        }
        Turn(tile);
    }
    // The clock's socket and the battery: while the clock's route waits, a buzz and its lead flashes.
    void OnWaitingRoute() {
        PlaySound(Until(kClockWired) ? "PlayLockKeySound" : "PlayButtonTapSound");
        m_ShikakeHaisen->FlashClockLead();
    }

private:
    void OnCreate() override {
        m_ShikakeHaisen = RoomObject(kHaisenPath)->Get<R121ShikakeHaisen>();
        m_GrpButtonObj = Find("GrpButtonObj");
        m_GrpButtonObj->Hide();
    }
    void Turn(int tile) {
        m_OnButton = true;
        PlaySound("PlayButtonTapSound");
        m_ShikakeHaisen->TurnHaisen(
            tile, [this](bool door, bool clock) { Judge(door, clock); }, this);
    }
    // A joined route ends the run: the taps still waiting are dropped.
    void Judge(bool door, bool clock) {
        if (door && Until(kWorkshopWired)) {
            Kaijo(kWorkshopWired, kWorkshopDoorScreen);
        } else if (clock && Until(kClockWired)) {
            Kaijo(kClockWired, kClockPoweringScreen);
        } else if (!m_Queued.empty()) {
            const int next = m_Queued.front();
            m_Queued.pop_front();
            Turn(next);
        } else {
            m_OnButton = false;
        }
    }
    // Each route opens the padlock for its own reward; back on the grid it is shut again while the other's socket
    // still waits, red.
    void Kaijo(int eventNo, int screenNo) {
        m_Joined = true;
        m_Queued.clear();
        UnlockLockImage();
        m_GrpButtonObj->Hide();
        SaveEvent(eventNo);
        m_ShikakeHaisen->LightSockets();
        UnDispMoveButton();
        GoToScreenAfter(*this, screenNo, 1);
    }

    Ref<R121ShikakeHaisen> m_ShikakeHaisen;
    NodeRef m_GrpButtonObj;
    std::deque<int> m_Queued;
    bool m_OnButton = false, m_Joined = false;
};

static void AddTileButtons(ClassBuilder<R121ShikakeHaisenScreen>& builder) {
    for (int k = 0; k < 16; ++k)
        builder.OperationAs(fmt::format("OnHaisenButton{}", k + 1),
                            [k](R121ShikakeHaisenScreen& screen) { screen.ButtonProc(k); });
}
DOORS_COMPONENT(R121ShikakeHaisenScreen, OPERATIONS(MoveEnd, OnWaitingRoute), AddTileButtons(builder));

// Four places that show the local time, hours and minutes, until the wiring shorts them into four letters for good.
class R121ShikakeTokei : public Component {
public:
    std::vector<Template> m_TokeiSujiTemplate = std::vector<Template>(10);
    Template m_TokeiSujiNashiTemplate;
    std::vector<NodeRef> m_TokeiSujiObj = std::vector<NodeRef>(4);
    std::vector<Template> m_MojiTemplate = std::vector<Template>(4);
    std::vector<Vec3> m_SujiPos{{-6.8191f, 4.3761f, -5.3621f},
                                {-7.0736f, 4.3761f, -5.3621f},
                                {-7.4381f, 4.3761f, -5.3621f},
                                {-7.6926f, 4.3761f, -5.3621f}};
    Template m_EffSparkTemplate, m_EffElectBallTemplate;
    NodeRef m_EffElectBallObj;

    void InitProc() {
        if (Once(kClockWired)) {
            DispHintMoji();
            m_OnUpdateTime = false;
            return;
        }
        m_DateTimeMinuteBK = -1;
        m_OnUpdateTime = true;
    }
    void ChangeSujiToHintMoji() { Run(CoChangeSujiToHintMoji()); }
    void SetTokeiSuji() { ShowTime(ThisDevice().Now()); }

private:
    void Update() override {
        if (!m_OnUpdateTime) return;
        const LocalTime now = ThisDevice().Now();
        if (now.minute == m_DateTimeMinuteBK) return;
        DestroyPlaces();
        ShowTime(now);
        m_DateTimeMinuteBK = now.minute;
    }
    void ShowTime(const LocalTime& now) {
        const int h = now.hour, m = now.minute;
        Place(0, h < 10 ? m_TokeiSujiNashiTemplate : m_TokeiSujiTemplate.at(h / 10));
        Place(1, m_TokeiSujiTemplate.at(h % 10));
        Place(2, m_TokeiSujiTemplate.at(m / 10));
        Place(3, m_TokeiSujiTemplate.at(m % 10));
    }
    // In the room's own space, so that the places stand on the clock wherever the room is put.
    void Place(size_t place, const Template& source) {
        m_TokeiSujiObj[place] = Instantiate(source, RoomRoot());
        m_TokeiSujiObj[place]->SetPosition(m_SujiPos.at(place));
        m_TokeiSujiObj[place]->SetRotation({1, 0, 0, 0});
    }
    void DestroyPlaces() {
        for (NodeRef& place : m_TokeiSujiObj) {
            if (place) place->Destroy();
            place = {};
        }
    }
    void DispHintMoji() {
        DestroyPlaces();
        for (size_t i = 0; i < 4; ++i) Place(i, m_MojiTemplate.at(i));
    }
    static NodeRef RoomRoot() { return FindTagged(tag::kRoomController); }
    Routine CoChangeSujiToHintMoji() {
        m_OnUpdateTime = false;
        m_EffElectBallObj = Instantiate(m_EffElectBallTemplate, RoomRoot());
        m_EffElectBallObj->SetPosition({-6.212f, 2.072f, -5.256f});
        co_await Seconds(0.2f);
        Animate(m_EffElectBallObj).MoveTo(Axis::y, 4.377f, 1.2f).Easing(Ease::Linear);
        co_await Seconds(1.2f);
        Animate(m_EffElectBallObj).MoveTo(Axis::x, -6.782f, 0.4f).Easing(Ease::Linear);
        co_await Seconds(0.4f);
        m_EffElectBallObj->Destroy();
        Instantiate(m_EffSparkTemplate, RoomRoot())->SetPosition({-7.22f, 4.4f, -5.151f});
        co_await Seconds(1.5f);
        SendToRoom("PlayShortBombSound");
        DispHintMoji();
        for (NodeRef letter : m_TokeiSujiObj) Animate(letter).PunchScale(Vec3(0.8f), 1.0f, 3, 0.5f);
        co_await Seconds(1);
        GoToScreen(kClockLettersScreen);
    }

    int m_DateTimeMinuteBK = -1;
    bool m_OnUpdateTime = false;
};
DOORS_COMPONENT(R121ShikakeTokei,
                FIELDS(m_TokeiSujiTemplate, m_TokeiSujiNashiTemplate, m_MojiTemplate, m_SujiPos, m_EffSparkTemplate,
                       m_EffElectBallTemplate),
                OPERATIONS(InitProc, ChangeSujiToHintMoji, SetTokeiSuji));

}  // namespace doors
