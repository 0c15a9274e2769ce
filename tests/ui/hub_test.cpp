/*
 * Checks the interface around a room: menu, padlock, item bar, cut scene and clear screen. The
 * fixture enters the room before a test begins; the tests then call game functions or send
 * messages to the interface, let time pass, and look at what shows and what can be tapped. Much
 * turns on App::onMoveLock, the shared flag that has to be free again before the player can move
 * on.
 */
#include "ui/shell_test.h"

namespace doors {
namespace {

class HubTest : public ShellTest {
protected:
    void SetUp() override {
        // The links go in before the launch; the clear test later compares the opened page with
        // the one these options give.
        options.settings.links.storeHost = "https://store.example/";
        options.settings.links.appId = "doors";
        Launch().Enter(kRoom);
    }
};

constexpr std::string_view kMenu = "GameUIObj/GameUICanvas/MenuObj", kBar = "GameUIObj/GameUIItemCanvas/ItemObj";

TEST_F(HubTest, TheReturnToTheTitleLeavesNoLockAndNoZoomBoard) {
    GetItem(1);
    player->Settle();
    // The board has to be up first, or its absence after the return would prove nothing.
    ASSERT_TRUE(TryFindTagged(tag::kZoomItemBoard));
    UnDispMoveButton();

    SendToUI("DispTitleFromMenu");
    player->Settle();
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_FALSE(TryFindTagged(tag::kZoomItemBoard));

    // Coming back shows whether anything from the first visit still holds the room.
    player->Enter(kRoom, Player::Entry::Continue);
    EXPECT_TRUE(Shows(kMenu));
    EXPECT_TRUE(player->CanTap("RightButton"));
}

TEST_F(HubTest, ACutSceneSwallowsEveryTapAndOnlyItsEndReleasesTheLock) {
    StartCinema();
    EXPECT_TRUE(ReachableTargets().empty());
    EXPECT_FALSE(Shows(kBar));

    // Brings the interface back in the middle of the scene. It shows again, but the lock must
    // outlast it until EndCinema.
    SendToUI("DispMenu");
    EXPECT_TRUE(Shows(kMenu) && Shows(kBar));
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("RightButton"));

    EndCinema();
    player->TapAndSettle("RightButton");
    EXPECT_EQ(App::nowScreenNo, 200);
}

TEST_F(HubTest, ThePadlockOpensWithASoundAndShowsClosedTheNextTime) {
    NodeRef padlock = InterfaceObject(kMenu)->Find("LockImageObj");
    // Taken before the unlocking, as the picture that both later comparisons are made against.
    PictureRef closed = PictureOf(padlock->Find("Image"));
    UnlockLockImage();
    EXPECT_TRUE(padlock->IsActive());
    EXPECT_NE(PictureOf(padlock->Find("Image")), closed);
    EXPECT_TRUE(padlock->Get<AudioSource>()->IsPlaying());

    player->TapAndSettle("RightButton");
    EXPECT_FALSE(padlock->IsActive());
    DispLockImage(true);
    EXPECT_EQ(PictureOf(padlock->Find("Image")), closed);
}

TEST_F(HubTest, TheItemBarFollowsANewCellAndPagesBackToTheFirst) {
    // Seven sends push the bar past its first cells; 1 and 2 come twice, 3 and 4 once.
    for (int item : {1, 2, 3, 4, 5, 1, 2}) SendTo(tag::kItemController, "GetAgainItem", item);
    player->Settle();
    std::vector<NodeRef> cells = FindAllTagged(tag::kItemCell);
    auto inReach = [](NodeRef cell) { return std::ranges::count(ReachableTargets(), cell, &TapTarget::node) > 0; };
    EXPECT_TRUE(inReach(cells.back()));
    EXPECT_FALSE(inReach(cells.front()));

    player->TapAndSettle("Lobj");
    EXPECT_TRUE(inReach(cells.front()));
    EXPECT_FALSE(inReach(cells.back()));

    // With few enough left, none may stay out of view, since the arrows have gone.
    player->TapAndSettle("Robj");
    for (int item : {3, 4}) DeleteItem(item);
    player->Settle();
    EXPECT_TRUE(std::ranges::all_of(FindAllTagged(tag::kItemCell), inReach));
}

TEST_F(HubTest, AClearIsSavedAtOnceAndItsScreenComesUpUnderTheFlash) {
    // Held from the start, because the last check wants this reference to have gone empty after
    // the return to the title.
    NodeRef picture = FindTagged(tag::kClearCanvas)->Find("ClearImage");
    UnDispMoveButton();
    DispGameClear();
    // One frame is enough for the save, so a player who quits during the flash keeps the clear.
    player->Frames(1);
    EXPECT_EQ(SavedStatus(), Const::StageStatus::CLEAR);
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));

    // Adding up the waits, the screen has to come between 2.8 and 3.2 seconds, and the lock has to
    // go between 5.3 and 5.7.
    player->Seconds(2.8f);
    EXPECT_FALSE(Shows("ClearUIObj") || picture->IsActive());
    player->Seconds(0.4f);
    EXPECT_TRUE(Shows("ClearUIObj") && picture->IsActive());
    player->Seconds(2.1f);
    EXPECT_TRUE(App::onMoveLock);
    EXPECT_FALSE(player->CanTap("GoTitleButton"));
    player->Seconds(0.4f);
    EXPECT_FALSE(App::onMoveLock);

    player->Tap("ClearButtonObj/ReviewButton");
    EXPECT_THAT(player->OpenedLinks(), testing::ElementsAre(options.settings.links.GamePage()));
    player->TapAndSettle("GoTitleButton");
    EXPECT_EQ(App::gameStage, Const::STAGE::TITLE);
    EXPECT_TRUE(Tile(kRoom)->Find("ClearImage")->IsActive());
    EXPECT_FALSE(picture);
}

TEST_F(HubTest, OneRoomsClearLayoutDoesNotStayForTheNext) {
    NodeRef button = InterfaceObject("ClearUIObj/ClearUICanvas/ClearButtonObj/GoTitleButton");
    // Read before the first layout is applied, since room 106 moves the button to a place of its
    // own.
    Vec3 authored = button->WorldPosition();
    auto placeIn = [&](int stage) {
        App::gameStage = stage;
        SendToUI("DispGameClearUI");
        return button->WorldPosition();
    };
    EXPECT_EQ(placeIn(Const::STAGE::ROOM106), Vec3(-180, -90, 0));
    EXPECT_EQ(placeIn(kStage), authored);
}

TEST_F(HubTest, LeavingARoomAsItIsClearedLeavesTheTitleOnShow) {
    // Both moments lie before the clear screen is due, so Settle runs through the time at which it
    // would have come up over the title.
    for (float seconds : {0.1f, 1.0f}) {
        DispGameClear();
        player->Seconds(seconds);
        SendToUI("DispTitleFromMenu");
        player->Settle();
        ASSERT_TRUE(player->CanTap(kTile)) << seconds;
        player->Enter(kRoom, Player::Entry::Continue);
    }
}

}  // namespace
}  // namespace doors
