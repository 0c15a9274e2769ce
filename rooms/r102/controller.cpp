#include "rooms/r102/controller.h"

namespace doors {

using namespace r102;

namespace {

constexpr RoomKey kCheckCoffeeKey{"R102CheckCoffee", "R102SaveCheckCoffee"};

constexpr float kOpenTime = 0.8f, kTableTime = 1.2f, kPutAsideDelay = 0.5f;

// How each part stands when it is open.
const Vec3 kQuarterTurn{90, 0, 0}, kCakeCaseTurn{0, 0, 98}, kFirstFlapTurn{0, 0, 170}, kSecondFlapTurn{0, 0, -110};
const Vec3 kPurinFutaIdoGoPos{6.645f, 1.483f, -0.834f}, CONST_CAN_FUTA_IDO_GO_POS{-10.358f, 2.137f, -1.213f};
const Vec3 kFoldedGlass{0.01f, 1, 1};

struct Slide {
    Axis axis;
    float to;

    Pose From(Vec3 shut) const {
        shut[static_cast<int>(axis)] = to;
        return At(shut);
    }
};
constexpr Slide kPlanterLift{Axis::y, 0.319f}, kTinLift{Axis::y, 2.6256f}, kTableLift{Axis::y, 0.2068f};
constexpr Slide kSideDrawer{Axis::z, -4.2f}, kSofaDrawer{Axis::x, 0.3f};
constexpr Slide kPuddingLidRise{Axis::y, 1.17f}, kTinLidRise{Axis::y, 2.83f};

Tween Move(std::string_view sound, NodeRef part, Slide slide, float seconds = kOpenTime) {
    PlaySound(sound);
    return Animate(part).MoveTo(slide.axis, slide.to, seconds);
}

void Swing(std::string_view sound, NodeRef part, Vec3 degrees) {
    PlaySound(sound);
    Animate(part).TurnBy(degrees, kOpenTime);
}

void Flip(NodeRef flap, Vec3 angles) {
    PlaySound("PlayShikakeSlideOpenSound");
    Animate(flap).TurnToWorld(angles, kOpenTime);
}

// Registers a field "m_<Name>Obj" with the operation "UnDisp<Name>", and with `canShow` also "Disp<Name>".
void AddShownThing(ClassBuilder<Room102Controller>& builder, const std::string& name, NodeRef Room102Controller::*thing,
                   bool canShow) {
    builder.Field("m_" + name + "Obj", thing);
    builder.OperationAs("UnDisp" + name, [thing](Room102Controller& room) { (room.*thing)->Hide(); });
    if (canShow) builder.OperationAs("Disp" + name, [thing](Room102Controller& room) { (room.*thing)->Show(); });
}

}  // namespace

#define PICK_UP(Name) AddShownThing(builder, "GetItem" #Name, &Self::m_GetItem##Name##Obj, false)
#define PLACED(Name) AddShownThing(builder, "SetItem" #Name, &Self::m_SetItem##Name##Obj, true)

DOORS_COMPONENT(Room102Controller, BASE(RoomController),
                FIELDS(m_LowRackHirakiRObj, m_LowRackHirakiLObj, m_CounterHirakiObj, m_PurinFutaObj, m_DialPlantUeObj,
                       m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj, m_CanFutaObj, m_CanShikakeRiftObj,
                       m_RackDoorYokoHikidashiObj, m_Table2HirakiObj, m_Table2Hiraki2Obj, m_SofaRackHikidashiObj),
                FIELDS(m_CounterBoxFutaObj, m_CounterBoxButtonGRPObj, m_CounterBoxButtonObj, m_CounterBoxButtonFutaObj,
                       m_CardReaderMarkObj, m_AnimeItemCardKeyObj, m_TableGlassOpenObj, m_TableRiftObj,
                       m_ShikakeCoinOki, m_DoorObj, m_FlashRoomObj, m_CharaRoboObj),
                PICK_UP(Key), PICK_UP(Memo1), PICK_UP(Zenmai), PICK_UP(Memo2Close), PICK_UP(CoffeeMame), PICK_UP(Coin1),
                PICK_UP(Coin2), PICK_UP(Coin3), PICK_UP(Coin4), PICK_UP(Coin5), PICK_UP(ScratchCard), PICK_UP(LastKey),
                PICK_UP(CardKey), PLACED(Coffee1), PLACED(Coffee2), PLACED(Coffee3),
                OPERATIONS(SaveCoffeePos, SaveCheckCoffee, SaveCoinPos, DispCounterBoxButtonGRP, DispCounterBoxButtonKo,
                           SetZenmaiRobo, WakeUpRobo, RoboMakeCoffee, RoboDozoItem, DispGetItemCardKey, GetItemCardKey),
                OPERATIONS(OpenLowRackHirakiR, OpenLowRackHirakiL, OpenCounterHiraki, OpenPurinFuta, MoveUpDialPlantUe,
                           OpenCanFuta, OpenCanShikakeRift, OpenRackDoorYokoHikidashi, OpenTable2Hiraki,
                           OpenTable2Hiraki2, OpenCounterBoxFuta, OpenCounterBoxButtonFuta, OpenSofaRackHikidashi,
                           UseCardKey, OpenTableGlass, OpenTableRift, OpenDoor));

#undef PICK_UP
#undef PLACED

Room102Controller::Room102Controller() : RoomController({Cups().key, kCheckCoffeeKey, Coins().key}) {}

void Room102Controller::OnCreate() {
    RoomController::OnCreate();
    m_PurinFutaPosBK = m_PurinFutaObj->Position();
    m_DialPlantUePosBK = m_DialPlantUeObj->Position();
    m_CanFutaPosBK = m_CanFutaObj->Position();
    m_CanShikakeRiftPosBK = m_CanShikakeRiftObj->Position();
    m_RackDoorYokoHikidashiPosBK = m_RackDoorYokoHikidashiObj->Position();
    m_SofaRackHikidashiPosBK = m_SofaRackHikidashiObj->Position();
    m_TableRiftPosBK = m_TableRiftObj->Position();
}

void Room102Controller::InitRoom() {
    LoadRoomData();
    m_CharaRoboObj->Send("InitCharaRobo");
    m_ShikakeCoinOki->Send("InitShikakeCoinOki");
    PoseMechanisms();
    ShowThings();
}

void Room102Controller::LoadRoomData() {
    Cups().Load();
    checkCoffee = kCheckCoffeeKey.LoadInt(0, 0, 1) == 1;
    Coins().Load();
    if (Until(kCoffeeServed)) Cups().RecoverStrayItems();
    if (Until(kTableLiftUp)) Coins().RecoverStrayItems();
}

void Room102Controller::PoseMechanisms() {
    const Pose shut = Turned({0, 0, 0});
    PoseByEvent({
        {m_LowRackHirakiRObj, Once(kRightDoorOpen), Turned(kQuarterTurn), shut},
        {m_LowRackHirakiLObj, Once(kLeftDoorOpen), Turned(kQuarterTurn), shut},
        {m_CounterHirakiObj, Once(kCakeCaseOpen), Turned(kCakeCaseTurn), shut},
        {m_PurinFutaObj, Once(kPuddingsUncovered), At(kPurinFutaIdoGoPos), At(m_PurinFutaPosBK)},
        {m_DialPlantUeObj, Once(kPlanterUp), kPlanterLift.From(m_DialPlantUePosBK), At(m_DialPlantUePosBK)},
        {m_CanFutaObj, Once(kTinLidOff), At(CONST_CAN_FUTA_IDO_GO_POS), At(m_CanFutaPosBK)},
        {m_CanShikakeRiftObj, Once(kTinLiftUp), kTinLift.From(m_CanShikakeRiftPosBK), At(m_CanShikakeRiftPosBK)},
        {m_RackDoorYokoHikidashiObj, Once(kSideDrawerOpen), kSideDrawer.From(m_RackDoorYokoHikidashiPosBK),
         At(m_RackDoorYokoHikidashiPosBK)},
        {m_Table2HirakiObj, Once(kFirstFlapOpen), Turned(kFirstFlapTurn), shut},
        {m_Table2Hiraki2Obj, Once(kSecondFlapOpen), Turned(kSecondFlapTurn), shut},
        {m_CounterBoxFutaObj, Once(kBoxLidOpen), Turned(kQuarterTurn), shut},
        {m_CounterBoxButtonFutaObj, Once(kInnerLidOpen), Turned(kQuarterTurn), shut},
        {m_SofaRackHikidashiObj, Once(kCoffeeServed), kSofaDrawer.From(m_SofaRackHikidashiPosBK),
         At(m_SofaRackHikidashiPosBK)},
        {m_TableGlassOpenObj, Once(kCardKeyUsed), {.scale = kFoldedGlass}, {.scale = Vec3(1)}},
        {m_TableRiftObj, Once(kTableLiftUp), kTableLift.From(m_TableRiftPosBK), At(m_TableRiftPosBK)},
    });
    for (NodeRef part : {m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj, m_DoorObj}) shut.ApplyTo(part);
}

void Room102Controller::ShowThings() {
    auto isServed = [](int place) { return Once(kCoffeeServed) || coffeePos[place] != 0; };
    ShowByEvent({
        {m_GetItemKeyObj, Until(kCaseKeyTaken)},
        {m_GetItemMemo1Obj, Until(kMemo1Taken)},
        {m_GetItemZenmaiObj, Until(kWinderTaken)},
        {m_GetItemCoin1Obj, Until(kCoin1Taken)},
        {m_GetItemCoin2Obj, Until(kCoin2Taken)},
        {m_GetItemCoin3Obj, Until(kCoin3Taken)},
        {m_GetItemCoin4Obj, Until(kCoin4Taken)},
        {m_GetItemCoin5Obj, Until(kCoin5Taken)},
        {m_GetItemMemo2CloseObj, Until(kMemo2Taken)},
        {m_GetItemCoffeeMameObj, Until(kBeansTaken)},
        {m_GetItemScratchCardObj, Until(kScratchCardTaken)},
        {m_GetItemLastKeyObj, Until(kLastKeyTaken)},
        {m_GetItemCardKeyObj, Between(kLampsSet, kCardKeyTaken)},
        {m_SetItemCoffee1Obj, isServed(0)},
        {m_SetItemCoffee2Obj, isServed(1)},
        {m_SetItemCoffee3Obj, isServed(2)},
        {m_CardReaderMarkObj, Until(kCardKeyUsed)},
        {m_FlashRoomObj, false},
        {m_AnimeItemCardKeyObj, false},
    });
    DispCounterBoxButtonGRP();
}

void Room102Controller::SaveCheckCoffee() { kCheckCoffeeKey.SaveInt(checkCoffee); }

void Room102Controller::OpenLowRackHirakiR() { Swing("PlayOpenHirakidoSound", m_LowRackHirakiRObj, kQuarterTurn); }

void Room102Controller::OpenLowRackHirakiL() { Swing("PlayOpenHirakidoSound", m_LowRackHirakiLObj, kQuarterTurn); }

void Room102Controller::OpenCounterHiraki() { Swing("PlayOpenHirakidoSound", m_CounterHirakiObj, kCakeCaseTurn); }

void Room102Controller::OpenPurinFuta() {
    SaveEvent(kPuddingsUncovered);
    Move("PlayOpenBoxSound", m_PurinFutaObj, kPuddingLidRise, 1).Then(this, [this] {
        After(kPutAsideDelay, [this] { m_PurinFutaObj->SetPosition(kPurinFutaIdoGoPos); });
        GoToScreen(227);
    });
}

void Room102Controller::MoveUpDialPlantUe() { Move("PlayKaitenPictureSound", m_DialPlantUeObj, kPlanterLift); }

void Room102Controller::OpenCanFuta() {
    SaveEvent(kTinLidOff);
    Move("PlayOpenBoxSound", m_CanFutaObj, kTinLidRise).Then(this, [this] {
        After(kPutAsideDelay, [this] { m_CanFutaObj->SetPosition(CONST_CAN_FUTA_IDO_GO_POS); });
    });
}

void Room102Controller::OpenCanShikakeRift() { Move("PlayKaitenPictureSound", m_CanShikakeRiftObj, kTinLift); }

void Room102Controller::OpenRackDoorYokoHikidashi() {
    Move("PlayOpenShoruiCaseSound", m_RackDoorYokoHikidashiObj, kSideDrawer);
}

void Room102Controller::OpenTable2Hiraki() {
    SaveEvent(kFirstFlapOpen);
    Flip(m_Table2HirakiObj, kFirstFlapTurn);
}

void Room102Controller::OpenTable2Hiraki2() { Flip(m_Table2Hiraki2Obj, kSecondFlapTurn); }

void Room102Controller::OpenCounterBoxFuta() {
    SaveEvent(kBoxLidOpen);
    Swing("PlayOpenBoxSound", m_CounterBoxFutaObj, kQuarterTurn);
}

void Room102Controller::OpenCounterBoxButtonFuta() {
    Swing("PlayOpenBoxSound", m_CounterBoxButtonFutaObj, kQuarterTurn);
}

void Room102Controller::OpenSofaRackHikidashi() {
    Move("PlayOpenShoruiCaseSound", m_SofaRackHikidashiObj, kSofaDrawer);
}

void Room102Controller::UseCardKey() {
    SaveEvent(kCardKeyUsed);
    At({-4.217f, 0.7f, 3.906f}, {-90, 60, 0}).ApplyTo(m_AnimeItemCardKeyObj);
    m_AnimeItemCardKeyObj->Show();
    Animate(m_AnimeItemCardKeyObj).MoveTo({-4.063f, 0.7f, 3.656f}, kOpenTime).Then(this, [this] {
        PlaySound("PlayCardReaderSound");
        After(1, [this] {
            m_AnimeItemCardKeyObj->Hide();
            GoToScreen(561);
        });
    });
}

void Room102Controller::OpenTableGlass() {
    m_CardReaderMarkObj->Hide();
    PlaySound("PlayOpenTableGalssSound");
    Animate(m_TableGlassOpenObj).ScaleTo(kFoldedGlass, kTableTime).Then(this, [] { GoToScreen(562); });
}

void Room102Controller::OpenTableRift() {
    Move("PlayKaitenPictureSound", m_TableRiftObj, kTableLift, kTableTime).Then(this, [] { GoToScreen(567); });
}

void Room102Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenDoorSound");
    Animate(m_DoorObj).TurnToWorld({0, 110, 0}, 1.5f).Then(this, [] {
        GoToScreen(513);
        DispGameClear();
    });
}

void Room102Controller::ShowSingleButtons(bool shown) {
    m_CounterBoxButtonGRPObj->SetActive(!shown);
    m_CounterBoxButtonObj->SetActive(shown);
}

void Room102Controller::GetItemCardKey() {
    m_GetItemCardKeyObj->Hide();
    m_CharaRoboObj->Send("PlayAnimeIdleCoffeeAto");
}

}  // namespace doors
