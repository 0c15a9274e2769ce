#pragma once

#include "fixtures/road/names.h"
#include "support/room_test.h"

namespace doors {

// Plays in the small room of tests/fixtures/road.
class RoadTest : public RoomTest {
protected:
    using Json = nlohmann::json;
    static constexpr int kRoad = kFirstTestRoomNo;

    RoadTest() : RoomTest(kRoad, ProgramStore("test-store")) {}

    void Taps(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) player->TapAndSettle(name);
    }
    // From the first screen, and leaves the zoom board open.
    void TakeTin() { Taps({"ScreenButton520", "ScreenButton521", "GetItemButton1"}); }

    Json Events() const { return player->State()["events"]; }
    static std::string ShownScreen() {
        return FindTagged(tag::kPanelWall)->Find("PanelWallCanvas")->Children().at(0)->Name();
    }

    // Instantiates a node with an image that takes taps and one more component, as content would.
    static NodeRef Make(const std::string& className, const Json& fields, const Json& children = Json::array()) {
        Json image{{"class", "Image"}, {"fields", {{"takesTaps", true}}}};
        Json tree{{"components", {image, {{"class", className}, {"fields", fields}}}}, {"children", children}};
        return Instantiate({std::make_shared<Bundle>(), Tree::Of(tree)});
    }
};

}  // namespace doors
