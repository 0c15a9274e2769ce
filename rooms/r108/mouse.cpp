// The mouse of the station: it takes the donut and the medal, rides the work machine, and, wearing the medal, flies
// with the player in the escape rocket.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

namespace {

// A place of the mouse: where it stands, and its turn about the vertical.
struct MousePlace {
    Vec3 at;
    float yaw;
};
// kAtMachine holds the height at the raised machine; for the lowered one only y changes, to
// kAtLoweredMachineY, about 2.1 further down.
constexpr MousePlace kStanding{{-19.588f, -28.89f, 9.201f}, -203.43f}, kAtMachine{{-24.31f, -28.89f, -1.539f}, -270},
    kInRocket{{-25.607f, -41.192f, -30.061f}, -203.43f};
// At the machine, once the catapult has gone down with it.
constexpr float kAtLoweredMachineY = -30.99647f;

}  // namespace

// Poses come from the saved events in InitCharaNezumi; gifts and rides arrive as operations, and
// the AnimationEvent operations carry the medal scene on to its end.
class R108CharaNezumi : public Component {
public:
    NodeRef m_VisorObj, m_DonutObj, m_MedalObj;

    void InitCharaNezumi() {
        m_VisorObj->SetActive(Once(kMedalGiven));
        m_MedalObj->SetActive(Once(kMedalGiven));
        if (Until(kDonutGiven)) return PlayAnimeIdle();
        if (Once(kMouseAboard)) {
            m_DonutObj->Hide();
            // Undoes the visor shown above for a given medal: aboard, the mouse goes without it.
            m_VisorObj->Hide();
            if (Once(kChipAboard)) {
                Stand(kAtMachine);
                Anim().Play("noruDozo");
            } else {
                // Waiting for a repeat launch, the machine is up; otherwise it has gone down with
                // the mouse, so the lower height is used.
                Stand(kAtMachine, Once(kRepeatLaunch) ? kAtMachine.at.y : kAtLoweredMachineY);
                Anim().Play("noruStatus");
            }
        } else if (Until(kChipSet)) {
            TaberuDonut();
        } else {
            PlayAnimeIdle();
        }
    }

    void UketoruDonut() {
        StartCinema();
        Anim().SetTrigger("uketoruDonut");
        m_DonutObj->Show();
        if (Once(kMachineCodeSolved)) {
            // The machine is out: the mouse boards it on the next screen, which ends the cut-scene.
            SaveEvent(kMachineInSpace, kMouseAboard);
            GoToScreenAfter(*this, kMouseBoards, 1.5f);
            return;
        }
        Run(CoEatDonut());
    }
    // Only starts a chain: after a second medalHameru is triggered, AnimationEventEndMedalHameru
    // shows the visor, and AnimationEventEndVisorDeru runs CoAfterVisor, which calls EndCinema.
    // Without that last event the cut-scene is not ended here.
    void UketoruMedal() {
        StartCinema();
        Anim().SetTrigger("uketoru");
        m_DonutObj->Hide();
        m_MedalObj->Show();
        After(1, [this] { Anim().SetTrigger("medalHameru"); });
    }

    void NoruMachine() {
        // Must come before the message: the machine's launch routine works out the mouse's lowered
        // height from where it stands when the routine begins.
        Stand(kAtMachine);
        m_DonutObj->Hide();
        Anim().Play("noru");
        RoomObject(kSagyoMachinePath)->Send("ShutugekiSagyoMachine");
    }
    void NoruRocket() {
        Stand(kInRocket);
        Anim().Play("noruRocket");
    }
    void PlayAnimeIdle() {
        Stand(kStanding);
        m_DonutObj->Hide();
        Anim().Play("idle");
    }
    void PlayAnimeNoruDozo() { Anim().Play("noruDozo"); }
    void PlayAnimeNoruStatus() { Anim().SetTrigger("noruStatus"); }

    void AnimationEventEndMedalHameru() { m_VisorObj->Show(); }
    void AnimationEventEndVisorDeru() { Run(CoAfterVisor()); }
    void AnimationEventEndVisorOpen() { m_DonutObj->Show(); }

private:
    Animator& Anim() const { return *Get<Animator>(); }
    void Stand(MousePlace place) { Stand(place, place.at.y); }
    void Stand(MousePlace place, float y) {
        GetNode().SetPosition({place.at.x, y, place.at.z});
        GetNode().SetEuler({0, place.yaw, 0});
    }
    void TaberuDonut() {
        Stand(kStanding);
        m_DonutObj->Show();
        Anim().Play("taberu");
    }

    // With the medal given the mouse wears the visor, which must open first, so this takes three
    // seconds in all instead of two.
    Routine CoEatDonut() {
        co_await Seconds(1);
        if (Once(kMedalGiven)) {
            Anim().SetTrigger("visorOpen");
            co_await Seconds(2);
        } else {
            Anim().SetTrigger("taberu");
            co_await Seconds(1);
        }
        EndCinema();
    }
    Routine CoAfterVisor() {
        // Until the chip is set the mouse still has its donut: the visor opens, and
        // AnimationEventEndVisorOpen brings back the donut that UketoruMedal hid. Otherwise it
        // goes idle.
        if (Between(kDonutGiven, kChipSet)) {
            Anim().SetTrigger("visorOpen");
            co_await Seconds(2);
        } else {
            Anim().SetTrigger("idle");
            co_await Seconds(1);
        }
        EndCinema();
    }
};
DOORS_COMPONENT(R108CharaNezumi, FIELDS(m_VisorObj, m_DonutObj, m_MedalObj),
                OPERATIONS(InitCharaNezumi, UketoruDonut, UketoruMedal, NoruMachine, NoruRocket, PlayAnimeIdle,
                           PlayAnimeNoruDozo, PlayAnimeNoruStatus, AnimationEventEndMedalHameru,
                           AnimationEventEndVisorDeru, AnimationEventEndVisorOpen));

}  // namespace doors
