/*
 * Sets the room from the saved flags on entry, then alters it live as other parts send it
 * messages. InitRoom goes through SetHaikei to one of the time-of-day methods, which swap the
 * balloon and weather and then have sky, sea and clock follow DaytimeIndex. That index comes from
 * the flags, so a flag must be saved before the message that moves the day on. The live changes
 * have to end in the state InitRoom would rebuild, or the room would look different on the next
 * visit.
 */
#include "rooms/r110/controller.h"

#include <array>

#include "core/navigation/panel_wall.h"
#include "engine/draw/mesh_renderer.h"

namespace doors::r110 {

DOORS_COMPONENT(Room110Controller, BASE(RoomController),
                FIELDS(m_WoodDeckDoorObj, m_DoorObj, m_DoorShikakeCoverObj, m_FlashRoomObj, m_NawaBashigoLockerObj,
                       m_CharaNezumiBlueObj, m_CharaNezumiPinkObj, m_HotCakeTowerObj, m_SetItemBookObj,
                       m_SetItemCakeObj, m_CakeTexture, m_CakeMaruTexture, m_FumiDaiObj, m_KikyuObj, m_KikyuMaeObj),
                FIELDS(m_EffShinyStarPrefab, m_EffRainPrefab, m_CrackerTsukattaObj, m_GetItemLastKeyObj,
                       m_SetItemNawaBashigoObj, m_HanabiObj, m_SkyBoxMaterialAsa, m_SkyBoxMaterialHiru,
                       m_SkyBoxMaterialYugata, m_SkyBoxMaterialYoru, m_SeaMeshRenderer, m_SetButterSound,
                       m_CrackerSound, m_OriruHashigoSound, m_OvenChinSound, m_NoonSound, m_NightSound, m_PatterSound),
                OPERATIONS(SetHaikei, SetMorning, MorningToNoon, NoonToEvening, EveningToNight, SetSkyBox, SetSeaColor,
                           SetTokei, DeleteEffshinyStar, DeleteEffRain, OpenWoodDeckDoor, OpenDoorShikakeCover,
                           OpenDoorNawaBashigo, OpenDoor, OriruNawaBashigo),
                OPERATIONS(KubaruHotCake, UketoruMiton, ModosuNezumiFromShikakeSaikoro, NezumiMoveSofa,
                           NezumiMiseruCracker, DispStarButtonGRP, DispHotCakeTower, DispSetItemBook, DispSetItemCake,
                           ChangeCakeTexture, DispCrackerTsukatta, UnDispGetItemLastKey, DispSetItemNawaBashigo,
                           DispHanabi, PlaySetButterSound, PlayCrackerSound, PlayOriruHashigoSound, PlayOvenChinSound),
                OPERATIONS(KeepWayBackFromLock));

namespace {

// The weather, in the controller's space: rain over the sea in the morning, glitter high in the noon sky.
constexpr Vec3 kRainAt{-6.55f, 0.2f, -10.4f}, kRainEuler{90, 0, 0};
constexpr Vec3 kGlitterAt{-19.07f, 9.16f, -22.01f}, kGlitterEuler{-90, 0, 0};

// The sea toward the horizon, by time of day.
constexpr std::array<Color, 4> kSeaColors{Color::Bytes(74, 95, 112), Color::Bytes(25, 73, 147),
                                          Color::Bytes(154, 98, 40), Color::Bytes(0, 0, 0)};

constexpr float kWoodDeckDoorOpenX = -6.068f, kWoodDeckDoorTime = 1.2f;
// Used both as the open angle in InitRoom and as the amount to turn in OpenDoorShikakeCover; the
// two agree because the shut cover stands at zero.
constexpr Vec3 kCoverOpen{-180, 0, 0};
constexpr float kCoverTime = 0.8f;
// The front door turns 110 degrees, from shut to open.
constexpr Vec3 kDoorShut{0, -60, 0}, kDoorOpen{0, 50, 0};
constexpr float kDoorTime = 1.5f;

}  // namespace

void Room110Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
    m_SkyBox = GetNode().TryGet<SkyBox>();
}

// SetHaikei has to come first. At night it shows m_FumiDaiObj and sends the pink mouse to the
// cake, and the steps after it correct this for later progress: once the present box is open,
// ShowByEvent hides m_FumiDaiObj again.
void Room110Controller::InitRoom() {
    SetHaikei();
    m_CharaNezumiBlueObj->Send("InitNezumiBlue");
    m_CharaNezumiPinkObj->Send("InitNezumiPink");
    RoomObject(kFrogsPath)->Send("InitKaeru");

    if (Once(kWoodDeckDoorOpen)) {
        Vec3 at = m_WoodDeckDoorObj->Position();
        m_WoodDeckDoorObj->SetPosition({kWoodDeckDoorOpenX, at.y, at.z});
    }
    m_DoorShikakeCoverObj->SetEuler(Once(kDoorCoverOpen) ? kCoverOpen : Vec3(0));
    // The same flag shows the ladder locker below, so a door found open on entry has the locker
    // behind it.
    m_DoorObj->SetEuler(Once(kLadderWordSolved) ? kDoorOpen : kDoorShut);

    // Kept for DispSetItemCake and ChangeCakeTexture, which use it unchecked and so rely on
    // InitRoom having run.
    m_SetItemCakeRenderer = m_SetItemCakeObj->Get<MeshRenderer>();
    // A cake already placed comes back with the circle drawn; the plain picture is seen only in
    // play, between DispSetItemCake and ChangeCakeTexture.
    if (Once(kCakePlaced)) m_SetItemCakeRenderer->picture = m_CakeMaruTexture;
    ShowByEvent({
        {m_FlashRoomObj, false},
        {m_NawaBashigoLockerObj, Once(kLadderWordSolved)},
        {m_HotCakeTowerObj, Once(kMouseTapped)},
        {m_SetItemBookObj, Once(kBookSet)},
        {m_SetItemCakeObj, Once(kCakePlaced)},
        {m_FumiDaiObj, Between(kCakeTaken, kPresentBoxOpen)},
        {m_CrackerTsukattaObj, Once(kPopperGiven)},
        {m_GetItemLastKeyObj, Between(kPopperGiven, kLastKeyTaken)},
        {m_SetItemNawaBashigoObj, Once(kLadderFixed)},
        {m_HanabiObj, Once(kPopperGiven)},
    });
}

// Calls the Show methods rather than the transitions, which would play the noon or night sound on
// entry.
void Room110Controller::SetHaikei() {
    switch (DaytimeNow()) {
        case Daytime::Morning: SetMorning(); break;
        case Daytime::Noon: ShowNoon(); break;
        case Daytime::Evening: ShowEvening(); break;
        case Daytime::Night: ShowNight(); break;
    }
}

void Room110Controller::SetMorning() {
    m_KikyuObj->Hide();
    if (m_KikyuMaeObj) m_KikyuMaeObj->Show();
    DeleteEffshinyStar();
    SetSkyBox();
    SetSeaColor();
    SetTokei();
    // The old copy goes before a new one is made, so setting the morning twice does not leave two
    // rains falling.
    DeleteEffRain();
    m_EffRainObj = MakeCopy(m_EffRainPrefab, kRainAt, kRainEuler);
}

// The mitten screen saves kMittenGiven before it sends this. With the flag still unset,
// DaytimeIndex would give 0 and the noon balloon would hang in a morning sky.
void Room110Controller::MorningToNoon() {
    ShowNoon();
    PlaySound(m_NoonSound);
}

void Room110Controller::NoonToEvening() { ShowEvening(); }

void Room110Controller::EveningToNight() {
    ShowNight();
    PlaySound(m_NightSound);
}

void Room110Controller::ShowNoon() {
    m_KikyuObj->Show();
    if (m_KikyuMaeObj) m_KikyuMaeObj->Hide();
    DeleteEffshinyStar();
    m_EffShinyStarObj = MakeCopy(m_EffShinyStarPrefab, kGlitterAt, kGlitterEuler);
    SetSkyBox();
    SetSeaColor();
    SetTokei();
    DeleteEffRain();
}

void Room110Controller::ShowEvening() {
    m_KikyuObj->Hide();
    if (m_KikyuMaeObj) m_KikyuMaeObj->Hide();
    DeleteEffshinyStar();
    SetSkyBox();
    SetSeaColor();
    SetTokei();
    DeleteEffRain();
}

// Night shares the evening's scenery and differs in the sky, sea and clock, which ShowEvening sets
// from the flags: the index is 3 here and 2 in the evening.
void Room110Controller::ShowNight() {
    m_CharaNezumiPinkObj->Send("SetPosCakeMae");
    m_FumiDaiObj->Show();
    ShowEvening();
}

void Room110Controller::SetSkyBox() {
    // Listed in the order of the Daytime enum, as kSeaColors is. At noon the index is 1, which
    // picks m_SkyBoxMaterialHiru here and the blue 25, 73, 147 for the sea.
    const std::array skies{m_SkyBoxMaterialAsa, m_SkyBoxMaterialHiru, m_SkyBoxMaterialYugata, m_SkyBoxMaterialYoru};
    if (m_SkyBox) m_SkyBox->material = skies[DaytimeIndex()];
}

void Room110Controller::SetSeaColor() {
    if (m_SeaMeshRenderer) m_SeaMeshRenderer->horizonColor = kSeaColors[DaytimeIndex()];
}

// Accepts an empty reference, as when no such weather has been made yet, and empties it afterwards
// so that a destroyed copy is not destroyed again.
void Room110Controller::DestroyCopy(NodeRef& copy) {
    if (copy) copy->Destroy();
    copy = {};
}

// The caller must keep the returned node in the field that DestroyCopy clears, since nothing else
// here holds on to the copy.
NodeRef Room110Controller::MakeCopy(const Template& effect, Vec3 at, Vec3 euler) {
    NodeRef copy = InstantiateAtOrigin(effect, GetNode());
    copy->SetPosition(at);
    copy->SetEuler(euler);
    return copy;
}

void Room110Controller::OpenWoodDeckDoor() {
    // Moves to the same x that InitRoom sets, and changes screen only when the door has finished
    // sliding.
    Animate(m_WoodDeckDoorObj).MoveTo(Axis::x, kWoodDeckDoorOpenX, kWoodDeckDoorTime).Then(this, [] {
        GoToScreen(kWoodDeckScreen);
    });
}

void Room110Controller::OpenDoorShikakeCover() {
    // The qualified name is needed: the class's own PlaySound takes a SoundRef and hides the one
    // that takes a sound's name.
    doors::PlaySound("PlayOpenBoxSound");
    Animate(m_DoorShikakeCoverObj).TurnBy(kCoverOpen, kCoverTime);
}

void Room110Controller::SwingDoor(std::function<void()> then) {
    doors::PlaySound("PlayOpenDoorSound");
    // To the open angle rather than by it: a door that is asked again, or stands open already, is not turned past it.
    m_DoorSwing.Kill();
    m_DoorSwing = Animate(m_DoorObj).TurnTo(kDoorOpen, kDoorTime).Then(this, std::move(then));
}

void Room110Controller::OpenDoorNawaBashigo() {
    // Shown before the door starts to move, so that the locker is already there as the gap opens;
    // OpenDoor hides it for the same reason.
    m_NawaBashigoLockerObj->Show();
    SwingDoor([] { GoToScreen(kLadderLockerScreen); });
}

void Room110Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    m_NawaBashigoLockerObj->Hide();
    SwingDoor([this] {
        m_HanabiObj->Hide();
        GoToScreen(kFrontDoorOpenScreen);
        DispGameClear();
    });
}

void Room110Controller::OriruNawaBashigo() {
    // Saved before the clear is shown, because R110ClearCanvas chooses between the picture and the
    // view of the room by kClimbedDown.
    SaveEvent(kRoomClearedEvent, kClimbedDown);
    SendTo(tag::kAudioRoomController, "FadeOut");
    PlaySound(m_OriruHashigoSound);
    DispGameClear();
}

void Room110Controller::ModosuNezumiFromShikakeSaikoro() {
    m_CharaNezumiBlueObj->Send("ModosuNezumiPos");
    RoomObject(kOvenPath)->Send("CloseOvenTobiraShita");
}

// A box opened from its lock's close view hands that view's way back on to what lies inside, so that Back leads to
// where the box was first tapped from and not to the solved lock.
void Room110Controller::KeepWayBackFromLock() {
    // Each pair is the opened box's screen, then its lock's. On 716 straight from 715, the entry
    // of 716 is dropped and that of 715 takes its place, so Back from 716 leads where Back from
    // 715 did.
    constexpr std::array<std::pair<int, int>, 2> kOpenedFrom{{{716, 715}, {762, 761}}};
    for (auto [opened, lock] : kOpenedFrom) {
        // Both screens must match, so a box reached by another way keeps its own way back.
        if (App::nowScreenNo != opened || App::beforeScreenNo != lock) continue;
        Ref<PanelWall> wall = FindTagged(tag::kPanelWall)->Get<PanelWall>();
        wall->RemoveBackScreenTable(opened);
        wall->ChangeKeyBackScreenTable(lock, opened);
    }
}

void Room110Controller::NezumiMoveSofa() {
    m_FumiDaiObj->Hide();
    m_CharaNezumiPinkObj->Send("SetPosSofa");
    PlaySound(m_PatterSound);
}

void Room110Controller::DispSetItemBook() {
    doors::PlaySound("PlayTakeBookSound");
    m_SetItemBookObj->Show();
}

void Room110Controller::DispSetItemCake() {
    doors::PlaySound("PlaySetItemSound");
    // Set before the cake is shown, so it appears without the circle; ChangeCakeTexture puts that
    // on later.
    m_SetItemCakeRenderer->picture = m_CakeTexture;
    m_SetItemCakeObj->Show();
}

// Shows at once what InitRoom would show after kPopperGiven. The key stays until
// UnDispGetItemLastKey, and the fireworks have their own message, DispHanabi.
void Room110Controller::DispCrackerTsukatta() {
    m_CrackerTsukattaObj->Show();
    m_GetItemLastKeyObj->Show();
}

}  // namespace doors::r110
