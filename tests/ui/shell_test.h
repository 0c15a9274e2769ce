/*
 * The common ground of the interface tests: it launches the game with a chosen saved status and
 * finds boards, tiles and pictures by their paths. Tests set `options` first, because a launch
 * starts from them.
 */
#pragma once

#include "core/core.h"
#include "engine/canvas/canvas.h"
#include "support/game_test.h"

namespace doors {

class ShellTest : public GameTest {
protected:
    static constexpr int kRoom = kFirstTestRoomNo, kStage = kRoom - kFirstRoomNo;
    // The room's tile, which lies at the foot of the list, and the last room's, which shows beside it.
    inline static const std::string kTile = fmt::format("Room{}Button", kRoom), kNeighbour = "Room121Button";

    void LaunchWithStatus(int status) {
        // One character for each stage, so a status has to lie between 0 and 9; the other stages
        // stay at 0.
        std::string statuses(kStageCapacity, '0');
        statuses[kStage] = static_cast<char>('0' + status);
        options.saved["StageStatus"] = statuses;
        Launch();
    }

    void TapTile() {
        player->ScrollTo(kTile);
        player->TapAndSettle(kTile);
    }
    // Reads the save and not the running game, so it shows what has really been stored.
    int SavedStatus() const { return player->Get("StageStatus").get<std::string>()[kStage] - '0'; }

    static bool Shows(std::string_view path) { return InterfaceObject(path)->IsActive(); }
    static std::vector<NodeRef> Boards() { return InterfaceObject("PanelCanvas")->Children(); }
    static NodeRef Tile(int room) {
        return InterfaceObject(fmt::format("TitleUIObj/StageList/Content/Room{}Button", room));
    }
    static PictureRef PictureOf(NodeRef node) { return node->Get<Image>()->picture; }
};

}  // namespace doors
