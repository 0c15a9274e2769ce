#pragma once

#include <optional>

#include "core/state/application_controller.h"
#include "core/state/tags.h"

// The selected room's items. A room's plain enum serves as the number.
namespace doors {

struct ChangeItemInfo {
    int beforeItemNo = 0, afterItemNo = 0;
};

struct ZoomItemInfo {
    int itemNo = 0;
    // A Const::ZoomItemType.
    int zoomType = 0;
};

// A Const::ItemInfo. After changing it, call App::SaveItemInfoProc.
inline int& ItemState(int itemNo) { return Checked(App::itemInfo, itemNo, "item"); }
inline bool IsItemSelected(int itemNo) { return ItemState(itemNo) == Const::ItemInfo::SELECT_ITEM; }
// Picked up at some time, whatever has become of it since.
inline bool IsItemTaken(int itemNo) { return ItemState(itemNo) != Const::ItemInfo::NO_ITEM; }
// In the bar, selected, zoomed or neither.
bool IsItemHeld(int itemNo);
std::optional<int> SelectedItem();
// The first slot of the bar that holds the item, or, for kEmptySlot, the first that is free.
std::optional<int> SlotOf(int itemNo);
// Closes the gaps in the bar and gives the item the next slot, unless all are full. It saves nothing.
std::optional<int> AppendToSlots(int itemNo);

// With its sound and its zoom board.
inline void GetItem(int itemNo) { SendTo(tag::kItemController, "GetItem", itemNo); }
// Back into the bar, quietly.
inline void GetAgainItem(int itemNo) { SendTo(tag::kItemController, "GetAgainItem", itemNo); }
// Out of the bar, to a place from which it may be taken back.
inline void PutItem(int itemNo) { SendTo(tag::kItemController, "PutItem", itemNo); }
// Used up.
inline void DeleteItem(int itemNo) { SendTo(tag::kItemController, "DeleteItem", itemNo); }
// Hides the item where it lay in the room.
inline void UnDispGetItem(int itemNo) { SendToAll(tag::kGetItemController, "UnDispGetItem", itemNo); }
inline void SetActiveItemSlot(bool active) { SendTo(tag::kItemController, "SetActiveItemSlot", active); }
inline void DeselectItems() { SendToAll(tag::kItemCell, "UnDispFrameImageFromZoomBoard"); }

// The first item is used up, and the second takes its slot and its cell in the given state.
void ReplaceItem(ChangeItemInfo info, int afterState);

}  // namespace doors
