// The mouse behind its little door: it answers three knocks, and pays for cheese with a screwdriver.
#include "engine/motion/animator.h"
#include "rooms/r101/controller.h"

namespace doors::r101 {
namespace {

const Pose kMouseAtDoor = At({2.314f, 0, -3.616f}, kFront);
const Pose kCheeseOnPlate = At({1.957f, 0.045f, -3.287f}, {0, -38.86f, 0});
const Pose kQuestionMark = At({2.2068f, 0.325f, -3.235f}, kFront);
const Pose kAngerMark = At({2.314f, 0.287f, -3.341f}, {0, 90, 0});
// The swing is about y, the angle that Update reads to tell whether the door is ajar.
const Vec3 kMouseDoorSwing{0, 120, 0};

}  // namespace

class CharaNezumi : public Component {
public:
    void InitNezumi() { Get<Animator>()->Play("taiki"); }
    void PlayItemNashi() { Get<Animator>()->SetTrigger("saraWoMiruItemNashi"); }
    void PlayItemNashi2() { Get<Animator>()->SetTrigger("saraWoMiruItemNashi2"); }
    void PlayAnimeDozoStatusOneHand() { Get<Animator>()->Play("dozoStatusOneHand"); }
};
// The room calls these by name through Send, so a renamed method must be renamed in those strings
// too.
DOORS_COMPONENT(CharaNezumi, OPERATIONS(InitNezumi, PlayItemNashi, PlayItemNashi2, PlayAnimeDozoStatusOneHand));

// For the length of its clip the cheese goes wherever the mouse's body does.
class TLAnimeNezumiGetCheeseBehaviour : public ClipBehaviour {
    void OnTrackStart() override {
        m_NezumiBodyTransform = RoomObject("chara_nezumi/Anezumi/Root/Body");
        m_CheeseObj = RoomObject("set_item_cheese");
    }
    // Keep::World holds the cheese where it is seen while its parent changes, so it doesn't jump
    // at either end of the clip.
    void OnClipPlay() override { m_CheeseObj->SetParent(m_NezumiBodyTransform, Keep::World); }
    void OnClipPause() override { m_CheeseObj->SetParent(FindTagged(tag::kRoomController), Keep::World); }

    NodeRef m_NezumiBodyTransform, m_CheeseObj;
};

class TLAnimeNezumiGetCheeseAsset : public ClipAsset {
    std::unique_ptr<ClipBehaviour> CreateBehaviour() override {
        return std::make_unique<TLAnimeNezumiGetCheeseBehaviour>();
    }
};
DOORS_COMPONENT(TLAnimeNezumiGetCheeseAsset);

// Rebuilds the corner from saved events in three stages: waiting for cheese, holding out the
// screwdriver, and asleep. Everything is hidden or reset first, because this may follow any
// earlier state.
void Room101Controller::SetInitNezumi() {
    m_SetItemCheeseObj->Hide();
    if (Between(kCheeseSet, kMouseFed)) DispSetItemCheese();
    m_OnOpenNezumiDoor = Between(kMouseFed, kScrewdriverTaken);
    m_NezumiDoorObj->SetEuler(m_OnOpenNezumiDoor ? kMouseDoorSwing : kFront);

    m_SleepCutscene->Stop();
    // Cleared before the stages below, since NeruNezumi sets the sleep flag again, and a cheese
    // flag left on would make Update start the handover.
    m_OnCheeseCutscene = m_OnSleepCutscene = false;
    for (NodeRef thing : {m_GetItemDriverObj, m_CharaNezumiHanaChotinObj, m_CheeseZangaiObj}) thing->Hide();

    if (Until(kMouseFed)) {
        kMouseAtDoor.ApplyTo(m_CharaNezumiObj);
        m_CharaNezumiObj->Send("InitNezumi");
        m_NezumiKnockCount = 0;
    } else if (Until(kScrewdriverTaken)) {
        SetNezumiDoorMaeDriver();
    } else {
        NeruNezumi();
    }
}

void Room101Controller::DispSetItemCheese() {
    // The parent comes first, as the pose is relative to it, and the cheese may still hang from
    // the mouse's body.
    m_SetItemCheeseObj->SetParent(&GetNode(), Keep::World);
    kCheeseOnPlate.ApplyTo(m_SetItemCheeseObj);
    m_SetItemCheeseObj->Show();
}

// The flag changes as the swing starts, not when it ends, so a tap in mid-swing already sees the
// new state. The tween is returned for callers that have something to do afterwards.
Tween Room101Controller::SwingNezumiDoor(bool open, float seconds) {
    if (open) PlaySound("PlayOpenDoorSound");
    m_OnOpenNezumiDoor = open;
    return Animate(m_NezumiDoorObj).TurnTo(open ? kMouseDoorSwing : kFront, seconds);
}

// Screen250 has already started the cinema, so each way out of here has to end it: CoCheeseNashi
// does so itself, and the cutscene leads through Update to CoNezumiDozoDriver.
void Room101Controller::DetekuruNezumi() {
    if (Until(kCheeseSet)) {
        Run(CoCheeseNashi());
        return;
    }
    SaveEvent(kMouseFed);
    // Played before the flag is raised, because Update takes a raised flag with a stopped cutscene
    // to mean that it is over.
    m_CheeseCutscene->Play();
    m_OnCheeseCutscene = true;
}

// The whole visit lasts 5.7 s: 1.2 to open, 4 for the mouse's answer and 0.5 to close.
Routine Room101Controller::CoCheeseNashi() {
    SwingNezumiDoor(true, 1.2f);
    co_await Seconds(1.2f);

    // This counts visits, not single knocks. The first makes it 1 and brings the question mark;
    // from the second on the mouse is annoyed, until SetInitNezumi sets the count back to 0.
    bool annoyed = ++m_NezumiKnockCount >= 2;
    m_CharaNezumiObj->Send(annoyed ? "PlayItemNashi2" : "PlayItemNashi");
    // The mark runs in a routine of its own, so its delay falls within the 4 s below and does not
    // add to them.
    Run(annoyed ? CoDispEffIkari() : CoDispEffHatena());
    co_await Seconds(4);

    SwingNezumiDoor(false, 0.5f).Then(this, [this, annoyed] {
        PlaySound("PlayCloseNezumiDoorSound");
        if (!annoyed) m_CharaNezumiObj->Send("InitNezumi");
        EndCinema();
    });
}

Routine Room101Controller::CoDispEffHatena() {
    co_await Seconds(1.2f);
    kQuestionMark.ApplyTo(Instantiate(m_EffHatenaPrefab, &GetNode()));
}

Routine Room101Controller::CoDispEffIkari() {
    co_await Seconds(1);
    kAngerMark.ApplyTo(Instantiate(m_EffIkariPrefab, &GetNode()));
}

void Room101Controller::Update() {
    // Even unseen, whatever moves has the view drawn again at every frame.
    const bool ajar = std::abs(m_NezumiDoorObj->Rotation().y) > 1e-3f;
    for (NodeRef thing : m_BehindNezumiDoorObj) thing->SetActive(ajar);

    // Waits for the cheese cutscene to stop. Lowering the flag next makes the handover run once
    // and not at every frame.
    if (!m_OnCheeseCutscene || m_CheeseCutscene->IsPlaying()) return;
    m_OnCheeseCutscene = false;
    // Taken off the mouse's body and hidden, for the cheese is now eaten.
    m_SetItemCheeseObj->SetParent(&GetNode(), Keep::World);
    m_SetItemCheeseObj->Hide();
    Run(CoNezumiDozoDriver());
}

Routine Room101Controller::CoNezumiDozoDriver() {
    SetNezumiDoorMaeDriver();
    co_await Seconds(1);
    SwingNezumiDoor(true, 1.2f).Then(this, EndCinema);
}

void Room101Controller::SetNezumiDoorMaeDriver() {
    kMouseAtDoor.ApplyTo(m_CharaNezumiObj);
    m_CharaNezumiObj->Send("PlayAnimeDozoStatusOneHand");
    m_GetItemDriverObj->Show();
}

void Room101Controller::TapNezumiDoor() {
    if (!m_OnOpenNezumiDoor) GoToScreen(kMouseHomeScreen);
}

void Room101Controller::OpenNezumiDoor() {
    if (!m_OnOpenNezumiDoor) SwingNezumiDoor(true, 0.8f);
}

void Room101Controller::CloseNezumiDoor() {
    // The door stays open for as long as the screwdriver is on offer.
    if (Between(kMouseFed, kScrewdriverTaken)) return;
    if (m_OnOpenNezumiDoor) SwingNezumiDoor(false, 0.8f);
    // The flag keeps the sleep cutscene from starting again each time the door is closed.
    if (!m_OnSleepCutscene) NeruNezumi();
}

void Room101Controller::NeruNezumi() {
    if (Until(kScrewdriverTaken)) return;
    m_CheeseZangaiObj->Show();
    m_SleepCutscene->Play();
    m_OnSleepCutscene = true;
}

// The screen in front of the mouse's door and plate.
class Screen250 : public Component {
public:
    NodeRef m_KnockImage1Obj, m_KnockImage2Obj, m_KnockImage3Obj;

    void OnSaraButton() {
        if (Once(kCheeseSet) || !IsItemSelected(kCheese)) return;
        SaveEvent(kCheeseSet);
        DeleteItem(kCheese);
        PlaySound("PlaySetItemSound");
        SendToRoom("DispSetItemCheese");
    }

    // One button, three uses by stage: a knock before the mouse is fed, then taking the
    // screwdriver, and from then on a tap on the door.
    void OnDoorButton() {
        if (Until(kMouseFed)) return Knock();
        if (Once(kScrewdriverTaken)) return SendToRoom("TapNezumiDoor");
        SaveEvent(kScrewdriverTaken);
        GetItem(kScrewdriver);
        SendToRoom("UnDispGetItemDriver");
    }

private:
    static constexpr int kKnocks = 3;

    void OnCreate() override { UnDispKnockImage(); }

    void Knock() {
        PlaySound("PlayDoorKnockSound");
        ++m_KnockCount;
        DispKnockImage();
        // Equality, not "at least": a fourth knock during the half second before the count is
        // cleared makes it 4 and starts no second visit.
        if (m_KnockCount == kKnocks) Run(CoDetekuruNezumi());
    }

    void DispKnockImage() { ShowFirst(std::array{m_KnockImage1Obj, m_KnockImage2Obj, m_KnockImage3Obj}, m_KnockCount); }

    void UnDispKnockImage() {
        m_KnockCount = 0;
        DispKnockImage();
    }

    Routine CoDetekuruNezumi() {
        // Left running on purpose when this routine ends; the room ends it once the mouse is done.
        StartCinema();
        co_await Seconds(0.5f);
        UnDispKnockImage();
        SendToRoom("DetekuruNezumi");
    }

    int m_KnockCount = 0;
};
DOORS_COMPONENT(Screen250, FIELDS(m_KnockImage1Obj, m_KnockImage2Obj, m_KnockImage3Obj),
                OPERATIONS(OnSaraButton, OnDoorButton));

}  // namespace doors::r101
