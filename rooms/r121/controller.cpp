/*
 * Rebuilds the laboratory from saved events and stored chip slots, then answers messages sent to
 * it by name from the room's screens and mechanisms. InitRoom fills the static m_ChipPos first,
 * because the return of lost chips and the chip mechanism both read it. KeepWayBack and
 * PressWaiting act when a view has come, using what an earlier move or tap left in the controller.
 * Of the other components, one stages the clear picture through the controller, and the zoom board
 * moves a shared camera group and puts it back.
 */
#include "rooms/r121/controller.h"

#include <algorithm>
#include <utility>

#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "core/navigation/panel_wall.h"
#include "core/state/saved_values.h"
#include "engine/canvas/canvas.h"
#include "engine/draw/camera.h"
#include "engine/scene/guard.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r121 {

namespace {

// The button number is part of the operation's name, so PressOnArrival3 stores 3 for PressWaiting.
// The lambda captures the number by value because it runs long after the loop has ended.
void AddPressOnArrival(ClassBuilder<Room121Controller>& builder) {
    for (int button = 1; button <= 5; ++button)
        builder.OperationAs(fmt::format("PressOnArrival{}", button),
                            [button](Room121Controller& room) { room.PressOnArrival(button); });
}

}  // namespace

// Zero means chip 0, not an empty slot, so these values say nothing until LoadRoomData has
// replaced them.
std::array<int, 4> Room121Controller::m_ChipPos{0, 0, 0, 0};

// Senders use these names as text: the medicine-shelf screen sends DispKusuriTanaButtonGrp and the
// clear canvas SetClearScreenObject. A renamed operation has to be renamed there too.
DOORS_COMPONENT(Room121Controller, BASE(RoomController),
                FIELDS(m_KenkyuDoorObj, m_SetItemPreparationObj, m_KusuriTanaHikidashiButtonGrpObj,
                       m_KusuriTanaHikidashiButtonKoObj, m_JyomaeObj, m_CheeseKakeraObj, m_SosoguWaterSound,
                       m_BarubuSound, m_ShortBombSound, m_PutKobinSound, m_OpenDoorSound, m_RoboEyeSound,
                       m_TetsuFutaOpenSound, m_HitRockSound, m_RoboGattaiSound, m_RiftUpHatchSound, m_PanelSlideSound,
                       m_RoboAshiotoSound, m_DoorLampSound),
                OPERATIONS(OpenKenkyuDoor, DispSetItemPreparation, DispKusuriTanaButtonGrp, UnDispKusuriTanaButtonGrp,
                           UnDispJyomae, SetClearScreenObject, KeepWayBack, PlaySosoguWaterSound, PlayBaburuSound,
                           PlayShortBombSound, PlayPutKobinSound, PlayOpenDoorSound, PlayRoboEyeSound,
                           PlayTetsuFutaOpenSound, PlayHitRockSound, PlayRoboGattaiSound, PlayRiftUpHatchSound,
                           PlayPanelSlideSound, PlayRoboAshiotoSound, PlayDoorLampSound, PressWaiting),
                AddPressOnArrival(builder));

namespace {

constexpr Vec3 kDoorOpen{0, -160, 0};
constexpr float kDoorTime = 1.2f;
const Pose kBluePoseForClear = At({-9.038f, 6.821f, -34.81f}, {0, 0, -38.591f});

// Empty slots may repeat, so they are passed over before the range and duplicate checks. With
// chips 0 and 2 in two slots and the rest empty the layout holds; with chip 1 in two slots it does
// not.
bool IsChipLayout(const std::vector<int>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == kChipNashi) continue;
        if (slots[i] < 0 || slots[i] > 3) return false;
        if (std::count(slots.begin(), slots.end(), slots[i]) > 1) return false;
    }
    return true;
}

}  // namespace

void Room121Controller::LoadRoomData() {
    const std::vector<int> empty(4, kChipNashi);
    std::vector<int> slots = kChipPosKey.LoadAllDigits(empty);
    // An all-empty result can also be what the loader falls back to, so it is believed only if the
    // stored text is itself "9999". A key that was never saved is no damage and is not logged.
    if (kChipPosKey.Exists() &&
        (slots == empty ? Store().GetString(kChipPosKey.key) != "9999" : !IsChipLayout(slots))) {
        LogDamagedValue(kChipPosKey.key);
        slots = empty;
    }
    std::ranges::copy(slots, m_ChipPos.begin());
}

// A chip that was put into a slot which no longer holds it, after a lost or damaged layout, is given back.
void Room121Controller::GiveBackLostChips() {
    // The position in this array is the chip number kept in m_ChipPos, so the order must stay chip
    // 0 to 3.
    constexpr std::array<int, 4> kChips{kChip1, kChip2, kChip3, kChip4};
    for (int chip = 0; chip < 4; ++chip)
        if (ItemState(kChips[chip]) == Const::ItemInfo::PUT_ITEM &&
            std::ranges::find(m_ChipPos, chip) == m_ChipPos.end())
            GetAgainItem(kChips[chip]);
}

void Room121Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room121Controller::InitRoom() {
    LoadRoomData();
    // Needs the slots just loaded. Once kChipsPlaced is saved, no chip is handed back, whatever
    // the slots hold.
    if (Until(kChipsPlaced)) GiveBackLostChips();
    for (NodeRef mechanism : Find("ShikakeObj")->Children()) mechanism->SendOptional("InitProc");
    FindTagged(tag::kCharaNezumiBlue)->Send("InitCharaNezumiBlue");
    m_KenkyuDoorObj->SetEuler(Once(kLabDoorOpen) ? kDoorOpen : Vec3(0));
    m_SetItemPreparationObj->SetActive(Once(kSlidePlaced));
    DispKusuriTanaButtonGrp();
    m_JyomaeObj->SetActive(Until(kClockLettersSolved));
    m_CheeseKakeraObj->Hide();
}

void Room121Controller::OpenKenkyuDoor() {
    PlayAudio(m_OpenDoorSound);
    // The turn is relative and starts from the closed door at 0, so it ends at -160, the angle
    // InitRoom sets when kLabDoorOpen is saved.
    Animate(m_KenkyuDoorObj).TurnBy(kDoorOpen, kDoorTime);
}

void Room121Controller::DispSetItemPreparation() {
    PlayAudio(m_PutKobinSound);
    m_SetItemPreparationObj->Show();
}

// One rendering is hidden as the other is shown. The ten-button screen asks for the swap when it
// opens and for this state again when it is destroyed.
void Room121Controller::DispKusuriTanaButtonGrp() {
    m_KusuriTanaHikidashiButtonKoObj->Hide();
    m_KusuriTanaHikidashiButtonGrpObj->Show();
}

void Room121Controller::UnDispKusuriTanaButtonGrp() {
    m_KusuriTanaHikidashiButtonGrpObj->Hide();
    m_KusuriTanaHikidashiButtonKoObj->Show();
}

namespace {

// A place that two views lead to: the views that make it up, the first of them the one they lead to (those of one
// valve share its camera and follow one another); the views it is entered from, the first of them its own Back; and
// the close-ups within it that Back returns from.
struct SharedPlace {
    std::initializer_list<int> views, parents, within;
};
// An entry's index is also its index in m_EnteredFrom, so a new place needs a larger array in
// both.
const std::array<SharedPlace, 3> kSharedPlaces{{
    {{710, 711, 712, 713, 714}, {360, 200}, {715}},
    {{331}, {100, 450}, {115, 116, 120, 123, 130, 133, 311, 313, 314}},
    {{334}, {100, 151}, {310, 340, 346}},
}};

}  // namespace

// Entering 331 from 450 stores 450, and Back leads there. Returning from close-up 115 changes
// nothing, so Back is still 450. Arriving from a view in none of the three lists stores 0, and
// Back falls to the first parent, 100.
void Room121Controller::KeepWayBack() {
    for (std::size_t k = 0; k < kSharedPlaces.size(); ++k) {
        const SharedPlace& place = kSharedPlaces[k];
        if (std::ranges::count(place.views, App::nowScreenNo) == 0) continue;
        int& from = m_EnteredFrom[k];
        if (App::nowScreenNo == *place.views.begin() && std::ranges::count(place.parents, App::beforeScreenNo) != 0)
            from = App::beforeScreenNo;
        else if (std::ranges::count(place.views, App::beforeScreenNo) == 0 &&
                 std::ranges::count(place.within, App::beforeScreenNo) == 0)
            from = 0;
        FindTagged(tag::kPanelWall)->Get<PanelWall>()->SetBackButton(from != 0 ? from : *place.parents.begin());
        return;
    }
}

void Room121Controller::PressWaiting() {
    // Cleared as it is read, so one tap gives one press and a later arrival without a tap presses
    // nothing.
    const int button = std::exchange(m_PressOnArrival, 0);
    if (button == 0) return;
    if (NodeRef unit = FindTagged(tag::kUnitShikake)) unit->Send(fmt::format("OnButton{}", button));
}

// InitRoom hides m_CheeseKakeraObj, and it is shown again here for the picture.
void Room121Controller::SetClearScreenObject() {
    Find(kRoboPath)->Send("DispNezumiRoboForClear");
    kBluePoseForClear.ApplyTo(FindTagged(tag::kCharaNezumiBlue));
    m_CheeseKakeraObj->Show();
}

// The clear picture is the room itself, from the camera of its own screen, with the robot and the blue mouse posed.
class R121ClearCanvas : public Component {
public:
    void DispClearImage() {
        ApplyCameraRow(kClearScreen);
        SendToRoom("SetClearScreenObject");
    }
    void UnDispClearImage() { m_ClearImageObj->Hide(); }

private:
    void OnCreate() override {
        m_ClearImageObj = Find("ClearImage");
        m_ClearImageObj->Hide();
    }

    NodeRef m_ClearImageObj;
};
DOORS_COMPONENT(R121ClearCanvas, OPERATIONS(DispClearImage, UnDispClearImage));

// Adds nothing to ItemController but a component name for this room.
class ItemControllerR121 : public ItemController {};
DOORS_COMPONENT(ItemControllerR121, BASE(ItemController));

// Item 6, the long water flask, is seen from further along; every item is shown on the room's ground. The camera
// group is shared by every zoom view, so it is put back however this one closes.
class ZoomItemCameraBoardR121 : public ZoomItemCameraBoard {
public:
    Color m_NewBGColor = Color::Bytes(226, 236, 240);

private:
    static constexpr Vec3 kCameraAt{0, 0.41f, 2.19f}, kWaterCameraAt{-17.6f, 0.41f, 2.19f};

    void InitItemProc() override {
        // The position is noted before the move, as PutBackCamera restores exactly this value.
        m_CameraAtBK = m_ItemCameraGrpObj->Position();
        m_ItemCameraGrpObj->SetPosition(m_ItemNo == kWaterFlask ? kWaterCameraAt : kCameraAt);
        m_BGColorBK = TintFrame(m_NewBGColor);
    }
    void CloseBoardProc() override { PutBackCamera(); }
    void ItemButtonProc() override {}
    void OnDestroy() override {
        PutBackCamera();
        PutBackFrame();
    }
    void PutBackCamera() {
        // Closing and destruction both come here. The exchange empties the stored position, so the
        // second call does nothing and cannot undo a move made in between; a board destroyed
        // before InitItemProc also leaves the camera alone.
        if (m_CameraAtBK && m_ItemCameraGrpObj) m_ItemCameraGrpObj->SetPosition(*std::exchange(m_CameraAtBK, {}));
    }

    std::optional<Vec3> m_CameraAtBK;
    Color m_BGColorBK = kWhite;
};
DOORS_COMPONENT(ZoomItemCameraBoardR121, BASE(ZoomItemCameraBoard), FIELDS(m_NewBGColor));

}  // namespace doors::r121
