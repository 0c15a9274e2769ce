// The escape rocket in the hangar, with its engine's hum in flight, and the switch that sends the five model rockets
// up to their heights.
#include <array>

#include "core/core.h"
#include "rooms/r108/flash.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

namespace {

constexpr float kTopOpen = -110, kDoorOpen = 120, kTurnTime = 1.5f;
constexpr float kGateOpenX = 5.6f, kLadderAwayX = -3.28f, kRocketGoneY = -15;
constexpr Vec3 kSmokeAt{-27.33387f, -30.43f, -23.18236f}, kSmokeTurn{-90, 0, 0};

}  // namespace

// The top opens, takes the chip and closes, the door opens, and OpenTenjoGate launches, each step
// started by its own operation and leading to a change of screen. The movements save no events
// themselves; Start poses the top and the door from those already saved.
class R108ShikakeEscapeRocket : public Component {
public:
    NodeRef m_RocketTopObj, m_RocketDoorObj, m_SetItemChipObj, m_GateRObj, m_GateLObj, m_HashigoObj, m_RocketObj,
        m_EffRocketHunshaObj;
    Template m_EffEscapeRocketSmokePrefab;

    void OpenRocketTop() {
        SendToRoom("PlayOpenRocketFutaSound");
        // TurnBy adds to the present turn, so the top must be closed here and open in
        // CloseRocketTop, which turns it back by the same 110.
        Animate(m_RocketTopObj).TurnBy({kTopOpen, 0, 0}, kTurnTime).Then(this, [] { GoToScreen(kRocketTopOpened); });
    }
    void DispSetItemCip() { m_SetItemChipObj->Show(); }
    void CloseRocketTop() {
        SendToRoom("PlayOpenRocketFutaSound");
        Animate(m_RocketTopObj).TurnBy({-kTopOpen, 0, 0}, kTurnTime).Then(this, [this] {
            // Hidden only after the top is shut, so the chip does not vanish in view.
            m_SetItemChipObj->Hide();
            GoToScreenAfter(*this, kRocketTopClosed, 1);
        });
    }
    void OpenRocketDoor() {
        Animate(m_RocketDoorObj).TurnBy({kDoorOpen, 0, 0}, kTurnTime).Then(this, [] { GoToScreen(kRocketDoorOpened); });
    }
    void CloseRocketDoor() { m_RocketDoorObj->SetEuler({0, 0, 0}); }

    // The launch.
    void OpenTenjoGate() {
        // The screen changes 1.5 seconds into the three that the gate takes, so the leaves are
        // still moving when the new view comes.
        GoToScreenAfter(*this, kLaunched, 1.5f);
        SendTo(tag::kAudioRoomController, "StopMusic");
        PlayOwnSound(Get<AudioSource>());
        Sequence()
            .Append(Animate(m_GateRObj).MoveTo(Axis::x, -kGateOpenX, 3))
            .Join(Animate(m_GateLObj).MoveTo(Axis::x, kGateOpenX, 3))
            .Call(this, [this] { Run(CoLadderAndLiftOff()); });
    }

private:
    void Start() override {
        // Open from kRocketTopOpen until kChipSet; from then on the top is shut and the door
        // stands open instead.
        m_RocketTopObj->SetEuler({Between(kRocketTopOpen, kChipSet) ? kTopOpen : 0, 0, 0});
        m_RocketDoorObj->SetEuler({Once(kChipSet) ? kDoorOpen : 0, 0, 0});
        m_SetItemChipObj->Hide();
        m_EffRocketHunshaObj->Hide();
    }

    // Counted from the end of the gate's opening, the ladder starts at 1 second, and the rocket,
    // its jet and the smoke at 3. CoWhiteFade runs alongside, not awaited, and begins the white at
    // 5, while the rocket goes on rising until 10.
    Routine CoLadderAndLiftOff() {
        co_await Seconds(1);
        Animate(m_HashigoObj).MoveTo(Axis::x, kLadderAwayX, 5);
        co_await Seconds(2);
        Run(CoWhiteFade());
        m_EffRocketHunshaObj->Show();
        NodeRef smoke = Instantiate(m_EffEscapeRocketSmokePrefab, &GetNode());
        smoke->SetPosition(kSmokeAt);
        smoke->SetEuler(kSmokeTurn);
        Animate(m_RocketObj).MoveTo(Axis::y, kRocketGoneY, 7);
    }

    Routine CoWhiteFade() {
        co_await Seconds(2);
        WhiteFlash::In(*this, 2.5f, [this] {
            if (Once(kRoomClearedEvent)) return ClearProc();
            Run(CoIntoFlight());
        });
    }

    Routine CoIntoFlight() {
        m_EffRocketHunshaObj->Hide();
        // Done behind the white, before the flight screen comes. Only a mouse with the medal is
        // put aboard.
        if (Once(kMedalGiven)) RoomObject(kNezumiPath)->Send("NoruRocket");
        co_await Seconds(1);
        GoToScreen(kFlight);
        co_await Seconds(0.5f);
        WhiteFlash::Out(*this, 1.5f);
    }

    // A room cleared before: the clear screen follows the launch, and nothing is saved.
    void ClearProc() {
        SendTo(tag::kPanelWall, "ClearScreen");
        SendToUI("DispGameClearUI");
        SendToOptional(tag::kClearCanvas, "DispClearImage");
        After(1, [this] {
            WhiteFlash::Out(*this, 1.5f, true);
            // The lock is let go 2.5 seconds after ClearProc begins: one before the white starts
            // to go, then 1.5 while it fades.
            After(1.5f, [] { App::onMoveLock = false; });
        });
    }
};
DOORS_COMPONENT(R108ShikakeEscapeRocket,
                FIELDS(m_RocketTopObj, m_RocketDoorObj, m_SetItemChipObj, m_GateRObj, m_GateLObj, m_HashigoObj,
                       m_RocketObj, m_EffRocketHunshaObj, m_EffEscapeRocketSmokePrefab),
                OPERATIONS(OpenRocketTop, DispSetItemCip, CloseRocketTop, OpenRocketDoor, CloseRocketDoor,
                           OpenTenjoGate));

// The engine's hum in flight.
class R108ShikakeEscapeRocketSound : public Component {
public:
    void PlayRocketEngineSound() {
        // A repeated call leaves a hum that is already playing alone instead of starting it over.
        if (!m_AudioSource->IsPlaying()) PlayOwnSound(m_AudioSource);
    }
    void StopRocketEngineSound() {
        if (m_AudioSource->IsPlaying()) m_AudioSource->Stop();
    }

private:
    void OnCreate() override { m_AudioSource = Get<AudioSource>(); }
    Ref<AudioSource> m_AudioSource;
};
DOORS_COMPONENT(R108ShikakeEscapeRocketSound, OPERATIONS(PlayRocketEngineSound, StopRocketEngineSound));

// The switch and the five model rockets, whose heights give the door dial its order.
class R108ShikakeRocket : public Component {
public:
    static constexpr size_t kRockets = 5;

    NodeRef m_RocketSwitchObj;
    std::vector<NodeRef> m_RocketObj, m_EffRocketJet;
    // From highest to lowest the rockets stand as 1, 5, 2, 4, 3, with -26.81 at the top and -28.29
    // at the bottom.
    std::vector<float> m_RocketUpPos{-26.81f, -27.55f, -28.29f, -27.91f, -27.18f};
    Template m_EffRocketSmokePrefab;

    void PushRocketSwitch() {
        // Saved before anything moves, so Start finds the rockets raised if the room is loaded
        // again midway. The rise itself waits for MoveUpRocket.
        SaveEvent(kRocketsRaised);
        PlayOwnSound(Get<AudioSource>());
        Animate button(m_RocketSwitchObj);
        Sequence()
            .Append(button.MoveTo(Axis::y, -29.134f, 0.1f))
            .Append(button.MoveTo(Axis::y, -29.0809f, 0.1f))
            .Call(this, [this] { GoToScreenAfter(*this, kRocketsSwitched, 1); });
    }
    void MoveUpRocket() { Run(CoMoveUpRocket()); }

private:
    void Start() override {
        for (size_t i = 0; i < Count(); ++i) {
            if (Once(kRocketsRaised)) m_RocketObj[i]->SetPosition(Axis::y, m_RocketUpPos[i]);
            m_EffRocketJet[i]->SetActive(Once(kRocketsRaised));
        }
    }
    // The three lists go together; a shorter one limits the others.
    size_t Count() const { return std::min({m_RocketObj.size(), m_EffRocketJet.size(), m_RocketUpPos.size()}); }

    // Five rockets start at 0.5, 1, 1.5, 2 and 2.5 seconds; the last arrives at 3.5 and the screen
    // changes at 4. With an empty list it still changes, after 1.5.
    Routine CoMoveUpRocket() {
        co_await Seconds(0.5f);
        for (size_t i = 0; i < Count(); ++i) {
            NodeRef rocket = m_RocketObj[i];
            // Made under the rocket's parent, not under the rocket, so the smoke stays at the
            // ground while the rocket climbs.
            NodeRef smoke = Instantiate(m_EffRocketSmokePrefab, rocket->Parent());
            smoke->SetPosition({rocket->Position().x, -29.1307f, rocket->Position().z});
            smoke->SetEuler({-90, 0, 0});
            m_EffRocketJet[i]->Show();
            Animate(rocket).MoveTo(Axis::y, m_RocketUpPos[i], 1);
            co_await Seconds(0.5f);
        }
        co_await Seconds(1);
        GoToScreen(kRocketsUp);
    }
};
DOORS_COMPONENT(R108ShikakeRocket,
                FIELDS(m_RocketSwitchObj, m_RocketObj, m_EffRocketJet, m_RocketUpPos, m_EffRocketSmokePrefab),
                OPERATIONS(PushRocketSwitch, MoveUpRocket));

}  // namespace doors
