#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/state/const.h"
#include "core/state/room_key.h"

// The points of a room's walkthrough that the skip board of the developer tools jumps to. A room's folder registers
// its own table:
//
//   DOORS_SKIP_TABLE(ROOM104, .steps = {{.label = "はじめから", .saves = {{kKobanCountKey, 0}}},
//                                       {.label = "クナイ\nチップ②", .sets = {kShojiOpen}, .gives = {kChip1}}});
namespace doors {

// A number that the room keeps under a key of its own, as a step leaves it.
struct SavedNumber {
    RoomKey key;
    int value;
};

// One point of a room's walkthrough: what has changed since the point before, in the order in which it is applied.
struct SkipStep {
    // What the player has to do next from here.
    std::string_view label;
    // Events.
    std::vector<int> sets, clears;
    // Items. One that is deleted or put need not have been given.
    std::vector<int> gives, deletes, puts;
    // The room's own keys, written last.
    std::vector<SavedNumber> saves;
};

// The last two buttons of a panel may set and clear one event, without leaving the room.
struct SkipToggle {
    int eventNo;
    std::string_view setLabel, clearLabel;
};

// One room's panel on the skip board. Button n replays the first n steps.
struct SkipTable {
    std::vector<SkipStep> steps;
    std::optional<SkipToggle> toggle;
};

// A second table for one stage is a fault of the program, and stops it at start.
const SkipTable& RegisterSkipTable(int stageNo, SkipTable table);
// The table that the room's folder brings, or null.
const SkipTable* FindSkipTable(int stageNo);

}  // namespace doors

#define DOORS_SKIP_TABLE(stage, ...)                                      \
    [[maybe_unused]] static const ::doors::SkipTable& kSkipTable##stage = \
        ::doors::RegisterSkipTable(::doors::Const::STAGE::stage, {__VA_ARGS__})
