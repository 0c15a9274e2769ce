#include "rooms/r106/names.h"
#include "support/road_test.h"

namespace doors::r106 {
namespace {

// Stands in for the cabin's controller, whose sounds the bucket asks for.
struct SoundProbe : Component {
    int sounds = 0;
    void PlayJyagutiWaterSound() { ++sounds; }
    void PlaySetBaketsuSound() { ++sounds; }
};
DOORS_COMPONENT(SoundProbe, OPERATIONS(PlayJyagutiWaterSound, PlaySetBaketsuSound));

// The cabin's mechanisms, mounted in the small test room where the cabin's code looks for them.
class CabinMechanisms : public RoadTest {
protected:
    void SetUp() override { Begin(); }

    // A node below the controller's "ShikakeObj", with a sound of its own and the given children.
    static NodeRef Mount(std::string_view path, const std::string& className, const Json& fields, const Json& children,
                         std::shared_ptr<Bundle> bundle = std::make_shared<Bundle>()) {
        NodeRef controller = FindTagged(tag::kRoomController);
        NodeRef shikake = controller->TryFind("ShikakeObj");
        if (!shikake) {
            shikake = Node::Make("ShikakeObj");
            shikake->SetParent(controller);
        }
        Json tree{{"name", std::string(path.substr(path.rfind('/') + 1))},
                  {"components", {{{"class", "AudioSource"}}, {{"class", className}, {"fields", fields}}}},
                  {"children", children}};
        NodeRef node = Instantiate({std::move(bundle), std::make_shared<Data>(tree)});
        node->SetParent(shikake);
        return node;
    }
};

TEST_F(CabinMechanisms, TheClockTakesNoTapWhileItsHandTurnsTheResetButtonToo) {
    NodeRef clock = Mount(kClockPath, "R106ShikakeTokei", {{"m_TokeiHariObj", "Hand"}}, {{{"name", "Hand"}}});
    NodeRef buttons = Make("R106ShikakeTokeiScreen", Json::object());
    player->Frames(2);
    NodeRef hand = clock->Find("Hand");

    const std::pair<std::vector<const char*>, float> cases[] = {
        {{"OnRButton", "OnRButton"}, 30},
        {{"OnLButton", "OnLButton", "OnLButton"}, -30},
        {{"OnRButton", "OnResetButton"}, 30},
    };
    hand->SetEuler({0, 0, 90});
    for (int press = 0; press < 2; ++press) buttons->Send("OnResetButton");
    player->Settle();
    EXPECT_NEAR(SignedAngle(hand->Euler().z), 0, 0.01f) << "two resets in one moment";

    for (const auto& [presses, expected] : cases) {
        hand->SetEuler(Vec3(0));
        // All in one frame: only the first of them turns the hand.
        for (const char* press : presses) buttons->Send(press);
        player->Settle();
        EXPECT_NEAR(SignedAngle(hand->Euler().z), expected, 0.01f) << presses.size() << " presses";
    }
}

TEST_F(CabinMechanisms, AFillThatBeginsAsTheFirstRunOfWaterEndsLeavesTheHandleAtRest) {
    auto bundle = std::make_shared<Bundle>();
    bundle->trees["Stream"] = std::make_shared<const Data>(Data{{"name", "Stream"}});
    Ref<SoundProbe> probe = FindTagged(tag::kRoomController)->Add<SoundProbe>();
    NodeRef bucket = Mount(kBucketPath, "R106ShikakeBaketsu",
                           {{"m_SetItemBakestuObj", "Bucket"},
                            {"m_WaterObj", "Water"},
                            {"m_JyagutiHandleObj", "Handle"},
                            {"m_EffWaterPrefab", "Stream"}},
                           {{{"name", "Bucket"}}, {{"name", "Water"}}, {{"name", "Handle"}}}, bundle);
    NodeRef tap = Make("R106Screen670", Json::object());
    player->Frames(2);
    NodeRef handle = bucket->Find("Handle");

    // The first run turns the handle in 0.2 s and ends 3.5 s later; the fill waits 1 s before it opens the tap.
    tap->Send("OnJyagutiButton");
    player->Frames(60 * 3);
    EXPECT_NEAR(SignedAngle(handle->Euler().z), -60, 0.01f);
    bucket->Send("IreruWaterToBakestu");
    player->Frames(60 * 5 - 6);
    EXPECT_NEAR(SignedAngle(handle->Euler().z), 0, 0.01f);
    EXPECT_GE(probe->sounds, 2);
    EXPECT_TRUE(Once(kBucketFilled));
    player->Frames(12);
    // The test room has no screen for a full bucket.
    for (const std::string& fault : TakeFaults()) EXPECT_THAT(fault, testing::HasSubstr("672"));
}

TEST_F(CabinMechanisms, TheWallLightsOpenOnTheirPatternOnlyOnceTheWindowHasShownIt) {
    Json lights = Json::array();
    std::vector<std::string> names;
    for (int light = 1; light <= 5; ++light) {
        names.push_back(fmt::format("Light{}", light));
        lights.push_back({{"name", names.back()}});
    }
    Mount(kWallLightPath, "R106ShikakeWallLight", {{"m_WallLightObj", names}}, lights);
    std::vector<NodeRef> buttons;
    for (int light = 0; light < 5; ++light)
        buttons.push_back(Make("R106ShikakeWallLightScreen", {{"m_LightNo", light}}));
    player->Frames(2);

    // 1, 0, 0, 1, 1 reached by a detour through light 2.
    for (int light : {0, 1, 3, 1, 4}) {
        buttons[light]->Send("OnShikakeButton");
        player->Settle();
    }
    EXPECT_FALSE(Once(kWallLightsSolved));
    EXPECT_NEAR(SignedAngle(RoomObject(kWallLightPath)->Find("Light2")->Euler().z), 0, 0.01f);
    EXPECT_NEAR(std::abs(SignedAngle(RoomObject(kWallLightPath)->Find("Light5")->Euler().z)), 180, 0.01f);
}

}  // namespace
}  // namespace doors::r106
