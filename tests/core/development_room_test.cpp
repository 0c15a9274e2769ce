#include "tools/cook/development_room.h"

#include "support/road_test.h"

namespace doors {
namespace {

// Plays on a store that has the road room's screens, hints and answers built in, and none at their addresses.
class DevelopmentRoom : public RoadTest {
protected:
    DevelopmentRoom() {
        std::filesystem::copy(options.programStore, store.Path());
        options.programStore = store.Path();
        options.settings.content.templateSuffix = ".missing";
        BuildInDevelopmentRoom(store.Path(), "R122");
    }

    TemporaryFolder store;
};

TEST_F(DevelopmentRoom, TakesItsScreensAndHintsFromTheBuiltInResources) {
    options.settings.developmentRoom = "R122";
    Begin();
    Taps({"RightButton"});
    EXPECT_EQ(ShownScreen(), "Screen200");
    Taps({"HintButton"});
    EXPECT_TRUE(TryFindTagged(tag::kHintBoard));
}

TEST_F(DevelopmentRoom, MustBeBothTheOneBuiltInAndTheOneThatTheSettingNames) {
    options.settings.developmentRoom = "R123";
    for (int room : {122, 123}) {
        EXPECT_THROW(Launch().Enter(room), PlayError) << room;
        EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("no screen template")));
    }
}

}  // namespace
}  // namespace doors
