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
