#pragma once

#include "tools/cook/geometry/geometry.h"

// Each works within the shape's own bounds, and first cuts it finely enough to follow.
namespace doors {

// Makes the middle thicker, along the thinnest axis, by this fraction.
void Puff(Geometry& geometry, float amount, float detail);
// Scales the top in x and z, and leaves the bottom as it is.
void Taper(Geometry& geometry, Vec2 top);
// Curves the `along` axis about the shape's origin, by this angle over the whole length.
void Bend(Geometry& geometry, float degrees, int along, int toward, float detail);

}  // namespace doors
