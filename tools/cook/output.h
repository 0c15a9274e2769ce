#pragma once

#include "tools/cook/cook.h"

// All of these throw if a file cannot be written.
namespace doors {

void WriteOutput(const std::filesystem::path& file, std::span<const uint8_t> bytes);
// Leaves these bundles in the folder, and no others.
void WriteBundles(const std::map<std::string, Bundle>& bundles, const std::filesystem::path& folder);
// Tells the build which sources `target` was made from.
void WriteDepfile(const std::filesystem::path& file, const std::filesystem::path& target,
                  const std::set<std::filesystem::path>& sources);
// Makes a store of the bundles in the folders, with its catalog. A folder that is not cooked yet is passed over.
void AssembleStore(const std::filesystem::path& store, const std::vector<std::filesystem::path>& folders);

}  // namespace doors
