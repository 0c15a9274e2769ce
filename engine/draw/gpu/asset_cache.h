#pragma once

#include "engine/content/assets.h"
#include "engine/draw/bounds.h"
#include "engine/draw/gpu/gl.h"
#include "platform/text.h"

namespace doors {

struct GpuMesh {
    // A run of triangles. A room is a few large meshes, so it is culled run by run.
    struct Cluster {
        uint32_t firstIndex, indexCount;
        Bounds bounds;
    };
    struct Section {
        std::vector<Cluster> clusters;
        // Its picture repeats.
        bool tiled = false;
    };

    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    std::vector<Section> sections;
    // Of the blended sections.
    Bounds blendedBounds;
};

// The GPU's copies of meshes, pictures and texts, each made when first drawn. Textures are premultiplied.
class AssetCache {
public:
    AssetCache();

    const GpuMesh& Get(const MeshRef& mesh);
    // White without a picture, or for one that cannot be read.
    GLuint Get(const PictureRef& picture);
    GLuint Get(const TextBlock& text);

    // Frees the copies of assets that are gone, and of texts that were not asked for since the last call.
    void Sweep();

private:
    template <class Asset, class Copy>
    using ByAsset = std::map<std::weak_ptr<const Asset>, Copy, std::owner_less<>>;
    using Texts = std::map<TextBlock, gl::Texture>;

    ByAsset<Mesh, GpuMesh> m_Meshes;
    ByAsset<Picture, gl::Texture> m_Pictures;
    Texts m_Texts, m_EarlierTexts;
    gl::Texture m_White;
};

}  // namespace doors
