#pragma once

#include "core/state/digits.h"
#include "engine/scene/world.h"

// Checked reads of the settings store. A missing value takes its default; so does a damaged one, which is logged.
namespace doors {

template <class Number>
Number LoadSavedNumber(std::string_view key, Number fallback, Number low, Number high) {
    Number value;
    if constexpr (std::is_integral_v<Number>)
        value = Store().GetInt(key, fallback);
    else
        value = Store().GetFloat(key, fallback);
    if (value == fallback || (value >= low && value <= high)) return value;
    LogDamagedValue(key);
    return fallback;
}

// `values` holds the defaults, which stay where a digit is missing or not allowed.
template <class Range>
void LoadSavedDigits(std::string_view key, Range& values, std::string_view allowed) {
    if (!ReadDigits(Store().GetString(key), values, allowed)) LogDamagedValue(key);
}

}  // namespace doors
