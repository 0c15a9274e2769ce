/*
 * Makes the GPU's copies of meshes, pictures and texts when they are asked for, and frees them in
 * rounds. A picture takes two steps: Foresee starts the decoding, which touches no GL, and Get
 * waits for the result and uploads it on the caller's thread. Sweep ends a round; the counter
 * m_Sweeps, stamped into each picture that is asked for or kept, tells it which ones the round
 * used.
 */
#include "engine/draw/gpu/asset_cache.h"

#include "engine/content/mesh_packing.h"
#include "platform/log.h"
#include "platform/picture_file.h"

namespace doors {
namespace {

// A multiple of three, so that no triangle is split between two clusters.
constexpr uint32_t kClusterIndices = 3 * 256;

Bitmap WhitePixel() { return {1, 1, {255, 255, 255, 255}}; }

// Both sums are twice the true areas, so the factor cancels, and the root turns a ratio of areas
// into one of lengths. A square of 2 by 2 metres that shows its picture once gives sqrt(2 / 8) =
// 0.5. A section without area gives 0.
float UvPerMetre(const Mesh& mesh, const Mesh::Section& section) {
    float uvArea = 0, area = 0;
    for (uint32_t i = section.firstIndex; i + 2 < section.firstIndex + section.indexCount; i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        uvArea += std::abs(glm::determinant(glm::mat2(b.uv - a.uv, c.uv - a.uv)));
        area += glm::length(glm::cross(b.position - a.position, c.position - a.position));
    }
    return area > 0 ? std::sqrt(uvArea / area) : 0;
}

// The rings of texels, counted in from the edges, that hold all that is not wholly opaque.
std::optional<int> OpaqueRings(const Bitmap& bitmap) {
    // A texel's ring is its distance to the nearest edge plus one. In an 8 by 8 bitmap, a clear
    // texel at (1, 3) gives 2 rings; one at (3, 3) gives 4, which leaves no opaque middle, so
    // nothing is returned.
    int rings = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.rgba[4 * (size_t{1} * y * bitmap.width + x) + 3] < 255)
                rings = std::max(rings, std::min({x, y, bitmap.width - 1 - x, bitmap.height - 1 - y}) + 1);
    if (2 * rings >= std::min(bitmap.width, bitmap.height)) return {};
    return rings;
}

GpuMesh::Section Survey(const Mesh& mesh, const Mesh::Section& section) {
    GpuMesh::Section surveyed;
    if (section.picture) surveyed.uvPerMetre = UvPerMetre(mesh, section);
    for (uint32_t done = 0; done < section.indexCount; done += kClusterIndices) {
        GpuMesh::Cluster cluster{section.firstIndex + done, std::min(kClusterIndices, section.indexCount - done)};
        for (uint32_t index : std::span(mesh.indices).subspan(cluster.firstIndex, cluster.indexCount)) {
            const Vertex& vertex = mesh.vertices[index];
            cluster.bounds.Add(vertex.position);
            // Tiled means a uv outside 0 to 1, with a margin of 0.001 so that rounding at the
            // edges does not count.
            surveyed.tiled |= glm::any(glm::greaterThan(glm::abs(vertex.uv - 0.5f), Vec2(0.501f)));
        }
        surveyed.clusters.push_back(cluster);
    }
    return surveyed;
}

// A vertex as the GPU gets it, a fifth smaller: its normal has 10 bits an axis, which is finer than a bundle keeps.
struct GpuVertex {
    Vec3 position;
    uint32_t normal;
    Vec2 uv;
    glm::u8vec4 color;
    uint8_t gloss, glow;
};
// The fields take 30 bytes, and alignment to 4 rounds them up to 32.
static_assert(sizeof(GpuVertex) == 32);

// Each axis becomes a signed number of ten bits, x lowest: -1 gives -511, which the mask stores as
// 513. Without the clamp, a value a little over 1 could wrap round to a negative one.
uint32_t PackNormal(Vec3 normal) {
    auto axis = [](float value, int shift) {
        return (static_cast<uint32_t>(std::lround(std::clamp(value, -1.f, 1.f) * 511)) & 1023) << shift;
    };
    return axis(normal.x, 0) | axis(normal.y, 10) | axis(normal.z, 20);
}

template <class Index>
void UploadIndices(const std::vector<uint32_t>& indices) {
    // Narrowing drops high bits without a word, so the caller must know that every index fits.
    const std::vector<Index> narrowed(indices.begin(), indices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(narrowed).size_bytes(), narrowed.data(), GL_STATIC_DRAW);
}

GpuMesh Upload(const Mesh& mesh) {
    GpuMesh copy;
    // The vertex array records the index buffer and the attributes set below, so it has to be
    // bound before them.
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    std::vector<GpuVertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices)
        vertices.push_back(
            {vertex.position, PackNormal(vertex.normal), vertex.uv, vertex.color, vertex.gloss, vertex.glow});
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    // 65536 vertices have 65535 as their highest index, which still fits 16 bits.
    if (mesh.vertices.size() <= size_t{1} << 16) {
        copy.indexType = GL_UNSIGNED_SHORT;
        UploadIndices<uint16_t>(mesh.indices);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(),
                     GL_STATIC_DRAW);
    }
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, position));
    // This packed type requires four components, although only three are filled; the top two bits
    // stay 0.
    gl::SetAttribute(1, 4, GL_INT_2_10_10_10_REV, sizeof(GpuVertex), offsetof(GpuVertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(GpuVertex), offsetof(GpuVertex, uv));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, color));
    // Gloss and glow are read as one attribute of two bytes, so they must lie side by side.
    static_assert(offsetof(GpuVertex, glow) == offsetof(GpuVertex, gloss) + 1);
    gl::SetAttribute(4, 2, GL_UNSIGNED_BYTE, sizeof(GpuVertex), offsetof(GpuVertex, gloss));

    for (const Mesh::Section& section : mesh.sections) {
        copy.sections.push_back(Survey(mesh, section));
        if (!section.blended) continue;
        for (const GpuMesh::Cluster& cluster : copy.sections.back().clusters) copy.blendedBounds.Add(cluster.bounds);
    }
    return copy;
}

}  // namespace

AssetCache::AssetCache() { Upload(m_White, PlainLevels(WhitePixel())); }

const GpuMesh& AssetCache::Get(const MeshRef& mesh) {
    auto found = m_Meshes.find(mesh);
    // The geometry is fetched and uploaded only on a miss. References into a std::map outlive
    // later insertions, so the result stays good until its entry is swept.
    return (found != m_Meshes.end() ? found : m_Meshes.emplace(mesh, Upload(*WithGeometry(mesh))).first)->second;
}

void AssetCache::Foresee(const PictureRef& picture, Detail detail) {
    if (!picture) return;
    GpuPicture& copy = m_Pictures[picture];
    copy.lastUse = m_Sweeps;
    // An empty detail is less than any value, so a new picture always goes on to decode, while a
    // coarser request never replaces a finer copy.
    if (copy.detail >= detail) return;
    copy.detail = detail;
    // The picture is captured by value, which keeps the asset alive until its decoding is done.
    copy.coming = std::async([picture, detail] {
        std::optional<Bitmap> bitmap = DecodePicture(picture->file);
        if (!bitmap) return Decoded{};
        Decoded decoded{MipmappedLevels(std::move(*bitmap), detail)};
        const Bitmap& finest = decoded.levels.front();
        // Turns rings of the decoded size into the picture's own pixels: 3 rings in a level 128
        // wide, of a picture 512 wide, are 12.
        if (std::optional<int> rings = OpaqueRings(finest))
            decoded.opaqueInset = static_cast<float>(*rings) * static_cast<float>(picture->width) / finest.width;
        return decoded;
    });
}

GLuint AssetCache::Get(const PictureRef& picture, Detail detail) {
    if (!picture) return m_White;
    Foresee(picture, detail);
    GpuPicture& copy = m_Pictures[picture];
    // The future is valid only until its result is taken, so each decoding is uploaded once and
    // later calls go straight to the texture.
    if (copy.coming.valid()) {
        const Decoded decoded = copy.coming.get();
        const Levels& levels = decoded.levels;
        if (levels.empty()) LogError("The picture \"{}\" cannot be read.", picture->name);
        // A picture that cannot be read gets a white pixel. Its detail stays recorded, so it is
        // not tried again unless a finer one is asked for.
        copy.bytes = levels.empty() ? Upload(copy.texture, PlainLevels(WhitePixel())) : Upload(copy.texture, levels);
        copy.opaqueInset = decoded.opaqueInset;
    }
    return copy.texture;
}

std::optional<float> AssetCache::OpaqueInset(const PictureRef& picture) const {
    auto found = m_Pictures.find(picture);
    return found != m_Pictures.end() ? found->second.opaqueInset : std::nullopt;
}

GLuint AssetCache::Get(const TextBlock& text) {
    if (auto found = m_Texts.find(text); found != m_Texts.end()) return found->second;
    // A text from the round before is moved over with its texture, not rendered again.
    if (auto earlier = m_EarlierTexts.extract(text)) return m_Texts.insert(std::move(earlier)).position->second;
    const gl::Texture& texture = m_Texts[text];
    Upload(texture, PlainLevels(RenderText(text)));
    return texture;
}

void AssetCache::Keep(const PictureRef& picture) {
    if (auto found = m_Pictures.find(picture); found != m_Pictures.end()) found->second.lastUse = m_Sweeps;
}

void AssetCache::Sweep(size_t spareBytes) {
    auto gone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_Meshes, gone);
    std::erase_if(m_Pictures, gone);
    // What is left in m_EarlierTexts was not asked for during this round and is freed here; this
    // round's texts get one more round to be asked for again.
    m_EarlierTexts = std::exchange(m_Texts, {});

    std::vector<decltype(m_Pictures)::iterator> spare;
    for (auto entry = m_Pictures.begin(); entry != m_Pictures.end(); ++entry)
        if (entry->second.lastUse != m_Sweeps) spare.push_back(entry);
    std::ranges::sort(spare, std::greater(), [](auto entry) { return entry->second.lastUse; });
    size_t bytes = 0;
    // The sum runs on past the limit, so everything older than the first that fails to fit goes
    // too: of 6, 5 and 1 MB with 8 to spare, only the 6 stays. Erasing from a map leaves the other
    // iterators valid.
    for (auto entry : spare)
        if ((bytes += entry->second.bytes) > spareBytes) m_Pictures.erase(entry);
    // Comes last, because the comparison above needs the number that this round's uses were
    // stamped with.
    ++m_Sweeps;
}

}  // namespace doors
