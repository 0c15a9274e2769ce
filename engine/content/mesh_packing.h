#pragma once

#include <span>

#include "engine/content/assets.h"

// Vertices and indices in a form that compresses well: each channel on its own, rounded to whole steps, as
// variable-length differences from the value before. Shapes that repeat then give bytes that repeat.
// Positions keep 12 to 18 bits of the mesh's extent, normals 8 bits an axis, texture coordinates 1/8192.
namespace doors {

// Both throw a ContentError.
std::vector<uint8_t> PackGeometry(const Mesh& mesh);
// A mesh with vertices, checked indices and bounds, but no sections.
Mesh UnpackGeometry(std::span<const uint8_t> bytes);

}  // namespace doors
