#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/assets.h"
#include "tools/cook/geometry/outline.h"

// Shapes as content/kit/base/shapes.lua describes them, with every option checked and filled in.
namespace doors {

Geometry BuildShape(const Data& recipe, float detail);

Vec2 ToVec2(const Data& pair);
Vec3 ToVec3(const Data& triple);
Data ToData(Vec3 vector);
// A knot is [x, y, z, round]; a negative `round` marks a sharp one.
Curve ToCurve(const Data& knots, bool closed);
Data ToData(const Curve& curve);

}  // namespace doors
