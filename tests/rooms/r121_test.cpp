#include "core/flow/gameplay_controller.h"
#include "engine/canvas/touch.h"
#include "engine/draw/camera.h"
#include "rooms/r121/controller.h"
#include "rooms/r121/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"

namespace doors::r121 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The laboratory, played from saves that its own steps would leave.
class Laboratory : public RoomTest {
protected:
    Laboratory() : RoomTest(121) {}

    // Taps the parts named `prefix` and a number, the first numbered `first`, each as often as its count says.
    void EnterCounts(std::string_view prefix, std::initializer_list<int> counts, int first = 1) {
        int number = first;
        for (int count : counts) TapTimes(fmt::format("{}{}", prefix, number++), count);
    }

    // Every event of the hint order up to, but not including, `next`, and those given besides.
    static std::vector<int> Before(int next, std::initializer_list<int> also = {}) {
        static const std::vector<int> kOrder{50, 1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32, 39, 33,
                                             34, 35, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 47, 48};
        std::vector<int> events;
        for (int event : kOrder) {
            if (event == next) break;
            events.push_back(event);
        }
        events.insert(events.end(), also);
        return events;
    }
    // All that the valves need, with none of them closed.
    static std::vector<int> ValvesReady() {
        return Before(kValve1Closed, {kHandle2Taken, kHandle2Fitted, kHandle3Taken, kHandle3Fitted, kScrewdriverTaken,
                                      kPanelRemoved, kWorkshopWired, kBoxLeftClueSeen, kBoxRightClueSeen, kBoxSolved});
    }
    static float CraneYaw() { return RoomObject(kRoboPath)->Find("Crane")->Euler().y; }
    static bool BodyFitted() { return RoomObject(kRoboPath)->Find("RoboBody")->Parent() == RoomObject(kRoboPath); }
    static int HintNo() { return GetHintNo::SetHintNo(Const::STAGE::ROOM121); }
    void Wait(int screen) {
        player->RunUntil([screen] { return App::nowScreenNo == screen; }, fmt::format("screen {}", screen));
    }
};

// Valves closed in the order 1, 4, 2, 3: the second brings the crane over and the fourth lowers the body; the
// first and the third only close.
TEST_F(Laboratory, TheSecondValveMovesTheCraneAndTheFourthLowersTheBody) {
    ContinueWith({ValvesReady()});
    EXPECT_NEAR(CraneYaw(), 60, 1e-3);
    Go(kValve1ReturnScreen);
    player->TapAndSettle("ValveButton1");
    EXPECT_TRUE(IsEventSet(kValve1Closed));
    EXPECT_FALSE(IsEventSet(kCraneMoved));
    EXPECT_EQ(App::nowScreenNo, kValve1ReturnScreen);

    Go(kValve4ReturnScreen);
    player->Tap("ValveButton4");
    Wait(kCraneScreen);
    EXPECT_TRUE(IsEventSet(kCraneMoved)) << "saved before the crane swings";
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kValve4ReturnScreen);
    EXPECT_NEAR(CraneYaw(), 0, 1e-2);

    Go(kValve2OpenScreen);
    player->TapAndSettle("ScreenButton714");
    EXPECT_TRUE(IsEventSet(kValve2Closed));
    EXPECT_FALSE(IsEventSet(kBodyLowered));
    EXPECT_EQ(App::nowScreenNo, kValve2ReturnScreen);

    Go(kValve3OpenScreen);
    player->TapAndSettle("ScreenButton374");
    EXPECT_TRUE(IsEventSet(kBodyLowered));
    EXPECT_TRUE(BodyFitted());
    EXPECT_NEAR(std::fmod(CraneYaw() + 360, 360), 100, 1e-2);
    EXPECT_EQ(App::nowScreenNo, kValve3ReturnScreen);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The crane's view glides in from the valve that moved it: the crane swings, and later lowers the body, only once the
// camera rests on it, so that the player sees each change happen.
TEST_F(Laboratory, TheCraneWaitsForItsViewToRestBeforeItMoves) {
    ContinueWith({ValvesReady()});
    Go(kValve1ReturnScreen);
    player->TapAndSettle("ValveButton1");
    Go(kValve4ReturnScreen);
    player->Tap("ValveButton4");
    Wait(kCraneScreen);
    player->Frames(3 * 60);
    EXPECT_NEAR(CraneYaw(), 60, 1e-3) << "the crane swung while the camera was still on its way";
    player->Settle();
    EXPECT_NEAR(CraneYaw(), 0, 1e-2);

    Go(kValve2OpenScreen);
    player->TapAndSettle("ScreenButton714");
    Go(kValve3OpenScreen);
    player->Tap("ScreenButton374");
    Wait(kCraneScreen);
    player->Frames(3 * 60);
    EXPECT_EQ(RoomObject(kRoboPath)->Find("Crane/CraneHoist/RoboBody")->Parent()->Name(), "CraneHoist")
        << "the body was lowered while the camera was still on its way";
    player->Settle();
    EXPECT_TRUE(BodyFitted());
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A head fitted before the body, as when the blocks are solved first, rises out of the body's way while the crane
// lowers it, and comes back down onto it: the body never passes through the head.
TEST_F(Laboratory, AHeadFittedFirstMakesWayForTheBody) {
    std::vector<int> three = ValvesReady();
    three.insert(three.end(), {kValve1Closed, kValve2Closed, kValve3Closed, kCraneMoved, kBeakersSolved});
    ContinueWith({three});
    NodeRef robo = RoomObject(kRoboPath), head = robo->Find("RoboHead"), hoist = robo->Find("Crane/CraneHoist"),
            body = hoist->Find("RoboBody");
    const float fitted = head->Position().y;
    Go(kValve4ReturnScreen);
    player->Tap("ValveButton4");
    Wait(kCraneScreen);
    float lowest = 1e9f;
    player->RunUntil(
        [&] {
            if (body->Parent() != robo && hoist->Position().y < 1.8f) lowest = std::min(lowest, head->Position().y);
            return body->Parent() == robo;
        },
        "the body fitted");
    ASSERT_LT(lowest, 1e9f) << "the hoist came down";
    EXPECT_GT(lowest, fitted + 1) << "out of the way while the body comes down";
    player->Settle();
    EXPECT_NEAR(head->Position().y, fitted, 1e-3) << "back on the body";
}

// Left during a valve's closing, before its check: the next set-up counts the closed valves itself.
TEST_F(Laboratory, ARestartInAValvesClosingStillMovesTheCraneAndTheBody) {
    ContinueWith({ValvesReady(), {}, {}});
    Go(kValve1ReturnScreen);
    player->Tap("ValveButton1");
    player->Seconds(2);
    EXPECT_TRUE(IsEventSet(kValve1Closed));
    Resume();
    EXPECT_FALSE(IsEventSet(kCraneMoved)) << "one valve is not enough";

    std::vector<int> three = ValvesReady();
    three.insert(three.end(), {kValve1Closed, kValve2Closed, kValve3Closed, kCraneMoved});
    ContinueWith({three});
    Go(kValve4ReturnScreen);
    player->Tap("ValveButton4");
    player->Seconds(6);
    EXPECT_TRUE(IsEventSet(kValve4Closed));
    EXPECT_FALSE(IsEventSet(kBodyLowered));
    Resume();
    EXPECT_TRUE(IsEventSet(kBodyLowered));
    EXPECT_TRUE(BodyFitted());

    std::vector<int> two = ValvesReady();
    two.insert(two.end(), {kValve1Closed, kValve4Closed});
    ContinueWith({two});
    EXPECT_TRUE(IsEventSet(kCraneMoved));
    EXPECT_NEAR(CraneYaw(), 0, 1e-2);
}

// Both arms fitted and the head turned, but the room left before the finale's event: the set-up saves it, the robot
// sits behind the broken wall, and the last door clears the room.
TEST_F(Laboratory, ARoomLeftBeforeTheFinaleIsFinishedAtTheLastDoor) {
    ContinueWith({Before(kFinaleBegun, {kChipsPlaced})});
    EXPECT_TRUE(IsEventSet(kFinaleBegun));
    EXPECT_FALSE(RoomObject(kRoboPath)->Find("WallKowareru")->IsActiveSelf());
    EXPECT_FALSE(RoomObject(kRoboPath)->Find("RoboHead")->IsActiveSelf());
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_EQ(App::nowScreenNo, kLastDoorOpenScreen);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The left arm fitted last starts the finale, which ends in the clear; a restart in the middle of the walk still
// ends in the clear, at the last door.
TEST_F(Laboratory, TheLastAssemblyStepStartsTheFinaleAndARestartInItStillClears) {
    std::vector<int> events = Before(kFinaleBegun, {kChipsPlaced});
    std::erase(events, kLeftArmFitted);
    auto fitLeftArm = [&] {
        ContinueWith({events});
        SaveEvent(kLeftArmFitted);
        RoomObject(kRoboPath)->Send("KumitateruArmL");
        Wait(kFinaleScreen);
        EXPECT_TRUE(IsEventSet(kFinaleBegun));
    };
    fitLeftArm();
    player->RunUntil([] { return IsEventSet(kRoomClearedEvent); }, "the clear");
    EXPECT_EQ(App::nowScreenNo, kFinaleOpenScreen);

    fitLeftArm();
    Wait(kFinaleWalkScreen);
    Resume();
    EXPECT_FALSE(IsEventSet(kRoomClearedEvent));
    Finish();
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A stored slot layout that is not four slots of distinct chips counts as missing.
TEST_F(Laboratory, AMalformedChipLayoutCountsAsEmptySlots) {
    const std::pair<std::string_view, std::array<int, 4>> kCases[] = {
        {"0123", {0, 1, 2, 3}}, {"9192", {9, 1, 9, 2}},  {"01x3", {9, 9, 9, 9}}, {"0012", {9, 9, 9, 9}},
        {"012", {9, 9, 9, 9}},  {"01239", {9, 9, 9, 9}}, {"7777", {9, 9, 9, 9}}, {"", {9, 9, 9, 9}},
    };
    ContinueWith({Before(kChipsPlaced)});
    for (auto [stored, slots] : kCases) {
        kChipPosKey.SaveString(std::string(stored));
        player->Frames(1);
        Resume();
        EXPECT_EQ(Room121Controller::m_ChipPos, slots) << stored;
    }

    // A chip that lay in a slot of a layout that is lost comes back to the bar, so that it can be set again.
    ContinueWith({Before(kChipsPlaced), {kChip2}, {kChip1}});
    kChipPosKey.SaveString("0x99");
    player->Frames(1);
    Resume();
    EXPECT_TRUE(IsItemHeld(kChip1));
    EXPECT_THAT(Bar(), ElementsAre(kChip2, kChip1));
}

// The bolted plate: on every shape of screen each bolt lies whole clear of the bars and the buttons, a bolt tapped
// without the spanner rattles and does not turn, the bottom-left bolt turns like the others, and a wrong count is
// refused where it can be seen.
TEST_F(Laboratory, TheBoltsAreInReachOnEveryShapeAndEveryTapOnThemAnswers) {
    for (glm::ivec2 size : {glm::ivec2{540, 960}, {720, 960}, {540, 1170}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        options.size = size;
        ContinueWith({Before(kBoltsRemoved), {kSpanner}});
        Go(730);
        for (int bolt = 1; bolt <= 4; ++bolt) ExpectUncovered(fmt::format("Bolt{}", bolt));
    }

    NodeRef bottomLeft = RoomObject(fmt::format("{}/r121_shikake_bolt4", kBoltPath));
    const Quat rest = bottomLeft->Rotation();
    player->Tap("Bolt4");
    player->Frames(6);
    EXPECT_NE(bottomLeft->Rotation(), rest) << "a bolt tapped bare-handed rattles";
    NodeRef wanted = FindTagged(tag::kUnitShikake)->Find("WantedKey");
    EXPECT_TRUE(wanted->IsActive()) << "and shows the key that turns it";
    player->Seconds(0.5f);
    EXPECT_EQ(bottomLeft->Rotation(), rest);
    player->Seconds(3);
    EXPECT_TRUE(wanted->IsActive()) << "the key's outline stays on show once the plate has settled";
    // OK with nothing turned and no spanner in hand asks for the spanner too, and is not shaken as a wrong count.
    NodeRef ok = player->FindTarget("OKButton")->node;
    EXPECT_LT(FarthestAfterTap("OKButton", [&] { return ok->Position(); }), 0.5f);
    EXPECT_TRUE(wanted->IsActive());
    player->Seconds(2);

    Select(kSpanner);
    player->Frames(2);
    EXPECT_FALSE(wanted->IsActive()) << "the outline goes once the key is in hand";
    TapTimes("Bolt4", 2);
    EXPECT_TRUE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage4_2")->IsActive());
    EXPECT_GT(FarthestAfterTap("OKButton", [&] { return ok->Position(); }), 1.f) << "a refusal shakes the OK button";
    player->Settle();
    EXPECT_FALSE(IsEventSet(kBoltsRemoved));
    EXPECT_FALSE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage4_1")->IsActive());
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The book's page rings the top-right bolt once, the top-left three times, the bottom-right twice and the bottom-left
// four times. Tapped that many times in quick runs, in any order, the plate comes off; a fifth tap starts a bolt again.
TEST_F(Laboratory, TheBoltsTakeTheBooksRingsTappedQuicklyInAnyOrder) {
    ContinueWith({Before(kBoltsRemoved), {kSpanner}});
    Go(730);
    Select(kSpanner);
    // Bolts 1 to 4 sit top right, top left, bottom right and bottom left, as on the page.
    const auto at = [](int bolt) { return Drawn(RoomObject(fmt::format("{}/r121_shikake_bolt{}", kBoltPath, bolt))); };
    EXPECT_GT(at(1).x, at(2).x);
    EXPECT_GT(at(3).x, at(4).x);
    EXPECT_LT(at(1).y, at(3).y) << "screen y grows downwards";
    const int rings[] = {0, 1, 3, 2, 4};
    for (int bolt : {2, 4, 1, 3}) {
        for (int turn = 0; turn < rings[bolt]; ++turn) {
            player->Tap(fmt::format("Bolt{}", bolt));
            player->Frames(3);
        }
    }
    // Two more on bolt 3 make four; the next starts it again at one.
    for (int turn = 0; turn < 3; ++turn) {
        player->Tap("Bolt3");
        player->Frames(3);
    }
    player->Settle();
    EXPECT_TRUE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage3_1")->IsActive());
    EXPECT_FALSE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage3_2")->IsActive());
    player->TapAndSettle("Bolt3");
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBoltsRemoved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The bolts' rings are on show as soon as the book's cover opens: with the page seen no further, the right count is
// taken, and a tap straight after a refused count already counts.
TEST_F(Laboratory, TheBoltsTakeTheRingsSeenOnTheOpenedCover) {
    ContinueWith({Before(kBookPageOpened), {kSpanner}});
    Go(220);
    player->TapAndSettle("BookButton");
    Go(730);
    Select(kSpanner);
    player->Tap("OKButton");
    player->Frames(2);
    player->Tap("Bolt1");
    player->Frames(3);
    EXPECT_TRUE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage1_1")->IsActive())
        << "a tap after a refusal counts";
    EnterCounts("Bolt", {3, 2, 4}, 2);
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBoltsRemoved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The turns given to the bolts stay while the player is in the room: the plate left and come back to shows them and
// takes the rest of the count, as the room's other locks keep what was entered.
TEST_F(Laboratory, TheBoltsKeepTheirTurnsWhenThePlateIsLeft) {
    ContinueWith({Before(kBoltsRemoved), {kSpanner}});
    Go(730);
    Select(kSpanner);
    EnterCounts("Bolt", {1, 3});
    player->Settle();
    player->TapAndSettle("BackButton");
    ASSERT_EQ(App::nowScreenNo, 150);
    TapDrawn(RoomObject(fmt::format("{}/BoltPanel", kBoltPath)));
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, 730);
    EXPECT_TRUE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage2_3")->IsActive()) << "the turns show";
    EXPECT_FALSE(FindTagged(tag::kUnitShikake)->Find("GuideImage/GuideImage2_4")->IsActive());
    Select(kSpanner);
    EnterCounts("Bolt", {2, 4}, 3);
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBoltsRemoved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The book stands in view on the shelf from both of the study's walls: tapped where it is drawn, from either, it
// opens the shelf's close view.
TEST_F(Laboratory, TheBookOpensTheShelfFromEitherWallOfTheStudy) {
    for (int screen : {212, 213}) {
        SCOPED_TRACE(fmt::format("screen {}", screen));
        ContinueWith({Before(kBookPageOpened)});
        Go(screen);
        TapDrawn(RoomObject(kBookPath));
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, 220);
    }
}

// The flask's label draws each ring's white mark where the dial must show it: red down, yellow up and to the left,
// green and blue to the right. Turned to the answer, the dial's marks point there on the screen, and it opens.
TEST_F(Laboratory, TheRingsOpenWithTheirMarksWhereTheLabelDrawsThem) {
    ContinueWith({Before(kRingsSolved)});
    Go(311);
    EnterCounts("Button", {4, 1, 6, 6});
    // Screen y grows downwards: each wanted direction as x and y on the screen.
    const Vec2 wanted[] = {{0, 1}, {-1, -1}, {1, 0}, {1, 0}};
    for (int ring = 1; ring <= 4; ++ring) {
        SCOPED_TRACE(fmt::format("ring {}", ring));
        NodeRef part = RoomObject(fmt::format("ShikakeObj/ShikakeCircle/r121_shikake_circle{}", ring));
        const float radius = 0.3f - (ring - 1) * 0.055f;
        const Vec3 mark = part->WorldMatrix() * glm::vec4(0, 0.02f, -(radius - 0.05f), 1);
        const Vec2 way = glm::normalize(Drawn(mark) - Drawn(part));
        EXPECT_GT(glm::dot(way, glm::normalize(wanted[ring - 1])), 0.9f) << way.x << "," << way.y;
    }
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kRingsSolved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The book's purple studs and the poster's blue ones are two rows of five, read from the top left. On the box the
// first five of each half lie in the upper row on the screen, left to right, with the purple half on the left.
TEST_F(Laboratory, TheBoxStudsLieAsTheirCluesDrawThem) {
    ContinueWith({Before(kBoxSolved)});
    Go(552);
    const auto at = [](int i) {
        return Drawn(
            RoomObject(fmt::format("{}/r121_shikake_hako_button/r121_shikake_hako_button{}", kHakoPath, i + 1)));
    };
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(fmt::format("stud {}", i));
        const int k = i % 10;
        if (k < 5) {
            EXPECT_LT(at(i).y, at(i + 5).y - 20) << "the first five are the upper row";
        }
        if (k % 5 < 4) {
            EXPECT_LT(at(i).x, at(i + 1).x - 20) << "left to right";
        }
        if (i < 10) {
            EXPECT_LT(at(i).x, at(i + 10).x - 100) << "the purple half on the left";
        }
    }
}

// Both halves' clues can be read on the shelf's wall, the book's cover and the poster above it: seen from there
// alone, the box takes them.
TEST_F(Laboratory, TheBoxTakesItsCluesReadFromTheShelfWall) {
    ContinueWith({Before(kBoxLeftClueSeen)});
    Go(213);
    Go(552);
    for (int i : {1, 3, 4, 6, 7, 8, 10, 12, 14, 17, 18, 19}) player->TapAndSettle(fmt::format("BoxButton{}", i + 1));
    // The box seen from further off shows the buttons as set.
    player->TapAndSettle("BackButton");
    const auto colour = [](int n) {
        const std::string name = fmt::format("Whole{}", n);
        const std::function<const Node*(const Node&)> below = [&](const Node& node) -> const Node* {
            if (node.Name() == name) return &node;
            for (const auto& child : node.OwnedChildren())
                if (const Node* found = below(*child)) return found;
            return nullptr;
        };
        const Node* whole = below(*RoomObject(kHakoPath));
        if (!whole) throw std::runtime_error("no " + name);
        return whole->Get<MeshRenderer>()->color;
    };
    EXPECT_EQ(colour(1), kWhite);
    EXPECT_NE(colour(2), kWhite);
    EXPECT_NE(colour(11), kWhite);
    Go(552);
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBoxSolved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// One tap on the box in the study takes the player to its buttons, where the first tap on a button counts, and Back
// leaves the box: a view between took that first tap for a zoom, and Back from the buttons led to it.
TEST_F(Laboratory, TheFirstTapOnTheBoxsButtonsCounts) {
    ContinueWith({Before(kBoxLeftClueSeen)});
    Go(212);
    player->TapAndSettle("ScreenButton550");
    ASSERT_EQ(App::nowScreenNo, 552);
    const auto lit = [] {
        const std::function<const Node*(const Node&)> below = [&](const Node& node) -> const Node* {
            if (node.Name() == "Whole2") return &node;
            for (const auto& child : node.OwnedChildren())
                if (const Node* found = below(*child)) return found;
            return nullptr;
        };
        const Node* whole = below(*RoomObject(kHakoPath));
        return whole && whole->Get<MeshRenderer>()->color != kWhite;
    };
    ASSERT_FALSE(lit());
    player->TapAndSettle("BoxButton2");
    EXPECT_TRUE(lit()) << "the first tap on a button presses it";
    player->TapAndSettle("BackButton");
    EXPECT_EQ(App::nowScreenNo, 212);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A right pattern is taken at the first OK however it was found and however quickly it was tapped: each stud shown
// lit is one that is judged.
TEST_F(Laboratory, TheBoxTakesARightPatternTappedQuicklyAtTheFirstOK) {
    ContinueWith({Before(kBoxLeftClueSeen)});
    Go(552);
    for (int i : {1, 3, 4, 6, 7, 8, 10, 12, 14, 17, 18, 19}) {
        player->Tap(fmt::format("BoxButton{}", i + 1));
        player->Frames(2);
    }
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kBoxSolved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The patterns count each tap as a clockwise quarter from the drawn rest, and the tile turns that way on the screen:
// a wire from its top then points to its right.
TEST_F(Laboratory, AWiringTileTurnsClockwiseAsThePatternsCountIt) {
    ContinueWith({Before(kWorkshopWired)});
    Go(340);
    NodeRef tile = RoomObject(fmt::format("{}/r121_shikake_haisen/r121_shikake_haisen3", kHaisenPath));
    const auto way = [&] {
        return glm::normalize(Drawn(Vec3(tile->WorldMatrix() * glm::vec4(0, 0.1f, 0, 1))) - Drawn(tile));
    };
    EXPECT_LT(way().y, -0.9f) << "at rest the tile's top is up";
    player->TapAndSettle("Tile3");
    EXPECT_GT(way().x, 0.9f) << "after a tap its top points right";
}

// A block that has climbed is tapped where it is drawn: the tap turns it on, from its top level back to the floor.
TEST_F(Laboratory, AClimbedBlockTakesATapWhereItIsDrawn) {
    ContinueWith({Before(kBeakersSolved)});
    Go(145);
    NodeRef block = RoomObject("ShikakeObj/ShikakeTakasaSlider/r121_shikake_takasa_slider1");
    const Vec3 floor = block->Position();
    for (int level = 1; level <= 4; ++level) player->TapAndSettle("Button1");
    ASSERT_NE(block->Position(), floor);
    TapDrawn(block);
    player->Settle();
    EXPECT_NEAR(glm::distance(block->Position(), floor), 0, 1e-3) << "the fifth tap brings it down";
}

// Once solved, the blocks stand at their answer's heights (red 1, yellow 3, green 4, blue 2, purple 0) in a game
// continued later, as they stood when solved; before, they stand on the floor.
TEST_F(Laboratory, TheSolvedBlocksKeepTheirHeightsInAContinuedGame) {
    const std::array<float, 5> floor{-4.7561f, -4.7561f, -4.7561f, -4.7561f, -4.7561f},
        solved{-4.6717f, -4.5029f, -4.4185f, -4.5873f, -4.7561f};
    for (bool done : {false, true}) {
        SCOPED_TRACE(done ? "solved" : "not yet solved");
        ContinueWith({Before(done ? kCheeseTaken : kBeakersSolved)});
        Go(140);
        for (int i = 0; i < 5; ++i) {
            NodeRef block =
                RoomObject(fmt::format("ShikakeObj/ShikakeTakasaSlider/r121_shikake_takasa_slider{}", i + 1));
            EXPECT_NEAR(block->Position().z, (done ? solved : floor)[i], 1e-3) << "block " << i + 1;
        }
    }
}

// The handles of valves 2 and 3 go on where their wheels are drawn once fitted, clear of the bars.
TEST_F(Laboratory, EachHandleFitsWhereItsWheelIsDrawn) {
    struct Valve {
        int screen, item, fitted, wheel;
    };
    // In the valve's own view as in the view of its stem: the first tap with the handle fits it.
    for (Valve valve : {Valve{711, kValve2Handle, kHandle2Fitted, 2}, Valve{371, kValve3Handle, kHandle3Fitted, 3},
                        Valve{710, kValve2Handle, kHandle2Fitted, 2}, Valve{370, kValve3Handle, kHandle3Fitted, 3}}) {
        SCOPED_TRACE(fmt::format("valve {} on {}", valve.wheel, valve.screen));
        ContinueWith({Before(kHandle2Fitted, {kHandle2Taken, kHandle3Taken}), {valve.item}});
        Go(valve.screen);
        Select(valve.item);
        const Vec2 pixel = Drawn(RoomObject(fmt::format("{}/Barubu{}", kBarubuPath, valve.wheel)));
        EXPECT_LT(pixel.y, options.size.y - 200) << "above the item bar";
        player->Tap(pixel);
        player->Settle();
        EXPECT_TRUE(IsEventSet(valve.fitted));
    }
}

// A wheel held at the other valve's stem is refused where it is seen: the stem's disc judders by a move that a still
// shows, in the valve's view as in the view of its stem and in the wide views that show the stem, and the wheel stays
// held.
TEST_F(Laboratory, AWrongWheelOnAStemJuddersItsDisc) {
    struct Stem {
        int screen, wrong, wheel;
    };
    for (Stem stem : {Stem{711, kValve3Handle, 2}, Stem{710, kValve3Handle, 2}, Stem{200, kValve3Handle, 2},
                      Stem{360, kValve3Handle, 2}, Stem{371, kValve2Handle, 3}, Stem{370, kValve2Handle, 3},
                      Stem{400, kValve2Handle, 3}}) {
        SCOPED_TRACE(fmt::format("valve {} on {}", stem.wheel, stem.screen));
        ContinueWith({Before(kHandle2Fitted, {kHandle2Taken, kHandle3Taken}), {kValve2Handle, kValve3Handle}});
        Go(stem.screen);
        Select(stem.wrong);
        const NodeRef disc = RoomObject(fmt::format("{}/StemDisc{}", kBarubuPath, stem.wheel));
        ASSERT_TRUE(disc);
        const Vec3 rest = disc->Position();
        player->Tap(Drawn(disc));
        float farthest = 0;
        for (int frame = 0; frame < 20; ++frame) {
            player->Frames(1);
            farthest = std::max(farthest, glm::distance(disc->Position(), rest));
        }
        EXPECT_GT(farthest, 0.05f) << "the disc judders";
        player->Settle();
        EXPECT_FALSE(IsEventSet(kHandle2Fitted));
        EXPECT_FALSE(IsEventSet(kHandle3Fitted));
    }
}

// The small clock badge and its wire's socket by the screwed plate answer a tap in the views that show them, before
// the wiring is bare: the frame round the badge and the battery's lead light, as the wiring's own ends do.
TEST_F(Laboratory, TheClocksBadgeByThePlateLightsItsLeadAtATap) {
    for (int screen : {334, 310}) {
        SCOPED_TRACE(fmt::format("on {}", screen));
        ContinueWith({Before(kPanelRemoved)});
        Go(screen);
        const NodeRef flash = RoomObject(fmt::format("{}/ClockLeadFlash", kHaisenPath));
        ASSERT_TRUE(flash);
        player->Tap(Drawn(RoomObject(kHaisenPath)->Find("ClockSocket")));
        bool lit = false;
        for (int frame = 0; frame < 6 && !lit; ++frame) {
            player->Frames(1);
            lit = flash->IsActive();
        }
        EXPECT_TRUE(lit) << "the badge's frame lights";
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, screen) << "the tap stays in its view";
    }
}

// Valve 4's wheel stands in plain view through the workshop's opened door: a tap on it there goes to its valve, as
// the hint shows it.
TEST_F(Laboratory, TheWorkshopsWheelIsTappedWhereTheOpenDoorShowsIt) {
    ContinueWith({Before(kValve4Closed)});
    Go(342);
    TapDrawn(RoomObject(fmt::format("{}/Barubu4", kBarubuPath)));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 910);
}

// The workshop's door, shut until the wiring is done, says so: while the grid is still under its plate it rattles
// and shows the padlock; once the grid is bare a tap on it leads there, to the route that it waits on.
TEST_F(Laboratory, TheShutWorkshopDoorShowsThePadlockThenLeadsToItsRoute) {
    ContinueWith({Before(kWorkshopWired, {kClockWired})});
    Go(150);
    TapDrawn(ShikakeObject("ShikakeHaisen/KoboDoor"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 340) << "the bare grid";

    ContinueWith({Before(kPanelRemoved)});
    Go(150);
    NodeRef door = ShikakeObject("ShikakeHaisen/KoboDoor");
    const Vec3 rest = door->Position();
    TapDrawn(door);
    bool padlock = false, moved = false;
    for (int frame = 0; frame < 30; ++frame) {
        player->Frames(1);
        padlock = padlock || InterfaceObject("GameUIObj/GameUICanvas/MenuObj/LockImageObj")->IsActive();
        moved = moved || door->Position() != rest;
    }
    EXPECT_TRUE(padlock && moved) << "padlock " << padlock << ", rattle " << moved;
}

// Valve 3's handle lies on the floor before the glass wall and is taken at a tap where it is drawn, whether valve 2
// is shut or not, from the glass wall's view and from valve 2's, where it lies in sight too: a player who sees it
// first by the open valve's steam takes it then, not after the valve is shut.
TEST_F(Laboratory, TheBlueHandleIsTakenWhereItIsSeenWhetherValveTwoIsShutOrNot) {
    for (int view : {200, 710}) {
        for (bool shut : {false, true}) {
            SCOPED_TRACE(fmt::format("from {}, valve 2 {}", view, shut ? "shut" : "open"));
            ContinueWith({shut ? Before(kHandle3Taken, {kHandle2Taken, kHandle2Fitted, kValve2Closed})
                               : Before(kValve2Closed, {kHandle2Taken, kHandle2Fitted})});
            Go(view);
            const int seen = App::nowScreenNo;
            const Vec2 pixel = Drawn(RoomObject("Handle3"));
            EXPECT_LT(pixel.y, options.size.y - 200) << "above the item bar";
            player->Tap(pixel);
            player->Settle();
            EXPECT_TRUE(IsEventSet(kHandle3Taken));
            EXPECT_EQ(App::nowScreenNo, seen);
        }
    }
}

// At the start, the capsule locks' plates lead to their own view rather than to the robot's bay, and each is shown
// close, where it shows the padlock while the gauges' digits are unset; in the bay, the robot's body, moved there by
// its crane, takes a tap where it is drawn.
TEST_F(Laboratory, ThePlatesAndTheRobotsBodyEachAnswerATap) {
    const auto padlockShown = [] { return InterfaceObject("GameUIObj/GameUICanvas/MenuObj/LockImageObj")->IsActive(); };
    ContinueWith({{}, {}});
    Go(100);
    auto plates = player->FindTarget("ScreenButton331");
    ASSERT_TRUE(plates) << "the plates lead to their view";
    player->Tap(plates->rect.Center());
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 331);
    // A light panel still shut is shown close, and there a tap on it shows the padlock.
    TapDrawn(RoomObject("Capsule1Plate"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 123);
    player->Tap("SendMessageButton");
    bool shown = false;
    for (int frame = 0; frame < 30 && !shown; ++frame) {
        player->Frames(1);
        shown = padlockShown();
    }
    EXPECT_TRUE(shown) << "a locked plate shows the padlock";

    Go(160);
    const Vec2 body = Drawn(RoomObject(kRoboPath)->Find("Crane/CraneHoist/RoboBody"));
    auto robot = player->FindTarget("SendMessageButton");
    ASSERT_TRUE(robot) << "the robot answers a tap";
    EXPECT_TRUE(robot->rect.Contains(body)) << "at " << body.x << "," << body.y;
}

// A tap on the robot in its bay and on the shut tray by the rings is seen in a still, not only heard: the robot's
// head wobbles and the tray's cover jolts.
TEST_F(Laboratory, TheRobotAndTheShutTrayMoveAtATap) {
    ContinueWith({{}, {}});
    Go(160);
    const NodeRef head = RoomObject(kRoboPath)->Find("RoboHead");
    EXPECT_GT(FarthestAfterTap("SendMessageButton", [&] { return head->Euler(); }), 2.f) << "the head wobbles";
    Go(331);
    const NodeRef cover = RoomObject("ShikakeObj/ShikakeControlPanel/RingTray/SlideUpper");
    ASSERT_TRUE(cover);
    EXPECT_GT(FarthestAfterTap("SendMessageButton", [&] { return cover->Position(); }), 0.f) << "the cover jolts";
}

// The views of one valve share its camera, so Back from any of them leaves the valve for the view it was entered
// from: one that went to another of them would seem to do nothing.
TEST_F(Laboratory, BackFromAnyViewOfAValveLeavesIt) {
    struct Case {
        int screen, home, closed;
    };
    for (Case c :
         {Case{712, 360, 0}, Case{713, 360, kValve2Closed}, Case{372, 400, 0}, Case{373, 400, kValve3Closed}}) {
        SCOPED_TRACE(fmt::format("screen {}", c.screen));
        std::vector<int> events = ValvesReady();
        if (c.closed) events.push_back(c.closed);
        ContinueWith({events});
        Go(c.home);
        Go(c.screen);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, c.home);
    }
}

// Closing a valve brings every needle of its gauge to rest at once: by the time the view comes back, the needles on
// their red marks are as many as the digit that the valve gives, and no later look reads another count.
TEST_F(Laboratory, AClosedValvesNeedlesAllRestBeforeItsViewComesBack) {
    ContinueWith({ValvesReady()});
    Go(kValve2OpenScreen);
    player->TapAndSettle("ScreenButton714");
    ASSERT_TRUE(IsEventSet(kValve2Closed));
    auto onMarks = [] {
        int count = 0;
        for (int i = 1; i <= 6; ++i) {
            const float mark = 30 + float((i * 67 + 2 * 41) % 300);
            NodeRef needle = RoomObject(fmt::format("{}/MeterHari2/Meter2_{}/Meter2_{}Hari", kBarubuPath, i, i));
            const Quat onMark = glm::angleAxis(glm::radians(mark), Vec3(1, 0, 0));
            if (std::abs(glm::dot(needle->Rotation(), onMark)) > 0.9995f) ++count;
        }
        return count;
    };
    EXPECT_EQ(onMarks(), 5);
    player->Frames(240);
    EXPECT_EQ(onMarks(), 5);
}

// With every valve shut, each needle of the four boards either covers its red mark or stands well clear of it, tip
// and tail alike, and the boards' counts are their digits.
TEST_F(Laboratory, EveryRestingNeedleIsPlainlyOnOrOffItsMark) {
    ContinueWith({Before(kGaugeDigitsSolved)});
    Go(100);
    const int digits[4] = {3, 5, 1, 4};
    for (int k = 1; k <= 4; ++k) {
        int onMarks = 0;
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(fmt::format("board {} needle {}", k, i));
            const std::string meter = fmt::format("{}/MeterHari{}/Meter{}_{}/Meter{}_{}", kBarubuPath, k, k, i, k, i);
            const Quat between =
                glm::inverse(RoomObject(meter + "Mark")->Rotation()) * RoomObject(meter + "Hari")->Rotation();
            float apart = std::fmod(glm::degrees(glm::angle(between)), 360.0f);
            if (apart > 180) apart = 360 - apart;
            const float fromLine = std::min(apart, 180 - apart);
            if (apart < 3) {
                ++onMarks;
            } else {
                EXPECT_GE(fromLine, 40) << "the needle's tip or tail lies near its mark";
            }
        }
        EXPECT_EQ(onMarks, digits[k - 1]) << "board " << k;
    }
}

// While its valve leaks, every needle of a board swings wide about the side of its dial away from its red mark: no
// still of it shows a needle near the mark, so that no count can be read from a board before its valve is shut.
TEST_F(Laboratory, AnOpenValvesNeedlesSwingWideAndFarFromTheirMarks) {
    ContinueWith({ValvesReady()});
    Go(400);
    auto apartFromMark = [](int k, int i) {
        const std::string meter = fmt::format("{}/MeterHari{}/Meter{}_{}/Meter{}_{}", kBarubuPath, k, k, i, k, i);
        const Quat between =
            glm::inverse(RoomObject(meter + "Mark")->Rotation()) * RoomObject(meter + "Hari")->Rotation();
        float apart = std::fmod(glm::degrees(glm::angle(between)), 360.0f);
        return apart > 180 ? 360 - apart : apart;
    };
    float least[4][6], most[4][6];
    for (auto& row : least) std::fill(std::begin(row), std::end(row), 180.0f);
    for (auto& row : most) std::fill(std::begin(row), std::end(row), 0.0f);
    for (int still = 0; still < 90; ++still) {
        player->Frames(1);
        for (int k = 1; k <= 4; ++k)
            for (int i = 1; i <= 6; ++i) {
                const float apart = apartFromMark(k, i);
                least[k - 1][i - 1] = std::min(least[k - 1][i - 1], apart);
                most[k - 1][i - 1] = std::max(most[k - 1][i - 1], apart);
            }
    }
    for (int k = 1; k <= 4; ++k)
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(fmt::format("board {} needle {}", k, i));
            EXPECT_GE(least[k - 1][i - 1], 100) << "a swinging needle comes near its mark";
            EXPECT_GE(most[k - 1][i - 1] - least[k - 1][i - 1], 40) << "the needle hardly swings";
        }
}

// Both press-order plates stand whole in either's view, and a tap on the other plate moves to its lock.
TEST_F(Laboratory, EachCapsuleLockLeadsToTheOtherPlateShownBesideIt) {
    ContinueWith({Before(kRightArmFitted)});
    Go(120);
    for (int to : {130, 120}) {
        NodeRef other = RoomObject(to == 130 ? "Capsule2Plate" : "Capsule1Plate");
        const Vec2 at = Drawn(other);
        EXPECT_LT(at.y, options.size.y - 200) << "above the back arrow and the item bar";
        TapDrawn(other);
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, to);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// In either light panel's view the other panel's buttons are seen as large as the lock's own: the first tap on one
// leads to that panel's lock and counts there as its first press, so that the rest of the order opens it.
TEST_F(Laboratory, TheFirstTapOnTheOtherPanelsButtonCounts) {
    struct Row {
        int from, to, press, event;
        std::initializer_list<int> rest;
    };
    // Red 2, 5, 1, 4, 3; blue 4, 1, 3, 5, 2.
    for (Row row : {Row{120, 130, 4, kLeftArmFitted, {1, 3, 5, 2}}, Row{130, 120, 2, kRightArmFitted, {5, 1, 4, 3}}}) {
        SCOPED_TRACE(fmt::format("from {}", row.from));
        ContinueWith({Before(kRightArmFitted, {kCapsule1ClueSeen, kCapsule2ClueSeen})});
        Go(row.from);
        const NodeRef plate = RoomObject(row.to == 130 ? "Capsule2Plate" : "Capsule1Plate");
        ASSERT_TRUE(plate);
        const std::function<NodeRef(const NodeRef&)> part = [&](const NodeRef& node) -> NodeRef {
            if (node->Name() == fmt::format("Part{}", row.press)) return node;
            for (NodeRef child : node->Children())
                if (NodeRef found = part(child)) return found;
            return nullptr;
        };
        const NodeRef button = part(plate);
        ASSERT_TRUE(button);
        TapDrawn(button);
        player->Settle();
        ASSERT_EQ(App::nowScreenNo, row.to);
        for (int press : row.rest) player->TapAndSettle(fmt::format("GrpButtonObj/Button{}", press));
        player->TapAndSettle("GrpButtonObj/OKButton");
        EXPECT_TRUE(IsEventSet(row.event)) << "the first tap was the first press";
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The wide views stand in one ring, gone round by the right arrow one way and the left arrow the other; the start
// view's sign by its left arrow turns to the east side, where the glass case and the chip stand are.
TEST_F(Laboratory, TheWideViewsGoRoundBothWaysAndTheStartViewsSignTurnsLeft) {
    ContinueWith({{}});
    const std::vector<int> ring{100, 150, 200, 300, 360, 400, 450};
    Go(100);
    for (std::size_t i = 1; i <= ring.size(); ++i) {
        player->TapAndSettle("RightButton");
        EXPECT_EQ(App::nowScreenNo, ring[i % ring.size()]);
    }
    for (std::size_t i = ring.size(); i-- > 0;) {
        player->TapAndSettle("LeftButton");
        EXPECT_EQ(App::nowScreenNo, ring[i]);
    }
    ASSERT_EQ(App::nowScreenNo, 100);
    player->TapAndSettle("WayToEastSide/ScreenButton450");
    EXPECT_EQ(App::nowScreenNo, 450);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The clock wants power until its route is joined, and says so beside its face and its wire's socket, while its
// digits go on showing the time; once the door has its power the marks still stand, and they go when the clock's
// route is joined.
TEST_F(Laboratory, TheClockShowsItWantsPowerUntilItsRouteIsJoined) {
    struct Row {
        std::vector<int> events;
        bool wants;
    };
    for (const Row& row : {Row{Before(kWorkshopWired), true}, Row{Before(kClockWired, {kWorkshopWired}), true},
                           Row{Before(kClockWired, {kWorkshopWired, kClockWired}), false}}) {
        SCOPED_TRACE(fmt::format("{} events", row.events.size()));
        ContinueWith({row.events});
        Go(334);
        for (std::string_view mark : {"ClockWantsPower", "ClockSocketWantsPower"})
            EXPECT_EQ(RoomObject(fmt::format("{}/{}", kHaisenPath, mark))->IsActive(), row.wants) << mark;
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Every open valve's leak blows from the room's start, in the wide views as in its own, until that valve is shut.
TEST_F(Laboratory, EachOpenValvesSteamBlowsUntilItIsShut) {
    auto jets = [] {
        int count = 0;
        for (NodeRef child : FindTagged("RoomController")->Children())
            if (child->Name() == "GasJet" && child->IsActive()) ++count;
        return count;
    };
    ContinueWith({ValvesReady()});
    Go(400);
    EXPECT_EQ(jets(), 8) << "two jets for each of the four open valves";
    Go(kValve2OpenScreen);
    player->TapAndSettle("ScreenButton714");
    ASSERT_TRUE(IsEventSet(kValve2Closed));
    Go(400);
    player->Frames(120);
    EXPECT_EQ(jets(), 6) << "the shut valve's steam is gone, the others' still blow";
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A valve's gauge board stands on its wall in every view that shows it: the wide views, the valve's own and each view
// that a tap on its stem or wheel leads to, with or without the handle fitted.
TEST_F(Laboratory, EachGaugeBoardStaysInEveryViewOfItsPlace) {
    struct Case {
        std::vector<int> events;
        int from;
        std::string_view tap;
        int to, valve;
    };
    const std::vector<int> bare = Before(kValve1Closed, {kHandle2Taken, kHandle3Taken});
    for (const Case& c : {Case{bare, 360, "", 360, 2}, Case{bare, 400, "", 400, 3},
                          Case{bare, kValve2ReturnScreen, "Barubu2", kValve2NoHandleScreen, 2},
                          Case{bare, kValve3ReturnScreen, "Barubu3", kValve3NoHandleScreen, 3},
                          Case{ValvesReady(), kValve2ReturnScreen, "Barubu2", kValve2OpenScreen, 2},
                          Case{ValvesReady(), kValve3ReturnScreen, "Barubu3", kValve3OpenScreen, 3}}) {
        SCOPED_TRACE(fmt::format("{} to {}", c.from, c.to));
        ContinueWith({c.events});
        Go(c.from);
        // The tap lands where the wheel sits on its stem, fitted or not.
        if (!c.tap.empty()) {
            TapDrawn(RoomObject(fmt::format("{}/{}", kBarubuPath, c.tap)));
            player->Settle();
        }
        ASSERT_EQ(App::nowScreenNo, c.to);
        EXPECT_TRUE(RoomObject(fmt::format("{}/MeterHari{}", kBarubuPath, c.valve))->IsActive());
        player->Frames(30);
        EXPECT_TRUE(RoomObject(fmt::format("{}/MeterHari{}", kBarubuPath, c.valve))->IsActive());
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The shelf's buttons stay on its face when the drawer under them slides out, in the drawer's view and after a restart.
TEST_F(Laboratory, TheShelfsButtonsStayOnItsFaceWhenItsDrawerOpens) {
    // The set that the lock lights stands on the shelf's face; the buttons shown at other times must stand with it.
    auto apart = [] {
        return glm::distance(
            RoomObject("r121_kusuri_tana_hikidashi_buttonGrp/Whole1")->WorldPosition(),
            RoomObject(fmt::format("{}/{}1", kDrawerButtonsPath, kDrawerButtonsPath))->WorldPosition());
    };
    ContinueWith({Before(kDrawersSolved, {kDrawersSolved})});
    Go(kDrawersSolvedScreen);
    player->Settle();
    EXPECT_LT(apart(), 1e-4f);
    player->TapAndSettle("BackButton");
    EXPECT_LT(apart(), 1e-4f);
}

// Pouring the water into the tube closes in on the chart that its layers draw; the chart is then tapped from the
// cabinet as well.
TEST_F(Laboratory, ThePouredTubeClosesInOnItsChart) {
    ContinueWith({Before(kTubePoured), {kWaterFlask}});
    Go(140);
    Select(kWaterFlask);
    TapDrawn(RoomObject("ShikakeObj/ShikakeShikenkan/Liquid"));
    player->Settle();
    EXPECT_TRUE(IsEventSet(kTubePoured));
    EXPECT_EQ(App::nowScreenNo, 144);
    player->TapAndSettle("BackButton");
    EXPECT_EQ(App::nowScreenNo, 140);
    EXPECT_TRUE(player->FindTarget("ScreenButton144"));
}

// The solved rings are still shown close at a tap on them, rather than the chip's view elsewhere on the console.
TEST_F(Laboratory, TheSolvedRingsAreShownCloseAtATap) {
    ContinueWith({Before(kRingsSolved, {kRingsSolved})});
    Go(331);
    ExpectWay({{"ScreenButton311", 314}, {"BackButton", 331}});
}

// The screwed plate, bared by the switches, is tapped from the room's middle straight to its own view.
TEST_F(Laboratory, TheBaredScrewedPlateIsTappedStraightFromTheMiddle) {
    ContinueWith({Before(kPanelRemoved)});
    Go(100);
    TapDrawn(RoomObject("ShikakeObj/ShikakeControlPanel/ScrewedPlate"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 310);
}

// Back from a close-up that more than one view leads to returns to the view that it was entered from.
TEST_F(Laboratory, BackReturnsToTheViewACloseUpWasEnteredFrom) {
    ContinueWith({Before(kChip2Taken)});
    Go(331);
    ExpectWay({{"ScreenButton313", 313}, {"BackButton", 331}});

    ContinueWith({Before(kCheeseTaken)});
    Go(342);
    ExpectWay({{"ScreenButton900", 900}, {"BackButton", 342}, {"BackButton", 150}});
}

// Each close-up that two views lead to, and each view of a valve entered from either of its views, returns on Back
// to the view that it was entered from: the red valve's views, entered from the glass wall, led back to the shelf.
TEST_F(Laboratory, BackFromEachSharedCloseUpReturnsToTheViewItWasEnteredFrom) {
    struct Row {
        std::vector<int> events;
        int from, close;
        std::string_view then;
        int after;
    };
    const std::vector<int> valves = Before(kValve2Closed, {kHandle2Taken, kHandle2Fitted});
    for (const Row& row :
         {Row{valves, 200, 710, "ValveButton2", 712}, Row{valves, 360, 710, "ValveButton2", 712},
          Row{valves, 200, 710, "", 0}, Row{Before(kSwitchesSolved), 151, 334, "", 0}, Row{{}, 150, 151, "", 0},
          Row{Before(kSwitchesSolved), 100, 334, "", 0}, Row{Before(kRingsSolved), 450, 331, "", 0},
          Row{Before(kRingsSolved), 100, 331, "", 0}, Row{Before(kShapesSolved), 300, 512, "", 0},
          Row{Before(kShapesSolved), 200, 512, "", 0}, Row{{}, 390, 380, "", 0}, Row{{}, 400, 380, "", 0}}) {
        SCOPED_TRACE(fmt::format("{} from {} then {}", row.close, row.from, row.then));
        ContinueWith({row.events});
        Go(row.from);
        player->TapAndSettle(fmt::format("ScreenButton{}", row.close));
        ASSERT_EQ(App::nowScreenNo, row.close);
        if (!row.then.empty()) {
            player->TapAndSettle(row.then);
            ASSERT_EQ(App::nowScreenNo, row.after);
        }
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, row.from);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The mouse's house is round the corner from the shelf and from the glass case: a sign in each of those views turns
// to it.
TEST_F(Laboratory, TheSignsByTheMousesHouseTurnToIt) {
    ContinueWith({Before(kHandle3Fitted)});
    for (int from : {360, 450}) {
        SCOPED_TRACE(fmt::format("from {}", from));
        Go(from);
        player->TapAndSettle("ScreenButton400");
        EXPECT_EQ(App::nowScreenNo, 400);
    }
}

// Every clue card and poster, and each light panel, is shown close at a tap wherever it is seen, drawn clear of the
// bars; Back returns to the view it was tapped in. A light panel still shut is shown close all the same.
TEST_F(Laboratory, EachCardAndPanelIsShownCloseAtATapWhereverItIsSeen) {
    struct Row {
        int before, from;
        std::string_view thing;
        int close;
    };
    for (Row row :
         {Row{kCheeseTaken, 342, "CapsuleCard1", 905}, Row{kWorkshopWired, 150, "CapsuleCard1", 906},
          Row{kCapsule2ClueSeen, kMouseDoorOpenScreen, "CapsuleCard2", 386},
          Row{kBoxRightClueSeen, 212, "CellPoster", 232}, Row{kGaugeDigitsSolved, 331, "Capsule1Plate", 123},
          Row{kGaugeDigitsSolved, 331, "Capsule2Plate", 133}, Row{kRightArmFitted, 331, "Capsule1Plate", 120}}) {
        SCOPED_TRACE(fmt::format("{} from {}", row.thing, row.from));
        ContinueWith({Before(row.before)});
        Go(row.from);
        NodeRef thing = RoomObject(row.thing);
        TapDrawn(thing);
        player->Settle();
        ASSERT_EQ(App::nowScreenNo, row.close);
        const Vec2 at = Drawn(thing);
        EXPECT_GT(at.x, options.size.x * 0.3f);
        EXPECT_LT(at.x, options.size.x * 0.7f);
        EXPECT_GT(at.y, 200) << "below the bars";
        EXPECT_LT(at.y, options.size.y - 200) << "above the back arrow and the item bar";
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, row.from);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The gauge panels that stand side-on to their valves' views are each shown flat and near at a tap, with their
// gauges in sight, and Back returns to the valve.
TEST_F(Laboratory, EachSideOnGaugePanelIsShownFlatAtATap) {
    struct Panel {
        int valve, from, close;
    };
    for (Panel panel : {Panel{2, kValve2OpenScreen, 715}, Panel{3, kValve3OpenScreen, 375}, Panel{4, 910, 915}}) {
        SCOPED_TRACE(fmt::format("valve {}", panel.valve));
        ContinueWith({ValvesReady()});
        Go(panel.from);
        NodeRef gauges = RoomObject(fmt::format("{}/MeterHari{}", kBarubuPath, panel.valve));
        TapDrawn(gauges);
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, panel.close);
        EXPECT_TRUE(gauges->IsActive());
        const Vec2 at = Drawn(gauges);
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, options.size.x);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, panel.from);
    }
}

// The mouse waits in its doorway for the cheese: the cheese given on the mouse itself is taken, as at its door.
TEST_F(Laboratory, TheCheeseGivenOnTheMouseItselfIsTaken) {
    ContinueWith({Before(kCheeseGiven), {kCheese}});
    Go(381);
    Select(kCheese);
    auto target = player->FindTarget("BlueMouseButton");
    ASSERT_TRUE(target);
    EXPECT_LT(target->rect.min.y + target->rect.size.y / 2, options.size.y - 110) << "above the item bar";
    EXPECT_TRUE(RoomObject("MouseAsk")->IsActiveSelf()) << "the waiting mouse asks for the cheese";
    player->TapAndSettle("BlueMouseButton");
    EXPECT_TRUE(IsEventSet(kCheeseGiven));
    EXPECT_FALSE(RoomObject("MouseAsk")->IsActiveSelf());
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The chip the mouse holds out for its cheese is taken at a tap where it is drawn, clear of every button, in the
// mouse's doorway and in the planter's view beside it, on every shape of screen.
TEST_F(Laboratory, TheMousesChipIsTakenWhereItIsDrawn) {
    for (glm::ivec2 size : {glm::ivec2{540, 960}, {720, 960}, {540, 1170}}) {
        for (int screen : {int{kMouseDoorOpenScreen}, 390}) {
            SCOPED_TRACE(fmt::format("{}x{} on {}", size.x, size.y, screen));
            options.size = size;
            ContinueWith({Before(kChip1Received)});
            Go(screen);
            NodeRef chip = FindTagged("BlueMouseChip");
            ASSERT_TRUE(chip && chip->IsActive());
            const Vec2 at = Drawn(chip);
            EXPECT_LT(at.y, options.size.y - 200) << "above the back arrow and the item bar";
            player->Tap(at);
            player->Settle();
            EXPECT_TRUE(IsEventSet(kChip1Received));
            EXPECT_TRUE(IsItemHeld(kChip1));
        }
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The cheese is taken at the first tap where it is drawn, seen through the workshop's door or in the workshop, and
// the mouse across the room is seen to wake.
TEST_F(Laboratory, TheCheeseIsTakenAtTheFirstTapOnItAndTheMouseIsSeenToWake) {
    for (int screen : {342, 900}) {
        SCOPED_TRACE(screen);
        ContinueWith({Before(kCheeseTaken)});
        Go(screen);
        TapDrawn(RoomObject("Cheese"));
        // Once the cheese's board is closed, the view turns to the mouse as it wakes, and then comes back.
        bool shown = false;
        for (int frame = 0; frame < 8 * 60; ++frame) {
            if (auto close = player->FindTarget("CloseButton")) player->Tap(close->rect.Center());
            player->Frames(1);
            shown = shown || App::nowScreenNo == kMouseWakeScreen;
        }
        player->Settle();
        EXPECT_TRUE(IsEventSet(kCheeseTaken));
        EXPECT_TRUE(shown) << "the mouse woke out of sight";
        EXPECT_EQ(App::nowScreenNo, screen);
        // The mouse wakes across the room; its bubble asks for the cheese from then on.
        EXPECT_TRUE(RoomObject("MouseAsk")->IsActiveSelf());
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The tank's padlock takes only its own tap: its funnel behind the shut glass rattles in place, and once it is open
// the blocks lead straight to their own lock.
TEST_F(Laboratory, TheTanksPadlockAndItsBlocksTakeTheirOwnTaps) {
    ContinueWith({Before(kClockLettersSolved)});
    Go(450);
    TapDrawn(ShikakeObject("ShikakeShikenkan/Liquid"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 450) << "the funnel is not the padlock";
    TapDrawn(RoomObject("Jyomae"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 520);
    ContinueWith({Before(kBeakersSolved)});
    Go(450);
    TapDrawn(ShikakeObject("ShikakeShikenkan/LiquidHint"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 140);
    Go(450);
    TapDrawn(ShikakeObject("ShikakeTakasaSlider/r121_shikake_takasa_slider3"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 145);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Each shut thing that looks usable answers a tap where it is drawn with the padlock, and the view stays: the ring
// tray, the console's hatches seen wide or by the clock, the tank's funnel and blocks, and the pole stand's box.
TEST_F(Laboratory, EachShutThingShowsThePadlockAtATapWhereverItIsSeen) {
    struct Case {
        int before, screen;
        std::string_view thing;
    };
    const Case cases[] = {
        {kRingsSolved, 331, "ShikakeControlPanel/RingTray/SlideUpper"},
        {kGaugeDigitsSolved, 100, "ShikakeControlPanel/Hatches/HatchFrame1/r121_control_panel_hatchL1"},
        {kGaugeDigitsSolved, 100, "ShikakeControlPanel/Hatches/HatchFrame2/r121_control_panel_hatchR2"},
        {kGaugeDigitsSolved, 334, "ShikakeControlPanel/Hatches/HatchFrame1/r121_control_panel_hatchL2"},
        {kClockLettersSolved, 450, "ShikakeShikenkan/Liquid"},
        {kClockLettersSolved, 450, "ShikakeTakasaSlider/r121_shikake_takasa_slider2"},
        {kBeakersSolved, 450, "ShikakeChip/ChipHatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {}", c.thing, c.screen));
        ContinueWith({Before(c.before)});
        Go(c.screen);
        TapDrawn(ShikakeObject(c.thing));
        bool padlock = false;
        for (int frame = 0; frame < 30; ++frame) {
            player->Frames(1);
            padlock = padlock || InterfaceObject("GameUIObj/GameUICanvas/MenuObj/LockImageObj")->IsActive();
        }
        EXPECT_TRUE(padlock);
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, c.screen);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Two switches tapped one straight after the other both flip, and the rack's pattern so entered opens at OK.
TEST_F(Laboratory, QuickTapsOnTwoSwitchesEachCount) {
    ContinueWith({Before(kSwitchesSolved)});
    Go(320);
    player->Tap("Switch2");
    player->Frames(1);
    player->Tap("Switch3");
    player->Settle();
    player->TapAndSettle("OKButton");
    EXPECT_TRUE(IsEventSet(kSwitchesSolved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Taps on the tiles a frame apart each turn a tile, in order, though each comes while the last tile still turns; the
// route that they join ends the run, and the taps after it are dropped.
TEST_F(Laboratory, QuickTapsOnTheTilesEachCount) {
    constexpr int kDoor[] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 3, 1, 3, 0, 0, 0, 0};
    ContinueWith({Before(kWorkshopWired)});
    Go(340);
    for (int k = 0; k < 16; ++k)
        for (int turns = 0; turns < kDoor[k]; ++turns) {
            player->Tap(fmt::format("Tile{}", k + 1));
            player->Frames(1);
        }
    player->Tap("Tile5");
    player->Settle();
    EXPECT_TRUE(IsEventSet(kWorkshopWired)) << "every quick tap turned its tile";
    EXPECT_NEAR(RoomObject(fmt::format("{}/r121_shikake_haisen/r121_shikake_haisen5", kHaisenPath))->Euler().z, 0, 1e-3)
        << "a tap after the route is joined is dropped";
    EXPECT_EQ(App::nowScreenNo, kWorkshopOpenScreen);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Each tile takes a tap anywhere on it: the battery's area, which reaches down over the top row, lies under them.
TEST_F(Laboratory, EveryTileTakesATapAnywhereOnIt) {
    ContinueWith({Before(kWorkshopWired)});
    Go(340);
    for (int k = 1; k <= 16; ++k) ExpectUncovered(fmt::format("Tile{}", k), 4);
}

// Once the door's route is joined, the board by the workshop leads to the grid at a tap, and there the waiting route's
// ends, the clock's socket and the battery, each answer with a flash of the battery's lead.
TEST_F(Laboratory, TheWaitingRouteIsOneTapFromTheBoardAndItsEndsAnswer) {
    ContinueWith({Before(kClockWired, {kWorkshopWired})});
    Go(kWorkshopOpenScreen);
    // The pulsing lamp on the board was taken for a button: a tap on it leads to the grid.
    TapDrawn(ShikakeObject("ShikakeHaisen/ClockRouteLamp"));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 340);
    NodeRef flash = ShikakeObject("ShikakeHaisen/ClockLeadFlash");
    for (std::string_view end : {"ClockSocket", "Battery"}) {
        EXPECT_FALSE(flash->IsActiveSelf());
        player->Tap(end);
        player->Frames(2);
        EXPECT_TRUE(flash->IsActiveSelf()) << end;
        player->Settle();
    }
    EXPECT_FALSE(flash->IsActiveSelf());
    EXPECT_EQ(App::nowScreenNo, 340);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Under the lifted pot the key is taken at a tap on its bow, the end that shows past the rim, as on its shaft.
TEST_F(Laboratory, TheKeyUnderThePotIsTakenAtATapOnItsBow) {
    ContinueWith({Before(kLabKeyTaken)});
    Go(390);
    NodeRef planter = RoomObject(kPlanterPath);
    const float rest = planter->Position().y;
    player->TapAndSettle("PlanterButton");
    ASSERT_GT(planter->Position().y, rest + 0.1f);
    NodeRef key = RoomObject("LabKey");
    player->Tap(Drawn(Vec3(key->WorldMatrix() * glm::vec4(0, 0.05f, 0, 1))));
    player->Settle();
    EXPECT_TRUE(IsEventSet(kLabKeyTaken));
    EXPECT_NEAR(planter->Position().y, rest, 1e-3) << "the pot is set down once the key is taken";
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The ring on the box's false bottom, tapped in the opened box's view, lifts the bottom at once: the next tap takes
// what lies under it.
TEST_F(Laboratory, TheFalseBottomLiftsAtTheFirstTapOnItsRing) {
    ContinueWith({Before(kScrewdriverTaken)});
    Go(kBoxOpenScreen);
    TapDrawn(RoomObject(kUchiFutaPath));
    player->Settle();
    ASSERT_EQ(App::nowScreenNo, 555);
    player->TapAndSettle("InnerLidButton");
    EXPECT_TRUE(IsEventSet(kScrewdriverTaken));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The slide lies on the false bottom beside its ring: it is taken at a tap where it is drawn, in the open box's view
// and in the ring's, where it rises with the lifted bottom.
TEST_F(Laboratory, TheSlideIsTakenWhereItLiesInEitherViewOfTheOpenBox) {
    for (bool viaRing : {false, true}) {
        SCOPED_TRACE(viaRing ? "after the ring" : "in the open box");
        ContinueWith({Before(kSlideTaken)});
        Go(kBoxOpenScreen);
        NodeRef slide = RoomObject(fmt::format("{}/Slide", kUchiFutaPath));
        ASSERT_TRUE(slide);
        if (viaRing) {
            TapDrawn(RoomObject(kUchiFutaPath));
            player->Settle();
            ASSERT_EQ(App::nowScreenNo, 555);
        }
        TapDrawn(slide);
        player->Settle();
        EXPECT_TRUE(IsEventSet(kSlideTaken));
        EXPECT_FALSE(IsEventSet(kScrewdriverTaken));
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// Through the study's glass, each thing that is seen answers a tap as itself: once the door is open, each clue on the
// study's walls is read close and Back returns to the glass; while it is shut, a tap where each is drawn stays put
// (the glass clinks), and only the lock box leads on.
TEST_F(Laboratory, EachThingSeenThroughTheGlassAnswersATapAsItself) {
    struct Row {
        int close;
        Vec2 at;
    };
    std::vector<Row> rows{{230, {}}, {232, {}}, {234, {}}, {512, {}}};
    ContinueWith({Before(kShapesSolved)});
    for (Row& row : rows) {
        SCOPED_TRACE(fmt::format("open, to {}", row.close));
        Go(200);
        const auto target = player->FindTarget(fmt::format("ScreenButton{}", row.close));
        ASSERT_TRUE(target);
        row.at = target->point;
        player->Tap(row.at);
        player->Settle();
        EXPECT_EQ(App::nowScreenNo, row.close);
        player->TapAndSettle("BackButton");
        EXPECT_EQ(App::nowScreenNo, 200);
    }
    ContinueWith({Before(kLabDoorOpen)});
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("shut, where {} is drawn", row.close));
        Go(200);
        player->Tap(row.at);
        player->Settle();
        // The microscope stands on this side of the glass.
        EXPECT_EQ(App::nowScreenNo, row.close == 512 ? 512 : 200);
    }
    Go(200);
    player->TapAndSettle("ScreenButton210");
    EXPECT_EQ(App::nowScreenNo, 210);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The water flask is seen from further along; closing its view puts the shared camera group and the frame back.
TEST_F(Laboratory, TheFlasksZoomViewPutsTheCameraGroupAndFrameBack) {
    ContinueWith({Before(kTubePoured), {kWaterFlask}});
    NodeRef group = GameplayController::Instance()->ItemCameraGroup();
    const Vec3 before = group->Position();
    const Color frame = ZoomFrameColor();
    TapCell(0);
    TapCell(0);
    EXPECT_NEAR(group->Position().x, -17.6f, 1e-4);
    EXPECT_NE(ZoomFrameColor(), frame);
    player->TapAndSettle("CloseButton");
    EXPECT_EQ(group->Position(), before);
    EXPECT_EQ(ZoomFrameColor(), frame);
}

// The planter and the book go back at once when their screen is left in the middle of their move.
TEST_F(Laboratory, LeavingDuringALiftPutsThePlanterAndTheBookBack) {
    ContinueWith({Before(kLabKeyTaken)});
    NodeRef planter = RoomObject(kPlanterPath);
    const Vec3 rest = planter->Position();
    Go(390);
    player->Tap("PlanterButton");
    player->Frames(3);
    player->Tap("BackButton");
    player->Settle();
    EXPECT_EQ(planter->Position(), rest);

    ContinueWith({Before(kBookPageOpened)});
    NodeRef book = RoomObject(kBookPath);
    const Vec3 shelf = book->Position();
    Go(220);
    player->Tap("BookButton");
    player->Frames(3);
    player->Tap("BackButton");
    player->Settle();
    EXPECT_EQ(book->Position(), shelf);
    EXPECT_FALSE(IsEventSet(kBookPageOpened));
}

// The mouse's flag of sleep is the whole game's: a sleeping mouse seen before does not keep an awake one asleep.
TEST_F(Laboratory, AnAwakeMouseIsNotTakenForAsleep) {
    ContinueWith({Before(kCheeseTaken)});
    Go(kMouseDoorOpenScreen);
    ContinueWith({Before(kChip1Received)});
    Go(kMouseDoorOpenScreen);
    player->TapAndSettle("MouseRoomButton");
    EXPECT_TRUE(IsEventSet(kChip1Received));
    player->Tap("CloseButton");
    player->Settle();
    player->TapAndSettle("MouseRoomButton");
    EXPECT_EQ(App::nowScreenNo, kMouseDoorOpenScreen) << "the mouse stands awake: its room has nothing more";
}

// The wiring patterns work in either order, and a result that comes after its screen has gone is dropped.
TEST_F(Laboratory, TheWiringPatternsOpenInEitherOrderAndALateResultIsDropped) {
    constexpr int kDoor[] = {1, 0, 1, 1, 0, 1, 1, 1, 0, 3, 1, 3, 0, 0, 0, 0};
    constexpr int kClock[] = {0, 0, 0, 1, 1, 2, 0, 1, 1, 3, 1, 3, 1, 1, 0, 1};
    auto set = [this](const int* states, int skip) {
        for (int k = 15; k >= 0; --k)
            for (int turns = 0; k != skip && turns < states[k]; ++turns)
                player->TapAndSettle(fmt::format("Tile{}", k + 1));
    };
    ContinueWith({Before(kWorkshopWired)});
    Go(340);
    set(kDoor, 5);
    player->Tap("Tile6");
    player->Tap("BackButton");
    player->Settle();
    EXPECT_FALSE(IsEventSet(kWorkshopWired)) << "the unit had gone when the tile stopped";
    EXPECT_THAT(player->Faults(), IsEmpty());
    Go(340);
    TapTimes("Tile6", 4);
    EXPECT_TRUE(IsEventSet(kWorkshopWired)) << "the tiles keep their turns for the visit";
    // The door opens onto the workshop, and the clock's route is still to be joined on the grid.
    Wait(kWorkshopOpenScreen);
    // It stands open on its hinge, where it can be seen, not gone.
    NodeRef door = ShikakeObject("ShikakeHaisen/KoboDoor");
    EXPECT_TRUE(door->IsActiveSelf());
    EXPECT_NEAR(std::remainder(door->Euler().y + 110, 360.0f), 0, 1e-2);
    // Where the player lands, the board by the door shows one route of two: the door's lamp green, the clock's red.
    auto lit = [](std::string_view lamp) {
        return ShikakeObject(fmt::format("ShikakeHaisen/{}", lamp))->Get<MeshRenderer>()->color.g > 0.5f;
    };
    EXPECT_TRUE(lit("DoorRouteLamp"));
    EXPECT_FALSE(lit("ClockRouteLamp"));
    EXPECT_TRUE(ShikakeObject("ShikakeHaisen/ClockRouteLamp/Halo")->IsActiveSelf());
    Go(340);
    int fromDoor[16];
    // The clock's route takes tiles 1 to 3 and 7 in any turn.
    for (int k = 0; k < 16; ++k) fromDoor[k] = k < 3 || k == 6 ? 0 : (kClock[k] - kDoor[k] + 4) % 4;
    set(fromDoor, -1);
    EXPECT_TRUE(IsEventSet(kClockWired)) << "the grid takes the clock's route straight after the door's";
    Wait(kClockLettersScreen);
    EXPECT_TRUE(lit("ClockRouteLamp"));

    ContinueWith({Before(kWorkshopWired)});
    Go(340);
    set(kClock, -1);
    EXPECT_TRUE(IsEventSet(kClockWired));
    EXPECT_FALSE(IsEventSet(kWorkshopWired));
    Wait(kClockLettersScreen);
    Resume();
    Go(340);
    // With the clock's route joined first, the door's socket is the one that still pulses.
    EXPECT_TRUE(ShikakeObject("ShikakeHaisen/DoorSocket/Halo")->IsActiveSelf()) << "the door's route still waits";
    EXPECT_FALSE(ShikakeObject("ShikakeHaisen/ClockSocket/Halo")->IsActiveSelf());
    set(kDoor, -1);
    EXPECT_TRUE(IsEventSet(kWorkshopWired));
    Wait(kWorkshopOpenScreen);
}

// The clock shows the injected local time, a blank for a leading zero, and its letters once it is shorted.
TEST_F(Laboratory, TheClockReadsTheLocalTimeUntilItShowsItsLetters) {
    auto places = [] {
        std::vector<std::pair<float, std::string>> shown;
        for (NodeRef child : FindTagged(tag::kRoomController)->Children())
            if (child->Name().starts_with("Suji") || child->Name().starts_with("Moji"))
                if (!child->IsDestroyed()) shown.emplace_back(-child->Position().x, child->Name());
        std::ranges::sort(shown);
        std::vector<std::string> names;
        for (auto& [x, name] : shown) names.push_back(name);
        return names;
    };
    options.time = {.year = 2026, .month = 1, .day = 1, .hour = 9, .minute = 5};
    ContinueWith({Before(kClockWired)});
    EXPECT_THAT(places(), ElementsAre("SujiNashi", "Suji9", "Suji0", "Suji5"));
    options.time = {.year = 2026, .month = 1, .day = 1, .hour = 23, .minute = 59};
    ContinueWith({Before(kClockWired)});
    EXPECT_THAT(places(), ElementsAre("Suji2", "Suji3", "Suji5", "Suji9"));
    ContinueWith({Before(kClockLettersSolved)});
    EXPECT_THAT(places(), ElementsAre("MojiV", "MojiO", "MojiL", "MojiT"));
}

// The screen rules: the first that holds is the only one tried.
TEST_F(Laboratory, TheHintFollowsTheScreenRules) {
    ContinueWith({Before(kShapesSolved)});
    struct Case {
        int screen;
        std::vector<int> set;
        int hint;
    };
    const Case kCases[] = {
        {100, {}, kShapesSolved},
        {340, {}, kWorkshopWired},
        {340, {kWorkshopWired}, kClockWired},
        {340, {kWorkshopWired, kClockWired}, kShapesSolved},
        {512, {}, kShapesSolved},
        {512, {kSlideTaken}, kSlidePlaced},
        {552, {kBoxLeftClueSeen, kBoxRightClueSeen, kBoxSolved}, kShapesSolved},
        {311, {kLabDoorOpen}, kRingsClueSeen},
    };
    for (const Case& c : kCases) {
        const auto saved = App::eventInfo;
        for (int event : c.set) App::eventInfo[event] = true;
        App::nowScreenNo = c.screen;
        EXPECT_EQ(HintNo(), c.hint) << "screen " << c.screen;
        App::eventInfo = saved;
    }
    App::eventInfo.fill(true);
    App::nowScreenNo = 100;
    EXPECT_EQ(HintNo(), 0);
}

// Awake before its shut door, the mouse takes the cheese at a tap anywhere on it: belly, head or feet.
TEST_F(Laboratory, TheCheeseIsTakenAnywhereOnTheMouseBeforeItsShutDoor) {
    for (float lift : {-40.f, 60.f, 140.f}) {
        SCOPED_TRACE(fmt::format("{} above its middle", lift));
        ContinueWith({Before(kCheeseGiven), {kCheese}});
        Go(380);
        Select(kCheese);
        Vec2 at = Drawn(FindTagged(tag::kCharaNezumiBlue));
        at.y -= lift;
        player->Tap(at);
        player->Settle();
        EXPECT_TRUE(IsEventSet(kCheeseGiven));
    }
    EXPECT_THAT(player->Faults(), IsEmpty());
}

}  // namespace
namespace doors::r121 {
// The robot on the clear sits whole: its head on its neck, just above its body, as it was fitted.
TEST_F(Laboratory, TheClearsRobotSitsWithItsHeadOn) {
    ContinueWith({Before(kFinaleBegun, {kChipsPlaced})});
    Finish();
    player->Settle();
    NodeRef robo = RoomObject(kRoboPath)->Find("r121_chara_nezumi_robo");
    ASSERT_TRUE(robo);
    const Vec3 body = robo->Find("Turner/Body")->WorldPosition(), head = robo->Find("Turner/Head")->WorldPosition();
    EXPECT_NEAR(head.y - body.y, 0.8f, 0.2f) << "in metres";
    EXPECT_NEAR(glm::length(Vec2(head.x - body.x, head.z - body.z)), 0, 0.2f);
}

}  // namespace doors::r121

// The dresser's wheels turn up circle, star, drop, moon, heart and square in turn: stepping each wheel on by one more
// than the last (star, drop, moon, heart) does not open it, and the portrait's order, moon, star, heart, drop, does.
TEST_F(Laboratory, TheDressersLockIsNotOpenedByTheWheelsOwnCycle) {
    ContinueWith({Before(kShapesSolved)});
    Go(240);
    auto turn = [&](const std::vector<int>& taps) {
        for (int wheel = 1; wheel <= 4; ++wheel) {
            for (int i = 0; i < taps[wheel - 1]; ++i) player->TapAndSettle(fmt::format("Button{}", wheel));
        }
        player->TapAndSettle("OKButton");
    };
    turn({1, 2, 3, 4});
    EXPECT_FALSE(IsEventSet(kShapesSolved));
    EXPECT_EQ(App::nowScreenNo, 240);
    // From star, drop, moon, heart on to moon, star, heart, drop: six shapes to a wheel.
    turn({2, 5, 1, 4});
    EXPECT_TRUE(IsEventSet(kShapesSolved));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// An empty chip slot shows the outline of its chip, and tapped with no chip in hand it swells where it is seen; a
// chip set there hides the outline, which taking the chip back shows again.
TEST_F(Laboratory, AnEmptyChipSlotShowsItsChipAndAnswersATapWithoutOne) {
    ContinueWith({Before(kChipsPlaced), {kChip1}});
    Go(920);
    NodeRef ghost = RoomObject(kChipPath)->Find("r121_chip_slot_ghost1");
    ASSERT_TRUE(ghost);
    EXPECT_TRUE(ghost->IsActive());
    const Vec3 rest = ghost->Scale();
    player->Tap("Slot1");
    player->Frames(1);
    EXPECT_GT(ghost->Scale().x, rest.x * 1.01f) << "an empty slot tapped with no chip answers where it is seen";
    player->Settle();
    Select(kChip1);
    player->Tap("Slot1");
    player->Settle();
    EXPECT_FALSE(ghost->IsActive()) << "a set chip hides its outline";
    player->Tap("Slot1");
    player->Settle();
    EXPECT_TRUE(ghost->IsActive()) << "an emptied slot shows its outline again";
    EXPECT_THAT(player->Faults(), IsEmpty());
}
}  // namespace doors::r121
