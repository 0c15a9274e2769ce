/*
 * Checks that bundles and catalogs survive being written and read back, and that damaged or
 * hostile ones are refused with a ContentError. The bundle tests build assets in memory, encode
 * them and decode the bytes; the refusal tests spoil one thing at a time and look for the words of
 * the matching complaint. Triangle is the common sample mesh, which the tests alter to suit.
 */
#include <gmock/gmock.h>

#include "content/samples.h"
#include "engine/content/mesh_packing.h"

namespace doors {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a callable that throws a ContentError whose message contains the text, so a refusal for
// some other reason does not pass.
auto Complains(const char* text) { return ThrowsMessage<ContentError>(HasSubstr(text)); }

// Three vertices and three indices, so 3 is the first number out of range for either; the refusal
// tests count on that. The indices are out of order to show up any renumbering, and the last
// normal is zero, which has no direction to pack.
Mesh Triangle() {
    return {.vertices = {{{-3.2501f, 0, 1}, {0, 1, 0}, {0, -2.5f}, {255, 0, 7, 128}, 9, 200},
                         {{4, 2.7183f, 1}, {0.6f, 0, -0.8f}, {1, 0.3333f}, {0, 255, 8, 255}},
                         {{0, 0, -0.001f}, {0, 0, 0}, {0, 0}, {1, 2, 3, 4}}},
            .indices = {2, 0, 1},
            .sections = {{.indexCount = 3, .blended = true, .castsShadow = false}}};
}

Bundle WithMesh(Mesh mesh) { return {.meshes = {{"mesh", std::make_shared<Mesh>(std::move(mesh))}}}; }

// A tree's record is read when it is wanted, shared by all who hold it, and let go with the last of them.
TEST(BundleFile, ReadsATreeWhenWantedAndSharesItWhileHeld) {
    const Bundle read = DecodeBundle(EncodeBundle({.trees = {{"Room", Tree::Of(Data{{"name", "Room"}})}}}));
    const std::shared_ptr<const Tree> tree = read.trees.at("Room");
    std::shared_ptr<const Data> record = tree->Read();
    // Compares pointers, not contents: a second read while the record is held must return the same
    // object.
    EXPECT_EQ(tree->Read(), record);
    std::weak_ptr<const Data> held = record;
    // This was the last strong reference, so the weak one expires unless the tree or bundle holds
    // another.
    record.reset();
    EXPECT_TRUE(held.expired()) << "the bundle keeps the record as well as its encoding";
    // With the record gone, this read has to build it again from the encoding.
    EXPECT_EQ(*tree->Read(), (Data{{"name", "Room"}}));
}

TEST(BundleFile, KeepsEveryKindOfAsset) {
    auto picture = std::make_shared<Picture>(Picture{"wood", 3, 2, {1, 2, 3}, 0.5f, 24});
    Mesh source = Triangle();
    // The section and the bundle share one picture object, so that the link between them can be
    // checked after decoding.
    source.sections[0].picture = picture;
    source.sections[0].material = 1;
    // The lists run in parallel: vertex 2 moves by (0, 0.5, 0) and vertex 0 by (-1, 0, 0), each
    // with its own change of normal.
    source.blendShapes = {{{2, 0}, {{0, 0.5f, 0}, {-1, 0, 0}}, {{0, 0, 0.5f}, {0, 0, 0}}}};
    Bundle bundle = WithMesh(source);
    bundle.pictures["p"] = picture;
    bundle.sounds["s"] = std::make_shared<Sound>(Sound{"knock", 1.5f, {4, 5}});
    bundle.phrases["t"] = std::make_shared<Phrase>(Phrase{{{"en", "Door"}, {"ja", "扉"}}});
    bundle.trees["Room"] = Tree::Of(Data{{"name", "Room"}, {"position", {0.1, -2, 3}}});
    bundle.addresses = {"Room"};

    const Bundle read = DecodeBundle(EncodeBundle(bundle));

    EXPECT_EQ(*read.trees.at("Room")->Read(), *bundle.trees.at("Room")->Read());
    EXPECT_EQ(read.addresses, bundle.addresses);
    EXPECT_EQ(read.phrases.at("t")->In("ja"), "扉");
    // The phrase has no Arabic text, so the English stands in.
    EXPECT_EQ(read.phrases.at("t")->In("ar"), "Door");
    EXPECT_THAT(*read.sounds.at("s"), testing::FieldsAre("knock", 1.5f, testing::ElementsAre(4, 5)));
    EXPECT_THAT(*read.pictures.at("p"), testing::FieldsAre("wood", 3, 2, picture->file, 0.5f, 24));
    // It stays packed until it is drawn, but knows its bounds.
    const MeshRef packed = read.meshes.at("mesh");
    EXPECT_TRUE(packed->vertices.empty());
    EXPECT_LT(glm::distance(packed->boundsMin, Vec3(-3.2501f, 0, -0.001f)), 1e-4);
    EXPECT_LT(glm::distance(packed->boundsMax, Vec3(4, 2.7183f, 1)), 1e-4);
    const MeshRef unpacked = WithGeometry(packed);
    const Mesh& mesh = *unpacked;
    // Compared exactly: unpacking must keep the bounds the packed mesh already gave, not work out
    // slightly different ones.
    EXPECT_EQ(std::tie(mesh.boundsMin, mesh.boundsMax), std::tie(packed->boundsMin, packed->boundsMax));
    EXPECT_EQ(mesh.indices, source.indices);
    // The picture is compared by pointer, so the section must refer to the very object in the
    // bundle's own list, not to a second copy.
    EXPECT_THAT(mesh.sections, testing::ElementsAre(testing::FieldsAre(0, 3, read.pictures.at("p"), true, false, 1)));
    EXPECT_THAT(packed->blendShapes,
                testing::ElementsAre(testing::FieldsAre(source.blendShapes[0].vertices, source.blendShapes[0].offsets,
                                                        source.blendShapes[0].normalOffsets)));
    // Packing may round positions, normals and texture coordinates, so these get a tolerance, the
    // widest for normals. Colour, gloss and glow must come back exactly. A zero normal that
    // unpacked to NaN would fail too, as NaN is not less than 0.01.
    for (size_t i = 0; i < source.vertices.size(); ++i) {
        const Vertex &got = mesh.vertices.at(i), &wanted = source.vertices[i];
        EXPECT_LT(glm::distance(got.position, wanted.position), 1e-4);
        EXPECT_LT(glm::distance(got.normal, wanted.normal), 0.01);
        EXPECT_LT(glm::distance(got.uv, wanted.uv), 1e-4);
        EXPECT_EQ(std::tie(got.color, got.gloss, got.glow), std::tie(wanted.color, wanted.gloss, wanted.glow));
    }
}

TEST(BundleFile, RefusesMeshesThatWouldBeReadOutOfBounds) {
    // Each fault breaks one reference. The section starting at 0xFFFFFFFF guards against overflow:
    // adding its count of 3 in 32 bits wraps round to 2, which would seem to fit within three
    // indices.
    const std::vector<std::function<void(Mesh&)>> faults{
        [](Mesh& mesh) { mesh.indices[1] = 3; },
        [](Mesh& mesh) { mesh.vertices.clear(); },
        [](Mesh& mesh) { mesh.sections[0].indexCount = 6; },
        [](Mesh& mesh) { mesh.sections[0] = {.firstIndex = 0xFFFFFFFF, .indexCount = 3}; },
        [](Mesh& mesh) {
            mesh.blendShapes = {{{3}, {Vec3(1)}, {Vec3(0)}}};
        },
    };
    for (const auto& spoil : faults) {
        Mesh mesh = Triangle();
        spoil(mesh);
        // Encoding stands outside the expectation because it must accept the spoiled mesh; the
        // refusal has to come from decoding.
        const auto file = EncodeBundle(WithMesh(mesh));
        EXPECT_THAT([&] { DecodeBundle(file); }, Complains("out of range"));
    }
    const std::vector<uint8_t> claimsMillionsOfVertices{0, 0xFE, 0xFF, 0xFF, 0x7F, 0};
    // Goes straight to the unpacker, which must check a claimed count against the bytes it really
    // has.
    EXPECT_THAT([&] { UnpackGeometry(claimsMillionsOfVertices); }, Complains("out of range"));
}

TEST(BundleFile, RefusesCutOffDeepAndHugeFiles) {
    const std::vector<uint8_t> file = EncodeBundle(WithMesh(Triangle()));
    // Tries every cut, from an empty file to one a single byte short. Each must throw a
    // ContentError, not read past the end or return part of a bundle.
    for (size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(DecodeBundle(std::span(file).first(size)), ContentError);

    // Arrays in arrays, and strings of indefinite length in one another: either would overflow the stack.
    for (uint8_t head : {0x81, 0x7F})
        EXPECT_THROW(DecodeBundleDocument(std::vector<uint8_t>(1 << 20, head)), ContentError);

    using namespace std::literals;
    // The sv suffix keeps the zero bytes; taken as a C string, the text would end at the first of
    // them.
    const auto claimsATerabyte = BytesOf("DOORS\1\x28\xB5\x2F\xFD\xE0\0\0\0\0\0\1\0\0"sv);
    EXPECT_THAT([&] { DecodeBundle(claimsATerabyte); }, Complains("too large"));
}

TEST(Catalog, RefusesNamesThatLeadOutOfTheCacheAndOtherNonsense) {
    const std::string hash(64, 'a');
    // Builds a catalog with one bundle, so that each check below can vary a single field and leave
    // the others good.
    const auto parse = [](const std::string& name, const std::string& sha256, const Data& size) {
        const Data entry{{"sha256", sha256}, {"size", size}, {"addresses", {"Room"}}};
        return Catalog::Parse(BytesOf(Data{{"format", 1}, {"bundles", {{name, entry}}}}.dump()));
    };
    // The good entry comes first, to show that the refusals below are due to the field changed.
    EXPECT_EQ(parse("room-1", hash, 5).BundleHolding("Room")->FileName(), "room-1.bundle");
    for (const char* name : {"../room", "/etc/room", "..", "", "a\\b", "a?b"})
        EXPECT_THAT([&] { parse(name, hash, 5); }, Complains("name")) << name;
    // The seven characters in front replace seven of the hash, so the length is still 64 and only
    // the characters can give it away.
    EXPECT_THAT([&] { parse("room", "/../../" + hash.substr(7), 5); }, Complains("SHA-256"));
    // 1ULL << 40 is a terabyte, and ~0ULL would turn into -1 if forced into a signed 64-bit
    // number. The last is a string, not a number.
    for (const Data& size : {Data(-1), Data(0), Data(1ULL << 40), Data(~0ULL), Data("5")})
        EXPECT_THAT([&] { parse("room", hash, size); }, Complains("size")) << size;
    EXPECT_THAT([] { Catalog::Parse(std::vector<uint8_t>(1 << 20, '[')); }, Complains("deeply"));
}

TEST(Catalog, IsNotWrittenWhenTwoBundlesClaimOneAddress) {
    TemporaryFolder store;
    // The first bundle must go in without complaint, so that the second finds its address already
    // taken. The error names both, which tells whoever adds a bundle where the clash lies.
    PutBundle(store.Path(), "one", {"Room"}, "");
    EXPECT_THAT([&] { PutBundle(store.Path(), "two", {"Room"}, ""); }, Complains("both one and two"));
}

}  // namespace
}  // namespace doors
