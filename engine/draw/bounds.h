/*
 * Boxes and the test of whether a view can see them. Bounds grows around points or other boxes and
 * can be carried through a matrix; Frustum takes six planes from a projection and tests a box
 * against them.
 */
#pragma once

#include <array>
#include <limits>

#include "engine/math.h"

namespace doors {

// An upright box. It starts empty.
struct Bounds {
    // Reversed limits let the first point set both corners, and make adding an empty box change
    // nothing.
    Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Add(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Transformed(const Mat4& matrix) const {
        Vec3 center = matrix * glm::vec4(Center(), 1), reach(0);
        // Half the size along each axis adds its absolute reach: a cube of size 2 turned by 45
        // degrees about y reaches 1.41 in x and z.
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] * 0.5f;
        return {center - reach, center + reach};
    }
};

// What a matrix maps into the clip cube.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip) {
        Mat4 rows = glm::transpose(toClip);
        for (int axis = 0; axis < 3; ++axis) {
            // Inside means -w <= x <= w, thus w + x >= 0 and w - x >= 0, and likewise for y and z.
            // The planes are not normalized, as only the sign of a distance matters.
            m_Planes[2 * axis] = rows[3] + rows[axis];
            m_Planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // False only if the box stays outside all the way along `sweep`.
    bool Touches(const Bounds& box, Vec3 sweep = Vec3(0)) const {
        for (const glm::vec4& plane : m_Planes) {
            // The corner farthest inward: if even that is outside the plane, the whole box is.
            Vec3 inward(plane), corner = glm::mix(box.min, box.max, glm::greaterThan(inward, Vec3(0)));
            if (glm::dot(inward, corner) + std::max(glm::dot(inward, sweep), 0.f) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> m_Planes;
};

}  // namespace doors
