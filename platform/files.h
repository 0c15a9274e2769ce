#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace doors {

// Nothing, if the file cannot be read or is larger than `maxBytes`.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path, size_t maxBytes = 256 << 20);
// Writes beside the file and renames, so that it is there whole or not at all. Logs a failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// A new, empty folder that is removed with all in it when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace doors
