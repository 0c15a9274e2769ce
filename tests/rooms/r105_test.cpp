#include "rooms/r105/hint_order.h"
#include "rooms/r105/names.h"
#include "rooms/r105/wishes.h"
#include "support/room_test.h"

namespace doors::r105 {
namespace {

// The rules of the kitchen work on any room's flags, so another room carries them until the kitchen has a scene.
class DonutKitchenRules : public RoomTest {
protected:
    static constexpr int kHost = 101;
    DonutKitchenRules() : RoomTest(kHost) {}

    void SetUp() override { Begin(); }

    static void Flags(const std::vector<int>& events) {
        App::eventInfo = {};
        for (int event : events) App::eventInfo[event] = true;
    }
    static void Items(const std::map<int, int>& states) {
        App::itemInfo = {};
        for (auto [item, state] : states) App::itemInfo[item] = state;
    }

    const std::vector<int> kOrder{1,  2,  3,  4,  5,  6,  8,  11, 13, 14, 15, 17, 18, 19, 20, 21, 30, 22, 23,
                                  24, 25, 26, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 42, 43, 44, 45};
    std::vector<int> Done(int before) const { return {kOrder.begin(), std::ranges::find(kOrder, before)}; }
};

TEST_F(DonutKitchenRules, AScreensOwnStepWinsOnlyWhereItsRuleHolds) {
    const struct {
        std::vector<int> events;
        int screenNo, hintNo;
    } cases[] = {
        {{}, 100, kHatchClueSeen},
        {{}, kPressOrderScreen, kDonutsPressedSeen},
        {{kDonutsPressedSeen}, kPressOrderScreen, kDonutsPressed},
        {{}, kHeightsScreen, kHeightsSeen},
        {{kClockSeen, kClockSolved}, kClockScreen, kHatchClueSeen},
        // The lamp's rule waits for the kitchen door.
        {{}, kLampScreen, kHatchClueSeen},
        {{kKitchenDoorOpen}, kLampScreen, kLampOne},
        {{kKitchenDoorOpen, kLampOne, kLampTwo, kLampThree}, kLampScreen, kPresentBoxOpen},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        App::nowScreenNo = row.screenNo;
        EXPECT_EQ(HintRules().GetHintNo(kOrder), row.hintNo) << nlohmann::json(row.events) << " on " << row.screenNo;
    }
    Flags(kOrder);
    App::nowScreenNo = 100;
    EXPECT_EQ(HintRules().GetHintNo(kOrder), 0);
}

TEST_F(DonutKitchenRules, ABubbleAsksForAHeldThingFirstAndNoneOnceAllAreGiven) {
    using Info = Const::ItemInfo;
    const struct {
        std::vector<int> events;
        std::map<int, int> items;
        std::optional<int> wanted;
    } cases[] = {
        {{}, {}, kMilk},
        {{}, {{kMilk, Info::GET_ITEM}, {kDonutMix, Info::GET_ITEM}}, kMilk},
        {{kMilkGiven}, {{kMilk, Info::DELETE_ITEM}, {kDonutMix, Info::GET_ITEM}}, kDonutMix},
        {{kMilkGiven, kDonutMixGiven}, {{kMilk, Info::DELETE_ITEM}, {kDonutMix, Info::DELETE_ITEM}}, kOpenedEgg},
        // The unopened egg is not what the cook asks for.
        {{kMilkGiven}, {{kEgg, Info::GET_ITEM}}, kOpenedEgg},
        {{kMilkGiven, kEggGiven, kDonutMixGiven, kIngredientsGiven}, {}, std::nullopt},
    };
    for (const auto& row : cases) {
        Flags(row.events);
        Items(row.items);
        std::optional<Wish> shown = WishShown(kIngredients, kIngredientsGiven);
        EXPECT_EQ(shown ? std::optional(shown->item) : std::nullopt, row.wanted) << nlohmann::json(row.events);
    }
    Flags({});
    Items({{kGloves, Info::SELECT_ITEM}, {kHat, Info::GET_ITEM}});
    EXPECT_EQ(WishShown(kGarments, kMouseDressed)->item, kHat);
    EXPECT_EQ(WishHeld(kGarments)->event, kGlovesGiven);
    Flags({kGlovesGiven});
    EXPECT_FALSE(WishHeld(kGarments));
}

// The last giving records its end when the animation finishes; a quit before that must not leave the mouse waiting.
TEST_F(DonutKitchenRules, AllThreeGivenCatchUpTheEndThatAQuitLost) {
    for (auto [wishes, done] : {std::pair{std::span<const Wish>(kIngredients), int(kIngredientsGiven)},
                                std::pair{std::span<const Wish>(kGarments), int(kMouseDressed)}}) {
        Flags({wishes[0].event, wishes[1].event});
        EXPECT_FALSE(CatchUpDone(wishes, done));
        EXPECT_FALSE(IsEventSet(done));
        SaveEvent(wishes[2].event);
        EXPECT_TRUE(CatchUpDone(wishes, done));
        EXPECT_TRUE(IsEventSet(done));
        EXPECT_EQ(player->Get(fmt::format("EventInfoR{}", kHost)).get<std::string>().at(done), '1') << "not saved";
    }
}

}  // namespace
}  // namespace doors::r105

namespace doors::r105 {
namespace {

// The kitchen itself, played by taps.
class DonutKitchen : public RoomTest {
protected:
    DonutKitchen() : RoomTest(105) {}

    static NodeRef Mouse() { return RoomObject(kMousePath); }
    static NodeRef Bubble(std::string_view name) {
        return FindTagged(tag::kPanelWall)
            ->Find(fmt::format("PanelWallCanvas/Screen345/R105ShikakeNezumiCook/{}", name));
    }

    // Everything up to the cook's ingredients, and up to the mouse's garments.
    const std::vector<int> kAtTheCook{kHatchClueSeen,    kWallHatchOpen,     kMemoTaken,       kMemoOpened,
                                      kBlackboardSolved, kPuzzleBoxOpen,     kKitchenDoorOpen, kFridgeSolved,
                                      kMilkTaken,        kDonutsPressedSeen, kDonutsPressed,   kHeightsSeen,
                                      kHeightsSolved,    kEggTaken,          kEggOpened,       kShapeSumSeen,
                                      kClockSeen,        kShapeSumSolved,    kDonutMixTaken};
    std::vector<int> AtTheMouse() const {
        std::vector<int> events = kAtTheCook;
        events.insert(events.end(),
                      {kMilkGiven, kEggGiven, kDonutMixGiven, kIngredientsGiven, kSizesPressed, kHatTaken, kClockSolved,
                       kGlovesTaken, kLampOne, kLampTwo, kLampThree, kPresentBoxOpen, kBootsTaken});
        return events;
    }
};

// The last gift is saved at the tap, but what it finishes only when its animation ends: a quit in between must
// not leave the cook or the mouse waiting for nothing.
TEST_F(DonutKitchen, AQuitDuringTheLastGiftStillFinishesTheGiving) {
    std::vector<int> given = kAtTheCook;
    given.insert(given.end(), {kMilkGiven, kEggGiven});
    ContinueWith({given, {kDonutMix}});
    Go(345);
    Select(kDonutMix);
    player->Tap("R105ShikakeNezumiCook");
    ASSERT_TRUE(Once(kDonutMixGiven));
    ASSERT_FALSE(Once(kIngredientsGiven));
    Resume();
    EXPECT_TRUE(Once(kIngredientsGiven));

    std::vector<int> dressed = AtTheMouse();
    dressed.insert(dressed.end(), {kHatGiven, kGlovesGiven});
    ContinueWith({dressed, {kBoots}});
    Go(720);
    Select(kBoots);
    player->Tap("R105ShikakeNezumi");
    ASSERT_TRUE(Once(kBootsGiven));
    Resume();
    EXPECT_TRUE(Once(kMouseDressed));
    EXPECT_TRUE(Once(kSnowmanGrown)) << "the snowman waits for its head";
}

TEST_F(DonutKitchen, AfterTheDressingTheMouseStandsOnTheSnowmanInAllItsClothes) {
    std::vector<int> dressed = AtTheMouse();
    dressed.insert(dressed.end(), {kHatGiven, kGlovesGiven, kBootsGiven, kMouseDressed});
    ContinueWith({dressed});
    EXPECT_TRUE(Once(kSnowmanGrown));
    EXPECT_TRUE(RoomObject("r105_yukidaruma_tsuika")->IsActive());
    EXPECT_FALSE(RoomObject("r105_baketsu")->IsActive());
    for (const char* worn :
         {"Anezumi/Root/Body/Head/Hat/Boshi", "Anezumi/Root/Body/ArmL/HandL/Tebukuro",
          "Anezumi/Root/Body/ArmR/HandR/TebukuroR", "Anezumi/Root/FootL/Nagagutsu", "Anezumi/Root/FootR/NagagutsuR"})
        EXPECT_TRUE(Mouse()->Find(worn)->IsActive()) << worn;
    EXPECT_FALSE(Mouse()->Find("Yukidama")->IsActive());
    EXPECT_GT(Mouse()->Position().y, 0.9f) << "on top of the snowman";
}

// The fridge, once its lock is open, stands open in the kitchen's own views too, not only in its close view; a new
// entry finds it shut again, as every door of the room.
TEST_F(DonutKitchen, TheOpenedFridgeStaysOpenAfterItsCloseView) {
    std::vector<int> events{kHatchClueSeen,    kWallHatchOpen, kMemoTaken,       kMemoOpened,
                            kBlackboardSolved, kPuzzleBoxOpen, kKitchenDoorOpen, kFridgeSolved};
    ContinueWith({events});
    NodeRef door = RoomObject("r105_reizoko/Fridge/r105_reizoko_tobira");
    const Quat shut = door->Rotation();
    Go(511);
    player->Settle();
    const Quat open = door->Rotation();
    EXPECT_GT(std::abs(ToEuler(shut * glm::inverse(open)).y), 45) << "the close view opens it";
    Go(500);
    player->Settle();
    EXPECT_LT(std::abs(ToEuler(open * glm::inverse(door->Rotation())).y), 1) << "shut on the way back";
}

// The last key is used up at the tap, seconds before the room is cleared.
TEST_F(DonutKitchen, TheExitOpensAgainAfterAQuitWithTheKeyUsedUp) {
    std::vector<int> events = AtTheMouse();
    events.insert(events.end(), {kHatGiven, kGlovesGiven, kBootsGiven, kMouseDressed, kSnowmanGrown, kSnowmanSeen,
                                 kSnowmanSolved, kKeyTaken});
    ContinueWith({events, {kLastKey}});
    Go(420);
    Select(kLastKey);
    player->Tap("UseKeyButton0");
    Resume();
    ASSERT_TRUE(Between(kDoorUnlocked, kRoomClearedEvent));
    ASSERT_FALSE(IsItemHeld(kLastKey));

    Go(400);
    player->TapAndSettle("ScreenButton420");
    EXPECT_TRUE(Once(kRoomClearedEvent));
}

// Ingredients that are being put away call the screen back when they are gone; a player who has left by then has
// taken the screen with them, and the next visit asks for what is still wanted.
TEST_F(DonutKitchen, LeavingWhileTheCookPutsAwayDropsItsCallback) {
    ContinueWith({kAtTheCook, {kMilk, kDonutMix}});
    Go(345);
    EXPECT_TRUE(Bubble("FukidashiImageMilk")->IsActive());
    Select(kMilk);
    player->Tap("R105ShikakeNezumiCook");
    player->Tap("BackButton");
    player->Settle();
    EXPECT_TRUE(Once(kMilkGiven));
    Go(345);
    EXPECT_TRUE(Bubble("FukidashiImageDonutMoto")->IsActive()) << "a held ingredient is asked for first";
    EXPECT_FALSE(Bubble("FukidashiImageMilk")->IsActive());
}

// Each gauge holds up to five marks, one more than a stock column of four, and keeps them while the room is played.
TEST_F(DonutKitchen, AGaugeCountsToFiveThenEmptiesAndKeepsItsMarksWithinAVisit) {
    ContinueWith({{kHatchClueSeen, kWallHatchOpen, kMemoTaken, kMemoOpened, kBlackboardSolved, kPuzzleBoxOpen,
                   kKitchenDoorOpen, kDonutsPressedSeen, kDonutsPressed, kHeightsSeen}});
    Go(330);
    for (char expected : std::string("123450")) {
        player->TapAndSettle("GrpButtonObj/Button1");
        EXPECT_EQ(App::shikakePass.at("Takasa5"), std::string(1, expected) + "000");
    }
    player->TapAndSettle("GrpButtonObj/Button3");
    player->TapAndSettle("GrpButtonObj/Button3");
    Go(500);
    Go(330);
    EXPECT_EQ(App::shikakePass.at("Takasa5"), "0020");
}

TEST_F(DonutKitchen, TheLampLightsInTurnRecordsEachOnceAndStartsDarkOnEveryVisit) {
    ContinueWith({kAtTheCook});
    Go(651);
    auto lit = [] {
        std::vector<int> shown;
        for (int state = 0; state < 4; ++state)
            if (ShikakeObject(fmt::format("ShikakeLamp/Shade/Lamp{}", state + 1))->IsActiveSelf())
                shown.push_back(state);
        return shown;
    };
    EXPECT_EQ(lit(), std::vector<int>{0});
    const int kEvents[] = {kLampOne, kLampTwo, kLampThree};
    for (int press = 0; press < 3; ++press) {
        player->TapAndSettle("LampButton");
        EXPECT_EQ(lit(), std::vector<int>{press + 1});
        EXPECT_TRUE(Once(kEvents[press]));
        if (press < 2) {
            EXPECT_FALSE(Once(kEvents[press + 1]));
        }
    }
    player->TapAndSettle("LampButton");
    EXPECT_EQ(lit(), std::vector<int>{1}) << "after the third comes the first";
    Resume();
    Go(651);
    EXPECT_EQ(lit(), std::vector<int>{0});
}

// The cook takes the three in any order; the machine follows ten seconds after the throwing begins, and the made
// donuts 10.3 seconds after that. No event records the run, so the machine can run again and be stopped.
TEST_F(DonutKitchen, IngredientsInAnyOrderStartTheMachineWhoseRunCanBeWatchedAgain) {
    std::array order{kMilk, kOpenedEgg, kDonutMix};
    do {
        ContinueWith({kAtTheCook, {kMilk, kOpenedEgg, kDonutMix}});
        Go(345);
        for (int item : order) {
            player->Settle();
            Select(item);
            player->Tap("R105ShikakeNezumiCook");
        }
        player->RunUntil([] { return App::nowScreenNo == kThrowScreen; });
    } while (std::ranges::next_permutation(order).found);

    const int thrown = player->State()["frame"];
    player->RunUntil([] { return App::nowScreenNo == kMachineScreen; });
    EXPECT_NEAR(int(player->State()["frame"]) - thrown, 10 * Player::kFramesPerSecond, 3);
    const int made = player->State()["frame"];
    player->RunUntil([] { return App::nowScreenNo == kDonutsMadeScreen; });
    EXPECT_NEAR(int(player->State()["frame"]) - made, 10.3 * Player::kFramesPerSecond, 3);
    EXPECT_TRUE(Once(kIngredientsGiven));

    auto riding = [] {
        int count = 0;
        for (int donut = 1; donut <= 6; ++donut)
            count += ShikakeObject(fmt::format("ShikakeDonutMachine/Donut{}", donut))->IsActiveSelf();
        return count;
    };
    // The second run is there to be watched: the game comes to rest as soon as the first donut is out, with the
    // button pressed and lit, so a player who taps the start button and looks sees the belt run at once.
    player->Settle();
    const int tapped = player->State()["frame"];
    player->Tap("ScreenButton344");
    player->Settle();
    EXPECT_LT(int(player->State()["frame"]) - tapped, Player::kFramesPerSecond) << "the run holds the game";
    EXPECT_GT(riding(), 0) << "the still at rest after the press shows the belt empty";
    EXPECT_TRUE(RoomObject("DonutStartButton/Lamp")->IsActive()) << "the button shows no press";
    for (int second = 1; second <= 12; ++second) {
        player->Seconds(1);
        EXPECT_GT(riding(), 0) << "the belt stands empty " << second << " s into the run";
    }
    player->Seconds(2);
    EXPECT_FALSE(RoomObject("DonutStartButton/Lamp")->IsActive()) << "the button stays pressed after the run";
    player->Tap("ScreenButton344");
    player->Settle();
    player->Seconds(2);
    player->Tap("BackButton");
    player->Frames(2);
    EXPECT_EQ(riding(), 0) << "leaving stops it";
}

// A lock that waits for its clue to be seen takes the right answer from every view where the clue can be read: the
// stacks show as the board's flap swings open, and the snowman's coal from the yard as well as up close.
TEST_F(DonutKitchen, TheCluesOfTheGaugesAndTheDiceCountAsSeenWhereverTheyShow) {
    ContinueWith({{kHatchClueSeen, kWallHatchOpen, kMemoTaken, kMemoOpened, kBlackboardSolved, kPuzzleBoxOpen,
                   kKitchenDoorOpen, kDonutsPressedSeen}});
    Go(630);
    for (int button : {3, 1, 5, 2, 4}) player->TapAndSettle(fmt::format("GrpButtonObj/Button{}", button));
    player->Tap("GrpButtonObj/OKButton");
    player->RunUntil([] { return App::nowScreenNo == 632; });
    ASSERT_TRUE(IsEventSet(kDonutsPressed));
    player->Seconds(0.5f);
    EXPECT_EQ(App::nowScreenNo, 632);
    EXPECT_TRUE(IsEventSet(kHeightsSeen)) << "while the flap opens";

    std::vector<int> dressed = AtTheMouse();
    dressed.insert(dressed.end(), {kHatGiven, kGlovesGiven, kBootsGiven, kMouseDressed, kSnowmanGrown});
    for (int screen : {755, 430}) {
        SCOPED_TRACE(screen);
        ContinueWith({dressed});
        Go(screen);
        player->Settle();
        EXPECT_TRUE(IsEventSet(kSnowmanSeen));
    }
}

// Each clue and the lock that it opens; a player may read a clue where nothing records it, or know it already.
const std::map<int, int> kClueOf{{kWallHatchOpen, kHatchClueSeen}, {kDonutsPressed, kDonutsPressedSeen},
                                 {kHeightsSolved, kHeightsSeen},   {kShapeSumSolved, kShapeSumSeen},
                                 {kClockSolved, kClockSeen},       {kSnowmanSolved, kSnowmanSeen}};

// Plays the room by taps without ever stopping at a clue's own close-up, and calls `after` with each step played.
void PlayPastTheClues(Player& player, const std::function<void(int)>& after) {
    Walkthrough walkthrough(player);
    for (int event : walkthrough.StepEvents()) {
        bool isClue = std::ranges::any_of(kClueOf, [event](const auto& pair) { return pair.second == event; });
        if (isClue || (event != 0 && IsEventSet(event))) continue;
        SCOPED_TRACE(event);
        ASSERT_NO_THROW(walkthrough.Play(event));
        after(event);
    }
    EXPECT_TRUE(walkthrough.IsCleared());
}

TEST_F(DonutKitchen, EveryLockTakesItsRightAnswerWhereverItsClueWasRead) {
    Begin();
    PlayPastTheClues(*player, [](int event) {
        if (kClueOf.contains(event)) {
            EXPECT_TRUE(IsEventSet(event)) << "the right answer was refused";
        }
    });
}

// The hint explains what is still to do: a clue whose lock is open is done with, however the player read it.
TEST_F(DonutKitchen, TheHintMovesOnWithEverySolvedLock) {
    Begin();
    PlayPastTheClues(*player, [](int event) {
        if (event == 0) return;
        int hint = GetHintNo::SetHintNo(App::gameStage);
        EXPECT_NE(hint, event);
        if (hint == 0) return;
        EXPECT_FALSE(IsEventSet(hint)) << "hint " << hint;
        for (auto [lock, clue] : kClueOf) {
            EXPECT_FALSE(hint == clue && IsEventSet(lock)) << "hint " << hint << " explains the clue of an open lock";
        }
    });
}

}  // namespace
}  // namespace doors::r105
