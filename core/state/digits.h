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

// One digit into each element. An element whose digit is missing, or is not one of `allowed`, keeps its value; so
// does one written as a negative number, which lies outside every range. False if the text has too many elements,
// or one that is not allowed.
template <class Range>
bool ReadDigits(std::string_view text, Range& values, std::string_view allowed = kAnyDigit) {
    bool sound = true;
    size_t element = 0;
    for (size_t i = 0; i < text.size(); ++i, ++element) {
        if (text[i] == '-') {
            sound = false;
            while (i + 1 < text.size() && kAnyDigit.find(text[i + 1]) != std::string_view::npos) ++i;
        } else if (allowed.find(text[i]) == std::string_view::npos) {
            sound = false;
        } else if (element < std::size(values)) {
            values[element] = text[i] - '0';
        }
    }
    return sound && element <= std::size(values);
}

// All or nothing: exactly `count` numbers of `width` digits, each below `limit`.
std::optional<std::vector<int>> ParseDigits(std::string_view text, size_t count, int limit, size_t width = 1);

// As ToDigits, but where a value needs more than `width` digits every element is widened alike, so that none is cut
// short and the text can still be read.
std::string ToWidenedDigits(std::span<const int> values, size_t width);
// Reads what ToWidenedDigits wrote: as ParseDigits, with every number of `width` digits or more, all alike.
std::optional<std::vector<int>> ParseWidenedDigits(std::string_view text, size_t count, int limit, size_t width);

}  // namespace doors
