#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Arrays are kept as strings of decimal digits. What is read back may be damaged, and is never trusted.
namespace doors {

inline constexpr std::string_view kAnyDigit = "0123456789", kFlagDigits = "01";

// Each int or bool as `width` digits.
template <class Range>
std::string ToDigits(const Range& values, size_t width = 1) {
    std::string text;
    for (int value : values) {
        std::string digits = std::to_string(value);
        if (digits.size() < width) text.append(width - digits.size(), '0');
        text += digits;
    }
    return text;
}

// One digit into each element. An element whose digit is missing, or is not one of `allowed`, keeps its value.
// False if the text has too many digits, or one that is not allowed.
template <class Range>
bool ReadDigits(std::string_view text, Range& values, std::string_view allowed = kAnyDigit) {
    for (size_t i = 0; i < text.size() && i < std::size(values); ++i)
        if (allowed.find(text[i]) != std::string_view::npos) values[i] = text[i] - '0';
    return text.size() <= std::size(values) && text.find_first_not_of(allowed) == std::string_view::npos;
}

// All or nothing: exactly `count` numbers of `width` digits, each below `limit`.
std::optional<std::vector<int>> ParseDigits(std::string_view text, size_t count, int limit, size_t width = 1);

}  // namespace doors
