#include "tools/playtest/check/room_check.h"

#include "core/core.h"

namespace doors {
namespace {

using Values = SettingsStore::Values;

// Selecting and zooming are saved, but a room starts with every item merely held.
Values WithoutSelection(Values values) {
    for (auto& [key, value] : values) {
        if (!key.starts_with("ItemInfo")) continue;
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
    own.changeServices = [saved](Services& services) {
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
    for (const std::string& fault : player.Faults()) Report(context, "content fault: " + fault);
    return sound && player.Faults().empty();
}

std::vector<Values> RoomCheck::CollectCommits() {
    std::vector<Values> commits;
    Visit("", [&](Player& player, Walkthrough& walkthrough) {
        player.onCommit = [&](const Values& values) {
            if (commits.empty() || WithoutSelection(values) != WithoutSelection(commits.back()))
                commits.push_back(values);
        };
        player.onCommit(Store().All());
        walkthrough.Solve();
    });
    return commits;
}

void RoomCheck::Report(const std::string& context, const std::string& finding) {
    if (m_Reported.insert(finding).second) findings.push_back(context.empty() ? finding : context + ": " + finding);
}

std::vector<std::string> CheckRoom(const PlayerOptions& options, int room, int point) {
    constexpr std::array<void (*)(RoomCheck&), kRoomCheckPoints> kPoints{
        CheckScreenShapes, CheckTapAreas, CheckRestarts, CheckSkips, CheckRandomTaps, CheckHelp, CheckNames};
    RoomCheck check(options, room);
    kPoints.at(point - 1)(check);
    return check.findings;
}

}  // namespace doors
