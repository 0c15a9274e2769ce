#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace doors {

// A short name that follows from the content alone.
std::string ContentId(std::string_view content);

// Keeps slow results between runs. Several cooks may share one folder.
class DiskCache {
public:
    using Bytes = std::vector<uint8_t>;

    // With no folder, nothing is kept.
    explicit DiskCache(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    // The key must hold all that the result depends on, the fingerprint of the code that makes it included.
    Bytes Get(const std::string& key, const std::function<Bytes()>& make) const;

private:
    std::filesystem::path m_Folder;
};

// Hashes of the sources that make each kind of result. The build writes them.
extern const char* const kSoundFingerprint;
extern const char* const kPictureFingerprint;

}  // namespace doors
