#pragma once

#include "tools/cook/disk_cache.h"
#include "tools/cook/pictures.h"
#include "tools/cook/shapes.h"

namespace doors {

// Makes assets from their recipes and keeps them by id. An id is a hash of the recipe, so equal assets are one.
class Pantry {
public:
    explicit Pantry(std::filesystem::path cacheFolder) : m_Cache(std::move(cacheFolder)) {}

    std::string AddShape(const Data& recipe);
    // A part is {shape, matrix}; in a mesh also {colors, axis, gloss, glow, shadow, detail, picture}.
    std::string AddMesh(const Data& parts);
    std::vector<Vec3> PointsOf(const Data& parts);
    // {name, pixels, unit, border} and either {svg} or {tree, contents, transparent, language}.
    std::string AddPicture(const Data& recipe);
    std::string AddSound(const Data& recipe);
    std::string AddPhrase(const Data& texts);
    std::string AddTree(const Data& tree);

    Bitmap PixelsOf(const std::string& pictureId) const;
    // `contents` has the ids of each table, and under `addresses` the tree of each address.
    Bundle Gather(const Data& contents) const;

private:
    struct Shape {
        Data recipe;
        // By detail, in eighths.
        std::map<int, Geometry> tessellations;
    };

    const Geometry& Tessellated(const std::string& id, float detail);
    bool IsOpaque(const std::string& pictureId);

    DiskCache m_Cache;
    Studio m_Studio;
    Bundle m_All;
    std::map<std::string, Shape> m_Shapes;
    std::map<std::string, bool> m_Opaque;
};

}  // namespace doors
