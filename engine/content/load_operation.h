#pragma once

#include "engine/content/loader.h"
#include "engine/content/remote.h"

namespace doors {

// What the copies of a LoadHandle share.
struct LoadOperation {
    // Ends the log line "Cannot ..." of a failure.
    std::string what;
    std::function<bool(LoadOperation&)> advance;
    int askedInFrame = 0;
    Transfers transfers;
    std::vector<std::pair<Ref<Object>, std::function<void(LoadHandle)>>> listeners;

    LoadHandle::Status status = LoadHandle::Status::None;
    bool released = false;

    Template source;
    NodeRef scene;
    int64_t size = 0;
    std::vector<std::string> catalogs;
};

}  // namespace doors
