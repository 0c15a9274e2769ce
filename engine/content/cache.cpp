/*
 * Keeps downloaded bundles and the last catalog in one folder, with the version as a part of each
 * file name. Has and Read look a bundle up by its entry's hash, so a new version is simply a file
 * that is not there yet. Writing goes through Replace, which removes the older versions only once
 * the new file is in place.
 */
#include "engine/content/cache.h"

#include "platform/files.h"
#include "platform/log.h"

namespace doors {

namespace fs = std::filesystem;

DownloadCache::DownloadCache(fs::path folder, std::string_view origin) : m_Folder(std::move(folder)) {
    const std::vector<uint8_t> bytes(origin.begin(), origin.end());
    // The origin is hashed into the name, so a catalog kept for one origin is not found under
    // another.
    m_CatalogPath = m_Folder / fmt::format("catalog.{}.json", Sha256(bytes));
    RemoveParts();
}

bool DownloadCache::Has(const BundleEntry& entry) const {
    std::error_code error;
    // On failure file_size returns the largest possible number, which no entry's size matches.
    // Only sizes are compared here; Read checks the hash.
    return fs::file_size(PathOf(entry), error) == entry.size;
}

std::optional<std::vector<uint8_t>> DownloadCache::Read(const BundleEntry& entry) const {
    if (!Has(entry)) return {};
    auto file = ReadFile(PathOf(entry), entry.size);
    if (file && entry.Matches(*file)) return file;
    LogWarning("The cached copy of {} is damaged; it will be downloaded again", entry.FileName());
    Clear(entry);
    return {};
}

void DownloadCache::Keep(const BundleEntry& entry, std::span<const uint8_t> file) const {
    Replace(PathOf(entry), file);
}

bool DownloadCache::Clear(const BundleEntry& entry) const {
    std::error_code error;
    // Without the folder there is nothing to clear, while RemoveOtherVersions would report a
    // failure.
    if (!fs::exists(m_Folder, error)) return true;
    // Removing a file that does not exist sets no error, so clearing twice succeeds.
    fs::remove(PathOf(entry), error);
    return RemoveOtherVersions(PathOf(entry)) && !error;
}

std::optional<Catalog> DownloadCache::ReadCatalog() const try {
    const auto json = ReadFile(m_CatalogPath, kMaxCatalogBytes);
    if (!json) return {};
    return Catalog::Parse(*json);
} catch (const ContentError& error) {
    LogWarning("The cached catalog is passed over: {}", error.what());
    return {};
}

void DownloadCache::KeepCatalog(std::span<const uint8_t> json) const { Replace(m_CatalogPath, json); }

fs::path DownloadCache::PathOf(const BundleEntry& entry) const {
    return m_Folder / fmt::format("{}.{}{}", entry.name, entry.sha256, kBundleExtension);
}

void DownloadCache::Replace(const fs::path& path, std::span<const uint8_t> bytes) const {
    if (WriteFileAtomically(path, bytes)) RemoveOtherVersions(path);
}

// One game at a time has the data folder, so a part of a file that is there now was left by a run that was killed.
void DownloadCache::RemoveParts() const {
    std::error_code error;
    // A missing folder sets the error at once, and the loop does not start.
    for (auto file = fs::directory_iterator(m_Folder, error); !error && file != fs::directory_iterator();
         file.increment(error))
        if (file->path().extension() == ".part" && fs::remove(file->path(), error))
            LogInfo("Removed {}, which a download left unfinished", file->path().filename().string());
}

bool DownloadCache::RemoveOtherVersions(const fs::path& path) const try {
    // The first stem() drops the extension and the second the version: "ui.12ab.bundle" becomes
    // "ui". This relies on names without dots, which the catalog enforces.
    for (const fs::path& file : fs::directory_iterator(m_Folder))
        if (file != path && file.extension() == path.extension() && file.stem().stem() == path.stem().stem())
            fs::remove(file);
    return true;
} catch (const fs::filesystem_error& error) {
    LogWarning("The download cache cannot be tidied: {}", error.what());
    return false;
}

}  // namespace doors
