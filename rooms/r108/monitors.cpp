// The wall monitor's six clue displays, which switch on one after another, the monitor of eight playing cards, the
// planets whose balls the player sets, and the place where the mouse is given things.
#include <array>

#include "core/core.h"
#include "engine/draw/mesh_renderer.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

// Each of the six displays shows its own clue or the shared first picture. OnEnable chooses from
// the saved events, the two switch-on routines put the clues up one after another, and the Modosu
// operations put a single display back. Nothing here saves an event, so what a routine has shown
// outlasts the next OnEnable only if kMonitorsOn is set by then.
class R108ShikakeMonitor : public Component {
public:
    Ref<MeshRenderer> m_HintLightRenderer, m_HintMoonRenderer, m_HintWakuseiRenderer, m_HintSankakuSwitchRenderer,
        m_HintKousenLightRenderer, m_HintRomaSujiRenderer;
    PictureRef m_HintLightTexture, m_HintMoonTexture, m_HintWakuseiTexture, m_HintSankakuSwitchTexture,
        m_HintKousenLightTexture, m_HintRomaSujiTexture, m_SyokaiGamenTexture;

    void DispHintForMonitorInScreen111() { Run(CoSwitchOnFirst()); }
    void DispHintForMonitorInScreen112() { Run(CoSwitchOnSecond()); }
    void PlayOnMonitorSound() { PlayOwnSound(Get<AudioSource>()); }

    // Puts the picture back without saving anything: the next OnEnable decides again from the
    // events, so the clue returns while its puzzle is unsolved.
    void ModosuHintLight() { Intro(m_HintLightRenderer); }
    void ModosuHintMoon() { Intro(m_HintMoonRenderer); }
    void ModosuHintWakusei() { Intro(m_HintWakuseiRenderer); }
    void ModosuHintSankakuSwitch() { Intro(m_HintSankakuSwitchRenderer); }
    void ModosuHintKousenLight() { Intro(m_HintKousenLightRenderer); }
    void ModosuHintRomaSuji() { Intro(m_HintRomaSujiRenderer); }

private:
    struct Display {
        Ref<MeshRenderer> R108ShikakeMonitor::*renderer;
        PictureRef R108ShikakeMonitor::*clue;
        int solvedBy;
    };
    // The order of the rows is bound to CoSwitchOnFirst and CoSwitchOnSecond, which call them by
    // index: 0 light, 1 moon, 2 wakusei, 3 sankaku switch, 4 kousen light, 5 roma suji. A row
    // moved here changes which display comes on at which moment.
    static constexpr std::array<Display, 6> kDisplays{
        {{&R108ShikakeMonitor::m_HintLightRenderer, &R108ShikakeMonitor::m_HintLightTexture, kStandLightSolved},
         {&R108ShikakeMonitor::m_HintMoonRenderer, &R108ShikakeMonitor::m_HintMoonTexture, kMoonLightsSolved},
         {&R108ShikakeMonitor::m_HintWakuseiRenderer, &R108ShikakeMonitor::m_HintWakuseiTexture, kPlanetsOrdered},
         {&R108ShikakeMonitor::m_HintSankakuSwitchRenderer, &R108ShikakeMonitor::m_HintSankakuSwitchTexture,
          kMachineCodeSolved},
         {&R108ShikakeMonitor::m_HintKousenLightRenderer, &R108ShikakeMonitor::m_HintKousenLightTexture, kKeyBoxSolved},
         {&R108ShikakeMonitor::m_HintRomaSujiRenderer, &R108ShikakeMonitor::m_HintRomaSujiTexture, kRomanSolved}}};

    void OnEnable() override {
        for (const Display& display : kDisplays) {
            // The clue stands only from the monitors coming on until its own puzzle is solved.
            // With kMonitorsOn and kMoonLightsSolved saved, row 1 is back at the first picture
            // while the unsolved rows keep their clues.
            if (Once(kMonitorsOn) && Until(display.solvedBy))
                Clue(display);
            else
                Intro(this->*display.renderer);
        }
    }
    void Intro(const Ref<MeshRenderer>& renderer) { renderer->picture = m_SyokaiGamenTexture; }
    void Clue(const Display& display) { (this->*display.renderer)->picture = this->*display.clue; }
    void Clue(size_t index) { Clue(kDisplays.at(index)); }

    // Displays 4 and 0 come on together, 5 after one second, 1 after two, and the screen changes
    // after three. The clues go up without a look at solvedBy, unlike in OnEnable.
    Routine CoSwitchOnFirst() {
        SendToRoom("DispShikakeTokeiMonitor");
        PlayOnMonitorSound();
        Clue(4);
        Clue(0);
        co_await Seconds(1);
        PlayOnMonitorSound();
        Clue(5);
        co_await Seconds(1);
        PlayOnMonitorSound();
        Clue(1);
        co_await Seconds(1);
        GoToScreen(kMonitorScreen2);
    }
    // Carries on with the two displays left, 2 at once and 3 after one second; the cards follow
    // after two, and the screen changes after three.
    Routine CoSwitchOnSecond() {
        PlayOnMonitorSound();
        Clue(2);
        co_await Seconds(1);
        PlayOnMonitorSound();
        Clue(3);
        co_await Seconds(1);
        PlayOnMonitorSound();
        ShikakeObject("ShikakeTrumpMonitor")->Send("DispTrump");
        co_await Seconds(1);
        GoToScreen(100);
    }
};
DOORS_COMPONENT(R108ShikakeMonitor,
                FIELDS(m_HintLightRenderer, m_HintMoonRenderer, m_HintWakuseiRenderer, m_HintSankakuSwitchRenderer,
                       m_HintKousenLightRenderer, m_HintRomaSujiRenderer, m_HintLightTexture, m_HintMoonTexture,
                       m_HintWakuseiTexture, m_HintSankakuSwitchTexture, m_HintKousenLightTexture,
                       m_HintRomaSujiTexture, m_SyokaiGamenTexture),
                OPERATIONS(DispHintForMonitorInScreen111, DispHintForMonitorInScreen112, PlayOnMonitorSound,
                           ModosuHintLight, ModosuHintMoon, ModosuHintWakusei, ModosuHintSankakuSwitch,
                           ModosuHintKousenLight, ModosuHintRomaSuji));

// Eight cards that the player turns face down and up.
class R108ShikakeTrumpMonitor : public Component {
public:
    static constexpr size_t kCards = 8;

    NodeRef m_TrumpMonitorSyokaiGamenObj, m_HintTrumpMonitorObj;
    // At most kCards entries: DispTrump goes through the whole list, and m_OnOmote.at throws past
    // the eighth. A shorter list works, since the loops stop at its end.
    std::vector<NodeRef> m_TrumpObj;

    void DispTrumpSyokaiGamen() {
        m_TrumpMonitorSyokaiGamenObj->Show();
        m_HintTrumpMonitorObj->Hide();
        for (NodeRef card : m_TrumpObj) card->Hide();
    }
    // Starts the cards afresh: flags and cards both go to face up, so earlier turns are dropped.
    void DispTrump() {
        m_TrumpMonitorSyokaiGamenObj->Hide();
        m_HintTrumpMonitorObj->Show();
        for (size_t i = 0; i < m_TrumpObj.size(); ++i) {
            m_TrumpObj[i]->Show();
            m_OnOmote.at(i) = true;
            Face(i, true);
        }
    }
    // The card counts from 0. A negative one becomes a huge size_t and fails the same range check
    // as one too large. Card 2, face up, has its flag go from true to false and turns to 180; the
    // next press brings it back to 0.
    void TurnTrump(int card) {
        const size_t i = static_cast<size_t>(card);
        if (i >= m_TrumpObj.size()) return;
        m_OnOmote.at(i) = !m_OnOmote.at(i);
        Face(i, m_OnOmote[i]);
    }
    // The hint poses turn the cards but leave m_OnOmote alone, which lets ModosuTrumpForHint bring
    // back the player's own arrangement afterwards.
    void SetOmoteTrumpForHint() {
        FaceAll([](size_t) { return true; });
    }
    void SetUraTrumpForHint() {
        FaceAll([](size_t) { return false; });
    }
    void ModosuTrumpForHint() {
        FaceAll([this](size_t i) { return m_OnOmote.at(i); });
    }

private:
    void OnEnable() override {
        DispTrumpSyokaiGamen();
        // Comes after the first picture is set and replaces it while the cards are in play. The
        // turns are not saved, so enabling again puts the cards face up.
        if (Between(kMonitorsOn, kCardCodeSolved)) DispTrump();
    }
    void Face(size_t i, bool up) { m_TrumpObj[i]->SetEuler({0, up ? 0.f : 180.f, 0}); }
    template <class Up>
    void FaceAll(Up up) {
        for (size_t i = 0; i < m_TrumpObj.size() && i < kCards; ++i) Face(i, up(i));
    }

    std::array<bool, kCards> m_OnOmote{};
};
DOORS_COMPONENT(R108ShikakeTrumpMonitor, FIELDS(m_TrumpMonitorSyokaiGamenObj, m_HintTrumpMonitorObj, m_TrumpObj),
                OPERATIONS(DispTrumpSyokaiGamen, DispTrump, TurnTrump, SetOmoteTrumpForHint, SetUraTrumpForHint,
                           ModosuTrumpForHint));

class R108ShikakeTrumpMonitorScreen : public Component {
    void Turn(int card) { ShikakeObject("ShikakeTrumpMonitor")->Send("TurnTrump", card); }

    friend void AddCardButtons(ClassBuilder<R108ShikakeTrumpMonitorScreen>& builder);
};
void AddCardButtons(ClassBuilder<R108ShikakeTrumpMonitorScreen>& builder) {
    // Makes OnButton1 to OnButton8 for cards 0 to 7. The lambda takes card by value, since the
    // loop variable is gone by the time a button is pressed.
    for (int card = 0; card < static_cast<int>(R108ShikakeTrumpMonitor::kCards); ++card)
        builder.OperationAs(fmt::format("OnButton{}", card + 1),
                            [card](R108ShikakeTrumpMonitorScreen& screen) { screen.Turn(card); });
}
DOORS_COMPONENT(R108ShikakeTrumpMonitorScreen, AddCardButtons(builder));

// Five planet balls; three of them are set in place with the balls that the player finds.
class R108ShikakeWakusei : public Component {
public:
    static constexpr size_t kBalls = 5;

    std::vector<NodeRef> m_WakuseiTamaObj;
    // A faint ball of its colour on each of the three places that wait for a ball, until that ball is set.
    std::vector<NodeRef> m_PlaceMarkObj;

    void DispWakuseiTama2() { SetBall(1, true); }
    void DispWakuseiTama3() { SetBall(2, true); }
    void DispWakuseiTama4() { SetBall(3, true); }
    void SetSeikaiPos() {
        for (size_t i = 0; i < m_WakuseiTamaObj.size() && i < kBalls; ++i)
            m_WakuseiTamaObj[i]->SetPosition({kSolvedX.at(i), kSolvedY, kSolvedZ});
    }
    // Goes with ModosuWakuseiTamaPos: save first, then SetSeikaiPos may move the balls, then
    // restore. A restore with no save before it would send the balls to the array's initial
    // values.
    void HozonWakuseiTamaPos() {
        for (size_t i = 0; i < m_WakuseiTamaObj.size() && i < kBalls; ++i)
            m_WakuseiTamaPosBK.at(i) = m_WakuseiTamaObj[i]->Position();
    }
    void ModosuWakuseiTamaPos() {
        for (size_t i = 0; i < m_WakuseiTamaObj.size() && i < kBalls; ++i)
            m_WakuseiTamaObj[i]->SetPosition(m_WakuseiTamaPosBK.at(i));
    }

private:
    // Ordered, the balls stand by rising x as 5, 1, 4, 3, 2.
    static constexpr std::array<float, kBalls> kSolvedX{3.031919f, 4.75464f, 4.187397f, 3.599162f, 2.57489f};
    static constexpr float kSolvedY = 3.381462f, kSolvedZ = 13.8296f;

    void OnEnable() override {
        // SetBall uses at() with indexes 1 to 3, which throws on a list too short for them; an
        // incomplete list leaves the scene as it is.
        if (m_WakuseiTamaObj.size() < kBalls) return;
        // The found balls are numbered one behind the planets: kBall1Set shows index 1, the second
        // ball. The first and the fifth are not switched here.
        SetBall(1, Once(kBall1Set));
        SetBall(2, Once(kBall2Set));
        SetBall(3, Once(kBall3Set));
        if (Once(kPlanetsOrdered)) SetSeikaiPos();
    }
    // Ball 2, 3 or 4 (index 1 to 3) shown or not, and the mark of its place the other way.
    void SetBall(size_t ball, bool set) {
        m_WakuseiTamaObj.at(ball)->SetActive(set);
        // Marks exist only for the balls to be found, so indexes 1 to 3 map to marks 0 to 2; a
        // missing or empty mark is skipped.
        if (ball - 1 < m_PlaceMarkObj.size() && m_PlaceMarkObj[ball - 1]) m_PlaceMarkObj[ball - 1]->SetActive(!set);
    }

    std::array<Vec3, kBalls> m_WakuseiTamaPosBK{};
};
DOORS_COMPONENT(R108ShikakeWakusei, FIELDS(m_WakuseiTamaObj, m_PlaceMarkObj),
                OPERATIONS(DispWakuseiTama2, DispWakuseiTama3, DispWakuseiTama4, SetSeikaiPos, HozonWakuseiTamaPos,
                           ModosuWakuseiTamaPos));

// The planets' stand takes a ball in the hand; the third makes the set whole.
class R108ShikakeSetWakuseiScreen : public Component {
public:
    void OnWakuseiButton() {
        struct Row {
            int item, event;
            const char* show;
        };
        static constexpr std::array<Row, 3> kRows{{{kBall1, kBall1Set, "DispWakuseiTama2"},
                                                   {kBall2, kBall2Set, "DispWakuseiTama3"},
                                                   {kBall3, kBall3Set, "DispWakuseiTama4"}}};
        auto row = std::ranges::find_if(kRows, [](const Row& r) { return IsItemSelected(r.item); });
        // The stand wants a ball: without one in the hand it says so.
        if (row == kRows.end()) return PlaySound("PlayLockKeySound");
        // Must come before AreAllEventsSet below, which counts this ball too. The order of setting
        // is free: with kBall1Set and kBall3Set saved, kBall2 completes the three and leads to
        // kBallsSet.
        SaveEvent(row->event);
        DeleteItem(row->item);
        PlaySound("PlaySetItemSound");
        RoomObject(kWakuseiPath)->Send(row->show);
        if (!AreAllEventsSet({kBall1Set, kBall2Set, kBall3Set})) return;
        SaveEvent(kBallsSet);
        StartCinema();
        After(1, [] {
            PlaySound("PlayLockKeySound");
            GoToScreen(kBallsSetScreen);
        });
    }
};
DOORS_COMPONENT(R108ShikakeSetWakuseiScreen, OPERATIONS(OnWakuseiButton));

// The balls are put in order by a lock of the scene's own; this screen adds nothing to it.
class R108ShikakeWakuseiNarabikaeScreen : public Component {};
DOORS_COMPONENT(R108ShikakeWakuseiNarabikaeScreen);

// The mouse takes the donut, and later the medal.
class R108ShikakeNezumiScreen : public Component {
public:
    NodeRef m_FukidashiObj, m_MedalFukidashiObj;

    void OnNezumiButton() {
        // The flag is up only while this call runs, so a press arriving from inside Give does
        // nothing. The donut is tested first, and with neither item in the hand nothing happens.
        if (m_OnButton) return;
        m_OnButton = true;
        if (IsItemSelected(kDonut))
            Give(kDonutGiven, kDonut, "UketoruDonut");
        else if (IsItemSelected(kMedal))
            Give(kMedalGiven, kMedal, "UketoruMedal");
        m_OnButton = false;
    }

private:
    void Start() override { ShowWishes(); }
    // The donut is asked for first; the medal once the mouse is home from space with the chip set and the player
    // holds it.
    void ShowWishes() {
        m_FukidashiObj->SetActive(Until(kDonutGiven));
        m_MedalFukidashiObj->SetActive(Once(kChipSet) && Once(kMedalTaken) && Until(kMedalGiven));
    }
    // The event has to be saved before ShowWishes, which reads it: only then does the bubble for
    // the item just given go away.
    void Give(int event, int item, std::string_view message) {
        SaveEvent(event);
        DeleteItem(item);
        ShowWishes();
        RoomObject(kNezumiPath)->Send(message);
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R108ShikakeNezumiScreen, FIELDS(m_FukidashiObj, m_MedalFukidashiObj), OPERATIONS(OnNezumiButton));

}  // namespace doors
