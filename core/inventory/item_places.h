#pragma once

#include <span>

#include "core/state/room_key.h"

namespace doors {

// Places of a room that each take one item of a set, and give it back at a tap. This is a view of the room's own
// array, which holds an item number for each place, or 0.
struct ItemPlaces {
    std::span<int> places;
    int firstItem, lastItem;
    RoomKey key;

    // A value that the room cannot have written counts as missing, and leaves every place empty.
    void Load() const;
    void Save() const { key.SaveString(Text()); }
    // Returns to the bar what was put down but lies on no place, so that a damaged key loses no item.
    void RecoverStrayItems() const;

    // Each gives the item that moved, if one did. Neither saves the places. PutSelected refuses aloud.
    std::optional<int> TakeBack(int place) const;
    std::optional<int> PutSelected(int place) const;

private:
    size_t Digits() const { return lastItem < 10 ? 1 : 2; }
    std::string Text() const { return ToDigits(places, Digits()); }
};

}  // namespace doors
