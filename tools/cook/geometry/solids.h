#pragma once

#include "tools/cook/geometry/outline.h"

// docs/content.md says what the options mean. `detail` multiplies the tessellation.
namespace doors {

Geometry Box(Vec3 size, float bevel, float detail);
Geometry Ellipsoid(Vec3 size, float detail);

struct LatheOptions {
    float crease = 40;
    float sweep = 360;
    // The number of flat facets, or 0 for a round surface.
    int sides = 0;
};
Geometry Lathe(Curve profile, const LatheOptions& options, float detail);
// Round the centres of two balls, `length` apart.
Curve CapsuleProfile(float radius, float topRadius, float length, float detail);
Curve TorusProfile(float radius, float thickness, float detail);

Geometry Extrude(const Outline& outline, float depth, float bevel, float detail);
Geometry Tube(const Curve& path, const std::vector<float>& radii, bool roundCaps, float detail);

// Faces -z, and shows its picture `repeats` times from the top left. With a `wrap` radius it goes round the y axis.
Geometry Sheet(Vec2 size, Vec2 repeats, float wrap, float lift, float detail);
Geometry Faces(const std::vector<std::vector<Vec3>>& faces);

}  // namespace doors
