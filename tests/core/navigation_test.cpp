/*
 * Moves the player between screens by taps, by direct requests and by events, then checks which
 * screen is on show, where the camera stands and where the back button leads. A move takes time,
 * and the way is locked until it is over. Tests therefore settle before they look, or stop after
 * some seconds or frames to cut in with another tap, another request or a return to the title.
 * Content that cannot be loaded is reported as a fault, which the test takes and compares.
 */
#include "core/room/floor_climb.h"
#include "core/room/room_controller.h"
#include "engine/content/loader.h"
#include "engine/draw/effects.h"
#include "support/road_test.h"

namespace doors {
namespace {

using namespace road;
class Navigation : public RoadTest {
protected:
    // Plays a cut-scene from where the player stands, which ends on the picture; then takes Back.
    void BackFromThePictureAfterACutScene() {
        // Makes 551 the current screen and the real one the screen before it, as if the player had
        // just moved into the cut-scene. The request for 510 further down then comes from 551,
        // which is what the way back is tested against.
        App::beforeScreenNo = std::exchange(App::nowScreenNo, 551);
        Make("ScreenController", {{"m_OnCinema", true}});
        player->Settle();
        GoToScreen(510);
        player->Settle();
        Taps({"BackButton"});
    }
};

Vec3 CameraPosition() { return Camera::Main()->GetNode().Position(); }

TEST_F(Navigation, AGlideLocksTheWayUntilItArrivesAtTheRowOfItsShape) {
    // One to two is the shape that has a field of view of its own in the camera row, camera12FOV.
    options.size = {540, 1080};
    Begin();
    Taps({"ScreenButton520"});
    // The point is noted while screen 520 is up, because during the glide the button cannot be
    // looked up as a target.
    Vec2 picture = player->FindTarget("ScreenButton510")->point;
    Taps({"BackButton"});
    Vec3 from = CameraPosition();
    ScreenCameraInfo row = CameraRow(520);
    player->Tap("ScreenButton520");
    player->Seconds(0.42f);
    // After 0.42 seconds the camera has covered about half of the way, give or take 0.06 of it, so
    // the tap that follows falls well within the glide.
    EXPECT_NEAR(glm::distance(from, CameraPosition()) / glm::distance(from, row.cameraPos), 0.5f, 0.06f);
    EXPECT_FALSE(player->CanTap("BackButton"));
    // This tap lands where the way on to 510 will be. Were it accepted, the player would end on
    // 510 and not on 520.
    player->Tap(picture);
    player->Settle();

    EXPECT_EQ(App::nowScreenNo, 520);
    EXPECT_LT(glm::distance(CameraPosition(), row.cameraPos), 1e-4f);
    EXPECT_FLOAT_EQ(Camera::Main()->fieldOfView, row.camera12FOV);
    // With equal values the check before this one would pass whichever field of view was taken.
    EXPECT_NE(row.camera12FOV, row.cameraFOV);
    EXPECT_TRUE(player->CanTap("BackButton"));
}

TEST_F(Navigation, NoScreenTakesATapFromTheMoveUntilTheCameraHasArrived) {
    Begin();
    NodeRef screens = FindTagged(tag::kPanelWall)->Find("PanelWallCanvas");
    // Climbs from each reachable target through its parents and keeps the name if the canvas of
    // the screens is among them. Buttons of the menu or the bar are left out that way.
    auto screenTargets = [&] {
        std::vector<std::string> names;
        for (const TapTarget& target : ReachableTargets())
            for (NodeRef above = target.node; above; above = above->Parent())
                if (above == screens) names.push_back(target.node->Name());
        return names;
    };
    // Neither the screen that is left nor the one that glides in, until its camera is there.
    player->Tap("ScreenButton520");
    int frames = 0;
    for (; ShownScreen() != "Screen520" || App::onMoveLock; ++frames) {
        EXPECT_THAT(screenTargets(), testing::IsEmpty()) << "frame " << frames;
        player->Frames(1);
    }
    // Makes sure that the loop really ran through a glide; a move that ended at once would pass it
    // without a single check.
    EXPECT_GT(frames, 40);
    EXPECT_THAT(screenTargets(), testing::Contains("ScreenButton510"));

    // Not even an area that pays no heed to the navigation lock.
    Taps({"BackButton"});
    player->Tap("ScreenButton520");
    player->Seconds(0.4f);
    NodeRef everywhere = Make("SendMessageButton", {{"m_SendTag", "UIController"}, {"m_SendMessage", "DispMenuBoard"}});
    everywhere->Add<Button>()->onTap = "OnSendMessageButton";
    // The button hangs on a screen that is still there after the glide, for the second tap at the
    // same point opens the menu. That shows the first tap was refused and did not just miss.
    everywhere->SetParent(screens->Children().at(0));
    everywhere->stretch = true;
    player->Tap(Vec2(270, 480));
    player->Settle();
    EXPECT_FALSE(player->CanTap("MenuBoard/CloseButton"));
    player->Tap(Vec2(270, 480));
    player->Settle();
    EXPECT_TRUE(player->CanTap("MenuBoard/CloseButton"));
}

TEST_F(Navigation, AGlideThatIsCutShortLeavesTheCameraToTheNextScreen) {
    Begin();
    player->Tap("ScreenButton520");
    player->Seconds(0.3f);
    // The new request comes while the glide to 520 is still moving the camera. The position is
    // compared exactly, so even a small pull left over from that glide would show.
    GoToScreen(200);
    player->Settle();
    EXPECT_EQ(CameraPosition(), CameraRow(200).cameraPos);
}

TEST_F(Navigation, BackReturnsOnceToWhereAScreenWasEnteredFrom) {
    Begin();
    // The first Back uses up the way from 510 to 520. The next Back leads to 100, and 510 is then
    // entered from there; a way kept from the first visit would lead to 520 again.
    Taps({"ScreenButton520", "ScreenButton510", "BackButton"});
    EXPECT_EQ(ShownScreen(), "Screen520");
    Taps({"BackButton", "ScreenButton510", "BackButton"});
    EXPECT_EQ(ShownScreen(), "Screen100");
}

// A screen left by some way other than back (a hint, a cut-scene's end) and entered again from elsewhere returns to
// where it was entered from this time; a screen entered again from within its own group keeps its way out.
TEST_F(Navigation, BackFromAScreenEnteredAgainLeadsWhereItWasEnteredFromThisTime) {
    Begin();
    Taps({"ScreenButton510"});
    // Leaves 510 without Back, so the way to 100 recorded on entering it is never used up.
    // Entering 510 from 520 has to replace it.
    GoToScreen(520);
    player->Settle();
    Taps({"ScreenButton510", "BackButton"});
    EXPECT_EQ(ShownScreen(), "Screen520");

    Taps({"BackButton", "ScreenButton520", "ScreenButton510"});
    BackFromThePictureAfterACutScene();
    EXPECT_EQ(ShownScreen(), "Screen520") << "a cut-scene between leaves the way out as it was";
}

// A cut-scene that led to a screen is not where back leads: it would play again, and lead there again.
TEST_F(Navigation, BackFromAScreenEnteredThroughACutSceneTakesTheScreensOwnWay) {
    Begin();
    BackFromThePictureAfterACutScene();
    EXPECT_EQ(ShownScreen(), "Screen100");
    EXPECT_FALSE(App::onMoveLock);
}

TEST_F(Navigation, AScreenRedirectsByItsEvents) {
    struct Case {
        const char* fields;
        int endsOn;
    };
    // Event 20 is set and 21 never is, so a list of the two keeps the player on 100 in either
    // form. The second case saves 22 itself and finds it set when it looks at its list, so saving
    // comes before the switch. An empty list, as in the fourth case, lets the switch happen.
    const Case cases[] = {
        {R"({"m_OnSwitchScreen": true, "m_OnSwitchEventNo": [20, 21], "m_OnSwitchScreenNo": 200})", 100},
        {R"({"m_OnSwitchScreen": true, "m_OnSwitchEventNo": [20, 22], "m_OnSwitchScreenNo": 200,
             "m_OnSaveEvent2": true, "m_SaveEventNo2": 22})",
         200},
        {R"({"m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventNo": [20, 21],
             "m_OnSwitchBeforeEventScreenNo": 200})",
         100},
        {R"({"m_OnSwitchScreenBeforeEvent": true, "m_OnSwitchBeforeEventScreenNo": 200})", 200},
        {R"({"m_OnMoveEndChangeScreen": true, "m_OnMoveEndChangeScreenNo": 200, "m_OnMoveEndChangeDelay": 1})", 200},
    };
    Begin();
    SaveEvent(20);
    for (const auto& [fields, endsOn] : cases) {
        // Cases that redirect leave the player on 200, so each one starts by going back to 100.
        // The events stay: 22 is still set after the second case, which is why the third waits for
        // 21.
        GoToScreen(100);
        player->Settle();
        Make("ScreenController", Json::parse(fields));
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, endsOn) << fields;
        // None of these screens has a way out of its own.
        EXPECT_EQ(App::onMoveLock, endsOn == 100) << fields;
    }
}

TEST_F(Navigation, ThreeRoomsChooseTheirFirstScreenByEvents) {
    struct Case {
        int room;
        std::vector<int> events;
        int screen;
    };
    // Later events outrank earlier ones: in room 116 event 29 gives screen 500, 87 on top of it
    // gives 600, and 77 on top of both gives 100.
    const Case cases[] = {{108, {40, 43}, 900}, {108, {40, 43, 45}, 600}, {116, {29}, 500},
                          {116, {29, 87}, 600}, {116, {29, 87, 77}, 100}, {119, {19}, 500},
                          {119, {19, 30}, 700}, {120, {19, 30, 40}, 100}};
    Begin();
    for (const auto& [room, events, screen] : cases) {
        App::gameStage = room - kFirstRoomNo;
        // Events left from the case before would choose a later screen than the one expected.
        App::eventInfo = {};
        for (int event : events) SaveEvent(event);
        SendTo(tag::kPanelWall, "GameStartInitProc");
        // Read at once, before a frame runs, since a screen that turns out to be missing does not
        // keep its number.
        EXPECT_EQ(App::nowScreenNo, screen) << "room " << room;
    }
    // The test store has none of those screens.
    EXPECT_THAT(TakeFaults(), testing::Each(testing::HasSubstr("no screen template")));
}

TEST_F(Navigation, AMissingScreenGivesBackTheOneOnShow) {
    Begin();
    Taps({"ScreenButton520", "ScreenButton510"});
    // The request is made from within a cinema, as a cut-scene would make it. After it fails the
    // back button has to work again and still know the way to 520.
    StartCinema();
    GoToScreen(777);
    player->Settle();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Screen777")));

    EXPECT_EQ(App::nowScreenNo, 510);
    Taps({"BackButton"});
    EXPECT_EQ(ShownScreen(), "Screen520");
}

TEST_F(Navigation, AMissingFirstScreenLeadsToTheTitleAndTheErrorBoard) {
    options.settings.content.templateSuffix = ".missing";
    // Begin cannot reach the room and throws; the game itself goes on running and is looked at
    // from here.
    EXPECT_THROW(Begin(), PlayError);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Screen100")));

    EXPECT_FALSE(TryFindTagged(tag::kRoomController));
    Taps({"ErrorLoadSceneBoard/CloseButton"});
    EXPECT_TRUE(player->CanTap(Tile()));
}

TEST_F(Navigation, AScreenThatLoadsAfterTheRoomWasLeftIsReleasedUnused) {
    Launch();
    // Counted on the title, before the room is entered, so that the room's own handles must be
    // given back as well as those of the late screen.
    int held = Content().HeldHandles();
    player->Enter(kRoad);
    GoToScreen(510);
    SendToUI("DispTitleFromMenu");
    player->Settle();
    EXPECT_TRUE(FindTagged(tag::kPanelWall)->Find("PanelWallCanvas")->Children().empty());
    EXPECT_EQ(Content().HeldHandles(), held);
}

TEST_F(Navigation, TwoTapsWithinOneLongFrameMakeOneMove) {
    Begin();
    Taps({"ScreenButton520"});
    Vec2 picture = player->FindTarget("ScreenButton510")->point;
    // No frame runs between the two taps, so the second comes before the first has had time to
    // show. Counted as a move of its own, it could replace the way back to 520.
    player->Tap(picture);
    player->Tap(picture);
    player->Settle();
    Taps({"BackButton"});
    EXPECT_EQ(ShownScreen(), "Screen520");
}

// A climb to another floor: nothing can cut in, a second request is ignored, and the view is uncovered at the end.
TEST_F(Navigation, AClimbLocksTheWayAndTakesOneRequestAtATime) {
    Begin();
    Ref<RoomController> room = FindTagged(tag::kRoomController)->Get<RoomController>();
    FloorClimb climb(kBlack);
    EXPECT_TRUE(climb.Start(*room, 520));
    EXPECT_TRUE(App::onMoveLock);
    player->Seconds(1);
    // The refused request must leave the first one whole: the climb still ends on 520, and the
    // lock stays on until then.
    EXPECT_FALSE(climb.Start(*room, 510));
    EXPECT_TRUE(App::onMoveLock);
    player->Settle();
    EXPECT_EQ(ShownScreen(), "Screen520");
    EXPECT_FALSE(climb.IsClimbing());
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_FALSE(Camera::Main()->Get<TransitionEffect>()->transitioning);
    // The same object can be used again once its climb is over.
    EXPECT_TRUE(climb.Start(*room, 510));
    player->Settle();
    EXPECT_EQ(ShownScreen(), "Screen510");
}

TEST_F(Navigation, AClimbThatOutlivesItsRoomAsksForNoScreen) {
    Begin();
    FloorClimb climb(kBlack);
    climb.Start(*FindTagged(tag::kRoomController)->Get<RoomController>(), 520);
    // After a second the climb is still under way, as the test before this one shows. The view has
    // to be uncovered even though the room that was to show the screen is gone.
    player->Seconds(1);
    SendToUI("DispTitleFromMenu");
    player->Settle();
    EXPECT_TRUE(FindTagged(tag::kPanelWall)->Find("PanelWallCanvas")->Children().empty());
    EXPECT_FALSE(Camera::Main()->Get<TransitionEffect>()->transitioning);
}

}  // namespace
}  // namespace doors
