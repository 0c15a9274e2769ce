// The trading mouse: box 1 for nothing, box 2 for the donut, the small crank for the cheese. Then it goes out
// through the wall gate to sleep, peeks in through the ceiling at the end, and sleeps on the clear screen.
#include "core/core.h"
#include "engine/motion/animator.h"
#include "rooms/r107/names.h"

namespace doors {

using namespace r107;

// Trades with the player in a fixed round that others drive by name: R107ShikakeNezumiScreen saves
// the events and sends the messages, and the zoom board sends TaberuNoYameruDonut. Taking food
// starts CoToridasu, whose trigger leads on to holding out the next item; the Watashita operations
// then hide that item as it is handed over. Start rebuilds the same pose from the saved events
// alone.
class R107CharaNezumi : public Component {
public:
    NodeRef m_Box1Obj, m_Box2Obj, m_MiniCrankObj, m_DonutObj, m_CheeseObj, m_HanaChotinObj;
    // Where it sleeps outside, peeks down through the ceiling, and sleeps on the clear screen.
    Pose m_SotoPose, m_NozokuPose, m_ClearPose;
    SoundRef m_ShibomuClip, m_FukuramuClip;

    void WatashitaBox1() {
        m_Box1Obj->Hide();
        Anim().SetTrigger("idle");
    }
    void WatashitaBox2() {
        m_Box2Obj->Hide();
        Anim().SetTrigger("taberu");
    }
    void WatashitaMiniCrank() {
        m_MiniCrankObj->Hide();
        Anim().SetTrigger("taberu");
    }
    void UketoruDonut() { Uketoru(m_DonutObj, true); }
    void UketoruCheese() { Uketoru(m_CheeseObj, false); }
    // Shows what is held out after food: box 2 after the donut, the mini crank after the cheese.
    // Uketoru must have set the flag first. After a load Start shows the item itself, so the flag
    // isn't needed there.
    void AnimationEventDispDozoItem() { (m_OnToridasuBox2 ? m_Box2Obj : m_MiniCrankObj)->Show(); }
    // Sent by the zoom board when the cheese is taken out of box 2. It leaves the mouse just as
    // the kCheeseTaken row in Start would after a load.
    void TaberuNoYameruDonut() {
        m_DonutObj->Hide();
        Anim().Play("idle");
    }
    void SotoDeruNezumi() { PoseAs(m_SotoPose, "neru"); }
    void NozokuTenjo() { PoseAs(m_NozokuPose, "nozoku"); }
    void SetNezumiForClearScreen() {
        PoseAs(m_ClearPose, "neru");
        m_HanaChotinObj->Show();
    }
    void AnimationEventFukuramaChotin() { PlayNeruSound(m_FukuramuClip); }
    void AnimationEventShibomuChotin() { PlayNeruSound(m_ShibomuClip); }
    // The two lantern sounds play only between this call and StopPlayNeruSound; the flag is off at
    // the start, so sleeping alone makes no sound.
    void StartPlayNeruSound() { m_OnPlayNeruSound = true; }
    void StopPlayNeruSound() { m_OnPlayNeruSound = false; }

private:
    void Start() override {
        // The table below only shows things, so all six must be hidden first.
        for (NodeRef thing : {m_Box1Obj, m_Box2Obj, m_MiniCrankObj, m_DonutObj, m_CheeseObj, m_HanaChotinObj})
            thing->Hide();
        m_OnPlayNeruSound = false;
        if (Once(kGateRaised)) return SotoDeruNezumi();
        using Self = R107CharaNezumi;
        struct Restore {
            // A row holds once event from is saved and until event until is saved. No event has
            // number 0, so 0 means from the very beginning.
            int from, until;
            const char* state;
            // Members to show with the pose; null shows nothing.
            NodeRef Self::*first = nullptr;
            NodeRef Self::*second = nullptr;
        };
        // The first row whose events hold wins; from event 11 on it is outside.
        const Restore restore[] = {
            {0, kBox1Given, "itemDozo", &Self::m_Box1Obj},
            {kBox1Given, kDonutGiven, "idle"},
            {kDonutGiven, kBox2Given, "itemDozo2Status", &Self::m_DonutObj, &Self::m_Box2Obj},
            {kBox2Given, kCheeseTaken, "taberu", &Self::m_DonutObj},
            {kCheeseTaken, kCheeseGiven, "idle"},
            {kCheeseGiven, kMiniCrankGiven, "itemDozo2Status", &Self::m_CheeseObj, &Self::m_MiniCrankObj},
            {kMiniCrankGiven, kGateRaised, "taberu", &Self::m_CheeseObj},
        };
        for (const Restore& row : restore) {
            // With events 1 to 4 saved and 5 not, the first row falls to Once(1) and the second to
            // Once(4). The third holds: the donut and box 2 are shown.
            if ((row.from && Until(row.from)) || Once(row.until)) continue;
            if (row.first) (this->*row.first)->Show();
            if (row.second) (this->*row.second)->Show();
            Anim().Play(row.state);
            return;
        }
    }

    Animator& Anim() { return *Get<Animator>(); }

    // Shared by both foods. The pose and the food appear at once; the rest follows in CoToridasu.
    void Uketoru(NodeRef food, bool box2Next) {
        Anim().Play("uketoru");
        food->Show();
        m_OnToridasuBox2 = box2Next;
        Run(CoToridasu());
    }
    Routine CoToridasu() {
        co_await Seconds(1);
        Anim().SetTrigger("itemDozo2");
        co_await Seconds(1.2f);
        // Ends the cinema that the screen's Take began, 2.2 seconds after the food was received.
        EndCinema();
    }
    void PoseAs(const Pose& pose, const char* state) {
        pose.ApplyTo(&GetNode());
        Anim().Play(state);
    }
    void PlayNeruSound(SoundRef clip) {
        if (m_OnPlayNeruSound) PlayOwnSound(Get<AudioSource>(), clip);
    }

    bool m_OnToridasuBox2 = false, m_OnPlayNeruSound = false;
};
DOORS_COMPONENT(R107CharaNezumi,
                FIELDS(m_Box1Obj, m_Box2Obj, m_MiniCrankObj, m_DonutObj, m_CheeseObj, m_HanaChotinObj, m_SotoPose,
                       m_NozokuPose, m_ClearPose, m_ShibomuClip, m_FukuramuClip),
                OPERATIONS(WatashitaBox1, WatashitaBox2, WatashitaMiniCrank, UketoruDonut, UketoruCheese,
                           AnimationEventDispDozoItem, TaberuNoYameruDonut, SotoDeruNezumi, NozokuTenjo,
                           SetNezumiForClearScreen, AnimationEventFukuramaChotin, AnimationEventShibomuChotin,
                           StartPlayNeruSound, StopPlayNeruSound));

// The mouse's screen: a tap on it trades, and its balloons say what it wants.
class R107ShikakeNezumiScreen : public Component {
public:
    NodeRef m_FukidashiHint1Obj, m_FukidashiHint2Obj, m_FukidashiDonutObj, m_FukidashiCheeseObj;

    // Runs at the start and again from the zoom board after a box opens. With kBox1Open saved and
    // kDonutGiven not, the first hint gives way to the donut balloon.
    void ChangeNezumiFukidashi() {
        ShowByEvent({{m_FukidashiHint1Obj, Between(kBox1Given, kBox1Open)},
                     {m_FukidashiHint2Obj, Between(kBox2Given, kHeartSet)},
                     {m_FukidashiDonutObj, Between(kBox1Open, kDonutGiven)},
                     {m_FukidashiCheeseObj, Between(kHeartSet, kCheeseGiven)}});
    }

    // Each food takes one tap and the item given for it a second one: the donut saves kDonutGiven,
    // and the next tap finds that event and hands over box 2. A tap that fits no trade only makes
    // a sound.
    void OnNezumiButton() {
        if (App::onMoveLock) return;
        if (Until(kBox1Given)) {
            Give(kBox1Given, kBox1, "WatashitaBox1");
            // Shown directly, because ChangeNezumiFukidashi isn't run again after a trade.
            m_FukidashiHint1Obj->Show();
        } else if (IsItemSelected(kDonut)) {
            Take(kDonutGiven, kDonut, m_FukidashiDonutObj, "UketoruDonut");
        } else if (Between(kDonutGiven, kBox2Given)) {
            Give(kBox2Given, kBox2, "WatashitaBox2");
            m_FukidashiHint2Obj->Show();
        } else if (IsItemSelected(kCheese)) {
            Take(kCheeseGiven, kCheese, m_FukidashiCheeseObj, "UketoruCheese");
        } else if (Between(kCheeseGiven, kMiniCrankGiven)) {
            Give(kMiniCrankGiven, kMiniCrank, "WatashitaMiniCrank");
        } else {
            PlaySound("PlayButtonTapSound");
        }
    }

private:
    void Start() override { ChangeNezumiFukidashi(); }

    NodeRef Mouse() const { return RoomObject(kNezumiPath); }
    void Give(int eventNo, int itemNo, const char* message) {
        SaveEvent(eventNo);
        GetItem(itemNo);
        Mouse()->Send(message);
    }
    void Take(int eventNo, int itemNo, NodeRef balloon, const char* message) {
        // Saved before the animation, so a load partway through it comes back with the next item
        // already held out.
        SaveEvent(eventNo);
        DeleteItem(itemNo);
        StartCinema();
        balloon->Hide();
        Mouse()->Send(message);
    }
};
DOORS_COMPONENT(R107ShikakeNezumiScreen,
                FIELDS(m_FukidashiHint1Obj, m_FukidashiHint2Obj, m_FukidashiDonutObj, m_FukidashiCheeseObj),
                OPERATIONS(ChangeNezumiFukidashi, OnNezumiButton));

}  // namespace doors
