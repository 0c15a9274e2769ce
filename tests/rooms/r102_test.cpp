/*
 * Plays room 102 and checks the robot who brews coffee, the cups and coins that can be laid down
 * and taken back, the order in which clues and locks may come, and the hints. PlayUpTo stops just
 * before the named event, TapOn does one action on one screen, and Bar lists the items held
 * afterwards. Resume restarts from the save. Where the cups and coins lie is kept as digits under
 * R102CoffeePos and R102CoinPos and read into the static coffeePos and coinPos of the controller.
 */
#include "engine/motion/animator.h"
#include "rooms/r102/controller.h"
#include "support/room_test.h"

namespace doors {
namespace {

using namespace r102;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Room102Test : public RoomTest {
protected:
    Room102Test() : RoomTest(102) {}

    // The item is selected after the walk to the screen and just before the tap; without one, the
    // selection is left as it is.
    void TapOn(int screen, std::string_view area, std::optional<int> item = {}) {
        Go(screen);
        if (item) Select(*item);
        player->TapAndSettle(area);
    }
    static std::string RobotState() { return RoomObject("r102_robo")->Get<Animator>()->StateName(); }
};

TEST_F(Room102Test, TheRobotIsRestoredInEachOfHisStates) {
    struct Row {
        Event before;
        std::string state;
    };
    // The event named is the next one due, so the state is the one the robot waits in for it:
    // before kCup2Taken he stands in dozoCoffeeStatus, and in no other row may the steam of the
    // cup exist.
    for (const auto& [before, state] : {Row{kRobotWound, "stop"},
                                        {kBeansGiven, "idle"},
                                        {kCup2Taken, "dozoCoffeeStatus"},
                                        {kCoffeeServed, "idleCoffeeAto"},
                                        {kCardKeyTaken, "dozoItemStatus"},
                                        {kCardKeyUsed, "idleCoffeeAto"}}) {
        PlayUpTo(before);
        EXPECT_EQ(RobotState(), state) << "as played, before event " << before;
        // The same state is asked for twice, since play reaches it through his animations but a
        // restart has to work it out from the saved events.
        Resume();
        EXPECT_EQ(RobotState(), state) << "as restored, before event " << before;
        EXPECT_EQ(bool(FindTagged(tag::kRoomController)->TryFind("CupSteam")), state == "dozoCoffeeStatus");
    }
}

TEST_F(Room102Test, NoCupCanBeTakenUntilTheBrewEndsEvenOnTheBrewingScreen) {
    PlayUpTo(kCup1Taken);
    // This tap takes the first cup, and the next brew begins. The tap two seconds later meets that
    // brew and must add nothing to the bar.
    player->Tap("Cup");
    player->Seconds(1);
    player->Tap("CloseButton");
    player->Seconds(1);
    player->Tap("Cup");
    EXPECT_THAT(Bar(), ElementsAre(kCup1));

    // Set down at once, while the next cup is still brewing.
    GoToScreen(112);
    // Two frames are enough to lay the cup down while the brew goes on. The bar is then empty, so
    // the second cup must be the one thing in it at the end.
    player->Frames(2);
    player->Tap("ItemCell");
    player->Tap("CupPlace");
    GoToScreen(265);
    player->Settle();
    player->TapAndSettle("Cup");
    EXPECT_THAT(Bar(), ElementsAre(kCup2));
}

TEST_F(Room102Test, HePoursNoCupWhileOneIsHeldAndShakesHisHeadInstead) {
    PlayUpTo(kCup2Taken);
    while (IsEventSet(kBrewing)) player->Seconds(1);
    // The brew is over by now, so the cup in hand is the one reason left for a refusal.
    Go(266);
    NodeRef head = RoomObject("r102_robo/r102_A_robo/robo1Root/robo1Body/robo1Head");
    // The shake is measured on the scale of the head, at its farthest, because it is back to rest
    // when the motion ends.
    EXPECT_GT(FarthestAfterTap("Cup", [&] { return head->Scale(); }), 0.003f) << "the refusal is seen";
    player->Settle();
    EXPECT_THAT(Bar(), ElementsAre(kCup1));
    EXPECT_FALSE(IsEventSet(kCup2Taken));

    // Once the cup in hand is laid down, the same tap is granted.
    TapOn(112, "CupPlace", kCup1);
    TapOn(266, "Cup");
    EXPECT_THAT(Bar(), ElementsAre(kCup2));
}

TEST_F(Room102Test, CupsSurviveARestartAndAreJudgedOnlyOnTheThirdPlace) {
    PlayUpTo(kCoffeeServed);
    // Tapping with nothing to lay down takes back the cups already placed, so that all three can
    // be laid anew.
    TapOn(112, "CupPlace");
    TapOn(111, "CupPlace");
    TapOn(550, "CupPlace", kCup2);
    TapOn(112, "CupPlace", kCup3);
    TapOn(111, "CupPlace", kCup1);
    // Two digits for each place, in the order of screens 112, 111 and 550: 13 is the third cup, 11
    // the first and 12 the second.
    EXPECT_EQ(player->Get("R102CoffeePos"), "131112");
    EXPECT_EQ(player->Get("R102CheckCoffee"), 0);

    Resume();
    // The cups stand in the right order, but the last was laid on screen 111. Laying a cup on 550
    // is what has them judged, so taking the second cup up and putting it down there again serves
    // the coffee.
    EXPECT_FALSE(IsEventSet(kCoffeeServed));
    TapOn(550, "CupPlace");
    EXPECT_THAT(Bar(), ElementsAre(kCup2));
    TapOn(550, "CupPlace", kCup2);
    EXPECT_TRUE(IsEventSet(kCoffeeServed));
}

TEST_F(Room102Test, ACoinSurvivesARestartAndIsTakenBackWhateverIsSelected) {
    PlayUpTo(kCoinsLaid);
    TapOn(562, "Spot3", kCoin2);
    Resume();
    EXPECT_TRUE(RoomObject("ShikakeCoinOki/r102_set_item_coin2")->IsActive());
    // The spot is occupied, so the tap takes the second coin back and does not lay the fourth,
    // though that one is selected. All zeros then means that no spot holds a coin.
    TapOn(562, "Spot3", kCoin4);
    EXPECT_EQ(player->Get("R102CoinPos"), "000000000000");
    EXPECT_THAT(Bar(), UnorderedElementsAre(kCoin1, kCoin2, kCoin3, kCoin4, kCoin5));
}

TEST_F(Room102Test, DamagedPlacesCountAsMissingAndLoseNoItem) {
    // The bad text is flushed before the restart, so that the room reads it as a save from an
    // earlier session.
    auto damage = [this](std::string_view key, std::string value) {
        Store().SetString(key, std::move(value));
        Store().Flush();
        player->Frames(1);
        Resume();
    };
    PlayUpTo(kCoffeeServed);
    TapOn(112, "CupPlace");
    TapOn(111, "CupPlace");
    // Too short, a number that is no cup in two forms, the same cup twice, and a letter. One bad
    // place discards them all: "119900" begins with a valid 11, yet the first cup returns to the
    // bar.
    for (const char* value : {"11", "119900", "110500", "111100", "11x000"}) {
        TapOn(112, "CupPlace", kCup1);
        damage("R102CoffeePos", value);
        EXPECT_THAT(Room102Controller::coffeePos, testing::Each(0)) << value;
        ASSERT_THAT(Bar(), UnorderedElementsAre(kCup1, kCup2, kCup3)) << value;
    }
    PlayUpTo(kCoinsLaid);
    TapOn(562, "Spot1", kCoin1);
    damage("R102CoinPos", "290000000000");
    EXPECT_THAT(Room102Controller::coinPos, testing::Each(0));
    Finish();
}

TEST_F(Room102Test, TheExitOpensAgainAfterAQuitWithTheLastKeyGone) {
    PlayUpTo(kDoorUnlocked);
    Go(510);
    Select(kLastKey);
    player->Tap("UseKeyButton0");
    // The restart comes right after the key is used, when the key is gone but event 0, which the
    // opened exit sets, is still missing.
    Resume();
    ASSERT_THAT(Bar(), testing::IsEmpty());
    ASSERT_FALSE(IsEventSet(0));
    TapOn(500, "ScreenButton510");
    EXPECT_TRUE(IsEventSet(0));
}

TEST_F(Room102Test, TheRightOrderIsRefusedUntilTheSecondMemoIsOpened) {
    PlayUpTo(kMemo2Opened);
    Walkthrough walkthrough(*player);
    // With a single attempt the refusal surfaces as a PlayError at once. The same steps succeed
    // after the memo has been opened, so the memo was all that was lacking.
    walkthrough.attempts = 1;
    EXPECT_THROW(walkthrough.Play(kInnerLidOpen), PlayError);
    walkthrough.Play(kMemo2Opened);
    walkthrough.Play(kInnerLidOpen);
    EXPECT_THAT(Bar(), testing::IsEmpty());
}

TEST_F(Room102Test, TheLampsStillLookSolvedAfterARestart) {
    PlayUpTo(kLampsSet);
    EXPECT_FALSE(RoomObject("SolvedLamps")->IsActive());
    // Plays on well past the lamps, so that after the restart their solved look has to come from
    // the saved events.
    PlayUpTo(kCardKeyTaken);
    Resume();
    EXPECT_TRUE(RoomObject("SolvedLamps")->IsActive());
    EXPECT_FALSE(RoomObject("r102_cup_light1")->IsActive());
}

TEST_F(Room102Test, ALocksScreenHintsAtItsOwnClueAndTheMenuHintRecordsItsPages) {
    PlayUpTo(kPotsSeen);
    // The progress is the same throughout, and the hint changes with the lock on show.
    for (auto [screen, hint] : {std::pair{531, kPotsSeen},
                                {601, kPawPrintsSeen},
                                {610, kPricesSeen},
                                {125, kDoorPosterSeen},
                                {625, kSlicesSeen}}) {
        Go(screen);
        EXPECT_EQ(player->State()["hint"], int{hint}) << "on screen " << screen;
    }
    player->TapAndSettle("HintButton");
    for (Event recorded : {kSlicesSeen, kPricesSeen, kLastPricesSeen}) {
        // Checked just before the page is turned, so a turn that recorded a later page as well
        // would be noticed.
        EXPECT_FALSE(IsEventSet(recorded));
        player->TapAndSettle("HintRightButton");
        EXPECT_TRUE(IsEventSet(recorded));
    }
}

// The menu can be read whole from the table, so the locks that want its pages seen take their answers from there.
TEST_F(Room102Test, TheMenuReadFromTheTableCountsAsItsPagesSeen) {
    Begin();
    Go(110);
    EXPECT_TRUE(IsEventSet(kSlicesSeen));
    EXPECT_TRUE(IsEventSet(kPricesSeen));
}

TEST_F(Room102Test, TheCakeCaseChainCanComeFirst) {
    Begin();
    Walkthrough walkthrough(*player);
    for (Event event : {kPawPrintsSeen, kRightDoorOpen, kCaseKeyTaken, kCakeCaseOpen, kCoin1Taken, kPuddingsUncovered,
                        kSideDrawerOpen, kCoin2Taken, kSlicesSeen, kTinLidOff, kTinLiftUp, kCoin3Taken})
        walkthrough.Play(event);
    // The next event is again the earliest one that was skipped, and Solve must be able to finish
    // from this unusual order.
    EXPECT_EQ(walkthrough.NextEvent(), kPotsSeen);
    EXPECT_THAT(Bar(), ElementsAre(kCoin1, kCoin2, kCoin3));
    walkthrough.Solve();
}

}  // namespace
}  // namespace doors
