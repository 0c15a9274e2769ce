#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace doors {

// One point of a room's walkthrough: what has changed since the point before, in the order in which it is applied.
struct SkipStep {
    // What the player has to do next from here.
    std::string_view label;
    // Events.
    std::vector<int> sets, clears;
    // Items. One that is deleted or put need not have been given.
    std::vector<int> gives, deletes, puts;
    // Room 104's count of gold coins from here on.
    std::optional<int> coins;
};

using SkipTable = std::vector<SkipStep>;

// Applies the steps on top of the selected room's progress, and saves the result with the room's status.
void ReplaySteps(std::span<const SkipStep> steps);

}  // namespace doors
