/*
 * Works out which wish is open from the saved events and the inventory alone, with no state kept
 * here between calls.
 */
#include "rooms/r105/wishes.h"

#include <algorithm>

#include "core/core.h"

namespace doors::r105 {

std::optional<Wish> WishShown(std::span<const Wish> wishes, int doneEvent) {
    if (IsEventSet(doneEvent)) return std::nullopt;
    auto open = [](const Wish& wish) { return !IsEventSet(wish.event); };
    // Found items go first: with the milk neither given nor found and the opened egg in hand, the
    // egg is shown.
    auto found = std::ranges::find_if(wishes, [&](const Wish& wish) { return open(wish) && IsItemTaken(wish.item); });
    if (found == wishes.end()) found = std::ranges::find_if(wishes, open);
    return found == wishes.end() ? std::nullopt : std::optional(*found);
}

std::optional<Wish> WishHeld(std::span<const Wish> wishes) {
    auto found = std::ranges::find_if(
        wishes, [](const Wish& wish) { return !IsEventSet(wish.event) && IsItemSelected(wish.item); });
    return found == wishes.end() ? std::nullopt : std::optional(*found);
}

bool CatchUpDone(std::span<const Wish> wishes, int doneEvent) {
    // An empty span counts as all given, so it would save `doneEvent` too.
    bool allGiven = std::ranges::all_of(wishes, [](const Wish& wish) { return IsEventSet(wish.event); });
    if (allGiven) SaveEvent(doneEvent);
    return allGiven;
}

}  // namespace doors::r105
