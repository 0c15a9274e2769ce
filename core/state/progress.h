#pragma once

#include <string>

#include "core/state/application_controller.h"

// The selected room's progress in the settings store.
namespace doors {

// Builds the selected room's keys. With a prefix they name a copy of its progress.
struct GetPlayerPrefsKey {
    std::string prefix;

    std::string GetEventInfoKey() const { return Key("EventInfo"); }
    std::string GetItemInfoKey() const { return Key("ItemInfo"); }
    std::string GetItemKey(int index) const { return Key("Item" + std::to_string(index + 1)); }
    std::string GetHintInfoKey() const { return Key("HintInfo"); }
    std::string GetAnswerInfoKey() const { return Key("AnswerInfo"); }

private:
    std::string Key(const std::string& word) const { return prefix + word + RoomId(); }
};

// Fills the flags, item states and slots of the global state. What is missing or damaged takes its default.
void ReadProgress(const GetPlayerPrefsKey& keys = {});
// These three flush, and do nothing while no room is selected.
void WriteProgress(const GetPlayerPrefsKey& keys = {});
// A key for every filled slot, and none for an empty one.
void WriteSlots(const GetPlayerPrefsKey& keys = {});
// Resets the global state's copy too.
void DeleteProgress();

}  // namespace doors
