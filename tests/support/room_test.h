#pragma once

#include "core/core.h"
#include "core/flow/gameplay_controller.h"
#include "core/state/progress.h"
#include "engine/canvas/canvas.h"
#include "support/game_test.h"
#include "tools/playtest/walkthrough/walkthrough.h"

namespace doors {

// Plays one room: from a new game, from a save that the game's own writers make, or along its walkthrough.
class RoomTest : public GameTest {
protected:
    using Items = std::vector<int>;

    // What a save holds of a room, apart from its own keys.
    struct Progress {
        std::vector<int> events;
        // The items in the bar, slot by slot, and those that have been put down in the room.
        std::vector<int> bar = {}, put = {};
    };

    explicit RoomTest(int number, std::filesystem::path store = ProgramStore()) : room(number) {
        options.programStore = std::move(store);
    }

    // A new game, launched afresh.
    void Begin() { Launch().Enter(room); }
    // Continues the room in the game that runs.
    void Continue() { player->Enter(room, Player::Entry::Continue); }
    // Launches the game on `options.saved`, in which the room counts as being played, and continues the room.
    void ContinueSaved() {
        Launch();
        Save([] {});
        Continue();
    }
    // The same, with just this progress written over `options.saved` by the game's own writers.
    void ContinueWith(const Progress& progress) {
        Launch();
        Save([&] {
            App::eventInfo = {};
            for (int event : progress.events) Checked(App::eventInfo, event, "event") = true;
            App::itemInfo = {};
            App::itemTBL.fill(kEmptySlot);
            for (int item : progress.put) Checked(App::itemInfo, item, "item") = Const::ItemInfo::PUT_ITEM;
            for (size_t slot = 0; slot < progress.bar.size(); ++slot) {
                App::itemTBL.at(slot) = progress.bar[slot];
                Checked(App::itemInfo, progress.bar[slot], "item") = Const::ItemInfo::GET_ITEM;
            }
            WriteProgress();
        });
        Continue();
    }
    // Taps a cell of the bar, by its place there, as a player would.
    void TapCell(size_t index) {
        NodeRef cell = FindTagged(tag::kItemContent)->Children().at(index);
        auto targets = ReachableTargets();
        auto target = std::ranges::find(targets, cell, &TapTarget::node);
        if (target == targets.end()) throw PlayError("the cell is out of reach");
        player->Tap(target->point);
        player->Settle();
    }
    // The background of the zoom view's frame, which a room's board may tint.
    static Color ZoomFrameColor() {
        NodeRef frame = GameplayController::Instance()->ItemCameraGroup()->Find("ItemWakuCanvas/BG_waku/BG");
        return frame->Get<Image>()->color;
    }

    // Kills the game, and enters the room again.
    void Resume(Player::Entry entry = Player::Entry::Continue) {
        player->Restart();
        player->Enter(room, entry);
    }

    // Plays the walkthrough, from a new game if none is on, until the step of that event is the next.
    void PlayUpTo(int event) {
        if (!player) Begin();
        for (Walkthrough walkthrough(*player); walkthrough.NextEvent() != event;) walkthrough.Step();
    }
    void Finish() { Walkthrough(*player).Solve(); }
    void Go(int screen) { Walkthrough(*player).Go({screen}); }
    // Closes any board, and taps the item's cell unless it is selected already.
    void Select(int item) {
        Walkthrough walkthrough(*player);
        walkthrough.CloseBoards();
        walkthrough.Select(item);
    }
    Items Bar() const { return player->State()["items"]; }
    // Taps the target and follows a value of a node (its position, its scale) for that many frames: how far it ever
    // got from where it was. A rattle or a shake ends where it began, so only its farthest reach shows it.
    template <class Read>
    float FarthestAfterTap(std::string_view target, Read read, int frames = 40) {
        const Vec3 rest = read();
        player->Tap(target);
        float farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            player->Frames(1);
            farthest = std::max(farthest, glm::distance(read(), rest));
        }
        return farthest;
    }
    // Taps each target in turn, each time waiting for the game, and expects the screen that the tap leads to.
    void ExpectWay(std::initializer_list<std::pair<std::string_view, int>> taps) {
        for (auto [target, screen] : taps) {
            player->TapAndSettle(target);
            EXPECT_EQ(App::nowScreenNo, screen) << "after a tap on " << target;
        }
    }
    // Where the main camera draws a point of the world, or a node's origin, in screen pixels; and a tap there.
    static Vec2 Drawn(Vec3 world) {
        const Vec3 pixel = Camera::Main()->ToScreen(world);
        return {pixel.x, pixel.y};
    }
    static Vec2 Drawn(const NodeRef& node) { return Drawn(node->WorldPosition()); }
    void TapDrawn(const NodeRef& node) { player->Tap(Drawn(node)); }
    // Expects the tap area of that name to take a tap at each corner, `inset` pixels in: nothing lies over any of it.
    void ExpectUncovered(std::string_view name, float inset = 2) {
        auto target = player->FindTarget(name);
        if (!target) {
            ADD_FAILURE() << name << " is out of reach";
            return;
        }
        const Vec2 low = target->rect.min + inset, high = target->rect.Max() - inset;
        for (Vec2 corner : {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high})
            EXPECT_EQ(NodeAt(corner), target->node) << name << " is covered at " << corner.x << "," << corner.y;
    }
    // Taps the target that many times, each time waiting for the game.
    void TapTimes(std::string_view target, int times) {
        for (int tap = 0; tap < times; ++tap) player->TapAndSettle(target);
    }
    // The name of the room's tile on the title.
    std::string Tile() const { return fmt::format("Room{}Button", room); }

    const int room;

private:
    // Writes on the title, as the game would while the room is selected, and marks the room as being played.
    void Save(const std::function<void()>& write) {
        App::gameStage = room - kFirstRoomNo;
        write();
        if (App::stageStatus.at(App::gameStage) == Const::StageStatus::NO_PLAY) {
            App::stageStatus[App::gameStage] = Const::StageStatus::PLAYING;
            App::SaveStageStatusProc();
        }
        App::gameStage = Const::STAGE::TITLE;
    }
};

}  // namespace doors
