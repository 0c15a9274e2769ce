#pragma once

#include "core/core.h"
#include "fixtures/road/names.h"
#include "support/game_test.h"

namespace doors {

// Plays in the small room of tests/fixtures/road.
class RoadTest : public GameTest {
protected:
    using Json = nlohmann::json;
    static constexpr int kRoad = 105;

    void EnterRoad() { Launch().Enter(kRoad); }
    // Continues from the values in `options.saved`.
    void ContinueRoad() {
        options.saved.try_emplace("StageStatus", "00001");
        Launch().Enter(kRoad, Player::Entry::Continue);
    }
    // Kills the game, and continues.
    void Resume() {
        player->Restart();
        player->Enter(kRoad, Player::Entry::Continue);
    }

    void Taps(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) player->TapAndSettle(name);
    }
    // From the first screen, and leaves the zoom board open.
    void TakeTin() { Taps({"ScreenButton520", "ScreenButton521", "GetItemButton1"}); }
    // By its place in the bar.
    void TapCell(size_t index) {
        NodeRef cell = FindTagged(tag::kItemContent)->Children().at(index);
        auto targets = ReachableTargets();
        auto target = std::ranges::find(targets, cell, &TapTarget::node);
        if (target == targets.end()) throw PlayError("the cell is out of reach");
        player->Tap(target->point);
        player->Settle();
    }

    Json Bar() const { return player->State()["items"]; }
    Json Events() const { return player->State()["events"]; }
    static std::string ShownScreen() {
        return FindTagged(tag::kPanelWall)->Find("PanelWallCanvas")->Children().at(0)->Name();
    }

    // Instantiates a node with an image that takes taps and one more component, as content would.
    static NodeRef Make(const std::string& className, const Json& fields, const Json& children = Json::array()) {
        Json image{{"class", "Image"}, {"fields", {{"takesTaps", true}}}};
        Json tree{{"components", {image, {{"class", className}, {"fields", fields}}}}, {"children", children}};
        return Instantiate({std::make_shared<Bundle>(), std::make_shared<Data>(tree)});
    }
};

}  // namespace doors
