#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/content/assets.h"

// Runs content. The language itself is Lua, in content/kit/base; this side does what is slow or needs a library.
// A mistake in content is thrown as a std::runtime_error that begins with its file and line.
namespace doors {

struct CookSettings {
    // Where `require` looks after the package's own folder.
    std::filesystem::path library;
    // Empty for no cache.
    std::filesystem::path cache;
};

struct CookedPackage {
    std::map<std::string, Bundle> bundles;
    // Every file and folder whose change may change the bundles.
    std::set<std::filesystem::path> sources;
    // A line for each phrase that lacks a translation.
    std::vector<std::string> untranslated;
};

CookedPackage CookPackage(const std::filesystem::path& folder, const CookSettings& settings);
// A PNG of what the file returns. `options` win over the file's own.
std::vector<uint8_t> Preview(const std::filesystem::path& file, const Data& options, const CookSettings& settings);

}  // namespace doors
