#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/math.h"
#include "platform/audio.h"
#include "platform/bitmap.h"

// What bundles hold. Assets never change once made, and are shared.
namespace doors {

using Data = nlohmann::json;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    // PNG or WebP, decoded only when first drawn, so that a game that draws nothing pays nothing.
    std::vector<uint8_t> file;
    // Canvas units per pixel.
    float unit = 1;
    // Pixels at each edge that keep their size when an image stretches the picture.
    float border = 0;
};

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;  // (0, 0) is the picture's top left
    glm::u8vec4 color;
    uint8_t gloss = 0;
    uint8_t glow = 0;
};

// Triangles face the side from which they look clockwise.
struct Mesh {
    struct Section {
        uint32_t firstIndex = 0, indexCount = 0;
        std::shared_ptr<const Picture> picture;
        // Drawn after the solid sections, mixed by alpha.
        bool blended = false;
        bool castsShadow = true;
        // Which of the renderer's colours tints it: 0 is its `color`, 1 its first of `otherColors`.
        uint8_t material = 0;
    };
    // A change of shape that a renderer mixes in by a weight from 0 to 100, as a face that smiles or a lid that shuts.
    struct BlendShape {
        // The vertices that it moves, and where each goes at full weight, relative to where it stands.
        std::vector<uint32_t> vertices;
        std::vector<Vec3> offsets, normalOffsets;
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // A mesh read from a bundle leaves the two above empty and keeps them here, packed (engine/content/mesh_packing.h),
    // in a third of the memory. They are unpacked only to be handed to the GPU.
    std::vector<uint8_t> packed;
    std::vector<Section> sections;
    std::vector<BlendShape> blendShapes;
    Vec3 boundsMin{0}, boundsMax{0};
};

// One text in every language, by language code.
struct Phrase {
    std::map<std::string, std::string, std::less<>> texts;

    // Falls back on English.
    const std::string& In(std::string_view language) const;
};

// A tree of nodes as its bundle keeps it: encoded, for a record is many times larger than its encoding, and most trees
// of a bundle wait to be used. It is read when wanted, and the record is shared while anyone holds it.
class Tree {
public:
    explicit Tree(const Data& record);
    static std::shared_ptr<const Tree> Of(const Data& record) { return std::make_shared<const Tree>(record); }

    std::shared_ptr<const Data> Read() const;

private:
    std::vector<uint8_t> m_Encoded;
    mutable std::mutex m_Reading;
    mutable std::weak_ptr<const Data> m_Read;
};

using PictureRef = std::shared_ptr<const Picture>;
using MeshRef = std::shared_ptr<const Mesh>;
using SoundRef = std::shared_ptr<const Sound>;
using PhraseRef = std::shared_ptr<const Phrase>;

// Assets by id. A field that names an asset is looked up in the bundle that its tree came from.
struct Bundle {
    template <class T>
    using Table = std::map<std::string, std::shared_ptr<const T>, std::less<>>;

    Table<Mesh> meshes;
    Table<Picture> pictures;
    Table<Sound> sounds;
    Table<Phrase> phrases;
    // Scenes and templates. A tree is
    //   {name, tag, active, layer, position, rotation, scale, size, stretch, children: [tree],
    //    components: [{class, enabled, fields: {name: value}}]}
    // and every key may be left out. engine/scene/fields.h gives the form of the values.
    Table<Tree> trees;
    // The ids of the trees that the catalog lists, so that they can be loaded by address.
    std::set<std::string, std::less<>> addresses;
};

// A tree of nodes that can be instantiated any number of times. It keeps its bundle in memory.
struct Template {
    std::shared_ptr<const Bundle> bundle;
    std::shared_ptr<const Tree> tree;

    explicit operator bool() const { return tree != nullptr; }
};

}  // namespace doors
