#pragma once

#include <span>

#include "engine/content/assets.h"

// Vertices and indices in a form that compresses well: each channel on its own, rounded to whole steps, as
// variable-length differences from the value before. Shapes that repeat then give bytes that repeat.
// Positions keep 12 to 18 bits of the mesh's extent, normals 8 bits an axis, texture coordinates 1/8192.
namespace doors {

// All three throw a ContentError.
std::vector<uint8_t> PackGeometry(const Mesh& mesh);
// A mesh with vertices, checked indices and bounds, but no sections.
Mesh UnpackGeometry(std::span<const uint8_t> bytes);
// Checks the bytes as unpacking would, and gives a mesh that keeps them packed, with their bounds, but no sections.
Mesh PackedMesh(std::vector<uint8_t> bytes);

// The mesh itself, or an unpacked copy of one that keeps its geometry packed.
std::shared_ptr<const Mesh> WithGeometry(const std::shared_ptr<const Mesh>& mesh);
// How many indices, or vertices, the mesh has, packed or not.
size_t IndexCount(const Mesh& mesh);
size_t VertexCount(const Mesh& mesh);
// A copy whose vertices stand as the blend shapes have them at these weights (0 to 100, by index), without blend
// shapes of its own. Weights past the mesh's shapes count for nothing.
std::shared_ptr<const Mesh> WithBlendShapes(const std::shared_ptr<const Mesh>& mesh, std::span<const float> weights);

}  // namespace doors
