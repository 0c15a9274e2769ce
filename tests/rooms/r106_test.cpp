#include "rooms/r106/names.h"
#include "support/road_test.h"
#include "support/room_test.h"
#include "units/pieces/board_puzzle.h"

namespace doors::r106 {
namespace {

// Stands in for the cabin's controller, whose sounds the bucket asks for.
struct SoundProbe : Component {
    int sounds = 0;
    void PlayJyagutiWaterSound() { ++sounds; }
    void PlaySetBaketsuSound() { ++sounds; }
};
DOORS_COMPONENT(SoundProbe, OPERATIONS(PlayJyagutiWaterSound, PlaySetBaketsuSound));

// The cabin's mechanisms, mounted in the small test room where the cabin's code looks for them.
class CabinMechanisms : public RoadTest {
protected:
    void SetUp() override { Begin(); }

    // The five wall lights, "Light1" to "Light5".
    static void MountWallLights() {
        Json lights = Json::array();
        std::vector<std::string> names;
        for (int light = 1; light <= 5; ++light) {
            names.push_back(fmt::format("Light{}", light));
            lights.push_back({{"name", names.back()}});
        }
        Mount(kWallLightPath, "R106ShikakeWallLight", {{"m_WallLightObj", names}}, lights);
    }

    // A node below the controller's "ShikakeObj", with a sound of its own and the given children.
    static NodeRef Mount(std::string_view path, const std::string& className, const Json& fields, const Json& children,
                         std::shared_ptr<Bundle> bundle = std::make_shared<Bundle>()) {
        NodeRef controller = FindTagged(tag::kRoomController);
        NodeRef shikake = controller->TryFind("ShikakeObj");
        if (!shikake) {
            shikake = Node::Make("ShikakeObj");
            shikake->SetParent(controller);
        }
        Json tree{{"name", std::string(path.substr(path.rfind('/') + 1))},
                  {"components", {{{"class", "AudioSource"}}, {{"class", className}, {"fields", fields}}}},
                  {"children", children}};
        NodeRef node = Instantiate({std::move(bundle), Tree::Of(tree)});
        node->SetParent(shikake);
        return node;
    }
};

TEST_F(CabinMechanisms, TheClockTakesNoTapWhileItsHandTurnsTheResetButtonToo) {
    NodeRef clock = Mount(kClockPath, "R106ShikakeTokei", {{"m_TokeiHariObj", "Hand"}}, {{{"name", "Hand"}}});
    NodeRef buttons = Make("R106ShikakeTokeiScreen", Json::object());
    player->Frames(2);
    NodeRef hand = clock->Find("Hand");

    const std::pair<std::vector<const char*>, float> cases[] = {
        {{"OnRButton", "OnRButton"}, 30},
        {{"OnLButton", "OnLButton", "OnLButton"}, -30},
        {{"OnRButton", "OnResetButton"}, 30},
    };
    hand->SetEuler({0, 0, 90});
    for (int press = 0; press < 2; ++press) buttons->Send("OnResetButton");
    player->Settle();
    EXPECT_NEAR(SignedAngle(hand->Euler().z), 0, 0.01f) << "two resets in one moment";

    for (const auto& [presses, expected] : cases) {
        hand->SetEuler(Vec3(0));
        // All in one frame: only the first of them turns the hand.
        for (const char* press : presses) buttons->Send(press);
        player->Settle();
        EXPECT_NEAR(SignedAngle(hand->Euler().z), expected, 0.01f) << presses.size() << " presses";
    }
}

TEST_F(CabinMechanisms, AFillThatBeginsAsTheFirstRunOfWaterEndsLeavesTheHandleAtRest) {
    auto bundle = std::make_shared<Bundle>();
    bundle->trees["Stream"] = Tree::Of(Data{{"name", "Stream"}});
    Ref<SoundProbe> probe = FindTagged(tag::kRoomController)->Add<SoundProbe>();
    NodeRef bucket = Mount(kBucketPath, "R106ShikakeBaketsu",
                           {{"m_SetItemBakestuObj", "Bucket"},
                            {"m_WaterObj", "Water"},
                            {"m_JyagutiHandleObj", "Handle"},
                            {"m_EffWaterPrefab", "Stream"}},
                           {{{"name", "Bucket"}}, {{"name", "Water"}}, {{"name", "Handle"}}}, bundle);
    NodeRef tap = Make("R106Screen670", Json::object());
    player->Frames(2);
    NodeRef handle = bucket->Find("Handle");

    // The first run turns the handle in 0.2 s and ends 3.5 s later; the fill waits 1 s before it opens the tap.
    tap->Send("OnJyagutiButton");
    player->Frames(60 * 3);
    EXPECT_NEAR(SignedAngle(handle->Euler().z), -60, 0.01f);
    bucket->Send("IreruWaterToBakestu");
    player->Frames(60 * 5 - 6);
    EXPECT_NEAR(SignedAngle(handle->Euler().z), 0, 0.01f);
    EXPECT_GE(probe->sounds, 2);
    EXPECT_TRUE(Once(kBucketFilled));
    player->Frames(12);
    // The test room has no screen for a full bucket.
    for (const std::string& fault : TakeFaults()) EXPECT_THAT(fault, testing::HasSubstr("672"));
}

TEST_F(CabinMechanisms, TheWallLightsOpenOnTheirPatternOnlyOnceTheWindowHasShownIt) {
    MountWallLights();
    std::vector<NodeRef> buttons;
    for (int light = 0; light < 5; ++light)
        buttons.push_back(Make("R106ShikakeWallLightScreen", {{"m_LightNo", light}}));
    player->Frames(2);

    // 1, 0, 0, 1, 1 reached by a detour through light 2.
    for (int light : {0, 1, 3, 1, 4}) {
        buttons[light]->Send("OnShikakeButton");
        player->Settle();
    }
    EXPECT_FALSE(Once(kWallLightsSolved));
    EXPECT_NEAR(SignedAngle(RoomObject(kWallLightPath)->Find("Light2")->Euler().z), 0, 0.01f);
    EXPECT_NEAR(std::abs(SignedAngle(RoomObject(kWallLightPath)->Find("Light5")->Euler().z)), 180, 0.01f);
}

// A callback into a screen's button is dropped once the button is gone: a turn that ends after it only turns.
TEST_F(CabinMechanisms, ATurnThatEndsAfterItsButtonIsGoneIsDropped) {
    MountWallLights();
    NodeRef clock = Mount(kClockPath, "R106ShikakeTokei", {{"m_TokeiHariObj", "Hand"}}, {{{"name", "Hand"}}});
    NodeRef light = Make("R106ShikakeWallLightScreen", {{"m_LightNo", 0}});
    NodeRef buttons = Make("R106ShikakeTokeiScreen", Json::object());
    player->Frames(2);

    light->Send("OnShikakeButton");
    buttons->Send("OnRButton");
    light->Destroy();
    buttons->Destroy();
    player->Settle();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    EXPECT_NEAR(std::abs(SignedAngle(RoomObject(kWallLightPath)->Find("Light1")->Euler().z)), 180, 0.01f);
    EXPECT_NEAR(SignedAngle(clock->Find("Hand")->Euler().z), 30, 0.01f);
}

class Cabin : public RoomTest {
protected:
    Cabin() : RoomTest(106) {}

    // Runs until the screen is one of these, at most `seconds`, calling `each` at every frame.
    void RunUntil(
        std::initializer_list<int> screens, float seconds, const std::function<void()>& each = [] {}) {
        for (int frame = 0; frame < seconds * Player::kFramesPerSecond; ++frame) {
            player->Frames(1);
            each();
            if (std::ranges::count(screens, App::nowScreenNo)) return;
        }
        FAIL() << "still on screen " << App::nowScreenNo;
    }
};

TEST_F(Cabin, OnceTheKeyHasTurnedTheDoorOpensAgainAfterAQuit) {
    PlayUpTo(kLastKeyUsed);
    Go(800);
    Select(kLastKey);
    player->Tap("UseKeyButton0");
    ASSERT_TRUE(Once(kLastKeyUsed));
    Resume();
    ASSERT_TRUE(Until(kRoomClearedEvent));
    ASSERT_FALSE(IsItemHeld(kLastKey));

    Go(500);
    player->TapAndSettle("ScreenButton800");
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// The dials on the firewood are the room's own logs: after a reload they still point as they were solved.
TEST_F(Cabin, TheFirewoodDialsPointAtTheirAnswerAfterAReload) {
    PlayUpTo(kJigsaw1Taken);
    Resume();
    // Quarter turns clockwise from the top, about z, as the sampler's fish swim.
    const float solved[] = {-270, -180, -90, -90};
    for (int dial = 0; dial < 4; ++dial) {
        Vec3 euler = RoomObject(fmt::format("{}/r106_dial{}", kDialPath, dial + 1))->Euler();
        EXPECT_NEAR(SignedAngle(euler.z - solved[dial]), 0, 0.01f) << "dial " << dial + 1;
    }
}

// Each piece flies on its own arc, whose top lies its height above the line from where it left the plate to the pot.
TEST_F(Cabin, FiveHandoversInAnyOrderThrowEveryPieceToItsHeightAndTheLastBringsTheLid) {
    const std::map<std::string, float> kHeights{
        {"r106_nezumi_ninjin1", 0.8f},   {"r106_nezumi_ninjin2", 1.2f},   {"r106_nezumi_tamanegi1", 0.8f},
        {"r106_nezumi_tamanegi2", 1.4f}, {"r106_nezumi_tamanegi3", 1.1f}, {"r106_nezumi_jyagaimo1", 1.4f},
        {"r106_nezumi_jyagaimo2", 1.2f}, {"r106_nezumi_jyagaimo3", 0.8f}, {"r106_nezumi_jyagaimo4", 0.6f},
        {"r106_nezumi_jyagaimo5", 1},    {"r106_nezumi_broccoli1", 1.4f}, {"r106_nezumi_broccoli2", 1.2f},
        {"r106_nezumi_broccoli3", 1},    {"r106_nezumi_broccoli4", 0.8f}, {"r106_nezumi_broccoli5", 0.6f},
        {"r106_nezumi_meet1", 1}};
    constexpr float kPotY = 2.931694f;
    PlayUpTo(kCarrotGiven);
    struct Flight {
        float startY, highest;
    };
    std::map<std::string, Flight> flights;
    // Where each piece was, in the kitchen's space, in the last frame that it lay on the plate.
    std::map<std::string, float> onPlate;
    std::set<int> screens;
    std::function<void(NodeRef)> onPlates = [&](NodeRef node) {
        for (NodeRef child : node->Children()) {
            if (kHeights.contains(child->Name()) && child->Parent() != RoomObject("CharaObj"))
                onPlate[child->Name()] =
                    (glm::inverse(RoomObject("CharaObj")->WorldMatrix()) * glm::vec4(child->WorldPosition(), 1)).y;
            onPlates(child);
        }
    };
    auto watch = [&] {
        screens.insert(App::nowScreenNo);
        for (NodeRef thing : RoomObject("CharaObj")->Children()) {
            if (!kHeights.contains(thing->Name())) continue;
            float start = onPlate.at(thing->Name());
            auto [flight, first] = flights.try_emplace(thing->Name(), Flight{start, start});
            flight->second.highest = std::max(flight->second.highest, thing->Position().y);
        }
        onPlates(RoomObject("CharaObj"));
    };
    for (int ingredient : {kMeat, kBroccoli, kCarrot, kPotato, kOnion}) {
        Go(535);
        Select(ingredient);
        player->Tap("OnNezumiButton");
        EXPECT_FALSE(IsItemHeld(ingredient));
        RunUntil({kMouseWantsMoreScreen, kLidOnScreen}, 15, watch);
    }
    EXPECT_TRUE(Once(kStewCooked));
    RunUntil({kDinnerScreen}, 20, watch);
    EXPECT_TRUE(screens.contains(kLidOnScreen));
    EXPECT_TRUE(RoomObject("DinnerSet")->IsActive());

    ASSERT_EQ(flights.size(), kHeights.size());
    for (const auto& [piece, height] : kHeights) {
        // y = start + (pot - start) t + 4 h t (1 - t) is highest where its slope is 0.
        const Flight& flight = flights.at(piece);
        float rise = kPotY - flight.startY;
        EXPECT_NEAR(flight.highest, flight.startY + (rise + 4 * height) * (rise + 4 * height) / (16 * height), 0.03f)
            << piece;
    }
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

// The dinner is served by a cut-scene: Back from the table leads to the table's wall, never into that scene again.
TEST_F(Cabin, OnceTheDinnerIsServedBackLeavesTheTableAndThePlayerGoesOn) {
    PlayUpTo(kCookingShapesSolved);
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, kDinnerScreen);
    player->TapAndSettle("BackButton");
    EXPECT_EQ(App::nowScreenNo, 500);
    EXPECT_FALSE(App::onMoveLock);
    player->TapAndSettle("ScreenButton640");
    EXPECT_EQ(App::nowScreenNo, kToolboxLockScreen);
    Finish();
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// A piece tapped onto another's place is seen there and taken back; its own place then takes it.
TEST_F(Cabin, APieceTriedInAnotherPlaceShowsThereAndIsTakenBack) {
    PlayUpTo(kJigsaw2Set);
    Go(715);
    Select(kJigsaw2);
    NodeRef tried = RoomObject(kJigsawPath)->Find("SetJigsaw2");
    NodeRef other = RoomObject(kJigsawPath)->Find("SetJigsaw3");
    const Vec3 home = tried->Position();
    player->Tap("OnJigsawButton3");
    player->Frames(6);
    EXPECT_TRUE(tried->IsActive());
    EXPECT_NEAR(tried->Position().x, other->Position().x, 1e-4f);
    player->Settle();
    EXPECT_FALSE(tried->IsActive());
    EXPECT_EQ(tried->Position(), home);
    EXPECT_TRUE(IsItemHeld(kJigsaw2));
    EXPECT_TRUE(Until(kJigsaw2Set));

    player->TapAndSettle("OnJigsawButton2");
    EXPECT_TRUE(Once(kJigsaw2Set));
    EXPECT_TRUE(tried->IsActive());
}

TEST_F(Cabin, TheTabletIsSolvedInTheZoomViewAndKeepsItsLettersWhenOpenedAgain) {
    PlayUpTo(kTabletStarted);
    auto entry = [] {
        for (const Ref<BoardPuzzle>& puzzle : FindTagged(tag::kZoomItemBoard)->GetAllBelow<BoardPuzzle>())
            if (puzzle->GetNode().IsActive()) return puzzle->Entry();
        return std::vector<int>{};
    };
    Walkthrough walk(*player);
    walk.Zoom(kTablet);
    player->TapAndSettle("ZukeiButton1");
    player->TapAndSettle("ZukeiButton1");
    player->TapAndSettle("ZukeiButton4");
    player->TapAndSettle("ZukeiOKButton");
    EXPECT_TRUE(Until(kTabletStarted));
    walk.CloseBoards();
    walk.Zoom(kTablet);
    EXPECT_EQ(entry(), (std::vector<int>{2, 0, 0, 1, 0}));

    walk.Step();
    ASSERT_TRUE(Once(kTabletStarted));
    player->Settle();
    EXPECT_EQ(entry(), std::vector<int>(12, 0)) << "the buttons show in the same view";
    walk.Step();
    player->Settle();
    EXPECT_TRUE(Once(kTabletButtonsSolved));
    EXPECT_FALSE(IsItemHeld(kTablet));
    EXPECT_EQ(App::nowScreenNo, kTabletSolvedScreen);
}

// The bucket may stand under the tap before the water runs or be set while it runs; either way it fills, and the
// handle is at rest once the bucket is full.
TEST_F(Cabin, TheBucketFillsWhetherTheTapOrTheBucketComesFirst) {
    for (bool tapFirst : {false, true}) {
        player.reset();
        PlayUpTo(kBucketUnderTap);
        Go(kTapScreen);
        if (tapFirst) {
            player->Tap("OnJyagutiButton");
            player->Seconds(1);
            // Without waiting for the water to stop.
            player->Tap("ItemCell");
        } else {
            Select(kBucket);
        }
        player->Tap("OnBaketsuButton");
        if (!tapFirst) {
            player->Settle();
            player->Tap("OnJyagutiButton");
        }
        RunUntil({kBucketFullScreen}, 12);
        player->Settle();
        EXPECT_TRUE(Once(kBucketFilled)) << tapFirst;
        EXPECT_NEAR(SignedAngle(RoomObject("JyagutiHandle")->Euler().z), 0, 0.01f) << tapFirst;
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

// The bin and the toolbox are each seen from two walls: opened, each leads back to the wall it was reached from.
TEST_F(Cabin, AnOpenedBoxLeadsBackToTheWallItWasReachedFrom) {
    struct Case {
        int event, wall, lock, opened;
    };
    for (Case each : {Case{kFirstFindSolved, 200, kBinLockScreen, kOpenBinScreen},
                      Case{kFirstFindSolved, 300, kBinLockScreen, kOpenBinScreen},
                      Case{kCookingShapesSolved, 500, kToolboxLockScreen, kOpenToolboxScreen},
                      Case{kCookingShapesSolved, 600, kToolboxLockScreen, kOpenToolboxScreen}}) {
        player.reset();
        PlayUpTo(each.event);
        Go(each.wall);
        player->TapAndSettle(fmt::format("ScreenButton{}", each.lock));
        Walkthrough(*player).Step();
        player->Settle();
        ASSERT_EQ(App::nowScreenNo, each.opened) << each.wall;
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, each.wall);
    }
}

// With the hat moved aside, the wall view shows the whole garland, and the shape box takes the answer read there.
TEST_F(Cabin, TheShapeBoxTakesTheGarlandReadFromTheWallView) {
    Begin();
    Go(160);
    player->TapAndSettle("SendMessageButton");
    ASSERT_TRUE(Once(kHatMoved));
    Go(165);
    // From diamond in every wheel to diamond, triangle, square, circle.
    for (std::string_view button : {"Button2", "Button2", "Button3", "Button3", "Button3", "Button4"})
        player->TapAndSettle(button);
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(Once(kDecorationSolved));
}

}  // namespace
}  // namespace doors::r106
