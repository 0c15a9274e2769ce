#include "rooms/r108/entry.h"

#include "core/core.h"
#include "rooms/r108/names.h"

namespace doors::r108 {
namespace {

void EmptySlotOf(int itemNo) {
    if (std::optional<int> slot = SlotOf(itemNo)) {
        App::itemTBL.at(static_cast<size_t>(*slot)) = kEmptySlot;
        App::SaveItemTBLProc(*slot);
    }
}

}  // namespace

bool IsReplay() {
    return Checked(App::stageStatus, App::gameStage, "stage") == Const::StageStatus::CLEAR && Once(kRoomClearedEvent);
}

void SetRestartGameDataProc() {
    for (int event : std::initializer_list<int>{kMedalTaken, kMedalGiven, kBombOut, kBombDefused, kRoomClearedEvent})
        App::eventInfo.at(static_cast<size_t>(event)) = false;
    App::SavePlayerPrefsEventInfo();

    ItemState(kCardKey) = Const::ItemInfo::GET_ITEM;
    ItemState(kMedal) = Const::ItemInfo::NO_ITEM;
    ItemState(kBareCardKey) = Const::ItemInfo::NO_ITEM;
    App::SaveItemInfoProc();

    // The medal and the bare card key go first, so that the card key may take one of their slots; it is put back
    // only where no slot holds it already. A full bar leaves it out of the slots.
    EmptySlotOf(kMedal);
    EmptySlotOf(kBareCardKey);
    if (!SlotOf(kCardKey))
        if (std::optional<int> slot = SlotOf(kEmptySlot)) {
            App::itemTBL.at(static_cast<size_t>(*slot)) = kCardKey;
            App::SaveItemTBLProc(*slot);
        }
}

void BoardMouseIfLeftBehind() {
    if (Once(kMachineCodeSolved) && Once(kDonutGiven) && Until(kChipSet) && Until(kMouseAboard))
        SaveEvent(kMachineInSpace, kMouseAboard);
}

void ForgetCodeWithoutClear() {
    if (Once(kBombDefused) && Until(kRoomClearedEvent)) ClearEvent(kBombDefused);
}

}  // namespace doors::r108
