/*
 * Poses the room's five bees and the cream cup from saved progress, and plays the timed scenes
 * that change them. InitRoom rebuilds the state that a finished scene leaves behind, so the two
 * have to agree. The scenes are coroutines: a bee flight starts one routine per bee, waits until
 * they have all ended and then changes the screen, while the cream runs as a single routine. The
 * bees are shared through m_CharaBeeObj, one slot for each, and m_Flight holds the flight in
 * progress. The small classes at the end set up the item, zoom and clear views.
 */
#include "rooms/r113/controller.h"

#include "core/common/joined_routines.h"
#include "core/inventory/item_controller.h"
#include "core/inventory/zoom_board.h"
#include "ui/clear/clear_canvas.h"

namespace doors::r113 {

// Other objects reach these operations by name: the hourglass stand sends "PlaySunaDokeiSound" to
// the room, so a rename has to be made at the sender too.
DOORS_COMPONENT(Room113Controller, BASE(RoomController),
                FIELDS(m_CharaBeePrefab, m_BeeStartPos, m_HoneyPotStartPos, m_HoneyPotRotate, m_HoneyPotEndPos,
                       m_HintCupCreamObj, m_HintCupCreamAnimeObj, m_SmokeSound, m_SunaDokeiSound, m_HachiSound),
                OPERATIONS(DeleteCharaBee, TobitatsuMitsubachi, TomaruHoneyPot, IreruCream, ResetShikakeJunbanDoor,
                           PlaySmokeSound, PlaySunaDokeiSound));

namespace {

// Each bee waits so long before it leaves the hive, and hovers here in the swarm.
constexpr std::array<float, Room113Controller::kBees> kFlightDelay{0, 1, 2, 3, 4};
constexpr std::array<Vec3, Room113Controller::kBees> kHoverAt{{{-10.47f, 5, -0.66f},
                                                               {-12.64f, 3.12f, -0.66f},
                                                               {-9.77f, 2.63f, -0.66f},
                                                               {-12.38f, 5, -0.66f},
                                                               {-9.53f, 3.89f, -0.66f}}};
constexpr float kOutOfHiveZ = -2.255f, kOutTime = 1, kHoverTime = 2, kLandTime = 2;

// The stages of the cream going into the cup, and the waits before each.
constexpr std::array<float, 4> kCreamWaits{1, 2, 2.5f, 2.5f};

}  // namespace

void Room113Controller::OnCreate() {
    RoomController::OnCreate();
    m_AudioSource = Get<AudioSource>();
}

void Room113Controller::InitRoom() {
    for (NodeRef child : RoomObject("ShikakeObj")->Children()) child->SendOptional("InitProc");
    // Bees from an earlier entry go first, because MakeBee overwrites its slot without destroying
    // what the slot held.
    DeleteCharaBee();
    if (Once(kBeesOnPots))
        for (int slot = 0; slot < kBees; ++slot) MakeBee(slot, m_HoneyPotEndPos.at(slot), m_HoneyPotRotate.at(slot));
    m_HintCupCreamObj->SetActive(Once(kCreamGiven));
    for (NodeRef stage : m_HintCupCreamAnimeObj) stage->Hide();
    // The cream scene ends with its third stage still showing, so that stage alone is shown again
    // here.
    m_HintCupCreamAnimeObj.at(2)->SetActive(Once(kCreamGiven));
}

void Room113Controller::DeleteCharaBee() {
    for (NodeRef& bee : m_CharaBeeObj) {
        if (bee) bee->Destroy();
        bee = {};
    }
}

NodeRef Room113Controller::MakeBee(int slot, Vec3 position, Vec3 euler) {
    NodeRef bee = Instantiate(m_CharaBeePrefab, GetNode());
    bee->SetPosition(position);
    bee->SetEuler(euler);
    m_CharaBeeObj.at(slot) = bee;
    return bee;
}

void Room113Controller::TobitatsuMitsubachi() {
    // Stopped before the new one starts, so that the replaced flight does not go on to its own
    // GoToScreen.
    m_Flight.Stop();
    m_Flight = Run(CoTobitatsuMitsubachi());
}

Routine Room113Controller::CoTobitatsuMitsubachi() {
    DeleteCharaBee();
    PlaySound(m_HachiSound);
    JoinedRoutines flights;
    // The last bee waits 4 s, comes out in 1 s and takes 2 s to its place, so the screen changes
    // after about 7 s.
    for (int slot = 0; slot < kBees; ++slot) flights.Start(*this, TobitatsuMitsubachiBee(slot));
    while (flights.IsRunning()) co_await NextFrame();
    GoToScreen(kSwarmScreen);
}

Routine Room113Controller::TobitatsuMitsubachiBee(int slot) {
    // The first bee has a delay of 0 and skips the wait.
    if (kFlightDelay.at(slot) > 0) co_await Seconds(kFlightDelay.at(slot));
    NodeRef bee = MakeBee(slot, m_BeeStartPos, Vec3(0));
    Tween out = Animate(bee).MoveTo(Axis::z, kOutOfHiveZ, kOutTime);
    while (out.IsPlaying()) co_await NextFrame();
    // A flight begun since has taken this bee away.
    if (!bee) co_return;
    Tween hover = Animate(bee).MoveTo(kHoverAt.at(slot), kHoverTime);
    while (hover.IsPlaying()) co_await NextFrame();
}

void Room113Controller::TomaruHoneyPot() {
    m_Flight.Stop();
    m_Flight = Run(CoTomaruHoneyPot());
}

Routine Room113Controller::CoTomaruHoneyPot() {
    for (int slot = 0; slot < kBees; ++slot) {
        // The room may have been entered again since the bees flew out, and made none.
        NodeRef bee = m_CharaBeeObj.at(slot);
        if (!bee) bee = MakeBee(slot, m_HoneyPotStartPos.at(slot), m_HoneyPotRotate.at(slot));
        // Bees that flew out are still at their hover places, so they are moved to where the
        // descent begins. For a bee made just above, this repeats the same values.
        bee->SetPosition(m_HoneyPotStartPos.at(slot));
        bee->SetEuler(m_HoneyPotRotate.at(slot));
    }
    PlaySound(m_HachiSound);
    JoinedRoutines landings;
    for (int slot = 0; slot < kBees; ++slot) landings.Start(*this, TomaruHoneyPotBee(slot));
    while (landings.IsRunning()) co_await NextFrame();
    GoToScreen(kBeesLandedScreen);
}

Routine Room113Controller::TomaruHoneyPotBee(int slot) {
    Tween landing = Animate(m_CharaBeeObj.at(slot)).MoveTo(m_HoneyPotEndPos.at(slot), kLandTime);
    while (landing.IsPlaying()) co_await NextFrame();
}

// Counted from the start, the first stage shows at 1 s, the second at 3 s, the third at 5.5 s, and
// the cup with the screen change comes at 8 s.
Routine Room113Controller::CoIreruCream() {
    co_await Seconds(kCreamWaits[0]);
    m_HintCupCreamAnimeObj[0]->Show();
    co_await Seconds(kCreamWaits[1]);
    m_HintCupCreamAnimeObj[0]->Hide();
    m_HintCupCreamAnimeObj[1]->Show();
    co_await Seconds(kCreamWaits[2]);
    m_HintCupCreamAnimeObj[1]->Hide();
    m_HintCupCreamAnimeObj[2]->Show();
    co_await Seconds(kCreamWaits[3]);
    m_HintCupCreamObj->Show();
    SendTo(tag::kCharaNezumi, "SetStartPos");
    GoToScreen(kCreamInCupScreen);
}

// Room 113 takes the inventory bar and the zoom view as they are.
class ItemControllerR113 : public ItemController {};
DOORS_COMPONENT(ItemControllerR113, BASE(ItemController));

class ZoomItemCameraBoardR113 : public ZoomItemCameraBoard {};
DOORS_COMPONENT(ZoomItemCameraBoardR113, BASE(ZoomItemCameraBoard));

class R113ClearCanvas : public ClearCanvas {
    void SetPosClearImage() override {
        struct Placing {
            float size;
            Vec3 at;
        };
        // The tests are tried in order and the first that holds decides, so a tablet gets 1200 at
        // {0, 6, 0} whatever the aspect flags say.
        const Placing placing = IsTablet()         ? Placing{1200, {0, 6, 0}}
                                : App::onAspect919 ? Placing{1550, {-69, -10, 0}}
                                : App::onAspect12  ? Placing{1400, {-93, -10, 0}}
                                                   : Placing{1200, {0, 4, 0}};
        m_ClearImageObj->size = Vec2(placing.size);
        m_ClearImageObj->SetPosition(placing.at);
    }
};
DOORS_COMPONENT(R113ClearCanvas, BASE(ClearCanvas));

}  // namespace doors::r113
