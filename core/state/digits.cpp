#include "core/state/digits.h"

namespace doors {

std::optional<std::vector<int>> ParseDigits(std::string_view text, size_t count, int limit, size_t width) {
    if (text.size() != count * width || text.find_first_not_of(kAnyDigit) != std::string_view::npos) return {};
    std::vector<int> values(count);
    for (size_t i = 0; i < text.size(); ++i) {
        int& value = values[i / width];
        value = value * 10 + (text[i] - '0');
        if (value >= limit) return {};
    }
    return values;
}

}  // namespace doors
