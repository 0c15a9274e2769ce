/*
 * Checks room 103, above all how its state is rebuilt after a quit and where its Back buttons
 * lead. Tests begin afresh with Begin, by play with PlayUpTo, or from saved progress handed to
 * ContinueWith, whose first list names the events already set. Loading may add events that follow
 * from those, and the tests check both the events and the objects on show. Cups and pumpkins lie
 * in places saved as one digit each under R103CupPos and R103PumpkinPos, with 9 for an empty
 * place.
 */
#include "engine/content/loader.h"
#include "rooms/r103/names.h"
#include "support/room_test.h"

namespace doors {
namespace {

using namespace r103;

class Room103Test : public RoomTest {
protected:
    Room103Test() : RoomTest(103) {}

    // Waits for things to settle after each tap; tests that look at a motion under way call
    // player->Tap instead.
    void Tap(std::string_view name, int times = 1) {
        while (times-- > 0) player->TapAndSettle(name);
    }
    // Pages to the right until there is no further page, where the answer button is pressed. If
    // the answer already opens on its last page, the loop does nothing.
    void OpenAnswer() {
        Tap("HintButton");
        while (player->CanTap("HintRightButton")) Tap("HintRightButton");
        Tap("HintAnswerButton");
    }
    static bool Shows(std::string_view path) { return RoomObject(path)->IsActive(); }
};

TEST_F(Room103Test, TheKidHoldsItsGlassAfterAQuitBeforeTheLastFlight) {
    ContinueWith({{kMirrorBroken, kBedOpen}});
    EXPECT_FALSE(IsEventSet(kAllGhostsOut));

    // The mirror, the bed and the clock each free a ghost. With all three saved, the event that
    // would have followed on screen must be set on loading; with two, it must not.
    ContinueWith({{kMirrorBroken, kBedOpen, kClockSet}});
    EXPECT_TRUE(IsEventSet(kAllGhostsOut));
    EXPECT_TRUE(Shows("r103obake_kid/kid_glass"));
}

TEST_F(Room103Test, AQuitAfterGivingTheMilkCountsAsTheToast) {
    ContinueWith({{kMirrorBroken, kBedOpen, kClockSet, kAllGhostsOut, kMilkGiven}});
    // The toast was not among the saved events, so loading has to add it to the milk.
    EXPECT_TRUE(IsEventSet(kToasted));
    EXPECT_TRUE(Shows("r103obake2/obake_drink"));
}

TEST_F(Room103Test, TheUnlockedExitOpensAtATap) {
    ContinueWith({{kExitKeyTaken, kExitUnlocked}});
    Tap("ScreenButton140");
    EXPECT_TRUE(IsEventSet(0));
}

TEST_F(Room103Test, DamagedPlacesCountAsEmptyAndLoseNoPiece) {
    // Nothing at all, a 7, the 0 twice, too few digits, too many, and a letter. The saved progress
    // has both pieces out of the bar and the text gives them no valid place, so they must come
    // back into the bar or be lost.
    for (std::string damaged : {"", "7999", "0099", "012", "01239", "x999"}) {
        SCOPED_TRACE(damaged);
        options.saved["R103PumpkinPos"] = options.saved["R103CupPos"] = damaged;
        // The first cup and the first pumpkin have been put down.
        ContinueWith({{kCup1Taken, kPumpkinsTaken}, {}, {kCup1, kPumpkin1}});
        EXPECT_FALSE(Shows("ShikakeCup/r103_set_item_cup1"));
        EXPECT_FALSE(Shows("ShikakePumpkin/r103_set_item_pumpkin1"));
        EXPECT_TRUE(IsItemHeld(kCup1) && IsItemHeld(kPumpkin1));
    }
}

TEST_F(Room103Test, AMisplacedPumpkinOutlastsARestartAndCanBeTakenBack) {
    // Digits count the pieces from 0, so 3 in the first place is the fourth pumpkin and the other
    // places are empty. Taking it back through Button1 leaves "9999".
    options.saved["R103PumpkinPos"] = "3999";
    ContinueWith({{kPumpkinsTaken}});
    EXPECT_TRUE(Shows("ShikakePumpkin/r103_set_item_pumpkin4"));

    Go(720);
    Tap("Button1");
    EXPECT_TRUE(IsItemHeld(kPumpkin4));
    EXPECT_EQ(player->Get("R103PumpkinPos"), "9999");
}

TEST_F(Room103Test, TheClockWaitsForItsClue) {
    Begin();
    Go(121);
    // Five and seven taps set the hands to the right time, and still OK is refused. After the
    // visit to screen 323 the hands are not touched again: they have kept their place, and OK is
    // enough.
    Tap("HariSButton", 5);
    Tap("HariLButton", 7);
    Tap("OKButton");
    EXPECT_FALSE(IsEventSet(kClockSet));

    Go(323);
    Go(121);
    Tap("OKButton");
    EXPECT_TRUE(IsEventSet(kClockSet));
}

TEST_F(Room103Test, TheGhostsMayBeFreedInAnyOrder) {
    // Each inner list is one rescue, whose steps stay in order while the rescues change places.
    std::vector<std::vector<Event>> rescues{
        {kWallBoxOpen, kHammerTaken, kMirrorCracked, kMirrorBroken}, {kBedOpen}, {kPumpkinBoxOpen, kClockSet}};
    // next_permutation climbs in lexicographic order and stops after the last, so the three lists
    // have to start in ascending order of their first events for all six orders to be played.
    do {
        SCOPED_TRACE(testing::PrintToString(rescues));
        // Empty progress for each order, so that nothing freed in the round before is carried
        // over.
        ContinueWith(Progress{});
        Walkthrough walkthrough(*player);
        for (const std::vector<Event>& rescue : rescues) {
            EXPECT_FALSE(IsEventSet(kAllGhostsOut));
            for (Event step : rescue) walkthrough.Play(step);
            player->Settle();
        }
        EXPECT_TRUE(IsEventSet(kAllGhostsOut));
        EXPECT_TRUE(Shows("r103obake_kid/kid_glass"));
    } while (std::ranges::next_permutation(rescues).found);
}

TEST_F(Room103Test, TheLittleOneShakesItsHeadAtMilkThatIsStillCorked) {
    PlayUpTo(kMilkUncorked);
    Go(730);
    Tap("ItemCell");
    ASSERT_TRUE(IsItemSelected(kCorkedMilk));
    NodeRef kid = RoomObject("r103obake_kid");
    const Vec3 rest = kid->Euler();

    player->Tap("DrinkButton");
    // Eight frames in, the shake is still under way and must be more than 3 degrees from rest;
    // once settled it must have died away.
    player->Frames(8);
    EXPECT_GT(glm::distance(kid->Euler(), rest), 3.f);
    player->Settle();
    EXPECT_LT(glm::distance(kid->Euler(), rest), 0.01f);
    EXPECT_FALSE(IsEventSet(kMilkGiven));
    EXPECT_TRUE(IsItemHeld(kCorkedMilk));
}

TEST_F(Room103Test, AnUnlockedFridgeIsSeenOpenFromTheKitchenWall) {
    for (bool unlocked : {false, true}) {
        ContinueWith({unlocked ? std::vector<int>{kFridgeUnlocked} : std::vector<int>{}});
        Go(300);
        EXPECT_NEAR(RoomObject("r103_reizoko_tobira")->Euler().y, unlocked ? 110 : 0, 0.01f) << unlocked;
    }
    // The fridge is still unlocked from the last round. Visiting it and coming back must not leave
    // its door shut.
    Go(311);
    Go(300);
    EXPECT_NEAR(RoomObject("r103_reizoko_tobira")->Euler().y, 110, 0.01f);
}

// The candles are seen through the mirror, whether the blow was struck just now or long ago: Back leads to the mirror.
TEST_F(Room103Test, TheCandlesLeadBackToTheMirror) {
    PlayUpTo(kMirrorBroken);
    Go(660);
    Walkthrough(*player).Step();
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, 665);
    Tap("BackButton");
    EXPECT_EQ(App::nowScreenNo, 660);

    // The second way in goes through the mirror long after the blow. Back from the mirror must
    // then go on to 650 and not to the candles again.
    Go(650);
    Tap("ScreenButton660");
    Tap("KagamiButton");
    ASSERT_EQ(App::nowScreenNo, 665);
    Tap("BackButton");
    EXPECT_EQ(App::nowScreenNo, 660);
    Tap("BackButton");
    EXPECT_EQ(App::nowScreenNo, 650);
}

// The star cushion, once moved for the memo, stays where the player left it, after a walk away and after a restart.
TEST_F(Room103Test, TheCushionStaysAsideOnceTheMemoIsTaken) {
    Begin();
    // Measured before anything has touched the cushion, as the place it must not return to.
    const Vec3 atRest = RoomObject("r103_demado_cusion_ugoku")->Position();
    PlayUpTo(kMemoTaken);
    Walkthrough(*player).Step();
    ASSERT_TRUE(IsEventSet(kMemoTaken));
    for (bool restarted : {false, true}) {
        if (restarted) Resume();
        Go(200);
        // Coming to the seat and leaving it again is where the cushion could be put back in its
        // place.
        Go(211);
        Go(200);
        EXPECT_GT(glm::distance(RoomObject("r103_demado_cusion_ugoku")->Position(), atRest), 0.1f) << restarted;
    }
}

TEST_F(Room103Test, TheOpenClockLeadsBackToTheClock) {
    ContinueWith({{kMirrorBroken, kBedOpen, kClockSet, kAllGhostsOut}});
    Go(120);
    Tap("ScreenButton121");
    // With the clock already set, its button leads straight to the open clock, past the screen 121
    // where the hands are set, and Back must skip that screen too.
    ASSERT_EQ(App::nowScreenNo, 125);
    Tap("BackButton");
    EXPECT_EQ(App::nowScreenNo, 120);
}

// The seat is reached from the window wall and from the window, and the lifted cushion is seen from the seat's view.
TEST_F(Room103Test, TheSeatLeadsBackToWhereItWasReachedFrom) {
    for (bool taken : {false, true}) {
        ContinueWith({taken ? std::vector<int>{kMemoTaken} : std::vector<int>{}});
        for (int wall : {240, 200, 240}) {
            Go(wall);
            Tap("ScreenButton210");
            // Until the memo is taken, the cushion must be lifted by a tap of its own; afterwards
            // the first tap already leads to screen 211.
            if (!taken) Tap("ScreenButton211");
            ASSERT_EQ(App::nowScreenNo, 211) << taken;
            Tap("BackButton");
            EXPECT_EQ(App::nowScreenNo, wall) << taken;
        }
    }
}

TEST_F(Room103Test, TheOwlStartsItsDanceAfreshForWhoeverComesToWatch) {
    ContinueWith({{kPresentOpen}});
    constexpr std::string_view kFirstLamp = "NoBakeStaticObj/Stage/Owl/Lamp1";
    Go(693);
    for (std::string_view tap : {"ScreenButton694", "OwlButton"}) {
        // Waits until the dance has reached its first lamp, for 600 frames at most so that a dance
        // that does not start fails the test and does not hang it.
        for (int frame = 0; frame < 600 && !Shows(kFirstLamp); ++frame) player->Frames(1);
        ASSERT_TRUE(Shows(kFirstLamp));
        player->Tap(tap);
        player->Frames(45);
        // A dance that merely went on could still show the lamp; started afresh, it has not
        // reached it after 45 frames. The first tap arrives at the owl's screen, the second
        // touches the owl there.
        EXPECT_FALSE(Shows(kFirstLamp)) << tap;
    }
}

TEST_F(Room103Test, TheAnswersShortcutSolvesTheGridAndReturnsToPlay) {
    PlayUpTo(kPanelSolved);
    OpenAnswer();
    // At the first opening the shortcut cannot be tapped yet.
    EXPECT_FALSE(player->CanTap("UnlockGuideCheckButton"));
    Tap("HintCloseButton");

    // Seen once, the answer opens on its last page.
    int handles = Content().HeldHandles();
    OpenAnswer();
    Tap("UnlockGuideCheckButton");
    EXPECT_TRUE(IsEventSet(kPanelSolved));
    EXPECT_TRUE(App::onPlayGame);
    EXPECT_FALSE(App::onDispAnswer);
    // The count from before the answer was opened must return, so whatever the answer loaded is
    // released when the shortcut closes it.
    EXPECT_EQ(Content().HeldHandles(), handles);
    EXPECT_EQ(App::nowScreenNo, 755);
    Finish();
}

}  // namespace
}  // namespace doors
