/*
 * Turns a Bundle into the bytes of a bundle file and back. Encoding builds one document with a
 * table for each kind of asset, writes it as CBOR, compresses that and puts the signature in
 * front; decoding takes the same steps in reverse. Meshes refer to pictures by shared pointer in
 * memory but by table id in the document, so pictures have to be read before meshes. The Write and
 * Read functions form pairs that must agree on the keys and on which of them may be absent.
 * Exceptions of the JSON library while decoding leave as a ContentError.
 */
#include "engine/content/bundle_file.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/cbor.h"
#include "engine/content/mesh_packing.h"

namespace doors {
namespace {

// The last byte is the version of the format.
constexpr std::array<uint8_t, 6> kSignature{'D', 'O', 'O', 'R', 'S', 1};
// Higher levels gain a few percent and cost seconds at every cook.
constexpr int kCompressionLevel = 12;
// Limits a picture's unit and border as well as its sides.
constexpr int kMaxPictureSide = 16384;

// Each asset is dereferenced unchecked, so a table must hold no null pointer.
template <class T, class Write>
Data WriteTable(const Bundle::Table<T>& table, Write write) {
    Data entries = Data::object();
    for (const auto& [id, asset] : table) entries[id] = write(*asset);
    return entries;
}

// `read` may move out of the entry that it is given.
template <class T, class Read>
void ReadTable(Data& entries, Bundle::Table<T>& table, Read read) {
    // An entry that is not an object makes get_ref throw the library's own exception, which
    // DecodeBundleDocument translates.
    for (auto& [id, entry] : entries.get_ref<Data::object_t&>()) table[id] = std::make_shared<const T>(read(entry));
}

// Compares pointers, not contents: a second copy of a picture with equal bytes does not count as
// the one in the table. The search is linear and runs once for each section that has a picture.
const std::string& IdOf(const PictureRef& picture, const Bundle& bundle) {
    for (const auto& [id, candidate] : bundle.pictures)
        if (candidate == picture) return id;
    throw ContentError(fmt::format("the picture '{}' of a mesh is not in its bundle", picture->name));
}

Data WriteMesh(const Mesh& mesh, const Bundle& bundle) {
    Data sections = Data::array();
    for (const Mesh::Section& section : mesh.sections) {
        sections.push_back({{"first", section.firstIndex},
                            {"count", section.indexCount},
                            {"blended", section.blended},
                            {"castsShadow", section.castsShadow}});
        // Both keys are left out when there is nothing to say, and ReadMesh then leaves the
        // section's own defaults in place.
        if (section.picture) sections.back()["picture"] = IdOf(section.picture, bundle);
        if (section.material != 0) sections.back()["material"] = section.material;
    }
    Data written{{"geometry", Data::binary(PackGeometry(mesh))}, {"sections", std::move(sections)}};
    for (const Mesh::BlendShape& shape : mesh.blendShapes) {
        // The vectors are flattened to x, y, z, so vertex i of the shape owns the numbers 3i to
        // 3i+2, and two vertices give six numbers in each list. ReadMesh checks that ratio.
        Data offsets = Data::array(), normals = Data::array();
        for (size_t i = 0; i < shape.vertices.size(); ++i)
            for (int axis = 0; axis < 3; ++axis) {
                offsets.push_back(shape.offsets[i][axis]);
                normals.push_back(shape.normalOffsets[i][axis]);
            }
        // The first push_back turns the missing key into an array, so a mesh without blend shapes
        // has no such key at all.
        written["blendShapes"].push_back({{"vertices", shape.vertices}, {"offsets", offsets}, {"normals", normals}});
    }
    return written;
}

Data WritePicture(const Picture& picture) {
    return {{"name", picture.name}, {"width", picture.width},   {"height", picture.height},
            {"unit", picture.unit}, {"border", picture.border}, {"file", Data::binary(picture.file)}};
}

Data WriteSound(const Sound& sound) {
    return {{"name", sound.name}, {"seconds", sound.seconds}, {"ogg", Data::binary(sound.ogg)}};
}

// The range is checked on the double, because casting a double that does not fit an integer type
// is undefined. NaN fails the comparison and is refused too. For an integer T a fraction is cut
// off, so 2.7 is read as 2.
template <class T>
T NumberUpTo(const Data& value, T most) {
    const double number = value.get<double>();
    RequireContent(number >= 0 && number <= static_cast<double>(most), "a number is out of range");
    return static_cast<T>(number);
}

// Unpacks the geometry first, since the index and vertex counts that limit every section and blend
// shape come from it and not from the document.
Mesh ReadMesh(Data& entry, const Bundle& bundle) {
    Mesh mesh = PackedMesh(std::move(entry.at("geometry").get_binary()));
    const auto indexCount = static_cast<uint32_t>(IndexCount(mesh));
    for (const Data& source : entry.at("sections").get_ref<const Data::array_t&>()) {
        Mesh::Section& section = mesh.sections.emplace_back();
        section.firstIndex = NumberUpTo(source.at("first"), indexCount);
        // The limit is what remains after firstIndex, so no sum can overflow: with 300 indices and
        // a first of 240, the count may be 60 at most.
        section.indexCount = NumberUpTo(source.at("count"), indexCount - section.firstIndex);
        RequireContent(section.firstIndex % 3 == 0 && section.indexCount % 3 == 0, "a section splits a triangle");
        section.blended = source.at("blended").get<bool>();
        section.castsShadow = source.at("castsShadow").get<bool>();
        if (source.contains("material")) section.material = NumberUpTo<uint8_t>(source["material"], 255);
        // Leaves the section early, so whatever is read for all sections has to stand above this
        // line.
        if (!source.contains("picture")) continue;
        auto picture = bundle.pictures.find(source["picture"].get<std::string>());
        RequireContent(picture != bundle.pictures.end(), "a mesh names a missing picture");
        section.picture = picture->second;
    }
    if (!entry.contains("blendShapes")) return mesh;
    const size_t vertexCount = VertexCount(mesh);
    for (const Data& source : entry["blendShapes"].get_ref<const Data::array_t&>()) {
        Mesh::BlendShape& shape = mesh.blendShapes.emplace_back();
        const Data &offsets = source.at("offsets"), &normals = source.at("normals");
        // In a mesh without vertices, vertexCount - 1 wraps round to the largest number and lets
        // any index pass. The check of vertexCount below refuses the shape in that case.
        for (const Data& vertex : source.at("vertices").get_ref<const Data::array_t&>())
            shape.vertices.push_back(NumberUpTo<uint32_t>(vertex, vertexCount - 1));
        RequireContent(vertexCount > 0 && offsets.size() == 3 * shape.vertices.size() &&
                           normals.size() == 3 * shape.vertices.size(),
                       "a blend shape does not fit its mesh");
        // The sizes must have been checked by now, because [] on a constant array does not check
        // its index.
        for (size_t i = 0; i < shape.vertices.size(); ++i) {
            shape.offsets.emplace_back(offsets[3 * i].get<float>(), offsets[3 * i + 1].get<float>(),
                                       offsets[3 * i + 2].get<float>());
            shape.normalOffsets.emplace_back(normals[3 * i].get<float>(), normals[3 * i + 1].get<float>(),
                                             normals[3 * i + 2].get<float>());
        }
    }
    return mesh;
}

// Zero passes for each of the numbers. The bytes of the file are not decoded here, so nothing
// compares them with the width and height.
Picture ReadPicture(Data& entry) {
    return {.name = entry.at("name").get<std::string>(),
            .width = NumberUpTo(entry.at("width"), kMaxPictureSide),
            .height = NumberUpTo(entry.at("height"), kMaxPictureSide),
            .file = std::move(entry.at("file").get_binary()),
            .unit = NumberUpTo<float>(entry.at("unit"), kMaxPictureSide),
            .border = NumberUpTo<float>(entry.at("border"), kMaxPictureSide)};
}

// T is float here, so fractions of a second survive; the limit is one hour.
Sound ReadSound(Data& entry) {
    return {.name = entry.at("name").get<std::string>(),
            .seconds = NumberUpTo(entry.at("seconds"), 3600.f),
            .ogg = std::move(entry.at("ogg").get_binary())};
}

Phrase ReadPhrase(const Data& entry) { return {entry.get<decltype(Phrase::texts)>()}; }

// The table keeps it encoded.
const Data& ReadTree(const Data& entry) {
    RequireContent(entry.is_object(), "a tree is not a record");
    return entry;
}

}  // namespace

std::vector<uint8_t> EncodeBundleDocument(const Bundle& bundle) {
    Data document;
    document["meshes"] = WriteTable(bundle.meshes, [&](const Mesh& mesh) { return WriteMesh(mesh, bundle); });
    document["pictures"] = WriteTable(bundle.pictures, WritePicture);
    document["sounds"] = WriteTable(bundle.sounds, WriteSound);
    document["phrases"] = WriteTable(bundle.phrases, [](const Phrase& phrase) { return Data(phrase.texts); });
    document["trees"] = WriteTable(bundle.trees, [](const Tree& tree) { return *tree.Read(); });
    document["addresses"] = bundle.addresses;
    return Data::to_cbor(document);
}

Bundle DecodeBundleDocument(std::span<const uint8_t> cbor) try {
    Data document = ReadBoundedCbor(cbor);
    Bundle bundle;
    ReadTable(document.at("pictures"), bundle.pictures, ReadPicture);
    ReadTable(document.at("meshes"), bundle.meshes, [&](Data& entry) { return ReadMesh(entry, bundle); });
    ReadTable(document.at("sounds"), bundle.sounds, ReadSound);
    ReadTable(document.at("phrases"), bundle.phrases, ReadPhrase);
    ReadTable(document.at("trees"), bundle.trees, ReadTree);
    document.at("addresses").get_to(bundle.addresses);
    // Needs the trees to be read already. The reverse is not asked for: a tree may be in the
    // bundle without being listed as an address.
    for (const std::string& address : bundle.addresses)
        RequireContent(bundle.trees.contains(address), "an address names no tree");
    return bundle;
} catch (const Data::exception& error) {
    throw ContentError(fmt::format("the bundle is malformed: {}", error.what()));
}

std::vector<uint8_t> EncodeBundle(const Bundle& bundle) {
    const std::vector<uint8_t> document = EncodeBundleDocument(bundle);
    RequireContent(document.size() <= kMaxBundleBytes, "the bundle is too large");
    // ZSTD_compressBound gives the worst case, so the frame fits even if the document does not
    // shrink. The unused end is cut off below.
    std::vector<uint8_t> file(kSignature.size() + ZSTD_compressBound(document.size()));
    std::ranges::copy(kSignature, file.begin());
    const std::span frame = std::span(file).subspan(kSignature.size());
    const size_t size = ZSTD_compress(frame.data(), frame.size(), document.data(), document.size(), kCompressionLevel);
    RequireContent(!ZSTD_isError(size), "the bundle cannot be compressed");
    file.resize(kSignature.size() + size);
    return file;
}

Bundle DecodeBundle(std::span<const uint8_t> file) {
    // The strict > leaves at least one byte for the frame, and it is tested first because first()
    // needs that many bytes to be there.
    RequireContent(file.size() > kSignature.size() && std::ranges::equal(file.first(kSignature.size()), kSignature),
                   "the file is not a bundle of this version");
    const std::span frame = file.subspan(kSignature.size());
    // The codes for "unknown" and "error" are huge numbers too.
    const auto size = ZSTD_getFrameContentSize(frame.data(), frame.size());
    // The size is only what the frame claims, so it is checked before memory is reserved for it.
    RequireContent(size <= kMaxBundleBytes, "the bundle is damaged or too large");
    std::vector<uint8_t> document(size);
    // An error code is a huge number and never equals the size, so this one comparison catches
    // errors as well as a frame that holds less than it claims.
    RequireContent(ZSTD_decompress(document.data(), size, frame.data(), frame.size()) == size, "the bundle is damaged");
    return DecodeBundleDocument(document);
}

}  // namespace doors
