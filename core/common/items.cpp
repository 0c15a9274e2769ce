/*
 * Looks up and changes the room's items, which live in two tables: the state of each item, and the
 * item in each slot of the bar. Callers that change a table must save it, except through
 * ReplaceItem, which saves both.
 */
#include "core/common/items.h"

namespace doors {

namespace {

std::optional<int> IndexOf(std::span<const int> values, int value) {
    auto found = std::ranges::find(values, value);
    if (found == values.end()) return {};
    return static_cast<int>(found - values.begin());
}

}  // namespace

bool IsItemHeld(int itemNo) {
    using State = Const::ItemInfo;
    int state = ItemState(itemNo);
    return state == State::GET_ITEM || state == State::SELECT_ITEM || state == State::ZOOM_ITEM;
}

std::optional<int> SelectedItem() { return IndexOf(App::itemInfo, Const::ItemInfo::SELECT_ITEM); }

std::optional<int> SlotOf(int itemNo) { return IndexOf(App::itemTBL, itemNo); }

std::optional<int> AppendToSlots(int itemNo) {
    // Moves the items to the front in their order, then empties the rest: 3, empty, 5, empty
    // becomes 3, 5, empty, empty, and the new item gets slot 2.
    std::ranges::fill(std::ranges::remove(App::itemTBL, kEmptySlot), kEmptySlot);
    std::optional<int> slot = SlotOf(kEmptySlot);
    if (slot) App::itemTBL[*slot] = itemNo;
    return slot;
}

void ReplaceItem(ChangeItemInfo info, int afterState) {
    ItemState(info.beforeItemNo) = Const::ItemInfo::DELETE_ITEM;
    ItemState(info.afterItemNo) = afterState;
    App::SaveItemInfoProc();

    std::optional<int> slot = SlotOf(info.beforeItemNo);
    // An item outside the bar still has its state changed and saved, but there is no slot or cell
    // to update.
    if (!slot) return;
    App::itemTBL[*slot] = info.afterItemNo;
    App::SaveItemTBLProc(*slot);
    SendToAll(tag::kItemCell, "ChangeItemImage", info);
}

}  // namespace doors
