/*
 * Puts the room into the state its saved events call for, and plays the motions that change it. On
 * entry InitRoom loads the saved places, has the robot and the coin ring set themselves up, then
 * poses the mechanisms and shows or hides the loose things. During play the Open operations move
 * the same parts with sound, and some send the player to another screen when the motion ends. The
 * coin ring reads and changes the same static coinPos, so loading has to come before anything is
 * drawn.
 */
#include "rooms/r102/controller.h"

namespace doors {

using namespace r102;

namespace {

constexpr RoomKey kCheckCoffeeKey{"R102CheckCoffee", "R102SaveCheckCoffee"};

constexpr float kOpenTime = 0.8f, kTableTime = 1.2f, kPutAsideTime = 1.3f, kLidAsideTime = 0.7f;

// Returns the running tween so that a caller can chain its next step with Then; Swing and Flip
// return nothing and end the matter there.
Tween Move(std::string_view sound, const Slide& part, float seconds = kOpenTime) {
    PlaySound(sound);
    return part.Open(seconds);
}

void Swing(std::string_view sound, const Hinge& part) {
    PlaySound(sound);
    part.TurnOpen(kOpenTime);
}

void Flip(const Hinge& flap) {
    PlaySound("PlayShikakeSlideOpenSound");
    flap.Open(kOpenTime);
}

// Registers a field "m_<Name>Obj" with the operations "UnDisp<Name>" and "Disp<Name>".
void AddShownThing(ClassBuilder<Room102Controller>& builder, const std::string& name,
                   NodeRef Room102Controller::*thing) {
    builder.Field("m_" + name + "Obj", thing);
    // The lambdas capture the member pointer, not the node, so the field is read when the
    // operation runs, not at registration.
    builder.OperationAs("UnDisp" + name, [thing](Room102Controller& room) { (room.*thing)->Hide(); });
    builder.OperationAs("Disp" + name, [thing](Room102Controller& room) { (room.*thing)->Show(); });
}

}  // namespace

// PLACED(Coffee1) registers the field m_SetItemCoffee1Obj with the operations UnDispSetItemCoffee1
// and DispSetItemCoffee1. It relies on the names builder and Self of the place where it is
// expanded.
#define PLACED(Name) AddShownThing(builder, "SetItem" #Name, &Self::m_SetItem##Name##Obj)

DOORS_COMPONENT(Room102Controller, BASE(RoomController),
                FIELDS(m_LowRackHirakiRObj, m_LowRackHirakiLObj, m_CounterHirakiObj, m_PurinFutaObj, m_DialPlantUeObj,
                       m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj, m_CanFutaObj, m_CanShikakeRiftObj,
                       m_RackDoorYokoHikidashiObj, m_Table2HirakiObj, m_Table2Hiraki2Obj, m_SofaRackHikidashiObj),
                FIELDS(m_CounterBoxFutaObj, m_CounterBoxButtonGRPObj, m_CounterBoxButtonObj, m_CounterBoxButtonFutaObj,
                       m_CardReaderMarkObj, m_AnimeItemCardKeyObj, m_TableGlassOpenObj, m_TableRiftObj,
                       m_ShikakeCoinOki, m_DoorObj, m_FlashRoomObj, m_CharaRoboObj, m_GetItemCardKeyObj),
                FIELDS(m_PuddingLidAside, m_TinLidAside, m_GlassFolded, m_CardKeyFrom, m_CardKeyTo), PLACED(Coffee1),
                PLACED(Coffee2), PLACED(Coffee3),
                OPERATIONS(SaveCoffeePos, SaveCheckCoffee, SaveCoinPos, DispCounterBoxButtonGRP, DispCounterBoxButtonKo,
                           SetZenmaiRobo, WakeUpRobo, RoboMakeCoffee, RoboDozoItem, DispGetItemCardKey, GetItemCardKey),
                OPERATIONS(OpenLowRackHirakiR, OpenLowRackHirakiL, OpenCounterHiraki, OpenPurinFuta, MoveUpDialPlantUe,
                           OpenCanFuta, OpenCanShikakeRift, OpenRackDoorYokoHikidashi, OpenTable2Hiraki,
                           OpenTable2Hiraki2, OpenCounterBoxFuta, OpenCounterBoxButtonFuta, OpenSofaRackHikidashi,
                           UseCardKey, OpenTableGlass, OpenTableRift, OpenDoor));

#undef PLACED

Room102Controller::Room102Controller() : RoomController({Cups().key, kCheckCoffeeKey, Coins().key}) {}

void Room102Controller::InitRoom() {
    // Must come first: the coin ring reads coinPos as soon as it gets its message, and ShowThings
    // reads coffeePos.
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
    // Strays are recovered only while the puzzle is open, and after Load, since the loaded places
    // are what is examined. Once the cups are served or the lift is up, the arrangement is left
    // alone.
    if (Until(kCoffeeServed)) Cups().RecoverStrayItems();
    if (Until(kTableLiftUp)) Coins().RecoverStrayItems();
}

void Room102Controller::PoseMechanisms() {
    const Pose shut = Turned({0, 0, 0});
    // Row order matters for the two lids that appear twice. When(false) first sets the lid shut;
    // the next row moves it to its aside pose if the event is saved, and otherwise its empty pose
    // leaves the lid as the first row put it. The room door is shut on every entry.
    PoseByEvent({
        m_LowRackHirakiRObj.When(Once(kRightDoorOpen)),
        m_LowRackHirakiLObj.When(Once(kLeftDoorOpen)),
        m_CounterHirakiObj.When(Once(kCakeCaseOpen)),
        m_PurinFutaObj.When(false),
        {m_PurinFutaObj.node, Once(kPuddingsUncovered), m_PuddingLidAside, {}},
        m_DialPlantUeObj.When(Once(kPlanterUp)),
        m_CanFutaObj.When(false),
        {m_CanFutaObj.node, Once(kTinLidOff), m_TinLidAside, {}},
        m_CanShikakeRiftObj.When(Once(kTinLiftUp)),
        m_RackDoorYokoHikidashiObj.When(Once(kSideDrawerOpen)),
        m_Table2HirakiObj.When(Once(kFirstFlapOpen)),
        m_Table2Hiraki2Obj.When(Once(kSecondFlapOpen)),
        m_CounterBoxFutaObj.When(Once(kBoxLidOpen)),
        m_CounterBoxButtonFutaObj.When(Once(kInnerLidOpen)),
        m_SofaRackHikidashiObj.When(Once(kCoffeeServed)),
        {m_TableGlassOpenObj, Once(kCardKeyUsed), m_GlassFolded, {.scale = Vec3(1)}},
        m_TableRiftObj.When(Once(kTableLiftUp)),
        m_DoorObj.When(false),
    });
    // The three planter dials have no event here, so each entry turns them back to zero.
    for (NodeRef part : {m_DialPlant1Obj, m_DialPlant2Obj, m_DialPlant3Obj}) shut.ApplyTo(part);
}

void Room102Controller::ShowThings() {
    // After kCoffeeServed all three cups show, whatever coffeePos holds; before that, a cup shows
    // only where its place is not 0.
    auto isServed = [](int place) { return Once(kCoffeeServed) || coffeePos[place] != 0; };
    ShowByEvent({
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

void Room102Controller::OpenLowRackHirakiR() { Swing("PlayOpenHirakidoSound", m_LowRackHirakiRObj); }

void Room102Controller::OpenLowRackHirakiL() { Swing("PlayOpenHirakidoSound", m_LowRackHirakiLObj); }

void Room102Controller::OpenCounterHiraki() { Swing("PlayOpenHirakidoSound", m_CounterHirakiObj); }

void Room102Controller::OpenPurinFuta() {
    // Saved before the motion, so leaving halfway finds the cover already put aside on the next
    // entry.
    SaveEvent(kPuddingsUncovered);
    Move("PlayOpenBoxSound", m_PurinFutaObj, 1).Then(this, [this] {
        // The cover leaves the case by its open front, and is set down on the case's roof, where it is put aside.
        Vec3 lifted = m_PurinFutaObj.node->Position(), aside = m_PuddingLidAside.position.value_or(lifted);
        Vec3 out{0, 0, -0.34f};
        auto high = [&](Vec3 at) { return Vec3{at.x, aside.y + 0.03f, at.z}; };
        // Five points: the lifted cover, 0.34 out along -z, up to 0.03 above the resting height,
        // across at that height, then down. With a resting height of 1.00 the crossing is at 1.03.
        // If no aside position is set, the path ends where it began.
        std::vector<Vec3> way{lifted, lifted + out, high(lifted + out), high(aside), aside};
        Animate(m_PurinFutaObj.node).MoveAlong(way, kPutAsideTime, Animate::Path::Curved).Then(this, [] {
            GoToScreen(227);
        });
    });
}

void Room102Controller::MoveUpDialPlantUe() { Move("PlayKaitenPictureSound", m_DialPlantUeObj); }

void Room102Controller::OpenCanFuta() {
    SaveEvent(kTinLidOff);
    Move("PlayOpenBoxSound", m_CanFutaObj).Then(this, [this] {
        // Carried over to where it is put aside, and set down there.
        Vec3 lifted = m_CanFutaObj.node->Position(), aside = m_TinLidAside.position.value_or(lifted);
        // The middle point keeps the lifted height, so the lid travels level before it drops. The
        // path starts from the node's position read after the opening move has ended.
        Animate(m_CanFutaObj.node).MoveAlong({lifted, {aside.x, lifted.y, aside.z}, aside}, kLidAsideTime);
    });
}

void Room102Controller::OpenCanShikakeRift() { Move("PlayKaitenPictureSound", m_CanShikakeRiftObj); }

void Room102Controller::OpenRackDoorYokoHikidashi() { Move("PlayOpenShoruiCaseSound", m_RackDoorYokoHikidashiObj); }

void Room102Controller::OpenTable2Hiraki() {
    SaveEvent(kFirstFlapOpen);
    Flip(m_Table2HirakiObj);
}

// Unlike the first flap, this saves nothing. PoseMechanisms keeps the flap open on later entries
// only if kSecondFlapOpen has been saved elsewhere.
void Room102Controller::OpenTable2Hiraki2() { Flip(m_Table2Hiraki2Obj); }

void Room102Controller::OpenCounterBoxFuta() {
    SaveEvent(kBoxLidOpen);
    Swing("PlayOpenBoxSound", m_CounterBoxFutaObj);
}

// Only the motion: kInnerLidOpen, which keeps this lid open on later entries, is the event of the
// button lock R102ShikakeJunbanOshi.
void Room102Controller::OpenCounterBoxButtonFuta() { Swing("PlayOpenBoxSound", m_CounterBoxButtonFutaObj); }

void Room102Controller::OpenSofaRackHikidashi() { Move("PlayOpenShoruiCaseSound", m_SofaRackHikidashiObj); }

void Room102Controller::UseCardKey() {
    // From here on a fresh entry finds the glass folded and the coins laid out, even if the card's
    // motion or OpenTableGlass never finished.
    SaveEvent(kCardKeyUsed);
    // The start pose is applied before the card is shown, or it would appear for a moment where it
    // last stood.
    m_CardKeyFrom.ApplyTo(m_AnimeItemCardKeyObj);
    m_AnimeItemCardKeyObj->Show();
    Animate(m_AnimeItemCardKeyObj).MoveTo(m_CardKeyTo, kOpenTime).Then(this, [this] {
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
    // Ends at the same scale that PoseMechanisms sets after kCardKeyUsed, so motion and later
    // entries agree. Without a folded scale the target is 1, the unfolded size, and the glass
    // stays as it is.
    Animate(m_TableGlassOpenObj).ScaleTo(m_GlassFolded.scale.value_or(Vec3(1)), kTableTime).Then(this, [] {
        GoToScreen(562);
    });
}

void Room102Controller::OpenTableRift() {
    // CheckKaijo has already saved kTableLiftUp when the last wanted spot was covered, so this
    // only plays the rise and goes on to screen 567.
    Move("PlayKaitenPictureSound", m_TableRiftObj, kTableTime).Then(this, [] { GoToScreen(567); });
}

void Room102Controller::OpenDoor() {
    m_FlashRoomObj->Show();
    PlaySound("PlayOpenDoorSound");
    // The change of screen and the clear display wait for the end of the door's 1.5 second motion.
    m_DoorObj.Open(1.5f).Then(this, [] {
        GoToScreen(513);
        DispGameClear();
    });
}

void Room102Controller::ShowSingleButtons(bool shown) {
    // The two forms of the buttons are always switched together, so that exactly one is active;
    // both at once would overlap.
    m_CounterBoxButtonGRPObj->SetActive(!shown);
    m_CounterBoxButtonObj->SetActive(shown);
}

void Room102Controller::GetItemCardKey() {
    m_GetItemCardKeyObj->Hide();
    m_CharaRoboObj->Send("PlayAnimeIdleCoffeeAto");
}

}  // namespace doors
