#pragma once

#include "tools/cook/geometry/geometry.h"

// The lines that profiles, outlines and tubes follow. Flat ones lie at z = 0.
namespace doors {

struct Knot {
    Vec3 at{0};
    // The radius to which this corner is rounded.
    float round = 0;
    // Stays a corner, in a spline and in the shading.
    bool sharp = false;
};

struct Curve {
    std::vector<Knot> knots;
    bool closed = false;

    // Wraps round a closed curve, and stops at the ends of an open one.
    const Knot& At(ptrdiff_t index) const;
    bool IsEnd(size_t index) const { return !closed && (index == 0 || index + 1 == knots.size()); }
    // In x and y; positive when the curve runs anticlockwise.
    float Area() const;
    void Reverse() { std::ranges::reverse(knots); }
};

// Drops repeated knots. A curve that ends where it began comes back closed.
Curve Tidied(Curve curve);
Curve Splined(const Curve& curve, float detail);
Curve WithRoundedCorners(const Curve& curve, float detail);

struct RimPoint {
    Vec2 at;
    Vec2 normal;
    // Moving every point by its miter moves every edge outward by one.
    Vec2 miter;
};

// An anticlockwise flat curve with its outward normals. A corner of over `crease` degrees appears twice, once for each
// edge, and a closed curve ends with its start.
std::vector<RimPoint> Rim(const Curve& curve, float crease);

}  // namespace doors
