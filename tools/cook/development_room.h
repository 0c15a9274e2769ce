#pragma once

#include <filesystem>
#include <string>

namespace doors {

// Copies the screens, hints and answers of a room ("R101") into the store's built-in bundle, and renews the catalog.
// Throws if the store has no such room.
void BuildInDevelopmentRoom(const std::filesystem::path& store, const std::string& roomId);

}  // namespace doors
