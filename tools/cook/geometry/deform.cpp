/*
 * Reshapes triangle meshes by moving their points through a function of space. Puff and Bend first
 * have Slice cut the triangles into slabs, so that flat faces gain points to follow the curve;
 * Taper moves the points it is given. Warp then applies the function and derives the new normals
 * from it. Bounds are measured before any point moves, because the functions refer to the unmoved
 * shape.
 */
#include "tools/cook/geometry/deform.h"

namespace doors {
namespace {

using Point = Geometry::Point;

// Where an edge crosses a plane. Both of the edge's triangles must find the very same point.
Point Crossing(Point a, Point b, int axis, float at) {
    // Two triangles walk their shared edge in opposite directions, so sorting the ends gives both
    // the same rounding. Slice passes edges whose ends lie strictly on either side, which keeps
    // the divisor from zero.
    if (a.position[axis] > b.position[axis]) std::swap(a, b);
    float t = (at - a.position[axis]) / (b.position[axis] - a.position[axis]);
    Point point{glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.uv, b.uv, t)};
    point.position[axis] = at;
    return point;
}

// Peels off the part of each triangle below one plane after another. With bounds from 0 to 3 and
// three slabs, the planes are at 1 and 2.
void Slice(Geometry& geometry, int axis, int slabs) {
    Bounds bounds = BoundsOf(geometry);
    Geometry sliced;
    auto addFan = [&](const std::vector<Point>& polygon) {
        for (size_t i = 2; i < polygon.size(); ++i) sliced.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
    };
    std::vector<Point> rest, below, above;
    for (size_t first = 0; first < geometry.indices.size(); first += 3) {
        rest.clear();
        for (size_t i = first; i < first + 3; ++i) rest.push_back(geometry.points[geometry.indices[i]]);
        for (int slab = 1; slab < slabs && !rest.empty(); ++slab) {
            float at = bounds.min[axis] + bounds.Size()[axis] * slab / slabs;
            if (std::ranges::all_of(rest, [&](const Point& point) { return point.position[axis] >= at; })) continue;
            below.clear();
            above.clear();
            for (size_t i = 0; i < rest.size(); ++i) {
                const Point &from = rest[i], &to = rest[(i + 1) % rest.size()];
                // A point on the plane joins both halves; the product below is then zero, so no
                // crossing is added for it.
                if (from.position[axis] <= at) below.push_back(from);
                if (from.position[axis] >= at) above.push_back(from);
                if ((from.position[axis] - at) * (to.position[axis] - at) < 0) {
                    below.push_back(Crossing(from, to, axis, at));
                    above.push_back(below.back());
                }
            }
            addFan(below);
            rest.swap(above);
        }
        addFan(rest);
    }
    geometry = std::move(sliced);
}

// Moves every point, and turns its normal as the space around it turns.
void Warp(Geometry& geometry, auto move) {
    float step = glm::length(BoundsOf(geometry).Size()) / 500;
    for (Point& point : geometry.points) {
        glm::mat3 slope;
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 nudge = Along(static_cast<Axis>(axis), step);
            slope[axis] = (move(point.position + nudge) - move(point.position - nudge)) / (2 * step);
        }
        // The cofactors of the slope carry normals through uneven stretching without an inverse.
        // Doubling x gives the diagonal 1, 2, 2, which turns the normal (1, 1, 0) towards (1, 2,
        // 0).
        glm::mat3 turn(glm::cross(slope[1], slope[2]), glm::cross(slope[2], slope[0]), glm::cross(slope[0], slope[1]));
        if (Vec3 normal = turn * point.normal; glm::length(normal) > 1e-6f) point.normal = glm::normalize(normal);
        point.position = move(point.position);
    }
}

}  // namespace

void Puff(Geometry& geometry, float amount, float detail) {
    Bounds bounds = BoundsOf(geometry);
    Vec3 size = bounds.Size(), center = bounds.Center();
    int thin = size.z <= std::min(size.x, size.y) ? 2
               : size.y <= size.x                 ? 1
                                                  : 0,
        u = (thin + 1) % 3, v = (thin + 2) % 3;
    for (int axis : {u, v}) Slice(geometry, axis, ArcSteps(size[axis], kHalfTurn / 3, detail));
    Warp(geometry, [&](Vec3 at) {
        // One at the centre and zero at both edges, so the rim keeps its thickness. Halfway out it
        // is 1 - 0.25 = 0.75.
        auto swell = [&](int axis) { return 1 - std::pow(2 * (at[axis] - center[axis]) / size[axis], 2.f); };
        at[thin] += (at[thin] - center[thin]) * amount * swell(u) * swell(v);
        return at;
    });
}

void Taper(Geometry& geometry, Vec2 top) {
    Bounds bounds = BoundsOf(geometry);
    Warp(geometry, [&](Vec3 at) {
        Vec2 scale = glm::mix(Vec2(1), top, (at.y - bounds.min.y) / bounds.Size().y);
        return at * Vec3(scale.x, 1, scale.y);
    });
}

void Bend(Geometry& geometry, float degrees, int along, int toward, float detail) {
    // The line at `toward` = 0 keeps its length: 3.14 units bent by 180 degrees get a radius of 1.
    // A negative angle makes the radius negative and bends the other way.
    float angle = glm::radians(degrees), radius = BoundsOf(geometry).Size()[along] / angle;
    Slice(geometry, along, std::max(4, ArcSteps(radius, std::abs(angle), detail)));
    Warp(geometry, [&](Vec3 at) {
        float turn = at[along] / radius, arm = radius - at[toward];
        at[along] = arm * std::sin(turn);
        at[toward] = radius - arm * std::cos(turn);
        return at;
    });
}

}  // namespace doors
