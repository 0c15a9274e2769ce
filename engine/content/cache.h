#pragma once

#include <optional>

#include "engine/content/catalog.h"

namespace doors {

// Downloads on disk: one version of each bundle, and the last catalog. Failing to keep one is only logged.
class DownloadCache {
public:
    // A kept catalog counts only for the same `origin`. What a killed run left half written is removed.
    DownloadCache(std::filesystem::path folder, std::string_view origin);

    bool Has(const BundleEntry& entry) const;
    // A damaged file is removed.
    std::optional<std::vector<uint8_t>> Read(const BundleEntry& entry) const;
    void Keep(const BundleEntry& entry, std::span<const uint8_t> file) const;
    bool Clear(const BundleEntry& entry) const;

    std::optional<Catalog> ReadCatalog() const;
    void KeepCatalog(std::span<const uint8_t> json) const;

private:
    // Files are called NAME.VERSION.EXTENSION.
    std::filesystem::path PathOf(const BundleEntry& entry) const;
    void Replace(const std::filesystem::path& path, std::span<const uint8_t> bytes) const;
    bool RemoveOtherVersions(const std::filesystem::path& path) const;
    void RemoveParts() const;

    std::filesystem::path m_Folder, m_CatalogPath;
};

}  // namespace doors
