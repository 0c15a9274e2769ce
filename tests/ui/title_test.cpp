/*
 * Tests the title's list of rooms and the board that starts one. A test sets the saved status,
 * language or screen size, launches, taps a tile, and then checks the boards, the current stage
 * and the save. Several tests send a second tap without waiting after the first, to catch the
 * moment while a board is opening or a room is starting.
 */
#include "engine/content/loader.h"
#include "ui/shell_test.h"

namespace doors {
namespace {

using Status = Const::StageStatus;
using TitleTest = ShellTest;

TEST_F(TitleTest, TilesShowTheRoomsOwnPictureAndOnlyClearedOnesAreInColour) {
    LaunchWithStatus(Status::PLAYING);
    PictureRef grey = PictureOf(Tile(kRoom)->Find("RoomImage"));
    // Another room's tile has another file, so the picture is the room's own and no common
    // placeholder.
    EXPECT_NE(grey->file, PictureOf(Tile(121)->Find("RoomImage"))->file);
    EXPECT_FALSE(Tile(kRoom)->Find("ClearImage")->IsActive());

    LaunchWithStatus(Status::CLEAR);
    PictureRef colour = PictureOf(Tile(kRoom)->Find("RoomImage"));
    EXPECT_NE(colour->file, grey->file);
    EXPECT_TRUE(Tile(kRoom)->Find("ClearImage")->IsActive());
    TapTile();
    // The start board has to show the very picture of the tile, in colour too.
    EXPECT_EQ(PictureOf(Boards().at(0)->Find("RoomImage")), colour);
}

TEST_F(TitleTest, TheRoomsStatusDecidesWhatTheStartBoardOffers) {
    struct Case {
        int status;
        bool canContinue, asksFirst;
    };
    // A room that is unlocked but not played can be continued, yet a new game there asks nothing.
    // Confirmation comes with PLAYING and CLEAR.
    for (Case c : {Case{Status::NO_PLAY, false, false}, Case{Status::UNLOCK_NO_PLAY, true, false},
                   Case{Status::PLAYING, true, true}, Case{Status::CLEAR, true, true}}) {
        SCOPED_TRACE(c.status);
        LaunchWithStatus(c.status);
        TapTile();
        EXPECT_EQ(player->CanTap("ContinueGameButton"), c.canContinue);
        EXPECT_EQ(player->CanTap("CacheButton"), c.canContinue);
        EXPECT_FALSE(player->CanTap(kNeighbour));

        player->TapAndSettle("NewGameButton");
        EXPECT_EQ(player->CanTap("CheckButton"), c.asksFirst);
        // Where nothing is asked, the tap on NewGameButton has already started the room.
        if (c.asksFirst) player->TapAndSettle("CheckButton");
        EXPECT_EQ(App::nowScreenNo, 100);
        // Holds for a cleared room too: a new game takes its status back from CLEAR to PLAYING.
        EXPECT_EQ(SavedStatus(), Status::PLAYING);
        EXPECT_TRUE(Boards().empty());
    }
}

TEST_F(TitleTest, ProgressIsWipedOnlyByAConfirmedNewGame) {
    // One character for each event, counted from 0, so "01" sets event 1 alone.
    options.saved["EventInfoR122"] = "01" + std::string(kEventCount - 2, '0');
    LaunchWithStatus(Status::CLEAR);
    TapTile();
    player->TapAndSettle("NewGameButton");
    // The start board has a CloseButton as well, so the path names the board that asks.
    player->TapAndSettle("NewGameKakuninBoard/CloseButton");
    player->TapAndSettle("ContinueGameButton");
    EXPECT_TRUE(IsEventSet(1));
    EXPECT_EQ(SavedStatus(), Status::CLEAR);

    player->Restart();
    player->Settle();
    player->Enter(kRoom, Player::Entry::New);
    EXPECT_FALSE(IsEventSet(1));
    // The saved entry is gone altogether, not filled with zeros.
    EXPECT_TRUE(player->Get("EventInfoR122").is_null());
}

TEST_F(TitleTest, TwoQuickTapsOnTilesOpenOneBoardForTheFirst) {
    Launch();
    player->ScrollTo(kTile);
    player->Tap(kTile);
    // Sent while the first board is on its way; it must neither open a second board nor change the
    // stage.
    player->Tap(kNeighbour);
    player->Settle();
    EXPECT_EQ(Boards().size(), 1u);
    EXPECT_EQ(App::gameStage, kStage);

    player->TapAndSettle("CloseButton");
    EXPECT_EQ(App::gameStage, Const::STAGE::TITLE);
    EXPECT_FALSE(Shows("TitleUIObj/TitleUISelectStageBGCanvas/SelectStageBG"));
    // The other tile opens now, so closing the board has lifted what held the second tap back.
    player->TapAndSettle(kNeighbour);
    EXPECT_EQ(App::gameStage, Const::STAGE::ROOM121);
}

TEST_F(TitleTest, ClosingTheStartBoardWhileItStartsTheRoomChangesNothing) {
    Launch();
    TapTile();
    player->Tap("NewGameButton");
    // Had this closed the board, the stage would have gone back to TITLE, as it does in the test
    // before.
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(App::gameStage, kStage);
    EXPECT_EQ(App::nowScreenNo, 100);
}

TEST_F(TitleTest, TheLastTileIsInReachOnEveryShapeAndWithoutItsRoomLeadsToTheErrorBoard) {
    // The shapes run from 540x1170, the narrowest for its height, to 768x1024, the widest.
    for (glm::ivec2 size : {glm::ivec2{540, 960}, {768, 1024}, {820, 1180}, {640, 960}, {540, 1170}, {540, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        Launch();
        player->ScrollTo("Room121Button");
        player->TapAndSettle("Room121Button");
        player->TapAndSettle("NewGameButton");
        player->TapAndSettle("ErrorLoadSceneBoard/CloseButton");
        // With the error board closed, the title has to be in use again and not left waiting for
        // the room.
        EXPECT_TRUE(player->CanTap("Room121Button"));
    }
}

TEST_F(TitleTest, TheOfflineNoticeHoldsTheTitleUntilItIsClosed) {
    Launch();
    LoadHandle notice = Content().LoadTemplate("ConnectInternetBoard");
    // The template has to be loaded before it can be opened as a board.
    player->Settle();
    OpenBoard(notice.GetTemplate());
    EXPECT_FALSE(player->CanTap("Room101Button"));
    player->TapAndSettle("CloseButton");
    EXPECT_TRUE(player->CanTap("Room101Button"));
}

TEST_F(TitleTest, JapaneseAloneGetsTheJapanesePictures) {
    // Korean stands for the rest: it gets the English picture, though it is not English.
    for (std::string language : {"ja", "ko"}) {
        options.language = language;
        Launch();
        TapTile();
        NodeRef button = Boards().at(0)->Find("ButtonObj/NewGameButton");
        EXPECT_EQ(Shows("TitleUIObj/TitleUITitleCanvas/Title/LogoImageJPN"), language == "ja");
        EXPECT_EQ(button->Find("NewGameImageJPN")->IsActive(), language == "ja");
        EXPECT_EQ(button->Find("NewGameImageENG")->IsActive(), language != "ja");
    }
}

TEST_F(TitleTest, TheMenuDoesNotOpenBeneathAStartBoardThatIsOnItsWay) {
    Launch();
    player->ScrollTo(kTile);
    player->Tap(kTile);
    // No settling before this tap, since the start board must still be opening when it lands.
    player->TapAndSettle("MenuButton");
    EXPECT_EQ(Boards().size(), 1u);
}

}  // namespace
}  // namespace doors
