#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace doors {

// What the probes of a test have seen, in order.
inline std::vector<std::string> seen;

// An empty world. A content fault that the test has not taken fails it.
class WorldTest : public testing::Test {
protected:
    WorldTest() { seen.clear(); }
    ~WorldTest() override { EXPECT_THAT(world.faults, testing::IsEmpty()); }

    static Template Tree(const char* json) { return {nullptr, ::doors::Tree::Of(Data::parse(json))}; }
    static std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }
    std::vector<std::string> TakeFaults() { return std::exchange(world.faults, {}); }
    void RunFrames(int count) {
        while (count-- > 0) world.Step(1 / 60.f);
    }
    void RunFor(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

    World world;
};

inline auto Note(std::string what) {
    return [what] { seen.push_back(what); };
}

MATCHER_P(IsNear, expected, "") { return glm::distance(Vec3(arg), Vec3(expected)) < 2e-3f; }

}  // namespace doors
