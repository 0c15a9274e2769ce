// The blue mouse behind its little door: knocked on, found asleep, woken by the cheese, and trading it for a chip.
// The planter beside its door hides the laboratory key.
#include "core/flow/gameplay_controller.h"
#include "engine/audio_source.h"
#include "engine/motion/animator.h"
#include "rooms/r121/controller.h"

namespace doors {

using namespace r121;

namespace {

const Pose kSleeping = At({10.026f, 0.152f, -1.072f}, {0, 0, 0});
const Pose kAwake = At({8.708f, 0.008f, -1.314f}, {0, 270, 0});
constexpr float kPlanterUp = 1.535f, kLiftTime = 0.2f;
// The wake is shown once the view has glided to the house, and held a moment.
constexpr float kWakeGlide = 1.6f, kWakeHold = 1.8f;

}  // namespace

class R121CharaNezumiBlue : public Component {
public:
    // One mouse in the whole game, asleep or not; only the operations below change it.
    static bool onSleep;

    NodeRef m_ChotinObj, m_CheeseObj, m_ChipObj;
    // Over the awake mouse's head until it has the cheese: the cheese that it asks for.
    NodeRef m_AskObj;
    SoundRef m_NeikiHakuSound, m_NeikiSuSound, m_WakeSound, m_YawnSound;

    // Both awake poses clear the flag, which may still hold from an earlier visit.
    void InitCharaNezumiBlue() {
        m_ChotinObj->Hide();
        m_CheeseObj->Hide();
        m_ChipObj->Hide();
        m_AskObj->SetActive(Between(kCheeseTaken, kCheeseGiven));
        if (Between(kCheeseTaken, kCheeseGiven)) {
            onSleep = false;
            PlayAnimeIdle();
        } else if (Between(kCheeseGiven, kChip1Received)) {
            onSleep = false;
            m_ChipObj->Show();
            Pose(kAwake, "chipDasuStatus");
        } else {
            PlayAnimeSleep();
        }
    }
    void PlayAnimeSleep() {
        onSleep = true;
        m_ChotinObj->Show();
        Pose(kSleeping, "sleep");
    }
    void PlayAnimeIdle() { Pose(kAwake, "idle"); }
    void CheckSleep() {
        if (!onSleep && Once(kChip1Received)) PlayAnimeSleep();
    }
    // It wakes across the room from the cheese: the view turns to its house and back, and there it stands up with
    // a squeak and a yawn, and asks for the cheese in its bubble.
    void StandUpDoorMae() {
        onSleep = false;
        if (Until(kMouseDoorKnocked)) SaveEvent(kMouseDoorKnocked);
        m_WakeBack = App::nowScreenNo;
    }
    void UketoruCheese() {
        StartCinema();
        m_AskObj->Hide();
        Run(CoUketoruCheese());
    }
    void WatashitaChip() {
        m_ChipObj->Hide();
        m_Animator->SetTrigger("chipWatashita");
    }
    void AnimationEventNeikiHaku() { Snore(m_NeikiHakuSound); }
    void AnimationEventNeikiSu() { Snore(m_NeikiSuSound); }
    void AnimationEventEndCheeseUketoru() { m_CheeseObj->Show(); }
    void AnimationEventEndCheeseShimau() { m_CheeseObj->Hide(); }
    void AnimationEventDispChip() { m_ChipObj->Show(); }

private:
    void OnCreate() override {
        m_Animator = Get<Animator>();
        m_AudioSource = Get<AudioSource>();
    }
    void Pose(const doors::Pose& pose, const std::string& state) {
        pose.ApplyTo(GetNode());
        m_Animator->Play(state);
    }
    void Snore(SoundRef clip) {
        if (App::nowScreenNo == kMouseRoomScreen) PlayOwnSound(m_AudioSource, std::move(clip));
    }
    void WakeUp() {
        m_ChotinObj->Hide();
        PlayAnimeIdle();
        m_AskObj->Show();
        PlayOwnSound(m_AudioSource, m_WakeSound);
    }
    // The cheese's board closes first; a player who has gone on by then finds the mouse awake. Once the board is
    // closed the game is not at rest until the wake is under way.
    static bool BoardOpen() { return GameplayController::Instance()->ItemCameraGroup()->IsActive(); }
    bool IsBusy() const override { return m_WakeBack != 0 && !BoardOpen(); }
    void Update() override {
        if (m_WakeBack == 0 || BoardOpen()) return;
        const int back = std::exchange(m_WakeBack, 0);
        if (App::nowScreenNo == back)
            Run(CoWake(back));
        else
            WakeUp();
    }
    Routine CoWake(int back) {
        GoToScreen(kMouseWakeScreen);
        co_await Seconds(kWakeGlide);
        WakeUp();
        co_await Seconds(0.5f);
        PlayOwnSound(m_AudioSource, m_YawnSound);
        co_await Seconds(kWakeHold);
        GoToScreen(back);
    }
    Routine CoUketoruCheese() {
        m_Animator->SetTrigger("cheeseUketoru");
        co_await Seconds(1.5f);
        m_Animator->SetTrigger("cheeseShimau");
        co_await Seconds(0.9f);
        m_Animator->SetTrigger("chipDasu");
        co_await Seconds(1.5f);
        App::onMoveLock = false;
        EndCinema();
    }

    Ref<Animator> m_Animator;
    Ref<AudioSource> m_AudioSource;
    // The view that the cheese was taken in, while the mouse waits to be seen waking.
    int m_WakeBack = 0;
};
bool R121CharaNezumiBlue::onSleep = false;
DOORS_COMPONENT(R121CharaNezumiBlue,
                FIELDS(m_ChotinObj, m_CheeseObj, m_ChipObj, m_AskObj, m_NeikiHakuSound, m_NeikiSuSound, m_WakeSound,
                       m_YawnSound),
                OPERATIONS(InitCharaNezumiBlue, PlayAnimeSleep, PlayAnimeIdle, CheckSleep, StandUpDoorMae,
                           UketoruCheese, WatashitaChip, AnimationEventNeikiHaku, AnimationEventNeikiSu,
                           AnimationEventEndCheeseUketoru, AnimationEventEndCheeseShimau, AnimationEventDispChip));

// The mouse door: the first time three knocks, three silences, and then it swings open; later it opens at once.
namespace {
bool TakeMouseChip();
bool GiveMouseCheese();
}  // namespace

class R121ShikakeNezumiDoorScreen : public Component {
public:
    std::vector<NodeRef> m_KnockImageObj = std::vector<NodeRef>(3), m_MokuImageObj = std::vector<NodeRef>(3);

    // The mouse awake before its shut door takes the cheese, or holds out its chip, anywhere on it; else it is as
    // a tap on the door behind it.
    void OnMouseButton() {
        if (App::onMoveLock || TakeMouseChip() || GiveMouseCheese()) return;
        OnDoorButton();
    }

    void OnDoorButton() {
        if (Once(kMouseDoorKnocked)) {
            Run(CoOpen());
            return;
        }
        SaveEvent(kMouseDoorKnocked);
        Run(CoKnock());
    }

private:
    void OnCreate() override { HideMarks(); }
    void HideMarks() {
        for (NodeRef mark : m_KnockImageObj) mark->Hide();
        for (NodeRef mark : m_MokuImageObj) mark->Hide();
    }
    Routine CoOpen() {
        StartCinema();
        FindTagged("Hiraki4")->Send("OpenHiraki");
        co_await Seconds(0.8f);
        GoToScreen(kMouseDoorOpenScreen);
    }
    Routine CoKnock() {
        StartCinema();
        co_await Seconds(0.5f);
        for (NodeRef mark : m_KnockImageObj) {
            PlaySound("PlayDoorKnockSound");
            mark->Show();
            co_await Seconds(0.5f);
        }
        co_await Seconds(0.5f);
        for (NodeRef mark : m_KnockImageObj) mark->Hide();
        co_await Seconds(0.5f);
        // The silence grows while nobody answers.
        for (NodeRef mark : m_MokuImageObj) {
            mark->Show();
            Animate(mark).ScaleTo(1.4f, 2.2f).Easing(Ease::Linear);
            co_await Seconds(0.7f);
        }
        co_await Seconds(1.5f);
        for (NodeRef mark : m_MokuImageObj) mark->Hide();
        co_await Seconds(0.5f);
        FindTagged("Hiraki4")->Send("OpenHiraki");
        co_await Seconds(0.8f);
        GoToScreen(kMouseDoorOpenScreen);
    }
};
DOORS_COMPONENT(R121ShikakeNezumiDoorScreen, FIELDS(m_KnockImageObj, m_MokuImageObj),
                OPERATIONS(OnDoorButton, OnMouseButton));

namespace {

// The chip the awake mouse holds out, once it has eaten the cheese and the mouse's hands are free.
bool TakeMouseChip() {
    if (App::onMoveLock || !Between(kCheeseGiven, kChip1Received)) return false;
    SaveEvent(kChip1Received);
    GetItem(kChip1);
    FindTagged(tag::kCharaNezumiBlue)->Send("WatashitaChip");
    return true;
}

// The cheese in hand, given to the mouse that waits for it.
bool GiveMouseCheese() {
    if (App::onMoveLock || !Between(kCheeseTaken, kCheeseGiven) || !IsItemSelected(kCheese)) return false;
    App::onMoveLock = true;
    SaveEvent(kCheeseGiven);
    DeleteItem(kCheese);
    FindTagged(tag::kCharaNezumiBlue)->Send("UketoruCheese");
    return true;
}

}  // namespace

// The mouse's room: a bubble asks for cheese, and the mouse gives a chip for it.
class R121ShikakeNezumiRoomScreen : public Component {
public:
    NodeRef m_FukidashiObj;

    void OnRoomButton() {
        if (App::onMoveLock) return;
        if (Until(kCheeseTaken)) {
            GoToScreen(kMouseRoomScreen);
        } else if (Until(kCheeseGiven)) {
            if (GiveMouseCheese()) m_FukidashiObj->Hide();
        } else if (Until(kChip1Received)) {
            TakeMouseChip();
        } else if (R121CharaNezumiBlue::onSleep) {
            GoToScreen(kMouseRoomScreen);
        }
    }

private:
    void OnCreate() override {
        m_Images = {m_FukidashiObj->Find("FukidashiImage1"), m_FukidashiObj->Find("FukidashiImage2"),
                    m_FukidashiObj->Find("FukidashiImage3")};
        m_FukidashiObj->Hide();
        if (Between(kCheeseTaken, kCheeseGiven)) Run(CoFukidashi());
    }
    Routine CoFukidashi() {
        co_await Seconds(1);
        for (size_t shown = 1; shown <= 3; ++shown) {
            if (Once(kCheeseGiven)) {
                m_FukidashiObj->Hide();
                co_return;
            }
            m_FukidashiObj->Show();
            for (size_t i = 0; i < 3; ++i) m_Images[i]->SetActive(i < shown);
            if (shown < 3) co_await Seconds(0.5f);
        }
    }

    std::array<NodeRef, 3> m_Images;
};
DOORS_COMPONENT(R121ShikakeNezumiRoomScreen, FIELDS(m_FukidashiObj), OPERATIONS(OnRoomButton));

// The awake mouse seen past the planter: its chip is taken there as in its doorway, and a tap on the mouse while it
// waits for the cheese goes to its door.
class R121ShikakeNezumiChip : public Component {
public:
    void OnChipButton() {
        if (TakeMouseChip() || App::onMoveLock) return;
        if (Between(kCheeseTaken, kCheeseGiven)) GoToScreen(kMouseDoorScreen);
    }
};
DOORS_COMPONENT(R121ShikakeNezumiChip, OPERATIONS(OnChipButton));

// The planter: lifted at the first tap, the key under it taken at the second, and then set down again. Leaving puts
// it down at once, also halfway through its lift.
class R121ShikakePlanterScreen : public Component {
public:
    void OnPlanterButton() {
        if (std::exchange(m_OnButton, true)) return;
        m_Moved = true;
        if (!m_OnPickUp) {
            m_OnPickUp = true;
            PlaySound("PlaySetItemSound");
            m_Lift =
                Animate(m_PlanterObj).MoveTo(Axis::y, kPlanterUp, kLiftTime).Then(this, [this] { m_OnButton = false; });
            return;
        }
        if (Until(kLabKeyTaken)) {
            SaveEvent(kLabKeyTaken);
            GetItem(kLabKey);
            UnDispGetItem(kLabKey);
        }
        m_OnPickUp = false;
        m_Lift = Animate(m_PlanterObj).MoveTo(Axis::y, m_PlanterPosBK.y, kLiftTime).Then(this, [this] {
            m_OnButton = false;
        });
    }

private:
    void OnCreate() override {
        m_PlanterObj = RoomObject(kPlanterPath);
        m_PlanterPosBK = m_PlanterObj->Position();
    }
    void OnDestroy() override {
        m_Lift.Kill();
        if (m_Moved && m_PlanterObj) m_PlanterObj->SetPosition(m_PlanterPosBK);
    }

    NodeRef m_PlanterObj;
    Vec3 m_PlanterPosBK{0};
    Tween m_Lift;
    bool m_OnPickUp = false, m_OnButton = false, m_Moved = false;
};
DOORS_COMPONENT(R121ShikakePlanterScreen, OPERATIONS(OnPlanterButton));

}  // namespace doors
