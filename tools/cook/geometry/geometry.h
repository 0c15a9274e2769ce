#pragma once

#include <numbers>
#include <vector>

#include "engine/math.h"

namespace doors {

inline constexpr float kHalfTurn = std::numbers::pi_v<float>;

// The surface of one shape, before it is placed and painted.
struct Geometry {
    struct Point {
        Vec3 position{0};
        Vec3 normal{0, 0, -1};
        Vec2 uv{0};
    };

    std::vector<Point> points;
    std::vector<uint32_t> indices;

    // Clockwise from outside. One with two corners in the same place is left out.
    void AddTriangle(const Point& a, const Point& b, const Point& c);
    // Seen from outside, the columns run to the right and the rows upward.
    template <class PointAt>
    void AddGrid(size_t columns, size_t rows, PointAt pointAt) {
        std::vector<Point> left, right;
        for (size_t column = 0; column < columns; ++column) {
            left = std::move(right);
            right.clear();
            for (size_t row = 0; row < rows; ++row) right.push_back(pointAt(column, row));
            for (size_t row = 1; row < left.size(); ++row) {
                AddTriangle(left[row - 1], left[row], right[row]);
                AddTriangle(left[row - 1], right[row], right[row - 1]);
            }
        }
    }
    // Stores equal points once.
    void Weld();
};

struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
};

Bounds BoundsOf(const Geometry& geometry);

// How many straight pieces make an arc look round.
int ArcSteps(float radius, float radians, float detail);

}  // namespace doors
