#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
namespace doors {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

enum class Axis { x, y, z };

inline Vec3 Along(Axis axis, float length = 1) {
    Vec3 vector(0);
    vector[static_cast<int>(axis)] = length;
    return vector;
}

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in 0..360; a whole turn reads 0.
Vec3 ToEuler(Quat rotation);
// The same angle in -180..180.
float SignedAngle(float degrees);

// sRGB channels from 0 to 1, straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kClear{0, 0, 0, 0};

Color Mix(Color from, Color to, float amount);

// `min` is the corner with the lowest coordinates.
struct Rect {
    Vec2 min{0};
    Vec2 size{0};

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < Max().x && p.y < Max().y; }
    Rect Intersect(const Rect& other) const {
        Vec2 low = glm::max(min, other.min);
        return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace doors
