/*
 * Turns fixed-width digit strings back into numbers, and picks a common width when a value
 * outgrows the usual one.
 */
#include "core/state/digits.h"

namespace doors {

std::optional<std::vector<int>> ParseDigits(std::string_view text, size_t count, int limit, size_t width) {
    if (text.size() != count * width || text.find_first_not_of(kAnyDigit) != std::string_view::npos) return {};
    std::vector<int> values(count);
    for (size_t i = 0; i < text.size(); ++i) {
        int& value = values[i / width];
        // With width 2, "0712" gives 7 and 12. Further digits never make a value smaller, so one
        // that reaches the limit early can be refused at once.
        value = value * 10 + (text[i] - '0');
        if (value >= limit) return {};
    }
    return values;
}

std::string ToWidenedDigits(std::span<const int> values, size_t width) {
    for (int value : values) width = std::max(width, std::to_string(value).size());
    return ToDigits(values, width);
}

std::optional<std::vector<int>> ParseWidenedDigits(std::string_view text, size_t count, int limit, size_t width) {
    // Width 2 turns 5 and 123 into "005123"; six characters for two numbers give back width 3.
    if (count > 0 && text.size() % count == 0) width = std::max(width, text.size() / count);
    return ParseDigits(text, count, limit, width);
}

}  // namespace doors
