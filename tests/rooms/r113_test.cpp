#include "rooms/r113/controller.h"
#include "rooms/r113/names.h"
#include "support/room_test.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "ui/hints/hint_number.h"

namespace doors::r113 {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kHiveScreen = 150, kMazeScreen = 310, kHourglassClueScreen = 420;

// The room of bees and sweets, played from saves that its own steps would leave.
class BeesAndSweets : public RoomTest {
protected:
    BeesAndSweets() : RoomTest(113) {}

    // Every event from the first to `last`, but those left out.
    static std::vector<int> Upto(int last, std::initializer_list<int> without = {}) {
        std::vector<int> events;
        for (int e = 1; e <= last; ++e)
            if (std::ranges::find(without, e) == without.end()) events.push_back(e);
        return events;
    }
    static std::vector<NodeRef> Bees() {
        std::vector<NodeRef> bees;
        for (NodeRef child : FindTagged(tag::kRoomController)->Children())
            if (child->Name() == "CharaBee" && !child->IsDestroyed()) bees.push_back(child);
        return bees;
    }
    // Where the controller has each bee settle, in its own space.
    static std::vector<Vec3> PotPoses() {
        return FindTagged(tag::kRoomController)->Get<Room113Controller>()->m_HoneyPotEndPos;
    }
    void ExpectBeesOnPots() {
        std::vector<NodeRef> bees = Bees();
        ASSERT_EQ(bees.size(), 5u);
        std::vector<Vec3> poses = PotPoses();
        for (size_t i = 0; i < bees.size(); ++i)
            EXPECT_LT(glm::distance(bees[i]->Position(), poses[i]), 1e-3f) << "bee " << i + 1;
    }
    void TapAndRest(std::string_view area) {
        player->Tap(area);
        player->Settle();
    }
};

// The bee key turns in the hive: a bee leaves it each second, the swarm is shown 7 s after the first, the bees settle
// on their pots, and they are there when the room is entered again. The flight's screens hold the player still.
TEST_F(BeesAndSweets, TheBeesFlyOutOneASecondAndSettleOnTheirPotsForGood) {
    ContinueWith({Upto(kBeeKeyTaken), {kBeeKey}});
    Go(kHiveScreen);
    Select(kBeeKey);
    player->Tap("UseItemButton6");
    player->RunUntil([] { return !Bees().empty(); }, "the first bee");
    EXPECT_TRUE(IsEventSet(kBeesOnPots)) << "the key's use is saved at once";
    EXPECT_FALSE(player->CanTap("MenuButton")) << "a cut-scene";
    for (size_t more = 2; more <= 5; ++more) {
        player->Seconds(1);
        EXPECT_EQ(Bees().size(), more);
    }
    player->Seconds(2.8f);
    EXPECT_NE(App::nowScreenNo, kSwarmScreen);
    player->Seconds(0.4f);
    EXPECT_EQ(App::nowScreenNo, kSwarmScreen) << "the swarm, 7 s after the first bee";
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kBeesLandedScreen);
    ExpectBeesOnPots();
    Resume();
    ExpectBeesOnPots();
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A room entered again between the flights has no bees, and the landing makes them; a flight cut short by a quit
// ends with the room, and never moves the view afterwards.
TEST_F(BeesAndSweets, TheFlightsEndWithTheRoomAndTheLandingMakesAnyBeeThatIsMissing) {
    ContinueWith({Upto(kBeeKeyTaken)});
    EXPECT_THAT(Bees(), IsEmpty());
    SendToRoom("TomaruHoneyPot");
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kBeesLandedScreen);
    ExpectBeesOnPots();

    ContinueWith({Upto(kBeeKeyTaken), {kBeeKey}});
    Go(kHiveScreen);
    Select(kBeeKey);
    player->Tap("UseItemButton6");
    player->Seconds(3);
    Resume();
    const int start = App::nowScreenNo;
    player->Seconds(10);
    EXPECT_EQ(App::nowScreenNo, start);
    ExpectBeesOnPots();
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The three panels go onto empty places, a lifted panel moves to an empty place, and a layout left unsolved starts
// afresh on the next visit. Then lifts and swaps alone put the panels in order, and the board gives way to a door.
TEST_F(BeesAndSweets, TheMazeIsSolvedByTapsAndAnUnsolvedLayoutIsResetOnEntry) {
    ContinueWith({Upto(kPanel3Taken), {kPanel1, kPanel2, kPanel3}});
    Go(kMazeScreen);
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 9, 4, 9, 0, 6, 9, 3, 9));
    for (auto [panel, button] : {std::pair{kPanel1, "MeiroButton2"}, {kPanel2, "MeiroButton4"}}) {
        Select(panel);
        TapAndRest(button);
    }
    TapAndRest("MeiroButton8");
    TapAndRest("MeiroButton7");
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 2, 4, 5, 0, 6, 3, 9, 9)) << "panel 3 lifted and moved";
    Resume();
    Go(kMazeScreen);
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 2, 4, 5, 0, 6, 9, 3, 9));
    Select(kPanel3);
    TapAndRest("MeiroButton7");
    EXPECT_TRUE(IsEventSet(kPanelsPlaced));

    int swaps = 0;
    for (int place = 0; place < 8 && !IsEventSet(kMazeSolved); ++place) {
        std::vector<int> layout = UnitEntry();
        if (layout[place] == place) continue;
        const int holder = static_cast<int>(std::ranges::find(layout, place) - layout.begin());
        TapAndRest(fmt::format("MeiroButton{}", place + 1));
        TapAndRest(fmt::format("MeiroButton{}", holder + 1));
        ++swaps;
    }
    EXPECT_EQ(swaps, 6);
    EXPECT_TRUE(IsEventSet(kMazeSolved));
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, kMazeDoorScreen);
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// A motion that the screen has asked for ends unheard once the screen is gone: the panels lie at rest, nothing is
// left lifted, and the hourglass's turn runs its sand and frees the player.
TEST_F(BeesAndSweets, WhatAScreenAskedForIsDroppedWithTheScreen) {
    ContinueWith({Upto(kPanelsPlaced)});
    Go(kMazeScreen);
    TapAndRest("MeiroButton1");
    player->Tap("MeiroButton2");
    player->Frames(2);
    GoToScreen(100);
    player->Settle();
    EXPECT_EQ(App::nowScreenNo, 100);
    EXPECT_FALSE(App::onMoveLock);
    Go(kMazeScreen);
    const std::vector<int> entry = UnitEntry();
    EXPECT_THAT(entry, ElementsAre(2, 1, 4, 5, 0, 6, 7, 3, 9)) << "the swap ended, and nothing is lifted";
    // Both panels lie at rest on the places that the layout gives them.
    NodeRef board = RoomObject(kMazePath)->Find("HachiMeiroGrp");
    const Vec2 places[] = {{7.298276f, 3.887565f}, {6.813503f, 3.60793f}};
    for (int place = 0; place < 2; ++place) {
        NodeRef panel = board->Find(fmt::format("MeiroPanel{}", entry[place]));
        EXPECT_LT(glm::distance(Vec2(panel->Position()), places[place]), 1e-3f) << "panel " << entry[place];
        EXPECT_NEAR(panel->Position().z, -4.65458f, 1e-4f);
        EXPECT_NEAR(panel->Scale().x, 1, 1e-4f);
    }
    EXPECT_THAT(player->Faults(), IsEmpty());

    ContinueWith({Upto(kHourglassSet)});
    Go(kHourglassStandScreen);
    player->Tap("Glass1Button");
    player->RunUntil([] { return App::nowScreenNo == kHourglass1Screen && App::onMoveLock; }, "the turn");
    player->Frames(2);
    GoToScreen(kHourglassStandScreen);
    player->Settle();
    EXPECT_FALSE(App::onMoveLock);
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 0, 0, 0));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The hourglasses: a tap on a glass on the stand turns it over there, and the stand comes back; a turned hourglass
// has its sand in the bulb now below; the right pattern is refused until the picture has been seen, and then opens
// the stand's drawer.
TEST_F(BeesAndSweets, TheHourglassPatternNeedsItsPictureAndTheSandEndsBelow) {
    ContinueWith({Upto(kHourglassSet)});
    const std::pair<std::string_view, int> turns[] = {{"Glass1Button", 1}, {"SetButton", 2}, {"Glass4Button", 4}};
    Go(kHourglassStandScreen);
    for (auto [area, glass] : turns) {
        TapAndRest(area);
        EXPECT_EQ(App::nowScreenNo, kHourglassStandScreen) << "back on the stand after turning " << glass;
        NodeRef hourglass = RoomObject(
            fmt::format("{}/{}r113_sunadokei{}", kHourglassPath, glass == 2 ? "SetItemSunaDokei/" : "", glass));
        NodeRef upper = hourglass->Find(fmt::format("r113_sunadokei{}_sunaU", glass));
        NodeRef lower = hourglass->Find(fmt::format("r113_sunadokei{}_sunaD", glass));
        // The sand that lay in the upper bulb when the hourglass stood upright now lies below.
        EXPECT_LT(hourglass->Up().y, 0) << "hourglass " << glass;
        EXPECT_TRUE(upper->IsActiveSelf());
        EXPECT_FALSE(lower->IsActiveSelf());
    }
    Go(kHourglassStandScreen);
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 1, 0, 1));
    TapAndRest("OKButton");
    EXPECT_FALSE(IsEventSet(kHourglassesSolved)) << "before the picture is seen";
    Go(kHourglassClueScreen);
    Go(kHourglassStandScreen);
    TapAndRest("OKButton");
    EXPECT_TRUE(IsEventSet(kHourglassesSolved));
    EXPECT_EQ(App::nowScreenNo, 262);
}

// The corridor: the order is judged after the fourth pair only. Left, left, left, right before the cake tiles are
// solved, and any wrong order after, both start over at the first pair; the right order then clears the room, and
// once it has been passed the first right door replays the way out.
TEST_F(BeesAndSweets, TheCorridorJudgesTheOrderAfterTheFourthPair) {
    auto walk = [&](std::string_view order) {
        for (char side : order) {
            const char* door = side == 'L' ? "LeftDoor" : "RightDoor";
            TapAndRest(door);
            TapAndRest(door);
        }
    };
    ContinueWith({Upto(kMazeDoorOpen)});
    Go(kCorridorScreen);
    walk("LLLR");
    EXPECT_EQ(App::nowScreenNo, kCorridorScreen);
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 0)) << "back at the first pair";
    EXPECT_FALSE(IsEventSet(kCorridorPassed));

    ContinueWith({Upto(kCakePicturesSolved)});
    Go(kCorridorScreen);
    walk("R");
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 0)) << "a wrong first door is not told at once";
    TapAndRest("LeftDoor");
    TapAndRest("RightDoor");
    EXPECT_THAT(UnitEntry(), ElementsAre(1, 1)) << "the other door of an open pair does nothing";
    TapAndRest("LeftDoor");
    walk("LR");
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 0));
    EXPECT_FALSE(IsEventSet(kCorridorPassed));
    walk("LLLR");
    EXPECT_TRUE(IsEventSet(kCorridorPassed));
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));

    // Passed once, but quit before the clear: the first right door leads out again, and the left ones stay shut.
    ContinueWith({Upto(kCorridorPassed)});
    Go(kCorridorScreen);
    TapAndRest("LeftDoor");
    EXPECT_THAT(UnitEntry(), ElementsAre(0, 0));
    walk("R");
    EXPECT_TRUE(IsEventSet(kRoomClearedEvent));
    EXPECT_THAT(player->Faults(), IsEmpty());
}

// The hint follows the order of the steps, but on a few screens their own steps come first, some once a gate is set;
// the event of all three panels placed is never a step of its own.
TEST_F(BeesAndSweets, TheHintComesFromTheOrderAndTheScreensOwnSteps) {
    Begin();
    struct Row {
        int screenNo;
        std::vector<int> events;
        int hintNo;
    };
    const Row rows[] = {
        {100, {}, kDialClueSeen},
        {kShapeScreen, {}, kShapeClueSeen},
        {kShapeScreen, {kShapeClueSeen, kShapeSolved}, kDialClueSeen},
        {kHourglassStandScreen, Upto(kCandySolved, {kPanel1Taken}), kPanel1Taken},
        {kHourglassStandScreen, Upto(kHourglassTaken, {kPanel1Taken}), kHourglassSet},
        {kHoneycombScreen, Upto(kTeddySolved), kBeeKeyTaken},
        {kHoneycombScreen, Upto(kBeeKeyTaken, {kWagonSolved}), kBeesOnPots},
        {kCakePicturesScreen, Upto(kMazeSolved), kCakePicturesSolved},
        {100, Upto(kPanel3Placed), kMazeSolved},
        {100, Upto(kCorridorPassed), 0},
    };
    for (const Row& row : rows) {
        App::eventInfo = {};
        for (int event : row.events) App::eventInfo.at(event) = true;
        App::nowScreenNo = row.screenNo;
        EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), row.hintNo) << "on " << row.screenNo;
    }
}

}  // namespace
}  // namespace doors::r113
