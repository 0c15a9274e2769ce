/*
 * Stages the room from its saved events in InitRoom, after which each scene moves, shows or hides
 * the same nodes directly. Scenes are started by operation name, and the longer ones wait for
 * their animation before they change the screen. Several of them save no event themselves, as with
 * the fence and the fire, so their result lasts to the next InitRoom only if the matching event is
 * saved by whoever runs them.
 */
#include "rooms/r106/controller.h"

#include <array>

#include "core/navigation/panel_wall.h"

namespace doors::r106 {

// Operations are called by their text: the bucket sends "PlaySetBaketsuSound" and
// "PlayJyagutiWaterSound". A method renamed here has to be renamed in those strings too, and no
// build error points them out.
DOORS_COMPONENT(Room106Controller, BASE(RoomController),
                FIELDS(m_GetItemJigsaw1Obj, m_GetItemLastKeyObj, m_MadoGlassKumoriObj, m_MadoGlassKumoriToruObj,
                       m_MadoGlassHintObj, m_DanroSakuObj, m_DanroSakuBoltObj, m_EffKamaFireObj, m_AnimeItemHikakiBoObj,
                       m_EffSmokePrefab, m_HatObj, m_FlashRoomObj, m_DoorObj, m_DanroSakuDownObj),
                FIELDS(m_KonroFireObj, m_OpenBookObj, m_OpenBookAnswerObj, m_DinnerSetObj, m_MadoFukuSound,
                       m_KidoTabletSound, m_SetBaketsuSound, m_KitchenGasSwitchSound, m_NabeZairyoSound,
                       m_KanseiBeefStewSound, m_MizuKakeruSound, m_JyagutiWaterSound),
                OPERATIONS(UnDispGetItemBaketsuWater, MoveHat, MoveHatForHint, ModosuHat, DispMadoGlassHint,
                           StartFanAndDropJigsaw, HazusuDanroSakuBolt, HazusuDanroSaku, KesuDanroFire,
                           StopDanroFireSound, GetLastKeyWithHikakiBo, OpenDoor, DispKonroFire,
                           PlayKitchenGasSwitchSound, UgokasuNabeFuta, NezumiMukuNabe, NezumiMukuShomen),
                OPERATIONS(DispOpenBook, UnDispOpenBook, DispOpenBookForHint, DispOpenBookForAnswer,
                           UnDispOpenBookForAnswer, DispDinnerSet, PlayTabletSound, PlaySetBaketsuSound,
                           PlayNabeZairyoSound, PlayKanseiBeefStewSound, PlayMizuKakeruSound, PlayJyagutiWaterSound,
                           KeepWayBackFromLock));

namespace {

// Jigsaw piece 1 lies on the fan until the fan throws it to the floor.
const Pose kPieceOnFan{.position = Vec3{3.958f, 6.5292f, 1.073f}, .euler = Vec3{90, 0, -5.788f}, .scale = Vec3(1.5f)};
// On the floor the piece is twice the size it has on the fan and is turned over, so this pose is
// set in one go when the fall ends.
const Pose kPieceDropped{.position = Vec3{4.36f, 0.026f, -1.05f}, .euler = Vec3{-90, 0, -5.788f}, .scale = Vec3(3)};
// The fall is animated only from y 6.5292 down to 3; the jump to the floor at 0.026 follows.
constexpr float kPieceFallToY = 3, kPieceFallTime = 1.5f;

// MoveHat reads the position and the angles separately, so both must be filled in.
const Pose kHatAside = At({9.882f, 3.241f, -0.76f}, {-27.525f, 4.088f, -2.129f});
constexpr float kHatTime = 0.4f;

constexpr Vec3 kSmokeAt{3.542f, 0.245f, -5.28f}, kSmokeEuler{-90, 0, 0};
constexpr Vec3 kPokerAt{0.674f, 3.89f, -1.701f}, kPokerEuler{-90, 0, 0};
// The poker starts at z -1.701, so the pull moves it 0.888 along that axis.
constexpr float kPokerPulledZ = -2.589f;
constexpr Vec3 kDoorOpen{0, 110, 0};

}  // namespace

void Room106Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room106Controller::InitRoom() {
    // While the piece is not yet taken, kFanStarted alone decides where it lies, whether or not
    // its fall was seen to the end.
    if (Until(kJigsaw1Taken)) (Once(kFanStarted) ? kPieceDropped : kPieceOnFan).ApplyTo(m_GetItemJigsaw1Obj);
    // Has to be read while the hat still stands at home, since ModosuHat restores whatever is
    // recorded here.
    m_HatPosBK = m_HatObj->Position();
    m_HatRotateBK = m_HatObj->Rotation();
    // Nodes marked false belong to a scene that shows them later, so they start each visit hidden.
    // The standing fence and the fallen one test kFenceOff in opposite ways, so one of the two is
    // shown.
    ShowByEvent({
        {m_GetItemJigsaw1Obj, Until(kJigsaw1Taken)},
        {m_GetItemLastKeyObj, Until(kLastKeyTaken)},
        {m_MadoGlassKumoriObj, Until(kWindowWiped)},
        {m_MadoGlassHintObj, Once(kWindowWiped)},
        {m_MadoGlassKumoriToruObj, false},
        {m_DanroSakuObj, Until(kFenceOff)},
        {m_DanroSakuDownObj, Once(kFenceOff)},
        {m_DanroSakuBoltObj, Until(kFenceOff)},
        {m_EffKamaFireObj, Until(kFireOut)},
        {m_AnimeItemHikakiBoObj, false},
        {m_FlashRoomObj, false},
        {m_KonroFireObj, false},
        {m_OpenBookObj, false},
        {m_OpenBookAnswerObj, false},
        {m_DinnerSetObj, Once(kStewCooked)},
    });
    m_DoorObj->SetRotation({1, 0, 0, 0});
}

void Room106Controller::MoveHat() {
    SaveEvent(kHatMoved);
    // Joined, the shift and the tilt share the same 0.4 seconds.
    Sequence()
        .Append(Animate(m_HatObj).MoveTo(*kHatAside.position, kHatTime))
        .Join(Animate(m_HatObj).TurnToWorld(*kHatAside.euler, kHatTime));
}

// Reaches the same pose as MoveHat at once, without the animation, and saves the same event.
void Room106Controller::MoveHatForHint() {
    SaveEvent(kHatMoved);
    kHatAside.ApplyTo(m_HatObj);
}

// Puts only the node back; kHatMoved stays saved.
void Room106Controller::ModosuHat() {
    m_HatObj->SetPosition(m_HatPosBK);
    m_HatObj->SetRotation(m_HatRotateBK);
}

Routine Room106Controller::CoDispMadoGlassHint() {
    co_await Seconds(0.5f);
    Ref<Tinted> fog = m_MadoGlassKumoriToruObj->Get<Tinted>();
    // This second pane of fog covers the clue while the fixed pane is swapped out. Its colour is
    // reset first because the fade below leaves it transparent.
    fog->color = kWhite;
    m_MadoGlassKumoriToruObj->Show();
    m_MadoGlassHintObj->Show();
    m_MadoGlassKumoriObj->Hide();
    PlayEffectSound(m_MadoFukuSound);
    co_await Seconds(2);
    // The clue screen opens about 6.5 seconds after the start: 0.5 of waiting, 2 with the fog
    // still whole and 4 of fading.
    Animate(m_MadoGlassKumoriToruObj).FadeTo(0, 4).Then(this, [this] {
        m_MadoGlassKumoriToruObj->Hide();
        GoToScreen(kWindowClueScreen);
    });
}

void Room106Controller::StartFanAndDropJigsaw() {
    RoomObject(kFanPath)->Send("StartTurnFan");
    Run(CoDropJigsaw());
}

Routine Room106Controller::CoDropJigsaw() {
    co_await Seconds(0.3f);
    Animate(m_GetItemJigsaw1Obj).MoveTo(Axis::y, kPieceFallToY, kPieceFallTime).Then(this, [this] {
        kPieceDropped.ApplyTo(m_GetItemJigsaw1Obj);
    });
    // The fall runs from 0.3 to 1.8 seconds and the screen changes at 2.8, so the piece has lain
    // on the floor for a second by then. A fall longer than 2.5 seconds would still be running
    // when the view changes.
    co_await Seconds(2.5f);
    GoToScreen(kJigsaw1DroppedScreen);
}

void Room106Controller::HazusuDanroSakuBolt() {
    PlaySound("PlayUseWrenchSound");
    m_DanroSakuBoltObj->Hide();
    GoToScreenAfter(*this, kBoltOffScreen, 1);
}

// Swaps the two fence nodes by hand, because ShowByEvent reads kFenceOff only when InitRoom runs.
void Room106Controller::HazusuDanroSaku() {
    m_DanroSakuObj->Hide();
    m_DanroSakuDownObj->Show();
    GoToScreenAfter(*this, kFenceOffScreen, 1);
}

void Room106Controller::KesuDanroFire() {
    m_EffKamaFireObj->Hide();
    StopDanroFireSound();
    PlayEffectSound(m_MizuKakeruSound);
    NodeRef smoke = Instantiate(m_EffSmokePrefab, GetNode());
    smoke->SetPosition(kSmokeAt);
    smoke->SetEuler(kSmokeEuler);
    // Three seconds leave the smoke in view before the screen changes.
    GoToScreenAfter(*this, kFireOutScreen, 3);
}

Routine Room106Controller::CoGetLastKeyWithHikakiBo() {
    co_await Seconds(0.5f);
    m_AnimeItemHikakiBoObj->SetPosition(kPokerAt);
    m_AnimeItemHikakiBoObj->SetEuler(kPokerEuler);
    m_AnimeItemHikakiBoObj->Show();
    co_await Seconds(0.5f);
    Animate(m_AnimeItemHikakiBoObj).MoveTo(Axis::z, kPokerPulledZ, 1);
    // The pull takes 1 second of this wait, and the poker rests for the other half.
    co_await Seconds(1.5f);
    GoToScreen(kLastKeyOutScreen);
    SetActiveItemSlot(true);
    // The event, the poker and the key change together after the last wait. A player who leaves
    // earlier still has the poker and can run the scene again.
    SaveEvent(kLastKeyTaken);
    DeleteItem(kPoker);
    GetItem(kLastKey);
    m_AnimeItemHikakiBoObj->Hide();
    m_GetItemLastKeyObj->Hide();
}

void Room106Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenTakarabakoSound");
    // The door turns to an absolute angle, from the closed rotation that InitRoom sets. The clear
    // display waits for the turn to end.
    Animate(m_DoorObj).TurnToWorld(kDoorOpen, 1.5f).Then(this, [] {
        GoToScreen(kDoorOpenScreen);
        DispGameClear();
    });
}

void Room106Controller::DispKonroFire() {
    PlayEffectSound(m_KitchenGasSwitchSound);
    m_KonroFireObj->Show();
}

void Room106Controller::DispOpenBook() {
    SaveEvent(kBookOpen);
    PlaySound("PlayTakeBookSound");
    m_OpenBookObj->Show();
}

void Room106Controller::KeepWayBackFromLock() {
    constexpr std::array<std::pair<int, int>, 2> kOpenedFrom{
        {{kOpenBinScreen, kBinLockScreen}, {kOpenToolboxScreen, kToolboxLockScreen}}};
    for (auto [opened, lock] : kOpenedFrom) {
        // Both screens must match, so an opened bin or toolbox reached from anywhere but its lock
        // keeps its own way back.
        if (App::nowScreenNo != opened || App::beforeScreenNo != lock) continue;
        Ref<PanelWall> wall = FindTagged(tag::kPanelWall)->Get<PanelWall>();
        // The opened screen's old entry goes first, because the lock's entry then takes over its
        // key. If the bin's lock was reached from one wall, going back from the open bin leads to
        // that wall and not to the lock.
        wall->RemoveBackScreenTable(opened);
        wall->ChangeKeyBackScreenTable(lock, opened);
    }
}

}  // namespace doors::r106
