#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace doors {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line to standard error.
void WriteLog(LogLevel level, std::string_view line);
void SetLogLevel(LogLevel lowest);
// The listener hears every line, whatever the level. An empty one removes it.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace doors
