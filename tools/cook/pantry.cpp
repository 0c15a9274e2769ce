#include "tools/cook/pantry.h"

#include "platform/picture_file.h"
#include "tools/cook/audio/render.h"

namespace doors {
namespace {

constexpr int kMaxPictureSide = 4096;

// What the parts of one section of a mesh have in common.
struct Look {
    bool blended, castsShadow;
    std::string picture;
    int material;
    bool operator==(const Look&) const = default;
};

glm::mat4x3 ToMatrix(const Data& columns) {
    glm::mat4x3 matrix;
    for (int i = 0; i < 12; ++i) matrix[i / 3][i % 3] = columns.at(i);
    return matrix;
}

// A shape that is scaled up needs more triangles, as a larger one would.
float DetailOf(const Data& part) {
    glm::mat4x3 matrix = ToMatrix(part.at("matrix"));
    float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    return part.at("detail").get<float>() * std::clamp(std::pow(scale, 0.35f), 0.5f, 3.f);
}

void AppendPart(const Geometry& geometry, const Data& part, std::vector<Vertex>& vertices,
                std::vector<uint32_t>& indices) {
    glm::mat4x3 matrix = ToMatrix(part.at("matrix"));
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    float handedness = glm::determinant(glm::mat3(matrix));
    if (handedness == 0) throw std::runtime_error("a shape is scaled to nothing");

    uint32_t first = vertices.size();
    for (size_t i = 0; i < geometry.indices.size(); i += 3)
        for (size_t corner : {0, 1, 2})
            indices.push_back(first + geometry.indices[i + (handedness < 0 ? 2 - corner : corner)]);

    auto toColor = [](const Data& bytes) { return glm::vec4(ToVec3(bytes), bytes.at(3).get<float>()); };
    auto toByte = [](float share) { return static_cast<uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); };
    glm::vec4 low = toColor(part.at("colors").front()), high = toColor(part.at("colors").back());
    uint8_t gloss = toByte(part.at("gloss")), glow = toByte(part.at("glow"));
    int axis = part.at("axis");
    Bounds bounds = BoundsOf(geometry);
    for (const auto& point : geometry.points) {
        float share = (point.position - bounds.min)[axis] / std::max(bounds.Size()[axis], 1e-6f);
        vertices.push_back({matrix * glm::vec4(point.position, 1), glm::normalize(normalMatrix * point.normal),
                            point.uv, glm::round(glm::mix(low, high, share)), gloss, glow});
    }
}

// Where each vertex of the part goes in each of the poses that its blend shapes give it. The part's vertices begin at
// `first`.
void AddBlendShapes(const Geometry& geometry, const Data& part, uint32_t first, Mesh& mesh) {
    const Data& targets = part.at("targets");
    if (mesh.blendShapes.size() < targets.size()) mesh.blendShapes.resize(targets.size());
    const float handedness = glm::determinant(glm::mat3(ToMatrix(part.at("matrix"))));
    for (size_t k = 0; k < targets.size(); ++k) {
        glm::mat4x3 matrix = ToMatrix(targets[k]);
        if (glm::determinant(glm::mat3(matrix)) * handedness <= 0)
            throw std::runtime_error("a blend shape turns a shape inside out, or scales it to nothing");
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        Mesh::BlendShape& shape = mesh.blendShapes[k];
        for (size_t i = 0; i < geometry.points.size(); ++i) {
            const Vertex& vertex = mesh.vertices[first + i];
            Vec3 offset = matrix * glm::vec4(geometry.points[i].position, 1) - vertex.position;
            Vec3 normalOffset = glm::normalize(normalMatrix * geometry.points[i].normal) - vertex.normal;
            if (glm::length(offset) < 1e-6f && glm::length(normalOffset) < 1e-4f) continue;
            shape.vertices.push_back(first + i);
            shape.offsets.push_back(offset);
            shape.normalOffsets.push_back(normalOffset);
        }
    }
}

// Makes the asset unless the table has it.
template <class T>
std::string Keep(Bundle::Table<T>& table, const Data& recipe, auto make) {
    std::string id = ContentId(recipe.dump());
    if (!table.contains(id)) table[id] = std::make_shared<const T>(make(id));
    return id;
}

}  // namespace

std::string Pantry::AddShape(const Data& recipe) {
    std::string id = ContentId(recipe.dump());
    m_Shapes.try_emplace(id, recipe);
    // A bad recipe fails now, while its author's line is known.
    Tessellated(id, 1);
    return id;
}

const Geometry& Pantry::Tessellated(const std::string& id, float detail) {
    Shape& shape = m_Shapes.at(id);
    int eighths = std::max(1L, std::lround(detail * 8));
    if (!shape.tessellations.contains(eighths)) shape.tessellations[eighths] = BuildShape(shape.recipe, eighths / 8.f);
    return shape.tessellations[eighths];
}

std::string Pantry::AddMesh(const Data& parts) {
    return Keep(m_All.meshes, parts, [&](const std::string&) {
        // In order of first use, so that overlapping decals lie as they were written.
        std::vector<std::pair<Look, std::vector<uint32_t>>> sections;
        Mesh mesh;
        for (const Data& part : parts) {
            std::string picture = part.value("picture", "");
            bool blended =
                std::ranges::any_of(part.at("colors"), [](const Data& color) { return color.at(3) < 255; }) ||
                (!picture.empty() && !IsOpaque(picture));
            Look look{blended, !blended && part.at("shadow").get<bool>(), picture, part.value("material", 0)};
            auto section = std::ranges::find(sections, look, &decltype(sections)::value_type::first);
            if (section == sections.end()) section = sections.insert(section, {look, {}});
            const Geometry& geometry = Tessellated(part.at("shape"), DetailOf(part));
            const auto first = static_cast<uint32_t>(mesh.vertices.size());
            AppendPart(geometry, part, mesh.vertices, section->second);
            if (part.contains("targets")) AddBlendShapes(geometry, part, first, mesh);
        }
        for (const auto& [look, indices] : sections) {
            mesh.sections.push_back({static_cast<uint32_t>(mesh.indices.size()), static_cast<uint32_t>(indices.size()),
                                     look.picture.empty() ? nullptr : m_All.pictures.at(look.picture), look.blended,
                                     look.castsShadow, static_cast<uint8_t>(std::clamp(look.material, 0, 255))});
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        }
        Bounds bounds;
        for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
        mesh.boundsMin = bounds.min;
        mesh.boundsMax = bounds.max;
        return mesh;
    });
}

std::vector<Vec3> Pantry::PointsOf(const Data& parts) {
    std::vector<Vec3> points;
    for (const Data& part : parts) {
        glm::mat4x3 matrix = ToMatrix(part.at("matrix"));
        // A part with no shape is a bare point.
        if (!part.contains("shape")) {
            points.push_back(matrix[3]);
            continue;
        }
        for (const auto& point : Tessellated(part["shape"], 1).points)
            points.push_back(matrix * glm::vec4(point.position, 1));
    }
    return points;
}

std::string Pantry::AddPicture(const Data& recipe) {
    return Keep(m_All.pictures, recipe, [&](const std::string& id) {
        glm::ivec2 pixels = ToVec2(recipe.at("pixels"));
        if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kMaxPictureSide)
            throw std::runtime_error(fmt::format("a picture of {} x {} pixels: each side must be from 1 to {}",
                                                 pixels.x, pixels.y, kMaxPictureSide));
        auto file = m_Cache.Get(kPictureFingerprint + id, [&] {
            if (recipe.contains("svg")) return EncodeWebp(RasterizeSvg(recipe["svg"], pixels), Fidelity::Exact);
            Template tree{std::make_shared<Bundle>(Gather(recipe.at("contents"))), m_All.trees.at(recipe.at("tree"))};
            return EncodeWebp(m_Studio.Photograph(tree, pixels, recipe.at("transparent"), recipe.at("language")),
                              Fidelity::Close);
        });
        return Picture{recipe.at("name"), pixels.x, pixels.y, std::move(file), recipe.at("unit"), recipe.at("border")};
    });
}

Bitmap Pantry::PixelsOf(const std::string& pictureId) const {
    return DecodePicture(m_All.pictures.at(pictureId)->file, kMaxPictureSide).value();
}

bool Pantry::IsOpaque(const std::string& pictureId) {
    auto [entry, isNew] = m_Opaque.try_emplace(pictureId, true);
    if (isNew) {
        Bitmap bitmap = PixelsOf(pictureId);
        // Shapes that meet edge to edge leave faint seams, which are no reason to blend a whole wall.
        for (size_t i = 3; i < bitmap.rgba.size(); i += 4) entry->second &= bitmap.rgba[i] >= 250;
    }
    return entry->second;
}

std::string Pantry::AddSound(const Data& recipe) {
    return Keep(m_All.sounds, recipe, [&](const std::string& id) {
        Data kept = Data::from_cbor(m_Cache.Get(kSoundFingerprint + id, [&] {
            Sound sound = RenderSound(recipe);
            return Data::to_cbor({sound.name, sound.seconds, Data::binary(sound.ogg)});
        }));
        return Sound{kept.at(0), kept.at(1), kept.at(2).get_binary()};
    });
}

std::string Pantry::AddPhrase(const Data& texts) {
    return Keep(m_All.phrases, texts, [&](const std::string&) { return Phrase{texts}; });
}

std::string Pantry::AddTree(const Data& tree) {
    return Keep(m_All.trees, tree, [&](const std::string&) { return tree; });
}

Bundle Pantry::Gather(const Data& contents) const {
    Bundle bundle;
    auto copy = [&](const char* name, auto table) {
        for (const std::string id : contents.at(name)) (bundle.*table)[id] = (m_All.*table).at(id);
    };
    copy("meshes", &Bundle::meshes);
    copy("pictures", &Bundle::pictures);
    copy("sounds", &Bundle::sounds);
    copy("phrases", &Bundle::phrases);
    copy("trees", &Bundle::trees);
    for (const auto& [address, id] : contents.at("addresses").items()) {
        bundle.trees[address] = m_All.trees.at(id.get<std::string>());
        bundle.addresses.insert(address);
    }
    return bundle;
}

}  // namespace doors
