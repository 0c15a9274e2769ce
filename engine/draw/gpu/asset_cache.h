#pragma once

#include <future>

#include "engine/content/assets.h"
#include "engine/draw/bounds.h"
#include "engine/draw/gpu/texture_upload.h"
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
        // How densely its picture lies on it.
        float uvPerMetre = 0;
    };

    gl::VertexArray layout;
    gl::Buffer vertices, indices;
    // Short where they can be.
    GLenum indexType = GL_UNSIGNED_INT;
    std::vector<Section> sections;
    // Of the blended sections.
    Bounds blendedBounds;
};

// The GPU's copies of meshes, pictures and texts, each made when first drawn. Textures are premultiplied.
class AssetCache {
public:
    AssetCache();

    const GpuMesh& Get(const MeshRef& mesh);
    // Begins to decode a picture that is about to be asked for, on another thread.
    void Foresee(const PictureRef& picture, Detail detail);
    // White without a picture, or for one that cannot be read.
    GLuint Get(const PictureRef& picture, Detail detail = Detail::Full);
    GLuint Get(const TextBlock& text);
    // How far in from its edges, in its own pixels, all of a picture is opaque. Nothing until it has been drawn, or if
    // no part of it is.
    std::optional<float> OpaqueInset(const PictureRef& picture) const;
    // Counts a picture that is still on show, in a stage that was kept, as asked for.
    void Keep(const PictureRef& picture);

    // Frees the copies of assets that are gone, and of texts that were not asked for since the last call. Of such
    // pictures it keeps the latest, up to `spareBytes`.
    void Sweep(size_t spareBytes);

private:
    struct Decoded {
        Levels levels;
        std::optional<float> opaqueInset;
    };
    struct GpuPicture {
        gl::Texture texture;
        std::optional<Detail> detail;
        std::future<Decoded> coming;
        std::optional<float> opaqueInset;
        size_t bytes = 0;
        int64_t lastUse = 0;
    };
    template <class Asset, class Copy>
    using ByAsset = std::map<std::weak_ptr<const Asset>, Copy, std::owner_less<>>;
    using Texts = std::map<TextBlock, gl::Texture>;

    ByAsset<Mesh, GpuMesh> m_Meshes;
    ByAsset<Picture, GpuPicture> m_Pictures;
    Texts m_Texts, m_EarlierTexts;
    gl::Texture m_White;
    int64_t m_Sweeps = 0;
};

}  // namespace doors
