/*
 * Restores and moves the parts of the room that belong to the controller itself. On loading,
 * InitRoom first lets the mechanisms pose themselves and then poses its own nodes from saved
 * events; during play, other parts send it the named operations, which move the same nodes to the
 * same end positions. That agreement is what makes a reloaded room look as it was left. The small
 * classes at the end adapt shared pieces to this room.
 */
#include "rooms/r112/controller.h"

#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r112 {

DOORS_COMPONENT(Room112Controller, BASE(RoomController),
                FIELDS(m_SetItemSushiPartsObj, m_ChotinSlideObj, m_SetItemKifudaObj, m_DoorObj, m_FlashRoomObj,
                       m_NekoOkimonoObj, m_SmokeSound, m_InsertCoinSound, m_OpenDoorSound, m_OpenSuisoShojiSound),
                OPERATIONS(DispSushiParts, OpenChotinSlide, DispSetItemKifuda, SetDownPosNekoOkimono, OpenDoor,
                           PlayOpenDoorSound, PlaySmokeSound, PlayInsertCoinSound, PlayOpenSuisoShojiSound));

namespace {

constexpr float kSlideRaisedY = 6.75f, kSlideTime = 0.8f;
// The ornament stands on the fourth sushi panel until that is taken.
constexpr Vec3 kOrnamentUp{5.047f, 2.67f, -4.59755f}, kOrnamentDown{5.047f, 2.585126f, -4.59755f};
constexpr float kDoorOpenX = -3.3f, kDoorTime = 1;

}  // namespace

// Fetches the source through which the header's PlaySound plays the room's clips.
void Room112Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room112Controller::InitRoom() {
    for (const NodeRef& child : Find("ShikakeObj")->Children()) child->SendOptional("InitProc");
    ShowByEvent({
        {m_SetItemSushiPartsObj, Once(kSushiPartsUsed)},
        {m_SetItemKifudaObj, Once(kTagUsed)},
        {m_FlashRoomObj, false},
    });
    // Until the parts are used the slide keeps the place that the scene gave it. Afterwards it
    // stands where OpenChotinSlide would have left it.
    if (Once(kSushiPartsUsed)) m_ChotinSlideObj->SetPosition(Axis::y, kSlideRaisedY);
    m_NekoOkimonoObj->SetPosition(Once(kPanel4Taken) ? kOrnamentDown : kOrnamentUp);
}

void Room112Controller::OpenChotinSlide() {
    // Just y is animated, and the screen changes once the slide is up.
    Animate(m_ChotinSlideObj).MoveTo(Axis::y, kSlideRaisedY, kSlideTime).Then(this, [] {
        GoToScreen(kLanternOpenScreen);
    });
}

// The same position that InitRoom picks once kPanel4Taken is saved; here the ornament drops by
// about 0.085 at once.
void Room112Controller::SetDownPosNekoOkimono() { m_NekoOkimonoObj->SetPosition(kOrnamentDown); }

void Room112Controller::OpenDoor() {
    // A call during the slide is dropped, so the sound and the clearing do not double. A later
    // call runs everything again, and as the target x is absolute, an open door stays where it is.
    if (m_DoorSlide.IsPlaying()) return;
    m_FlashRoomObj->Show();
    PlayOpenDoorSound();
    m_DoorSlide = Animate(m_DoorObj).MoveTo(Axis::x, kDoorOpenX, kDoorTime).Then(this, [] {
        GoToScreen(kExitOpenScreen);
        DispGameClear();
    });
}

// The clear picture, sized to each shape of screen.
class R112ClearCanvas : public ClearCanvas {
    // Size and offset are picked as one entry per screen shape, so a change of size can be matched
    // with its own offset.
    void SetPosClearImage() override {
        struct Placing {
            float size;
            Vec3 at;
        };
        Placing placing = ByShape<Placing>({.tablet = Placing{1250, {0, -37, 0}},
                                            .on919 = Placing{1400, {-69, 0, 0}},
                                            .on12 = Placing{1400, {-93, -6, 0}},
                                            .other = Placing{1200, {0, 4, 0}}});
        m_ClearImageObj->size = Vec2(placing.size);
        m_ClearImageObj->SetPosition(placing.at);
    }
};
DOORS_COMPONENT(R112ClearCanvas, BASE(ClearCanvas));

// Closing the zoom view of a coin just taken sends its customer home.
class ZoomItemCameraBoardR112 : public ZoomItemCameraBoard {
    // The current screen decides, not the item shown: on any screen but kCoinScreen, nothing is
    // sent.
    void CloseBoardProc() override {
        if (App::nowScreenNo == kCoinScreen) RoomObject(kTakeoutPath)->Send("KaeruKyaku");
    }
};
DOORS_COMPONENT(ZoomItemCameraBoardR112, BASE(ZoomItemCameraBoard));

// The room's bar is the plain one.
class ItemControllerR112 : public ItemController {};
DOORS_COMPONENT(ItemControllerR112, BASE(ItemController));

}  // namespace doors::r112
