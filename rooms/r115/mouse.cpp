// The mouse in the armchair wants cheese. It takes it, puts it away and holds out the blue moon, which a second tap
// takes. While the moons stand ready in a grey room, it dreams of the lamp being put out.
#include "core/core.h"
#include "rooms/r115/names.h"

namespace doors {

using namespace r115;

// The hand-over is a chain: UketoruCheese stretches the arms out, and the end of each movement or
// wait starts the next step, until AnimationEventEndToridasu calls the stored callback. From start
// to callback it lasts 0.6 + 1 + 0.6 + 0.5 + 0.6 = 3.3 seconds.
class R115CharaNezumi : public Component {
public:
    static constexpr float kTakeTime = 0.6f, kPutAwayTime = 1, kBringOutTime = 0.5f;

    NodeRef m_CheeseObj, m_ItemMoonBlueObj, m_ItemMoonBlueAkariObj, m_ArmsObj;

    void InitPorc() {
        SetActiveCheeseObj(false);
        // Whether the moon is held out follows from the saved events alone, so a player who gave
        // the cheese and left without the moon finds it here again.
        SetActiveItemMoonBlueObj(Between(kCheeseGiven, kBlueMoonReceived));
        m_ArmsObj->SetEuler(Vec3(0));
    }
    // The hand-over, step by step; `done` follows once the moon is held out.
    void UketoruCheese(std::function<void()> done) {
        m_UketoruCheeseCallback = std::move(done);
        Animate(m_ArmsObj).TurnTo({-40, 0, 0}, kTakeTime).Then(this, [this] { AnimationEventEndUketoru(); });
    }
    void WatashitaItemMoonBlue() {
        SetActiveItemMoonBlueObj(false);
        Animate(m_ArmsObj).TurnTo(Vec3(0), kTakeTime);
    }
    void SetActiveCheeseObj(bool shown) { m_CheeseObj->SetActive(shown); }
    void SetActiveItemMoonBlueObj(bool shown) {
        m_ItemMoonBlueObj->SetActive(shown);
        m_ItemMoonBlueAkariObj->SetActive(shown);
    }

private:
    void AnimationEventEndUketoru() {
        SetActiveCheeseObj(true);
        After(kPutAwayTime, [this] {
            Animate(m_ArmsObj).TurnTo({20, 0, 0}, kTakeTime).Then(this, [this] { AnimationEventEndShimau(); });
        });
    }
    void AnimationEventEndShimau() {
        SetActiveCheeseObj(false);
        After(kBringOutTime, [this] {
            SetActiveItemMoonBlueObj(true);
            Animate(m_ArmsObj).TurnTo({-40, 0, 0}, kTakeTime).Then(this, [this] { AnimationEventEndToridasu(); });
        });
    }
    void AnimationEventEndToridasu() {
        // The member is emptied before the call, so a callback runs once, and one that starts
        // another hand-over can store its successor without having it wiped.
        if (auto done = std::exchange(m_UketoruCheeseCallback, nullptr)) done();
    }

    std::function<void()> m_UketoruCheeseCallback;
};
// WatashitaItemMoonBlue is listed because the screen sends it by name as a string; UketoruCheese
// is called on the component itself.
DOORS_COMPONENT(R115CharaNezumi, FIELDS(m_CheeseObj, m_ItemMoonBlueObj, m_ItemMoonBlueAkariObj, m_ArmsObj),
                OPERATIONS(InitPorc, WatashitaItemMoonBlue));

bool MoonsWaitForTheDark() {
    return AreAllEventsSet({kRedMoonPlaced, kGreenMoonPlaced, kBlueMoonPlaced}) && Until(kRoomInColour);
}

class R115ShikakeNezumiScreen : public Component {
public:
    NodeRef m_FukidashiCheeseObj, m_FukidashiLampObj;

    void OnNezumiButton() {
        // After the cheese is given only the callback clears this flag, so taps during the
        // hand-over are dropped.
        if (m_OnButton) return;
        m_OnButton = true;
        if (IsItemSelected(kCheese)) {
            // Saved before the animation starts: from here on the moon is owed to the player,
            // however far the arms get.
            SaveEvent(kCheeseGiven);
            DeleteItem(kCheese);
            m_FukidashiCheeseObj->Hide();
            StartCinema();
            FindTagged(tag::kCharaNezumi)->Get<R115CharaNezumi>()->UketoruCheese([this] {
                EndCinema();
                m_OnButton = false;
            });
            return;
        }
        // Without the cheese selected, a tap takes the moon if it is due, or makes the locked
        // sound if no cheese was given yet. Once the moon is received, neither branch applies and
        // the tap does nothing.
        if (Between(kCheeseGiven, kBlueMoonReceived)) {
            SaveEvent(kBlueMoonReceived);
            GetItem(kMoonBlue);
            SendTo(tag::kCharaNezumi, "WatashitaItemMoonBlue");
        } else if (Until(kCheeseGiven)) {
            PlaySound("PlayLockKeySound");
        }
        m_OnButton = false;
    }

private:
    void Start() override {
        m_FukidashiCheeseObj->SetActive(Until(kCheeseGiven));
        m_FukidashiLampObj->SetActive(MoonsWaitForTheDark());
    }

    bool m_OnButton = false;
};
DOORS_COMPONENT(R115ShikakeNezumiScreen, FIELDS(m_FukidashiCheeseObj, m_FukidashiLampObj), OPERATIONS(OnNezumiButton));

// The thought bubble grows in three puffs, rests, and begins again for as long as the screen lasts.
class R115ShikakeNezumiMoyaMoya : public Component {
public:
    std::array<NodeRef, 3> m_MoyaMoyaImageObj;

private:
    void Start() override {
        for (NodeRef image : m_MoyaMoyaImageObj) image->Hide();
        if (MoonsWaitForTheDark()) m_Loop = RunAmbient(Loop());
    }
    Routine Loop() {
        for (;;) {
            co_await Seconds(0.5f);
            for (size_t puff = 0; puff < m_MoyaMoyaImageObj.size(); ++puff) {
                m_MoyaMoyaImageObj[puff]->Show();
                // The last puff fails the test (2 + 1 is not below 3) and rests longer. The puffs
                // appear at 0.5, 1.3 and 2.1 seconds, and all vanish at 4.1.
                co_await Seconds(puff + 1 < m_MoyaMoyaImageObj.size() ? 0.8f : 2.f);
            }
            for (NodeRef image : m_MoyaMoyaImageObj) image->Hide();
        }
    }

    RoutineHandle m_Loop;
};
DOORS_COMPONENT(R115ShikakeNezumiMoyaMoya, FIELDS(m_MoyaMoyaImageObj));

}  // namespace doors
