/*
 * Moves the selected room's progress between the global state and the settings store. Flags and
 * item states are one string of digits each, while every slot has a key of its own. The Save
 * methods write the live state under keys without a prefix; a prefix directs the same routines to
 * a copy.
 */
#include "core/state/progress.h"

#include "core/state/saved_values.h"

namespace doors {

namespace {

constexpr std::string_view kItemStateDigits = "0123459";

template <class Array>
void Read(const std::string& key, Array& values, std::string_view allowed) {
    // Cleared first, so that nothing of a room read earlier shows through where the stored text is
    // short or absent.
    values = {};
    LoadSavedDigits(key, values, allowed);
}

// A room goes on running for a moment after the title has come back, and may still try to save.
void Write(const std::string& key, const auto& values) {
    // Without a room RoomId is empty, and the text would land under a key that belongs to none.
    if (!IsRoomSelected()) return;
    Store().SetString(key, ToDigits(values));
    Store().Flush();
}

void WriteSlot(const GetPlayerPrefsKey& keys, int slot) {
    if (!IsRoomSelected()) return;
    // An empty slot is stored as the absence of its key, so a slot that was emptied must have its
    // old key deleted.
    if (int item = Checked(App::itemTBL, slot, "slot"); item == kEmptySlot)
        Store().Delete(keys.GetItemKey(slot));
    else
        Store().SetInt(keys.GetItemKey(slot), item);
    Store().Flush();
}

}  // namespace

void ReadProgress(const GetPlayerPrefsKey& keys) {
    Read(keys.GetEventInfoKey(), App::eventInfo, kFlagDigits);
    Read(keys.GetItemInfoKey(), App::itemInfo, kItemStateDigits);
    for (int slot = 0; slot < kSlotCount; ++slot)
        App::itemTBL[slot] = LoadSavedNumber(keys.GetItemKey(slot), kEmptySlot, 0, kItemCount - 1);
    Read(keys.GetHintInfoKey(), App::hintInfo, kFlagDigits);
    Read(keys.GetAnswerInfoKey(), App::answerInfo, kFlagDigits);
}

void WriteProgress(const GetPlayerPrefsKey& keys) {
    Write(keys.GetEventInfoKey(), App::eventInfo);
    Write(keys.GetItemInfoKey(), App::itemInfo);
    // Also deletes the keys of empty slots, so writing over an older copy leaves none of its items
    // behind.
    WriteSlots(keys);
    Write(keys.GetHintInfoKey(), App::hintInfo);
    Write(keys.GetAnswerInfoKey(), App::answerInfo);
}

void WriteSlots(const GetPlayerPrefsKey& keys) {
    for (int slot = 0; slot < kSlotCount; ++slot) WriteSlot(keys, slot);
}

void DeleteProgress() {
    if (!IsRoomSelected()) return;
    GetPlayerPrefsKey keys;
    for (const auto& key :
         {keys.GetEventInfoKey(), keys.GetItemInfoKey(), keys.GetHintInfoKey(), keys.GetAnswerInfoKey()})
        Store().Delete(key);
    // The slots are emptied before they are written, which is what deletes their keys.
    // ReadProgress then finds nothing stored and sets flags and item states to their defaults.
    App::itemTBL.fill(kEmptySlot);
    WriteSlots();
    ReadProgress();
}

void ApplicationController::SaveEventInfoProc(int eventNo1, int eventNo2) {
    // Both numbers are checked before either flag changes, so a bad second one leaves the first
    // untouched. The overload for one event passes its number twice.
    bool& first = Checked(eventInfo, eventNo1, "event");
    bool& second = Checked(eventInfo, eventNo2, "event");
    // Skips the write and flush when nothing would change; otherwise one write covers both events.
    if (first && second) return;
    first = second = true;
    SavePlayerPrefsEventInfo();
}

void ApplicationController::SaveEventInfoSetFalseProc(int eventNo) {
    // Writes only if the flag was set until now.
    if (std::exchange(Checked(eventInfo, eventNo, "event"), false)) SavePlayerPrefsEventInfo();
}

void ApplicationController::SavePlayerPrefsEventInfo() { Write(GetPlayerPrefsKey().GetEventInfoKey(), eventInfo); }

void ApplicationController::SaveItemInfoProc() { Write(GetPlayerPrefsKey().GetItemInfoKey(), itemInfo); }

void ApplicationController::SaveItemTBLProc(int slot) { WriteSlot({}, slot); }

void ApplicationController::SaveHintInfoProc() { Write(GetPlayerPrefsKey().GetHintInfoKey(), hintInfo); }

void ApplicationController::SaveAnswerInfoProc() { Write(GetPlayerPrefsKey().GetAnswerInfoKey(), answerInfo); }

void ApplicationController::SaveStageStatusProc() {
    // Needs no selected room, since one key holds the statuses of all 30 stages, a digit each.
    Store().SetString(Const::PlayerPrefsKey::StageStatus, ToDigits(stageStatus));
    Store().Flush();
}

}  // namespace doors
