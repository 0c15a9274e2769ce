/*
 * Replays skip steps into the live progress and finds the table that a room's steps come from.
 * EventProc changes events and items in memory, and SetGameState then saves them once, after the
 * last step, with a status taken from the room-cleared event. Planned tables are gathered while
 * the program's static variables are set up, and are looked up later by stage number.
 */
#include "devtools/skip/skip_table.h"

#include "core/core.h"
#include "core/state/progress.h"

namespace doors {

namespace {

void GetStateItem(int itemNo) {
    ItemState(itemNo) = Const::ItemInfo::GET_ITEM;
    AppendToSlots(itemNo);
}

void RemoveItem(int itemNo, int state) {
    ItemState(itemNo) = state;
    if (std::optional<int> slot = SlotOf(itemNo)) App::itemTBL[*slot] = kEmptySlot;
}

// Gives come before deletes, so an item named in both ends up deleted. In room 111 one step gives
// 3 and 4 and deletes 2 and 3, which leaves only item 4.
void EventProc(const SkipStep& step) {
    for (int event : step.sets) App::eventInfo.at(event) = true;
    for (int event : step.clears) App::eventInfo.at(event) = false;
    for (int item : step.gives) GetStateItem(item);
    for (int item : step.deletes) RemoveItem(item, Const::ItemInfo::DELETE_ITEM);
    for (int item : step.puts) RemoveItem(item, Const::ItemInfo::PUT_ITEM);
    for (const SavedNumber& saved : step.saves) saved.key.SaveInt(saved.value);
}

void SetGameState() {
    using Status = Const::StageStatus;
    Checked(App::stageStatus, App::gameStage, "stage") =
        IsEventSet(kRoomClearedEvent) ? Status::CLEAR : Status::PLAYING;
    App::SaveStageStatusProc();
    App::SavePlayerPrefsEventInfo();
    App::SaveItemInfoProc();
    WriteSlots();
}

// A static inside the function is made on first use, so it exists whichever file plans its table
// first.
std::map<int, SkipTable>& PlannedTables() {
    static std::map<int, SkipTable> tables;
    return tables;
}

}  // namespace

void ReplaySteps(std::span<const SkipStep> steps) {
    std::ranges::for_each(steps, EventProc);
    SetGameState();
}

const SkipTable& PlanSkipTable(int stageNo, SkipTable table) {
    // A map never moves its entries, so the returned reference stays good as more tables are
    // added.
    auto [entry, isNew] = PlannedTables().try_emplace(stageNo, std::move(table));
    if (!isNew) throw std::logic_error(fmt::format("two planned skip tables for room {}", kFirstRoomNo + stageNo));
    return entry->second;
}

const SkipTable& SkipTableOf(int stageNo) {
    if (const SkipTable* own = FindSkipTable(stageNo)) return *own;
    auto planned = PlannedTables().find(stageNo);
    if (planned == PlannedTables().end())
        throw ContentFault(fmt::format("there is no skip table for room {}", kFirstRoomNo + stageNo));
    return planned->second;
}

}  // namespace doors
