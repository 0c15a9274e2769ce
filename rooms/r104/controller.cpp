/*
 * Drives much of the room from tables whose rows pair a node with an event, so that the same row
 * serves to restore the node and to animate it. OnCreate has to note the closed panel positions
 * before InitRoom moves anything by the saved events. After that, messages registered by
 * AddTabledOperations and OPERATIONS run the single steps. Some of these save their event
 * themselves, while others only animate or pass the message on to a mechanism.
 */
#include "rooms/r104/controller.h"

#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

namespace {

using Room = Room104Controller;
using Part = NodeRef Room::*;

// Lies in the room until its event. The message is "UnDispGetItem" and the name.
struct PickUp {
    // Becomes part of both the field name and the message: "Hook" gives m_GetItemHookObj and
    // UnDispGetItemHook. Changing it breaks whatever refers to either.
    const char* name;
    Part part;
    int eventNo;
};
constexpr PickUp kPickUps[] = {
    {"Hyotan", &Room::m_GetItemHyotanObj, kGourdTaken},
    {"JyomaeKey", &Room::m_GetItemJyomaeKeyObj, kWindowKeyTaken},
    {"Uchiwa", &Room::m_GetItemUchiwaObj, kFanTaken},
    {"KunaiChip1", &Room::m_GetItemKunaiChip1Obj, kChip1Taken},
    {"KunaiChip2", &Room::m_GetItemKunaiChip2Obj, kChip2Taken},
    {"KunaiChip3", &Room::m_GetItemKunaiChip3Obj, kChip3Taken},
    {"Hook", &Room::m_GetItemHookObj, kHookTaken},
    {"T", &Room::m_GetItemTObj, kTPieceTaken},
    {"Koban1", &Room::m_GetItemKoban1Obj, kCoins1Taken},
    {"Koban2", &Room::m_GetItemKoban2Obj, kCoins2Taken},
    {"Koban3", &Room::m_GetItemKoban3Obj, kCoins3Taken},
    {"Shuriken", &Room::m_GetItemShurikenObj, kShurikenTaken},
    {"Hashigo", &Room::m_GetItemHashigoObj, kLadderTaken},
};

// Stands at `angle` about x once its event is set. One with a message turns by that angle when it gets it.
struct Hinge {
    Part part;
    int eventNo;
    float angle;
    // Null for a hinge that has its own method, as the two shuriken hatches do;
    // AddTabledOperations then registers no message for it.
    const char* message = nullptr;
    const char* sound = "PlayOpenHirakidoSound2";
};
// These two have names of their own because their opening methods need them, and they are listed
// in kHinges as well so that InitRoom restores them.
constexpr Hinge kShurikenHatch{&Room::m_ShurikenHatchObj, kShurikenCaseOpen, -90};
constexpr Hinge kShurikenAngoHatch{&Room::m_ShurikenAngoHatchObj, kDiceSolved, 90};
constexpr Hinge kHinges[] = {
    {&Room::m_HirakiNObj, kBlueDarumaSolved, 90, "OpenHirakiN", "PlayOpenHirakidoSound"},
    {&Room::m_HirakiTObj, kGreenDarumaSolved, 90, "OpenHirakiT", "PlayOpenHirakidoSound"},
    {&Room::m_HirakiUObj, kRedDarumaSolved, 90, "OpenHirakiU", "PlayOpenHirakidoSound"},
    {&Room::m_ShikakeButtonHirakiObj, kPressesSolved, -90, "OpenShikakeButtonHiraki"},
    {&Room::m_ShikakeDialFutaObj, kDialsSolved, -110, "OpenShikakeDialFuta", "PlayOpenBoxSound"},
    {&Room::m_ShikakeSujiHatchObj, kDigitsSolved, 90, "OpenShikakeSujiHatch"},
    {&Room::m_ShikakeTakasaHatchObj, kHeightsSolved, -90, "OpenShikakeTakasaHatch"},
    kShurikenHatch,
    kShurikenAngoHatch,
};

// Stands at `openX` once its event is set.
struct Panel {
    Part part;
    int eventNo;
    float openX;
};
// Rows with the same event slide together: kShojiOpen takes the left shoji to 11.17 and the right
// one to 6. The row order is also the index into m_PanelPosBK.
constexpr Panel kPanels[] = {
    {&Room::m_ShojiLObj, kShojiOpen, 11.17f},        {&Room::m_ShojiRObj, kShojiOpen, 6},
    {&Room::m_MadoShojiLObj, kWindowOpen, -4.219f},  {&Room::m_MadoShojiRObj, kWindowOpen, -6.907f},
    {&Room::m_LowTanaHirakiRObj, kLettersSolved, 1}, {&Room::m_FusumaRObj, kFusumaAjar, 3.829f},
};

// Messages that the mechanism at the path answers under the same name.
constexpr std::pair<const char*, std::string_view> kRelays[] = {
    {"OpenDarumaHatchBlue", kDarumaPath},  {"OpenDarumaHatchRed", kDarumaPath},
    {"OpenDarumaHatchGreen", kDarumaPath}, {"MoveUpKunaiChipPanel", kKunaiChipPath},
    {"ThrowShuriken", kShurikenPath},      {"OtiruMomiji", kMomijiPath},
};

// The flight ends at kKunaiLanded, which is also where InitKunai puts the kunai on a later start,
// so both ways leave it in the same place.
constexpr Vec3 kKunaiStart{0.32f, 11.63f, 0.11f}, kKunaiLanded{0.32f, 8.948f, 1.69f};
constexpr float kFusumaOpenX = 5.77f, kFusumaTime = 1.5f;
constexpr int kKunaiLandedScreen = 557, kClearScreen = 117;

void AddTabledOperations(ClassBuilder<Room>& builder) {
    for (const PickUp& pickUp : kPickUps) {
        builder.Field(fmt::format("m_GetItem{}Obj", pickUp.name), pickUp.part);
        // The lambdas here keep references to table rows. That holds because the tables are static
        // and outlive the registration; a row built locally would dangle.
        builder.OperationAs(fmt::format("UnDispGetItem{}", pickUp.name),
                            [&pickUp](Room& room) { (room.*pickUp.part)->Hide(); });
    }
    for (const Hinge& hinge : kHinges) {
        if (!hinge.message) continue;
        builder.OperationAs(hinge.message, [&hinge](Room& room) {
            PlaySound(hinge.sound);
            // The turn is relative: a hinge standing at 0 ends at its angle, such as -110 for the
            // dial lid, which is the angle InitRoom sets once the event is saved. The event is not
            // saved here.
            Animate(room.*hinge.part).TurnBy({hinge.angle, 0, 0}, kOpenTime);
        });
    }
    for (const auto& relay : kRelays)
        builder.OperationAs(relay.first, [&relay](Room& room) { room.Find(relay.second)->Send(relay.first); });
}

// For hinges opened by a method. The target is absolute, so the hinge ends at its angle wherever
// it stood before.
void TurnOpen(Room& room, const Hinge& hinge) {
    PlaySound(hinge.sound);
    Animate(room.*hinge.part).TurnTo({hinge.angle, 0, 0}, kOpenTime);
}

}  // namespace

DOORS_COMPONENT(Room104Controller, BASE(RoomController), AddTabledOperations(builder),
                FIELDS(m_SetItemTObj, m_SetItemHashigoObj, m_ShojiLObj, m_ShojiRObj, m_MadoShojiLObj, m_MadoShojiRObj,
                       m_MadoShojiJyomaeObj, m_LowTanaHirakiRObj, m_FusumaRObj, m_FusumaUshiroItaObj, m_FlashRoomObj,
                       m_AnimeKunaiPrefab),
                FIELDS(m_HirakiNObj, m_HirakiTObj, m_HirakiUObj, m_ShurikenHatchObj, m_ShurikenAngoHatchObj,
                       m_ShikakeButtonHirakiObj, m_ShikakeDialFutaObj, m_ShikakeSujiHatchObj, m_ShikakeTakasaHatchObj),
                builder.OperationAs("SaveKobanCount", [](Room&) { Room::SaveKobanCount(); }),
                OPERATIONS(UnDispGetItemLastKey, DispSetItemT, DispSetItemHashigo, UnDispMadoShojiJyomae, OpenShoji,
                           OpenMadoShoji, OpenLowTanaHirakiR, OpenShurikenHatch, OpenShurikenAngoHatch,
                           UraGaesuMomijiAka, TondeKuruKunai, OpenSukoshiFusumaR, OpenFusumaR));

// Hands the base class the keys of the values this room stores besides its events: the coin count,
// the coin piles and the chip slots.
Room104Controller::Room104Controller() : RoomController({kKobanCountKey, kSenryobakoKobanKey, kKunaiChipPosKey}) {}

void Room104Controller::OnCreate() {
    RoomController::OnCreate();
    // Must read the positions while the panels still stand as the scene has them. After
    // InitPanels, an open panel would be noted as closed.
    for (const Panel& panel : kPanels) m_PanelPosBK.push_back((this->*panel.part)->Position().x);
}

void Room104Controller::InitRoom() {
    // Loaded before RecoverLostCoins is sent, as that compares the coins that should be loose with
    // this count and raises it if it is too low.
    kobanCount = kKobanCountKey.LoadInt(0, 0, kCoinTotal);
    Find(kDarumaPath)->Send("InitShikakeDaruma");
    Find(kKunaiChipPath)->Send("InitShikakeKunaiChip");
    Find(kShurikenPath)->Send("InitShikakeShuriken");
    Find(kMomijiPath)->Send("InitMomiji");
    Find(kKobanPath)->Send("RecoverLostCoins");

    for (const PickUp& pickUp : kPickUps) (this->*pickUp.part)->SetActive(Until(pickUp.eventNo));
    // The angle is set outright, so a hinge whose event is not saved goes back to 0 even if it was
    // open.
    for (const Hinge& hinge : kHinges) (this->*hinge.part)->SetEuler({Once(hinge.eventNo) ? hinge.angle : 0, 0, 0});
    // The flash starts hidden whatever the events say; OpenFusumaR shows it.
    ShowByEvent({{m_SetItemTObj, Once(kTPiecePlaced)},
                 {m_SetItemHashigoObj, Once(kLadderPlaced)},
                 {m_MadoShojiJyomaeObj, Until(kWindowOpen)},
                 {m_FlashRoomObj, false}});
    InitPanels();
    InitKunai();
}

void Room104Controller::InitPanels() {
    for (size_t i = 0; i < std::size(kPanels); ++i) {
        // A panel without its event returns to the noted x, so running this again also closes
        // panels that were open.
        const Panel& panel = kPanels[i];
        (this->*panel.part)->SetPosition(Axis::x, Once(panel.eventNo) ? panel.openX : m_PanelPosBK[i]);
    }
}

void Room104Controller::InitKunai() {
    // Removes the kunai of an earlier run, so that a repeated InitRoom leaves no second one
    // behind.
    if (m_AnimeKunaiObj) m_AnimeKunaiObj->Destroy();
    m_AnimeKunaiObj = {};
    if (Once(kPilesSolved)) MakeKunai(kKunaiLanded);
    // Has to follow MakeKunai, because the key is a node inside the kunai and can be hidden only
    // once that exists.
    if (Once(kLastKeyTaken)) UnDispGetItemLastKey();
}

void Room104Controller::SaveKobanCount() { kKobanCountKey.SaveInt(kobanCount); }

void Room104Controller::UnDispGetItemLastKey() {
    // Does nothing when there is no kunai.
    if (m_AnimeKunaiObj) m_AnimeKunaiObj->Find("r104_get_item_lastkey")->Hide();
}

void Room104Controller::DispSetItemHashigo() {
    PlaySound("PlayOpenPresentBoxSound");
    m_SetItemHashigoObj->Show();
}

void Room104Controller::SlideOpen(int eventNo) {
    PlaySound("PlayOpenShojiSound");
    // Moves each panel whose row has this event, and does not save the event itself.
    for (const Panel& panel : kPanels)
        if (panel.eventNo == eventNo) Animate(this->*panel.part).MoveTo(Axis::x, panel.openX, kOpenTime);
}

void Room104Controller::OpenShoji() {
    SaveEvent(kShojiOpen);
    SlideOpen(kShojiOpen);
}

// Saves nothing here, unlike OpenShoji, and InitPanels will show the window open only if
// kWindowOpen is set.
void Room104Controller::OpenMadoShoji() { SlideOpen(kWindowOpen); }

void Room104Controller::OpenLowTanaHirakiR() { SlideOpen(kLettersSolved); }

void Room104Controller::OpenSukoshiFusumaR() {
    // The ajar position, 3.829, is the one that is restored. The full opening to 5.77 belongs to
    // OpenFusumaR, which saves no event.
    SaveEvent(kFusumaAjar);
    SlideOpen(kFusumaAjar);
}

void Room104Controller::OpenShurikenHatch() {
    SaveEvent(kShurikenCaseOpen);
    TurnOpen(*this, kShurikenHatch);
}

void Room104Controller::OpenShurikenAngoHatch() { TurnOpen(*this, kShurikenAngoHatch); }

void Room104Controller::UraGaesuMomijiAka() {
    SaveEvent(kRedLeafTurned);
    Find(kMomijiPath)->Send("UraGaesuMomijiAka");
}

void Room104Controller::MakeKunai(Vec3 position) {
    // The new kunai becomes a child of this component's node and is remembered, so that InitKunai
    // can destroy it and UnDispGetItemLastKey can find its key.
    m_AnimeKunaiObj = Instantiate(m_AnimeKunaiPrefab, GetNode());
    m_AnimeKunaiObj->SetPosition(position);
}

void Room104Controller::TondeKuruKunai() {
    MakeKunai(kKunaiStart);
    // The hit sound and the change of screen wait for the landing, 0.3 seconds after the throw.
    Animate(m_AnimeKunaiObj).MoveTo(kKunaiLanded, 0.3f).Then(this, [this] {
        Find(kShurikenPath)->Send("PlaysSoundHitShuriken");
        GoToScreen(kKunaiLandedScreen);
    });
}

void Room104Controller::OpenFusumaR() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenShojiSound");
    // The board and the door get the same target and time. Only the door's move carries the
    // ending, so the clear screen and the game clear come once, after the slide.
    Animate(m_FusumaUshiroItaObj).MoveTo(Axis::x, kFusumaOpenX, kFusumaTime);
    Animate(m_FusumaRObj).MoveTo(Axis::x, kFusumaOpenX, kFusumaTime).Then(this, [] {
        GoToScreen(kClearScreen);
        DispGameClear();
    });
}

}  // namespace doors
