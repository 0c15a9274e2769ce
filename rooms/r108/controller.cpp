/*
 * Poses the room from its saved flags on entry, then answers messages that other components send
 * by name. Longer actions run as chains of tweens and waits, where the end of one step starts the
 * next and the last changes the screen. The fail ending passes to the clear canvas in two
 * messages: one shows its picture under full white, the other sets off the explosion once the
 * white has gone.
 */
#include "rooms/r108/controller.h"

#include "rooms/r108/entry.h"
#include "rooms/r108/flash.h"
#include "rooms/r108/names.h"

namespace doors {

using namespace r108;

// Senders reach these operations by string, as the bomb panel does with "FailEscapeProc", so a
// renamed method needs its senders changed too.
DOORS_COMPONENT(Room108Controller, BASE(RoomController),
                FIELDS(m_Tenjo1fSotoObj, m_ElevatorObj, m_ShikakeTokeiMonitorObj, m_ShikakeCookieMonitorObj,
                       m_AnimeItemCardKeyPrefab, m_ElevatorLightRenderer, m_ElevatorSound, m_OpenRocketFutaSound,
                       m_HashigoSound, m_BakuhatsuRocketSound, m_SagyoMachineCatapaltSound),
                OPERATIONS(UseCardkey, StartingElevator, MoveDownElevator, MoveUpElevator, NoruRocket,
                           NezumiNoruMachine, FailEscapeProc, DispShikakeTokeiMonitor, UnDispShikakeTokeiMonitor,
                           DispShikakeCookieMonitor, UnDispShikakeCookieMonitor, DispShikakeTokeiMonitorForHint,
                           UnDispShikakeTokeiMonitorForHint, DispShikakeCookieMonitorForHint,
                           UnDispShikakeCookieMonitorForHint, ModosuShikakeTokeiMonitorForHint,
                           ModosuShikakeCookieMonitorForHint, PlayOpenRocketFutaSound, PlayHashigoSound,
                           PlayBakuhatsuRocketSound, PlaySagyoMachineCatapaltSound));

namespace {

// How far the elevator travels between the floors, and in what time.
constexpr float kElevatorDrop = 32.5f, kElevatorTime = 7;
constexpr Vec3 kCameraAngleBelow{6, 230, 0}, kCameraAngleAbove{2, 230, 0};

// The card key's way into the reader.
constexpr Vec3 kCardKeyFrom{-11.332f, 3.905f, 3.473f}, kCardKeyTurn{-64.544f, 137.841f, -0.299f},
    kCardKeyInto{-12.615f, 3.194f, 4.308f};

}  // namespace

void Room108Controller::InitRoom() {
    m_AudioSource = Get<AudioSource>();
    // The saved flags are put right before anything reads them. On a replay kBombOut is cleared
    // here, so the bomb set up below starts behind its cover again.
    if (IsReplay()) SetRestartGameDataProc();
    BoardMouseIfLeftBehind();
    ForgetCodeWithoutClear();
    Find(kBakudanPath)->Send("InitShikakeRocketBakudan");
    m_Tenjo1fSotoObj->Hide();
    m_CharaNezumiObj = Find(kNezumiPath);
    m_CharaNezumiObj->Send("InitCharaNezumi");
    SetElevatorLight(Once(kElevatorStarted));
    DispShikakeTokeiMonitor();
    DispShikakeCookieMonitor();
}

void Room108Controller::StartingElevator() { SetElevatorLight(true); }

void Room108Controller::SetElevatorLight(bool started) {
    m_ElevatorLightRenderer->color = started ? Color{0, 0.24705882f, 1, 1} : Color{1, 0, 0, 1};
    m_ElevatorLightRenderer->emission = started ? Color{0.078f, 0.216f, 1, 1} : Color{1, 0.08f, 0.08f, 1};
}

// The car's node rests at the upper floor between rides. With a rest height of 0, a ride down goes
// from 0 to -32.5, and a ride up first drops the car to -32.5 and brings it back to 0.
void Room108Controller::RideElevator(int way) {
    m_Tenjo1fSotoObj->Show();
    const Vec3 carAt = m_ElevatorObj->Position();
    if (way > 0) m_ElevatorObj->SetPosition(Axis::y, carAt.y - kElevatorDrop);
    PlayRoomSound(m_ElevatorSound);

    Node& camera = Camera::Main()->GetNode();
    const float rise = static_cast<float>(way) * kElevatorDrop;
    // The camera covers the same distance in the same time and with the same easing as the car, so
    // the two stay level.
    Animate(&camera).MoveTo(Axis::y, camera.Position().y + rise, kElevatorTime).Easing(Ease::Linear);
    Animate(&camera).TurnToWorld(way > 0 ? kCameraAngleAbove : kCameraAngleBelow, kElevatorTime).Easing(Ease::Linear);
    const float carTo = way > 0 ? carAt.y : carAt.y - kElevatorDrop;
    Animate(m_ElevatorObj).MoveTo(Axis::y, carTo, kElevatorTime).Easing(Ease::Linear).Then(this, [this, carAt, way] {
        // Back to rest after either ride; without this, each ride down would leave the next one
        // starting 32.5 lower.
        m_ElevatorObj->SetPosition(carAt);
        m_Tenjo1fSotoObj->Hide();
        GoToScreenAfter(*this, way > 0 ? kUpperFloor : kLowerFloor, 0.5f);
    });
}

void Room108Controller::UseCardkey() {
    NodeRef card = Instantiate(m_AnimeItemCardKeyPrefab, &GetNode());
    card->SetPosition(kCardKeyFrom);
    card->SetEuler(kCardKeyTurn);
    // One prefab serves both cards: the medal shows on it only while it has not been taken.
    card->Find("r108_item_nezumi_medal")->SetActive(Until(kMedalTaken));
    // A second's wait, a second's slide and a second after the sound: the screen changes about
    // three seconds after the card appears.
    Animate(card).MoveTo(kCardKeyInto, 1).Delay(1).Then(this, [this, card] {
        PlaySound("PlayCardReaderSound");
        After(1, [card] {
            card->Destroy();
            GoToScreen(kCardReaderDone);
        });
    });
}

Routine Room108Controller::CoNoruRocket() {
    co_await Seconds(0.5f);
    WhiteFlash::In(*this, 2.5f, [this] { Run(CoCloseDoorBehindPlayer()); });
}

Routine Room108Controller::CoCloseDoorBehindPlayer() {
    Find(kEscapeRocketPath)->Send("CloseRocketDoor");
    co_await Seconds(1);
    // The screen changes while all is still white, so the player sees neither the door close nor
    // the view jump.
    GoToScreen(kBoarded);
    WhiteFlash::Out(*this, 1.5f);
}

void Room108Controller::FailEscapeProc() {
    // Whatever was saved before, a time-out is the fail ending: a code entered just before a quit, whose clear was
    // lost with the quit, must not make this the clear ending, which has no way back to the title.
    if (Once(kBombDefused)) ClearEvent(kBombDefused);
    Find(kEscapeRocketSoundPath)->Send("StopRocketEngineSound");
    // The pictures are swapped only at full white. The canvas picks its ending from kBombDefused,
    // which is already cleared by then.
    WhiteFlash::In(*this, 2.5f, [this] {
        SendTo(tag::kPanelWall, "ClearScreen");
        SendToUI("UnDispGamePlay");
        SendToOptional(tag::kClearCanvas, "DispClearImage");
        Run(CoAfterFailFlash());
    });
}

Routine Room108Controller::CoAfterFailFlash() {
    co_await Seconds(1);
    WhiteFlash::Out(*this, 1.5f);
    // As long as the fade above, which does not hold this routine up; change both together, or the
    // explosion sequence starts before the view is clear.
    co_await Seconds(1.5f);
    SendToOptional(tag::kClearCanvas, "ClearFailProc");
}

void Room108Controller::PlayRoomSound(SoundRef clip) {
    // The source is found in InitRoom, so a sound asked for earlier is skipped.
    if (m_AudioSource) PlayOwnSound(m_AudioSource, std::move(clip));
}

}  // namespace doors
