/*
 * Restores the room on entry from stored values, item states and events, then answers named
 * messages from screens and mechanisms by moving, showing or hiding objects and playing sounds.
 * InitRoom loads first and poses afterwards, because the cup stand and the riddle's pictures read
 * the static members that LoadRoomData fills. The cups on the stand are recorded twice, as a
 * stored order and as item states, and the item states win. Some methods save their own event,
 * while for the rope and the bolts the sending screen does.
 */
#include "rooms/r119/controller.h"

#include "engine/draw/camera.h"
#include "engine/draw/mesh_renderer.h"

namespace doors::r119 {

// Other components call these operations by name, as the cup stand does with
// SendToRoom("SaveCoffeeCupPos"), so a renamed operation has to change in the senders' strings
// too.
DOORS_COMPONENT(Room119Controller, BASE(RoomController),
                FIELDS(m_HintKeyRenderer, m_KeyNazoTexture, m_KeyCardObj, m_KeyCardTexture, m_KeyCardPlainTexture,
                       m_MadoRopeObj, m_CusionObj, m_BoltLObj, m_BoltRObj, m_SetItemHashigoObj, m_DoorObj,
                       m_2heyaDoorObj, m_2heyaRack1Hiraki1Obj, m_TrainHatchObj, m_FireSound, m_SmokeSound,
                       m_HashigoSound, m_NejiSound, m_RopeKiruSound, m_DrawPictureSound),
                OPERATIONS(DeleteRoomData, DebugSaveProc, DebugLoadProc, SaveCoffeeCupPos, SaveOnTurnCoffeeCup,
                           CutMadoRope, PlayRopeKiruSound, MochiageruCusion, OrosuCusion, HazusuBoltL, HazusuBoltR,
                           PlayBoltSound, SetHashigo, AgaruHashigo, OriruHashigo, OriruLoftHashigo, NoboruHashigo,
                           OpenDoor, Open2heyaRack1Hiraki1, OpenTrainHatch, PassBooks, DispEffCandleFire,
                           SetClearScreenObject, PlayFireSound, PlaySmokeSound, PlayHashigoSound,
                           PlayDrawPictureSound));

// Nine at each level is the empty stand, the value of CONST_CUP_NASHI; zeros would put cup 0 at
// all four levels.
std::array<int, kCupCount> Room119Controller::m_CoffeeCupPos{9, 9, 9, 9};
std::array<bool, kCupCount> Room119Controller::m_OnTurnCoffeeCup{};
int Room119Controller::m_KeyNazo = 0;

namespace {

constexpr Vec3 kDoorOpen{0, 110, 0}, kRackDoorOpen{0, 0, 90}, kHatchOpen{0, 110, 0};
constexpr float kClimbLookTime = 2.4f;
// The cushion slides along the seat, off the marble, and still rests on it.
constexpr float kCusionAsideX = -6.75f, kCusionTime = 0.2f, kDoorTime = 1.2f, kRackTime = 0.8f, kHatchTime = 0.8f;

}  // namespace

// Digit n is the cup at level n: "2099" gives cup 2 at the bottom, cup 0 above it and two free
// levels. "2299" is refused for its second cup 2, and digits 4 to 8 because they name no cup. A
// gap, as in "9299", passes here and is closed by MatchStandToItems.
std::optional<std::array<int, kCupCount>> Room119Controller::StoredCupPos(const RoomKey& key) {
    std::optional<std::vector<int>> digits = ParseDigits(Store().GetString(key.key), kCupCount, 10);
    if (!digits) return std::nullopt;
    std::array<int, kCupCount> levels{};
    std::array<bool, kCupCount> seen{};
    for (int level = 0; level < kCupCount; ++level) {
        const int cup = (*digits)[level];
        // The free mark may recur and is no index into seen, so it is handled before the range and
        // duplicate tests.
        if (cup == CONST_CUP_NASHI) {
            levels[level] = cup;
            continue;
        }
        // A cup stands at one level at most.
        if (cup >= kCupCount || std::exchange(seen[cup], true)) return std::nullopt;
        levels[level] = cup;
    }
    return levels;
}

std::optional<std::array<bool, kCupCount>> Room119Controller::StoredTurns(const RoomKey& key) {
    const std::string text = Store().GetString(key.key);
    if (text.size() != kCupCount || text.find_first_not_of(kFlagDigits) != std::string::npos) return std::nullopt;
    std::array<bool, kCupCount> turned{};
    for (int cup = 0; cup < kCupCount; ++cup) turned[cup] = text[cup] == '1';
    return turned;
}

std::optional<int> Room119Controller::StoredVariant(const RoomKey& key) {
    if (!Store().Has(key.key)) return std::nullopt;
    const int stored = key.LoadInt(-1, 0, kVariants - 1);
    if (stored < 0) return std::nullopt;
    return stored;
}

void Room119Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
    // Taken before anything moves the cushion, since InitRoom and OrosuCusion put it back to this
    // place.
    m_CusionPosBK = m_CusionObj->Position();
}

// A stored value that the room would never write counts as missing, and is logged.
void Room119Controller::LoadRoomData() {
    const std::optional<std::array<int, kCupCount>> cups = StoredCupPos(kCupPosKey);
    const std::optional<std::array<bool, kCupCount>> turns = StoredTurns(kTurnCupKey);
    const std::optional<int> variant = StoredVariant(kKeyNazoKey);
    for (auto [key, sound] : {std::pair{&kCupPosKey, cups.has_value()}, std::pair{&kTurnCupKey, turns.has_value()},
                              std::pair{&kKeyNazoKey, variant.has_value()}})
        if (!sound && key->Exists()) LogDamagedValue(key->key);
    m_CoffeeCupPos = cups.value_or(std::array{9, 9, 9, 9});
    m_OnTurnCoffeeCup = turns.value_or(std::array<bool, kCupCount>{});
    if (variant) {
        m_KeyNazo = *variant;
    } else {
        // Saved as soon as it is drawn, or the next entry could pick another variant and the clue
        // already seen would no longer fit.
        m_KeyNazo = RandomInt(0, kVariants);
        kKeyNazoKey.SaveInt(m_KeyNazo);
    }
    MatchStandToItems();
}

// The stand holds the cups that the item states say are put down, stacked from the bottom in the stored order, so
// that a lost or damaged stand gives back the cups that were on it.
void Room119Controller::MatchStandToItems() {
    // Stored {2, 0, 9, 9} with cups 0 and 3 put down becomes {0, 3, 9, 9}: the first pass drops
    // cup 2, the second adds cup 3. StoredCupPos refuses duplicates and the second pass skips cups
    // already stacked, so next stays within the array.
    std::array<int, kCupCount> stacked;
    stacked.fill(CONST_CUP_NASHI);
    int next = 0;
    for (int cup : m_CoffeeCupPos)
        if (cup != CONST_CUP_NASHI && ItemState(kCup1 + cup) == Const::ItemInfo::PUT_ITEM) stacked[next++] = cup;
    for (int cup = 0; cup < kCupCount; ++cup)
        if (ItemState(kCup1 + cup) == Const::ItemInfo::PUT_ITEM && std::ranges::find(stacked, cup) == stacked.end())
            stacked[next++] = cup;
    if (stacked == m_CoffeeCupPos) return;
    m_CoffeeCupPos = stacked;
    SaveCoffeeCupPos();
}

void Room119Controller::InitRoom() {
    LoadRoomData();
    if (!Until(kRomanWheelsSolved)) PassBooks();
    for (NodeRef child : RoomObject("ShikakeObj")->Children()) child->SendOptional("InitProc");
    SendToOptional(tag::kCharaNezumi, "InitCharaNezumiPink");
    SendToOptional(tag::kCharaNezumiBlue, "InitCharaNezumiAo");
    ShowByEvent({{m_MadoRopeObj, Until(kRopeCut)},
                 {m_BoltLObj, Until(kBoltLRemoved)},
                 {m_BoltRObj, Until(kBoltRRemoved)},
                 {m_SetItemHashigoObj, Once(kLadderPlaced)}});
    m_HintKeyRenderer->Get<MeshRenderer>()->picture = m_KeyNazoTexture.at(m_KeyNazo);
    for (int card = 0; card < kVariants; ++card)
        m_KeyCardObj.at(card)->Get<MeshRenderer>()->picture =
            (card == m_KeyNazo ? m_KeyCardTexture : m_KeyCardPlainTexture).at(card);
    PoseByEvent({{m_DoorObj, Once(kDoorUnlocked), Turned(kDoorOpen), Turned(Vec3(0))},
                 {m_2heyaDoorObj, Once(kDoorUnlocked), Turned(kDoorOpen), Turned(Vec3(0))},
                 {m_2heyaRack1Hiraki1Obj, Once(kCandleOrderSolved), Turned(kRackDoorOpen), Turned(Vec3(0))},
                 {m_TrainHatchObj, Once(kTrainHatchOpen), Turned(kHatchOpen), Turned(Vec3(0))}});
    m_CusionObj->SetPosition(m_CusionPosBK);
}

void Room119Controller::DeleteRoomData() {
    RoomController::DeleteRoomData();
    // Both arrays are static and outlive this controller, so without this the old stand would
    // still be in memory for the next game.
    m_CoffeeCupPos.fill(CONST_CUP_NASHI);
    m_OnTurnCoffeeCup.fill(false);
}

void Room119Controller::DebugSaveProc() {
    RoomController::DebugSaveProc();
    // The constructor hands the base class only the two cup keys, so the variant's key gets its
    // own call.
    kKeyNazoKey.DebugSave();
}

// Without a debug copy of the variant, the next entry draws one afresh.
void Room119Controller::DebugLoadProc() {
    RoomController::DebugLoadProc();
    kKeyNazoKey.DebugLoad();
}

// The rope screen saves kRopeCut before it sends this, and InitRoom keeps the rope hidden from
// that event.
void Room119Controller::CutMadoRope() {
    PlayAudioSound(m_RopeKiruSound);
    m_MadoRopeObj->Hide();
}

void Room119Controller::MochiageruCusion() { Animate(m_CusionObj).MoveTo(Axis::x, kCusionAsideX, kCusionTime); }

void Room119Controller::HazusuBolt(NodeRef bolt) {
    PlayAudioSound(m_NejiSound);
    bolt->Hide();
}

void Room119Controller::SetHashigo() {
    SaveEvent(kLadderPlaced);
    PlaySound("PlaySetPictureSideButtonSound");
    m_SetItemHashigoObj->Show();
}

// The view rises or sinks a little as the player takes to the ladder, until the colour covers it.
void Room119Controller::Climb(int screenNo, float rise) {
    // OriruLoftHashigo and NoboruHashigo come here directly, so the test is needed here as well as
    // in the two methods that save an event.
    if (m_Climb.IsClimbing()) return;
    PlayAudioSound(m_HashigoSound);
    m_Climb.Start(*this, screenNo);
    // The rise is relative to the camera's present height, 0.35 up or down; without a main camera
    // only this movement is left out.
    if (Ref<Camera> camera = Camera::Main()) Animate(&camera->GetNode()).MoveBy({0, rise, 0}, kClimbLookTime);
}

// A request while a climb is on its way is ignored, its event too.
void Room119Controller::AgaruHashigo() {
    // Climb makes the same test, but only after the event would have been saved.
    if (m_Climb.IsClimbing()) return;
    SaveEvent(kClimbedUp);
    Climb(kLoftScreen, kClimbLook);
}

void Room119Controller::OriruHashigo() {
    if (m_Climb.IsClimbing()) return;
    SaveEvent(kClimbedDown);
    Climb(kSecondRoomScreen, -kClimbLook);
}

void Room119Controller::OpenDoor() {
    PlaySound("PlayOpenDoorSound");
    // One door is set open at once while the other is seen to turn; the screen changes when that
    // turn has ended.
    m_DoorObj->SetEuler(kDoorOpen);
    Animate(m_2heyaDoorObj).TurnBy(kDoorOpen, kDoorTime).Then(this, [] { GoToScreen(kDoorOpenScreen); });
}

void Room119Controller::Open2heyaRack1Hiraki1() {
    PlaySound("PlayOpenHirakidoSound2");
    // TurnBy adds to the present angle, so the rack door has to be closed when this starts to end
    // at 90 degrees.
    Animate(m_2heyaRack1Hiraki1Obj).TurnBy(kRackDoorOpen, kRackTime);
}

void Room119Controller::PassBooks() {
    for (int books : {kBooksLUMoved, kBooksLDMoved, kBooksRUMoved, kBooksRDMoved}) SaveEvent(books);
}

void Room119Controller::OpenTrainHatch() {
    // Saved before the turn, so that a hatch left halfway is posed open by InitRoom on the next
    // entry.
    SaveEvent(kTrainHatchOpen);
    PlaySound("PlayShikakeSlideOpenSound");
    Animate(m_TrainHatchObj).TurnToWorld(kHatchOpen, kHatchTime).Then(this, [] { GoToScreen(kTrainHatchOpenScreen); });
}

void Room119Controller::SetClearScreenObject() {
    SendToOptional(tag::kCharaNezumi, "SetClear");
    SendToOptional(tag::kCharaNezumiBlue, "SetClear");
    RoomObject(kCanvasPath)->Send("SetClear");
}

// The clear picture is the room itself, seen from the clear row, with the balloon on its way to the moon.
class R119ClearCanvas : public Component {
public:
    void DispClearImage() {
        ApplyCameraRow(kClearCameraRow);
        SendToRoom("SetClearScreenObject");
    }
    void UnDispClearImage() {
        // The child named ClearImage is optional and is hidden from creation on, because
        // DispClearImage shows the live room in its place.
        if (NodeRef image = GetNode().TryFind("ClearImage")) image->Hide();
    }

private:
    void OnCreate() override { UnDispClearImage(); }
};
DOORS_COMPONENT(R119ClearCanvas, OPERATIONS(DispClearImage, UnDispClearImage));

}  // namespace doors::r119
