/*
 * Moves items between the bar and the places of a room, keeping the array and the item states in
 * agreement. Load must come before RecoverStrayItems, which would otherwise see empty places and
 * return items to the bar that still lie in the room. TakeBack and PutSelected then change one
 * place at a time.
 */
#include "core/inventory/item_places.h"

#include "core/core.h"

namespace doors {

void ItemPlaces::Load() const {
    const std::string_view name = key.key;
    std::ranges::fill(places, 0);
    if (!Store().Has(name)) return;
    auto stored = ParseDigits(Store().GetString(name), places.size(), lastItem + 1, Digits());
    // An item can lie on one place at most: with items 1 to 3, the stored places 2, 0, 2 are
    // refused whole, while 0 may repeat.
    auto isSound = [&](int item) { return item == 0 || (item >= firstItem && std::ranges::count(*stored, item) == 1); };
    if (stored && std::ranges::all_of(*stored, isSound)) {
        std::ranges::copy(*stored, places.begin());
    } else {
        LogDamagedValue(name);
        Store().Delete(name);
    }
}

void ItemPlaces::RecoverStrayItems() const {
    for (int item = firstItem; item <= lastItem; ++item)
        if (ItemState(item) == Const::ItemInfo::PUT_ITEM && std::ranges::count(places, item) == 0) GetAgainItem(item);
}

std::optional<int> ItemPlaces::TakeBack(int place) const {
    int item = std::exchange(places[place], 0);
    if (item == 0) return {};
    GetAgainItem(item);
    return item;
}

std::optional<int> ItemPlaces::PutSelected(int place) const {
    for (int item = firstItem; item <= lastItem; ++item) {
        if (!IsItemSelected(item)) continue;
        places[place] = item;
        PutItem(item);
        return item;
    }
    // An empty place says so to a tap without an item that it takes.
    PlaySound("PlayLockKeySound");
    return {};
}

}  // namespace doors
