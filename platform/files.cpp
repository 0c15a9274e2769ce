/*
 * Reads whole files up to a limit, and replaces files by writing a partial one, forcing it to the
 * disk and renaming it over the old. Reading and writing report failure in their results, while a
 * temporary folder that cannot be made throws.
 */
#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/log.h"

namespace doors {
namespace fs = std::filesystem;
namespace {

bool WriteAndSync(const fs::path& path, std::span<const uint8_t> bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // For an item of no bytes fwrite returns 0, so empty content skips the call.
    bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    // Without fsync, a crash after the rename could leave the final name on a file whose bytes
    // never reached the disk.
    written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    uintmax_t size = fs::file_size(path, error);
    if (error || size > maxBytes) return {};
    std::vector<uint8_t> bytes(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::span<const uint8_t> bytes) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    // The process number keeps two writers in different processes apart, and the same folder keeps
    // the rename within one file system.
    fs::path partial = fmt::format("{}.{}.part", path.string(), getpid());
    if (WriteAndSync(partial, bytes) && std::rename(partial.c_str(), path.c_str()) == 0) return true;
    LogError("Cannot write {}: {}", path.string(), std::strerror(errno));
    fs::remove(partial, ignored);
    return false;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "doors-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    m_Path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

}  // namespace doors
