#include "tools/cook/framing.h"

#include "engine/canvas/canvas.h"

namespace doors {
namespace {

// Canvas units for each unit of sideways slope. The canvas fits the screen's width.
float FocalLength(const View& view) {
    constexpr float kAspect = 9.f / 16;
    return Canvas::kReference.x / 2 / (kAspect * std::tan(glm::radians(view.fieldOfView) / 2));
}

}  // namespace

Vec3 PlaceToFrame(std::span<const Vec3> points, const View& view, Rect area, float leastDistance) {
    // Each edge of the area is a plane through the camera. Push all four in until they touch the points.
    Vec2 lowSlope = area.min / FocalLength(view), highSlope = area.Max() / FocalLength(view);
    Bounds low, high;
    for (Vec3 point : points) {
        Vec3 seen = glm::inverse(view.rotation) * point;
        low.Add({Vec2(seen) - lowSlope * seen.z, seen.z});
        high.Add({Vec2(seen) - highSlope * seen.z, seen.z});
    }
    Vec2 meeting = Vec2(low.min - high.max) / (highSlope - lowSlope);
    float depth = std::min({meeting.x, meeting.y, low.min.z - leastDistance});
    return view.rotation * Vec3((Vec2(low.min + high.max) + (lowSlope + highSlope) * depth) / 2.f, depth);
}

std::optional<Bounds> Project(std::span<const Vec3> points, const View& view) {
    Bounds bounds;
    float focalLength = FocalLength(view);
    for (Vec3 point : points) {
        Vec3 seen = glm::inverse(view.rotation) * (point - view.position);
        if (seen.z > 1e-3f) bounds.Add({Vec2(seen) * focalLength / seen.z, seen.z});
    }
    return bounds.max.z > 0 ? std::optional(bounds) : std::nullopt;
}

}  // namespace doors
