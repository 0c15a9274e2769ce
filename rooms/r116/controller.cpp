/*
 * Restores the room from its saved events at entry, then carries out its scripted changes as
 * mechanisms and screens ask for them. InitRoom rebuilds the state that earlier play had reached,
 * while methods such as FireDanro and OpenSgIeDoor bring about the same changes live, so the two
 * sides must agree on where things end. Spawned mice, fires and steam are held in member handles,
 * which are cleared before they are filled again. The trips into the globe and back share one fade
 * routine, and a new trip stops the old run first.
 */
#include "rooms/r116/controller.h"

#include "core/inventory/item_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/mesh_renderer.h"

namespace doors::r116 {

// Mechanisms reach these operations by string, as the donuts table does with "DispCharaNezumiPink"
// and the gate with "PlaySoundGate", so a renamed method must change here and at its senders.
DOORS_COMPONENT(Room116Controller, BASE(RoomController),
                FIELDS(m_KageDanroObj, m_HintDonutsObj, m_DoorObj, m_SgIeDoorObj, m_ClearYukidarumaEyeObj,
                       m_HintSujiObj, m_HintSujiTexture, m_DigitCodesObj, m_EffDanroFirePrefab, m_EffTakibiFirePrefab,
                       m_EffYakanSteamPrefab, m_EffKoriSteamPrefab, m_EffSnowClearScreenPrefab, m_CharaNezumiPinkPrefab,
                       m_CharaNezumiBluePrefab, m_FireSound, m_ThankYouSound, m_CocoaSosoguSound, m_GateSound),
                OPERATIONS(DispCharaNezumiPink, DeleteCharaNezumiPink, DispCharaNezumiBlue, DeleteCharaNezumiBlue,
                           DispEffDanroFire, DeleteEffDanroFire, DispEffTakibiFire, DeleteEffTakibiFire,
                           DispEffYakanSteam, DeleteEffYakanSteam, DeleteEffSnowClearScreen, FireDanro, FireTakibi,
                           WakasuOyu, TokasuNezumiKori, OpenSgIeDoor, MoveSnowGlobe, MoveGate, OpenDoor,
                           SetClearScreenObject, MiruLogPictures, KoottaNezumi, WatasuCocoa, WatasuHotCake,
                           StartWalkBlue, WatashitaMemo, PlaySoundThankYou, PlaySoundCocoaSosogu, PlaySoundGate));

int Room116Controller::nezumiNazo = 0;

namespace {

// Absolute angles, used both by the animated turns and, for the cottage door, by InitRoom, so a
// restored door stands just where the animation leaves it.
constexpr Vec3 kSgIeDoorOpen{0, 110, 0}, kExitOpen{0, -110, 0};
constexpr float kDoorTime = 0.8f, kExitTime = 1.5f, kKettleTime = 2;
constexpr Vec3 kKoriSteamAt{41.223f, 0.762f, 3.96f}, kClearSnowAt{43.83f, 9.2f, 4.38f};
// Seconds. From the call, the fade starts at 1, is fully white at 3.5, begins to clear at 4.5 and
// ends at about 6.
constexpr float kFadeDelay = 1, kFadeIn = 2.5f, kFadeHold = 1, kFadeOut = 1.5f;

NodeRef Overlay() { return InterfaceObject("FadeUICanvas"); }
NodeRef Flash() { return Overlay()->Find("EscapeFlashImage"); }

}  // namespace

// An absent key and a negative loaded value both give nullopt, and InitRoom answers either by
// drawing and saving a new variant.
std::optional<int> Room116Controller::StoredVariant() {
    if (!kVariantKey.Exists()) return std::nullopt;
    const int stored = kVariantKey.LoadInt(-1, 0, kVariants - 1);
    if (stored < 0) return std::nullopt;
    return stored;
}

void Room116Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

// The fades end with the room: a room left while the overlay is white leaves no white screen behind.
void Room116Controller::OnDestroy() { EndFade(); }

void Room116Controller::InitRoom() {
    // The thaw begins with the hot water: a room left before it had saved its end finds the mouse thawed.
    if (Between(kIceMelted, kMouseHome)) SaveEvent(kMouseHome);
    // The pink mouse must exist before the mechanisms' InitProc below: the snow globe's InitProc
    // sends it the clear-weather animation, and that optional send would find no mouse.
    DeleteCharaNezumiPink();
    if (Between(kGlobeRisen, kBackInRoom)) DispCharaNezumiPink();
    DeleteCharaNezumiBlue();
    if (Once(kBackInRoom)) DispCharaNezumiBlue();

    // Settled before the clue picture and the digit rows are chosen, since both are indexed by it.
    // A stored variant is reused, so the clues stay the same when the room is entered again.
    if (std::optional<int> stored = StoredVariant()) {
        nezumiNazo = *stored;
    } else {
        nezumiNazo = RandomInt(0, kVariants);
        kVariantKey.SaveInt(nezumiNazo);
    }

    for (NodeRef child : RoomObject("ShikakeObj")->Children()) child->SendOptional("InitProc");

    DeleteEffDanroFire();
    if (Once(kFireLit)) DispEffDanroFire();
    m_KageDanroObj->SetActive(Until(kFireLit));
    m_HintDonutsObj->SetActive(Once(kFireLit));

    m_HintSujiObj->Get<MeshRenderer>()->picture = m_HintSujiTexture.at(nezumiNazo);
    // Leaves one row showing: with variant 1, rows 0 and 2 go off and row 1 stays on.
    for (int variant = 0; variant < static_cast<int>(m_DigitCodesObj.size()); ++variant)
        m_DigitCodesObj[variant]->SetActive(variant == nezumiNazo);
    m_DoorObj->SetEuler(Vec3(0));

    DeleteEffTakibiFire();
    if (Between(kBonfireLit, kInCottage)) DispEffTakibiFire();
    DeleteEffYakanSteam();
    if (Between(kBonfireLit, kIceMelted)) DispEffYakanSteam();
    m_SgIeDoorObj->SetEuler(Once(kMouseHome) ? kSgIeDoorOpen : Vec3(0));
    m_ClearYukidarumaEyeObj->Hide();
    DeleteEffSnowClearScreen();
}

NodeRef Room116Controller::Make(const Template& source, Vec3 at, Vec3 euler) {
    NodeRef made = Instantiate(source, GetNode());
    made->SetPosition(at);
    made->SetEuler(euler);
    return made;
}

// Takes the handle by reference so that the member itself is emptied. A second call then does
// nothing, and a Disp method that follows cannot leave an earlier instance behind without a
// handle.
void Room116Controller::Delete(NodeRef& instance) {
    if (instance) instance->Destroy();
    instance = {};
}

void Room116Controller::DispCharaNezumiPink() {
    m_CharaNezumiPinkObj = Instantiate(m_CharaNezumiPinkPrefab, GetNode());
    m_CharaNezumiPinkObj->Send("InitCharaNezumiPink");
}

void Room116Controller::DispCharaNezumiBlue() {
    m_CharaNezumiBlueObj = Instantiate(m_CharaNezumiBluePrefab, GetNode());
    m_CharaNezumiBlueObj->Send("InitCharaNezumiBlue");
}

// Reaches live what InitRoom sets up once kFireLit has happened, but saves no event itself.
void Room116Controller::FireDanro() {
    PlaySound(m_FireSound);
    DeleteEffDanroFire();
    DispEffDanroFire();
    m_HintDonutsObj->Show();
    m_KageDanroObj->Hide();
}

void Room116Controller::MiruLogPictures() {
    // Relies on the five picture events being numbered consecutively.
    for (int seen = kLogPicture1Seen; seen <= kLogPicture5Seen; ++seen) SaveEvent(seen);
}

void Room116Controller::FireTakibi() {
    PlaySound(m_FireSound);
    DeleteEffTakibiFire();
    DispEffTakibiFire();
}

void Room116Controller::WakasuOyu() {
    After(kKettleTime, [this] {
        DeleteEffYakanSteam();
        DispEffYakanSteam();
        GoToScreen(kKettleScreen);
    });
}

void Room116Controller::TokasuNezumiKori() {
    // The mouse is home by its flags from here on, so that a room left during the thaw finds it there.
    SaveEvent(kMouseHome);
    DeleteEffYakanSteam();
    Make(m_EffKoriSteamPrefab, kKoriSteamAt, {-90, 0, 0});
    SendTo(tag::kCharaNezumi, "TokasuKori");
}

void Room116Controller::OpenSgIeDoor() {
    doors::PlaySound("PlayOpenDoorSound");
    Animate(m_SgIeDoorObj).TurnTo(kSgIeDoorOpen, kDoorTime);
}

void Room116Controller::EndFade() {
    // The routine stops first, so it cannot start another tween after KillAll has ended the
    // running one.
    m_Fade.Stop();
    // The UI canvas may already be gone when the room is destroyed, so its tag is tried before the
    // overlay is looked up.
    NodeRef overlay = TryFindTagged(tag::kCanvasUI) ? Overlay() : NodeRef{};
    if (!overlay) return;
    NodeRef flash = Flash();
    Animate(flash).KillAll();
    flash->Hide();
    overlay->Hide();
}

Routine Room116Controller::CoWhiteFade(std::function<void()> across, std::function<void()> atHalfSecond) {
    co_await Seconds(kFadeDelay);
    NodeRef overlay = Overlay(), flash = Flash();
    overlay->Show();
    flash->Show();
    flash->Get<Image>()->color = kWhite.WithAlpha(0);
    Tween in = Animate(flash).ColorTo(kWhite, kFadeIn);
    // This wait runs inside the 2.5 s fade-in, not before it; the loop below waits out the
    // remaining 2 s.
    co_await Seconds(0.5f);
    if (atHalfSecond) atHalfSecond();
    while (in.IsPlaying()) co_await NextFrame();
    // Called only when the fade-in has ended, so the change of screen is hidden behind full white.
    across();
    co_await Seconds(kFadeHold);
    Tween out = Animate(flash).ColorTo(kWhite.WithAlpha(0), kFadeOut);
    while (out.IsPlaying()) co_await NextFrame();
    flash->Hide();
    overlay->Hide();
}

void Room116Controller::MoveSnowGlobe() {
    // Saved before the fade, so a room left midway already counts the player as in the globe.
    SaveEvent(kInGlobe);
    m_Fade.Stop();
    m_Fade = Run(CoWhiteFade(
        [] {
            GoToScreen(kSnowfieldScreen);
            SendToOptional(tag::kCharaNezumi, "MoveSnowGlobeNaka");
        },
        [] { RoomObject(kGlobePath)->Send("DeleteEffSnowGlobeRingLoop"); }));
}

void Room116Controller::MoveGate() {
    // Nothing leads back into the globe: until the coin has come out of the houses' drawer, the gate only rattles and
    // the player stays in the globe's world, where the houses wait.
    if (!IsEventSet(kCoinTaken)) {
        doors::PlaySound("PlayLockKeySound");
        Animate(RoomObject(kGateGlassPath)).PunchPosition({0.03f, 0, 0}, 0.4f, 6, 1);
        GoToScreen(kGateScreen);
        return;
    }
    SaveEvent(kBackInRoom);
    m_Fade.Stop();
    m_Fade = Run(CoWhiteFade(
        [this] {
            GoToScreen(kHallScreen);
            // InitRoom makes the blue mouse only once kBackInRoom has happened, so after a live
            // return it has to be made here.
            DeleteCharaNezumiBlue();
            DispCharaNezumiBlue();
            RoomObject(kGatePath)->Send("UnDispGate");
        },
        {}));
}

// A second tap while the door swings plays no second ending.
void Room116Controller::OpenDoor() {
    if (m_DoorOpening) return;
    m_DoorOpening = true;
    doors::PlaySound("PlayOpenDoorSound");
    // The ending waits for the full 1.5 s turn, and the view moves to the open door before it is
    // shown.
    Animate(m_DoorObj).TurnTo(kExitOpen, kExitTime).Then(this, [this] {
        m_DoorOpening = false;
        GoToScreen(kExitOpenScreen);
        DispGameClear();
    });
}

// Sets the ending's scene whatever the events say: both mice are replaced by ones started with
// their "InitClear" messages, the cottage door is shut, and the bonfire burns although InitRoom
// would no longer light it after kInCottage.
void Room116Controller::SetClearScreenObject() {
    DeleteCharaNezumiPink();
    DeleteCharaNezumiBlue();
    m_CharaNezumiPinkObj = Instantiate(m_CharaNezumiPinkPrefab, GetNode());
    m_CharaNezumiPinkObj->Send("InitClearCharaNezumiPink");
    m_CharaNezumiBlueObj = Instantiate(m_CharaNezumiBluePrefab, GetNode());
    m_CharaNezumiBlueObj->Send("InitClearCharaNezumiBlue");
    m_SgIeDoorObj->SetEuler(Vec3(0));
    DeleteEffTakibiFire();
    DispEffTakibiFire();
    m_ClearYukidarumaEyeObj->Show();
    DeleteEffSnowClearScreen();
    m_EffSnowClearScreenObj = Make(m_EffSnowClearScreenPrefab, kClearSnowAt);
}

// Room 116 takes the inventory bar as it is.
class ItemControllerR116 : public ItemController {};
DOORS_COMPONENT(ItemControllerR116, BASE(ItemController));

}  // namespace doors::r116
