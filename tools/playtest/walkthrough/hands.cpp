// Boards and the item bar.
#include "core/core.h"
#include "core/inventory/item_cell.h"
#include "tools/playtest/walkthrough/conditions.h"
#include "tools/playtest/walkthrough/walkthrough.h"

namespace doors {
namespace {

constexpr int kMostBoards = 8;

std::optional<TapTarget> TopmostTarget(const std::function<bool(const Node&)>& wanted) {
    std::optional<TapTarget> found;
    for (const TapTarget& target : ReachableTargets())
        if (wanted(*target.node)) found = target;
    return found;
}

NodeRef CellOf(int item) {
    for (const NodeRef& node : FindAllTagged(tag::kItemCell))
        if (Ref<ItemCell> cell = node->TryGet<ItemCell>(); cell && cell->m_ItemNo == item) return node;
    throw PlayError(fmt::format("item {} is not in the bar", item));
}

}  // namespace

// Closing one board may leave another open, so it looks again after each tap. A closer still found
// after kMostBoards taps is taken as stuck.
void Walkthrough::CloseBoards() {
    for (int closed = 0;; ++closed) {
        auto button = m_Player.FindBoardCloser();
        if (!button) return;
        if (closed == kMostBoards) throw PlayError(button->node->Path() + " does not close its board");
        Tap(*button);
    }
}

void Walkthrough::TapCell(int item) {
    for (int pages = 0; pages < kSlotCount; ++pages) {
        // The cell is looked up anew each round, since the arrow tapped below may have moved it.
        // The sign of its x tells which arrow leads towards it.
        NodeRef cell = CellOf(item);
        if (auto target = TopmostTarget([&](const Node& node) { return IsBelow(node, cell); })) return Tap(*target);
        TapArea({{"name", cell->WorldPosition().x < 0 ? "Lobj" : "Robj"}});
    }
    throw PlayError(fmt::format("the bar's arrows do not bring item {} into reach", item));
}

void Walkthrough::Select(int item) {
    if (!IsItemSelected(item)) TapCell(item);
    if (!IsItemSelected(item)) throw PlayError(fmt::format("item {} cannot be selected", item));
}

// Closing the zoom view is the only way to hold nothing.
void Walkthrough::Deselect() {
    if (std::optional<int> item = SelectedItem()) {
        Zoom(*item);
        CloseBoards();
    }
}

// Select leaves an item alone that is already selected, so the second tap must go through TapCell.
// It is that tap on a selected cell that opens the view.
void Walkthrough::Zoom(int item) {
    CloseBoards();
    Select(item);
    TapCell(item);
}

}  // namespace doors
