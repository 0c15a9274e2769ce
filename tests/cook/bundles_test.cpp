/*
 * Cooks small Lua packages and examines what comes out at three stages: the bundle's data, the
 * nodes instantiated from it, and the store assembled from several cooked folders. Tests of stored
 * meshes, pictures and phrases call Cook and read the bundle, while those of components and motion
 * call Build, which also creates the world that they step. The store tests write bundles to disk
 * themselves, because merging and cleaning up happen between folders.
 */
#include "cook/cook_test.h"
#include "engine/canvas/controls.h"
#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "engine/motion/animator.h"
#include "platform/picture_file.h"

namespace doors {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The source gathers things whose order or value could differ between runs: pairs over 300 string
// keys, a sort in which 100 rows share each key, random numbers and a rendered picture.
TEST_F(CookTest, TheSameSourcesGiveTheSameBytes) {
    const char* source = R"(
        local parts, names, rows = {}, {}, {}
        for i = 1, 300 do names["n" .. i], rows[i] = i, { key = i % 3, i } end
        table.sort(rows, function(a, b) return a.key < b.key end)
        for name, i in pairs(names) do parts[#parts + 1] = node { name = name, at = { math.random(), rows[i][1] } } end
        local model = shape.text { text = "8", height = 1, depth = 0.2 }
        bundle("b", { Root = node { parts, model, C.Image { picture = picture.of(model, { size = 32 }) } } }))";
    auto first = EncodeBundle(Cook(source).bundles.at("b"));
    EXPECT_EQ(first, EncodeBundle(Cook(source).bundles.at("b")));

    // Lua's own order may well repeat within one process, so the sorted one is checked too.
    EXPECT_EQ(Build(R"(local s = "" for k in pairs { d = 1, b = 1, [2] = 1, e = 1, a = 1, c = 1 } do s = s .. k end
                       return node { name = s })")
                  ->Name(),
              "2abcde");
}

TEST_F(CookTest, ShapesMergeAndEqualAssetsAreStoredOnce) {
    Bundle bundle = Cook(R"(
        local function tile(name)
            local dot = svg { size = { 8, 8 }, svg.circle { cx = 4, cy = 4, r = 3 } }
            return node { name = name, shape.box { size = 1, color = "#f00" }, shape.decal { picture = dot, size = 1 },
                group { color = "#00f", shape.sphere { radius = 1 }, shape.decal { picture = dot, size = 2 } } }
        end
        local unused = svg { size = { 9, 9 } }
        bundle("b", { Root = node { tile "A", tile "B" } }))")
                        .bundles.at("b");
    // Both tiles are built from equal shapes, so they share one mesh. The dot is used at two sizes
    // yet stored once, and the unused drawing is not stored at all.
    ASSERT_EQ(bundle.meshes.size(), 1u);
    ASSERT_EQ(bundle.pictures.size(), 1u);
    const Mesh& mesh = *bundle.meshes.begin()->second;
    // Box and sphere merge into the opaque section, and the two decals into the blended one after
    // it.
    ASSERT_EQ(mesh.sections.size(), 2u);
    EXPECT_FALSE(mesh.sections[0].blended);
    EXPECT_TRUE(mesh.sections[1].blended);
    auto colorAt = [&](size_t index) { return mesh.vertices[mesh.indices[index]].color; };
    // The first index belongs to the red box and the last opaque one to the sphere, which takes
    // blue from its group. The decal in that same group stays white.
    EXPECT_EQ(colorAt(0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(colorAt(mesh.sections[0].indexCount - 1), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(colorAt(mesh.indices.size() - 1), glm::u8vec4(255));
}

TEST_F(CookTest, ABlendShapeIsItsNodesShapesPosedAndEachPartKeepsItsMaterial) {
    Bundle bundle = Cook(R"(
        local lid = group { shape.box { size = { 1, 0.2, 1 }, on = { 0, 0, 0 } } }
        local eye = node { blend_shapes = { { [lid] = { scale = { 1, 3, 1 } } } },
            shape.sphere { radius = 0.1, at = { 2, 0, 0 }, material_slot = 1 }, lid }
        bundle("b", { Root = node { eye } }))")
                        .bundles.at("b");
    ASSERT_EQ(bundle.meshes.size(), 1u);
    const Mesh& mesh = *bundle.meshes.begin()->second;
    ASSERT_EQ(mesh.sections.size(), 2u);
    // Sections follow the order of the parts: the sphere with its slot 1 comes first, then the lid
    // with the default 0.
    EXPECT_EQ(mesh.sections[0].material, 1);
    EXPECT_EQ(mesh.sections[1].material, 0);
    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    const Mesh::BlendShape& shape = mesh.blendShapes[0];
    ASSERT_FALSE(shape.vertices.empty());
    // Entries of vertices are indices into the mesh, and offsets runs parallel to them.
    for (size_t i = 0; i < shape.vertices.size(); ++i) {
        const Vec3 at = mesh.vertices.at(shape.vertices[i]).position;
        // The box reaches x = 0.5 and the sphere begins at 1.9, so 1 separates them.
        EXPECT_LT(at.x, 1) << "the sphere does not move";
        // Scaling y by 3 adds twice the height: a vertex at 0.2 goes to 0.6, an offset of 0.4.
        EXPECT_NEAR(shape.offsets[i].y, 2 * at.y, 1e-4);
        EXPECT_NEAR(shape.offsets[i].x, 0, 1e-5);
    }

    // A blend shape can only move vertices of the merged mesh, so a pose that switches a node off
    // is refused.
    EXPECT_THAT(ErrorOf(R"(local lid = shape.box { size = 1 }
                           bundle("b", { Root = node { blend_shapes = { { [lid] = { active = false } } }, lid } }))"),
                HasSubstr("show or hide"));
}

TEST_F(CookTest, FieldsReachTheirComponents) {
    // The button's target is a function because later is still nil when the button is written. The
    // knob sits in a group, yet its path is Slider/Knob, as groups do not appear in paths.
    NodeRef root = Build(R"(
        local later
        local knob = node { name = "Knob", size = { 30, 40 }, active = false }
        local original = node { name = "Slider", group { knob }, C.Slider { handle = knob, enabled = false } }
        local root = node { original:clone { name = "Copy" }, original,
            C.Button { target = function() return later end, subject = knob },
            C.Text { color = "#ff000080", align = "right", fontSize = 12 },
            C.Image { picture = svg { size = { 10, 6 }, border = 2 } } }
        later = root:add(node { name = "Later" })
        return root)");
    EXPECT_EQ(root->Get<Button>()->target, root->Find("Later"));
    // A subject is kept as a path, unlike target and handle, which lead to the node itself.
    EXPECT_EQ(root->Get<Button>()->subject, "Slider/Knob");
    // The clone's handle must lead to its own knob, or dragging the copy would move the
    // original's.
    EXPECT_EQ(root->Find("Copy")->Get<Slider>()->handle, root->Find("Copy/Knob"));
    EXPECT_FALSE(root->Find("Copy")->Get<Slider>()->IsEnabled());
    EXPECT_FALSE(root->Find("Slider/Knob")->IsActiveSelf());
    EXPECT_EQ(root->Find("Slider/Knob")->size, Vec2(30, 40));
    EXPECT_EQ(root->Get<Text>()->color, Color::Bytes(255, 0, 0, 128));
    EXPECT_EQ(root->Get<Text>()->align, Text::Align::Right);
    const Picture& picture = *root->Get<Image>()->picture;
    // Width and border are in pixels. Multiplying by unit gives back the sizes of the drawing,
    // whatever resolution it was rendered at.
    EXPECT_EQ(picture.width * picture.unit, 10);
    EXPECT_EQ(picture.border * picture.unit, 2);
}

TEST_F(CookTest, ARelativeTrackStartsFromTheNodesPlaceInItsGroups) {
    NodeRef root = Build(R"(
        local lid = node { name = "Lid", at = { 0, 1, 0 } }
        return node { group { at = { 5, 0, 0 }, lid },
            anim.animator { anim.state { "Lift", anim.move(lid, { [0] = 0, [0.5] = { 0, 2, 0 } }) } } })");
    // Ten steps make one second, past the track's end at 0.5. The lid starts at (5, 1, 0), group
    // included, and rises by 2.
    for (int frame = 0; frame < 10; ++frame) world->Step(0.1f);
    EXPECT_EQ(root->Find("Lid")->Position(), Vec3(5, 3, 0));
}

TEST_F(CookTest, PhrasesPreferThePackageAndReportWhatIsMissing) {
    Write("locale/de.po",
          "msgid \"Zebra\"\nmsgstr \"Streifenpferd\"\n\nmsgctxt \"road\"\nmsgid \"Zebra\"\nmsgstr \"Weg\"\n");
    Write("locale/fr.po", "#, fuzzy\nmsgid \"Zebra\"\nmsgstr \"Guess\"\n");
    CookedPackage cooked = Cook(R"(assert(tr("Zebra", "road").texts.de == "Weg")
        bundle("b", { Root = node { C.Text { phrase = tr "Zebra" } } }))");
    const Phrase& phrase = *cooked.bundles.at("b").phrases.begin()->second;
    EXPECT_EQ(phrase.In("de"), "Streifenpferd");
    // A fuzzy entry does not count as a translation, so French falls back to the message itself
    // and is listed as lacking below.
    EXPECT_EQ(phrase.In("fr"), "Zebra");
    // The number is the line of the tr call that the bundle uses. The road phrase lacks languages
    // too, but is in no bundle and goes unreported.
    EXPECT_THAT(cooked.untranslated, ElementsAre(HasSubstr("2: \"Zebra\" lacks ja zh-CN zh-TW ko es fr ru it pt ar")));
    // Adding ja.po must cook the package again.
    EXPECT_THAT(cooked.sources, Contains(canonical(folder.Path()) / "locale"));
    EXPECT_THAT(cooked.sources, Contains(canonical(folder.Path()) / "locale/de.po"));
}

TEST_F(CookTest, AModelsPictureIsCentredOnAClearGround) {
    NodeRef root = Build(R"(local ball = shape.sphere { radius = 0.02, at = { 7, 8, 9 }, color = "#f00" }
        return node { C.Image { picture = picture.of(ball, { size = { 80, 40 }, margin = 0 }) } })");
    Bitmap bitmap = DecodePicture(root->Get<Image>()->picture->file).value();
    // Rows follow one another with four bytes a pixel, so 0 is red, 2 is blue and 3 is alpha.
    auto channel = [&](int x, int y, int which) { return bitmap.rgba[(y * bitmap.width + x) * 4 + which]; };
    EXPECT_GT(channel(40, 20, 0), 2 * channel(40, 20, 2));
    // Without a margin the ball fills the height of 40, so it spans x from 20 to 60 around the
    // centre, wherever it stood in the model.
    for (auto [x, y] : {std::pair{40, 1}, {40, 38}, {22, 20}, {57, 20}}) EXPECT_EQ(channel(x, y, 3), 255);
    for (auto [x, y] : {std::pair{18, 20}, {61, 20}}) EXPECT_EQ(channel(x, y, 3), 0);
}

TEST_F(CookTest, AStoreDropsBundlesThatNoPackageMakesAnyMore) {
    auto cooked = folder.Path() / "cooked", store = folder.Path() / "store";
    // Both rounds use the same two folders, and both bundles claim the address Root, so a leftover
    // old bundle would compete for it.
    for (std::string name : {"old", "new"}) {
        WriteBundles(Cook("bundle('" + name + "', { Root = node {} })").bundles, cooked);
        AssembleStore(store, {cooked});
    }
    EXPECT_FALSE(exists(store / "old.bundle"));
    EXPECT_EQ(Catalog::Parse(ReadFile(store / kCatalogFile).value()).BundleHolding("Root")->name, "new");
}

TEST_F(CookTest, AStoreRefusesABundleThatTwoPackagesMake) {
    const auto store = folder.Path() / "store";
    std::vector<std::filesystem::path> cooked;
    // The addresses differ on purpose: only the shared bundle name is left to object to.
    for (const char* address : {"Room", "Other"}) {
        cooked.push_back(folder.Path() / address);
        WriteBundles(Cook(fmt::format("bundle('room', {{ {} = node {{}} }})", address)).bundles, cooked.back());
    }
    try {
        AssembleStore(store, cooked);
        ADD_FAILURE() << "the store was made";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "two packages make the bundle 'room'");
    }
}

}  // namespace
}  // namespace doors
