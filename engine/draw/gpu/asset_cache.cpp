#include "engine/draw/gpu/asset_cache.h"

#include "platform/log.h"

namespace doors {
namespace {

constexpr uint32_t kClusterIndices = 3 * 256;

Bitmap WhitePixel() { return {1, 1, {255, 255, 255, 255}}; }

gl::Texture Upload(Bitmap bitmap, bool mipmapped) {
    if (bitmap.rgba.empty()) bitmap = {1, 1, {0, 0, 0, 0}};
    for (size_t i = 0; i < bitmap.rgba.size(); i += 4)
        for (size_t channel = i; channel < i + 3; ++channel)
            bitmap.rgba[channel] = (bitmap.rgba[channel] * bitmap.rgba[i + 3] + 127) / 255;

    // Made on a unit of its own, since a draw may be half set up.
    glActiveTexture(GL_TEXTURE7);
    gl::Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    gl::SetFilter(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR);
    gl::SetWrap(GL_CLAMP_TO_EDGE);
    return texture;
}

GpuMesh::Section Survey(const Mesh& mesh, const Mesh::Section& section) {
    GpuMesh::Section surveyed;
    for (uint32_t done = 0; done < section.indexCount; done += kClusterIndices) {
        GpuMesh::Cluster cluster{section.firstIndex + done, std::min(kClusterIndices, section.indexCount - done)};
        for (uint32_t index : std::span(mesh.indices).subspan(cluster.firstIndex, cluster.indexCount)) {
            const Vertex& vertex = mesh.vertices[index];
            cluster.bounds.Add(vertex.position);
            surveyed.tiled |= glm::any(glm::greaterThan(glm::abs(vertex.uv - 0.5f), Vec2(0.501f)));
        }
        surveyed.clusters.push_back(cluster);
    }
    return surveyed;
}

GpuMesh Upload(const Mesh& mesh) {
    GpuMesh copy;
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, gloss) + 1);
    gl::SetAttribute(4, 2, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, gloss));

    for (const Mesh::Section& section : mesh.sections) {
        copy.sections.push_back(Survey(mesh, section));
        if (!section.blended) continue;
        for (const GpuMesh::Cluster& cluster : copy.sections.back().clusters) copy.blendedBounds.Add(cluster.bounds);
    }
    return copy;
}

}  // namespace

AssetCache::AssetCache() : m_White(Upload(WhitePixel(), false)) {}

const GpuMesh& AssetCache::Get(const MeshRef& mesh) {
    auto found = m_Meshes.find(mesh);
    return (found != m_Meshes.end() ? found : m_Meshes.emplace(mesh, Upload(*mesh)).first)->second;
}

GLuint AssetCache::Get(const PictureRef& picture) {
    if (!picture) return m_White;
    if (auto found = m_Pictures.find(picture); found != m_Pictures.end()) return found->second;
    std::optional<Bitmap> bitmap = DecodePng(picture->png);
    if (!bitmap) LogError("The picture \"{}\" cannot be read.", picture->name);
    return m_Pictures.emplace(picture, Upload(std::move(bitmap).value_or(WhitePixel()), true)).first->second;
}

GLuint AssetCache::Get(const TextBlock& text) {
    if (auto found = m_Texts.find(text); found != m_Texts.end()) return found->second;
    if (auto earlier = m_EarlierTexts.extract(text)) return m_Texts.insert(std::move(earlier)).position->second;
    return m_Texts.emplace(text, Upload(RenderText(text), false)).first->second;
}

void AssetCache::Sweep() {
    auto gone = [](const auto& entry) { return entry.first.expired(); };
    std::erase_if(m_Meshes, gone);
    std::erase_if(m_Pictures, gone);
    m_EarlierTexts = std::exchange(m_Texts, {});
}

}  // namespace doors
