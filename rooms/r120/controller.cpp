#include "rooms/r120/controller.h"

#include "engine/draw/effects.h"
#include "engine/motion/animator.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r120 {

DOORS_COMPONENT(Room120Controller, BASE(RoomController),
                FIELDS(m_HaneBashiObj, m_WinchObj, m_SkyBoxMaterial, m_HashigoSound, m_HanebashiSound, m_WipeSound,
                       m_TrumpSound, m_HornSound),
                OPERATIONS(SetSkyBoxRotateScreen100, SetSkyBoxRotateScreen300, SetSkyBoxRotateScreen600, AgaruHashigo,
                           OrosuHanebashi, NoruShip, SetClearScreenObject, PlayHashigoSound, PlayWipeSound,
                           PlayTrumpSound, PlayHornSound, SeeMenuClues, SeeTeaClue, SeeCakeClues, SeeSafeClues));

namespace {

constexpr Vec3 kBridgeDown{0, 45, 0}, kBridgeUp{0, 45, -80}, kWinchTurn{-1080, 0, 0};
constexpr float kBridgeTime = 2.5f, kBoardTime = 1.2f, kClimbRise = 0.35f, kClimbRiseTime = 2.4f;

// The whole value, or none of it: one of the wrong length, or with a character that is not allowed, counts as
// missing, so that a damaged key can never name a place or a figurine that does not exist.
template <class T>
std::array<T, kFigurines> LoadWhole(const RoomKey& key, std::array<T, kFigurines> fallback, std::string_view allowed) {
    if (!key.Exists()) return fallback;
    std::string text = Store().GetString(key.key);
    if (text.size() != kFigurines || text.find_first_not_of(allowed) != std::string::npos) {
        LogDamagedValue(key.key);
        return fallback;
    }
    std::array<T, kFigurines> values{};
    for (int i = 0; i < kFigurines; ++i) values[i] = static_cast<T>(text[i] - '0');
    return values;
}

}  // namespace

void Room120Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room120Controller::InitRoom() {
    // The water reads the depth of what stands in it.
    if (Ref<Camera> camera = Camera::Main())
        if (Ref<DepthTexture> depth = camera->GetNode().TryGet<DepthTexture>()) depth->SetEnabled(true);
    LoadRoomData();
    SetSkyBoxRotateScreen100();
    for (NodeRef mechanism : Find("ShikakeObj")->Children()) mechanism->SendOptional("InitProc");
    m_HaneBashiObj->SetEuler(Once(kDrawbridgeDown) ? kBridgeDown : kBridgeUp);
    SendTo("CharaNezumiBlue", "PlayAnimeIdle");
}

void Room120Controller::LoadRoomData() {
    m_ToriPos = LoadWhole<int>(kToriPosKey, kNoPlaces, "01239");
    // A figurine stands on one place at most.
    for (int figurine = 0; figurine < kFigurines; ++figurine)
        if (std::ranges::count(m_ToriPos, figurine) > 1) {
            LogDamagedValue(kToriPosKey.key);
            m_ToriPos = kNoPlaces;
        }
    m_OnToriKuchibashi = LoadWhole<bool>(kToriKuchibashiKey, kFirstBeaks, kFlagDigits);
    KeepFigurinesFound();
}

// The places and the figurines' item states agree, whatever the key held: a place whose figurine is not put on the
// board is empty, and a figurine put on the board but on no place goes back into the bar, so that none is lost.
void Room120Controller::KeepFigurinesFound() {
    auto put = [](int figurine) { return ItemState(kFigurine0 + figurine) == Const::ItemInfo::PUT_ITEM; };
    for (int& figurine : m_ToriPos)
        if (figurine != CONST_TORI_NASHI && !put(figurine)) figurine = CONST_TORI_NASHI;
    bool returned = false;
    for (int figurine = 0; figurine < kFigurines; ++figurine) {
        if (!put(figurine) || std::ranges::count(m_ToriPos, figurine) > 0) continue;
        ItemState(kFigurine0 + figurine) = Const::ItemInfo::GET_ITEM;
        if (std::optional<int> slot = AppendToSlots(kFigurine0 + figurine)) App::SaveItemTBLProc(*slot);
        returned = true;
    }
    if (returned) App::SaveItemInfoProc();
}

void Room120Controller::SaveToriPos() { kToriPosKey.SaveDigits(m_ToriPos); }
void Room120Controller::SaveToriKuchibashi() { kToriKuchibashiKey.SaveDigits(m_OnToriKuchibashi); }

// The shared climb locks navigation from the tap on, and ignores a second tap meanwhile.
void Room120Controller::AgaruHashigo() {
    if (m_Climb.IsClimbing()) return;
    SaveEvent(kLadderUp);
    PlayAudioSound(m_HashigoSound);
    m_Climb.Start(*this, kLoftScreen);
    // The view rises a little as the player takes to the ladder, until the colour covers it.
    if (Ref<Camera> camera = Camera::Main()) Animate(&camera->GetNode()).MoveBy({0, kClimbRise, 0}, kClimbRiseTime);
}

void Room120Controller::OrosuHanebashi() {
    if (std::exchange(m_Lowering, true)) return;
    SaveEvent(kDrawbridgeDown);
    PlayAudioSound(m_HanebashiSound);
    if (m_WinchObj) Animate(m_WinchObj).TurnBy(kWinchTurn, kBridgeTime);
    // Then the harbour, where the bridge now lies down and the way to the pier is open.
    Animate(m_HaneBashiObj).TurnTo(kBridgeDown, kBridgeTime).Then(this, [this] {
        After(1, [this] {
            m_Lowering = false;
            GoToScreen(kHarbourScreen);
        });
    });
}

void Room120Controller::NoruShip() {
    if (std::exchange(m_Boarding, true)) return;
    SaveEvent(kBoarded);
    StartCinema();
    PlaySound("PlaySetItemSound");
    // The pink mouse waves the player aboard.
    if (NodeRef pink = TryFindTagged("CharaNezumi")) pink->Send("PlayAnimeFurimuku");
    After(kBoardTime, [this] {
        m_Boarding = false;
        DispGameClear();
    });
}

void Room120Controller::SetClearScreenObject() {
    ShikakeObject("ShikakeBird")->Send("DispHirakiForClearScreen");
    NodeRef pink = FindTagged("CharaNezumi");
    // Out of the ship that carries it, to stand in the room's own space.
    pink->SetParent(&GetNode());
    pink->Send("PlayAnimeSit");
    pink->SetPosition({0.997f, 0.768f, -2.68f});
    pink->SetEuler({0, 122.3f, 0});
    pink->SetScale(1.2f);
    NodeRef blue = FindTagged("CharaNezumiBlue");
    blue->Send("PlayAnimeSit");
    blue->SetPosition({1.841f, 0.784f, -2.91f});
    blue->SetEuler({0, -109.9f, 0});
    ShikakeObject("ShikakeCounterIsu")->Send("SetIsuForClearScreen");
}

// The clear picture is the room itself, posed and seen from the clear row.
class R120ClearCanvas : public ClearCanvas {
public:
    void DispClearImage() {
        ApplyCameraRow(kClearScreen);
        SendToRoom("SetClearScreenObject");
    }
};
DOORS_COMPONENT(R120ClearCanvas, BASE(ClearCanvas), OPERATIONS(DispClearImage));

// The two mice: each message plays one state of its clips from the start.
class R120CharaNezumiPink : public Component {
public:
    void InitNezumiShip() { m_Animator->Play("soda"); }
    void PlayAnimeFurimuku() { m_Animator->SetTrigger("furimuku"); }
    void PlayAnimeFurimukuStatus() { m_Animator->Play("furimukuStatus"); }
    void PlayAnimeSit() { m_Animator->Play("sit"); }

private:
    void OnCreate() override { m_Animator = Get<Animator>(); }
    Ref<Animator> m_Animator;
};
DOORS_COMPONENT(R120CharaNezumiPink,
                OPERATIONS(InitNezumiShip, PlayAnimeFurimuku, PlayAnimeFurimukuStatus, PlayAnimeSit));

class R120CharaNezumiBlue : public Component {
public:
    void PlayAnimeIdle() { m_Animator->Play("idle"); }
    void PlayAnimeSit() { m_Animator->Play("sit"); }

private:
    void OnCreate() override { m_Animator = Get<Animator>(); }
    Ref<Animator> m_Animator;
};
DOORS_COMPONENT(R120CharaNezumiBlue, OPERATIONS(PlayAnimeIdle, PlayAnimeSit));

}  // namespace doors::r120
