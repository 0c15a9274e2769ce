// The wind-up barista. His clips, which are content, call the AnimationEvent operations as he works.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r102/names.h"

namespace doors {

using namespace r102;

// Saved events decide the robot's state on entry, in InitCharaRobo. During play, operations set an
// animator trigger or play a clip, and the clips call back the AnimationEvent operations, which
// add sound and effects or set the next trigger. Renaming a trigger, a clip or an operation on one
// side only breaks that chain.
class R102CharaRobo : public Component {
public:
    // Beans falling, the mill at work, hot water, and the steam over a cup.
    Template m_EffMamePrefab, m_EffMameHikuPrefab, m_EffOyuPrefab, m_EffCoffeeSteamPrefab;

    // A brew that was under way when the player left counts as finished.
    void InitCharaRobo() {
        ClearEvent(kBrewing);
        // Steam and cup are reset before the state is chosen; only the branch that offers a cup
        // brings the steam back.
        DeleteEffCoffeeSteam();
        ShowCoffee(true);

        bool wound = Once(kRobotWound);
        m_OnKaitenZenmai = wound;
        m_ZenmaiObj->SetActive(wound);
        m_ZenmaiObj->SetEuler({0, 0, 0});
        // Matches where the waking motion ends: eyes at -120 about x once wound, at 0 before.
        // CoStartKaitenZenmai turns by that amount, so it needs the cover to start at 0.
        m_EyeCoverObj->SetEuler({wound ? kEyesOpen : 0, 0, 0});
        ShowBeans(wound && Once(kBeansGiven));

        // The order of the tests decides. Offering the card key comes before offering coffee, so
        // it wins where both spans hold. With beans given and the third cup not taken, he holds
        // out a cup; after that cup, and outside the card key's span, he idles in idleCoffeeAto.
        if (!wound) {
            m_Animator->Play("stop");
        } else if (Between(kLampsSet, kCardKeyTaken)) {
            m_Animator->Play("dozoItemStatus");
        } else if (Between(kBeansGiven, kCup3Taken)) {
            m_Animator->Play("dozoCoffeeStatus");
            DispEffCoffeeSteam();
        } else {
            m_Animator->Play(Once(kBeansGiven) ? "idleCoffeeAto" : "idle");
        }
    }

    void SetZenmaiRobo() {
        m_ZenmaiObj->Show();
        Sequence winding;
        // Three half turns make 540 degrees. Each has its own delay of one second and its own
        // sound, so the winding is heard as separate twists.
        for (int twist = 0; twist < 3; ++twist) {
            Tween turn = Animate(m_ZenmaiObj).TurnBy({0, 180, 0}, 0.6f);
            winding.Append(turn.Delay(1).OnStart(this, [] { PlaySound("PlayZenmaiSound"); }));
        }
        // The routine starts only after the last twist, as FixedUpdate would otherwise turn the
        // key against the winding.
        winding.Then(this, [this] { Run(CoStartKaitenZenmai()); });
    }

    void WakeUpRobo() {
        m_Animator->SetTrigger("wakeUp");
        GoToScreenAfter(*this, 263, 2);
    }

    void RoboMakeCoffee() { m_Animator->SetTrigger("uketoruCoffeeCan"); }

    void AnimationEventEndUketoruCoffeeCan() {
        ShowBeans(true);
        // The beans are shown a second before the next trigger, once the clip has reported that
        // the can is received.
        After(1, [this] { m_Animator->SetTrigger("makeCoffee"); });
    }

    void AnimationEventFutaToru() { PlaySound("PlaySetPictureSideButtonSound"); }

    void AnimationEventEffMameIreru() {
        DispEffect(m_EffMamePrefab, At({8.904f, 2.004f, 1.567f}, {0, 0, 0}));
        PlaySound("PlayMameIreruSound");
    }

    void AnimationEventCoffeeMameIreOwaru() {
        DispEffect(m_EffMameHikuPrefab, At({9.215f, 1.811f, 2.005f}, {0, 0, 0}));
        After(4, [this] { m_Animator->SetTrigger("okuMill"); });
    }

    void AnimationEventMameHiku() { PlaySound("PlayCoffeeHikuSound"); }

    void AnimationEventEffOyuSosogu() {
        // The effect appears wherever the player is, but its sound is held back unless the robot
        // is being watched.
        DispEffect(m_EffOyuPrefab, At({9.22f, 1.79f, 1.993f}, {-90, 0, 0}));
        PlayIfWatched("PlaySosoguOyuSound");
    }

    void AnimationEventCoffeeOku() { PlayIfWatched("PlaySetItemSound"); }

    void AnimationEventEffCoffeeSteam() { DispEffCoffeeSteam(); }

    // Wherever the player stands the brew is over, or no cup could be taken.
    void AnimationEventEndDozoCoffee() {
        ClearEvent(kBrewing);
        // The player is moved on only from the brewing screen; one who has walked elsewhere stays
        // there.
        if (App::nowScreenNo == kBrewScreen) GoToScreen(kPickupScreen);
    }

    void UnDispCoffee() {
        ShowCoffee(false);
        DeleteEffCoffeeSteam();
    }

    // A further cup starts straight at sosoguOyu, without the triggers for receiving the can and
    // setting down the mill. Cup and liquid come back together after two seconds.
    void MakeNextCoffee() {
        After(2, [this] {
            ShowCoffee(true);
            m_Animator->Play("sosoguOyu");
        });
    }

    void GetLastCoffee() {
        ShowCoffee(true);
        PlayAnimeIdleCoffeeAto();
    }

    void DozoItem() { m_Animator->Play("dozoItem"); }

    // The card key is shown in the room before the player is sent to screen 271, so it is there on
    // arrival.
    void AnimationEventEndDozoItem() {
        SendToRoom("DispGetItemCardKey");
        GoToScreen(271);
    }

    void PlayAnimeIdleCoffeeAto() { m_Animator->Play("idleCoffeeAto"); }

private:
    static constexpr int kBrewScreen = 265, kPickupScreen = 266;
    static constexpr float kEyesOpen = -120;

    void OnCreate() override {
        NodeRef head = Find("r102_A_robo/robo1Root/robo1Body/robo1Head/robo1Head_end");
        m_ZenmaiObj = head->Find("r102_robo_zenmai");
        m_EyeCoverObj = head->Find("r102_robo_eye_cover");
        m_CoffeeMameObj = Find("r102_robo_coffee_mame");
        m_CoffeeMameFutaObj = Find("r102_robo_coffee_mame_futa");
        m_CoffeeObj = Find("r102_robo_coffee");
        m_CoffeeBlackObj = Find("r102_robo_coffee_black");
        m_Animator = Get<Animator>();
    }

    void FixedUpdate() override {
        // One degree for each fixed step, so the speed does not hang on the frame rate. The flag
        // is set from saved state on entry, or by the routine after winding.
        if (m_OnKaitenZenmai) m_ZenmaiObj->Turn({0, -1, 0});
    }

    Routine CoStartKaitenZenmai() {
        // The key turns for two seconds before the eyes open over 0.8 seconds; screen 262 follows
        // one second after that.
        co_await Seconds(1);
        m_OnKaitenZenmai = true;
        co_await Seconds(2);
        Animate(m_EyeCoverObj).TurnBy({kEyesOpen, 0, 0}, 0.8f).Then(this, [this] { GoToScreenAfter(*this, 262, 1); });
    }

    void ShowBeans(bool shown) {
        m_CoffeeMameObj->SetActive(shown);
        m_CoffeeMameFutaObj->SetActive(shown);
    }

    void ShowCoffee(bool shown) {
        m_CoffeeObj->SetActive(shown);
        m_CoffeeBlackObj->SetActive(shown);
    }

    static void PlayIfWatched(std::string_view sound) {
        if (App::nowScreenNo == kBrewScreen || App::nowScreenNo == kPickupScreen) PlaySound(sound);
    }

    // Effects are created under the room controller, not under the robot. Only the steam's
    // reference is kept by this class, so it alone can be removed on demand.
    static NodeRef DispEffect(const Template& source, const Pose& pose) {
        NodeRef effect = Instantiate(source, FindTagged(tag::kRoomController));
        pose.ApplyTo(effect);
        return effect;
    }

    void DispEffCoffeeSteam() {
        // Both InitCharaRobo and a clip can ask for steam, so the former one is removed first and
        // two never pile up.
        DeleteEffCoffeeSteam();
        m_EffCoffeeSteamObj = DispEffect(m_EffCoffeeSteamPrefab, At({8.783f, 1.6388f, 2.242f}, {-90, 0, 0}));
    }

    void DeleteEffCoffeeSteam() {
        if (m_EffCoffeeSteamObj) m_EffCoffeeSteamObj->Destroy();
    }

    NodeRef m_ZenmaiObj, m_EyeCoverObj, m_CoffeeMameObj, m_CoffeeMameFutaObj, m_CoffeeObj, m_CoffeeBlackObj;
    NodeRef m_EffCoffeeSteamObj;
    Ref<Animator> m_Animator;
    bool m_OnKaitenZenmai = false;
};
DOORS_COMPONENT(R102CharaRobo, FIELDS(m_EffMamePrefab, m_EffMameHikuPrefab, m_EffOyuPrefab, m_EffCoffeeSteamPrefab),
                OPERATIONS(InitCharaRobo, SetZenmaiRobo, WakeUpRobo, RoboMakeCoffee, DozoItem, PlayAnimeIdleCoffeeAto,
                           UnDispCoffee, MakeNextCoffee, GetLastCoffee),
                OPERATIONS(AnimationEventEndUketoruCoffeeCan, AnimationEventFutaToru, AnimationEventEffMameIreru,
                           AnimationEventCoffeeMameIreOwaru, AnimationEventMameHiku, AnimationEventEffOyuSosogu,
                           AnimationEventCoffeeOku, AnimationEventEffCoffeeSteam, AnimationEventEndDozoCoffee,
                           AnimationEventEndDozoItem));

}  // namespace doors
