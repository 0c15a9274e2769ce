/*
 * Turns the vertices and indices of a mesh into a byte stream and back. The stream holds a step
 * exponent and two counts, then one run of numbers per vertex channel, then the indices.
 * PackGeometry writes it, while UnpackGeometry and PackedMesh read it with the same checks, the
 * latter without building vertices. All three walk the channels through EachChannel, so the order
 * of visits there is part of the format. A mesh with a non-empty `packed` keeps its geometry in
 * that form, and the remaining functions work on either kind.
 */
#include "engine/content/mesh_packing.h"

#include <algorithm>
#include <utility>

#include "engine/content/error.h"

namespace doors {
namespace {

// A normal component of 1 becomes 127 steps, and a texture coordinate of 1.5 becomes 12288.
constexpr float kNormalStep = 1.f / 127, kUvStep = 1.f / 8192;
// Must equal the number of visits in EachChannel: 3 + 3 + 2 + 4 + 1 + 1. As a number takes at
// least one byte, this is also the fewest bytes that a vertex can take, which ReadHeader relies
// on.
constexpr int kChannelCount = 14;
constexpr int kMaxStepExponent = 40;
// Two values within this range differ by at most 2^41, which takes 42 bits with its sign and so
// fits the 49 bits that NumberReader accepts.
constexpr int64_t kMaxSteps = int64_t{1} << 40;

// Calls `visit(step, field)` for each channel, where `field` picks the channel out of a vertex.
void EachChannel(int positionExponent, auto visit) {
    const float positionStep = std::ldexp(1.f, positionExponent);
    // clang-format off
    for (int i = 0; i < 3; ++i) visit(positionStep, [i](auto& v) -> auto& { return v.position[i]; });
    for (int i = 0; i < 3; ++i) visit(kNormalStep, [i](auto& v) -> auto& { return v.normal[i]; });
    for (int i = 0; i < 2; ++i) visit(kUvStep, [i](auto& v) -> auto& { return v.uv[i]; });
    for (int i = 0; i < 4; ++i) visit(1.f, [i](auto& v) -> auto& { return v.color[i]; });
    visit(1.f, [](auto& v) -> auto& { return v.gloss; });
    visit(1.f, [](auto& v) -> auto& { return v.glow; });
    // clang-format on
}

// No vertices give a box of zero size at the origin.
std::pair<Vec3, Vec3> BoundsOf(const std::vector<Vertex>& vertices) {
    Vec3 low = vertices.empty() ? Vec3(0) : vertices[0].position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return {low, high};
}

// Steps are powers of two, and one size serves all meshes from a cup to a room, so that their seams meet.
int PositionExponent(const Mesh& mesh) {
    constexpr int kUsual = -13;
    const auto [low, high] = BoundsOf(mesh.vertices);
    const Vec3 extent = high - low;
    int extentExponent = 0;
    // frexp gives the exponent e for which the extent lies from 2^(e-1) up to, but not including,
    // 2^e. A mesh without extent gives 0 and so gets the usual step.
    std::frexp(std::max({extent.x, extent.y, extent.z}), &extentExponent);
    // The usual step holds for extents from 1/4 up to 32. An extent of 100 has e = 7, so the
    // exponent rises to 7 - 18 = -11; an extent of 0.01 has e = -6, so it falls to -6 - 12 = -18.
    return std::clamp(std::clamp(kUsual, extentExponent - 18, extentExponent - 12), -24, kMaxStepExponent);
}

// Seven bits a byte, low bits first, with the sign in the lowest bit.
void Put(std::vector<uint8_t>& out, int64_t number) {
    // The right shift gives all ones for a negative number, so 0, -1, 1, -2 become 0, 1, 2, 3, and
    // small differences of either sign stay short.
    uint64_t bits = static_cast<uint64_t>(number) << 1 ^ static_cast<uint64_t>(number >> 63);
    // The top bit of a byte says that more follow: 100 becomes 200 above, and is written as the
    // bytes 200 and 1.
    for (; bits >= 128; bits >>= 7) out.push_back(static_cast<uint8_t>(bits | 128));
    out.push_back(static_cast<uint8_t>(bits));
}

// A cursor over bytes that it does not own, so they must outlive it. Numbers have no markers
// between them: reading one too few or too many shifts all that follow.
class NumberReader {
public:
    explicit NumberReader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    int64_t Next() {
        uint64_t bits = 0;
        for (int shift = 0;; shift += 7) {
            // Seven bytes at most, which keeps the shift below the width of `bits` and the result
            // small enough that NextFrom cannot overflow when it adds a previous value that was
            // itself in range.
            RequireContent(m_At < m_Bytes.size() && shift < 49, "a mesh is damaged");
            const uint8_t byte = m_Bytes[m_At++];
            bits |= static_cast<uint64_t>(byte & 127) << shift;
            // Undoes the folding in Put: 3 gives 1 ^ -1, which is -2.
            if (byte < 128) return static_cast<int64_t>(bits >> 1) ^ -static_cast<int64_t>(bits & 1);
        }
    }
    int64_t NextFrom(int64_t previous, int64_t low, int64_t high) {
        const int64_t number = previous + Next();
        RequireContent(number >= low && number <= high, "a number in a mesh is out of range");
        return number;
    }
    // No count is believed that the bytes could not hold.
    size_t NextCount(size_t leastBytesEach) { return NextFrom(0, 0, m_Bytes.size() / leastBytesEach); }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
};

struct Header {
    int exponent;
    size_t vertexCount, indexCount;
};

Header ReadHeader(NumberReader& reader) {
    const auto exponent = static_cast<int>(reader.NextFrom(0, -kMaxStepExponent, kMaxStepExponent));
    // A stream of 1400 bytes can claim at most 100 vertices, so damaged counts cannot make
    // UnpackGeometry allocate out of proportion to its input.
    const size_t vertexCount = reader.NextCount(kChannelCount);
    return {exponent, vertexCount, reader.NextCount(1)};
}

}  // namespace

std::vector<uint8_t> PackGeometry(const Mesh& mesh) {
    // Packing again would read `vertices` and `indices`, which PackedMesh leaves empty.
    if (!mesh.packed.empty()) return mesh.packed;
    std::vector<uint8_t> out;
    const int exponent = PositionExponent(mesh);
    Put(out, exponent);
    Put(out, std::ssize(mesh.vertices));
    Put(out, std::ssize(mesh.indices));
    EachChannel(exponent, [&](float step, auto field) {
        int64_t previous = 0;
        for (const Vertex& vertex : mesh.vertices) {
            const double exact = static_cast<double>(field(vertex)) / step;
            // Also fails for NaN, since a comparison with it is false. It must come before
            // llround, which has no defined result for such values.
            RequireContent(std::abs(exact) < kMaxSteps, "a vertex is not finite");
            const int64_t steps = std::llround(exact);
            // Differences are taken between rounded steps, so rounding errors do not add up along
            // the run: 0.4, 0.8, 1.2 round to 0, 1, 1 and are written as 0, 1, 0.
            Put(out, steps - std::exchange(previous, steps));
        }
    });
    int64_t previous = 0;
    // The indices 0, 1, 2, 2, 1, 3 are written as 0, 1, 1, 0, -1, 2. The signed 64-bit loop
    // variable lets a difference be negative.
    for (int64_t index : mesh.indices) Put(out, index - std::exchange(previous, index));
    return out;
}

Mesh UnpackGeometry(std::span<const uint8_t> bytes) {
    NumberReader reader(bytes);
    const Header header = ReadHeader(reader);
    Mesh mesh;
    mesh.vertices.resize(header.vertexCount);
    mesh.indices.resize(header.indexCount);
    EachChannel(header.exponent, [&](float step, auto field) {
        int64_t steps = 0;
        for (Vertex& vertex : mesh.vertices) {
            // The running sum stays in whole steps and is scaled afresh for each vertex, so no
            // float error builds up.
            steps = reader.NextFrom(steps, -kMaxSteps, kMaxSteps);
            if constexpr (std::is_same_v<decltype(field(vertex)), float&>)
                field(vertex) = static_cast<float>(steps) * step;
            else
                field(vertex) = static_cast<uint8_t>(steps);
        }
    });
    int64_t previous = 0;
    // In a mesh without vertices the upper limit is -1, so any index at all is refused.
    for (uint32_t& index : mesh.indices) index = previous = reader.NextFrom(previous, 0, std::ssize(mesh.vertices) - 1);

    // Rounding to steps leaves normals slightly off unit length. Zero normals are left alone, as
    // normalizing them would divide by zero.
    for (Vertex& vertex : mesh.vertices)
        if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(vertex.normal);
    std::tie(mesh.boundsMin, mesh.boundsMax) = BoundsOf(mesh.vertices);
    return mesh;
}

Mesh PackedMesh(std::vector<uint8_t> bytes) {
    NumberReader reader(bytes);
    const Header header = ReadHeader(reader);
    Mesh mesh;
    int channel = 0;
    EachChannel(header.exponent, [&](float step, auto) {
        int64_t steps = 0, lowest = 0, highest = 0;
        for (size_t i = 0; i < header.vertexCount; ++i) {
            steps = reader.NextFrom(steps, -kMaxSteps, kMaxSteps);
            // The first vertex sets both ends. Starting from 0 would stretch the bounds of a mesh
            // far from the origin to reach it.
            lowest = i == 0 ? steps : std::min(lowest, steps);
            highest = i == 0 ? steps : std::max(highest, steps);
        }
        // Positions come first, and a step is positive, so the bounds are those that unpacking would find.
        if (channel < 3) {
            mesh.boundsMin[channel] = static_cast<float>(lowest) * step;
            mesh.boundsMax[channel] = static_cast<float>(highest) * step;
        }
        ++channel;
    });
    int64_t previous = 0;
    for (size_t i = 0; i < header.indexCount; ++i)
        previous = reader.NextFrom(previous, 0, static_cast<int64_t>(header.vertexCount) - 1);
    // Reached only when every number up to the last index has passed its check.
    mesh.packed = std::move(bytes);
    return mesh;
}

// Unpacks anew on each call for a packed mesh, so a caller that needs the geometry repeatedly
// should keep the result. Blend shapes can be copied as they are because packing keeps the order
// of vertices, to which they refer by index.
std::shared_ptr<const Mesh> WithGeometry(const std::shared_ptr<const Mesh>& mesh) {
    if (mesh->packed.empty()) return mesh;
    auto unpacked = std::make_shared<Mesh>(UnpackGeometry(mesh->packed));
    unpacked->sections = mesh->sections;
    unpacked->blendShapes = mesh->blendShapes;
    return unpacked;
}

std::shared_ptr<const Mesh> WithBlendShapes(const std::shared_ptr<const Mesh>& mesh, std::span<const float> weights) {
    auto shaped = std::make_shared<Mesh>(*WithGeometry(mesh));
    shaped->packed.clear();
    for (size_t i = 0; i < std::min(weights.size(), shaped->blendShapes.size()); ++i) {
        const Mesh::BlendShape& shape = shaped->blendShapes[i];
        // A weight of 50 adds half of each offset. Shapes add up on the same vertex, so normals
        // are normalized only after the last one.
        const float share = weights[i] / 100;
        if (share == 0) continue;
        for (size_t j = 0; j < shape.vertices.size(); ++j) {
            Vertex& vertex = shaped->vertices.at(shape.vertices[j]);
            vertex.position += shape.offsets[j] * share;
            vertex.normal += shape.normalOffsets[j] * share;
        }
    }
    for (Vertex& vertex : shaped->vertices)
        if (vertex.normal != Vec3(0)) vertex.normal = glm::normalize(vertex.normal);
    std::tie(shaped->boundsMin, shaped->boundsMax) = BoundsOf(shaped->vertices);
    shaped->blendShapes.clear();
    return shaped;
}

// Reads just the header of a packed mesh, so the cost does not grow with its size.
size_t IndexCount(const Mesh& mesh) {
    if (mesh.packed.empty()) return mesh.indices.size();
    NumberReader reader(mesh.packed);
    return ReadHeader(reader).indexCount;
}

size_t VertexCount(const Mesh& mesh) {
    if (mesh.packed.empty()) return mesh.vertices.size();
    NumberReader reader(mesh.packed);
    return ReadHeader(reader).vertexCount;
}

}  // namespace doors
