/*
 * Replays the skip table of each room without playing and compares the stored progress with what
 * the table should lead to. A button stands for the steps up to and including its own, carried out
 * on a room whose progress was deleted first. Results are read from the store under the current
 * stage's keys and from the live item bar. The last test works on the register of tables itself,
 * with stages that belong to no room.
 */
#include <gmock/gmock.h>

#include "core/core.h"
#include "core/state/progress.h"
#include "devtools/skip/skip_panel.h"

namespace doors {
namespace {

using testing::HasSubstr;
using Slots = std::map<int, int>;

class SkipTables : public testing::Test {
protected:
    // The stage is set first, because the deletion and the steps work on the current stage.
    // Buttons count from 1: button 3 replays the first three steps.
    static void Replay(int room, size_t button) {
        App::gameStage = room - kFirstRoomNo;
        DeleteProgress();
        ReplaySteps(std::span(SkipPanel::StepsOf(room)).first(button));
    }
    // Items by the number of their key.
    static Slots SavedSlots() {
        // An empty slot has no key and is left out of the map, which keeps it apart from a slot
        // that holds item 0.
        Slots slots;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (std::string key = GetPlayerPrefsKey().GetItemKey(slot); Store().Has(key))
                slots[slot + 1] = Store().GetInt(key);
        return slots;
    }

    World world;
};

TEST_F(SkipTables, RunFromAFreshRoomToAClearedOneAndKeepTheBarTrue) {
    for (int room = kFirstRoomNo; room < kFirstRoomNo + kRoomCount; ++room) {
        // The number of steps is the number of buttons, and the last one must be the step that
        // clears the room.
        const std::vector<SkipStep>& steps = SkipPanel::StepsOf(room);
        EXPECT_EQ(steps.back().label, "全クリア");
        for (size_t button = 1; button <= steps.size(); ++button) {
            SCOPED_TRACE(fmt::format("room {}, button {}", room, button));
            Replay(room, button);
            // Only the last button may mark the room as cleared; a 2 any earlier would come from a
            // misplaced step.
            EXPECT_EQ(Store().GetString("StageStatus")[App::gameStage], button == steps.size() ? '2' : '1');
            // A held item must be in the bar exactly once, and one that is not held must not be
            // there at all.
            for (int item = 0; item < kItemCount; ++item)
                EXPECT_EQ(std::ranges::count(App::itemTBL, item), IsItemHeld(item) ? 1 : 0) << "item " << item;
        }
        // The first button is the room at its start, with no event set and no item touched.
        Replay(room, 1);
        EXPECT_EQ(Store().GetString("EventInfo" + RoomId()), std::string(100, '0'));
        EXPECT_EQ(Store().GetString("ItemInfo" + RoomId()), std::string(30, '0'));
    }
}

TEST_F(SkipTables, LeaveGapsInTheBarUntilTheNextItem) {
    struct Case {
        int room, button;
        Slots slots;
    };
    // In room 111 slots 1 and 4 are filled and 2 and 3 stay empty; in room 102 item 0 stands alone
    // in slot 6. Closing the gaps early would move them to slots 2 and 1.
    const Case cases[] = {{102, 17, {{6, 0}}},          {111, 5, {{1, 1}, {4, 4}}},
                          {116, 21, {{6, 17}}},         {117, 4, {{1, 1}, {2, 7}, {3, 10}, {4, 14}, {5, 16}}},
                          {119, 18, {{1, 5}, {2, 14}}}, {121, 24, {}}};
    for (const auto& [room, button, slots] : cases) {
        Replay(room, button);
        EXPECT_EQ(SavedSlots(), slots) << "room " << room;
    }
}

TEST_F(SkipTables, PutItemsClearEventsAndCountCoins) {
    Replay(102, 17);
    // The leading 1 is item 0, the one that the test above finds in slot 6.
    EXPECT_EQ(Store().GetString("ItemInfoR102"), "193333399993339999" + std::string(12, '0'));

    Replay(108, 15);
    EXPECT_TRUE(AreAllEventsSet({47, 56}));
    Replay(108, 16);
    EXPECT_FALSE(IsAnyEventSet({47, 56}));

    // The buttons run backwards, so a count carried over from the replay before would come out too
    // high. The fallback of -1 tells a stored 0 from a missing key.
    for (auto [button, coins] : {std::pair{22, 8}, {9, 7}, {5, 4}, {1, 0}}) {
        Replay(104, button);
        EXPECT_EQ(Store().GetInt("R104KobanCount", -1), coins);
    }
}

// A room's folder brings its table whether the planned one registers before it or after; a second of its own stops
// the program.
TEST_F(SkipTables, TakeTheRoomsOwnTableOverThePlannedOneAndRefuseASecond) {
    // Stages that no room takes.
    constexpr int kPlannedFirst = 900, kOwnFirst = 901, kNeither = 902;
    // One stage is planned first and the other registered first, and the room's own table must win
    // in both.
    PlanSkipTable(kPlannedFirst, {.steps = {{.label = "planned"}}});
    RegisterSkipTable(kPlannedFirst, {.steps = {{.label = "own"}}});
    RegisterSkipTable(kOwnFirst, {.steps = {{.label = "own"}}});
    PlanSkipTable(kOwnFirst, {.steps = {{.label = "planned"}}});
    for (int stage : {kPlannedFirst, kOwnFirst}) EXPECT_EQ(SkipTableOf(stage).steps.at(0).label, "own");

    // The message names the room, not the stage: stage 901 is room 1002, as rooms count from 101.
    // A stage without any table is an error too, not an empty table.
    EXPECT_THAT([] { RegisterSkipTable(kOwnFirst, {}); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("two skip tables are registered for room 1002")));
    EXPECT_THAT([] { SkipTableOf(kNeither); }, testing::ThrowsMessage<ContentFault>(HasSubstr("room 1003")));
}

}  // namespace
}  // namespace doors
