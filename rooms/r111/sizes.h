#pragma once

#include "rooms/r111/names.h"

// What the mushrooms can resize, and the two flags that keep each one's size.
namespace doors::r111 {

enum class Size { Small = 0, Normal = 1, Big = 2 };

struct Resizable {
    int itemNo, bigEventNo, smallEventNo;
};

// In the order in which a selected item is looked for.
inline constexpr std::array<Resizable, 6> kResizable{{
    {kLastKey, kKeyBig, kKeySmall},
    {kBookmark, kBookmarkBig, kBookmarkSmall},
    {kBookmarkTurnedOver, kBookmarkBig, kBookmarkSmall},
    {kBox, kBoxBig, kBoxSmall},
    {kFrame, kFrameBig, kFrameSmall},
    {kTrumpet, kTrumpetBig, kTrumpetSmall},
}};

// An item outside the table counts as the first.
inline size_t ResizableIndex(int itemNo) {
    for (size_t i = 0; i < kResizable.size(); ++i)
        if (kResizable[i].itemNo == itemNo) return i;
    return 0;
}
inline bool IsResizable(int itemNo) {
    return std::ranges::any_of(kResizable, [itemNo](const Resizable& entry) { return entry.itemNo == itemNo; });
}
Size SizeOf(int itemNo);

// What a thing that refuses an item of the wrong size says, with its cross.
inline constexpr const char* kRefusalSound = "PlayLockKeySound";

// How much of its usual zoom pose an item fills at a size: only a big one fills the board's window.
inline float ZoomFactor(Size size) { return size == Size::Big ? 1 : size == Size::Small ? 0.35f : 0.7f; }

}  // namespace doors::r111
