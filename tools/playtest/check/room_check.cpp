/*
 * Runs one point of the room check and gathers what it finds. CheckRoom picks the point's
 * function, which plays its games through Visit; each game has a settings store of its own, and
 * its errors and faults become findings. CollectCommits and VisitHints are built on Visit too:
 * they play the walkthrough once and keep copies of the store, from which later games can
 * continue. Findings go through Report, which drops repeats.
 */
#include "tools/playtest/check/room_check.h"

#include "core/core.h"
#include "ui/hints/hint_number.h"

namespace doors {
namespace {

using Values = SettingsStore::Values;

// Selecting and zooming are saved, but a room starts with every item merely held.
Values WithoutSelection(Values values) {
    for (auto& [key, value] : values) {
        if (!key.starts_with("ItemInfo")) continue;
        // Each character is the state of one item, as a digit.
        for (char& state : std::get<std::string>(value))
            if (state - '0' == Const::ItemInfo::SELECT_ITEM || state - '0' == Const::ItemInfo::ZOOM_ITEM)
                state = '0' + Const::ItemInfo::GET_ITEM;
    }
    return values;
}

}  // namespace

bool RoomCheck::Visit(const std::string& context, const Play& play, const Values* saved) {
    PlayerOptions own = options;
    // Hundreds of games are launched, and none needs to outlast its run.
    own.changeServices = [saved, earlier = options.changeServices](Services& services) {
        // The caller's change runs first, so the new store replaces even one that it has set.
        // `saved` is held by pointer and must live until the visit ends.
        if (earlier) earlier(services);
        services.store = std::make_shared<SettingsStore>();
        for (const auto& [key, value] : saved ? *saved : Values()) services.store->Set(key, value);
    };
    Player player(own);
    bool sound = true;
    try {
        player.Enter(room, saved ? Player::Entry::Continue : Player::Entry::New);
        Walkthrough walkthrough(player);
        play(player, walkthrough);
    } catch (const PlayError& error) {
        Report(context, error.what());
        sound = false;
    }
    // Faults are collected even when a PlayError has cut the play short.
    for (const std::string& fault : player.Faults()) Report(context, "content fault: " + fault);
    return sound && player.Faults().empty();
}

std::vector<Values> RoomCheck::CollectCommits() {
    std::vector<Values> commits;
    Visit("", [&](Player& player, Walkthrough& walkthrough) {
        player.onCommit = [&](const Values& values) {
            // Only the last one kept is compared, so a state that comes back after another is kept
            // again.
            if (commits.empty() || WithoutSelection(values) != WithoutSelection(commits.back()))
                commits.push_back(values);
        };
        // The state on entering was committed before anyone listened, so it is put in by hand as
        // the first.
        player.onCommit(Store().All());
        walkthrough.Solve();
    });
    return commits;
}

void RoomCheck::VisitHints(const std::function<void(Player&, int)>& read) {
    // For each step, a save in which it is the next to do. The walkthrough does some steps in passing, and meets hint 0
    // only if it quits between the last key and the ending.
    std::map<int, Values> saves;
    std::set<int> met;
    auto offered = [](Walkthrough& walkthrough) {
        walkthrough.GoWhereHelpIsOffered();
        return GetHintNo::GetRoomHintNo(App::gameStage);
    };
    const bool sound = Visit("", [&](Player& player, Walkthrough& walkthrough) {
        player.onCommit = [&](const Values& values) {
            // Each commit overwrites the one before, which leaves the last save made before the
            // room was cleared.
            if (!IsEventSet(kRoomClearedEvent)) saves[kRoomClearedEvent] = values;
        };
        for (; !walkthrough.IsCleared(); walkthrough.Step()) {
            for (int event : walkthrough.StepEvents()) {
                // An event already done in passing has its flag put back in the copy. If a step
                // has events 4 and 5, and 4 is set while 5 is next, the save for 4 is the present
                // store with character 4 turned to '0', and the save for 5 is the store as it is.
                if (auto [save, isNew] = saves.try_emplace(event, Store().All()); isNew && IsEventSet(event))
                    std::get<std::string>(save->second.at(EventsKey(room))).at(event) = '0';
                if (event == walkthrough.NextEvent()) break;
            }
            const int hint = offered(walkthrough);
            met.insert(hint);
            read(player, hint);
        }
    });
    if (!sound) return;
    for (const auto& [event, save] : saves) {
        auto readIfOffered = [&, wanted = event](Player& player, Walkthrough& walkthrough) {
            // A save that leads to another hint than the wanted one is passed over without a
            // finding.
            if (offered(walkthrough) == wanted) read(player, wanted);
        };
        if (!met.contains(event)) Visit(fmt::format("with step {} to do", event), readIfOffered, &save);
    }
}

void RoomCheck::Report(const std::string& context, const std::string& finding) {
    // The context is not compared: a finding met in two contexts is listed once, under the first.
    if (m_Reported.insert(finding).second) findings.push_back(context.empty() ? finding : context + ": " + finding);
}

std::vector<std::string> CheckRoom(const PlayerOptions& options, int room, int point) {
    constexpr std::array<void (*)(RoomCheck&), kRoomCheckPoints> kPoints{
        CheckScreenShapes, CheckTapAreas, CheckRestarts,  CheckSkips,     CheckRandomTaps,
        CheckHelp,         CheckNames,    CheckHeldInput, CheckSilentTaps};
    RoomCheck check(options, room);
    // Point 7 takes entry 6, CheckNames; a point outside 1 to 9 makes `at` throw.
    kPoints.at(point - 1)(check);
    return check.findings;
}

}  // namespace doors
