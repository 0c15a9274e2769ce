/*
 * Prints log lines to standard error through one spdlog logger, made at first use, and then passes
 * each to the listener if there is one.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace doors {
namespace {

std::function<void(LogLevel, std::string_view)> logListener;

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("doors", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Convert(LogLevel level) {
    // Indexed by the value of LogLevel, so both must keep the same order: Warning is 2 and picks
    // warn.
    constexpr std::array levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<size_t>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    // The line goes in as finished text, so braces in it are not formatted again.
    Logger().log(Convert(level), line);
    if (logListener) logListener(level, line);
}

void SetLogLevel(LogLevel lowest) { Logger().set_level(Convert(lowest)); }

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) { logListener = std::move(listener); }

}  // namespace doors
