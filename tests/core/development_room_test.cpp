#include "engine/content/bundle_file.h"
#include "engine/content/catalog.h"
#include "support/road_test.h"

namespace doors {
namespace {

// Plays on a store in which the road room's screens, hints and answers have moved to the built-in bundle.
class DevelopmentRoom : public RoadTest {
protected:
    DevelopmentRoom() {
        std::filesystem::copy(options.programStore, store.Path());
        options.programStore = store.Path();
        Bundle builtIn = Read(kBuiltInBundle), room = Read("r105");
        const std::string folder = "Rooms/R105/";
        for (const std::string& address : std::exchange(room.addresses, {"Room105Scene"})) {
            if (!address.starts_with(folder)) continue;
            std::string name = address.substr(folder.size(), address.find('.') - folder.size());
            builtIn.trees[name] = room.trees.at(address);
            builtIn.addresses.insert(name);
        }
        Write("r105", room);
        builtIn.meshes.merge(room.meshes);
        builtIn.pictures.merge(room.pictures);
        builtIn.phrases.merge(room.phrases);
        Write(kBuiltInBundle, builtIn);
        WriteCatalog(store.Path());
    }

    std::filesystem::path File(const std::string& name) const { return store.Path() / (name + kBundleExtension); }
    Bundle Read(const std::string& name) const { return DecodeBundle(ReadFile(File(name)).value()); }
    void Write(const std::string& name, const Bundle& bundle) const {
        WriteFileAtomically(File(name), EncodeBundle(bundle));
    }

    TemporaryFolder store;
};

TEST_F(DevelopmentRoom, TakesItsScreensAndHintsFromTheBuiltInResources) {
    options.settings.developmentRoom = "R105";
    EnterRoad();
    Taps({"RightButton"});
    EXPECT_EQ(ShownScreen(), "Screen200");
    Taps({"HintButton"});
    EXPECT_TRUE(TryFindTagged(tag::kHintBoard));
}

TEST_F(DevelopmentRoom, NoOtherRoomDoes) {
    options.settings.developmentRoom = "R101";
    EXPECT_THROW(EnterRoad(), PlayError);
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("no screen template")));
}

}  // namespace
}  // namespace doors
