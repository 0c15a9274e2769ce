#include "tools/playtest/check/known_faults.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace doors {
namespace {

struct KnownFault {
    int room, point;
    // The beginning of the finding, without its measures.
    std::string_view finding;
};

// Findings that are known and not yet mended, each with a line on what it is. None are known now.
const std::vector<KnownFault> kKnownFaults{};

}  // namespace

KnownFaults SortFindings(int room, int point, const std::vector<std::string>& findings) {
    KnownFaults sorted;
    std::vector<bool> met(std::size(kKnownFaults));
    for (const std::string& finding : findings) {
        auto known = std::ranges::find_if(kKnownFaults, [&](const KnownFault& fault) {
            return fault.room == room && fault.point == point && finding.starts_with(fault.finding);
        });
        if (known == std::end(kKnownFaults)) {
            sorted.fresh.push_back(finding);
            continue;
        }
        met[known - std::begin(kKnownFaults)] = true;
        sorted.known.push_back(finding);
    }
    for (size_t i = 0; i < met.size(); ++i)
        if (!met[i] && kKnownFaults[i].room == room && kKnownFaults[i].point == point)
            sorted.mended.emplace_back(kKnownFaults[i].finding);
    return sorted;
}

}  // namespace doors
