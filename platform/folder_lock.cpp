/*
 * Claims a data folder for this process with flock on a file in it. Take first looks for a living
 * lock among those the process holds and shares it, else it opens and locks the file. A lock held
 * elsewhere throws, and other failures to open or lock give null.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>

#include "platform/log.h"

namespace doors {
namespace fs = std::filesystem;

std::shared_ptr<FolderLock> FolderLock::Take(const fs::path& folder) {
    static std::mutex mutex;
    // Weak, so that this map does not itself keep a folder locked.
    static std::map<fs::path, std::weak_ptr<FolderLock>> held;
    std::error_code error;
    fs::create_directories(folder, error);
    // Two spellings of one folder must give one key, as flock would refuse a second handle even
    // within this process.
    const fs::path canonical = fs::weakly_canonical(folder, error), file = (error ? folder : canonical) / "doors.lock";

    std::lock_guard guard(mutex);
    std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
    if (auto lock = held[file].lock()) return lock;
    // Reading is enough for the lock, and it is all that a read-only folder allows.
    int handle = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0) handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        LogWarning("Cannot make the lock {}: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        int failure = errno;
        close(handle);
        if (failure == EWOULDBLOCK)
            throw FolderInUse(fmt::format("the data folder {} is in use by another game", folder.string()));
        LogWarning("Cannot lock {}: {}", file.string(), std::strerror(failure));
        return nullptr;
    }
    auto lock = std::shared_ptr<FolderLock>(new FolderLock(handle));
    held[file] = lock;
    return lock;
}

FolderLock::~FolderLock() { close(m_File); }

}  // namespace doors
