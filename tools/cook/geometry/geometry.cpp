/*
 * Collects triangles with three fresh points each, merges equal points afterwards, and supplies
 * the bounds and arc steps that the shape builders share.
 */
#include "tools/cook/geometry/geometry.h"

namespace doors {

void Geometry::AddTriangle(const Point& a, const Point& b, const Point& c) {
    auto same = [](const Point& p, const Point& q) { return glm::distance(p.position, q.position) < 1e-6f; };
    if (same(a, b) || same(b, c) || same(c, a)) return;
    for (const Point* corner : {&a, &b, &c}) {
        indices.push_back(points.size());
        points.push_back(*corner);
    }
}

void Geometry::Weld() {
    std::unordered_map<std::string_view, uint32_t> seen(points.size());
    std::vector<Point> kept;
    for (uint32_t& index : indices) {
        // Compares raw bytes, so points that differ in normal or uv stay apart and creases
        // survive. The keys look into `points`, which must therefore stay untouched until the loop
        // ends.
        std::string_view bytes(reinterpret_cast<const char*>(&points[index]), sizeof(Point));
        auto [entry, isNew] = seen.try_emplace(bytes, kept.size());
        if (isNew) kept.push_back(points[index]);
        index = entry->second;
    }
    points = std::move(kept);
}

Bounds BoundsOf(const Geometry& geometry) {
    Bounds bounds;
    for (const auto& point : geometry.points) bounds.Add(point.position);
    return bounds;
}

int ArcSteps(float radius, float radians, float detail) {
    // A circle's distance from its polygon stays the same when the sides grow with the root of the radius.
    float sides = std::min(8 + 60 * std::sqrt(std::abs(radius)), 72.f) * detail;
    // At radius 1 and detail 1 a full circle has 68 sides, so a quarter turn gets 17 steps.
    return std::max(1, static_cast<int>(std::lround(std::max(sides, 4.f) * radians / (2 * kHalfTurn))));
}

}  // namespace doors
