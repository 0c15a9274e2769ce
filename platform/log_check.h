#pragma once

#include <filesystem>
#include <string>

namespace doors {

// Whether SQLite would pass over commits in this write-ahead log, because a frame before them is damaged. A crash
// can only cut short the last transaction, whose loss this does not count. Empty if nothing would be lost, else what
// was found.
std::string FindLostCommits(const std::filesystem::path& log);

}  // namespace doors
