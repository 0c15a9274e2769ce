// What the player knows of this game in particular: how its state reads, and the way into a room.
#include "core/state/application_controller.h"
#include "devtools/skip/skip_panel.h"
#include "tools/playtest/player.h"
#include "ui/hints/hint_number.h"

namespace doors {
namespace {

using Json = nlohmann::json;

// Stages count from 0 and rooms from here, so stage 4 is room 105. CurrentRoom uses 0 for no room
// at all.
constexpr int kFirstRoom = 101;

// The title chooses a stage before its room is there.
int CurrentRoom() { return IsRoomSelected() && App::nowScreenNo != 0 ? kFirstRoom + App::gameStage : 0; }

Json Targets() {
    Json targets = Json::array();
    for (const auto& [node, rect, point] : ReachableTargets()) {
        // Holds x, y, width and height in that order, each rounded to a whole pixel.
        glm::ivec4 box(glm::round(glm::vec4(rect.min, rect.size)));
        targets.push_back({{"path", node->Path()}, {"rect", {box[0], box[1], box[2], box[3]}}});
    }
    return targets;
}

}  // namespace

// Outside a room, events and items stay empty and the hint is 0, while the screen, lock, faults
// and targets are still reported.
Json Player::State() const {
    int room = CurrentRoom();
    std::vector<int> events, items;
    if (room != 0) {
        for (int event = 0; event < kEventCount; ++event)
            if (App::eventInfo[event]) events.push_back(event);
        // Leaves out the empty slots, so the order of the items is kept but not their slot
        // numbers.
        std::ranges::remove_copy(App::itemTBL, std::back_inserter(items), kEmptySlot);
    }
    return {{"frame", GetWorld().Frame()},
            {"room", room},
            {"screen", App::nowScreenNo},
            {"locked", App::onMoveLock},
            {"hint", room != 0 ? GetHintNo::GetRoomHintNo(App::gameStage) : 0},
            {"events", events},
            {"items", items},
            {"faults", Faults()},
            {"targets", Targets()}};
}

Json Player::Get(std::string_view key) const {
    const SettingsStore::Values& values = GetWorld().services.store->All();
    auto found = values.find(key);
    // A missing key gives null; a value found takes the JSON type that fits the one it is stored
    // as.
    return found == values.end() ? Json() : std::visit([](const auto& value) { return Json(value); }, found->second);
}

// The last match wins, which makes it the topmost board only as long as ReachableTargets lists
// upper targets after lower ones.
std::optional<TapTarget> Player::FindBoardCloser() const {
    std::optional<TapTarget> found;
    for (const TapTarget& target : ReachableTargets())
        if (target.node->Name().ends_with("CloseButton") || target.node->Name() == "ReturnButton") found = target;
    return found;
}

// Works from any starting point by making one tap at a time towards the title and looking again
// after each. It then opens the room's tile and chooses how to begin.
void Player::Enter(int room, Entry entry) {
    constexpr int kMostTaps = 12;
    Settle();
    std::string tile = fmt::format("Room{}Button", room);
    // The clear screen and the menu lead to the title; in a room, the menu is behind its own button.
    for (int taps = 0; !FindShownButton(tile) || FindBoardCloser(); ++taps) {
        // The order matters: a direct way to the title comes first, then closing an open board,
        // and only then opening the menu.
        std::optional<TapTarget> way = FindTarget("GoTitleButton");
        if (!way) way = FindBoardCloser();
        if (!way) way = FindTarget("MenuObj/MenuButton");
        if (!way || taps == kMostTaps) throw PlayError("cannot find the way to the title");
        Tap(way->point);
        Settle();
    }
    // The loop above ends when the tile is shown, which does not mean that it is within reach in
    // its scroll view.
    ScrollTo(tile);
    TapAndSettle(tile);
    TapAndSettle(entry == Entry::New ? "NewGameButton" : "ContinueGameButton");
    // A room that has been played asks before it starts anew.
    if (CurrentRoom() == 0 && CanTap("CheckButton")) TapAndSettle("CheckButton");
    // Catches a tap that led elsewhere as well as a room that never opened, for which CurrentRoom
    // gives 0.
    if (CurrentRoom() != room) throw PlayError(fmt::format("room {} did not open", room));
}

bool Player::Skip(int button) {
    Settle();
    if (!App::onDebugMode || CurrentRoom() == 0) throw PlayError("skipping needs --debug, and a room");
    // Refused before the menu is opened, so false leaves the room without a board on both paths.
    if (button < 1 || button > kSkipButtonCount) return false;
    TapAndSettle("MenuButton");
    TapAndSettle("TestSkipButton");
    TapAndSettle(fmt::format("SkipButton{}", button));
    // If the board can still be closed, the button did nothing; a skip that worked has taken the
    // board away.
    if (!CanTap("TestSkipBoard/CloseButton")) return true;
    TapAndSettle("TestSkipBoard/CloseButton");
    return false;
}

}  // namespace doors
