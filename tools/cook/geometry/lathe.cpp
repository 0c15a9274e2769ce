/*
 * Sweeps a profile, drawn in x and y, round the y axis, and draws the capsule and torus profiles.
 * Lathe joins an open profile to the axis, rounds it and makes it anticlockwise before Rim gives
 * it normals. Each side then becomes a grid two columns wide, and a partial sweep is closed with
 * two cut faces.
 */
#include "tools/cook/geometry/solids.h"

namespace doors {
namespace {

// Angle zero faces -z, and a quarter turn faces +x.
Vec3 Turned(Vec2 point, float angle) { return {point.x * std::sin(angle), point.y, -point.x * std::cos(angle)}; }

void AddArc(Curve& curve, Vec2 center, float radius, float from, float to, float detail) {
    // Keeps each step under 38 degrees, below the default crease of 40, so Rim does not split the
    // arc. A quarter turn gets at least three steps.
    int steps = std::max(ArcSteps(radius, to - from, detail), static_cast<int>((to - from) / glm::radians(38.f)) + 1);
    for (int step = 0; step <= steps; ++step) {
        float angle = glm::mix(from, to, static_cast<float>(step) / steps);
        curve.knots.push_back({{center + radius * Vec2(std::cos(angle), std::sin(angle)), 0}});
    }
}

// Closes the two cuts of a partial sweep.
void AddCutFaces(Geometry& solid, const Curve& profile, float halfSweep) {
    for (const auto& [a, b, c] : Triangulate({profile})) {
        auto on = [&](Vec2 at, float side) {
            return Geometry::Point{Turned(at, side * halfSweep), Turned({1, 0}, side * (halfSweep + kHalfTurn / 2))};
        };
        solid.AddTriangle(on(a, -1), on(b, -1), on(c, -1));
        solid.AddTriangle(on(a, 1), on(c, 1), on(b, 1));
    }
}

}  // namespace

Geometry Lathe(Curve profile, const LatheOptions& options, float detail) {
    float radius = 0;
    for (Knot& knot : profile.knots) {
        // Snapped to exactly zero, because the pole test below compares with ==.
        if (knot.at.x < 1e-6f) knot.at.x = 0;
        radius = std::max(radius, knot.at.x);
    }
    if (!profile.closed) {
        // Joins both ends to the axis at their own heights, which gives flat caps. Where an end
        // already lies on the axis, Tidied drops the repeat.
        profile.knots.insert(profile.knots.begin(), {{0, profile.knots.front().at.y, 0}});
        profile.knots.push_back({{0, profile.knots.back().at.y, 0}});
    }
    profile = WithRoundedCorners(Tidied(profile), detail);
    if (profile.Area() < 0) profile.Reverse();
    std::vector<RimPoint> rim = Rim(profile, options.crease);
    // A dome has one normal at its pole; a spike keeps those of its sides.
    for (RimPoint& point : rim)
        if (point.at.x == 0 && std::abs(point.normal.y) > 0.9f) point.normal = {0, glm::sign(point.normal.y)};

    bool whole = options.sweep >= 360;
    float sweep = glm::radians(std::min(options.sweep, 360.f));
    int sides = options.sides ? options.sides : 4 * ArcSteps(radius, sweep / 4, detail);
    // Flat facets are turned so that one of them faces the front.
    float start = whole && options.sides ? -sweep / sides / 2 : -sweep / 2;
    // On a whole turn the last column reuses the first angle, so the seam closes without a
    // rounding gap.
    auto angleAt = [&](size_t side) { return start + sweep * (whole ? side % sides : side) / sides; };
    Geometry solid;
    for (int side = 0; side < sides; ++side) {
        solid.AddGrid(2, rim.size(), [&](size_t column, size_t row) {
            // Both columns of a flat facet take the normal of its middle; on a round surface each
            // has its own.
            float angle = angleAt(side + column), facing = options.sides ? angleAt(side) + sweep / sides / 2 : angle;
            return Geometry::Point{Turned(rim[row].at, angle), Turned(rim[row].normal, facing)};
        });
    }
    if (!whole) AddCutFaces(solid, profile, sweep / 2);
    return solid;
}

Curve CapsuleProfile(float radius, float topRadius, float length, float detail) {
    // The angle at which one straight line touches both balls. Radii 2 and 1 at length 2 give 30
    // degrees, where the lower arc ends and the upper begins.
    float lean = length > 0 ? std::asin(std::clamp((radius - topRadius) / length, -0.99f, 0.99f)) : 0;
    Curve profile;
    AddArc(profile, {0, -length / 2}, radius, -kHalfTurn / 2, lean, detail);
    AddArc(profile, {0, length / 2}, topRadius, lean, kHalfTurn / 2, detail);
    return profile;
}

Curve TorusProfile(float radius, float thickness, float detail) {
    Curve profile{{}, true};
    AddArc(profile, {radius, 0}, thickness / 2, 0, 2 * kHalfTurn, detail);
    // The full circle ends where it began, and the curve is already marked closed.
    profile.knots.pop_back();
    return profile;
}

}  // namespace doors
