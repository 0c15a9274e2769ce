/*
 * Plays room 101 through a simulated player and checks what a plain walkthrough would not show:
 * refused taps, motions cut short, quits at awkward moments and damaged saves. A test starts from
 * the fresh game of SetUp or calls PlayUpTo, which stops just before the named event, then goes to
 * a screen and acts there. Resume restarts from the save, so what holds after it was saved or
 * worked out again on loading. The order of the blocks lives in the static
 * Room101Controller::tsumikiPos and, as text, under the key TsumikiPos; several tests write one
 * and check the other.
 */
#include "engine/draw/display_list.h"
#include "engine/motion/animator.h"
#include "rooms/r101/controller.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"

namespace doors::r101 {
namespace {

class LivingRoom : public RoomTest {
protected:
    LivingRoom() : RoomTest(101) {}

    void SetUp() override { Begin(); }

    static Room101Controller& Room() { return *FindTagged(tag::kRoomController)->Get<Room101Controller>(); }
    // Positions and directions come out of float arithmetic, so a difference below 0.001 counts as
    // equal.
    static bool IsNear(Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; }
};

TEST_F(LivingRoom, TheSecondBoltAndTheSecondScrewAreSavedWithAllThatTheyEarn) {
    struct Case {
        Event second, earned;
        Item tool;
        int screen;
        std::string area;
    };
    for (const Case& c : {Case{kRightBoltOut, kSofaMoved, kWrench, kRightBoltScreen, "UseItemButton5"},
                          Case{kLeftScrewOut, kScrewsOut, kScrewdriver, kScrewsScreen, "UseItemButton7_2"}}) {
        // Stops with the first bolt or screw already out, so the next use of the tool is the
        // second and last one.
        PlayUpTo(c.second);
        Go(c.screen);
        Select(c.tool);
        player->Tap(c.area);
        // The restart comes straight after the tap, with no settling in between: the second event,
        // the one it earns and the loss of the tool must not depend on the motion having run to
        // its end.
        Resume();
        EXPECT_TRUE(AreAllEventsSet({c.second, c.earned}));
        EXPECT_FALSE(IsItemHeld(c.tool));
    }
}

// A wrong tool, or none, on what wants one shakes that thing where it stands and leaves it as it was.
TEST_F(LivingRoom, AWrongToolOrNoneRattlesWhatWantsAnother) {
    // The thing is given as a pointer to a member because the node can be looked up only once
    // PlayUpTo has brought the room to its state. The event in untouched is the one the right tool
    // would have set.
    struct Case {
        Event before;
        int screen;
        const char* area;
        std::optional<Item> held;
        NodeRef Room101Controller::*thing;
        Event untouched;
    };
    for (const Case& c : {Case{kLeftBoltOut, kLeftBoltScreen, "UseItemButton5", std::nullopt,
                               &Room101Controller::m_SofaKoteiLObj, kLeftBoltOut},
                          Case{kRightScrewOut, kScrewsScreen, "UseItemButton7_2", kBrownBlock,
                               &Room101Controller::m_NejiKanaguLObj, kLeftScrewOut}}) {
        PlayUpTo(c.before);
        Go(c.screen);
        if (c.held) Select(*c.held);
        NodeRef thing = Room().*c.thing;
        const Vec3 rest = thing->Position();
        player->Tap(c.area);
        // The shake ends where it began, so a look at the end alone would miss it. The largest
        // distance over 40 frames shows that it happened, and the position after them that it is
        // over.
        float farthest = 0;
        for (int frame = 0; frame < 40; ++frame) {
            player->Frames(1);
            farthest = std::max(farthest, glm::distance(thing->Position(), rest));
        }
        EXPECT_GT(farthest, 0.003f) << c.area;
        EXPECT_TRUE(IsNear(thing->Position(), rest)) << c.area;
        EXPECT_FALSE(IsEventSet(c.untouched)) << c.area;
        EXPECT_EQ(App::nowScreenNo, c.screen) << c.area;
    }
}

// A press swells its star, and a wrong answer shakes the stars; each is seen at once and ends where the star stands.
TEST_F(LivingRoom, TheStarsAnswerEachPressAndAWrongAnswerAtOnce) {
    PlayUpTo(kStarsSolved);
    Go(590);
    NodeRef star = Room().m_TakasaStar1Obj;
    player->Tap("Button1");
    player->Frames(1);
    EXPECT_GT(star->Scale().x, 1.2f);
    player->Settle();
    player->Frames(40);
    EXPECT_NEAR(star->Scale().x, 1, 1e-4f);
    // Taken after the press, because the shake must end where the press left the star and not
    // where it stood at first.
    const Vec3 step = star->Position();

    player->Tap("OKButton");
    player->Frames(1);
    // One frame after the tap the star must already be off its place, so a shake that starts with
    // a delay fails here.
    EXPECT_GT(glm::distance(star->Position(), step), 0.004f);
    player->Frames(40);
    EXPECT_TRUE(IsNear(star->Position(), step));
    EXPECT_FALSE(IsEventSet(kStarsSolved));
}

// The case lies before two walls, and its lock leads through a cut-scene to the open case.
TEST_F(LivingRoom, TheCaseLeadsBackToTheWallFromWhichItWasReached) {
    PlayUpTo(kCaseOpen);
    Go(400);
    player->TapAndSettle("ScreenButton580");
    ASSERT_EQ(App::nowScreenNo, kCaseLockScreen);
    // Plays the next step of the solution, which opens the lock and ends on the open case.
    Walkthrough(*player).Step();
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, kOpenCaseScreen);
    player->TapAndSettle("BackButton");
    // The lock screen and the cut-scene lay in between, yet Back must lead to the wall and not to
    // the lock.
    EXPECT_EQ(App::nowScreenNo, 400);

    // The book held up goes back into the case before Back leaves the case.
    for (int wall : {300, 400, 300}) {
        // The wall changes from round to round, so a way back remembered from the round before
        // would lead to the wrong one.
        Go(wall);
        player->TapAndSettle("ScreenButton580");
        ASSERT_EQ(App::nowScreenNo, kOpenCaseScreen);
        player->TapAndSettle("ScreenButton583");
        ASSERT_EQ(App::nowScreenNo, kBookScreen);
        EXPECT_TRUE(IsNear(Room().m_BookObj->Position(), *Room().m_BookLifted.position));
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, kOpenCaseScreen);
        EXPECT_TRUE(IsNear(Room().m_BookObj->Position(), *Room().m_BookAtRest.position));
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, wall);
    }
}

TEST_F(LivingRoom, TheExitOpensAgainAfterAQuitWithTheKeyUsedUp) {
    PlayUpTo(kDoorUnlocked);
    Go(130);
    Select(kKey);
    player->Tap("UseKeyButton0");
    // Cuts the exit off between the unlocking, which is saved, and the clearing of the room, which
    // is not. The key is spent by then, so the door has to open at a plain tap or the player would
    // be stuck.
    Resume();
    ASSERT_TRUE(Between(kDoorUnlocked, kRoomClearedEvent));
    ASSERT_FALSE(IsItemHeld(kKey));

    Go(600);
    player->TapAndSettle("ScreenButton130");
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

TEST_F(LivingRoom, DamagedSlotsCountAsMissingAndThePlacedBlocksGetSlotsAgain) {
    EXPECT_EQ(ParseSlots("9310"), (BlockSlots{9, 3, 1, 0}));
    // Refused are an empty text, three digits, five digits, a 4, a letter, a 2 that occurs twice,
    // and a minus sign. The 9 in the text above is accepted.
    for (const char* text : {"", "210", "21034", "2104", "2x03", "2203", "-103"})
        EXPECT_FALSE(ParseSlots(text)) << text;

    PlayUpTo(kBrownPlaced);
    // Four digits, so the length is right, but the slots are worthless. The pink and the green
    // block were placed by now and must get slots again, whichever these are, and the other two
    // slots stay empty.
    Store().SetString("TsumikiPos", "7777");
    Store().Flush();
    player->Frames(1);
    Resume();
    EXPECT_THAT(Room101Controller::tsumikiPos,
                testing::UnorderedElementsAre(Colour::PINK, Colour::GREEN, Colour::NASHI, Colour::NASHI));
    // Playing to the end shows that the room can still be solved from the repaired slots.
    Finish();
}

TEST_F(LivingRoom, TheSwapUnitTakesNoTapsWhileASlotIsEmpty) {
    PlayUpTo(kBlocksOrdered);
    Go(400);
    const BlockSlots withGap{Colour::PINK, Colour::NASHI, Colour::CHA, Colour::BLUE};
    // Set directly in the static and before the swap screen is entered, so that the screen opens
    // on a row with a gap.
    Room101Controller::tsumikiPos = withGap;
    Go(kSwapBlocksScreen);
    // Had any of these taps been taken as a swap or an answer, the slots or the progress checked
    // below would have changed.
    for (const char* button : {"Button1", "Button3", "Button2", "OKButton"}) player->TapAndSettle(button);
    EXPECT_EQ(Room101Controller::tsumikiPos, withGap);
    EXPECT_TRUE(Until(kBlocksOrdered));
}

TEST_F(LivingRoom, BlocksComeToRestInTheirSavedSlotsWhenTheScreenIsLeftInMidAir) {
    PlayUpTo(kBlocksOrdered);
    // The first round leaves with one block picked, the second with a swap under way: its second
    // tap is not settled, and a quarter of a second later the screen is left.
    for (const char* second : {"", "Button4"}) {
        Go(kSwapBlocksScreen);
        player->TapAndSettle("Button1");
        if (*second) player->Tap(second);
        player->Seconds(0.25f);
        Go(400);
        // The block whose colour the slot holds must stand at that slot's place, and the saved
        // text must name the same order. Blocks left in mid-air or a save that lags behind would
        // fail.
        for (int slot = 0; slot < kBlockSlotCount; ++slot)
            EXPECT_TRUE(IsNear(RoomObject(BlockPath(Room101Controller::tsumikiPos[slot]))->Position(), SlotPos(slot)));
        EXPECT_EQ(player->Get("TsumikiPos"), ToDigits(Room101Controller::tsumikiPos));
    }
}

TEST_F(LivingRoom, AFourthKnockIsSwallowedSoTheMouseIsFirstPuzzledAndOnlyThenAnnoyed) {
    PlayUpTo(kMirrorTilted);
    Go(250);
    for (const char* clip : {"saraWoMiruItemNashi", "saraWoMiruItemNashi2"}) {
        // The point is looked up once and then tapped as a place, so the later knocks are sent
        // without finding the button again while the mouse reacts.
        const Vec2 door = player->FindTarget("OnDoorButton")->point;
        for (int knock = 0; knock < 4; ++knock) player->Tap(door);
        player->Seconds(4);
        EXPECT_EQ(Room().m_CharaNezumiObj->Get<Animator>()->StateName(), clip);
        player->Settle();
    }
}

TEST_F(LivingRoom, TheSleepingMouseChangesThePictureOnlyWhileItsDoorIsOpen) {
    PlayUpTo(kCogSet);
    for (auto [screen, stirs] : {std::pair<int, bool>{kMouseHomeScreen, true}, {kSofaScreen, false}}) {
        Go(screen);
        // A second passes first, so that the arrival on the screen does not count as a change;
        // after that, two pictures half a second apart differ only if something drawn is moving.
        player->Seconds(1);
        const DisplayList before = GatherDisplayList();
        player->Seconds(0.5f);
        EXPECT_EQ(GatherDisplayList() != before, stirs) << screen;
    }
}

TEST_F(LivingRoom, ASideButtonIsSwallowedWhileThePictureTurns) {
    PlayUpTo(kArrowsShown);
    Resume();
    Go(501);
    // Looked up before the turn begins, so that the second tap reaches the place of the button in
    // the middle of the turn.
    const Vec2 right = player->FindTarget("OnRightButton")->point;
    player->Tap("OnLeftButton");
    player->Seconds(0.5f);
    player->Tap(right);
    player->Settle();
    EXPECT_TRUE(Until(kArrowsShown));
    // Compares directions and not angles, since turns that differ by 360 degrees look the same.
    // The expected one is the local turn to the bird face, carried into the world by the parent's
    // rotation.
    EXPECT_TRUE(IsNear(Room().m_PictureObj->Forward(), Room().m_PictureObj->Parent()->WorldRotation() *
                                                           FromEuler(Room().m_BirdFaceTurn) * Vec3(0, 0, 1)));
}

TEST_F(LivingRoom, TheSliderStaysOnTheBearWhenTheSofaMoves) {
    PlayUpTo(kBearOpened);
    // Measured in world space, so the result does not depend on what the slider and the bear are
    // attached to.
    auto offset = [] {
        return Room().m_SetItemSliderObj.node->WorldPosition() - Room().m_KumaNuigurumiObj.node->WorldPosition();
    };
    const Vec3 before = offset();
    Room().UnDispSofaKoteiL();
    Room().UnDispSofaKoteiR();
    player->Settle();
    // Without proof that the sofa has really moved, an unchanged offset would say nothing.
    ASSERT_FLOAT_EQ(Room().m_SofaObj.node->Position().x, Room().m_SofaObj.open);
    EXPECT_TRUE(IsNear(offset(), before));

    // The bear's screens are others now.
    PlayUpTo(kButtonSet);
    EXPECT_EQ(App::nowScreenNo, kMovedBearScreen);
}

TEST_F(LivingRoom, ALockOnShowPutsItsOwnHintsFirst) {
    // Nothing has been solved since Begin, so the differing hints can only come from the screen on
    // show.
    for (auto [screen, hint] : std::map<int, Event>{{100, kBirdsShown},
                                                    {kCupboardLockScreen, kCupboardOpen},
                                                    {kFridgeLockScreen, kMirrorTilted},
                                                    {kCaseLockScreen, kPlantSeen}}) {
        Go(screen);
        EXPECT_EQ(GetHintNo::SetHintNo(Const::STAGE::ROOM101), hint);
    }
}

TEST_F(LivingRoom, TwoTapsTurnTheButtonRightRound) {
    PlayUpTo(kButtonSet);
    Walkthrough(*player).Zoom(kButton);
    // The item held up for a close look is the first child of itemObj, so it must be on show, as
    // Zoom leaves it, before this lookup.
    NodeRef button =
        FindTagged(tag::kGameController)->Find("ItemCameraGrp/itemObj")->Children().at(0)->Find("item_buttonObj");
    // The first tap turns it to 150 degrees, where its front points away (z is about -0.87), and
    // the second on to 360, where it faces as it did at 0. Comparing the front direction makes 360
    // and 0 equal.
    for (float turned : {150.f, 360.f}) {
        player->TapAndSettle("ItemButton");
        EXPECT_TRUE(IsNear(button->Rotation() * Vec3(0, 0, 1), FromEuler({0, turned, 0}) * Vec3(0, 0, 1)));
    }
}

}  // namespace
}  // namespace doors::r101
