#pragma once

#include "engine/scene/world.h"

// Used wherever the engine calls into the game.
namespace doors {

std::string ClassName(const std::type_info& type);
void ReportAbandoned(const Object* who, std::string_view doing, const std::exception& error);

// Runs game code, and turns whatever it throws into a content fault.
template <class Code>
void Guarded(const Object* who, std::string_view doing, Code&& code) {
    try {
        code();
    } catch (const std::exception& error) {
        ReportAbandoned(who, doing, error);
    }
}

class AmbientScope {
public:
    explicit AmbientScope(bool ambient) : m_Before(std::exchange(World::Current().ambient, ambient)) {}
    AmbientScope(const AmbientScope&) = delete;
    ~AmbientScope() { World::Current().ambient = m_Before; }

private:
    bool m_Before;
};

// Sums of frame times fall a hair short of round numbers; a wait of 0.2 s should not take a frame more for that.
inline constexpr double kTimeSlack = 1e-5;

}  // namespace doors
