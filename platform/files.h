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

}  // namespace doors
