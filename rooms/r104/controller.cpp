#include "rooms/r104/controller.h"

#include "rooms/r104/names.h"

namespace doors {

using namespace r104;

namespace {

using Room = Room104Controller;

// Stands open once its event is set. One with a message turns open when it gets it.
struct HingedPart {
    Hinge Room::*hinge;
    int eventNo;
    const char* message = nullptr;
    const char* sound = "PlayOpenHirakidoSound2";
};
constexpr HingedPart kShurikenHatch{&Room::m_ShurikenHatchObj, kShurikenCaseOpen};
constexpr HingedPart kShurikenAngoHatch{&Room::m_ShurikenAngoHatchObj, kDiceSolved};
constexpr HingedPart kHinges[] = {
    {&Room::m_HirakiNObj, kBlueDarumaSolved, "OpenHirakiN", "PlayOpenHirakidoSound"},
    {&Room::m_HirakiTObj, kGreenDarumaSolved, "OpenHirakiT", "PlayOpenHirakidoSound"},
    {&Room::m_HirakiUObj, kRedDarumaSolved, "OpenHirakiU", "PlayOpenHirakidoSound"},
    {&Room::m_ShikakeButtonHirakiObj, kPressesSolved, "OpenShikakeButtonHiraki"},
    {&Room::m_ShikakeDialFutaObj, kDialsSolved, "OpenShikakeDialFuta", "PlayOpenBoxSound"},
    {&Room::m_ShikakeSujiHatchObj, kDigitsSolved, "OpenShikakeSujiHatch"},
    {&Room::m_ShikakeTakasaHatchObj, kHeightsSolved, "OpenShikakeTakasaHatch"},
    kShurikenHatch,
    kShurikenAngoHatch,
};

// Stands open once its event is set.
struct SlidingPanel {
    Slide Room::*slide;
    int eventNo;
};
constexpr SlidingPanel kPanels[] = {
    {&Room::m_ShojiLObj, kShojiOpen},
    {&Room::m_ShojiRObj, kShojiOpen},
    {&Room::m_MadoShojiLObj, kWindowOpen},
    {&Room::m_MadoShojiRObj, kWindowOpen},
    {&Room::m_LowTanaHirakiRObj, kLettersSolved},
    {&Room::m_FusumaRObj, kFusumaAjar},
};

// Messages that the mechanism at the path answers under the same name.
constexpr std::pair<const char*, std::string_view> kRelays[] = {
    {"OpenDarumaHatchBlue", kDarumaPath},  {"OpenDarumaHatchRed", kDarumaPath},
    {"OpenDarumaHatchGreen", kDarumaPath}, {"MoveUpKunaiChipPanel", kKunaiChipPath},
    {"ThrowShuriken", kShurikenPath},      {"OtiruMomiji", kMomijiPath},
};

constexpr float kFusumaTime = 1.5f;
constexpr int kKunaiLandedScreen = 557, kClearScreen = 117;

void AddTabledOperations(ClassBuilder<Room>& builder) {
    for (const HingedPart& part : kHinges) {
        if (!part.message) continue;
        builder.OperationAs(part.message, [&part](Room& room) {
            PlaySound(part.sound);
            (room.*part.hinge).TurnOpen(kOpenTime);
        });
    }
    for (const auto& relay : kRelays)
        builder.OperationAs(relay.first, [&relay](Room& room) { room.Find(relay.second)->Send(relay.first); });
}

void Open(Room& room, const HingedPart& part) {
    PlaySound(part.sound);
    (room.*part.hinge).Open(kOpenTime);
}

}  // namespace

DOORS_COMPONENT(Room104Controller, BASE(RoomController), AddTabledOperations(builder),
                FIELDS(m_SetItemTObj, m_SetItemHashigoObj, m_ShojiLObj, m_ShojiRObj, m_MadoShojiLObj, m_MadoShojiRObj,
                       m_MadoShojiJyomaeObj, m_LowTanaHirakiRObj, m_FusumaRObj, m_FusumaUshiroItaObj, m_FlashRoomObj,
                       m_AnimeKunaiPrefab, m_KunaiStart, m_KunaiLanded),
                FIELDS(m_HirakiNObj, m_HirakiTObj, m_HirakiUObj, m_ShurikenHatchObj, m_ShurikenAngoHatchObj,
                       m_ShikakeButtonHirakiObj, m_ShikakeDialFutaObj, m_ShikakeSujiHatchObj, m_ShikakeTakasaHatchObj),
                builder.OperationAs("SaveKobanCount", [](Room&) { Room::SaveKobanCount(); }),
                OPERATIONS(DispSetItemT, DispSetItemHashigo, UnDispMadoShojiJyomae, OpenShoji, OpenMadoShoji,
                           OpenLowTanaHirakiR, OpenShurikenHatch, OpenShurikenAngoHatch, UraGaesuMomijiAka,
                           TondeKuruKunai, OpenSukoshiFusumaR, OpenFusumaR));

Room104Controller::Room104Controller() : RoomController({kKobanCountKey, kSenryobakoKobanKey, kKunaiChipPosKey}) {}

void Room104Controller::InitRoom() {
    kobanCount = kKobanCountKey.LoadInt(0, 0, kCoinTotal);
    Find(kDarumaPath)->Send("InitShikakeDaruma");
    Find(kKunaiChipPath)->Send("InitShikakeKunaiChip");
    Find(kShurikenPath)->Send("InitShikakeShuriken");
    Find(kMomijiPath)->Send("InitMomiji");
    Find(kKobanPath)->Send("RecoverLostCoins");

    for (const HingedPart& part : kHinges) (this->*part.hinge).SetOpen(Once(part.eventNo));
    ShowByEvent({{m_SetItemTObj, Once(kTPiecePlaced)},
                 {m_SetItemHashigoObj, Once(kLadderPlaced)},
                 {m_MadoShojiJyomaeObj, Until(kWindowOpen)},
                 {m_FlashRoomObj, false}});
    InitPanels();
    InitKunai();
}

void Room104Controller::InitPanels() {
    for (const SlidingPanel& panel : kPanels) (this->*panel.slide).SetOpen(Once(panel.eventNo));
}

void Room104Controller::InitKunai() {
    if (m_AnimeKunaiObj) m_AnimeKunaiObj->Destroy();
    m_AnimeKunaiObj = {};
    if (Once(kPilesSolved)) MakeKunai(m_KunaiLanded);
}

void Room104Controller::SaveKobanCount() { kKobanCountKey.SaveInt(kobanCount); }

void Room104Controller::DispSetItemHashigo() {
    PlaySound("PlayOpenPresentBoxSound");
    m_SetItemHashigoObj->Show();
}

void Room104Controller::SlideOpen(int eventNo) {
    PlaySound("PlayOpenShojiSound");
    for (const SlidingPanel& panel : kPanels)
        if (panel.eventNo == eventNo) (this->*panel.slide).Open(kOpenTime);
}

void Room104Controller::OpenShoji() {
    SaveEvent(kShojiOpen);
    SlideOpen(kShojiOpen);
}

void Room104Controller::OpenMadoShoji() { SlideOpen(kWindowOpen); }

void Room104Controller::OpenLowTanaHirakiR() { SlideOpen(kLettersSolved); }

void Room104Controller::OpenSukoshiFusumaR() {
    SaveEvent(kFusumaAjar);
    SlideOpen(kFusumaAjar);
}

void Room104Controller::OpenShurikenHatch() {
    SaveEvent(kShurikenCaseOpen);
    Open(*this, kShurikenHatch);
}

void Room104Controller::OpenShurikenAngoHatch() { Open(*this, kShurikenAngoHatch); }

void Room104Controller::UraGaesuMomijiAka() {
    SaveEvent(kRedLeafTurned);
    Find(kMomijiPath)->Send("UraGaesuMomijiAka");
}

void Room104Controller::MakeKunai(Vec3 position) {
    m_AnimeKunaiObj = Instantiate(m_AnimeKunaiPrefab, GetNode());
    m_AnimeKunaiObj->SetPosition(position);
}

void Room104Controller::TondeKuruKunai() {
    MakeKunai(m_KunaiStart);
    Animate(m_AnimeKunaiObj).MoveTo(m_KunaiLanded, 0.3f).Then(this, [this] {
        Find(kShurikenPath)->Send("PlaysSoundHitShuriken");
        GoToScreen(kKunaiLandedScreen);
    });
}

void Room104Controller::OpenFusumaR() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenShojiSound");
    // The fusuma goes as far as the board behind it.
    m_FusumaUshiroItaObj.Open(kFusumaTime);
    Animate(m_FusumaRObj.node).MoveTo(m_FusumaUshiroItaObj.axis, m_FusumaUshiroItaObj.open, kFusumaTime).Then(this, [] {
        GoToScreen(kClearScreen);
        DispGameClear();
    });
}

}  // namespace doors
