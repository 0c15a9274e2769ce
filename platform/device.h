#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace doors {

struct LocalTime {
    int year = 2026, month = 1, day = 1, hour = 10, minute = 10, second = 0;
};

// For counting with local times, as if they had no time zone.
inline std::chrono::sys_seconds SinceEpoch(const LocalTime& time) {
    using namespace std::chrono;
    return sys_days(year(time.year) / time.month / time.day) + hours(time.hour) + minutes(time.minute) +
           seconds(time.second);
}

// The machine that the game runs on. This base class is a fixed one, the same at every run.
class Device {
public:
    virtual ~Device() = default;
    virtual LocalTime Now() const { return {}; }
    // A language tag such as "en", "pt-BR" or "zh-TW".
    virtual std::string Language() const { return "en"; }
    // Opens a web or store page outside the game.
    virtual void OpenLink(const std::string& /*url*/) {}
};

std::unique_ptr<Device> OpenDevice();
std::filesystem::path UserDataFolder();
std::filesystem::path ProgramFolder();

}  // namespace doors
