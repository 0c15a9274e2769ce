#include "core/room/room_controller.h"
#include "rooms/r103/layout.h"
#include "rooms/r103/names.h"

namespace doors {

using namespace r103;

namespace {

// How each part stands when it is open.
const Vec3 kShut{0}, kClaspOpen{-150, 0, 0}, kPumpkinLidOpen{-90, 0, 0}, kWallLidOpen{-160, 0, 0},
    kChestLidOpen{-110, 0, 0}, kBedDoorOpen{0, 130, 0}, kDoorOpen{0, 110, 0};
constexpr float kDrawerOpenZ = -3.841f, kPresentLidLiftedY = 1.953f;
const Pose kPresentLidAside = At({-2.773f, 1.21f, -3.104f}, {0, -15.1f, 0});

}  // namespace

// The ghost party: restores the room from its events, opens what it is asked to, and directs the ghosts' scenes.
class Room103Controller : public RoomController {
public:
    NodeRef m_GetItemMemoObj, m_GetItemDrinkMilkObj, m_GetItemHammerObj, m_GetItemFigiaCatObj,
        m_GetItemTakarabakoKeyObj, m_GetItemPumpkinObj, m_GetItemCup1Obj, m_GetItemCup2Obj, m_GetItemShikakeKeyObj,
        m_GetItemLastKeyObj;
    NodeRef m_PumpkinBoxFutaKanaguObj, m_PumpkinBoxFutaObj, m_UgokuCusionObj, m_ReizokoTobiraObj, m_WallBoxFutaObj,
        m_BedHirakiLObj, m_BedHirakiRObj, m_KyodaiHikidashiObj, m_TakarabakoFutaObj, m_WallRackHirakiObj;
    NodeRef m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj, m_CharaObakeKidObj;
    NodeRef m_KagamiHibi1Obj, m_KagamiHibi2Obj, m_KagamiObj, m_PresentBoxRibbonObj, m_PresentBoxFutaObj;
    NodeRef m_DoorObj, m_HaikeiYozoraDoorObj, m_FlashRoomObj;

    // Each pick-up has a field "m_GetItem<name>Obj" and a message "UnDispGetItem<name>".
    struct PickUp {
        const char* name;
        NodeRef Room103Controller::*object;
        Event taken;
    };
    static constexpr PickUp kPickUps[] = {
        {"Memo", &Room103Controller::m_GetItemMemoObj, kMemoTaken},
        {"DrinkMilk", &Room103Controller::m_GetItemDrinkMilkObj, kMilkTaken},
        {"Hammer", &Room103Controller::m_GetItemHammerObj, kHammerTaken},
        {"FigiaCat", &Room103Controller::m_GetItemFigiaCatObj, kCatTaken},
        {"TakarabakoKey", &Room103Controller::m_GetItemTakarabakoKeyObj, kChestKeyTaken},
        {"Pumpkin", &Room103Controller::m_GetItemPumpkinObj, kPumpkinsTaken},
        {"Cup1", &Room103Controller::m_GetItemCup1Obj, kCup1Taken},
        {"Cup2", &Room103Controller::m_GetItemCup2Obj, kCup2Taken},
        {"ShikakeKey", &Room103Controller::m_GetItemShikakeKeyObj, kPanelKeyTaken},
        {"LastKey", &Room103Controller::m_GetItemLastKeyObj, kExitKeyTaken},
    };

    static void DescribePickUps(ClassBuilder<Room103Controller>& builder) {
        for (const PickUp& pickUp : kPickUps) {
            builder.Field(fmt::format("m_GetItem{}Obj", pickUp.name), pickUp.object);
            builder.OperationAs(fmt::format("UnDispGetItem{}", pickUp.name),
                                [&pickUp](Room103Controller& self) { (self.*pickUp.object)->Hide(); });
        }
    }

    void InitRoom() override {
        // Each of these two is saved some seconds after what earns it, and the game may have ended in between.
        if (AreAllGhostsOut()) SaveEvent(kAllGhostsOut);
        if (Once(kMilkGiven)) SaveEvent(kToasted);

        m_ShikakeTokeiObj->Send("InitShikakeTokei");
        m_ShikakeCatObj->Send("InitShikakeCat");
        m_ShikakePumpkinObj->Send("InitShikakePumpkin");
        m_ShikakeCupObj->Send("InitShikakeCup");
        m_ShikakeZukeiPanelObj->Send("InitShikakeZukeiPanel");
        SendToBigGhosts("InitCharaObake");
        m_CharaObakeKidObj->Send("InitCharaObakeKid");
        for (const PickUp& pickUp : kPickUps) (this->*pickUp.object)->SetActive(Until(pickUp.taken));
        PoseObjects();
    }

    void DeleteRoomData() override {
        m_ShikakePumpkinObj->Send("DeleteShikakePumpkinPos");
        m_ShikakeCupObj->Send("DeleteShikakeCupPos");
    }
    void DebugSaveProc() override { SendToPlacingPuzzles("DebugSaveProc"); }
    void DebugLoadProc() override { SendToPlacingPuzzles("DebugLoadProc"); }

    // The lid follows the clasp at once: a pause in which nothing moves would seem to have swallowed the tap.
    void OpenPumpkinBoxFutaKanagu() {
        SaveEvent(kPumpkinBoxOpen);
        PlaySound("PlayOpenAtachecaseSound");
        Animate(m_PumpkinBoxFutaKanaguObj).TurnBy(kClaspOpen, 0.3f).Then(this, [this] { CoMoveScreen(322, 0.15f); });
    }
    void OpenPumpkinBoxFuta() {
        Lift(m_PumpkinBoxFutaObj, kPumpkinLidOpen, "PlayOpenBoxSound").Then(this, [] { GoToScreen(323); });
    }
    void MoveUpUgokuCusion() { Animate(m_UgokuCusionObj).MoveTo(Axis::y, kCushionLiftedY, 0.3f); }
    void ModosuUgokuCusion() { PutBack(m_UgokuCusionObj, At(m_UgokuCusionPosBK)); }
    void OpenReizokoTobira() { Swing(m_ReizokoTobiraObj, kFridgeOpen, "PlayOpenReizokoSound"); }
    // Once unlocked, the fridge stands open, so that the kitchen wall shows it as it was left.
    void CloseReizokoTobira() { PutBack(m_ReizokoTobiraObj, Turned(Once(kFridgeUnlocked) ? kFridgeOpen : kShut)); }
    void OpenWallBoxFuta() { Lift(m_WallBoxFutaObj, kWallLidOpen, "PlayOpenHirakidoSound2"); }
    void OpenTakarabakoFuta() { Lift(m_TakarabakoFutaObj, kChestLidOpen, "PlayOpenTakarabakoSound"); }
    void OpenWallRackHiraki() { Swing(m_WallRackHirakiObj, kDoorOpen, "PlayOpenHirakidoSound2"); }
    void OpenBedHiraki() {
        Swing(m_BedHirakiLObj, kBedDoorOpen, "PlayOpenHirakidoSound");
        Animate(m_BedHirakiRObj).TurnTo(-kBedDoorOpen, kOpenTime);
    }
    void OpenKyodaiHikidashi() {
        PlaySound("PlayOpenHikidashiSound");
        Animate(m_KyodaiHikidashiObj).MoveTo(Axis::z, kDrawerOpenZ, kOpenTime);
    }
    void OpenDoor() {
        m_HaikeiYozoraDoorObj->Hide();
        m_FlashRoomObj->Show();
        Swing(m_DoorObj, kDoorOpen, "PlayOpenDoorSound", 1.5f).Then(this, [] {
            GoToScreen(143);
            DispGameClear();
        });
    }

    void MoveTokeiFuriko() { m_ShikakeTokeiObj->Send("MoveFuriko"); }
    void OpenTokeiHiraki() { m_ShikakeTokeiObj->Send("OpenHiraki"); }
    void DispSetItemShikakeFigiaCat() { m_ShikakeCatObj->Send("DispSetItemShikakeFigiaCat"); }
    void DispOpenShikakeCatSlide() {
        PlaySound("PlayOpenShoruiCaseSound");
        m_ShikakeCatObj->Send("OpenSlide");
    }
    void OpenRackPumpkinHiraki() {
        PlaySound("PlayOpenBoxSound");
        m_ShikakePumpkinObj->Send("OpenRackPumpkinHiraki");
    }
    void OpenShikakeZukeiPanelHiraki() { m_ShikakeZukeiPanelObj->Send("OpenHiraki"); }
    void OpenShikakeZukeiPanelSlide() { m_ShikakeZukeiPanelObj->Send("OpenSlide"); }

    void Obake1DispTaikiBasho() { SendIntoMirror("DispTaikiBasho"); }
    void Obake1DispKagamiNaka() { SendIntoMirror("DispKagamiNaka"); }
    void UseHammer1kaime() {
        PlaySound("PlayWaruKagami1Sound");
        m_KagamiHibi1Obj->Hide();
        m_KagamiHibi2Obj->Show();
    }
    void UseHammer2kaime() {
        StartCinema();
        PlaySound("PlayWaruKagami2Sound");
        m_KagamiHibi2Obj->Hide();
        m_KagamiObj->Hide();
        m_CharaObake1Obj->Send("DetaKagami");
        GoToScreen(661);
    }

    void Obake1DetekuruKagami() { LetOut(m_CharaObake1Obj, "DetekuruKagami"); }
    void Obake2JunbiDetekuruBed() { m_CharaObake2Obj->Send("JunbiDetekuruBed"); }
    void Obake2DetekuruBed() { LetOut(m_CharaObake2Obj, "DetekuruBed"); }
    void Obake3DetekuruTokei() { LetOut(m_CharaObake3Obj, "DetekuruTokei"); }
    void CheckAllObakeDeta() {
        if (!AreAllGhostsOut()) return;
        SaveEvent(kAllGhostsOut);
        m_CharaObakeKidObj->Send("MotuGlass");
    }

    Routine SosoguMilkObakeKid() {
        co_await Seconds(0.5f);
        m_CharaObakeKidObj->Send("SosoguMilk");
        m_CharaObake1Obj->Send("ToridasuGlass");
        CoMoveScreen(732, 3);
    }
    void ToridasuGlassObake2() { m_CharaObake2Obj->Send("ToridasuGlass"); }
    void ToridasuGlassObake3() { m_CharaObake3Obj->Send("ToridasuGlass"); }
    Routine MinnaDeKanpai() {
        SaveEvent(kToasted);
        SendToBigGhosts("SetPosKanpai");
        co_await Seconds(3);
        SendToAllGhosts("DoKanpai");
        co_await Seconds(5);
        SendToAllGhosts("KanpaiOwari");
        GoToScreen(700);
    }

    Routine OpenPresentBox() {
        co_await Seconds(0.5f);
        PlaySound("PlayOpenPresentBoxSound");
        m_PresentBoxRibbonObj->Hide();
        co_await Seconds(0.3f);
        Animate(m_PresentBoxFutaObj).MoveTo(Axis::y, kPresentLidLiftedY, kOpenTime);
        co_await Seconds(kOpenTime + 0.5f);
        kPresentLidAside.ApplyTo(m_PresentBoxFutaObj);
        GoToScreen(693);
    }

private:
    void OnCreate() override {
        RoomController::OnCreate();
        m_UgokuCusionPosBK = m_UgokuCusionObj->Position();
        m_KyodaiHikidashiPosBK = m_KyodaiHikidashiObj->Position();
        m_PresentBoxFutaBK = Pose::Of(m_PresentBoxFutaObj);
        m_ShikakeTokeiObj = Find(kClockPath);
        m_ShikakeCatObj = Find(kCatPath);
        m_ShikakePumpkinObj = Find(kPumpkinPath);
        m_ShikakeCupObj = Find(kCupPath);
        m_ShikakeZukeiPanelObj = Find(kPanelPath);
    }

    void PoseObjects() {
        const Pose shut = Turned(kShut);
        const Vec3 drawer = m_KyodaiHikidashiPosBK;
        PoseByEvent({
            {m_PumpkinBoxFutaKanaguObj, Once(kPumpkinBoxOpen), Turned(kClaspOpen), shut},
            {m_PumpkinBoxFutaObj, Once(kPumpkinBoxOpen), Turned(kPumpkinLidOpen), shut},
            {m_WallBoxFutaObj, Once(kWallBoxOpen), Turned(kWallLidOpen), shut},
            {m_BedHirakiLObj, Once(kBedOpen), Turned(kBedDoorOpen), shut},
            {m_BedHirakiRObj, Once(kBedOpen), Turned(-kBedDoorOpen), shut},
            {m_KyodaiHikidashiObj, Once(kDrawerOpen), At({drawer.x, drawer.y, kDrawerOpenZ}), At(drawer)},
            {m_TakarabakoFutaObj, Once(kChestOpen), Turned(kChestLidOpen), shut},
            {m_PresentBoxFutaObj, Once(kPresentOpen), kPresentLidAside, m_PresentBoxFutaBK},
            {m_WallRackHirakiObj, Once(kCupsPlaced), Turned(kDoorOpen), shut},
        });
        ShowByEvent({
            {m_KagamiHibi1Obj, Until(kMirrorCracked) && Until(kMirrorBroken)},
            {m_KagamiHibi2Obj, Between(kMirrorCracked, kMirrorBroken)},
            {m_KagamiObj, Until(kMirrorBroken)},
            {m_PresentBoxRibbonObj, Until(kPresentOpen)},
            {m_HaikeiYozoraDoorObj, true},
            {m_FlashRoomObj, false},
        });
        for (int button = 0; button < kRibbonButtons; ++button)
            RibbonButton(m_PresentBoxRibbonObj, button)->Get<Tinted>()->color = kRibbonGrey;
        ModosuUgokuCusion();
        CloseReizokoTobira();
        shut.ApplyTo(m_DoorObj);
    }

    static Tween Lift(NodeRef lid, Vec3 by, std::string_view sound) {
        PlaySound(sound);
        return Animate(lid).TurnBy(by, kOpenTime);
    }
    static Tween Swing(NodeRef door, Vec3 to, std::string_view sound, float seconds = kOpenTime) {
        PlaySound(sound);
        return Animate(door).TurnTo(to, seconds);
    }
    // The player may turn away while the thing is still opening.
    static void PutBack(NodeRef thing, const Pose& pose) {
        Animate(thing).KillAll();
        pose.ApplyTo(thing);
    }

    static bool AreAllGhostsOut() { return AreAllEventsSet({kMirrorBroken, kBedOpen, kClockSet}); }
    void LetOut(NodeRef ghost, std::string_view flight) {
        CheckAllObakeDeta();
        ghost->Send(flight);
    }
    void SendIntoMirror(std::string_view message) {
        if (Until(kMirrorBroken)) m_CharaObake1Obj->Send(message);
    }
    void SendToBigGhosts(std::string_view message) {
        for (NodeRef ghost : {m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj}) ghost->Send(message);
    }
    void SendToAllGhosts(std::string_view message) {
        m_CharaObakeKidObj->Send(message);
        SendToBigGhosts(message);
    }
    void SendToPlacingPuzzles(std::string_view message) {
        m_ShikakePumpkinObj->Send(message);
        m_ShikakeCupObj->Send(message);
    }
    void CoMoveScreen(int screenNo, float waitTime) { GoToScreenAfter(*this, screenNo, waitTime); }

    NodeRef m_ShikakeTokeiObj, m_ShikakeCatObj, m_ShikakePumpkinObj, m_ShikakeCupObj, m_ShikakeZukeiPanelObj;
    Vec3 m_UgokuCusionPosBK{0}, m_KyodaiHikidashiPosBK{0};
    Pose m_PresentBoxFutaBK;
};

DOORS_COMPONENT(Room103Controller, BASE(RoomController), Room103Controller::DescribePickUps(builder),
                FIELDS(m_PumpkinBoxFutaKanaguObj, m_PumpkinBoxFutaObj, m_UgokuCusionObj, m_ReizokoTobiraObj,
                       m_WallBoxFutaObj, m_BedHirakiLObj, m_BedHirakiRObj, m_KyodaiHikidashiObj, m_TakarabakoFutaObj,
                       m_WallRackHirakiObj, m_DoorObj, m_HaikeiYozoraDoorObj, m_FlashRoomObj),
                FIELDS(m_CharaObake1Obj, m_CharaObake2Obj, m_CharaObake3Obj, m_CharaObakeKidObj, m_KagamiHibi1Obj,
                       m_KagamiHibi2Obj, m_KagamiObj, m_PresentBoxRibbonObj, m_PresentBoxFutaObj),
                OPERATIONS(OpenPumpkinBoxFutaKanagu, OpenPumpkinBoxFuta, MoveUpUgokuCusion, ModosuUgokuCusion,
                           OpenReizokoTobira, CloseReizokoTobira, OpenWallBoxFuta, OpenBedHiraki, OpenKyodaiHikidashi,
                           OpenTakarabakoFuta, OpenWallRackHiraki, OpenDoor, OpenPresentBox),
                OPERATIONS(MoveTokeiFuriko, OpenTokeiHiraki, DispSetItemShikakeFigiaCat, DispOpenShikakeCatSlide,
                           OpenRackPumpkinHiraki, OpenShikakeZukeiPanelHiraki, OpenShikakeZukeiPanelSlide),
                OPERATIONS(Obake1DispTaikiBasho, Obake1DispKagamiNaka, UseHammer1kaime, UseHammer2kaime,
                           Obake1DetekuruKagami, Obake2JunbiDetekuruBed, Obake2DetekuruBed, Obake3DetekuruTokei,
                           CheckAllObakeDeta, SosoguMilkObakeKid, ToridasuGlassObake2, ToridasuGlassObake3,
                           MinnaDeKanpai));

}  // namespace doors
