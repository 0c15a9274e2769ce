#pragma once

#include "core/state/saved_values.h"

namespace doors {

// A key under which a room keeps state of its own, and the key of its debug copy. Every change flushes. Like the
// room's progress, it is not written once the room has been left: a room may still try to save while it unloads.
//
//   constexpr RoomKey kCupKey{"R103CupPos", "SaveR103CupPos"};
struct RoomKey {
    std::string_view key, debugKey;

    bool Exists() const { return Store().Has(key); }
    // A value that is missing, or outside `low` to `high`, gives the fallback.
    int LoadInt(int fallback, int low, int high) const;
    void SaveInt(int value) const;

    // `values` holds the defaults, which stay where a digit is missing or not allowed.
    template <class Range>
    Range LoadDigits(Range values, std::string_view allowed = kAnyDigit) const {
        LoadSavedDigits(key, values, allowed);
        return values;
    }
    // All or nothing: unless it holds exactly as many digits as `values`, these are the result.
    std::vector<int> LoadAllDigits(const std::vector<int>& values) const {
        return ParseDigits(Store().GetString(key), values.size(), 10).value_or(values);
    }
    void SaveDigits(const auto& values) const { SaveString(ToDigits(values)); }
    void SaveString(std::string text) const;

    void Delete() const;
    // Each makes the one key the same as the other, absent if that is absent.
    void DebugSave() const;
    void DebugLoad() const;
};

}  // namespace doors
