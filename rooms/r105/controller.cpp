/*
 * Poses the room from its saved events in InitRoom and then answers messages that open, show or
 * hide its parts. Relays and pick-ups are registered from tables, the other operations by name.
 * The opening methods mostly just animate: the events that InitRoom reads for those parts are not
 * saved by them. Longer actions run as routines or tween callbacks, so the screen changes only
 * after the motion has ended.
 */
#include "rooms/r105/controller.h"

#include "rooms/r105/names.h"
#include "rooms/r105/openings.h"
#include "rooms/r105/wishes.h"

namespace doors::r105 {

namespace {

using Room = Room105Controller;

constexpr float kDoorTime = 1.2f, kExitTime = 1.5f, kLidLiftTime = 0.8f;

// Messages that the mouse or the cook at the path answers under another name.
constexpr std::array<std::array<std::string_view, 3>, 5> kRelays = {{
    {"NezumiIreruDonutZairyo", kCookPath, "PlayAnimeIreruZairyo"},
    {"NezumiMoveDoorMae", kMousePath, "MoveDoorMae"},
    {"NezumiSotoDeru", kMousePath, "PlayAnimeSotoDeru"},
    {"NezumiOsuYukidama", kMousePath, "PlayAnimeYukidamaOsu"},
    {"StopDonutMachine", kMachinePath, "StopMakeDonut"},
}};

// The pick-ups, each shown until the event of its taking, and the message that hides it.
struct PickUp {
    // A pointer to member lets one row serve both InitRoom, which shows the node, and the
    // operation that hides it.
    NodeRef Room::*node;
    int takenEvent;
    const char* message;
};
constexpr PickUp kPickUps[] = {
    {&Room::m_GetItemMemoObj, kMemoTaken, "UnDispGetItemMemo"},
    {&Room::m_GetItemMilkObj, kMilkTaken, "UnDispGetItemMilk"},
    {&Room::m_GetItemEggObj, kEggTaken, "UnDispGetItemEgg"},
    {&Room::m_GetItemDonutMotoObj, kDonutMixTaken, "UnDispGetItemDonutMoto"},
    {&Room::m_GetItemLastKeyObj, kKeyTaken, "UnDispGetItemLastKey"},
    {&Room::m_GetItemTebukuroObj, kGlovesTaken, "UnDispGetItemTebukuro"},
    {&Room::m_GetItemBoshiObj, kHatTaken, "UnDispGetItemBoshi"},
    {&Room::m_GetItemNagagutsuObj, kBootsTaken, "UnDispGetItemNagagutsu"},
};

// The lambdas keep references to table rows. That holds because the tables have static storage and
// outlive this call; a local table would leave the references dangling. The relay target is looked
// up when the message arrives, not at registration.
void AddTabledOperations(ClassBuilder<Room>& builder) {
    for (const auto& relay : kRelays)
        builder.OperationAs(std::string(relay[0]), [&relay](Room& room) { room.Find(relay[1])->Send(relay[2]); });
    for (const PickUp& pickUp : kPickUps)
        builder.OperationAs(pickUp.message, [&pickUp](Room& room) { (room.*pickUp.node)->Hide(); });
    AddOpeningOperations(builder);
}

}  // namespace

// Fields and operations are listed by name, apart from those that AddTabledOperations adds. A new
// pick-up needs its row in kPickUps and its node here.
DOORS_COMPONENT(Room105Controller, AddTabledOperations(builder),
                FIELDS(m_RoomVersionNo, m_GetItemMemoObj, m_GetItemMilkObj, m_GetItemEggObj, m_GetItemDonutMotoObj,
                       m_GetItemLastKeyObj, m_GetItemTebukuroObj, m_GetItemBoshiObj, m_GetItemNagagutsuObj),
                FIELDS(m_WallHatchObj, m_ShikakeBoxFutaObj, m_DoorChuboObj, m_ReizokoTobiraObj, m_ChuboRackHirakiObj,
                       m_CounterHirakiObj, m_WallRackBoxFutaObj, m_DoorObj, m_RackHikidashiUeObj,
                       m_RackHikidashiShitaObj, m_MadoCounterHikidashiObj, m_PresentBoxFutaLift),
                FIELDS(m_YukidarumaTsuikaObj, m_BaketsuObj, m_PresentBoxButtonGrpObj, m_PresentBoxButtonObj,
                       m_PresentBoxRibbonObj, m_EggKarabakoObj, m_PresentBoxFutaAside),
                OPERATIONS(InitRoom, DebugSaveProc, DebugLoadProc, DeleteRoomData, OpenWallHatch, OpenShikakeBoxFuta,
                           OpenChuboDoor, OpenCounterHiraki, OpenWallRackBoxFuta, DispPresentBoxButtonGrp,
                           DispPresentBoxButton, OpenPresentBox, SetOkuPosPresentBoxFuta, DispEggKarabako,
                           DispYukidarumaTsuika, OpenDoor));

void Room105Controller::InitRoom() {
    for (const PickUp& pickUp : kPickUps) (this->*pickUp.node)->SetActive(Until(pickUp.takenEvent));
    for (Hinge Room::*hinge : {&Room::m_WallHatchObj, &Room::m_ShikakeBoxFutaObj, &Room::m_DoorChuboObj,
                               &Room::m_CounterHirakiObj, &Room::m_WallRackBoxFutaObj})
        (this->*hinge).SetOpen(false);
    // The exit door gets a fixed false, so it starts shut whatever has been saved.
    PoseByEvent({m_WallHatchObj.When(Once(kWallHatchOpen)), m_ShikakeBoxFutaObj.When(Once(kPuzzleBoxOpen)),
                 m_DoorChuboObj.When(Once(kKitchenDoorOpen)), m_CounterHirakiObj.When(Once(kShapeSumSolved)),
                 m_WallRackBoxFutaObj.When(Once(kSizesPressed)), m_DoorObj.When(false)});
    InitOpenings();

    // A quit during the last giving's animation loses the end that it would have saved.
    CatchUpDone(kIngredients, kIngredientsGiven);
    // Has to come before the next check, which reads kMouseDressed, and before ShowByEvent, which
    // reads kSnowmanGrown.
    CatchUpDone(kGarments, kMouseDressed);
    // Leaving after the mouse is dressed but before DispYukidarumaTsuika has run would otherwise
    // keep the small snowman; the next entry completes the step here.
    if (Between(kMouseDressed, kSnowmanGrown)) SaveEvent(kSnowmanGrown);
    ShowByEvent({{m_YukidarumaTsuikaObj, Once(kSnowmanGrown)},
                 {m_BaketsuObj, Until(kSnowmanGrown)},
                 {m_EggKarabakoObj, Once(kEggGiven)},
                 {m_PresentBoxRibbonObj, Until(kPresentBoxOpen)}});
    DispPresentBoxButtonGrp();
    // The lid is first put back on the box and then laid aside if the box was opened. Both calls
    // move the same node, so the reverse order would leave an opened box shut.
    m_PresentBoxFutaLift.SetOpen(false);
    if (Once(kPresentBoxOpen)) SetOkuPosPresentBoxFuta();
}

void Room105Controller::OpenWallHatch() {
    PlaySound("PlayOpenBoxSound");
    m_WallHatchObj.Open(kOpenTime);
}

void Room105Controller::OpenShikakeBoxFuta() {
    PlaySound("PlayOpenBoxSound");
    m_ShikakeBoxFutaObj.Open(kOpenTime);
}

void Room105Controller::OpenChuboDoor() {
    PlaySound("PlayOpenDoorSound");
    m_DoorChuboObj.Open(kDoorTime);
}

void Room105Controller::OpenCounterHiraki() {
    PlaySound("PlayOpenHirakidoSound2");
    m_CounterHirakiObj.Open(kOpenTime);
}

// Turned by its angle, so it is gated by its lock, which sends this once.
void Room105Controller::OpenWallRackBoxFuta() {
    PlaySound("PlayOpenBoxSound");
    m_WallRackBoxFutaObj.TurnOpen(kOpenTime);
}

void Room105Controller::DispPresentBoxButtonGrp() {
    m_PresentBoxButtonGrpObj->Show();
    m_PresentBoxButtonObj->Hide();
}

void Room105Controller::DispPresentBoxButton() {
    m_PresentBoxButtonGrpObj->Hide();
    m_PresentBoxButtonObj->Show();
}

void Room105Controller::OpenPresentBox() { Run(CoOpenPresentBox()); }

// The ribbon goes at once, the lid starts to rise after 1 s and takes 0.8 s, and
// CoLayPresentBoxFuta waits 0.5 s more, so the screen changes after about 2.3 s.
Routine Room105Controller::CoOpenPresentBox() {
    PlaySound("PlayOpenPresentBoxSound");
    m_PresentBoxRibbonObj->Hide();
    co_await Seconds(1);
    m_PresentBoxFutaLift.Open(kLidLiftTime).Then(this, [this] { Run(CoLayPresentBoxFuta()); });
}

Routine Room105Controller::CoLayPresentBoxFuta() {
    co_await Seconds(0.5f);
    // Laid aside before the screen changes, so that the new view finds the lid in its final place.
    SetOkuPosPresentBoxFuta();
    GoToScreen(kPresentOpenScreen);
}

void Room105Controller::SetOkuPosPresentBoxFuta() { m_PresentBoxFutaAside.ApplyTo(m_PresentBoxFutaLift.node); }

// Saves the event along with the swap, so a later InitRoom shows the same snowman and keeps the
// bucket hidden.
void Room105Controller::DispYukidarumaTsuika() {
    SaveEvent(kSnowmanGrown);
    m_YukidarumaTsuikaObj->Show();
    m_BaketsuObj->Hide();
    Find(kMousePath)->Send("StopAnimeYukidamaOsuLoop");
}

void Room105Controller::OpenDoor() {
    PlaySound("PlayOpenDoorSound");
    // The exit screen and the clear display wait for the full 1.5 s swing.
    m_DoorObj.Open(kExitTime).Then(this, [] {
        GoToScreen(kExitScreen);
        DispGameClear();
    });
}

}  // namespace doors::r105
