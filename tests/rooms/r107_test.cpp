#include <set>

#include "rooms/r107/names.h"
#include "support/room_test.h"
#include "ui/hints/hint_number.h"
#include "units/safe_dial.h"
#include "units/unit_shikake.h"

namespace doors::r107 {
namespace {

class Study : public RoomTest {
protected:
    Study() : RoomTest(107) {}

    // The tap area on show whose path has that part in it.
    std::string Target(std::string_view part) const {
        const nlohmann::json state = player->State();
        for (const auto& target : state["targets"]) {
            std::string path = target["path"];
            if (path.find(part) != std::string::npos) return path.substr(path.rfind('/') + 1);
        }
        ADD_FAILURE() << "no tap area like " << part;
        return {};
    }
    static bool BearsFaceTheRoom() {
        return std::ranges::all_of(std::array{1, 2, 3, 4, 5},
                                   [](int i) { return RoomObject(fmt::format("Shell/Kuma{}", i))->Euler().y == 0; });
    }
    static NodeRef Named(const NodeRef& node, std::string_view name) {
        if (node->Name() == name) return node;
        for (const NodeRef& child : node->Children())
            if (NodeRef found = Named(child, name)) return found;
        return {};
    }
    // The lamp on the gear train's frame, which shows whether the power reaches it.
    static bool PowerLampLit() { return Named(RoomObject("Shell"), "PowerLamp")->IsActiveSelf(); }
    static size_t GlobeSteps() {
        NodeRef unit = FindTagged(tag::kPanelWall)->Find("PanelWallCanvas/Screen320/UnitShikake");
        return static_cast<size_t>(unit->Get<SafeDialUnit>()->Entry().at(1));
    }
    void Turn(std::string_view way, int times) {
        for (int i = 0; i < times; ++i) player->TapAndSettle(fmt::format("{}Button", way));
    }

    // Up to the power unit, with the picture solved.
    const std::vector<int> kBeforePower{kCurtainOpen,    kCactusSolved, kMemoTaken,  kMemoOpened, kGlobeSolved,
                                        kMapSolved,      kCrankTaken,   kStairsDown, kBulbSet,    kPictureSolved,
                                        kGearDialSolved, kGear2Taken,   kGear1Taken, kGateRaised};
};

// What the mouse holds out or eats, after a reload at each point of the trade.
TEST_F(Study, TheMouseStandsAsTheTradeLeftItAfterAReload) {
    const std::vector<int> trade{kBox1Given, kBox1Open,    kDonutTaken,  kDonutGiven,     kBox2Given, kHeartTaken,
                                 kHeartSet,  kCheeseTaken, kCheeseGiven, kMiniCrankGiven, kGateRaised};
    const std::vector<std::string> things{"HeldBox1", "HeldBox2", "HeldMiniCrank", "EatDonut", "EatCheese"};
    const std::vector<std::pair<size_t, std::set<std::string>>> poses{
        {0, {"HeldBox1"}},   {1, {}}, {4, {"EatDonut", "HeldBox2"}},
        {5, {"EatDonut"}},   {8, {}}, {9, {"EatCheese", "HeldMiniCrank"}},
        {10, {"EatCheese"}}, {11, {}}};
    for (const auto& [done, shown] : poses) {
        ContinueWith({{trade.begin(), trade.begin() + static_cast<long>(done)}});
        for (const std::string& thing : things)
            EXPECT_EQ(Named(RoomObject(kNezumiPath), thing)->IsActiveSelf(), shown.contains(thing))
                << thing << " after " << done << " steps of the trade";
    }
}

// A quit between the lock's event and the box's change of item used to leave a locked box that ignored every tap.
TEST_F(Study, ABoxOpenedJustBeforeAQuitOpensWhenNextShown) {
    struct Case {
        std::vector<int> events;
        int box, opened, content;
    };
    for (const Case& box : {Case{{kBox1Given, kBox1Open}, kBox1, kOpenBox1, kDonut},
                            Case{{kBox1Given, kBox1Open, kDonutTaken, kDonutGiven, kBox2Given, kHeartTaken, kHeartSet},
                                 kBox2,
                                 kOpenBox2,
                                 kCheese}}) {
        ContinueWith({box.events, {box.box}});
        Walkthrough(*player).Zoom(box.box);
        EXPECT_EQ(Bar(), Items{box.opened});
        player->TapAndSettle("ZoomItemBoard/ItemButton");
        EXPECT_EQ(Bar(), Items{box.content});
    }
}

// The first tap on box 2 with the heart held used only to show its lock, and a second tap was needed to set it.
TEST_F(Study, TheHeartHeldToBoxTwoOpensItAtTheFirstTap) {
    ContinueWith({{kBox1Given, kBox1Open, kDonutTaken, kDonutGiven, kBox2Given, kHeartTaken}, {kBox2, kHeart}});
    Walkthrough walkthrough(*player);
    walkthrough.Zoom(kBox2);
    walkthrough.Select(kHeart);  // in the bar, with the board still open
    player->TapAndSettle("ZoomItemBoard/ItemButton");
    EXPECT_TRUE(Once(kHeartSet));
    EXPECT_EQ(Bar(), Items{kOpenBox2});
}

// The box's dots used to fill all alike, so that the entry could not be read back.
TEST_F(Study, EachDotOfTheBoxShowsTheColourThatFilledIt) {
    ContinueWith({{kBox1Given}, {kBox1}});
    Walkthrough(*player).Zoom(kBox1);
    player->TapAndSettle("ZoomItemBoard/ItemButton");
    for (int key : {3, 1}) player->TapAndSettle(Target(fmt::format("NazoBox1Button{}", key)));
    const NodeRef board = FindTagged(tag::kCanvasUI);
    const std::vector<std::pair<std::string, int>> shown{{"checkImage1", 3}, {"checkImage2", 1}, {"checkImage3", 0}};
    for (const auto& [dot, key] : shown)
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(Named(board, dot)->Find(fmt::format("Key{}", k))->IsActiveSelf(), k == key)
                << dot << " key " << k;
}

TEST_F(Study, TheGlobeRecordsOnlyOnceTheMemoIsReadAndForgetsAnOvershootOrATurnPastTheEnd) {
    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken}, {kMemo}});
    Go(320);
    Turn("Left", 1);
    EXPECT_EQ(GlobeSteps(), 0u) << "recorded before the memo was read";

    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened}, {kOpenMemo}});
    Go(320);
    Turn("Left", 1);
    EXPECT_EQ(GlobeSteps(), 1u);
    Turn("Left", 1);
    EXPECT_EQ(GlobeSteps(), 0u) << "an overshoot is kept";

    // L8 R2 L5 R7 L3, from mark 1, and then a turn the other way.
    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened}, {kOpenMemo}});
    Go(320);
    Turn("Left", 1);
    Turn("Right", 2);
    Turn("Left", 5);
    Turn("Right", 2);
    Turn("Left", 4);
    EXPECT_EQ(GlobeSteps(), 5u);
    Turn("Right", 1);
    EXPECT_EQ(GlobeSteps(), 0u);
    EXPECT_TRUE(player->State()["faults"].empty());
}

// The train's event used to follow the gears and the power only by the message of a later screen. The train's lamp
// tells whether the power has come, so that gears set first are not taken for wrong.
TEST_F(Study, TheBearsTurnWhetherTheGearsOrThePowerComeLastAndAfterAQuitInBetween) {
    std::vector<int> quitBeforeTheTrain = kBeforePower;
    quitBeforeTheTrain.insert(quitBeforeTheTrain.end(), {kGear1Set, kGear2Set, kPowerOn});
    ContinueWith({quitBeforeTheTrain});
    EXPECT_TRUE(Once(kTrainTurned));
    EXPECT_TRUE(BearsFaceTheRoom());
    EXPECT_TRUE(PowerLampLit());

    std::vector<int> gearsFirst = kBeforePower;
    gearsFirst.insert(gearsFirst.end(), {kGear1Set, kGear2Set});
    ContinueWith({gearsFirst});
    EXPECT_FALSE(BearsFaceTheRoom());
    EXPECT_FALSE(PowerLampLit());
    Walkthrough(*player).Play(kPowerOn);
    player->Settle();
    EXPECT_TRUE(Once(kTrainTurned));
    EXPECT_TRUE(BearsFaceTheRoom());
    EXPECT_TRUE(PowerLampLit());

    std::vector<int> powerFirst = kBeforePower;
    powerFirst.insert(powerFirst.end(), {kGear1Set, kPowerOn});
    ContinueWith({powerFirst, {kGear2}});
    Go(420);
    Select(kGear2);
    player->TapAndSettle(Target("OnHaguruma2Button"));
    EXPECT_TRUE(Once(kTrainTurned));
    EXPECT_TRUE(BearsFaceTheRoom());
}

// The plate's numbers run the other way round on the right gear; its tooth used to turn the same way as the left one's,
// so that both teeth on their printed 3 were refused.
TEST_F(Study, BothGearTeethOnTheirPrintedThreeOpenTheDial) {
    ContinueWith({{kShelfOpen}});
    Go(720);
    for (int i = 0; i < 3; ++i) {
        player->TapAndSettle(Target("Button1"));
        player->TapAndSettle(Target("Button2"));
    }
    // The numbers of the right gear are those of the left one, mirrored about the plate's middle.
    auto tooth = [](std::string_view side) {
        NodeRef gear = Named(FindTagged(tag::kRoomController), fmt::format("r107_shikake_haguruma_{}", side));
        if (!gear) throw std::runtime_error("no gear on the " + std::string(side));
        // The tooth stands at the top of the gear when it is at rest.
        return Vec3(gear->WorldMatrix() * glm::vec4(0, 0.2f, 0, 1)) - gear->WorldPosition();
    };
    const Vec3 left = tooth("left"), right = tooth("right");
    EXPECT_NEAR(left.x, -right.x, 0.01f);
    EXPECT_NEAR(left.y, right.y, 0.01f);
    player->TapAndSettle(Target("OKButton"));
    EXPECT_TRUE(Once(kGearDialSolved));
}

// The open notebook's empty page wants the loose page: a tap without it used to answer with only a page's rustle.
TEST_F(Study, TheOpenNotebookShakesUntilItsPageIsPutIn) {
    const std::vector<int> toTheLoft{kCurtainOpen, kCactusSolved, kMemoTaken,  kMemoOpened, kGlobeSolved,
                                     kMapSolved,   kCrankTaken,   kStairsDown, kPageTaken};
    ContinueWith({toTheLoft, {kLoosePage}});
    Go(250);
    player->TapAndSettle("NoteBookOnShelf");
    player->TapAndSettle("NoteBookInHand");
    NodeRef book = Named(FindTagged(tag::kPanelWall), "NoteBookImage");
    ASSERT_TRUE(book);
    const Vec3 rest = book->Scale();
    player->Tap("NoteBookInHand");
    player->Frames(2);
    EXPECT_GT(book->Scale().x, rest.x * 1.01f);
    player->Settle();
    EXPECT_FALSE(Once(kPageSet));
    Select(kLoosePage);
    player->TapAndSettle("NoteBookInHand");
    EXPECT_TRUE(Once(kPageSet));
    EXPECT_TRUE(Named(book, "PageImage")->IsActiveSelf());
}

TEST_F(Study, OnceTheBigKeyIsUsedTheCeilingReplaysTheEndingAfterAQuit) {
    std::vector<int> keyShown = kBeforePower;
    keyShown.insert(keyShown.end(),
                    {kPowerOn, kGear1Set, kGear2Set, kTrainTurned, kArrowsSolved, kLastKeyTaken, kBigKeyShown});
    // The key left standing by a quit rises as soon as the ceiling is in view.
    ContinueWith({keyShown});
    Go(500);
    EXPECT_TRUE(Once(kRoomClearedEvent));
    // A quit during the rise leaves the flaps shut; a tap on them plays it again.
    keyShown.push_back(kLastKeyUsed);
    ContinueWith({keyShown});
    Go(500);
    player->TapAndSettle(Target("SendMessageButton"));
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// The last key held up to the keyhole used to do nothing; it grows there as its own button makes it do. The big key
// then stood below the shut flaps until the ceiling was tapped once more: it must rise and open them by itself.
TEST_F(Study, TheLastKeyHeldToTheKeyholeGrowsAndThenOpensTheCeiling) {
    std::vector<int> keyTaken = kBeforePower;
    keyTaken.insert(keyTaken.end(), {kPowerOn, kGear1Set, kGear2Set, kTrainTurned, kArrowsSolved, kLastKeyTaken});
    ContinueWith({keyTaken, {kLastKey}});
    Go(500);
    Select(kLastKey);
    player->TapAndSettle(Target("UseItemButton"));
    EXPECT_TRUE(Once(kBigKeyShown));
    EXPECT_EQ(Bar(), Items{});
    EXPECT_TRUE(Once(kLastKeyUsed));
    EXPECT_FALSE(RoomObject("BigLastKey")->IsActive());
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// Back from the ceiling used to lead to the north wall from whichever wall the player had looked up.
TEST_F(Study, BackFromTheCeilingReturnsToTheWallItWasSeenFrom) {
    for (int wall : {100, 200, 400, 600}) {
        ContinueWith({{}});
        Go(wall);
        player->TapAndSettle(Target("UpButton"));
        ASSERT_EQ(player->State()["screen"], 500);
        player->TapAndSettle(Target("BackButton"));
        EXPECT_EQ(player->State()["screen"], wall);
    }
}

// The chart of the books can be read on the loose page in hand; their order used to be refused until it was put in
// the notebook.
TEST_F(Study, TheBooksTakeTheirOrderOnceTheChartIsInHand) {
    ContinueWith({{kBox1Given, kStairsDown, kNotebookRead, kPageTaken}, {kLoosePage}});
    Walkthrough(*player).Play(kBooksSolved);
    player->Settle();
    EXPECT_TRUE(Once(kBooksSolved));
}

TEST_F(Study, TheWindowTheNotebookAndTheChestPutTheirOwnStepsFirst) {
    ContinueWith({{kBox1Given, kStairsDown, kNotebookRead, kPageTaken}});
    Go(250);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kPageSet);
    Go(100);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kBox1Open);
}

// A route through all eleven places in the wrong order used to stand there, silently refused; it is wiped, and the
// right route opens the map from the start again.
TEST_F(Study, AWrongRouteThroughEveryPlaceIsWipedAndTheRightOneStillOpens) {
    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened, kGlobeSolved}});
    Go(330);
    auto sail = [this](const std::vector<int>& places) {
        for (int place : places) player->TapAndSettle(fmt::format("Button{}", place - 1));
    };
    auto route = [] {
        NodeRef unit = FindTagged(tag::kPanelWall)->Find("PanelWallCanvas/Screen330/UnitShikake");
        return unit->Get<UnitShikake>()->Entry();
    };
    sail({10, 11, 8, 7, 6, 9, 2, 3, 4, 5});
    EXPECT_EQ(route(), std::vector<int>(11, 0));
    EXPECT_FALSE(Once(kMapSolved));
    sail({2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    EXPECT_TRUE(Once(kMapSolved));
}

// The globe's map can be reached before the mouse has been met; its hint used to point at the mouse's box.
TEST_F(Study, TheGlobeAndItsMapHintAtThemselvesBeforeTheTrade) {
    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened, kGlobeSolved}});
    Go(330);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kMapSolved);
    ContinueWith({{kCurtainOpen, kCactusSolved, kMemoTaken, kMemoOpened}});
    Go(320);
    EXPECT_EQ(GetHintNo::SetHintNo(App::gameStage), kGlobeSolved);
}

}  // namespace
}  // namespace doors::r107
