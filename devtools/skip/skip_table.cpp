#include "devtools/skip/skip_table.h"

#include "core/core.h"
#include "core/state/progress.h"
#include "rooms/r104/controller.h"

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

void EventProc(const SkipStep& step) {
    for (int event : step.sets) App::eventInfo.at(event) = true;
    for (int event : step.clears) App::eventInfo.at(event) = false;
    for (int item : step.gives) GetStateItem(item);
    for (int item : step.deletes) RemoveItem(item, Const::ItemInfo::DELETE_ITEM);
    for (int item : step.puts) RemoveItem(item, Const::ItemInfo::PUT_ITEM);
    if (!step.coins) return;
    Room104Controller::kobanCount = *step.coins;
    Room104Controller::SaveKobanCount();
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

}  // namespace

void ReplaySteps(std::span<const SkipStep> steps) {
    std::ranges::for_each(steps, EventProc);
    SetGameState();
}

}  // namespace doors
