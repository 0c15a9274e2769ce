#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

namespace doors {

// Collects every line that is logged while it lives.
struct LogCapture {
    LogCapture() {
        SetLogListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { SetLogListener({}); }

    std::vector<std::string> lines;
};

}  // namespace doors
