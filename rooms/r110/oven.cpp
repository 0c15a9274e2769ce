// The oven: two compartments, each with a lamp, a plate and a cookie that bakes, and four dials on its front.
#include "core/core.h"
#include "engine/audio_source.h"
#include "rooms/r110/names.h"

namespace doors::r110 {

// Both compartments share one baking routine and differ only in the parts given to it. The oven
// opens the door and calls the blue mouse, which then sends back the operation that hides the
// plate.
class R110ShikakeOven : public Component {
public:
    NodeRef m_OvenLampUeObj, m_OvenLampShitaObj;
    NodeRef m_CookieStarPlateObj, m_CookieStarObj, m_CookieStarYakumaeObj;
    NodeRef m_CookieSaikoroPlateObj, m_CookieSaikoroObj, m_CookieSaikoroYakumaeObj;
    NodeRef m_OvenTobiraUeObj, m_OvenTobiraShitaObj;
    std::vector<NodeRef> m_DialObj;
    SoundRef m_OpenOvenSound;

    void CloseOvenTobiraUe() { m_OvenTobiraUeObj->SetEuler(Vec3(0)); }
    void CloseOvenTobiraShita() { m_OvenTobiraShitaObj->SetEuler(Vec3(0)); }
    void DispOvenLamp() {
        m_OvenLampUeObj->Show();
        m_OvenLampShitaObj->Show();
    }
    void YaketaCookieStar() { Run(CoBake(Upper())); }
    void YaketaCookieSaikoro() {
        SendToRoom("NoonToEvening");
        Run(CoBake(Lower()));
    }
    void UnDispCookieStarPlate() { m_CookieStarPlateObj->Hide(); }
    void UnDispCookieSaikoroPlate() { m_CookieSaikoroPlateObj->Hide(); }
    void OpenOvenSound() { PlayOwnSound(m_AudioSource, m_OpenOvenSound); }

    // The three hint operations go in this order: keep the player's dials, turn them to the
    // answer, give them back. Keeping them after the turn would lose what the player had set.
    void BackUpDialForHint() { m_DialsKept.Keep(m_DialObj); }
    void SetSeikaiDialForHint() { TurnEach(m_DialObj, kSeikai); }
    void ModosuDialForHint() { m_DialsKept.GiveBack(m_DialObj); }

private:
    // The answer {7, 4, 2, 5} of R110ShikakeOvenDial4 as angles, at -45 degrees a step: 7 steps
    // make -315, which is 45, and 5 make -225, which is 135. Change both together.
    static constexpr std::array<Vec3, 4> kSeikai{{{0, 0, 45}, {0, 0, -180}, {0, 0, -90}, {0, 0, 135}}};
    // Start sets this as an angle and CoBake adds it as a turn; the two agree because a door is at
    // zero before it opens.
    static constexpr Vec3 kDoorDown{90, 0, 0};
    static constexpr float kDoorTime = 1.2f;

    struct Compartment {
        NodeRef lamp, baked, unbaked, door;
        // The operation sent to the blue mouse once the door is down.
        std::string_view takeOut;
    };
    Compartment Upper() const {
        return {m_OvenLampUeObj, m_CookieStarObj, m_CookieStarYakumaeObj, m_OvenTobiraUeObj, "ToridasuCookieStar"};
    }
    Compartment Lower() const {
        return {m_OvenLampShitaObj, m_CookieSaikoroObj, m_CookieSaikoroYakumaeObj, m_OvenTobiraShitaObj,
                "ToridasuCookieSaikoro"};
    }

    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    // Rebuilds the oven from the saved events. A lamp goes out and its plate leaves at the event
    // that starts the baking, as the mouse holds that plate from then on.
    void Start() override {
        ShowByEvent({
            {m_OvenLampUeObj, Between(kOvenLampsLit, kMittenGiven)},
            {m_OvenLampShitaObj, Between(kOvenLampsLit, kJigsawDone)},
            {m_CookieStarObj, false},
            {m_CookieStarYakumaeObj, true},
            {m_CookieSaikoroObj, false},
            {m_CookieSaikoroYakumaeObj, true},
            {m_CookieStarPlateObj, Until(kMittenGiven)},
            {m_CookieSaikoroPlateObj, Until(kJigsawDone)},
        });
        // Each door is down for the same range of events in which InitNezumiBlue poses the mouse
        // with that plate, so change the ranges in both places.
        m_OvenTobiraUeObj->SetEuler(Between(kMittenGiven, kStarCookieSolved) ? kDoorDown : Vec3(0));
        m_OvenTobiraShitaObj->SetEuler(Between(kJigsawDone, kDiceCookieSolved) ? kDoorDown : Vec3(0));
    }

    // The compartment is taken by value because the routine outlives the call: a reference to the
    // temporary from Upper() or Lower() would be dead after the first wait.
    Routine CoBake(Compartment compartment) {
        compartment.lamp->Hide();
        compartment.baked->Show();
        compartment.unbaked->Hide();
        co_await Seconds(1);
        OpenOvenSound();
        Animate(compartment.door).TurnBy(kDoorDown, kDoorTime);
        // Longer than the door's 1.2 seconds: it starts to open at 1, is down at 2.2, and the
        // mouse is sent at 3.
        co_await Seconds(2);
        RoomObject(kBlueMousePath)->Send(compartment.takeOut);
    }

    Ref<AudioSource> m_AudioSource;
    TurnsKept m_DialsKept;
};
DOORS_COMPONENT(R110ShikakeOven,
                FIELDS(m_OvenLampUeObj, m_OvenLampShitaObj, m_CookieStarPlateObj, m_CookieStarObj,
                       m_CookieStarYakumaeObj, m_CookieSaikoroPlateObj, m_CookieSaikoroObj, m_CookieSaikoroYakumaeObj,
                       m_OvenTobiraUeObj, m_OvenTobiraShitaObj, m_DialObj, m_OpenOvenSound),
                OPERATIONS(CloseOvenTobiraUe, CloseOvenTobiraShita, DispOvenLamp, YaketaCookieStar, YaketaCookieSaikoro,
                           UnDispCookieStarPlate, UnDispCookieSaikoroPlate, OpenOvenSound, BackUpDialForHint,
                           SetSeikaiDialForHint, ModosuDialForHint));

}  // namespace doors::r110
