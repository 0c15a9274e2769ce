#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace doors {

// Another process of the game has the folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Says that one process uses a data folder. The system lets go of it when the process ends, however it ends, and the
// holders in one process share it.
class FolderLock {
public:
    // Throws FolderInUse if another process holds it. Where no lock can be made, as in a read-only folder that has
    // none yet, nothing is held.
    static std::shared_ptr<FolderLock> Take(const std::filesystem::path& folder);

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int file) : m_File(file) {}

    int m_File;
};

}  // namespace doors
