#pragma once

#include <string>

#include "tools/cook/geometry/curve.h"

namespace doors {

// A flat region: closed curves, anticlockwise round the solid and clockwise round the holes.
using Outline = std::vector<Curve>;

enum class FillRule { EvenOdd, NonZero, Positive };

// The edges of what the rule fills, none crossing another.
Outline Filled(const std::vector<Curve>& curves, FillRule rule);
// Covers the region with triangles that are clockwise in x and y.
std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline);

// The closed curves of SVG path data, turned so that y points up. Throws if it is malformed.
std::vector<Curve> ParseSvgPath(const std::string& data);
// Centred on the origin. `height` is that of a capital letter.
Outline TextOutline(const std::string& text, const std::string& font, bool bold, float height);

}  // namespace doors
