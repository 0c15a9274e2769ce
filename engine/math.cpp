#include "engine/math.h"

namespace doors {
namespace {

// Rounding to a thousandth of a degree swallows the drift of many small turns.
float ReadableAngle(double radians) {
    double degrees = std::round(glm::degrees(radians) * 1000) / 1000;
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    return Quat(glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
                glm::angleAxis(radians.z, glm::dvec3(0, 0, 1)));
}

Vec3 ToEuler(Quat rotation) {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    double level = std::hypot(m[2].x, m[2].z);
    float x = ReadableAngle(std::atan2(-m[2].y, level));
    // Looking straight up or down, y and z turn about one axis; y takes it all.
    if (level < 1e-5) return {x, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
    return {x, ReadableAngle(std::atan2(m[2].x, m[2].z)), ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

float SignedAngle(float degrees) { return std::remainder(degrees, 360.f); }

Color Mix(Color from, Color to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount), std::lerp(from.b, to.b, amount),
            std::lerp(from.a, to.a, amount)};
}

}  // namespace doors
