#pragma once

#include <filesystem>
#include <string>

namespace doors {

struct ContentOptions {
    // The store that comes with the program.
    std::filesystem::path folder;
    // The web address of a store, ending in "/". If set, all but the shipped bundles come from there.
    std::string remoteBase;
    // Where downloads are kept.
    std::filesystem::path cacheFolder;
    // Keeps the folder's bundles decoded for the life of the process: for tests that start the game many times.
    bool keepDecoded = false;
};

}  // namespace doors
