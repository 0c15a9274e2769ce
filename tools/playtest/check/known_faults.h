#pragma once

#include <string>
#include <vector>

namespace doors {

// The findings of the room check that a room is known to have, and that are to be mended in the room's own folder. A
// known one is shown but does not fail its point; one that is no longer found does, so that the list is kept short.
struct KnownFaults {
    std::vector<std::string> known, fresh, mended;
};

KnownFaults SortFindings(int room, int point, const std::vector<std::string>& findings);

}  // namespace doors
