/*
 * Launches the game in a fixture room, plays the walkthrough up to a chosen event and checks what
 * it does from there. Some tests first put the room in an awkward state by tapping through the
 * player, then let a step or a route carry on from it. Others send the step and solve commands,
 * read a puzzle's entry, or write sheets of screens and decode the picture. Walkthrough and test
 * share one player, so taps made by either change the same game.
 */
#include "tools/playtest/walkthrough/walkthrough.h"

#include "../fixtures/road/names.h"
#include "../fixtures/workshop/names.h"
#include "core/core.h"
#include "support/game_test.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/sheets/sheets.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "units/pieces/screen_puzzle.h"

namespace doors {
namespace {

using testing::HasSubstr;

constexpr int kRoad = 122, kWorkshop = 124;

// A room's own puzzle, which keeps what it has entered elsewhere than a unit.
struct OwnPuzzle : ScreenPuzzle {
    // A fixed entry that the test can recognise when it is read back.
    std::vector<int> Entry() const override { return {5, 0}; }
};
DOORS_COMPONENT(OwnPuzzle, BASE(ScreenPuzzle));

class WalkthroughTest : public GameTest {
protected:
    // Plays steps until the given event is the next one due, so that event is still unset on
    // return. The single attempt is set after the loop, so the steps leading up to it keep the
    // default number.
    Walkthrough EnterBefore(int room, int event) {
        Launch().Enter(room);
        Walkthrough walkthrough(*player);
        while (walkthrough.NextEvent() != event) walkthrough.Step();
        walkthrough.attempts = 1;
        return walkthrough;
    }
};

TEST_F(WalkthroughTest, StepPlaysOneStepAndSolveTheRest) {
    Launch();
    // A missing error reads as an empty string, which fails the match, so the command has to
    // report one.
    EXPECT_THAT(RunCommand(*player, "step").value("error", ""), HasSubstr("in no room"));
    player->Enter(kRoad);
    EXPECT_EQ(RunCommand(*player, "step")["events"], Data({road::kPictureSeen}));
    EXPECT_EQ(RunCommand(*player, "solve")["events"].size(), road::kDoorUnlocked + 1);
    EXPECT_TRUE(player->CanTap("GoTitleButton"));
    EXPECT_THAT(RunCommand(*player, "step").value("error", ""), HasSubstr("cleared"));
}

TEST_F(WalkthroughTest, FindsItsWayWhenBackFollowsTheHistoryAndABoardIsOpen) {
    Walkthrough walkthrough = EnterBefore(kRoad, road::kHoneyTaken);
    walkthrough.Go({520});
    player->TapAndSettle("ScreenButton510");
    walkthrough.Zoom(road::kBow);
    walkthrough.Step();
    EXPECT_TRUE(IsItemHeld(road::kHoney));
}

TEST_F(WalkthroughTest, FinishesHalfEnteredLocks) {
    // Each pass launches the game afresh. The middle case taps Button2 a second time, while the
    // others tap a third button.
    for (const char* lifted : {"Button1", "Button2", "Button4"}) {
        Walkthrough walkthrough = EnterBefore(kWorkshop, workshop::kBlocksSorted);
        walkthrough.Go({510});
        for (const char* button : {"Button2", "Button5", lifted}) player->TapAndSettle(button);
        walkthrough.Step();
        EXPECT_TRUE(IsEventSet(workshop::kBlocksSorted));

        // Screen 520 has no way to it until the blocks are sorted, so the first lock has to be
        // opened before this one.
        walkthrough.Go({520});
        for (const char* button : {"Button1", "Button1", "Button1", "Button3", "Button3"}) player->TapAndSettle(button);
        walkthrough.Step();
        EXPECT_TRUE(IsEventSet(workshop::kDialsSet));
    }
}

TEST_F(WalkthroughTest, PagesTheBarToSelectWhatARouteNeedsAndLetsGoOfIt) {
    Walkthrough walkthrough = EnterBefore(kWorkshop, workshop::kBlockPut);
    std::set<std::string> tapped;
    // Hooked in after the lead-up, so the set holds only names tapped on the routes below.
    walkthrough.beforeTap = [&](const TapTarget& target) { tapped.insert(target.node->Name()); };
    walkthrough.Zoom(workshop::kFirstBlock);
    walkthrough.Go({531});
    EXPECT_EQ(App::nowScreenNo, 531);
    EXPECT_THAT(tapped, testing::IsSupersetOf({"Lobj", "Robj"}));
    walkthrough.Go({530});
    EXPECT_EQ(App::nowScreenNo, 530);
}

// The walkthrough reads what a room's own puzzle on the screen has entered, as it reads a unit's.
TEST_F(WalkthroughTest, ReadsTheEntryOfARoomsOwnPuzzle) {
    Launch().Enter(kRoad);
    // With no puzzle on the screen the read throws, so the entry read below can only come from the
    // node added next.
    EXPECT_THROW(UnitEntry(), PlayError);
    Node::Make("OwnPuzzle", ScreenLayer())->Add<OwnPuzzle>();
    EXPECT_THAT(UnitEntry(), testing::ElementsAre(5, 0));
}

TEST_F(WalkthroughTest, SaysWhenThereIsNoWay) {
    Walkthrough walkthrough = EnterBefore(kWorkshop, workshop::kBlocksSorted);
    EXPECT_THAT([&] { walkthrough.Go({520}); }, testing::ThrowsMessage<PlayError>(HasSubstr("no way to screen 520")));
}

TEST_F(WalkthroughTest, SheetsHoldOnlyWhatIsAskedFor) {
    TemporaryFolder folder;
    options.size = {90, 160};
    testing::internal::CaptureStdout();
    WriteSheets(options, {.room = kRoad, .kinds = {"screens"}, .screens = {530, 551}}, folder.Path());
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::EndsWith("screens-01.png: screen 530 | screen 530, after step 4 | screen 551, in passing\n"));
    std::optional<Bitmap> sheet = DecodePng(ReadFile(folder.Path() / "screens-01.png").value());
    ASSERT_TRUE(sheet);
    // The division drops a remainder: at 90 pixels a picture, widths from 270 to 359 count as
    // three side by side.
    EXPECT_EQ(sheet->width / options.size.x, 3);
}

}  // namespace
}  // namespace doors
