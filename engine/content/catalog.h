#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/content/error.h"

// A store is a folder of static files: NAME.bundle for each bundle, the catalog, and the catalog's SHA-256.
namespace doors {

inline constexpr const char* kCatalogFile = "catalog.json";
inline constexpr const char* kCatalogHashFile = "catalog.hash";
inline constexpr const char* kBundleExtension = ".bundle";
// The bundle of the resources that are found by name, with no wait.
inline constexpr const char* kBuiltInBundle = "builtin";
inline constexpr size_t kMaxCatalogBytes = 4 << 20;

// 64 hexadecimal digits.
std::string Sha256(std::span<const uint8_t> bytes);

struct BundleEntry {
    // Letters, digits, "_" and "-" only, so it is safe in a path and in a web address.
    std::string name;
    std::string sha256;
    size_t size = 0;

    std::string FileName() const { return name + kBundleExtension; }
    // The built-in bundle and those whose names begin with "shell" are never downloaded: the game needs them
    // before it can sign an address.
    bool IsShipped() const { return name == kBuiltInBundle || name.starts_with("shell"); }
    bool Matches(std::span<const uint8_t> file) const { return file.size() == size && Sha256(file) == sha256; }
};

class Catalog {
public:
    // Safe on any bytes: throws a ContentError unless they are a sound catalog.
    static Catalog Parse(std::span<const uint8_t> json);

    // Both are null if there is none.
    const BundleEntry* BundleNamed(std::string_view name) const;
    const BundleEntry* BundleHolding(std::string_view address) const;
    // The SHA-256 of the text that was parsed.
    const std::string& Hash() const { return m_Hash; }

private:
    std::map<std::string, BundleEntry, std::less<>> m_Bundles;
    std::map<std::string, std::string, std::less<>> m_BundleNameByAddress;
    std::string m_Hash;
};

// Writes the catalog and its hash for the bundles in the folder. Throws a ContentError.
void WriteCatalog(const std::filesystem::path& folder);

}  // namespace doors
