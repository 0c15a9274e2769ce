/*
 * Drives the how-to-play board by its buttons and checks the page on show and the state of an
 * animated page. One test comes from the menu and turns the pages, the other comes from the title
 * and follows page 4 through time. Both read the last board in the list, so no other may open
 * above it.
 */
#include "ui/shell_test.h"

namespace doors {
namespace {

using testing::ElementsAre;

class HowToPlayTest : public ShellTest {
protected:
    // A list rather than one number, so that two pages showing at once, or none, fail the
    // comparison too.
    static std::vector<int> ShownPages() {
        std::vector<int> pages;
        for (int page = 1; page <= 5; ++page)
            if (Boards().back()->Find(fmt::format("Page{}", page))->IsActive()) pages.push_back(page);
        return pages;
    }
};

TEST_F(HowToPlayTest, ThePagesTurnInARingAndTheBoardClosesOntoTheMenu) {
    Launch().TapAndSettle("MenuButton");
    player->TapAndSettle("HowToPlayButton");
    for (int page : {2, 3, 4, 5, 1}) {
        // Not waited for, so the next tap falls into the turn. The two together move one page, as
        // from 1 to 2.
        player->Tap("RightButton");
        player->TapAndSettle("RightButton");
        EXPECT_THAT(ShownPages(), ElementsAre(page));
    }
    player->TapAndSettle("LeftButton");
    EXPECT_THAT(ShownPages(), ElementsAre(5));
    player->TapAndSettle("CloseButton");
    EXPECT_TRUE(player->CanTap("HowToPlayButton"));
}

TEST_F(HowToPlayTest, ADemonstrationLoopsAndStartsAfreshOnEveryReturn) {
    Launch();
    // Two steps left from page 1 lead over 5 to 4.
    for (const char* button : {"TitleHowToPlayButton", "LeftButton", "LeftButton"}) player->TapAndSettle(button);
    NodeRef screen = Boards().back()->Find("Page4/Screen");
    auto expectAfter = [&](float seconds, Vec2 finger, std::string_view parts) {
        player->Seconds(seconds);
        std::string shown;
        for (const char* part : {"SelectImage2", "SelectImage3", "ScaleUp/ItemImage", "ScaleUp/JoinItemImage"})
            shown += screen->Find(part)->IsActive() ? '1' : '0';
        EXPECT_EQ(shown, parts);
        EXPECT_EQ(Vec2(screen->Find("TapImage")->Position()), finger);
    };
    // The looks fall at 0.5, 3, 6 and 9 seconds, and the last second completes a loop of 10.
    for (int round = 0; round < 2; ++round) {
        expectAfter(0.5f, {0, -90}, "0000");
        expectAfter(2.5f, {-90, -275}, "1000");
        expectAfter(3, {-26, -275}, "1110");
        expectAfter(3, {0, -90}, "1101");
        player->Seconds(1);
    }

    // Leaves in the middle of a loop, where a demonstration that merely resumed would fail the
    // first look.
    player->Seconds(7);
    player->TapAndSettle("RightButton");
    player->TapAndSettle("LeftButton");
    expectAfter(0.5f, {0, -90}, "0000");
    expectAfter(2.5f, {-90, -275}, "1000");
}

}  // namespace
}  // namespace doors
